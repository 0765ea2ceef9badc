#include "src/Request/Parameters/KQxEditParamEqnReq.h"

#include <cmath>

#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxEntityEvent.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Kernel/OZxExport.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Browser/KQxAttributeUtil.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Properties/KQxDTParamUtil.h"
#include "src/Request/Parameters/KQxParameterEdits.h"
#include "src/Request/Parameters/KQxParameterMessages.h"
#include "src/Request/Parameters/KQxParameterRecord.h"

namespace {

using ScalarType = WNxScalar::ScalarType;
using ValueType = ParamData::ValueType;

constexpr char16_t kAttributeSetName[] = u"com.veltrane.kestrale.ParameterAttributes";

void Announce(const ZObRef<WNxScalar>& parameter, WNxEntityEvent::Kind kind,
              std::vector<NZxObjectEditRecord> edits = {}) {
  if (!WNxEntityEvent::ValidEntity(parameter)) return;
  ZObNotifier::NotifyOf(WNxEntityEvent(parameter, kind, std::move(edits)), kBeforeEvents);
}

void AnnounceRename(const ZObRef<WNxScalar>& parameter) {
  if (!parameter->GetOwner().IsKindOf<WNxComponent>()) return;
  WNxNodes features;
  std::ranges::copy_if(WNxFragment::GetAllDependents(parameter, WNxFeatureUtil::DependencyFilter),
                       std::back_inserter(features), &ZObRefBase::IsKindOf<WNxFeature>);
  ZObNotifier::NotifyOf(WNxParameterRenameEvent(parameter->GetOwner(), std::move(features)));
}

ScalarType KindForUnit(std::u16string_view unit) {
  const std::u16string word = HBxString::ToLower(unit);
  if (word == u"boolean") return ScalarType::kBool;
  return word == u"string" || word == u"text" ? ScalarType::kString : ScalarType::kReal;
}

/// The first of the nearest valid entries; the very first when none is valid.
std::u16string NearestEntry(const WNxReal& real, const WNxUnitContext& units) {
  const std::u16string* nearest = &real.GetValueList().front();
  double least = INFINITY;
  for (const std::u16string& entry : real.GetValueList()) {
    const WNxParsedExpression parsed = WNxUnitUtil::IsValidEqn(entry, units, real.GetFragment(), real.GetUnitType());
    const double distance = std::abs(parsed.value - real.GetValue());
    // Converting to internal units must not decide a tie.
    if (!parsed || distance >= least * (1 - 1e-12)) continue;
    nearest = &entry;
    least = distance;
  }
  return *nearest;
}

/// The entry of its new value list that a parameter is to take, if any.
ParamData::Text ChooseEntry(const WNxScalar& parameter, int32_t index, const WNxUnitContext& units) {
  const std::vector<std::u16string>& entries = parameter.GetValueList();
  if (index >= 0 && index < std::ssize(entries)) return entries[index];
  if (index != ParamData::kNearestEntry || entries.empty()) return std::nullopt;

  if (const auto* const real = ZObDynamicCast<WNxReal>(&parameter)) return NearestEntry(*real, units);
  const auto* const text = ZObDynamicCast<WNxSimpleString>(&parameter);
  const auto isCurrent = [&](const auto& entry) {
    return WNxUnitUtil::ParseStringExpression(entry) == text->GetValue();
  };
  return text && std::ranges::none_of(entries, isCurrent) ? ParamData::Text(entries.front()) : std::nullopt;
}

/// These options are about the value list, and go with it.
void SetListOption(const ZObRef<WNxScalar>& parameter, const std::u16string& option, bool allowed) {
  const NZxPathedObject object(MakeSmart<WNxNZxObject>(parameter));
  using enum KQxAttributeUtil::EMissing;
  const auto set =
      KQxAttributeUtil::GetAttributeSet(object, kAttributeSetName, parameter->HasValueList() ? kCreate : kLeave);
  if (!set || !parameter->HasValueList()) return ZOb::Delete(set);
  const YKxValue value = int32_t{allowed};
  if (!set->AddAttribute(option, value)) set->FindAttribute(option)->SetData(value);
}

template <class Scalar>
HBxResult EditValueIf(const ZObRef<Scalar>& parameter, const auto& value, std::u16string_view equation) {
  if (!value) return HBxError(kParameterEquationRefused, equation);
  parameter->EditValue(*value);
  return {};
}

HBxResult ApplyEquation(const ZObRef<WNxScalar>& parameter, std::u16string_view equation, const WNxUnitContext& units) {
  if (const auto text = ZObRef<WNxSimpleString>::DynamicCast(parameter)) {
    return EditValueIf(text, WNxUnitUtil::ParseStringExpression(equation), equation);
  }
  if (const auto flag = ZObRef<WNxBool>::DynamicCast(parameter)) {
    return EditValueIf(flag, WNxUnitUtil::ParseBooleanExpression(equation), equation);
  }
  const auto real = ZObRef<WNxReal>::DynamicCast(parameter);
  if (!real) return HBxError(kParameterTakesNoEquation, parameter->GetName());
  if (WNxUnitUtil::IsEqual(equation, *real)) return {};

  HBxResultMessageParent reasons;
  if (WNxUnitUtil::EditRealAndEqn(equation, units, *real).Failed()) {
    return reasons.Adopt(HBxError(kParameterEquationRefused, equation));
  }
  real->CommitPendingValue();
  return {};
}

/// In this style the dimensions of sketches show more of a parameter than its value, which is all that they follow.
void RefreshSketches(const ZPxSceneDoc& doc, const ZObRef<WNxScalar>& parameter) {
  const auto settings = doc.GetModelingSettings();
  if (!settings || settings->GetDimensionDisplayType() != WNxModelingSettings::EDimensionDisplayType::kTolerance)
    return;
  for (const auto& dependent : WNxFragment::GetAllDependents(parameter)) {
    if (!dependent.IsKindOf<WNxPlanarSketch>()) continue;
    const ZObEvent changed(dependent);
    const ZObNotifyOf beforeAndAfter(changed);
  }
}

/// The linked folder that the parameter was in, or null.
ZObRef<WNxExternalParamFolder> LeaveLinkedFolder(const ZObRef<WNxScalar>& parameter) {
  const ZObRef<WNxDesignUnit> unit = parameter->GetOwner();
  const auto folder = unit ? unit->GetExternalParamMgr()->FindFolderContaining(parameter) : nullptr;
  if (folder) folder->RemoveParam(parameter);
  return folder;
}

}  // namespace

KQxEditParamEqnReq::KQxEditParamEqnReq(ZObRef<WNxScalar> parameter, ParamData data)
    : ZPxChangeRequest(kEditParameterIdentity),
      m_target(parameter),
      m_data(std::move(data)),
      m_folderName(kAbsentText) {}

KQxEditParamEqnReq::KQxEditParamEqnReq(ZObRef<WNxFragment> fragment, ParamData data)
    : KQxEditParamEqnReq(ZObRef<WNxScalar>(), std::move(data)) {
  m_fragment = fragment;
  m_syncModel = false;
}

HBxResult KQxEditParamEqnReq::UpdateEquations(const WNxFragment& fragment) {
  const HBxResult result = WNxEqnComputeUtil::ComputeEquations(fragment);
  KQxParameterEdits::AnnounceUpdate(fragment);
  return result;
}

void KQxEditParamEqnReq::AddToCustomFolder(std::u16string name) {
  m_addToFolder = true;
  m_folderName = std::move(name);
}

void KQxEditParamEqnReq::RemoveFromCustomFolder(std::u16string name) {
  m_removeFromFolder = true;
  m_folderName = std::move(name);
}

void KQxEditParamEqnReq::DeleteParameter(bool keepAsUser, const WNxNodeSet& keptNodes) {
  m_delete = true;
  m_keepAsUser = keepAsUser;
  m_keptNodes = keptNodes.Entries();
}

HBxResult KQxEditParamEqnReq::ValidateInputs(ZPxSceneDoc*) {
  // The by-name form has nothing to go by without a name.
  if (m_fragment) m_target = m_data.GetName() ? m_fragment->FindVariable(*m_data.GetName()) : nullptr;
  // TODO(XCxUtil::GetPrivateParameterStyle): the private parameters of a sheet-metal rule are refused too.
  if (!m_target || !m_target->GetFragment()) return HBxError(kCannotEditParameter);

  const auto restrictions = m_target->FindAttribute<WNxUserActionRestrictionsAttr>();
  const bool isLocked =
      restrictions && restrictions->GetUserActionRestrictions() & WNxUserActionRestrictionsAttr::kNoEdit;
  return isLocked ? HBxError(kParameterEditRestricted) : HBxResult();
}

HBxResult KQxEditParamEqnReq::_Execute(ZPxSceneDoc* doc) {
  const ZObRef<WNxFragment> fragment = m_target->GetFragment();
  HBX_TRY(Rename());
  ChangeComment();
  HBX_TRY(ChangeUnit());
  HBX_TRY(ChangeValue());
  HBX_TRY(ChangeListAndEquation(*doc));
  ChangeFlags();
  ChangeCustomFolder();
  HBX_TRY(Convert());
  if (m_delete) Delete();

  // TODO(WNxAssyConstraintModifier): giving the resting position of a constraint switches that position on.
  // TODO(WNxTemplateTableCons): a parameter that a catalog table drives brings the table's state into step.
  if (m_target && HBxUtil::IsServer()) KQxDTParamUtil::SyncDesignParamsToProperties(doc);
  for (const auto& spline : WNxSketchUtil3d::CollectRelatedSplines(m_target)) spline->SetSolveFlag(true);
  RefreshSketches(*doc, m_target);
  // An equation that fails elsewhere turns sick and says so; the edit stands.
  if (m_syncModel) UpdateEquations(*fragment).Ignore();
  return {};
}

HBxResult KQxEditParamEqnReq::Rename() const {
  const std::u16string name = m_data.GetName().value_or(u"");
  if (name.empty() || name == m_target->GetName()) return {};
  // Asked first, since an outer request may go on after a refusal.
  if (!m_target->GetFragment()->IsDimensionNameValid(name)) return HBxError(kCannotRenameParameter, name);

  // This deletes the property of the old name; `ChangeFlags` publishes under the new one.
  if (m_data.Exported() == true) {
    m_target->SetExportedParameter(false);
    KQxDTParamUtil::RemoveParamAndItsObserver(m_target);
  }
  OZxExport* const exports = GetStaticInterface<OZxExport>();
  const bool hasExportState = exports && exports->HasExportStateByName(m_target);
  HBX_TRY(m_target->SetName(name));
  if (hasExportState) exports->RenameExportState(m_target);
  // TODO(XCxUserSettingsAttribute): the copies of a document parameter in the sheet-metal rules get the name too.
  AnnounceRename(m_target);
  return {};
}

void KQxEditParamEqnReq::ChangeComment() const {
  const ParamData::Text& comment = m_data.GetComment();
  const auto attribute = m_target->FindAttribute<WNxRealCommentAttribute>();
  if (m_commentChanged && comment.value_or(u"") != (attribute ? attribute->GetString() : u"")) {
    Announce(m_target, WNxEntityEvent::Kind::kEdited, {{u"Comment", comment.value_or(u"")}});
  }
  if (comment) {
    attribute ? attribute->SetString(*comment) : void(m_target->AddAttribute<WNxRealCommentAttribute>(*comment));
  } else if (m_commentChanged) {
    m_target->DeleteAttribute(attribute);
  }
}

HBxResult KQxEditParamEqnReq::ChangeUnit() const {
  const std::u16string text = m_data.GetUnit().value_or(u"");
  if (text.empty()) return {};
  if (KindForUnit(text) != m_target->GetScalarType()) return HBxError(kParameterUnitMismatch, m_target->GetName());
  const auto real = ZObRef<WNxReal>::DynamicCast(m_target);
  if (!real) return {};
  const std::optional<WNxUnitComplex> unit = WNxUnitUtil::ParseUnit(text);
  return unit ? real->SetUnitType(*unit) : HBxError(kParameterUnitUnreadable, text);
}

HBxResult KQxEditParamEqnReq::ChangeValue() const {
  if (m_data.GetValueType() == ValueType::kBoolean) {
    const auto flag = ZObRef<WNxBool>::DynamicCast(m_target);
    if (!flag) return HBxError(kParameterNotBoolean, m_target->GetName());
    flag->EditValue(m_data.GetBooleanValue());
  } else if (m_data.GetValueType() == ValueType::kText) {
    const auto text = ZObRef<WNxSimpleString>::DynamicCast(m_target);
    if (!text) return HBxError(kParameterNotText, m_target->GetName());
    text->EditValue(m_data.GetStringValue());
  }
  return {};
}

HBxResult KQxEditParamEqnReq::ChangeListAndEquation(ZPxSceneDoc& doc) const {
  const WNxUnitContext units = doc.GetUnitMgr();
  ParamData::Text equation = m_data.GetValueType() == ValueType::kNumeric ? m_data.GetEquation() : std::nullopt;
  if (const auto& list = m_data.GetValueList()) {
    m_target->SetValueList(*list);
    if (auto entry = ChooseEntry(*m_target, m_data.GetValueListIndex(), units)) equation = std::move(entry);
  }
  if (const auto allowed = m_data.AllowCustomValue()) SetListOption(m_target, u"AllowCustomValue", *allowed);
  if (const auto allowed = m_data.AllowCustomOrder()) SetListOption(m_target, u"AllowCustomOrder", *allowed);
  return equation ? ApplyEquation(m_target, *equation, units) : HBxResult();
}

void KQxEditParamEqnReq::ChangeFlags() const {
  if (const auto exported = m_data.Exported(); exported && exported != m_target->IsExportedParameter()) {
    if (!m_data.GetName()) Announce(m_target, WNxEntityEvent::Kind::kEdited, {{u"ExposedAsProperty", *exported}});
    KQxParameterEdits::SetExported(m_target, *exported);
  }
  if (const auto key = m_data.KeyParameter()) m_target->SetKeyParameter(*key);
  m_target->SetBrokenParameter(m_data.Broken().value_or(m_markBroken));
  if (m_localize) {
    LeaveLinkedFolder(m_target);
    m_target->SetUserParameter(true);
    m_target->SetLinkedParameter(false);
    m_target->SetBrokenParameter(false);
  }
  if (const auto real = ZObRef<WNxReal>::DynamicCast(m_target); real && m_computeType)
    real->SetValueType(*m_computeType);
}

void KQxEditParamEqnReq::ChangeCustomFolder() const {
  if (m_folderName.empty() || m_folderName == kAbsentText) return;
  if (const ZObRef<WNxDesignUnit> unit = m_target->GetOwner(); unit && m_addToFolder) {
    if (const auto folder = unit->GetCustomParamMgr()->FindFolderWithInternalName(m_folderName))
      folder->AddParam(*m_target);
  }
  if (m_removeFromFolder) WNxCustomParamFolder::RemoveParam(*m_target, m_folderName);
}

HBxResult KQxEditParamEqnReq::Convert() const {
  using enum EParamConvertType;
  const auto isOneOf = [&](auto... conversions) { return ((m_conversion == conversions) || ...); };

  if (isOneOf(kModelToUser, kReferenceToUser)) {
    if (!m_target->FindAttribute<APICreatedParamAttr>()) return HBxError(kInvalidInput);
    const auto real = ZObRef<WNxReal>::DynamicCast(m_target);
    if (real && isOneOf(kReferenceToUser)) real->EditValue(real->GetNominalValue());
    m_target->SetUserParameter(true);
    m_target->DeleteAttribute(m_target->FindAttribute<WNxUserActionRestrictionsAttr>());
  }
  if (isOneOf(kUserToModel, kUserToReference)) {
    m_target->SetUserParameter(false);
    KQxParameterEdits::MarkAPICreated(*m_target);
    KQxParameterEdits::ForbidDeletion(*m_target);
  }
  if (isOneOf(kUserToReference, kModelToReference)) m_target->SetFlag(WNxScalar::kReferenceFlag);
  if (isOneOf(kReferenceToModel, kReferenceToUser)) m_target->UnsetFlag(WNxScalar::kReferenceFlag);
  return {};
}

void KQxEditParamEqnReq::Delete() const {
  const auto folder = m_target->IsLinkedParameter() ? LeaveLinkedFolder(m_target) : nullptr;
  Announce(m_target, WNxEntityEvent::Kind::kDeleted);
  WNxNodeSet kept;
  kept.InsertAll(m_keptNodes);
  WNxFeatureUtil::DisconnectNodes({m_target}, kept);
  if (!m_target) return;
  if (m_keepAsUser) {
    m_target->SetUserParameter(true);
  } else if (folder) {
    folder->AddParam(m_target);
  }
}
