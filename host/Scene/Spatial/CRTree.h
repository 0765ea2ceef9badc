#pragma once

#include <cstdint>

#include "host/Geometry/BBox.h"

class GJxDisplayListItem;

/// One record of a `CRTree`: either a node, whose children form a ring, or the entry of one display item.
struct CRTreeNode {
  enum EFlag : uint8_t { kEntry = 1, kInternal = 2, kLeaf = 4, kRoot = 8 };

  BBox box;
  /// The next sibling in the parent's ring; the last child's next is the first child.
  CRTreeNode* next = nullptr;
  /// For a node, its last child (null without children); for an entry, the indexed item, which the tree never owns.
  union {
    CRTreeNode* lastChild = nullptr;
    GJxDisplayListItem* item;
  };
  uint8_t flags = 0;
  int16_t childCount = 0;

  bool IsOn(uint8_t flag) const { return flags & flag; }
  CRTreeNode* FirstChild() const { return lastChild ? lastChild->next : nullptr; }
};

/// An R-tree over the boxes of the display items of a spatial node, so that a view or a pick region meets only the items
/// that it touches. Boxes are measured by the square of their diagonal. The tree owns its records.
class CRTree {
 public:
  /// `capacity` is the most children that a node keeps; at least 2.
  explicit CRTree(int32_t capacity);
  CRTree(const CRTree&) = delete;
  CRTree& operator=(const CRTree&) = delete;
  ~CRTree();

  CRTreeNode* GetRoot() const { return m_root; }
  /// The entries in the tree, counting those that no node could take.
  uint32_t GetCount() const { return m_count; }
  int32_t GetCapacity() const { return m_capacity; }

  void InsertItem(const BBox& box, GJxDisplayListItem* item);
  /// 1 when the tree held an entry of the item, which is gone now; else 0.
  int Remove(const GJxDisplayListItem* item);

  /// Places `entry` somewhere below `node`; the new sibling of `node` when `node` had to split, else null.
  CRTreeNode* InsertIntoNode(CRTreeNode* node, CRTreeNode* entry);
  /// Makes `child` the first child of `node`.
  static void AddChild(CRTreeNode* node, CRTreeNode* child);
  /// The union of the children's boxes; the empty box without children.
  static void UpdateNodeBox(CRTreeNode* node);
  static void RecomputeBox(CRTreeNode* node) { UpdateNodeBox(node); }
  /// Shares the children of `node` with the empty `sibling`, which takes the level of `node`.
  static void SplitNode(CRTreeNode* node, CRTreeNode* sibling);

  /// The count of splits, which picks the seeds of the next one. A test may set it.
  static uint32_t& SplitCounter();

 private:
  static CRTreeNode* MakeNode(uint8_t flags);
  /// Frees the record and, for a node, everything under it.
  static void Free(CRTreeNode* record);
  void Insert(CRTreeNode* entry);
  void ReinsertEntriesOf(CRTreeNode* node);

  CRTreeNode* m_root = nullptr;
  uint32_t m_count = 0;
  int32_t m_capacity;
};
