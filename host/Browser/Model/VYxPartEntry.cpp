/*
 * Keeps the entries of a design unit in step with the history of its nodes. Create mirrors the
 * nodes already there, and OnEvent mirrors a node when it is placed and touches the entries of the
 * nodes that the event names. Mirror decides whether a node has an entry; Place then puts it under
 * its parent entry, next to the nearest neighbour already placed, and calls Mirror again if the
 * parent node has no entry yet.
 */
#include "host/Browser/Model/VYxPartEntry.h"

#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"

ZOB_DEFINE(VYxPartEntry);

namespace {

const QLxFixedEntryType partType(u"Part", {.kind = QLxEntryKind::kPart, .renameable = true});
const QLxFixedEntryType assemblyType(u"Assembly", {.kind = QLxEntryKind::kAssembly, .renameable = true});

/// The first parent is the one that the history gives an entry; others only list it.
ZObRef<QLxEntry> HolderOf(const ZObRef<QLxEntry>& entry) {
  return entry->ParentsFromSameDb().empty() ? nullptr : entry->ParentsFromSameDb().front();
}

/// The entry itself, or the outermost of the folders around it that does not also hold `other`.
ZObRef<QLxEntry> OutermostApartFrom(ZObRef<QLxEntry> entry, const ZObRef<QLxEntry>& other) {
  // Say the entry is in folder F, F is in G, and `other` is in G but not in F. The walk climbs to
  // F and stops there, because G holds both.
  while (QLxBrowserUtil::IsUserFolder(HolderOf(entry)) && !QLxEntry::IsSameParentChildEntry(other, HolderOf(entry))) {
    entry = HolderOf(entry);
  }
  return entry;
}

}  // namespace

ZObRef<VYxPartEntry> VYxPartEntry::Create(const ZObRef<WNxDesignUnit>& unit, QLxEntryKind kind) {
  const auto manager = QLxDocManager::Of(ZOb::DatabaseOf(unit));
  const auto root =
      ZObNew<VYxPartEntry>(manager->Segment(), kind == QLxEntryKind::kPart ? partType : assemblyType, unit);
  manager->GetPathTranslator()->SetRootEntry(root);
  // History order matters: each node can then find the ones before it already placed.
  for (const auto& node : WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(unit->GetFragment())) root->Mirror(node);
  return root;
}

std::u16string VYxPartEntry::EditableText(const QLxContext&) const {
  const auto unit = ZObRef<WNxDesignUnit>::DynamicCast(Subject());
  return unit ? unit->GetName() : Name();
}

bool VYxPartEntry::OnEvent(const ZObEvent& event) {
  const auto* const news = dynamic_cast<const WNxNodeEvent*>(&event);
  if (!news || !news->GetNode()) return VYxEntryBase::OnEvent(event);

  // Mirroring comes first because it may create or delete the entry, which is therefore looked up
  // afresh for the touch.
  if (event.Event() == WNxNodeEvent::kPlaced) Mirror(news->GetNode());
  if (const auto entry = EntryOf(news->GetNode())) entry->Touch(kName | kState);
  for (const auto& node : news->GetNodes()) {
    if (const auto entry = EntryOf(node)) entry->Touch(kState);
  }
  return true;
}

ZObRef<VYxEntryBase> VYxPartEntry::EntryOf(const ZObRef<WNxNode>& node) const {
  return ZObRef<VYxEntryBase>::DynamicCast(QLxDocManager::Of(ZOb::DatabaseOf(this))->GetEntryOf(node));
}

void VYxPartEntry::Mirror(const ZObRef<WNxNode>& node) {
  auto entry = EntryOf(node);
  // Entries that do not follow the history are neither moved nor removed here, even when their
  // node is hidden.
  if (entry && !entry->FollowsHistory()) return;

  if (node->IsBrowserVisible()) {
    if (!entry) entry = VYxEntryFactory::CreateEntry(Segment(), node);
    // There is still no entry if the factory answered null, as it does for base geometry.
    if (entry) Place(entry);
  } else if (entry) {
    entry->DissolveIntoParents();
    ZOb::Delete(entry);
  }
}

void VYxPartEntry::Place(const ZObRef<VYxEntryBase>& entry) {
  const auto node = entry->Node();
  const auto parentNode = WNxBrowserUtil::GetBrowserParent(node);
  if (parentNode && !EntryOf(parentNode)) Mirror(parentNode);
  // Falls back to the root when there is no parent node, or when mirroring it made no entry, as
  // for a hidden one.
  const ZObRef<QLxEntry> parent = EntryOf(parentNode) ? EntryOf(parentNode) : this;

  // Nodes that move together are told in their order, so the one before has already found its place. The history is
  // walked from the node itself, which a new node ends, so that adding one looks at its neighbours only.
  const auto firstPlaced = [&](auto sibling, auto end) -> ZObRef<QLxEntry> {
    for (; sibling != end; ++sibling) {
      if (WNxBrowserUtil::GetBrowserParent(*sibling) != parentNode) continue;
      const auto other = EntryOf(*sibling);
      // A neighbour must be held by the parent itself or by a user folder; entries that do not
      // follow the history say nothing about order.
      if (other && other->FollowsHistory() && IsSameParentChildEntry(other, parent) &&
          (HolderOf(other) == parent || QLxBrowserUtil::IsUserFolder(HolderOf(other)))) {
        return other;
      }
    }
    return {};
  };
  const WNxNodes& history = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(node->GetFragment());
  const auto found = std::find(history.rbegin(), history.rend(), node);
  // A node outside the history gives no position, so its entry stays where it was, or without a
  // parent if it is new.
  if (found == history.rend()) return;
  // A reverse iterator's base is one past its element, so stepping back gives the node itself. In
  // A, B, N with N found, base() is the end, `place` is N, and the backward search starts at B.
  const auto place = std::prev(found.base());
  const auto previous = firstPlaced(std::make_reverse_iterator(place), history.rend());
  const auto next = firstPlaced(place + 1, history.end());

  if (const auto holder = HolderOf(entry)) holder->RemoveChild(entry);
  if (previous || next) {
    // If the previous neighbour is in folder F and the next is not, the entry goes after F; if F
    // holds both, it goes inside F, right after the previous one. With only a next neighbour there
    // is nothing to stop at, so the entry goes before its outermost user folder.
    const auto neighbour = previous ? OutermostApartFrom(previous, next) : OutermostApartFrom(next, {});
    HolderOf(neighbour)->AddChild(entry, neighbour, previous ? QLxPlacement::kAfter : QLxPlacement::kBefore);
  } else {
    parent->AddChild(entry);
  }
}
