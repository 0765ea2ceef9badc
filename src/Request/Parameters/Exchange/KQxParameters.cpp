#include "src/Request/Parameters/Exchange/KQxParameters.h"

#include "host/Foundation/Xml/NZxXmlElement.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxDerivedParameterCopier.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Kernel/Parameters/WNxPartDeselUtil.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "host/Utility/HBxUtil.h"
#include "src/Request/Parameters/Exchange/KQxParameterExchangeMessages.h"
#include "src/Request/Parameters/Exchange/ParamExportList.h"
#include "src/Request/Parameters/KQxCreateParamEqnReq.h"
#include "src/Request/Parameters/KQxEditParamEqnReq.h"
#include "src/Request/Tolerances/RVECModifyToleranceReq.h"

namespace KQxParameters {
namespace {

constexpr std::u16string_view kRequestName = u"ImportParametersFromXML";
const ZPxRequestRegistration<ImportRequest> registration{kRequestName};

constexpr std::u16string_view kTrue = u"True";
constexpr std::u16string_view kFalse = u"False";

enum class ParameterKind { kModel, kReference, kLinked, kUser, kDerived };

// TODO(HZxFinishUtil::IsFinishParameter): the parameters of a finish are a kind of their own, without tolerances.
ParameterKind GetParameterKind(const ZObRef<WNxScalar>& parameter) {
  using enum ParameterKind;
  if (parameter->IsUserParameter()) return parameter->IsLinkedParameter() ? kLinked : kUser;
  if (!parameter->IsFlagOn(WNxScalar::kReferenceFlag)) return kModel;
  return WNxDerivedParameterCopier::IsDerivedParameter(parameter) ? kDerived : kReference;
}

std::u16string ReplaceCommasWithPeriods(std::u16string_view text) { return HBxString::ReplaceAll(text, u",", u"."); }

WNxUnitContext ContextOf(const ZObRef<WNxReal>& real) {
  const auto manager = WNxUnitManager::LookupUnitManager(real);
  return manager ? WNxUnitContext(manager) : WNxUnitContext();
}

std::u16string GetParameterUnitText(const ZObRef<WNxReal>& real) {
  WNxUnitContext context = ContextOf(real);
  context.DisplaySettings().SetIgnoreDocDef(true);
  return real->GetUnitType().UnitStr(context);
}

std::u16string GetParameterValueText(const ZObRef<WNxReal>& real) {
  // TODO(WNxTableDrivenAttribute): a reference parameter that a table drives is written by its expression too.
  if (!real->IsFlagOn(WNxScalar::kReferenceFlag)) return ReplaceCommasWithPeriods(WNxUnitUtil::GetRealEqn(*real));
  WNxUnitContext context = ContextOf(real);
  context.DisplaySettings().SetIgnoreDocDef(true);
  return ReplaceCommasWithPeriods(WNxUnitUtil::ConvertAndDisplayDouble(context, real->GetUnitType(), real->GetValue()));
}

/// Nothing for a kind of parameter that files do not hold.
std::optional<ParamExportRecord> RecordOf(const ZObRef<WNxScalar>& parameter) {
  const auto comment = parameter->FindAttribute<WNxRealCommentAttribute>();
  ParamExportRecord record{.name = parameter->GetName(),
                           .comment = comment ? comment->GetString() : u"",
                           .isKey = parameter->IsKeyParameter(),
                           .multiValues = parameter->GetValueList()};
  if (const auto real = ZObRef<WNxReal>::DynamicCast(parameter)) {
    record.typeCode = GetParameterUnitText(real);
    record.value = GetParameterValueText(real);
    for (auto& value : record.multiValues) value = ReplaceCommasWithPeriods(value);
    if (GetParameterKind(real) == ParameterKind::kModel) record.tolerance = WNxPartDeselUtil::GetToleranceValue(*real);
  } else if (const auto text = ZObRef<WNxSimpleString>::DynamicCast(parameter)) {
    record.typeCode = ParamExportRecord::kTextType;
    record.value = text->GetValue();
    for (auto& value : record.multiValues) value = WNxUnitUtil::ParseStringExpression(value).value_or(value);
  } else if (const auto flag = ZObRef<WNxBool>::DynamicCast(parameter)) {
    record.typeCode = ParamExportRecord::kBooleanType;
    record.value = flag->GetValue() ? kTrue : kFalse;
  } else {
    return std::nullopt;
  }
  return record;
}

std::vector<ParamExportRecord> GatherExportParameters(const WNxFragment& fragment, bool keyParametersOnly) {
  std::vector<ParamExportRecord> records;
  for (const auto& parameter : WNxParamUtil::GetAllParameters(fragment, false)) {
    if (keyParametersOnly && !parameter->IsKeyParameter()) continue;
    if (auto record = RecordOf(parameter)) records.push_back(*std::move(record));
  }
  return records;
}

/// Applies the records of a file to a document, each change through the request that an interactive edit would use.
class Importer {
 public:
  Importer(ZPxSceneDoc& doc, std::vector<std::u16string>& notApplied)
      : m_doc(doc), m_fragment(doc.GetDesignUnit()->GetFragment()), m_notApplied(notApplied) {}

  void Import(const std::vector<ParamExportRecord>& records) {
    std::vector<const ParamExportRecord*> deferred;
    for (const ParamExportRecord& record : records) {
      if (const auto parameter = m_fragment->FindVariable(record.name)) {
        Update(parameter, record);
      } else if (!CreateParameterFromRecord(record)) {
        deferred.push_back(&record);
      }
    }
    CreateDeferredParameters(deferred);
  }

 private:
  bool RunNestedRequest(ZPxChangeRequest& request) const {
    const HBxResultSuspendUserMessages quiet;
    const HBxScopedValue noPrompts(HBxSettings::Get().prompting, false);
    return !m_doc.ProcessChangeRequest(request).Failed();
  }

  bool Edit(const ZObRef<WNxScalar>& parameter, auto&& fill) const {
    ParamData data;
    fill(data);
    KQxEditParamEqnReq request(parameter, std::move(data));
    return RunNestedRequest(request);
  }

  void Update(const ZObRef<WNxScalar>& parameter, const ParamExportRecord& record) {
    const ParameterKind kind = GetParameterKind(parameter);
    if (kind == ParameterKind::kLinked || kind == ParameterKind::kDerived) return;
    // TODO(WNxDerivedUtil::IsBoundingVolumeParameter): such a parameter is not set, and is reported.
    if (ImportValue(parameter, record)) {
      ApplyRecordDetails(parameter, record);
    } else {
      m_notApplied.push_back(record.name);
    }
  }

  bool ImportValue(const ZObRef<WNxScalar>& parameter, const ParamExportRecord& record) const {
    return parameter.IsKindOf<WNxInt>() || Edit(parameter, [&](ParamData& data) {
             if (parameter.IsKindOf<WNxReal>()) data.SetEquation(ReplaceCommasWithPeriods(record.value));
             if (parameter.IsKindOf<WNxSimpleString>()) data.SetStringValue(record.value);
             if (parameter.IsKindOf<WNxBool>()) data.SetBooleanValue(record.value == kTrue);
           });
  }

  void ApplyRecordDetails(const ZObRef<WNxScalar>& parameter, const ParamExportRecord& record) const {
    const ParameterKind kind = GetParameterKind(parameter);
    Edit(parameter, [&](ParamData& data) { data.SetComment(record.comment); });
    if (kind != ParameterKind::kReference) ImportValueList(parameter, record.multiValues);
    Edit(parameter, [&](ParamData& data) { data.SetKeyParameter(record.isKey); });
    const auto real = ZObRef<WNxReal>::DynamicCast(parameter);
    if (real && kind == ParameterKind::kModel && !record.tolerance.empty()) ImportTolerance(real, record.tolerance);
  }

  void ImportValueList(const ZObRef<WNxScalar>& parameter, ParamData::ValueList values) const {
    for (auto& value : values) {
      if (parameter.IsKindOf<WNxReal>()) value = ReplaceCommasWithPeriods(value);
      if (parameter.IsKindOf<WNxSimpleString>()) value = WNxUnitUtil::CreateStringExpression(value);
    }
    Edit(parameter, [&](ParamData& data) {
      data.SetValueList(std::move(values));
      data.SetValueListIndex(ParamData::kKeepValue);
    });
  }

  bool ImportTolerance(const ZObRef<WNxReal>& real, std::u16string_view text) const {
    if (WNxPartDeselUtil::IsCurrentToleranceValue(*real, text)) return true;
    try {
      RVECModifyToleranceReq request(real, text);
      return RunNestedRequest(request);
    } catch (const std::invalid_argument&) {
      return false;
    }
  }

  SmartPtr<KQxCreateParamEqnReq> CreationOf(const ParamExportRecord& record) const {
    if (!record.IsText() && !record.IsBoolean()) {
      const auto unit = WNxUnitUtil::ParseUnit(record.typeCode);
      return unit ? new KQxCreateParamEqnReq(m_fragment, record.name, record.value, {}, *unit) : nullptr;
    }
    const auto type = record.IsText() ? ParamData::ValueType::kText : ParamData::ValueType::kBoolean;
    constexpr bool kUseDefaultName = true;
    const auto request = MakeSmart<KQxCreateParamEqnReq>(m_fragment, record.name, u"", type, kUseDefaultName);
    record.IsText() ? request->SetStringValue(record.value) : request->SetBooleanValue(record.value == kTrue);
    return request;
  }

  bool CreateParameterFromRecord(const ParamExportRecord& record) {
    const auto request = CreationOf(record);
    if (!request) return false;
    request->SetUserVisible();
    request->SetUserParameter();
    if (!RunNestedRequest(*request) || !request->GetBuiltParam()) return false;
    ApplyRecordDetails(request->GetBuiltParam(), record);
    m_created.push_back(record.name);
    return true;
  }

  /// An equation may name a parameter that the file defines further down.
  void CreateDeferredParameters(std::vector<const ParamExportRecord*>& deferred) {
    const auto isCreatedNow = [&](const ParamExportRecord* record) {
      const auto isNamed = [&](const std::u16string& name) { return record->value.find(name) != name.npos; };
      return !record->IsText() && !record->IsBoolean() && std::ranges::any_of(m_created, isNamed) &&
             CreateParameterFromRecord(*record);
    };
    while (std::erase_if(deferred, isCreatedNow) > 0) {
    }
    for (const ParamExportRecord* const record : deferred) m_notApplied.push_back(record->name);
  }

  ZPxSceneDoc& m_doc;
  ZObRef<WNxFragment> m_fragment;
  std::vector<std::u16string>& m_notApplied;
  std::vector<std::u16string> m_created;
};

}  // namespace

ExportToXMLStatus ExportToXML(const ZObRef<WNxFragment>& fragment, std::u16string_view fileName,
                              bool keyParametersOnly) {
  ParamExportList list;
  if (fragment) list.parameters = GatherExportParameters(*fragment, keyParametersOnly);
  if (list.parameters.empty()) return ExportToXMLStatus::NoParameters;

  const std::filesystem::path file = HBxFile::PathOf(fileName);
  if (std::error_code unreadable; file.has_parent_path() && !is_directory(file.parent_path(), unreadable)) {
    return ExportToXMLStatus::FolderNotFound;
  }
  try {
    list.ToXml().save(file);
  } catch (const NZxXmlElement::exception&) {
    return ExportToXMLStatus::XmlError;
  }
  return ExportToXMLStatus::Success;
}

ImportRequest::ImportRequest(std::u16string fileName)
    : ZPxChangeRequest(kImportParametersIdentity), m_fileName(std::move(fileName)) {}

HBxResult ImportRequest::_Execute(ZPxSceneDoc* doc) {
  const std::filesystem::path file = HBxFile::PathOf(m_fileName);
  std::error_code unreadable;
  m_fileMissing = !exists(file, unreadable);
  if (m_fileMissing || !doc->GetDesignUnit()) return HBxError(kCannotReadParametersFrom, m_fileName);

  ParamExportList list;
  try {
    NZxXmlElement root;
    root.load(file);
    list = ParamExportList::FromXml(root);
  } catch (const NZxXmlElement::exception& fault) {
    HBxResultMessageParent reasons;
    HBxError(kCannotReadFile, m_fileName, ToUtf16(fault.what())).Ignore();
    return reasons.Adopt(HBxError(kCannotReadParametersFrom, m_fileName));
  }
  Importer(*doc, m_notApplied).Import(list.parameters);
  return {};
}

HBxResult ImportRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRequestName).Put(u"Filename", m_fileName).Write();
}

HBxResult ImportRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Filename", m_fileName).Result();
}

}  // namespace KQxParameters
