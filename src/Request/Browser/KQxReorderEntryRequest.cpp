#include "src/Request/Browser/KQxReorderEntryRequest.h"

#include <ranges>

#include "host/Browser/Model/VYxEntryBase.h"
#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

using Paths = KQxTranscriptUtil::ScriptAbsPath;

constexpr std::u16string_view kName = u"ReorderEntryRequest";
const ZPxRequestRegistration<KQxReorderEntryRequest> registration{kName};

/// What really holds `entry` when it is shown under `parent`: an occurrence stands for the root of the placed document.
ZObRef<QLxEntry> Holder(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& entry) {
  const ZObDatabase* const database = ZOb::DatabaseOf(entry);
  if (!parent || ZOb::DatabaseOf(parent) == database) return parent;
  const auto manager = QLxDocManager::Of(database);
  return manager ? manager->GetRoot().Entry() : nullptr;
}

ZObRef<QLxEntry> Holder(const QLxAbsPath& path) { return Holder(path.Parent().Entry(), path.Entry()); }

// TODO(QHxDocUtil::GetLODFactorySceneDoc): the entries of a level-of-detail member are moved in its factory instead,
// and the members are then brought up to date.
HBxResult Move(const QLxAbsPath& source, const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& sibling,
               QLxPlacement placement) {
  const auto entry = source.Entry(), oldParent = Holder(source);
  const bool fits =
      parent && ZOb::DatabaseOf(parent) == ZOb::DatabaseOf(entry) && !QLxEntry::IsSameParentChildEntry(parent, entry);
  if (!fits || !oldParent || !oldParent->RemoveChild(entry)) return HBxError(kCannotReorderEntries);
  // An entry with several parents may be under the new one already.
  if (!parent->AddChild(entry, sibling, placement)) parent->MoveChild(entry, sibling, placement);
  return {};
}

/// The node of an entry that stands at the top of the history, where its place in the browser is its place in time.
ZObRef<WNxNode> HistoryNodeOf(const ZObRef<QLxEntry>& entry) {
  const auto shown = ZObRef<VYxEntryBase>::DynamicCast(entry);
  const auto node = shown && shown->FollowsHistory() ? shown->Node() : nullptr;
  return node && !WNxBrowserUtil::GetBrowserParent(node) ? node : nullptr;
}

/// The history nodes of `entry` and of what the user folders in it hold, in the order that the browser shows them.
void CollectHistory(const ZObRef<QLxEntry>& entry, WNxNodes& nodes) {
  if (const auto node = HistoryNodeOf(entry)) return nodes.push_back(node);
  if (!QLxBrowserUtil::IsUserFolder(entry)) return;
  for (const auto& child : entry->Children()) CollectHistory(child, nodes);
}

/// What the browser shows of a history, in its order.
WNxNodes ShownHistory(const QLxDocManager& manager) {
  WNxNodes shown;
  for (const auto& entry : manager.GetRoot().Entry()->Children()) CollectHistory(entry, shown);
  return shown;
}

/// The last of `shown` that comes before `node` in time, or null.
ZObRef<WNxNode> LastShownBefore(const ZObRef<WNxNode>& node, const WNxNodes& shown) {
  const WNxNodes& history = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(node->GetFragment());
  const auto before = std::find_if(std::make_reverse_iterator(std::ranges::find(history, node)), history.rend(),
                                   [&](const auto& other) { return std::ranges::find(shown, other) != shown.end(); });
  return before == history.rend() ? nullptr : *before;
}

/// The end of the part tells the user where the history stops, so its entry may not stand elsewhere than its node. A
/// request moves the entry only; once the whole change is made, and the features that were to move with it have moved,
/// the node follows: behind the last node shown in front of the entry, or to the start.
class StopNodeFollowsItsEntry : public ZObTxnBulletin {
 public:
  explicit StopNodeFollowsItsEntry(ZObRef<QLxEntry> entry)
      : ZObTxnBulletin(ZOb::DatabaseOf(entry)), m_entry(std::move(entry)) {}

  void PreCommit() override {
    const auto stop = HistoryNodeOf(m_entry);
    const auto manager = QLxDocManager::Of(ZOb::DatabaseOf(m_entry));
    if (!stop || !manager) return;
    const WNxNodes shown = ShownHistory(*manager);
    const auto at = std::ranges::find(shown, stop);
    if (at == shown.end() || shown.size() < 2) return;
    const ZObRef<WNxNode> previous = at == shown.begin() ? nullptr : *std::prev(at);
    if (previous == LastShownBefore(stop, shown)) return;

    using Location = WNxBrowserUtil::EInsertionLocationType;
    const Place place(m_entry);
    const HBxResult moved = previous ? WNxBrowserUtil::Reorder({stop}, previous, Location::kAfter)
                                     : WNxBrowserUtil::Reorder({stop}, *std::next(at), Location::kBefore);
    if (moved.Failed()) return;
    // The entry has followed its node to its neighbours of the model; it goes back to where it was put.
    place.PutBack(m_entry);
    (void)stop->GetOwner()->Update();
  }
  void Undo() override {}
  void Redo() override {}

 private:
  /// Where an entry lies among the children of the entry that holds it.
  struct Place {
    explicit Place(const ZObRef<QLxEntry>& entry) : holder(entry->ParentsFromSameDb().front()) {
      const QLxEntries children = holder->Children();
      const auto at = std::ranges::find(children, entry);
      if (at != children.begin()) previous = *std::prev(at);
    }
    /// A null previous sibling puts it first.
    void PutBack(const ZObRef<QLxEntry>& entry) const {
      entry->ParentsFromSameDb().front()->RemoveChild(entry);
      holder->AddChild(entry, previous, QLxPlacement::kAfter);
    }

    ZObRef<QLxEntry> holder, previous;
  };

  ZObRef<QLxEntry> m_entry;
};

}  // namespace

KQxReorderEntryRequest::KQxReorderEntryRequest(QLxAbsPaths sources, QLxAbsPath destination, Location location)
    : ZPxChangeRequest(kReorderEntriesIdentity),
      m_sources(std::move(sources)),
      m_destination(std::move(destination)),
      m_location(location) {}

HBxResult KQxReorderEntryRequest::ValidateInputs(ZPxSceneDoc*) {
  return !m_sources.empty() && m_destination.IsValid() ? HBxResult() : HBxError(kCannotReorderEntries);
}

HBxResult KQxReorderEntryRequest::_Execute(ZPxSceneDoc*) {
  if (!std::ranges::all_of(m_sources, &QLxAbsPath::IsValid)) return HBxError(kCannotReorderEntries);
  // Not in `CacheInputStrings`, which comes before the paths have been fixed up.
  HBX_TRY(CacheInputs(ZPxRecordWriter()
                          .With(Paths::Writing(u"Entries", m_sources))
                          .With(Paths::Writing(u"InsertAtEntry", m_destination))));

  for (const QLxAbsPath& source : m_sources) {
    if (HistoryNodeOf(source.Entry()).IsKindOf<WNxStopNode>()) {
      ZObTxnMgr::Post(std::make_unique<StopNodeFollowsItsEntry>(source.Entry()));
    }
  }
  if (m_location == Location::kBefore || m_location == Location::kAfter) return MoveBeside();
  return m_location == Location::kUnder ? MoveInto() : HBxResult();
}

HBxResult KQxReorderEntryRequest::MoveBeside() const {
  const bool before = m_location == Location::kBefore;
  ZObRef<QLxEntry> sibling = m_destination.Entry();
  for (const QLxAbsPath& source : m_sources) {
    if (source.Entry() == m_destination.Entry()) continue;
    HBX_TRY(Move(source, Holder(m_destination), sibling, before ? QLxPlacement::kBefore : QLxPlacement::kAfter));
    if (!before) sibling = source.Entry();
  }
  return {};
}

HBxResult KQxReorderEntryRequest::MoveInto() const {
  for (const QLxAbsPath& source : m_sources | std::views::reverse) {
    HBX_TRY(Move(source, Holder(m_destination.Entry(), source.Entry()), {}, QLxPlacement::kAfter));
  }
  return {};
}

HBxResult KQxReorderEntryRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kName).Append(GetCachedInputString()).Put(u"InsertType", m_location).Write();
}

HBxResult KQxReorderEntryRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line)
      .With(Paths::Reading(u"Entries", m_sources))
      .With(Paths::Reading(u"InsertAtEntry", m_destination))
      .Get(u"InsertType", m_location)
      .Result();
}

KQxReorderEntryRequestWithPathFixup::KQxReorderEntryRequestWithPathFixup(QLxAbsPaths sources, QLxAbsPath destination,
                                                                         Location location, bool usedNext,
                                                                         QLxAbsPath neighbour)
    : KQxReorderEntryRequest(std::move(sources), std::move(destination), location),
      m_usedNext(usedNext),
      m_neighbour(std::move(neighbour)) {}

// Entries keep their identity when the model is reordered, so the paths of the neighbour and the destination still
// hold.
HBxResult KQxReorderEntryRequestWithPathFixup::_Execute(ZPxSceneDoc* doc) {
  QLxAbsPath path = m_neighbour;
  for (QLxAbsPath& source : m_sources) {
    source = path =
        m_usedNext ? QLxBrowserUtil::GetPrevSiblingEntryPath(path) : QLxBrowserUtil::GetNextSiblingEntryPath(path);
  }
  if (m_usedNext) std::ranges::reverse(m_sources);
  return KQxReorderEntryRequest::_Execute(doc);
}
