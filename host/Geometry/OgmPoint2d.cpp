#include "host/Geometry/OgmPoint2d.h"

#include <ostream>

#include "host/Geometry/OgmMatrix2d.h"

namespace {

/// The affine map that keeps `fixed` and takes the unit axes to the given ones.
OgmMatrix2d About(const OgmPoint2d& fixed, const OgmVector2d& xAxis, const OgmVector2d& yAxis) {
  return OgmMatrix2d::coordSystem(fixed - xAxis * fixed.x - yAxis * fixed.y, xAxis, yAxis);
}

}  // namespace

double OgmVector2d::angle() const {
  const double signedAngle = std::atan2(y, x);
  return signedAngle < 0 ? std::fmod(signedAngle + kTwoPi, kTwoPi) : signedAngle;
}

OgmVector2d& OgmVector2d::transformBy(const OgmMatrix2d& matrix) { return *this = matrix * *this; }

bool OgmVector2d::isParallelTo(const OgmVector2d& v, const OgmTol& tol) const {
  return !isZeroLength(tol) && !v.isZeroLength(tol) &&
         std::abs(crossProduct(v)) <= tol.equalVector() * length() * v.length();
}

bool OgmVector2d::isCodirectionalTo(const OgmVector2d& v, const OgmTol& tol) const {
  return dotProduct(v) > 0 && isParallelTo(v, tol);
}

bool OgmVector2d::isPerpendicularTo(const OgmVector2d& v, const OgmTol& tol) const {
  return isParallelTo(v.perpVector(), tol);
}

OgmPoint2d& OgmPoint2d::transformBy(const OgmMatrix2d& matrix) { return *this = matrix * *this; }

std::ostream& operator<<(std::ostream& out, const OgmVector2d& vector) {
  return out << '(' << vector.x << ", " << vector.y << ')';
}

std::ostream& operator<<(std::ostream& out, const OgmPoint2d& point) { return out << point.asVector(); }

OgmMatrix2d OgmMatrix2d::translation(const OgmVector2d& offset) {
  return coordSystem(OgmPoint2d() + offset, OgmVector2d::kXAxis, OgmVector2d::kYAxis);
}

OgmMatrix2d OgmMatrix2d::rotation(double angle, const OgmPoint2d& center) {
  const auto xAxis = OgmVector2d::fromAngle(angle);
  return About(center, xAxis, xAxis.perpVector());
}

OgmMatrix2d OgmMatrix2d::scaling(double factor, const OgmPoint2d& center) {
  return About(center, {factor, 0}, {0, factor});
}

OgmMatrix2d OgmMatrix2d::mirroring(const OgmPoint2d& pointOnLine, const OgmVector2d& direction) {
  const OgmVector2d unit = direction.normal();
  return About(pointOnLine, 2 * unit.x * unit - OgmVector2d::kXAxis, 2 * unit.y * unit - OgmVector2d::kYAxis);
}

OgmMatrix2d OgmMatrix2d::inverse() const {
  const double area = det();
  if (area == 0) return {};
  const OgmVector2d x = OgmVector2d(entry[1][1], -entry[1][0]) / area;
  const OgmVector2d y = OgmVector2d(-entry[0][1], entry[0][0]) / area;
  return coordSystem(OgmPoint2d() - x * origin().x - y * origin().y, x, y);
}

bool OgmMatrix2d::isEqualTo(const OgmMatrix2d& other, const OgmTol& tol) const {
  return origin().isEqualTo(other.origin(), tol) && xAxis().isEqualTo(other.xAxis(), tol) &&
         yAxis().isEqualTo(other.yAxis(), tol);
}
