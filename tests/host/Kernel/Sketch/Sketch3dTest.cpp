/*
 * Exercises sketches in space together with the planar sketch they share a fragment with. It
 * covers curves that follow their points, dimensions that measure their operands, nodes that copy
 * sketch and layout geometry into space, and traversals that chain curves end to end. Inputs are
 * changed first and then the unit is updated, after which the dependent geometry is read. Expected
 * positions taken from the planar sketch have a z of 5, the height of its plane.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxLoop.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/host/Kernel/Sketch/SketchFixture.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Sketch3d : SketchFixture {
  ZObRef<WNxPoint3> Point(double x, double y, double z) { return space->Add<WNxPoint3>(OgmPoint3d(x, y, z)); }
  // Updates the unit as well, so the curves that use the point can be read straight after the
  // call.
  void Move(ZObRef<WNxPoint3> point, const OgmPoint3d& position) {
    point->SetPoint(position);
    point->MarkEdited();
    EXPECT_OK(unit->Update());
  }

  ZObRef<WNxSketch3d> space = fragment->New<WNxSketch3d>();
  ZObRef<WNxReal> value = fragment->New<WNxReal>(1.0);
};

using Dimensions = Sketch3d;

// The line and the spline share one point node, and connecting curves from the line finds the
// spline through it.
TEST_F(Sketch3d, CurvesFollowTheirPoints) {
  const auto shared = Point(3, 4, 12);
  const auto line = space->AddLine(Point(0, 0, 0), shared);
  const auto spline = space->AddSpline({shared, Point(5, 5, 5), Point(9, 0, 0)});
  const auto handle = space->AddHandle(spline, 2);
  const auto arc = space->AddCircle(OgmCircArc3d({}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 2, 0, 3 * kHalfPi));
  EXPECT_THAT(shared->GetCurveUses(), ElementsAre(line, spline));
  EXPECT_THAT(WNxGeomUtil::ConnectCurve(line), ElementsAre(line, spline));

  space->Add<WNxDistanceDimension3>(value, handle->GetStartPoint(), handle->GetEndPoint());
  // The value reaches the spline by way of its dimension, which measures the spline's handle.
  EXPECT_THAT(WNxSketchUtil3d::CollectRelatedSplines(value), ElementsAre(spline));

  Move(shared, {0, 0, 7});
  // The line started 13 long, from the origin to (3, 4, 12), and now reaches only to (0, 0, 7).
  EXPECT_EQ(line->GetCurve()->length(), 7);
  EXPECT_THAT(spline->GetCurve()->startPoint(), IsAt(OgmPoint3d(0, 0, 7)));
  Move(handle->GetEndPoint(), handle->GetStartPoint()->GetPoint() + OgmVector3d::kYAxis);
  // Index 2 was the last of the three fit points, so the handle steers the tangent at the spline's
  // end, parameter 1.
  EXPECT_TRUE(spline->GetCurve()->tangentAt(1).isEqualTo(OgmVector3d::kYAxis));
  EXPECT_NEAR(arc->GetCurve()->length(), 3 * kPi, 1e-9);
  // The end moves from three quarters round the circle of radius 2 to half way, which shortens the
  // arc from 3 pi to 2 pi.
  Move(arc->GetEndPoint(), {-2, 0, 0});
  EXPECT_NEAR(arc->GetCurve()->length(), 2 * kPi, 1e-9);
  Reopened(database);
}

// The quarter arc of radius 1 about (3, 1) touches the lines at (3, 0) and (4, 1). The lines still
// meet in the corner (4, 0), but what shows of them stops at those two points.
TEST_F(Sketch3d, ABendCutsItsLinesShort) {
  const auto corner = Point(4, 0, 0);
  const auto first = space->AddLine(Point(0, 0, 0), corner);
  const auto second = space->AddLine(corner, Point(4, 4, 0));
  const auto arc = space->AddCircle(OgmCircArc3d({3, 1, 0}, OgmVector3d::kZAxis, -OgmVector3d::kYAxis, 1, 0, kHalfPi));
  space->Add<WNxBendConstraint>(value, first, second, arc, corner);
  EXPECT_THAT(WNxSketchUtil3d::GetVisiblePortionOfLine(first)[1]->GetPoint(), IsAt(OgmPoint3d(3, 0, 0)));
  EXPECT_THAT(WNxSketchUtil3d::GetVisiblePortionOfLine(second)[0]->GetPoint(), IsAt(OgmPoint3d(4, 1, 0)));
}

// The copied axis depends on both the instance and the circle. Shifting the instance by 3 moves
// its root from (1, 0, 5) to (1, 3, 5), and moving the centre inside the block then gives (2, 3,
// 5).
TEST_F(Sketch3d, CopiesFollowPlanarGeometryThroughABlock) {
  const auto block = sketch.NewBlock();
  const auto circle = block.Circle({1, 0}, 2);
  const auto instance = sketch.Instance(block.Definition());
  const auto axis = fragment->New<WNxLine3>();
  fragment->New<WNxSketchCircleAxis>(WNxSketchOccGeom(WNxSketchOccPath({instance}), circle), axis);
  ASSERT_OK(unit->Update());

  instance->TransformBy(OgmMatrix2d::translation({0, 3}));
  ASSERT_OK(unit->Update());
  EXPECT_THAT(axis->GetRootPosition(), IsAt(OgmPoint3d(1, 3, 5)));
  circle->GetCenter()->SetPosition({2, 0});
  ASSERT_OK(unit->Update());
  EXPECT_THAT(axis->GetRootPosition(), IsAt(OgmPoint3d(2, 3, 5)));

  const WNxSketchOccGeom side(WNxSketchOccPath({instance}), block.Line({0, 0}, {0, 4}));
  const auto back = WNxGeomUtil::MakeVectorFromLine2(fragment, {}, side, /*reversed=*/true);
  ASSERT_TRUE(back);
  EXPECT_THAT(back->GetVector(), IsVector(0, -1, 0));
  const auto definition = ZObRef<WNxSketchLineVector>::DynamicCast(back->GetDefiningConstraint());
  EXPECT_EQ(definition->GetLine2(), side);
  // The direction is an input of the definition, so changing it and updating turns the existing
  // vector round without making a new one.
  definition->GetReversed()->SetValue(false);
  ASSERT_OK(unit->Update());
  EXPECT_THAT(back->GetVector(), IsVector(0, 1, 0));
}

// A triangle with sides 3, 4 and 5 gives the numbers: the corner at the right angle lies 4 * 3 / 5
// = 2.4 from the long side, and the angle at the origin is atan(3 / 4). The shared value stays 1
// throughout, as measuring reads the operands and not the parameter.
TEST_F(Dimensions, MeasureTheirOperands) {
  const auto sides = sketch.Polygon({{0, 0}, {4, 0}, {4, 3}});
  const auto a = sides[0]->GetStartPoint(), b = sides[1]->GetStartPoint(), c = sides[2]->GetStartPoint();
  const std::pair<ZObRef<WNxDimension2>, double> planar[] = {
      {sketch->Add<WNxDistanceDimension2>(value, a, c), 5},
      {sketch->Add<WNxDistanceDimension2>(value, b, sides[2]), 2.4},
      {sketch->Add<WNxDirectedDistance2>(value, c, a, WNxDirectedDistance2::Axis::kY), 3},
      {sketch->Add<WNxAngle2>(value, sides[0], sides[1]), kHalfPi},
      {sketch->Add<WNxAngle3Points2>(value, b, a, c), std::atan(0.75)},
      {sketch->Add<WNxDiameter2>(value, sketch.Circle({0, 0}, 2)), 4},
      {sketch->Add<WNxMinorRadius2>(value, sketch.Ellipse({0, 0}, {3, 0}, 2)), 2},
  };
  for (const auto& [dimension, expected] : planar) EXPECT_NEAR(dimension->Measure().value(), expected, 1e-9);
  // A radius on a straight line can be created, but it has nothing to measure.
  EXPECT_FALSE(sketch->Add<WNxRadius2>(value, sides[0])->Measure());

  const auto low = space->AddLine(Point(0, 0, 0), Point(1, 0, 0));
  const auto high = space->AddLine(Point(7, 0, 2), Point(7, 1, 2));
  // The lines count as endless. Their drawn parts are more than 6 apart, but the lines themselves
  // pass each other at a distance of 2.
  EXPECT_EQ(space->Add<WNxDistanceDimension3>(value, low, high)->Measure(), 2);
  EXPECT_EQ(space->Add<WNxDistanceDimension3>(value, plane, high)->Measure(), 3);
  EXPECT_EQ(space->Add<WNxAngleDimension3>(value, low, plane)->Measure(), 0);
  Reopened(database);
}

// Removing the dimension deletes its parameter too, but leaves the circle and its centre.
TEST_F(Dimensions, TakeTheirParameterAlong) {
  const auto radius = sketch->Add<WNxRadius2>(value, sketch.Circle({0, 0}, 1));
  EXPECT_EQ(radius->GetValue(), value);
  sketch->RemoveConstraint(radius);
  EXPECT_FALSE(value);
  EXPECT_THAT(sketch->GetGeometries(), SizeIs(2));
}

}  // namespace

// The instance turns the layout by a quarter and the sketch lifts it by 5, so the plane at (2, 0,
// 0) facing x arrives at (0, 2, 5) facing y. Directions are turned but not shifted.
TEST_F(Sketch3d, LayoutCopiesFollowTheInstanceThatPlacesThem) {
  const auto block = sketch.NewBlock();
  const auto instance = sketch.Instance(block.Definition(), OgmMatrix2d::rotation(kHalfPi));
  const auto side = fragment->New<WNxPlane>(OgmPlane({2, 0, 0}, OgmVector3d::kXAxis));
  const auto edge = fragment->New<WNxLine3>(OgmLine3d({0, 0, 0}, OgmVector3d::kXAxis));
  // Hides the fixture's plane of the same name for the rest of this test.
  const auto plane = fragment->New<WNxPlane>();
  const auto direction = fragment->New<WNxVector3>();
  const auto copy = fragment->New<WNxLayoutPlaneCopyPlane>(side, WNxSketchOccPath({instance}), plane);
  fragment->New<WNxLayoutLineVectorId>(edge, WNxSketchOccPath({instance}), direction);
  ASSERT_OK(unit->Update());
  EXPECT_THAT(copy->GetSketchOccPath().Instances(), ElementsAre(instance));
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 2, 5}, {0, 1, 0}));
  EXPECT_THAT(direction->GetVector(), IsVector(0, 1, 0));

  using enum WNxGeomUtil::EOriginWorkGeom;
  const auto floor = WNxGeomUtil::MakePlane(fragment, {}, WNxSketchOccPath({instance}), kXZPlane);
  const auto up = WNxGeomUtil::MakeVector(fragment, {}, WNxSketchOccPath({instance}), kZAxis);
  ASSERT_TRUE(floor && up);
  EXPECT_THAT(floor->GetPlane(), IsPlane({0, 0, 5}, {-1, 0, 0}));
  EXPECT_THAT(up->GetVector(), IsVector(0, 0, 1));
  // An axis cannot serve as a plane, and an empty path has no instance to place the geometry; both
  // give null.
  EXPECT_FALSE(WNxGeomUtil::MakePlane(fragment, {}, WNxSketchOccPath({instance}), kZAxis));
  EXPECT_FALSE(WNxGeomUtil::MakeVector(fragment, {}, WNxSketchOccPath(), kZAxis));

  instance->TransformBy(OgmMatrix2d::translation({3, 0}));
  ASSERT_OK(unit->Update());
  EXPECT_THAT(plane->GetPlane(), IsPlane({3, 2, 5}, {0, 1, 0}));
  EXPECT_THAT(floor->GetPlane(), IsPlane({3, 0, 5}, {-1, 0, 0}));
  Reopened(database);

  // The copied plane outlives its instance but turns sick, and the update reports it.
  WNxFeatureUtil::DeleteNodes({instance}, false);
  EXPECT_NE(unit->Update(), HBxResult());
  EXPECT_TRUE(plane->IsSick());
}

// The curves come in out of order, and the one that lies apart is left out. The planar and the
// spatial curve meet at (10, 20, 5) without sharing a point node, so they are joined by position.
TEST_F(Sketch3d, TraversalsChainPlanarAndSpatialCurvesEndToEnd) {
  const auto sides = sketch.Polygon({{0, 0}, {10, 0}, {10, 20}});
  const auto up = space->AddLine(Point(10, 20, 9), Point(10, 20, 5));
  const auto apart = space->AddLine(Point(50, 50, 50), Point(60, 50, 50));
  ZObDatabase scratch;
  const auto traversals = WNxGeomUtil::BuildTraversals({sides[1], apart, up, sides[0]}, scratch.MainSegment());
  ASSERT_THAT(traversals, SizeIs(3));

  std::vector<OgmPoint3d> stops;
  for (const auto& traversal : traversals) {
    const auto stretch = traversal->AllocOgmCurve3d();
    // Only the first stretch adds its start; from then on a stretch has to begin where the last
    // one stopped.
    if (stops.empty()) stops.push_back(stretch->startPoint());
    EXPECT_THAT(stretch->startPoint(), IsAt(stops.back()));
    stops.push_back(stretch->endPoint());
  }
  EXPECT_THAT(stops, ElementsAre(IsAt(OgmPoint3d(0, 0, 5)), IsAt(OgmPoint3d(10, 0, 5)), IsAt(OgmPoint3d(10, 20, 5)),
                                 IsAt(OgmPoint3d(10, 20, 9))));
  // This line was drawn downwards, from z 9 to z 5, but the chain climbs it, so it starts from the
  // line's end point.
  EXPECT_FALSE(traversals[2]->IsForward());
  EXPECT_EQ(ZObRef<WNxCurve3Traversal>::DynamicCast(traversals[2])->GetFromPoint(), up->GetEndPoint());
  EXPECT_THAT(WNxGeomUtil::BuildTraversals({up}, scratch.MainSegment()), SizeIs(1));
  // A point is no curve, so nothing comes back for it.
  EXPECT_THAT(WNxGeomUtil::BuildTraversals({Point(1, 1, 1)}, scratch.MainSegment()), testing::IsEmpty());
}
