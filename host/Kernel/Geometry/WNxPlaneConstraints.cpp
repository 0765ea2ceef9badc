/*
 * Computes a plane from the inputs of a constraint. The Solve methods read geometry and parameter
 * values by position, as the constructors list them, and mostly leave the mathematics to
 * WNxGeomUtil, whose empty result is passed on when it finds no plane. Some also use values held
 * in the constraint itself, such as the pick parameters.
 */
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxPlaneCopyPlane);
ZOB_DEFINE(WNxPlaneFlipNormalPlane);
ZOB_DEFINE(WNxPlaneOffsetPlane);
ZOB_DEFINE(WNxLinePlaneAnglePlane);
ZOB_DEFINE(WNxPointPointPointCoplanarPlane);
ZOB_DEFINE(WNxLineLineCoplanarPlane);
ZOB_DEFINE(WNxPlanePlaneBisectingPlane);
ZOB_DEFINE(WNxPointPlaneParallelPlane);
ZOB_DEFINE(WNxPointLineNormalPlane);
ZOB_DEFINE(WNxPointCurveNormalPlane);
ZOB_DEFINE(WNxPointSurfaceTangentPlane);
ZOB_DEFINE(WNxLineSurfaceTangentPlane);
ZOB_DEFINE(WNxPlaneParallelSurfaceTangentPlane);
ZOB_DEFINE(WNxTorusMidPlane);
ZOB_DEFINE(WNxTransformPlane);
ZOB_DEFINE(WNxDeferToParentPlaneConstraint);

std::optional<OgmPlane> WNxPlaneCopyPlane::Solve() const { return PlaneIn(0); }

std::optional<OgmPlane> WNxPlaneFlipNormalPlane::Solve() const {
  // A local copy is reversed, so the input plane keeps its own normal.
  OgmPlane plane = PlaneIn(0);
  if (Required<WNxBool>(1).GetValue()) plane.reverseNormal();
  return plane;
}

std::optional<OgmPlane> WNxPlaneOffsetPlane::Solve() const {
  return WNxGeomUtil::Offset(PlaneIn(0), Required<WNxReal>(1).GetValue());
}

std::optional<OgmPlane> WNxLinePlaneAnglePlane::Solve() const {
  return WNxGeomUtil::AtAngle(LineIn(0), PlaneIn(1), Required<WNxReal>(2).GetValue());
}

std::optional<OgmPlane> WNxPointPointPointCoplanarPlane::Solve() const {
  return WNxGeomUtil::Coplanar(PointIn(0), PointIn(1), PointIn(2));
}

std::optional<OgmPlane> WNxLineLineCoplanarPlane::Solve() const { return WNxGeomUtil::Coplanar(LineIn(0), LineIn(1)); }

std::optional<OgmPlane> WNxPlanePlaneBisectingPlane::Solve() const {
  return WNxGeomUtil::Bisect(PlaneIn(0), PlaneIn(1), m_normalsOpposed);
}

std::optional<OgmPlane> WNxPointPlaneParallelPlane::Solve() const {
  return WNxGeomUtil::Parallel(PointIn(0), PlaneIn(1));
}

std::optional<OgmPlane> WNxPointLineNormalPlane::Solve() const { return WNxGeomUtil::Normal(PointIn(0), LineIn(1)); }

std::optional<OgmPlane> WNxPointCurveNormalPlane::Solve() const { return WNxGeomUtil::Normal(PointIn(0), *CurveIn(1)); }

std::optional<OgmPlane> WNxPointSurfaceTangentPlane::Solve() const {
  return WNxGeomUtil::Tangent(PointIn(0), *SurfaceIn(1));
}

std::optional<OgmPlane> WNxLineSurfaceTangentPlane::Solve() const {
  // The stored parameters are evaluated on the surface as it is at this solve, so the hint point
  // moves along with the surface.
  const auto surface = SurfaceIn(1);
  return WNxGeomUtil::Tangent(LineIn(0), *surface, surface->evalPoint(m_pick));
}

std::optional<OgmPlane> WNxPlaneParallelSurfaceTangentPlane::Solve() const {
  const auto surface = SurfaceIn(1);
  const auto tangent =
      WNxGeomUtil::MakePlaneByParallelPlaneTangentSurface(PlaneIn(0), *surface, surface->evalPoint(m_pick));
  // The helper returns more than a plane, and only its plane is kept.
  return tangent ? std::optional(tangent->plane) : std::nullopt;
}

std::optional<OgmPlane> WNxTorusMidPlane::Solve() const {
  const OgmTorus torus = Required<WNxTorus>(0).GetTorus();
  // This plane cuts the torus in two concentric circles: with radii 10 and 3 they measure 13 and
  // 7.
  return OgmPlane(torus.center(), torus.axisOfSymmetry());
}

std::optional<OgmPlane> WNxTransformPlane::Solve() const {
  // Starts from the fixed xy plane, so a placement that only shifts by (0, 0, 5) gives the plane z
  // = 5.
  return OgmTransformed(OgmPlane::kXYPlane, Required<WNxTransform>(0).GetTransform());
}
