#pragma once

#include "host/Scene/GJxGroupNode.h"

/// In a light-weight scene, the cached instances of a component pattern lie in these, as the real ones lie in the
/// pattern's node and its elements' nodes: each has the node id and the node type of its real counterpart.

/// Holds the nodes of a pattern's elements.
class ZJxCachedGraphicsPatternNode : public GJxGroupNode {
  ZOB_CLASS(ZJxCachedGraphicsPatternNode, GJxGroupNode);

 public:
  /// The node id is that of the pattern.
  explicit ZJxCachedGraphicsPatternNode(uint32_t nodeId) { SetNodeId(nodeId); }

  ENodeType NodeType() const override { return kPatternNode; }
  bool IsCachedNode() const override { return true; }
};

/// Holds the cached instances, and the patterns, of one element.
class ZJxCachedGraphicsPatternElementNode : public GJxGroupNode {
  ZOB_CLASS(ZJxCachedGraphicsPatternElementNode, GJxGroupNode);

 public:
  /// The id is that of the element.
  explicit ZJxCachedGraphicsPatternElementNode(uint32_t id) { SetNodeId(id); }

  ENodeType NodeType() const override { return kPatternElementNode; }
  bool IsCachedNode() const override { return true; }
  uint32_t GetId() const { return GetNodeId(); }
};
