#pragma once

#include "host/Browser/QLxFixedEntry.h"

class ZPxOleClientItem;

/// The browser entry of one linked or embedded object of a document. It lives in the link/embed folder.
class KQxOleLinkEmbedEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxOleLinkEmbedEntry, QLxFixedEntry);

 public:
  KQxOleLinkEmbedEntry(const ZObRef<ZPxOleClientItem>& item, const QLxFixedEntryType& type, std::u16string name,
                       const ZObRef<QLxEntry>& parent, const ZObRefBase& subject = {},
                       const ZObRef<QLxEntry>& sibling = {});

  static const QLxFixedEntryType& GetOleLinkEmbedEntryType();
  static const QLxFixedEntryType& GetOleLinkEmbedFolderEntryType();

  /// Null once the item is gone.
  ZObRef<ZPxOleClientItem> GetCntrItem() const;
  /// The name that the entry shows, which follows the item's display name; the entry's own name until one is set.
  void SetCurrentName(std::u16string name) { m_currentName = std::move(name); }
  /// Shown when the pointer rests on the entry: the source of a link.
  const std::u16string& GetToolTipName() const { return m_toolTip; }
  void SetToolTipName(std::u16string tip) { m_toolTip = std::move(tip); }

  std::u16string Text(const QLxContext& context = {}) const override;
  void TextTooltip(const QLxContext&, QLxExtendedTooltip& tooltip) const override;

 private:
  KQxOleLinkEmbedEntry() = default;

  ZObField<ZObRef<ZPxOleClientItem>> m_item;
  ZObField<std::u16string> m_currentName;
  ZObField<std::u16string> m_toolTip;
  ZOB_FIELDS(m_item, m_currentName, m_toolTip);
};

/// The folder under the browser's root that holds the entries of a document's linked and embedded objects.
class KQxOleLinkEmbedFolderEntry : public QLxFixedEntry {
  ZOB_CLASS(KQxOleLinkEmbedFolderEntry, QLxFixedEntry);

 public:
  /// `before` places the folder in front of `sibling`, else behind it.
  KQxOleLinkEmbedFolderEntry(const QLxFixedEntryType& type, std::u16string name, const ZObRef<QLxEntry>& parent,
                             const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling, bool before);

  QLxIcon Icon(const QLxContext& context) const override;
  QLxIcon OpenIcon(const QLxContext& context) const override;

 private:
  KQxOleLinkEmbedFolderEntry() = default;
};
