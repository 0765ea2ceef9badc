/*
 * Holds the fixed tables of units and metric prefixes and finds their entries by index or
 * exponent. Factors lead to centimetres, grams and seconds, with the ampere, kelvin, radian, mole
 * and candela at 1. Units and Prefixes expose the tables for building words and texts, while
 * UnitOf and PrefixOf serve single lookups and throw std::invalid_argument for an unknown number,
 * which the stream code relies on to check what it reads.
 */
#include "host/Kernel/Units/WNxUnitTable.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <stdexcept>

namespace WNxUnitTable {
namespace {

using std::numbers::pi;

// Powers of length, mass, time, angle, temperature, current, amount and luminosity.
constexpr WNxUnitDimension kLength{{1}}, kMass{{0, 1}}, kTime{{0, 0, 1}}, kAngle{{0, 0, 0, 1}},
    kTemperature{{0, 0, 0, 0, 1}}, kCurrent{{0, 0, 0, 0, 0, 1}}, kArea{{2}}, kVolume{{3}}, kSpeed{{1, 0, -1}},
    kForce{{1, 1, -2}}, kPressure{{-1, 1, -2}}, kEnergy{{2, 1, -2}}, kPower{{2, 1, -3}},
    kConductance{{-2, -1, 3, 0, 0, 2}}, kFlux{{2, 1, -2, 0, 0, -1}}, kFluxDensity{{0, 1, -2, 0, 0, -1}},
    kIlluminance{{-2, 0, 0, 2, 0, 0, 0, 1}};

// In centimetres, grams and seconds.
constexpr double kInch = 2.54;
// Twelve inches: 12 * 2.54 = 30.48. The larger English lengths and the areas build on it, so they
// stay consistent.
constexpr double kFoot = 30.48;
constexpr double kMile = 5280 * kFoot;
constexpr double kPound = 453.59237;
// The pound times standard gravity in cm/s^2: 453.59237 * 980.665 is about 444822 dynes. The slug
// divides this by kFoot, which gives about 14593.9 grams.
constexpr double kPoundForce = kPound * 980.665;
// Force over a square inch of 6.4516 cm^2 gives about 68948 dynes per cm^2. The pascal's factor is
// 10 on the same scale, so this is about 6894.8 Pa.
constexpr double kPsi = kPoundForce / (kInch * kInch);
// The US gallon of 231 cubic inches, about 3785.41 cm^3; cup, pint, quart and fluid ounce are
// parts of it.
constexpr double kGallon = 231 * kInch * kInch * kInch;
// A newton is 1e5 dynes and a metre 100 cm, hence 1e7. As the ampere counts as 1, a volt, which is
// a joule per ampere second, has the same factor.
constexpr double kJoule = 1e7;
// Marks the units that combine with the prefixes. CollectUnitWords makes no prefixed words for the
// others, so there is a "kPa" but no "kpsi".
constexpr bool kMetric = true;

// Stand for a quantity as such and have the core unit's factor of 1. They are missing from
// Units(), so they add no words and need no text resource, but UnitOf knows them. The word "cm"
// comes from the metre with its prefix, not from here.
constexpr Unit kGenericUnits[] = {
    {2001, 0, u"g", u"gram", kMass, 1},      {3001, 0, u"cm", u"centimeter", kLength, 1},
    {4001, 0, u"s", u"second", kTime, 1},    {5001, 0, u"K", u"kelvin", kTemperature, 1},
    {6001, 0, u"rad", u"radian", kAngle, 1},
};

// Every symbol is a name that no parameter can have, so the rarer units are spelt out.
constexpr Unit kUnits[] = {
    {2002, 0x603502BC, u"g", u"gram", kMass, 1, kMetric},
    {2003, 0x603502BE, u"slug", u"slug", kMass, kPoundForce / kFoot},
    {2004, 0x603502C0, u"lbmass", u"pound", kMass, kPound},
    {2005, 0x603502C2, u"ozmass", u"ounce", kMass, kPound / 16},
    {3002, 0x603502A8, u"m", u"meter", kLength, 100, kMetric},
    {3003, 0x603502AA, u"micron", u"micron", kLength, 1e-4},
    {3004, 0x603502AC, u"in", u"inch", kLength, kInch},
    {3005, 0x603502AE, u"ft", u"foot", kLength, kFoot},
    {3006, 0x603502B0, u"yd", u"yard", kLength, 3 * kFoot},
    {3007, 0x603502B2, u"mi", u"mile", kLength, kMile},
    {3008, 0x603502B4, u"nmi", u"nauticalMile", kLength, 185200},
    {3009, 0x603502B6, u"mil", u"thou", kLength, kInch / 1000},
    {4002, 0x603502C6, u"s", u"second", kTime, 1, kMetric},
    {4003, 0x603502C8, u"min", u"minute", kTime, 60},
    {4004, 0x603502CA, u"hr", u"hour", kTime, 3600},
    {5002, 0x603502D0, u"K", u"kelvin", kTemperature, 1},
    {5003, 0x603502D2, u"degC", u"celsius", kTemperature, 1, false, 273.15},
    {5004, 0x603502D4, u"degF", u"fahrenheit", kTemperature, 5.0 / 9, false, 459.67},
    {6002, 0x603502DA, u"rad", u"radian", kAngle, 1, kMetric},
    {6003, 0x603502DC, u"deg", u"degree", kAngle, pi / 180},
    {6004, 0x603502DF, u"grad", u"gradian", kAngle, pi / 200},
    {7002, 0x60350324, u"amp", u"ampere", kCurrent, 1, kMetric},
    {8002, 0x60350320, u"mol", u"mole", {{0, 0, 0, 0, 0, 0, 1}}, 1, kMetric},
    {9002, 0x60350322, u"cd", u"candela", {{0, 0, 0, 0, 0, 0, 0, 1}}, 1},
    {10002, 0x6035034A, u"cup", u"cup", kVolume, kGallon / 16},
    {10003, 0x6035034C, u"gal", u"gallon", kVolume, kGallon},
    {10004, 0x6035034E, u"l", u"liter", kVolume, 1000, kMetric},
    {10005, 0x60350350, u"floz", u"fluidOunce", kVolume, kGallon / 128},
    {10006, 0x60350352, u"pint", u"pint", kVolume, kGallon / 8},
    {10007, 0x60350354, u"qt", u"quart", kVolume, kGallon / 4},
    {21001, 0x603502E9, u"mph", u"milePerHour", kSpeed, kMile / 3600},
    {21002, 0x603502EB, u"rpm", u"revolutionPerMinute", {{0, 0, -1, 1}}, 2 * pi / 60},
    {21003, 0x603502ED, u"kph", u"kilometerPerHour", kSpeed, 1e5 / 3600},
    {21004, 0x603502EF, u"knot", u"knot", kSpeed, 185200.0 / 3600},
    {21005, 0x603502F1, u"N", u"newton", kForce, 1e5, kMetric},
    {21006, 0x603502F5, u"lbforce", u"poundForce", kForce, kPoundForce},
    {21007, 0x603502F7, u"ozforce", u"ounceForce", kForce, kPoundForce / 16},
    {21008, 0x603502F9, u"Pa", u"pascal", kPressure, 10, kMetric},
    {21009, 0x603502FB, u"psi", u"poundPerSquareInch", kPressure, kPsi},
    {21010, 0x603502FD, u"ksi", u"kipPerSquareInch", kPressure, 1000 * kPsi},
    {21011, 0x603502FF, u"watt", u"watt", kPower, kJoule, kMetric},
    {21012, 0x60350301, u"hp", u"horsepower", kPower, 550 * kFoot* kPoundForce},
    {21013, 0x60350303, u"J", u"joule", kEnergy, kJoule, kMetric},
    {21014, 0x60350305, u"erg", u"erg", kEnergy, 1},
    {21015, 0x60350307, u"ftlb", u"footPound", kEnergy, kFoot* kPoundForce},
    {21016, 0x60350309, u"cal", u"calorie", kEnergy, 4.184 * kJoule, kMetric},
    {21017, 0x6035030B, u"Btu", u"britishThermalUnit", kEnergy, 1055.05585262 * kJoule},
    {21018, 0x6035030D, u"Hz", u"hertz", {{0, 0, -1}}, 1, kMetric},
    {21019, 0x60350317, u"acre", u"acre", kArea, 43560 * kFoot* kFoot},
    {21020, 0x60350315, u"fps", u"footPerSecond", kSpeed, kFoot},
    {21021, 0x60350313, u"mps", u"meterPerSecond", kSpeed, 100},
    {21022, 0x60350311, u"sr", u"steradian", {{0, 0, 0, 2}}, 1},
    {21023, 0x6035030F, u"hectare", u"hectare", kArea, 1e8},
    {21024, 0x603502F3, u"dyn", u"dyne", kForce, 1},
    {21025, 0x60350326, u"ohm", u"ohm", {{2, 1, -3, 0, 0, -2}}, kJoule, kMetric},
    {21026, 0x60350328, u"volt", u"volt", {{2, 1, -3, 0, 0, -1}}, kJoule, kMetric},
    {21027, 0x60350348, u"lumen", u"lumen", {{0, 0, 0, 2, 0, 0, 0, 1}}, 1},
    {21028, 0x6035032A, u"lux", u"lux", kIlluminance, 1e-4},
    {21029, 0x6035032C, u"footCandle", u"footCandle", kIlluminance, 1 / (kFoot * kFoot)},
    {21030, 0x6035032E, u"coulomb", u"coulomb", {{0, 0, 1, 0, 0, 1}}, 1, kMetric},
    {21031, 0x60350330, u"farad", u"farad", {{-2, -1, 4, 0, 0, 2}}, 1 / kJoule, kMetric},
    {21032, 0x60350332, u"ampHour", u"ampereHour", {{0, 0, 1, 0, 0, 1}}, 3600, kMetric},
    {21033, 0x60350334, u"gauss", u"gauss", kFluxDensity, 0.1},
    {21034, 0x60350336, u"henry", u"henry", {{2, 1, -2, 0, 0, -2}}, kJoule, kMetric},
    {21035, 0x60350338, u"maxwell", u"maxwell", kFlux, 0.1},
    {21036, 0x6035033A, u"mho", u"mho", kConductance, 1 / kJoule},
    {21037, 0x6035033C, u"oersted", u"oersted", {{-1, 0, 0, 0, 0, 1}}, 10 / (4 * pi)},
    {21038, 0x6035033E, u"siemens", u"siemens", kConductance, 1 / kJoule, kMetric},
    {21039, 0x60350340, u"tesla", u"tesla", kFluxDensity, 1000, kMetric},
    {21040, 0x60350342, u"Wb", u"weber", kFlux, kJoule, kMetric},
    {21041, 0x60350344, u"Wh", u"wattHour", kEnergy, 3600 * kJoule, kMetric},
    {21042, 0x60350346, u"eV", u"electronVolt", kEnergy, 1.602176634e-19 * kJoule, kMetric},
    {26001, 0x603502E4, u"ul", u"unitless", {}, 1},
};
// Stops the build when a row is out of order. Equal indexes would pass, yet each must be unique,
// since the grid in UnitOf has one cell for an index.
static_assert(std::ranges::is_sorted(kUnits, {}, &Unit::index));

// An index is a quantity times 1000 plus a number within it: 21005, the newton, is number 5 of
// quantity 21.
constexpr int kIndexesPerQuantity = 1000;
// The largest index is 26001, so this is 26 and the grid has 27 rows.
constexpr size_t kMaxQuantity = std::ranges::max(kUnits, {}, &Unit::index).index / kIndexesPerQuantity;
// The largest remainder, 42 from 21042, which makes 43 columns. Both sizes are measured on kUnits
// alone, so a generic unit must stay within them; those above do, with quantities 2 to 6 and
// number 1.
constexpr size_t kMaxInQuantity = [] {
  size_t most = 0;
  for (const Unit& unit : kUnits) most = std::max<size_t>(most, unit.index % kIndexesPerQuantity);
  return most;
}();

// The exponent and the magnitude of a row must agree, because PrefixOf searches by the one while
// CollectUnitWords passes on the other. An exponent without a row, such as 2, is no valid prefix.
constexpr Prefix kPrefixes[] = {
    {0, 1, 0, u"", u""},
    {-3, 1e-3, 0x60350277, u"m", u"milli"},
    {-2, 1e-2, 0x60350275, u"c", u"centi"},
    {3, 1e3, 0x6035026C, u"k", u"kilo"},
    {-1, 1e-1, 0x60350273, u"d", u"deci"},
    {-6, 1e-6, 0x60350279, u"\u00B5", u"micro"},
    {-9, 1e-9, 0x6035027B, u"n", u"nano"},
    {6, 1e6, 0x6035026A, u"M", u"mega"},
    {9, 1e9, 0x60350268, u"G", u"giga"},
};

}  // namespace

// The tables last as long as the program, so callers may keep the span and references to its
// entries.
std::span<const Unit> Units() { return kUnits; }
std::span<const Prefix> Prefixes() { return kPrefixes; }

const Unit& UnitOf(WNxUnitIndex index) {
  // Every number of every expression that a recompute evaluates asks for its unit, so the units stand in a grid by
  // their thousands and the rest.
  using Grid = std::array<std::array<const Unit*, kMaxInQuantity + 1>, kMaxQuantity + 1>;
  // Filled once, on the first call, and only read afterwards. It holds pointers into the tables,
  // not copies.
  static const Grid grid = [] {
    // The braces set every cell to null, which is how a gap such as 7001 is recognised later.
    Grid units{};
    for (const std::span<const Unit> table : {Units(), std::span<const Unit>(kGenericUnits)}) {
      for (const Unit& unit : table) units[unit.index / kIndexesPerQuantity][unit.index % kIndexesPerQuantity] = &unit;
    }
    return units;
  }();
  const auto number = static_cast<uint16_t>(index);
  const size_t quantity = number / kIndexesPerQuantity, inQuantity = number % kIndexesPerQuantity;
  // Both bounds are needed, as an index read from a stream can be any number: 21999 would ask for
  // column 999 of 43. Index 0 is inside the grid but meets a null cell.
  const Unit* const unit =
      quantity <= kMaxQuantity && inQuantity <= kMaxInQuantity ? grid[quantity][inQuantity] : nullptr;
  // Covers an index outside the grid and an empty cell alike, so the reference returned always
  // names a real entry.
  if (!unit) throw std::invalid_argument("unknown unit");
  return *unit;
}

// Nine rows are few enough to search in turn. Exponent 0 finds the empty prefix, so a unit without
// a prefix needs no special case.
const Prefix& PrefixOf(int exponent) {
  const auto prefix = std::ranges::find(kPrefixes, exponent, &Prefix::exponent);
  if (prefix == std::end(kPrefixes)) throw std::invalid_argument("unknown metric prefix");
  return *prefix;
}

}  // namespace WNxUnitTable
