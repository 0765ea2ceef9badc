#pragma once

#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

class GJxSceneNode;

/// Items in the order of their drawing; itself an item. It owns them. Removing one leaves an empty slot, so that the
/// others keep their places until the list is compacted.
class GJxDisplayList : public GJxDisplayListItem {
  ZOB_CLASS(GJxDisplayList, GJxDisplayListItem);

 public:
  using Item = ZObRef<GJxDisplayListItem>;

  GJxDisplayList() = default;

  /// Where the display lists of a database, or of none, are made.
  static ZObSegment& SegmentFor(const ZObRefBase& object);

  /// Empty slots count, and are null.
  size_t Size() const { return m_items.size(); }
  const std::vector<Item>& GetItemList() const { return m_items; }
  /// Null for an empty slot and beyond the end.
  Item GetItem(size_t index) const { return index < Size() ? m_items[index] : nullptr; }
  /// The items of class `T` in the list itself.
  template <class T>
  ZObRefVect<T> GetItemsOfKind() const {
    ZObRefVect<T> found;
    for (const Item& item : m_items) {
      if (item.IsKindOf<T>()) found.push_back(ZObRef<T>::DynamicCast(item));
    }
    return found;
  }
  /// The first item with this identifier in the list, else in the lists inside it; or null.
  Item FindItem(int32_t id) const;

  /// These three take the item from the list that held it.
  void Add(Item item, int32_t id = 0) { SetItem(Size(), item, id); }
  void AddFront(Item item, int32_t id = 0);
  /// Deletes what was in the slot. An index beyond the end appends.
  void SetItem(size_t index, Item item, int32_t id = 0);
  /// Makes an item in the list's segment and appends it.
  template <class T, class... Args>
  ZObRef<T> AddNew(Args&&... args) {
    const ZObRef<T> item = ZObNew<T>(Segment(), std::forward<Args>(args)...);
    Add(item);
    return item;
  }

  /// Deletes the item. False when the list does not hold it.
  bool Remove(Item item);
  /// Hands the item over to the caller. False when the list does not hold it.
  bool Detach(Item item);
  /// Deletes all items and leaves no slots.
  void RemoveAll();
  void Compact();

  std::optional<OgmMatrix3d> GetTransform() const override { return m_transform; }
  void SetTransform(const OgmMatrix3d& transform);
  BBox BoundingBox() const override;

  /// The node whose extents depend on this list, which is at the top.
  void SetOwner(const ZObRef<GJxSceneNode>& node) { m_owner = node; }

  /// Draws the items without the list's own transform and attributes.
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override;

 protected:
  Item CopyGeometry(ZObSegment& segment) const override;
  void GeometryChanged() const override;
  bool IsLeaf() const override { return false; }
  void OnDelete() override;

 private:
  friend class GJxDisplayListItem;

  void NumberSlots();

  std::vector<Item> m_items;
  std::optional<OgmMatrix3d> m_transform;
  ZObRef<GJxSceneNode> m_owner;
  mutable std::optional<BBox> m_box;
};
