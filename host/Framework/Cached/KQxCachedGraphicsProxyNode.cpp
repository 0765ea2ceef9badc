/*
 * Finds the cached component node of an occurrence and hangs an instance of a real node below it,
 * reusing one that is there already.
 */
#include "host/Framework/Cached/KQxCachedGraphicsProxyNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"

ZOB_DEFINE_TRANSIENT(KQxCachedGraphicsProxyNode);

KQxCachedGraphicsProxyNode::KQxCachedGraphicsProxyNode(const ZObRef<GJxSceneNode>& source, PJDxPassiveOccPath path,
                                                       EProxyType type, bool shared)
    : GJxInstanceNode(source), m_path(std::move(path)), m_type(type), m_shared(shared) {}

ZObRef<KQxCachedGraphicsProxyNode> KQxCachedGraphicsProxyNode::BuildCachedGraphicsProxyNode(
    const ZObRef<GJxSceneNode>& source, const ZObRef<ZJxAssmNode>& assembly, const PJDxPassiveOccPath& path,
    EProxyType type, bool shared) {
  if (!source || !assembly) return nullptr;
  ZObRef<KQxCachedGraphicsComponentNode> holder;
  if (path.empty()) {
    holder = KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(assembly);
  } else if (const auto instance = KqSmCachedGraphicsUtil::GetCachedGraphicsInstanceNode(assembly, path)) {
    // An instance that places no component gives no holder, and the result is null.
    holder = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode());
  }
  if (!holder) return nullptr;
  for (const auto& proxy : holder->GetChildrenOfKind<KQxCachedGraphicsProxyNode>()) {
    // Only the source is compared. A second call with another type or shared flag gets the first
    // proxy back with its old values.
    if (proxy->InstancedNode() == source) return proxy;
  }
  const auto proxy = ZObNew<KQxCachedGraphicsProxyNode>(ZOb::SegmentOf(holder), source, path, type, shared);
  // The holder is replaced when its occurrence is rebuilt, and the builder's Fill adds no proxies,
  // so the proxy has to be asked for again afterwards.
  holder->AddChild(proxy);
  return proxy;
}
