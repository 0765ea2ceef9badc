/*
 * Recognises the backslash tokens in formatted text and builds the rewriting functions on that.
 * TokenAt() judges a single position; FindTokens() walks the text with it, and searching,
 * replacing and renumbering work from the resulting list. A sequence that fails a check is no
 * error but ordinary text. The argument of a token is a view into the scanned text, so that text
 * must outlive the tokens.
 */
#include "host/Text/QTVxBaseUtil.h"

#include <algorithm>
#include <utility>

#include "host/Utility/HBxString.h"

using namespace QTVx;
using TokenData = QTVxBaseUtil::TokenData;

namespace {

/// The backslash and the letter.
constexpr size_t kHeadLength = 2;

// Only F, X and Y have a small form. Other letters stay as they are, so "\p2;" does not become a
// precision token.
char16_t KindOf(char16_t letter) {
  return letter == u'f' || letter == u'x' || letter == u'y' ? letter - u'a' + u'A' : letter;
}

/// The token whose argument is made of `allowed` characters up to a semicolon.
std::optional<TokenData> WithArgument(std::u16string_view text, bool (*allowed)(char16_t)) {
  // The text must hold at least the backslash and the letter; TokenAt() has checked that.
  const auto rest = text.substr(kHeadLength);
  const auto end = std::ranges::find_if(rest, [&](char16_t c) { return c == u';' || !allowed(c); });
  // Rejects an empty argument, a missing semicolon, and a forbidden character before the
  // semicolon.
  if (end == rest.begin() || end == rest.end() || *end != u';') return std::nullopt;
  const std::u16string_view argument(rest.begin(), end);
  // The extra 1 is the semicolon: "\F12;" has length 2 + 2 + 1 = 5.
  return TokenData{.kind = KindOf(text[1]), .length = kHeadLength + argument.size() + 1, .argument = argument};
}

// Only digits are allowed, so an index is never negative. A number too large for int32_t, such as
// 2147483648, makes the whole sequence ordinary text.
std::optional<TokenData> Numbered(std::u16string_view text) {
  auto token = WithArgument(text, HBxString::IsDigit);
  const auto index = token ? HBxString::ToInt64(token->argument) : std::nullopt;
  if (!index || !std::in_range<int32_t>(*index)) return std::nullopt;
  token->index = static_cast<int32_t>(*index);
  return token;
}

std::optional<TokenData> OfKind(std::u16string_view text, char16_t kind) {
  // The token's kind is already a capital, so `kind` must be given as one.
  const auto token = QTVxBaseUtil::TokenAt(text);
  return token && token->kind == kind ? token : std::nullopt;
}

}  // namespace

std::optional<TokenData> QTVxBaseUtil::TokenAt(std::u16string_view text) {
  if (text.size() < kHeadLength || text[0] != kEscape) return std::nullopt;
  switch (const char16_t kind = KindOf(text[1])) {
    case kEscape:
    case u'{':
    case u'}':
    case kSymbolToken:
      return TokenData{.kind = kind, .length = kHeadLength, .argument = {}};
    case kFontToken:
    case kModelParameterToken:
    case kTextPropertyToken:
    case kHyperlinkToken:
    case kPrecisionToken:
    case kStackAlignmentToken:
      return Numbered(text);
    case kStackScaleToken:
      // Only the characters are checked here, so "1.2.3" passes too. The index stays -1, and the
      // reader of the argument has to convert it.
      return WithArgument(text, [](char16_t c) { return HBxString::IsDigit(c) || c == u'.'; });
    case kStackToken:
      // A backslash or a line feed before the semicolon means that this is no stack, which keeps
      // an unfinished one from swallowing later tokens or paragraphs.
      return WithArgument(text, [](char16_t c) { return c != kEscape && c != u'\n'; });
    default:
      return std::nullopt;
  }
}

std::optional<TokenData> QTVxBaseUtil::isModelParameterToken(std::u16string_view text) {
  return OfKind(text, kModelParameterToken);
}

std::optional<TokenData> QTVxBaseUtil::isTextPropertyToken(std::u16string_view text) {
  return OfKind(text, kTextPropertyToken);
}

std::optional<TokenData> QTVxBaseUtil::isHyperlinkToken(std::u16string_view text) {
  return OfKind(text, kHyperlinkToken);
}

std::vector<TokenData> QTVxBaseUtil::FindTokens(std::u16string_view text) {
  std::vector<TokenData> tokens;
  for (size_t at = text.find(kEscape); at != text.npos; at = text.find(kEscape, at)) {
    auto token = TokenAt(text.substr(at));
    if (token) {
      // TokenAt() saw only the rest of the text, so the position in the whole text is filled in
      // here.
      token->position = at;
      tokens.push_back(*token);
    }
    // Skipping the whole token keeps the second backslash of "\\F3;" from starting a font token;
    // what follows it is plain text. After a backslash that begins no token, the search goes on
    // with the next character.
    at += token ? token->length : 1;
  }
  return tokens;
}

std::vector<int32_t> QTVxBaseUtil::FindIndices(std::u16string_view text, char16_t kind) {
  std::vector<int32_t> indices;
  for (const TokenData& token : FindTokens(text)) {
    // Kinds without a number contribute -1 for each token.
    if (token.kind == KindOf(kind)) indices.push_back(token.index);
  }
  return indices;
}

std::u16string QTVxBaseUtil::MakeToken(char16_t kind, int32_t index) {
  return HBxFormat(u"\\{}{};", std::u16string_view(&kind, 1), index);
}

std::u16string QTVxBaseUtil::ReplaceTokens(
    std::u16string_view text, const std::function<std::optional<std::u16string>(const TokenData&)>& replace) {
  std::u16string result;
  // Everything before this offset is already in the result. A token without a replacement does not
  // move it, so that token is copied later along with the text around it.
  size_t copied = 0;
  for (const TokenData& token : FindTokens(text)) {
    const auto replacement = replace(token);
    if (!replacement) continue;
    result.append(text.substr(copied, token.position - copied)).append(*replacement);
    copied = token.End();
  }
  return result.append(text.substr(copied));
}

std::u16string QTVxBaseUtil::Renumber(std::u16string_view text, char16_t kind,
                                      const std::function<int32_t(int32_t)>& newIndexOf) {
  return ReplaceTokens(text, [&](const TokenData& token) -> std::optional<std::u16string> {
    if (token.kind != KindOf(kind)) return std::nullopt;
    // The letter is taken from the text and not from the capitalised kind, so renumbering 1 to 4
    // turns "\f1;" into "\f4;".
    return MakeToken(text[token.position + 1], newIndexOf(token.index));
  });
}

std::u16string QTVxBaseUtil::EscapeSpecialChars(std::u16string_view text, SlashHandling slashes) {
  std::u16string escaped;
  while (!text.empty()) {
    // With tokens kept, "\F3;{" becomes "\F3;\{", and an existing "\{" is not escaped again.
    // Otherwise each backslash and brace gets a backslash of its own.
    const auto token = slashes == SlashHandling::kKeepTokens ? TokenAt(text) : std::nullopt;
    if (!token && (text[0] == kEscape || text[0] == u'{' || text[0] == u'}')) escaped += kEscape;
    const size_t length = token ? token->length : 1;
    escaped += text.substr(0, length);
    text.remove_prefix(length);
  }
  return escaped;
}
