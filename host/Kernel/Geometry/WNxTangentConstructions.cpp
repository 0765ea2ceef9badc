// Planes that touch a surface. Each kind of surface offers the places where it might be touched; one test then keeps
// those that really are, and the closest to the pick wins.

#include <algorithm>
#include <functional>

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Kernel/Geometry/WNxConstructions.h"

namespace WNxGeomUtil {
namespace {

using Params = std::vector<OgmPoint2d>;
/// How far the tangent plane at a place is from the one that is wanted: zero where it is that plane.
using Miss = std::function<OgmVector3d(const OgmPoint2d&)>;

/// Damped Gauss-Newton steps from `param`, for surfaces without a closed form.
OgmPoint2d Descend(const OgmSurface& surface, OgmPoint2d param, const Miss& miss) {
  // An upper limit on the work: the search may end without a solution, and BestOf then drops the
  // place it stopped at.
  constexpr int kMostSteps = 100;
  constexpr double kProbe = 1e-7, kDampingFactor = 10, kSettled = 1e-12;
  const OgmEnvelope envelope = surface.getEnvelope();
  // A spline surface is not defined outside its envelope, so steps are held inside it there; other
  // surfaces are left free to run on, for instance around a full turn.
  const bool bounded = surface.isKindOf(OgmKind::kNurbSurface);
  double damping = 1;
  for (int step = 0; step < kMostSteps && miss(param).length() > kSettled; ++step) {
    const OgmVector3d here = miss(param);
    // The slopes are measured by small steps in u and v, so a Miss needs no derivatives of its
    // own.
    const OgmVector3d byU = (miss({param.x + kProbe, param.y}) - here) / kProbe;
    const OgmVector3d byV = (miss({param.x, param.y + kProbe}) - here) / kProbe;
    // The damping added to the diagonal keeps the divisor uu * vv - uv * uv above zero, even where
    // the two slopes are parallel or vanish.
    const double uu = byU.lengthSqrd() + damping, vv = byV.lengthSqrd() + damping, uv = byU.dotProduct(byV);
    const double u = byU.dotProduct(here), v = byV.dotProduct(here);
    OgmPoint2d next = param - OgmVector2d(u * vv - v * uv, v * uu - u * uv) / (uu * vv - uv * uv);
    if (bounded) next = {envelope.u.clamp(next.x), envelope.v.clamp(next.y)};
    const bool better = miss(next).length() < here.length();
    // A step that does not help is thrown away, and the next round tries again from the same place
    // with more damping, which makes a shorter step.
    if (better) param = next;
    // Starting from 1, two good steps bring the damping to 0.01, and a bad one after them takes it
    // back to 0.1.
    damping = better ? damping / kDampingFactor : damping * kDampingFactor;
  }
  return param;
}

std::optional<OgmPoint2d> BestOf(Params places, const OgmSurface& surface, const Miss& miss, const OgmPoint3d& near) {
  std::erase_if(places, [&](const OgmPoint2d& place) {
    // A zero normal would make either Miss zero and pass as a perfect touch, so it is ruled out
    // first. The negated comparison also drops a miss that is not a number.
    return surface.normalAt(place).isZeroLength() || !(miss(place).length() <= kTolerance.equalPoint());
  });
  if (places.empty()) return {};
  // Needs at least one place, hence the test above. Distances are measured on the surface points
  // and not on the parameters.
  return std::ranges::min(places, {}, [&](const auto& place) { return surface.evalPoint(place).distanceTo(near); });
}

/// The parts of a vector along a cone's major and minor axes.
OgmVector2d AcrossAxis(const OgmConicalSurface& cone, const OgmVector3d& vector) {
  // The second direction is the axis crossed with the reference axis, so angles taken from the
  // result count from the reference axis, as the cone's own u does.
  return {vector.dotProduct(cone.refAxis()), vector.dotProduct(cone.axisOfSymmetry().crossProduct(cone.refAxis()))};
}

// Dividing the minor part of a vector by this turns the elliptical section into a circle of the
// major radius: with radii 4 and 2 the ratio is 0.5, and a minor part of 2 becomes 4.
double RadiusRatio(const OgmConicalSurface& cone) {
  return cone.isCircular() ? 1 : cone.minorRadius() / cone.majorRadius();
}

/// The half angle under which a circle is touched from `distance` away from its centre.
double TouchAngle(double radius, double distance) { return std::acos(std::clamp(radius / distance, -1.0, 1.0)); }

// Candidate places as (angle, height). A plane touches a cone along a whole ruling, so the height
// is free, and the picked one keeps the place near the pick. Up to four places come out, and those
// whose plane misses the line are left for BestOf to drop.
Params PlacesThrough(const OgmLinearEnt3d& line, const OgmConicalSurface& cone, double height) {
  Params places;
  // One of the two points may be the apex, which every tangent plane holds.
  for (const OgmPoint3d& point : {line.pointOnLine(), line.pointOnLine() + line.direction()}) {
    const OgmVector3d offset = point - cone.baseOrigin();
    OgmVector2d across = AcrossAxis(cone, offset);
    across.y /= RadiusRatio(cone);
    // A point on the axis has no direction to spread the two angles from.
    if (across.isZeroLength()) continue;
    // The radius is taken at the height of this point, so the tangents are those of the section
    // that the point lies in.
    const double spread = TouchAngle(cone.radiusAt(offset.dotProduct(cone.axisOfSymmetry())), across.length());
    places.insert(places.end(), {{across.angle() + spread, height}, {across.angle() - spread, height}});
  }
  return places;
}

Params PlacesThrough(const OgmLinearEnt3d& line, const OgmSphere& sphere) {
  const OgmVector3d toLine = line.getLine().closestPointTo(sphere.center()) - sphere.center();
  // A line through the centre cuts the sphere, so no tangent plane can hold it.
  if (toLine.isZeroLength()) return {};
  // From 2 away, a sphere of radius 1 is touched 60 degrees to either side of the direction to the
  // line. If the line cuts the sphere, the angle is clamped to 0 and BestOf drops the place.
  const double spread = TouchAngle(sphere.radius(), toLine.length());
  Params places;
  for (const double angle : {spread, -spread}) {
    places.push_back(sphere.paramOf(sphere.center() + OgmVector3d(toLine).rotateBy(angle, line.direction())));
  }
  return places;
}

/// Where the outside of a cone, sphere or torus may face along `facing`.
void AppendPlacesFacing(const OgmVector3d& facing, const OgmAxialSurface& surface, const OgmPoint2d& picked,
                        Params& places) {
  if (const auto* cone = surface.as<OgmConicalSurface>()) {
    const OgmVector2d across = AcrossAxis(*cone, facing);
    // The normal of an ellipse does not point along its radius. With a ratio of 0.5, a normal
    // along (1, 1) belongs to the parameter angle of (2, 1), about 27 degrees.
    places.emplace_back(OgmVector2d(across.x / RadiusRatio(*cone), across.y).angle(), picked.y);
    return;
  }
  const OgmVector3d axis = surface.axisOfSymmetry();
  const OgmVector3d radial = facing.orthoProject(axis);
  const double latitude = std::atan2(facing.dotProduct(axis), radial.length());
  // When facing along the axis, any longitude will do, and the picked one lies closest to the
  // pick.
  const double longitude = radial.isZeroLength(kTolerance) ? picked.x : surface.refAxis().angleTo(radial, axis);
  places.emplace_back(longitude, latitude);
  // A torus has the same normal once more, on the inner side of the tube across the hole:
  // longitude 0 with latitude 30 degrees is matched by 180 and 150.
  if (surface.isKindOf(OgmKind::kTorus)) places.emplace_back(longitude + kPi, kPi - latitude);
}

}  // namespace

// The plane's u axis follows the surface's u direction. There is no plane where the surface has no
// normal.
std::optional<OgmPlane> Tangent(const OgmPoint3d& point, const OgmSurface& surface) {
  const OgmPoint2d place = surface.paramOf(point);
  const OgmVector3d normal = surface.normalAt(place);
  if (normal.isZeroLength()) return {};
  const OgmSurfaceDerivatives at = surface.derivativesAt(place);
  // At a pole of a sphere the u derivative vanishes, so the plane has to be built from its normal
  // alone.
  if (at.byU.isZeroLength(kTolerance)) return OgmPlane(at.point, normal);
  return OgmPlane(at.point, at.byU, normal.crossProduct(at.byU));
}

// A plane through the line that touches the surface near the given point, or none. Its u axis runs
// along the line and its normal is that of the surface at the touch.
std::optional<OgmPlane> Tangent(const OgmLinearEnt3d& line, const OgmSurface& surface, const OgmPoint3d& near) {
  const OgmVector3d direction = line.direction();
  if (direction.isZeroLength()) return {};
  const Miss miss = [&](const OgmPoint2d& place) {
    const OgmVector3d normal = surface.normalAt(place);
    // The first part is zero when the tangent plane is parallel to the line, the second when it
    // passes through a point of it; both together mean that it holds the line.
    return OgmVector3d(normal.dotProduct(direction), normal.dotProduct(surface.evalPoint(place) - line.pointOnLine()),
                       0);
  };
  const OgmPoint2d picked = surface.paramOf(near);
  const auto* cone = surface.as<OgmConicalSurface>();
  const auto* sphere = surface.as<OgmSphere>();
  const Params places = cone     ? PlacesThrough(line, *cone, picked.y)
                        : sphere ? PlacesThrough(line, *sphere)
                                 : Params{Descend(surface, picked, miss)};
  const auto place = BestOf(places, surface, miss, near);
  if (!place) return {};
  return OgmPlane(line.pointOnLine(), direction, surface.normalAt(*place).crossProduct(direction));
}

// The plane keeps the direction of the given normal, while the flag beside it tells whether the
// surface's own normal points the other way there.
std::optional<ParallelTangent> VectorParallelTangent(const OgmVector3d& normal, const OgmSurface& surface,
                                                     const OgmPoint3d& near) {
  const OgmVector3d facing = normal.normal();
  if (facing.isZeroLength()) return {};
  // The cross product vanishes for equal and for opposite normals, so a touch from either side
  // counts.
  const Miss miss = [&](const OgmPoint2d& place) { return surface.normalAt(place).crossProduct(facing); };
  const OgmPoint2d picked = surface.paramOf(near);
  Params places;
  if (const auto* axial = surface.as<OgmAxialSurface>()) {
    // The closed form looks for one way of facing at a time, so both have to be offered.
    for (const OgmVector3d& way : {facing, -facing}) AppendPlacesFacing(way, *axial, picked, places);
  } else {
    places.push_back(Descend(surface, picked, miss));
  }
  const auto place = BestOf(places, surface, miss, near);
  if (!place) return {};
  return ParallelTangent{{surface.evalPoint(*place), facing}, surface.normalAt(*place).dotProduct(facing) < 0};
}

std::optional<ParallelTangent> MakePlaneByParallelPlaneTangentSurface(const OgmPlanarEnt& plane,
                                                                      const OgmSurface& surface,
                                                                      const OgmPoint3d& near) {
  auto tangent = VectorParallelTangent(plane.normal(), surface, near);
  // Rebuilt from the given plane through the touch point; the flag found for its normal stays as
  // it is.
  if (tangent) tangent->plane = Parallel(tangent->plane.pointOnPlane(), plane);
  return tangent;
}

}  // namespace WNxGeomUtil
