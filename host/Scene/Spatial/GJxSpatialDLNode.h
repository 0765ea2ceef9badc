#pragma once

#include <memory>

#include "host/Scene/GJxDisplayListNode.h"

class CRTree;

/// A display-list node that keeps an R-tree over the boxes of its items, for drawing and picking only what a view or a
/// pick region touches. Whoever changes the list item by item keeps the tree current.
class GJxSpatialDLNode : public GJxDisplayListNode {
  ZOB_CLASS(GJxSpatialDLNode, GJxDisplayListNode);

 public:
  /// How many children a node of the tree keeps before it splits.
  static constexpr int32_t kTreeCapacity = 8;

  /// Never null: the tree is made empty with the node.
  CRTree& GetSpatialDB() const;

 protected:
  GJxSpatialDLNode();
  ~GJxSpatialDLNode() override;

 private:
  std::unique_ptr<CRTree> m_tree;
};
