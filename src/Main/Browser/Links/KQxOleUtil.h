#pragma once

#include <set>
#include <string>

#include "host/Database/ZObRef.h"

class GJxGroupNode;
class KQxOleImageNode;
class KQxOleLinkEmbedEntry;
class KQxOleLinkEmbedFolderEntry;
class ZPxOleClientItem;
class ZPxSceneDoc;

/// Finds and makes the browser entries of a document's linked and embedded objects, and the image nodes that show
/// their pictures. What is missing gives null, false or nothing.
class KQxOleUtil {
 public:
  using ImageNodes = std::set<ZObRef<KQxOleImageNode>>;

  /// The first child of the browser's root that is the link/embed folder.
  static ZObRef<KQxOleLinkEmbedFolderEntry> GetLinkEmbedFolder(ZPxSceneDoc* doc);
  /// A new folder goes behind the representations folder, or else behind the model-states folder, or else first
  /// under the root. `name` is only used for a new folder.
  static ZObRef<KQxOleLinkEmbedFolderEntry> FindOrCreateLinkEmbedFolder(ZPxSceneDoc* doc, const std::u16string& name);
  static ZObRef<KQxOleLinkEmbedEntry> CreateLinkEmbedEntry(ZPxSceneDoc* doc,
                                                           const ZObRef<KQxOleLinkEmbedFolderEntry>& folder,
                                                           const ZObRef<ZPxOleClientItem>& item,
                                                           const std::u16string& name);
  /// Gives each node that has an item an entry named after the item.
  static void CreateBrowserEntriesForOleNodes(ZPxSceneDoc* doc, const ImageNodes& nodes);
  /// Leaves both untouched without an item; otherwise each is null when it is not found.
  static void FindCntrItemEntryFromBrowser(const ZPxOleClientItem* item, ZObRef<KQxOleLinkEmbedEntry>& entry,
                                           ZObRef<KQxOleLinkEmbedFolderEntry>& folder);
  /// Adds the item's image nodes to `nodes`: those below `group`, not inside its sub-groups, or else those of every
  /// scene of the item's document. True when one was found; `firstOnly` stops at the first.
  static bool GetImageNodes(const ZPxOleClientItem* item, ImageNodes& nodes, bool firstOnly,
                            const ZObRef<GJxGroupNode>& group = {});
  /// Deletes the item of the folder's entry of exactly this name.
  static void RemoveOleLinkEntry(ZPxSceneDoc* doc, const std::u16string& name);
  /// Deletes the item's entry, and the folder once it is empty.
  static void RemoveEntryOf(const ZPxOleClientItem& item);
};
