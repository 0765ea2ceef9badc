/*
 * Holds the table of operators, functions and constants that expressions can call, with the
 * arithmetic of each. An entry is found by name when text is read, or by its position, the code,
 * when stored steps are run. The entries are constants in one array, so pointers to them stay
 * valid and can be compared. They take two doubles whatever their arity and ignore what they don't
 * need. They test no operands, so a division by zero gives an infinity or NaN that the caller must
 * deal with.
 */
#include "host/Kernel/Units/WNxExprFunction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using enum WNxExprFunction::Rule;

// Documents store positions in this table: add only at the end.
constexpr WNxExprFunction kFunctions[] = {
    {u"+", 2, kSame, [](double a, double b) { return a + b; }, u"{0} + {1}"},
    {u"-", 2, kSame, [](double a, double b) { return a - b; }, u"{0} - {1}"},
    {u"*", 2, kProduct, [](double a, double b) { return a * b; }, u"{0} * {1}"},
    {u"/", 2, kQuotient, [](double a, double b) { return a / b; }, u"{0} / {1}"},
    {u"%", 2, kSame, [](double a, double b) { return std::fmod(a, b); }, u"{0} % {1}"},
    {u"^", 2, kPower, [](double a, double b) { return std::pow(a, b); }, u"{0} ^ {1}"},
    {WNxExprFunction::kNegation, 1, kSame, [](double a, double) { return -a; }, u"-{0}"},
    {WNxExprFunction::kParentheses, 1, kSame, [](double a, double) { return a; }, u"({0})"},
    {u"PI", 0, kPure, [](double, double) { return std::numbers::pi; }, u"PI"},
    {u"E", 0, kPure, [](double, double) { return std::numbers::e; }, u"E"},
    {u"sin", 1, kOfAngle, [](double a, double) { return std::sin(a); }},
    {u"cos", 1, kOfAngle, [](double a, double) { return std::cos(a); }},
    {u"tan", 1, kOfAngle, [](double a, double) { return std::tan(a); }},
    {u"asin", 1, kToAngle, [](double a, double) { return std::asin(a); }},
    {u"acos", 1, kToAngle, [](double a, double) { return std::acos(a); }},
    {u"atan", 1, kToAngle, [](double a, double) { return std::atan(a); }},
    {u"sinh", 1, kPure, [](double a, double) { return std::sinh(a); }},
    {u"cosh", 1, kPure, [](double a, double) { return std::cosh(a); }},
    {u"tanh", 1, kPure, [](double a, double) { return std::tanh(a); }},
    {u"exp", 1, kPure, [](double a, double) { return std::exp(a); }},
    {u"ln", 1, kPure, [](double a, double) { return std::log(a); }},
    {u"log", 1, kPure, [](double a, double) { return std::log10(a); }},
    {u"floor", 1, kPure, [](double a, double) { return std::floor(a); }},
    {u"ceil", 1, kPure, [](double a, double) { return std::ceil(a); }},
    {u"round", 1, kPure, [](double a, double) { return std::round(a); }},
    {u"sqrt", 1, kSquareRoot, [](double a, double) { return std::sqrt(a); }},
    {u"pow", 2, kPower, [](double a, double b) { return std::pow(a, b); }},
    {u"abs", 1, kSame, [](double a, double) { return std::abs(a); }},
    {u"sign", 1, kAnyToPure, [](double a, double) { return static_cast<double>((a > 0) - (a < 0)); }},
    {u"min", 2, kSame, [](double a, double b) { return std::min(a, b); }},
    {u"max", 2, kSame, [](double a, double b) { return std::max(a, b); }},
};

}  // namespace

// The match is exact, including case: "PI" is found and "pi" is not. Negation is named "-()" so
// that a search for "-" gives the subtraction.
const WNxExprFunction* WNxExprFunction::Find(std::u16string_view name) {
  const auto found = std::ranges::find(kFunctions, name, &WNxExprFunction::name);
  return found == std::end(kFunctions) ? nullptr : found;
}

// The code may come from a damaged document, so it is checked against the table's size. Code 0
// gives "+", code 6 the negation.
const WNxExprFunction* WNxExprFunction::FromCode(uint32_t code) {
  return code < std::size(kFunctions) ? &kFunctions[code] : nullptr;
}

// The position comes from pointer subtraction, which works only for an entry of the table itself.
// A copy of an entry has no valid code.
uint32_t WNxExprFunction::Code() const { return static_cast<uint32_t>(this - kFunctions); }
