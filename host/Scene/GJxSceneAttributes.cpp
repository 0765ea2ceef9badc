/*
 * Defines the attribute classes and works out the user's own visibility choice for a node.
 */
#include "host/Scene/GJxSceneAttributes.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxSceneNode.h"

ZOB_DEFINE(GJxSceneVisibilityAttr);
ZOB_DEFINE(KQxUserVisibilityAttr);
ZOB_DEFINE(KQxLegallyVisibleAttr);
ZOB_DEFINE(GJxSceneSelectabilityAttr);
ZOB_DEFINE(GJxSceneMaterialAttr);
ZOB_DEFINE(GJxSceneTransformAttr);
ZOB_DEFINE(GJxSceneOverrideAttr);
ZOB_DEFINE(GJxSceneSlicingAttr);
ZOB_DEFINE(GJxSceneSliceCapAttr);

SmartPtr<GJxSceneVisibilityAttr> KQxUserVisibilityAttr::FindVisibilityAttr(const GJxSceneNode& node) {
  for (const auto& attribute : node.FindAttributes<GJxSceneVisibilityAttr>()) {
    // The exact class is compared, since a derived attribute such as `KQxLegallyVisibleAttr` does
    // not state the user's choice.
    const bool isPlain = attribute->GetMeta() == GJxSceneVisibilityAttr::_GetMeta();
    if (isPlain && attribute->GetOccurrencePath().IsEmpty()) return attribute;
  }
  return node.FindAttribute<KQxUserVisibilityAttr>();
}

bool KQxUserVisibilityAttr::IsNodeUserVisible(const ZObRef<GJxSceneNode>& node) {
  if (!node) return false;
  const auto attribute = FindVisibilityAttr(*node);
  // Only this attribute's flag counts, so a node hidden by another attribute can still be user
  // visible.
  return !attribute || attribute->IsVisible();
}
