/*
 * Decides whether dragged browser entries may be dropped somewhere and builds the request that
 * moves them. `KQxReorderUtil::GetReorderHandler` asks the document's reorder service for the
 * first handler that accepts the entries. The folder handler deals with the folders itself, opens
 * them with `ExpandFolders` and asks for another handler for what they hold, so the rules for the
 * contents stay with that handler. The design view handler covers drags made up of design views
 * alone. Without a suitable handler a check answers false and a request comes back empty.
 */
#include "src/Main/Browser/KQxReorderHandlers.h"

#include <ranges>

#include "host/Browser/OZxBrowserUtil.h"
#include "host/Browser/QLxBrowserUtil.h"
#include "host/Framework/DesignViews/OZxDesignViewRequests.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Requests/ZPxCompositChangeRequest.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/Browser/KQxUserFolderFixedEntry.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "src/Request/Browser/KQxReorderEntryRequest.h"

namespace {

namespace FolderUtil = SrvKQxBrowserFolderUtil;
using Location = WNxBrowserUtil::EInsertionLocationType;

bool IsFolder(const QLxAbsPath& path) { return QLxBrowserUtil::IsUserFolder(path.Entry()); }

// Folders created through the API are left out, so the test on the neighbouring entry in
// `CanReorderToDest` does not apply to them.
bool IsFolderOfUser(const QLxAbsPath& path) {
  const auto folder = ZObRef<KQxUserFolderFixedEntry>::DynamicCast(path.Entry());
  return folder && !folder->IsAPICreated();
}

/// Dragged entries, taken apart so that they can be put together again elsewhere.
struct DraggedTree {
  explicit DraggedTree(const QLxAbsPaths& sources) { Take({}, sources); }

  // The whole level is recorded before any folder in it is entered. With sources F, which holds a
  // and G, and c, where G holds b, the null entry gets F and c, F gets a and G, G gets b, and
  // `folders` becomes F, G.
  void Take(const ZObRef<QLxEntry>& parent, const QLxAbsPaths& paths) {
    if (paths.empty()) return;
    for (const QLxAbsPath& path : paths) {
      children[parent].push_back(path.Entry());
      if (IsFolder(path)) folders.push_back(path);
    }
    for (const QLxAbsPath& path : paths) {
      if (IsFolder(path)) Take(path.Entry(), QLxBrowserUtil::GetBrowserChildrenPaths(path));
    }
  }

  /// The former children of `parent`, once they all lie under `level`.
  QLxAbsPaths ChildrenAt(const QLxAbsPath& level, const ZObRef<QLxEntry>& parent) {
    QLxAbsPaths paths;
    // An empty folder was never given a list, so the lookup adds an empty one and the result has
    // no paths.
    for (const auto& child : children[parent]) paths.push_back(level.Child(child));
    return paths;
  }

  /// Each after the one that holds it.
  QLxAbsPaths folders;
  /// The null entry has the sources themselves.
  std::map<ZObRef<QLxEntry>, QLxEntries> children;
};

ZObRef<ZPxDesignView> ViewOf(const QLxAbsPath& path) {
  return path.Entry() ? ZObRef<ZPxDesignView>::DynamicCast(path.Entry()->Subject()) : nullptr;
}

}  // namespace

// One folder is enough, so a mixed drag of folders and other entries is handled here as well.
bool KQxFolderReorderHandler::CanHandle(const QLxAbsPaths& paths) const { return std::ranges::any_of(paths, IsFolder); }

bool KQxFolderReorderHandler::CanSourceReorder(ZPxSceneDoc* doc, const QLxAbsPaths& sources) const {
  for (const QLxAbsPath& source : sources) {
    // A single folder that forbids reordering stops the whole drag.
    if (IsFolder(source) && !QLxEntryCast<IQLxFolderEntry>(source)->AllowReorder()) return false;
  }
  const QLxAbsPaths contents = KQxReorderUtil::ExpandFolders(sources);
  // Only empty folders are being dragged, so there are no contents whose handler could object.
  if (contents.empty()) return true;
  const IKQxReorderHandler* const handler = KQxReorderUtil::GetReorderHandler(doc, contents);
  return handler && handler->CanSourceReorder(doc, contents);
}

bool KQxFolderReorderHandler::CanReorderToDest(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                               const QLxAbsPath& destination, EDropLocationType location) const {
  if (destination.IsEmpty()) return false;
  for (const QLxAbsPath& source : sources) {
    // Entries cannot be moved from one document to another by reordering.
    if (ZPxSceneDoc::Of(source.Entry()) != ZPxSceneDoc::Of(destination.Entry())) return false;
    // A folder dropped into its own subtree would have to contain itself.
    if (IsFolder(source) && FolderUtil::IsInSubtree(destination, source)) return false;
  }
  if (!FolderUtil::CanAllowAddRemove(sources, destination, location)) return false;

  // The contents stay in their folders, whatever those allow.
  const DraggingFolderContext unrestricted(false);
  // The context above is a local object that lives until the function returns, so it covers all
  // the checks from here on, but not `CanAllowAddRemove`, which has already run.
  if (IsFolder(destination)) return FolderUtil::CanReorderToFolder(doc, *this, destination, sources, location);
  if (std::ranges::any_of(sources, IsFolderOfUser)) {
    // A user's own folder may stand beside an entry only if that entry could itself lie in a
    // folder.
    const auto* const neighbour = QLxEntryCast<IQLxCanBeInFolderEntry>(destination);
    if (!neighbour || !neighbour->AllowInFolder()) return false;
  }
  const QLxAbsPaths contents = KQxReorderUtil::ExpandFolders(sources);
  if (contents.empty()) return true;
  const IKQxReorderHandler* const handler = KQxReorderUtil::GetReorderHandler(doc, contents);
  return handler && handler->CanReorderToDest(doc, contents, destination, location);
}

// First the contents and the folders all move beside the destination; then the tree is put together there.
ZPxProcessChangeRequestInfo KQxFolderReorderHandler::GetReorderRequestInfo(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                                                           const QLxAbsPath& destination,
                                                                           EDropLocationType location) const {
  // A drop on a folder has its own request. What follows deals only with a drop at an entry that
  // is not a folder.
  if (IsFolder(destination))
    return FolderUtil::GetReorderToFolderRequestInfo(doc, *this, destination, sources, location);

  const auto composite = MakeSmart<ZPxGenericCompositeRequest>(kReorderFoldersIdentity);
  ZPxProcessChangeRequestInfo info(composite, doc);
  if (const QLxAbsPaths contents = KQxReorderUtil::ExpandFolders(sources); !contents.empty()) {
    const IKQxReorderHandler* const handler = KQxReorderUtil::GetReorderHandler(doc, contents);
    // The request is all or nothing: if the contents have no handler, or their request is not
    // accepted below, the folders are not moved either.
    if (!handler) return {};
    const ZPxProcessChangeRequestInfo inner = handler->GetReorderRequestInfo(doc, contents, destination, location);
    if (!composite->AddRequest(inner.GetRequest())) return {};
    info.AlsoAllowAs(inner);
  }

  const auto move = [&](const QLxAbsPaths& paths, const QLxAbsPath& target, Location where) {
    // Empty lists are left out, so an empty folder adds no request without entries.
    if (!paths.empty()) composite->AddRequest(MakeSmart<KQxReorderEntryRequest>(paths, target, where));
  };
  // The tree is recorded before anything has moved. The paths in the later requests describe where
  // entries will be once the earlier requests are done, so the requests depend on their order.
  DraggedTree tree(sources);
  const Location where = FolderUtil::ConvertDropZoneToInsertType(location);
  // A drop under the destination makes the destination the parent of the moved entries. Otherwise
  // they become its siblings and share its parent.
  const QLxAbsPath level = where == Location::kUnder ? destination : destination.Parent();
  move(tree.folders, destination, where);
  // Moves the dragged sources once more as one list, so that folders and other entries are
  // together again in their former order.
  move(tree.ChildrenAt(level, {}), destination, where);
  // Inner folders are filled before outer ones. With F holding G, G gets its children while it
  // still lies directly under `level`, and only then goes into F. In the opposite order G would
  // already be inside F, and the path `level.Child(G)` would no longer lead to it.
  for (const QLxAbsPath& folder : tree.folders | std::views::reverse) {
    move(tree.ChildrenAt(level, folder.Entry()), level.Child(folder.Entry()), Location::kUnder);
  }
  return info;
}

bool KQxDesignViewRepReorderHandler::CanHandle(const QLxAbsPaths& paths) const {
  // The emptiness test is needed because `all_of` is true for an empty list.
  return !paths.empty() && std::ranges::all_of(paths, [](const QLxAbsPath& path) {
    return OZxBrowserUtil::GetEntryType(path.Entry()) == QLxEntryKind::kDesignView && ViewOf(path);
  });
}

bool KQxDesignViewRepReorderHandler::CanSourceReorder(ZPxSceneDoc* doc, const QLxAbsPaths& sources) const {
  return KQxReorderUtil::AreSubjectsIn(doc, sources);
}

bool KQxDesignViewRepReorderHandler::CanReorderToDest(ZPxSceneDoc* doc, const QLxAbsPaths& sources,
                                                      const QLxAbsPath& destination, EDropLocationType) const {
  // The destination has to be a design view in the same document and not one of the dragged views.
  // The dragged views have to be contiguous, and the drop location plays no part in the decision.
  return CanHandle({destination}) && std::ranges::count(sources, destination) == 0 &&
         ZPxSceneDoc::Of(destination.Entry()) == doc && QLxBrowserUtil::IsContiguous(sources);
}

ZPxProcessChangeRequestInfo KQxDesignViewRepReorderHandler::GetReorderRequestInfo(ZPxSceneDoc* doc,
                                                                                  const QLxAbsPaths& sources,
                                                                                  const QLxAbsPath& destination,
                                                                                  EDropLocationType location) const {
  const auto* const requests = GetStaticInterface<OZxDesignViewRequests>();
  // Without the design view service, or a view to place the others by, the empty info says that
  // there is no request.
  if (!requests || !ViewOf(destination)) return {};
  ZObRefVect<ZPxDesignView> views;
  for (const QLxAbsPath& source : sources) {
    if (const auto view = ViewOf(source)) views.push_back(view);
  }
  const Location where = FolderUtil::ConvertDropZoneToInsertType(location);
  return {requests->MakeReorderRequest(std::move(views), ViewOf(destination), where), doc};
}

const IKQxReorderHandler* KQxOZxReorderInterface::GetReorderHandler(const QLxAbsPaths& paths) const {
  // The order of the handlers matters where two accept the same paths, since the first one wins.
  for (const auto& handler : m_handlers) {
    if (handler->CanHandle(paths)) return handler.get();
  }
  return nullptr;
}

const IKQxReorderHandler* KQxReorderUtil::GetReorderHandler(ZPxSceneDoc* doc, const QLxAbsPaths& paths) {
  const auto* const service = GetDocInterface<OZxReorderInterface>(doc);
  const IKQxReorderHandler* const handler = service ? service->GetReorderHandler(paths) : nullptr;
  // Null covers three cases: no reorder service, no handler for the paths, or a handler that does
  // not allow reordering in this document. Callers need only one check.
  return handler && handler->IsReorderAllowed(doc) ? handler : nullptr;
}

QLxAbsPaths KQxReorderUtil::ExpandFolders(const QLxAbsPaths& paths) {
  QLxAbsPaths expanded;
  for (const QLxAbsPath& path : paths) {
    // The contents take the folder's place, so the order of the dragged entries is kept, and an
    // empty folder contributes nothing.
    const QLxAbsPaths contents = IsFolder(path)
                                     ? QLxBrowserUtil::GetBrowserChildrenPaths(path, QLxTraversal::kFlattenFolders)
                                     : QLxAbsPaths{path};
    expanded.insert(expanded.end(), contents.begin(), contents.end());
  }
  return expanded;
}

bool KQxReorderUtil::AreSubjectsIn(const ZPxSceneDoc* doc, const QLxAbsPaths& paths) {
  return !paths.empty() && std::ranges::all_of(paths, [&](const QLxAbsPath& path) {
    // The document is that of the entry's subject, which is not necessarily the one that the entry
    // itself belongs to. An empty list answers false.
    return path.Entry() && ZPxSceneDoc::Of(path.Entry()->Subject()) == doc;
  });
}
