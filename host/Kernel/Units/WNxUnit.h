#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

class WNxUnitContext;
class WNxUnitSystem;
class ZObStream;

/// The ways in which a quantity is written.
struct WNxUnit {
  /// For inches and feet: 14.5 in, 14 1/2 in, or 1' 2 1/2".
  enum class EnglishLengthDisplay : uint32_t { kDecimal, kFractional, kFeetAndInches };
  /// For degrees: 30.5 deg, or 30°30'0".
  enum class DegreeDisplay : uint32_t { kDecimal, kDegreesMinutesSeconds };
  /// For a tolerance of zero: 0.000, 0, or nothing.
  enum class ZeroValueDisplay : uint32_t { kPadded, kPlain, kHidden };
  enum class DisplayMode { kValueAndUnit, kValueOnly, kUnitOnly };
};

/// The registered index of a unit. The thousands tell the quantity, and the first index of each thousand is its generic
/// unit: "whatever the document measures it in". Units that no code asks for by name are only in the unit table.
enum class WNxUnitIndex : uint16_t {
  kMass = 2001,
  kGram,
  kSlug,
  kLbMass,
  kLength = 3001,
  kMeter,
  kMicron,
  kInch,
  kFoot,
  kTime = 4001,
  kSecond,
  kTemperature = 5001,
  kKelvin,
  kAngle = 6001,
  kRadian,
  kDegree,
  kAmpere = 7002,
  kMole = 8002,
  kCandela = 9002,
  kUnitless = 26001,
};

/// The powers of the base quantities that a unit measures; all zero for a pure number.
struct WNxUnitDimension {
  enum Base { kLength, kMass, kTime, kAngle, kTemperature, kCurrent, kAmount, kLuminosity, kBaseCount };

  std::array<int16_t, kBaseCount> powers{};

  static constexpr WNxUnitDimension Of(Base base) {
    WNxUnitDimension dimension;
    dimension.powers[base] = 1;
    return dimension;
  }
  /// This dimension multiplied by `other` to the given power.
  constexpr WNxUnitDimension Times(const WNxUnitDimension& other, int power = 1) const {
    WNxUnitDimension product = *this;
    for (size_t i = 0; i < powers.size(); ++i) product.powers[i] += other.powers[i] * power;
    return product;
  }
  constexpr bool IsNone() const { return *this == WNxUnitDimension(); }
  constexpr bool Is(Base base) const { return *this == Of(base); }

  friend constexpr bool operator==(const WNxUnitDimension&, const WNxUnitDimension&) = default;
};

/// A registered unit with its metric prefix, such as the millimetre. Units are small values: copy them freely.
/// "Core" values are in the internal units: centimetres, grams, seconds, radians and kelvins.
class WNxUnitSimple {
 public:
  WNxUnitSimple() = default;
  /// The magnitude is that of a metric prefix, such as 0.001; any other throws `std::invalid_argument`.
  explicit WNxUnitSimple(WNxUnitIndex index, double magnitude = 1.0);

  WNxUnitIndex RegisteredIndex() const { return m_index; }
  /// The index of the generic unit of the same quantity: `kLength` for the inch.
  WNxUnitIndex BaseRegisteredIndex() const;
  double Magnitude() const;
  WNxUnitDimension Dimension() const;
  bool IsEnglishLength() const { return m_index == WNxUnitIndex::kInch || m_index == WNxUnitIndex::kFoot; }

  /// From a value in this unit to the core value, and back.
  double CoreEvaluate(double displayValue) const;
  double DisplayEvaluate(double coreValue) const;

  /// "mm", or else "millimeter".
  std::u16string UnitStr(bool abbreviated = true) const;
  std::u16string ReconstructString(const WNxUnitContext& context, double coreValue,
                                   WNxUnit::DisplayMode mode = WNxUnit::DisplayMode::kValueAndUnit) const;

  friend bool operator==(const WNxUnitSimple&, const WNxUnitSimple&) = default;
  friend void ZObExchange(ZObStream& stream, WNxUnitSimple& unit);

 private:
  WNxUnitIndex m_index = WNxUnitIndex::kUnitless;
  int16_t m_exponent = 0;  // of ten
};

/// A unit by its name: `WNxUnitMeter(0.001)`, `WNxUnitDegree()`.
template <WNxUnitIndex kIndex>
struct WNxNamedUnit : WNxUnitSimple {
  explicit WNxNamedUnit(double magnitude = 1.0) : WNxUnitSimple(kIndex, magnitude) {}
  static constexpr WNxUnitIndex StaticRegisteredIndex() { return kIndex; }
};

using WNxUnitSimpleLength = WNxNamedUnit<WNxUnitIndex::kLength>;
using WNxUnitSimpleAngle = WNxNamedUnit<WNxUnitIndex::kAngle>;
using WNxUnitSimpleMass = WNxNamedUnit<WNxUnitIndex::kMass>;
using WNxUnitConstant = WNxNamedUnit<WNxUnitIndex::kUnitless>;
using WNxUnitMeter = WNxNamedUnit<WNxUnitIndex::kMeter>;
using WNxUnitMicron = WNxNamedUnit<WNxUnitIndex::kMicron>;
using WNxUnitInch = WNxNamedUnit<WNxUnitIndex::kInch>;
using WNxUnitFoot = WNxNamedUnit<WNxUnitIndex::kFoot>;
using WNxUnitRadian = WNxNamedUnit<WNxUnitIndex::kRadian>;
using WNxUnitDegree = WNxNamedUnit<WNxUnitIndex::kDegree>;
using WNxUnitGram = WNxNamedUnit<WNxUnitIndex::kGram>;
using WNxUnitSlug = WNxNamedUnit<WNxUnitIndex::kSlug>;
using WNxUnitLbMass = WNxNamedUnit<WNxUnitIndex::kLbMass>;
using WNxUnitSecond = WNxNamedUnit<WNxUnitIndex::kSecond>;
using WNxUnitKelvin = WNxNamedUnit<WNxUnitIndex::kKelvin>;

/// A product of powers of simple units, such as g/cm^3. The empty product is "no unit at all", which is not the same as
/// the unitless unit `WNxUnitConstant`.
class WNxUnitComplex {
 public:
  struct Factor {
    WNxUnitSimple unit;
    int16_t power = 0;

    friend bool operator==(const Factor&, const Factor&) = default;
  };
  /// How many different units a product can hold; one more throws `std::length_error`.
  static constexpr size_t kMaxFactors = 8;

  WNxUnitComplex() = default;
  WNxUnitComplex(const WNxUnitSimple& unit, int power = 1) { Multiply(unit, power); }
  WNxUnitComplex(std::initializer_list<Factor> factors);
  /// The generic unit of a dimension.
  explicit WNxUnitComplex(const WNxUnitDimension& dimension);

  void AddToNumerator(const WNxUnitSimple& unit) { Multiply(unit, 1); }
  void AddToDenominator(const WNxUnitSimple& unit) { Multiply(unit, -1); }
  /// Multiplies by a power of `other`. Equal units merge, and those that cancel go.
  void Combine(const WNxUnitComplex& other, int power = 1);

  std::span<const Factor> Factors() const { return {m_factors.data(), m_count}; }
  bool IsEmpty() const { return m_count == 0; }
  /// The simple unit, when this is no more than one.
  std::optional<WNxUnitSimple> IsSimpleUnit() const;
  WNxUnitDimension Dimension() const;
  bool IsCompatibleWith(const WNxUnitComplex& other) const { return Dimension() == other.Dimension(); }

  /// The same quantity in generic units, so that litres and cubic inches compare equal.
  WNxUnitComplex BaseType() const { return WNxUnitComplex(Dimension()); }
  /// With each generic unit replaced by the system's.
  WNxUnitComplex InstanceAllDefaults(const WNxUnitSystem& system) const;
  /// With each length, angle, mass, time and temperature unit replaced by the system's.
  WNxUnitComplex ConvertToSystem(const WNxUnitSystem& system) const;

  /// Generic units count as the internal ones here.
  double CoreEvaluate(double displayValue) const;
  double DisplayEvaluate(double coreValue) const;

  /// Writes a value by the context's display settings. Generic units are those of the context.
  std::u16string ReconstructString(const WNxUnitContext& context, double coreValue,
                                   WNxUnit::DisplayMode mode = WNxUnit::DisplayMode::kValueAndUnit) const;
  std::u16string UnitStr(const WNxUnitContext& context) const;

  /// The same factors, in any order.
  friend bool operator==(const WNxUnitComplex& a, const WNxUnitComplex& b);
  friend void ZObExchange(ZObStream& stream, WNxUnitComplex& unit);

 private:
  void Multiply(const WNxUnitSimple& unit, int power);
  double Scale() const;

  std::array<Factor, kMaxFactors> m_factors{};
  uint16_t m_count = 0;
};
