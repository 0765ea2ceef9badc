/*
 * Gives a linked item a new source path, updates the link from it and then brings the browser
 * entry into line. Script and InitFromTranscript carry the item across sessions by its number,
 * under the same field names.
 */
#include "src/Request/Browser/KQxChangeOleLinkSourceRequest.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"
#include "src/Main/Browser/Links/KQxOleUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

// Serves both the registration and the written record, which must agree for a record to find its
// request again.
constexpr std::u16string_view kName = u"ChangeOleLinkSource";

const ZPxRequestRegistration<KQxChangeOleLinkSourceRequest> registration{kName};

}  // namespace

KQxChangeOleLinkSourceRequest::KQxChangeOleLinkSourceRequest(ZObRef<ZPxOleClientItem> item,
                                                             std::u16string newSourcePath)
    : ZPxChangeRequest(kChangeOleLinkSourceIdentity, Classification::kNonShapeEdit),
      m_item(std::move(item)),
      m_newSourcePath(std::move(newSourcePath)) {}

// The item's path is a stored field, so the transaction that this runs in puts the old source back on undo or abort.
HBxResult KQxChangeOleLinkSourceRequest::_Execute(ZPxSceneDoc*) {
  if (!m_item || m_item->IsItemDeleted() || m_item->IsEmbedded()) return HBxError(kNoLinkToChange);
  m_item->SetOleSourceDisplayName(std::filesystem::path(m_newSourcePath));
  // Needs the new path set above. A failure returns here, before the browser entry has been
  // touched.
  HBX_TRY(m_item->UpdateLink());
  ZObRef<KQxOleLinkEmbedEntry> entry;
  ZObRef<KQxOleLinkEmbedFolderEntry> folder;
  KQxOleUtil::FindCntrItemEntryFromBrowser(m_item.Get(), entry, folder);
  // An item without a browser entry is no error; the link has been changed all the same. The
  // folder is filled only because the lookup asks for it.
  if (entry) {
    entry->SetToolTipName(m_newSourcePath);
    entry->SetCurrentName(m_item->GetDisplayName(false));
    entry->SetModified();
  }
  return {};
}

HBxResult KQxChangeOleLinkSourceRequest::Script(ZPxSceneDoc* doc) {
  const int32_t number = m_item ? static_cast<int32_t>(m_item->GetItemNumber()) : -1;
  return ZPxRecordWriter(doc, kName).Put(u"ItemId", number).Put(u"NewSourcePath", m_newSourcePath).Write();
}

HBxResult KQxChangeOleLinkSourceRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  int32_t number = -1;
  HBX_TRY(ZPxRecordReader(line).Get(u"ItemId", number).Get(u"NewSourcePath", m_newSourcePath).Result());
  // A negative number is what Script writes when there was no item, so it is refused without a
  // search.
  m_item = number < 0 ? nullptr : doc->GetCntrItem(static_cast<uint32_t>(number));
  if (!m_item) return HBxError(kNoLinkToChange);
  return {};
}
