#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxGroupNode.h"

class WNxComponentInstance;
class ZJxCachedGraphicsRootComponentNode;

/// Places a cached component node in a light-weight scene, for one instance; without an instance it is the root of
/// that scene, and places the root component node. It matches the real instance node by the instance's identifier.
class ZJxCachedGraphicsInstanceNode : public GJxInstanceNode {
  ZOB_CLASS(ZJxCachedGraphicsInstanceNode, GJxInstanceNode);

 public:
  /// The root of a light-weight scene.
  ZJxCachedGraphicsInstanceNode() = default;
  /// `path` leads to the instance's occurrence, and ends with its identifier.
  ZJxCachedGraphicsInstanceNode(const ZObRef<WNxComponentInstance>& instance, PJDxPassiveOccPath path,
                                const ZObRef<ZJxCachedGraphicsRootComponentNode>& root);

  bool IsCachedNode() const override { return true; }
  bool IsPJDxInstancing() const override { return *m_id != 0; }
  /// 0 for the root of the scene.
  uint32_t GetId() const { return m_id; }
  /// Null for the root, and once the instance's document is closed.
  ZObRef<WNxComponentInstance> GetPJDxInstance() const;
  /// From the top assembly; empty for the root.
  const PJDxPassiveOccPath& GetPassiveOccPath() const { return m_path; }

  /// The instance has changed: what the node places is made anew at the next refresh, and the scene is dirty.
  void RespondToChange();
  bool IsStale() const { return m_stale; }
  void SetStale(bool stale) { m_stale = stale; }

 protected:
  /// The node owns what it places, as each occurrence has its own cached nodes: they go with it.
  void OnDelete() override;

 private:
  ZObField<uint32_t> m_id;
  ZObField<ZObRefBase> m_instance;
  ZObField<PJDxPassiveOccPath> m_path;
  ZObField<ZObRef<ZJxCachedGraphicsRootComponentNode>> m_root;
  bool m_stale = false;
  ZOB_FIELDS(m_id, m_instance, m_path, m_root);
};
