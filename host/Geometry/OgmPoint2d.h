#pragma once

#include <cmath>
#include <iosfwd>

#include "host/Geometry/OgmTol.h"

class OgmMatrix2d;
class ZObStream;

/// A direction and a length in a plane.
struct OgmVector2d {
  double x = 0;
  double y = 0;

  static const OgmVector2d kIdentity;  ///< The zero vector.
  static const OgmVector2d kXAxis;
  static const OgmVector2d kYAxis;

  constexpr OgmVector2d() = default;
  constexpr OgmVector2d(double x, double y) : x(x), y(y) {}
  /// The unit vector at `angle` from the x axis.
  static OgmVector2d fromAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

  constexpr OgmVector2d operator+(const OgmVector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr OgmVector2d operator-(const OgmVector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr OgmVector2d operator-() const { return {-x, -y}; }
  constexpr OgmVector2d operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr OgmVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr OgmVector2d operator*(double factor, const OgmVector2d& v) { return v * factor; }
  constexpr OgmVector2d& operator+=(const OgmVector2d& v) { return *this = *this + v; }
  constexpr OgmVector2d& operator-=(const OgmVector2d& v) { return *this = *this - v; }
  constexpr OgmVector2d& operator*=(double factor) { return *this = *this * factor; }
  constexpr OgmVector2d& operator/=(double divisor) { return *this = *this / divisor; }
  /// Exact; `isEqualTo` has a tolerance.
  constexpr bool operator==(const OgmVector2d&) const = default;

  constexpr double dotProduct(const OgmVector2d& v) const { return x * v.x + y * v.y; }
  /// Positive when `v` lies counter-clockwise of this vector.
  constexpr double crossProduct(const OgmVector2d& v) const { return x * v.y - y * v.x; }
  constexpr double lengthSqrd() const { return dotProduct(*this); }
  double length() const { return std::sqrt(lengthSqrd()); }
  /// The unit vector; a zero vector stays as it is.
  OgmVector2d normal(const OgmTol& tol = {}) const { return isZeroLength(tol) ? *this : *this / length(); }
  /// This vector turned a quarter turn counter-clockwise.
  constexpr OgmVector2d perpVector() const { return {-y, x}; }
  /// The angle from the x axis, in [0, 2 pi).
  double angle() const;
  /// The angle to `v`, in [0, pi].
  double angleTo(const OgmVector2d& v) const { return std::atan2(std::abs(crossProduct(v)), dotProduct(v)); }

  OgmVector2d& normalize(const OgmTol& tol = {}) { return *this = normal(tol); }
  constexpr OgmVector2d& negate() { return *this = -*this; }
  OgmVector2d& rotateBy(double angle) { return *this = *this * std::cos(angle) + perpVector() * std::sin(angle); }
  OgmVector2d& transformBy(const OgmMatrix2d& matrix);

  bool isZeroLength(const OgmTol& tol = {}) const { return length() <= tol.equalVector(); }
  bool isEqualTo(const OgmVector2d& v, const OgmTol& tol = {}) const { return (*this - v).isZeroLength(tol); }
  /// These three are false for a zero vector.
  bool isParallelTo(const OgmVector2d& v, const OgmTol& tol = {}) const;
  bool isCodirectionalTo(const OgmVector2d& v, const OgmTol& tol = {}) const;
  bool isPerpendicularTo(const OgmVector2d& v, const OgmTol& tol = {}) const;
};

inline constexpr OgmVector2d OgmVector2d::kIdentity{0, 0};
inline constexpr OgmVector2d OgmVector2d::kXAxis{1, 0};
inline constexpr OgmVector2d OgmVector2d::kYAxis{0, 1};

/// A position in a plane.
struct OgmPoint2d {
  double x = 0;
  double y = 0;

  static const OgmPoint2d kOrigin;

  constexpr OgmPoint2d() = default;
  constexpr OgmPoint2d(double x, double y) : x(x), y(y) {}

  constexpr OgmPoint2d operator+(const OgmVector2d& v) const { return {x + v.x, y + v.y}; }
  constexpr OgmPoint2d operator-(const OgmVector2d& v) const { return {x - v.x, y - v.y}; }
  constexpr OgmVector2d operator-(const OgmPoint2d& p) const { return {x - p.x, y - p.y}; }
  constexpr OgmPoint2d& operator+=(const OgmVector2d& v) { return *this = *this + v; }
  constexpr OgmPoint2d& operator-=(const OgmVector2d& v) { return *this = *this - v; }
  /// Exact; `isEqualTo` has a tolerance.
  constexpr bool operator==(const OgmPoint2d&) const = default;

  constexpr OgmVector2d asVector() const { return {x, y}; }
  double distanceTo(const OgmPoint2d& p) const { return (p - *this).length(); }
  bool isEqualTo(const OgmPoint2d& p, const OgmTol& tol = {}) const { return distanceTo(p) <= tol.equalPoint(); }

  OgmPoint2d& rotateBy(double angle, const OgmPoint2d& center = kOrigin) {
    return *this = center + (*this - center).rotateBy(angle);
  }
  OgmPoint2d& transformBy(const OgmMatrix2d& matrix);
};

inline constexpr OgmPoint2d OgmPoint2d::kOrigin{0, 0};

constexpr OgmPoint2d MidPoint(const OgmPoint2d& a, const OgmPoint2d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

std::ostream& operator<<(std::ostream& out, const OgmVector2d& vector);
std::ostream& operator<<(std::ostream& out, const OgmPoint2d& point);
void ZObExchange(ZObStream& stream, OgmVector2d& vector);
void ZObExchange(ZObStream& stream, OgmPoint2d& point);
