#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Formatted text is plain text with tokens in it:
///
///     \\  \{  \}    the character itself
///     { ... }       a group: the font and the stack settings return at its end to what they were
///     \F3;          switches to font 3 of the document
///     \X0;  \Y0;    model parameter 0 and text parameter 0 of the string
///     \@0;          hyperlink 0 of the string
///     \Q            the place of something drawn by the text's owner: a symbol, or the value of a dimension
///     \P2;          a precision; it shows nothing
///     \S1/2;        a stack: "/" puts a bar between its halves, "#" a slash, "^" nothing
///     \H0.7;  \A1;  the scale and the alignment of the stacks that follow
///
/// F, X and Y may be small letters. A backslash that begins none of these is an ordinary character.
namespace QTVx {

inline constexpr char16_t kEscape = u'\\';
inline constexpr char16_t kFontToken = u'F';
inline constexpr char16_t kModelParameterToken = u'X';
inline constexpr char16_t kTextPropertyToken = u'Y';
inline constexpr char16_t kHyperlinkToken = u'@';
inline constexpr char16_t kSymbolToken = u'Q';
inline constexpr char16_t kPrecisionToken = u'P';
inline constexpr char16_t kStackToken = u'S';
inline constexpr char16_t kStackScaleToken = u'H';
inline constexpr char16_t kStackAlignmentToken = u'A';

/// Ends a line that was wrapped to fit a width, where a line feed ends a paragraph.
inline constexpr char16_t kSoftBreak = u'\uF8F6';

}  // namespace QTVx

/// Finds and rewrites the tokens of formatted text.
class QTVxBaseUtil {
 public:
  struct TokenData {
    /// The letter after the backslash, as a capital; for an escaped character, that character.
    char16_t kind = 0;
    /// Where the backslash stands in the text that was scanned.
    size_t position = 0;
    size_t length = 0;
    /// What stands between the letter and the semicolon, and for a numbered token its value.
    std::u16string_view argument;
    int32_t index = -1;

    size_t End() const { return position + length; }
    bool IsEscapedCharacter() const { return kind == QTVx::kEscape || kind == u'{' || kind == u'}'; }
  };

  /// The token that `text` begins with.
  static std::optional<TokenData> TokenAt(std::u16string_view text);
  static std::optional<TokenData> isModelParameterToken(std::u16string_view text);
  static std::optional<TokenData> isTextPropertyToken(std::u16string_view text);
  static std::optional<TokenData> isHyperlinkToken(std::u16string_view text);

  static std::vector<TokenData> FindTokens(std::u16string_view text);
  /// The numbers of the tokens of one kind, in the order of the text.
  static std::vector<int32_t> FindIndices(std::u16string_view text, char16_t kind);

  static std::u16string MakeToken(char16_t kind, int32_t index);
  /// Puts in the place of each token what `replace` answers for it; a token it has no answer for stays.
  static std::u16string ReplaceTokens(std::u16string_view text,
                                      const std::function<std::optional<std::u16string>(const TokenData&)>& replace);
  static std::u16string Renumber(std::u16string_view text, char16_t kind,
                                 const std::function<int32_t(int32_t)>& newIndexOf);

  enum class SlashHandling { kEscapeAll = 0, kKeepTokens = 1 };
  /// The formatted text that shows `text` as it is.
  static std::u16string EscapeSpecialChars(std::u16string_view text, SlashHandling slashes = SlashHandling::kEscapeAll);
};
