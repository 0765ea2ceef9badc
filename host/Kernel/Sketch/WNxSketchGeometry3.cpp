// What geometry in space does when it lies in a 3-D sketch.

#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"

// Null when the geometry lies in no sketch or in one of another kind.
ZObRef<WNxSketch3d> WNxGeometry3::GetSketch3d() const { return ZObRef<WNxSketch3d>::DynamicCast(GetSketch()); }

void WNxGeometry3::SetSketch3d(ZObRef<WNxSketch3d> sketch) { SetSketch(sketch); }

ZObRefVect<WNxCurve3> WNxPoint3::GetAllCurveUses() const { return ZObOfKind<WNxCurve3>(Dependents()); }

// Leaves out the curves that have this point as their centre, such as a circle around it.
ZObRefVect<WNxCurve3> WNxPoint3::GetCurveUses() const {
  auto curves = GetAllCurveUses();
  std::erase_if(curves, [this](const auto& curve) { return curve->GetCenter().Get() == this; });
  return curves;
}

bool WNxPoint3::IsSplineHandleTip() const {
  return std::ranges::any_of(ZObOfKind<WNxHandle3>(Dependents()),
                             [this](auto& handle) { return handle->EndsAt(this); });
}

bool WNxPoint3::IsSplineHandleTangentPoint() const {
  return std::ranges::any_of(ZObOfKind<WNxHandle3>(Dependents()),
                             [this](auto& handle) { return handle->GetTangentPoint().Get() == this; });
}

void WNxCurve3::SetEndPoints(ZObRef<WNxPoint3> start, ZObRef<WNxPoint3> end) {
  // The old points are saved and the new ones set before any use is removed, because RemoveUse
  // asks whether the curve is still defined by the point. Going from (A, B) to (A, C), A stays in
  // use and B can be dropped.
  const ZObRef<WNxPoint3> old[] = {m_start, m_end};
  m_start = start;
  m_end = end;
  for (const auto& point : old) RemoveUse(point);
  AddUse(start);
  AddUse(end);
}

void WNxCurve3::SetCenter(ZObRef<WNxPoint3> center) {
  const ZObRef<WNxPoint3> old = m_center;
  m_center = center;
  RemoveUse(old);
  AddUse(center);
}

ZObRefVect<WNxPoint3> WNxCurve3::GetAllPointUses() const { return ZObOfKind<WNxPoint3>(Dependencies()); }

void WNxCurve3::AddUse(ZObRef<WNxPoint3> point) { AddDependency(point).Ignore(); }

// A point may serve the curve in more than one role, so its dependency goes only when no role is
// left.
void WNxCurve3::RemoveUse(ZObRef<WNxPoint3> point) {
  if (!IsDefinedBy(point)) RemoveDependency(point);
}

// A point is needed only while it defines the curve, and a handle is not needed; any other
// dependency is.
bool WNxCurve3::Needs(const WNxNode& dependency) const {
  const auto* point = ZObDynamicCast<WNxPoint3>(&dependency);
  return point ? IsDefinedBy(point) : !dependency.IsKindOf<WNxHandle3>();
}

HBxResult WNxCurve3::Compute(WNxComputeContext&) {
  // A defining constraint takes precedence over the points.
  if (!GetDefiningConstraint()) FollowPoints();
  return {};
}

void WNxLine3::FollowPoints() {
  if (GetStartPoint() && GetEndPoint()) SetLine3(OgmLineSeg3d(GetStartPoint()->GetPoint(), GetEndPoint()->GetPoint()));
}

// The arc keeps its plane as nearly as its points allow, and its start point gives the radius.
void WNxCircle3::FollowPoints() {
  // Without a centre the curve stays as it is. With a centre but not both ends, only the centre
  // moves.
  if (!GetCenter()) return;
  OgmCircArc3d arc = GetCircle3();
  arc.setCenter(GetCenter()->GetPoint());
  if (GetStartPoint() && GetEndPoint()) {
    const OgmVector3d from = GetStartPoint()->GetPoint() - arc.center();
    OgmVector3d normal = from.crossProduct(GetEndPoint()->GetPoint() - arc.center());
    // The cross product is zero when both ends lie on one line through the centre, as in a half
    // circle. The old normal, made perpendicular to the start direction, then serves: from (2,0,0)
    // and normal (0,0,1) give (0,0,4).
    if (normal.isZeroLength()) normal = from.crossProduct(arc.normal()).crossProduct(from);
    // Still zero if the start lies on the centre or along the old normal. The stored curve then
    // stays unchanged, since only the local copy was altered.
    if (normal.isZeroLength()) return;
    // The sign keeps the normal on its old side, so an arc beyond 180 degrees does not flip. With
    // old normal +z, start (1,0,0) and end (0,-1,0), the cross product is -z and is turned back to
    // +z.
    arc = OgmCircArc3d(arc.center(), normal.normal() * Sign(normal.dotProduct(arc.normal())), from.normal(),
                       from.length());
    // Angle 0 is at the start point. The end point gives only an angle, so its distance from the
    // centre does not affect the radius.
    arc.setAngles(0, arc.paramOf(GetEndPoint()->GetPoint()));
  }
  SetCurve(arc);
}

// Uses are exchanged in the same order as in SetEndPoints, and the curve is refitted at once.
void WNxSpline3::SetFitPoints(const ZObRefVect<WNxPoint3>& points, WNxFitMethod method) {
  const ZObRefVect<WNxPoint3> old = m_fitPoints;
  m_fitPoints = points;
  m_method = method;
  for (const auto& point : old) RemoveUse(point);
  for (const auto& point : points) AddUse(point);
  FollowPoints();
}

ZObRef<WNxSplineConstraint3> WNxSpline3::GetSplineConstraint() const {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxSplineConstraint3>(this);
}

ZObRefVect<WNxHandle3> WNxSpline3::GetHandles() const { return ZObOfKind<WNxHandle3>(Dependencies()); }

ZObRef<WNxHandle3> WNxSpline3::GetHandleAt(ZObRef<WNxPoint3> point) const {
  for (const auto& handle : GetHandles()) {
    if (handle->GetTangentPoint() == point) return handle;
  }
  return nullptr;
}

WNxSplineFit WNxSpline3::Fit() const {
  // Closed means that the first and last entries are the same point object; two points at one
  // position do not count.
  WNxSplineFit fit{.method = m_method, .closed = m_fitPoints.size() > 2 && m_fitPoints.front() == m_fitPoints.back()};
  // Skips the repeated last point of a closed spline: A, B, C, A gives fit points A, B, C.
  for (size_t i = 0; i + fit.closed < m_fitPoints.size(); ++i) {
    if (!m_fitPoints[i]) return {};
    auto& point = fit.points.emplace_back(m_fitPoints[i]->GetPoint());
    // A handle extends to both sides of its point, so half its span is the handle vector: a span
    // of (2,0,0) gives (1,0,0).
    if (const auto handle = GetHandleAt(m_fitPoints[i])) point.handle = handle->GetLine3().span() / 2;
  }
  return fit;
}

void WNxSpline3::FollowPoints() {
  // While solving is off, or when the fit yields no curve, the spline keeps its present shape.
  if (const auto curve = m_solve ? Fit().Curve() : std::nullopt) SetSpline3(*curve);
}

void WNxSpline3::OnDelete() {
  // Collected before the base class handles the deletion, while the handles can still be found
  // through the dependencies. The set holds a tip shared by two handles once.
  WNxNodeSet handles;
  for (const auto& handle : GetHandles())
    handles.InsertAll(WNxNodes{handle, handle->GetStartPoint(), handle->GetEndPoint()});
  handles.Erase(nullptr);
  WNxCurve3::OnDelete();
  WNxFeatureUtil::DeleteNodes(handles, true);
}
