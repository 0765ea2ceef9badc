// An expression, as a parameter's equation or a dimension takes it: the first line is the expression, and a second
// line, if any, the unit that its place calls for.
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Kernel/Units/WNxUnitEquationParser.h"
#include "host/Utility/HBxString.h"

KQ_FUZZ_TARGET(Expression)(std::string_view input) {
  const size_t end = input.find('\n');
  const std::u16string text = ToUtf16(input.substr(0, end));
  const std::u16string unitText = end == input.npos ? u"" : ToUtf16(input.substr(end + 1));

  using namespace WNxUnitEquationParser;
  const WNxUnitContext context{WNxUnitSystem()};
  const auto unit = ParseUnit(unitText);
  const auto lookup = [](std::u16string_view name) -> std::optional<Variable> {
    if (name == u"Width") return Variable{12.5, WNxUnitComplex(WNxUnitMeter(0.01)).Dimension()};
    if (name == u"Count") return Variable{3, {}};
    return std::nullopt;
  };
  const WNxParsedExpression parsed = ParseExpression(text, context, unit.value_or(WNxUnitComplex()), lookup);
  if (!parsed) KQ_FUZZ_CHECK(parsed.errorPosition <= text.size());
  (void)ParseSimpleExpression(text, context, unit.value_or(WNxUnitComplex()));
}
