#pragma once

#include <cstdint>
#include <string_view>

/// An operator, function or constant of expressions.
struct WNxExprFunction {
  /// How the dimension of the result follows from those of the arguments.
  enum class Rule {
    kPure,       ///< pure numbers in, a pure number out
    kSame,       ///< all arguments and the result alike
    kAnyToPure,  ///< anything in, a pure number out
    kOfAngle,
    kToAngle,
    kProduct,
    kQuotient,
    kPower,
    kSquareRoot,
  };

  static constexpr std::u16string_view kNegation = u"-()";
  static constexpr std::u16string_view kParentheses = u"()";

  std::u16string_view name;
  int arity;
  Rule rule;
  double (*evaluate)(double, double);
  /// How a call is written: its arguments fill "{0}" and "{1}". Empty for name(arguments).
  std::u16string_view pattern = {};

  /// Operators go by their sign. Null for an unknown name.
  static const WNxExprFunction* Find(std::u16string_view name);
  /// The code is what documents store. Null for an unknown one.
  static const WNxExprFunction* FromCode(uint32_t code);
  uint32_t Code() const;
};
