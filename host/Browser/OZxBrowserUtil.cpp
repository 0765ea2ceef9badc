/*
 * Answers questions about the browser of the service's own database by finding its manager and
 * searching the direct children of the model tree's root. Without a manager the root path is
 * empty, and a search from it ends in null.
 */
#include "host/Browser/OZxBrowserUtil.h"

#include "host/Browser/QLxBrowserUtil.h"

using QLxBrowserUtil::GetChildrenPathByIFType;

QLxAbsPath OZxBrowserUtil::Root() const {
  const auto manager = QLxDocManager::Of(&Database());
  return manager ? manager->GetRoot() : QLxAbsPath();
}

ZObRef<QLxEntry> OZxBrowserUtil::GetEntryOf(const ZObRefBase& subject) const {
  const auto manager = QLxDocManager::Of(&Database());
  return manager ? manager->GetEntryOf(subject) : nullptr;
}

ZObRef<QLxEntry> OZxBrowserUtil::GetRepresentationsFolder() const {
  return GetChildrenPathByIFType(Root(), EntryType::kRepresentationsFolder).Entry();
}

ZObRef<QLxEntry> OZxBrowserUtil::GetModelStatesFolder() const {
  const QLxAbsPath representations = GetChildrenPathByIFType(Root(), EntryType::kRepresentationsFolder);
  // Without a representations folder its path is empty and has no children, so this search gives
  // null and the root is tried next.
  const auto nested = GetChildrenPathByIFType(representations, EntryType::kModelStatesFolder).Entry();
  return nested ? nested : GetChildrenPathByIFType(Root(), EntryType::kModelStatesFolder).Entry();
}

ZObRef<QLxEntry> OZxBrowserUtil::GetInsertionEntry() const {
  return GetChildrenPathByIFType(Root(), EntryType::kBodiesFolder).Entry();
}
