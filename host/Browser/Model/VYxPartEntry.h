#pragma once

#include "host/Browser/Model/VYxEntryBase.h"

class WNxDesignUnit;

/// The root of the browser of a part or an assembly. It keeps an entry for each node in the history of its design
/// unit, nested and ordered as the nodes are, and leaves user folders as they are wherever that order allows.
class VYxPartEntry : public VYxEntryBase {
  ZOB_CLASS(VYxPartEntry, VYxEntryBase);

 public:
  /// Makes the root of the model's tree in the browser of the unit's database, which must have one, with entries for
  /// the nodes that are in the history already. `kind` is `kPart` or `kAssembly`.
  static ZObRef<VYxPartEntry> Create(const ZObRef<WNxDesignUnit>& unit, QLxEntryKind kind);

  VYxPartEntry(const QLxFixedEntryType& type, const ZObRefBase& unit) : VYxEntryBase(type, unit) {}

  /// The name of the design unit.
  std::u16string EditableText(const QLxContext& context = {}) const override;
  bool FollowsHistory() const override { return false; }
  bool ExpandsByDefault(const QLxContext&) const override { return true; }
  bool OnEvent(const ZObEvent& event) override;

 private:
  VYxPartEntry() = default;

  ZObRef<VYxEntryBase> EntryOf(const ZObRef<WNxNode>& node) const;
  void Mirror(const ZObRef<WNxNode>& node);
  void Place(const ZObRef<VYxEntryBase>& entry);
};
