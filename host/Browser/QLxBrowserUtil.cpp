/*
 * Walks a browser tree by paths and moves entries about in it. The walks build on one step, the
 * children of a path's last entry, and differ in how they treat user folders. Neighbours, siblings
 * and contiguity are worked out from a row: the list of paths under a common parent, in which a
 * path is found by comparing it whole. Rows are built afresh for each call, so nothing is kept
 * between calls, and a path that is no longer in the tree is simply not found.
 */
#include "host/Browser/QLxBrowserUtil.h"

#include "host/Browser/IQLxFolderEntry.h"
#include "host/Browser/QLxMessages.h"

namespace QLxBrowserUtil {
namespace {

// The entry is asked from the path of its parent, because what it lists may depend on where it is
// seen from.
QLxEntries ChildrenOf(const QLxAbsPath& path) {
  const auto entry = path.Entry();
  return entry ? entry->Children(QLxContext(path.Parent())) : QLxEntries();
}

// Take the children A, F and D, where the folder F holds B and C. kDirect gives A F D,
// kFlattenFolders gives A B C D, and kFlattenAndKeepFolders gives A F B C D. Folders within
// folders are opened in the same way.
void AppendChildren(const QLxAbsPath& path, QLxTraversal traversal, QLxAbsPaths& paths) {
  for (const auto& child : ChildrenOf(path)) {
    const bool flatten = traversal != QLxTraversal::kDirect && IsUserFolder(child);
    if (!flatten || traversal == QLxTraversal::kFlattenAndKeepFolders) paths.push_back(path.Child(child));
    if (flatten) AppendChildren(path.Child(child), traversal, paths);
  }
}

void AppendDescendants(const QLxAbsPath& path, QLxAbsPaths& paths) {
  for (const auto& child : ChildrenOf(path)) {
    paths.push_back(path.Child(child));
    AppendDescendants(path.Child(child), paths);
  }
}

/// The row of paths in which this one stands.
QLxAbsPaths RowOf(const QLxAbsPath& path, QLxTraversal traversal) {
  // When folders are flattened, the row starts at the nearest parent that is not a folder, so
  // entries in different folders can stand in one row.
  const bool direct = traversal == QLxTraversal::kDirect;
  return GetBrowserChildrenPaths(direct ? path.Parent() : GetBrowserParent_GoUpThroughFolders(path), traversal);
}

QLxAbsPath Neighbour(const QLxAbsPath& path, QLxTraversal traversal, EFolderEnd end, ptrdiff_t step) {
  const bool direct = traversal == QLxTraversal::kDirect;
  // Folders are kept in the row even when the caller flattens them, so that a folder can itself be
  // found as the starting point. The loop below passes over them as answers.
  const QLxAbsPaths row = RowOf(path, direct ? traversal : QLxTraversal::kFlattenAndKeepFolders);
  ptrdiff_t place = std::ranges::find(row, path) - row.begin();
  if (place == std::ssize(row)) return {};

  // In the row A F B C D, the folder F stands at 1 and holds two entries. Around its bottom, a
  // step forward starts from 1 + 2 = 3 and reaches D at 4; a step back starts from 1 + 2 + 1 = 4
  // and reaches C at 3. Around its top the place stays 1, which gives B or A.
  if (!direct && end == EFolderEnd::kBottom && IsUserFolder(path.Entry())) {
    // The bottom of a folder lies between the last entry in it and the first after it.
    place += std::ssize(GetBrowserChildren(path, QLxTraversal::kFlattenAndKeepFolders)) + (step < 0 ? 1 : 0);
  }
  for (place += step; place >= 0 && place < std::ssize(row); place += step) {
    if (direct || !IsUserFolder(row[place].Entry())) return row[place];
  }
  return {};
}

}  // namespace

bool IsUserFolder(const ZObRef<QLxEntry>& entry) { return QLxEntryCast<IQLxFolderEntry>(entry) != nullptr; }

QLxAbsPaths GetBrowserChildrenPaths(const QLxAbsPath& path, QLxTraversal traversal) {
  QLxAbsPaths paths;
  AppendChildren(path, traversal, paths);
  return paths;
}

QLxEntries GetBrowserChildren(const QLxAbsPath& path, QLxTraversal traversal) {
  QLxEntries entries;
  for (const QLxAbsPath& child : GetBrowserChildrenPaths(path, traversal)) entries.push_back(child.Entry());
  return entries;
}

QLxAbsPaths GetBrowserChildrenPathsRecursively(const QLxAbsPath& path) {
  QLxAbsPaths paths;
  AppendDescendants(path, paths);
  return paths;
}

QLxAbsPath GetChildrenPathByIFType(const QLxAbsPath& path, QLxEntryKind kind, QLxTraversal traversal) {
  for (const QLxAbsPath& child : GetBrowserChildrenPaths(path, traversal)) {
    if (child.Entry()->Kind() == kind) return child;
  }
  return {};
}

QLxAbsPath GetBrowserParent_GoUpThroughFolders(const QLxAbsPath& path) {
  QLxAbsPath parent = path.Parent();
  while (IsUserFolder(parent.Entry())) parent.Pop();
  return parent;
}

QLxEntries GetSiblingEntries(const QLxAbsPath& path, QLxTraversal traversal) {
  QLxEntries siblings;
  for (const QLxAbsPath& sibling : RowOf(path, traversal)) {
    if (sibling != path) siblings.push_back(sibling.Entry());
  }
  return siblings;
}

QLxAbsPath GetPrevSiblingEntryPath(const QLxAbsPath& path, QLxTraversal traversal, EFolderEnd end) {
  return Neighbour(path, traversal, end, -1);
}

QLxAbsPath GetNextSiblingEntryPath(const QLxAbsPath& path, QLxTraversal traversal, EFolderEnd end) {
  return Neighbour(path, traversal, end, +1);
}

// The first path decides the row. A path that is not in it gets the place row.size(), which fails
// the test on `last`. Places 4, 2 and 3 pass, as 4 - 2 + 1 = 3; places 2 and 4 do not, as 3
// differs from 2. A path given twice counts once.
bool IsContiguous(const QLxAbsPaths& paths, QLxTraversal traversal) {
  if (paths.empty()) return false;
  const QLxAbsPaths row = RowOf(paths.front(), traversal);
  std::set<size_t> places;
  for (const QLxAbsPath& path : paths) places.insert(std::ranges::find(row, path) - row.begin());
  const size_t first = *places.begin(), last = *places.rbegin();
  return last < row.size() && last - first + 1 == places.size();
}

void MoveBeside(const QLxEntries& entries, const ZObRef<QLxEntry>& anchor, QLxPlacement placement) {
  if (!anchor || anchor->ParentsFromSameDb().empty()) return;
  const ZObRef<QLxEntry> parent = anchor->ParentsFromSameDb().front();
  ZObRef<QLxEntry> sibling = anchor;
  for (const auto& entry : entries) {
    // An entry that is the anchor or lies above it cannot go beside it. This is checked before
    // RemoveChild, or the entry would lose its old place and then be refused by AddChild.
    if (!entry || entry == sibling || QLxEntry::IsSameParentChildEntry(anchor, entry)) continue;
    if (!entry->ParentsFromSameDb().empty()) entry->ParentsFromSameDb().front()->RemoveChild(entry);
    parent->AddChild(entry, sibling, placement);
    // Moving X and Y after A must give A X Y, so each entry follows the one before it. Before A
    // the sibling stays A, which gives X Y A.
    if (placement == QLxPlacement::kAfter) sibling = entry;
  }
}

void RemoveEntryAndReparentChildren(const QLxAbsPath& path) {
  if (const auto entry = path.Entry()) entry->DissolveIntoParents();
}

std::u16string RemoveEntryNameAdditions(std::u16string text) {
  // Each note is tried once, so a text that ends in the suppressed note followed by the unresolved
  // one loses both.
  for (const HBxMessageId id : {kUnresolvedNameAddition, kSuppressedNameAddition}) {
    if (const std::u16string addition = id.Text(); text.ends_with(addition)) text.resize(text.size() - addition.size());
  }
  return text;
}

}  // namespace QLxBrowserUtil
