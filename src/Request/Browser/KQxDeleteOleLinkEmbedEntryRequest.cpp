/*
 * Removes a linked or embedded item from a document, turns a link into embedded contents, or
 * deletes a bare browser entry, depending on how the request was built. CacheInputStrings has to
 * run before _Execute, because Script writes only what was cached.
 */
#include "src/Request/Browser/KQxDeleteOleLinkEmbedEntryRequest.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Utility/HBxFile.h"
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

constexpr std::u16string_view kName = u"DeleteOleLinkEmbedEntry";
constexpr int32_t kNoItem = -1;

const ZPxRequestRegistration<KQxDeleteOleLinkEmbedEntryRequest> registration{kName};

}  // namespace

KQxDeleteOleLinkEmbedEntryRequest::KQxDeleteOleLinkEmbedEntryRequest(ZObRef<ZPxOleClientItem> item, bool breakLink)
    : ZPxChangeRequest(kDeleteOleLinkEmbedEntryIdentity, Classification::kNonShapeEdit),
      m_item(std::move(item)),
      m_breakLink(breakLink) {}

// With no item set, _Execute takes its first branch and deletes just the entry.
KQxDeleteOleLinkEmbedEntryRequest::KQxDeleteOleLinkEmbedEntryRequest(ZObRef<KQxOleLinkEmbedEntry> entry)
    : KQxDeleteOleLinkEmbedEntryRequest(nullptr, false) {
  m_entry = std::move(entry);
}

HBxResult KQxDeleteOleLinkEmbedEntryRequest::_Execute(ZPxSceneDoc* doc) {
  if (!m_item) {
    ZOb::Delete(m_entry);
    return {};
  }
  const auto links = doc->GetLinkManager();
  if (!links) return {};
  // Monitoring ends first, while the item still exists and is still a link.
  links->StopMonitor(*m_item);
  if (!m_breakLink) {
    links->RemoveItem(m_item->GetItemNumber());
    return {};
  }
  if (m_item->IsEmbedded()) return {};
  std::string contents;
  // The file is read in full before the item changes, so a failed read leaves it a link.
  HBX_TRY(HBxFile::Read(m_item->GetPath(), contents));
  m_item->Embed(std::move(contents));
  return {};
}

// The item is gone once the request has run.
HBxResult KQxDeleteOleLinkEmbedEntryRequest::CacheInputStrings(ZPxSceneDoc*) {
  const int32_t number = m_item ? static_cast<int32_t>(m_item->GetItemNumber()) : kNoItem;
  return CacheInputs(ZPxRecordWriter().Put(u"ItemId", number).Put(u"BreakOleLinkToEmbedded", m_breakLink));
}

HBxResult KQxDeleteOleLinkEmbedEntryRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kName).Append(GetCachedInputString()).Write();
}

HBxResult KQxDeleteOleLinkEmbedEntryRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  int32_t number = kNoItem;
  // A record without the break flag is accepted and leaves m_breakLink as it was.
  HBX_TRY(ZPxRecordReader(line).Get(u"ItemId", number).Optional(u"BreakOleLinkToEmbedded", m_breakLink).Result());
  // The test comes before the cast, which would turn -1 into the largest uint32_t and search for
  // that.
  m_item = number == kNoItem ? nullptr : doc->GetCntrItem(static_cast<uint32_t>(number));
  return {};
}
