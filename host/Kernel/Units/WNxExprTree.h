#pragma once

#include <vector>

#include "host/Kernel/Units/WNxUnit.h"

/// A number with its unit, as it was typed.
struct WNxExprNumeric {
  static constexpr int16_t kNoPrecision = -1;

  /// In `unit`, which is empty for a bare number.
  double value = 0;
  WNxUnitComplex unit;
  /// The decimals typed.
  int16_t precision = kNoPrecision;
  WNxUnit::EnglishLengthDisplay format = WNxUnit::EnglishLengthDisplay::kDecimal;

  static WNxExprNumeric FromCoreValue(double coreValue, const WNxUnitComplex& unit) {
    return {unit.DisplayEvaluate(coreValue), unit};
  }
  double CoreValue() const { return unit.CoreEvaluate(value); }
  std::u16string ReconstructString(const WNxUnitContext& context) const;

  friend bool operator==(const WNxExprNumeric&, const WNxExprNumeric&) = default;
  friend void ZObExchange(ZObStream& stream, WNxExprNumeric& numeric);
};

/// A parsed expression, flattened in postfix order so that neither its length nor its depth costs any stack.
/// It knows its variables only by number: whoever holds it supplies their values and their names of the moment.
class WNxExprTree {
 public:
  enum class EquationType { kInvalid, kConstant, kLinear, kNonLinear };

  struct Step {
    enum class Kind : uint32_t { kNumber, kVariable, kCall, kApplyUnit };

    Kind kind = Kind::kNumber;
    /// The number of the variable, or the code of the function.
    uint32_t index = 0;
    /// Of a number all; of `kApplyUnit` the unit.
    WNxExprNumeric numeric;

    friend bool operator==(const Step&, const Step&) = default;
    friend void ZObExchange(ZObStream& stream, Step& step);
  };

  WNxExprTree() = default;
  explicit WNxExprTree(const WNxExprNumeric& numeric) : m_steps{{.numeric = numeric}} {}
  explicit WNxExprTree(std::vector<Step> steps) : m_steps(std::move(steps)) {}

  const std::vector<Step>& Steps() const { return m_steps; }
  /// The number, when the expression is no more than one; else null.
  const WNxExprNumeric* AsNumeric() const { return IsOnly(Step::Kind::kNumber) ? &m_steps[0].numeric : nullptr; }
  bool IsVariable() const { return IsOnly(Step::Kind::kVariable); }
  EquationType Type() const;

  /// Core values in, a core value out; none when some step has no finite result.
  std::optional<double> Evaluate(std::span<const double> variables = {}) const;
  std::u16string ReconstructString(const WNxUnitContext& context, std::span<const std::u16string> names = {}) const;

  friend bool operator==(const WNxExprTree&, const WNxExprTree&) = default;
  friend void ZObExchange(ZObStream& stream, WNxExprTree& tree);

 private:
  bool IsOnly(Step::Kind kind) const { return m_steps.size() == 1 && m_steps[0].kind == kind; }

  std::vector<Step> m_steps;
};
