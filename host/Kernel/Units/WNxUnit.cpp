#include "host/Kernel/Units/WNxUnit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/Kernel/Units/WNxUnitSystem.h"
#include "host/Kernel/Units/WNxUnitTable.h"

using WNxUnitTable::PrefixOf;
using WNxUnitTable::UnitOf;

namespace {

constexpr int kIndexesPerQuantity = 1000;

/// The unit that stands for each base quantity of a dimension.
constexpr std::array<WNxUnitIndex, WNxUnitDimension::kBaseCount> kBaseUnits{
    WNxUnitIndex::kLength,      WNxUnitIndex::kMass,   WNxUnitIndex::kTime, WNxUnitIndex::kAngle,
    WNxUnitIndex::kTemperature, WNxUnitIndex::kAmpere, WNxUnitIndex::kMole, WNxUnitIndex::kCandela};

double ScaleOf(const WNxUnitSimple& unit) { return UnitOf(unit.RegisteredIndex()).scale * unit.Magnitude(); }

WNxUnitComplex Substitute(const WNxUnitComplex& unit, const auto& replacementOf) {
  WNxUnitComplex result;
  for (const auto& [simple, power] : unit.Factors()) result.Combine(replacementOf(simple).value_or(simple), power);
  return result;
}

}  // namespace

WNxUnitSimple::WNxUnitSimple(WNxUnitIndex index, double magnitude) : m_index(index) {
  const auto prefixes = WNxUnitTable::Prefixes();
  const auto prefix = std::ranges::find(prefixes, magnitude, &WNxUnitTable::Prefix::magnitude);
  if (prefix == prefixes.end()) throw std::invalid_argument("the magnitude of a unit must be a metric prefix");
  m_exponent = static_cast<int16_t>(prefix->exponent);
}

WNxUnitIndex WNxUnitSimple::BaseRegisteredIndex() const {
  return static_cast<WNxUnitIndex>(static_cast<int>(m_index) / kIndexesPerQuantity * kIndexesPerQuantity + 1);
}

double WNxUnitSimple::Magnitude() const { return PrefixOf(m_exponent).magnitude; }

WNxUnitDimension WNxUnitSimple::Dimension() const { return UnitOf(m_index).dimension; }

double WNxUnitSimple::CoreEvaluate(double displayValue) const {
  return (displayValue + UnitOf(m_index).offset) * ScaleOf(*this);
}

double WNxUnitSimple::DisplayEvaluate(double coreValue) const {
  return coreValue / ScaleOf(*this) - UnitOf(m_index).offset;
}

std::u16string WNxUnitSimple::UnitStr(bool abbreviated) const {
  const auto& prefix = PrefixOf(m_exponent);
  const auto& unit = UnitOf(m_index);
  return std::u16string(abbreviated ? prefix.symbol : prefix.name).append(abbreviated ? unit.symbol : unit.name);
}

std::u16string WNxUnitSimple::ReconstructString(const WNxUnitContext& context, double coreValue,
                                                WNxUnit::DisplayMode mode) const {
  return WNxUnitComplex(*this).ReconstructString(context, coreValue, mode);
}

WNxUnitComplex::WNxUnitComplex(std::initializer_list<Factor> factors) {
  for (const auto& [unit, power] : factors) Multiply(unit, power);
}

WNxUnitComplex::WNxUnitComplex(const WNxUnitDimension& dimension) {
  for (size_t i = 0; i < kBaseUnits.size(); ++i) Multiply(WNxUnitSimple(kBaseUnits[i]), dimension.powers[i]);
}

void WNxUnitComplex::Multiply(const WNxUnitSimple& unit, int power) {
  // The unitless unit is the whole of a product that has nothing else, and no part of any other.
  const Factor one{WNxUnitSimple(), 1};
  if (m_count == 1 && m_factors[0] == one) m_factors[--m_count] = {};

  if (unit != one.unit && power != 0) {
    const auto end = m_factors.begin() + m_count;
    if (const auto same = std::ranges::find(m_factors.begin(), end, unit, &Factor::unit); same == end) {
      if (m_count == kMaxFactors) throw std::length_error("too many units in a product");
      m_factors[m_count++] = {unit, static_cast<int16_t>(power)};
    } else if ((same->power += power) == 0) {
      std::shift_left(same, end, 1);
      m_factors[--m_count] = {};
    }
  }
  if (m_count == 0) m_factors[m_count++] = one;
}

void WNxUnitComplex::Combine(const WNxUnitComplex& other, int power) {
  const WNxUnitComplex copy = other;  // `other` may be this unit
  for (const Factor& factor : copy.Factors()) Multiply(factor.unit, factor.power * power);
}

std::optional<WNxUnitSimple> WNxUnitComplex::IsSimpleUnit() const {
  if (m_count != 1 || m_factors[0].power != 1) return std::nullopt;
  return m_factors[0].unit;
}

WNxUnitDimension WNxUnitComplex::Dimension() const {
  WNxUnitDimension dimension;
  for (const auto& [unit, power] : Factors()) dimension = dimension.Times(unit.Dimension(), power);
  return dimension;
}

WNxUnitComplex WNxUnitComplex::InstanceAllDefaults(const WNxUnitSystem& system) const {
  return Substitute(*this, [&](const WNxUnitSimple& unit) { return system.Lookup(unit.RegisteredIndex()); });
}

WNxUnitComplex WNxUnitComplex::ConvertToSystem(const WNxUnitSystem& system) const {
  return Substitute(*this, [&](const WNxUnitSimple& unit) { return system.Lookup(unit.BaseRegisteredIndex()); });
}

double WNxUnitComplex::Scale() const {
  double scale = 1;
  for (const auto& [unit, power] : Factors()) scale *= std::pow(ScaleOf(unit), power);
  return scale;
}

// Only a temperature on its own has an offset; within a product it is a difference.
double WNxUnitComplex::CoreEvaluate(double displayValue) const {
  const auto simple = IsSimpleUnit();
  return simple ? simple->CoreEvaluate(displayValue) : displayValue * Scale();
}

double WNxUnitComplex::DisplayEvaluate(double coreValue) const {
  const auto simple = IsSimpleUnit();
  return simple ? simple->DisplayEvaluate(coreValue) : coreValue / Scale();
}

bool operator==(const WNxUnitComplex& a, const WNxUnitComplex& b) {
  return std::ranges::is_permutation(a.Factors(), b.Factors());
}
