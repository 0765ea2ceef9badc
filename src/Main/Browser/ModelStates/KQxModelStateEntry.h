#pragma once

#include "host/Browser/QLxFixedEntry.h"
#include "host/Kernel/Representations/PJDxRep.h"

/// The browser entry of one model state of a document. The model-states folder makes these from the document's
/// representations whenever it needs them, and never saves them.
class KQxModelStateEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxModelStateEntry, QLxFixedEntry);

 public:
  KQxModelStateEntry(const QLxFixedEntryType& type, std::u16string name, const ZObRef<QLxEntry>& parent,
                     const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling, QLxPlacement placement,
                     PJDxRepInfo info);

  static const QLxFixedEntryType& GetModelStateFixedEntryType();

  const PJDxRepInfo& RepInfo() const { return m_info; }
  void SetRepInfo(PJDxRepInfo info) { m_info = std::move(info); }
  /// Whether the entry's model state is the one its document works on.
  bool IsActive() const;
  bool IsPrimary() const { return m_info.IsPrimary(); }

  std::u16string Text(const QLxContext& = {}) const override { return m_info.name; }
  EFontStyle FontStyle(const QLxContext& context) const override;
  /// Whether it is the state worked on.
  QLxIcon SecondStateIcon(const QLxContext& context) const override;
  std::u16string SecondStateIconTooltip(const QLxContext& context) const override;
  bool ShouldDisplay(const QLxContext& context) const override;
  bool CanExpand(const QLxContext& context) const override;
  bool ExpandsByDefault(const QLxContext&) const override { return true; }
  /// Any state but the primary one, of the active document.
  bool CanRename(const QLxContext& context) const override;
  uint32_t GetExpansionId() const override { return m_info.id; }
  std::u16string GetHowToHelp() const override { return u"KQ_ModelState"; }

 private:
  KQxModelStateEntry() = default;

  /// Null when the entry's document holds no representations.
  const PJDxDocument* Document() const;

  PJDxRepInfo m_info;
};
