/*
 * Implements the entry that shows one linked or embedded object in the browser, and the folder
 * that groups such entries. An entry keeps a reference to its item, and a shown name and a tooltip
 * that are both set separately from the entry's own name.
 */
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"

#include "host/Browser/KQxBrowserUtil.h"
#include "host/Database/ZObDefine.h"
#include "host/Framework/Links/ZPxOleClientItem.h"

ZOB_DEFINE(KQxOleLinkEmbedEntry, .guid = "0E5B7A52-8C1D-4F36-9A0B-3D2E61C47F18");
ZOB_DEFINE(KQxOleLinkEmbedFolderEntry, .guid = "6A19D3F0-27B4-4C8E-B5A1-E0947C2D8B63");

// The current name and the tooltip start empty, so Text falls back to `name` and TextTooltip adds
// nothing until they are set.
KQxOleLinkEmbedEntry::KQxOleLinkEmbedEntry(const ZObRef<ZPxOleClientItem>& item, const QLxFixedEntryType& type,
                                           std::u16string name, const ZObRef<QLxEntry>& parent,
                                           const ZObRefBase& subject, const ZObRef<QLxEntry>& sibling)
    : QLxFixedEntry(type, std::move(name), parent, subject, sibling), m_item(item) {}

// The descriptor is built on the first call and kept until the program ends, so the returned
// reference stays valid.
const QLxFixedEntryType& KQxOleLinkEmbedEntry::GetOleLinkEmbedEntryType() {
  static const QLxFixedEntryType type(u"OleLinkEmbedEntry", {.expandable = false, .renameable = true});
  return type;
}

const QLxFixedEntryType& KQxOleLinkEmbedEntry::GetOleLinkEmbedFolderEntryType() {
  static const QLxFixedEntryType type(u"OleLinkEmbedFolder", {});
  return type;
}

// A deleted item tests false, and turns live again when its deletion is undone.
ZObRef<ZPxOleClientItem> KQxOleLinkEmbedEntry::GetCntrItem() const { return m_item; }

// An entry made with the name "A" shows "A"; after SetCurrentName with "B" it shows "B", but its
// own name is still "A", and a lookup by Name() must use that.
std::u16string KQxOleLinkEmbedEntry::Text(const QLxContext& context) const {
  return m_currentName->empty() ? QLxFixedEntry::Text(context) : *m_currentName;
}

void KQxOleLinkEmbedEntry::TextTooltip(const QLxContext&, QLxExtendedTooltip& tooltip) const {
  if (!m_toolTip->empty()) tooltip.AddText(u"Source", m_toolTip);
}

KQxOleLinkEmbedFolderEntry::KQxOleLinkEmbedFolderEntry(const QLxFixedEntryType& type, std::u16string name,
                                                       const ZObRef<QLxEntry>& parent, const ZObRefBase& subject,
                                                       const ZObRef<QLxEntry>& sibling, bool before)
    : QLxFixedEntry(type, std::move(name), parent, subject, sibling,
                    before ? QLxPlacement::kBefore : QLxPlacement::kAfter) {}

QLxIcon KQxOleLinkEmbedFolderEntry::Icon(const QLxContext&) const { return KQxBrowserUtil::FolderIcon(); }

QLxIcon KQxOleLinkEmbedFolderEntry::OpenIcon(const QLxContext&) const { return KQxBrowserUtil::OpenFolderIcon(); }
