/*
 * Tests how sketch texts are turned into display items: the text itself, an optional background
 * mesh and eight grip points. The first tests call KQxSceneUtilities directly with a fresh list
 * and a text that belongs to no sketch, which isolates the box, rotation and wrapping rules. The
 * last ones add texts to the sketch and look at the group that the sketch node keeps for each.
 * Both kinds sort the items by type with ItemsOf and use StandsFor to check that an item's proxy
 * leads back to its text.
 */
#include <numbers>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Text/QTVxStringUtil.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Text/WNxString.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "src/Scene/Sketches/KQxSceneUtilities.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using List = ZObRef<GJxDisplayList>;
using testing::Not;

// Offers the texts, lists and queries that the tests share. Text() only creates the string in the
// part; a test that wants the sketch to draw it must also call AddText.
struct SketchTextDisplay : SketchedPart {
  ZObRef<WNxString> Text(std::u16string value, const OgmPoint3d& position = {30, 5, 0}) const {
    const auto text = part.Fragment()->New<WNxString>(std::move(value));
    text->SetPosition(position);
    return text;
  }
  List NewList() const { return ZObNew<GJxDisplayList>(root->Segment()); }
  ZPxSceneDoc* Doc() const { return QHxDocUtil::DocumentOf(ZObRef<WNxPart>(part.Part())); }
  BBox Measured(const ZObRef<WNxString>& text) const { return QTVxStringUtil::GetBBox(text, Doc()); }

  // Looks only at the direct items of the list and does not enter nested groups. Tests rely on
  // this to tell a mesh inside a text's group from one lying loose in the node's list.
  template <class T>
  static std::vector<ZObRef<T>> ItemsOf(const GJxDisplayList& list) {
    std::vector<ZObRef<T>> items;
    for (const auto& item : list.GetItemList()) {
      if (const auto typed = ZObRef<T>::DynamicCast(item)) items.push_back(typed);
    }
    return items;
  }
  // False as well when the item has no string proxy at all.
  static bool StandsFor(const GJxDisplayListItem& item, const ZObRef<WNxString>& text) {
    const auto* proxy = item.GetModelProxy<KQxStringProxy>();
    return proxy && proxy->GetZObRef() == text;
  }
};

TEST_F(SketchTextDisplay, HotPointsRunRoundTheMeasuredBoxOfAPointTextAndShowOnlyInAHighlight) {
  const auto text = Text(u"Note");
  const BBox box = Measured(text);
  // An empty box would make the eight expected points coincide and the comparison meaningless.
  ASSERT_FALSE(box.IsEmpty());
  const List list = NewList();
  // A box of no width gives way to what the text measures.
  KQxSceneUtilities::GenTextHotPoints(list, text, {}, {}, Doc());

  const auto grips = ItemsOf<GJxDisplayListPoint>(*list);
  ASSERT_THAT(grips, SizeIs(8));
  const OgmPoint3d mid = box.Center();
  // Starts at the lower left corner, goes up the left side, along the top, down the right side and
  // back along the bottom. Corners have even indices and side midpoints odd ones, so grips 0 and 4
  // are opposite corners.
  const std::vector<OgmPoint3d> expected{
      {box.min.x, box.min.y, 0}, {box.min.x, mid.y, 0}, {box.min.x, box.max.y, 0}, {mid.x, box.max.y, 0},
      {box.max.x, box.max.y, 0}, {box.max.x, mid.y, 0}, {box.max.x, box.min.y, 0}, {mid.x, box.min.y, 0}};
  for (size_t i = 0; i < grips.size(); ++i) {
    // The item id is the grip's place in this round, so a change of order also changes which grip
    // an id means.
    EXPECT_EQ(grips[i]->GetItemID(), static_cast<int32_t>(i));
    EXPECT_THAT(grips[i]->GetPoint(), IsAt(expected[i])) << "grip " << i;
    EXPECT_TRUE(StandsFor(*grips[i], text));
    // Grips are in the list but marked invisible, so the attribute must be there and say so.
    const auto* visibility = grips[i]->FindAttribute<GJxVisibilityPrimAttr>();
    ASSERT_TRUE(visibility);
    EXPECT_FALSE(visibility->IsVisible());
  }
  // The first and last grip share one proxy object rather than each having its own.
  EXPECT_EQ(grips[0]->GetModelProxy(), grips[7]->GetModelProxy());
}

struct TurnCase {
  // In radians, about the z axis.
  double rotation;
  bool turns;
};
struct SketchTextTurn : SketchTextDisplay, testing::WithParamInterface<TurnCase> {};

// Runs grips and background fill with the same box and rotation, as the two must turn alike to
// stay aligned.
TEST_P(SketchTextTurn, GripsAndFillTurnAboutThePositionOnlyBeyondTheTolerance) {
  const auto [rotation, turns] = GetParam();
  const auto text = Text(u"Note");
  text->SetUseBackgroundColor(true);
  text->SetRotation(rotation);
  const OgmPoint3d lowerLeft(30, 5, 0);
  const OgmPoint3d upperRight(34, 7, 0);
  // Where a point of the unturned box should end up. The text's position is (30, 5), the lower
  // left corner, which therefore stays put. A quarter turn takes the upper right (34, 7), which is
  // (4, 2) away, to (28, 9).
  const auto expect = [&](OgmPoint3d point) {
    if (turns) point.rotateBy(rotation, OgmVector3d::kZAxis, text->GetPosition());
    return point;
  };

  const List grips = NewList();
  KQxSceneUtilities::GenTextHotPoints(grips, text, lowerLeft, upperRight, Doc());
  const auto points = ItemsOf<GJxDisplayListPoint>(*grips);
  ASSERT_THAT(points, SizeIs(8));
  EXPECT_THAT(points[0]->GetPoint(), IsAt(expect(lowerLeft)));
  EXPECT_THAT(points[4]->GetPoint(), IsAt(expect(upperRight)));

  const List fills = NewList();
  KQxSceneUtilities::GenTextBackgroundFill(fills, text, lowerLeft, upperRight, Doc());
  const auto meshes = ItemsOf<GJxDisplayListMesh>(*fills);
  ASSERT_THAT(meshes, SizeIs(1));
  const auto& corners = meshes[0]->GetData().points;
  ASSERT_THAT(corners, SizeIs(4));
  // Corner 0 of the mesh is the lower right and corner 2 the upper left. After a quarter turn they
  // lie at (30, 9) and (28, 5).
  EXPECT_THAT(corners[0], IsAt(expect({34, 5, 0})));
  EXPECT_THAT(corners[2], IsAt(expect({30, 7, 0})));
}

// 0.00005 is not zero but still lies within the tolerance, so the box must stay exactly as given.
INSTANTIATE_TEST_SUITE_P(Rotations, SketchTextTurn,
                         testing::Values(TurnCase{0, false}, TurnCase{0.00005, false},
                                         TurnCase{std::numbers::pi / 2, true}));

struct JustificationCase {
  WNxString::EHorizontalJust horizontal;
  WNxString::EVerticalJust vertical;
  // Where the lower left corner of a box from (0, 0) to (4, 2) ends up.
  OgmPoint3d lowerLeft;
};
struct SketchTextJustification : SketchTextDisplay, testing::WithParamInterface<JustificationCase> {};

TEST_P(SketchTextJustification, AFramedTextMovesItsBoxByItsJustification) {
  const auto [horizontal, vertical, lowerLeft] = GetParam();
  const auto text = Text(u"Note");
  text->SetTextBoxGeom(true);
  text->SetHorizontalJust(horizontal);
  text->SetVerticalJust(vertical);
  OgmPoint3d from(0, 0, 0);
  OgmPoint3d to(4, 2, 0);
  // Both points are passed in as the box and changed in place.
  KQxSceneUtilities::GenTextMinMaxPoints(text, from, to, Doc());
  EXPECT_THAT(from, IsAt(lowerLeft));
  // The box moves as a whole and keeps its size of 4 x 2.
  EXPECT_THAT(to, IsAt(lowerLeft + OgmVector3d(4, 2, 0)));
}

// The box moves left by none, half or all of its width and up by none, half or all of its height.
// Centre and middle give (-4 / 2, 2 / 2) = (-2, 1), right and bottom give (-4, 2). Baseline moves
// it as bottom does.
INSTANTIATE_TEST_SUITE_P(Justifications, SketchTextJustification,
                         testing::Values(JustificationCase{WNxString::kLeft, WNxString::kTop, {0, 0, 0}},
                                         JustificationCase{WNxString::kCenter, WNxString::kMiddle, {-2, 1, 0}},
                                         JustificationCase{WNxString::kRight, WNxString::kBottom, {-4, 2, 0}},
                                         JustificationCase{WNxString::kRight, WNxString::kBaseline, {-4, 2, 0}}));

TEST_F(SketchTextDisplay, ABoxOfHalfAUnitOrLessGivesWayToWhatTheTextMeasures) {
  const auto text = Text(u"Note");
  const BBox measured = Measured(text);
  // Only the width differs, the height being 5 throughout. A width of exactly 0.5 still gives way
  // to the measured box, while 0.6 is kept. The difference 3.5 - 3 is exact in floating point, so
  // the limit itself is tested.
  for (const double width : {0.0, 0.5, 0.6}) {
    OgmPoint3d from(3, 3, 0);
    OgmPoint3d to(3 + width, 8, 0);
    KQxSceneUtilities::GenTextMinMaxPoints(text, from, to, Doc());
    const bool kept = width > 0.5;
    EXPECT_THAT(from, IsAt(kept ? OgmPoint3d(3, 3, 0) : measured.min)) << width;
    EXPECT_THAT(to, IsAt(kept ? OgmPoint3d(3 + width, 8, 0) : measured.max)) << width;
  }
}

TEST_F(SketchTextDisplay, ABoxedTextKeepsItsBackgroundInItsGroupAndEveryItemStandsForIt) {
  for (const bool background : {false, true}) {
    const auto text = Text(u"Note");
    text->SetUseBackgroundColor(background);
    const List list = NewList();
    const auto group =
        ZObRef<GJxDisplayList>::DynamicCast(KQxSceneUtilities::GenItemText(list, text, {30, 5, 0}, {34, 7, 0}, Doc()));
    ASSERT_TRUE(group);
    // The list receives the group and nothing else, so a background outside the group would fail
    // here.
    ASSERT_THAT(list->GetItemList(), ElementsAre(group));
    EXPECT_THAT(ItemsOf<GJxDisplayListMesh>(*group), SizeIs(background ? 1 : 0));
    EXPECT_THAT(ItemsOf<GJxDisplayListText>(*group), Not(IsEmpty()));
    EXPECT_TRUE(StandsFor(*group, text));
    // Each item needs the proxy as well as the group, so that any part of the drawing leads back
    // to the text.
    for (const auto& item : group->GetItemList()) EXPECT_TRUE(StandsFor(*item, text));
  }
}

TEST_F(SketchTextDisplay, AMultiLineTextIsFittedIntoABoxOfAtLeastHalfAUnit) {
  // Counts the text items drawn for a box of this width, or 0 if no group came back.
  const auto runs = [&](double width) {
    const auto text = Text(u"Alpha Bravo Charlie\nDelta");
    text->SetRotation(0.3);
    const List list = NewList();
    const auto group = ZObRef<GJxDisplayList>::DynamicCast(
        KQxSceneUtilities::GenItemText(list, text, {0, 0, 0}, {width, 5, 0}, Doc()));
    // The text is turned by 0.3 beforehand, and drawing must leave that rotation on it.
    EXPECT_DOUBLE_EQ(text->GetRotation(), 0.3);
    return group ? ItemsOf<GJxDisplayListText>(*group).size() : 0;
  };
  // Wrapped, every word has a line of its own.
  EXPECT_EQ(runs(0.4), 2u);
  // At 0.4 the text is not fitted and only its own line break counts, giving two runs. At 0.5 it
  // is fitted, and the four words give four runs. The limit belongs to the fitted side here.
  EXPECT_EQ(runs(0.5), 4u);
}

TEST_F(SketchTextDisplay, ASketchTextGetsItsGroupWithGripsUnlessGeometryFramesIt) {
  const auto loose = Text(u"Loose");
  const auto framed = Text(u"Framed", {50, 5, 0});
  // Marks the text as framed by geometry, the one setting besides value and position in which the
  // two texts differ.
  framed->SetTextBoxGeom(true);
  ASSERT_TRUE(sketch->AddText(loose).IsOk());
  ASSERT_TRUE(sketch->AddText(framed).IsOk());
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  node->GetDisplayList();

  const auto looseGroup = ZObRef<GJxDisplayList>::DynamicCast(node->LookUp(loose));
  const auto framedGroup = ZObRef<GJxDisplayList>::DynamicCast(node->LookUp(framed));
  ASSERT_TRUE(looseGroup);
  ASSERT_TRUE(framedGroup);
  EXPECT_THAT(ItemsOf<GJxDisplayListPoint>(*looseGroup), SizeIs(8));
  // The framed text has its group like the other, but no grips in it.
  EXPECT_THAT(ItemsOf<GJxDisplayListPoint>(*framedGroup), IsEmpty());
  EXPECT_TRUE(StandsFor(*looseGroup, loose));
}

TEST_F(SketchTextDisplay, TheBackgroundOfASketchTextGoesWithItsItem) {
  const auto text = Text(u"Note");
  text->SetUseBackgroundColor(true);
  text->SetBox({30, 5, 0}, {34, 7, 0});
  ASSERT_TRUE(sketch->AddText(text).IsOk());
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  node->GetDisplayList();
  // Looks the group up on every call, because an update may replace the item that the node holds
  // for the text.
  const auto fills = [&] {
    const auto group = ZObRef<GJxDisplayList>::DynamicCast(node->LookUp(text));
    return group ? ItemsOf<GJxDisplayListMesh>(*group).size() : 0;
  };
  EXPECT_EQ(fills(), 1u);
  // The fill must not lie beside the group in the node's list, where it would not go away with the
  // text's item.
  EXPECT_THAT(ItemsOf<GJxDisplayListMesh>(*node->GetDisplayList()), IsEmpty());

  text->SetFormattedValue(u"Another note");
  // Marks the text as needing to be redrawn, which UpdateNodes then does.
  text->SetFlag(WNxObject::kDisplayStaleFlag);
  KVxSketchNodeEx::UpdateNodes(*node);
  // Still one fill after the redraw: the old one went with the old item and did not pile up.
  EXPECT_EQ(fills(), 1u);
  EXPECT_THAT(ItemsOf<GJxDisplayListMesh>(*node->GetDisplayList()), IsEmpty());
}

TEST_F(SketchTextDisplay, ATextOfAScaledSketchKeepsItsSizeOnScreenAndIsLeftAsItWas) {
  const auto text = Text(u"Note");
  ASSERT_TRUE(sketch->AddText(text).IsOk());
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  node->GetDisplayList();
  // Height of the text's group in the node's own coordinates, before the sketch's scale is
  // applied.
  const auto height = [&] {
    const auto group = ZObRef<GJxDisplayList>::DynamicCast(node->LookUp(text));
    return group ? group->BoundingBox().Diagonal().y : 0.0;
  };
  const double plain = height();
  // With a height of 0 the comparison with half of it would hold for nothing drawn at all.
  ASSERT_GT(plain, 0);

  const auto placement = sketch->GetTransform();
  ASSERT_TRUE(placement);
  placement->SetTransform(OgmMatrix3d::scaling(2.0));
  // Value and font are noted before the update, to show that fitting the text to the scale leaves
  // no trace on the string.
  const std::u16string value = text->GetOriginalValue();
  const int32_t font = text->GetFont();
  text->SetFlag(WNxObject::kDisplayStaleFlag);
  KVxSketchNodeEx::UpdateNodes(*node);

  // The sketch is scaled by 2, so the item must be half as high to look the same: a height of 1
  // becomes 0.5, and 0.5 x 2 is 1 again. The margin is a thousandth of the plain height.
  EXPECT_NEAR(height(), plain / 2, plain * 1e-3);
  EXPECT_EQ(text->GetOriginalValue(), value);
  EXPECT_EQ(text->GetFont(), font);
}

}  // namespace
