/*
 * Keeps an ordered tree of drawable items and the box around them. Each held item records its list
 * and its slot there, so replacing and detaching need no search. SetItem and Detach are where
 * items come and go, and they keep slot, parent and box in step. The box is worked out on demand
 * and dropped up through the parents when geometry changes.
 */
#include "host/Scene/DisplayLists/GJxDisplayList.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxSceneNode.h"

ZOB_DEFINE_TRANSIENT(GJxDisplayList);

ZObSegment& GJxDisplayList::SegmentFor(const ZObRefBase& object) {
  ZObDatabase* const database = ZOb::DatabaseOf(object);
  return database ? database->TransientSegment(ZOb::ETransacted::kNo) : ZOb::TransientSegment();
}

// Goes through this level before any nested list, so a direct item wins over a nested one with the
// same identifier. Searching for 0 finds the first item added without an identifier.
GJxDisplayList::Item GJxDisplayList::FindItem(int32_t id) const {
  for (const Item& item : m_items) {
    if (item && item->GetItemID() == id) return item;
  }
  for (const auto& list : GetItemsOfKind<GJxDisplayList>()) {
    if (const Item item = list->FindItem(id)) return item;
  }
  return nullptr;
}

void GJxDisplayList::AddFront(Item item, int32_t id) {
  if (!item) return;
  m_items.emplace(m_items.begin());
  // SetItem may have to detach the item from this very list by its slot number. When B of [A, B]
  // moves to the front, it must know by then that it sits in slot 2.
  NumberSlots();
  SetItem(0, item, id);
}

void GJxDisplayList::SetItem(size_t index, Item item, int32_t id) {
  if (!item) return;
  // Empties the old slot first, so that an item set into the slot it already has is not deleted by
  // the next line.
  if (item->m_parent) item->m_parent->Detach(item);
  Remove(GetItem(index));
  item->m_id = id;
  item->m_parent = this;
  // Index 7 in a list of 3 gives slot 3, where the item is then appended.
  item->m_slot = std::min(index, Size());
  (index < Size() ? m_items[index] : m_items.emplace_back()) = item;
  GeometryChanged();
}

bool GJxDisplayList::Remove(Item item) {
  if (!Detach(item)) return false;
  ZOb::Delete(item);
  return true;
}

bool GJxDisplayList::Detach(Item item) {
  // The slot number only means something in the list that is the item's parent.
  if (!item || item->m_parent.Get() != this) return false;
  m_items[item->m_slot] = nullptr;
  item->m_parent = nullptr;
  GeometryChanged();
  return true;
}

void GJxDisplayList::RemoveAll() {
  for (size_t i = 0; i < Size(); ++i) Remove(m_items[i]);
  m_items.clear();
}

// Indices taken earlier no longer hold after this. The box stays valid, as empty slots add nothing
// to it.
void GJxDisplayList::Compact() {
  std::erase_if(m_items, [](const Item& item) { return !item; });
  NumberSlots();
}

void GJxDisplayList::NumberSlots() {
  for (size_t i = 0; i < Size(); ++i) {
    if (m_items[i]) m_items[i]->m_slot = i;
  }
}

void GJxDisplayList::SetTransform(const OgmMatrix3d& transform) {
  m_transform = transform;
  GeometryChanged();
}

BBox GJxDisplayList::BoundingBox() const {
  if (!m_box) {
    BBox box;
    for (const Item& item : m_items) {
      if (item) box.Extend(item->BoundingBox());
    }
    // Kept in the parent's coordinates, which is why SetTransform has to drop it.
    m_box = m_transform ? box.Transformed(*m_transform) : box;
  }
  return *m_box;
}

void GJxDisplayList::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  for (size_t i = 0; i < Size(); ++i) {
    if (m_items[i]) m_items[i]->Draw(graphics, attributes);
  }
}

GJxDisplayList::Item GJxDisplayList::CopyGeometry(ZObSegment& segment) const {
  const auto copy = ZObNew<GJxDisplayList>(segment);
  copy->m_transform = m_transform;
  for (const Item& item : m_items) {
    if (item) {
      // Add would otherwise reset the identifier that Clone copied to 0.
      copy->Add(item->Clone(segment), item->GetItemID());
    } else {
      // Keeps the slot numbers of the copy equal to those of the original.
      copy->m_items.emplace_back();
    }
  }
  return copy;
}

void GJxDisplayList::GeometryChanged() const {
  // Whoever is above has worked nothing out from a box that was not known.
  if (!std::exchange(m_box, std::nullopt)) return;
  if (m_owner) m_owner->DropExtents();
  GJxDisplayListItem::GeometryChanged();
}

void GJxDisplayList::OnDelete() {
  // The items go while this list still has its parent; the base class then cuts that link.
  RemoveAll();
  GJxDisplayListItem::OnDelete();
}
