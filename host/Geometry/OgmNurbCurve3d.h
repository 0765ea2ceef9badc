#pragma once

#include "host/Geometry/OgmCurve3d.h"

/// A B-spline curve, rational when it has weights.
class OgmSplineEnt3d : public OgmCurve3d {
 public:
  int degree() const { return m_degree; }
  /// Each knot as often as it counts: `numControlPoints() + degree() + 1` in all, also for a periodic curve.
  const std::vector<double>& knots() const { return m_knots; }
  const std::vector<OgmPoint3d>& controlPoints() const { return m_controlPoints; }
  /// Empty unless the curve is rational.
  const std::vector<double>& weights() const { return m_weights; }
  int numControlPoints() const { return static_cast<int>(m_controlPoints.size()); }
  OgmPoint3d controlPointAt(int index) const { return m_controlPoints[index]; }
  bool isRational() const { return !m_weights.empty(); }
  /// Whether the curve closes smoothly by design.
  bool isPeriodic() const { return m_periodic; }
  double startParam() const { return getInterval().lowerBound(); }
  double endParam() const { return getInterval().upperBound(); }

  /// The points that the curve was made to pass through; empty when it was made from control points.
  const std::vector<OgmPoint3d>& fitPoints() const { return m_fitPoints; }
  int numFitPoints() const { return static_cast<int>(m_fitPoints.size()); }
  OgmPoint3d fitPointAt(int index) const { return m_fitPoints[index]; }

  OgmInterval getInterval() const final;
  OgmCurveDerivatives derivativesAt(double param) const final;
  std::vector<double> sampleParams() const final;
  void transformBy(const OgmMatrix3d& matrix) final;
  void reverseParam() final;

 protected:
  OgmSplineEnt3d() = default;
  OgmSplineEnt3d(int degree, std::vector<double> knots, std::vector<OgmPoint3d> controlPoints,
                 std::vector<double> weights, bool periodic);

  void setFitPoints(std::vector<OgmPoint3d> points) { m_fitPoints = std::move(points); }

 private:
  bool isValid() const;
  void exchange(OgmNumbers& numbers) final;

  int m_degree = 1;
  std::vector<double> m_knots{0, 0, 1, 1};
  std::vector<OgmPoint3d> m_controlPoints{{0, 0, 0}, {1, 0, 0}};
  std::vector<double> m_weights;
  std::vector<OgmPoint3d> m_fitPoints;
  bool m_periodic = false;
};

/// How a curve through given points leaves its ends. A zero tangent leaves that end free, without curvature.
struct OgmFitEnds {
  OgmVector3d startTangent;
  OgmVector3d endTangent;
  /// Goes on from the last point back to the first, without a corner.
  bool closed = false;
};

class OgmNurbCurve3d final : public OgmConcrete<OgmNurbCurve3d, OgmSplineEnt3d, OgmKind::kNurbCurve3d> {
 public:
  OgmNurbCurve3d() = default;
  /// Throws `std::invalid_argument` when the parts do not fit together.
  OgmNurbCurve3d(int degree, std::vector<double> knots, std::vector<OgmPoint3d> controlPoints,
                 std::vector<double> weights = {}, bool periodic = false)
      : OgmConcrete(degree, std::move(knots), std::move(controlPoints), std::move(weights), periodic) {}

  /// The cubic through the points, over [0, 1] by chord length; none without two distinct points.
  static std::optional<OgmNurbCurve3d> through(std::vector<OgmPoint3d> fitPoints, const OgmFitEnds& ends = {});
  /// The curve over [0, 1] of a control polygon, of a lower degree when it is too short; none without two points.
  static std::optional<OgmNurbCurve3d> ofPolygon(std::vector<OgmPoint3d> controlPoints, int degree = 3);
};

/// Straight segments from vertex to vertex. Vertex i has parameter i, and is both control point and fit point i.
class OgmPolyline3d final : public OgmConcrete<OgmPolyline3d, OgmSplineEnt3d, OgmKind::kPolyline3d> {
 public:
  OgmPolyline3d() { setFitPoints(controlPoints()); }
  /// Throws `std::invalid_argument` without two vertices.
  explicit OgmPolyline3d(const std::vector<OgmPoint3d>& vertices);
};
