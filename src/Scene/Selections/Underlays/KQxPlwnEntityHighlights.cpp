// How the picks on the entities of an underlay show themselves.

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"

namespace {

using Base = KQxPlwnEntityNodeSelectionBase;
using namespace KQxPlwnUnderlayUtil;

/// The colour of the previews of the active document, else that of highlights.
HWxColor PreviewColor() {
  // Looked up anew on each call, so a change of the active document or of its preview colour shows
  // at the next draw.
  if (const ZPxSceneDoc* const document = QHxDocUtil::GetActiveDocument())
    return document->GetPreviewSelectionSet().GetColor();
  return CurrentColorScheme().GetHighlightColor();
}

/// The centre of an arc, circle or ellipse.
std::optional<OgmPoint3d> CenterOf(const OgmCurve3d* curve) {
  // A null curve and a curve of another kind both give no value, so a caller can pass on what
  // MakeCurve returned without a test of its own.
  const auto* const arc = curve ? curve->as<OgmArc3d>() : nullptr;
  return arc ? std::optional(arc->center()) : std::nullopt;
}

}  // namespace

OgmMatrix3d Base::ToNode(const Item& item) { return GetDisplayListNetTransform(item).value_or(OgmMatrix3d()); }

void Base::DrawHighlightedItem(GJxGraphicsContext& context, const Item& item) const {
  GJxPrimAttrStack& attributes = item->Attributes();
  // The colour and the fonts below go on the item's own stack, which outlives this call. Mark sets
  // the level that Pop returns to; without the pair they would stay on the item after the
  // highlight.
  attributes.Mark();
  HWxDrawTarget& target = context.GetDrawTarget();
  {
    const HWxStateScope state(target);
    target.EnableDepthTest(false);
    attributes.PushNew<GJxColorMaterialPrimAttr>(PreviewColor());
    // Texts keep the fonts of the underlay that shows them.
    const GJxScenePath& path = GetPath();
    // Top is asked for only when the path has an entry. Without a node, or without the attribute
    // on it, no fonts are pushed.
    const auto node = path.IsEmpty() ? nullptr : ZObRef<KQxPlwnEntityNode>::DynamicCast(path.Top());
    if (const auto fonts = node ? node->FindAttribute<KQxPlwnTextStyleMgrAttribute>() : nullptr)
      attributes.PushNew<GJxTextStyleManagerPrimAttr>(fonts->GetTextStyleManager());
    HWxDrawTargetSurrogate surrogate(target);
    // Puts the surrogate in the context for the Draw call. Declared last, it ends first, so the
    // context has its own target back before the surrogate is destroyed and the state restored.
    const GJxGraphicsContext::TargetScope surrogateScope(context, surrogate);
    item->Draw(context, context.GetPrimAttrCtx());
  }
  attributes.Pop();
}

void Base::Draw(GJxGraphicsContext& context, bool highlight) {
  if (!m_item) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  {
    // Read from right to left: from the item's coordinates to those of the node, then by the
    // selection's own transform.
    const HWxStateScope state(target, NetXform() * ToNode(m_item));
    if (!highlight) return m_item->Draw(context, context.GetPrimAttrCtx());
    DrawHighlightedItem(context, m_item);
  }
  // The block above has closed, so the decorators start from the caller's state and not from the
  // item's matrix. A plain draw has returned before this.
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void KQxPlwnBlockRefSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (m_items.empty()) return;
  // This is the list as the constructor fills it. The base then draws it and adds the decorators,
  // which the loop below does not.
  if (m_items.size() == 1 && m_items.front() == GetItem()) return Base::Draw(context, highlight);
  for (const Item& item : m_items) {
    if (!item) continue;
    // One scope for each item, since the lists above each item can move it differently.
    const HWxStateScope state(context.GetDrawTarget(), NetXform() * ToNode(item));
    if (highlight) {
      DrawHighlightedItem(context, item);
    } else {
      item->Draw(context, context.GetPrimAttrCtx());
    }
  }
}

void KQxPlwnArcRadiusSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  Base::Draw(context, highlight);
  if (!GetItem()) return;
  // The same segment that is measured, in the coordinates of the node, so that the pick and the arc are compared
  // in one space.
  const auto radius = MakeCurve(ECurveSubType::kArcRadius, KQxCurveExtent::kBounded, KQxSpace::kLocal);
  if (!radius) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  // The base has restored the target by now. The radius is already in node space, so NetXform
  // alone is set; adding ToNode would move it twice.
  const HWxStateScope state(target, NetXform());
  target.SetLineStyle({HWxLineStyle::kSolid, GJxColorSchemeLineStylePrimAttr::GetItemValue(ZPxColorScheme::kThickLine)});
  target.DrawLine(radius->startPoint(), radius->endPoint());
}

void KQxPlwnEllipArcAxisSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  Base::Draw(context, highlight);
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle(HWxLineStyle::kCenterLine));
  // MakeCurve of this class gives the axis, which has no radius, so the arc itself is made from
  // the item.
  const auto curve = GetItem() ? MakeOgmCurveFromDisplayListItem(GetItem(), EExtent::kBounded, ESpace::kComponent)
                               : nullptr;
  const auto* const arc = curve ? curve->as<OgmArc3d>() : nullptr;
  if (!arc) return;
  // The normal is brought to unit length first, so the reach depends on the radius alone: a major
  // radius of 5 gives 20 to either side, a line of 40.
  const OgmVector3d reach = arc->normal().normal() * (4 * arc->majorRadius());
  target.DrawLine(arc->center() + reach, arc->center() - reach);
}

void KQxPlwnEllipArcCenterPointSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (!GetItem()) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform() * ToNode(GetItem()));
  if (!highlight) return GetItem()->Draw(context, context.GetPrimAttrCtx());
  DrawHighlightedItem(context, GetItem());
  // The item needed its own matrix, but the centre below is in node space, so the matrix is
  // replaced after the item is drawn. The scope still restores the caller's.
  target.SetModelingMatrix(NetXform());
  // This class keeps the base's MakeCurve, which ignores the sub type and returns the curve of the
  // item.
  const auto curve = MakeCurve(ECurveSubType::kLine, KQxCurveExtent::kBounded, KQxSpace::kLocal);
  KQxHighlightUtil::DrawMarker(context, CenterOf(curve.get()).value_or(OgmPoint3d()), GJxMarkerStyle::kPlus);
}

void KQxPlwnLinePointSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  KQxHighlightUtil::DrawMarker(context, MakePoint(KQxSpace::kLocal), GJxMarkerStyle::kRingedDot);
}

void KQxPlwnPointSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  KQxHighlightUtil::DrawMarker(context, MakePoint(KQxSpace::kLocal), GJxMarkerStyle::kDiamond);
}

void KQxPlwnVectorSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  if (!GetItem()) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform() * ToNode(GetItem()));
  if (!highlight) return GetItem()->Draw(context, context.GetPrimAttrCtx());
  DrawHighlightedItem(context, GetItem());
  target.SetModelingMatrix(NetXform());
  const auto curve = MakeCurve(ECurveSubType::kLine, KQxCurveExtent::kBounded, KQxSpace::kLocal);
  OgmPoint3d base;
  OgmVector3d direction;
  if (const auto* const line = curve ? curve->as<OgmLineSeg3d>() : nullptr) {
    // The arrow points away from the line either way. From (0,0,0) to (10,0,0) it starts at
    // (10,0,0) along +X; flipped, it starts at (0,0,0) along -X.
    base = m_flipped ? line->startPoint() : line->endPoint();
    direction = (line->endPoint() - line->startPoint()).normal();
  } else if (const auto* const arc = curve ? curve->as<OgmArc3d>() : nullptr) {
    // The centre serves both senses; a flip changes only the sign of the direction below.
    base = arc->center();
    direction = arc->normal().normal();
  }
  DrawGlyph(target, base, m_flipped ? -direction : direction, false);
}

void KQxPlwnVectorSelection::DrawGlyph(HWxDrawTarget& target, const OgmPoint3d& base, const OgmVector3d& direction,
                                       bool cross) const {
  DrawSelectionVectorGlyph(target, base, direction, {.showRotation = m_rotationShown, .cross = cross});
}
