#pragma once

#include "host/Browser/QLxFixedEntry.h"

class ZObRestoreContext;

/// The folder that groups a document's representations in the browser: its views, positions and model states.
class KQxRepresentationFolderEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxRepresentationFolderEntry, QLxFixedEntry);

 public:
  /// `before` places the folder in front of `sibling`; without a sibling it is the parent's last child.
  KQxRepresentationFolderEntry(std::u16string name, const ZObRef<QLxEntry>& parent, const ZObRefBase& subject,
                               const ZObRef<QLxEntry>& sibling, bool before);

  static const QLxFixedEntryType& GetRepresentationFolderEntryType();
  /// Null without a parent. The folder stands for what the parent stands for, and goes in front of `sibling`.
  static ZObRef<KQxRepresentationFolderEntry> AddRepresentationFolderEntry(const ZObRef<QLxEntry>& parent,
                                                                         const ZObRef<QLxEntry>& sibling);

  /// The folder of positions that the reorganisation of an older document moved in; null otherwise.
  const ZObRef<QLxEntry>& GetPositionsEntry() const { return m_positions; }
  void SetPositionsEntry(const ZObRef<QLxEntry>& entry) { m_positions = entry; }

  std::u16string Text(const QLxContext& = {}) const override;
  QLxIcon Icon(const QLxContext& context) const override;
  QLxIcon OpenIcon(const QLxContext& context) const override { return Icon(context); }
  bool ExpandsByDefault(const QLxContext& context) const override;
  bool CanRename(const QLxContext&) const override { return false; }
  HBxResult Activate(const QLxContext& context) override;
  SmartPtr<HBxSelection> BuildSelection(const QLxContext& context) override;
  bool OnEvent(const ZObEvent&) override { return false; }
  ZObEventSet GetEventSet() const override { return kAfterEvents; }
  std::u16string GetHowToHelp() const override { return u"AM_Representations"; }

 private:
  KQxRepresentationFolderEntry() = default;

  /// Revision 0 had no entry reference.
  void LoadMigrate(ZObStream& stream, uint32_t revision);
  /// Hands a folder of an older layout to the migrators that bring it up to date.
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);

  ZObField<ZObRef<QLxEntry>> m_positions;
  ZOB_FIELDS(m_positions);
};

/// The folder of substitutes of older documents. Nothing makes one any more; the migration of such a document deletes
/// it.
class KQxSubstitutesFolderEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxSubstitutesFolderEntry, QLxFixedEntry);

 public:
  KQxSubstitutesFolderEntry(const QLxFixedEntryType& type, std::u16string name, const ZObRef<QLxEntry>& parent,
                            const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling, QLxPlacement placement)
      : QLxFixedEntry(type, std::move(name), parent, subject, sibling, placement) {}

  static const QLxFixedEntryType& GetSubstitutesFolderFixedEntryType();

  /// None: the folder stands for nothing that could be selected.
  SmartPtr<HBxSelection> BuildSelection(const QLxContext& context) override;

 private:
  KQxSubstitutesFolderEntry() = default;
};
