/*
 * Gives the picks of volume previews their extent and their highlight, both taken from the display
 * list they share with the picked node; derived selections choose the items to draw through a
 * predicate.
 */
#include "src/Scene/Manipulators/KQxBoundingVolumePreview.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(KQxBoundingVolumePreviewNode);

BBox KQxBoundingVolumePreviewSelection::BoundingBox() const {
  return m_list ? m_list->BoundingBox().Transformed(NetXform()) : BBox();
}

void KQxBoundingVolumePreviewSelection::DrawItems(
    GJxGraphicsContext& context, const std::function<bool(const ZObRef<GJxDisplayListItem>&)>& drawn) const {
  // The selector makes a selection without a list just to ask the filter; such a one draws
  // nothing.
  if (!m_list) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, GetSelectedPath().NetXform());
  GJxPrimAttrCtx attributes;
  // Stays in force for the whole loop, so the accepted items are drawn with visibility set at
  // highlight priority.
  const GJxVisibilityPrimAttr visible(true, GJxPrimitiveAttr::kHighlightPriority);
  const GJxPrimAttrScope shown(visible, target, attributes);
  for (const auto& item : m_list->GetItemList()) {
    if (item && drawn(item)) item->Draw(context, attributes);
  }
}
