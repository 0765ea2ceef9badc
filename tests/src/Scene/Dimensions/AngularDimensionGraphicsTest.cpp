/*
 * Checks how angular dimensions lay out and draw themselves. A test makes a state with an arc
 * point, calls GenGraphics with the four end points of two lines, and then reads the layout from
 * the state and the items from the display list. In that list, id 4 marks the arc and its runs, 6
 * and 7 the extension lines, and 102 the list of arrowheads. The arc point chooses which of the
 * angles between the lines is measured, unless the state is locked.
 */
#include <cmath>
#include <numbers>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestPart.h"
#include "tests/src/Scene/Dimensions/DimensionTexts.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
constexpr double kPi = std::numbers::pi;

// Turns polar coordinates about the origin into a point of the xy plane: `At(90, 2)` is (0, 2, 0)
// up to rounding.
OgmPoint3d At(double degrees, double radius) {
  const double a = degrees * kPi / 180;
  return {radius * std::cos(a), radius * std::sin(a), 0};
}

struct AngularDimensions : testing::Test {
  /// Measures between a line along x and one at `degrees` to it, both running from 1 to 4 off the origin; its arc
  /// passes through `arcPoint`.
  ZObRef<XLxAngDimState> NewState(const OgmPoint3d& arcPoint) {
    auto state = part.Fragment()->New<XLxAngDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                      part.Fragment()->New<XLxDimBoxState>());
    state->SetDimLineCenter(arcPoint);
    // The text starts on the arc point too. Tests about text lying elsewhere move it afterwards
    // and before drawing.
    state->SetTextCenter(arcPoint);
    return state;
  }
  // Gives the points in the order GenGraphics takes them, first line before second: `Lines(90)` is
  // (1, 0), (4, 0), (0, 1), (0, 4).
  std::vector<OgmPoint3d> Lines(double degrees, double from = 1, double to = 4) const {
    return {At(0, from), At(0, to), At(degrees, from), At(degrees, to)};
  }
  std::vector<ZObRef<GJxDisplayListItem>> WithID(int32_t id) const {
    std::vector<ZObRef<GJxDisplayListItem>> items;
    for (const auto& item : list->GetItemsOfKind<GJxDisplayListItem>()) {
      if (item->GetItemID() == id) items.push_back(item);
    }
    return items;
  }
  std::vector<std::u16string> Texts() const { return DimensionTexts(*list); }

  CentimetrePart part;
  ZObRef<GJxDisplayList> list = ZObNew<GJxDisplayList>(part.Segment());
};

TEST_F(AngularDimensions, DrawTheArcBetweenTheLinesWithArrowheadsAndTheAngleInDegrees) {
  const auto state = NewState(At(45, 3));
  // The 7 is unlike the 90 degrees that get drawn, so it shows below that drawing an angle does
  // not overwrite the stored value.
  state->GetTextBox()->SetDimensionValue(7);
  state->GenGraphics(list, Lines(90));

  const XLxAngDimState::Layout& layout = state->GetLayout();
  EXPECT_THAT(state->GetApex(), IsNear(OgmPoint3d(0, 0, 0)));
  EXPECT_NEAR(layout.arc.radius(), 3, 1e-9);
  EXPECT_THAT(layout.arc.startPoint(), IsNear(OgmPoint3d(3, 0, 0)));
  EXPECT_THAT(layout.arc.endPoint(), IsNear(OgmPoint3d(0, 3, 0)));
  EXPECT_FALSE(layout.arrowsOutside);
  const auto arcs = WithID(4);
  ASSERT_THAT(arcs, SizeIs(1));
  EXPECT_TRUE(ZObRef<GJxDisplayListArc>::DynamicCast(arcs[0]));
  const auto arrows = ZObRef<GJxDisplayList>::DynamicCast(list->FindItem(102));
  ASSERT_TRUE(arrows);
  EXPECT_THAT(arrows->GetItemsOfKind<GJxDisplayList>(), SizeIs(2));
  // The arc meets both lines between their points: no extension lines.
  EXPECT_THAT(WithID(6), SizeIs(0));
  EXPECT_THAT(WithID(7), SizeIs(0));

  EXPECT_THAT(Texts(), ElementsAre(u"90.00\u00B0"));
  // The text stands outside the arc; the box shows what its owner gave it again once drawn.
  EXPECT_GT(state->GetTextBox()->GetCenterPoint().distanceTo(OgmPoint3d(0, 0, 0)), 3);
  EXPECT_EQ(state->GetTextBox()->GetDimensionValue(), 7);
  EXPECT_EQ(state->GetTextBox()->GetDimMeasure(), XLxDimBoxState::EDimMeasureType::kAngle);
}

TEST_F(AngularDimensions, ReadAsDrawnOnPaper) {
  const auto node = ZObNew<GJxDisplayListNode>(ZOb::TransientSegment());
  const auto state = NewState(At(30, 3));
  state->GenGraphics(node->GetDisplayList(), Lines(60, 0.5, 2));
  Snapshot view(*node, {0, -0.001, 1});
  view.Save(SnapshotFile("angular-dimension.png"));
  // The node lives in the transient segment and not in that of the part, so the test destroys it
  // itself.
  node->Destroy(true);
}

TEST_F(AngularDimensions, MeasureTheAngleBetweenTheLinesThatHoldsTheArcPoint) {
  struct Case {
    double arcAt, shown;
    int32_t quadrant;
    OgmPoint3d start, end;
  };
  // Lines at 0 and 60 degrees cut the plane into sectors of 60, 120, 60 and 120 degrees, and each
  // arc point lies in the middle of one. The quadrant numbers do not run round in order: the
  // sector from 180 to 240 degrees is 3, and the one after it is 2.
  const Case cases[] = {
      {30, 60, 0, At(0, 2), At(60, 2)},
      {120, 120, 1, At(60, 2), At(180, 2)},
      {210, 60, 3, At(180, 2), At(240, 2)},
      {300, 120, 2, At(240, 2), At(360, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arcAt);
    const auto state = NewState(At(c.arcAt, 2));
    // The same list serves every case without being emptied, and one text is still expected each
    // time, so drawing has to replace what was there.
    state->GenGraphics(list, Lines(60));
    EXPECT_EQ(state->GetQuadrant(), c.quadrant);
    EXPECT_THAT(Texts(), ElementsAre(c.shown == 60 ? u"60.00\u00B0" : u"120.00\u00B0"));
    EXPECT_THAT(state->GetLayout().arc.startPoint(), IsNear(c.start));
    EXPECT_THAT(state->GetLayout().arc.endPoint(), IsNear(c.end));
  }
}

TEST_F(AngularDimensions, KeepTheSidesOfALockedDimensionAndGoRoundTheReflexAngle) {
  // The arc point at 225 degrees would choose another sector if the state were free. Locked in
  // quadrant 0 it keeps the right angle between the lines, and the opposite flag turns that into
  // 360 - 90 = 270 degrees, run from the second line round to the first.
  const auto state = NewState(At(225, 3));
  state->SetLocked(true);
  state->SetQuadrant(0);
  state->SetOpposite(true);
  state->GenGraphics(list, Lines(90));
  EXPECT_THAT(Texts(), ElementsAre(u"270.00\u00B0"));
  EXPECT_THAT(state->GetLayout().arc.startPoint(), IsNear(OgmPoint3d(0, 3, 0)));
  EXPECT_THAT(state->GetLayout().arc.endPoint(), IsNear(OgmPoint3d(3, 0, 0)));
  EXPECT_EQ(state->GetQuadrant(), 0);
}

TEST_F(AngularDimensions, ExtendTheLinesOutToAnArcBeyondThem) {
  const auto state = NewState(At(45, 3));
  state->GenGraphics(list, Lines(90, 1, 2));
  // The lines end at 2 and the arc has radius 3, so each extension line starts a gap after 2 and
  // ends an overshoot past 3.
  const double gap = state->GetExtLineGap(), overshoot = state->GetExtLineExtension();
  const auto first = ZObRef<GJxDisplayListLine>::DynamicCast(list->FindItem(6));
  const auto second = ZObRef<GJxDisplayListLine>::DynamicCast(list->FindItem(7));
  ASSERT_TRUE(first && second);
  EXPECT_THAT(first->GetStartPt(), IsNear(OgmPoint3d(2 + gap, 0, 0)));
  EXPECT_THAT(first->GetEndPt(), IsNear(OgmPoint3d(3 + overshoot, 0, 0)));
  EXPECT_THAT(second->GetStartPt(), IsNear(OgmPoint3d(0, 2 + gap, 0)));
  EXPECT_THAT(second->GetEndPt(), IsNear(OgmPoint3d(0, 3 + overshoot, 0)));
}

TEST_F(AngularDimensions, CarryTheArcOnToTextPastEitherEnd) {
  struct Case {
    double textAt;
    bool pastEnd;
  };
  // The lines stand at 0 and 90 degrees, so text at 120 lies past the end of the arc and text at
  // 330, which is -30, before its start.
  for (const Case& c : {Case{120, true}, Case{330, false}}) {
    SCOPED_TRACE(c.textAt);
    const auto state = NewState(At(45, 3));
    state->SetTextCenter(At(c.textAt, 5));
    state->GenGraphics(list, Lines(90));
    const XLxAngDimState::Layout& layout = state->GetLayout();
    // The text lies at radius 5, but its anchor is brought back to the arc at the same angle.
    EXPECT_THAT(layout.textAnchor, IsNear(At(c.textAt, 3)));
    // Index 0 is the run before the start and 1 the run past the end, both as angles in radians.
    // The run on the side without text is empty, its two angles being equal.
    const auto [from, to] = layout.extensionArcs[c.pastEnd ? 1 : 0];
    const auto [otherFrom, otherTo] = layout.extensionArcs[c.pastEnd ? 0 : 1];
    // From the end it leaves to the text and a little beyond, under half the text.
    const double text = c.pastEnd ? 120 * kPi / 180 : -30 * kPi / 180;
    EXPECT_NEAR(c.pastEnd ? from : to, c.pastEnd ? kPi / 2 : 0, 1e-12);
    EXPECT_GT(c.pastEnd ? to : -from, std::abs(text));
    EXPECT_EQ(otherFrom, otherTo);
    // One item is the arc itself, the other the run to the text.
    EXPECT_THAT(WithID(4), SizeIs(2));
  }
}

TEST_F(AngularDimensions, RunTheArcOnBehindOutsideArrowheadsFiveArrowLengthsBesideTextAndOnePastIt) {
  struct Case {
    double textAt;
    std::pair<double, double> first;
  };
  // An eighth of a turn at radius 0.5 leaves no room for both arrowheads inside.
  for (const Case& c : {Case{22.5, {-5, 0}}, Case{120, {-1, 0}}}) {
    SCOPED_TRACE(c.textAt);
    const auto state = NewState(At(22.5, 0.5));
    state->SetTextCenter(At(c.textAt, 0.5));
    state->GenGraphics(list, Lines(45));
    const XLxAngDimState::Layout& layout = state->GetLayout();
    ASSERT_TRUE(layout.arrowsOutside);
    // A length along the arc becomes an angle when divided by the radius, here 0.5.
    const double arrow = state->GetArrowHead()->GetXScale() / 0.5;
    // The run before the start ends at angle 0, so its beginning is negative: five arrow lengths
    // with the text between the lines, and one with the text past the end.
    EXPECT_NEAR(layout.extensionArcs[0].first, c.first.first * arrow, 1e-9);
    EXPECT_NEAR(layout.extensionArcs[0].second, 0, 1e-12);
    EXPECT_NEAR(layout.extensionArcs[1].first, kPi / 4, 1e-9);
    // Beside the text the run is as long as before it; past the end the arc goes on to the text.
    const double textEnd = layout.extensionArcs[1].second;
    if (c.textAt < 45) {
      EXPECT_NEAR(textEnd, kPi / 4 + 5 * arrow, 1e-9);
    } else {
      EXPECT_GT(textEnd, 120 * kPi / 180);
    }
  }
}

TEST_F(AngularDimensions, StayFiniteOnAnArcTooSmallForItsArrowheadsAndText) {
  // A quarter turn at radius 0.01 is only about 0.016 long. Lengths divided by so small a radius
  // give large angles, which still have to be finite and in rising order.
  const auto state = NewState(At(45, 0.01));
  state->GenGraphics(list, Lines(90));
  const XLxAngDimState::Layout& layout = state->GetLayout();
  EXPECT_TRUE(layout.arrowsOutside);
  for (const auto& [from, to] : layout.extensionArcs) {
    EXPECT_TRUE(std::isfinite(from) && std::isfinite(to));
    EXPECT_GT(to - from, 0);
  }
  for (const OgmPoint3d& point :
       {layout.arrowAttach[0], layout.arrowAttach[1], layout.textAnchor, state->GetTextBox()->GetCenterPoint()}) {
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << point.x << ", " << point.y;
  }
}

TEST_F(AngularDimensions, DrawNothingWithoutAnAngleAndLeaveTheValueAsItWas) {
  struct Case {
    const char* name;
    OgmPoint3d arcPoint;
    std::vector<OgmPoint3d> points;
  };
  // In turn the cases lack the fourth point, a crossing of the lines, a direction for one line,
  // and a radius for the arc.
  const Case cases[] = {
      {"three points", At(45, 3), {{1, 0, 0}, {4, 0, 0}, {0, 1, 0}}},
      {"parallel lines", At(45, 3), {{1, 0, 0}, {4, 0, 0}, {1, 1, 0}, {4, 1, 0}}},
      {"a line of no length", At(45, 3), {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 4, 0}}},
      {"the arc point on the apex", {0, 0, 0}, Lines(90)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This line is put in beforehand to show that a drawing that fails neither empties the list
    // nor adds to it.
    list->Add(ZObNew<GJxDisplayListLine>(list->Segment(), OgmPoint3d(), OgmPoint3d(1, 1, 0)), 1);
    const auto state = NewState(c.arcPoint);
    state->GetTextBox()->SetDimensionValue(7);
    state->GenGraphics(list, c.points);
    EXPECT_EQ(list->Size(), 1u);
    EXPECT_EQ(state->GetTextBox()->GetDimensionValue(), 7);
    // GenGraphics leaves the line of this case behind, so it has to go before the next case counts
    // again.
    list->RemoveAll();
  }
}

TEST_F(AngularDimensions, ShowWhatACountCounts) {
  const auto state = NewState(At(45, 3));
  // For a count the stored 6 is shown as it is, although the points span an angle of 90 degrees.
  state->GetTextBox()->SetDimMeasure(XLxDimBoxState::EDimMeasureType::kCount);
  state->GetTextBox()->SetDimensionValue(6);
  state->GenGraphics(list, Lines(90));
  EXPECT_THAT(Texts(), ElementsAre(u"6"));
}

}  // namespace
