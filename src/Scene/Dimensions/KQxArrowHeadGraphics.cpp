#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"
#include "src/Scene/Dimensions/XLxStateStyleImporter.h"

namespace KQxDimensionGraphics {

namespace {

// An open arrowhead of our own: two barbs back from the tip and the base that closes them, in a frame whose x axis
// runs from the tail to the tip, one unit long and one unit wide.
void DrawPlainArrow(GJxDisplayList& list, const OgmMatrix3d& placement) {
  const OgmPoint3d tip = placement * OgmPoint3d(0, 0, 0);
  const OgmPoint3d left = placement * OgmPoint3d(-1, 0.5, 0), right = placement * OgmPoint3d(-1, -0.5, 0);
  for (const auto& [from, to] : {std::pair{left, tip}, std::pair{tip, right}, std::pair{right, left}}) {
    list.Add(ZObNew<GJxDisplayListLine>(list.Segment(), from, to), 0);
  }
}

}  // namespace

void GenArrowHeadStateGraphics(WNxState* state, DisplayList displayList, const OgmPoint3d& tip,
                               const OgmVector3d& direction, OgmPoint3d& attachPoint, const XLxLayerStyleAbstract*,
                               XLxCArrowService*, bool rotate) {
  auto* const arrow = ZObDynamicCast<XLxArrowHeadState>(state);
  if (!arrow) return;
  // TODO(XLxArrowHeadState::GetTemplateRef): a template arrowhead attaches one X scale back from its tip.
  attachPoint = tip;
  if (!displayList) return;
  const auto child = ZObNew<GJxDisplayList>(displayList->Segment());
  child->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kArrowPixels, tip, 1.0, 1));
  XLxStateStyleImporter::PushOverrides(arrow->GetMeta(), *child);
  OgmMatrix3d placement;
  if (!direction.isZeroLength()) {
    const OgmVector3d x = direction.normal(), z = OgmVector3d::kZAxis, y = z.crossProduct(x);
    placement = OgmMatrix3d::coordSystem(tip, x * arrow->GetXScale(), y * arrow->GetYScale(), z);
  }
  DrawPlainArrow(*child, placement);
  if (rotate) child->SetTransform(OgmMatrix3d::rotation(1.5707963267948966, direction, tip));
  displayList->Add(child, 0);
}

}  // namespace KQxDimensionGraphics
