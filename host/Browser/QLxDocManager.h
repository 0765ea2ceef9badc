#pragma once

#include "host/Browser/QLxEntry.h"
#include "host/Database/ZObInterface.h"
#include "host/Database/ZObMap.h"

class QLxDocManager;

/// One browser tree of a document, with the filters that hide some of its entries.
class QLxArrangement : public ZObIDed {
  ZOB_CLASS(QLxArrangement, ZObIDed);

 public:
  const std::u16string& Name() const { return m_name; }
  ZObRef<QLxDocManager> Manager() const;

  ZObRef<QLxEntry> RootEntry() const { return m_root; }
  void SetRootEntry(const ZObRef<QLxEntry>& root) { m_root = root; }
  /// Empty while there is no root.
  QLxAbsPath RootPath() const;

  /// A filter is known by its label. Filters are a setting of the view: they are neither saved nor undone.
  bool Filtered(HBxStringResource filter) const { return m_filters.contains(filter); }
  void AddFilter(HBxStringResource filter);
  void RemoveFilter(HBxStringResource filter);

  /// Says that the whole tree has to be drawn again; whoever draws it clears the mark.
  void SetFullRebuild(bool rebuild = true) { m_fullRebuild = rebuild; }
  bool NeedsFullRebuild() const { return m_fullRebuild; }

  explicit QLxArrangement(std::u16string name = {}) : m_name(std::move(name)) {}

 private:
  void OnDelete() override;

  ZObField<std::u16string> m_name;
  ZObField<ZObOwnedRef<QLxEntry>> m_root;
  ZOB_FIELDS(m_name, m_root);

  std::set<HBxStringResource> m_filters;
  bool m_fullRebuild = false;
};

/// The browser of one document: the model's tree, any that client programs have added, and the entry of each object.
class QLxDocManager : public ZObIDed {
  ZOB_CLASS(QLxDocManager, ZObIDed);

 public:
  /// Gives a new database its browser, in which the model's tree has no root yet.
  static ZObRef<QLxDocManager> Create(ZObDatabase& database);
  /// Null without a database or a browser.
  static ZObRef<QLxDocManager> Of(const ZObDatabase* database);

  /// The model's tree.
  ZObRef<QLxArrangement> GetPathTranslator() const;
  /// The path of its root.
  QLxAbsPath GetRoot() const;

  const std::vector<ZObOwnedRef<QLxArrangement>>& Arrangements() const { return m_arrangements; }
  /// Null when there is none of that name.
  ZObRef<QLxArrangement> GetArrangement(std::u16string_view name) const;
  ZObRef<QLxArrangement> AddArrangement(std::u16string name);

  /// The oldest entry whose subject this is, or null.
  ZObRef<QLxEntry> GetEntryOf(const ZObRefBase& subject) const;

  /// How the browser looks: which of its filters apply, by a number of the user interface's, and which entries are
  /// open, as words that only the user interface reads.
  struct BrowserState {
    uint32_t filterSchema = 1;
    std::vector<uint16_t> treeState;
  };
  uint32_t GetFilterSchema() const { return m_filterSchema; }
  void SetFilterSchema(uint32_t schema) { m_filterSchema = schema; }
  /// What the browser shows when the document is first displayed.
  const BrowserState& GetDefaultBrowserState() const { return m_defaultState; }
  void SetDefaultBrowserState(BrowserState state) { m_defaultState = std::move(state); }

 private:
  friend QLxArrangement;
  friend QLxEntry;

  void Enter(const QLxEntry& entry);
  void Withdraw(const QLxEntry& entry);

  ZObVector<ZObOwnedRef<QLxArrangement>> m_arrangements;
  ZOB_FIELDS(m_arrangements);

  /// The entries enter themselves again after opening.
  ZObHashMap<ZObRefBase, QLxEntries> m_entriesBySubject;
  /// Not saved: a design view keeps them for the document.
  ZObField<uint32_t> m_filterSchema{1};
  ZObField<BrowserState> m_defaultState;
};
