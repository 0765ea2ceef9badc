/*
 * Names user folders and finds browser paths by walking the tree of entries. Both searches hand a
 * test of their own to the recursive FindBelow, which begins with the children of the path it is
 * given and so never tests the root itself. A new folder name comes from the names that
 * GetFolderNames collects, reduced to the numbers behind the base name.
 */
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"

#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/Browser/ModelStates/KQxModelStateEntry.h"

namespace SrvKQxBrowserFolderUtil {
namespace {

using namespace QLxBrowserUtil;

/// The number that a text begins with, after any blanks; 0 when there is none.
int64_t LeadingNumber(std::u16string_view text) {
  text = HBxString::Trim(text);
  const size_t sign = text.starts_with(u'+') || text.starts_with(u'-') ? 1 : 0;
  // The search for the end starts behind a sign, so "-7 x" gives "-7" and "12b" gives "12". What
  // ToInt64 has no value for counts as 0.
  return HBxString::ToInt64(text.substr(0, text.find_first_not_of(u"0123456789", sign))).value_or(0);
}

// Depth first finishes each child and all below it before the next child. Level first tests all
// children before it descends: with children A and B, where B and a child of A match, it returns
// B, and depth first returns the child of A.
std::optional<QLxAbsPath> FindBelow(const QLxAbsPath& path, const std::function<bool(const QLxAbsPath&)>& matches,
                                    ESearchOrder order) {
  const QLxAbsPaths children = GetBrowserChildrenPaths(path, QLxTraversal::kFlattenFolders);
  if (order == ESearchOrder::kLevelFirst) {
    if (const auto found = std::ranges::find_if(children, matches); found != children.end()) return *found;
  }
  for (const QLxAbsPath& child : children) {
    if (matches(child)) return child;
    if (auto found = FindBelow(child, matches, order)) return found;
  }
  return std::nullopt;
}

}  // namespace

const QLxFixedEntryType& GetFolderFixedEntryType() {
  static const QLxFixedEntryType type(u"BrowserFolder", {.kind = QLxEntryKind::kUserFolder, .renameable = true});
  return type;
}

std::vector<std::u16string> GetFolderNames(QLxAbsPath path) {
  if (IsUserFolder(path.Entry())) path = GetBrowserParent_GoUpThroughFolders(path);
  std::vector<std::u16string> names;
  for (const QLxAbsPath& child : GetBrowserChildrenPaths(path, QLxTraversal::kFlattenAndKeepFolders)) {
    if (IsUserFolder(child.Entry())) names.push_back(child.Entry()->Text(QLxContext(child.Parent())));
  }
  return names;
}

std::u16string GetNewFolderName(const QLxAbsPath& path) {
  const std::u16string base = kNewFolderBaseName.Text();
  // With "Folder", "folder 1" and "Folder 3" this holds 0, 1 and 3, so the result is "Folder 2".
  std::set<int64_t> used;
  for (const std::u16string& fullName : GetFolderNames(path)) {
    const std::u16string_view name = HBxString::Trim(fullName);
    if (HBxString::EqualsNoCase(name.substr(0, base.size()), base))
      used.insert(LeadingNumber(name.substr(base.size())));
  }
  int64_t number = 1;
  while (used.contains(number)) ++number;
  return HBxFormat(u"{} {}", base, number);
}

void GetEntryRefsFromPath(const QLxAbsPath& path, QLxEntries& entries) {
  entries.insert(entries.begin(), path.RelPath().begin(), path.RelPath().end());
}

void GetPathFromZObIDeds(const std::vector<ZObRefBase>& objects, QLxAbsPath& path) {
  for (const ZObRefBase& object : objects) {
    if (const auto entry = ZObRef<QLxEntry>::DynamicCast(object)) path.Push(entry);
  }
}

std::optional<QLxAbsPath> FindBrowserPath(const ZPxSceneDoc& doc, const ZObRefBase& subject, ESearchOrder order) {
  // A null subject would otherwise equal that of an entry that has none.
  if (!subject) return std::nullopt;
  const auto matches = [&](const QLxAbsPath& child) { return child.Entry()->Subject() == subject; };
  return FindBelow(doc.GetBrowserMgr()->GetRoot(), matches, order);
}

bool FindModelStateBrowserPath(ZPxSceneDoc* doc, PJDxRepInfo info, QLxAbsPath& path) {
  const auto manager = doc ? doc->GetBrowserMgr() : nullptr;
  if (!manager) return false;
  const auto matches = [&](const QLxAbsPath& child) {
    const auto* const entry = ZObDynamicCast<KQxModelStateEntry>(child.Entry().Get());
    return entry && entry->RepInfo().RepID() == info.RepID();
  };
  auto found = FindBelow(manager->GetRoot(), matches, ESearchOrder::kDepthFirst);
  if (found) path = *std::move(found);
  // Moving the path out leaves `found` engaged, so it still tells whether there was a hit.
  return found.has_value();
}

}  // namespace SrvKQxBrowserFolderUtil
