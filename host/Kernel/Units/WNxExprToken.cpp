/*
 * Splits the text of an expression into tokens, from left to right. Tokenize skips white space,
 * has TokenAt read one token and goes on behind it, until the end or a character that fits
 * nowhere. The tokens are views, so the text must outlive them.
 */
#include "host/Kernel/Units/WNxExprToken.h"

#include "host/Kernel/Units/WNxUnitParserUtil.h"
#include "host/Utility/HBxString.h"

namespace {

constexpr std::u16string_view kSigns = u"+-*/%^(),;'\"\u00B0";

// Gives a null character past the end, so that NumberLength can look ahead without checking
// bounds.
char16_t At(std::u16string_view text, size_t i) { return i < text.size() ? text[i] : u'\0'; }

size_t Skip(std::u16string_view text, size_t i, bool (*matches)(char16_t)) {
  while (i < text.size() && matches(text[i])) ++i;
  return i;
}

/// The length of the number that starts the text; 0 when none does.
size_t NumberLength(std::u16string_view text, bool decimalComma) {
  size_t end = Skip(text, 0, HBxString::IsDigit);
  const bool digitFollows = HBxString::IsDigit(At(text, end + 1));
  // "5." and ".5" are numbers, a lone "." is not. A comma needs a digit behind it: with
  // `decimalComma`, "1,5" is one number but "1, 5" is three tokens.
  const bool hasPoint = At(text, end) == u'.' && (end > 0 || digitFollows);
  const bool hasComma = At(text, end) == u',' && decimalComma && digitFollows;
  if (hasPoint || hasComma) end = Skip(text, end + 1, HBxString::IsDigit);

  if (end == 0 || (At(text, end) != u'e' && At(text, end) != u'E')) return end;
  // An exponent counts only if it has a digit: "2e3" is one number, while "2e" gives the number
  // "2" and leaves "e" to become a name.
  const size_t exponent = end + (At(text, end + 1) == u'+' || At(text, end + 1) == u'-' ? 2 : 1);
  return HBxString::IsDigit(At(text, exponent)) ? Skip(text, exponent, HBxString::IsDigit) : end;
}

WNxExprToken TokenAt(std::u16string_view text, size_t position, bool decimalComma) {
  using enum WNxExprToken::Type;
  const std::u16string_view rest = text.substr(position);
  if (rest.empty()) return {kEnd, position, rest};
  // Numbers are tried before signs, or the comma of ",5" would be taken as a sign.
  if (const size_t length = NumberLength(rest, decimalComma)) return {kNumber, position, rest.substr(0, length)};
  if (WNxUnitParserUtil::IsNameStart(rest.front())) {
    return {kName, position, rest.substr(0, Skip(rest, 0, WNxUnitParserUtil::IsNameChar))};
  }
  return {kSigns.find(rest.front()) == kSigns.npos ? kInvalid : kSign, position, rest.substr(0, 1)};
}

}  // namespace

std::vector<WNxExprToken> WNxExprToken::Tokenize(std::u16string_view text, bool decimalComma) {
  std::vector<WNxExprToken> tokens;
  for (size_t position = 0;;) {
    const WNxExprToken& token =
        tokens.emplace_back(TokenAt(text, Skip(text, position, HBxString::IsSpace), decimalComma));
    if (token.type == Type::kEnd || token.type == Type::kInvalid) return tokens;
    position = token.position + token.text.size();
  }
}
