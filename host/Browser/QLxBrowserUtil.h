#pragma once

#include "host/Browser/QLxEntry.h"

/// What a walk does with the folders that it meets.
enum class QLxTraversal : uint32_t {
  /// A folder is a child like any other.
  kDirect = 0,
  /// What a folder holds takes its place.
  kFlattenFolders = 1,
  /// A folder is followed by what it holds.
  kFlattenAndKeepFolders = 2,
};

/// Walks of a browser tree. They also meet the entries that are not being displayed.
namespace QLxBrowserUtil {

/// Where the neighbours of a folder are looked for: around its top, or around its bottom.
enum class EFolderEnd : bool { kBottom, kTop };

bool IsUserFolder(const ZObRef<QLxEntry>& entry);

QLxAbsPaths GetBrowserChildrenPaths(const QLxAbsPath& path, QLxTraversal traversal = QLxTraversal::kDirect);
QLxEntries GetBrowserChildren(const QLxAbsPath& path, QLxTraversal traversal = QLxTraversal::kDirect);
/// All that lies below the path, from the top of the browser to its bottom.
QLxAbsPaths GetBrowserChildrenPathsRecursively(const QLxAbsPath& path);
/// The first child of that kind; empty when there is none.
QLxAbsPath GetChildrenPathByIFType(const QLxAbsPath& path, QLxEntryKind kind,
                                   QLxTraversal traversal = QLxTraversal::kDirect);
/// The nearest path above this one that does not end in a folder.
QLxAbsPath GetBrowserParent_GoUpThroughFolders(const QLxAbsPath& path);

/// The other children of the entry's parent.
QLxEntries GetSiblingEntries(const QLxAbsPath& path, QLxTraversal traversal = QLxTraversal::kDirect);
/// Empty when there is none. A traversal that flattens looks into and out of folders, and never answers with one.
QLxAbsPath GetPrevSiblingEntryPath(const QLxAbsPath& path, QLxTraversal traversal = QLxTraversal::kDirect,
                                   EFolderEnd end = EFolderEnd::kTop);
QLxAbsPath GetNextSiblingEntryPath(const QLxAbsPath& path, QLxTraversal traversal = QLxTraversal::kDirect,
                                   EFolderEnd end = EFolderEnd::kTop);
/// Whether the paths, in whatever order they are given, are siblings with no other between them.
bool IsContiguous(const QLxAbsPaths& paths, QLxTraversal traversal = QLxTraversal::kDirect);

/// Takes the entries from their first parents and puts them, in this order, right beside `anchor`. Null entries are
/// passed over; nothing happens without an anchor that has a parent.
void MoveBeside(const QLxEntries& entries, const ZObRef<QLxEntry>& anchor, QLxPlacement placement);
/// Takes the entry out of the browser and puts its children in its place. It is not deleted.
void RemoveEntryAndReparentChildren(const QLxAbsPath& path);

/// The text of an entry without the note on its state that may follow the name.
std::u16string RemoveEntryNameAdditions(std::u16string text);

}  // namespace QLxBrowserUtil
