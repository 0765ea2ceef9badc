/*
 * Solves for points, lines and planes from curves, surfaces and boxes, testing against one shared
 * tolerance and returning an empty optional when the input fixes no answer. Intersections with
 * several hits go through one helper that picks the nearest. Richer constructions rest on simpler
 * ones: three planes meet through the line of two, and planes through points or parallel lines
 * first rule out coincident and collinear input. No state is kept between calls.
 */
#include "host/Kernel/Geometry/WNxConstructions.h"

#include <algorithm>

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"

namespace WNxGeomUtil {
namespace {

// A segment becomes its whole line, so crossings beyond its ends count. Other curves are copied
// with the bounds they have.
std::unique_ptr<OgmCurve3d> Extended(const OgmCurve3d& curve) {
  const auto* line = curve.as<OgmLinearEnt3d>();
  return line ? std::make_unique<OgmLine3d>(line->getLine()) : OgmCopy(curve);
}

// Gives nothing for an empty list; `pointOf` lets the same search serve different kinds of
// crossing record.
std::optional<OgmPoint3d> Closest(auto&& points, const OgmPoint3d& near, auto pointOf) {
  if (points.empty()) return {};
  return pointOf(std::ranges::min(points, {}, [&](const auto& each) { return pointOf(each).distanceTo(near); }));
}

bool IsDegenerate(const OgmLinearEnt3d& line) { return line.span().isZeroLength(kTolerance); }

}  // namespace

std::optional<OgmPoint3d> Intersection(const OgmPlanarEnt& first, const OgmPlanarEnt& second,
                                       const OgmPlanarEnt& third) {
  const auto line = Intersection(first, second);
  return line ? third.intersectWith(*line, kTolerance) : std::nullopt;
}

std::optional<OgmPoint3d> Intersection(const OgmCurve3d& first, const OgmCurve3d& second, const OgmPoint3d& near) {
  return Closest(Extended(first)->intersectionsWith(*Extended(second), kTolerance), near,
                 [](const OgmCurveApproach& crossing) { return crossing.onThis.point; });
}

std::optional<OgmPoint3d> Intersection(const OgmCurve3d& curve, const OgmSurface& surface, const OgmPoint3d& near) {
  return BoundedIntersection(*Extended(curve), surface, near);
}

// Differs from the surface intersection above only in not extending the curve: a segment from z =
// 1 to z = 2 misses the plane z = 0 here, while the other finds the point below it.
std::optional<OgmPoint3d> BoundedIntersection(const OgmCurve3d& curve, const OgmSurface& surface,
                                              const OgmPoint3d& near) {
  return Closest(surface.intersectionsWith(curve, kTolerance), near,
                 [](const OgmPointOnCurve& crossing) { return crossing.point; });
}

std::optional<OgmPoint3d> GetCenterPointFromSphere(const OgmSurface& surface) {
  const auto* sphere = surface.as<OgmSphere>();
  return sphere ? std::optional(sphere->center()) : std::nullopt;
}

// Weights each curve's centroid by its length. Lengths 2 and 6 with centroids at x = 1 and x = 5
// give (2 + 30) / 8 = 4. One unbounded curve voids the result, and the length check keeps an empty
// list from dividing by zero.
std::optional<OgmPoint3d> Centroid(std::span<const OgmShared<OgmCurve3d>> curves) {
  OgmVector3d moment;
  double length = 0;
  for (const auto& curve : curves) {
    if (!curve->getInterval().isBounded()) return {};
    moment += curve->centroid().asVector() * curve->length();
    length += curve->length();
  }
  if (length <= kTolerance.equalPoint()) return {};
  return OgmPoint3d() + moment / length;
}

std::optional<OgmLine3d> Intersection(const OgmPlanarEnt& first, const OgmPlanarEnt& second) {
  return first.intersectWith(second, kTolerance);
}

std::optional<OgmLineSeg3d> Colinear(const OgmPoint3d& first, const OgmPoint3d& second) {
  if (first.isEqualTo(second, kTolerance)) return {};
  return OgmLineSeg3d(first, second);
}

std::optional<OgmLine3d> Normal(const OgmPoint3d& point, const OgmSurface& surface) {
  const OgmVector3d normal = surface.normalNear(point);
  if (normal.isZeroLength()) return {};
  return OgmLine3d(point, normal);
}

// A line square to the plane casts only a point, leaving no direction to build a line from.
std::optional<OgmLine3d> Projection(const OgmLinearEnt3d& line, const OgmPlanarEnt& plane) {
  const OgmVector3d direction = line.direction().orthoProject(plane.normal());
  if (direction.length() < kTolerance.equalPoint()) return {};
  return OgmLine3d(line.pointOnLine().orthoProject(plane), direction);
}

// The corners with the lowest and highest parameter along the line bound the shadow, so the line
// need not touch the box at all.
std::optional<OgmLineSeg3d> Projection(const OgmLinearEnt3d& line, const BBox& box) {
  if (box.IsEmpty() || IsDegenerate(line)) return {};
  const OgmLine3d whole = line.getLine();
  const auto [first, last] =
      std::ranges::minmax(box.Corners(), {}, [&](const OgmPoint3d& corner) { return whole.paramOf(corner); });
  return OgmLineSeg3d(whole.closestPointTo(first), whole.closestPointTo(last));
}

// Narrows the parameter range by the box's two faces on each axis in turn. For a box from 0 to 10
// on each axis and a line from (-5, 5, 5) along x with unit direction, x gives 5 to 15, and the
// result runs from (0, 5, 5) to (10, 5, 5).
std::optional<OgmLineSeg3d> Trim(const OgmLinearEnt3d& line, const BBox& box) {
  if (box.IsEmpty() || IsDegenerate(line)) return {};
  const OgmPoint3d start = line.pointOnLine();
  const OgmVector3d direction = line.direction();
  double enter = -OgmInterval::kUnbounded, leave = OgmInterval::kUnbounded;
  for (int axis = 0; axis < 3; ++axis) {
    // A line that runs along this pair of faces never crosses them, and dividing would blow up. It
    // either lies between them, and the axis sets no limit, or misses the box.
    if (std::abs(direction[axis]) <= kTolerance.equalVector()) {
      if (!OgmInterval(box.min[axis], box.max[axis]).contains(start[axis], kTolerance.equalPoint())) return {};
      continue;
    }
    const auto [low, high] =
        std::minmax({(box.min[axis] - start[axis]) / direction[axis], (box.max[axis] - start[axis]) / direction[axis]});
    enter = std::max(enter, low);
    leave = std::min(leave, high);
  }
  // Equal values mean that the line only touches an edge or a corner, which leaves no stretch to
  // return.
  if (enter >= leave) return {};
  return OgmLineSeg3d(start + direction * enter, start + direction * leave);
}

std::optional<OgmLine3d> RevolutionAxis(const OgmSurface& surface) {
  const auto* axial = surface.as<OgmAxialSurface>();
  return axial ? std::optional(axial->axisLine()) : std::nullopt;
}

std::optional<OgmLine3d> CenterAxis(const OgmCurve3d& curve) {
  const auto* arc = curve.as<OgmArc3d>();
  return arc ? std::optional(OgmLine3d(arc->center(), arc->normal())) : std::nullopt;
}

// The kind is tested first because the axis function also accepts other surfaces of revolution.
std::optional<OgmLine3d> GetCenterPointAndAxisFromTorus(const OgmSurface& surface) {
  return surface.isKindOf(OgmKind::kTorus) ? RevolutionAxis(surface) : std::nullopt;
}

std::optional<OgmPlane> Coplanar(const OgmPoint3d& first, const OgmPoint3d& second, const OgmPoint3d& third) {
  const auto base = Colinear(first, second);
  if (!base || base->getLine().isOn(third, kTolerance)) return {};
  return OgmPlane(first, second - first, third - first);
}

// Parallel directions cannot span a plane, so that case uses two points of the first line and one
// of the second; coincident lines then fail as collinear. Otherwise the plane is spanned by both
// directions, and the last test rejects skew lines.
std::optional<OgmPlane> Coplanar(const OgmLinearEnt3d& first, const OgmLinearEnt3d& second) {
  if (IsDegenerate(first) || IsDegenerate(second)) return {};
  const OgmPoint3d origin = first.pointOnLine();
  if (first.isParallelTo(second, kTolerance)) return Coplanar(origin, origin + first.direction(), second.pointOnLine());
  const OgmPlane plane(origin, first.direction(), second.direction());
  return plane.isOn(second.pointOnLine(), kTolerance) ? std::optional(plane) : std::nullopt;
}

std::optional<OgmPlane> Normal(const OgmPoint3d& point, const OgmCurve3d& curve) {
  const OgmVector3d tangent = curve.tangentAt(curve.paramOf(point));
  if (tangent.isZeroLength()) return {};
  return OgmPlane(point, tangent);
}

OgmPlane Parallel(const OgmPoint3d& point, const OgmPlanarEnt& plane) { return {point, plane.uAxis(), plane.vAxis()}; }

OgmPlane Offset(const OgmPlanarEnt& plane, double distance) {
  return Parallel(plane.pointOnPlane() + plane.normal() * distance, plane);
}

// Without a hinge the planes are parallel: for z = 0 facing up and z = 10, the first moves by 5,
// while coincident planes give nothing. Crossing planes use the sum of the normals, or their
// difference when opposed: normals z and x give (1, 0, 1) or (-1, 0, 1).
std::optional<OgmPlane> Bisect(const OgmPlanarEnt& first, const OgmPlanarEnt& second, bool normalsOpposed) {
  const auto hinge = Intersection(first, second);
  if (!hinge) {
    if (first.isOn(second.pointOnPlane(), kTolerance)) return {};
    return Offset(first, first.signedDistanceTo(second.pointOnPlane()) / 2);
  }
  const OgmVector3d normal = first.normal() + (normalsOpposed ? -second.normal() : second.normal());
  // Crossing the normal with the hinge yields the second axis, so that first axis times second
  // axis points along `normal` again. Swapping the operands would flip the plane.
  return OgmPlane(hinge->pointOnLine(), hinge->direction(), normal.crossProduct(hinge->direction()));
}

// The line must be parallel to the plane, or the turned normal would not stay square to it. An
// angle of 0 gives the parallel plane through the line.
std::optional<OgmPlane> AtAngle(const OgmLinearEnt3d& line, const OgmPlanarEnt& plane, double angle) {
  if (!plane.isParallelTo(line, kTolerance)) return {};
  const OgmVector3d hinge = line.direction();
  return OgmPlane(line.pointOnLine(), hinge, plane.normal().rotateBy(angle, hinge).crossProduct(hinge));
}

}  // namespace WNxGeomUtil
