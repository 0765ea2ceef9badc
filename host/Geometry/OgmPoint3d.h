#pragma once

#include "host/Geometry/OgmPoint2d.h"
#include "host/Geometry/OgmVector3d.h"

class OgmPlanarEnt;

/// A position in space.
struct OgmPoint3d {
  double x = 0;
  double y = 0;
  double z = 0;

  static const OgmPoint3d kOrigin;

  constexpr OgmPoint3d() = default;
  constexpr OgmPoint3d(double x, double y, double z) : x(x), y(y), z(z) {}

  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr OgmPoint3d operator+(const OgmVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr OgmPoint3d operator-(const OgmVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr OgmVector3d operator-(const OgmPoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  constexpr OgmPoint3d& operator+=(const OgmVector3d& v) { return *this = *this + v; }
  constexpr OgmPoint3d& operator-=(const OgmVector3d& v) { return *this = *this - v; }
  /// Exact; `isEqualTo` has a tolerance.
  constexpr bool operator==(const OgmPoint3d&) const = default;

  constexpr OgmVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const OgmPoint3d& p) const { return (p - *this).length(); }
  bool isEqualTo(const OgmPoint3d& p, const OgmTol& tol = {}) const { return distanceTo(p) <= tol.equalPoint(); }

  /// The foot of the perpendicular on a plane.
  OgmPoint3d orthoProject(const OgmPlanarEnt& plane) const;
  /// Where the line along `direction` meets a plane; this point when it never does.
  OgmPoint3d project(const OgmPlanarEnt& plane, const OgmVector3d& direction) const;
  /// The coordinates of the foot of the perpendicular in the plane's own axes.
  OgmPoint2d convert2d(const OgmPlanarEnt& plane) const;

  OgmPoint3d& rotateBy(double angle, const OgmVector3d& axis, const OgmPoint3d& center = kOrigin) {
    return *this = center + (*this - center).rotateBy(angle, axis);
  }
  OgmPoint3d& transformBy(const OgmMatrix3d& matrix);
};

inline constexpr OgmPoint3d OgmPoint3d::kOrigin{0, 0, 0};

constexpr OgmPoint3d MidPoint(const OgmPoint3d& a, const OgmPoint3d& b) {
  return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5};
}

std::ostream& operator<<(std::ostream& out, const OgmPoint3d& point);
void ZObExchange(ZObStream& stream, OgmPoint3d& point);
