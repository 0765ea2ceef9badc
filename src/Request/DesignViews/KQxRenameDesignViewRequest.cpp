#include "src/Request/DesignViews/KQxRenameDesignViewRequest.h"

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Utility/HBxString.h"
#include "src/DesignViews/KQxDesignViewMessages.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"

namespace {

constexpr char16_t kRequestName[] = u"RenameDesignView";
/// Renaming a view changes what the document shows, not its shapes.
constexpr auto kDesignViewEdit = static_cast<ZPxChangeRequest::Classification>(0x200000);

const ZPxRequestRegistration<KQxRenameDesignViewRequest> registration{kRequestName};

bool IsReserved(std::u16string_view name) {
  for (const HBxMessageId& reserved : {kSystemDesignViewName, kIsolateDesignViewName, kSystemPartsDesignViewName}) {
    if (name == reserved.Text()) return true;
  }
  return false;
}

}  // namespace

KQxRenameDesignViewRequest::KQxRenameDesignViewRequest(std::u16string oldName, std::u16string newName)
    : ZPxChangeRequest(kRenameDesignViewIdentity, kDesignViewEdit),
      m_oldName(std::move(oldName)),
      m_newName(std::move(newName)) {}

KQxRenameDesignViewRequest::KQxRenameDesignViewRequest(const ZObRef<ZPxDesignView>& view, std::u16string newName)
    : KQxRenameDesignViewRequest(view ? view->GetName() : std::u16string(), std::move(newName)) {}

HBxResult KQxRenameDesignViewRequest::ValidateInputs(ZPxSceneDoc*) {
  return m_newName.empty() ? HBxError(kRequestDataInvalid) : HBxResult();
}

HBxResult KQxRenameDesignViewRequest::_Execute(ZPxSceneDoc* doc) {
  m_renamed = false;
  m_newName = std::u16string(HBxString::Trim(m_newName));
  if (m_newName.empty() || m_newName == m_oldName) return {};
  if (IsReserved(m_newName)) return HBxError(kLabelTaken, m_newName);
  const auto manager = doc->GetDesignViewMgr();
  if (!manager) return HBxError(kRequestDataInvalid);
  if (manager->GetViewRep(m_newName)) return HBxError(kDesignViewNameTaken, m_newName);
  // TODO(WNxPartDeselUtil::IsMaster): the master name of table-driven families is refused with 0xE04B2A42.
  const auto view = manager->GetViewRep(m_oldName);
  if (!view) return HBxError(kRequestDataInvalid);
  if (manager->RenameDesignView(view, m_newName).IsError()) return HBxError(kDesignViewNotRenamed, m_oldName);
  m_renamed = true;
  QHxDocUtil::RevDocumentDataID(PJDx::ComponentOf(manager));
  return {};
}

HBxResult KQxRenameDesignViewRequest::_PostMemberExecute(ZPxSceneDoc* doc) {
  HBX_TRY(ZPxChangeRequest::_PostMemberExecute(doc));
  // A name that renamed no view must not rename the table's column either.
  if (!m_renamed) return {};
  // TODO(KQxPartDeselUtil::FindAndImportDeselTable): in a family, the column of the old name in the active member
  // table takes the new one, and the table is exported, whose failure is this request's.
  return {};
}

HBxResult KQxRenameDesignViewRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRequestName).Put(u"DesignView", m_oldName).Put(u"NewName", m_newName).Write();
}

HBxResult KQxRenameDesignViewRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"DesignView", m_oldName).Get(u"NewName", m_newName).Result();
}
