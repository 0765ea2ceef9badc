#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Browser/QLxEntryDisplay.h"
#include "host/Browser/QLxFixedEntryType.h"
#include "host/Database/ZObIDed.h"
#include "host/Utility/HBxResult.h"

class HBxSelection;

/// On which side of a sibling an entry goes. Before no sibling is the last place, after no sibling the first.
enum class QLxPlacement : bool { kAfter, kBefore };

/// A line of the model browser. It may stand under several parents, but never below itself.
///
/// The operations that take a context are given the path of the parent under which the entry is being shown.
class QLxEntry : public ZObIDed, public ZObObjectObserver {
  ZOB_CLASS(QLxEntry, ZObIDed);

 public:
  static constexpr uint32_t kDefaultColor = 0xF000;
  static constexpr uint32_t kNoIndex = 0xFFFFFFFF;
  enum class EFontStyle : uint32_t { kRegular, kBold, kStruckOut };

  /// The same in every copy of a document.
  uint32_t GetId() const { return ObjectId(); }
  virtual QLxEntryKind Kind() const { return QLxEntryKind::kOther; }

  // The tree.

  /// The entry's own children, then those it borrows.
  virtual QLxEntries Children(const QLxContext& context = {});
  /// Those that hold this entry, then those of other documents that have shown it by borrowing.
  QLxEntries Parents() const;
  const QLxEntries& ParentsFromSameDb() const { return m_parents; }
  bool AlreadyChild(const ZObRef<QLxEntry>& child) const;
  /// Every place of this entry in the trees of its own document.
  QLxAbsPaths BuildPaths() const;
  /// Whether `parent` is `child` or lies below it, and so cannot take it as a child.
  static bool IsSameParentChildEntry(const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& child);

  /// False, with nothing done, for no entry, one that is a child already, or one that would come to lie below itself.
  /// A sibling that is no child counts as none.
  bool AddChild(ZObRef<QLxEntry> child, ZObRef<QLxEntry> sibling = {}, QLxPlacement placement = QLxPlacement::kBefore);
  /// These two answer false for an entry that is no child.
  bool MoveChild(ZObRef<QLxEntry> child, ZObRef<QLxEntry> sibling, QLxPlacement placement);
  bool RemoveChild(ZObRef<QLxEntry> child);
  /// Leaves all parents, each of which gets this entry's children in its place.
  void DissolveIntoParents();

  // What the entry stands for.

  ZObRef<ZObIDed> Subject() const { return m_subject; }
  void SetSubject(const ZObRefBase& subject);
  /// From here on `OnEvent` hears the subject, also after the document has been saved and opened.
  void StartObservingSubject();
  void StopObservingSubject();
  bool ObservingSubject() const { return m_observing; }
  virtual ZObEventSet GetEventSet() const { return kAfterEvents; }
  /// By default any event marks the entry, and the deletion of the subject deletes it.
  bool OnEvent(const ZObEvent& event) override;

  /// Says that the entry has to be drawn again; whoever draws it clears the mark.
  void SetModified(bool modified = true) { m_modified = modified; }
  void SetDescendentsModified();
  bool IsModified() const { return m_modified; }

  // How it looks.

  virtual std::u16string Text(const QLxContext& context = {}) const = 0;
  /// The text without what is only added for display.
  virtual std::u16string EditableText(const QLxContext& context = {}) const { return Text(context); }
  virtual bool MatchesPrefix(const QLxContext& context, std::u16string_view prefix) const;
  virtual EFontStyle FontStyle(const QLxContext&) const { return EFontStyle::kRegular; }
  virtual uint32_t ForegroundColor(const QLxContext&) const { return kDefaultColor; }
  virtual uint32_t BackgroundColor(const QLxContext&) const { return kDefaultColor; }
  virtual QLxIcon Icon(const QLxContext&) const { return QLxIcon::kNone; }
  virtual QLxIcon OpenIcon(const QLxContext& context) const { return Icon(context); }
  virtual QLxIcon OverlayIcon(const QLxContext&) const { return QLxIcon::kNone; }
  virtual QLxIcon StateIcon(const QLxContext&) const { return QLxIcon::kNone; }
  virtual QLxIcon SecondStateIcon(const QLxContext&) const { return QLxIcon::kNone; }
  virtual std::u16string IconTooltip(const QLxContext&) const { return {}; }
  virtual std::u16string StateIconTooltip(const QLxContext&) const { return {}; }
  virtual std::u16string SecondStateIconTooltip(const QLxContext&) const { return {}; }
  virtual void TextTooltip(const QLxContext&, QLxExtendedTooltip&) const {}
  virtual std::optional<QLxBlueDot> GetBlueDot(const QLxContext&) const { return {}; }
  /// The key of the help topic.
  virtual std::u16string GetHowToHelp() const { return {}; }

  /// By default, unless the arrangement has the entry's filter on.
  virtual bool ShouldDisplay(const QLxContext& context) const;
  virtual HBxStringResource GetFilter() const { return {}; }
  virtual bool CanExpand(const QLxContext&) const { return !m_children.empty() || Lender(); }
  virtual bool ExpandsByDefault(const QLxContext&) const { return false; }
  /// What a design view remembers an open entry by.
  virtual uint32_t GetExpansionId() const { return GetId(); }
  /// The number of the occurrence of a pattern that the entry stands for.
  virtual uint32_t GetIndex() const { return kNoIndex; }

  // What the user can do with it. By default the helper of the entry's class does these.

  virtual bool CanRename(const QLxContext&) const { return false; }
  virtual SmartPtr<HBxSelection> BuildSelection(const QLxContext& context);
  virtual HBxResult Activate(const QLxContext& context);
  virtual std::vector<QLxAction> GetActions(const QLxContext&) { return {}; }
  virtual void GetActionTooltip(const QLxContext&, uint32_t /*action*/, QLxExtendedTooltip&) const {}
  virtual void InvokeAction(const QLxContext& context, uint32_t action);

  void PostRestore() override;
  void OnUndoRedo() override { SetModified(); }

 protected:
  QLxEntry() = default;

  /// An entry of another document whose children this one shows as its own: the root of a placed component.
  virtual ZObRef<QLxEntry> Lender() const { return {}; }
  /// Where a child goes that is added last, or first, without a sibling.
  virtual size_t _AddChildWithoutSibling(QLxPlacement placement) const;
  const QLxEntries& OwnChildren() const { return m_children; }
  /// What `Children` gives, for the operations that only look.
  QLxEntries ChildrenIn(const QLxContext& context) const { return ZObRef<QLxEntry>(this)->Children(context); }

  void OnDelete() override;

 private:
  /// Saved without the entries that are not.
  struct List : ZObVector<ZObRef<QLxEntry>> {
    using ZObVector::operator=;
  };
  friend void ZObExchange(ZObStream& stream, List& list);

  void CloneFrom(const QLxEntry& source, ZObCloneCommander& commander);

  List m_children;
  List m_parents;
  ZObField<ZObRef<ZObIDed>> m_subject;
  ZObField<bool> m_observing;
  ZOB_FIELDS(m_children, m_parents, m_subject, m_observing);

  /// No part of this document, which does not know where it is placed. Some may have stopped borrowing.
  std::set<ZObRef<QLxEntry>> m_borrowers;
  bool m_modified = true;
};
