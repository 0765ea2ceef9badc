/*
 * Runs texts through the equation parser and compares the value, the text written back from the
 * tree, the kind of equation and, for bad input, the error code and position. Parse joins the
 * pieces for the larger tests: it supplies a metric context, a default unit for bare numbers, and
 * Find, which answers for the two known variables. Values come back in core units and are
 * converted to the row's unit before comparing.
 */
#include <gtest/gtest.h>

#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Kernel/Units/WNxUnitEquationParser.h"
#include "host/Kernel/Units/WNxUnitMessages.h"

namespace {

using namespace WNxUnitEquationParser;
using enum WNxExprTree::EquationType;

/// Width is 10 mm and Count is 3.
std::optional<Variable> Find(std::u16string_view name) {
  // The core length is the centimetre, so 1 stands for 10 mm. Names match by case, which leaves
  // width unknown.
  if (name == u"Width") return Variable{1, WNxUnitDimension::Of(WNxUnitDimension::kLength)};
  if (name == u"Count") return Variable{3, {}};
  return std::nullopt;
}

WNxUnitContext Millimetres() {
  WNxUnitContext context(WNxUnitSystem::Metric());
  context.DisplaySettings().SetReuseInitialPrecision(true);
  return context;
}

WNxParsedExpression Parse(std::u16string_view text, std::u16string_view unit = u"mm") {
  return ParseExpression(text, Millimetres(), *ParseUnit(unit), Find);
}

TEST(EquationParser, EvaluatesAndWritesBack) {
  // Values are in the row's unit. Bare numbers take it where a length is due: 5 + Width - 2 in
  // inches is 5 in + 10 mm - 2 in. Powers group from the right and before a minus sign: 2^3^2 %
  // 500 is 512 % 500 = 12, and -2^2 is -4.
  const struct {
    const char16_t *text, *unit;
    double value;
    const char* written;
    WNxExprTree::EquationType type;
  } cases[] = {
      {u"Width*2+1in", u"mm", 45.4, "Width * 2 + 1 in", kLinear},
      {u" -.12345 ", u"in", -0.12345, "-0.12345 in", kConstant},
      {u"5 + Width - 2", u"in", 3 + 10 / 25.4, "5 in + Width - 2 in", kLinear},
      {u"2*3 + Width", u"mm", 16, "(2 * 3) mm + Width", kLinear},
      {u"-2^2", u"ul", -4, "-2 ^ 2", kConstant},
      {u"2^3^2 % 500", u"ul", 12, "2 ^ 3 ^ 2 % 500", kConstant},
      {u"4", u"ul", 4, "4 ul", kConstant},
      {u"1/2 in", u"mm", 12.7, "1/2 in", kConstant},
      {u"1/3 in", u"in", 1.0 / 3, "0.333333333333333 in", kConstant},
      {u"1/2", u"mm", 0.5, "(1 / 2) mm", kConstant},
      {u"10*sin(30)", u"mm", 5, "(10 * sin(30 deg)) mm", kConstant},
      {u"PI/2", u"deg", 90, "(PI / 2) rad", kConstant},
      {u"atan(Width / 1 cm)", u"deg", 45, "atan(Width / 1 cm)", kNonLinear},
      {u"sqrt(Width^2 + 44 mm^2)", u"mm", 12, "sqrt(Width ^ 2 + 44 mm*mm)", kNonLinear},
      {u"2 mm * min(Count; 2)", u"mm", 4, "2 mm * min(Count, 2)", kNonLinear},
      {u"6 m / 2 min", u"m/s", 0.05, "6 m / 2 min", kConstant},
      {u"(Count - 1) in", u"mm", 50.8, "(Count - 1) in", kLinear},
      {u"-40 degC", u"degF", -40, "-40 degC", kConstant},
  };
  for (const auto& [text, unit, value, written, type] : cases) {
    SCOPED_TRACE(ToUtf8(text));
    const WNxParsedExpression parsed = Parse(text, unit);
    ASSERT_EQ(parsed.result, HBxResult());
    EXPECT_NEAR(ParseUnit(unit)->DisplayEvaluate(parsed.value), value, 1e-9);
    EXPECT_EQ(ToUtf8(parsed.tree.ReconstructString(Millimetres(), parsed.variables)), written);
    EXPECT_EQ(parsed.tree.Type(), type);

    // Evaluate takes its values in the order of parsed.variables and must repeat the parser's
    // result exactly.
    std::vector<double> values;
    for (const auto& name : parsed.variables) values.push_back(Find(name)->coreValue);
    EXPECT_EQ(parsed.tree.Evaluate(values), parsed.value);
    EXPECT_NEAR(Parse(ToUtf16(written), unit).value, parsed.value, 1e-9);
  }
}

TEST(EquationParser, SaysWhatIsWrongAndWhere) {
  // Positions count from 0. A failed division points at its slash, 6 in Width / (Count - 3), where
  // 3 - 3 is 0. 1e308 fits a double until the step from kilometres to centimetres multiplies it by
  // 1e5. Nesting is cut off at index 64, long before 100000 brackets are read.
  const struct {
    std::u16string text;
    HBxResultCode code;
    size_t position;
  } cases[] = {
      {u"", kExpressionSyntax, 0},
      {u"(1 + 2", kExpressionSyntax, 6},
      {u"1 2", kExpressionSyntax, 2},
      {u"1,5", kExpressionSyntax, 1},
      {u"3 # 4", kExpressionSyntax, 2},
      {u"2 * width", kExpressionUnknownName, 4},
      {u"Width + 1 kg", kExpressionWrongDimension, 6},
      {u"Width + Count", kExpressionWrongDimension, 6},
      {u"Width * Width", kExpressionWrongDimension, 0},
      {u"2 ul", kExpressionWrongDimension, 0},
      {u"Width ^ Count", kExpressionWrongDimension, 6},
      {u"sqrt(Width)", kExpressionWrongDimension, 0},
      {u"Width / (Count - 3)", kExpressionDivisionByZero, 6},
      {u"1/0 in", kExpressionDivisionByZero, 1},
      {u"1 + ln(0)", kExpressionOutOfRange, 4},
      {u"1e999", kExpressionOutOfRange, 0},
      {u"1e308 km", kExpressionOutOfRange, 0},
      {std::u16string(100000, u'('), kExpressionTooDeep, 64},
      {std::u16string(100000, u'-'), kExpressionTooDeep, 64},
  };
  for (const auto& [text, code, position] : cases) {
    const WNxParsedExpression parsed = Parse(text);
    EXPECT_EQ(parsed.result.Code(), code) << ToUtf8(text.substr(0, 20));
    EXPECT_EQ(parsed.errorPosition, position) << ToUtf8(text.substr(0, 20));
  }
}

TEST(EquationParser, ALongSumCostsNoStack) {
  std::u16string text = u"Width";
  for (int i = 0; i < 50000; ++i) text += u"+Width";
  const double width[] = {2};
  // 50001 terms of 2 make 100002. The single value serves them all, as a repeated name takes one
  // place among the variables.
  EXPECT_EQ(Parse(text).tree.Evaluate(width), 100002);
}

TEST(EquationParser, ASimpleExpressionIsOneNumberOfAnyDimension) {
  // The unit passed in is only for bare numbers: kg is accepted beside a plain constant, and 2
  // becomes 2 * 2.54 = 5.08. The core mass is the gram, and the precision counts the decimals
  // typed, 2 for 1.50.
  const auto mass = ParseSimpleExpression(u"1.50 kg", Millimetres(), WNxUnitConstant());
  EXPECT_EQ(mass->CoreValue(), 1500);
  EXPECT_EQ(mass->precision, 2);
  EXPECT_EQ(ParseSimpleExpression(u"2", Millimetres(), WNxUnitInch())->CoreValue(), 5.08);
  EXPECT_FALSE(ParseSimpleExpression(u"1 + 1", Millimetres(), WNxUnitInch()));
}

}  // namespace
