#include "src/Request/Parameters/Exchange/FormatExportParamReq.h"

#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/OZxExport.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Properties/KQxDTParamUtil.h"
#include "src/Request/Parameters/Exchange/KQxParameterExchangeMessages.h"

namespace {

using Attribute = WNxFormatExportParamAttribute;

constexpr std::u16string_view kRealRequestName = u"FormatExportedParamRequest";
constexpr std::u16string_view kBoolRequestName = u"FormatExportedBoolParamRequest";
const ZPxRequestRegistration<FormatExportParamReq> realRegistration{kRealRequestName};
const ZPxRequestRegistration<KQxFormatExportBoolParamReq> boolRegistration{kBoolRequestName};

/// The parameter itself, or all the visible exported ones of its class.
template <class Scalar>
ZObRefVect<Scalar> ParametersToFormat(const ZObRef<Scalar>& parameter, bool all) {
  if (!all) return {parameter};
  ZObRefVect<Scalar> parameters;
  for (const auto& exported : WNxParamUtil::GetExportedParameters(*parameter->GetFragment()->GetRootFragment())) {
    const auto same = ZObRef<Scalar>::DynamicCast(exported);
    if (same && !same->IsInternalParameter()) parameters.push_back(same);
  }
  return parameters;
}

/// The attribute of the parameter; a new one counts as the parameter's own even when that is derived.
Attribute& FormatOf(WNxScalar& parameter) {
  if (const auto present = parameter.FindAttribute<Attribute>()) return *present;
  const auto added = parameter.AddAttribute<Attribute>(Attribute::Format());
  if (parameter.IsFlagOn(WNxObject::kDerivedFlag)) added->SetLinkedStatus(Attribute::LinkedStatus::kOverridden);
  return *added;
}

void Publish(const ZObRef<WNxScalar>& parameter) {
  KQxDTParamUtil::SyncExportedParam(parameter);
  if (OZxExport* const exports = GetStaticInterface<OZxExport>()) exports->NotifyExportStateChanged(parameter);
}

Attribute::Format FormatFrom(const KQxFormatExportParamData& data) {
  Attribute::Format format{.type = data.type, .unit = data.unit, .withUnit = data.withUnit};
  format.settings.SetGeneralPrecision(data.generalPrecision);
  format.settings.SetAngularPrecision(data.angularPrecision);
  format.settings.SetEnglishLengthDisplay(data.englishLengthDisplay);
  format.settings.SetDegreeDisplay(data.degreeDisplay);
  format.settings.SetFractionalPowerOfTwo(data.fractionalPowerOfTwo);
  format.settings.SetLeadingZero(data.withLeadingZeros);
  format.settings.SetTrailingZero(data.withTrailingZeros);
  return format;
}

}  // namespace

FormatExportParamReq::FormatExportParamReq(ZObRef<WNxReal> parameter, KQxFormatExportParamData data)
    : ZPxChangeRequest(kFormatExportedParameterIdentity), m_parameter(parameter), m_data(std::move(data)) {}

HBxResult FormatExportParamReq::_Execute(ZPxSceneDoc*) {
  if (!m_parameter) return HBxError(kInvalidInput);
  for (const auto& real : ParametersToFormat(m_parameter, m_data.applyToAll)) {
    if (real->GetUnitType() != m_parameter->GetUnitType()) continue;
    Attribute& attribute = FormatOf(*real);
    attribute.SetFormat(FormatFrom(m_data));
    if (attribute.GetLinkedStatus() == Attribute::LinkedStatus::kLinked) {
      attribute.SetLinkedStatus(Attribute::LinkedStatus::kOverridden);
    }
    Publish(real);
  }
  return {};
}

HBxResult FormatExportParamReq::ExchangeArguments(std::u16string& line, bool writing) {
  HBxResult result;
  KQxTranscriptDataExchange exchange(line, result, nullptr, writing);
  exchange.Exchange(u"Value", m_parameter);
  exchange.Exchange(u"Type", m_data.type);
  exchange.Exchange(u"Unit", m_data.unit);
  exchange.Exchange(u"GeneralPrecision", m_data.generalPrecision);
  exchange.Exchange(u"AngularPrecision", m_data.angularPrecision);
  exchange.Exchange(u"FractionalPowerOfTwo", m_data.fractionalPowerOfTwo);
  exchange.Exchange(u"LengthDisplay", m_data.englishLengthDisplay);
  exchange.Exchange(u"DegreeDisplay", m_data.degreeDisplay);
  exchange.Exchange(u"WithUnit", m_data.withUnit);
  // Before there was a choice, both kinds of zeros were written.
  if (!exchange.Exchange(u"WithLeadingZeros", m_data.withLeadingZeros, writing)) m_data.withLeadingZeros = true;
  if (!exchange.Exchange(u"WithTrailingZeros", m_data.withTrailingZeros, writing)) m_data.withTrailingZeros = true;
  exchange.Exchange(u"ApplyToAll", m_data.applyToAll);
  return result;
}

HBxResult FormatExportParamReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRealRequestName)
      .With([this](auto& line) { return ExchangeArguments(line, true); })
      .Write();
}

HBxResult FormatExportParamReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  std::u16string record = line;
  return ExchangeArguments(record, false);
}

KQxFormatExportBoolParamReq::KQxFormatExportBoolParamReq(ZObRef<WNxBool> parameter, KQxFormatExportBoolParamData data)
    : ZPxChangeRequest(kFormatExportedParameterIdentity), m_parameter(parameter), m_data(data) {}

HBxResult KQxFormatExportBoolParamReq::_Execute(ZPxSceneDoc*) {
  if (!m_parameter) return HBxError(kInvalidInput);
  for (const auto& flag : ParametersToFormat(m_parameter, m_data.applyToAll)) {
    Attribute& attribute = FormatOf(*flag);
    Attribute::Format format = attribute.GetFormat();
    format.type = m_data.type;
    attribute.SetFormat(std::move(format));
    Publish(flag);
  }
  return {};
}

HBxResult KQxFormatExportBoolParamReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kBoolRequestName)
      .Put(u"Value", m_parameter)
      .Put(u"Type", m_data.type)
      .Put(u"ApplyToAll", m_data.applyToAll)
      .Write();
}

HBxResult KQxFormatExportBoolParamReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line)
      .Get(u"Value", m_parameter)
      .Get(u"Type", m_data.type)
      .Get(u"ApplyToAll", m_data.applyToAll)
      .Result();
}
