/*
 * Switches a light-weight leaf between its kept graphics and a real node. While a full graphics
 * node is set and still there, drawing and picking both pass over this node.
 */
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(GJxCachedGraphicsSceneNode);

void GJxCachedGraphicsSceneNode::SetFullGfxNode(const ZObRef<GJxSceneNode>& node) {
  // Handing over the same node again must not invalidate the display.
  if (m_fullNode.Get() == node) return;
  m_fullNode = node;
  Invalidate(false, kAttributesChanged);
}

ZObRef<GJxGroupNode> GJxCachedGraphicsSceneNode::GetOwnerNode() const {
  // The node lies in exactly one cached component: the light-weight scene is a tree.
  for (const auto& parent : GetParents()) {
    if (parent && parent->IsCachedNode() && parent->IsComponentNode()) return parent;
  }
  return nullptr;
}

void GJxCachedGraphicsSceneNode::Render(GJxRenderContext& context) {
  if (!GetFullGfxNode()) GJxBodyDLNode::Render(context);
}

void GJxCachedGraphicsSceneNode::Select(GJxSelectionContextBase& context) {
  if (GetFullGfxNode()) return;
  Extra::Head().Select(this, &context);
  GJxBodyDLNode::Select(context);
}
