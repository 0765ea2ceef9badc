#pragma once

#include "host/Browser/QLxEntry.h"
#include "host/Framework/Requests/IKQxReorderHandler.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Utility/HBxScope.h"

struct PJDxRepInfo;
class WNxComponent;
class ZPxDesignView;
class ZPxDesignViewModifier;

/// User folders and browser paths.
namespace SrvKQxBrowserFolderUtil {

// Names and paths: SrvKQxBrowserFolderUtil.cpp.

const QLxFixedEntryType& GetFolderFixedEntryType();
/// The names of all folders, however nested, under the nearest entry of the path that is no folder.
std::vector<std::u16string> GetFolderNames(QLxAbsPath path);
/// "Folder" and the least number that none of those names has.
std::u16string GetNewFolderName(const QLxAbsPath& path);

/// Puts the entries of the path, the root first, in front of `entries`.
void GetEntryRefsFromPath(const QLxAbsPath& path, QLxEntries& entries);
/// Pushes those of the objects that are entries.
void GetPathFromZObIDeds(const std::vector<ZObRefBase>& objects, QLxAbsPath& path);

enum class ESearchOrder : bool { kDepthFirst, kLevelFirst };
/// The first path below the root whose entry has this subject.
std::optional<QLxAbsPath> FindBrowserPath(const ZPxSceneDoc& doc, const ZObRefBase& subject, ESearchOrder order);
/// The path of the first entry, depth first, that shows the model state; false, with `path` as it was, for none.
bool FindModelStateBrowserPath(ZPxSceneDoc* doc, PJDxRepInfo info, QLxAbsPath& path);

// Redrawing entries when a design view changes: SrvKQxBrowserFolderUtilObservers.cpp.

/// These two answer false, and do nothing, for a document without an active design view.
bool InitializeBrowserObservers(ZPxSceneDoc* doc);
bool CleanupBrowserObservers(ZPxSceneDoc* doc);
/// For a document whose design unit has been replaced.
void ResetBrowserObservers(const ZObRef<WNxComponent>& newUnit, const ZObRef<WNxComponent>& oldUnit);
/// Marks the entries of the occurrence that a modifier shows, hides or fades.
void OnAttributeChange(const ZObRef<ZPxDesignView>& view, const ZObRef<ZPxDesignViewModifier>& modifier);

/// Takes the observers off a document until the end of the scope.
class [[nodiscard]] BrowserObserversReinitHelper {
 public:
  explicit BrowserObserversReinitHelper(ZPxSceneDoc* doc);
  BrowserObserversReinitHelper(const BrowserObserversReinitHelper&) = delete;
  ~BrowserObserversReinitHelper();

 private:
  ZPxSceneDoc* m_doc;
  bool m_removed;
};

// Dropping entries into and beside folders: SrvKQxBrowserFolderUtilReorder.cpp.

using DropZone = IKQxReorderHandler::EDropLocationType;

WNxBrowserUtil::EInsertionLocationType ConvertDropZoneToInsertType(DropZone zone);
/// Whether `path` is `root` or lies below it.
bool IsInSubtree(const QLxAbsPath& path, const QLxAbsPath& root);
/// Whether the folders that the drop takes entries from and puts them into allow that.
bool CanAllowAddRemove(const QLxAbsPaths& sources, const QLxAbsPath& destination, DropZone zone);

/// A drop on a folder first has `handler` move what the entries stand for next to a neighbour of the drop position,
/// unless they are there already; then the entries themselves move.
bool CanReorderToFolder(ZPxSceneDoc* doc, const IKQxReorderHandler& handler, const QLxAbsPath& destination,
                        const QLxAbsPaths& sources, DropZone zone);
/// Without a request when the drop is refused.
ZPxProcessChangeRequestInfo GetReorderToFolderRequestInfo(ZPxSceneDoc* doc, const IKQxReorderHandler& handler,
                                                          const QLxAbsPath& destination, const QLxAbsPaths& sources,
                                                          DropZone zone);
/// Does both of the above: it only asks when `info` is null. With a data object, the client context takes the place
/// of the handler.
bool ReorderToFolderHelper(ZPxSceneDoc* doc, const IKQxReorderHandler* handler, ZPxDataObject* dataObject,
                           const QLxAbsPath& destination, const QLxAbsPaths& sources, DropZone zone,
                           ZPxProcessChangeRequestInfo* info);

/// Has the client context process a drop of the data object beside something; true when it takes it as it was meant.
bool ReorderItem(ZPxSceneDoc* doc, ZPxDataObject& dataObject, const QLxAbsPath& target, ZPxDropType type,
                 ZPxProcessChangeRequestInfo& info);
bool ReorderItem(ZPxSceneDoc* doc, ZPxDataObject& dataObject, const SmartPtr<ZPxSelection>& target, ZPxDropType type,
                 ZPxProcessChangeRequestInfo& info);

}  // namespace SrvKQxBrowserFolderUtil

/// While it lives, changes to design views mark no entries. At its end the document's browser is rebuilt as a whole.
class [[nodiscard]] KQxBrowserFolderBatchAttributeChange {
 public:
  explicit KQxBrowserFolderBatchAttributeChange(ZPxSceneDoc& doc) : m_doc(doc), m_scope(m_bBatching, true) {}
  ~KQxBrowserFolderBatchAttributeChange();

  static bool IsBatching() { return m_bBatching; }

 private:
  static bool m_bBatching;

  ZPxSceneDoc& m_doc;
  HBxScopedValue<bool> m_scope;
};
