/*
 * Builds a numeric, text or true/false parameter in a fragment and gives it its flags, folder and
 * transcript references. The constructors and InitFromTranscript only fill in fields; _Execute
 * then checks them, has Build settle the name and make the parameter, and finishes with
 * ApplyFlags, the folder, RegisterBuilt and the notice to observers. m_built and m_builtEquation
 * carry the outcome between these steps and to callers. m_name may change on the way, when the
 * requested name is taken.
 */
#include "src/Request/Parameters/KQxCreateParamEqnReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Kernel/Parameters/WNxParameterMessages.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Request/Parameters/KQxParameterEdits.h"
#include "src/Request/Parameters/KQxParameterMessages.h"
#include "src/Request/Parameters/KQxParameterRecord.h"

using ValueType = ParamData::ValueType;

namespace {

constexpr char16_t kRequestName[] = u"Create Parameter";
constexpr uint32_t kParameterSlot = 1;
constexpr uint32_t kEquationSlot = 2;

const ZPxRequestRegistration<KQxCreateParamEqnReq> registration{kRequestName};

// Without a fragment the name stays empty, and _Execute builds nothing for an empty name.
std::u16string DefaultName(const ZObRef<WNxFragment>& fragment) {
  return fragment ? fragment->GetDimensionName() : u"";
}

}  // namespace

KQxCreateParamEqnReq::KQxCreateParamEqnReq() : ZPxChangeRequest(kEditParameterIdentity) {}

KQxCreateParamEqnReq::KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, std::u16string name, std::u16string comment,
                                           ValueType type, bool useDefaultName)
    : ZPxChangeRequest(kEditParameterIdentity),
      m_type(type),
      m_fragment(fragment),
      m_name(name.empty() && useDefaultName ? DefaultName(fragment) : std::move(name)),
      m_comment(std::move(comment)) {}

KQxCreateParamEqnReq::KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, std::u16string name, std::u16string equation,
                                           std::u16string comment, const WNxUnitComplex& unit)
    : KQxCreateParamEqnReq(fragment, std::move(name), std::move(comment), ValueType::kNumeric) {
  m_equation = std::move(equation);
  // An empty unit leaves m_unit unset, and _Execute refuses a named numeric parameter in that
  // state.
  if (!unit.IsEmpty()) m_unit = unit;
}

KQxCreateParamEqnReq::KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, std::u16string equation,
                                           std::u16string comment, const WNxUnitComplex& unit)
    : KQxCreateParamEqnReq(fragment, DefaultName(fragment), std::move(equation), std::move(comment), unit) {}

// useDefaultName stays false here, so a record without a name leaves m_name empty and gets no
// generated one.
KQxCreateParamEqnReq::KQxCreateParamEqnReq(ZObRef<WNxFragment> fragment, const WNxUnitContext& units,
                                           const ParamData& data, ZObRef<WNxExternalParamFolder> folder)
    : KQxCreateParamEqnReq(fragment, data.GetName().value_or(u""), data.GetComment().value_or(u""),
                           data.GetValueType()) {
  if (m_type == ValueType::kNumeric) m_equation = data.GetEquation().value_or(u"");
  const std::u16string unit = data.GetUnit().value_or(u"");
  m_unit = unit.empty() ? units.CurrentUnitSystem().InstanceLength() : WNxUnitUtil::ParseUnit(unit);
  m_folder = folder;
  m_boolean = data.GetBooleanValue();
  m_text = data.GetStringValue();
}

HBxResult KQxCreateParamEqnReq::_Execute(ZPxSceneDoc* doc) {
  // Only numeric parameters need a unit. A nameless request succeeds without building if it lacks
  // one, and is an error otherwise.
  const bool lacksUnit = m_type == ValueType::kNumeric && !m_unit;
  // Transcripts hold records without any argument, which are to do nothing.
  if (m_name.empty()) return lacksUnit ? HBxResult() : HBxError(kParameterNameRefused);
  if (lacksUnit || !m_fragment) return HBxError(kCannotCreateParameter, m_name);

  const HBxResult result = Build(*doc);
  HBX_TRY(result);
  // The observers are told last, when flags and folder are in place. The result of Build is
  // returned at the end because it may hold the warning about a changed name.
  ApplyFlags();
  if (m_folder) m_folder->AddParam(m_built);
  RegisterBuilt();
  if (m_syncModel) KQxParameterEdits::AnnounceUpdate(*m_fragment);
  return result;
}

HBxResult KQxCreateParamEqnReq::Build(ZPxSceneDoc& doc) {
  const std::u16string requested = m_name;
  if (const ZObRef<WNxScalar> holder = m_fragment->FindVariable(m_name)) {
    // A linked request takes over the holder as it is: its value, comment and equation are left
    // alone, and ApplyFlags then marks it as linked.
    if (holder->IsUserParameter() && !holder->IsLinkedParameter() && IsExternallyLinked()) {
      m_built = holder;
      return {};
    }
    if (!FreeName(*holder)) m_name = WNxParamUtil::GetUniqueParamName(m_name, *m_fragment);
  }

  HBxResultMessageParent reasons;
  m_built = m_fragment->IsDimensionNameValid(m_name) ? NewParameter(doc) : nullptr;
  if (!m_built) return reasons.Adopt(HBxError(kCannotCreateParameter, m_name));
  // Text and true/false parameters are not a WNxReal, so m_builtEquation stays null for them.
  if (const auto real = ZObRef<WNxReal>::DynamicCast(m_built)) m_builtEquation = real->GetEquation();
  if (!m_comment.empty()) m_built->AddAttribute<WNxRealCommentAttribute>(m_comment);
  return m_name == requested ? HBxResult() : HBxWarning(kParameterGivenUniqueName, requested, m_name);
}

// Nobody sees the name of an internal parameter, so it need not stand in the user's way.
bool KQxCreateParamEqnReq::FreeName(WNxScalar& holder) const {
  // The tests run first, so a holder that is not internal, or is a document parameter, is not
  // renamed. A failed rename gives false, and Build then picks another name for the new parameter.
  return holder.IsInternalParameter() && !holder.IsDocumentParameter() &&
         holder.SetName(WNxParamUtil::GetUniqueParamName(m_name, *m_fragment)).IsOk();
}

ZObRef<WNxScalar> KQxCreateParamEqnReq::NewParameter(ZPxSceneDoc& doc) const {
  switch (m_type) {
    case ValueType::kNumeric:
      // _Execute has refused a numeric request without a unit, so m_unit can be dereferenced.
      return WNxUnitUtil::CreateRealAndEqn(m_equation, doc.GetUnitMgr(), m_fragment, *m_unit, m_name,
                                           IsUserParameter());
    case ValueType::kText:
      return m_fragment->New<WNxSimpleString>(m_name, m_text, IsUserParameter());
    case ValueType::kBoolean:
      return m_fragment->New<WNxBool>(m_name, m_boolean, IsUserParameter());
    default:
      return nullptr;
  }
}

void KQxCreateParamEqnReq::ApplyFlags() const {
  m_built->SetUserParameter(IsUserParameter());
  m_built->SetInternalParameter(!IsUserVisible());
  m_built->SetLinkedParameter(IsExternallyLinked());
  KQxParameterEdits::SetExported(m_built, IsExportedParameter());
  // This flag is only switched on here, so a parameter that was taken over keeps one it had; the
  // flags above are set either way.
  if (IsReferenceParameter()) m_built->SetFlag(WNxScalar::kReferenceFlag);
  if (!IsAPICreated()) return;
  KQxParameterEdits::MarkAPICreated(*m_built);
  // Flags of 0x20 forbid deletion and 0x24 do not, because the second also marks a user parameter;
  // 0x34 adds the reference flag and forbids it again.
  if (!IsUserParameter() || IsReferenceParameter()) KQxParameterEdits::ForbidDeletion(*m_built);
}

void KQxCreateParamEqnReq::RegisterBuilt() const {
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  // Both references share this id and differ by slot: 1 for the parameter, 2 for the equation.
  const uint32_t requestId = transcript.GetNextRefRequestId();
  transcript.RegisterRef(requestId, kParameterSlot, m_built);
  if (m_builtEquation) transcript.RegisterRef(requestId, kEquationSlot, m_builtEquation);
}

HBxResult KQxCreateParamEqnReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRequestName)
      .Put(u"Fragment", m_fragment)
      .Put(u"Name", m_name)
      .Put(u"Equation", m_equation)
      .Put(u"Comment", m_comment)
      .Put(u"Unit", m_unit ? m_unit->UnitStr(doc->GetUnitMgr()) : u"")
      .Put(u"Parameter Flags", m_flags)
      .Put(u"Value Type", m_type)
      .PutIf(m_type == ValueType::kBoolean, u"Boolean Value", m_boolean)
      .PutIf(m_type == ValueType::kText, u"String Value", m_text)
      .PutIf(m_folder.IsLoaded(), u"External Folder", m_folder)
      .Write();
}

HBxResult KQxCreateParamEqnReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  std::u16string unit;
  KQxLenientReader reader(line);
  reader.Get(u"Fragment", m_fragment)
      .Get(u"Name", m_name)
      .Get(u"Equation", m_equation)
      .Get(u"Comment", m_comment)
      .Get(u"Unit", unit)
      .Get(u"Parameter Flags", m_flags)
      .Optional(u"Value Type", m_type);
  // The type has to be read before this, since it decides which value key the record holds. A
  // record without a type keeps the one set at construction, which is numeric by default.
  if (m_type == ValueType::kBoolean) reader.Get(u"Boolean Value", m_boolean);
  if (m_type == ValueType::kText) reader.Get(u"String Value", m_text);
  reader.Optional(u"External Folder", m_folder);
  m_unit = WNxUnitUtil::ParseUnit(unit);
  return {};
}
