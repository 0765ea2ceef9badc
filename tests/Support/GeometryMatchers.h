#pragma once

#include <gmock/gmock.h>

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmPlane.h"

// Matchers that compare geometry within `kGeometryTolerance`. Put a `std::optional` inside `testing::Optional`, and a
// pointer inside `testing::Pointee`.

inline constexpr OgmTol kGeometryTolerance{1e-6, 1e-6};

MATCHER_P(IsNear, expected, "") { return arg.isEqualTo(expected, kGeometryTolerance); }
MATCHER_P2(IsPlaneThrough, point, normal, "") {
  return arg.isOn(point, kGeometryTolerance) && arg.normal().isCodirectionalTo(normal, kGeometryTolerance);
}
MATCHER_P2(IsLineThrough, point, direction, "") {
  return arg.getLine().isOn(point, kGeometryTolerance) &&
         arg.direction().isCodirectionalTo(direction, kGeometryTolerance);
}
MATCHER_P2(RunsBetween, start, end, "") {
  return arg.getInterval().isBounded() && arg.startPoint().isEqualTo(start, kGeometryTolerance) &&
         arg.endPoint().isEqualTo(end, kGeometryTolerance);
}
MATCHER_P3(IsCircleAbout, center, normal, radius, "") {
  return arg.center().isEqualTo(center, kGeometryTolerance) &&
         arg.normal().isCodirectionalTo(normal, kGeometryTolerance) &&
         std::abs(arg.radius() - radius) <= kGeometryTolerance.equalPoint();
}
MATCHER_P(HasCornersOf, box, "") {
  return arg.min.isEqualTo(box.min, kGeometryTolerance) && arg.max.isEqualTo(box.max, kGeometryTolerance);
}

inline auto IsPoint(double x, double y) { return IsNear(OgmPoint2d(x, y)); }
inline auto IsPoint(double x, double y, double z) { return IsNear(OgmPoint3d(x, y, z)); }
inline auto IsPoint(const OgmPoint3d& point) { return IsNear(point); }
inline auto IsVector(double x, double y) { return IsNear(OgmVector2d(x, y)); }
inline auto IsVector(double x, double y, double z) { return IsNear(OgmVector3d(x, y, z)); }
inline auto IsVector(const OgmVector3d& vector) { return IsNear(vector); }
inline auto IsMatrix(const OgmMatrix3d& matrix) { return IsNear(matrix); }
inline auto IsBox(const OgmPoint3d& min, const OgmPoint3d& max) { return HasCornersOf(BBox(min, max)); }

/// A plane that holds the point and faces that way, wherever its origin lies.
inline auto IsPlane(const OgmPoint3d& point, const OgmVector3d& normal) { return IsPlaneThrough(point, normal); }
/// A line, ray or segment whose unbounded line holds the point and runs that way.
inline auto IsLine(const OgmPoint3d& point, const OgmVector3d& direction) { return IsLineThrough(point, direction); }
/// A curve with these ends.
inline auto IsSegment(const OgmPoint3d& start, const OgmPoint3d& end) { return RunsBetween(start, end); }
inline auto IsCircle(const OgmPoint3d& center, const OgmVector3d& normal, double radius) {
  return IsCircleAbout(center, normal, radius);
}
