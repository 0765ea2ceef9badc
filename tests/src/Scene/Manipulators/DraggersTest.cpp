/*
 * Drives the draggers that turn mouse rays into moves, turns, radii and scale ratios. A dragger is
 * built from its step, axis or plane and a start ray, and is then fed pairs of rays, from and to.
 * The drag call answers whether the result changed, and getters give the value reached so far, so
 * successive calls on one dragger build on each other. The scale draggers also depend on the
 * current view, which a ViewingHost supplies while it is alive.
 */
#include <gtest/gtest.h>

#include <numbers>

#include <cmath>

#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Scene/Manipulators/KQxDraggers.h"
#include "tests/src/Scene/Manipulators/ViewingHost.h"

namespace {

/// A ray straight down onto the xy plane at (x, y).
OgmLine3d Down(double x, double y) { return OgmLine3d({x, y, 10}, OgmVector3d(0, 0, -1)); }

/// A ray along +y, from the front, at height z.
OgmLine3d FromFront(double z) { return OgmLine3d({0, -10, z}, OgmVector3d(0, 1, 0)); }

TEST(AxialMoveDragger, DraggingTheZArrowSnapsToWholeStepsAndMovesTheOrigin) {
  KQxAxialMoveDragger dragger(1, OgmVector3d::kZAxis, FromFront(0), OgmMatrix3d());
  // The ray at height 2.7 meets the z axis at 2.7, and the step of 1 cuts that to 2.
  EXPECT_TRUE(dragger.SnapDrag(FromFront(0), FromFront(2.7)));
  const OgmVector3d origin = dragger.GetTransform().translation();
  EXPECT_EQ(origin, OgmVector3d(0, 0, 2));
  EXPECT_DOUBLE_EQ(dragger.GetSignedOffset(), 2);
  EXPECT_FALSE(dragger.SnapDrag(FromFront(2.7), FromFront(2.9))) << "still below the next step";
  EXPECT_FALSE(dragger.SnapDrag(FromFront(2.9), FromFront(2.9))) << "no motion";
}

TEST(AxialMoveDragger, SnapValuesCatchTheDragOnlyFromAboveWithinHalfAStep) {
  struct Case {
    double distance, expected;
  };
  // With 2.3 as snap value and half a step being 0.5: 2.5 lies 0.2 above it and is caught, 2.2
  // lies below it and falls to the step at 2, and 2.9 is 0.6 above, too far. Steps are cut toward
  // zero, so -1.5 gives -1 and not -2.
  for (const Case& c : {Case{2.5, 2.3}, Case{2.2, 2}, Case{2.9, 2}, Case{-1.5, -1}}) {
    // A dragger remembers its motion, so each case starts with a new one.
    KQxAxialMoveDragger dragger(1, OgmVector3d::kZAxis, FromFront(0), OgmMatrix3d());
    dragger.SetSnapValues({2.3});
    EXPECT_TRUE(dragger.SnapDrag(FromFront(0), FromFront(c.distance)));
    EXPECT_NEAR(dragger.GetTransform().translation().z, c.expected, 1e-12) << c.distance;
  }
}

TEST(AxialMoveDragger, SignedOffsetCountsTheTranslationTheTransformStartedWith) {
  KQxAxialMoveDragger dragger(1, OgmVector3d::kZAxis, FromFront(0), OgmMatrix3d::translation({0, 0, 5}));
  // The drag of 1.2 counts as one step, on top of the 5 already in the matrix: 5 + 1 = 6.
  EXPECT_TRUE(dragger.SnapDrag(FromFront(0), FromFront(1.2)));
  EXPECT_DOUBLE_EQ(dragger.GetSignedOffset(), 6);
  // The total drag is now -7.2 from the start, cut to -7, and 5 - 7 = -2.
  EXPECT_TRUE(dragger.SnapDrag(FromFront(1.2), FromFront(-7.2)));
  EXPECT_DOUBLE_EQ(dragger.GetSignedOffset(), -2) << "the translation now points against the axis";
}

TEST(AxialRotateDragger, TurningBackPastZeroWrapsAndFlipsTheSign) {
  const double step = std::numbers::pi / 12;
  KQxAxialRotateDragger dragger(step, OgmVector3d::kZAxis, {}, 0);
  // From (1, 0) to a point 0.1 rad clockwise.
  EXPECT_FALSE(dragger.SnapDrag(Down(1, 0), Down(std::cos(-0.1), std::sin(-0.1))));
  // The turn of -0.1 is stored as 2 pi - 0.1, about 6.183. The snapped angle stays 0 because 0.1
  // is less than the step of about 0.262, and the flag keeps the direction that the stored angle
  // no longer shows.
  EXPECT_NEAR(dragger.GetAccumulatedAngle(), 2 * std::numbers::pi - 0.1, 1e-12);
  EXPECT_EQ(dragger.GetAngle(), 0);
  EXPECT_TRUE(dragger.SignFlipped());

  KQxAxialRotateDragger forward(step, OgmVector3d::kZAxis, {}, 0);
  // 0.3 is just over one step of 0.262, so the angle snaps to exactly that step.
  EXPECT_TRUE(forward.SnapDrag(Down(1, 0), Down(std::cos(0.3), std::sin(0.3))));
  EXPECT_NEAR(forward.GetAngle(), step, 1e-12);
  EXPECT_FALSE(forward.SignFlipped());
  EXPECT_FALSE(forward.SnapDrag(Down(1, 0), Down(2, 0))) << "hits on one radius line are parallel";
}

TEST(PlanarMoveDragger, SnapsEachCoordinateToTheNearestGridLine) {
  struct Case {
    double x, y, snappedX, snappedY;
  };
  // The grid lines are 2 apart. A tie such as 3.0 goes toward zero, to 2, and -3.0 likewise to -2.
  // The last case needs about 5e9 steps, more than a 32-bit integer holds, so the rounding must
  // not pass through one.
  for (const Case& c : {Case{2.9, -2.9, 2, -2}, Case{3.0, -3.0, 2, -2}, Case{3.1, -3.1, 4, -4},
                        Case{1e10 + 0.6, -1e10 - 1.4, 1e10, -1e10 - 2}}) {
    KQxPlanarMoveDragger dragger(2, {0, 0}, Down(0, 0), {}, OgmVector3d::kXAxis, OgmVector3d::kYAxis);
    ASSERT_TRUE(dragger.IsValid());
    EXPECT_TRUE(dragger.SnapDrag(Down(0, 0), Down(c.x, c.y)));
    EXPECT_EQ(dragger.GetSnapped().x, c.snappedX) << c.x;
    EXPECT_EQ(dragger.GetSnapped().y, c.snappedY) << c.y;
    EXPECT_EQ(dragger.GetCurrent().x, c.snappedX);
  }
}

TEST(PlanarMoveDragger, AStartRayAlongThePlaneNeverMoves) {
  // This ray runs at height 1 parallel to the plane and never meets it, so there is no start point
  // to measure from. The dragger stays invalid even when later rays do hit.
  KQxPlanarMoveDragger dragger(1, {0, 0}, OgmLine3d({0, 0, 1}, OgmVector3d(1, 0, 0)), {}, OgmVector3d::kXAxis,
                               OgmVector3d::kYAxis);
  EXPECT_FALSE(dragger.IsValid());
  EXPECT_FALSE(dragger.SnapDrag(Down(0, 0), Down(5, 5)));
  EXPECT_EQ(dragger.GetCurrent().x, 0);
}

TEST(FreeMoveDragger, TranslatesInThePlaneFacingTheStartRay) {
  KQxFreeMoveDragger dragger({0, 0}, Down(1, 1), {1, 1, 0});
  // The plane is square to the start ray, here horizontal, so the move is (4 - 1, -1 - 1, 0).
  EXPECT_TRUE(dragger.FreeDrag(Down(1, 1), Down(4, -1)));
  const OgmVector3d moved = dragger.GetTranslation();
  EXPECT_NEAR(moved.x, 3, 1e-12);
  EXPECT_NEAR(moved.y, -2, 1e-12);
  EXPECT_NEAR(moved.z, 0, 1e-12);
  EXPECT_FALSE(dragger.FreeDrag(Down(4, -1), Down(4, -1)));
}

TEST(RadiusDragger, MovesInWholeStepsFromTheCurrentRadiusOrToASnapValue) {
  KQxRadiusDragger dragger(1, 3.4, Down(3.4, 0), {}, OgmVector3d::kXAxis, OgmVector3d::kYAxis);
  // Steps count from the radius at the start, not from zero: 5 - 3.4 = 1.6 gives one whole step,
  // hence 4.4.
  EXPECT_TRUE(dragger.SnapDrag(Down(3.4, 0), Down(5, 0)));
  EXPECT_NEAR(dragger.GetRadialDistance(), 4.4, 1e-12);
  EXPECT_FALSE(dragger.SnapDrag(Down(5, 0), Down(4.9, 0))) << "less than a step";
  dragger.SetSnapValues({6});
  // The distance from the centre counts, in whatever direction the cursor lies. At 5.8 whole steps
  // would give 5.4, but the snap value 6 is only 0.2 away and wins, here from below.
  EXPECT_TRUE(dragger.SnapDrag(Down(4.9, 0), Down(0, 5.8)));
  EXPECT_EQ(dragger.GetRadialDistance(), 6);
}

}  // namespace

namespace {

TEST(ScaleDraggers, OutwardDragGrowsByTheRootAndInwardShrinksByPowersOfOneAndAHalf) {
  // Must outlive the drags below, since the ratio is worked out from the size of the view.
  ViewingHost host;
  KQxAxialScaleDragger dragger(OgmVector3d::kXAxis, Down(0, 0));
  EXPECT_EQ(dragger.GetScaleRatio(), 1.0);
  const double t = host.Twentieths(4);
  ASSERT_GT(t, 0);
  EXPECT_TRUE(dragger.SnapDrag(Down(0, 0), Down(4, 3)));
  EXPECT_DOUBLE_EQ(dragger.GetScaleRatio(), std::sqrt(1 + t)) << "only the motion along the axis counts";
  EXPECT_FALSE(dragger.SnapDrag(Down(4, 3), Down(4, 3)));
  EXPECT_TRUE(dragger.SnapDrag(Down(4, 3), Down(-4, 0)));
  // The ratio comes from the whole motion since the start ray, now -4, not from the last leg of
  // -8.
  EXPECT_DOUBLE_EQ(dragger.GetScaleRatio(), std::pow(1.5, -t));
  EXPECT_TRUE(dragger.SnapDrag(Down(-4, 0), Down(0, 0)));
  EXPECT_EQ(dragger.GetScaleRatio(), 1.0) << "back at the start";

  KQxGlobalScaleDragger global(Down(0, 0), OgmVector3d::kXAxis);
  // Unlike the axial dragger, which starts at 1, this one reads 0 until its first drag.
  EXPECT_EQ(global.GetScaleRatio(), 0);
  EXPECT_TRUE(global.SnapDrag(Down(0, 0), Down(4, 0)));
  EXPECT_DOUBLE_EQ(global.GetScaleRatio(), std::sqrt(1 + t));
}

TEST(ScaleDraggers, WithoutAViewTheRatioIsOne) {
  KQxGlobalScaleDragger dragger(Down(0, 0), OgmVector3d::kXAxis);
  // The drag still reports a change without a view; just the ratio has nothing to scale by.
  EXPECT_TRUE(dragger.SnapDrag(Down(0, 0), Down(4, 0)));
  EXPECT_EQ(dragger.GetScaleRatio(), 1.0);
}

TEST(ScaleDraggers, AStartRayAlongThePlaneLeavesThePlanarRatioAtZero) {
  ViewingHost host;
  KQxPlanarScaleDragger dragger(OgmLine3d({0, 0, 1}, OgmVector3d(1, 0, 0)), {}, OgmVector3d::kXAxis,
                                OgmVector3d::kYAxis);
  EXPECT_FALSE(dragger.IsValid());
  EXPECT_FALSE(dragger.SnapDrag(Down(0, 0), Down(3, 3)));
  EXPECT_EQ(dragger.GetScaleRatio(), 0);

  KQxPlanarScaleDragger valid(Down(0, 0), {}, OgmVector3d::kXAxis, OgmVector3d::kYAxis);
  EXPECT_TRUE(valid.SnapDrag(Down(0, 0), Down(-1, -1)));
  EXPECT_LT(valid.GetScaleRatio(), 1) << "toward the origin along the diagonal shrinks";
}

}  // namespace
