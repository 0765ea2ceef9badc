/*
 * Draws curves in a 3-D sketch together with the constraints that hold them to their points. Each
 * drawing method adds the curve through `Add`, then has `TieEnds` record its end points and add a
 * coincidence for each. Points passed in by the caller are used as they are and must not be null;
 * they are not entered in the sketch here.
 */
#include "host/Kernel/Sketch/WNxSketch3d.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchMessages.h"

ZOB_DEFINE(WNxSketch3d);
ZOB_DEFINE(WNxHandle3);

void WNxSketch3d::AddToBrowser() {
  SetBrowserLabel(WNxBrowserUtil::MakeUniqueLabel(GetFragment(), kSketch3dLabel.Text()));
  WNxBrowserUtil::MakeBrowserVisible(this);
}

ZObRefVect<WNxGeometry3> WNxSketch3d::GetNestedWorkFeatures() const {
  auto features = GetGeometries<WNxGeometry3>();
  std::erase_if(features, [](const auto& geometry) { return !geometry->IsWorkGeometry(); });
  return features;
}

void WNxSketch3d::TieEnds(ZObRef<WNxCurve3> curve, ZObRef<WNxPoint3> start, ZObRef<WNxPoint3> end) {
  curve->SetEndPoints(start, end);
  for (const auto& point : {start, end}) Add<WNxCoincident3>(curve, point);
}

ZObRef<WNxLine3> WNxSketch3d::AddLine(ZObRef<WNxPoint3> start, ZObRef<WNxPoint3> end) {
  const auto line = Add<WNxLine3>(OgmLineSeg3d(start->GetPoint(), end->GetPoint()));
  TieEnds(line, start, end);
  return line;
}

ZObRef<WNxCircle3> WNxSketch3d::AddCircle(const OgmCircArc3d& arc) {
  const auto center = Add<WNxPoint3>(arc.center());
  const auto circle = Add<WNxCircle3>(arc);
  circle->SetCenter(center);
  Add<WNxConcentric3>(circle, center);
  // A full circle stops at three members: centre, circle and concentric constraint. An arc gets
  // four more, two end points and two coincidences.
  if (arc.isClosed()) return circle;
  // Made in a statement of its own, so that the start is always added before the end; C++ leaves
  // the order of call arguments open.
  const auto start = Add<WNxPoint3>(arc.startPoint());
  TieEnds(circle, start, Add<WNxPoint3>(arc.endPoint()));
  return circle;
}

ZObRef<WNxSpline3> WNxSketch3d::AddSpline(const ZObRefVect<WNxPoint3>& points, WNxFitMethod method) {
  const auto spline = Add<WNxSpline3>();
  spline->SetFitPoints(points, method);
  // Closed means that the same point comes first and last, not two points at one place. The list
  // must not be empty.
  if (points.front() != points.back()) TieEnds(spline, points.front(), points.back());
  Add<WNxSplineConstraint3>(spline, points);
  if (spline->IsControlPolygonSpline()) {
    // The operands are the points, then the legs between neighbours: four points give three lines,
    // so seven operands.
    auto polygon = ZObOfKind<WNxGeometry3>(points);
    for (size_t i = 1; i < points.size(); ++i) polygon.push_back(AddLine(points[i - 1], points[i]));
    Add<WNxControlPolygon3>(spline, polygon);
  }
  return spline;
}

ZObRef<WNxHandle3> WNxSketch3d::AddHandle(ZObRef<WNxSpline3> spline, size_t fitIndex) {
  // Read before the handle exists, so that the new one lies along the present tangent. A fit point
  // at (2,0,0) with tangent (1,0,0) gets ends at (1,0,0) and (3,0,0).
  const auto tangents = spline->Fit().Handles();
  if (fitIndex >= tangents.size()) return nullptr;
  const ZObRef<WNxPoint3> point = spline->GetFitPoints()[fitIndex];
  if (const auto handle = spline->GetHandleAt(point)) return handle;
  const auto start = Add<WNxPoint3>(point->GetPoint() - tangents[fitIndex]);
  const auto end = Add<WNxPoint3>(point->GetPoint() + tangents[fitIndex]);
  const auto handle = Add<WNxHandle3>(spline, point);
  handle->SetLine3(OgmLineSeg3d(start->GetPoint(), end->GetPoint()));
  TieEnds(handle, start, end);
  Add<WNxHandleConstraint3>(spline, handle, point);
  return handle;
}

WNxHandle3::WNxHandle3(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline3> spline, ZObRef<WNxPoint3> tangentPoint)
    : WNxLine3(fragment), m_tangentPoint(tangentPoint) {
  AddUse(tangentPoint);
  SetGeomFlag(kConstruction3Flag);
  // The edge runs from the spline to the handle, and `GetOwnerSpline` finds the spline by
  // following it back.
  spline->AddDependency(this).Ignore();
}
