/*
 * Draws a dragged handle as a line and two end markers that are made once and then moved in place.
 * The constructor sets the look before it tells the Extra hook of the new node. Update serves the
 * drag: it reads the handle's present ends, and builds the items or moves them. BuildDisplayList
 * and UpdateDisplayList must agree on the order line, start, end.
 */
#include "host/Scene/Sketches/SplineHandleNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

ZOB_DEFINE_TRANSIENT(SplineHandleNode);
ZOB_DEFINE_TRANSIENT(CurveDragNode);

namespace {

/// The markers at the ends are those of handle tips.
constexpr float kTipScale = 8.0f;

}  // namespace

SplineHandleNode::SplineHandleNode() {
  SetupAttributes();
  Extra::Head().Created(*this);
}

void SplineHandleNode::SetupAttributes() {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  GJxDisplayList& list = ListToBuild();
  list.PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(scheme.GetAddPreviewColor(), 3));
  list.PushAttribute(MakeSmart<GJxLineStylePrimAttr>(HWxLineStyle(HWxLineStyle::kSolid, scheme.GetThinLineWidth()), 1));
  // Depths are confined to the front tenth of the range, which keeps the handle in front of the
  // model.
  list.PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.0, 0.1}, 1));
}

OgmLineSeg3d SplineHandleNode::GetHandleLine() const {
  const auto start = m_handle ? m_handle->GetStartPoint() : nullptr;
  const auto end = m_handle ? m_handle->GetEndPoint() : nullptr;
  // A handle that lacks either point gets the same fixed line as no handle at all.
  if (!start || !end) return {OgmPoint3d(1, 1, 1), OgmPoint3d(2, 2, 2)};
  return {start->GetPoint(), end->GetPoint()};
}

void SplineHandleNode::BuildDisplayList(GJxDisplayList& list) {
  // Emptying first makes a repeated build give three items again, the count that UpdateDisplayList
  // requires.
  list.RemoveAll();
  const OgmLineSeg3d line = GetHandleLine();
  GJxDisplayListBuilder::GenItem(list, line);
  for (const OgmPoint3d& end : {line.startPoint(), line.endPoint()}) {
    GJxDisplayListBuilder::GenItemPoint(list, end, -1)->SetScaleFactor(kTipScale);
  }
}

void SplineHandleNode::Update() {
  if (!m_spline) return;
  GJxDisplayList& list = *GetDisplayList();
  if (list.Size() > 0) return UpdateDisplayList(list, GetHandleLine());
  BuildDisplayList(list);
  // Only new items are announced here; the branch that moves existing ones returns before this.
  Invalidate(false, kItemsAdded);
}

void SplineHandleNode::UpdateDisplayList(GJxDisplayList& list, const OgmLineSeg3d& line) {
  // Guards the fixed positions below; each cast then skips an item of another kind.
  if (list.Size() != 3) return;
  if (const auto item = ZObRef<GJxDisplayListLine>::DynamicCast(list.GetItem(0))) item->SetLine(line);
  if (const auto start = ZObRef<GJxDisplayListPoint>::DynamicCast(list.GetItem(1))) start->SetPoint(line.startPoint());
  if (const auto end = ZObRef<GJxDisplayListPoint>::DynamicCast(list.GetItem(2))) end->SetPoint(line.endPoint());
}
