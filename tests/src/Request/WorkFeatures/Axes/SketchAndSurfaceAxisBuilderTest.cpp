// Work axes that the user defines by picking a line of a sketch, or a point and a curved face.

#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/Request/WorkFeatures/Axes/KQxCGAxisBuilders.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using testing::AnyOf;
constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

// A builder may run its line either way, so both senses of the direction pass.
auto IsLineAlong(const OgmPoint3d& point, const OgmVector3d& way) { return AnyOf(IsLine(point, way), IsLine(point, -way)); }

// Each of the two sketches has a line and a circle, so a builder can be offered the line it is
// for, a round curve of the same sketch and a line of the other kind of sketch.
class SketchLineAxisBuilder : public testing::Test {
 protected:
  void SetUp() override {
    part.Edit([&] {
      // The sketch plane is raised to z = 2, so the sketch point (1, 1) is (1, 1, 2) in the model,
      // and an axis left in sketch coordinates would fail the test.
      drawing = std::make_unique<TestSketch>(part.Fragment(), OgmPlane({0, 0, 2}, kX, kY));
      line = drawing->Line({1, 1}, {4, 1});
      circle = drawing->Circle({0, 0}, 2);
      const auto sketch3d = part.Fragment()->New<WNxSketch3d>();
      line3 = sketch3d->AddLine(sketch3d->Add<WNxPoint3>(OgmPoint3d(1, 1, 1)),
                                sketch3d->Add<WNxPoint3>(OgmPoint3d(1, 1, 5)));
      circle3 = sketch3d->AddCircle(OgmCircArc3d({0, 0, 10}, kZ, 5));
    });
  }

  SmartPtr<ZPxSelection> Pick2d(const ZObRef<WNxGeometry2>& curve) const {
    return MakeSmart<KVxCurveSelection>(drawing->Sketch(), WNxSketchOccGeom(curve), GJxScenePath{part->GetSceneRoot()});
  }
  SmartPtr<ZPxSelection> Pick3d(const ZObRef<WNxCurve3>& curve) const {
    return MakeSmart<K3xCurveSelection>(curve->GetSketch3d(), curve, GJxScenePath{part->GetSceneRoot()});
  }

  TestPart part;
  // Made in SetUp, since it needs the part and an edit around it. It is declared after the part
  // and is therefore destroyed before it.
  std::unique_ptr<TestSketch> drawing;
  ZObRef<WNxLine2> line;
  ZObRef<WNxArc2> circle;
  ZObRef<WNxLine3> line3;
  ZObRef<WNxCircle3> circle3;
};

TEST_F(SketchLineAxisBuilder, ALineOfAPlanarSketchGivesItsAxis) {
  LinearCurveAxisReqBuilder builder;
  // The picks are judged in turn on top of those already accepted. The second pick of the line is
  // refused only because the first has completed the axis.
  EXPECT_EQ(Judge(builder, {Pick2d(circle), Pick3d(line3), Pick2d(line), Pick2d(line)}),
            (Verdicts{kUnusable, kUnusable, kComplete, kUnusable}));
  const auto axis = Build<WNxLine3>(part, builder, {Pick2d(line)});
  ASSERT_TRUE(axis);
  EXPECT_THAT(axis->GetLine3(), IsLineAlong({1, 1, 2}, kX));
}

TEST_F(SketchLineAxisBuilder, ALineOfA3dSketchGivesItsAxis) {
  LinearCurve3dAxisReqBuilder builder;
  EXPECT_EQ(Judge(builder, {Pick3d(circle3), Pick2d(line), Pick3d(line3), Pick3d(line3)}),
            (Verdicts{kUnusable, kUnusable, kComplete, kUnusable}));
  const auto axis = Build<WNxLine3>(part, builder, {Pick3d(line3)});
  ASSERT_TRUE(axis);
  EXPECT_THAT(axis->GetLine3(), IsLineAlong({1, 1, 1}, kZ));
}

class PointSurfaceAxisBuilder : public testing::Test {
 protected:
  SmartPtr<ZPxSelection> PointAt(const OgmPoint3d& at) const { return SelectFeature(part, AddFixedPoint(part, at)); }

  // The initialisers run in the order of declaration, and each uses what stands above it: the
  // cylinder needs the part, and the side's selection needs both.
  TestPart part;
  TestFeature cylinder = part.AddCylinder(5, 10);
  SmartPtr<ZPxSelection> side = Select(part, cylinder.Side());
  PointSurfaceAxisReqBuilder builder;
};

// A refused pick leaves the builder where it was: after the side face the point at z = 15 is
// turned down, and (5, 0, 4), on the radius of 5, still completes the axis. The second list shows
// that the point may also come first.
TEST_F(PointSurfaceAxisBuilder, APointOnTheFaceOrOnItsNormalCompletesIt) {
  // Above the top rim the point is on no normal of the side face, though it is on one of the unbounded cylinder.
  EXPECT_EQ(Judge(builder, {Select(part, cylinder.Top()), side, PointAt({8, 0, 15}), PointAt({5, 0, 4})}),
            (Verdicts{kUnusable, kIncomplete, kUnusable, kComplete}));
  EXPECT_EQ(Judge(builder, {PointAt({8, 0, 4}), side}), (Verdicts{kIncomplete, kComplete}));
}

TEST_F(PointSurfaceAxisBuilder, TheAxisRunsFromThePointTowardsTheSurface) {
  const auto off = PointAt({8, 0, 4});
  const auto preview = OgmCast<OgmLineSeg3d>(builder.BuildRep(ZPxSelectionSet({side, off})));
  ASSERT_TRUE(preview);
  EXPECT_THAT(preview->startPoint(), IsPoint(8, 0, 4));
  // The preview is one unit long and only shows the way: from x = 8 it runs towards the surface at
  // x = 5 and stops at x = 7.
  EXPECT_THAT(preview->endPoint(), IsPoint(7, 0, 4));

  // One point is 3 outside the surface, the other lies on it at the radius of 5; both must give an
  // axis that passes through the point itself.
  for (const auto& point : {off, PointAt({0, 5, 4})}) {
    const auto axis = Build<WNxLine3>(part, builder, {point, side});
    ASSERT_TRUE(axis);
    const OgmPoint3d at = KQxCGSelectUtil::GetOgmRep<OgmPointEnt3d>(point)->point3d();
    EXPECT_TRUE(axis->GetLine3().isOn(at));
    // Along the radius, square to the axis of the cylinder.
    EXPECT_TRUE(axis->GetLine3().direction().isParallelTo(at - OgmPoint3d(0, 0, 4)));
  }
}

}  // namespace
