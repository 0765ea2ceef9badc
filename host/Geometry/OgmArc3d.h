#pragma once

#include "host/Geometry/OgmCurve3d.h"

/// What arcs of circles and of ellipses share. The parameter is an angle, counter-clockwise about the normal from the
/// major axis. The end angle is above the start angle, by at most a full turn.
class OgmArc3d : public OgmCurve3d {
 public:
  OgmPoint3d center() const { return m_center; }
  OgmVector3d normal() const { return m_majorAxis.crossProduct(m_minorAxis); }
  /// Unit vectors towards the angles 0 and pi / 2.
  OgmVector3d majorAxis() const { return m_majorAxis; }
  OgmVector3d minorAxis() const { return m_minorAxis; }
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  double startAng() const { return m_startAngle; }
  double endAng() const { return m_endAngle; }
  bool isCircular(const OgmTol& tol = {}) const { return std::abs(m_majorRadius - m_minorRadius) <= tol.equalPoint(); }

  void setCenter(const OgmPoint3d& center) { m_center = center; }
  /// An end that is not above the start is moved up by whole turns.
  void setAngles(double startAngle, double endAngle);

  OgmInterval getInterval() const final { return {m_startAngle, m_endAngle}; }
  OgmCurveDerivatives derivativesAt(double param) const final;
  std::vector<double> sampleParams() const final;
  std::optional<OgmPlane> isPlanar(const OgmTol& tol = {}) const final;
  std::unique_ptr<OgmEntity3d> orthoProject(const OgmPlanarEnt& plane, const OgmTol& tol = {}) const final;
  void transformBy(const OgmMatrix3d& matrix) final;
  void reverseParam() final;

 protected:
  OgmArc3d() = default;
  OgmArc3d(const OgmPoint3d& center, const OgmVector3d& majorAxis, const OgmVector3d& minorAxis, double majorRadius,
           double minorRadius, double startAngle, double endAngle);

 private:
  void exchange(OgmNumbers& numbers) final;

  OgmPoint3d m_center;
  OgmVector3d m_majorAxis = OgmVector3d::kXAxis;
  OgmVector3d m_minorAxis = OgmVector3d::kYAxis;
  double m_majorRadius = 1;
  double m_minorRadius = 1;
  double m_startAngle = 0;
  double m_endAngle = kTwoPi;
};

/// A circle or an arc of one. The default is the unit circle of the xy plane.
class OgmCircArc3d final : public OgmConcrete<OgmCircArc3d, OgmArc3d, OgmKind::kCircArc3d> {
 public:
  OgmCircArc3d() = default;
  OgmCircArc3d(const OgmPoint3d& center, const OgmVector3d& normal, double radius)
      : OgmCircArc3d(center, normal, normal.perpVector(), radius) {}
  OgmCircArc3d(const OgmPoint3d& center, const OgmVector3d& normal, const OgmVector3d& refVec, double radius,
               double startAngle = 0, double endAngle = kTwoPi);
  /// The arc from `start` through `middle` to `end`; none when they lie on a line.
  static std::optional<OgmCircArc3d> through(const OgmPoint3d& start, const OgmPoint3d& middle, const OgmPoint3d& end);

  double radius() const { return majorRadius(); }
  /// The direction of angle 0.
  OgmVector3d refVec() const { return majorAxis(); }
  OgmCircArc3d fullCircle() const { return {center(), normal(), refVec(), radius()}; }

  using OgmCurve3d::length;
  double paramOf(const OgmPoint3d& point) const override;
  double length(double fromParam, double toParam) const override { return std::abs(toParam - fromParam) * radius(); }
  double paramAtLength(double fromParam, double distance) const override { return fromParam + distance / radius(); }
};

/// An ellipse or an arc of one.
class OgmEllipArc3d final : public OgmConcrete<OgmEllipArc3d, OgmArc3d, OgmKind::kEllipArc3d> {
 public:
  OgmEllipArc3d() = default;
  OgmEllipArc3d(const OgmPoint3d& center, const OgmVector3d& majorAxis, const OgmVector3d& minorAxis,
                double majorRadius, double minorRadius, double startAngle = 0, double endAngle = kTwoPi)
      : OgmConcrete(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle) {}
  explicit OgmEllipArc3d(const OgmCircArc3d& arc)
      : OgmEllipArc3d(arc.center(), arc.majorAxis(), arc.minorAxis(), arc.radius(), arc.radius(), arc.startAng(),
                      arc.endAng()) {}
};
