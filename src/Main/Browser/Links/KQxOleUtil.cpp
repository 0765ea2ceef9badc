/*
 * Finds, creates and removes the browser entries of a document's linked and embedded objects, and
 * collects the image nodes that show them in the scenes. The entries live in a folder under the
 * browser root, which is looked up by type on each call rather than remembered. Entry lookups go
 * through RootChildren and FirstOf; image lookups go through ImageSearch, which walks scene groups
 * and fills the caller's set. Removal has two routes: RemoveOleLinkEntry sends a change request
 * for a name, while RemoveEntryOf deletes directly for an item.
 */
#include "src/Main/Browser/Links/KQxOleUtil.h"

#include "host/Browser/OZxBrowserUtil.h"
#include "host/Database/ZObInterface.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleImages.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"
#include "src/Request/Browser/KQxDeleteOleLinkEmbedEntryRequest.h"

namespace {

// A gap anywhere between the document and its root entry gives an empty list.
QLxEntries RootChildren(const ZPxSceneDoc* doc, ZObRef<QLxEntry>* root = nullptr) {
  const auto manager = doc ? doc->GetBrowserMgr() : nullptr;
  const auto translator = manager ? manager->GetPathTranslator() : nullptr;
  const auto top = translator ? translator->RootEntry() : nullptr;
  // Written even when null, so that the caller can tell a missing root from one without children.
  if (root) *root = top;
  return top ? top->Children(QLxContext(translator->RootPath())) : QLxEntries();
}

// Entries of another type are skipped before `matches` is asked, so the predicate can rely on the
// type it is given.
template <class Entry>
ZObRef<Entry> FirstOf(const QLxEntries& entries, const auto& matches) {
  for (const auto& entry : entries) {
    if (const auto found = ZObRef<Entry>::DynamicCast(entry); found && matches(*found)) return found;
  }
  return nullptr;
}

// Compares the item object itself, not its number, unlike the entry lookup in
// FindCntrItemEntryFromBrowser.
bool IsImageOf(const ZObRef<GJxSceneNode>& node, const ZPxOleClientItem* item) {
  const auto image = ZObRef<KQxOleImageNode>::DynamicCast(node);
  return image && image->GetItem().Get() == item;
}

// Holds the state of one search, which may span several scenes. Results are added to the caller's
// set, which is not cleared first, so success is tracked in m_found and not by the size of the
// set.
class ImageSearch {
 public:
  ImageSearch(const ZPxOleClientItem* item, KQxOleUtil::ImageNodes& nodes, bool firstOnly)
      : m_item(item), m_nodes(nodes), m_firstOnly(firstOnly) {}

  // In first-only mode one match ends the search: each enclosing Search call tests this in its
  // loop and returns.
  bool Done() const { return m_found && m_firstOnly; }
  bool Found() const { return m_found; }

  void Add(const ZObRef<GJxSceneNode>& node) {
    m_nodes.insert(ZObRef<KQxOleImageNode>::DynamicCast(node));
    m_found = true;
  }

  void Search(const GJxGroupNode& group, bool descend) {
    // A scene graph can share a group between parents. Each group is searched once, which also
    // stops the recursion if groups form a cycle.
    if (!m_searched.insert(&group).second) return;
    // TODO(OZxDraftingInterop::GetImageNodes): an entity of a drawing underlay lists the image nodes it holds. Until
    // that service exists there is none to ask, and such an entity holds none.
    if (dynamic_cast<const KQxPlwnEntityNode*>(&group)) return;
    for (const auto& child : group.GetChildren()) {
      if (Done()) return;
      // A match is not searched any deeper, even if the image node is a group as well.
      if (IsImageOf(child, m_item)) {
        Add(child);
      } else if (const auto* const sub = ZObDynamicCast<GJxGroupNode>(child.Get()); sub && descend) {
        Search(*sub, true);
      }
    }
  }

 private:
  const ZPxOleClientItem* m_item;
  KQxOleUtil::ImageNodes& m_nodes;
  bool m_firstOnly;
  bool m_found = false;
  std::set<const GJxGroupNode*> m_searched;
};

}  // namespace

ZObRef<KQxOleLinkEmbedFolderEntry> KQxOleUtil::GetLinkEmbedFolder(ZPxSceneDoc* doc) {
  return FirstOf<KQxOleLinkEmbedFolderEntry>(RootChildren(doc), [](const auto&) { return true; });
}

// An existing folder is returned whatever its name; `name` serves only a new one. A new folder
// goes behind the representations folder, or else behind the model states folder. If neither
// exists, or the one found has no parent, it goes in front of the root's first child. Null means
// that there is no document or no browser root.
ZObRef<KQxOleLinkEmbedFolderEntry> KQxOleUtil::FindOrCreateLinkEmbedFolder(ZPxSceneDoc* doc,
                                                                          const std::u16string& name) {
  if (const auto folder = GetLinkEmbedFolder(doc)) return folder;
  if (!doc) return nullptr;
  ZObRef<QLxEntry> parent, sibling;
  bool before = false;
  if (const auto* const browser = GetInterface<OZxBrowserUtil>(doc->GetZObDb())) {
    sibling = browser->GetRepresentationsFolder();
    if (!sibling) sibling = browser->GetModelStatesFolder();
    if (sibling) parent = sibling->Parents().empty() ? nullptr : sibling->Parents().front();
  }
  if (!parent) {
    const QLxEntries children = RootChildren(doc, &parent);
    if (!parent) return nullptr;
    // Under a root without children there is no sibling, and the parent alone decides the place.
    sibling = children.empty() ? nullptr : children.front();
    before = true;
  }
  return ZObNew<KQxOleLinkEmbedFolderEntry>(doc->GetBrowserSegment(),
                                            KQxOleLinkEmbedEntry::GetOleLinkEmbedFolderEntryType(), name, parent,
                                            nullptr, sibling, before);
}

// `doc` is used unchecked; a folder obtained from FindOrCreateLinkEmbedFolder implies that there
// is one.
ZObRef<KQxOleLinkEmbedEntry> KQxOleUtil::CreateLinkEmbedEntry(ZPxSceneDoc* doc,
                                                              const ZObRef<KQxOleLinkEmbedFolderEntry>& folder,
                                                              const ZObRef<ZPxOleClientItem>& item,
                                                              const std::u16string& name) {
  return ZObNew<KQxOleLinkEmbedEntry>(doc->GetBrowserSegment(), item, KQxOleLinkEmbedEntry::GetOleLinkEmbedEntryType(),
                                      name, folder);
}

void KQxOleUtil::CreateBrowserEntriesForOleNodes(ZPxSceneDoc* doc, const ImageNodes& nodes) {
  for (const auto& node : nodes) {
    if (!node || !node->GetItem()) continue;
    const ZObRef<ZPxOleClientItem> item = node->GetItem();
    const std::u16string name = item->GetDisplayName(false);
    if (const auto folder = FindOrCreateLinkEmbedFolder(doc, name)) CreateLinkEmbedEntry(doc, folder, item, name);
  }
}

// Matches by item number, so the entry found may hold another item object with the same number;
// RemoveEntryOf therefore compares the item too. A null item leaves both outputs as they were.
// Otherwise both are overwritten, and `folder` can be set while `entry` is null.
void KQxOleUtil::FindCntrItemEntryFromBrowser(const ZPxOleClientItem* item, ZObRef<KQxOleLinkEmbedEntry>& entry,
                                              ZObRef<KQxOleLinkEmbedFolderEntry>& folder) {
  if (!item) return;
  entry = nullptr;
  folder = GetLinkEmbedFolder(item->GetDocument());
  if (!folder) return;
  const uint32_t number = item->GetItemNumber();
  entry = FirstOf<KQxOleLinkEmbedEntry>(folder->Children(), [number](const KQxOleLinkEmbedEntry& candidate) {
    // The entry of a deleted item yields null here and is passed over.
    const auto held = candidate.GetCntrItem();
    return held && held->GetItemNumber() == number;
  });
}

// A given group limits the search to its direct children. Without one, the scenes that belong to
// the item's document are searched to full depth, and a scene node may itself be the image.
// Returns whether this call found a node, whatever `nodes` held before.
bool KQxOleUtil::GetImageNodes(const ZPxOleClientItem* item, ImageNodes& nodes, bool firstOnly,
                               const ZObRef<GJxGroupNode>& group) {
  if (!item) return false;
  ImageSearch search(item, nodes, firstOnly);
  if (group) {
    search.Search(*group, false);
    return search.Found();
  }
  const ZPxSceneDoc* const doc = item->GetDocument();
  if (!doc) return false;
  for (const auto& scene : GJxDataUtil::GetSceneTagMap().GetScenes()) {
    if (search.Done()) break;
    if (!scene || ZPxSceneDoc::Of(scene) != doc) continue;
    if (IsImageOf(scene, item)) {
      search.Add(scene);
    } else if (const auto* const root = ZObDynamicCast<GJxGroupNode>(scene.Get())) {
      search.Search(*root, true);
    }
  }
  return search.Found();
}

// Compares the entry's own name, not the current name that it may show, and acts on the first
// match only. An empty name matches nothing.
void KQxOleUtil::RemoveOleLinkEntry(ZPxSceneDoc* doc, const std::u16string& name) {
  const auto folder = GetLinkEmbedFolder(doc);
  if (!folder || name.empty()) return;
  const auto entry = FirstOf<QLxFixedEntry>(folder->Children(QLxContext()),
                                            [&name](const QLxFixedEntry& candidate) { return candidate.Name() == name; });
  if (!entry) return;
  const auto* const linked = ZObDynamicCast<KQxOleLinkEmbedEntry>(entry.Get());
  KQxDeleteOleLinkEmbedEntryRequest request(linked ? linked->GetCntrItem() : nullptr, false);
  (void)doc->ProcessChangeRequest(request);
}

void KQxOleUtil::RemoveEntryOf(const ZPxOleClientItem& item) {
  ZObRef<KQxOleLinkEmbedEntry> entry;
  ZObRef<KQxOleLinkEmbedFolderEntry> folder;
  FindCntrItemEntryFromBrowser(&item, entry, folder);
  // The lookup went by number, so the entry is deleted only if it holds this very item.
  if (entry && entry->GetCntrItem().Get() == &item) ZOb::Delete(entry);
  if (!folder) return;
  // The document cannot be null here, because the folder was found through it.
  const auto manager = item.GetDocument()->GetBrowserMgr();
  const auto translator = manager ? manager->GetPathTranslator() : nullptr;
  const QLxContext context = translator ? QLxContext(translator->RootPath().Child(folder)) : QLxContext();
  // Tested after the deletion, so that the folder goes with its last entry. It is also reached
  // when no entry matched, and then clears away a folder that was already empty.
  if (folder->Children(context).empty()) ZOb::Delete(folder);
}
