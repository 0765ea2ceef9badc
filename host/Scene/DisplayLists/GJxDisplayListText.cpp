/*
 * Places, measures and draws a line of text. The font is looked up first, because the width and
 * height of the text, and with them the base line and the box, depend on it. Outside drawing the
 * font table is found along the path of the item; while drawing it comes from the attribute
 * context.
 */
#include "host/Scene/DisplayLists/GJxDisplayListText.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Text/GJxTextStyleManager.h"

ZOB_DEFINE_TRANSIENT(GJxDisplayListText);

namespace {

// Must match the order of `EHotspot`, from which column and row are computed.
constexpr int kHotspotsPerRow = 3;

// Looks in the table of the attribute if it names one, else in that of the document. A number that
// is missing from the chosen table gives a default style; the other table is not tried.
HWxTextStyle StyleOf(const GJxDisplayListText& text, const GJxTextStyleManagerPrimAttr* table) {
  const HWxTextStyle* const style = table && table->GetTextStyleManager()
                                        ? table->GetTextStyleManager()->GetStyle(text.GetStyleID())
                                        : GJxTextStyleManager::FindStyle(ZOb::DatabaseOf(&text), text.GetStyleID());
  return style ? *style : HWxTextStyle();
}

}  // namespace

HWxTextStyle GJxDisplayListText::GetTextStyle() const {
  for (const auto& item : GetPath()) {
    // The first item on the path with such an attribute decides.
    if (const auto* const table = item->FindAttribute<GJxTextStyleManagerPrimAttr>()) return StyleOf(*this, table);
  }
  return StyleOf(*this, nullptr);
}

std::pair<OgmPoint3d, OgmPoint3d> GJxDisplayListText::BaseLine(const HWxTextStyle& style) const {
  const OgmVector3d width = GetDirection() * style.GetTextWidth(m_text);
  const OgmVector3d height = OgmVector3d::kZAxis.crossProduct(GetDirection()) * style.GetHeight();
  // Column and row count in halves of the width and height. `kMiddleRight` is 5, so column 2 and
  // row 1: the left end lies one width back and half a height down from the position.
  const OgmPoint3d left =
      m_position - (width * (m_hotspot % kHotspotsPerRow) + height * (m_hotspot / kHotspotsPerRow)) / 2;
  return {left, left + width};
}

BBox GJxDisplayListText::BoundingBox() const {
  const HWxTextStyle style = GetTextStyle();
  const auto [left, right] = BaseLine(style);
  const OgmVector3d height = OgmVector3d::kZAxis.crossProduct(GetDirection()) * style.GetHeight();
  return BBox::Around(std::array{left, right, left + height, right + height});
}

void GJxDisplayListText::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  const HWxTextStyle style = StyleOf(*this, attributes.Current<GJxTextStyleManagerPrimAttr>());
  const auto [left, right] = BaseLine(style);
  // Must be declared before `scope`, which only refers to it and has to undo it first at the end
  // of the method. Turning about the position keeps the hotspot in place.
  const GJxBillboardPrimAttr facing(m_position);
  std::optional<GJxPrimAttrScope<GJxPrimitiveAttr>> scope;
  if (Is2DComponent()) scope.emplace(facing, target, attributes);
  target.DrawText(m_text, left, right, style.GetHeight());
}

ZObRef<GJxDisplayListItem> GJxDisplayListText::CopyGeometry(ZObSegment& segment) const {
  // Passes the stored direction and not `GetDirection()`, so a zero direction stays zero in the
  // copy.
  const auto copy = ZObNew<GJxDisplayListText>(segment, m_text, m_position, m_direction);
  copy->m_hotspot = m_hotspot;
  copy->m_styleId = m_styleId;
  return copy;
}
