#pragma once

#include "host/Browser/IQLxFolderEntry.h"
#include "host/Browser/QLxFixedEntry.h"

class WNxNode;

/// The entry of a node of the model. It shows the node's label and state as they are now.
class VYxEntryBase : public QLxFixedEntry, public IQLxCanBeInFolderEntry {
  ZOB_CLASS(VYxEntryBase, QLxFixedEntry);

 public:
  /// The feature is also shown under the body that it builds.
  static constexpr uint32_t kListedUnderBodyFlag = 0x1000;

  /// What has changed about the node.
  enum Hint : uint32_t { kAll = 1, kName = 2, kChildren = 4, kState = 8 };

  ZObRef<WNxNode> Node() const;
  virtual void Touch(uint32_t hint);
  /// Whether the user can work on this entry where the context shows it (`KQxBrowserHelper`).
  bool FunctionalInCurrentContext(const QLxContext& context) const;
  /// Whether the entry moves when its node moves in the history.
  virtual bool FollowsHistory() const { return true; }

  bool StateFlagIsSet(uint32_t flag) const { return (m_stateFlags & flag) != 0; }
  void SetStateFlag(uint32_t flag, bool on) { m_stateFlags = on ? m_stateFlags | flag : m_stateFlags & ~flag; }

  /// The entry's own name if it has been given one, or else the node's label.
  std::u16string EditableText(const QLxContext& context = {}) const override;
  std::u16string Text(const QLxContext& context = {}) const override;
  EFontStyle FontStyle(const QLxContext& context) const override;
  QLxIcon StateIcon(const QLxContext& context) const override;
  std::u16string StateIconTooltip(const QLxContext& context) const override;
  /// Not where the node is only shown, as in a component that is placed and not being edited in place.
  bool CanRename(const QLxContext& context) const override;
  /// Only what stands at the top of the history, and not the stop node.
  bool AllowInFolder() const override;

 protected:
  VYxEntryBase() = default;
  VYxEntryBase(const QLxFixedEntryType& type, const ZObRefBase& subject, const ZObRef<QLxEntry>& parent = {},
               const ZObRef<QLxEntry>& sibling = {}, QLxPlacement placement = QLxPlacement::kBefore);

 private:
  ZObField<uint32_t> m_stateFlags;
  ZOB_FIELDS(m_stateFlags);
};

/// The entry of a feature, and of any node whose class has none of its own.
class VYxFeatureEntry : public VYxEntryBase {
  ZOB_CLASS(VYxFeatureEntry, VYxEntryBase);

 public:
  explicit VYxFeatureEntry(const ZObRef<WNxNode>& node = {});
};

class VYxEndOfPartEntry : public VYxEntryBase {
  ZOB_CLASS(VYxEndOfPartEntry, VYxEntryBase);

 public:
  explicit VYxEndOfPartEntry(const ZObRef<WNxNode>& stopNode = {});
};

/// Says which entry the nodes of a class, and of those derived from it, get when they come into the browser.
class VYxEntryFactory {
 public:
  /// Makes an entry without a parent, or answers null for a node whose entry is someone else's to make.
  using Function = ZObRef<VYxEntryBase> (*)(ZObSegment&, const ZObRef<WNxNode>&);

  VYxEntryFactory(const ZObMetaType& nodeClass, Function function);

  template <class Entry>
  static ZObRef<VYxEntryBase> Make(ZObSegment& segment, const ZObRef<WNxNode>& node) {
    return ZObNew<Entry>(segment, node);
  }
  static ZObRef<VYxEntryBase> CreateEntry(ZObSegment& segment, const ZObRef<WNxNode>& node);
};
