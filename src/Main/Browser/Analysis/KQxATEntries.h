#pragma once

#include "host/Browser/QLxFixedEntry.h"

class GJxAnalysisSetup;
class WNxDirectedConstraint;
class ZPxSceneDoc;

/// The folder "Analysis" under the root of a part's browser, which holds an entry for each surface analysis.
class KQxATFolderEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxATFolderEntry, QLxFixedEntry);

 public:
  KQxATFolderEntry(std::u16string name, const ZObRef<QLxEntry>& parent, const ZObRef<QLxEntry>& sibling,
                   QLxPlacement placement);

  /// Null when the document has no browser or no folder.
  static ZObRef<KQxATFolderEntry> GetATFolderEntry(ZPxSceneDoc* doc);
  /// The document's folder, made when it has none: after the representations folder, or else after the model-states
  /// folder, or else first. Null without a browser.
  static ZObRef<KQxATFolderEntry> CreateATFolderEntry(ZPxSceneDoc* doc);
  /// The folder's entries; empty without a browser or a folder.
  static QLxEntries GetChildren(ZPxSceneDoc* doc);

  /// With the active analysis, if there is one, and whether analyses are shown.
  std::u16string Text(const QLxContext& context = {}) const override;
  QLxIcon Icon(const QLxContext& context) const override;
  QLxIcon OpenIcon(const QLxContext& context) const override;
  bool CanRename(const QLxContext&) const override { return false; }
  bool OnEvent(const ZObEvent&) override { return false; }

 private:
  KQxATFolderEntry() = default;
};

/// The entry of one surface analysis, in the analysis folder.
class KQxATEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxATEntry, QLxFixedEntry);

 public:
  KQxATEntry(const ZObRef<GJxAnalysisSetup>& setup, std::u16string name, const ZObRef<QLxEntry>& parent);

  /// The first entry of the analysis folder with this text, or for this setup; null when there is none.
  static ZObRef<KQxATEntry> GetATEntry(ZPxSceneDoc* doc, std::u16string_view name);
  static ZObRef<KQxATEntry> GetATEntry(ZPxSceneDoc* doc, const ZObRef<GJxAnalysisSetup>& setup);
  /// The entry of that name if there is one, or else a new one at the end of the folder; null without a folder.
  static ZObRef<KQxATEntry> CreateATEntry(ZPxSceneDoc* doc, const ZObRef<GJxAnalysisSetup>& setup,
                                          const std::u16string& name);
  /// False without a folder or an entry of the old name.
  static bool ChangeName(ZPxSceneDoc* doc, std::u16string_view oldName, const std::u16string& newName);

  ZObRef<GJxAnalysisSetup> GetAnalysisSetup() const { return m_setup; }
  /// What the analysis depends on, such as the plane of a cross section; null unless set.
  ZObRef<WNxDirectedConstraint> GetConstraint() const { return m_constraint; }
  void SetConstraint(const ZObRef<WNxDirectedConstraint>& constraint) { m_constraint = constraint; }

  /// Whether the analysis is active, and then whether analyses are shown.
  QLxIcon StateIcon(const QLxContext& context) const override;
  /// A warning while the constraint is not healthy.
  QLxIcon SecondStateIcon(const QLxContext& context) const override;
  /// By the kind of the analysis; none while the setup has no style.
  QLxIcon Icon(const QLxContext& context) const override;
  /// Only while an analysis command works in the entry's document.
  bool CanRename(const QLxContext& context) const override;
  ZObEventSet GetEventSet() const override;
  /// A cross section is drawn again when what it cuts changes.
  bool OnEvent(const ZObEvent& event) override;
  virtual std::u16string GetResourceName() const { return {}; }

 private:
  KQxATEntry() = default;

  ZObField<ZObRef<GJxAnalysisSetup>> m_setup;
  ZObField<ZObRef<WNxDirectedConstraint>> m_constraint;
  ZOB_FIELDS(m_setup, m_constraint);
};
