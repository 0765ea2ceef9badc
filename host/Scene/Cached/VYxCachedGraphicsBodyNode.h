#pragma once

#include "host/Kernel/Parts/WNxBody.h"
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"

class VYxBodyNode;

/// Shows a body in a light-weight scene. It has the node id of the real body node, and outlives that node's document.
class VYxCachedGraphicsBodyNode : public GJxCachedGraphicsSceneNode {
  ZOB_CLASS(VYxCachedGraphicsBodyNode, GJxCachedGraphicsSceneNode);

 public:
  /// Keeps what `source` shows now.
  explicit VYxCachedGraphicsBodyNode(const VYxBodyNode& source);

  ENodeType NodeType() const override { return kBodyNode; }

  WNxBody::Type GetType() const { return m_type; }
  WNxBody::Use GetUse() const { return m_use; }
  bool IsMultiBody() const { return m_multiBody; }

 private:
  void BuildDisplayList(GJxDisplayList& list) override;

  std::vector<OQxBODY> m_shapes;
  WNxBody::Type m_type;
  WNxBody::Use m_use;
  bool m_multiBody;
};
