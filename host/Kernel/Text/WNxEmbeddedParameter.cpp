/*
 * Reads a model parameter as a flag, a text or a number with its unit, and formats it for display
 * in a string. CurrentValue prefers the live parameter and falls back on the cache only while the
 * reference is unresolved; both the cache update and the text go through it.
 */
#include "host/Kernel/Text/WNxEmbeddedParameter.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Text/WNxTextMessages.h"
#include "host/Kernel/Units/WNxUnitContext.h"

ZOB_DEFINE(WNxEmbeddedParameter);
ZOB_DEFINE(WNxHyperlinkParameter);

namespace {

bool IsLength(const WNxUnitComplex& unit) { return unit.Dimension().Is(WNxUnitDimension::kLength); }

WNxUnitDisplaySettings SettingsFor(const WNxNumberFormat& format) {
  WNxUnitDisplaySettings settings;
  settings.SetGeneralPrecision(format.precision);
  settings.SetAngularPrecision(format.precision);
  settings.SetLeadingZero(format.leadingZero);
  // One precision serves general and angular values alike.
  settings.SetTrailingZero(format.trailingZero);
  settings.SetDecimalVsComma(!format.comma);
  return settings;
}

}  // namespace

WNxEmbeddedParameter::WNxEmbeddedParameter(const ZObRef<WNxScalar>& parameter, const WNxNumberFormat& format)
    : m_parameter(parameter), m_format(format) {
  UpdateCachedValue();
}

WNxEmbeddedParameter::Value WNxEmbeddedParameter::CurrentValue() const {
  if (const auto real = ZObRef<WNxReal>::DynamicCast(m_parameter)) return Number{real->GetValue(), real->GetUnitType()};
  if (const auto count = ZObRef<WNxInt>::DynamicCast(m_parameter))
    return Number{1.0 * count->GetValue(), WNxUnitConstant()};
  if (const auto flag = ZObRef<WNxBool>::DynamicCast(m_parameter)) return flag->GetValue();
  if (const auto text = ZObRef<WNxSimpleString>::DynamicCast(m_parameter)) return text->GetValue();
  // A null parameter, or one of another kind, yields the empty value and not the cached one.
  return IsCacheNeeded() ? *m_cache : Value();
}

void WNxEmbeddedParameter::UpdateCachedValue() {
  // Writes only on a real change. While the target is unresolved, the value is the cache itself
  // and compares equal; with a null parameter the cache stays as it was.
  if (Value value = CurrentValue(); m_parameter && value != *m_cache) m_cache = std::move(value);
}

std::optional<std::u16string> WNxEmbeddedParameter::GetValueText(const WNxUnitSystem& system,
                                                                 const WNxUnitComplex& lengthUnit) const {
  const Value value = CurrentValue();
  if (const auto* const flag = std::get_if<bool>(&value)) return (*flag ? kTextTrue : kTextFalse).Text();
  if (const auto* const text = std::get_if<std::u16string>(&value)) return *text;
  const auto* const number = std::get_if<Number>(&value);
  if (!number || number->unit.IsEmpty()) return std::nullopt;
  // The caller's unit replaces the parameter's own only when both are lengths, so an angle stays
  // in its unit. The number is passed on unchanged either way.
  const bool converts = lengthUnit.IsSimpleUnit() && IsLength(lengthUnit) && IsLength(number->unit);
  return (converts ? lengthUnit : number->unit)
      .ReconstructString(WNxUnitContext(system, SettingsFor(m_format)), number->value,
                         WNxUnit::DisplayMode::kValueOnly);
}

std::u16string WNxEmbeddedParameter::GenerateErrorToken() { return kTextLostParameter.Text(); }
