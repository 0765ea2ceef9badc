/*
 * The tests draw a spline's length dimension, whose text is tied to the curve by a leader, and
 * check where anchor, text and grips end up. NewState supplies an arch and a text point,
 * GenGraphics lays the dimension out into the list, and the tests read the result from both the
 * state and the list. The state carries its anchor parameter and text position from one drawing to
 * the next, so the order of changes and drawings matters. A new spline, text point or request to
 * re-anchor takes effect at the next GenGraphics.
 */
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct SplineLengthDimensions : testing::Test {
  /// Measures an arch from (0, 0) over (2, 1) to (4, 0); its text ends the leader at `textPoint`.
  ZObRef<XLxSplineLengthDimState> NewState(const OgmPoint3d& textPoint, bool attached = true) {
    auto state = part.Fragment()->New<XLxSplineLengthDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                               part.Fragment()->New<XLxDimBoxState>());
    state->SetSpline(Arch(0));
    state->SetTextPoint(textPoint);
    // An attached anchor is kept on the spline, whatever point GenGraphics is given; a detached
    // one is taken from that point.
    state->SetAttached(attached);
    // The value is given and not measured. It is plausible for the arch, whose two chords alone
    // come to 2 * sqrt(5), about 4.47.
    state->GetTextBox()->SetDimensionValue(4.6);
    return state;
  }
  // The lift moves the whole arch without changing its shape, so the same parameter means the same
  // place on it.
  static OgmNurbCurve3d Arch(double lift) {
    return *OgmNurbCurve3d::through({{0, lift, 0}, {2, 1 + lift, 0}, {4, lift, 0}});
  }
  // The IDs come in the order of the list, and the tests compare them in that order.
  std::vector<int32_t> HotPoints() const {
    std::vector<int32_t> ids;
    for (const auto& point : list->GetItemsOfKind<GJxDisplayListPoint>()) {
      // Grips, which show only while they are grabbed.
      const auto* const visibility = point->FindAttribute<GJxVisibilityPrimAttr>();
      EXPECT_TRUE(visibility && !visibility->IsVisible()) << point->GetItemID();
      ids.push_back(point->GetItemID());
    }
    return ids;
  }

  TestPart part;
  ZObRef<GJxDisplayList> list = ZObNew<GJxDisplayList>(part.Segment());
};

TEST_F(SplineLengthDimensions, TieTheTextToTheSplineByALeaderWithOneArrowhead) {
  const auto state = NewState({6, 3, 0}, false);
  state->GenGraphics(list, {{1, 0.5, 0}});
  // The landing is measured in widths of the arrowhead: it runs 6 of them on from the bend, and
  // the text is placed at 5.5.
  const double arrow = state->GetArrowHead()->GetXScale();
  const XLxSplineLengthDimState::Layout& layout = state->GetLayout();

  EXPECT_THAT(state->GetAnchor(), IsNear(OgmPoint3d(1, 0.5, 0)));
  EXPECT_THAT(layout.bend, IsNear(OgmPoint3d(6, 3, 0)));
  // A raised text stands over the end of a landing that runs on away from the anchor.
  EXPECT_THAT(layout.landingEnd, IsNear(OgmPoint3d(6 + 6 * arrow, 3, 0)));
  EXPECT_THAT(layout.textPosition, IsNear(OgmPoint3d(6 + 5.5 * arrow, 3, 0)));
  EXPECT_NEAR(state->GetTextBox()->GetCenterPoint().y, 3 + layout.textHeight / 2, 1e-12);
  const auto lines = list->GetItemsOfKind<GJxDisplayListLine>();
  ASSERT_THAT(lines, SizeIs(2));
  // The leader starts where the arrowhead ends and not at the anchor itself, so the two do not
  // overlap.
  EXPECT_THAT(lines[0]->GetStartPt(), IsNear(layout.arrowAttach));
  EXPECT_THAT(lines[1]->GetEndPt(), IsNear(layout.landingEnd));
  const auto arrows = ZObRef<GJxDisplayList>::DynamicCast(list->FindItem(102));
  ASSERT_TRUE(arrows);
  EXPECT_THAT(arrows->GetItemsOfKind<GJxDisplayList>(), SizeIs(1));
  // A driving dimension cannot be grabbed by its anchor; a driven one can.
  EXPECT_THAT(HotPoints(), ElementsAre(0, 1));
  state->GetTextBox()->SetDrivingDimension(false);
  state->GenGraphics(list, {{1, 0.5, 0}});
  // The same list is drawn into twice, and each grip is still there only once: a new drawing
  // replaces the earlier one.
  EXPECT_THAT(HotPoints(), ElementsAre(0, 1, 3));
}

TEST_F(SplineLengthDimensions, AnchorNearestTheTextThenFollowTheSplineByParameter) {
  const auto state = NewState({2, 3, 0});
  state->SetReanchor(true);
  state->GenGraphics(list, {{0, 0, 0}});
  EXPECT_THAT(state->GetAnchor(), IsNear(OgmPoint3d(2, 1, 0)));
  // Drawing uses the request up, so later drawings keep the parameter until it is made again.
  EXPECT_FALSE(state->IsReanchor());
  const double param = state->GetAnchorParam();

  // The spline rises by one: the anchor keeps its parameter, the text its distance and way from it.
  state->SetSpline(Arch(1));
  state->GenGraphics(list, {{0, 0, 0}});
  // Compared exactly, because the parameter is kept and not worked out again.
  EXPECT_EQ(state->GetAnchorParam(), param);
  EXPECT_THAT(state->GetAnchor(), IsNear(OgmPoint3d(2, 2, 0)));
  // The text was 2 above the anchor, at (2, 3) over (2, 1). The anchor is now at (2, 2), so the
  // text goes to (2, 4).
  EXPECT_THAT(state->GetTextPoint(), IsNear(OgmPoint3d(2, 4, 0)));

  // Dragged, the text takes the anchor to the spline point nearest it.
  state->SetTextPoint({0.5, 5, 0});
  state->SetReanchor(true);
  state->GenGraphics(list, {{0, 0, 0}});
  EXPECT_THAT(state->GetAnchor(), IsNear(state->GetSpline().closestPointTo(OgmPoint3d(0.5, 5, 0))));
  EXPECT_NE(state->GetAnchorParam(), param);
}

TEST_F(SplineLengthDimensions, AnchorASplineOutOfThePlaneNearestTheTextAsSeen) {
  const auto state = NewState({2, 3, 10});
  state->SetSpline(*OgmNurbCurve3d::through({{0, 0, 0}, {1, 1, 1}, {3, 1, 0}, {4, 0, 3}}));
  state->SetReanchor(true);
  TestView view;
  // The camera looks straight down the z axis with y up, so distances as seen are distances in x
  // and y, and the text's height of 10 does not count.
  view.context.GetCamera().SetPositionTargetUpVector({2, 3, 20}, {2, 3, 0}, OgmVector3d::kYAxis);
  // Makes the test's view the active one. It holds the context by reference, so the view has to
  // outlive it.
  const struct Viewing : KQxDefaultServerClientContext {
    explicit Viewing(GJxGraphicsContext& context) : context(context) {}
    GJxGraphicsContext* GetActiveGraphicsContext() const override { return &context; }
    GJxGraphicsContext& context;
  } client(view.context);
  state->GenGraphics(list, {{0, 0, 0}});
  // Seen from above, the arch comes nearest the text at its top; the text moves down the view onto the anchor's level.
  const OgmPoint3d anchor = state->GetAnchor(), text = state->GetTextPoint();
  // The heights of the spline's points are uneven, so its top as seen is only near x = 2, hence
  // the wide tolerance.
  EXPECT_NEAR(anchor.x, 2, 0.05);
  EXPECT_NEAR(text.x, 2, 1e-9);
  EXPECT_NEAR(text.y, 3, 1e-9);
  EXPECT_NEAR(text.z, anchor.z, 0.05);
}

TEST_F(SplineLengthDimensions, MoveAnAnchorThatFellOffAShorterSplineToItsEnd) {
  const auto state = NewState({3, 2, 0});
  // The parameter runs from 0 to 2 while x runs from 0 to 4. The point nearest the text is (3, 0),
  // which gives 3 / 4 * 2 = 1.5.
  state->SetSpline(OgmNurbCurve3d(1, {0, 0, 2, 2}, {{0, 0, 0}, {4, 0, 0}}));
  state->SetReanchor(true);
  state->GenGraphics(list, {{0, 0, 0}});
  EXPECT_NEAR(state->GetAnchorParam(), 1.5, 1e-9);
  state->SetSpline(Arch(0));
  state->GenGraphics(list, {{0, 0, 0}});
  // The arch ends at parameter 1, so 1.5 is cut back to 1, its end point (4, 0).
  EXPECT_EQ(state->GetAnchorParam(), 1);
  EXPECT_THAT(state->GetAnchor(), IsNear(OgmPoint3d(4, 0, 0)));
}

TEST_F(SplineLengthDimensions, TipALevelLeaderAndLandOnTheSideOfTheText) {
  struct Case {
    OgmPoint3d text, bend;
    double side;
  };
  // In the first case the text is level with the anchor at y = 0.5, and drawing raises it by
  // 0.0001. In the second the text lies left of the anchor, so the landing runs to the left.
  for (const Case& c : {Case{{5, 0.5, 0}, {5, 0.5001, 0}, 1}, Case{{-3, 2, 0}, {-3, 2, 0}, -1}}) {
    SCOPED_TRACE(c.side);
    const auto state = NewState(c.text, false);
    state->GenGraphics(list, {{1, 0.5, 0}});
    EXPECT_THAT(state->GetTextPoint(), IsNear(c.bend));
    // Multiplying by the side makes one check serve both directions: at -1 the landing has to end
    // left of the bend.
    EXPECT_GT((state->GetLayout().landingEnd.x - c.bend.x) * c.side, 0);
  }
}

TEST_F(SplineLengthDimensions, DrawNothingWithoutPointsOrArrowhead) {
  const auto state = NewState({6, 3, 0});
  // A line put there beforehand shows that a drawing that is refused does not clear the list
  // either.
  list->Add(ZObNew<GJxDisplayListLine>(list->Segment(), OgmPoint3d(), OgmPoint3d(1, 1, 0)), 1);
  state->GenGraphics(list, {});
  EXPECT_EQ(list->Size(), 1u);
  const auto bare = part.Fragment()->New<XLxSplineLengthDimState>(nullptr, part.Fragment()->New<XLxDimBoxState>());
  bare->GenGraphics(list, {{0, 0, 0}});
  EXPECT_EQ(list->Size(), 1u);
}

}  // namespace
