/*
 * Computes a line from the geometry that a constraint depends on. The Solve methods read their
 * inputs by position, in the order in which the constructors list them, and either hand the values
 * to WNxGeomUtil or build the line directly. An empty optional means that the inputs give no line.
 */
#include "host/Kernel/Geometry/WNxLineConstraints.h"

#include "host/Database/ZObDefine.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxMeasure.h"

ZOB_DEFINE(WNxLineCopyLine);
ZOB_DEFINE(WNxPointPointColinearLine);
ZOB_DEFINE(WNxPlanePlaneIntersectionLine);
ZOB_DEFINE(WNxPointPlaneNormalLine);
ZOB_DEFINE(WNxPointSurfaceNormalLine);
ZOB_DEFINE(WNxPointSurfaceNormalLineEx);
ZOB_DEFINE(WNxPointLineNormalLine);
ZOB_DEFINE(WNxLinePlaneProjectLine);
ZOB_DEFINE(WNxSurfaceRevolutionAxisLine);
ZOB_DEFINE(WNxLoopNormalLine);
ZOB_DEFINE(WNxNonParametricLine);

std::optional<OgmLine3d> WNxLineCopyLine::Solve() const { return LineIn(0).getLine(); }

std::optional<OgmLine3d> WNxPointPointColinearLine::Solve() const {
  const auto segment = WNxGeomUtil::Colinear(PointIn(0), PointIn(1));
  return segment ? std::optional(segment->getLine()) : std::nullopt;
}

std::optional<OgmLine3d> WNxPlanePlaneIntersectionLine::Solve() const {
  return WNxGeomUtil::Intersection(PlaneIn(0), PlaneIn(1));
}

std::optional<OgmLine3d> WNxPointPlaneNormalLine::Solve() const { return WNxGeomUtil::Normal(PointIn(0), PlaneIn(1)); }

std::optional<OgmLine3d> WNxPointSurfaceNormalLine::Solve() const {
  return WNxGeomUtil::Normal(PointIn(0), *SurfaceIn(1));
}

std::optional<OgmLine3d> WNxPointSurfaceNormalLineEx::Solve() const {
  const OgmPoint3d point = PointIn(0);
  const std::vector<OQxFACE> faces = Required<WNxFaceSet>(1).GetFaces();
  // std::ranges::min must not be called on an empty range, so an empty face set has to leave here.
  if (faces.empty()) return {};
  const auto surface = oqx::make_surface(std::ranges::min(faces, {}, [&](const OQxFACE& face) {
    const auto nearest = oqx::find_nearest_point_on_entity(face, point);
    // A face without a nearest point ranks at kUnbounded, behind the faces that have a measured
    // distance. With distances 4, none and 2 the third face is taken; on a tie the earlier face
    // wins.
    return nearest ? nearest->distance : OgmInterval::kUnbounded;
  }));
  return surface ? WNxGeomUtil::Normal(point, *surface) : std::nullopt;
}

// The result runs parallel to input 1, not square to it, and there is no branch that gives up.
std::optional<OgmLine3d> WNxPointLineNormalLine::Solve() const { return OgmLine3d(PointIn(0), LineIn(1).direction()); }

std::optional<OgmLine3d> WNxLinePlaneProjectLine::Solve() const {
  return WNxGeomUtil::Projection(LineIn(0), PlaneIn(1));
}

std::optional<OgmLine3d> WNxSurfaceRevolutionAxisLine::Solve() const {
  return WNxGeomUtil::RevolutionAxis(*SurfaceIn(0));
}

std::optional<OgmLine3d> WNxLoopNormalLine::Solve() const { return WNxGeomUtil::CenterAxis(*CurveIn(0)); }
