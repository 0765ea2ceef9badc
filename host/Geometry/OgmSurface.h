#pragma once

#include "host/Geometry/OgmCurve3d.h"

class OgmLinearEnt3d;

/// A point of a surface with the derivatives by its two parameters.
struct OgmSurfaceDerivatives {
  OgmPoint3d point;
  OgmVector3d byU;
  OgmVector3d byV;
};

/// The ranges of a surface's two parameters.
struct OgmEnvelope {
  OgmInterval u;
  OgmInterval v;
};

/// A surface in space. A pair of parameters is an `OgmPoint2d` (u, v).
class OgmSurface : public OgmEntity3d {
 public:
  virtual OgmEnvelope getEnvelope() const = 0;
  virtual OgmSurfaceDerivatives derivativesAt(const OgmPoint2d& param) const = 0;
  OgmPoint3d evalPoint(const OgmPoint2d& param) const { return derivativesAt(param).point; }
  /// The unit normal. On closed surfaces it points outwards until it is reversed, also in a mirror image.
  virtual OgmVector3d normalAt(const OgmPoint2d& param) const = 0;
  /// The normal at the point of the surface that is closest to `point`.
  OgmVector3d normalNear(const OgmPoint3d& point) const { return normalAt(paramOf(point)); }
  virtual void reverseNormal() = 0;

  /// The parameters of the point of the surface that is closest to `point`.
  virtual OgmPoint2d paramOf(const OgmPoint3d& point) const = 0;
  OgmPoint3d closestPointTo(const OgmPoint3d& point) const { return evalPoint(paramOf(point)); }
  double distanceTo(const OgmPoint3d& point) const { return closestPointTo(point).distanceTo(point); }
  bool isOn(const OgmPoint3d& point, const OgmTol& tol = {}) const { return distanceTo(point) <= tol.equalPoint(); }
  /// Where a curve pierces or touches the surface, in the curve's order. A stretch in the surface gives no points.
  std::vector<OgmPointOnCurve> intersectionsWith(const OgmCurve3d& curve, const OgmTol& tol = {}) const;

 protected:
  /// The rising parameters at which an unbounded line may meet the surface; the caller checks each.
  virtual std::vector<double> crossingsOf(const OgmLine3d& line, const OgmTol& tol) const = 0;
  /// `crossingsOf` by search, for a surface that lies within `radius` of `center`.
  std::vector<double> searchCrossings(const OgmLine3d& line, const OgmPoint3d& center, double radius,
                                      const OgmTol& tol) const;
};
