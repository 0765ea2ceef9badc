#include "host/Kernel/Units/WNxUnitEquationParser.h"

#include <algorithm>
#include <cmath>

#include "host/Kernel/Units/WNxExprFunction.h"
#include "host/Kernel/Units/WNxExprToken.h"
#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Kernel/Units/WNxUnitMessages.h"
#include "host/Kernel/Units/WNxUnitParserUtil.h"
#include "host/Utility/HBxScope.h"

namespace WNxUnitEquationParser {
namespace {

using Step = WNxExprTree::Step;
using Rule = WNxExprFunction::Rule;
using TokenType = WNxExprToken::Type;
using EnglishLengthDisplay = WNxUnit::EnglishLengthDisplay;

constexpr int kMaxDepth = 64;
constexpr int kMaxPower = 64;
constexpr double kMinutesPerDegree = 60;
constexpr double kInchesPerFoot = 12;
constexpr WNxUnitDimension kAngle = WNxUnitDimension::Of(WNxUnitDimension::kAngle);

/// Unwinds the descent; it never leaves this file.
struct Refusal {
  HBxResultCode code;
  WNxExprToken token;
};

bool IsWholeNumber(const WNxExprToken& token) {
  return token.type == TokenType::kNumber && std::ranges::all_of(token.text, HBxString::IsDigit);
}

/// Reads the words of a text one by one, and the numbers and units that they make up.
class Reader {
 public:
  Reader(std::u16string_view text, bool decimalComma) : m_tokens(WNxExprToken::Tokenize(text, decimalComma)) {}

  const WNxExprToken& Peek(size_t ahead = 0) const { return m_tokens[std::min(m_next + ahead, m_tokens.size() - 1)]; }
  const WNxExprToken& Take() { return m_tokens[std::min(m_next++, m_tokens.size() - 1)]; }
  bool Accept(std::u16string_view sign) { return Peek().text == sign && (++m_next, true); }
  void Expect(std::u16string_view sign) {
    if (!Accept(sign)) throw Refusal{kExpressionSyntax, Peek()};
  }
  bool AtEnd() const { return Peek().type == TokenType::kEnd; }

  /// The longest unit that comes next; when none does, nothing is read.
  std::optional<WNxUnitComplex> Unit(bool mayGroup = true) {
    std::optional<WNxUnitComplex> unit = UnitPower(false);
    while (unit && (Peek().text == u"*" || Peek().text == u"/")) {
      const size_t start = m_next;
      const int power = Take().text == u"*" ? 1 : -1;
      const auto factor = UnitPower(mayGroup);
      if (!factor) {
        m_next = start;
        break;
      }
      Multiply(*unit, *factor, power);
    }
    return unit;
  }

  /// 5, 2.5 mm, 1 1/2 in, 1' 2", 30°15'.
  WNxExprNumeric Quantity() {
    WNxExprNumeric numeric = Number();
    if (Accept(u"\u00B0")) {
      numeric.unit = WNxUnitDegree();
      numeric.value += Part(u"'") / kMinutesPerDegree;
      numeric.value += Part(u"\"") / (kMinutesPerDegree * kMinutesPerDegree);
    } else if (Accept(u"'")) {
      numeric.value = numeric.value * kInchesPerFoot + Part(u"\"");
      numeric.unit = WNxUnitInch();
      numeric.format = EnglishLengthDisplay::kFeetAndInches;
    } else {
      numeric.unit = Accept(u"\"") ? WNxUnitInch() : Unit().value_or(WNxUnitComplex());
    }
    return numeric;
  }

 private:
  void Multiply(WNxUnitComplex& unit, const WNxUnitComplex& factor, int power) const {
    const auto isTooHigh = [](const WNxUnitComplex::Factor& each) { return std::abs(each.power) > kMaxPower; };
    if (unit.Factors().size() + factor.Factors().size() <= WNxUnitComplex::kMaxFactors) {
      unit.Combine(factor, power);
      if (std::ranges::none_of(unit.Factors(), isTooHigh)) return;
    }
    throw Refusal{kExpressionWrongDimension, Peek()};
  }

  std::optional<WNxUnitComplex> UnitPower(bool mayGroup) {
    const size_t start = m_next;
    std::optional<WNxUnitComplex> base;
    if (mayGroup && Accept(u"(")) {
      base = Unit(false);
      if (!Accept(u")")) base.reset();
    } else {
      base = WNxUnitParserUtil::IsValidUnitStr(Take().text);
      if (Peek().text == u"(") base.reset();  // the function min, not the minute
    }
    if (!base) {
      m_next = start;
      return std::nullopt;
    }

    const bool negative = Peek(1).text == u"-";
    if (Peek().text != u"^" || !IsWholeNumber(Peek(negative ? 2 : 1))) return base;
    m_next += negative ? 2 : 1;
    const int power = static_cast<int>(std::min<double>(ValueOf(Take()), kMaxPower + 1));
    WNxUnitComplex raised;
    Multiply(raised, *base, negative ? -power : power);
    return raised;
  }

  static double ValueOf(const WNxExprToken& token) {
    const auto value = HBxString::ToDouble(HBxString::ReplaceAll(token.text, u",", u"."));
    if (!value || !std::isfinite(*value)) throw Refusal{kExpressionOutOfRange, token};
    return *value;
  }

  /// Two whole numbers close around a slash are one number when a unit follows: 1/2 in is no division by a length.
  bool IsFractionAt(size_t ahead) const {
    const WNxExprToken &top = Peek(ahead), &bottom = Peek(ahead + 2), &unit = Peek(ahead + 3);
    return IsWholeNumber(top) && Peek(ahead + 1).text == u"/" && IsWholeNumber(bottom) &&
           bottom.position == top.position + top.text.size() + 1 &&
           (ahead > 0 || unit.text == u"\"" || unit.text == u"'" || WNxUnitParserUtil::IsValidUnitStr(unit.text));
  }

  WNxExprNumeric Number() {
    WNxExprNumeric numeric;
    const bool isMixed = IsWholeNumber(Peek()) && IsFractionAt(1);
    if (!isMixed && !IsFractionAt(0)) {
      const WNxExprToken& token = Take();
      const std::u16string_view digits = token.text.substr(0, token.text.find_first_of(u"eE"));
      const size_t delimiter = digits.find_first_of(u".,");
      numeric.value = ValueOf(token);
      numeric.precision = static_cast<int16_t>(delimiter == digits.npos ? 0 : digits.size() - delimiter - 1);
      return numeric;
    }

    const double whole = isMixed ? ValueOf(Take()) : 0, top = ValueOf(Take());
    const WNxExprToken& slash = Take();
    const double bottom = ValueOf(Take());
    if (bottom == 0) throw Refusal{kExpressionDivisionByZero, slash};
    numeric.value = whole + top / bottom;
    numeric.format = EnglishLengthDisplay::kFractional;
    return numeric;
  }

  /// A lesser part of a quantity, such as its inches; 0 when the next number does not carry this mark.
  double Part(std::u16string_view mark) {
    if (Peek().type != TokenType::kNumber) return 0;
    const size_t start = m_next;
    const double value = Number().value;
    if (Accept(mark)) return value;
    m_next = start;
    return 0;
  }

  std::vector<WNxExprToken> m_tokens;
  size_t m_next = 0;
};

/// A part of the expression that has been read: the steps that compute it, and what they give.
struct Operand {
  size_t begin = 0, end = 0;
  double value = 0;
  WNxUnitDimension dimension;
  bool hasVariable = false;
  bool hasPi = false;
  bool isDeclaredUnitless = false;

  /// A number that may still be given a unit.
  bool IsBare() const { return dimension.IsNone() && !hasVariable && !isDeclaredUnitless; }
};

class Parser {
 public:
  Parser(std::u16string_view text, const WNxUnitContext& context, const WNxUnitComplex& expected, const Lookup& lookup)
      : m_text(text),
        m_reader(text, !context.DisplaySettings().GetDecimalVsComma()),
        m_context(context),
        m_expected(context.Instance(expected)),
        m_lookup(lookup) {}

  WNxParsedExpression Parse() {
    Operand whole = Sum();
    if (!m_reader.AtEnd()) throw Refusal{kExpressionSyntax, m_reader.Peek()};
    const WNxExprToken everything{TokenType::kName, 0, m_text};
    if (!m_expected.IsEmpty()) {
      if (whole.IsBare() && whole.end == 1 && m_steps[0].kind == Step::Kind::kNumber) GiveUnit(whole, m_expected);
      Require(whole, m_expected.Dimension(), everything);
    }
    if (!std::isfinite(whole.value)) throw Refusal{kExpressionOutOfRange, everything};

    WNxParsedExpression parsed;
    parsed.tree = WNxExprTree(std::move(m_steps));
    const WNxExprNumeric* numeric = parsed.tree.AsNumeric();
    parsed.value = whole.value;
    parsed.unit = numeric && !numeric->unit.IsEmpty() ? numeric->unit : UnitFor(whole.dimension);
    parsed.variables = std::move(m_names);
    return parsed;
  }

 private:
  Operand Sum() { return Chain(u"+-", &Parser::Product); }
  Operand Product() { return Chain(u"*/%", &Parser::Signed); }

  Operand Chain(std::u16string_view signs, Operand (Parser::*next)()) {
    Operand left = (this->*next)();
    while (m_reader.Peek().type == TokenType::kSign && signs.find(m_reader.Peek().text) != signs.npos) {
      const WNxExprToken& sign = m_reader.Take();
      left = Call(sign.text, sign, left, (this->*next)());
    }
    return left;
  }

  // Every recursion passes through here.
  Operand Signed() {
    const WNxExprToken& token = m_reader.Peek();
    if (m_depth == kMaxDepth) throw Refusal{kExpressionTooDeep, token};
    const HBxScopedValue deeper(m_depth, m_depth + 1);
    if (m_reader.Accept(u"+")) return Signed();
    if (m_reader.Accept(u"-")) return Negate(Signed(), token);

    const Operand base = Primary();
    const WNxExprToken& sign = m_reader.Peek();
    return m_reader.Accept(u"^") ? Call(sign.text, sign, base, Signed()) : base;
  }

  Operand Negate(Operand operand, const WNxExprToken& sign) {
    WNxExprNumeric* numeric = NumberOf(operand);
    if (!numeric) return Call(WNxExprFunction::kNegation, sign, operand);
    numeric->value = -numeric->value;
    operand.value = numeric->CoreValue();
    return operand;
  }

  Operand Primary() {
    const WNxExprToken& token = m_reader.Peek();
    if (token.type == TokenType::kNumber) {
      const WNxExprNumeric numeric = m_reader.Quantity();
      Operand operand = Push({.numeric = numeric}, numeric.CoreValue(), numeric.unit.Dimension());
      operand.isDeclaredUnitless = !numeric.unit.IsEmpty() && operand.dimension.IsNone();
      return operand;
    }
    if (token.type == TokenType::kName) {
      const WNxExprFunction* function = WNxExprFunction::Find(m_reader.Take().text);
      return function ? WithUnitAfter(Arguments(*function, token)) : VariableNamed(token);
    }
    m_reader.Expect(u"(");
    const Operand inner = Sum();
    m_reader.Expect(u")");
    return WithUnitAfter(Call(WNxExprFunction::kParentheses, token, inner));
  }

  Operand Arguments(const WNxExprFunction& function, const WNxExprToken& name) {
    if (function.arity == 0) {
      Operand constant = Push({Step::Kind::kCall, function.Code(), {}}, function.evaluate(0, 0), {});
      constant.hasPi = function.name == u"PI";
      return constant;
    }
    m_reader.Expect(u"(");
    const Operand first = Sum();
    if (function.arity == 2 && !m_reader.Accept(u";")) m_reader.Expect(u",");
    const Operand second = function.arity == 2 ? Sum() : Operand();
    m_reader.Expect(u")");
    return Call(function.name, name, first, second);
  }

  /// (2 * 3) mm, PI rad.
  Operand WithUnitAfter(Operand operand) {
    const WNxExprToken& token = m_reader.Peek();
    if (const auto unit = m_reader.Unit()) {
      if (!operand.dimension.IsNone()) throw Refusal{kExpressionWrongDimension, token};
      GiveUnit(operand, *unit);
    }
    return operand;
  }

  Operand VariableNamed(const WNxExprToken& name) {
    const size_t index = std::ranges::find(m_names, name.text) - m_names.begin();
    if (index == m_names.size()) {
      const auto variable = m_lookup ? m_lookup(name.text) : std::nullopt;
      if (!variable) throw Refusal{kExpressionUnknownName, name};
      m_names.emplace_back(name.text);
      m_variables.push_back(*variable);
    }
    const auto [value, dimension] = m_variables[index];
    Operand operand = Push({Step::Kind::kVariable, static_cast<uint32_t>(index), {}}, value, dimension);
    operand.hasVariable = true;
    return operand;
  }

  Operand Push(const Step& step, double value, const WNxUnitDimension& dimension) {
    m_steps.push_back(step);
    return {m_steps.size() - 1, m_steps.size(), value, dimension};
  }

  Operand Call(std::u16string_view name, const WNxExprToken& token, Operand a, Operand b = {}) {
    const WNxExprFunction& function = *WNxExprFunction::Find(name);
    const WNxUnitDimension dimension = DimensionOfCall(function, token, a, b);
    if (std::ranges::any_of(dimension.powers, [](int power) { return std::abs(power) > kMaxPower; })) {
      throw Refusal{kExpressionWrongDimension, token};
    }
    if ((name == u"/" || name == u"%") && b.value == 0) throw Refusal{kExpressionDivisionByZero, token};

    Operand result = Push({Step::Kind::kCall, function.Code(), {}}, function.evaluate(a.value, b.value), dimension);
    if (!std::isfinite(result.value)) throw Refusal{kExpressionOutOfRange, token};
    result.begin = a.begin;
    result.hasVariable = a.hasVariable || b.hasVariable;
    result.hasPi = function.rule != Rule::kOfAngle && (a.hasPi || b.hasPi);
    result.isDeclaredUnitless = a.isDeclaredUnitless || b.isDeclaredUnitless;
    return result;
  }

  /// Checks the arguments, giving units to the bare ones that need them.
  WNxUnitDimension DimensionOfCall(const WNxExprFunction& function, const WNxExprToken& token, Operand& a, Operand& b) {
    switch (function.rule) {
      case Rule::kPure:
        Require(a, {}, token);
        return {};
      case Rule::kSame:
        if (function.arity == 1) return a.dimension;
        a.IsBare() ? Require(a, b.dimension, token) : Require(b, a.dimension, token);
        return a.dimension;
      case Rule::kAnyToPure:
        return {};
      case Rule::kOfAngle:
        if (a.IsBare() || !a.dimension.IsNone()) Require(a, kAngle, token);
        return {};
      case Rule::kToAngle:
        Require(a, {}, token);
        return kAngle;
      case Rule::kProduct:
        return a.dimension.Times(b.dimension);
      case Rule::kQuotient:
        return a.dimension.Times(b.dimension, -1);
      case Rule::kPower:
        Require(b, {}, token);
        // An exponent that may change later could not keep the dimension of the result.
        if (b.hasVariable) Require(a, {}, token);
        return Raise(a.dimension, b.value, token);
      case Rule::kSquareRoot:
        return Raise(a.dimension, 0.5, token);
    }
    return {};
  }

  static WNxUnitDimension Raise(WNxUnitDimension dimension, double exponent, const WNxExprToken& token) {
    for (int16_t& power : dimension.powers) {
      const double raised = power * exponent;
      if (!(std::abs(raised) <= kMaxPower) || std::abs(raised - std::round(raised)) > 1e-9) {
        throw Refusal{kExpressionWrongDimension, token};
      }
      power = static_cast<int16_t>(std::round(raised));
    }
    return dimension;
  }

  void Require(Operand& operand, const WNxUnitDimension& dimension, const WNxExprToken& token) {
    if (operand.dimension == dimension) return;
    if (!operand.IsBare()) throw Refusal{kExpressionWrongDimension, token};
    GiveUnit(operand, operand.hasPi && dimension == kAngle ? WNxUnitRadian() : UnitFor(dimension));
  }

  WNxUnitComplex UnitFor(const WNxUnitDimension& dimension) const {
    const bool isExpected = !m_expected.IsEmpty() && m_expected.Dimension() == dimension;
    return isExpected ? m_expected : m_context.Instance(WNxUnitComplex(dimension));
  }

  WNxExprNumeric* NumberOf(const Operand& operand) {
    Step& step = m_steps[operand.begin];
    return operand.end - operand.begin == 1 && step.kind == Step::Kind::kNumber ? &step.numeric : nullptr;
  }

  void GiveUnit(Operand& operand, const WNxUnitComplex& unit) {
    operand.value = unit.CoreEvaluate(operand.value);
    operand.dimension = unit.Dimension();
    operand.isDeclaredUnitless = operand.dimension.IsNone();
    if (WNxExprNumeric* numeric = NumberOf(operand)) {
      numeric->unit = unit;
      return;
    }
    const auto append = [&](const Step& step) { m_steps.insert(m_steps.begin() + operand.end++, step); };
    if (!MayPrecedeUnit(m_steps[operand.end - 1])) {
      append({Step::Kind::kCall, WNxExprFunction::Find(WNxExprFunction::kParentheses)->Code(), {}});
    }
    append({Step::Kind::kApplyUnit, 0, {.unit = unit}});
  }

  /// Whether a unit written after the operand that ends in this step would be read as belonging to all of it.
  static bool MayPrecedeUnit(const Step& step) {
    if (step.kind != Step::Kind::kCall) return false;
    const WNxExprFunction& function = *WNxExprFunction::FromCode(step.index);
    return function.pattern.empty() || function.arity == 0 || function.name == WNxExprFunction::kParentheses;
  }

  std::u16string_view m_text;
  Reader m_reader;
  const WNxUnitContext& m_context;
  WNxUnitComplex m_expected;
  const Lookup& m_lookup;

  std::vector<Step> m_steps;
  std::vector<std::u16string> m_names;
  std::vector<Variable> m_variables;
  int m_depth = 0;
};

}  // namespace

WNxParsedExpression ParseExpression(std::u16string_view text, const WNxUnitContext& context,
                                    const WNxUnitComplex& expected, const Lookup& lookup) {
  try {
    return Parser(text, context, expected, lookup).Parse();
  } catch (const Refusal& refusal) {
    WNxParsedExpression refused;
    refused.result = HBxResult(refusal.code);
    refused.errorWord = refusal.token.type == TokenType::kEnd ? text : refusal.token.text;
    refused.errorPosition = refusal.token.position;
    return refused;
  }
}

std::optional<WNxExprNumeric> ParseSimpleExpression(std::u16string_view text, const WNxUnitContext& context,
                                                    const WNxUnitComplex& bareUnit) {
  const WNxParsedExpression parsed = ParseExpression(text, context, {});
  if (!parsed.tree.AsNumeric()) return std::nullopt;
  WNxExprNumeric numeric = *parsed.tree.AsNumeric();
  if (numeric.unit.IsEmpty()) numeric.unit = context.Instance(bareUnit);
  return numeric;
}

std::optional<WNxUnitComplex> ParseUnit(std::u16string_view text) {
  try {
    Reader reader(text, false);
    const auto unit = reader.Unit();
    return reader.AtEnd() ? unit : std::nullopt;
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

}  // namespace WNxUnitEquationParser
