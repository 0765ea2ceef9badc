// Work planes through three points, through two lines, between two planes, and parallel to a plane touching a surface.

#include <numbers>

#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

class SeveralInputPlanes : public testing::Test {
 protected:
  // Counts the points in the part whether a test added them or a request made them, which lets a
  // test see points made along the way.
  size_t WorkPoints() const { return part.Fragment()->GetNodes<WNxPoint3>().size(); }

  TestPart part;
};

TEST_F(SeveralInputPlanes, ThreePointsGiveAPlaneThatFollowsThem) {
  const auto first = AddFixedPoint(part, {10, 0, 0});
  const auto third = AddFixedPoint(part, {0, 0, 30});
  // Both counts are taken after the two fixed points are added, so the differences below belong to
  // the request alone.
  const size_t pointsBefore = WorkPoints();
  const size_t stepsBefore = ZObTxnMgr::UndoCount();

  ThreePointPlaneReq request;
  request.SetInput(0, {first});
  // The middle point does not exist yet. It is given as a request, which has to be run as part of
  // making the plane.
  request.SetInput(1, {.request = MakeSmart<CoordWorkPointReq>(OgmPoint3d(0, 20, 0), part.Part())});
  request.SetInput(2, {third});
  ExpectRoundTrip(part, request);
  // The plane and its pending point must share one step, or a single undo would leave the point
  // behind.
  EXPECT_EQ(ZObTxnMgr::UndoCount(), stepsBefore + 1);
  EXPECT_EQ(WorkPoints(), pointsBefore + 1);

  const auto plane = request.GetPlane();
  ASSERT_TRUE(plane);
  // 6x + 3y + 2z = 60.
  EXPECT_THAT(plane->GetPlane(), IsPlane({10, 0, 0}, OgmVector3d(6, 3, 2).normal()));
  // The vector (6, 3, 2) has length 7, so the unit normal times 7 gives back the equation: 3 * 20
  // = 60 for the second point.
  EXPECT_NEAR(plane->GetPlane().normal().dotProduct(OgmPoint3d(0, 20, 0).asVector()) * 7, 60, 1e-9);
  EXPECT_TRUE(plane->GetDefiningConstraint().IsKindOf<WNxPointPointPointCoplanarPlane>());
  EXPECT_TRUE(plane->IsWorkPlane());

  // One undo takes the pending point away with the plane.
  part.Undo();
  EXPECT_EQ(WorkPoints(), pointsBefore);
  // The reference tests false while its plane is undone. It is kept, because redo brings the plane
  // back and the same reference is read again below.
  EXPECT_FALSE(plane);
  part.Redo();

  part.Edit([&] { first->SetPoint({20, 0, 0}); });
  part.Update();
  // With the first point at x = 20 the equation becomes 3x + 3y + 2z = 60, which still holds at y
  // = 20 and at z = 30.
  EXPECT_THAT(plane->GetPlane(), IsPlane({20, 0, 0}, OgmVector3d(3, 3, 2).normal()));
}

TEST_F(SeveralInputPlanes, BisectingTheTopAndBottomOfTheBlockGivesItsMiddle) {
  const TestBlock block = part.AddBlock();
  TwoPlanePlaneReq request;
  for (const auto& [n, face] : {std::pair{0, block.Top()}, std::pair{1, block.Bottom()}}) {
    const auto onFace = MakeSmart<PlanarFacePlaneReq>(part.Part(), block.Body(), face);
    // The face planes only feed the bisector, so they are not to appear as work planes themselves.
    onFace->SetWorkfeatureRequest(false);
    request.SetInput(n, {.request = onFace});
  }
  ExpectRoundTrip(part, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), testing::AnyOf(IsPlane({0, 0, 15}, kZ), IsPlane({0, 0, 15}, -kZ)));
  // Raising the block from 30 to 40 moves the middle from z = 15 to z = 20, which shows that the
  // chain from face to bisector stays live.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_NEAR(request.GetPlane()->GetPlane().pointOnPlane().z, 20, 1e-9);
}

TEST_F(SeveralInputPlanes, ParallelToYZAndTangentToACylinderOnItsPlusXSide) {
  const TestFeature cylinder = part.AddCylinder(5, 10);
  PlaneSurfacePlaneReq request;
  request.SetInput(PlaneSurfacePlaneReq::kRefPlane, {part.YZPlane()});
  const auto side = MakeSmart<FaceSurfaceReq>(cylinder.Side(), part.Part(), part.Body());
  side->SetWorkfeatureRequest(false);
  request.SetInput(PlaneSurfacePlaneReq::kSurface, {.request = side});
  // The pick lies 1 outside the cylinder, so it need not be exactly on the surface. It is nearer
  // to x = 5 than to x = -5 and so chooses that tangent plane.
  request.SetPick({6, 0, 5}, OgmPlane(), false);
  ExpectRoundTrip(part, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), testing::AnyOf(IsPlane({5, 0, 0}, kX), IsPlane({5, 0, 0}, -kX)));
  EXPECT_TRUE(request.GetPlane()->GetDefiningConstraint().IsKindOf<WNxPlaneParallelSurfaceTangentPlane>());
}

TEST_F(SeveralInputPlanes, TwoLinesThatCrossGiveTheirPlane) {
  // The axes run along Y and X and cross at (0, 0, 5), so their plane is z = 5.
  const auto raised = AddFixedAxis(part, {0, 0, 5}, kY);
  const auto across = AddFixedAxis(part, {0, 0, 5}, kX);
  TwoLinePlaneReq request;
  request.SetInput(0, {raised});
  request.SetInput(1, {across});
  ExpectRoundTrip(part, request);
  ASSERT_TRUE(request.GetPlane());
  EXPECT_THAT(request.GetPlane()->GetPlane(), testing::AnyOf(IsPlane({0, 0, 5}, kZ), IsPlane({0, 0, 5}, -kZ)));
  EXPECT_TRUE(request.GetPlane()->GetDefiningConstraint().IsKindOf<WNxLineLineCoplanarPlane>());
}

// Inputs that define no plane must not give one of the kernel's choosing.
TEST_F(SeveralInputPlanes, InputsThatDefineNoPlaneAreRefused) {
  ThreePointPlaneReq inARow;
  // The points are (0, 0, 0), (1, 2, 0) and (2, 4, 0), all on the line y = 2x.
  for (size_t n = 0; n < 3; ++n) inARow.SetInput(n, {AddFixedPoint(part, {n * 1.0, n * 2.0, 0})});
  ExpectRefused(part, inARow, kOperationFailed);

  TwoLinePlaneReq skew;
  skew.SetInput(0, {part.XAxis()});
  // This axis runs along Y at z = 5, while the X axis stays at z = 0, so the two neither meet nor
  // run parallel.
  skew.SetInput(1, {AddFixedAxis(part, {0, 0, 5}, kY)});
  ExpectRefused(part, skew, kOperationFailed);

  TwoPlanePlaneReq same;
  // A plane paired with itself leaves nothing to bisect.
  same.SetInput(0, {part.XYPlane()});
  same.SetInput(1, {part.XYPlane()});
  ExpectRefused(part, same, kOperationFailed);

  PlaneSurfacePlaneReq noTangent;
  noTangent.SetInput(PlaneSurfacePlaneReq::kRefPlane, {part.XYPlane()});
  // The surface is itself flat and square to the reference, so a plane parallel to the reference
  // cuts it and cannot touch it.
  noTangent.SetInput(PlaneSurfacePlaneReq::kSurface, {part.YZPlane()});
  ExpectRefused(part, noTangent, kOperationFailed);

  ThreePointPlaneReq missing;
  // Just the first of three inputs is filled, with a point left over from the row above.
  missing.SetInput(0, {part.Fragment()->GetNodes<WNxPoint3>().front()});
  ExpectRefused(part, missing, kOperationFailed);
  ExpectRefused(part, TwoPlanePlaneReq(), kOperationFailed);
}

TEST_F(SeveralInputPlanes, AnOldBisectorRecordTakesTheSenseFromTheNormals) {
  const auto raised = AddOffsetPlane(part, u"5 cm", part.XYPlane());
  const auto facing = AddFixedPlane(part, OgmPlane({0, 0, 9}, -kZ));
  // The raised plane faces the same way as XY, so its normals are not opposed. The other faces
  // down, so they are.
  for (const auto& [second, opposed] : {std::pair{raised, false}, std::pair{facing, true}}) {
    const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
    const size_t start = part.Transcript().size();
    TwoPlanePlaneReq request;
    request.SetInput(0, {part.XYPlane()});
    request.SetInput(1, {second});
    // Set to the wrong sense on purpose. Once the key is gone, the right answer can only come from
    // comparing the normals.
    request.SetNormalsOpposed(!opposed);
    EXPECT_OK(part.Run(request));
    std::string record = part.Transcript().substr(start);
    part.Undo();
    const std::string key = std::string(" NormalsOpposed=") + (opposed ? "false" : "true");
    // Makes sure the key is there with the wrong value before it is cut out. Otherwise the replay
    // would not test what it is meant to.
    ASSERT_NE(record.find(key), std::string::npos) << record;
    record.erase(record.find(key), key.size());
    ASSERT_FALSE(QHxUtil::GetTranscriptMgr().Replay("Transcript Build=290021000\n" + record, made));
    const auto bisectors = part.Fragment()->GetNodes<WNxPlanePlaneBisectingPlane>();
    ASSERT_EQ(bisectors.size(), 1u);
    EXPECT_EQ(bisectors[0]->AreNormalsOpposed(), opposed);
    // Removes the replayed bisector, so the next round finds exactly one again.
    part.Undo();
  }
}

}  // namespace

namespace {

TEST_F(SeveralInputPlanes, ALineAtAnAngleToAPlaneIsSquareToItByDefault) {
  LinePlanePlaneReq request;
  request.SetInput(LinePlanePlaneReq::kLine, {part.XAxis()});
  request.SetInput(LinePlanePlaneReq::kRefPlane, {part.XYPlane()});
  ExpectRoundTrip(part, request);
  ASSERT_TRUE(request.GetPlane() && request.GetAngleParameter());
  // No angle was given. The plane holds the X axis and stands upright on XY, so its normal lies
  // along Y.
  EXPECT_THAT(request.GetPlane()->GetPlane(), testing::AnyOf(IsPlane({0, 0, 0}, kY), IsPlane({0, 0, 0}, -kY)));
  EXPECT_EQ(WNxUnitUtil::GetRealEqn(*request.GetAngleParameter()), u"90 deg");
  // The equation keeps its text in degrees, while the value is held in radians.
  EXPECT_NEAR(request.GetAngleParameter()->GetValue(), std::numbers::pi / 2, 1e-12);

  // Has the same inputs as the request that worked, so the angle text is the one cause of the
  // refusal.
  LinePlanePlaneReq invalid;
  invalid.SetInput(LinePlanePlaneReq::kLine, {part.XAxis()});
  invalid.SetInput(LinePlanePlaneReq::kRefPlane, {part.XYPlane()});
  invalid.SetAngleStr(u"nonsense +");
  ExpectRefused(part, invalid, kOperationFailed);
}

}  // namespace

namespace {

/// The normal of the plane that a record makes, replayed as if written by `build`, and whether its constraint keeps it
/// facing away from its inputs. The replay is undone again.
std::optional<std::pair<OgmVector3d, bool>> NormalReplayedFrom(const TestPart& part, const std::string& record,
                                                               uint32_t build) {
  // The caller has to undo its own run first, so that these objects describe the part without the
  // plane.
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  if (QHxUtil::GetTranscriptMgr().Replay("Transcript Build=" + std::to_string(build) + "\n" + record, made)) {
    // A failed replay gives no result, and nothing is undone for it.
    return std::nullopt;
  }
  // Relies on the nodes being listed in the order they were made, with the replayed plane last.
  const auto plane = part.Fragment()->GetNodes<WNxPlane>().back();
  const auto constraint = ZObRef<WNxPlaneConstraint>::DynamicCast(plane->GetDefiningConstraint());
  // The normal is copied out before the undo, after which the plane can no longer be read.
  const std::pair result{plane->GetPlane().normal(), constraint && constraint->IsFlipped()};
  part.Undo();
  return result;
}

// Builds before 6025000 wrote planes through points and lines that face the other way, and their records still do.
TEST_F(SeveralInputPlanes, OldRecordsOfPlanesThroughPointsAndLinesFaceTheOtherWay) {
  const auto first = AddFixedPoint(part, {10, 0, 0});
  const auto second = AddFixedPoint(part, {0, 20, 0});
  const auto third = AddFixedPoint(part, {0, 0, 30});
  // The line lies 5 above the reference plane and parallel to it, so the angled plane differs from
  // the reference in place as well as in direction.
  const auto raised = AddFixedAxis(part, {0, 0, 5}, kX);
  auto threePoints = MakeSmart<ThreePointPlaneReq>();
  for (const auto& [n, point] : {std::pair{0, first}, std::pair{1, second}, std::pair{2, third}})
    threePoints->SetInput(n, {point});
  auto twoLines = MakeSmart<TwoLinePlaneReq>();
  twoLines->SetInput(0, {part.XAxis()});
  twoLines->SetInput(1, {part.YAxis()});
  auto pointPlane = MakeSmart<PointPlanePlaneReq>();
  pointPlane->SetInput(0, {first});
  pointPlane->SetInput(1, {part.XYPlane()});
  auto angled = MakeSmart<LinePlanePlaneReq>();
  angled->SetInput(LinePlanePlaneReq::kLine, {raised});
  angled->SetInput(LinePlanePlaneReq::kRefPlane, {part.XYPlane()});
  // Held by their common base, so that one loop can run four types of request.
  const std::array<SmartPtr<KQxCGPlaneRequest>, 4> requests{threePoints, twoLines, pointPlane, angled};
  for (const auto& request : requests) {
    SCOPED_TRACE(ToUtf8(request->GetRequestIdentityString()));
    const size_t start = part.Transcript().size();
    EXPECT_OK(part.Run(*request));
    // Copied by value, since the undo below takes the plane away.
    const OgmVector3d live = request->GetPlane()->GetPlane().normal();
    const std::string record = part.Transcript().substr(start);
    part.Undo();

    // This build is one below the limit and the next one checked is the limit itself, so the same
    // record must change its direction exactly there.
    const auto old = NormalReplayedFrom(part, record, 6024999);
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->first.isEqualTo(-live, WNxGeomUtil::kTolerance));
    // The reversal must be stored in the constraint as well. A normal turned only once would not
    // show there.
    EXPECT_TRUE(old->second);
    const auto later = NormalReplayedFrom(part, record, 6025000);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->first.isEqualTo(live, WNxGeomUtil::kTolerance));
    EXPECT_FALSE(later->second);
  }
}

}  // namespace
