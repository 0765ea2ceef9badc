/*
 * Works out the type, the value or the text of an expression from its list of steps. The steps are
 * in postfix order, operands before the call that uses them, and Fold runs them over a stack.
 * Type, Evaluate and ReconstructString differ only in the kind of value on that stack and in the
 * function that handles a step. Each of them turns a failed run into its own answer: kInvalid, no
 * value or an empty text.
 */
#include "host/Kernel/Units/WNxExprTree.h"

#include <algorithm>
#include <cmath>

#include "host/Kernel/Units/WNxExprFunction.h"
#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Kernel/Units/WNxUnitFormat.h"
#include "host/Utility/HBxString.h"

using Step = WNxExprTree::Step;
using EquationType = WNxExprTree::EquationType;

namespace {

/// Runs the steps over values of type `T`. `apply` gets a step, its function if it is a call, and its operands, and
/// gives none to stop. Steps that make no expression, as a damaged file might hold, give none too.
template <class T>
std::optional<T> Fold(const std::vector<Step>& steps, const auto& apply) {
  // Kept between calls, as a recompute evaluates thousands of expressions; `apply` never folds in its turn.
  static thread_local std::vector<T> stack;
  // A run that stopped early leaves its operands behind, and they must not reach this one.
  stack.clear();
  for (const Step& step : steps) {
    const WNxExprFunction* function = nullptr;
    if (step.kind == Step::Kind::kCall && !(function = WNxExprFunction::FromCode(step.index))) return std::nullopt;
    const size_t arity = function ? function->arity : step.kind == Step::Kind::kApplyUnit ? 1 : 0;
    // Too few operands mean that the steps are out of order or incomplete; taking from an empty
    // stack would be undefined.
    if (stack.size() < arity) return std::nullopt;

    // There is room for two operands, so no function in the table may have a higher arity. Those
    // that a step lacks keep their default value.
    T operands[2]{};
    // The last operand is on top, so the array is filled from the back: for 10 - 4 the 4 goes to
    // operands[1], then the 10 to operands[0].
    for (size_t i = arity; i-- > 0; stack.pop_back()) operands[i] = std::move(stack.back());
    std::optional<T> result = apply(step, function, operands[0], operands[1]);
    if (!result) return std::nullopt;
    stack.push_back(std::move(*result));
  }
  // A whole expression leaves exactly one value. An empty list of steps leaves none, and a missing
  // operator leaves several.
  return stack.size() == 1 ? std::optional(std::move(stack.back())) : std::nullopt;
}

// A sum keeps the higher type of its operands. A product stays linear only with a constant factor,
// and a quotient only with a constant divisor: x * 2 is linear, x * x and 2 / x are not. Other
// functions, such as sin, give a constant for constants and are otherwise non-linear.
EquationType TypeOfCall(const WNxExprFunction& function, EquationType a, EquationType b) {
  const EquationType higher = std::max({a, b, EquationType::kConstant});
  const bool staysLinear = function.name == u"+" || function.name == u"-" ||
                           function.name == WNxExprFunction::kNegation ||
                           function.name == WNxExprFunction::kParentheses ||
                           (function.name == u"*" && std::min(a, b) == EquationType::kConstant) ||
                           (function.name == u"/" && b == EquationType::kConstant);
  return staysLinear || higher == EquationType::kConstant ? higher : EquationType::kNonLinear;
}

std::u16string WriteCall(const WNxExprFunction& function, const std::u16string& a, const std::u16string& b,
                         const WNxUnitDisplaySettings& settings) {
  if (!function.pattern.empty()) return HBxFormat(function.pattern, a, b);
  if (function.arity == 1) return HBxFormat(u"{}({})", function.name, a);
  // The semicolon keeps the arguments apart where a comma may be the decimal delimiter.
  return HBxFormat(u"{}({}{} {})", function.name, a, settings.GetDecimalVsComma() ? u"," : u";", b);
}

/// Whether fractions of the settings' size can write the number without rounding it.
bool IsExactFraction(double value, const WNxUnitDisplaySettings& settings) {
  // Scales by the power of two and looks for a whole number: with a power of 3, 0.375 gives 3 and
  // is exact, 0.3 gives 2.4 and is not.
  const double parts = std::ldexp(value, settings.GetFractionalPowerOfTwo());
  return parts == std::round(parts);
}

}  // namespace

std::u16string WNxExprNumeric::ReconstructString(const WNxUnitContext& context) const {
  const WNxUnitDisplaySettings& settings = context.DisplaySettings();
  if (format != WNxUnit::EnglishLengthDisplay::kDecimal && IsExactFraction(value, settings)) {
    // The format is set on a local context, as the caller's is const and also serves the other
    // steps.
    WNxUnitContext asTyped = context;
    asTyped.DisplaySettings().SetEnglishLengthDisplay(format);
    return unit.ReconstructString(asTyped, CoreValue());
  }
  // A bare number is a factor or an exponent, which the precision of lengths has no say in.
  if (unit.IsEmpty()) return WNxFormatNumberInFull(value, settings);
  // Without the reuse of the typed precision, the unit writes the value under the context's
  // settings; with it, the number is written in full in its own unit.
  if (!settings.GetReuseInitialPrecision()) return unit.ReconstructString(context, CoreValue());
  return WNxFormatNumberInFull(value, settings) + u' ' + unit.UnitStr(context);
}

EquationType WNxExprTree::Type() const {
  const auto typeOf = [](const Step& step, const WNxExprFunction* function, EquationType a, EquationType b) {
    if (function) return TypeOfCall(*function, a, b);
    // A unit applied to an operand keeps the operand's type, so a variable stays linear under it.
    return step.kind == Step::Kind::kVariable ? EquationType::kLinear : std::max(a, EquationType::kConstant);
  };
  return Fold<EquationType>(m_steps, typeOf).value_or(EquationType::kInvalid);
}

std::optional<double> WNxExprTree::Evaluate(std::span<const double> variables) const {
  return Fold<double>(m_steps, [&](const Step& step, const WNxExprFunction* function, double a, double b) {
    // NAN stands for no value: a variable whose index is beyond `variables` keeps it and fails the
    // test below.
    double value = NAN;
    if (function) {
      value = function->evaluate(a, b);
    } else if (step.kind != Step::Kind::kVariable) {
      // A number brings its own value and an applied unit takes the operand's; both go through the
      // unit's CoreEvaluate.
      value = step.numeric.unit.CoreEvaluate(step.kind == Step::Kind::kNumber ? step.numeric.value : a);
    } else if (step.index < variables.size()) {
      value = variables[step.index];
    }
    // The test is made at each step, not just at the end, since a later step can hide an infinity:
    // 1 / (1 / 0) would come out as 0.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
  });
}

std::u16string WNxExprTree::ReconstructString(const WNxUnitContext& context,
                                              std::span<const std::u16string> names) const {
  const auto write = [&](const Step& step, const WNxExprFunction* function, const std::u16string& a,
                         const std::u16string& b) -> std::optional<std::u16string> {
    // Nothing is added for precedence here. The brackets in (1 + 2) * 3 are written because they
    // are a call of their own among the steps.
    if (function) return WriteCall(*function, a, b, context.DisplaySettings());
    if (step.kind == Step::Kind::kNumber) return step.numeric.ReconstructString(context);
    if (step.kind == Step::Kind::kApplyUnit) return a + u' ' + step.numeric.unit.UnitStr(context);
    return step.index < names.size() ? std::optional(names[step.index]) : std::nullopt;
  };
  // One variable without a name is enough to make the whole text empty.
  return Fold<std::u16string>(m_steps, write).value_or(u"");
}
