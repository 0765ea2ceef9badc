/*
 * Checks units from their names through conversion to their display. The helper Unit parses a name
 * or product; the tests convert by way of core values, cancel factors, fill in a system's
 * defaults, or write a value as text under changed settings and parse that text again under the
 * same ones.
 */
#include <gtest/gtest.h>

#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Kernel/Units/WNxUnitEquationParser.h"
#include "host/Kernel/Units/WNxUnitParserUtil.h"
#include "host/Kernel/Units/WNxUnitTable.h"

namespace {

using Settings = WNxUnitDisplaySettings;
using enum WNxUnit::EnglishLengthDisplay;

WNxUnitComplex Unit(std::u16string_view text) { return WNxUnitEquationParser::ParseUnit(text).value(); }

TEST(Units, ConvertIntoOneAnother) {
  // The value is how many of the second unit make one of the first. A temperature alone converts
  // with its offset, 1 degC to 1 * 1.8 + 32 = 33.8 degF, but within a product a degree is an
  // interval, so mm/degC equals mm/K.
  const struct {
    const char16_t *from, *to;
    double value;
  } cases[] = {
      {u"in", u"mm", 25.4},         {u"lbmass", u"kg", 0.45359237}, {u"slug", u"lbmass", 32.174049},
      {u"N", u"kg*m/s^2", 1},       {u"MPa", u"N/mm^2", 1},         {u"psi", u"kPa", 6.8947573},
      {u"gal", u"l", 3.7854118},    {u"hp", u"watt", 745.69987},    {u"rpm", u"deg/s", 6},
      {u"volt*amp", u"J/s", 1},     {u"tesla", u"Wb/(m*m)", 1},     {u"tesla", u"gauss", 1e4},
      {u"degC", u"degF", 33.8},     {u"mm/degC", u"mm/K", 1},       {u"farad*ohm", u"ms", 1000},
      {u"kilogram", u"g*ul", 1000}, {u"kHz", u"s^-1", 1000},        {u"lux", u"lumen/m^2", 1},
  };
  for (const auto& [from, to, value] : cases) {
    SCOPED_TRACE(ToUtf8(from));
    EXPECT_TRUE(Unit(from).IsCompatibleWith(Unit(to)));
    // The tolerance is relative because the values run from 0.45 to 1e4.
    EXPECT_NEAR(Unit(to).DisplayEvaluate(Unit(from).CoreEvaluate(1)), value, value * 1e-7);
  }
  EXPECT_FALSE(Unit(u"deg").IsCompatibleWith(Unit(u"ul")));
}

TEST(Units, EveryNameReadsBack) {
  for (const auto& entry : WNxUnitTable::Units()) {
    // Units that take a prefix are tried as thousands, so both written forms must split back into
    // prefix and name.
    const WNxUnitSimple unit(static_cast<WNxUnitIndex>(entry.index), entry.takesPrefix ? 1000 : 1);
    EXPECT_EQ(WNxUnitParserUtil::IsValidUnitStr(unit.UnitStr(true)), unit) << entry.index;
    EXPECT_EQ(WNxUnitParserUtil::IsValidUnitStr(unit.UnitStr(false)), unit) << entry.index;
  }
  // Case counts, and a number is no part of a unit.
  for (const auto* text : {u"", u"mm*", u"2 mm", u"MM", u"kin", u"mm^999", u"m*g*s*K*N*J*l*in*ft"}) {
    EXPECT_FALSE(WNxUnitEquationParser::ParseUnit(text)) << ToUtf8(text);
  }
}

TEST(Units, ProductsCancelAndFollowASystem) {
  EXPECT_EQ(Unit(u"mm*g/mm"), Unit(u"g"));
  EXPECT_EQ(Unit(u"mm/mm"), Unit(u"ul"));
  EXPECT_EQ(Unit(u"g*mm"), Unit(u"mm*g"));
  EXPECT_EQ(Unit(u"l").BaseType(), Unit(u"in^3").BaseType());
  EXPECT_EQ(Unit(u"l").BaseType().InstanceAllDefaults(WNxUnitSystem::Metric()), Unit(u"mm^3"));
  // Defaults fill in a base type but leave units already chosen; ConvertToSystem is what replaces
  // those.
  EXPECT_EQ(Unit(u"g/cm^3").InstanceAllDefaults(WNxUnitSystem::English()), Unit(u"g/cm^3"));
  EXPECT_EQ(Unit(u"g/cm^3").ConvertToSystem(WNxUnitSystem::English()), Unit(u"lbmass/in^3"));
}

TEST(Units, AreWrittenByTheDisplaySettingsAndReadBack) {
  // 1.005 is stored slightly below that decimal, yet has to round up to 1.01. A value that rounds
  // to zero loses its minus sign. -30.2525 deg splits into 30 degrees, 0.2525 * 60 = 15.15 minutes
  // and 0.15 * 60 = 9 seconds. The fractional display applies to inches and leaves millimetres
  // decimal.
  const struct {
    double value;
    const char16_t* unit;
    void (*change)(Settings&);
    const char* text;
  } cases[] = {
      {12.5, u"mm", [](Settings&) {}, "12.500 mm"},
      {30, u"deg", [](Settings&) {}, "30.00 deg"},
      {-0.0001, u"mm", [](Settings&) {}, "0.000 mm"},
      {1.005, u"cm", [](Settings& s) { s.SetGeneralPrecision(2); }, "1.01 cm"},
      {100, u"mm", [](Settings& s) { s.SetTrailingZero(false); }, "100 mm"},
      {-0.25, u"in", [](Settings& s) { s.SetLeadingZero(false); }, "-.250 in"},
      {1.5, u"mm", [](Settings& s) { s.SetDecimalVsComma(false); }, "1,500 mm"},
      {1500, u"mm", [](Settings& s) { s.SetForceScientific(true), s.SetTrailingZero(false); }, "1.5e+03 mm"},
      {2, u"mm", [](Settings& s) { s.SetDisplayAbbreviated(false); }, "2.000 millimeter"},
      {2, u"g/cm^2", [](Settings&) {}, "2.000 g/cm/cm"},
      {2, u"s^-2", [](Settings& s) { s.SetCompressUnits(true); }, "2.000 ul/s^2"},
      {-1.376, u"in", [](Settings& s) { s.SetEnglishLengthDisplay(kFractional); }, "-1 3/8 in"},
      {0.999, u"in", [](Settings& s) { s.SetEnglishLengthDisplay(kFractional); }, "1 in"},
      {1.5, u"mm", [](Settings& s) { s.SetEnglishLengthDisplay(kFractional); }, "1.500 mm"},
      {14.5, u"in", [](Settings& s) { s.SetEnglishLengthDisplay(kFeetAndInches); }, "1' 2 1/2\""},
      {-30.2525, u"deg", [](Settings& s) { s.SetDegreeDisplay(WNxUnit::DegreeDisplay::kDegreesMinutesSeconds); },
       "-30°15'9\""},
  };
  for (const auto& [value, unitText, change, text] : cases) {
    WNxUnitContext context;
    change(context.DisplaySettings());
    const WNxUnitComplex unit = Unit(unitText);
    EXPECT_EQ(ToUtf8(unit.ReconstructString(context, unit.CoreEvaluate(value))), text);

    // The same context must read the text, or the comma of 1,500 would not be a decimal sign.
    const auto parsed = WNxUnitEquationParser::ParseExpression(ToUtf16(text), context, unit);
    // Wide enough for the largest rounding in the table, 1.005 written as 1.01.
    EXPECT_NEAR(unit.DisplayEvaluate(parsed.value), value, 0.006) << text;
  }
}

}  // namespace
