/*
 * Exercises planar sketches and the profiles built from them. Curves hang on shared point nodes,
 * so moving or deleting a point reaches the curves that use it, and blocks show the same geometry
 * again through chains of instances. Profiles gather closed loops of curves and follow the sketch
 * when the unit is updated. The sketch plane lies at height 5, which is why positions in space
 * carry a z of 5. Some edits run inside a transaction, whose Undo must restore the database dump
 * exactly.
 */
#include "host/Database/ZObCloneCommander.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Kernel/Sketch/WNxSketchMessages.h"
#include "host/Modeler/oqxMeasure.h"
#include "tests/host/Kernel/Sketch/SketchFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using PlanarSketch = SketchFixture;
using Profile = SketchFixture;

// Lists the kinds in the order the sketch keeps its constraints, so comparing two lists also
// compares that order.
std::vector<int> KindsOf(const WNxSketch& sketch) {
  std::vector<int> kinds;
  for (const auto& constraint : sketch.GetConstraints<WNxConstraint2>())
    kinds.push_back(constraint->GetConstraintEnum());
  return kinds;
}

// Uses EXPECT_OK because an ASSERT cannot stand in a function that returns a value. After a failed
// MakeSheet it still goes on to measure the sheet.
double AreaOf(const WNxProfile& profile) {
  OQxBODY sheet;
  EXPECT_OK(profile.GetWireSet()->MakeSheet(sheet));
  return oqx::entity_area(sheet);
}

// Four lines need only four points, as each corner is one node that two lines use. The clone has
// to keep that sharing rather than give each line its own ends.
TEST_F(PlanarSketch, RectangleSharesItsCornersAndClonesIntoAnotherDocument) {
  const auto lines = sketch.Rectangle({0, 0}, {10, 20});
  EXPECT_THAT(sketch->GetGeometries<WNxLine2>(), SizeIs(4));
  EXPECT_THAT(sketch->GetGeometries<WNxPoint2>(), SizeIs(4));
  EXPECT_THAT(lines[0]->GetEndPoint()->GetCurveUses(), ElementsAre(lines[0], lines[1]));
  EXPECT_THAT(KindsOf(*sketch.Sketch()), ElementsAre(25, 25, 25, 25, 25, 25, 25, 25, 12, 13, 12, 13));
  Reopened(database);

  SketchModel other;
  ZObCloneCommander commander;
  // Mapping the segment and the fragment sends the copies into the other document, so that what
  // referred to the old fragment refers to the new one.
  commander.MapSegment(database.MainSegment(), other.database.MainSegment());
  commander.Map(fragment, other.fragment);
  commander.Add(sketch->GetTransform());
  commander.Add(sketch.Sketch());
  commander.CloneObjects();
  const auto copy = commander.CloneOf(sketch.Sketch());
  EXPECT_OK(other.unit->Update());
  EXPECT_EQ(KindsOf(*copy), KindsOf(*sketch.Sketch()));
  const auto copies = copy->GetGeometries<WNxLine2>();
  ASSERT_THAT(copies, SizeIs(4));
  EXPECT_EQ(copies[1]->GetPlanarSketch(), copy);
  // The second line ends at (10, 20) in the sketch, and the copied transform lifts that to height
  // 5.
  EXPECT_THAT(copies[1]->GetEndPoint()->GetPosition3d(), IsAt(OgmPoint3d(10, 20, 5)));
  EXPECT_THAT(copies[1]->GetEndPoint()->GetCurveUses(), ElementsAre(copies[1], copies[2]));
  EXPECT_THAT(copy->GetRelatedConstraints<WNxVertical2>(copies[1]), SizeIs(1));
  Reopened(other.database);
}

TEST_F(PlanarSketch, MembersComeAndGoWithoutIt) {
  const auto lines = sketch.Rectangle({0, 0}, {10, 20});
  const auto rider = sketch.Point({5, 0});
  lines[0]->AddUse(rider);
  EXPECT_OK(unit->Update());
  const auto before = database.Dump();

  ZObTxn txn;
  // The end of the third line is also the start of the fourth, so deleting that point takes both
  // lines and their constraints. Deleting the rider leaves the line it sat on.
  WNxFeatureUtil::DeleteNodes({rider, lines[2]->GetEndPoint()}, true);
  EXPECT_THAT(sketch->GetGeometries<WNxLine2>(), ElementsAre(lines[0], lines[1]));
  EXPECT_THAT(KindsOf(*sketch.Sketch()), ElementsAre(25, 25, 25, 25, 12, 13));
  EXPECT_OK(unit->Update());
  // The sketch takes its remaining members with it, down to an empty fragment.
  WNxFeatureUtil::DeleteNodes({sketch.Sketch()}, true);
  EXPECT_THAT(fragment->GetNodes(), IsEmpty());
  txn.Commit();

  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(database.Dump(), before);
}

// The arc runs counter-clockwise from (0, 2) to (2, 0), three quarters of a circle of radius 2, so
// its length is 3 pi. Mirrored, its start is (0, -2). Had the turn not been reversed too, the arc
// would be the short quarter of length pi.
TEST_F(PlanarSketch, CurvesFollowTheirPointsThroughAMirror) {
  const auto arc = sketch.Arc({0, 0}, {0, 2}, {2, 0});
  const auto ellipse = sketch.Ellipse({1, 1}, {0, 3}, 1);
  EXPECT_NEAR(arc->GetArc()->length(), 3 * kPi, 1e-9);
  EXPECT_THAT(arc->GetCenter()->GetCenterUses(), ElementsAre(arc));
  EXPECT_THAT(arc->GetCenter()->GetCurveUses(), IsEmpty());

  // The loop visits curves and their points alike, so a curve must not move its points again: a
  // second mirroring would put them back.
  for (const auto& geometry : sketch->GetGeometries<WNxGeometry2>()) {
    geometry->TransformBy(OgmMatrix2d::mirroring({}, OgmVector2d::kXAxis));
  }
  EXPECT_NEAR(arc->GetArc()->length(), 3 * kPi, 1e-9);
  EXPECT_THAT(arc->AllocOgmCurve3d()->startPoint(), IsAt(OgmPoint3d(0, -2, 5)));
  EXPECT_THAT(ellipse->GetEllipArc()->startPoint(), IsAt(OgmPoint2d(1, -4)));
}

// Adding a handle at the second fit point must not bend the spline. Only moving the handle's ends
// does: from (2, 1) to (2, 3) it points straight up, and so must the tangent at (2, 2).
TEST_F(PlanarSketch, HandlesSteerASplineAndGoWithIt) {
  const auto spline = sketch.Spline({{0, 0}, {2, 2}, {5, 1}, {7, 3}});
  const OgmPoint2d sample = spline->GetNurb()->evalPoint(0.2);
  const auto handle = sketch.Handle(spline, 1);
  EXPECT_THAT(spline->GetNurb()->evalPoint(0.2), IsAt(sample));
  EXPECT_TRUE(handle->GetEndPoint()->IsSplineHandleTip());
  EXPECT_EQ(handle->GetOwnerSpline(), spline);

  handle->GetStartPoint()->SetPosition({2, 1});
  handle->GetEndPoint()->SetPosition({2, 3});
  const auto nurb = spline->GetNurb();
  EXPECT_TRUE(nurb->tangentAt(nurb->paramOf({2, 2})).isEqualTo({0, 1}, {1e-5, 1e-5}));

  WNxFeatureUtil::DeleteNodes({spline}, true);
  // The four fit points outlive the spline, while the handle, its ends and its constraints go.
  EXPECT_THAT(sketch->GetGeometries(), SizeIs(4));
  EXPECT_THAT(sketch->GetConstraints(), IsEmpty());
}

// The path names the outermost instance first, but the innermost transform applies first: (4, 0)
// turns to (0, 4), then shifts to (10, 4).
TEST_F(PlanarSketch, ShowsGeometryThroughNestedBlocks) {
  const auto inner = sketch.NewBlock();
  const auto outer = sketch.NewBlock();
  const auto line = inner.Line({0, 0}, {4, 0});
  const auto turned = outer.Instance(inner.Definition(), OgmMatrix2d::rotation(kHalfPi));
  const auto shifted = sketch.Instance(outer.Definition(), OgmMatrix2d::translation({10, 0}));
  // The outer block already shows the inner one, so the reverse would nest a block in itself.
  EXPECT_FALSE(inner.Instance(outer.Definition()));

  const WNxSketchOccGeom occurrence(WNxSketchOccPath({shifted, turned}), line);
  EXPECT_THAT(sketch->GetAllSketchOccGeoms(), testing::Contains(occurrence));
  EXPECT_THAT(WNxICurve2(occurrence).AllocOgmCurve3d()->endPoint(), IsAt(OgmPoint3d(10, 4, 5)));
  EXPECT_THAT(WNxIPoint2(WNxICurve2(occurrence).GetEndPointSOG()).GetPosition(), IsAt(OgmPoint2d(10, 4)));
  EXPECT_FALSE(WNxIArc2(occurrence));

  EXPECT_FALSE(occurrence.FindGeomOrInstGeom());
  const auto vertical = sketch->Add<WNxVertical2>(occurrence.GetGeomOrInstGeom());
  EXPECT_EQ(WNxSketchOccGeom(vertical->GetOperand(0)), occurrence);
  Reopened(database);
  WNxFeatureUtil::DeleteNodes({turned}, true);
  EXPECT_FALSE(vertical);
  EXPECT_FALSE(occurrence);
}

TEST_F(Profile, FollowsItsSketchAndTurnsSickWithoutACurve) {
  const auto lines = sketch.Rectangle({0, 0}, {10, 20});
  const auto hole = sketch.Circle({5, 5}, 1);
  // Neither this open line nor the construction diagonal below may count. The diagonal joins
  // opposite corners and would otherwise split the rectangle.
  sketch.Line({30, 0}, {40, 0});
  sketch.Line(lines[0]->GetStartPoint(), lines[2]->GetStartPoint())->SetGeomFlag(WNxGeometry2::kConstruction2Flag);
  const auto profile = WNxProfileUtil::CreateProfile(sketch.Sketch());
  ASSERT_OK(unit->Update());
  EXPECT_NEAR(AreaOf(*profile), 200 - kPi, 1e-6);

  hole->SetRadius(2);
  plane->TransformBy(OgmMatrix3d::translation({0, 0, 1}));
  plane->MarkEdited();
  ASSERT_OK(unit->Update());
  // The larger hole takes 4 pi from the 200, and the raised plane shows in the z of 6 below.
  EXPECT_NEAR(AreaOf(*profile), 200 - 4 * kPi, 1e-6);
  EXPECT_THAT(profile->GetLoops()[0]->GetTraversals()[0]->AllocOgmCurve3d()->endPoint(), IsAt(OgmPoint3d(10, 0, 6)));
  Reopened(database);

  WNxFeatureUtil::DeleteNodes({lines[1]}, true);
  EXPECT_TRUE(unit->Update().IsWarning());
  EXPECT_EQ(profile->GetDiagnosis(), kLoopCurveLost);
}

// The half disc of radius 2 has an area of 2 pi whichever way its loop runs. The four-sided
// polygon crosses itself at (11, 1).
TEST_F(Profile, LoopsRunEitherWayAndKnowWhenTheyCross) {
  const auto arc = sketch.Arc({0, 0}, {2, 0}, {-2, 0});
  sketch.Line(arc->GetStartPoint(), arc->GetEndPoint());
  sketch.Polygon({{10, 0}, {12, 2}, {12, 0}, {10, 2}});
  const auto loops = WNxProfileUtil::FindClosedLoops(sketch.Sketch(), database.MainSegment());
  ASSERT_THAT(loops, SizeIs(2));
  EXPECT_FALSE(loops[0]->IsSelfIntersecting());
  EXPECT_TRUE(loops[1]->IsSelfIntersecting());

  const auto reversed = loops[0]->CopyTo(database.MainSegment());
  reversed->Reverse();
  // Reversing swaps the order of the curves as well as their directions, so the arc now comes
  // second and starts where it used to end.
  EXPECT_THAT(reversed->GetTraversals()[1]->AllocOgmCurve3d()->startPoint(), IsAt(OgmPoint3d(-2, 0, 5)));
  for (const auto& loop : {loops[0], reversed}) {
    OQxBODY sheet;
    ASSERT_OK(WNxProfileUtil::MakeSheetFromProfileLoop(loop, sheet));
    EXPECT_NEAR(oqx::entity_area(sheet), 2 * kPi, 1e-6);
  }
}

}  // namespace
