// Work planes that the user defines by a line at an angle to a plane, by a point on a curved face, or by a point of a
// curve.

#include "host/Modeler/OQxPartition.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneBuilders.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using testing::AnyOf;
constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

std::unique_ptr<OgmPlane> PreviewOf(const KQxCGRequestBuilder& builder, const TestPicks& picks) {
  return OgmCast<OgmPlane>(builder.BuildRep(ZPxSelectionSet(picks)));
}

class LinePlanePlaneBuilder : public testing::Test {
 protected:
  TestPart part;
  TestBlock block = part.AddBlock();
  // Along x at y = 0, z = 30, and so parallel to the xy plane.
  SmartPtr<ZPxSelection> topEdge = Select(part, part.EdgeAt({5, 0, 30}));
  SmartPtr<ZPxSelection> upright = Select(part, part.EdgeAt({10, 20, 15}));
  SmartPtr<ZPxSelection> xy = SelectFeature(part, part.XYPlane());
  LinePlanePlaneReqBuilder builder;
};

TEST_F(LinePlanePlaneBuilder, OnlyALineParallelToThePlaneCompletesIt) {
  EXPECT_EQ(Judge(builder, {topEdge, xy}), (Verdicts{kIncomplete, kComplete}));
  EXPECT_EQ(Judge(builder, {xy, upright, topEdge}), (Verdicts{kIncomplete, kUnusable, kComplete}));
  EXPECT_EQ(Judge(builder, {xy, SelectFeature(part, part.YZPlane())}), (Verdicts{kIncomplete, kUnusable}));
  EXPECT_EQ(Judge(builder, {topEdge, upright}), (Verdicts{kIncomplete, kUnusable}));
  // A line square to the plane gives neither a preview nor a request.
  EXPECT_FALSE(builder.BuildRep(ZPxSelectionSet({upright, xy})));
  EXPECT_FALSE(builder.BuildRequest(ZPxSelectionSet({upright, xy})));
}

TEST_F(LinePlanePlaneBuilder, TheAngleTurnsThePlaneAboutTheLine) {
  builder.SetAngleValue(kPi / 2);
  const auto square = PreviewOf(builder, {xy, topEdge});
  ASSERT_TRUE(square);
  EXPECT_THAT(*square, AnyOf(IsPlane({0, 0, 30}, kY), IsPlane({0, 0, 30}, -kY)));

  // The flip turns the other way about the line: at 45 degrees the two previews are mirror images in y = 0.
  builder.SetAngleValue(kPi / 4);
  const auto turned = PreviewOf(builder, {topEdge, xy});
  builder.SetFlip(true);
  const auto flipped = PreviewOf(builder, {topEdge, xy});
  ASSERT_TRUE(turned && flipped);
  const OgmVector3d slope = OgmVector3d(0, 1, 1).normal(), other = OgmVector3d(0, -1, 1).normal();
  EXPECT_THAT(*turned, AnyOf(IsPlane({0, 0, 30}, slope), IsPlane({0, 0, 30}, -slope), IsPlane({0, 0, 30}, other),
                             IsPlane({0, 0, 30}, -other)));
  EXPECT_FALSE(turned->normal().isParallelTo(flipped->normal()));
  EXPECT_NEAR(std::abs(turned->normal().y), std::abs(flipped->normal().y), 1e-9);

  // The request keeps the angle's text; the wrapper makes the plane and a replay makes it once.
  builder.SetAngleStr(u"90 deg");
  const auto plane = Build<WNxPlane>(part, builder, {topEdge, xy});
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), AnyOf(IsPlane({0, 0, 30}, kY), IsPlane({0, 0, 30}, -kY)));
  part.SetParameter(block.height, u"40 cm");
  EXPECT_NEAR(plane->GetPlane().signedDistanceTo({3, 0, 40}), 0, 1e-9);
}

TEST_F(LinePlanePlaneBuilder, TheFirstOffsetPreviewTakesUpTheEditedNormal) {
  builder.SetAngleValue(kPi / 2);
  const OgmVector3d normal = PreviewOf(builder, {topEdge, xy})->normal();

  // No offset to speak of: the plane stays, and the edited normal waits.
  builder.SetMateOffsetValue(1e-8);
  builder.SetEditingPlaneNormal(normal);
  EXPECT_NEAR(PreviewOf(builder, {topEdge, xy})->signedDistanceTo({0, 0, 30}), 0, 1e-9);
  EXPECT_TRUE(builder.GetEditingPlaneNormal().isEqualTo(normal));

  // The edited plane faced the preview's side: the offset changes sign once, and is kept.
  builder.SetMateOffsetValue(2);
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    const auto moved = PreviewOf(builder, {topEdge, xy});
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->normal().isParallelTo(normal));
    EXPECT_NEAR(OgmPlane({0, 0, 30}, normal).signedDistanceTo(moved->pointOnPlane()), -2, 1e-9);
    EXPECT_EQ(builder.GetMateOffsetValue(), -2);
    EXPECT_TRUE(builder.GetEditingPlaneNormal().isZeroLength());
  }

  // Facing away, the offset keeps its sign.
  builder.SetMateOffsetValue(2);
  builder.SetEditingPlaneNormal(-normal);
  const auto away = PreviewOf(builder, {topEdge, xy});
  EXPECT_NEAR(OgmPlane({0, 0, 30}, normal).signedDistanceTo(away->pointOnPlane()), 2, 1e-9);
}

// The edge made to ask which way a mesh edge runs is gone once the preview is made.
TEST(LinePlanePlaneBuilderOnAMesh, LeavesNoEdgeBehind) {
  TestMeshPart mesh;
  mesh.part.AddBlock();
  mesh.AddMesh();
  const OgmLineSeg3d along(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30));
  const auto edge = MakeSmart<KQxMeshEdgeSelection>(mesh.node, along, mesh.path, BBox());
  const auto xy = SelectFeature(mesh.part, mesh.part.XYPlane());
  LinePlanePlaneReqBuilder builder;
  EXPECT_EQ(Judge(builder, {edge, xy}), (Verdicts{kIncomplete, kComplete}));
  const size_t before = OQxScratchPartition::GetScratchPartition().BodyCount();
  const auto preview = PreviewOf(builder, {edge, xy});
  ASSERT_TRUE(preview);
  EXPECT_THAT(*preview, AnyOf(IsPlane({0, 0, 30}, kY), IsPlane({0, 0, 30}, -kY)));
  EXPECT_EQ(OQxScratchPartition::GetScratchPartition().BodyCount(), before);
}

TEST(PointSurfacePlaneBuilder, APointOnACylinderGivesItsTangentPlane) {
  TestPart part;
  const TestFeature cylinder = part.AddCylinder(5, 10);
  const auto on = SelectFeature(part, AddFixedPoint(part, {5, 0, 4}));
  const auto off = SelectFeature(part, AddFixedPoint(part, {6, 0, 4}));
  const auto side = Select(part, cylinder.Side());
  PointSurfacePlaneReqBuilder builder;
  EXPECT_EQ(Judge(builder, {Select(part, cylinder.Top()), side, off, on}),
            (Verdicts{kUnusable, kIncomplete, kUnusable, kComplete}));
  EXPECT_EQ(Judge(builder, {on, side}), (Verdicts{kIncomplete, kComplete}));

  // The preview is drawn over its own two axes.
  const BBox box = builder.BuildRepBBox(ZPxSelectionSet({on, side}));
  EXPECT_NEAR(box.Diagonal().length(), std::sqrt(8.0), 1e-9);
  EXPECT_NEAR(box.Center().x, 5, 1e-9);

  const auto plane = Build<WNxPlane>(part, builder, {side, on});
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), AnyOf(IsPlane({5, 0, 4}, kX), IsPlane({5, 0, 4}, -kX)));
}

/// A quarter arc of radius 5 about the origin, from (5, 0) to (0, 5), in a sketch on the xy plane.
class PointCurvePlaneBuilder : public testing::Test {
 protected:
  void SetUp() override {
    part.Edit([&] {
      drawing = std::make_unique<TestSketch>(part.Fragment());
      arc = drawing->Arc(OgmPoint2d(0, 0), OgmPoint2d(5, 0), OgmPoint2d(0, 5));
      line = drawing->Line({10, 0}, {10, 5});
      loose = drawing->Point(OgmPoint2d(5 * std::sqrt(0.5), 5 * std::sqrt(0.5)));
      off = drawing->Point(OgmPoint2d(6, 1));
    });
  }

  SmartPtr<ZPxSelection> Curve(const ZObRef<WNxGeometry2>& curve) const {
    return MakeSmart<KVxCurveSelection>(drawing->Sketch(), WNxSketchOccGeom(curve), GJxScenePath{part->GetSceneRoot()});
  }
  SmartPtr<ZPxSelection> Point(const ZObRef<WNxPoint2>& point) const {
    return MakeSmart<KVxPointSelection>(drawing->Sketch(), WNxSketchOccGeom(point), GJxScenePath{part->GetSceneRoot()});
  }

  TestPart part;
  std::unique_ptr<TestSketch> drawing;
  ZObRef<WNxArc2> arc;
  ZObRef<WNxLine2> line;
  ZObRef<WNxPoint2> loose, off;
  PointCurvePlaneReqBuilder builder;
};

TEST_F(PointCurvePlaneBuilder, OnlyAPointTiedToTheCurveCompletesIt) {
  // A straight line is left to the point-and-line builder; a point that lies on the arc but is not tied to it, and a
  // point off it, are refused; the arc's own end is taken, in either order.
  EXPECT_EQ(Judge(builder, {Curve(line), Curve(arc), Point(loose), Point(off), Point(arc->GetStartPoint())}),
            (Verdicts{kUnusable, kIncomplete, kUnusable, kUnusable, kComplete}));
  EXPECT_EQ(Judge(builder, {Point(arc->GetEndPoint()), Curve(arc)}), (Verdicts{kIncomplete, kComplete}));
  // A fixed work point on the arc is grounded, and so refused.
  EXPECT_EQ(Judge(builder, {Curve(arc), SelectFeature(part, AddFixedPoint(part, {5, 0, 0}))}),
            (Verdicts{kIncomplete, kUnusable}));

  // Constrained to the arc, the same loose point is tied to it.
  part.Edit([&] { drawing->Sketch()->Add<WNxCoincident2>(arc, loose); });
  EXPECT_EQ(Judge(builder, {Curve(arc), Point(loose)}), (Verdicts{kIncomplete, kComplete}));
}

TEST_F(PointCurvePlaneBuilder, ThePlaneIsSquareToTheCurveAtThePoint) {
  const TestPicks picks{Curve(arc), Point(arc->GetStartPoint())};
  const auto preview = PreviewOf(builder, picks);
  ASSERT_TRUE(preview);
  EXPECT_THAT(*preview, AnyOf(IsPlane({5, 0, 0}, kY), IsPlane({5, 0, 0}, -kY)));
  EXPECT_NEAR(builder.BuildRepBBox(ZPxSelectionSet(picks)).Diagonal().length(), std::sqrt(8.0), 1e-9);

  const auto plane = Build<WNxPlane>(part, builder, picks);
  ASSERT_TRUE(plane);
  EXPECT_THAT(plane->GetPlane(), AnyOf(IsPlane({5, 0, 0}, kY), IsPlane({5, 0, 0}, -kY)));
}

TEST(PointCurvePlaneBuilderOnASurfaceSpline, TakesTheSplineEndForItsStoredEndPoint) {
  // A spline in the xy plane from the origin to (10, 0, 0), whose end points are stored above its ends.
  TestPart part;
  ZObRef<WNxRefSpline3> spline;
  ZObRef<WNxPoint3> start, end;
  part.Edit([&] {
    const auto sketch = part.Fragment()->New<WNxSketch3d>();
    spline = sketch->Add<WNxRefSpline3>(*OgmNurbCurve3d::through({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}));
    start = sketch->Add<WNxPoint3>(OgmPoint3d(0, 0, 1));
    end = sketch->Add<WNxPoint3>(OgmPoint3d(10, 0, 1));
    spline->SetEndPoints(start, end);
  });
  const GJxScenePath root{part->GetSceneRoot()};
  const auto curve = MakeSmart<K3xCurveSelection>(spline->GetSketch3d(), spline, root);
  const auto Point = [&](const ZObRef<WNxPoint3>& point) {
    return MakeSmart<K3xPointSelection>(point->GetSketch3d(), point, root);
  };
  PointCurvePlaneReqBuilder builder;
  // Free of any surface, the stored end point is off the spline.
  EXPECT_EQ(Judge(builder, {curve, Point(start)}), (Verdicts{kIncomplete, kUnusable}));

  part.Edit([&] {
    spline->GetSketch3d()->Add<WNxCurveOnSurface>(spline, ZObRefVect<WNxPoint3>{}, part.XYPlane());
  });
  EXPECT_EQ(Judge(builder, {curve, Point(start)}), (Verdicts{kIncomplete, kComplete}));
  EXPECT_EQ(Judge(builder, {Point(end), curve}), (Verdicts{kIncomplete, kComplete}));
  const auto own = spline->AllocOgmNurbCurve3d();
  const OgmVector3d tangent = own.tangentAt(own.getInterval().upperBound());
  const auto preview = PreviewOf(builder, {Point(end), curve});
  ASSERT_TRUE(preview);
  EXPECT_THAT(*preview, AnyOf(IsPlane({10, 0, 0}, tangent), IsPlane({10, 0, 0}, -tangent)));
}

}  // namespace
