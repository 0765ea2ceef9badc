#pragma once

#include "host/Browser/QLxDocManager.h"

inline constexpr HBxGUID HBxGuidForOZxBrowserUtil = HBxGUID::FromName("OZxBrowserUtil");

/// The service of a database that has a browser. What it looks for is null when the browser has none.
class OZxBrowserUtil : public ZObInterface<OZxInterfaceFor<HBxGuidForOZxBrowserUtil>> {
 public:
  using EntryType = QLxEntryKind;

  static EntryType GetEntryType(const ZObRef<QLxEntry>& entry) { return entry ? entry->Kind() : EntryType::kOther; }

  ZObRef<QLxEntry> GetEntryOf(const ZObRefBase& subject) const;
  ZObRef<QLxEntry> GetTopEntry() const { return Root().Entry(); }
  ZObRef<QLxEntry> GetRepresentationsFolder() const;
  /// Under the representations folder, or else under the root.
  ZObRef<QLxEntry> GetModelStatesFolder() const;
  /// The entry behind which the folders of representations go: the folder of bodies.
  ZObRef<QLxEntry> GetInsertionEntry() const;

 private:
  QLxAbsPath Root() const;
};
