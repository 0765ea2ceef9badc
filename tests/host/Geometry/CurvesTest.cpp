/*
 * Builds small curves with round coordinates and compares lengths, nearest points, projections and
 * crossings with values worked out by hand. The tests go from lines and arcs to rational and
 * fitted splines, then cross one kind with another, and the last repeats part of this in the
 * plane. Operations that may have no answer are tested as empty results, and an impossible spline
 * as an exception. QuarterCircle feeds three of the tests, so changing it moves expected values in
 * each of them.
 */
#include "host/Geometry/OgmCurve2d.h"
#include "tests/Support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

// Keeps the points on the first curve, in the order that intersectionsWith reports them, so
// swapping the arguments can change what ElementsAre sees.
std::vector<OgmPoint3d> Crossings(const OgmCurve3d& first, const OgmCurve3d& second) {
  std::vector<OgmPoint3d> points;
  for (const auto& crossing : first.intersectionsWith(second)) points.push_back(crossing.onThis.point);
  return points;
}

/// A quarter of the circle of radius 2, as a rational spline.
OgmNurbCurve3d QuarterCircle() {
  // Three control points of degree 2 need 3 + 2 + 1 = 6 knots. The middle weight is cos 45°, the
  // cosine of half the arc's angle, which makes the curve an exact circle.
  return {2, {0, 0, 0, 1, 1, 1}, {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {1, std::sqrt(0.5), 1}};
}

TEST(Kinds, IncludeTheirBases) {
  const OgmLineSeg3d segment;
  for (const int kind : {23, 21, 15}) EXPECT_TRUE(segment.isKindOf(OgmKind{kind}));
  for (const int kind : {19, 28, 11}) EXPECT_FALSE(segment.isKindOf(OgmKind{kind}));
  EXPECT_FALSE(OgmCast<OgmLine3d>(segment.copy()));
  EXPECT_TRUE(OgmCast<OgmCurve3d>(segment.copy()));
}

TEST(Lines, RespectTheirBounds) {
  const OgmLineSeg3d segment({0, 0, 0}, OgmPoint3d(4, 0, 0));
  const OgmLine3d beyond({6, 1, 0}, kY);
  EXPECT_EQ(segment.paramOf({1, 5, 0}), 0.25);
  EXPECT_FALSE(segment.intersectWith(beyond));
  EXPECT_THAT(segment.getLine().intersectWith(beyond), Optional(IsPoint(6, 0, 0)));
  EXPECT_FALSE(segment.intersectWith(segment));

  // The ray starts at y = 1 and climbs, so the foot at y = 0 lies behind it and both curves answer
  // with an end point.
  const auto closest = segment.closestPointTo(OgmRay3d({6, 1, 2}, kY));
  EXPECT_THAT(closest.onThis.point, IsPoint(4, 0, 0));
  EXPECT_THAT(closest.onOther.point, IsPoint(6, 1, 2));
  EXPECT_THAT(OgmLine3d::transformBy(OgmMatrix3d::rotation(kHalfPi, kZ, {4, 0, 0}), segment), IsLine({4, 9, 0}, kY));
}

TEST(Arcs, MeasureAndReverse) {
  OgmCircArc3d arc = *OgmCircArc3d::through({2, 0, 1}, {0, 2, 1}, {0, -2, 1});
  EXPECT_THAT(arc, IsCircle({0, 0, 1}, kZ, 2));
  EXPECT_NEAR(arc.length(), 3 * kPi, 1e-12);
  // The arc runs from 0° to 270° and both probes fall in the gap, so the nearer end wins: in the
  // arc's plane, √10 against √26 here.
  EXPECT_THAT(arc.closestPointTo({5, -1, 0}), IsPoint(2, 0, 1));
  EXPECT_THAT(arc.closestPointTo({1, -5, 0}), IsPoint(0, -2, 1));
  EXPECT_THAT(arc.boundBlock(), IsBox({-2, -2, 1}, {2, 2, 1}));
  arc.reverseParam();
  EXPECT_THAT(arc, IsSegment({0, -2, 1}, {2, 0, 1}));
  EXPECT_THAT(arc.midPoint(), IsPoint(-std::sqrt(2), std::sqrt(2), 1));
  EXPECT_FALSE(OgmCircArc3d::through({0, 0, 0}, {1, 1, 1}, {3, 3, 3}));

  EXPECT_NEAR(OgmEllipArc3d({}, kX, kY, 2, 1).length(), 9.688448220547675, 1e-9);
  // Eight chords of 45° stray 1 - cos 22.5° = 0.076 from the circle, within 0.08, while seven
  // would stray 0.099. Nine points include both ends.
  EXPECT_EQ(OgmCircArc3d({}, kZ, 1).getSamplePoints(0, kTwoPi, 0.08).size(), 9);
}

TEST(Arcs, CastShadows) {
  // The normal leans from z with a cosine of 0.6, so the minor radius is 2 * 0.6 = 1.2. The
  // reference direction lies on neither axis of the ellipse, so the end angles cannot be carried
  // over unchanged.
  const OgmCircArc3d tilted({0, 0, 5}, {0, 0.8, 0.6}, {1, 3, -4}, 2, 0, 2);
  const auto ellipse = OgmCast<OgmEllipArc3d>(tilted.orthoProject(OgmPlane::kXYPlane));
  ASSERT_TRUE(ellipse);
  EXPECT_NEAR(ellipse->majorRadius(), 2, 1e-12);
  EXPECT_NEAR(ellipse->minorRadius(), 1.2, 1e-12);
  EXPECT_THAT(*ellipse, IsSegment(To3d(To2d(tilted.startPoint())), To3d(To2d(tilted.endPoint()))));

  const auto edgeOn =
      OgmCast<OgmLineSeg3d>(OgmCircArc3d({}, kZ, kX, 2, 0, 3 * kHalfPi).orthoProject(OgmPlane::kZXPlane));
  ASSERT_TRUE(edgeOn);
  // x = 2 cos t reaches -2 at 180° and is back at 0 by 270°, so the shadow spans the extremes, not
  // the projected ends.
  EXPECT_THAT(*edgeOn, IsSegment({2, 0, 0}, {-2, 0, 0}));
  EXPECT_EQ(OgmLine3d({1, 2, 3}, kZ).orthoProject(OgmPlane::kXYPlane)->type(), OgmKind::kPosition3d);
}

TEST(Splines, EvaluateRationally) {
  const OgmNurbCurve3d curve = QuarterCircle();
  EXPECT_NEAR(curve.length(), kPi, 1e-9);
  EXPECT_NEAR(curve.curvatureAt(0.3).length(), 0.5, 1e-12);
  EXPECT_THAT(curve.closestPointTo({3, 4, 7}), IsPoint(1.2, 1.6, 0));
  // A negative length walks back from parameter 1: π/3 along radius 2 is 30°, from 90° to 60°.
  EXPECT_THAT(curve.evalPoint(curve.paramAtLength(1, -kPi / 3)), IsPoint(1, std::sqrt(3), 0));
  EXPECT_THAT(curve.isPlanar(), Optional(IsPlane({}, -kZ)));
  EXPECT_FALSE(curve.isLinear());
  EXPECT_THROW(OgmNurbCurve3d(2, {0, 0, 1, 1}, {{0, 0, 0}, {1, 0, 0}}), std::invalid_argument);
  EXPECT_DOUBLE_EQ(OgmPolyline3d({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}).length(), 7);
}

TEST(Splines, PassThroughTheirFitPoints) {
  const std::vector<OgmPoint3d> points{{0, 0, 0}, {1, 2, 0}, {5, 2, 1}, {6, -1, 0}};
  const auto open = *OgmNurbCurve3d::through(points, {.startTangent = kZ});
  const auto closed = *OgmNurbCurve3d::through(points, {.closed = true});
  for (const OgmPoint3d& point : points) EXPECT_TRUE(open.isOn(point) && closed.isOn(point)) << point;
  EXPECT_THAT(open.tangentAt(0), IsVector(kZ));
  EXPECT_THAT(open.curvatureAt(1), IsVector(0, 0, 0));
  EXPECT_FALSE(open.isPlanar());
  EXPECT_TRUE(closed.isClosed());
  EXPECT_THAT(closed.curvatureAt(0), IsVector(closed.curvatureAt(1)));
  EXPECT_THAT(OgmNurbCurve3d::through({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}})->isLinear(), Optional(IsLine({}, kX)));
  EXPECT_FALSE(OgmNurbCurve3d::through({{1, 1, 1}, {1, 1, 1}}));
}

TEST(Curves, CrossTouchAndOverlap) {
  const OgmCircArc3d circle({}, kZ, 5);
  EXPECT_THAT(Crossings(OgmLine3d({0, 3, 0}, kX), circle), ElementsAre(IsPoint(-4, 3, 0), IsPoint(4, 3, 0)));
  EXPECT_THAT(Crossings(circle, OgmLine3d({}, kX)), ElementsAre(IsPoint(5, 0, 0), IsPoint(-5, 0, 0)));
  EXPECT_THAT(Crossings(circle, OgmCircArc3d({8, 0, 0}, kZ, 5)), ElementsAre(IsPoint(4, 3, 0), IsPoint(4, -3, 0)));
  EXPECT_THAT(Crossings(circle, OgmLine3d({}, kZ)), IsEmpty());
  // Curves that share a whole stretch report no crossings.
  EXPECT_THAT(Crossings(QuarterCircle(), OgmCircArc3d({}, kZ, 2)), IsEmpty());
  EXPECT_THAT(Crossings(QuarterCircle(), OgmEllipArc3d({1.2, 0.6, 0}, kY, kZ, 1, 7)),
              ElementsAre(IsPoint(1.2, 1.6, 0)));

  const OgmVector3d along(-4, 3, 0);
  const auto touching = Crossings(circle, OgmLine3d({3, 4, 0}, along));
  ASSERT_EQ(touching.size(), 1);
  EXPECT_LT(touching[0].distanceTo({3, 4, 0}), 1e-5);
  // Moved 0.0005 inwards, the line cuts a chord about 0.14 long, so its ends must not be merged
  // into one touch.
  EXPECT_EQ(Crossings(circle, OgmLine3d({2.9997, 3.9996, 0}, along)).size(), 2);

  const auto seen = OgmLine3d({0, 3, 9}, OgmVector3d(1, 0, 1)).projIntersectWith(circle, kZ);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_THAT(seen[1].onThis.point, IsPoint(4, 3, 13));
  EXPECT_THAT(seen[1].onOther.point, IsPoint(4, 3, 0));
}

TEST(Curves2d, WorkLikeThoseOfSpace) {
  OgmCircArc2d arc({1, 1}, 5, 0, kPi);
  // y = 4 meets the full circle at x = -3 and x = 5; the segment starts at x = 1, which leaves one
  // crossing at (5 - 1) / 8 = 0.5.
  const OgmCurveCurveInt2d crossings(OgmLineSeg2d({1, 4}, {9, 4}), arc);
  ASSERT_EQ(crossings.numIntPoints(), 1);
  EXPECT_THAT(crossings.intPoint(0), IsPoint(5, 4));
  EXPECT_NEAR(crossings.firstParam(0), 0.5, 1e-9);

  arc.transformBy(OgmMatrix2d::mirroring({}, {1, 0}));
  EXPECT_TRUE(arc.isClockWise());
  EXPECT_THAT(arc.midPoint(), IsPoint(1, -6));
  EXPECT_EQ(OgmCurve2d::shadowOf(QuarterCircle())->type(), OgmKind::kNurbCurve2d);
}

}  // namespace
