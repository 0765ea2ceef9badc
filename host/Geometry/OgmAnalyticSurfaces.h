#pragma once

#include "host/Geometry/OgmSurface.h"

/// A surface round an axis. Its u is the angle about the axis, counter-clockwise from the reference axis.
class OgmAxialSurface : public OgmSurface {
 public:
  /// The unit direction of the axis, and the axis as a line from the surface's origin or centre.
  OgmVector3d axisOfSymmetry() const { return m_axis; }
  OgmLine3d axisLine() const;
  OgmVector3d refAxis() const { return m_refAxis; }
  bool isOuterNormal() const { return m_outerNormal; }

  OgmVector3d normalAt(const OgmPoint2d& param) const final;
  void reverseNormal() final { m_outerNormal = !m_outerNormal; }
  void transformBy(const OgmMatrix3d& matrix) final;

 protected:
  OgmAxialSurface() = default;
  /// A zero `refAxis` stands for the axis's `perpVector`.
  OgmAxialSurface(const OgmPoint3d& origin, const OgmVector3d& axis, const OgmVector3d& refAxis);

  OgmPoint3d frameOrigin() const { return m_origin; }
  /// Between the world's axes and the surface's own: x along the reference axis, z along the axis.
  OgmVector3d toWorld(const OgmVector3d& local) const;
  OgmVector3d toLocal(const OgmVector3d& world) const;

  /// In the surface's own axes, of any length.
  virtual OgmVector3d outwardAt(const OgmPoint2d& param) const = 0;
  virtual void scaleRadii(double factor) = 0;
  void exchange(OgmNumbers& numbers) override;

 private:
  OgmPoint3d m_origin;
  OgmVector3d m_axis = OgmVector3d::kZAxis;
  OgmVector3d m_refAxis = OgmVector3d::kXAxis;
  bool m_outerNormal = true;
};

/// What cylinders and cones share: a circle or ellipse at the base that grows evenly along the axis. Its v is the
/// height above the base. A cone ends at its apex.
class OgmConicalSurface : public OgmAxialSurface {
 public:
  OgmPoint3d baseOrigin() const { return frameOrigin(); }
  /// The radii at the base, along the reference axis and across it.
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  /// Between the axis and the side at the reference axis; positive when the surface widens along the axis.
  double halfAngle() const { return std::atan(m_slope); }
  double radiusAt(double height) const { return m_majorRadius + m_slope * height; }
  bool isCylindrical(const OgmTol& tol = {}) const { return std::abs(m_slope) <= tol.equalVector(); }
  bool isCircular(const OgmTol& tol = {}) const { return std::abs(m_majorRadius - m_minorRadius) <= tol.equalPoint(); }
  /// None for a cylinder.
  std::optional<OgmPoint3d> apex() const;

  OgmEnvelope getEnvelope() const final;
  OgmSurfaceDerivatives derivativesAt(const OgmPoint2d& param) const final;
  OgmPoint2d paramOf(const OgmPoint3d& point) const final;

 protected:
  OgmConicalSurface() = default;
  OgmConicalSurface(const OgmPoint3d& origin, const OgmVector3d& axis, const OgmVector3d& refAxis, double majorRadius,
                    double minorRadius, double halfAngle);

 private:
  double radiusRatio() const { return m_majorRadius == 0 ? 1 : m_minorRadius / m_majorRadius; }
  /// The closest point on the straight side at one angle.
  OgmPoint2d closestOnSide(double angle, const OgmPoint3d& point) const;
  OgmVector3d outwardAt(const OgmPoint2d& param) const final;
  void scaleRadii(double factor) final;
  std::vector<double> crossingsOf(const OgmLine3d& line, const OgmTol& tol) const final;
  void exchange(OgmNumbers& numbers) final;

  double m_majorRadius = 1;
  double m_minorRadius = 1;
  double m_slope = 0;
};

class OgmCylinder final : public OgmConcrete<OgmCylinder, OgmConicalSurface, OgmKind::kCylinder> {
 public:
  OgmCylinder() = default;
  OgmCylinder(double radius, const OgmPoint3d& origin, const OgmVector3d& axis, const OgmVector3d& refAxis = {})
      : OgmConcrete(origin, axis, refAxis, radius, radius, 0) {}

  OgmPoint3d origin() const { return baseOrigin(); }
  double radius() const { return majorRadius(); }
};

class OgmCone final : public OgmConcrete<OgmCone, OgmConicalSurface, OgmKind::kCone> {
 public:
  OgmCone() = default;
  OgmCone(double halfAngle, const OgmPoint3d& baseCenter, double baseRadius, const OgmVector3d& axis,
          const OgmVector3d& refAxis = {})
      : OgmConcrete(baseCenter, axis, refAxis, baseRadius, baseRadius, halfAngle) {}

  OgmPoint3d baseCenter() const { return baseOrigin(); }
  double baseRadius() const { return majorRadius(); }
};

/// The general form: a cylinder or a cone, on a circle or an ellipse.
class OgmEllipCone final : public OgmConcrete<OgmEllipCone, OgmConicalSurface, OgmKind::kEllipCone> {
 public:
  OgmEllipCone() = default;
  /// A circular cylinder.
  OgmEllipCone(double radius, const OgmPoint3d& origin, const OgmVector3d& axis)
      : OgmConcrete(origin, axis, {}, radius, radius, 0) {}
  OgmEllipCone(double halfAngle, const OgmPoint3d& baseOrigin, double majorRadius, double minorRadius,
               const OgmVector3d& axis, const OgmVector3d& majorAxis)
      : OgmConcrete(baseOrigin, axis, majorAxis, majorRadius, minorRadius, halfAngle) {}
  explicit OgmEllipCone(const OgmConicalSurface& surface) { OgmConicalSurface::operator=(surface); }
};

/// Its v is the latitude, from -pi / 2 to pi / 2.
class OgmSphere final : public OgmConcrete<OgmSphere, OgmAxialSurface, OgmKind::kSphere> {
 public:
  OgmSphere() = default;
  OgmSphere(double radius, const OgmPoint3d& center, const OgmVector3d& northAxis = OgmVector3d::kZAxis,
            const OgmVector3d& refAxis = {})
      : OgmConcrete(center, northAxis, refAxis), m_radius(radius) {}

  OgmPoint3d center() const { return frameOrigin(); }
  double radius() const { return m_radius; }

  OgmEnvelope getEnvelope() const override { return {{0, kTwoPi}, {-kHalfPi, kHalfPi}}; }
  OgmSurfaceDerivatives derivativesAt(const OgmPoint2d& param) const override;
  OgmPoint2d paramOf(const OgmPoint3d& point) const override;

 private:
  OgmVector3d outwardAt(const OgmPoint2d& param) const override;
  void scaleRadii(double factor) override { m_radius *= factor; }
  std::vector<double> crossingsOf(const OgmLine3d& line, const OgmTol& tol) const override;
  void exchange(OgmNumbers& numbers) override;

  double m_radius = 1;
};

/// Its v is the angle round the tube, from the outer equator towards the axis's direction.
class OgmTorus final : public OgmConcrete<OgmTorus, OgmAxialSurface, OgmKind::kTorus> {
 public:
  OgmTorus() = default;
  OgmTorus(double majorRadius, double minorRadius, const OgmPoint3d& center, const OgmVector3d& axis,
           const OgmVector3d& refAxis = {})
      : OgmConcrete(center, axis, refAxis), m_majorRadius(majorRadius), m_minorRadius(minorRadius) {}

  OgmPoint3d center() const { return frameOrigin(); }
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }

  OgmEnvelope getEnvelope() const override { return {{0, kTwoPi}, {0, kTwoPi}}; }
  OgmSurfaceDerivatives derivativesAt(const OgmPoint2d& param) const override;
  OgmPoint2d paramOf(const OgmPoint3d& point) const override;

 private:
  OgmVector3d outwardAt(const OgmPoint2d& param) const override;
  void scaleRadii(double factor) override;
  std::vector<double> crossingsOf(const OgmLine3d& line, const OgmTol& tol) const override;
  void exchange(OgmNumbers& numbers) override;

  double m_majorRadius = 2;
  double m_minorRadius = 1;
};
