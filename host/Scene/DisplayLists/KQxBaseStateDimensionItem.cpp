/*
 * Gives dimension items their lazy build, their switch for drawing and their shared model proxy.
 * Subclasses draw through DrawBuilt, which applies the shadow rule, builds an invalid item and
 * then draws the list.
 */
#include "host/Scene/DisplayLists/KQxBaseStateDimensionItem.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

ZOB_DEFINE_TRANSIENT(KQxBaseStateDimensionItem);

void KQxBaseStateDimensionItem::BuildDisplayList(GJxGraphicsContext*) {
  // There is no state to draw from here, so the item is validly empty and is not built again at
  // each draw.
  RemoveAll();
  SetValid();
}

void KQxBaseStateDimensionItem::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  if (m_drawDimension) GJxDisplayList::Draw(graphics, attributes);
}

void KQxBaseStateDimensionItem::PushDepthRange() {
  if (!FindAttribute<GJxDepthRangePrimAttr>())
    PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.0, 0.1}, 1));
}

void KQxBaseStateDimensionItem::DrawBuilt(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  if (!GJxDisplayPreferences::GetDisplayPreferences().GetShadowOption(GJxDisplayPreferences::kDimensionShadow) &&
      graphics.IsRenderStyleOn(GJxRenderStyle::kShadowPass))
    return;
  if (!IsValid()) BuildDisplayList(&graphics);
  // The qualified name avoids the virtual call: a subclass whose Draw calls DrawBuilt would
  // otherwise recurse without end.
  KQxBaseStateDimensionItem::Draw(graphics, attributes);
}

void KQxBaseStateDimensionItem::BindModelProxy(const SmartPtr<GJxDLModelProxy>& proxy) {
  SetModelProxy(proxy);
  proxy->SetDisplayListItem(ZObRef<GJxDisplayListItem>(this));
  // The proxy reaches two levels down and goes to the items present now, so items added later need
  // another call.
  for (const auto& child : GetItemList()) {
    if (!child) continue;
    child->SetModelProxy(proxy);
    if (const auto list = ZObRef<GJxDisplayList>::DynamicCast(child)) {
      for (const auto& grandChild : list->GetItemList()) {
        if (grandChild) grandChild->SetModelProxy(proxy);
      }
    }
  }
}
