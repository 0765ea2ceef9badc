/*
 * Turns core values into display text under a context's settings. ReconstructString converts the
 * value to the context's unit, then settles on a form with marks, a fraction of an English length,
 * or a decimal number. The marked and fractional forms round once to a whole count of small parts
 * and split that as integers, so carries come out right. Decimal text goes through Punctuate last,
 * since the steps before it look for a point, not a comma.
 */
#include "host/Kernel/Units/WNxUnitFormat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Utility/HBxString.h"

using DisplayMode = WNxUnit::DisplayMode;
using EnglishLengthDisplay = WNxUnit::EnglishLengthDisplay;

namespace {

constexpr int kMaxDecimals = 15;
// With the limit of 1e9 on values, a count of parts stays far inside 64 bits: 65536 * 1e9 is about
// 6.6e13.
constexpr int kMaxPowerOfTwo = 16;
constexpr int64_t kInchesPerFoot = 12;
constexpr int64_t kSixty = 60;
/// Beyond this, counting in fractions or in seconds of arc would overflow.
constexpr double kLargestSubdivided = 1e9;
/// Lifts a half that binary arithmetic left a hair short, as in 1.005, so that it rounds away from zero.
constexpr double kRoundingNudge = 1 + 1e-15;

std::u16string Punctuate(std::u16string number, const WNxUnitDisplaySettings& settings) {
  // A negative value that rounded to nothing loses its sign: "-0.00" becomes "0.00".
  if (number.starts_with(u'-') && number.find_first_not_of(u"-0.") == number.npos) number.erase(0, 1);
  const size_t firstDigit = number.starts_with(u'-') ? 1 : 0;
  // Needs the point as well as the zero, so "-0.5" becomes "-.5" while a lone "0" stays.
  if (!settings.GetLeadingZero() && number.compare(firstDigit, 2, u"0.") == 0) number.erase(firstDigit, 1);
  if (!settings.GetDecimalVsComma()) std::ranges::replace(number, u'.', u',');
  return number;
}

// Works on text that still has its point, so it must run before Punctuate.
void DropTrailingZeros(std::u16string& number) {
  const size_t point = number.find(u'.');
  // Without a point the zeros are significant: "100" must stay as it is.
  if (point == number.npos) return;
  // Stops at an exponent, so "1.500e+03" becomes "1.5e+03" and the exponent keeps its own zeros.
  const size_t end = std::min(number.find(u'e'), number.size());
  const size_t last = number.find_last_not_of(u'0', end - 1);
  // When nothing but zeros follows the point, the point goes too: "2.000" becomes "2".
  const size_t from = last == point ? point : last + 1;
  number.erase(from, end - from);
}

// Judges by the rounded count, so a small negative value that rounds to zero shows no minus.
std::u16string_view SignOf(double value, int64_t roundedSize) { return value < 0 && roundedSize != 0 ? u"-" : u""; }

// Expects a numerator that is not negative; callers put the sign in front. 24 over 16 leaves whole
// 1 and rest 8, whose divisor 8 gives "1 1/2".
std::u16string MixedFraction(int64_t numerator, int64_t denominator) {
  const int64_t whole = numerator / denominator, rest = numerator % denominator;
  if (rest == 0) return HBxFormat(u"{}", whole);
  const int64_t divisor = std::gcd(rest, denominator);
  const std::u16string fraction = HBxFormat(u"{}/{}", rest / divisor, denominator / divisor);
  return whole == 0 ? fraction : HBxFormat(u"{} {}", whole, fraction);
}

int64_t DenominatorOf(const WNxUnitDisplaySettings& settings) {
  // A negative setting counts as 0, giving whole units, since shifting by a negative amount is
  // undefined. A setting of 4 gives sixteenths.
  return int64_t{1} << std::clamp(settings.GetFractionalPowerOfTwo(), 0, kMaxPowerOfTwo);
}

std::u16string Fraction(double value, int64_t denominator) {
  const int64_t parts = std::llround(std::abs(value) * denominator);
  return HBxFormat(u"{}{}", SignOf(value, parts), MixedFraction(parts, denominator));
}

std::u16string FeetAndInches(double inches, int64_t denominator) {
  // Rounding comes before the split into feet. At sixteenths, 71.99 inches is 1152 parts, exactly
  // 6 feet of 192, hence 6' 0" and not 5' 12".
  const int64_t parts = std::llround(std::abs(inches) * denominator), partsPerFoot = kInchesPerFoot * denominator;
  const std::u16string rest = MixedFraction(parts % partsPerFoot, denominator);
  if (parts < partsPerFoot) return HBxFormat(u"{}{}\"", SignOf(inches, parts), rest);
  return HBxFormat(u"{}{}' {}\"", SignOf(inches, parts), parts / partsPerFoot, rest);
}

std::u16string DegreesMinutesSeconds(double degrees) {
  // The same single rounding: 29.9999 degrees is 107999.64 seconds, rounded to 108000, which reads
  // as 30 degrees, 0 minutes and 0 seconds.
  const int64_t seconds = std::llround(std::abs(degrees) * kSixty * kSixty), minutes = seconds / kSixty;
  return HBxFormat(u"{}{}\u00B0{}'{}\"", SignOf(degrees, seconds), minutes / kSixty, minutes % kSixty,
                   seconds % kSixty);
}

/// The forms whose marks stand for the unit; none when the settings ask for no such form.
std::optional<std::u16string> WithMarks(const WNxUnitSimple& unit, double coreValue,
                                        const WNxUnitDisplaySettings& settings) {
  if (unit.IsEnglishLength() && settings.GetEnglishLengthDisplay() == EnglishLengthDisplay::kFeetAndInches) {
    // Starts again from the core value to get inches, whichever English length the unit is.
    return FeetAndInches(WNxUnitInch().DisplayEvaluate(coreValue), DenominatorOf(settings));
  }
  if (unit == WNxUnitDegree() && settings.GetDegreeDisplay() == WNxUnit::DegreeDisplay::kDegreesMinutesSeconds) {
    return DegreesMinutesSeconds(unit.DisplayEvaluate(coreValue));
  }
  return std::nullopt;
}

/// Appends a power of a unit, with `joint` before each mention of it but the very first in the text.
void AppendPower(std::u16string& text, char16_t joint, const WNxUnitSimple& unit, int power,
                 const WNxUnitDisplaySettings& settings) {
  // A power of zero or less adds nothing, which lets UnitStr run all factors through here twice.
  // Compressed, a cube gives "cm^3"; otherwise "cm*cm*cm", or "/cm/cm/cm" below the line.
  const bool compress = settings.GetCompressUnits() && power > 1;
  for (int mentions = compress ? 1 : power; mentions > 0; --mentions) {
    if (!text.empty()) text += joint;
    text += unit.UnitStr(settings.GetDisplayAbbreviated());
  }
  if (compress) text += HBxFormat(u"^{}", power);
}

}  // namespace

std::u16string WNxFormatNumber(double number, int decimals, const WNxUnitDisplaySettings& settings) {
  const std::u16string pattern =
      HBxFormat(u"{{:.{}{}}}", std::clamp(decimals, 0, kMaxDecimals), settings.GetForceScientific() ? u"e" : u"f");
  // The nudge is relative, so it grows with the number. This limit holds it to about a thousandth
  // of the last decimal in fixed notation.
  const bool hasRoomToNudge = std::abs(number) * std::pow(10.0, decimals) < 1e12;
  std::u16string text = HBxFormat(pattern, hasRoomToNudge ? number * kRoundingNudge : number);
  if (!settings.GetTrailingZero() || settings.GetReuseInitialPrecision()) DropTrailingZeros(text);
  return Punctuate(std::move(text), settings);
}

std::u16string WNxFormatNumberInFull(double number, const WNxUnitDisplaySettings& settings) {
  // Fifteen significant digits hide binary residue: 0.1 + 0.2 gives "0.3". The g form drops
  // trailing zeros by itself.
  return Punctuate(HBxFormat(u"{:.15g}", number), settings);
}

std::u16string WNxUnitComplex::UnitStr(const WNxUnitContext& context) const {
  const WNxUnitDisplaySettings& settings = context.DisplaySettings();
  const WNxUnitComplex unit = context.Instance(*this);
  std::u16string text;
  for (const auto& [simple, power] : unit.Factors()) AppendPower(text, u'*', simple, power, settings);
  // With only negative powers there is no numerator yet, and AppendPower leaves out the joint on
  // empty text, so a reciprocal second would read as a plain second.
  if (text.empty() && !IsEmpty()) text = WNxUnitConstant().UnitStr(settings.GetDisplayAbbreviated());
  for (const auto& [simple, power] : unit.Factors()) AppendPower(text, u'/', simple, -power, settings);
  return text;
}

std::u16string WNxUnitComplex::ReconstructString(const WNxUnitContext& context, double coreValue,
                                                 DisplayMode mode) const {
  if (mode == DisplayMode::kUnitOnly) return UnitStr(context);

  const WNxUnitDisplaySettings& settings = context.DisplaySettings();
  const WNxUnitComplex unit = context.Instance(*this);
  const double value = unit.DisplayEvaluate(coreValue);
  // Compound units and huge, infinite or NaN values get no unit here, which sends them to the
  // decimal form and away from the integer counts.
  const auto divisible = std::abs(value) < kLargestSubdivided ? unit.IsSimpleUnit() : std::nullopt;
  // The marks already name the unit, so this returns whether or not the mode wants one.
  if (const auto marked = divisible ? WithMarks(*divisible, coreValue, settings) : std::nullopt) return *marked;

  std::u16string text;
  if (divisible && divisible->IsEnglishLength() &&
      settings.GetEnglishLengthDisplay() == EnglishLengthDisplay::kFractional) {
    text = Fraction(value, DenominatorOf(settings));
  } else {
    text = WNxFormatNumber(value, context.PrecisionOf(unit), settings);
  }
  if (mode == DisplayMode::kValueAndUnit && !IsEmpty()) text += u' ' + UnitStr(context);
  return text;
}
