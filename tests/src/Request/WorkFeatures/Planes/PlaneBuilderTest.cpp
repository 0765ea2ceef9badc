// Work planes that the user defines by picking two planes, or a plane and a curved face.

#include "src/Request/WorkFeatures/Planes/KQxCGPlaneBuilders.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

// The point matters as well as the face, because some builders choose between several solutions by
// where the face was picked.
SmartPtr<ZPxSelection> FaceAt(const TestPart& part, const OQxFACE& face, const OgmPoint3d& point) {
  return MakeSmart<VYxFaceSelection>(PickOf(part, face, {}, point));
}

// Also counts work planes that were there before the test acted, so callers compare with an
// earlier count.
size_t WorkPlanes(const TestPart& part) {
  size_t count = 0;
  for (const auto& plane : part.Fragment()->GetNodes<WNxPlane>()) count += plane->IsWorkPlane();
  return count;
}

TEST(TwoPlanePlaneBuilder, TheLeftAndRightFacesOfTheBlockGiveItsMiddle) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  // The faces lie at x = 0 and x = 10, which puts the middle at x = 5.
  const TestPicks picks{FaceAt(part, block.Left(), {0, 10, 15}), FaceAt(part, block.Right(), {10, 5, 5})};
  TwoPlanePlaneReqBuilder builder;
  // There is one verdict for each pick, in order: the first face is accepted but not enough, and
  // the second completes the request.
  EXPECT_EQ(Judge(builder, picks), (Verdicts{kIncomplete, kComplete}));

  const auto package = builder.BuildRequest(ZPxSelectionSet(picks));
  ASSERT_TRUE(package);
  const auto* const request = dynamic_cast<const TwoPlanePlaneReq*>(package->GetRequest().Get());
  ASSERT_TRUE(request);
  // The outward normals are -X on the left and +X on the right, so the builder must find them
  // opposed without being told.
  EXPECT_TRUE(request->AreNormalsOpposed());
  const auto* const preview = dynamic_cast<const OgmPlane*>(package->GetPreview().get());
  ASSERT_TRUE(preview);
  // The preview is read from the package before anything is built in the part. Either direction of
  // the normal is right for a middle plane.
  EXPECT_THAT(*preview, testing::AnyOf(IsPlane({5, 0, 0}, kX), IsPlane({5, 0, 0}, -kX)));

  // The wrapper makes the plane, undo takes it away, and replaying the records makes it once.
  const size_t before = WorkPlanes(part);
  const auto plane = Build<WNxPlane>(part, builder, picks);
  ASSERT_TRUE(plane);
  EXPECT_EQ(WorkPlanes(part), before + 1);
  // Any point with x = 5 would do. The distance must be zero whatever its y and z.
  EXPECT_NEAR(plane->GetPlane().signedDistanceTo({5, 3, 7}), 0, 1e-9);
  EXPECT_TRUE(plane->GetPlane().normal().isParallelTo(kX));
  // Stretching the block to 30 moves its right face, so the middle goes from x = 5 to x = 15.
  part.SetParameter(block.length, u"30 cm");
  EXPECT_NEAR(plane->GetPlane().signedDistanceTo({15, 0, 0}), 0, 1e-9);
}

TEST(TwoPlanePlaneBuilder, FacesThatMeetGiveTheBisectorOfTheBlocksCorner) {
  TestPart part;
  const TestBlock block = part.AddBlock();
  const TestPicks picks{FaceAt(part, block.Top(), {5, 10, 30}), FaceAt(part, block.Right(), {10, 10, 15})};
  const auto plane = Build<WNxPlane>(part, TwoPlanePlaneReqBuilder(), picks);
  ASSERT_TRUE(plane);
  // Through the edge at x = 10, z = 30, and into the block.
  EXPECT_NEAR(plane->GetPlane().signedDistanceTo({10, 0, 30}), 0, 1e-9);
  // Two planes bisect these faces. The wanted one holds this point, 5 in and 5 down from the edge,
  // while the other, x + z = 40, passes about 7 away from it.
  EXPECT_NEAR(plane->GetPlane().signedDistanceTo({5, 7, 25}), 0, 1e-9);
}

TEST(TwoPlanePlaneBuilder, RefusesWhatIsNotAPlane) {
  TestPart part;
  const TestFeature cylinder = part.AddCylinder(5, 10);
  TwoPlanePlaneReqBuilder builder;
  // An unusable pick must not disturb the ones already accepted: the cylinder is turned down
  // before and after the first plane, and the second plane still completes the request.
  EXPECT_EQ(Judge(builder, {Select(part, cylinder.Side()), SelectFeature(part, part.XYPlane()),
                            Select(part, cylinder.Side()), SelectFeature(part, part.YZPlane())}),
            (Verdicts{kUnusable, kIncomplete, kUnusable, kComplete}));
}

class PlaneSurfacePlaneBuilder : public testing::Test {
 protected:
  TestPart part;
  // Made from `part`, so it has to be declared after it. The radius of 5 gives the tangent planes
  // at x = 5 and x = -5.
  TestFeature cylinder = part.AddCylinder(5, 10);
  PlaneSurfacePlaneReqBuilder builder;
};

TEST_F(PlaneSurfacePlaneBuilder, TheSidePickedChoosesTheTangentPlane) {
  // Both planes are parallel to YZ and touch the cylinder, so the picked point is all that tells
  // them apart.
  for (const double x : {5.0, -5.0}) {
    SCOPED_TRACE(x);
    const auto side = FaceAt(part, cylinder.Side(), {x, 0, 4});
    const auto yz = SelectFeature(part, part.YZPlane());
    // The plane and the curved face may be picked in either order.
    EXPECT_EQ(Judge(builder, {yz, side}), (Verdicts{kIncomplete, kComplete}));
    EXPECT_EQ(Judge(builder, {side, yz}), (Verdicts{kIncomplete, kComplete}));
    const auto plane = Build<WNxPlane>(part, builder, {side, yz});
    ASSERT_TRUE(plane);
    EXPECT_NEAR(plane->GetPlane().signedDistanceTo({x, 3, 8}), 0, 1e-9);
    EXPECT_TRUE(plane->GetPlane().normal().isParallelTo(kX));
  }
}

// A plane square to the cylinder's axis touches it nowhere: nothing is offered, and no request keeps a plane that was
// never worked out.
TEST_F(PlaneSurfacePlaneBuilder, APlaneThatTouchesNowhereGivesNothing) {
  const TestPicks picks{SelectFeature(part, part.XYPlane()), FaceAt(part, cylinder.Side(), {5, 0, 4})};
  // The cylinder's side is a usable kind of pick, but not together with this plane, so the verdict
  // has to come from trying the pair.
  EXPECT_EQ(Judge(builder, picks), (Verdicts{kIncomplete, kUnusable}));
  // Neither the representation nor the request may be offered.
  EXPECT_FALSE(builder.BuildRep(ZPxSelectionSet(picks)));
  EXPECT_FALSE(builder.BuildRequest(ZPxSelectionSet(picks)));
}

TEST_F(PlaneSurfacePlaneBuilder, AnEdgeOfTheBlockTouchesACylinderBesideIt) {
  // The block's front-left upright edge, x = 0, y = 0, and a cylinder of radius 5 about x = 30, y = 0: the plane
  // through the edge touches the cylinder on the side picked.
  TestPart beside;
  beside.AddBlock();
  const TestFeature round = beside.AddCylinder(5, 10, {{30, 0, 0}});
  const auto edge = Select(beside, beside.EdgeAt({0, 0, 15}));
  const auto side = FaceAt(beside, round.Side(), {30, 5, 4});
  LineSurfacePlaneReqBuilder tangent;
  // The plane in the middle is unusable because this builder wants an edge or axis beside the
  // surface. The edge that follows still completes the request.
  EXPECT_EQ(Judge(tangent, {side, SelectFeature(beside, beside.XYPlane()), edge}),
            (Verdicts{kIncomplete, kUnusable, kComplete}));
  const auto plane = Build<WNxPlane>(beside, tangent, {side, edge});
  ASSERT_TRUE(plane);
  EXPECT_NEAR(plane->GetPlane().signedDistanceTo({0, 0, 7}), 0, 1e-9);
  // The cylinder's axis passes through this point, so a tangent plane lies one radius, 5, away
  // from it. The sign depends on which way the normal points, hence the absolute value.
  EXPECT_NEAR(std::abs(plane->GetPlane().signedDistanceTo({30, 0, 7})), 5, 1e-6);
  // An edge that crosses the cylinder's axis gives no request.
  EXPECT_FALSE(tangent.BuildRequest(ZPxSelectionSet({side, SelectFeature(beside, beside.XAxis())})));
}

TEST_F(PlaneSurfacePlaneBuilder, TwoPlanesOrTwoSurfacesAreRefused) {
  // The first plane could go with a curved face, so it is only incomplete, but a second plane
  // cannot fill the place of the surface. The same holds for two curved faces.
  EXPECT_EQ(Judge(builder, {SelectFeature(part, part.XYPlane()), SelectFeature(part, part.YZPlane())}),
            (Verdicts{kIncomplete, kUnusable}));
  EXPECT_EQ(Judge(builder, {Select(part, cylinder.Side()), Select(part, cylinder.Side())}),
            (Verdicts{kIncomplete, kUnusable}));
}

TEST(PointAndLinePlaneBuilders, PicksInEitherOrderGiveThePlane) {
  TestPart part;
  part.AddBlock();
  const auto point = SelectFeature(part, AddFixedPoint(part, {2, 3, 4}));
  const auto onX = SelectFeature(part, AddFixedPoint(part, {7, 0, 0}));
  const auto onXToo = SelectFeature(part, AddFixedPoint(part, {9, 0, 0}));
  const auto origin = SelectFeature(part, AddFixedPoint(part, {0, 0, 0}));
  const auto xy = SelectFeature(part, part.XYPlane());
  // The first two edges meet at the corner (10, 0, 30), so they define the plane z = 30. The third
  // runs along X at y = 20, z = 0 and never meets the second.
  const auto frontTop = Select(part, part.EdgeAt({5, 0, 30}));
  const auto rightTop = Select(part, part.EdgeAt({10, 10, 30}));
  const auto backBottom = Select(part, part.EdgeAt({5, 20, 0}));

  // One row of the table: the picks with a verdict for each, and the plane expected from the
  // usable ones, as a point and a unit normal.
  struct Case {
    const char* name;
    std::unique_ptr<KQxCGRequestBuilder> builder;
    TestPicks picks;
    Verdicts verdicts;
    OgmPoint3d through;
    OgmVector3d normal;
  };
  // In the first row the plane holds the X axis and (2, 3, 4), so its normal is square to X and to
  // (0, 3, 4): 4 * 3 - 3 * 4 = 0 gives (0, 4, -3).
  Case cases[] = {
      // Three points on one line define no plane.
      {"three points", std::make_unique<ThreePointPlaneReqBuilder>(), {onX, origin, onXToo, point},
       {kIncomplete, kIncomplete, kUnusable, kComplete}, {0, 0, 0}, OgmVector3d(0, 4, -3).normal()},
      // Edges that are skew define no plane.
      {"two lines", std::make_unique<TwoLinePlaneReqBuilder>(), {frontTop, rightTop, backBottom},
       {kIncomplete, kComplete, kUnusable}, {0, 0, 30}, kZ},
      {"line then point", std::make_unique<PointLinePlaneReqBuilder>(), {frontTop, xy, point},
       {kIncomplete, kUnusable, kComplete}, {2, 3, 4}, kX},
      {"plane then point", std::make_unique<PointPlanePlaneReqBuilder>(), {xy, frontTop, point},
       {kIncomplete, kUnusable, kComplete}, {2, 3, 4}, kZ},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Judge(*c.builder, c.picks), c.verdicts);
    TestPicks complete;
    // Unusable picks are left out here, since a real selection would not have taken them. This
    // relies on the verdicts matching the picks one for one.
    for (size_t n = 0; n < c.picks.size(); ++n) {
      if (c.verdicts[n] != kUnusable) complete.push_back(c.picks[n]);
    }
    const auto plane = Build<WNxPlane>(part, *c.builder, complete);
    ASSERT_TRUE(plane);
    // The direction of the normal may depend on the order of the picks, so both are accepted.
    EXPECT_THAT(plane->GetPlane(), testing::AnyOf(IsPlane(c.through, c.normal), IsPlane(c.through, -c.normal)));
  }
  // Skew lines give no request, rather than one without a plane.
  EXPECT_FALSE(TwoLinePlaneReqBuilder().BuildRequest(ZPxSelectionSet({rightTop, backBottom})));
}

}  // namespace
