#include "src/Request/Browser/KQxOleLinkEmbedEntryRequests.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"
#include "src/Main/Browser/Links/KQxOleUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"

namespace {

constexpr std::u16string_view kAdd = u"AddOleLinkEmbedEntry";
constexpr std::u16string_view kRename = u"RenameOleLinkEmbedEntry";

const ZPxRequestRegistration<KQxAddOleLinkEmbedEntryRequest> addRegistration{kAdd};
const ZPxRequestRegistration<KQxRenameOleLinkEmbedEntryRequest> renameRegistration{kRename};

}  // namespace

KQxAddOleLinkEmbedEntryRequest::KQxAddOleLinkEmbedEntryRequest(ZObRef<ZPxOleClientItem> item)
    : ZPxNoTxnRequest(kAddOleLinkEmbedEntryIdentity, Classification::kNonShapeEdit), m_item(std::move(item)) {}

// A replayed number that names no item of the document leaves none.
HBxResult KQxAddOleLinkEmbedEntryRequest::ValidateInputs(ZPxSceneDoc*) {
  return m_item && !m_item->IsItemDeleted() ? HBxResult() : HBxError(kNoItemForEntry);
}

HBxResult KQxAddOleLinkEmbedEntryRequest::_Execute(ZPxSceneDoc* doc) {
  const std::u16string name = m_item->GetDisplayName(false);
  const auto folder = KQxOleUtil::FindOrCreateLinkEmbedFolder(doc, name);
  m_entry = KQxOleUtil::CreateLinkEmbedEntry(doc, folder, m_item, name);
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  transcript.RegisterRef(transcript.GetNextRefRequestId(), 1, m_entry);
  return {};
}

HBxResult KQxAddOleLinkEmbedEntryRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kAdd).Put(u"ItemId", static_cast<int32_t>(m_item->GetItemNumber())).Write();
}

HBxResult KQxAddOleLinkEmbedEntryRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  int32_t number = -1;
  HBX_TRY(ZPxRecordReader(line).Get(u"ItemId", number).Result());
  m_item = number < 0 ? nullptr : doc->GetCntrItem(static_cast<uint32_t>(number));
  return {};
}

KQxRenameOleLinkEmbedEntryRequest::KQxRenameOleLinkEmbedEntryRequest(ZObRef<KQxOleLinkEmbedEntry> entry,
                                                                     std::u16string name)
    : ZPxChangeRequest(kRenameOleLinkEmbedEntryIdentity, Classification::kNonShapeEdit),
      m_entry(std::move(entry)),
      m_name(std::move(name)) {}

HBxResult KQxRenameOleLinkEmbedEntryRequest::ValidateInputs(ZPxSceneDoc*) {
  if (!m_entry) return HBxError(kNoEntryToRename);
  return m_name.empty() ? HBxError(kNameIsEmpty) : HBxResult();
}

// The item's name is a stored field, so undo gives the item its old name back along with the entry's.
HBxResult KQxRenameOleLinkEmbedEntryRequest::_Execute(ZPxSceneDoc*) {
  if (const auto item = m_entry->GetCntrItem()) item->SetDisplayName(m_name);
  m_entry->SetCurrentName(m_name);
  m_entry->Rename(m_name);
  return {};
}

HBxResult KQxRenameOleLinkEmbedEntryRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRename).Put(u"Entry", m_entry).Put(u"NewName", m_name).Write();
}

HBxResult KQxRenameOleLinkEmbedEntryRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Entry", m_entry).Get(u"NewName", m_name).Result();
}
