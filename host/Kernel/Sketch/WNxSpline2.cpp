/*
 * Turns sketch points, handles and parent curves into 2D NURBS curves, and keeps the links between
 * them whole when points are replaced or curves deleted. A fitted spline stores no curve: each
 * request gathers its point positions and handle directions into a WNxSplineFit and computes the
 * shape afresh. Handles enter themselves as dependencies of their spline, and by that link each
 * side finds the other. An offset curve is likewise recomputed from its parent on each request,
 * while a reference spline stores the curve that it is given.
 */
#include "host/Kernel/Sketch/WNxSpline2.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

ZOB_DEFINE(WNxHandle2);
ZOB_DEFINE(WNxArcHandle2);
ZOB_DEFINE(WNxSpline2);
ZOB_DEFINE(WNxRefSpline);
ZOB_DEFINE(WNxOffsetCurve2);

namespace {

/// How many points of an offset curve are fitted between two of the places where its parent may surprise.
constexpr int kOffsetStepsPerSample = 2;

// False also for a closed run of points, whose last is the first again, and for a single point;
// the spline's base curve then gets null end points.
bool HasEnds(const ZObRefVect<WNxPoint2>& points) { return !points.empty() && points.front() != points.back(); }

}  // namespace

WNxHandle2::WNxHandle2(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline2> spline, ZObRef<WNxPoint2> tangentPoint,
                       ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end)
    : WNxLine2(fragment, start, end), m_tangentPoint(tangentPoint) {
  AddUse(tangentPoint);
  SetGeomFlag(kConstruction2Flag);
  // This link is the only record of which spline the handle belongs to; GetOwnerSpline and
  // GetHandles both read it. The spline must not be null.
  spline->AddDependency(this).Ignore();
}

ZObRef<WNxSpline2> WNxHandle2::GetOwnerSpline() const {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxSpline2>(this);
}

ZObRef<WNxArcHandle2> WNxHandle2::GetCounterpart() const {
  const auto spline = GetOwnerSpline();
  for (const auto& arc : spline ? spline->GetArcHandles() : ZObRefVect<WNxArcHandle2>()) {
    if (arc->GetTangentPoint() == m_tangentPoint) return arc;
  }
  return nullptr;
}

void WNxHandle2::ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) {
  // The fit point is held apart from the two ends of the line, so it is swapped here; GetHandleAt
  // and GetCounterpart compare it by identity and would no longer match a stale one.
  if (point && old == m_tangentPoint) m_tangentPoint = point;
  WNxLine2::ReplacePoint(old, point);
}

WNxArcHandle2::WNxArcHandle2(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline2> spline, ZObRef<WNxPoint2> tangentPoint,
                             ZObRef<WNxPoint2> center, ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end)
    : WNxArc2(fragment, center, start, end), m_tangentPoint(tangentPoint) {
  AddUse(tangentPoint);
  SetGeomFlag(kConstruction2Flag);
  spline->AddDependency(this).Ignore();
}

void WNxArcHandle2::ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) {
  if (point && old == m_tangentPoint) m_tangentPoint = point;
  WNxArc2::ReplacePoint(old, point);
}

WNxSpline2::WNxSpline2(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxPoint2>& points, FITMETHOD method)
    : WNxCurve2(fragment, HasEnds(points) ? points.front() : nullptr, HasEnds(points) ? points.back() : nullptr),
      m_points(points),
      m_method(method) {
  for (const auto& point : points) AddUse(point);
}

ZObRefVect<WNxPoint2> WNxSpline2::GetSplinePoints() const {
  // IsClosed counts as 1 and drops the repeated first point, so A, B, C, A gives A, B, C before
  // the handle tips.
  ZObRefVect<WNxPoint2> points(m_points.begin(), m_points.end() - IsClosed());
  for (const auto& handle : GetHandles()) points.insert(points.end(), {handle->GetStartPoint(), handle->GetEndPoint()});
  return ZObOfKind<WNxPoint2>(points);
}

ZObRef<WNxHandle2> WNxSpline2::GetHandleAt(ZObRef<WNxPoint2> point) const {
  for (const auto& handle : WNxFragment::GetImmediateKindOfSuccessors<WNxHandle2>(point)) {
    // Splines may share a point, and a point may be the tip of a handle instead of its fit point,
    // so both the tangent point and the owner have to match.
    if (handle->GetTangentPoint() == point && handle->GetOwnerSpline().Get() == this) return handle;
  }
  return nullptr;
}

WNxSplineFit WNxSpline2::Fit() const {
  WNxSplineFit fit{.method = m_method, .closed = IsClosed()};
  // A closed spline leaves out its last entry, because WNxSplineFit returns to the first point by
  // itself. One null point makes the whole fit empty.
  for (size_t i = 0; i + fit.closed < m_points.size(); ++i) {
    if (!m_points[i]) return {};
    auto& point = fit.points.emplace_back(To3d(m_points[i]->GetPosition()));
    if (const auto handle = GetHandleAt(m_points[i]); handle && handle->IsBounded()) {
      // Half the way from tip to tip: tips at (0, 0) and (4, 2) give (2, 1). Points without a
      // bounded handle keep none, and the fit finds their direction.
      point.handle = To3d(handle->GetEndPoint()->GetPosition() - handle->GetStartPoint()->GetPosition()) / 2;
    }
  }
  return fit;
}

std::vector<OgmVector2d> WNxSpline2::GetTangents() const {
  std::vector<OgmVector2d> tangents;
  for (const auto& handle : Fit().Handles()) tangents.push_back(To2d(handle));
  return tangents;
}

std::optional<OgmNurbCurve2d> WNxSpline2::GetNurb() const {
  const auto curve = Fit().Curve();
  return curve ? std::optional(OgmNurbCurve2d(*curve)) : std::nullopt;
}

std::unique_ptr<OgmCurve2d> WNxSpline2::AllocOgmCurve2d() const {
  const auto nurb = GetNurb();
  return nurb ? nurb->copy() : nullptr;
}

void WNxSpline2::ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) {
  for (size_t i = 0; point && i < m_points.size(); ++i) {
    // Goes through all entries without stopping at the first match, since a closed spline holds
    // its first point twice and must have both replaced to stay closed.
    if (m_points[i] == old) m_points.Set(i, point);
  }
  WNxCurve2::ReplacePoint(old, point);
}

WNxSpline2::Continuity WNxSpline2::ContinuityAt(ZObRef<WNxPoint2> end) const {
  Continuity continuity = Continuity::kFree;
  for (const auto& constraint : ZObOfKind<WNxConstraint2>(Dependents())) {
    const auto curves = ZObOfKind<WNxCurve2>(constraint->Inputs());
    // Counts only constraints between exactly two curves that both end at this point; a tangency
    // found first is just remembered, as a later smooth constraint outranks it.
    if (curves.size() != 2 || !curves[0]->EndsAt(end) || !curves[1]->EndsAt(end)) continue;
    if (constraint.IsKindOf<WNxSmooth2>()) return Continuity::kSmooth;
    if (constraint.IsKindOf<WNxTangent2>()) continuity = Continuity::kTangent;
  }
  return continuity;
}

bool WNxSpline2::Needs(const WNxNode& dependency) const {
  // Curves, the spline's own handles among them, are never needed, although they are dependencies.
  return !dependency.IsKindOf<WNxCurve2>() && WNxCurve2::Needs(dependency);
}

void WNxSpline2::OnDelete() {
  WNxNodeSet handles;
  // The handles are gathered before the base class handles the deletion and are deleted after it,
  // together with their tips and arc centres. Their tangent points are not gathered, being fit
  // points of the spline.
  for (const auto& handle : ZObOfKind<WNxCurve2>(Dependencies())) {
    handles.InsertAll(WNxNodes{handle, handle->GetStartPoint(), handle->GetEndPoint(), handle->GetCenter()});
  }
  handles.Erase(nullptr);
  WNxCurve2::OnDelete();
  WNxFeatureUtil::DeleteNodes(handles, true);
}

void WNxRefSpline::SetNurb(const OgmNurbCurve2d& nurb) {
  m_nurb = nurb;
  // Either end point may be null, as both are optional in the constructor.
  if (GetStartPoint()) GetStartPoint()->SetPosition(nurb.startPoint());
  if (GetEndPoint()) GetEndPoint()->SetPosition(nurb.endPoint());
  MarkMoved();
}

ZObRef<WNxEquationCurveConstraint2> WNxRefSpline::GetEquationCurveConstraint() const {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxEquationCurveConstraint2>(this);
}

void WNxRefSpline::TransformBy(const OgmMatrix2d& matrix) {
  m_nurb.Edit().transformBy(matrix);
  MarkMoved();
}

WNxOffsetCurve2::WNxOffsetCurve2(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry2> parent, double distance,
                                 ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end)
    : WNxCurve2(fragment, start, end), m_parent(parent), m_distance(distance) {
  AddDependency(parent).Ignore();
}

std::optional<OgmNurbCurve2d> WNxOffsetCurve2::GetNurb() const {
  const auto parent = WNxICurve2(GetParentCurve()).AllocOgmCurve2d();
  if (!parent) return std::nullopt;
  const auto offsetAt = [&](double param) {
    return parent->evalPoint(param) + parent->tangentAt(param).perpVector() * GetDistance();
  };
  const std::vector<double> params = parent->curve3d().sampleParams();
  std::vector<OgmPoint2d> points;
  for (size_t i = 1; i < params.size(); ++i) {
    // Each stretch adds its start and its middle but not its end, which the next stretch adds.
    // Parameters 0, 1, 3 give 0, 0.5, 1, 2; the closing 3 is added below for an open parent only,
    // since on a closed one it would repeat the first point.
    for (double step = 0; step < kOffsetStepsPerSample; ++step) {
      points.push_back(offsetAt(std::lerp(params[i - 1], params[i], step / kOffsetStepsPerSample)));
    }
  }
  if (!parent->isClosed()) points.push_back(offsetAt(params.back()));
  return OgmNurbCurve2d::through(points, {.closed = parent->isClosed()});
}

std::unique_ptr<OgmCurve2d> WNxOffsetCurve2::AllocOgmCurve2d() const {
  const auto nurb = GetNurb();
  return nurb ? nurb->copy() : nullptr;
}

void WNxOffsetCurve2::TransformBy(const OgmMatrix2d& matrix) {
  // The shape itself comes from the parent, so only the distance changes. The length of the x axis
  // serves as the scale, and a mirroring matrix swaps the side: 5 under a mirrored scale of 2
  // becomes -10.
  m_distance = m_distance * matrix.xAxis().length() * Sign(matrix.det());
  MarkMoved();
}
