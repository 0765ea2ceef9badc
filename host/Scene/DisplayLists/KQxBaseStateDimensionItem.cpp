#include "host/Scene/DisplayLists/KQxBaseStateDimensionItem.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

ZOB_DEFINE_TRANSIENT(KQxBaseStateDimensionItem);

void KQxBaseStateDimensionItem::BuildDisplayList(GJxGraphicsContext*) {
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
