#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxGroupNode.h"

class ZJxAssmNode;

/// Shows, in a light-weight scene, a node of the real scene that the cached graphics do not hold, such as the point
/// cloud of a part: it instances that node in the cached node of one occurrence, so that it is drawn there in place.
class KQxCachedGraphicsProxyNode : public GJxInstanceNode {
  ZOB_CLASS(KQxCachedGraphicsProxyNode, GJxInstanceNode);

 public:
  enum EProxyType : uint32_t { kPointCloudProxy = 5, kClientFeatureProxy = 6 };

  /// Puts a proxy of `source` into the cached node of the occurrence of `path` below the light-weight scene of
  /// `assembly`, the top assembly's node; an empty path stands for the top assembly itself. An occurrence that has one
  /// of the source already keeps it. Null when the assembly shows no light-weight scene or has no such occurrence.
  /// `shared` is kept for the renderer.
  static ZObRef<KQxCachedGraphicsProxyNode> BuildCachedGraphicsProxyNode(const ZObRef<GJxSceneNode>& source,
                                                                         const ZObRef<ZJxAssmNode>& assembly,
                                                                         const PJDxPassiveOccPath& path,
                                                                         EProxyType type, bool shared);

  KQxCachedGraphicsProxyNode(const ZObRef<GJxSceneNode>& source, PJDxPassiveOccPath path, EProxyType type, bool shared);

  bool IsCachedNode() const override { return true; }
  EProxyType GetProxyType() const { return m_type; }
  const PJDxPassiveOccPath& GetPassiveOccPath() const { return m_path; }
  bool IsShared() const { return m_shared; }

 private:
  PJDxPassiveOccPath m_path;
  EProxyType m_type;
  bool m_shared;
};
