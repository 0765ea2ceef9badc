#include "src/Request/Parameters/Linked/KQxParamFolderRequests.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parameters/WNxDerivedParameterCopier.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Parameters/KQxParameterRecord.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamMessages.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamUtil.h"

namespace {

constexpr std::u16string_view kDeleteName = u"Delete Parameter Folder";
constexpr std::u16string_view kDeleteDerivedName = u"Delete Derived Parameter Folder";
constexpr std::u16string_view kStartCellName = u"Edit Start Cell";
const ZPxRequestRegistration<KQxDeleteParamFolderReq> deleteRegistration{kDeleteName};
const ZPxRequestRegistration<KQxDeleteDerivedParamFolderReq> deleteDerivedRegistration{kDeleteDerivedName};
const ZPxRequestRegistration<KQxEditStartCellReq> startCellRegistration{kStartCellName};

/// Deletes parameters, and gives those that something else still uses, which have become plain user parameters.
WNxScalars RemoveParameters(WNxScalars parameters) {
  // One that only another of them used can go in the next pass.
  do {
    for (const auto& parameter : parameters) {
      if (parameter) WNxFeatureUtil::DisconnectNodes({parameter});
      if (!parameter) continue;
      parameter->SetUserParameter(true);
      parameter->SetLinkedParameter(false);
      parameter->SetBrokenParameter(false);
    }
  } while (std::erase_if(parameters, [](const auto& parameter) { return !parameter; }) > 0);
  return parameters;
}

}  // namespace

KQxDeleteParamFolderReq::KQxDeleteParamFolderReq(uint32_t linkId)
    : ZPxCompositChangeRequest(kDeleteParameterFolderIdentity), m_linkId(linkId) {}

HBxResult KQxDeleteParamFolderReq::_Execute(ZPxSceneDoc* doc) {
  const HBxResult result = ZPxCompositChangeRequest::_Execute(doc);
  if (result.Failed() || !doc->GetDesignUnit()) return result;
  WNxExternalParamMgr& folders = *doc->GetDesignUnit()->GetExternalParamMgr();
  for (const auto& folder : folders.FindFoldersWithHandle(m_linkId)) {
    RemoveParameters(folder->GetWNxParameters());
    folders.RemoveFolder(folder);
  }
  return result;
}

HBxResult KQxDeleteParamFolderReq::Script(ZPxSceneDoc* doc) {
  HBX_TRY(ZPxCompositChangeRequest::Script(doc));
  return ZPxRecordWriter(doc, kDeleteName).Put(u"Link Id", static_cast<int32_t>(m_linkId)).Write();
}

HBxResult KQxDeleteParamFolderReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  KQxLenientReader(line).IfPresent<int32_t>(u"Link Id", [this](int32_t linkId) { m_linkId = linkId; });
  return {};
}

KQxDeleteDerivedParamFolderReq::KQxDeleteDerivedParamFolderReq(ZObRef<WNxDerivedParameterCopier> copier)
    : ZPxChangeRequest(kDeleteParameterFolderIdentity), m_copier(copier) {}

void KQxDeleteDerivedParamFolderReq::DeleteDerivedParamCopier(const ZObRef<WNxDerivedParameterCopier>& copier) {
  if (!copier) return;
  WNxNodeSet kept;
  for (const auto& parameter : RemoveParameters(copier->GetParameters())) {
    parameter->UnsetFlag(WNxDerivedParameterCopier::kCopyFlags);
    kept.Insert(parameter);
  }
  if (copier) WNxFeatureUtil::DisconnectNodes({copier}, kept);
}

HBxResult KQxDeleteDerivedParamFolderReq::_Execute(ZPxSceneDoc*) {
  DeleteDerivedParamCopier(m_copier);
  return {};
}

HBxResult KQxDeleteDerivedParamFolderReq::CacheInputStrings(ZPxSceneDoc*) {
  ZPxRecordWriter arguments;
  HBX_TRY(arguments.Put(u"Derived Parameter Copier", m_copier).Result());
  ClearCachedInputString();
  AddToCachedInputString(arguments.Line());
  return {};
}

HBxResult KQxDeleteDerivedParamFolderReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kDeleteDerivedName).Append(GetCachedInputString()).Write();
}

HBxResult KQxDeleteDerivedParamFolderReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Derived Parameter Copier", m_copier).Result();
}

KQxEditStartCellReq::KQxEditStartCellReq(ZObRef<WNxExternalParamFolder> folder, std::u16string startCell)
    : ZPxCompositChangeRequest(kEditStartCellIdentity), m_startCell(std::move(startCell)), m_folder(folder) {}

HBxResult KQxEditStartCellReq::ValidateInputs(ZPxSceneDoc* doc) {
  // A folder of another document would be changed outside this document's transaction.
  if (!m_folder || ZPxSceneDoc::Of(m_folder) != doc || !doc->GetDesignUnit()) return HBxError(kInvalidInput);
  return ZPxCompositChangeRequest::ValidateInputs(doc);
}

HBxResult KQxEditStartCellReq::_Execute(ZPxSceneDoc* doc) {
  const HBxResult result = ZPxCompositChangeRequest::_Execute(doc);
  HBX_TRY(result);
  if (!m_startCell.empty()) m_folder->SetStartCell(m_startCell);
  HBX_TRY(KQxLinkedParamUtil::Update(*doc, m_folder->GetZPxContainerHandle(), *doc->GetDesignUnit()));
  return result;
}

HBxResult KQxEditStartCellReq::Script(ZPxSceneDoc* doc) {
  HBX_TRY(ZPxCompositChangeRequest::Script(doc));
  return ZPxRecordWriter(doc, kStartCellName).Put(u"ExternalFolder", m_folder).Put(u"StartCell", m_startCell).Write();
}

HBxResult KQxEditStartCellReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  KQxLenientReader(line).Get(u"ExternalFolder", m_folder).Get(u"StartCell", m_startCell).Result().Ignore();
  return {};
}
