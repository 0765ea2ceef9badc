#include <cmath>

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/XLxSceneUtilities.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"
#include "src/Scene/Manipulators/KQx3dXfmSceneUtil.h"

namespace KQxDimensionGraphics {

namespace {

constexpr double kTolerance = 1e-10;
// How far a leader that would run exactly level is tipped, so that the text keeps a side.
constexpr double kLevelLift = 0.0001;
// Arrow lengths between the bend of the leader and the text.
constexpr double kLandingArrows = 5;

double Side(double value) { return value < 0 ? -1 : 1; }

OgmVector3d Unit(const OgmVector3d& v) { return v.isZeroLength() ? OgmVector3d::kXAxis : v.normal(); }

// The way in which the active view looks, in the space of the spline; none without a view.
std::optional<OgmVector3d> ViewDirection(const OgmMatrix3d& toRoot) {
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  const GJxGraphicsContext* const view = client ? client->GetActiveGraphicsContext() : nullptr;
  if (!view) return std::nullopt;
  OgmVector3d direction = view->GetCamera().GetViewDirection();
  direction.transformBy(toRoot.inverse());
  if (direction.isZeroLength()) return std::nullopt;
  return direction.normal();
}

// Ties the anchor to the spline: a loose one stays at its defining point; after the spline has changed, the anchor
// keeps its parameter and the text its distance and way from it; otherwise the anchor moves to the point of the spline
// nearest the text, as seen along the view when the spline does not lie in a plane.
void Anchor(XLxSplineLengthDimState& state, const OgmPoint3d& definingPoint, const OgmMatrix3d& transform,
            bool inList) {
  const OgmTol tol(kTolerance, kTolerance);
  const OgmNurbCurve3d& spline = state.GetSpline();
  if (!state.IsAttached()) {
    state.SetAnchor(definingPoint);
    return;
  }
  OgmPoint3d text = state.GetTextPoint();
  if (!state.IsReanchor() && !spline.isEqualTo(state.GetPreviousSpline(), tol)) {
    const OgmVector3d offset = text - state.GetAnchor();
    OgmVector3d way = Unit(offset);
    // Drawn under a transform, the way is the one the text was seen in, flattened onto the view.
    OgmPoint3d origin;
    OgmVector3d x, y, z;
    transform.getCoordSystem(origin, x, y, z);
    const OgmVector3d& shown = state.GetDisplayDirection();
    if (!transform.isIdentity(tol) && !z.isZeroLength() && !shown.isParallelTo(z, tol)) {
      const OgmVector3d axis = z.normal();
      way = shown - axis * shown.dotProduct(axis);
      way.transformBy(transform.inverse());
      way = Unit(way);
    }
    if (!spline.getInterval().contains(state.GetAnchorParam())) state.SetAnchorParam(spline.endParam());
    state.SetAnchor(spline.evalPoint(state.GetAnchorParam()));
    state.SetTextPoint(state.GetAnchor() + way * offset.length());
    return;
  }
  OgmPoint3d anchor = spline.closestPointTo(text);
  if (!spline.isPlanar(tol)) {
    const OgmMatrix3d toRoot = inList ? KQx3dXfmSceneUtil::GetXformFromEditedPartToRoot() * transform
                                      : KQx3dXfmSceneUtil::GetXformFromEditedPartToRoot();
    if (const std::optional<OgmVector3d> view = ViewDirection(toRoot)) {
      const OgmCurveApproach approach = spline.closestPointTo(OgmLine3d(text, *view));
      anchor = approach.onThis.point;
      state.SetTextPoint(approach.onOther.point);
    }
  }
  state.SetAnchor(anchor);
  state.SetAnchorParam(spline.paramOf(anchor));
}

}  // namespace

void GenSplineLengthDimStateGraphics(KQxDimensionStateBase* base, DisplayList displayList, const Points& points,
                                     KQxDimStyleChangeType changeType) {
  if (points.empty()) return;
  auto* const state = ZObDynamicCast<XLxSplineLengthDimState>(base);
  if (!state || !state->GetArrowHead()) return;
  const ZObRef<XLxArrowHeadState>& arrow = state->GetArrowHead();
  const ZObRef<XLxDimBoxState>& box = state->GetTextBox();
  const double arrowLength = arrow->GetXScale();
  if (displayList) displayList->RemoveAll();
  const OgmMatrix3d transform = displayList ? displayList->GetTransform().value_or(OgmMatrix3d()) : OgmMatrix3d();

  Anchor(*state, points[0], transform, bool(displayList));
  state->SetReanchor(false);
  const OgmPoint3d anchor = state->GetAnchor();
  OgmPoint3d bend = state->GetTextPoint();
  OgmVector3d way = Unit(bend - anchor);
  if (std::abs(way.y) < kTolerance) {
    bend.y += kLevelLift;
    way = Unit(bend - anchor);
    state->SetTextPoint(bend);
  }
  OgmVector3d shown = way;
  shown.transformBy(transform);

  XLxSplineLengthDimState::Layout layout;
  layout.bend = bend;
  const BBox extents = box ? box->GetDimTextBoxExtents(changeType) : BBox();
  layout.textWidth = extents.IsEmpty() ? 0 : extents.max.x - extents.min.x;
  layout.textHeight = extents.IsEmpty() ? 0 : extents.max.y - extents.min.y;

  // The landing runs level from the bend, away from the anchor, and the text stands over its end: sketch arrowheads
  // have no template, so the landing is measured in arrow lengths.
  const double side = Side(bend.x - anchor.x);
  const double reach = kLandingArrows * arrowLength;
  const bool raised = state->IsRaisedText();
  layout.landingEnd = bend + OgmVector3d::kXAxis * (side * (reach + (raised ? arrowLength : arrowLength / 2)));
  layout.textPosition = bend + OgmVector3d::kXAxis * (side * (reach + arrowLength / 2));
  const double lift = raised ? layout.textHeight / 2 + state->GetTextOffset() : 0;
  if (box) {
    box->SetDirection(OgmVector3d::kXAxis);
    box->SetCenterPoint(layout.textPosition + OgmVector3d::kYAxis * lift);
  }
  layout.arrowAttach = anchor;
  arrow->Attach(anchor, -way, layout.arrowAttach);
  state->SetLayout(layout, shown.isZeroLength() ? way : shown.normal());
  if (!displayList) return;

  const int32_t id = 65536 * std::max(state->GetMemberID(), 0);
  if (box) box->GenGraphics(displayList, changeType);
  const auto arrows = ZObNew<GJxDisplayList>(displayList->Segment());
  OgmPoint3d attach;
  arrow->Draw(arrows, anchor, -way, attach);
  displayList->Add(arrows, 102);
  displayList->Add(ZObNew<GJxDisplayListLine>(displayList->Segment(), layout.arrowAttach, bend), id + 2);
  displayList->Add(ZObNew<GJxDisplayListLine>(displayList->Segment(), bend, layout.landingEnd), id + 2);

  // Points that can be grabbed, unseen until grabbed: the arrowhead, the bend and, for a dimension that is only
  // driven, the anchor.
  const auto hotPoint = [&](const OgmPoint3d& point, int32_t pointId) {
    XLxSceneUtilities::GenItemHotPoint(displayList, point, 0)->SetItemID(pointId);
  };
  hotPoint(layout.arrowAttach, 0);
  hotPoint(bend, 1);
  if (box && !box->IsDrivingDimension()) hotPoint(anchor, 3);
}

}  // namespace KQxDimensionGraphics
