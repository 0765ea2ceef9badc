/*
 * Decides whether dragged browser entries may be dropped at a place, and turns an accepted drop
 * into a change request. A drop at a user folder is left to the folder utilities, while any other
 * becomes a VYxReorderFeaturesRequest. That request moves the nodes in the history first and their
 * browser entries second, then updates the model. It can also be written to a transcript and read
 * back from it.
 */
#include "app/Browser/VYxFeatureReorderHandler.h"

#include "app/Browser/VYxReorderMessages.h"
#include "host/Browser/Model/VYxEntryBase.h"
#include "host/Browser/QLxBrowserUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "src/Main/Browser/KQxReorderHandlers.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"

namespace {

namespace FolderUtil = SrvKQxBrowserFolderUtil;
using DropZone = IKQxReorderHandler::EDropLocationType;
using Location = WNxBrowserUtil::EInsertionLocationType;

// Used both to write the request and to register it, so a recorded line finds its way back to this
// class.
constexpr std::u16string_view kReorder = u"Reorder Features";

/// Moves nodes to just before or after another, and their entries to just beside its entry, in whatever folder that is.
class VYxReorderFeaturesRequest : public ZPxChangeRequest {
 public:
  // The defaults allow an empty request, which InitFromTranscript then fills.
  explicit VYxReorderFeaturesRequest(WNxNodes nodes = {}, ZObRef<WNxNode> anchor = {}, bool before = false)
      : ZPxChangeRequest(kReorderFeaturesIdentity), m_nodes(std::move(nodes)), m_anchor(anchor), m_before(before) {}

  HBxResult Script(ZPxSceneDoc* doc) override {
    return ZPxRecordWriter(doc, kReorder)
        .Put(u"Nodes", m_nodes)
        .Put(u"Anchor", m_anchor)
        .Put(u"Before", m_before)
        .Write();
  }

  // The keys must match those that Script writes.
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override {
    return ZPxRecordReader(line).Get(u"Nodes", m_nodes).Get(u"Anchor", m_anchor).Get(u"Before", m_before).Result();
  }

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override {
    // If the history refuses the move, this returns before any browser entry has changed.
    HBX_TRY(WNxBrowserUtil::Reorder(m_nodes, m_anchor, m_before ? Location::kBefore : Location::kAfter));
    // The nodes come in the order they were picked, but the entries must follow the history. Nodes
    // picked with ids 7 and 4 are sorted to 4 and 7, and their entries are placed in that order.
    std::ranges::sort(m_nodes, {}, [](const auto& node) { return node->GetChronoId(); });
    QLxEntries entries;
    for (const auto& node : m_nodes) entries.push_back(doc->GetEntryOf(node));
    QLxBrowserUtil::MoveBeside(entries, doc->GetEntryOf(m_anchor), QLxPlacement{m_before});
    return m_anchor->GetOwner()->Update();
  }

  WNxNodes m_nodes;
  ZObRef<WNxNode> m_anchor;
  bool m_before;
};

const ZPxRequestRegistration<VYxReorderFeaturesRequest> registration{kReorder};

/// Null unless the path leads to a node at the top of a history.
ZObRef<WNxNode> NodeOf(const QLxAbsPath& path) {
  const auto entry = ZObRef<VYxEntryBase>::DynamicCast(path.Entry());
  const auto node = entry && entry->FollowsHistory() ? entry->Node() : nullptr;
  // A node with a browser parent is not at the top and gives null. For a null node both branches
  // give null.
  return WNxBrowserUtil::GetBrowserParent(node) ? nullptr : node;
}

// Nulls are kept, so there is one node for each path and an unsuitable path still shows in the
// result.
WNxNodes NodesOf(const QLxAbsPaths& paths) {
  WNxNodes nodes;
  std::ranges::transform(paths, std::back_inserter(nodes), NodeOf);
  return nodes;
}

// A drop onto an entry is never a place beside it, so it is refused before the history is asked.
bool CanGoBeside(const QLxAbsPaths& sources, const QLxAbsPath& destination, DropZone zone) {
  return zone != DropZone::kOnto && WNxBrowserUtil::CanReorder(NodesOf(sources), NodeOf(destination),
                                                               FolderUtil::ConvertDropZoneToInsertType(zone));
}

}  // namespace

bool VYxFeatureReorderHandler::CanHandle(const QLxAbsPaths& paths) const {
  // The test for emptiness is needed because all_of is true for an empty list.
  return !paths.empty() && std::ranges::all_of(NodesOf(paths), &ZObRefBase::IsLoaded);
}

bool VYxFeatureReorderHandler::CanSourceReorder(ZPxSceneDoc* doc, const QLxAbsPaths& sources) const {
  return KQxReorderUtil::AreSubjectsIn(doc, sources);
}

bool VYxFeatureReorderHandler::CanReorderToDest(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                                const QLxAbsPath& destination, EDropLocationType location) const {
  // These checks hold for both kinds of destination: it must lie in the same document, and the
  // folders involved must allow the change.
  if (ZPxSceneDoc::Of(destination.Entry()) != doc || !FolderUtil::CanAllowAddRemove(sources, destination, location)) {
    return false;
  }
  return QLxBrowserUtil::IsUserFolder(destination.Entry())
             ? FolderUtil::CanReorderToFolder(doc, *this, destination, sources, location)
             : CanGoBeside(sources, destination, location);
}

ZPxProcessChangeRequestInfo VYxFeatureReorderHandler::GetReorderRequestInfo(ZPxSceneDoc* doc,
                                                                            const QLxAbsPaths& sources,
                                                                            const QLxAbsPath& destination,
                                                                            EDropLocationType location) const {
  if (QLxBrowserUtil::IsUserFolder(destination.Entry())) {
    return FolderUtil::GetReorderToFolderRequestInfo(doc, *this, destination, sources, location);
  }
  // Asked again here, so that a drop which cannot be made gives an empty request info. As this
  // rules out kOnto, a location other than kBefore can be read as after.
  if (!CanGoBeside(sources, destination, location)) return {};
  return {MakeSmart<VYxReorderFeaturesRequest>(NodesOf(sources), NodeOf(destination), location == DropZone::kBefore),
          doc};
}
