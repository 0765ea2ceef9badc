// Work axes that the user defines with one pick.

#include "src/Request/WorkFeatures/Axes/KQxCGAxisBuilders.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using testing::AnyOf;
constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

// Accepts both directions, since an axis covers the same line whichever way it points.
auto IsLineAlong(const OgmPoint3d& point, const OgmVector3d& way) { return AnyOf(IsLine(point, way), IsLine(point, -way)); }

// Offers a block from the origin to {10, 20, 30} and a cylinder of radius 3 and height 10 standing
// at x = 30. The picks rely on these sizes: {33, 0, 10}, for example, lies on the cylinder's top
// rim.
class AxisBuilder : public testing::Test {
 protected:
  template <class Entity>
  static const Entity* PreviewAs(const KQxCGRequestBuilder::Package& package) {
    // Null means either that there is no package or that its preview is of another type. The
    // result points at the package's preview, so use it while the package is alive.
    return package ? dynamic_cast<const Entity*>(package->GetPreview().get()) : nullptr;
  }

  // Declared first because the initialisers of the block and the cylinder add their features to
  // it.
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature cylinder = part.AddCylinder(3, 10, {{30, 0, 0}});
};

TEST_F(AxisBuilder, AStraightEdgeGivesItsLine) {
  const auto edge = Select(part, part.EdgeAt({5, 0, 30}));
  LinearEdgeAxisReqBuilder builder;
  // Judge gives one verdict for each pick in turn. The rim isn't straight, the second edge
  // completes the selection, and the last edge is straight but comes too late.
  EXPECT_EQ(Judge(builder, {Select(part, part.EdgeAt({33, 0, 10})), edge, Select(part, part.EdgeAt({10, 10, 30}))}),
            (Verdicts{kUnusable, kComplete, kUnusable}));
  // The edge itself while picking, the whole line in the package.
  EXPECT_TRUE(dynamic_cast<OgmLineSeg3d*>(builder.BuildRep(ZPxSelectionSet({edge})).get()));
  EXPECT_TRUE(PreviewAs<OgmLine3d>(builder.BuildRequest(ZPxSelectionSet({edge}))));

  const auto axis = Build<WNxLine3>(part, builder, {edge});
  ASSERT_TRUE(axis);
  EXPECT_THAT(axis->GetLine3(), AnyOf(IsLine({0, 0, 30}, kX), IsLine({0, 0, 30}, -kX)));
  // The axis isn't built again: raising the block from 30 to 40 cm lifts its top edge, and the
  // existing axis must go with it.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(axis->GetLine3(), AnyOf(IsLine({0, 0, 40}, kX), IsLine({0, 0, 40}, -kX)));
}

TEST_F(AxisBuilder, ACircularEdgeGivesTheAxisThroughItsCentre) {
  const auto rim = Select(part, part.EdgeAt({33, 0, 10}));
  LoopCenterAxisReqBuilder builder;
  // The same rim is offered twice, and the second time it is unusable because one pick is all that
  // this builder takes.
  EXPECT_EQ(Judge(builder, {Select(part, part.EdgeAt({5, 0, 30})), rim, rim}),
            (Verdicts{kUnusable, kComplete, kUnusable}));
  const auto axis = Build<WNxLine3>(part, builder, {rim});
  ASSERT_TRUE(axis);
  // The point on the line must be the centre of the rim itself, at the cylinder's height of 10.
  // The direction may go up or down.
  EXPECT_THAT(axis->GetLine3().pointOnLine(), IsPoint(30, 0, 10));
  EXPECT_TRUE(axis->GetLine3().direction().isParallelTo(kZ));
}

TEST_F(AxisBuilder, ARevolvedFaceGivesItsAxis) {
  // A sphere is round about any line through its centre, so it has no axis of its own to offer and
  // is judged unusable below.
  const TestFeature ball = part.AddSphere(4, {{0, 60, 0}});
  RevolvedFaceAxisReqBuilder builder;
  const auto side = Select(part, cylinder.Side());
  EXPECT_EQ(Judge(builder, {Select(part, block.Top()), Select(part, ball.Side()), side, side}),
            (Verdicts{kUnusable, kUnusable, kComplete, kUnusable}));
  const auto preview = builder.BuildRep(ZPxSelectionSet({side}));
  // Owned by the preview above, which therefore has to stay in scope.
  const auto* const segment = dynamic_cast<const OgmLineSeg3d*>(preview.get());
  ASSERT_TRUE(segment);
  EXPECT_TRUE(segment->direction().isParallelTo(kZ));
  EXPECT_NEAR(segment->startPoint().x, 30, 1e-9);

  const auto axis = Build<WNxLine3>(part, builder, {side});
  ASSERT_TRUE(axis);
  // The height is taken from the axis itself, because its point may lie anywhere along the line.
  // In effect x and y are checked.
  EXPECT_THAT(axis->GetLine3().pointOnLine(), IsPoint(30, 0, axis->GetLine3().pointOnLine().z));
  EXPECT_TRUE(axis->GetLine3().direction().isParallelTo(kZ));
}

TEST_F(AxisBuilder, TwoPicksInEitherOrderGiveTheAxis) {
  const auto point = SelectFeature(part, AddFixedPoint(part, {2, 3, 4}));
  const auto other = SelectFeature(part, AddFixedPoint(part, {2, 3, 9}));
  const auto xy = SelectFeature(part, part.XYPlane());
  const auto topEdge = Select(part, part.EdgeAt({5, 0, 30}));
  const auto upright = Select(part, part.EdgeAt({10, 20, 15}));
  const auto top = Select(part, block.Top()), right = Select(part, block.Right());

  // A verdict belongs to the pick at the same position, so both lists must have the same length.
  struct Case {
    const char* name;
    std::unique_ptr<KQxCGRequestBuilder> builder;
    TestPicks picks;
    Verdicts verdicts;
    OgmPoint3d through;
    OgmVector3d along;
  };
  // Unusable picks are mixed in between the good ones. The bottom can't follow the top because
  // parallel planes don't meet; top and right meet at x = 10, z = 30, along y. In the last row the
  // upright edge is perpendicular to the plane, while the top edge at y = 0, z = 30 drops onto it
  // as the x axis.
  Case cases[] = {
      {"two points", std::make_unique<TwoPointAxisReqBuilder>(), {point, point, xy, other},
       {kIncomplete, kUnusable, kUnusable, kComplete}, {2, 3, 4}, kZ},
      {"two planes", std::make_unique<TwoPlaneAxisReqBuilder>(), {top, Select(part, block.Bottom()), point, right},
       {kIncomplete, kUnusable, kUnusable, kComplete}, {10, 0, 30}, kY},
      {"line then point", std::make_unique<PointLineAxisReqBuilder>(), {topEdge, xy, point},
       {kIncomplete, kUnusable, kComplete}, {2, 3, 4}, kX},
      {"plane then point", std::make_unique<PointPlaneAxisReqBuilder>(), {xy, top, point},
       {kIncomplete, kUnusable, kComplete}, {2, 3, 4}, kZ},
      {"line and plane", std::make_unique<LinePlaneAxisReqBuilder>(), {xy, upright, topEdge},
       {kIncomplete, kUnusable, kComplete}, {0, 0, 0}, kX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Judge(*c.builder, c.picks), c.verdicts);
    TestPicks complete;
    for (size_t n = 0; n < c.picks.size(); ++n) {
      // Keeps the picks that the builder accepted, which by their verdicts form a complete
      // selection, in the order they were made.
      if (c.verdicts[n] != kUnusable) complete.push_back(c.picks[n]);
    }
    const auto axis = Build<WNxLine3>(part, *c.builder, complete);
    ASSERT_TRUE(axis);
    EXPECT_THAT(axis->GetLine3(), IsLineAlong(c.through, c.along));
  }
}

TEST_F(AxisBuilder, PlanesThatNeverMeetGiveNoRequest) {
  // Both planes are handed over at once without being judged, so the builder has to notice by
  // itself that parallel planes have no common line.
  const TestPicks picks{Select(part, block.Top()), Select(part, block.Bottom())};
  TwoPlaneAxisReqBuilder builder;
  EXPECT_FALSE(builder.BuildRep(ZPxSelectionSet(picks)));
  EXPECT_FALSE(builder.BuildRequest(ZPxSelectionSet(picks)));
}

}  // namespace
