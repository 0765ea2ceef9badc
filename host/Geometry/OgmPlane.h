#pragma once

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmSurface.h"

/// A flat surface with an origin and two perpendicular unit axes. The normal is u x v.
class OgmPlanarEnt : public OgmSurface {
 public:
  OgmPoint3d pointOnPlane() const { return m_origin; }
  OgmVector3d uAxis() const { return m_uAxis; }
  OgmVector3d vAxis() const { return m_vAxis; }
  OgmVector3d normal() const { return m_uAxis.crossProduct(m_vAxis); }
  void getCoordSystem(OgmPoint3d& origin, OgmVector3d& uAxis, OgmVector3d& vAxis) const;
  /// Positive on the side that the normal points to.
  double signedDistanceTo(const OgmPoint3d& point) const { return (point - m_origin).dotProduct(normal()); }

  bool isParallelTo(const OgmPlanarEnt& other, const OgmTol& tol = {}) const {
    return normal().isParallelTo(other.normal(), tol);
  }
  bool isPerpendicularTo(const OgmPlanarEnt& other, const OgmTol& tol = {}) const {
    return normal().isPerpendicularTo(other.normal(), tol);
  }
  bool isCoplanarTo(const OgmPlanarEnt& other, const OgmTol& tol = {}) const {
    return isParallelTo(other, tol) && isOn(other.m_origin, tol);
  }
  bool isParallelTo(const OgmLinearEnt3d& line, const OgmTol& tol = {}) const {
    return normal().isPerpendicularTo(line.span(), tol);
  }
  bool isPerpendicularTo(const OgmLinearEnt3d& line, const OgmTol& tol = {}) const {
    return normal().isParallelTo(line.span(), tol);
  }
  /// Where the line pierces the plane, within the line's bounds.
  std::optional<OgmPoint3d> intersectWith(const OgmLinearEnt3d& line, const OgmTol& tol = {}) const;
  /// The common line, along this normal x the other's, from its point closest to this origin.
  std::optional<OgmLine3d> intersectWith(const OgmPlanarEnt& other, const OgmTol& tol = {}) const;

  OgmEnvelope getEnvelope() const override { return {}; }
  OgmSurfaceDerivatives derivativesAt(const OgmPoint2d& param) const final;
  OgmVector3d normalAt(const OgmPoint2d&) const final { return normal(); }
  OgmPoint2d paramOf(const OgmPoint3d& point) const final;
  void transformBy(const OgmMatrix3d& matrix) final;
  /// Keeps the u axis and turns the v axis round.
  void reverseNormal() final { m_vAxis.negate(); }

 protected:
  OgmPlanarEnt() = default;
  OgmPlanarEnt(const OgmPoint3d& origin, const OgmVector3d& uAxis, const OgmVector3d& vAxis) {
    setAxes(origin, uAxis, vAxis);
  }

 private:
  void setAxes(const OgmPoint3d& origin, const OgmVector3d& uAxis, const OgmVector3d& vAxis);
  std::vector<double> crossingsOf(const OgmLine3d& line, const OgmTol& tol) const final;
  void exchange(OgmNumbers& numbers) final;

  OgmPoint3d m_origin;
  OgmVector3d m_uAxis = OgmVector3d::kXAxis;
  OgmVector3d m_vAxis = OgmVector3d::kYAxis;
};

/// An unbounded plane. The default is the xy plane.
class OgmPlane final : public OgmConcrete<OgmPlane, OgmPlanarEnt, OgmKind::kPlane> {
 public:
  static const OgmPlane kXYPlane;
  static const OgmPlane kYZPlane;
  static const OgmPlane kZXPlane;

  OgmPlane() = default;
  /// The u axis is the normal's `perpVector`.
  OgmPlane(const OgmPoint3d& origin, const OgmVector3d& normal)
      : OgmConcrete(origin, normal.perpVector(), normal.crossProduct(normal.perpVector())) {}
  /// Keeps the direction of `uAxis`; `vAxis` says on which side of it v grows.
  OgmPlane(const OgmPoint3d& origin, const OgmVector3d& uAxis, const OgmVector3d& vAxis)
      : OgmConcrete(origin, uAxis, vAxis) {}

  void set(const OgmPoint3d& origin, const OgmVector3d& normal) { *this = {origin, normal}; }
  void set(const OgmPoint3d& origin, const OgmVector3d& uAxis, const OgmVector3d& vAxis) {
    *this = {origin, uAxis, vAxis};
  }
  /// The same axes at another origin.
  OgmPlane movedTo(const OgmPoint3d& origin) const { return {origin, uAxis(), vAxis()}; }
};
