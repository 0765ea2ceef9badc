#pragma once

#include <cmath>
#include <iosfwd>

#include "host/Geometry/OgmTol.h"

class OgmMatrix3d;
class ZObStream;

/// A direction and a length in space. The verbs (`normalize`, `negate`, `rotateBy`, `transformBy`) change the vector
/// itself; everything else returns a new one.
struct OgmVector3d {
  double x = 0;
  double y = 0;
  double z = 0;

  static const OgmVector3d kIdentity;  ///< The zero vector.
  static const OgmVector3d kXAxis;
  static const OgmVector3d kYAxis;
  static const OgmVector3d kZAxis;

  constexpr OgmVector3d() = default;
  constexpr OgmVector3d(double x, double y, double z) : x(x), y(y), z(z) {}

  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr OgmVector3d operator+(const OgmVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr OgmVector3d operator-(const OgmVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr OgmVector3d operator-() const { return {-x, -y, -z}; }
  constexpr OgmVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr OgmVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr OgmVector3d operator*(double factor, const OgmVector3d& v) { return v * factor; }
  constexpr OgmVector3d& operator+=(const OgmVector3d& v) { return *this = *this + v; }
  constexpr OgmVector3d& operator-=(const OgmVector3d& v) { return *this = *this - v; }
  constexpr OgmVector3d& operator*=(double factor) { return *this = *this * factor; }
  constexpr OgmVector3d& operator/=(double divisor) { return *this = *this / divisor; }
  /// Exact; `isEqualTo` has a tolerance.
  constexpr bool operator==(const OgmVector3d&) const = default;

  constexpr double dotProduct(const OgmVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr OgmVector3d crossProduct(const OgmVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  constexpr double lengthSqrd() const { return dotProduct(*this); }
  double length() const { return std::sqrt(lengthSqrd()); }
  /// The unit vector; a zero vector stays as it is.
  OgmVector3d normal(const OgmTol& tol = {}) const { return isZeroLength(tol) ? *this : *this / length(); }
  /// A unit vector perpendicular to this one, always the same: X for Z, Y for X, -X for Y.
  OgmVector3d perpVector() const;
  /// The angle to `v`, in [0, pi].
  double angleTo(const OgmVector3d& v) const { return std::atan2(crossProduct(v).length(), dotProduct(v)); }
  /// The angle to `v`, counter-clockwise about `reference`, in [0, 2 pi).
  double angleTo(const OgmVector3d& v, const OgmVector3d& reference) const;
  /// The part of this vector that lies in a plane.
  OgmVector3d orthoProject(const OgmVector3d& planeNormal) const;
  /// The shadow of this vector in a plane, cast along `direction`; unchanged when that lies in the plane.
  OgmVector3d project(const OgmVector3d& planeNormal, const OgmVector3d& direction) const;
  /// The least rotation that takes this direction to `v`. For opposite directions it is a half turn about `axis`,
  /// or about any perpendicular when that is zero.
  OgmMatrix3d rotateTo(const OgmVector3d& v, const OgmVector3d& axis = kIdentity) const;

  OgmVector3d& normalize(const OgmTol& tol = {}) { return *this = normal(tol); }
  constexpr OgmVector3d& negate() { return *this = -*this; }
  OgmVector3d& rotateBy(double angle, const OgmVector3d& axis);
  OgmVector3d& transformBy(const OgmMatrix3d& matrix);

  bool isZeroLength(const OgmTol& tol = {}) const { return length() <= tol.equalVector(); }
  bool isUnitLength(const OgmTol& tol = {}) const { return std::abs(length() - 1) <= tol.equalVector(); }
  bool isEqualTo(const OgmVector3d& v, const OgmTol& tol = {}) const { return (*this - v).isZeroLength(tol); }
  /// These three are false for a zero vector.
  bool isParallelTo(const OgmVector3d& v, const OgmTol& tol = {}) const;
  bool isCodirectionalTo(const OgmVector3d& v, const OgmTol& tol = {}) const;
  bool isPerpendicularTo(const OgmVector3d& v, const OgmTol& tol = {}) const;
};

inline constexpr OgmVector3d OgmVector3d::kIdentity{0, 0, 0};
inline constexpr OgmVector3d OgmVector3d::kXAxis{1, 0, 0};
inline constexpr OgmVector3d OgmVector3d::kYAxis{0, 1, 0};
inline constexpr OgmVector3d OgmVector3d::kZAxis{0, 0, 1};

std::ostream& operator<<(std::ostream& out, const OgmVector3d& vector);
void ZObExchange(ZObStream& stream, OgmVector3d& vector);
