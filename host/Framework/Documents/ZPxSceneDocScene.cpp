/*
 * Builds the component nodes for each database of a document, and finds the group that serves as
 * the root of its scene.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"

void ZPxSceneDoc::BuildScenes() {
  for (const auto& database : m_databases) KQxComponentNode::Build(WNxComponent::Of(database.get()));
  // Has to follow the loop, since a root that the databases supply takes precedence over this
  // plain group.
  if (!GetSceneRoot()) m_plainSceneRoot = ZObNew<GJxGroupNode>(GetGraphicsSegment());
}

ZObRef<GJxGroupNode> ZPxSceneDoc::GetSceneRoot() const {
  const auto root = ZObRef<GJxGroupNode>::DynamicCast(GJxDataUtil::GetSceneRoot(GetZObDb()));
  return root ? root : ZObRef<GJxGroupNode>::DynamicCast(m_plainSceneRoot);
}
