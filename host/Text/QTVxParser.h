#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HWxTextStyleTemplate;

namespace QTVx {

enum EFragType : int32_t {
  kUntypedFrag = 0,
  kTextFrag = 1,
  kModelParameterFrag = 2,
  kTextParameterFrag = 3,
  kSymbolFrag = 4,
  kStackFrag = 5,
  kLineBreakFrag = 6,
  kTabFrag = 8,
  /// Room kept free for something that the text's owner draws.
  kPlaceholderFrag = 9,
  kHyperlinkFrag = 11,
};

/// Which edge of a stack lines up with the text around it.
enum EFractionStackAlignment : int32_t { kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2 };

enum EStackStyle : int32_t { kHorizontalStack = 0, kDiagonalStack = 1, kToleranceStack = 2 };

}  // namespace QTVx

/// How the characters at some place of a text look.
struct QTVxCharAttributes {
  enum Flag : uint8_t { kBold = 0x01, kStrikeThrough = 0x02, kItalic = 0x04, kUnderline = 0x10 };

  int32_t styleIndex = -1;
  /// They repeat what the font says, for editors.
  uint8_t flags = 0;
  QTVx::EFractionStackAlignment stackAlignment = QTVx::kAlignMiddle;
  double stackScale = 0.7;

  static uint8_t FlagsOf(const HWxTextStyleTemplate& style);
};

/// Where the parser stands when it hands out a fragment.
struct TextEditorInputState {
  QTVxCharAttributes attributes;
  /// Plain text, without escapes. A stack has its two halves and their separator; a field or a symbol has none.
  std::u16string text;
  /// The number in the token of the last field, and how many stacks and tabs came before the last of each.
  int32_t parameterIndex = -1;
  int32_t stackIndex = -1;
  int32_t tabIndex = -1;
  /// The part of the formatted text that the fragment came from.
  size_t begin = 0;
  size_t end = 0;
};

/// The two halves of a stack.
struct QTVxStackData {
  std::u16string upper;
  std::u16string lower;
  QTVx::EStackStyle style = QTVx::kToleranceStack;

  static QTVxStackData FromText(std::u16string_view text);
};

/// Splits formatted text into fragments: runs of one look, fields, symbols, stacks, tabs and line breaks.
class QTVxParser {
 public:
  using Handler = std::function<bool(TextEditorInputState&, QTVx::EFragType)>;

  /// Hands each fragment to `handler` until that answers false. `attributes` are those at the start of the text, and
  /// come back as those at its end. No text is malformed: a brace that closes no group is ignored.
  static bool Parse(std::u16string_view text, QTVxCharAttributes& attributes, const Handler& handler);

  /// What the text reads as, without its formatting. Fields and symbols read as nothing.
  static std::u16string PlainText(std::u16string_view text);

  enum class Breaks { kParagraphs, kAll };
  /// At least one line. Each begins with the font switch that is in force there, if any, so that it can stand alone.
  static std::vector<std::u16string> SplitLines(std::u16string_view text, Breaks breaks);

  /// The formatted text that stacks a fraction such as "3/8"; none when `fraction` is not one.
  static std::optional<std::u16string> BuildStackedDimensionToken(std::u16string_view fraction, QTVx::EStackStyle style,
                                                                  double scale,
                                                                  QTVx::EFractionStackAlignment alignment);
};
