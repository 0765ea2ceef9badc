/*
 * Checks how linear, radial and diametric dimensions and their text boxes lay out, draw and
 * reload. The dimension tests build a state with an arrowhead and a box, call GenGraphics with
 * anchor points, and compare the state's layout and the lines found by item id with worked
 * positions. The text tests set fields on a box and read its text as one string from
 * BuildDimBoxText or in placed pieces from LayOutDimBoxText. Others write a state as an old
 * revision did and check which fields survive and which take defaults. A few save a picture of the
 * result.
 */
#include <numbers>

#include "host/Database/ZObFile.h"
#include "host/Database/ZObStream.h"
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "host/Kernel/Units/WNxUnit.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Text/HWxTextStyle.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Scene/Dimensions/DimensionTexts.h"

namespace {

using namespace KQxDimensionGraphics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// Puts a dimension state of the kind on the body of the part, set up by `set`, saves it with the objects of class
/// `Written` in `revision` as `write` writes them, and gives back the state that opening the part again reads.
template <class State, class Written = State>
ZObRef<State> ReopenedFromRevision(TestPart& part, KQxBaseDimensionStateAttr::EDimTypes type, uint32_t revision,
                                   const std::function<void(State&)>& set,
                                   std::type_identity_t<std::function<void(const Written&, ZObStream&)>> write) {
  // The type identity around `write` keeps it out of template deduction, so a lambda converts to
  // the function type and `Written` can fall back to `State`. The state is made without an
  // arrowhead, which these tests do not need.
  part.Edit([&] {
    const auto state = part.Fragment()->New<State>(nullptr, part.Fragment()->New<XLxDimBoxState>());
    set(*state);
    // The state hangs on the body as an attribute, which is how it is found again once the part
    // has been reopened.
    part.Body()->AddAttribute<KQxFeatureDimensionStateAttr>(state, type, 0, nullptr);
  });
  // The old way of writing has to be in place before the part is reopened, since that step writes
  // and reads the state.
  const auto old = ZObOldRevision::Of<Written>(revision, std::move(write));
  part.Reopen();
  const auto attribute = part.Body()->FindAttribute<KQxFeatureDimensionStateAttr>();
  // Null when the attribute is gone or holds a state of another kind, so callers assert on the
  // result before using it.
  return attribute ? ZObRef<State>::DynamicCast(attribute->GetDimState()) : nullptr;
}

/// The fields of a text box up to its revision 0.
void WriteFirstBoxFields(const XLxDimBoxState& box, ZObStream& stream) {
  // These fields are read back by their position, so the order is the format and lines must not be
  // swapped. Later revisions append their fields after the direction.
  stream.Write(box.GetDimValueRef());
  stream.Write(box.GetDimensionValue());
  stream.Write(box.GetDimMeasure());
  stream.Write(box.GetSymbol());
  stream.Write(box.GetPrefixText());
  stream.Write(box.GetSuffixText());
  stream.Write(box.GetToleranceStyle());
  stream.Write(box.GetMaxTol());
  stream.Write(box.GetMinTol());
  stream.Write(box.Get1stTolSymbol());
  stream.Write(box.Get2ndTolSymbol());
  stream.Write(box.IsDrivingDimension());
  stream.Write(box.GetCenterPoint());
  stream.Write(box.GetDirection());
}

// Fixture with two level anchors 4 apart and one display list that the tests draw into. The
// dimension line has item id 4, the extension lines at the first and second anchor have 6 and 7,
// and the list of arrowheads has 102. Diameter lines use 5 instead of 4.
struct LinearDimensions : testing::Test {
  /// A horizontal dimension of the value 4 whose line passes through `(2, lineY)`.
  ZObRef<XLxLinDimState> NewState(double lineY = 3, int32_t type = 0) {
    auto state = part.Fragment()->New<XLxLinDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                      part.Fragment()->New<XLxDimBoxState>());
    state->SetLinDimType(type);
    // For a horizontal dimension only the y of this point places the line; x = 2 is the middle of
    // the default anchors.
    state->SetDimLineCenter({2, lineY, 0});
    return state;
  }
  ZObRef<GJxDisplayListLine> LineWithID(int32_t id) const {
    const auto lines = list->GetItemsOfKind<GJxDisplayListLine>();
    // Gives the first line with the id, or null when there is none. Several pieces may share an
    // id, as a dimension line and its continuation do, and tests about those go through the whole
    // list instead.
    for (const auto& line : lines) {
      if (line->GetItemID() == id) return line;
    }
    return nullptr;
  }
  std::vector<std::u16string> Texts() const { return DimensionTexts(*list); }

  CentimetrePart part;
  ZObRef<GJxDisplayList> list = ZObNew<GJxDisplayList>(part.Segment());
  std::vector<OgmPoint3d> anchors{{0, 0, 0}, {4, 0, 0}};
};

TEST_F(LinearDimensions, DrawExtensionLinesDimensionLineArrowheadsAndValue) {
  const auto state = NewState();
  state->GenGraphics(list, anchors);
  // Each extension line starts one gap above its anchor at y = 0 and runs one overshoot past the
  // dimension line at y = 3. Both lengths are taken from the state, so the test does not depend on
  // their defaults.
  const double gap = state->GetExtLineGap(), overshoot = state->GetExtLineOvershoot();

  ASSERT_TRUE(LineWithID(4));
  EXPECT_THAT(LineWithID(4)->GetStartPt(), IsNear(OgmPoint3d(0, 3, 0)));
  EXPECT_THAT(LineWithID(4)->GetEndPt(), IsNear(OgmPoint3d(4, 3, 0)));
  ASSERT_TRUE(LineWithID(6) && LineWithID(7));
  EXPECT_THAT(LineWithID(6)->GetStartPt(), IsNear(OgmPoint3d(0, gap, 0)));
  EXPECT_THAT(LineWithID(6)->GetEndPt(), IsNear(OgmPoint3d(0, 3 + overshoot, 0)));
  EXPECT_THAT(LineWithID(7)->GetStartPt(), IsNear(OgmPoint3d(4, gap, 0)));
  EXPECT_THAT(LineWithID(7)->GetEndPt(), IsNear(OgmPoint3d(4, 3 + overshoot, 0)));

  // Both arrowheads point out at the extension lines, from a list of their own.
  const auto arrows = ZObRef<GJxDisplayList>::DynamicCast(list->FindItem(102));
  ASSERT_TRUE(arrows);
  ASSERT_THAT(arrows->GetItemsOfKind<GJxDisplayList>(), SizeIs(2));
  EXPECT_FALSE(state->GetLayout().arrowsOutside);
  EXPECT_THAT(state->GetLayout().arrowAttach, ElementsAre(IsNear(OgmPoint3d(0, 3, 0)), IsNear(OgmPoint3d(4, 3, 0))));

  // The value stands above the middle of the line.
  EXPECT_THAT(Texts(), ElementsAre(u"4"));
  const OgmPoint3d text = state->GetTextBox()->GetCenterPoint();
  EXPECT_NEAR(text.x, 2, 1e-9);
  EXPECT_GT(text.y, 3);

  // A dimension that does not drive the model is shown in parentheses. This second call draws into
  // the list already filled above.
  state->GetTextBox()->SetDrivingDimension(false);
  state->GenGraphics(list, anchors);
  EXPECT_THAT(Texts(), ElementsAre(u"(4)"));
  EXPECT_THAT(list->GetItemsOfKind<GJxDisplayListLine>(), SizeIs(3));  // Drawn afresh, not added to.
}

TEST_F(LinearDimensions, ReadAsDrawnOnPaper) {
  const auto node = ZObNew<GJxDisplayListNode>(ZOb::TransientSegment());
  const auto state = NewState();
  state->GenGraphics(node->GetDisplayList(), anchors);
  Snapshot view(*node, {0, -0.001, 1});
  view.Save(SnapshotFile("linear-dimension.png"));
  // The node was made in the transient segment, apart from the part, so the test has to destroy
  // it.
  node->Destroy(true);
}

TEST_F(LinearDimensions, LayOutEachKindAndSide) {
  struct Case {
    const char* name;
    std::vector<OgmPoint3d> anchors;
    int32_t type;
    double lineY;
    OgmPoint3d start, end;
  };
  // The first case measures 4 along x although its second anchor lies 1 higher. The aligned one
  // runs along (0.6, 0.8), so its normal is (0.8, -0.6), and the given point (2, 0) lies 2 * 0.8 =
  // 1.6 along that normal. The line thus starts at 1.6 * (0.8, -0.6) = (1.28, -0.96) and ends (3,
  // 4) further on, at (4.28, 3.04).
  const Case cases[] = {
      {"below the anchors", {{0, 0, 0}, {4, 1, 0}}, 0, -2, {0, -2, 0}, {4, -2, 0}},
      {"vertical", {{0, 0, 0}, {1, 4, 0}}, 1, 3, {3, 0, 0}, {3, 4, 0}},
      // Its line passes 1.6 off the measured points, square to them.
      {"aligned", {{0, 0, 0}, {3, 4, 0}}, 2, 0, {1.28, -0.96, 0}, {4.28, 3.04, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto state = NewState(c.lineY, c.type);
    // A vertical dimension line is placed by its x, so the number from the table moves to that
    // coordinate.
    if (c.type == 1) state->SetDimLineCenter({c.lineY, 2, 0});
    state->GenGraphics(list, c.anchors);
    EXPECT_THAT(state->GetLayout().dimLineEnds, ElementsAre(IsNear(c.start), IsNear(c.end)));
    // The value has to be the length of the dimension line, not the distance between the anchors,
    // which is greater in the first two cases.
    EXPECT_NEAR(state->GetTextBox()->GetDimensionValue(), c.start.distanceTo(c.end), 1e-9);
  }
}

TEST_F(LinearDimensions, MoveArrowheadsOutsideWhenTheyDoNotFit) {
  const auto state = NewState();
  // A span of 0.3 is too short to hold both arrowheads between the extension lines.
  state->GenGraphics(list, {{0, 0, 0}, {0.3, 0, 0}});
  EXPECT_TRUE(state->GetLayout().arrowsOutside);
  // The runs of the arc that carry them reach out past both extension lines.
  const auto lines = list->GetItemsOfKind<GJxDisplayListLine>();
  // The two limits start at 0, and only pieces of the dimension line may widen them. A `left`
  // below 0 therefore proves that a piece reaches out past the first anchor, and a `right` above
  // 0.3 does so for the second.
  double left = 0, right = 0;
  for (const auto& line : lines) {
    if (line->GetItemID() != 4) continue;
    for (const OgmPoint3d& point : {line->GetStartPt(), line->GetEndPt()}) {
      left = std::min(left, point.x);
      right = std::max(right, point.x);
    }
  }
  EXPECT_LT(left, 0);
  EXPECT_GT(right, 0.3);
}

TEST_F(LinearDimensions, LeaveOutTheExtensionLineOfAnAnchorOnTheDimensionLine) {
  // The dimension line runs at y = 0, right through the first anchor, so nothing is left to extend
  // there. The second anchor at y = 2 still needs its line.
  const auto state = NewState(0);
  state->GenGraphics(list, {{0, 0, 0}, {4, 2, 0}});
  EXPECT_FALSE(LineWithID(6));
  EXPECT_TRUE(LineWithID(7));
}

TEST_F(LinearDimensions, KeepDraggedTextAlongTheLineAndOnIt) {
  const auto state = NewState();
  state->GenGraphics(list, anchors);
  // The text is dragged to (3.5, 7) while the line moves to y = 5. Drawing keeps the x of the text
  // and pulls it onto the line, which gives (3.5, 5).
  state->SetTextCenter({3.5, 7, 0});
  state->SetDimLineCenter({2, 5, 0});
  state->GenGraphics(list, anchors);
  EXPECT_THAT(state->GetTextCenter(), IsNear(OgmPoint3d(3.5, 5, 0)));
  EXPECT_THAT(list->GetItemsOfKind<GJxDisplayListLine>(), SizeIs(3));

  // Dragged beyond an end, the text is reached by the line carried on under it.
  for (const double x : {7.0, -3.0}) {
    state->SetTextCenter({x, 5, 0});
    state->GenGraphics(list, anchors);
    const BBox text = state->GetTextBox()->GetDimTextBoxExtents();
    // The continuation has to go to the far edge of the text: the right edge when the text lies
    // right of the dimension, and the left edge when it lies left.
    const double reach = x > 0 ? text.max.x : text.min.x;
    bool reached = false;
    for (const auto& line : list->GetItemsOfKind<GJxDisplayListLine>()) {
      if (line->GetItemID() != 4) continue;
      // It starts at the nearer end of the dimension line, x = 4 or x = 0. Other pieces may carry
      // the same id, so one match among them is enough.
      reached |= line->GetStartPt().isEqualTo(OgmPoint3d(x > 0 ? 4 : 0, 5, 0)) &&
                 line->GetEndPt().isEqualTo(OgmPoint3d(reach, 5, 0));
    }
    EXPECT_TRUE(reached) << x;
  }
}

TEST_F(LinearDimensions, DrawNothingWithoutTwoAnchorsOrOfAnotherKind) {
  const auto state = NewState();
  for (const std::vector<OgmPoint3d>& points : {std::vector<OgmPoint3d>{}, std::vector<OgmPoint3d>{{1, 1, 0}}}) {
    state->GenGraphics(list, points);
    EXPECT_EQ(list->Size(), 0u);
    // A call with too few points also puts the layout back to its default, so no positions of an
    // earlier drawing remain.
    EXPECT_EQ(state->GetLayout(), XLxLinDimState::Layout());
  }
  // Two points do not make the two lines of an angle.
  const auto other = part.Fragment()->New<XLxAngDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                          part.Fragment()->New<XLxDimBoxState>());
  other->GenGraphics(list, anchors);
  EXPECT_EQ(list->Size(), 0u);
  // Diameters and radii are likewise drawn from two points, a centre and a rim point, and have to
  // leave the list empty when given fewer.
  const ZObRef<KQxDimensionStateBase> arcStates[] = {
      part.Fragment()->New<XLxDiamDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                            part.Fragment()->New<XLxDimBoxState>()),
      part.Fragment()->New<XLxRadDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                           part.Fragment()->New<XLxDimBoxState>())};
  for (const auto& arcState : arcStates) {
    for (const std::vector<OgmPoint3d>& points : {std::vector<OgmPoint3d>{}, std::vector<OgmPoint3d>{{1, 1, 0}}}) {
      arcState->GenGraphics(list, points);
      EXPECT_EQ(list->Size(), 0u);
    }
  }
}

// Adds a circle of radius 3 about (1, 1) with the measured rim point straight above the centre.
// The radial line therefore runs along x = 1, which keeps the expected points easy to work out.
struct RadialDimensions : LinearDimensions {
  // The knee is where the text is wanted. The state is already drawn into the shared list when it
  // is returned, so a second call replaces the lines of the first.
  ZObRef<XLxRadDimState> NewRadius(const OgmPoint3d& knee, uint8_t flags = XLxRadDimState::kRaisedText) {
    auto state = part.Fragment()->New<XLxRadDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                      part.Fragment()->New<XLxDimBoxState>());
    state->SetKneePoint(knee);
    state->SetRadFlags(flags);
    state->GenGraphics(list, {center, rim});
    return state;
  }
  /// The pieces of line with the id, each from its end nearer the rim.
  std::vector<std::pair<OgmPoint3d, OgmPoint3d>> Lines(int32_t id = 4) const {
    std::vector<std::pair<OgmPoint3d, OgmPoint3d>> lines;
    for (const auto& line : list->GetItemsOfKind<GJxDisplayListLine>()) {
      if (line->GetItemID() == id) lines.emplace_back(line->GetStartPt(), line->GetEndPt());
    }
    return lines;
  }
  OgmPoint3d center{1, 1, 0}, rim{1, 4, 0};
};

TEST_F(RadialDimensions, DrawTheRadiusAloneWithTheTextInsideTheCircle) {
  // The knee lies on the radius between centre and rim, so no leader has to leave the circle.
  const auto state = NewRadius({1, 3, 0});
  EXPECT_THAT(Texts(), ElementsAre(u"R3"));
  EXPECT_THAT(state->GetTextCenter(), IsNear(OgmPoint3d(1, 3, 0)));
  // The radial line runs from the arrowhead to the centre, broken where the text stands on it.
  const auto lines = Lines();
  // The first piece runs from the rim down to just above the text at y = 3, the second from just
  // below it to the centre.
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_THAT(lines[0].first, IsNear(rim));
  EXPECT_THAT(lines[1].second, IsNear(center));
  EXPECT_GT(lines[0].second.y, 3);
  EXPECT_LT(lines[1].first.y, 3);
  EXPECT_THAT(state->GetShiftedCenter(), IsNear(center));
}

TEST_F(RadialDimensions, LeadToTextOutsideTheCircleAndLandUnderIt) {
  // The knee lies outside the circle and off the radial line x = 1. The leader follows that line
  // up to y = 6 and then turns level towards the text. The raised text stands above this landing,
  // with its middle still at x = 3.
  const auto state = NewRadius({3, 6, 0});
  const double width = state->GetTextBox()->GetDimTextBoxExtents().max.x -
                       state->GetTextBox()->GetDimTextBoxExtents().min.x;
  // Along the radius to the text's height, then along under the text to its far end.
  EXPECT_THAT(state->GetLeaderEnd(), IsNear(OgmPoint3d(1, 6, 0)));
  EXPECT_THAT(state->GetLandingEnd(), IsNear(OgmPoint3d(3 + width / 2, 6, 0)));
  EXPECT_THAT(Lines(), ElementsAre(Pair(IsNear(rim), IsNear(OgmPoint3d(1, 6, 0))),
                                   Pair(IsNear(OgmPoint3d(1, 6, 0)), IsNear(state->GetLandingEnd()))));
  EXPECT_NEAR(state->GetTextCenter().x, 3, 1e-9);
  EXPECT_GT(state->GetTextCenter().y, 6);
  const auto node = ZObNew<GJxDisplayListNode>(ZOb::TransientSegment());
  state->GenGraphics(node->GetDisplayList(), {center, rim});
  // The circle itself is no part of the dimension; it is added to the picture alone so that the
  // radius can be judged against it.
  node->GetDisplayList()->Add(ZObNew<GJxDisplayListCircle>(node->Segment(), OgmCircArc3d(center, OgmVector3d::kZAxis, 3)), 0);
  Snapshot view(*node, {0, -0.001, 1});
  view.Save(SnapshotFile("radius-dimension.png"));
  node->Destroy(true);

  // Text beyond the centre is reached from the centre, and lands on the side it lies on.
  const auto beyond = NewRadius({0, -1, 0});
  EXPECT_THAT(beyond->GetLeaderEnd(), IsNear(OgmPoint3d(1, -1, 0)));
  EXPECT_LT(beyond->GetLandingEnd().x, 0);
  EXPECT_THAT(Lines(), ElementsAre(Pair(IsNear(rim), IsNear(center)), Pair(IsNear(center), IsNear(OgmPoint3d(1, -1, 0))),
                                   Pair(IsNear(OgmPoint3d(1, -1, 0)), IsNear(beyond->GetLandingEnd()))));
}

TEST_F(RadialDimensions, MarkTheCentreAndJogToAFalseCentreBesideTheText) {
  // Passing only the mark flag leaves out the default raised text. The text stands on the radial
  // line and breaks it in two, and the mark adds a level and an upright stroke, each 0.2 long:
  // four lines together.
  NewRadius({1, 2, 0}, XLxRadDimState::kCenterMark);
  const auto lines = Lines();
  ASSERT_THAT(lines, SizeIs(4));
  EXPECT_THAT(lines[2], Pair(IsNear(OgmPoint3d(0.9, 1, 0)), IsNear(OgmPoint3d(1.1, 1, 0))));
  EXPECT_THAT(lines[3], Pair(IsNear(OgmPoint3d(1, 0.9, 0)), IsNear(OgmPoint3d(1, 1.1, 0))));

  // With a jog the false centre lies one arrow length left of the first break, and the second
  // break one arrow length above that false centre. The line thus steps aside between the text and
  // the true centre.
  const auto jogged = NewRadius({1, 3.5, 0}, XLxRadDimState::kCenterMark | XLxRadDimState::kJog);
  const double length = jogged->GetArrowHead()->GetXScale();
  const OgmPoint3d& first = jogged->GetFirstBreak();
  EXPECT_NEAR(first.x, 1, 1e-9);
  EXPECT_LT(first.y, 3.5);
  EXPECT_GT(first.y, 1);
  EXPECT_THAT(jogged->GetShiftedCenter(), IsNear(first + OgmVector3d(-length, 0, 0)));
  EXPECT_THAT(jogged->GetSecondBreak(), IsNear(first + OgmVector3d(-length, length, 0)));
  // The mark stands on the false centre.
  EXPECT_THAT(Lines().back(), Pair(IsNear(jogged->GetShiftedCenter() - OgmVector3d(0, 0.1, 0)),
                                   IsNear(jogged->GetShiftedCenter() + OgmVector3d(0, 0.1, 0))));
}

TEST_F(RadialDimensions, CarryAnOpenArcOnToAnArrowheadBeyondItsEnd) {
  const auto state = part.Fragment()->New<XLxRadDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                          part.Fragment()->New<XLxDimBoxState>());
  state->SetKneePoint({1, 2, 0});
  // The measured arc ends at 1 radian while the rim point stands at a quarter turn, about 1.571,
  // so the arrowhead would have no arc under it.
  state->SetArc(OgmCircArc3d(center, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 3, 0, 1));
  state->GenGraphics(list, {center, rim});
  const auto arcs = list->GetItemsOfKind<GJxDisplayListArc>();
  ASSERT_THAT(arcs, SizeIs(1));
  EXPECT_EQ(arcs[0]->GetItemID(), 5);
  // The added arc leaves a gap of 0.05 after the end and runs 0.1 past the arrowhead. Divided by
  // the radius 3 these lengths become angles, giving about 1.017 to 1.604.
  EXPECT_NEAR(arcs[0]->GetArc().startAng(), 1 + 0.05 / 3, 1e-9);
  EXPECT_NEAR(arcs[0]->GetArc().endAng(), std::numbers::pi / 2 + 0.1 / 3, 1e-4);
  // An arrowhead on the arc, or a flag against it, needs none.
  state->SetExtensionArcFlags(XLxRadDimState::kNoExtensionArc);
  state->GenGraphics(list, {center, rim});
  EXPECT_THAT(list->GetItemsOfKind<GJxDisplayListArc>(), IsEmpty());
}

TEST_F(LinearDimensions, DrawDiametersAcrossTheCircleWithTheirSymbol) {
  const auto state = part.Fragment()->New<XLxDiamDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                           part.Fragment()->New<XLxDimBoxState>());
  state->SetTextCenter({5, 7, 0});
  // The first point is the centre and the second lies on the rim. With radius 2 the line spans x =
  // 3 to 7 and the value is 4. The text at (5, 7) is pulled down onto the line.
  state->GenGraphics(list, {{5, 5, 0}, {7, 5, 0}});
  const auto line = LineWithID(5);
  ASSERT_TRUE(line);
  EXPECT_THAT(line->GetStartPt(), IsNear(OgmPoint3d(3, 5, 0)));
  EXPECT_THAT(line->GetEndPt(), IsNear(OgmPoint3d(7, 5, 0)));
  EXPECT_THAT(Texts(), ElementsAre(u"\u23004"));
  EXPECT_THAT(state->GetTextCenter(), IsNear(OgmPoint3d(5, 5, 0)));
  ASSERT_TRUE(list->FindItem(102));

  // Dragged out past the rim, the text is reached by the line carried on to it.
  state->SetTextCenter({10, 6, 0});
  state->GenGraphics(list, {{5, 5, 0}, {7, 5, 0}});
  EXPECT_THAT(LineWithID(5)->GetStartPt(), IsNear(OgmPoint3d(3, 5, 0)));
  EXPECT_THAT(LineWithID(5)->GetEndPt(), IsNear(OgmPoint3d(10, 5, 0)));
  EXPECT_GT(state->GetTextBox()->GetCenterPoint().x, 10);
}

TEST_F(LinearDimensions, DrawDiametersTooSmallForTheirArrowheadsFromOutsideAndMarkTheirCentres) {
  const auto state = part.Fragment()->New<XLxDiamDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                           part.Fragment()->New<XLxDimBoxState>());
  state->SetTextCenter({5, 7, 0});
  state->SetCenterMark(true);
  // With a radius of 0.2 the arrowheads find no room between the rims.
  state->GenGraphics(list, {{5, 5, 0}, {5.2, 5, 0}});
  const double run = 2 * state->GetArrowHead()->GetXScale();
  std::vector<std::pair<OgmPoint3d, OgmPoint3d>> lines;
  for (const auto& line : list->GetItemsOfKind<GJxDisplayListLine>()) {
    if (line->GetItemID() == 5) lines.emplace_back(line->GetStartPt(), line->GetEndPt());
  }
  // The diameter itself, then a run out from each rim to carry its arrowhead in.
  EXPECT_THAT(lines, ElementsAre(Pair(IsNear(OgmPoint3d(4.8, 5, 0)), IsNear(OgmPoint3d(5.2, 5, 0))),
                                 Pair(IsNear(OgmPoint3d(5.2, 5, 0)), IsNear(OgmPoint3d(5.2 + run, 5, 0))),
                                 Pair(IsNear(OgmPoint3d(4.8, 5, 0)), IsNear(OgmPoint3d(4.8 - run, 5, 0)))));
  EXPECT_TRUE(LineWithID(8));
  // Three pieces belong to the diameter with id 5; the other two are the strokes of the centre
  // mark, the first of which has id 8.
  EXPECT_THAT(list->GetItemsOfKind<GJxDisplayListLine>(), SizeIs(5));

  // Aligned text runs along the diameter; a short line has one arrowhead, drawn from the rim to the centre.
  state->SetIsAligned(true);
  state->SetShortDimLine(true);
  state->SetCenterMark(false);
  state->GenGraphics(list, {{5, 5, 0}, {7, 7, 0}});
  // The rim point lies at 45 degrees from the centre, so the direction of the text is a unit
  // vector with both parts equal to the root of one half.
  EXPECT_THAT(state->GetTextBox()->GetDirection(), IsNear(OgmVector3d(std::sqrt(0.5), std::sqrt(0.5), 0)));
  ASSERT_THAT(list->GetItemsOfKind<GJxDisplayListLine>(), SizeIs(1));
  EXPECT_THAT(LineWithID(5)->GetEndPt(), IsNear(OgmPoint3d(5, 5, 0)));
  const auto arrows = ZObRef<GJxDisplayList>::DynamicCast(list->FindItem(102));
  ASSERT_TRUE(arrows);
  EXPECT_THAT(arrows->GetItemsOfKind<GJxDisplayList>(), SizeIs(1));
}

TEST_F(LinearDimensions, LayOutWithoutADisplayList) {
  const auto state = NewState();
  // Without a list nothing is drawn, but the layout is still worked out, so positions can be had
  // without graphics.
  state->GenGraphics(nullptr, anchors);
  EXPECT_THAT(state->GetLayout().dimLineEnds, ElementsAre(IsNear(OgmPoint3d(0, 3, 0)), IsNear(OgmPoint3d(4, 3, 0))));
}

TEST(DimensionText, ShowsValueWithItsTextsAndSymbol) {
  CentimetrePart part;
  const auto box = part.Fragment()->New<XLxDimBoxState>();
  struct Case {
    double value;
    bool driving, diameter;
    std::u16string expected;
  };
  // Values are rounded to three places and trailing zeros dropped: 1.23456 gives 1.235 and 2.5
  // stays 2.5. The tiny negative value rounds to 0 and must not keep its minus sign.
  for (const Case& c : {Case{4, true, false, u"4"}, Case{2.5, false, false, u"(2.5)"}, Case{-0.0001, true, false, u"0"},
                        Case{1.23456, true, true, u"\u23001.235"}}) {
    box->SetDimensionValue(c.value);
    box->SetDrivingDimension(c.driving);
    box->SetSymbol(c.diameter ? XLxDimBoxState::ESymbolType::kDiameter : XLxDimBoxState::ESymbolType::kNone);
    EXPECT_EQ(BuildDimBoxText(*box), c.expected);
  }
  box->SetPrefixText(u"2x ");
  box->SetSuffixText(u" thru");
  box->SetSymbol(XLxDimBoxState::ESymbolType::kNone);
  box->SetDimensionValue(3);
  EXPECT_EQ(BuildDimBoxText(*box), u"2x 3 thru");
}

TEST(DimensionText, ShowsTheNameOrTheExpressionOfItsParameterAsItsStyleSays) {
  CentimetrePart part;
  using Style = XLxDimBoxState::EParameterDisplayStyle;
  const auto parameter = part.Fragment()->New<WNxReal>(1.0 / 3);
  EXPECT_OK(parameter->SetName(u"d7"));
  const auto box = part.Fragment()->New<XLxDimBoxState>(parameter);
  // This box has no parameter: it has no name to show, and its value is the default 0.
  const auto bare = part.Fragment()->New<XLxDimBoxState>();
  struct Case {
    Style style;
    bool driving;
    std::u16string withParameter, without;
  };
  const Case cases[] = {
      {Style::kDefault, true, u"0.333", u"0"},
      {Style::kName, true, u"d7", u""},
      {Style::kNameAndValue, false, u"(d7 = 0.333)", u"( = 0)"},
      {Style::kFullPrecision, true, u"0.3333333333", u"0"},
  };
  // Both boxes go through each style, so the table also fixes what is left when there is no
  // parameter. The name comes out empty, while the equals sign and the value stay.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    for (const auto& b : {box, bare}) {
      b->SetParameterDisplayStyle(c.style);
      b->SetDrivingDimension(c.driving);
    }
    EXPECT_EQ(BuildDimBoxText(*box), c.withParameter);
    EXPECT_EQ(BuildDimBoxText(*bare), c.without);
  }
  // A driving one shows its expression.
  box->SetParameterDisplayStyle(Style::kNameAndValue);
  box->SetDrivingDimension(true);
  EXPECT_EQ(BuildDimBoxText(*box).substr(0, 5), u"d7 = ");
  EXPECT_NE(BuildDimBoxText(*box), u"d7 = 0.333");
}

TEST(DimensionText, ShowsALimitOrTheFitsInOneLineAfterItsSymbol) {
  CentimetrePart part;
  using Tolerance = XLxDimBoxState::EToleranceStyleType;
  const auto box = part.Fragment()->New<XLxDimBoxState>();
  box->SetDimensionValue(10);
  box->SetMaxTol(0.2);
  box->SetMinTol(-0.1);
  box->SetPrefixText(u"2x ");
  box->SetDrivingDimension(false);
  box->Set1stTolSymbol(u"H7");
  struct Case {
    Tolerance tolerance;
    std::u16string shaft, expected;
  };
  // The limits are 10 + 0.2 and 10 - 0.1. With a limit or a fit, both the prefix and the
  // parentheses of a dimension that does not drive are left out; the last case without a tolerance
  // shows them again. An empty second class drops the slash as well.
  for (const Case& c : {Case{Tolerance::kMax, u"", u"\u230010.2 MAX"}, Case{Tolerance::kMin, u"", u"\u23009.9 MIN"},
                        Case{Tolerance::kFits, u"g6", u"\u230010 H7/g6"}, Case{Tolerance::kFits, u"", u"\u230010 H7"},
                        Case{Tolerance::kNone, u"", u"\u2300(2x 10)"}}) {
    box->SetToleranceStyle(c.tolerance);
    box->Set2ndTolSymbol(c.shaft);
    box->SetSymbol(XLxDimBoxState::ESymbolType::kDiameter);
    EXPECT_EQ(BuildDimBoxText(*box), c.expected);
  }
  // A name shows no tolerance.
  box->SetToleranceStyle(Tolerance::kMax);
  box->SetParameterDisplayStyle(XLxDimBoxState::EParameterDisplayStyle::kName);
  EXPECT_EQ(BuildDimBoxText(*box), u"\u2300(2x )");
}

TEST(DimensionText, BoxesOfTheFirstRevisionShowTheirValue) {
  CentimetrePart part;
  // The name style is set on the box but is not among the fields of the first revision. The
  // reopened box therefore falls back to showing its value, while its prefix, which was written,
  // is kept.
  const auto state = ReopenedFromRevision<XLxLinDimState, XLxDimBoxState>(
      part, KQxBaseDimensionStateAttr::EDimTypes::kLinear, 0,
      [](XLxLinDimState& state) {
        XLxDimBoxState& box = *state.GetTextBox();
        box.SetPrefixText(u"2x ");
        box.SetDimensionValue(3);
        box.SetParameterDisplayStyle(XLxDimBoxState::EParameterDisplayStyle::kName);
      },
      WriteFirstBoxFields);
  ASSERT_TRUE(state && state->GetTextBox());
  EXPECT_EQ(BuildDimBoxText(*state->GetTextBox()), u"2x 3");
}

TEST(DimensionText, BoxesOfLaterRevisionsKeepWhatTheyHadAndTakeDefaultsForTheRest) {
  for (const uint32_t revision : {1u, 2u, 3u}) {
    SCOPED_TRACE(revision);
    CentimetrePart part;
    const auto state = ReopenedFromRevision<XLxLinDimState, XLxDimBoxState>(
        part, KQxBaseDimensionStateAttr::EDimTypes::kLinear, revision,
        [](XLxLinDimState& state) {
          XLxDimBoxState& box = *state.GetTextBox();
          // Each of these is set to something other than its default, so a field that was not
          // written is seen falling back after reopening.
          box.SetDimensionValue(3);
          box.SetToleranceStyle(XLxDimBoxState::EToleranceStyleType::kLimits);
          box.SetParameterDisplayStyle(XLxDimBoxState::EParameterDisplayStyle::kFullPrecision);
          box.SetLimitAlignment(XLxDimBoxState::ELimitAlignment::kInLine);
          box.SetTextValueOverride(true);
          box.SetItemFlag(XLxDimBoxState::kHiddenText, true);
        },
        [&](const XLxDimBoxState& box, ZObStream& stream) {
          WriteFirstBoxFields(box, stream);
          stream.Write(box.GetParameterDisplayStyle());
          // Revision 1 ends with the display style, 2 adds six fields from the usage to the limit
          // alignment, and 3 adds the value override. The sequence has to match what the reader
          // expects for the revision, as nothing in the stream marks a field.
          if (revision < 2) return;
          stream.Write(box.GetUsage());
          stream.Write(box.GetExtraReference());
          stream.Write(box.GetSystem());
          stream.Write(box.GetDeviationAlignment());
          stream.Write(box.GetTolSymbolAlignment());
          stream.Write(box.GetLimitAlignment());
          if (revision >= 3) stream.Write(box.IsTextValueOverride());
        });
    ASSERT_TRUE(state && state->GetTextBox());
    const XLxDimBoxState& box = *state->GetTextBox();
    EXPECT_EQ(box.GetParameterDisplayStyle(), XLxDimBoxState::EParameterDisplayStyle::kFullPrecision);
    EXPECT_EQ(box.GetToleranceStyle(), XLxDimBoxState::EToleranceStyleType::kLimits);
    // The limit alignment came with revision 2, so a box of revision 1 reads as stacked although
    // it was in line when written.
    EXPECT_EQ(box.GetLimitAlignment(), revision < 2 ? XLxDimBoxState::ELimitAlignment::kStacked
                                                    : XLxDimBoxState::ELimitAlignment::kInLine);
    EXPECT_EQ(box.IsTextValueOverride(), revision >= 3);
    // The hidden flag is written by none of the three revisions, so it is off in each case.
    EXPECT_FALSE(box.IsItemFlagSet(XLxDimBoxState::kHiddenText));
  }
}

TEST(DimensionText, HiddenKeepsItsItemsAndExtents) {
  CentimetrePart part;
  const auto box = part.Fragment()->New<XLxDimBoxState>();
  box->SetDimensionValue(4);
  const BBox shown = box->GetDimTextBoxExtents();
  box->SetItemFlag(XLxDimBoxState::kHiddenText, true);
  // Hiding must not shrink the box, or the layout around the text would change with it.
  EXPECT_EQ(box->GetDimTextBoxExtents(), shown);
  const auto list = ZObNew<GJxDisplayList>(part.Segment());
  box->GenGraphics(list);
  EXPECT_THAT(DimensionTexts(*list), ElementsAre(u"4"));
  // The text sits one level down, in a list which the box adds for itself. It is hidden by an
  // attribute on the item and not by leaving the item out.
  const auto texts = list->GetItemsOfKind<GJxDisplayList>().front()->GetItemsOfKind<GJxDisplayListText>();
  ASSERT_THAT(texts, SizeIs(1));
  ASSERT_TRUE(texts[0]->GetAttributes());
  const auto* visibility = texts[0]->GetAttributes()->Find<GJxVisibilityPrimAttr>();
  ASSERT_TRUE(visibility);
  EXPECT_FALSE(visibility->IsVisible());
}

TEST(DimensionText, ShowsTheNominalValueOfItsParameterOrTheValueItIsGivenInItsPlace) {
  CentimetrePart part;
  const auto real = part.Fragment()->New<WNxReal>(10.0, WNxUnitSimpleLength());
  // The lower deviation is 0 and the upper 0.2, and the parameter is set to compute with its upper
  // value. The model thus uses 10.2 while the nominal value stays 10, so the text shows which of
  // the two it took.
  real->AddAttribute<WNxToleranceOverrideAttr>(WNxReal::EToleranceDisplayType::kDeviation, u"", u"",
                                               WNxExprNumeric{0, WNxUnitSimpleLength()},
                                               WNxExprNumeric{0.2, WNxUnitSimpleLength()});
  real->SetValueType(WNxReal::EComputeType::kUpper);
  const auto state = part.Fragment()->New<XLxLinDimState>(nullptr, part.Fragment()->New<XLxDimBoxState>(real));
  ASSERT_NEAR(real->GetValue(), 10.2, 1e-12);
  EXPECT_EQ(BuildDimBoxText(*state->GetTextBox()), u"10");
  // The number given to the state counts only while the override is on; switched off again, the
  // box goes back to its parameter.
  state->SetDimensionValue(12.5);
  state->SetTextValueOverride(true);
  EXPECT_EQ(BuildDimBoxText(*state->GetTextBox()), u"12.5");
  // The full precision is that of the value the model takes.
  state->SetTextValueOverride(false);
  // With this style the text is 10.2, the value with the tolerance applied, and no longer the
  // nominal 10.
  state->GetTextBox()->SetParameterDisplayStyle(XLxDimBoxState::EParameterDisplayStyle::kFullPrecision);
  EXPECT_EQ(BuildDimBoxText(*state->GetTextBox()), u"10.2");
}

TEST(DimensionText, MeasuresAboutItsCentre) {
  CentimetrePart part;
  const auto box = part.Fragment()->New<XLxDimBoxState>();
  box->SetCenterPoint({5, 5, 0});
  box->SetDimensionValue(4);
  const BBox narrow = box->GetDimTextBoxExtents();
  box->SetDimensionValue(4444);
  const BBox wide = box->GetDimTextBoxExtents();
  ASSERT_FALSE(narrow.IsEmpty());
  EXPECT_THAT(wide.Center(), IsNear(OgmPoint3d(5, 5, 0)));
  // Four digits instead of one have to make the box more than three times as wide, growing evenly
  // to both sides so that the centre stays.
  EXPECT_GT(wide.max.x - wide.min.x, 3 * (narrow.max.x - narrow.min.x));
  // An arrowhead state is no text box, so its extents come back empty.
  EXPECT_TRUE(GetDimBoxStateExtents(part.Fragment()->New<XLxArrowHeadState>().Get(), {}, false, 0, 0).IsEmpty());
}

TEST(DimensionText, TakesNoRoomOnAServerAndLeavesItsToleranceAsItIs) {
  CentimetrePart part;
  using Style = XLxDimBoxState::EToleranceStyleType;
  const auto box = part.Fragment()->New<XLxDimBoxState>(part.Fragment()->New<WNxReal>(10.0, WNxUnitSimpleLength()));
  box->SetCenterPoint({2, 3, 0});
  box->SetToleranceStyle(Style::kDeviation);
  // The server setting stays on for the rest of the test. Measuring then gives just the centre
  // point, and leaves the deviation style even though the parameter has no tolerance. Off a
  // server, measuring such a box resets its style to none.
  const HBxScopedValue server(HBxSettings::Get().server, true);
  EXPECT_EQ(box->GetDimTextBoxExtents(), BBox(OgmPoint3d(2, 3, 0)));
  EXPECT_EQ(box->GetToleranceStyle(), Style::kDeviation);
}

TEST(DimensionText, MeasuresAtItsSizeInTheActiveView) {
  CentimetrePart part;
  const auto box = part.Fragment()->New<XLxDimBoxState>();
  box->SetCenterPoint({1, 1, 0});
  box->SetDimensionValue(4);
  // Measured before the client below exists, so the size is in text units and depends on no view.
  const BBox inTextUnits = box->GetDimTextBoxExtents();
  TestView view;
  // A client context that offers the graphics context of the test view as the active one. While it
  // exists, text is measured at its size on that screen.
  const struct Viewing : KQxDefaultServerClientContext {
    explicit Viewing(GJxGraphicsContext& context) : context(context) {}
    GJxGraphicsContext* GetActiveGraphicsContext() const override { return &context; }
    GJxGraphicsContext& context;
  } client(view.context);
  const BBox inView = box->GetDimTextBoxExtents();
  // The height in the model is divided by the model length of one pixel, which gives pixels to
  // compare with the fixed text size.
  const double textPixels = (inView.max.y - inView.min.y) / view.target.DeviceToModel(1);
  EXPECT_NEAR(textPixels, kTextPixels * (inTextUnits.max.y - inTextUnits.min.y), 1e-6);
  EXPECT_THAT(inView.Center(), IsNear(OgmPoint3d(1, 1, 0)));
}

TEST(DimensionText, ScalesToTheScreenOnlyByAUsableFactor) {
  const BBox box({1, 2, 3}, {3, 6, 3});
  // With half of kTextPixels device units to a model unit the factor is 2. The box measuring 2 by
  // 4 becomes 4 by 8, starts at the origin and loses its z.
  EXPECT_EQ(ScaleToScreen(box, kTextPixels / 2), BBox({0, 0, 0}, {4, 8, 0}));
  // Dividing by zero or infinity, or turning the box round with a negative factor, would give no
  // usable size, so the box comes back unchanged.
  for (const double devicePerModel : {0.0, -1.0, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(ScaleToScreen(box, devicePerModel), box);
  }
  EXPECT_TRUE(ScaleToScreen(BBox(), 1).IsEmpty());
}

TEST(ArrowHeads, AttachAtTheTipAndDrawInTheirOwnList) {
  CentimetrePart part;
  const auto arrow = part.Fragment()->New<XLxArrowHeadState>();
  const auto list = ZObNew<GJxDisplayList>(part.Segment());
  OgmPoint3d attach;
  // Attaching only reports where the line should meet the arrowhead, which for this kind is the
  // tip itself.
  arrow->Attach({1, 2, 0}, OgmVector3d::kXAxis, attach);
  EXPECT_THAT(attach, IsNear(OgmPoint3d(1, 2, 0)));
  EXPECT_EQ(list->Size(), 0u);

  arrow->Draw(list, {1, 2, 0}, -OgmVector3d::kXAxis, attach);
  const auto heads = list->GetItemsOfKind<GJxDisplayList>();
  ASSERT_THAT(heads, SizeIs(1));
  const auto lines = heads[0]->GetItemsOfKind<GJxDisplayListLine>();
  ASSERT_THAT(lines, SizeIs(3));
  // Pointing left, the barbs lie to the right of the tip, one X scale back and one Y scale apart.
  EXPECT_THAT(lines[0]->GetStartPt(), IsNear(OgmPoint3d(1 + arrow->GetXScale(), 2 - arrow->GetYScale() / 2, 0)));
  EXPECT_THAT(lines[0]->GetEndPt(), IsNear(OgmPoint3d(1, 2, 0)));
  EXPECT_THAT(lines[1]->GetEndPt(), IsNear(OgmPoint3d(1 + arrow->GetXScale(), 2 + arrow->GetYScale() / 2, 0)));

  // A state of another kind is left to say nothing.
  OgmPoint3d untouched(9, 9, 9);
  // The state passed here is a text box, so the function has nothing to attach and the output
  // point must keep the value set before the call.
  KQxDimensionGraphics::GenArrowHeadStateGraphics(part.Fragment()->New<XLxDimBoxState>().Get(), list, {}, {}, untouched,
                                                  nullptr, nullptr, false);
  EXPECT_THAT(untouched, IsNear(OgmPoint3d(9, 9, 9)));
}


// Fixture for the placement of tolerance pieces around a value of 10 with the deviations 0.25 and
// -0.1, which make the limits 10.25 and 9.9. A piece is placed by the left and lower edge of its
// text, and the coordinates are relative to the centre of the box. Widths come from a default text
// style, so positions are compared with each other and not with fixed numbers.
struct ToleranceLayout : testing::Test {
  using Tolerance = XLxDimBoxState::EToleranceStyleType;
  void SetUp() override {
    box->SetDimensionValue(10);
    box->SetMaxTol(0.25);
    box->SetMinTol(-0.1);
  }
  std::vector<std::u16string> Texts(const std::vector<DimBoxTextRun>& runs) const {
    std::vector<std::u16string> texts;
    for (const DimBoxTextRun& run : runs) texts.push_back(run.text);
    return texts;
  }
  double Width(const DimBoxTextRun& run) const { return style.GetTextWidth(run.text); }
  /// Where the decimal point of a piece stands.
  double Point(const DimBoxTextRun& run) const {
    // Without a decimal point `find` gives npos and `substr` takes the whole text. The point of a
    // whole number thus counts as standing after its last digit.
    return run.x + style.GetTextWidth(std::u16string_view(run.text).substr(0, run.text.find(u'.')));
  }
  // Takes the box around the pieces together and checks that it reaches as far left as right and
  // as far down as up. The pieces are laid out about the origin, so this holds the text on its
  // centre point.
  void ExpectCentred(const std::vector<DimBoxTextRun>& runs) const {
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const DimBoxTextRun& run : runs) {
      left = std::min(left, run.x), right = std::max(right, run.x + Width(run));
      bottom = std::min(bottom, run.y), top = std::max(top, run.y + style.GetHeight());
    }
    EXPECT_NEAR(left, -right, 1e-9);
    EXPECT_NEAR(bottom, -top, 1e-9);
  }

  CentimetrePart part;
  ZObRef<XLxDimBoxState> box = part.Fragment()->New<XLxDimBoxState>();
  HWxTextStyle style;
};

TEST_F(ToleranceLayout, StacksLimitsUpperOverLowerByTheirDecimalPointsAfterTheSymbol) {
  box->SetToleranceStyle(Tolerance::kLimits);
  box->SetSymbol(XLxDimBoxState::ESymbolType::kDiameter);
  // The lower limit becomes 10 - 0.9 = 9.1, with fewer digits before and after the point than
  // 10.25. Aligning the left or the right edges would therefore not bring the points together.
  box->SetMinTol(-0.9);
  const auto runs = LayOutDimBoxText(*box);
  ASSERT_THAT(Texts(runs), ElementsAre(u"\u2300", u"10.25", u"9.1"));
  const DimBoxTextRun &symbol = runs[0], &upper = runs[1], &lower = runs[2];
  EXPECT_GT(upper.y, lower.y + style.GetHeight());
  EXPECT_NEAR(Point(upper), Point(lower), 1e-9);
  EXPECT_NEAR(symbol.x + Width(symbol), upper.x, 1e-9);
  // The symbol belongs to both limits, so it stands at a height between them.
  EXPECT_GT(symbol.y, lower.y);
  EXPECT_LT(symbol.y, upper.y);
  ExpectCentred(runs);
  // A longer lower limit is the one the upper hangs on; the symbol stays before both.
  box->SetMaxTol(0.1);
  // The limits are now 10.1 and 9.875. The lower has more places after its point, and the symbol
  // has to end where the leftmost of the two begins.
  box->SetMinTol(-0.125);
  const auto longer = LayOutDimBoxText(*box);
  ASSERT_THAT(Texts(longer), ElementsAre(u"\u2300", u"10.1", u"9.875"));
  EXPECT_NEAR(Point(longer[1]), Point(longer[2]), 1e-9);
  EXPECT_NEAR(longer[0].x + Width(longer[0]), std::min(longer[1].x, longer[2].x), 1e-9);
}

TEST_F(ToleranceLayout, SignsADeviationAndStandsItsUpperTolerancesOverTheLower) {
  struct Case {
    double maxTol, minTol;
    std::u16string upperSign, lowerSign, upper, lower;
  };
  // The sign is written apart from the number, which appears without it. Both signs may be alike,
  // as with -0.05 and -0.2, and two zeros are still written with a plus above and a minus below.
  for (const Case& c : {Case{0.25, -0.1, u"+", u"-", u"0.25", u"0.1"}, Case{-0.05, -0.2, u"-", u"-", u"0.05", u"0.2"},
                        Case{0.3, 0.1, u"+", u"+", u"0.3", u"0.1"}, Case{0, 0, u"+", u"-", u"0", u"0"}}) {
    box->SetToleranceStyle(Tolerance::kDeviation);
    box->SetMaxTol(c.maxTol);
    box->SetMinTol(c.minTol);
    const auto runs = LayOutDimBoxText(*box);
    // The pieces come as value, lower sign, upper sign, lower and upper tolerance. This is not the
    // order of reading, and the indices used in these tests rely on it.
    ASSERT_THAT(Texts(runs), ElementsAre(u"10", c.lowerSign, c.upperSign, c.lower, c.upper));
    const DimBoxTextRun &value = runs[0], &lowerSign = runs[1], &upperSign = runs[2], &lower = runs[3],
                        &upper = runs[4];
    // The lower tolerance and its sign share the line of the value; the upper ones stand clear
    // above them.
    EXPECT_EQ(lower.y, value.y);
    EXPECT_EQ(lowerSign.y, value.y);
    EXPECT_EQ(upperSign.y, upper.y);
    EXPECT_GT(upper.y, lower.y + style.GetHeight());
    EXPECT_GT(lowerSign.x, value.x + Width(value));
    EXPECT_NEAR(lowerSign.x + Width(lowerSign) / 2, upperSign.x + Width(upperSign) / 2, 1e-9);
    // The numbers begin to the right of the wider sign, so neither can run into a sign.
    EXPECT_GT(std::min(lower.x, upper.x), std::max(lowerSign.x + Width(lowerSign), upperSign.x + Width(upperSign)));
    EXPECT_NEAR(Point(upper), Point(lower), 1e-9);
    ExpectCentred(runs);
  }
}

TEST_F(ToleranceLayout, FollowsTheValueWithASymmetricToleranceInOneLine) {
  box->SetToleranceStyle(Tolerance::kSymmetric);
  // A symmetric tolerance takes the size of the upper deviation whatever its sign. Being an angle
  // it is shown in degrees: 0.2 radians are 11.46.
  box->SetMaxTol(-0.2);
  box->SetDimMeasure(XLxDimBoxState::EDimMeasureType::kAngle);
  box->SetDimensionValue(std::numbers::pi / 4);
  const auto runs = LayOutDimBoxText(*box);
  ASSERT_THAT(Texts(runs), ElementsAre(u"45.00\u00B0", u"\u00B1", u"11.46\u00B0"));
  EXPECT_EQ(runs[1].y, runs[0].y);
  EXPECT_EQ(runs[2].y, runs[0].y);
  EXPECT_GT(runs[1].x, runs[0].x + Width(runs[0]));
  EXPECT_NEAR(runs[2].x, runs[1].x + Width(runs[1]), 1e-9);
  ExpectCentred(runs);
  // A name shows no tolerance, in one piece.
  box->SetParameterDisplayStyle(XLxDimBoxState::EParameterDisplayStyle::kName);
  // The box has no parameter and so no name, which leaves a single empty piece.
  EXPECT_THAT(Texts(LayOutDimBoxText(*box)), ElementsAre(u""));
}

TEST_F(ToleranceLayout, PlacesADeviationAsItsAlignmentSays) {
  using Alignment = XLxDimBoxState::EDeviationAlignment;
  box->SetToleranceStyle(Tolerance::kDeviation);
  const double h = style.GetHeight();
  const auto middle = [&](const DimBoxTextRun& run) { return run.y + h / 2; };
  {
    SCOPED_TRACE("about the value's middle");
    box->SetDeviationAlignment(Alignment::kMiddle);
    const auto runs = LayOutDimBoxText(*box);
    ASSERT_THAT(Texts(runs), ElementsAre(u"10", u"-", u"+", u"0.1", u"0.25"));
    // The value's middle line separates the pair: the lower tolerance ends below it and the upper
    // one starts above it.
    EXPECT_LT(runs[3].y + h, middle(runs[0]));
    EXPECT_GT(runs[4].y, middle(runs[0]));
    EXPECT_NEAR(middle(runs[1]), middle(runs[3]), 1e-9);
    EXPECT_NEAR(Point(runs[3]), Point(runs[4]), 1e-9);
    ExpectCentred(runs);
  }
  {
    SCOPED_TRACE("under the value");
    box->SetDeviationAlignment(Alignment::kBelow);
    const auto runs = LayOutDimBoxText(*box);
    ASSERT_THAT(Texts(runs), SizeIs(5));
    // Both tolerances now lie entirely under the value, and their signs start at its left edge
    // rather than after it.
    EXPECT_LT(runs[4].y + h, runs[0].y);
    EXPECT_LT(runs[3].y, runs[4].y);
    EXPECT_NEAR(runs[1].x, runs[0].x, 1e-9);
  }
  {
    SCOPED_TRACE("level with the value's top");
    box->SetDeviationAlignment(Alignment::kTop);
    const auto runs = LayOutDimBoxText(*box);
    ASSERT_THAT(Texts(runs), SizeIs(5));
    // The upper tolerance shares the line of the value and the lower hangs beneath it, the reverse
    // of the default, where the lower one is on that line.
    EXPECT_NEAR(runs[4].y, runs[0].y, 1e-9);
    EXPECT_LT(runs[3].y + h, runs[4].y);
    EXPECT_NEAR(middle(runs[1]), middle(runs[3]), 1e-9);
    EXPECT_NEAR(Point(runs[3]), Point(runs[4]), 1e-9);
  }
  // Raised or lowered, one tolerance stands alone after the value.
  struct Single {
    Alignment alignment;
    std::u16string sign, tolerance;
    bool raised;
  };
  for (const Single& c : {Single{Alignment::kUpperOnly, u"+", u"0.25", true},
                          Single{Alignment::kLowerOnly, u"-", u"0.1", false}}) {
    SCOPED_TRACE(c.raised ? "raised" : "lowered");
    box->SetDeviationAlignment(c.alignment);
    const auto runs = LayOutDimBoxText(*box);
    ASSERT_THAT(Texts(runs), ElementsAre(u"10", c.sign, c.tolerance));
    EXPECT_GT(runs[1].x, runs[0].x + Width(runs[0]));
    EXPECT_GT(runs[2].x, runs[1].x + Width(runs[1]));
    EXPECT_EQ(runs[2].y, runs[1].y);
    // Raised means wholly above the value and lowered wholly below it, so the two checks test
    // opposite sides with the same flag.
    EXPECT_EQ(runs[1].y > runs[0].y + h, c.raised);
    EXPECT_EQ(runs[1].y + h < runs[0].y, !c.raised);
  }
}

TEST_F(ToleranceLayout, RaisesOrLowersASymmetricToleranceAsItsAlignmentSays) {
  using Alignment = XLxDimBoxState::EDeviationAlignment;
  box->SetToleranceStyle(Tolerance::kSymmetric);
  const double h = style.GetHeight();
  box->SetDeviationAlignment(Alignment::kBelow);
  auto runs = LayOutDimBoxText(*box);
  ASSERT_THAT(Texts(runs), ElementsAre(u"10", u"\u00B1", u"0.25"));
  EXPECT_NEAR(runs[1].x, runs[0].x, 1e-9);
  // Placed below, the tolerance touches the value: it lies exactly one text height lower, with no
  // gap.
  EXPECT_NEAR(runs[1].y + h, runs[0].y, 1e-9);
  box->SetDeviationAlignment(Alignment::kUpperOnly);
  runs = LayOutDimBoxText(*box);
  // Raised, it stands one text height up plus a quarter of a height as a gap.
  EXPECT_NEAR(runs[1].y, runs[0].y + h + h / 4, 1e-9);
  EXPECT_EQ(runs[2].y, runs[1].y);
}

TEST_F(ToleranceLayout, WritesLimitsInLineLowerFirst) {
  box->SetToleranceStyle(Tolerance::kLimits);
  box->SetLimitAlignment(XLxDimBoxState::ELimitAlignment::kInLine);
  box->SetSymbol(XLxDimBoxState::ESymbolType::kRadius);
  // In one line the limits need no separate pieces. The string and the layout then have to agree,
  // symbol included.
  EXPECT_FALSE(NeedsDimBoxTextCollection(*box));
  EXPECT_EQ(BuildDimBoxText(*box), u"R9.9 - 10.25");
  EXPECT_THAT(Texts(LayOutDimBoxText(*box)), ElementsAre(u"R9.9 - 10.25"));
}

TEST_F(ToleranceLayout, FollowsAFitWithItsToleranceInParentheses) {
  box->SetToleranceStyle(Tolerance::kFitsWithValues);
  box->Set1stTolSymbol(u"H7");
  using Extra = XLxDimBoxState::EExtraReference;
  struct Case {
    Extra extra;
    std::vector<std::u16string> texts;
  };
  // The fit is followed by whichever tolerance is asked for, in the same pieces it would have
  // alone. The signs and numbers of a deviation stay apart, stacked limits give two pieces, and a
  // maximum keeps its word as a piece of its own.
  const Case cases[] = {
      {Extra::kNone, {u"10", u"H7"}},
      {Extra::kDeviation, {u"10", u"H7", u"(", u"-", u"+", u"0.1", u"0.25", u")"}},
      {Extra::kLimits, {u"10", u"H7", u"(", u"10.25", u"9.9", u")"}},
      {Extra::kMax, {u"10", u"H7", u"(", u"10.25", u" MAX", u")"}},
      {Extra::kSymmetric, {u"10", u"H7", u"(", u"\u00B1", u"0.25", u")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.extra));
    box->SetExtraReference(c.extra);
    const auto runs = LayOutDimBoxText(*box);
    ASSERT_THAT(Texts(runs), testing::ElementsAreArray(c.texts));
    EXPECT_GT(runs[1].x, runs[0].x + Width(runs[0]));
    ExpectCentred(runs);
    // Without an extra there are just the value and the fit, and no parentheses to look at.
    if (runs.size() == 2) continue;
    // The parentheses enclose everything after the fit, and stand across its middle.
    const DimBoxTextRun &open = runs[2], &close = runs.back();
    EXPECT_GT(open.x, runs[1].x + Width(runs[1]));
    for (size_t piece = 3; piece + 1 < runs.size(); ++piece) {
      EXPECT_GE(runs[piece].x, open.x + Width(open) - 1e-9);
      EXPECT_LE(runs[piece].x + Width(runs[piece]), close.x + 1e-9);
      // Each inner piece must overlap the height of the parentheses, although stacked pieces may
      // reach out above or below them.
      EXPECT_LT(runs[piece].y, open.y + style.GetHeight());
      EXPECT_GT(runs[piece].y + style.GetHeight(), open.y);
    }
    EXPECT_EQ(open.y, close.y);
  }
  // Without a class of its own, the fit is the commonest shaft fit.
  box->Set1stTolSymbol(u"");
  box->SetExtraReference(Extra::kNone);
  EXPECT_THAT(Texts(LayOutDimBoxText(*box)), ElementsAre(u"10", u"f7"));
}

TEST_F(ToleranceLayout, StacksTheHoleClassOverTheShaftClassWithABar) {
  using Alignment = XLxDimBoxState::ETolSymbolAlignment;
  box->SetToleranceStyle(Tolerance::kFits);
  box->Set1stTolSymbol(u"H7");
  box->Set2ndTolSymbol(u"g6");
  for (const Alignment alignment : {Alignment::kStacked, Alignment::kStackedRaised, Alignment::kStackedFromTop}) {
    SCOPED_TRACE(static_cast<int>(alignment));
    box->SetTolSymbolAlignment(alignment);
    const auto runs = LayOutDimBoxText(*box);
    // The bar is a piece of underscores marked as a rule, which lets the drawing tell it from
    // ordinary text.
    ASSERT_THAT(Texts(runs), ElementsAre(u"10", u"H7", u"g6", u"____"));
    const DimBoxTextRun &value = runs[0], &hole = runs[1], &shaft = runs[2], &bar = runs[3];
    EXPECT_TRUE(bar.rule);
    EXPECT_FALSE(hole.rule || shaft.rule);
    EXPECT_GT(hole.y, bar.y);
    // From top to bottom come hole class, bar and shaft class, with the bar clear of the top of
    // the shaft class. Both classes and the bar share one middle line.
    EXPECT_GT(bar.y, shaft.y + style.GetHeight());
    EXPECT_NEAR(hole.x + Width(hole) / 2, shaft.x + Width(shaft) / 2, 1e-9);
    EXPECT_NEAR(bar.x + Width(bar) / 2, shaft.x + Width(shaft) / 2, 1e-9);
    EXPECT_GT(std::min(hole.x, shaft.x), value.x + Width(value));
  }
  // In line, or when a class does not apply, they are written in one line.
  box->SetTolSymbolAlignment(Alignment::kInLine);
  EXPECT_THAT(Texts(LayOutDimBoxText(*box)), ElementsAre(u"10 H7/g6"));
  box->SetTolSymbolAlignment(Alignment::kStacked);
  // One class alone leaves nothing to stack, so the stacked setting gives way to a single line.
  box->Set2ndTolSymbol(u"");
  EXPECT_THAT(Texts(LayOutDimBoxText(*box)), ElementsAre(u"10 H7"));
}

TEST_F(ToleranceLayout, SetsAReferenceValueInParenthesesAndFramesABasicOne) {
  box->SetSymbol(XLxDimBoxState::ESymbolType::kDiameter);
  box->SetUsage(XLxDimBoxState::EDimUsageType::kParentheses);
  EXPECT_EQ(BuildDimBoxText(*box), u"(\u230010)");
  box->SetDrivingDimension(false);
  // Two sources of parentheses add up: the usage encloses the symbol as well, while those of a
  // value that does not drive go round the number only.
  EXPECT_EQ(BuildDimBoxText(*box), u"(\u2300(10))");

  box->SetDrivingDimension(true);
  box->SetUsage(XLxDimBoxState::EDimUsageType::kNone);
  const BBox plain = box->GetDimTextBoxExtents();
  box->SetUsage(XLxDimBoxState::EDimUsageType::kFramed);
  EXPECT_TRUE(NeedsDimBoxTextCollection(*box));
  const BBox framed = box->GetDimTextBoxExtents();
  // The frame keeps a quarter of the text height free on each side, so the box grows by twice that
  // in width and in height.
  const double margin = style.GetHeight() / 4;
  EXPECT_NEAR(framed.max.x - framed.min.x, plain.max.x - plain.min.x + 2 * margin, 1e-9);
  EXPECT_NEAR(framed.max.y - framed.min.y, plain.max.y - plain.min.y + 2 * margin, 1e-9);
  const auto list = ZObNew<GJxDisplayList>(part.Segment());
  box->GenGraphics(list);
  const auto children = list->GetItemsOfKind<GJxDisplayList>();
  ASSERT_THAT(children, SizeIs(1));
  // The four lines are the frame. They lie in the same child list as the text, which is now in
  // separate pieces.
  EXPECT_THAT(children[0]->GetItemsOfKind<GJxDisplayListLine>(), SizeIs(4));
  EXPECT_THAT(DimensionTexts(*list), ElementsAre(u"\u2300", u"10"));
}

TEST_F(ToleranceLayout, ReadAsDrawnOnPaper) {
  using Alignment = XLxDimBoxState::EDeviationAlignment;
  const auto node = ZObNew<GJxDisplayListNode>(ZOb::TransientSegment());
  // Makes a fresh box with common values, lets `set` change it, and only then places and draws it
  // at (x, y) in the shared display list.
  const auto show = [&](double x, double y, auto set) {
    const auto shown = part.Fragment()->New<XLxDimBoxState>();
    shown->SetDimensionValue(10);
    shown->SetMaxTol(0.25);
    shown->SetMinTol(-0.1);
    shown->Set1stTolSymbol(u"H7");
    shown->Set2ndTolSymbol(u"g6");
    set(*shown);
    shown->SetCenterPoint({x, y, 0});
    shown->GenGraphics(node->GetDisplayList());
  };
  for (const Alignment alignment : {Alignment::kBaseLine, Alignment::kMiddle, Alignment::kBelow, Alignment::kUpperOnly,
                                    Alignment::kLowerOnly, Alignment::kTop}) {
    // Each alignment gets a row of its own, 1.5 below the one before, from the number of its
    // enumerator.
    show(0, -1.5 * static_cast<int>(alignment), [&](XLxDimBoxState& shown) {
      shown.SetToleranceStyle(Tolerance::kDeviation);
      shown.SetDeviationAlignment(alignment);
    });
  }
  show(4, 0, [](XLxDimBoxState& shown) {
    shown.SetToleranceStyle(Tolerance::kFits);
    shown.SetTolSymbolAlignment(XLxDimBoxState::ETolSymbolAlignment::kStacked);
  });
  show(4, -1.5, [](XLxDimBoxState& shown) {
    shown.SetToleranceStyle(Tolerance::kFitsWithValues);
    shown.SetExtraReference(XLxDimBoxState::EExtraReference::kDeviation);
  });
  show(4, -3, [](XLxDimBoxState& shown) {
    shown.SetToleranceStyle(Tolerance::kFitsWithValues);
    shown.SetExtraReference(XLxDimBoxState::EExtraReference::kLimits);
  });
  show(4, -4.5, [](XLxDimBoxState& shown) { shown.SetUsage(XLxDimBoxState::EDimUsageType::kFramed); });
  show(4, -6, [](XLxDimBoxState& shown) {
    shown.SetToleranceStyle(Tolerance::kLimits);
    shown.SetExtraReference(XLxDimBoxState::EExtraReference::kValueAndFit);
    shown.SetSystem(XLxDimBoxState::EDimSystemType::kWithFits);
  });
  Snapshot view(*node, {0, -0.001, 1});
  view.Save(SnapshotFile("tolerance-layouts.png"));
  node->Destroy(true);
}

TEST(DimensionText, WritesValuesInTheUnitsAndToThePrecisionOfTheirDocument) {
  // Lengths are held in centimetres while this document shows millimetres, so 4.56789 is written
  // as 45.679 and 4 as 40.
  TestPart part;
  const auto box = part.Fragment()->New<XLxDimBoxState>();
  box->SetDimensionValue(4.56789);
  // Millimetres leave off their trailing zeros; inches keep them, and leave off the leading one.
  EXPECT_EQ(BuildDimBoxText(*box), u"45.679");
  box->SetDimensionValue(4);
  EXPECT_EQ(BuildDimBoxText(*box), u"40");
  WNxUnitManager& units = *WNxUnitManager::LookupUnitManager(part.Fragment());
  units.SetCurrentUnitSystem(WNxUnitSystem::English());
  // 1.27 centimetres are half an inch, written to three places and without the leading zero.
  box->SetDimensionValue(1.27);
  EXPECT_EQ(BuildDimBoxText(*box), u".500");
  box->SetDimMeasure(XLxDimBoxState::EDimMeasureType::kAngle);
  box->SetDimensionValue(std::numbers::pi / 4);
  EXPECT_EQ(BuildDimBoxText(*box), u"45.00\u00B0");
  // Radians take no degree sign.
  units.SetCurrentUnitSystem(WNxUnitSystem(WNxUnitMeter(0.001), WNxUnitRadian(), WNxUnitGram(1000)));
  EXPECT_EQ(BuildDimBoxText(*box), u"0.79");

  // A parameter's own precision wins over the document's.
  units.SetCurrentUnitSystem(WNxUnitSystem::Metric());
  const auto real = part.Fragment()->New<WNxReal>(1.234, WNxUnitSimpleLength());
  // The value is 12.34 millimetres. One decimal place, set on the parameter, gives 12.3 where the
  // document would have shown more.
  real->SetPrecision(1);
  EXPECT_EQ(BuildDimBoxText(*part.Fragment()->New<XLxDimBoxState>(real)), u"12.3");
}

TEST(DimensionText, WritesAngleLimitsAndDeviationsInDegreesMinutesAndSecondsInOneForm) {
  const double degree = std::numbers::pi / 180;
  std::u16string a, b;
  struct Case {
    double a, b;
    std::u16string first, second;
  };
  // The finer of the two angles decides the form of both. Half a degree brings in minutes, so 44
  // is written with 0 minutes; 1/120 of a degree is 30 seconds, so both get minutes and seconds.
  // The escape for the degree sign ends after four digits, and the 0 that follows it belongs to
  // the minutes.
  for (const Case& c : {Case{45.5 * degree, 44 * degree, u"45\u00B030'", u"44\u00B00'"},
                        Case{(45 + 1.0 / 120) * degree, 44 * degree, u"45\u00B00'30\"", u"44\u00B00'0\""},
                        Case{45 * degree, 44 * degree, u"45\u00B0", u"44\u00B0"}}) {
    FormatAnglePairDms(c.a, c.b, a, b);
    EXPECT_EQ(a, c.first);
    EXPECT_EQ(b, c.second);
  }

  // A box does so with fits enabled, when its document shows angles so.
  TestPart part;
  WNxUnitManager::LookupUnitManager(part.Fragment())
      ->EditDisplaySettings()
      .SetDegreeDisplay(WNxUnit::DegreeDisplay::kDegreesMinutesSeconds);
  const auto box = part.Fragment()->New<XLxDimBoxState>();
  box->SetDimMeasure(XLxDimBoxState::EDimMeasureType::kAngle);
  box->SetDimensionValue(45 * degree);
  box->SetToleranceStyle(XLxDimBoxState::EToleranceStyleType::kLimits);
  box->SetLimitAlignment(XLxDimBoxState::ELimitAlignment::kInLine);
  box->SetMaxTol(0.5 * degree);
  box->SetMinTol(-degree);
  box->SetSystem(XLxDimBoxState::EDimSystemType::kWithFits);
  // The limits are 45 - 1 = 44 and 45 + 0.5 degrees. The half degree makes both show minutes.
  EXPECT_EQ(BuildDimBoxText(*box), u"44\u00B00' - 45\u00B030'");
  box->SetToleranceStyle(XLxDimBoxState::EToleranceStyleType::kDeviation);
  const auto runs = LayOutDimBoxText(*box);
  ASSERT_THAT(runs, SizeIs(5));
  // The deviations are matched as a pair too: a whole degree shows its 0 minutes because the other
  // one is 30 minutes.
  EXPECT_EQ(runs[3].text, u"1\u00B00'");
  EXPECT_EQ(runs[4].text, u"0\u00B030'");
}

TEST(DimensionText, TakesTheToleranceOfItsParameterAsItIsDrawn) {
  CentimetrePart part;
  using Style = XLxDimBoxState::EToleranceStyleType;
  const auto real = part.Fragment()->New<WNxReal>(10.0, WNxUnitSimpleLength());
  const auto box = part.Fragment()->New<XLxDimBoxState>(real);
  const auto list = ZObNew<GJxDisplayList>(part.Segment());
  // Without a tolerance of its parameter's, the box shows none, whatever its style said.
  box->SetToleranceStyle(Style::kDeviation);
  // Measuring alone is enough to change the box: it finds no tolerance on the parameter and sets
  // the style to none.
  box->GetDimTextBoxExtents();
  EXPECT_EQ(box->GetToleranceStyle(), Style::kNone);

  real->AddAttribute<WNxToleranceOverrideAttr>(WNxReal::EToleranceDisplayType::kDeviation, u"", u"",
                                               WNxExprNumeric{-0.1, WNxUnitSimpleLength()},
                                               WNxExprNumeric{0.2, WNxUnitSimpleLength()});
  // Measuring leaves it; drawing gives a box without a style that of the parameter's own tolerance.
  box->GetDimTextBoxExtents();
  EXPECT_EQ(box->GetToleranceStyle(), Style::kNone);
  // Only drawing takes over the style of the parameter, so the extents measured just before do not
  // yet include the tolerance.
  box->GenGraphics(list);
  EXPECT_EQ(box->GetToleranceStyle(), Style::kDeviation);
  EXPECT_THAT(DimensionTexts(*list), ElementsAre(u"10", u"-", u"+", u"0.1", u"0.2"));
  // A style of its own the box keeps, with the parameter's deviations.
  box->SetToleranceStyle(Style::kLimits);
  // The deviation set here is overwritten from the parameter when the box is drawn, which is why
  // the upper limit below is 10.2 and not 10.
  box->SetMaxTol(0);
  list->RemoveAll();
  box->GenGraphics(list);
  EXPECT_EQ(box->GetToleranceStyle(), Style::kLimits);
  EXPECT_THAT(DimensionTexts(*list), ElementsAre(u"10.2", u"9.9"));
}

TEST(DimensionText, NotesAValueThatAnEquationComputesBeforeItsSymbol) {
  CentimetrePart part;
  const TestBlock block = part.AddBlock();
  const auto box = part.Fragment()->New<XLxDimBoxState>(block.height);
  box->SetSymbol(XLxDimBoxState::ESymbolType::kDiameter);
  EXPECT_EQ(BuildDimBoxText(*box), u"\u230030");
  // The height now follows the width, which is 20, and so changes from 30 to 40. Being computed by
  // an equation, it gets the note in front of the diameter sign.
  part.SetParameter(block.height, block.width->GetName() + u" * 2");
  EXPECT_EQ(BuildDimBoxText(*box), u"fx: \u230040");
  box->SetToleranceStyle(XLxDimBoxState::EToleranceStyleType::kLimits);
  box->SetMaxTol(0.5);
  const auto runs = LayOutDimBoxText(*box);
  ASSERT_THAT(runs, SizeIs(4));
  // The note comes second in the list but stands to the left of the symbol, ending exactly where
  // the symbol begins. The other two pieces are the stacked limits.
  EXPECT_EQ(runs[1].text, u"fx: ");
  EXPECT_NEAR(runs[1].x + HWxTextStyle().GetTextWidth(runs[1].text), runs[0].x, 1e-9);
  EXPECT_EQ(runs[1].y, runs[0].y);
}

TEST(DimensionText, TakesItsAlignmentsAndClassesFromItsParametersOwnTolerance) {
  CentimetrePart part;
  using Type = WNxReal::EToleranceDisplayType;
  const auto real = part.Fragment()->New<WNxReal>(10.0, WNxUnitSimpleLength());
  const auto box = part.Fragment()->New<XLxDimBoxState>(real);
  const WNxExprNumeric lower{-0.1, WNxUnitSimpleLength()}, upper{0.2, WNxUnitSimpleLength()};
  struct Case {
    Type type;
    XLxDimBoxState::EToleranceStyleType style;
    XLxDimBoxState::ELimitAlignment limits;
    XLxDimBoxState::ETolSymbolAlignment classes;
    XLxDimBoxState::EExtraReference extra;
  };
  using Style = XLxDimBoxState::EToleranceStyleType;
  using Limits = XLxDimBoxState::ELimitAlignment;
  using Classes = XLxDimBoxState::ETolSymbolAlignment;
  using Extra = XLxDimBoxState::EExtraReference;
  // A stacked or linear type of the parameter sets both the style and the matching alignment of
  // the box. The expected values also show that alignments fall back: after the linear case the
  // stacked one must not keep the limits in line.
  for (const Case& c : {Case{Type::kLimitsLinear, Style::kLimits, Limits::kInLine, Classes::kInLine, Extra::kNone},
                        Case{Type::kLimitsStacked, Style::kLimits, Limits::kStacked, Classes::kInLine, Extra::kNone},
                        Case{Type::kFitsStacked, Style::kFits, Limits::kStacked, Classes::kStacked, Extra::kNone},
                        Case{Type::kFitsWithDeviations, Style::kFitsWithValues, Limits::kStacked, Classes::kStacked,
                             Extra::kDeviation}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The former override is taken off first, so that the one added next is the one the parameter
    // answers with.
    real->DeleteAttribute(real->GetToleranceOverride());
    real->AddAttribute<WNxToleranceOverrideAttr>(c.type, u"H8", u"f7", lower, upper);
    box->InitToleranceStyle();
    EXPECT_EQ(box->GetToleranceStyle(), c.style);
    EXPECT_EQ(box->GetLimitAlignment(), c.limits);
    EXPECT_EQ(box->GetTolSymbolAlignment(), c.classes);
    EXPECT_EQ(box->GetExtraReference(), c.extra);
  }
  EXPECT_EQ(box->Get1stTolSymbol(), u"H8");
  EXPECT_EQ(box->Get2ndTolSymbol(), u"f7");
}

TEST_F(LinearDimensions, LeanTheirExtensionLinesByAnObliqueAngleOfMoreThanThreeDegrees) {
  const auto state = NewState();
  const double gap = state->GetExtLineGap(), overshoot = state->GetExtLineOvershoot();
  // At 2 degrees the angle is treated as none, and the extension line still goes straight up to x
  // = 0.
  state->SetObliqueAngle(2 * std::numbers::pi / 180);
  state->GenGraphics(list, anchors);
  ASSERT_TRUE(LineWithID(6));
  EXPECT_THAT(LineWithID(6)->GetEndPt(), IsNear(OgmPoint3d(0, 3 + overshoot, 0)));

  const double a = 30 * std::numbers::pi / 180;
  state->SetObliqueAngle(a);
  state->GenGraphics(list, anchors);
  // The direction of the leaning lines. To rise by 3 at 30 degrees a line has to be 3 / cos 30 =
  // 3.46 long, and it moves 3 * tan 30 = 1.73 sideways. The dimension line thus runs from x = 1.73
  // to 5.73, and the value stays 4.
  const OgmVector3d o(std::sin(a), std::cos(a), 0);
  // Level anchors lean alike, with no jog; the dimension line runs between the leaning lines.
  for (const int32_t id : {6, 7}) {
    ASSERT_TRUE(LineWithID(id));
    const OgmPoint3d anchor = id == 6 ? anchors[0] : anchors[1];
    EXPECT_THAT(LineWithID(id)->GetStartPt(), IsNear(anchor + o * gap));
    EXPECT_THAT(LineWithID(id)->GetEndPt(), IsNear(anchor + o * (3 / std::cos(a) + overshoot)));
  }
  // These two ids belong to the extra pieces of a jogged extension line.
  EXPECT_FALSE(LineWithID(8) || LineWithID(9));
  EXPECT_THAT(state->GetLayout().dimLineEnds,
              ElementsAre(IsNear(OgmPoint3d(3 * std::tan(a), 3, 0)), IsNear(OgmPoint3d(4 + 3 * std::tan(a), 3, 0))));
  EXPECT_NEAR(state->GetTextBox()->GetDimensionValue(), 4, 1e-12);
}

TEST_F(LinearDimensions, JogTheExtensionLineOfTheFartherAnchorAlongTheNearerOnesLevel) {
  const auto state = NewState();
  const double gap = state->GetExtLineGap(), overshoot = state->GetExtLineOvershoot();
  const double a = 30 * std::numbers::pi / 180;
  const OgmVector3d o(std::sin(a), std::cos(a), 0);
  state->SetObliqueAngle(a);
  state->SetMemberID(2);
  // The member id shifts the item ids by 65536 for each step, so that the members of a group can
  // be told apart. For member 2 the first extension line has the id 131072 + 6 = 131078.
  const int32_t b = 2 * 65536;
  // The second anchor lies 2 below the first. Its extension line first has to climb to y = 0, so
  // its jog base is (4, 0), while the first anchor is its own base.
  state->GenGraphics(list, {{0, 0, 0}, {4, -2, 0}});
  EXPECT_TRUE(state->IsOutsideLayout());
  EXPECT_THAT(state->GetJogBases(), ElementsAre(IsNear(OgmPoint3d(0, 0, 0)), IsNear(OgmPoint3d(4, 0, 0))));
  ASSERT_TRUE(LineWithID(b + 6) && LineWithID(b + 7) && LineWithID(b + 8) && LineWithID(b + 9));
  // Straight up from the farther anchor to the nearer one's level, along that level, then leaning to the line.
  EXPECT_THAT(LineWithID(b + 7)->GetStartPt(), IsNear(OgmPoint3d(4, -2 + gap, 0)));
  EXPECT_THAT(LineWithID(b + 7)->GetEndPt(), IsNear(OgmPoint3d(4, overshoot, 0)));
  EXPECT_THAT(LineWithID(b + 9)->GetStartPt(), IsNear(OgmPoint3d(gap, 0, 0)));
  EXPECT_THAT(LineWithID(b + 9)->GetEndPt(), IsNear(OgmPoint3d(4 + overshoot, 0, 0)));
  EXPECT_THAT(LineWithID(b + 8)->GetStartPt(), IsNear(OgmPoint3d(4, 0, 0) - o * overshoot));
  EXPECT_THAT(LineWithID(b + 8)->GetEndPt(), IsNear(OgmPoint3d(4, 0, 0) + o * (3 / std::cos(a) + overshoot)));
  EXPECT_THAT(LineWithID(b + 6)->GetStartPt(), IsNear(OgmPoint3d(0, 0, 0) + o * gap));
  const auto node = ZObNew<GJxDisplayListNode>(ZOb::TransientSegment());
  state->GenGraphics(node->GetDisplayList(), {{0, 0, 0}, {4, -2, 0}});
  Snapshot view(*node, {0, -0.001, 1});
  view.Save(SnapshotFile("jogged-linear-dimension.png"));
  node->Destroy(true);

  // Each hide flag leaves out its own line.
  struct Case {
    uint8_t flag;
    int32_t id;
  };
  for (const Case& c : {Case{XLxLinDimState::kHideFirstExtLine, 6}, Case{XLxLinDimState::kHideSecondExtLine, 7},
                        Case{XLxLinDimState::kHideObliquePiece, 8}, Case{XLxLinDimState::kHideJogConnector, 9}}) {
    SCOPED_TRACE(c.id);
    state->SetHideFlags(c.flag);
    state->GenGraphics(list, {{0, 0, 0}, {4, -2, 0}});
    // The list is drawn afresh with one flag set, and exactly the line of that flag may be
    // missing.
    for (const int32_t id : {6, 7, 8, 9}) EXPECT_EQ(LineWithID(b + id) == nullptr, id == c.id);
  }
}

TEST_F(LinearDimensions, StartTheExtensionLinePastTheGeometryLineThatRunsAlongIt) {
  const auto state = NewState();
  const double gap = state->GetExtLineGap();
  // The first anchor ends a line that stands along the extension line; the second's line lies across it.
  state->GenGraphics(list, {{0, 0, 0}, {4, 0, 0}, {0, -1, 0}, {0, 1, 0}, {4, 0, 0}, {5, 0, 0}});
  ASSERT_TRUE(LineWithID(6) && LineWithID(7));
  EXPECT_THAT(LineWithID(6)->GetStartPt(), IsNear(OgmPoint3d(0, 1 + gap, 0)));
  EXPECT_THAT(LineWithID(7)->GetStartPt(), IsNear(OgmPoint3d(4, gap, 0)));
  // A line that reaches past the dimension line leaves nothing to draw.
  state->GenGraphics(list, {{0, 0, 0}, {4, 0, 0}, {0, 0, 0}, {0, 5, 0}, {4, 0, 0}, {4, 0, 0}});
  EXPECT_FALSE(LineWithID(6));
  EXPECT_TRUE(LineWithID(4));
}

TEST_F(LinearDimensions, MeasureTurnedPartsAcrossTheirAxis) {
  struct Case {
    int32_t type;
    double value;
    XLxDimBoxState::ESymbolType symbol;
  };
  using Symbol = XLxDimBoxState::ESymbolType;
  // The second anchor lies on the axis, which the last pair gives: the extension lines run along it.
  const std::vector<OgmPoint3d> points{{0, 3, 0}, {1, 0, 0}, {0, 3, 0}, {0, 3, 0}, {-2, 0, 0}, {8, 0, 0}};
  // Types 4 and 5 double the distance of 3 from the axis to give a diameter, and only 4 adds the
  // symbol. Type 6 shows the distance itself.
  for (const Case& c : {Case{4, 6, Symbol::kDiameter}, Case{5, 6, Symbol::kNone}, Case{6, 3, Symbol::kNone}}) {
    SCOPED_TRACE(c.type);
    const auto state = NewState(3, c.type);
    state->SetDimLineCenter({-1, 0, 0});
    state->GenGraphics(list, points);
    EXPECT_THAT(state->GetExtDirection(), IsNear(OgmVector3d(1, 0, 0)));
    EXPECT_NEAR(state->GetTextBox()->GetDimensionValue(), c.value, 1e-12);
    EXPECT_EQ(state->GetTextBox()->GetSymbol(), c.symbol);
    // The dimension line is as long as the value, so for the doubled types it reaches across the
    // axis to the other side.
    EXPECT_NEAR(state->GetLayout().dimLineEnds[0].distanceTo(state->GetLayout().dimLineEnds[1]), c.value, 1e-12);
  }
}

TEST_F(LinearDimensions, OfTheSeventhTypeLeaveTheirTextWhereItIs) {
  const auto state = NewState(3, 7);
  // The direction of the extension lines is given beforehand, and the dimension line still comes
  // out as for a plain horizontal dimension.
  state->SetExtDirection(OgmVector3d::kYAxis);
  state->GetTextBox()->SetCenterPoint({9, 9, 0});
  state->GenGraphics(list, anchors);
  EXPECT_THAT(state->GetTextBox()->GetCenterPoint(), IsNear(OgmPoint3d(9, 9, 0)));
  EXPECT_FALSE(state->IsTextPlaced());
  EXPECT_THAT(state->GetLayout().dimLineEnds, ElementsAre(IsNear(OgmPoint3d(0, 3, 0)), IsNear(OgmPoint3d(4, 3, 0))));
}

TEST(LinearDimensionStates, OfTheFirstRevisionStandStraightAndShowEveryLine) {
  CentimetrePart part;
  const auto state = ReopenedFromRevision<XLxLinDimState>(
      part, KQxBaseDimensionStateAttr::EDimTypes::kLinear, 0,
      [](XLxLinDimState& state) {
        state.SetLinDimType(3);
        state.SetExtLineGap(0.25);
        // The angle and the hide flags are set although the first revision does not write them.
        // After reopening they have to be zero, while the type and the gap, which are written,
        // come back.
        state.SetObliqueAngle(0.5);
        state.SetHideFlags(XLxLinDimState::kHideFirstExtLine);
      },
      [](const XLxLinDimState& state, ZObStream& stream) {
        stream.Write(state.GetLinDimType());
        stream.Write(state.GetOrigin());
        stream.Write(state.GetDimNormal());
        stream.Write(state.GetDimDirection());
        stream.Write(state.GetExtDirection());
        stream.Write(state.GetExtLineGap());
        stream.Write(state.GetExtLineOvershoot());
        stream.Write(state.IsTextPlaced());
        stream.Write(state.GetLayout());
      });
  ASSERT_TRUE(state);
  EXPECT_EQ(state->GetLinDimType(), 3);
  EXPECT_EQ(state->GetExtLineGap(), 0.25);
  EXPECT_EQ(state->GetObliqueAngle(), 0);
  EXPECT_EQ(state->GetHideFlags(), 0);
}

TEST(RadialDimensionStates, OfTheFirstRevisionTurnTheirLeaderWhereTheirTextStood) {
  CentimetrePart part;
  const auto state = ReopenedFromRevision<XLxRadDimState>(
      part, KQxBaseDimensionStateAttr::EDimTypes::kRadius, 0,
      [](XLxRadDimState& state) {
        state.SetTextCenter({2, 5, 0});
        // The break is written and returns as it was. The knee is not among the written fields, so
        // the reopened state takes it from the text centre, and its flags become raised text.
        state.SetFirstBreak({1, 2, 0});
      },
      [](const XLxRadDimState& state, ZObStream& stream) {
        stream.Write(state.GetArc());
        stream.Write(state.GetLastArcCenter());
        stream.Write(state.GetShiftedCenter());
        stream.Write(state.GetFirstBreak());
        stream.Write(state.GetSecondBreak());
      });
  ASSERT_TRUE(state);
  EXPECT_THAT(state->GetFirstBreak(), IsNear(OgmPoint3d(1, 2, 0)));
  EXPECT_THAT(state->GetKneePoint(), IsNear(OgmPoint3d(2, 5, 0)));
  EXPECT_EQ(state->GetRadFlags(), XLxRadDimState::kRaisedText);
}

TEST(DiameterDimensionStates, OfTheFirstRevisionKeepTheirShortLineAndPointTheirArrowheadsOut) {
  CentimetrePart part;
  const auto state = ReopenedFromRevision<XLxDiamDimState>(
      part, KQxBaseDimensionStateAttr::EDimTypes::kDiameter, 0,
      [](XLxDiamDimState& state) {
        state.SetShortDimLine(true);
        // This flag is not written, so the reopened state has its default, which is true. The
        // short line is written and is kept.
        state.SetArrowheadInside(false);
      },
      [](const XLxDiamDimState& state, ZObStream& stream) {
        stream.Write(state.GetArc());
        stream.Write(state.GetLastArcCenter());
        stream.Write(state.IsShortDimLine());
      });
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->IsShortDimLine());
  EXPECT_TRUE(state->GetArrowheadInside());
  EXPECT_FALSE(state->IsAligned() || state->IsCenterMark());
}

TEST_F(LinearDimensions, DrawADeviationInPiecesAroundTheTextCentre) {
  const auto node = ZObNew<GJxDisplayListNode>(ZOb::TransientSegment());
  const auto state = NewState();
  XLxDimBoxState& box = *state->GetTextBox();
  box.SetToleranceStyle(XLxDimBoxState::EToleranceStyleType::kDeviation);
  box.SetMaxTol(0.25);
  box.SetMinTol(-0.1);
  state->GenGraphics(node->GetDisplayList(), anchors);
  // Texts() reads the fixture's list, so that list is pointed at the one the node has just been
  // drawn into.
  list = node->GetDisplayList();
  EXPECT_THAT(Texts(), ElementsAre(u"4", u"-", u"+", u"0.1", u"0.25"));
  const BBox extents = box.GetDimTextBoxExtents();
  EXPECT_NEAR(extents.Center().x, box.GetCenterPoint().x, 1e-9);
  // The upper tolerance stands over the lower with a gap between, which makes the whole text more
  // than two lines high.
  EXPECT_GT(extents.max.y - extents.min.y, 2 * HWxTextStyle().GetHeight());
  Snapshot view(*node, {0, -0.001, 1});
  view.Save(SnapshotFile("deviation-dimension.png"));
  node->Destroy(true);
}

}  // namespace
