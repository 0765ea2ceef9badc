#pragma once

#include "host/Scene/GJxGroupNode.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"

/// Stands for a real instance node, or with none for the root of a light-weight scene.
class TestCachedInstance : public GJxInstanceNode {
  ZOB_CLASS(TestCachedInstance, GJxInstanceNode);

 public:
  explicit TestCachedInstance(const ZObRef<GJxSceneNode>& real = {}) : m_isInstancing(real) {
    if (!real) return;
    SetNodeId(real->GetNodeId());
    SetMatrix(real->Matrix());
  }

  bool IsCachedNode() const override { return true; }
  bool IsPJDxInstancing() const override { return m_isInstancing; }

 private:
  bool m_isInstancing;
};

class TestCachedComponent : public GJxGroupNode {
  ZOB_CLASS(TestCachedComponent, GJxGroupNode);

 public:
  ENodeType NodeType() const override { return kPartNode; }
  bool IsCachedNode() const override { return true; }
};

/// The path in a light-weight scene that mirrors `real`, which starts at an assembly and goes through an instance of a
/// part, and ends at `leaf` in place of the real path's last node.
GJxScenePath CachedPathOf(ZObSegment& segment, const GJxScenePath& real, const ZObRef<GJxSceneNode>& leaf);

/// A pick of `entity` in the light-weight scene that mirrors the real path of an instance of a part, `real` (its
/// assembly, its instance and so on). The ray goes through `point`, which is in the space of the part.
KQxCachedPick CachedPickOf(ZObSegment& segment, const VYxBodyNode& realBody, const OQxENTITY& entity,
                           const GJxScenePath& real, const OgmPoint3d& point, const OgmVector3d& direction);
