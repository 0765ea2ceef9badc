/*
 * Ties a cached instance node to its instance by identifier and reference, passes changes on to
 * the root component node, and destroys the placed component along with the node.
 */
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"

ZOB_DEFINE_TRANSIENT(ZJxCachedGraphicsInstanceNode);

ZJxCachedGraphicsInstanceNode::ZJxCachedGraphicsInstanceNode(const ZObRef<WNxComponentInstance>& instance,
                                                             PJDxPassiveOccPath path,
                                                             const ZObRef<ZJxCachedGraphicsRootComponentNode>& root)
    : m_id(instance ? instance->GetId() : 0), m_instance(instance), m_path(std::move(path)), m_root(root) {
  SetNodeId(m_id);
}

ZObRef<WNxComponentInstance> ZJxCachedGraphicsInstanceNode::GetPJDxInstance() const {
  return ZObRef<WNxComponentInstance>::DynamicCast(m_instance);
}

// Only marks are set here; nothing is rebuilt, so repeated changes cost little. The root reference
// may be empty, as it is for the scene's own root node, and then only this node is marked.
void ZJxCachedGraphicsInstanceNode::RespondToChange() {
  m_stale = true;
  if (const ZObRef<ZJxCachedGraphicsRootComponentNode> root = m_root) root->SetCacheDirty(true);
}

void ZJxCachedGraphicsInstanceNode::OnDelete() {
  if (const auto placed = InstancedNode()) placed->Destroy(true);
  GJxInstanceNode::OnDelete();
}
