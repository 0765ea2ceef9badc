/*
 * Declares a browser folder whose permissions, display rule and origin are packed into one
 * persistent flag word, stored next to a generated internal name. The setters change that word
 * through SetFlag or SetDisplayRule, and the getters read it through IsFlagOn. ShouldDisplay and
 * CanRename combine the bits with the document being edited.
 */
#pragma once

#include "host/Browser/IQLxFolderEntry.h"
#include "host/Browser/QLxFixedEntry.h"

/// A folder that the user, or a client program, has made in the browser to group other entries.
class KQxUserFolderFixedEntry : public QLxFixedEntry, public IQLxFolderEntry {
  ZOB_CLASS(KQxUserFolderFixedEntry, QLxFixedEntry);

 public:
  static constexpr NZx::ObjectTypeEnum kObjectType = 0x3017600;

  KQxUserFolderFixedEntry(std::u16string name, const ZObRef<QLxEntry>& parent, const ZObRefBase& subject,
                          const ZObRef<QLxEntry>& sibling, QLxPlacement placement);

  /// Unique, and not changed by renaming.
  const std::u16string& InternalName() const { return m_internalName; }
  virtual NZx::ObjectTypeEnum GetObjectType() const { return kObjectType; }

  // The permission getters report the stored bit alone; CanRename adds the test for the edited
  // document.
  bool AllowAddRemove() const override { return IsFlagOn(kAddRemove); }
  void SetAllowAddRemove(bool allow) override { SetFlag(kAddRemove, allow); }
  bool AllowDelete() const override { return IsFlagOn(kDelete); }
  void SetAllowDelete(bool allow) override { SetFlag(kDelete, allow); }
  bool AllowRename() const override { return IsFlagOn(kRename); }
  void SetAllowRename(bool allow) override { SetFlag(kRename, allow); }
  bool AllowReorder() const override { return IsFlagOn(kReorder); }
  void SetAllowReorder(bool allow) override { SetFlag(kReorder, allow); }
  bool AllowInFolder() const override { return true; }

  /// Each of these three ends the other two.
  bool IsAlwaysDisplay() const { return !IsFlagOn(kDisplayRules); }
  // Zero sets neither rule bit, which is how the always-shown state is stored.
  void SetAlwaysDisplay() { SetDisplayRule(0); }
  bool IsDisplayInTopDocumentOnly() const { return IsFlagOn(kTopDocumentOnly); }
  void SetDisplayInTopDocumentOnly() { SetDisplayRule(kTopDocumentOnly); }
  bool IsDisplayInActiveEditContextOnly() const { return IsFlagOn(kEditContextOnly); }
  void SetDisplayInActiveEditContextOnly() { SetDisplayRule(kEditContextOnly); }

  bool IsAPICreated() const { return IsFlagOn(kApiCreated); }
  void SetAPICreated() { SetFlag(kApiCreated, true); }

  void RenameEntry(const std::u16string& name) override { Rename(name); }
  ZObRef<QLxEntry> GetThisEntry() const override { return this; }

  QLxIcon Icon(const QLxContext& context) const override;
  QLxIcon OpenIcon(const QLxContext& context) const override;
  /// The folder repeats the mark of a child whose document needs an update.
  QLxIcon SecondStateIcon(const QLxContext& context) const override;
  std::u16string SecondStateIconTooltip(const QLxContext& context) const override;
  bool ShouldDisplay(const QLxContext& context) const override;
  bool CanRename(const QLxContext& context) const override;
  std::u16string GetHowToHelp() const override;

 private:
  // These values are stored with m_flags, so renumbering them would misread folders that are
  // already saved.
  enum Flag : uint32_t {
    kAddRemove = 0x1,
    kDelete = 0x2,
    kRename = 0x4,
    kReorder = 0x8,
    kTopDocumentOnly = 0x10,
    kEditContextOnly = 0x20,
    kApiCreated = 0x40,

    kPermissions = kAddRemove | kDelete | kRename | kReorder,
    kDisplayRules = kTopDocumentOnly | kEditContextOnly,
  };

  KQxUserFolderFixedEntry() = default;

  // True when at least one bit of the mask is on. IsAlwaysDisplay relies on this to test both rule
  // bits in one call.
  bool IsFlagOn(uint32_t mask) const { return (m_flags & mask) != 0; }
  // Bits outside the mask are kept: switching kDelete off in 0xF leaves 0xD.
  void SetFlag(uint32_t mask, bool on) { m_flags = on ? m_flags | mask : m_flags & ~mask; }
  // Clears both rule bits before setting one, which keeps the rules exclusive: 0x2F with
  // kTopDocumentOnly becomes 0x0F, then 0x1F.
  void SetDisplayRule(uint32_t rule) { m_flags = (m_flags & ~kDisplayRules) | rule; }
  /// Whether the folder's document is the one being edited in the window that the context belongs to.
  bool IsBeingEdited(const QLxContext& context) const;

  void LoadMigrate(ZObStream& stream, uint32_t revision);
  void CloneFrom(const KQxUserFolderFixedEntry& source, ZObCloneCommander& commander);

  // A new folder starts at 0xF: all four permissions, no display rule, not marked as API created.
  // LoadMigrate leaves this field alone, so folders of revision 0 keep the same default.
  ZObField<uint32_t> m_flags{kPermissions};
  ZObField<std::u16string> m_internalName;
  ZOB_FIELDS(m_flags, m_internalName);
};
