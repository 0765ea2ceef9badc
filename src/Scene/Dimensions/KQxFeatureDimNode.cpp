/*
 * Manages the scene node that carries a component's feature dimensions, and undoes its side
 * effects when it goes. The utilities find the node through the component's scene node, then
 * either tear it down or mark its dimension items for rebuilding. The node's override list records
 * which sketches had their visibility overridden; taking an entry off the list, or deleting the
 * node, removes that override from the sketch's scene node.
 */
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/DisplayLists/KQxBaseStateDimensionItem.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

ZOB_DEFINE_TRANSIENT(KQxFeatureDimNode);

namespace {

/// The library's own hook, which does nothing.
KQxFeatureDimNode::Extra libraryExtra;

/// Gives a sketch the visibility of its own that a feature dimension node had overridden.
void RestoreVisibility(const ZObRef<WNxNode>& sketch) {
  const ZObRef<GJxSceneNode> scene = KQxSceneNodeUtil::SketchNodeOf(sketch);
  if (!scene) return;
  KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(scene, KQxSceneNodeUtil::RootRefresh::kDirty);
  scene->Invalidate(false, GJxSceneNode::kGeometryChanged);
}

/// Under the part's surrogate when it has one.
ZObRef<KQxFeatureDimNode> FeatureDimNodeOf(const ZObRef<WNxComponent>& component) {
  ZObRef<KQxComponentNode> node = component ? SceneOf<KQxComponentNode>(component) : nullptr;
  // A part's surrogate replaces the part node for the search, so a feature dimension node directly
  // under such a part is not looked for.
  if (const auto part = ZObRef<VYxPartNode>::DynamicCast(node); part && part->GetSurrogateNode())
    node = part->GetSurrogateNode();
  return node ? node->FindChildOfKind<KQxFeatureDimNode>() : nullptr;
}

void RemoveFeatureDimensionPreSelections(ZPxSceneDoc* doc) {
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  if (!doc || !client) return;
  ZPxSelectionSet& set = doc->GetPreSelectionSet();
  // The loop walks a copy, because removing from the set while iterating over it would disturb the
  // iteration.
  const ZPxSelectionSet::Selections selections = set.GetSelections();
  for (const auto& selection : selections) {
    if (selection && client->IsFeatureDimensionSelection(*selection)) set.Remove(selection);
  }
}

}  // namespace

KQxFeatureDimNode::KQxFeatureDimNode() {
  Extra::Head().OnConstruct(*this);
  const ZObRef<GJxDisplayList> list = GetDisplayList();
  list->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(CurrentColorScheme().GetDimensionColor(), 3));
  list->PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(HWxDepthRange{0.0, 0.1}, 1));
}

void KQxFeatureDimNode::RemoveNodeFromVisOverrideList(const ZObRef<WNxNode>& sketch, bool all) {
  if (!sketch) return;
  // Each pass searches afresh, since erasing invalidates the iterator. With the list A, B, A,
  // removing A with `all` set takes two passes and leaves B; without it, one pass leaves B, A.
  for (auto found = std::ranges::find(m_visOverrides, sketch); found != m_visOverrides.end();
       found = std::ranges::find(m_visOverrides, sketch)) {
    m_visOverrides.erase(found);
    RestoreVisibility(sketch);
    if (!all) break;
  }
}

namespace KQxFeatureDimUtil {

void DeleteFeatureDimNode(const ZObRef<WNxComponent>& component) {
  const ZObRef<KQxFeatureDimNode> node = FeatureDimNodeOf(component);
  if (!node) return;
  ZPxSceneDoc* const own = ZPxSceneDoc::Of(component);
  ZPxSceneDoc* const active = QHxUtil::GetDocManager().GetActiveDocument();
  // Pre-selections are dropped while the dimensions still exist. They may sit in the component's
  // own document or in the active one, so both are cleared, but only once when they are the same;
  // a null document is skipped.
  RemoveFeatureDimensionPreSelections(own);
  if (active != own) RemoveFeatureDimensionPreSelections(active);

  KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(node, KQxSceneNodeUtil::RootRefresh::kDirty);
  node->RemoveAllChildren();
  // The list is read before the node is destroyed, as it belongs to the node.
  for (const auto& sketch : node->GetVisOverrideList()) RestoreVisibility(sketch);
  node->Destroy(true);  // Which takes it from its parent.
}

void InvalidateFeatureDimNode(const ZObRef<WNxComponent>& component) {
  const ZObRef<KQxFeatureDimNode> node = FeatureDimNodeOf(component);
  if (!node) return;
  // Only the dimension items are marked; the node and its list stay in place.
  for (const auto& item : node->GetDisplayList()->GetItemsOfKind<KQxBaseStateDimensionItem>()) item->SetInvalid();
}

}  // namespace KQxFeatureDimUtil
