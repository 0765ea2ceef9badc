#include <cmath>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Text/HWxTextStyle.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"

namespace KQxDimensionGraphics {

namespace {

using Tolerance = XLxDimBoxState::EToleranceStyleType;
using Usage = XLxDimBoxState::EDimUsageType;

}  // namespace

BBox ScaleToScreen(const BBox& box, double devicePerModel) {
  const double k = kTextPixels / devicePerModel;
  if (box.IsEmpty() || !std::isfinite(k) || k <= 0) return box;
  const OgmPoint3d center = box.Center();
  const double hx = (box.max.x - center.x) * k, hy = (box.max.y - center.y) * k;
  BBox scaled({center.x - hx, center.y - hy, 0}, {center.x + hx, center.y + hy, 0});
  scaled.Normalize();
  return scaled;
}

void GenDimBoxTextItem(WNxState* state, DisplayList displayList, std::u16string& text, int32_t, OgmPoint3d& position,
                       OgmVector3d& direction) {
  if (!ZObDynamicCast<XLxDimBoxState>(state) || !displayList) return;
  const auto item = ZObNew<GJxDisplayListText>(displayList->Segment(), text, position, direction);
  item->SetHotspot(GJxDisplayListText::kMiddleCenter);
  displayList->Add(item, 0);
}

namespace {

/// Takes the tolerance of the box's parameter, when the box shows its value: a standard tolerance is symmetric and
/// framed by nothing; a parameter's own tolerance gives the box its style only when the box has none yet, for
/// `drawing`. A parameter without a tolerance leaves the box without one. Measuring takes no style of a parameter's
/// own tolerance.
void TakeParameterTolerance(XLxDimBoxState& box, bool drawing) {
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  if (!parameter) return;
  if (!parameter->HasTolerance()) return box.SetToleranceStyle(Tolerance::kNone);
  if (!ShowsDimBoxValue(box)) return;
  const bool own = parameter->HasToleranceOverride();
  if (own && !drawing) return;
  box.SetMaxTol(parameter->GetMaxTolerance());
  box.SetMinTol(parameter->GetMinTolerance());
  if (!own) {
    box.SetToleranceStyle(Tolerance::kSymmetric);
    box.SetUsage(Usage::kNone);
  } else if (box.GetToleranceStyle() == Tolerance::kNone) {
    box.InitToleranceStyle();
  }
}

/// The corners of the pieces together, in text units, about the text's centre; with the margin of the frame when the
/// box is framed.
std::pair<OgmPoint3d, OgmPoint3d> TextBounds(const XLxDimBoxState& box, const std::vector<DimBoxTextRun>& runs) {
  const HWxTextStyle style;
  OgmPoint3d low(INFINITY, INFINITY, 0), high(-INFINITY, -INFINITY, 0);
  for (const DimBoxTextRun& run : runs) {
    low.x = std::min(low.x, run.x), low.y = std::min(low.y, run.y);
    high.x = std::max(high.x, run.x + style.GetTextWidth(run.text));
    high.y = std::max(high.y, run.y + (run.rule ? 0 : style.GetHeight()));
  }
  if (box.GetUsage() == Usage::kFramed) {
    const double margin = style.GetHeight() / 4;
    low -= OgmVector3d(margin, margin, 0), high += OgmVector3d(margin, margin, 0);
  }
  return {low, high};
}

}  // namespace

void GenDimBoxStateGraphics(WNxState* state, DisplayList displayList, KQxDimStyleChangeType, bool, int32_t,
                            int32_t) {
  auto* const box = ZObDynamicCast<XLxDimBoxState>(state);
  if (!box || !displayList) return;
  TakeParameterTolerance(*box, true);
  const auto child = ZObNew<GJxDisplayList>(displayList->Segment());
  // The text faces the viewer and keeps its size on screen around its centre.
  const OgmPoint3d& center = box->GetCenterPoint();
  child->PushAttribute(MakeSmart<GJxBillboardPrimAttr>(center, 1));
  child->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kTextPixels, center, 1.0, 1));
  OgmVector3d direction = box->GetDirection();
  const OgmVector3d along = direction.isZeroLength() ? OgmVector3d::kXAxis : direction.normal();
  const OgmVector3d across = OgmVector3d::kZAxis.crossProduct(along);
  const auto at = [&](double x, double y) { return center + along * x + across * y; };
  std::vector<DimBoxTextRun> runs = LayOutDimBoxText(*box);
  const HWxTextStyle style;
  for (DimBoxTextRun& run : runs) {
    if (run.rule) {
      const OgmPoint3d start = at(run.x, run.y);
      child->Add(ZObNew<GJxDisplayListLine>(child->Segment(), start, at(run.x + style.GetTextWidth(run.text), run.y)),
                 0);
      continue;
    }
    // A text of one piece keeps its middle on the box's centre; pieces stand by their lower left corners.
    OgmPoint3d position = runs.size() > 1 ? at(run.x, run.y) : center;
    GenDimBoxTextItem(box, child, run.text, 0, position, direction);
  }
  for (const auto& item : child->GetItemsOfKind<GJxDisplayListText>()) {
    if (runs.size() > 1) item->SetHotspot(GJxDisplayListText::kLowerLeft);
    item->Enable2DComponent(true);
  }
  if (box->GetUsage() == Usage::kFramed) {
    // A basic value stands in a frame.
    const auto [low, high] = TextBounds(*box, runs);
    const OgmPoint3d corners[] = {at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)};
    for (size_t side = 0; side < 4; ++side) {
      child->Add(ZObNew<GJxDisplayListLine>(child->Segment(), corners[side], corners[(side + 1) % 4]), 0);
    }
  }
  // Hidden text is there to be measured and picked, not seen.
  if (box->IsItemFlagSet(XLxDimBoxState::kHiddenText)) {
    for (const auto& item : child->GetItemsOfKind<GJxDisplayListItem>()) {
      item->PushAttribute(MakeSmart<GJxVisibilityPrimAttr>(false, 1));
    }
  }
  displayList->Add(child, 0);
}

BBox GetDimBoxStateExtents(WNxState* state, KQxDimStyleChangeType, bool, int32_t, int32_t) {
  auto* const box = ZObDynamicCast<XLxDimBoxState>(state);
  if (!box) return {};
  // A server shows nothing, so its text takes no room: the box is left as it is.
  if (HBxUtil::IsServer()) return BBox(box->GetCenterPoint());
  TakeParameterTolerance(*box, false);
  const std::vector<DimBoxTextRun> runs = LayOutDimBoxText(*box);
  if (runs.size() == 1 && runs.front().text.empty()) return BBox(box->GetCenterPoint());
  // In text units, laid along the x axis about the centre.
  const OgmPoint3d& center = box->GetCenterPoint();
  const auto [low, high] = TextBounds(*box, runs);
  const BBox extents(center + low.asVector(), center + high.asVector());
  // In a view, at the size at which the text is drawn there.
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  const GJxGraphicsContext* const view = client ? client->GetActiveGraphicsContext() : nullptr;
  return view ? ScaleToScreen(extents, view->GetDrawTarget().ModelToDevice(1.0, 0.0)) : extents;
}

}  // namespace KQxDimensionGraphics
