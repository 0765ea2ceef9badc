#include "host/Kernel/Graph/WNxFragment.h"
#include "src/Request/Parameters/KQxEditParamEqnReq.h"
#include "src/Request/Parameters/KQxParameterRecord.h"

namespace {

constexpr char16_t kRequestName[] = u"EditParameter";

const ZPxRequestRegistration<KQxEditParamEqnReq> registration{kRequestName};

}  // namespace

// The request may delete the parameter, and with it what the kept nodes were kept from.
HBxResult KQxEditParamEqnReq::CacheInputStrings(ZPxSceneDoc*) {
  ClearCachedInputString();
  if (!QHxUtil::GetTranscriptMgr().GetAllowTranscriptWrites()) return {};
  ZPxRecordWriter piece;
  piece.Put(u"Parameter", m_target).PutIf(!m_keptNodes.empty(), u"Kept Nodes", m_keptNodes);
  AddToCachedInputString(piece.Line());
  return piece.Result();
}

HBxResult KQxEditParamEqnReq::Script(ZPxSceneDoc* doc) {
  ZPxRecordWriter record(doc, kRequestName);
  const auto putGiven = [&](std::u16string_view key, const auto& value) {
    if (value) record.Put(key, *value);
  };
  const bool hasIndex = m_data.GetValueList() && m_data.GetValueListIndex() != ParamData::kNearestEntry;

  record.Append(GetCachedInputString())
      .Put(u"Name", m_data.GetName().value_or(kAbsentText))
      .Put(u"Equation", m_data.GetEquation().value_or(kAbsentText))
      .Put(u"Unit", m_data.GetUnit().value_or(kAbsentText))
      .Put(u"Comment", m_data.GetComment().value_or(kAbsentText));
  putGiven(u"Value List", m_data.GetValueList());
  record.PutIf(hasIndex, u"Value List Index", m_data.GetValueListIndex());
  putGiven(u"Allow Custom Value", m_data.AllowCustomValue());
  record.Put(u"Delete Param", m_delete)
      .Put(u"Mark Broken", m_data.Broken().value_or(m_markBroken))
      .Put(u"Localize", m_localize);
  putGiven(u"Exported", m_data.Exported());
  putGiven(u"ComputeType", m_computeType);
  record.Put(u"Add to Custom Folder", m_addToFolder)
      .Put(u"Remove From Custom Folder", m_removeFromFolder)
      .Put(u"Custom Folder Name", m_folderName);
  putGiven(u"Convert Param Type", m_conversion);
  putGiven(u"Key Param", m_data.KeyParameter());
  record.PutIf(m_data.GetValueType() == ParamData::ValueType::kBoolean, u"Boolean Value", m_data.GetBooleanValue())
      .PutIf(m_data.GetValueType() == ParamData::ValueType::kText, u"String Value", m_data.GetStringValue());
  putGiven(u"Allow Custom Order", m_data.AllowCustomOrder());
  return record.PutIf(m_commentChanged, u"Comment Changed", true)
      .PutIf(m_keepAsUser, u"Keep As User", true)
      .PutIf(!m_syncModel, u"Sync Model", false)
      .Write();
}

HBxResult KQxEditParamEqnReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  KQxLenientReader record(line);
  const auto getText = [&](std::u16string_view key) -> ParamData::Text {
    std::u16string text = kAbsentText;
    record.Get(key, text);
    return text == kAbsentText ? std::nullopt : ParamData::Text(text);
  };
  const auto setter = [&](auto member) { return std::bind_front(member, &m_data); };

  record.Get(u"Parameter", m_target);
  m_data.SetName(getText(u"Name"));
  m_data.SetEquation(getText(u"Equation"));
  m_data.SetUnit(getText(u"Unit"));
  m_data.SetComment(getText(u"Comment"));
  record.IfPresent<bool>(u"Exported", setter(&ParamData::SetExported));
  record.Get(u"Localize", m_localize).Get(u"Mark Broken", m_markBroken).Get(u"Delete Param", m_delete);
  record.IfPresent<WNxReal::EComputeType>(u"ComputeType", [&](auto type) { SetComputeType(type); });
  record.Optional(u"Add to Custom Folder", m_addToFolder)
      .Optional(u"Remove From Custom Folder", m_removeFromFolder)
      .Optional(u"Custom Folder Name", m_folderName);
  record.IfPresent<EParamConvertType>(u"Convert Param Type", [&](auto conversion) { SetParamConvertType(conversion); });
  record.IfPresent<bool>(u"Key Param", setter(&ParamData::SetKeyParameter));
  record.IfPresent<ParamData::ValueList>(u"Value List", setter(&ParamData::SetValueList));
  record.IfPresent<int32_t>(u"Value List Index", setter(&ParamData::SetValueListIndex));
  record.IfPresent<bool>(u"Allow Custom Value", setter(&ParamData::SetAllowCustomValue));
  record.IfPresent<bool>(u"Boolean Value", setter(&ParamData::SetBooleanValue));
  record.IfPresent<std::u16string>(u"String Value", setter(&ParamData::SetStringValue));
  record.IfPresent<bool>(u"Allow Custom Order", setter(&ParamData::SetAllowCustomOrder));
  record.Optional(u"Comment Changed", m_commentChanged)
      .Optional(u"Keep As User", m_keepAsUser)
      .Optional(u"Kept Nodes", m_keptNodes)
      .Optional(u"Sync Model", m_syncModel);
  return {};
}
