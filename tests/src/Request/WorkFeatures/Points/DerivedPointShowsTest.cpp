// Work points on faces that the user picks, through the hidden features made on them. The centre of the top face's
// loop is in CenterPointTest.cpp.

#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointBuilders.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"

namespace {

// The block spans (0, 0, 0) to (10, 20, 30). The tests pick its faces and edges directly, and the
// requests make the planes and lines they need from them.
class DerivedPoint : public testing::Test {
 protected:
  SmartPtr<ZPxSelection> Face(const OQxFACE& face) const { return Select(part, face); }

  TestPart part;
  TestBlock block = part.AddBlock();
};

TEST_F(DerivedPoint, ThreeFacesMeetAtTheFarCorner) {
  ThreePlanePointReqBuilder builder;
  // The bottom is parallel to the top and is refused. The right face, X = 10, and the back face, Y
  // = 20, then fix the corner (10, 20, 30).
  EXPECT_EQ(Judge(builder, {Face(block.Top()), Face(block.Bottom()), Face(block.Right()), Face(block.Back())}),
            (Verdicts{kIncomplete, kUnusable, kIncomplete, kComplete}));

  const size_t start = part.Transcript().size();
  const auto point = Build<WNxPoint3>(part, builder, {Face(block.Top()), Face(block.Right()), Face(block.Back())});
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 20, 30));
  const WNxNodes planes = point->GetDefiningConstraint()->Inputs();
  ASSERT_EQ(planes.size(), 3u);
  for (const auto& plane : planes) {
    // The inputs of the point must be planes made for it, not work planes of the user, and they
    // must stay out of the browser.
    EXPECT_TRUE(plane.IsKindOf<WNxPlane>() && !ZObRef<WNxPlane>::DynamicCast(plane)->IsWorkPlane());
    EXPECT_FALSE(plane->IsBrowserVisible());
  }

  // The planes are recorded before the point that is built on them.
  const std::string records = part.Transcript().substr(start);
  size_t from = 0;
  for (int plane = 0; plane < 3; ++plane) {
    from = records.find("\"Plane From A Planar Face\"", from);
    ASSERT_NE(from, records.npos) << "plane " << plane;
    // Steps past the match just found. Without this the next search would find the same record
    // again, and one plane would pass for three.
    ++from;
  }
  const size_t pointRecord = records.find("\"Point From Three Planes\"");
  ASSERT_NE(pointRecord, records.npos);
  EXPECT_LT(from, pointRecord);

  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 20, 40));
}

TEST_F(DerivedPoint, TwoEdgesMeetAtTheirCommonCorner) {
  TwoLinePointReqBuilder builder;
  const auto front = Select(part, part.EdgeAt({5, 0, 30}));
  const auto right = Select(part, part.EdgeAt({10, 10, 30}));
  // The lower back edge runs parallel to the front edge, so their lines never meet. The right top
  // edge meets the front one at (10, 0, 30).
  EXPECT_EQ(Judge(builder, {front, Select(part, part.EdgeAt({5, 20, 0})), right}),
            (Verdicts{kIncomplete, kUnusable, kComplete}));
  const auto point = Build<WNxPoint3>(part, builder, {front, right});
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 0, 30));
  part.SetParameter(block.length, u"20 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(20, 0, 30));
}

TEST_F(DerivedPoint, AnArcCrossesAPlaneWhereItWasPicked) {
  part.AddCylinder(5, 10, {{30, 0, 0}});
  // The first point just finds the edge and is equally far from both crossings. The pick (26, -3,
  // 10) also lies on the rim, as 4 and 3 give the radius 5, and is nearer to X = 25 than to X =
  // 35.
  const auto rim = MakeSmart<VYxEdgeSelection>(PickOf(part, part.EdgeAt({30, -5, 10}), {}, OgmPoint3d(26, -3, 10)));
  CurvePlanePointReqBuilder builder;
  const auto point = Build<WNxPoint3>(part, builder, {SelectFeature(part, part.XZPlane()), rim});
  EXPECT_THAT(point->GetPoint(), IsPoint(25, 0, 10));
}

TEST_F(DerivedPoint, TheXAxisCrossesACylinderWhereItWasPicked) {
  // A part of its own keeps the block out of the way. The axis crosses the side at X = -5 and X =
  // 5, and the pick at (-5, 0, 1) is 1 away from the first.
  TestPart round;
  const auto cylinder = round.AddCylinder(5, 10);
  const auto side = MakeSmart<VYxFaceSelection>(PickOf(round, cylinder.Side(), {}, OgmPoint3d(-5, 0, 1)));
  const auto axis = SelectFeature(round, round.XAxis());
  LineSurfacePointReqBuilder builder;
  EXPECT_EQ(Judge(builder, {axis, side}), (Verdicts{kIncomplete, kComplete}));
  const auto point = Build<WNxPoint3>(round, builder, {axis, side});
  EXPECT_THAT(point->GetPoint(), IsPoint(-5, 0, 0));
  // The radius grows from 5 to 8, and the point must stay on the side it was picked on, at -8 and
  // not at 8.
  round.SetParameter(cylinder.Dimension(0), u"8 cm");
  EXPECT_THAT(point->GetPoint(), IsPoint(-8, 0, 0));
}

}  // namespace
