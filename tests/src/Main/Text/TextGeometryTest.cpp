/*
 * Measures, draws and restyles texts, comparing positions and boxes with values worked out from a
 * fixed character cell. A character is kCell wide for each unit of font height, so expected widths
 * are sums of cells. The fixture supplies the text "abcd" at height 1 and an empty display list,
 * and tests change the text before asking for its geometry. Later tests cover font codes, styles
 * and the rotation handle.
 */
#include <numbers>

#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "tests/src/Main/Text/TextPart.h"

using testing::ElementsAre;
using Util = KQxStringUtil;

namespace {

constexpr double kCell = TextPart::kCell;
constexpr double kQuarterTurn = std::numbers::pi / 2;

MATCHER_P(IsNear, point, testing::PrintToString(point)) { return arg.distanceTo(point) < 1e-6; }
auto At(double x, double y) { return IsNear(OgmPoint3d(x, y, 0)); }

class TextGeometry : public testing::Test {
 protected:
  TextPart part;
  const ZObRef<WNxString> text = part.AddText(u"abcd");
  // The text must be declared before the list, because the list's segment is chosen from it.
  const ZObRef<GJxDisplayList> list = ZObNew<GJxDisplayList>(GJxDisplayList::SegmentFor(text));
};

}  // namespace

TEST_F(TextGeometry, HangsOnItsReferencePointAndTurnsAboutIt) {
  text->SetPosition({10, 20, 0});
  text->SetHorizontalJust(WNxString::kRight);
  EXPECT_THAT(Util::GetBBox(text, part).max, At(10, 20));
  // The box's top right corner hangs on (10, 20). The insert point is at the left end of the
  // baseline, four cells to the left and one text height down.
  EXPECT_THAT(Util::CalcInsertPoint(text, part), At(10 - 4 * kCell, 19));

  text->SetRefPointType(WNxString::kBaselineCenter);
  text->SetRotation(kQuarterTurn);
  // From the baseline centre, the top left corner is two cells back and 1 up. A quarter turn makes
  // that 1 to the left and two cells down. The local box below ignores both turn and position.
  EXPECT_THAT(Util::GetRefPoint(text, WNxString::kTopLeft, nullptr), At(9, 20 - 2 * kCell));
  EXPECT_THAT(Util::GetLocalBBoxWithLocalOffset(text, part).max, At(2 * kCell, 1));
  EXPECT_TRUE(Util::GetBBox(nullptr, part).IsEmpty());
}

TEST_F(TextGeometry, AResizedCopyWrapsItsFields) {
  text->SetFormattedValue(u"ab \\Y0;");
  text->AddTextParameter(part.Field(kStatic, 0, u"", u"cd ef"));
  text->SetLineSpacingType(WNxString::kExactly);
  text->SetLineSpacingValue(3);
  // The field expands the line to "ab cd ef". "ab cd" fills 5 of the 5.5 cells, so "ef" wraps. The
  // original, with its token unexpanded, still counts as one line.
  const auto copy = Util::Resize(text, {{0, 0, 0}, {5.5 * kCell, 1, 0}}, part);
  EXPECT_EQ(Util::GetLineCount(copy, Util::Source::kShown), 2);
  EXPECT_EQ(Util::GetLineCount(copy, Util::Source::kOriginal), 1);
  EXPECT_EQ(Util::GetLine(copy, 1, part, Util::Source::kShown), u"ef");
  // With exact spacing of 3, the second line's top lies 3 below the first one's, whatever the font
  // height.
  EXPECT_THAT(Util::GetLinesBBoxes(copy, WNxString::kTopLeft, part).at(1).max, At(2 * kCell, -3));
  EXPECT_EQ(Util::GetWordFrags(text, u"ab cd \\Y0;", part).size(), 3u);
}

TEST_F(TextGeometry, DrawsRunsStacksFrameAndBackground) {
  // Doubled braces are the format's escape for single ones, which here confine the larger
  // underlined font to "b".
  text->SetFormattedValue(HBxFormat(u"a{{\\F{};b}}\\S1/2;", part.Font(2, HWxTextStyle::kUnderline)));
  text->SetVerticalJust(WNxString::kBaseline);
  text->SetBoxType(WNxString::kRectangularBox);
  text->SetUseBackgroundColor(true);
  ASSERT_TRUE(Util::GetTextDisplayList(text, part, list));
  const auto runs = list->GetItemsOfKind<GJxDisplayListText>();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_THAT(runs[1]->GetPosition(), At(kCell, 0));
  EXPECT_EQ(runs[1]->GetTextStyle().GetHeight(), 2);
  // The underline begins after "a" at one cell and runs under "b", which at height 2 is two cells
  // wide, so it ends at three. The stacked fraction adds another 0.7 of a cell.
  EXPECT_THAT(list->GetItemsOfKind<GJxDisplayListLine>().at(0)->GetEndPt(), At(3 * kCell, -0.3));
  EXPECT_NEAR(list->BoundingBox().max.x, 3.7 * kCell, 1e-6);

  ASSERT_TRUE(Util::GetTextBoxDisplayList(text, list, {}, {}) && Util::GetTextBackgroundFillDisplayList(text, list));
  EXPECT_THAT(list->BoundingBox().max, At(3.7 * kCell + 0.1, 2.1));
  // The fill is added last but must be the first item, so that it is drawn behind the text and
  // frame.
  EXPECT_TRUE(list->GetItem(0).IsKindOf<GJxDisplayListMesh>());

  text->SetTextType(static_cast<WNxString::ETextType>(3));
  EXPECT_FALSE(Util::GetTextDisplayList(text, part, list));
}

TEST_F(TextGeometry, GeometryTextFollowsItsArc) {
  // The radius makes a quarter turn exactly 1.5 cells long, the distance to the middle of the
  // second character. "b" therefore stands at (radius, radius) and points straight up.
  const double radius = 1.5 * kCell / kQuarterTurn;
  text->SetTextType(WNxString::kGeometryText);
  text->SetVerticalJust(WNxString::kBaseline);
  text->SetCurvature(1 / radius);
  ASSERT_TRUE(Util::GetTextDisplayList(text, part, list));
  const auto second = list->GetItemsOfKind<GJxDisplayListText>().at(1);
  EXPECT_EQ(second->GetString(), u"b");
  EXPECT_THAT(second->GetPosition(), At(radius, radius));
  EXPECT_TRUE(second->GetDirection().isEqualTo(OgmVector3d::kYAxis));
}

TEST_F(TextGeometry, FontsAreChangedTogether) {
  text->SetFormattedValue(HBxFormat(u"a\\F{};b", part.Font(2)));
  Util::ScaleFonts(text, 2, part);
  // Heights 1 and 2 double to 2 and 4, giving a width of 2 + 4 = 6 cells and a height of 4.
  // Changing the aspect afterwards sets the width to 3 and keeps the height.
  EXPECT_THAT(Util::GetLocalBBox(text, part).max, At(6 * kCell, 4));
  EXPECT_EQ(Util::FindCurrentFontID(text), part.Font(4));
  Util::CheckAspect(text, 3, part);
  EXPECT_THAT(Util::GetLocalBBox(text, part).max, At(3, 4));

  const int32_t symbols = KQxFontUtil::CreateFontID({u"WLGDT", 1}, part),
                large = KQxFontUtil::CreateFontID({u"WLGDT", 5}, part);
  text->SetFormattedValue(HBxFormat(u"\\F{};n\\F99;a", large));
  Util::FixEmbeddedFontIDs(text);
  // The code \F99; is replaced by the text's own font, which is then the last one in force.
  EXPECT_EQ(Util::FindCurrentFontID(text), text->GetFont());
  Util::ChangeAllDefaultFont(text, part.Font(1), symbols, part);
  EXPECT_THAT(Util::ExtractParameters(text, u'F'), ElementsAre(symbols, part.Font(1)));
  // \F1; repeats the default, \F3; is overruled before any character, and the second \F2; repeats
  // the font that returns when the group closes. The final \F4; stays, though no text follows it.
  EXPECT_EQ(Util::RemoveDuplicatedFontIDs(u"\\F1;a\\F3;\\F2;b{\\F4;c}\\F2;d\\F4;", 1), u"a\\F2;b{\\F4;c}d\\F4;");
}

TEST_F(TextGeometry, FollowsItsStyleAndLayer) {
  XLxTextStyle::Values values{.fontId = part.Font(2), .lineSpacingType = XLxTextStyleUtil::LineSpacing::kDouble};
  const auto style = ZObNew<XLxTextStyle>(part.Segment(), u"Notes", values);
  const auto layer = ZObNew<NZxLayerStyle>(part.Segment(), u"Red", HWxColor{1, 0, 0});
  EXPECT_EQ(Util::CompareTextSettings(text, *style, layer),
            (Util::Overrides{.font = true, .color = true, .lineSpacing = true}));
  EXPECT_TRUE(Util::IsStringFontModified(part, text, *style));

  Util::LoadTextStyleSettings(text, *style, layer);
  values.fontId = part.Font(3);
  style->SetValues(values);
  // Changing the style or layer does not by itself settle the text, so the test applies both
  // changes before comparing. An empty set of overrides means that the text follows them fully.
  Util::ComputeOnTextStyleChange(text);
  layer->SetColor({0, 1, 0});
  Util::UpdateStringColor(text, XLxTextStyleWrapper(text));
  EXPECT_EQ(Util::CompareTextSettings(text, *style, layer), Util::Overrides());
  EXPECT_FALSE(Util::IsStringFontModified(part, text, *style));
}

TEST_F(TextGeometry, TheRotationHandleLiesOutsideTheAnchoredCorner) {
  const std::array<OgmPoint3d, 8> corners{{{0, -2, 0}, {}, {0, 0, 0}, {}, {10, 0, 0}}};
  // With fewer than eight corners the function returns the origin instead of reading past the end.
  EXPECT_THAT(Util::CalculateRotationPoint(text, std::span(corners).first(7)), At(0, 0));
  EXPECT_THAT(Util::CalculateRotationPoint(text, corners), At(-1.5, 0.3));
  text->SetBoxType(WNxString::kRectangularBox);
  text->SetRotation(kQuarterTurn);
  EXPECT_THAT(Util::CalculateRotationPoint(text, corners), At(-1.6, 0.2));
  text->SetHorizontalJust(WNxString::kCenter);
  text->SetVerticalJust(WNxString::kMiddle);
  EXPECT_THAT(Util::CalculateRotationPoint(text, corners), At(0, 0.3));
}

TEST(PrecisionString, HasAsManyDecimalsAsItSays) {
  EXPECT_EQ(Util::PrecisionString(-3), u"0");
  // The argument is both the whole number and the count of decimals. Negative values are treated
  // as 0, and 20 is cut to 14.
  EXPECT_EQ(Util::PrecisionString(3), u"3.123");
  EXPECT_EQ(Util::PrecisionString(20), u"14.12345678901234");
}
