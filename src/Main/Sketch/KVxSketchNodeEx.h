#pragma once

#include <unordered_map>

#include "host/Scene/Sketches/KVxSketchNode.h"

/// Where the items of a sketch's list lie, in the sketch's coordinates, so that a pick or a window need not test them
/// all. Only items that were entered are found; an item must leave before it changes or is deleted, and come back after.
class KVxSketchSpatialIndex {
 public:
  using Item = ZObRef<GJxDisplayListItem>;

  void Insert(const BBox& box, const Item& item) { m_boxes[item] = box; }
  /// False when the item was not entered.
  bool Remove(const Item& item) { return m_boxes.erase(item) > 0; }
  bool Contains(const Item& item) const { return m_boxes.contains(item); }
  /// The box the item was entered with; empty when it was not.
  BBox BoxOf(const Item& item) const;
  /// The items whose boxes meet `box`.
  std::vector<Item> Find(const BBox& box, double margin = 0) const;
  size_t Size() const { return m_boxes.size(); }
  void Clear() { m_boxes.clear(); }

 private:
  std::unordered_map<Item, BBox> m_boxes;
};

/// Fills the display list of a planar sketch, and brings it up to date after an edit without building it anew.
class KVxSketchNodeEx : public KVxSketchNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  void BuildDisplayList(KVxSketchNode& node, GJxDisplayList& list) override;
  void OnTerminate(KVxSketchNode& node) override;

  /// Moves the items of the geometry and dimensions that the sketch marked as changed, drops the items of changed
  /// texts, and adds items for what has none, keeping the spatial index current. Nothing happens without a sketch.
  static void UpdateNodes(KVxSketchNode& node);
  static KVxSketchSpatialIndex& GetSpatialDB(const KVxSketchNode& node);
  /// The list inside the node's list that holds the dimensions; null before the first build.
  static ZObRef<GJxDisplayList> GetConstraintsDL(const KVxSketchNode& node);
};
