#pragma once

#include "host/Browser/QLxFixedEntry.h"

class PJDxDocument;
class PJDxRep;
class ZPxSceneDoc;

/// The folder of a document's model states. Its entries are not saved: it makes them from the document's
/// representations when it is first asked for its children, and anew when the representations change.
class KQxModelStatesFolderEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxModelStatesFolderEntry, QLxFixedEntry);

 public:
  static constexpr uint32_t kAddModelStateAction = 0;

  KQxModelStatesFolderEntry(std::u16string name, const ZObRef<QLxEntry>& parent, const ZObRefBase& subject,
                            const ZObRef<QLxEntry>& sibling, QLxPlacement placement);

  static const QLxFixedEntryType& GetModelStatesFolderFixedEntryType();

  /// The document's folder, made when it has none; null when the document has no browser to hold one.
  static ZObRef<KQxModelStatesFolderEntry> AddModelStatesFolder(ZPxSceneDoc* doc);

  /// The model state that the label names; null without a document.
  ZObRef<PJDxRep> GetActiveRep() const;

  std::u16string Text(const QLxContext& context = {}) const override;
  QLxIcon Icon(const QLxContext& context) const override;
  QLxIcon OpenIcon(const QLxContext& context) const override { return Icon(context); }
  /// Not outside a document.
  bool ShouldDisplay(const QLxContext& context) const override;
  bool CanExpand(const QLxContext& context) const override;
  QLxEntries Children(const QLxContext& context = {}) override;
  bool CanRename(const QLxContext&) const override { return false; }
  std::u16string GetHowToHelp() const override { return u"KQ_ModelStates_Folder"; }
  /// Adding a model state, offered on a folder directly under the root of its own document's browser.
  std::vector<QLxAction> GetActions(const QLxContext& context) override;
  void GetActionTooltip(const QLxContext& context, uint32_t action, QLxExtendedTooltip& tooltip) const override;
  ZObEventSet GetEventSet() const override;
  bool OnEvent(const ZObEvent& event) override;

  void PostRestore() override;

 private:
  KQxModelStatesFolderEntry() = default;

  /// Null while the folder's document holds no representations.
  PJDxDocument* Document() const;
  /// Makes the entries of the document's model states, in its order, keeping those that still stand for one.
  void Populate();
  /// Every entry is to be drawn again.
  void Refresh();

  /// Not saved: the entries are made anew after every load.
  bool m_populated = false;
};
