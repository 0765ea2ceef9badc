/*
 * Projects sketch curves and work planes into other sketches and checks that the results follow
 * their source. A reference node links the source to its projected copy, and updating the unit
 * carries changes across. The link can be cut, by conversion or by cleaning, or the source can
 * stop giving a result, and each case leaves different geometry behind.
 */
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchMessages.h"
#include "host/Kernel/Sketch/WNxSketchReferences.h"
#include "tests/host/Kernel/Sketch/SketchFixture.h"

using testing::SizeIs;

namespace {

using References = SketchFixture;

// The lower sketch has its y axis reversed, so a source point (x, y) lands at (x, -y) and the arc
// must reverse its turn to keep its length of pi.
TEST_F(References, FollowTheirSourceUntilTheyAreCutLoose) {
  const auto arc = sketch.Arc({0, 0}, {2, 0}, {0, 2});
  // Seen from below, the arc turns the other way.
  const TestSketch below(fragment, OgmPlane({}, OgmVector3d::kXAxis, -OgmVector3d::kYAxis));
  const auto reference = fragment->New<WNxReferenceSketchGeomId>(arc);
  ASSERT_OK(reference->ProjectInto(below.Sketch()));
  const auto space = fragment->New<WNxSketch3d>();
  ASSERT_OK(fragment->New<WNxReferenceSketchGeomId3>(arc)->ProjectInto(space));
  const auto shadow = below->GetGeometries<WNxArc2>().at(0);
  EXPECT_TRUE(shadow->IsReference());
  EXPECT_NEAR(shadow->GetArc()->length(), kPi, 1e-9);
  // Projecting the copy back into the sketch it comes from would make that sketch depend on
  // itself.
  EXPECT_EQ(fragment->New<WNxReferenceSketchGeomId>(shadow)->ProjectInto(sketch.Sketch()), kSourceFollowsSketch);

  // The end moves from a quarter to three quarters of the circle, so the length grows from pi to 3
  // pi.
  arc->GetEndPoint()->SetPosition({0, -2});
  ASSERT_OK(unit->Update());
  EXPECT_FALSE(unit->NeedsUpdate());
  EXPECT_THAT(shadow->GetEndPoint()->GetPosition(), IsAt(OgmPoint2d(0, 2)));
  EXPECT_NEAR(shadow->GetArc()->length(), 3 * kPi, 1e-9);
  EXPECT_THAT(space->GetGeometries<WNxCircle3>().at(0)->GetEndPoint()->GetPoint(), IsAt(OgmPoint3d(0, -2, 5)));
  Reopened(database);

  WNxSketch::ConvertRefGeomToSketchGeom(below->GetGeometries());
  EXPECT_FALSE(reference);
  EXPECT_FALSE(shadow->IsReference());
}

// The own line starts at the projected arc's end point. Cleaning removes the arc and the link but
// keeps that point as ordinary geometry, which leaves three members: the line and its two ends.
TEST_F(References, AreCleanedAwayButForThePointsThatTheSketchBuildsOn) {
  const auto arc = sketch.Arc({0, 0}, {2, 0}, {0, 2});
  const TestSketch below(fragment, OgmPlane({}, OgmVector3d::kXAxis, -OgmVector3d::kYAxis));
  const auto reference = fragment->New<WNxReferenceSketchGeomId>(arc);
  ASSERT_OK(reference->ProjectInto(below.Sketch()));
  const auto shadow = below->GetGeometries<WNxArc2>().at(0);
  const auto own = below.Line(shadow->GetEndPoint(), {5, 5});
  const auto size = below->GetGeometries().size();
  ASSERT_OK(unit->Update());
  const auto healthy = database.Dump();

  ZObTxn txn;
  below->CleanAllReferenceGeometry();
  ASSERT_OK(unit->Update());
  txn.Commit();
  EXPECT_FALSE(reference);
  EXPECT_FALSE(shadow);
  ASSERT_TRUE(own && own->GetStartPoint());
  EXPECT_FALSE(own->GetStartPoint()->IsReference());
  EXPECT_THAT(below->GetGeometries(), SizeIs(3));

  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_TRUE(reference && shadow);
  EXPECT_THAT(below->GetGeometries(), SizeIs(size));
  EXPECT_EQ(database.Dump(), healthy);
}

// The wall holds the points with x + z = 8, so at the sketch's height of 5 its trace lies at x =
// 3. A parallel wall has no trace; the old line then stays, flagged, and the sketch itself remains
// healthy.
TEST_F(References, APlaneLeavesItsTraceAndLosesItWhenParallel) {
  const auto wall = fragment->New<WNxPlane>(OgmPlane({8, 0, 0}, OgmVector3d(1, 0, 1).normal()));
  ASSERT_OK(fragment->New<WNxReferenceWorkPlaneId>(wall)->ProjectInto(sketch.Sketch()));
  const auto trace = sketch->GetGeometries<WNxLine2>().at(0);
  EXPECT_THAT(trace->GetStartPoint()->GetPosition(), IsAt(OgmPoint2d(3, 0)));

  wall->SetPlane({});
  wall->MarkEdited();
  EXPECT_TRUE(unit->Update().IsWarning());
  EXPECT_TRUE(trace->IsGeomFlagOn(WNxGeometry::kSourceLostFlag));
  EXPECT_TRUE(sketch->IsHealthy());
}

}  // namespace

namespace {

// Flipping must touch the projected arc alone, and the sketch's own arc keeps its turn.
TEST_F(References, ProjectedArcsTurnTheOtherWayWhenTheirSketchIsFlipped) {
  const auto arc = sketch.Arc({0, 0}, {2, 0}, {0, 2});
  const TestSketch other(fragment, OgmPlane({}, OgmVector3d::kXAxis, OgmVector3d::kYAxis));
  const auto own = other.Arc({5, 0}, {7, 0}, {5, 2});
  ASSERT_OK(fragment->New<WNxReferenceSketchGeomId>(arc)->ProjectInto(other.Sketch()));
  // Picks whichever of the two arcs is not the sketch's own, so the order in which they are listed
  // does not matter.
  const auto shadow = ZObRef<WNxArc2>::DynamicCast(
      other->GetGeometries<WNxArc2>().at(other->GetGeometries<WNxArc2>().at(0) == own ? 1 : 0));
  ASSERT_TRUE(shadow && shadow->IsReference());
  const OgmTurn turn = shadow->GetTurn();

  other->FlipArcReferenceGeometry();
  EXPECT_NE(shadow->GetTurn(), turn);
  EXPECT_EQ(own->GetTurn(), OgmTurn::kCounterClockwise);
}

}  // namespace
