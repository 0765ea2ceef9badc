#pragma once

#include <functional>

#include "host/Kernel/Units/WNxExprTree.h"
#include "host/Utility/HBxResult.h"

/// What reading an expression gave.
struct WNxParsedExpression {
  /// One of WNxUnitMessages.h, not yet posted; with the word that it concerns and where that starts.
  HBxResult result;
  std::u16string errorWord;
  size_t errorPosition = 0;

  WNxExprTree tree;
  /// The core value.
  double value = 0;
  /// The unit typed, when the expression is one number; else a unit of the result's dimension.
  WNxUnitComplex unit;
  /// The names of the tree's variables, in the order of first mention.
  std::vector<std::u16string> variables;

  explicit operator bool() const { return result.IsOk(); }
  HBxResult PostError() const { return HBxError(result.Code(), errorWord); }
};

/// Reads expressions such as "Width * 2 + 1 1/2 in", checking their dimensions.
///
/// A bare number takes the unit that its place calls for: the expected unit, or the context's unit of that quantity
/// (radians, if it is an angle made with PI). The unit becomes part of the expression, so that a later change of the
/// document's units changes no value.
namespace WNxUnitEquationParser {

struct Variable {
  double coreValue;
  WNxUnitDimension dimension;
};
/// Called once for each different name, in the order of first mention.
using Lookup = std::function<std::optional<Variable>(std::u16string_view name)>;

/// With an empty `expected` unit, a result of any dimension will do.
WNxParsedExpression ParseExpression(std::u16string_view text, const WNxUnitContext& context,
                                    const WNxUnitComplex& expected, const Lookup& lookup = {});
/// One number with or without a unit, of any dimension; `bareUnit` is for one without.
std::optional<WNxExprNumeric> ParseSimpleExpression(std::u16string_view text, const WNxUnitContext& context,
                                                    const WNxUnitComplex& bareUnit);
/// "mm", "g/cm^3", "N*m".
std::optional<WNxUnitComplex> ParseUnit(std::u16string_view text);

}  // namespace WNxUnitEquationParser
