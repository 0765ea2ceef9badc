/*
 * Each Solve() here works out one point from the constraint's input slots, and an empty optional
 * means that none was found. Inputs are read by slot number, so the numbers must match the order
 * in which the constructors list them. The geometry itself is left to WNxGeomUtil or to the
 * curve's or surface's own evaluation; what is settled here is which pick steers a crossing and
 * how a parameter is read.
 */
#include "host/Kernel/Geometry/WNxPointConstraints.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxPointCopyPoint);
ZOB_DEFINE(WNxPlanePlanePlaneIntersectionPoint);
ZOB_DEFINE(WNxCurveCurveIntersectionPoint);
ZOB_DEFINE(WNxCurveSurfaceIntersectionPoint);
ZOB_DEFINE(WNxSphereCenterPoint);
ZOB_DEFINE(WNxTorusCenterPoint);
ZOB_DEFINE(WNxCurveArcCenterPoint);
ZOB_DEFINE(WNxLoopEdgesCenterPoint);
ZOB_DEFINE(WNxCurvePoint);
ZOB_DEFINE(WNxSurfacePoint);
ZOB_DEFINE(WNxNonParametricPoint);

namespace {

// The callers pass a centre axis, whose root point serves as the centre; a missing axis becomes a
// missing point.
std::optional<OgmPoint3d> RootOf(const std::optional<OgmLine3d>& line) {
  return line ? std::optional(line->pointOnLine()) : std::nullopt;
}

}  // namespace

std::optional<OgmPoint3d> WNxPointCopyPoint::Solve() const { return PointIn(0); }

std::optional<OgmPoint3d> WNxPlanePlanePlaneIntersectionPoint::Solve() const {
  return WNxGeomUtil::Intersection(PlaneIn(0), PlaneIn(1), PlaneIn(2));
}

std::optional<OgmPoint3d> WNxCurveCurveIntersectionPoint::Solve() const {
  // The point's present place is the pick, so a solve follows on from where the last one left the
  // point. Without a point, a default OgmPoint3d is the pick.
  return WNxGeomUtil::Intersection(*CurveIn(0), *CurveIn(1), GetPoint() ? GetPoint()->GetPoint() : OgmPoint3d());
}

WNxCurveSurfaceIntersectionPoint::WNxCurveSurfaceIntersectionPoint(ZObRef<WNxFragment> fragment,
                                                                   ZObRef<WNxCurve3> curve, ZObRef<WNxSurface> surface,
                                                                   const OgmPoint3d& pickPoint, ZObRef<WNxPoint3> point)
    : WNxPointConstraint(fragment, {curve, surface}, point) {
  // Without both inputs there is nothing to cross, and m_pick keeps its default.
  if (!curve || !surface) return;
  // The pick is held on whichever of the two bends, for that is what makes more than one crossing.
  const auto crossing = WNxGeomUtil::Intersection(*CurveIn(0), *SurfaceIn(1), pickPoint).value_or(pickPoint);
  // A line can cross a sphere twice, and the two crossings differ by their parameters on the
  // sphere; with a bent curve, its own parameter tells them apart.
  if (curve.IsKindOf<WNxLine3>()) {
    m_pick = SurfaceIn(1)->paramOf(crossing);
  } else {
    m_pick = CurveIn(0)->paramOf(crossing);
  }
}

std::optional<OgmPoint3d> WNxCurveSurfaceIntersectionPoint::Solve() const {
  const auto curve = CurveIn(0);
  const auto surface = SurfaceIn(1);
  const auto* const curveParam = std::get_if<double>(&*m_pick);
  // The stored parameter is evaluated on the geometry as it is now, so the pick travels along when
  // that curve or surface moves.
  const OgmPoint3d pick =
      curveParam ? curve->evalPoint(*curveParam) : surface->evalPoint(std::get<OgmPoint2d>(*m_pick));
  return WNxGeomUtil::Intersection(*curve, *surface, pick);
}

std::optional<OgmPoint3d> WNxSphereCenterPoint::Solve() const {
  return WNxGeomUtil::GetCenterPointFromSphere(*SurfaceIn(0));
}

std::optional<OgmPoint3d> WNxTorusCenterPoint::Solve() const {
  return RootOf(WNxGeomUtil::GetCenterPointAndAxisFromTorus(*SurfaceIn(0)));
}

std::optional<OgmPoint3d> WNxCurveArcCenterPoint::Solve() const { return RootOf(WNxGeomUtil::CenterAxis(*CurveIn(0))); }

std::optional<OgmPoint3d> WNxLoopEdgesCenterPoint::Solve() const {
  std::vector<OgmShared<OgmCurve3d>> curves;
  for (size_t slot = 0; slot < Inputs().size(); ++slot) curves.push_back(CurveIn(slot));
  return WNxGeomUtil::Centroid(curves);
}

std::optional<OgmPoint3d> WNxCurvePoint::Solve() const {
  const auto curve = CurveIn(0);
  const double fraction = Required<WNxReal>(1).GetValue();
  const OgmInterval range = curve->getInterval();
  // With a range of 2 to 6, a fraction of 0.25 gives the parameter 3.
  return curve->evalPoint(range.isBounded() ? range.at(fraction) : fraction);
}

std::optional<OgmPoint3d> WNxSurfacePoint::Solve() const {
  const auto surface = SurfaceIn(0);
  const OgmPoint2d param(Required<WNxReal>(1).GetValue(), Required<WNxReal>(2).GetValue());
  if (!m_relative) return surface->evalPoint(param);
  const auto [u, v] = surface->getEnvelope();
  // A fraction of an endless range has no meaning, so one unbounded direction is enough to give no
  // point.
  if (!u.isBounded() || !v.isBounded()) return {};
  return surface->evalPoint({u.at(param.x), v.at(param.y)});
}

std::optional<OgmPoint2d> WNxSurfacePoint::ConvertAbsoluteToRelativeParams(const OgmSurface& surface,
                                                                           const OgmPoint2d& param) {
  const auto [u, v] = surface.getEnvelope();
  if (!u.isBounded() || !v.isBounded()) return {};
  // Undoes the mapping that Solve applies to relative parameters: in a u range of 2 to 6, 3
  // becomes (3 - 2) / 4 = 0.25. Nothing is clamped, so 7 becomes 1.25.
  return OgmPoint2d((param.x - u.lowerBound()) / u.length(), (param.y - v.lowerBound()) / v.length());
}
