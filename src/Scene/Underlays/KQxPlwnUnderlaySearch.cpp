/*
 * Finds entities and leaves in the tree of display lists of a shown underlay, and leads back from
 * an item to its entity, handle path or outermost block reference. Going down, handles are
 * followed list by list, entering block references on the way and collecting transforms. Going up,
 * parents are climbed, and an entity is recognised where the model proxy changes. Both directions
 * must agree on which lists count as steps of a path, so a change to one has to be matched in the
 * other.
 */
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

namespace KQxPlwnUnderlayUtil {
namespace {

const KQxPlwnEntityProxy* ProxyOf(const Item& item) {
  return item ? item->GetModelProxy<KQxPlwnEntityProxy>() : nullptr;
}

/// Whether an entity begins at this item. The items inside it share its proxy.
bool IsEntityBoundary(const Item& item) {
  return item->GetParent() && item->GetModelProxy() && item->GetModelProxy() != item->GetParent()->GetModelProxy();
}

Item ChildWithHandle(const Item& parent, const std::u16string& handle) {
  const List list = List::DynamicCast(parent);
  if (!list) return nullptr;
  const auto found = std::ranges::find_if(
      list->GetItemList(), [&](const Item& child) { return ProxyOf(child) && ProxyOf(child)->GetHandle() == handle; });
  return found == list->GetItemList().end() ? nullptr : *found;
}

// Goes down through first children to the list that holds the leaves. Uncropped, the index is the
// place in that list; cropped, the leaf is found by its identifier, which is one higher: index 3
// is the leaf with identifier 4.
Item LeafWithIndex(const Item& entity, int32_t index, bool cropped) {
  List list = List::DynamicCast(entity);
  while (list && list->GetItem(0).IsKindOf<GJxDisplayList>()) list = List::DynamicCast(list->GetItem(0));
  if (!list) return nullptr;
  if (!cropped) return list->GetItem(index);
  const auto found = std::ranges::find_if(list->GetItemList(),
                                          [&](const Item& leaf) { return leaf && leaf->GetItemID() - 1 == index; });
  return found == list->GetItemList().end() ? nullptr : *found;
}

/// The outermost of an item and the lists above it that passes a test.
List Outermost(const Item& item, auto&& test) {
  List found;
  // Climbs to the root without stopping at a match, so that a higher match replaces a lower one.
  for (Item above = item; above; above = above->GetParent()) {
    if (test(above)) found = List::DynamicCast(above);
  }
  return found;
}

bool HasDrawableLeaf(const Item& item) {
  if (const List list = List::DynamicCast(item)) return std::ranges::any_of(list->GetItemList(), HasDrawableLeaf);
  return item.IsKindOf<GJxDisplayListCurve>() || item.IsKindOf<GJxDisplayListPoint>() ||
         item.IsKindOf<GJxDisplayListText>() || item.IsKindOf<GJxDisplayListPolyLine>() ||
         item.IsKindOf<GJxDisplayListPolyLineSet>();
}

}  // namespace

WNxPlwnKind KindOf(const Item& item) {
  return item.IsKindOf<GJxDisplayList>() ? static_cast<WNxPlwnKind>(item->GetItemID()) : WNxPlwnKind::kNone;
}

const KQxPlwnEntityProxy* GeometryProxyOf(const Item& item) {
  const KQxPlwnEntityProxy* const proxy = ProxyOf(item);
  return proxy && proxy->IsFlagOn(KQxPlwnEntityProxy::kGeometry) ? proxy : nullptr;
}

std::u16string HandleOf(const Item& item) { return ProxyOf(item) ? ProxyOf(item)->GetHandle() : u""; }

List GetUnderlayDisplayList(const Generator& generator) {
  const auto node = GJxSceneTagMap::Get().GetScene<KQxPlwnEntityNode>(generator);
  return node ? node->GetDisplayList() : nullptr;
}

// The reference must hold exactly one item, itself a list, or nothing is found. If a nested
// reference comes first in that inner list, the inner list is the answer with one transform; if
// block content comes first, that content is the answer and its own transform follows the outer
// one.
FoundItem EnterBlockReference(const Item& reference) {
  const List outer = List::DynamicCast(reference);
  const List inner = outer && outer->Size() == 1 ? List::DynamicCast(outer->GetItem(0)) : nullptr;
  if (!inner) return {};
  const OgmMatrix3d placement = inner->GetTransform().value_or(OgmMatrix3d());
  for (const Item& item : inner->GetItemList()) {
    if (KindOf(item) == WNxPlwnKind::kBlockReference) return {inner, {placement}};
    if (KindOf(item) == WNxPlwnKind::kBlockContent)
      return {item, {placement, item->GetTransform().value_or(OgmMatrix3d())}};
  }
  return {};
}

FoundItem GetDisplayListItem(const List& list, const WNxPlwnGeomPath& path) {
  if (!list || path.empty()) return {};
  FoundItem found{list};
  if (const auto own = list->GetTransform()) found.transforms.push_back(*own);
  for (const std::u16string& handle : path) {
    found.item = ChildWithHandle(found.item, handle);
    // The last handle is not entered, so a path that ends at a block reference gives the reference
    // itself and not its contents.
    if (&handle == &path.back() || KindOf(found.item) != WNxPlwnKind::kBlockReference) continue;
    const FoundItem block = EnterBlockReference(found.item);
    found.item = block.item;
    found.transforms.insert(found.transforms.end(), block.transforms.begin(), block.transforms.end());
  }
  return found;
}

FoundItem GetDisplayListItem(const Generator& generator, const WNxPlwnGeomPath& path, int32_t index) {
  FoundItem found = GetDisplayListItem(GetUnderlayDisplayList(generator), path);
  if (found.item && index >= 0) found.item = LeafWithIndex(found.item, index, generator->IsCropped());
  return found;
}

std::optional<OgmMatrix3d> GetDisplayListNetTransform(const Item& item) {
  if (!item || item->GetNetXform() == OgmMatrix3d()) return std::nullopt;
  return item->GetNetXform();
}

std::optional<OgmMatrix3d> GetDisplayListNetTransform(const Generator& generator, const WNxPlwnGeomPath& path) {
  const Item item = GetDisplayListItem(generator, path).item;
  return FindOwningGeomDisplayList(item, true) ? GetDisplayListNetTransform(item) : std::nullopt;
}

List FindOwningGeomDisplayList(const Item& item, bool onlyGeometry) {
  Item owner = item;
  while (owner && !IsEntityBoundary(owner)) owner = owner->GetParent();
  // Only the nearest entity is tested. If it is not geometry, an outer one that is will not be
  // tried instead.
  return (onlyGeometry ? GeometryProxyOf(owner) : ProxyOf(owner)) ? List::DynamicCast(owner) : nullptr;
}

List FindTopBlkRefDisplayList(const Item& item) {
  return Outermost(
      item, [](const Item& list) { return KindOf(list) == WNxPlwnKind::kBlockReference && IsEntityBoundary(list); });
}

WNxPlwnGeomPath GetGeomPath(const Item& item) {
  WNxPlwnGeomPath path;
  for (Item above = item; above; above = above->GetParent()) {
    // Block content is left out because GetDisplayListItem passes through it without using up a
    // handle; a path that named it could not be followed down again.
    if (IsEntityBoundary(above) && ProxyOf(above) && KindOf(above) != WNxPlwnKind::kBlockContent) {
      path.insert(path.begin(), HandleOf(above));
    }
  }
  return path;
}

uint32_t GetPlwnGeomDispItemIndexId(const Item& item, bool useIdentifier) {
  if (!item || item.IsKindOf<GJxDisplayList>()) return 0;
  // Identifiers count from 1, so identifier 5 gives index 4, the reverse of the match in
  // LeafWithIndex. An item whose identifier is 0 falls back to its place among its siblings.
  if (useIdentifier && item->GetItemID() > 0) return item->GetItemID() - 1;
  if (!item->GetParent()) return 0;
  const auto& siblings = item->GetParent()->GetItemList();
  return std::ranges::find(siblings, item) - siblings.begin();
}

Item GetSingleDisplayListLeaf(const Item& item) {
  const List list = List::DynamicCast(item);
  if (!list) return item;
  // Nested lists are followed as long as each holds one item; a list with none or several gives
  // null.
  return list->Size() == 1 ? GetSingleDisplayListLeaf(list->GetItem(0)) : nullptr;
}

bool FindAnyDisplayListEntity(const Generator& generator) { return HasDrawableLeaf(GetUnderlayDisplayList(generator)); }

List IsItemFromComplexDisplayList(const List& list) {
  return Outermost(list, [](const Item& above) {
    return KindOf(above) == WNxPlwnKind::kComplex || KindOf(above) == WNxPlwnKind::kComplexLeader;
  });
}

bool IsDisplayListClipped(const List& list) {
  const auto isClipped = [](const Item& item) {
    const List inner = List::DynamicCast(item);
    return inner ? IsDisplayListClipped(inner) : item && (item->GetFlags() & GJxDisplayListItem::kClipped) != 0;
  };
  return list && (list->Size() == 0 || std::ranges::any_of(list->GetItemList(), isClipped));
}

void FilterInvalidItemsRecurse(const Item& item, std::vector<Item>& items) {
  const List list = List::DynamicCast(item);
  if (!list) return;
  // Such a list is appended whole or, when clipped, not at all; its segments are not appended one
  // by one.
  if (IsPolylineKind(KindOf(list)) || IsCompoundKind(KindOf(list))) {
    if (!IsDisplayListClipped(list)) items.push_back(list);
    return;
  }
  for (const Item& child : list->GetItemList()) {
    // The first leaf stands for the entity. Returning here skips the rest of this list, so the
    // other leaves are not added as further entities.
    if (child && !child.IsKindOf<GJxDisplayList>()) return items.push_back(child);
    FilterInvalidItemsRecurse(child, items);
  }
}

}  // namespace KQxPlwnUnderlayUtil
