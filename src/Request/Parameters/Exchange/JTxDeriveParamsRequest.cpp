#include "src/Request/Parameters/Exchange/JTxDeriveParamsRequest.h"

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Request/Parameters/Exchange/KQxParameterExchangeMessages.h"

namespace {

constexpr std::u16string_view kDeriveName = u"Derive Parameters";
constexpr std::u16string_view kGetName = u"Get Parameters";
const ZPxRequestRegistration<JTxDeriveParamsRequest> deriveRegistration{kDeriveName};
const ZPxRequestRegistration<JTxGetParametersRequest> getRegistration{kGetName};

constexpr uint32_t kCopierSlot = 1;

/// Opens a document that has a component; else fails with `code`, under which it puts the reason.
HBxResult OpenBase(std::u16string_view fileName, HBxResultCode code, ZPxSceneDoc*& base) {
  HBxResultMessageParent reasons;
  const bool opened = !QHxUtil::GetDocManager().OpenDocument(HBxFile::PathOf(fileName), base).Failed();
  return opened && base->GetComponent() ? HBxResult() : reasons.Adopt(HBxError(code, fileName));
}

bool CanDerive(const ZObRef<WNxComponent>& component, const ZObRef<WNxComponent>& base) {
  const auto assembly = ZObRef<WNxAssembly>::DynamicCast(base);
  return component && ZPxSceneDoc::Of(component) != ZPxSceneDoc::Of(base) &&
         !(assembly && assembly->Contains(component));
}

}  // namespace

const WNxScalars& DerivedParamsData::GetParameters(const ZObRef<WNxComponent>& base) {
  // TODO(PJDxRep::IsFactoryRep): a family also gives the parameter that names its members.
  if (base && m_allParameters) m_parameters = WNxParamUtil::GetExportedParameters(*base->GetFragment());
  return m_parameters;
}

ZPxSceneDoc* DerivedParamsData::GetSrcDoc() const {
  return m_parameters.empty() ? nullptr : ZPxSceneDoc::Of(m_parameters.front());
}

JTxDeriveParamsRequest::JTxDeriveParamsRequest(DerivedParamsData data)
    : ZPxChangeRequest(kDeriveParametersIdentity), m_data(std::move(data)) {}

ZObRef<WNxDerivedParameterCopier> JTxDeriveParamsRequest::GetDerivedParameterCopier(const WNxComponent& component,
                                                                                    const ZObRef<WNxComponent>& base) {
  for (const auto& copier : component.GetFragment()->GetNodes<WNxDerivedParameterCopier>()) {
    if (copier->GetBase() == base) return copier;
  }
  return nullptr;
}

HBxResult JTxDeriveParamsRequest::_Execute(ZPxSceneDoc*) {
  ZPxSceneDoc* baseDoc = nullptr;
  HBX_TRY(OpenBase(m_data.GetBaseFileName(), kCannotDeriveParameters, baseDoc));
  // TODO(KQxLODUtil::GetLODSceneDoc): a level of detail is derived from through the document of that level.
  const ZObRef<WNxComponent> component = m_data.GetContainingComponent(), base = baseDoc->GetComponent();
  const WNxScalars& sources = m_data.GetParameters(base);
  const auto isForeign = [&](const auto& source) { return source && source->GetOwner() != base; };
  if (!CanDerive(component, base) || (m_data.GetAllParamsFlag() && sources.empty()) ||
      std::ranges::any_of(sources, isForeign)) {
    return HBxError(kCannotDeriveParameters, m_data.GetBaseFileName());
  }

  // The base comes first, so that the copies start with its present values.
  const HBxResult baseUpdate = base->NeedsUpdate() ? base->Update() : HBxResult();
  HBX_TRY(baseUpdate);
  m_copier = GetDerivedParameterCopier(*component, base);
  if (m_copier) {
    m_copier->SyncParametersMap(sources);
  } else {
    m_copier =
        component->GetFragment()->New<WNxDerivedParameterCopier>(base, baseDoc->GetPathName().u16string(), sources);
    ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
    transcript.RegisterRef(transcript.GetNextRefRequestId(), kCopierSlot, m_copier);
  }
  m_copier->UnsetFlag(WNxDerivedParameterCopier::kLinkSuppressedFlag);
  HBX_TRY(component->Update());
  return baseUpdate;
}

HBxResult JTxDeriveParamsRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kDeriveName)
      .Put(u"Assembly", m_data.GetContainingComponent())
      .Put(u"Base Filename", m_data.GetBaseFileName())
      .Put(u"Parameters", m_data.GetParameters())
      .Write();
}

HBxResult JTxDeriveParamsRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  ZObRef<WNxComponent> component;
  std::u16string fileName;
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Get(u"Assembly", component).Get(u"Base Filename", fileName).Result());

  // The record names the parameters in their own document, which has to be open for that.
  ZPxSceneDoc* base = nullptr;
  HBX_TRY(OpenBase(fileName, kCannotDeriveParameters, base));
  WNxScalars parameters;
  HBX_TRY(reader.Optional(u"Parameters", parameters).Result());
  m_data = {component, fileName, parameters, reader.Has(u"Parameters")};
  return {};
}

JTxGetParametersRequest::JTxGetParametersRequest(std::u16string baseFileName, std::u16string memberName)
    : ZPxNoTxnRequest(kGetParametersIdentity),
      m_baseFileName(std::move(baseFileName)),
      m_memberName(std::move(memberName)) {}

HBxResult JTxGetParametersRequest::ValidateInputs(ZPxSceneDoc*) {
  return m_baseFileName.empty() ? HBxError(kCannotReadParametersFrom, m_baseFileName) : HBxResult();
}

HBxResult JTxGetParametersRequest::_Execute(ZPxSceneDoc*) {
  // TODO(KQxPartDeselUtil::GetfamunitMemberSceneDoc): a member's parameters come from the member's own document.
  if (!m_memberName.empty()) return HBxError(kCannotReadParametersFrom, m_memberName);
  HBX_TRY(OpenBase(m_baseFileName, kCannotReadParametersFrom, m_source));
  m_parameters = WNxParamUtil::GetAllParameters(*m_source->GetComponent()->GetFragment(), false);
  return {};
}

HBxResult JTxGetParametersRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kGetName)
      .Put(u"Base Filename", m_baseFileName)
      .PutIf(!m_memberName.empty(), u"Member Name", m_memberName)
      .Write();
}

HBxResult JTxGetParametersRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Base Filename", m_baseFileName).Optional(u"Member Name", m_memberName).Result();
}
