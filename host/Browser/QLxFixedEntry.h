#pragma once

#include "host/Browser/QLxEntry.h"

/// An entry with a name of its own, which behaves as its type says.
class QLxFixedEntry : public QLxEntry {
  ZOB_CLASS(QLxFixedEntry, QLxEntry);

 public:
  /// Takes its place under `parent`, which is null for a root.
  QLxFixedEntry(const QLxFixedEntryType& type, std::u16string name, const ZObRef<QLxEntry>& parent,
                const ZObRefBase& subject = {}, const ZObRef<QLxEntry>& sibling = {},
                QLxPlacement placement = QLxPlacement::kBefore);

  const QLxFixedEntryType& Type() const { return QLxFixedEntryType::Named(*m_typeName); }
  const std::u16string& Name() const { return m_name; }
  virtual void Rename(std::u16string name);

  QLxEntryKind Kind() const override { return Type().GetTraits().kind; }
  std::u16string Text(const QLxContext& = {}) const override { return m_name; }
  HBxStringResource GetFilter() const override { return Type().GetTraits().filter; }
  bool CanExpand(const QLxContext& context) const override;
  bool CanRename(const QLxContext&) const override { return Type().GetTraits().renameable; }

 protected:
  QLxFixedEntry() = default;

 private:
  ZObField<std::u16string> m_typeName;
  ZObField<std::u16string> m_name;
  ZOB_FIELDS(m_typeName, m_name);
};

/// An entry that a client program has added.
class QLxExternalEntry : public QLxFixedEntry {
  ZOB_CLASS(QLxExternalEntry, QLxFixedEntry);

 public:
  static constexpr NZx::ObjectTypeEnum kObjectType = 0x300D100;

  QLxExternalEntry(std::u16string name, const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& sibling = {},
                   QLxPlacement placement = QLxPlacement::kBefore);

 private:
  QLxExternalEntry() = default;
};
