/*
 * Tests of formatted text on its way from tokens in a string to placed lines. FragmentsOf and
 * LayOut both hand QTVxParser::Parse a callback: one writes the fragments out as text, the other
 * measures them for a QTVxLayout. The font number doubles as the height, so expected widths are
 * counted in multiples of kCell.
 */
#include <gmock/gmock.h>

#include "host/Text/HWxTextStyle.h"
#include "host/Text/QTVxBaseUtil.h"
#include "host/Text/QTVxLayout.h"
#include "host/Utility/HBxString.h"

using testing::ElementsAre;

namespace {

/// Each fragment as "type:font:text", a field with its number for a text.
std::vector<std::string> FragmentsOf(std::u16string_view text) {
  std::vector<std::string> fragments;
  QTVxCharAttributes attributes{.styleIndex = 0};
  QTVxParser::Parse(text, attributes, [&](const TextEditorInputState& state, QTVx::EFragType type) {
    // A symbol can come without text as well, so its type is excluded: \Q gives "4:0:", while \X3;
    // shows its number.
    const bool isField = state.text.empty() && type != QTVx::kSymbolFrag;
    fragments.push_back(ToUtf8(HBxFormat(u"{}:{}:{}", int{type}, state.attributes.styleIndex,
                                         isField ? HBxFormat(u"{}", state.parameterIndex) : state.text)));
    return true;
  });
  return fragments;
}

/// Font n is fixed-pitch and n centimetres high.
HWxTextStyle Font(int32_t n) { return HWxTextStyleTemplate(u"Courier New", static_cast<float>(n)); }

/// The face has 2048 units to the em: 1229 to each character, and capitals of 1349.
constexpr double kCell = 1229.0 / 1349;

StringFrag Measure(const TextEditorInputState& state, QTVx::EFragType type) {
  return StringFrag::Measure(state, type, Font(state.attributes.styleIndex));
}

QTVxLayout LayOut(std::u16string_view text, const QTVxLayout::Options& options = {}) {
  std::vector<StringFrag> frags;
  QTVxCharAttributes attributes{.styleIndex = 1};
  QTVxParser::Parse(text, attributes, [&](const TextEditorInputState& state, QTVx::EFragType type) {
    frags.push_back(Measure(state, type));
    return true;
  });
  return {frags, StringFrag::Measure({}, QTVx::kTextFrag, Font(1)), options};
}

}  // namespace

TEST(Tokens, NeedTheirNumberAndSemicolon) {
  // Only the first two count. The others have an escaped backslash, no digits, no semicolon, a
  // sign, a number too large for 32 bits or another letter.
  EXPECT_THAT(QTVxBaseUtil::FindIndices(u"\\Y1; \\y22; \\\\Y3; \\Y; \\Y4 \\Y-5; \\Y99999999999; \\X6; \\Y7", u'Y'),
              ElementsAre(1, 22));
  EXPECT_EQ(QTVxBaseUtil::isHyperlinkToken(u"\\@12;rest")->length, 5u);
  EXPECT_FALSE(QTVxBaseUtil::isModelParameterToken(u"\\Y0;"));
}

TEST(Tokens, AreRenumberedAllAtOnce) {
  // 3 - n swaps 1 and 2. Replacing one number after the other would give both tokens the same one.
  EXPECT_EQ(QTVxBaseUtil::Renumber(u"\\F1;a\\f2;b\\X1;", u'F', [](int32_t n) { return 3 - n; }), u"\\F2;a\\f1;b\\X1;");
}

TEST(Tokens, EscapedTextShowsAsItIs) {
  const std::u16string text = u"C:\\Y0;{a}\\";
  EXPECT_EQ(QTVxParser::PlainText(QTVxBaseUtil::EscapeSpecialChars(text)), text);
  EXPECT_EQ(QTVxBaseUtil::EscapeSpecialChars(text, QTVxBaseUtil::SlashHandling::kKeepTokens), u"C:\\Y0;\\{a\\}\\\\");
}

TEST(Parser, GroupsRestoreTheFont) {
  // The closing brace ends font 2, so \Y1; is back in font 0. The unmatched brace after \Q yields
  // nothing, and the unknown \z stays as text.
  EXPECT_THAT(
      FragmentsOf(u"a\\{{\\F2;b\\X3;}\\Y1;\t\\Q}\\S1/2;\r\n\\@0;\\z"),
      ElementsAre("1:0:a{", "1:2:b", "2:2:3", "3:0:1", "8:0:\t", "4:0:", "5:0:1/2", "6:0:\n", "11:0:0", "1:0:\\z"));
}

TEST(Parser, LinesCarryTheirFont) {
  const std::u16string text = u"a\r\n\\F4;b \uF8F6c\n";
  EXPECT_THAT(QTVxParser::SplitLines(text, QTVxParser::Breaks::kAll),
              ElementsAre(u"a", u"\\F4;b ", u"\\F4;c", u"\\F4;"));
  EXPECT_EQ(QTVxParser::SplitLines(text, QTVxParser::Breaks::kParagraphs).size(), 3u);
  EXPECT_EQ(QTVxParser::PlainText(text), u"a\nb c\n");
}

TEST(Fonts, MeasureWithTheirOwnProportions) {
  EXPECT_NEAR(Font(2).GetTextWidth(u"iW\U0001F600"), 6 * kCell, 1e-9);
  HWxTextStyle sans = HWxTextStyleTemplate(u"Tahoma", 1);
  const double plain = sans.GetTextWidth(u"bolt");
  EXPECT_LT(sans.GetTextWidth(u"i"), sans.GetTextWidth(u"W") / 3);
  sans.SetAspectRatio(2);
  EXPECT_DOUBLE_EQ(sans.GetTextWidth(u"bolt"), 2 * plain);
  sans.SetFontWeight(HWxTextStyle::kBoldWeight);
  EXPECT_GT(sans.GetTextWidth(u"bolt"), 2 * plain);
}

TEST(Layout, JustifiesAndSpacesLines) {
  const auto layout = LayOut(u"abcd\n\n{\\F2;x}", {.justification = 0.5, .spacingFactor = 2});
  ASSERT_EQ(layout.Lines().size(), 3u);
  EXPECT_NEAR(layout.Width(), 4 * kCell, 1e-9);
  EXPECT_NEAR(layout.Lines()[2].x, kCell, 1e-9);
  EXPECT_EQ(layout.Top(), 1);
  // With the factor 2, the empty line takes 2 pitches of font 1 and the last line, twice as high,
  // takes 4.
  EXPECT_NEAR(layout.LastBaseline(), -6 * Font(1).GetLinePitch(), 1e-9);
  EXPECT_EQ(LayOut(u"a\nb", {.spacingFactor = 0, .minimumSpacing = 5}).LastBaseline(), -5);
}

TEST(Layout, TabsReachTheNextStop) {
  // The default stops are 4 apart, so from 0.91 the tabs lead to 4 and 8. Below, abc ends at 2.73
  // and the next stop is 4.
  EXPECT_NEAR(LayOut(u"a\t\tb").Width(), 8 + kCell, 1e-9);
  EXPECT_NEAR(LayOut(u"abc\tb", {.tabSpacing = 2}).Width(), 4 + kCell, 1e-9);
}

TEST(Layout, StacksAreAsWideAsTheirWiderHalf) {
  const auto stack = QTVxParser::BuildStackedDimensionToken(u"3/16", QTVx::kHorizontalStack, 0.5, QTVx::kAlignBottom);
  const auto layout = LayOut(stack.value());
  // The lower half decides: 2 characters at scale 0.5 are 1 cell.
  EXPECT_NEAR(layout.Width(), kCell, 1e-9);
  EXPECT_NEAR(layout.Top(), 1.2, 1e-9);
  EXPECT_FALSE(QTVxParser::BuildStackedDimensionToken(u"3", QTVx::kHorizontalStack, 1, QTVx::kAlignTop));
}

TEST(Layout, WrapsBetweenWordsOnly) {
  const auto wrap = [](std::u16string_view text, double cells) {
    return QTVxLayout::Wrap(text, cells * kCell, {.styleIndex = 1}, 0, Measure);
  };
  EXPECT_EQ(wrap(u"aa bb cc\ndd ee", 5), u"aa bb \uF8F6cc\ndd ee");
  // The word b\F2;b takes 1 + 2 cells and would end at 5. The last word is wider than a line and
  // still stays whole.
  EXPECT_EQ(wrap(u"a b\\F2;b unbreakable", 4), u"a \uF8F6b\\F2;b \uF8F6unbreakable");
  // Wrapping anew removes the earlier soft breaks.
  EXPECT_EQ(wrap(wrap(u"aa bb cc", 2), 100), u"aa bb cc");
}
