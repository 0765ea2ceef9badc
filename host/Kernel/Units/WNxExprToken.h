#pragma once

#include <string_view>
#include <vector>

/// A word, number or sign in the text of an expression. It points into that text.
struct WNxExprToken {
  enum class Type { kInvalid = 0, kEnd = 2, kSign = 3, kName = 10, kNumber = 11 };

  Type type;
  size_t position;
  std::u16string_view text;

  /// The last token is the end, or the first character that belongs in no expression. A point is always a decimal
  /// delimiter; with `decimalComma` so is a comma before a digit.
  static std::vector<WNxExprToken> Tokenize(std::u16string_view text, bool decimalComma);
};
