#include "host/Geometry/OgmPoint3d.h"

#include <ostream>

#include "host/Geometry/OgmMatrix3d.h"

OgmVector3d OgmVector3d::perpVector() const {
  constexpr double kNearZAxis = 1.0 / 64;
  if (lengthSqrd() == 0) return kXAxis;
  const OgmVector3d unit = *this / length();
  const bool nearZ = std::abs(unit.x) < kNearZAxis && std::abs(unit.y) < kNearZAxis;
  return (nearZ ? kYAxis : kZAxis).crossProduct(unit).normal();
}

double OgmVector3d::angleTo(const OgmVector3d& v, const OgmVector3d& reference) const {
  const double angle = angleTo(v);
  const bool clockwise = crossProduct(v).dotProduct(reference) < 0 && !isParallelTo(v);
  return clockwise ? kTwoPi - angle : angle;
}

OgmVector3d OgmVector3d::orthoProject(const OgmVector3d& planeNormal) const {
  return project(planeNormal, planeNormal);
}

OgmVector3d OgmVector3d::project(const OgmVector3d& planeNormal, const OgmVector3d& direction) const {
  const double slope = direction.dotProduct(planeNormal);
  if (slope == 0 || direction.isPerpendicularTo(planeNormal)) return *this;
  return *this - direction * (dotProduct(planeNormal) / slope);
}

OgmMatrix3d OgmVector3d::rotateTo(const OgmVector3d& v, const OgmVector3d& axis) const {
  if (isZeroLength() || v.isZeroLength() || isCodirectionalTo(v)) return {};
  if (!isParallelTo(v)) return OgmMatrix3d::rotation(angleTo(v), normal().crossProduct(v.normal()));
  const OgmVector3d across = axis.orthoProject(*this);
  return OgmMatrix3d::rotation(kPi, across.isZeroLength() ? perpVector() : across);
}

OgmVector3d& OgmVector3d::rotateBy(double angle, const OgmVector3d& axis) {
  if (axis.lengthSqrd() == 0) return *this;
  const OgmVector3d unit = axis / axis.length();
  const OgmVector3d along = unit * dotProduct(unit);
  return *this = along + (*this - along) * std::cos(angle) + unit.crossProduct(*this) * std::sin(angle);
}

OgmVector3d& OgmVector3d::transformBy(const OgmMatrix3d& matrix) { return *this = matrix * *this; }

bool OgmVector3d::isParallelTo(const OgmVector3d& v, const OgmTol& tol) const {
  return !isZeroLength(tol) && !v.isZeroLength(tol) &&
         crossProduct(v).length() <= tol.equalVector() * length() * v.length();
}

bool OgmVector3d::isCodirectionalTo(const OgmVector3d& v, const OgmTol& tol) const {
  return dotProduct(v) > 0 && isParallelTo(v, tol);
}

bool OgmVector3d::isPerpendicularTo(const OgmVector3d& v, const OgmTol& tol) const {
  return !isZeroLength(tol) && !v.isZeroLength(tol) &&
         std::abs(dotProduct(v)) <= tol.equalVector() * length() * v.length();
}

OgmPoint3d& OgmPoint3d::transformBy(const OgmMatrix3d& matrix) { return *this = matrix * *this; }

std::ostream& operator<<(std::ostream& out, const OgmVector3d& vector) {
  return out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

std::ostream& operator<<(std::ostream& out, const OgmPoint3d& point) { return out << point.asVector(); }
