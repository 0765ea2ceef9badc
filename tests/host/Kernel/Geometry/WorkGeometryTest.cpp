/*
 * Checks the constraints that derive points, lines, planes, vectors and coordinate systems from
 * other geometry, along with the states that hold the results. Most tests go through Define, which
 * wires inputs to a fresh state and updates the unit, and then compare the state with values
 * worked out by hand. Others move an input with Move and look at what follows: new values,
 * sickness that spreads downstream, or an undo that restores the graph. The last tests cover shape
 * queries on modeler faces and the flipping of plane constraints.
 */
#include "host/Database/ZObStream.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Reopened.h"

namespace {

using testing::Optional;

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

struct WorkGeometry : testing::Test {
  ZObRef<WNxPoint3> Point(double x, double y, double z) { return fragment->New<WNxPoint3>(OgmPoint3d(x, y, z)); }
  ZObRef<WNxLine3> Line(const OgmPoint3d& point, const OgmVector3d& direction) {
    return fragment->New<WNxLine3>(OgmLine3d(point, direction));
  }
  ZObRef<WNxPlane> Plane(const OgmPoint3d& point, const OgmVector3d& normal) {
    return fragment->New<WNxPlane>(OgmPlane(point, normal));
  }
  ZObRef<WNxReal> Real(double value) { return fragment->New<WNxReal>(value); }

  /// A new state that a new constraint on `inputs` has computed.
  template <class State, class Constraint>
  ZObRef<State> Define(const auto&... inputs) {
    // The state starts without a computed value and goes last in the constraint's arguments, after
    // the inputs in the order the constructor wants them. Update then fills it in, so callers may
    // read the result at once.
    const auto state = fragment->New<State>();
    fragment->New<Constraint>(inputs..., state);
    EXPECT_OK(unit->Update());
    return state;
  }
  template <class Constraint>
  OgmPoint3d PointOf(const auto&... inputs) {
    return Define<WNxPoint3, Constraint>(inputs...)->GetPoint();
  }
  template <class Constraint>
  OgmLineSeg3d LineOf(const auto&... inputs) {
    return Define<WNxLine3, Constraint>(inputs...)->GetLine3();
  }
  template <class Constraint>
  OgmPlane PlaneOf(const auto&... inputs) {
    return Define<WNxPlane, Constraint>(inputs...)->GetPlane();
  }

  // Marks the geometry after changing it and returns the result of Update instead of checking it,
  // because some callers expect the move to turn nodes sick.
  HBxResult Move(ZObRef<WNxGeometry3> geometry, const OgmVector3d& offset) {
    geometry->TransformBy(OgmMatrix3d::translation(offset));
    geometry->MarkEdited();
    return unit->Update();
  }

  HBxResultSuspendUserMessages messages;
  ZObDatabase database;
  ZObRef<WNxComponent> unit = ZObNew<WNxComponent>(database.MainSegment(), u"Unit");
  ZObRef<WNxFragment> fragment = unit->GetFragment();
};

TEST_F(WorkGeometry, FollowsItsInputsTurnsSickAndIsHealedByUndo) {
  // The three points give the plane x + y + z = 6. Cutting it with x = 1 and then y = 2 leaves z =
  // 3, hence (1, 2, 3).
  const auto corner = Point(0, 0, 6);
  const auto slope = Define<WNxPlane, WNxPointPointPointCoplanarPlane>(Point(6, 0, 0), Point(0, 6, 0), corner);
  const auto axis = Define<WNxLine3, WNxPlanePlaneIntersectionLine>(slope, Plane({1, 0, 0}, kX));
  const auto point = Define<WNxPoint3, WNxCurveSurfaceIntersectionPoint>(axis, Plane({0, 2, 0}, kY), OgmPoint3d());
  EXPECT_THAT(point->GetPoint(), IsPoint(1, 2, 3));

  // With the corner at (0, 0, 12) the plane becomes 2x + 2y + z = 12, so at x = 1 and y = 2 the
  // point rises to z = 6.
  EXPECT_OK(Move(corner, {0, 0, 6}));
  EXPECT_THAT(slope->GetPlane(), IsPlane({0, 0, 12}, {2, 2, 1}));
  EXPECT_THAT(axis->GetLine3(), IsLine({1, 5, 0}, {0, 1, -2}));
  EXPECT_THAT(point->GetPoint(), IsPoint(1, 2, 6));
  // Taken after the update and before the transaction, so it is the exact state that the undo has
  // to bring back.
  const auto healthy = database.Dump();

  ZObTxn txn;
  // This puts the corner at (3, 3, 0), on the straight line between (6, 0, 0) and (0, 6, 0). Three
  // points in a line fix no plane, so the first constraint fails and the two states behind it turn
  // sick as well.
  EXPECT_EQ(Move(corner, {3, 3, -12}), kNodesTurnedSick);
  // The failed update is committed like a good one, which makes the move and the sickness it
  // caused a single step for Undo.
  txn.Commit();
  EXPECT_EQ(slope->GetDefiningConstraint()->GetDiagnosis(), kNoSuchPlane);
  EXPECT_TRUE(slope->IsSick() && axis->IsSick() && point->IsSick());
  // A sick state keeps its last good value.
  EXPECT_THAT(point->GetPoint(), IsPoint(1, 2, 6));
  Reopened(database);

  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_TRUE(slope->IsHealthy() && axis->IsHealthy() && point->IsHealthy());
  EXPECT_EQ(database.Dump(), healthy);
}

// The inputs are placed off the origin and off symmetry where that matters, so that swapped inputs
// or a reversed sign would give a different answer.
TEST_F(WorkGeometry, EachConstraintReadsItsInputsInOrder) {
  const auto point = Point(3, 4, 7);
  const auto line = Line({0, 1, 2}, {1, 0, 1});
  const auto floor = Plane({0, 0, 1}, kZ);
  const auto circle = fragment->New<WNxCircle3>(OgmCircArc3d({0, 0, 7}, kZ, 5));
  const auto ball = fragment->New<WNxSphere>(OgmSphere(5, {0, 0, 7}));
  const auto ring = fragment->New<WNxTorus>(OgmTorus(4, 1, {1, 2, 3}, kY));

  EXPECT_THAT(PointOf<WNxPointCopyPoint>(point), IsPoint(3, 4, 7));
  // The first line is (t, 1, 2 + t). It meets the upright one at x = 4, so t = 4 and z = 6.
  EXPECT_THAT(PointOf<WNxCurveCurveIntersectionPoint>(line, Line({4, 1, 0}, kZ)), IsPoint(4, 1, 6));
  EXPECT_THAT(PointOf<WNxPlanePlanePlaneIntersectionPoint>(floor, Plane({2, 0, 0}, kX), Plane({}, kY)),
              IsPoint(2, 0, 1));
  EXPECT_THAT(PointOf<WNxSphereCenterPoint>(ball), IsPoint(0, 0, 7));
  EXPECT_THAT(PointOf<WNxTorusCenterPoint>(ring), IsPoint(1, 2, 3));
  EXPECT_THAT(PointOf<WNxCurveArcCenterPoint>(circle), IsPoint(0, 0, 7));
  // The parameter is a fraction of the full turn, not an angle: 0.25 is a quarter of the way
  // round, from (5, 0, 7) to (0, 5, 7).
  EXPECT_THAT(PointOf<WNxCurvePoint>(circle, Real(0.25)), IsPoint(0, 5, 7));
  // A half circle of radius 1 closed by its diameter. The centre is that of the edges weighted by
  // length, not of the area: the arc has length pi and mean height 2 / pi, the diameter has length
  // 2 and height 0, which gives 2 / (pi + 2).
  const ZObRefVect<WNxCurve3> letterD{fragment->New<WNxCircle3>(OgmCircArc3d({}, kZ, kX, 1, 0, kPi)),
                                      fragment->New<WNxLine3>(OgmLineSeg3d({-1, 0, 0}, kX * 2))};
  EXPECT_THAT(PointOf<WNxLoopEdgesCenterPoint>(letterD), IsPoint(0, 2 / (kPi + 2), 0));

  EXPECT_THAT(LineOf<WNxLineCopyLine>(line), IsLine({0, 1, 2}, {1, 0, 1}));
  EXPECT_THAT(LineOf<WNxPointPointColinearLine>(point, Point(3, 4, 0)), IsLine({3, 4, 0}, -kZ));
  EXPECT_THAT(LineOf<WNxPointPlaneNormalLine>(point, floor), IsLine({3, 4, 0}, kZ));
  // At (3, 4, 7) the normal of the ball points away from its centre (0, 0, 7), so the line passes
  // through that centre along (3, 4, 0).
  EXPECT_THAT(LineOf<WNxPointSurfaceNormalLine>(point, ball), IsLine({0, 0, 7}, {3, 4, 0}));
  // Whatever the name suggests, the expected line runs through the point parallel to the input
  // line.
  EXPECT_THAT(LineOf<WNxPointLineNormalLine>(point, line), IsLine({3, 4, 7}, {1, 0, 1}));
  EXPECT_THAT(LineOf<WNxLinePlaneProjectLine>(line, floor), IsLine({0, 1, 1}, kX));
  EXPECT_THAT(LineOf<WNxSurfaceRevolutionAxisLine>(ring), IsLine({1, 0, 3}, kY));
  EXPECT_THAT(LineOf<WNxLoopNormalLine>(circle), IsLine({}, kZ));

  EXPECT_THAT(PlaneOf<WNxPlaneCopyPlane>(floor), IsPlane({0, 0, 1}, kZ));
  EXPECT_THAT(PlaneOf<WNxPlaneFlipNormalPlane>(floor, fragment->New<WNxBool>(true)), IsPlane({0, 0, 1}, -kZ));
  // The offset is signed along the normal: 1 - 3 puts the plane at z = -2.
  EXPECT_THAT(PlaneOf<WNxPlaneOffsetPlane>(floor, Real(-3)), IsPlane({0, 0, -2}, kZ));
  // The floor's normal is turned about the line's direction by the right-hand rule: a quarter turn
  // about X takes Z to -Y.
  EXPECT_THAT(PlaneOf<WNxLinePlaneAnglePlane>(Line({0, 2, 0}, kX), floor, Real(kHalfPi)), IsPlane({0, 2, 0}, -kY));
  // The normal is the cross product of the directions in input order: (1, 0, 1) x (0, 0, 1) = (0,
  // -1, 0). Swapping the lines would turn it round.
  EXPECT_THAT(PlaneOf<WNxLineLineCoplanarPlane>(line, Line({4, 1, 0}, kZ)), IsPlane({0, 1, 0}, -kY));
  // Two planes have two bisectors. With true the normal is the difference of the input normals, Z
  // - X, and the plane passes through their common line at x = 0, z = 1.
  EXPECT_THAT(PlaneOf<WNxPlanePlaneBisectingPlane>(floor, Plane({}, kX), true), IsPlane({0, 0, 1}, {-1, 0, 1}));
  EXPECT_THAT(PlaneOf<WNxPointPlaneParallelPlane>(point, floor), IsPlane({0, 0, 7}, kZ));
  EXPECT_THAT(PlaneOf<WNxPointLineNormalPlane>(point, line), IsPlane({3, 4, 7}, {1, 0, 1}));
  // The circle's tangent at (3, 4, 7) is (-4, 3, 0). It is square to the radius, so the plane also
  // contains the origin used in the expectation.
  EXPECT_THAT(PlaneOf<WNxPointCurveNormalPlane>(point, circle), IsPlane({}, {-4, 3, 0}));
  EXPECT_THAT(PlaneOf<WNxPointSurfaceTangentPlane>(point, ball), IsPlane({3, 4, 0}, {3, 4, 0}));
  EXPECT_THAT(PlaneOf<WNxTorusMidPlane>(ring), IsPlane({0, 2, 0}, kY));
  // The plane takes the z axis of the placement as its normal, which is world X here.
  const auto placement = fragment->New<WNxTransform>(OgmMatrix3d::coordSystem({5, 0, 0}, kY, kZ, kX));
  EXPECT_THAT(PlaneOf<WNxTransformPlane>(placement), IsPlane({5, 0, 0}, kX));

  // The flag reverses the normal of the floor.
  EXPECT_THAT((Define<WNxVector3, WNxPlaneVectorId>(floor, true)->GetVector()), IsVector(-kZ));
  EXPECT_THAT((Define<WNxVector3, WNxLineVectorId>(Line({}, kY * 3))->GetVector()), IsVector(kY));
  Reopened(database);
}

// The line y = 3 meets the radius 5 tube at x = 4 and x = -4, and the tangent planes come in pairs
// too. The pick settles which one is meant when the constraint is made.
TEST_F(WorkGeometry, KeepsItsBranchWhenEverythingMovesPastThePick) {
  const auto tube = fragment->New<WNxCylinder>(OgmCylinder(5, {}, kZ));
  // The tangent at (4, 3) is 4x + 3y = 25, which crosses x = 0 at y = 25 / 3, so a line standing
  // there gives that exact tangent plane.
  const auto upright = Line({0, 25.0 / 3, 0}, kZ);
  const auto hoop = fragment->New<WNxCircle3>(OgmCircArc3d({}, kZ, 5));
  const OgmPoint3d pick(5, 1, 0);
  const OgmPoint2d param = tube->GetSurface()->paramOf(pick);
  const auto pierced = Define<WNxPoint3, WNxCurveSurfaceIntersectionPoint>(Line({0, 3, 0}, kX), tube, pick);
  const auto cut = Define<WNxPoint3, WNxCurveSurfaceIntersectionPoint>(hoop, Plane({0, 3, 0}, kY), pick);
  const auto beside = Define<WNxPlane, WNxPlaneParallelSurfaceTangentPlane>(Plane({}, kX), tube, param);
  const auto leaning = Define<WNxPlane, WNxLineSurfaceTangentPlane>(upright, tube, param);

  // After moving by 100 the candidates are x = 96 and x = 104, and the old pick at x = 5 is now
  // nearer to the wrong one. Choosing by distance to the pick again would therefore jump. Each
  // move also updates by itself, so the constraints have to cope with steps where only part of the
  // geometry has moved.
  for (const ZObRef<WNxGeometry3>& moved : ZObRefVect<WNxGeometry3>{tube, upright, hoop})
    EXPECT_OK(Move(moved, kX * 100));
  EXPECT_THAT(pierced->GetPoint(), IsPoint(104, 3, 0));
  EXPECT_THAT(cut->GetPoint(), IsPoint(104, 3, 0));
  EXPECT_THAT(beside->GetPlane(), IsPlane({105, 0, 0}, kX));
  EXPECT_THAT(leaning->GetPlane(), IsPlane({104, 3, 0}, {4, 3, 0}));
}

TEST_F(WorkGeometry, IsSickWithoutAnInput) {
  const auto plane = Plane({0, 0, 9}, kZ);
  // A constraint may be built with a null input. The lack is reported only by Update, and the
  // output keeps the value it had.
  const auto offset = fragment->New<WNxPlaneOffsetPlane>(Plane({}, kX), nullptr, plane);
  EXPECT_EQ(unit->Update(), kNodesTurnedSick);
  EXPECT_EQ(offset->GetDiagnosis(), kGeometryInputMissing);
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 9}, kZ));
}

TEST_F(WorkGeometry, StatesHoldOnlyTheirKind) {
  const auto plane = Plane({}, kX);
  // A surface or curve of another kind is refused with false, and the plane below is unchanged by
  // the attempt.
  EXPECT_FALSE(plane->SetSurface(OgmSphere()));
  EXPECT_FALSE(Line({}, kX)->SetCurve(OgmCircArc3d()));
  EXPECT_THAT(plane->GetPlane(), IsPlane({}, kX));

  OQxBODY cylinder;
  ASSERT_OK(oqx::create_cylinder({}, 2, 30, QFxFeatureId(1), cylinder));
  // A multiset sorts the kinds, so the check doesn't depend on the order in which the modeler
  // lists the faces. The round side arrives as kGenCone.
  std::multiset<WNxGeometry::GeomEnum> kinds;
  for (const auto& face : oqx::get_all_faces(cylinder))
    kinds.insert(WNxSurfaceFactory(fragment, face)->GetGeometryEnum());
  using enum WNxGeometry::GeomEnum;
  EXPECT_THAT(kinds, testing::ElementsAre(kPlane, kPlane, kGenCone));
  // Whichever edge the modeler returns will do, since both edges of a cylinder are circles.
  EXPECT_TRUE(WNxCurveFactory(fragment, oqx::get_edge(cylinder)).IsExactly<WNxCircle3>());
}

TEST_F(WorkGeometry, WorkFeaturesAreNumberedAndOutliveTheirUsers) {
  const auto work = Plane({}, kX), helper = Plane({}, kY), second = Plane({}, kZ);
  work->MarkAsWorkPlane();
  second->MarkAsWorkPlane();
  // The helper was made in between but never marked, so it takes no number.
  EXPECT_EQ(second->GetBrowserLabel(), u"Work Plane2");
  EXPECT_TRUE(work->IsTopLevelWorkGeometry());

  // The line goes, and with it the helper that only it used. The marked plane stays although
  // nothing uses it any more.
  WNxFeatureUtil::DeleteNodes({Define<WNxLine3, WNxPlanePlaneIntersectionLine>(work, helper)}, true);
  EXPECT_TRUE(work);
  EXPECT_FALSE(helper);
}

TEST_F(WorkGeometry, CoordinateSystemCarriesItsPlanesAndAxes) {
  const auto origin = Point(1, 1, 1);
  // The x direction is given as a constraint, not as the point itself. It defines the point (1, 9,
  // 1), so from the origin (1, 1, 1) the x axis is world Y.
  const auto towardsX = Define<WNxPoint3, WNxPointCopyPoint>(Point(1, 9, 1))->GetDefiningConstraint();
  const auto shift = Real(2), turn = Real(0);
  const auto placement = fragment->New<WNxUCSOffsetPlacement>(origin, towardsX, nullptr, Point(1, 5, 7), shift, Real(0),
                                                              Real(0), Real(0), Real(0), turn);
  const auto ucs = fragment->New<WNxUCS>(placement);
  ucs->SetPlaneYZ(fragment->New<WNxPlane>());
  ucs->SetAxisY(fragment->New<WNxLine3>());
  ucs->SetOrigin(fragment->New<WNxPoint3>());
  ucs->SetUCSName(u"Jig");
  // The last point lies at (0, 4, 6) from the origin; taking out its part along Y leaves world Z
  // for the z axis, and y = Z x Y = -X. The shift of 2 runs along the new x axis and moves the
  // origin to (1, 3, 1).
  EXPECT_THAT(ucs->GetTransform(), IsMatrix(OgmMatrix3d::coordSystem({1, 3, 1}, kY, -kX, kZ)));
  EXPECT_EQ(ucs->GetPlaneYZ()->GetBrowserLabel(), u"Jig: YZ Plane");

  // A shift of 4 puts the origin at (1, 5, 1). The quarter turn about z takes the x axis from Y to
  // -X, which is the YZ plane's normal, and the y axis from -X to -Y.
  shift->EditValue(4);
  turn->EditValue(kHalfPi);
  EXPECT_OK(unit->Update());
  EXPECT_THAT(ucs->GetOrigin()->GetPoint(), IsPoint(1, 5, 1));
  EXPECT_THAT(ucs->GetPlaneYZ()->GetPlane(), IsPlane({1, 0, 0}, -kX));
  // The axis is a segment reaching one unit to either side of the origin, and its order of ends
  // shows the direction -Y.
  EXPECT_THAT(ucs->GetAxisY()->GetLine3(), IsSegment({1, 6, 1}, {1, 4, 1}));

  // This point is computed from the placement itself, so it can't also feed it. The refusal must
  // leave the old origin wired in, or the next move would have no effect.
  EXPECT_EQ(placement->SetOrigin(ucs->GetOrigin()), kGraphCycle);
  // The origin lands on (1, 9, 1), the very point that gives the x direction, and no direction is
  // left between them.
  EXPECT_EQ(Move(origin, kY * 8), kNodesTurnedSick);
  EXPECT_TRUE(ucs->GetAxisY()->IsSick());
  Reopened(database);
}

TEST_F(WorkGeometry, OffsetAnglesRebuildTheirMatrix) {
  // Angles to matrix and back must give the same three numbers. In the last set the middle angle
  // is a quarter turn, where the other two turn about the same axis and only their combination is
  // fixed; the extraction is expected to put it all in the first and leave the third at 0.
  for (const OgmVector3d& angles : {OgmVector3d(0.3, -1.2, 2.5), OgmVector3d(-3, 0, 0), OgmVector3d(0.4, kHalfPi, 0)}) {
    const auto placement = fragment->New<WNxUCSOffsetPlacement>(
        nullptr, nullptr, nullptr, nullptr, Real(1), Real(2), Real(3), Real(angles.x), Real(angles.y), Real(angles.z));
    EXPECT_THAT(WNxUCSOffsetPlacement::ExtractAnglesFromMatrix(placement->GetOffsetTransform()), IsVector(angles));
  }
}

TEST(FaceShapes, HaveACentreWhenRoundOrRectangular) {
  // Corners become a closed wire, which is then covered in place to give a body with a face. The
  // corners must lie in one plane.
  const auto sheet = [](std::vector<OgmPoint3d> corners) {
    OQxBODY body;
    EXPECT_OK(oqx::build_polygon(corners, body));
    EXPECT_OK(oqx::cover_wires(body, body));
    return oqx::get_face(body);
  };
  // A 5 by 10 rectangle turned in its plane: the sides (4, 3) and (-6, 8) have dot product 0. The
  // centre is the middle of a diagonal, (0, 0) to (-2, 11).
  const OQxFACE turned = sheet({{0, 0, 1}, {4, 3, 1}, {-2, 11, 1}, {-6, 8, 1}});
  EXPECT_THAT(WNxGeomUtil::IsPlanarFaceRectangular(turned), Optional(IsPoint(-1, 5.5, 1)));
  // Opposite sides are equal here, but (4, 0) and (1, 3) aren't square to each other, so equal
  // sides alone must not pass.
  EXPECT_FALSE(WNxGeomUtil::IsPlanarFaceRectangular(sheet({{0, 0, 0}, {4, 0, 0}, {5, 3, 0}, {1, 3, 0}})));
  EXPECT_FALSE(WNxGeomUtil::IsPlanarFaceCircular(turned));

  OQxBODY cone;
  // The top radius is 0, so the only flat face is the base disc, centred where the translation
  // puts it.
  ASSERT_OK(oqx::create_cone(OgmMatrix3d::translation({1, 2, 3}), 2, 0, 5, QFxFeatureId(1), cone));
  std::vector<OgmPoint3d> centers;
  for (const OQxFACE& face : oqx::get_all_faces(cone)) {
    if (const auto center = WNxGeomUtil::IsPlanarFaceCircular(face)) centers.push_back(*center);
  }
  EXPECT_THAT(centers, testing::ElementsAre(IsPoint(1, 2, 3)));
}

}  // namespace

namespace {

TEST_F(WorkGeometry, AFlippedPlaneConstraintFacesTheOtherWay) {
  const auto floor = Plane({0, 0, 1}, kZ);
  const auto plane = fragment->New<WNxPlane>();
  const auto copy = fragment->New<WNxPlaneCopyPlane>(floor, plane);
  // Flipped before the first Update, so the constraint has to apply the flip from its first
  // compute.
  copy->Flip();
  EXPECT_OK(unit->Update());
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 1}, -kZ));
  EXPECT_TRUE(Reopened(database));

  copy->Flip();
  EXPECT_OK(unit->Update());
  EXPECT_THAT(plane->GetPlane(), IsPlane({0, 0, 1}, kZ));
  // A file from before planes could be flipped holds the rule of the axes alone, and loads as it was.
  const auto old = ZObOldRevision::Of<WNxPlaneConstraint>(
      0, [](const WNxPlaneConstraint& constraint, ZObStream& stream) { stream.Write(constraint.GetAxesRule()); });
  EXPECT_TRUE(Reopened(database));
}

}  // namespace
