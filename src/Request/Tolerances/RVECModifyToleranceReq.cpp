/*
 * Holds the tolerance, precision and name meant for a parameter, and applies them to it or passes
 * them through a transcript record. Values come from the parameter itself, from a tolerance text,
 * from a record or from the setters, and wait in one structure until ApplyTolerancesToWNxReal
 * hands them over. Deviations are kept twice, as a number and as a text: the setters derive the
 * number from the text, while applying and recording use the text alone. The modified flag decides
 * whether a record holds more than that flag.
 */
#include "src/Request/Tolerances/RVECModifyToleranceReq.h"

#include "host/Framework/OZxQMTUtil.h"
#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Parameters/WNxPartDeselUtil.h"
#include "host/Kernel/Parameters/WNxStandardToleranceTables.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/OZxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Request/Tolerances/KQxToleranceMessages.h"

namespace {

constexpr std::u16string_view kRequestName = u"ModifyToleranceOnParameter";
const ZPxRequestRegistration<RVECModifyToleranceReq> registration{kRequestName};

}  // namespace

RVECModifyToleranceReq::RVECModifyToleranceReq() : ZPxChangeRequest(kModifyToleranceIdentity) {}

// The delegated constructor binds the real first, because ResetValues reads from it. With a null
// real the default values stay.
RVECModifyToleranceReq::RVECModifyToleranceReq(const ZObRef<WNxReal>& real) : RVECModifyToleranceReq({}, real) {
  m_toleranced = real && (real->HasPrecisionOverride() || real->HasToleranceOverride());
  ResetValues();
}

RVECModifyToleranceReq::RVECModifyToleranceReq(WNxRealToleranceInfo values, const ZObRef<WNxReal>& real)
    : ZPxChangeRequest(kModifyToleranceIdentity), m_values(std::move(values)) {
  SetReal(real);
}

RVECModifyToleranceReq::RVECModifyToleranceReq(const ZObRef<WNxReal>& real, std::u16string_view toleranceValue)
    : RVECModifyToleranceReq(real) {
  using enum WNxReal::EToleranceDisplayType;
  const auto data = WNxPartDeselUtil::ExtractDataFromToleranceValue(toleranceValue);
  // The comparisons here and below rely on the order of the enumerators, so a new display type has
  // to be placed with care.
  if (!data || data->displayType < kNone || data->displayType > kReference) {
    throw std::invalid_argument("not the text of a tolerance: " + ToUtf8(toleranceValue));
  }
  m_editingParameter = m_updatePartFeature = true;
  SetToleranceSetting(data->computeType);
  SetPrecision(data->precision);
  SetToleranceType(data->displayType);

  const auto isBetween = [&](auto first, auto last) { return data->displayType >= first && data->displayType <= last; };
  // The ranges overlap: kSymmetric gets the upper deviation alone, while kDeviation to
  // kLimitsLinear get both.
  if (isBetween(kSymmetric, kLimitsLinear)) SetUpperTolerance(data->upper);
  if (isBetween(kDeviation, kLimitsLinear)) SetLowerTolerance(data->lower);
  if (!isBetween(kFitsStacked, kFitsWithDeviations)) return;
  // Each class that the standard tables know also sets both deviations. The shaft comes second, so
  // when both are known the deviations left are those of the shaft.
  if (!data->hole.empty()) SetHoleTolerance(data->hole);
  if (!data->shaft.empty()) SetShaftTolerance(data->shaft);
}

// The binding, the unit, the unit manager and the dialog and editing flags of the target stay its
// own; only the values, the two numbers that stand in for a parameter and the toleranced flag are
// taken over.
RVECModifyToleranceReq& RVECModifyToleranceReq::operator=(const RVECModifyToleranceReq& other) {
  m_values = other.m_values;
  m_currentValue = other.m_currentValue;
  m_nominalValue = other.m_nominalValue;
  m_toleranced = other.m_toleranced;
  return *this;
}

// With a real, the argument is ignored and everything is read anew from the real. Without one,
// given values are taken whole, with their modified flag, and a null argument only clears that
// flag and the dialog flag.
void RVECModifyToleranceReq::ResetValues(const WNxRealToleranceInfo* values) {
  m_values.modified = false;
  if (!m_real) {
    m_dialogInvoked = false;
    if (values) m_values = *values;
    return;
  }
  // Fields not named here fall back to their defaults, so a real without an override ends up with
  // display type kNone and "0.000" for both texts. The classes are emptied explicitly, as their
  // default would be "0.000" too.
  m_values = {.holeClass = {},
              .shaftClass = {},
              .name = m_real->GetName(),
              .precision = static_cast<int16_t>(m_real->GetPrecision()),
              .computeType = m_real->GetValueType(),
              .lower = m_real->GetMinTolerance(),
              .upper = m_real->GetMaxTolerance()};
  const auto own = m_real->GetToleranceOverride();
  if (!own) return;
  WNxUnitContext context = Context();
  // This has to be set before the two expressions below are turned into text with the context.
  context.DisplaySettings().SetReuseInitialPrecision(true);
  m_values.displayType = own->GetDisplayType();
  m_values.holeClass = own->GetHoleSymbol();
  m_values.shaftClass = own->GetShaftSymbol();
  m_values.lowerText = own->GetLowerExpr().ReconstructString(context);
  m_values.upperText = own->GetUpperExpr().ReconstructString(context);
}

// The real is assigned first, so that both getters read from the new one. With a null real they
// return the stored numbers, which therefore stay: after a real of value 25 is released, the
// current value is still 25.
void RVECModifyToleranceReq::SetReal(const ZObRef<WNxReal>& real) {
  m_real = real;
  m_currentValue = GetCurrentValue();
  m_nominalValue = GetNominalValue();
}

WNxRealToleranceInfo& RVECModifyToleranceReq::Modify() {
  m_values.modified = true;
  return m_values;
}

// The manager of the real goes before one that a caller has set, and without either the context is
// a default one.
WNxUnitContext RVECModifyToleranceReq::Context() const {
  const auto manager = m_real ? WNxUnitManager::LookupUnitManager(m_real) : m_unitManager;
  return manager ? WNxUnitContext(manager) : WNxUnitContext();
}

double RVECModifyToleranceReq::ValueOf(std::u16string_view text) const {
  if (!m_real && !m_unit) return 0;
  const auto number = WNxUnitUtil::CreateExpressionNumeric(text, Context(), Unit());
  return number ? number->CoreValue() : 0;
}

// The number is worked out before the text is moved away; the other order would evaluate an
// emptied string.
void RVECModifyToleranceReq::SetUpperTolerance(std::u16string text) {
  Modify().upper = ValueOf(text);
  m_values.upperText = std::move(text);
}

void RVECModifyToleranceReq::SetLowerTolerance(std::u16string text) {
  Modify().lower = ValueOf(text);
  m_values.lowerText = std::move(text);
}

void RVECModifyToleranceReq::SetHoleTolerance(std::u16string fitClass) {
  TakeDeviationsOf(fitClass);
  m_values.holeClass = std::move(fitClass);
}

void RVECModifyToleranceReq::SetShaftTolerance(std::u16string fitClass) {
  TakeDeviationsOf(fitClass);
  m_values.shaftClass = std::move(fitClass);
}

// An empty class changes nothing here, not even the modified flag. A class that the tables lack
// marks the request as modified but keeps the deviations.
void RVECModifyToleranceReq::TakeDeviationsOf(std::u16string_view fitClass) {
  if (fitClass.empty()) return;
  Modify();
  const auto deviations = WNxStandardToleranceTables::Find(fitClass, GetNominalValue());
  if (!deviations) return;
  // Without any unit the deviations are taken as lengths.
  const WNxUnitComplex unit = Context().Instance(Unit().IsEmpty() ? WNxUnitComplex(WNxUnitSimpleLength()) : Unit());
  m_values.lower = deviations->lower;
  m_values.upper = deviations->upper;
  // The numbers stay as the table gives them, while the texts are converted to the display unit
  // with eight decimals: a converted 0.021 becomes "0.02100000".
  m_values.lowerText = HBxFormat(u"{:.8f}", unit.DisplayEvaluate(deviations->lower));
  m_values.upperText = HBxFormat(u"{:.8f}", unit.DisplayEvaluate(deviations->upper));
}

void RVECModifyToleranceReq::SetToleranced(bool toleranced) {
  m_toleranced = toleranced;
  // The name survives the reset, and the flag is set so that taking a tolerance away is recorded
  // as well.
  if (!toleranced) m_values = {.name = m_values.name, .modified = true};
}

// Only a simple length unit gets the general precision; any other unit gets the angular one.
// Without a unit or a manager there is no setting to consult, and the constant is returned.
int RVECModifyToleranceReq::GetDefaultPrecision(const WNxUnitComplex& unit, const ZObRef<WNxUnitManager>& manager) {
  if (unit.IsEmpty() || !manager) return WNxReal::kDefaultPrecision;
  const bool isLength = unit.IsSimpleUnit() && unit.Dimension().Is(WNxUnitDimension::kLength);
  return isLength ? manager->DisplaySettings().GetGeneralPrecision() : manager->DisplaySettings().GetAngularPrecision();
}

bool RVECModifyToleranceReq::IsDefaultToleranceValues(const WNxUnitComplex& unit,
                                                      const ZObRef<WNxUnitManager>& manager) const {
  return m_values.displayType == WNxReal::EToleranceDisplayType::kNone &&
         m_values.computeType == WNxReal::EComputeType::kNominal &&
         m_values.precision == GetDefaultPrecision(unit, manager);
}

HBxResult RVECModifyToleranceReq::ApplyTolerancesToWNxReal() {
  const auto* const units = GetStaticInterface<OZxUnitUtil>();
  if (!m_real || !units) return HBxError(kToleranceRefused);
  // Renaming comes first because it can fail, and then nothing else on the real has been touched.
  if (!m_values.name.empty() && m_values.name != m_real->GetName()) HBX_TRY(m_real->SetName(m_values.name));
  m_real->SetValueType(m_values.computeType);
  const int usual = GetDefaultPrecision(m_real->GetUnitType(), WNxUnitManager::LookupUnitManager(m_real));
  // A precision equal to the document's setting is stored as kDefaultPrecision, not as a number.
  // With a general precision of 3, a length given 3 stores the constant, and one given 4 stores 4.
  m_real->SetPrecision(m_values.precision == usual ? WNxReal::kDefaultPrecision : m_values.precision);
  const bool applied = units->SetToleranceOverride(
      m_real, {m_values.displayType, m_values.upperText, m_values.lowerText, m_values.holeClass, m_values.shaftClass});
  // TODO(KQxPartDeselUtil::AutoCaptureParameterTolerance): when an existing parameter of a family is edited, the active
  // row of its member table takes the new tolerance.
  if (!applied) return HBxError(kToleranceRefused);
  SendQMTCustomData();
  return {};
}

void RVECModifyToleranceReq::AddQMTCustomData(OZxQMTUtil::CustomData& data) const {
  data.emplace_back(u"AToleranceType", HBxFormat(u"{}", static_cast<uint32_t>(m_values.computeType)));
  data.emplace_back(u"AToleranceDisplayType", HBxFormat(u"{}", static_cast<uint32_t>(m_values.displayType)));
}

void RVECModifyToleranceReq::SendQMTCustomData() const {
  const ZPxChangeRequest* const outer = ZPxExecutingRequest();
  OZxQMTUtil* const analytics = GetStaticInterface<OZxQMTUtil>();
  // Data goes out only while a different request is executing; a tolerance that runs as its own
  // request sends nothing from here.
  if (!outer || outer == this || !analytics || !analytics->IsEnabled()) return;
  OZxQMTUtil::CustomData data;
  AddQMTCustomData(data);
  const CRuntimeClass* const outerClass = outer->GetRuntimeClass();
  analytics->SendCustomData(CRuntimeClass::Of<RVECModifyToleranceReq>().Name(), outerClass ? outerClass->Name() : "",
                            data);
}

// One routine serves both directions, so keys and their order cannot drift apart. Keys whose last
// argument is `writing` may be missing when a record is read. The numeric deviations are not
// exchanged, only their texts.
HBxResult RVECModifyToleranceReq::ExchangeData(std::u16string& line, std::u16string_view prefix, bool writing) {
  HBxResult result;
  KQxTranscriptDataExchange exchange(line, result, nullptr, writing);
  const auto field = [&](std::u16string_view key, auto& value, bool required = true) {
    return exchange.Exchange(HBxFormat(u"{}{}", prefix, key), value, required);
  };
  // An unmodified tolerance is recorded by this key alone, and reading stops here as well.
  if (!field(u"Request Modified", m_values.modified, writing) || !m_values.modified) return result;
  // Both keys may be missing from the record, so values left from earlier use must not remain.
  if (!writing) m_createdWithReal = m_editingParameter = false;
  field(u"Hole Tolerance", m_values.holeClass);
  field(u"Shaft Tolerance", m_values.shaftClass);
  field(u"Upper Tolerance", m_values.upperText);
  field(u"Lower Tolerance", m_values.lowerText);
  field(u"Name", m_values.name);
  field(u"Precision", m_values.precision);
  field(u"Compute Setting", m_values.computeType);
  field(u"Display Tolerance Type", m_values.displayType);
  field(u"Create with WNxReal", m_createdWithReal, writing);
  // This depends on the flag exchanged just before, so the two lines must keep their order.
  if (!m_createdWithReal) field(u"Value", m_real);
  field(u"Editing Parameter", m_editingParameter, writing);
  return result;
}

HBxResult RVECModifyToleranceReq::ScriptData(std::u16string& line, std::u16string_view prefix) {
  return ExchangeData(line, prefix, true);
}

HBxResult RVECModifyToleranceReq::InitDataFromTranscript(std::u16string line, std::u16string_view prefix) {
  HBX_TRY(ExchangeData(line, prefix, false));
  // The exchange writes straight into the member, so binding it again brings the stored current
  // and nominal values up to date.
  SetReal(m_real);
  return {};
}

HBxResult RVECModifyToleranceReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRequestName).With([this](auto& line) { return ScriptData(line, {}); }).Write();
}
