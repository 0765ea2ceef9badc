#pragma once

#include <optional>

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmEntity3d.h"
#include "host/Geometry/OgmInterval.h"

class OgmLine3d;
class OgmPlane;

/// A point of a curve with the first two derivatives by the parameter.
struct OgmCurveDerivatives {
  OgmPoint3d point;
  OgmVector3d first;
  OgmVector3d second;
};

struct OgmPointOnCurve {
  OgmPoint3d point;
  double param = 0;
};

/// Where two curves meet or come closest: the place on the first and the place on the other.
struct OgmCurveApproach {
  OgmPointOnCurve onThis;
  OgmPointOnCurve onOther;

  double distance() const { return onThis.point.distanceTo(onOther.point); }
};

/// A curve in space, over an interval of its parameter.
class OgmCurve3d : public OgmEntity3d {
 public:
  virtual OgmInterval getInterval() const = 0;
  virtual OgmCurveDerivatives derivativesAt(double param) const = 0;
  OgmPoint3d evalPoint(double param) const { return derivativesAt(param).point; }
  /// The unit tangent.
  OgmVector3d tangentAt(double param) const { return derivativesAt(param).first.normal(); }
  /// Points at the centre of curvature, and is as long as the curvature.
  OgmVector3d curvatureAt(double param) const;

  /// Empty at an unbounded end.
  std::optional<OgmPoint3d> hasStartPoint() const;
  std::optional<OgmPoint3d> hasEndPoint() const;
  /// These three are for bounded curves. The middle is that of the length.
  OgmPoint3d startPoint() const { return evalPoint(getInterval().lowerBound()); }
  OgmPoint3d endPoint() const { return evalPoint(getInterval().upperBound()); }
  OgmPoint3d midPoint() const { return evalPoint(paramAtLength(getInterval().lowerBound(), length() / 2)); }
  bool isClosed(const OgmTol& tol = {}) const;

  /// The parameter of the point of the curve that is closest to `point`.
  virtual double paramOf(const OgmPoint3d& point) const;
  OgmPoint3d closestPointTo(const OgmPoint3d& point) const { return evalPoint(paramOf(point)); }
  double distanceTo(const OgmPoint3d& point) const { return closestPointTo(point).distanceTo(point); }
  bool isOn(const OgmPoint3d& point, const OgmTol& tol = {}) const { return distanceTo(point) <= tol.equalPoint(); }
  OgmCurveApproach closestPointTo(const OgmCurve3d& other) const;
  /// Where the curves cross or touch, in the order of this one. A stretch that they share gives no points.
  std::vector<OgmCurveApproach> intersectionsWith(const OgmCurve3d& other, const OgmTol& tol = {}) const;
  /// Where the curves appear to cross when seen along `direction`.
  std::vector<OgmCurveApproach> projIntersectWith(const OgmCurve3d& other, const OgmVector3d& direction,
                                                  const OgmTol& tol = {}) const;

  /// Infinite for an unbounded curve.
  double length() const { return length(getInterval().lowerBound(), getInterval().upperBound()); }
  virtual double length(double fromParam, double toParam) const;
  /// The parameter `distance` along the curve from `fromParam`; a negative distance goes back.
  virtual double paramAtLength(double fromParam, double distance) const;

  /// The centre of mass of a bounded curve.
  OgmPoint3d centroid() const;

  /// `count` points of a bounded curve at equal steps of the parameter, both ends included.
  std::vector<OgmPoint3d> getSamplePoints(int count) const;
  /// The corners of a polyline that stays within `chordHeight` of the curve.
  std::vector<OgmPoint3d> getSamplePoints(double fromParam, double toParam, double chordHeight) const;
  /// The least axis-aligned box. It is empty for an unbounded curve.
  BBox boundBlock() const;

  /// The line that the curve runs along, if it does.
  std::optional<OgmLine3d> isLinear(const OgmTol& tol = {}) const;
  /// A plane that holds the curve, if one does. For an arc it has the arc's centre and axes.
  virtual std::optional<OgmPlane> isPlanar(const OgmTol& tol = {}) const;
  std::optional<OgmPlane> isCoplanarWith(const OgmCurve3d& other, const OgmTol& tol = {}) const;

  /// Makes the curve run the other way.
  virtual void reverseParam() = 0;
  /// The shadow on a plane: an `OgmPosition3d` for a line seen end on, a segment for an arc seen edge on.
  virtual std::unique_ptr<OgmEntity3d> orthoProject(const OgmPlanarEnt& plane, const OgmTol& tol = {}) const;

  /// Rising parameters from end to end, so close that the curve does nothing surprising between two of them.
  /// An unbounded line gives those of its two defining points.
  virtual std::vector<double> sampleParams() const = 0;
};

/// The points where two curves cross or touch, in the order of the first.
class OgmCurveCurveInt3d {
 public:
  OgmCurveCurveInt3d(const OgmCurve3d& first, const OgmCurve3d& second, const OgmTol& tol = {})
      : m_points(first.intersectionsWith(second, tol)) {}

  int numIntPoints() const { return static_cast<int>(m_points.size()); }
  OgmPoint3d intPoint(int index) const { return m_points[index].onThis.point; }
  double firstParam(int index) const { return m_points[index].onThis.param; }
  double secondParam(int index) const { return m_points[index].onOther.param; }

 private:
  std::vector<OgmCurveApproach> m_points;
};
