/*
 * Runs requests that define work axes, planes and points on solids, sketches, an assembly and a
 * mesh, and checks the geometry that results or the code of the refusal. A test fills a request
 * with inputs, then either passes it to Made, which runs it and reads back the feature, or expects
 * it to be refused. Many tests go on with the same request object and replace just one input, so
 * the order of the steps within a test matters. Redefinition is tested by giving a request an
 * existing feature to edit. The fixtures build on one another: an empty part, then a block in it,
 * then a mesh of that block.
 */
#include "app/Requests/KestraleModelRequests.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxTopology.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

// Matches a line of either direction, so it pins the position but not the sense. Where the sign is
// part of what is tested, IsLine is used instead.
auto IsLineAlong(const OgmPoint3d& point, const OgmVector3d& way) {
  return AnyOf(IsLine(point, way), IsLine(point, -way));
}
auto IsPlaneAcross(const OgmPoint3d& point, const OgmVector3d& way) {
  return AnyOf(IsPlane(point, way), IsPlane(point, -way));
}

// Holds a new part for each test. The members are initialised in the order they are declared, so
// the part must stay above the two references taken from it.
class Definitions : public testing::Test {
 protected:
  /// Runs the request, with undo, redo and saving, and gives the geometry of its feature. It has no record to replay.
  auto Made(auto&& request) {
    {
      // The inner block limits the guard to the run of the request; it ends before the geometry is
      // read.
      const ZPxSuspendTranscriptWrites unrecorded;
      ExpectUndoable(part, request);
    }
    // The getter that the request type has picks the branch at compile time, and the other
    // branches are discarded, which lets each one return a different type. A request with neither
    // GetAxis nor GetPlane must have GetPoint.
    if constexpr (requires { request.GetAxis(); }) {
      // A request that made no feature gives default geometry here, so the caller's matcher
      // reports a mismatch instead of the test dereferencing null.
      return request.GetAxis() ? request.GetAxis()->GetLine3() : OgmLineSeg3d();
    } else if constexpr (requires { request.GetPlane(); }) {
      return request.GetPlane() ? request.GetPlane()->GetPlane() : OgmPlane();
    } else {
      return request.GetPoint() ? request.GetPoint()->GetPoint() : OgmPoint3d();
    }
  }

  TestPart part;
  const ZObRef<WNxPart> owner = part.Part();
  const ZObRef<WNxBody> body = part.Body();
};

// The block reaches from the origin to (10, 20, 30): top at z = 30, right at x = 10, back at y =
// 20. Edges are named by their midpoints, so (10, 20, 15) is the upright edge at the far corner.
class OnBlock : public Definitions {
 protected:
  const TestBlock block = part.AddBlock();
};

// The definitions leave no record, so they are undone, redone, saved and opened; the edit of the parameter and the
// update are also replayed.
TEST_F(OnBlock, APointFollowsAnOffsetPlaneThatFollowsItsParameter) {
  JTxOffsetPlane offset(owner, u"5 cm");
  offset.SetInputPlane(body, block.Top());
  // The top is at z = 30 and faces up, so 5 cm along its normal gives 35.
  EXPECT_THAT(Made(offset), IsPlane({0, 0, 35}, kZ));
  const auto plane = offset.GetPlane();
  // The drawn plane is a tenth larger than the face it is based on: 10 by 20 becomes 11 by 22,
  // which is 0.5 and 1 more on each side.
  EXPECT_THAT(DrawnBox(plane), IsBox({-0.5, -1, 35}, {10.5, 21, 35}));
  EXPECT_THAT(DrawnBox(plane).Diagonal(), IsVector(11, 22, 0));
  // The parameter is reached through the constraint that defines the plane; its name is what the
  // dimension edit below needs.
  const auto parameter = ZObRef<WNxPlaneOffsetPlane>::DynamicCast(plane->GetDefiningConstraint())->GetOffset();

  JTxPointFrom3Planes corner(owner);
  corner.SetInputPlane1(plane);
  corner.SetInputPlane2(body, block.Right());
  corner.SetInputPlane3(body, block.Back());
  EXPECT_THAT(Made(corner), IsPoint(10, 20, 35));
  // Of the three inputs only the plane is a work feature, so it alone is listed under the point;
  // the two faces are not.
  EXPECT_THAT(WNxBrowserUtil::GetBrowserChildren(corner.GetPoint()), ElementsAre(plane));

  // Taken before the edit, so the loop below can undo back to this state however many steps the
  // edit and the update leave.
  const size_t steps = ZObTxnMgr::UndoCount();
  ExpectRoundTrip(part, VYxSetDimensionRequest(parameter->GetName(), u"8 cm"));
  ExpectRoundTrip(part, ZPxUpdateModelRequest());
  // The corner was built on the plane and not on its height, so the new offset moves it to 30 + 8
  // = 38.
  EXPECT_THAT(corner.GetPoint()->GetPoint(), IsPoint(10, 20, 38));
  EXPECT_THAT(DrawnBox(corner.GetPoint()).Center(), IsPoint(10, 20, 38));
  while (ZObTxnMgr::UndoCount() > steps) part.Undo();
  EXPECT_THAT(corner.GetPoint()->GetPoint(), IsPoint(10, 20, 35));
  EXPECT_THAT(DrawnBox(plane).Center(), IsPoint(5, 10, 35));
}

TEST_F(OnBlock, ARedefinedAxisKeepsItsIdentityAndLosesItsOldInputs) {
  JTxAxisFrom2Planes crossing(owner);
  crossing.SetInputPlane1(body, block.Top());
  crossing.SetInputPlane2(body, block.Bottom());
  // Top and bottom are parallel and have no line in common.
  ExpectRefused(part, crossing, kAxisFrom2PlanesFailed);

  const auto side = AddFixedPlane(part, {{4, 0, 0}, kX});
  crossing.SetInputPlane2(side);
  // The plane x = 4 meets the top, z = 30, in a line along Y.
  EXPECT_THAT(Made(crossing), IsLineAlong({4, 0, 30}, kY));
  const auto axis = crossing.GetAxis();
  const auto node = SceneOf<KQxWorkaxisNode>(axis);
  // Kept to show below that the old constraint is deleted: this reference is not assigned again,
  // so it can turn false only because its target is gone.
  const auto definition = axis->GetDefiningConstraint();

  JTxAxisFrom2Points diagonal(owner);
  diagonal.SetInputPoint1(body, part.VertexAt({0, 0, 0}));
  diagonal.SetInputPoint2(AddFixedPoint(part, {0, 0, 0}));
  diagonal.SetEditAxis(axis);
  // The corner and the fixed point are both at the origin, and two equal points give no direction.
  // The axis under edit must survive this refusal, as the next request redefines it.
  ExpectRefused(part, diagonal, kAxisFrom2PointsFailed);
  // An edge given as a point stands for its midpoint, here (10, 20, 15).
  diagonal.SetInputPoint2(body, part.EdgeAt({10, 20, 15}));
  // With an axis to edit, the request goes by the text of the redefinition instead of that of the
  // creation.
  EXPECT_EQ(diagonal.GetRequestIdentityString(), kRedefineAxisFrom2Points.Text());
  EXPECT_THAT(Made(diagonal), IsSegment({0, 0, 0}, {10, 20, 15}));
  EXPECT_EQ(diagonal.GetAxis(), axis);
  // The scene node must be the same object as before, so the redefinition updates the drawing and
  // does not replace it.
  EXPECT_EQ(SceneOf<KQxWorkaxisNode>(axis), node);
  EXPECT_FALSE(definition);
  // The fixed plane was an input of the old definition. Once the axis no longer uses it, it must
  // stand on its own in the browser again.
  EXPECT_FALSE(WNxBrowserUtil::GetBrowserParent(side));
}

TEST_F(OnBlock, RedefinesAPlaneThatAFeatureStandsOn) {
  const auto plane = AddOffsetPlane(part, u"0", body, block.Top());
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] {
    const TestSketch drawing(plane);
    drawing.Circle({0, 0}, 1);
    sketch = drawing.Sketch();
  });
  part.AddExtrusion(sketch, 2);

  // The bottom faces down, so a positive offset of 3 cm leads to z = -3 and the plane is turned
  // over.
  JTxOffsetPlane lower(owner, u"3 cm");
  lower.SetInputPlane(body, block.Bottom());
  lower.SetEditPlane(plane);
  EXPECT_THAT(Made(lower), IsPlane({0, 0, -3}, -kZ));
  // The extrusion follows the plane and its new normal: it starts at -3 and goes 2 further down,
  // to -5.
  EXPECT_NEAR(part.Part()->GetBounds().min.z, -5, 1e-4);

  lower.SetInputPlane(sketch);
  // The sketch lies on the very plane being edited, so taking it as the base would make the plane
  // depend on itself.
  ExpectRefused(part, lower, kOffsetPlaneFailed);
}

TEST_F(OnBlock, Axes) {
  JTxAxisFromLineReq onEdge(owner);
  onEdge.SetInputLine(body, part.EdgeAt({10, 20, 15}));
  EXPECT_THAT(Made(onEdge), IsLineAlong({10, 20, 0}, kZ));

  JTxAxisFromLinePlane shadow(owner);
  shadow.SetInputLine(onEdge.GetAxis());
  shadow.SetInputPlane(body, block.Top());
  // The edge is perpendicular to the top, so its projection there is a single point and no line.
  ExpectRefused(part, shadow, kAxisFromLinePlaneFailed);
  shadow.SetInputPlane(part.YZPlane());
  // Projected on x = 0, the edge through (10, 20) becomes the line through (0, 20), still along Z.
  EXPECT_THAT(Made(shadow), IsLineAlong({0, 20, 0}, kZ));
  EXPECT_THAT(WNxBrowserUtil::GetBrowserChildren(shadow.GetAxis()), ElementsAre(onEdge.GetAxis()));

  JTxAxisFromLinePoint parallel(owner);
  parallel.SetInputLine(part.XAxis());
  parallel.SetInputPoint(body, part.VertexAt({0, 20, 30}));
  EXPECT_THAT(Made(parallel), IsLine({0, 20, 30}, kX));

  JTxAxisFromPointPlane normal(owner);
  normal.SetInputPoint(body, part.EdgeAt({5, 0, 0}));
  normal.SetInputPlane(body, block.Front());
  // The midpoint of the edge is the start, and the outward normal of the front face, -Y, gives the
  // direction, so the sign is checked here.
  EXPECT_THAT(Made(normal), IsLine({5, 0, 0}, -kY));
}

TEST_F(OnBlock, Planes) {
  JTxPlaneFromLinePlaneAngleReq turned(owner, u"90");
  turned.SetInputLine(part.XAxis());
  turned.SetInputPlane(body, block.Top());
  // Turning the normal +Z of the top by 90 degrees about the X axis gives -Y, and the plane passes
  // through the axis itself.
  EXPECT_THAT(Made(turned), IsPlane({}, -kY));

  JTxPlaneFrom2Lines lines(owner);
  lines.SetInputLine1(part.ZAxis());
  lines.SetInputLine2(body, part.EdgeAt({5, 20, 0}));
  // The edge at (5, 20, 0) runs along X at y = 20 and so is skew to the Z axis; no plane holds
  // both.
  ExpectRefused(part, lines, kPlaneFrom2LinesFailed);
  lines.SetInputLine2(body, part.EdgeAt({10, 20, 15}));
  // The two lines are parallel. The plane contains the direction (10, 20, 0), and 2 * 10 - 1 * 20
  // = 0 confirms the normal.
  EXPECT_THAT(Made(lines), IsPlaneAcross({}, {2, -1, 0}));

  JTxPlaneFrom3Points points(owner);
  points.SetInputPoint1(body, part.VertexAt({0, 0, 30}));
  points.SetInputPoint2(body, part.EdgeAt({5, 0, 30}));
  points.SetInputPoint3(body, part.VertexAt({10, 0, 30}));
  // The midpoint of an edge and its two ends lie on one line, which leaves the plane undetermined.
  ExpectRefused(part, points, kPlaneFrom3PointsFailed);
  points.SetInputPoint3(body, part.VertexAt({0, 20, 30}));
  EXPECT_THAT(Made(points), IsPlane({0, 0, 30}, kZ));
  // The drawing covers the three points and not the whole face: they span 5 by 20, and a tenth
  // more gives 5.5 by 22.
  EXPECT_THAT(DrawnBox(points.GetPlane()), IsBox({-0.25, -1, 30}, {5.25, 21, 30}));

  const auto point = AddFixedPoint(part, {1, 2, 3});
  JTxPlaneFromPointLine square(owner);
  square.SetInputPoint(point);
  square.SetInputLine(part.YAxis());
  EXPECT_THAT(Made(square), IsPlane({1, 2, 3}, kY));
  EXPECT_THAT(DrawnBox(square.GetPlane()).Diagonal(), IsVector(2.2, 0, 2.2));

  JTxPlaneFromPointCurve toCurve(owner);
  toCurve.SetInputPoint(point);
  toCurve.SetInputCurve(body, part.EdgeAt({5, 0, 0}));
  EXPECT_THAT(Made(toCurve), IsPlaneAcross({1, 2, 3}, kX));

  JTxPlaneFromPointPlane parallel(owner);
  parallel.SetInputPoint(point);
  parallel.SetInputPlane(body, block.Bottom());
  EXPECT_THAT(Made(parallel), IsPlane({1, 2, 3}, -kZ));
}

TEST_F(OnBlock, ThePickPointChoosesAmongTheBisectors) {
  JTxPlaneFrom2Planes between(owner);
  between.SetInputPlane1(body, block.Top());
  between.SetInputPlane2(body, block.Bottom());
  // Parallel planes have a single middle plane, halfway between 0 and 30, so no pick point is
  // needed.
  EXPECT_THAT(Made(between), IsPlaneAcross({0, 0, 15}, kZ));

  between.SetInputPlane2(body, block.Right());
  // Top and right cross, which gives two bisectors, and without a pick point nothing chooses
  // between them.
  ExpectRefused(part, between, kPlaneFrom2PlanesFailed);
  between.SetPickPoint({5, 5, 30});
  // This point is 0 from the top but 5 from the right face, so it lies on neither bisector.
  ExpectRefused(part, between, kPointInputMissing);
  // Both points are 1 away from z = 30 and 1 away from x = 10, but on different sides of the right
  // face, so each lies on a different bisector and both choices are tested.
  for (const OgmPoint3d pick : {OgmPoint3d(9, 0, 29), OgmPoint3d(11, 0, 29)}) {
    between.SetPickPoint(pick);
    EXPECT_TRUE(Made(between).isOn(pick, kGeometryTolerance)) << pick;
  }
}

TEST_F(OnBlock, Points) {
  JTxPointFrom2Lines crossing(owner);
  crossing.SetInputLine1(body, part.EdgeAt({10, 0, 15}));
  crossing.SetInputLine2(part.ZAxis());
  // The upright edge and the Z axis are parallel and do not meet.
  ExpectRefused(part, crossing, kPointFrom2LinesFailed);
  crossing.SetInputLine2(part.XAxis());
  EXPECT_THAT(Made(crossing), IsPoint(10, 0, 0));

  JTxPointFromCentroid centroid(owner);
  ExpectRefused(part, centroid, kCentroidEdgesMissing);
  centroid.SetInputLoop({body}, oqx::get_all_loops(block.Top()).front());
  EXPECT_THAT(Made(centroid), IsPoint(5, 10, 30));
  centroid.SetInputEdges({body}, {part.EdgeAt({5, 0, 0}), part.EdgeAt({0, 0, 15})});
  // The midpoints are weighted by length: the edges are 10 and 30 long, so x = 10 * 5 / 40 = 1.25
  // and z = 30 * 15 / 40 = 11.25.
  EXPECT_THAT(Made(centroid), IsPoint(1.25, 0, 11.25));
  centroid.SetEditPoint(nullptr);
  // Setting a null point to edit is not the same as setting none: it is refused and does not fall
  // back to creating a new point.
  ExpectRefused(part, centroid, kEditedWorkPointMissing);

  JTxPointFromPointReq middle(owner);
  middle.SetInputPoint(body, part.EdgeAt({0, 0, 15}));
  EXPECT_THAT(Made(middle), IsPoint(0, 0, 15));
  part.SetParameter(block.height, u"40 cm");
  // The point is tied to the edge and not to the position it had, so a height of 40 moves the
  // midpoint from 15 to 20.
  EXPECT_THAT(middle.GetWorkpoint()->GetPoint(), IsPoint(0, 0, 20));
}

TEST_F(Definitions, OnACylinder) {
  const auto cylinder = part.AddCylinder(3, 10);
  const OQxEDGE rim = part.EdgeAt({3, 0, 10});
  EXPECT_THAT(Made(JTxAxisFromRevolvedFaceReq(owner, body, cylinder.Side())), IsLineAlong({}, kZ));
  JTxAxisFromAnalyticEdge ofRim(owner);
  ofRim.SetInputEdge(body, rim);
  EXPECT_THAT(Made(ofRim), IsLineAlong({}, kZ));

  JTxAxisFromNormalToSurface normal(owner);
  normal.SetInputSurface(body, cylinder.Side());
  const auto onSide = AddFixedPoint(part, {0, 3, 4});
  normal.SetInputPoint(onSide);
  EXPECT_THAT(Made(normal), IsLine({0, 3, 4}, kY));
  // The kind of constraint depends on whether the point lies on the surface. This one does, being
  // 3 from the axis of a cylinder of radius 3; the next one, at 7, does not and gets the other
  // kind.
  EXPECT_TRUE(normal.GetAxis()->GetDefiningConstraint().IsExactly<WNxPointSurfaceNormalLine>());
  normal.SetInputPoint(AddFixedPoint(part, {7, 0, 4}));
  EXPECT_THAT(Made(normal), IsLineAlong({7, 0, 4}, kX));
  EXPECT_TRUE(normal.GetAxis()->GetDefiningConstraint().IsExactly<WNxPointSurfaceNormalLineEx>());
  normal.SetInputSurface(body, cylinder.Top());
  EXPECT_THAT(Made(normal), IsLine({7, 0, 4}, kZ));

  JTxPlaneFromPointSurface atPoint(owner, body, cylinder.Side());
  atPoint.SetInputPoint(onSide);
  // The height of the point does not matter: the tangent plane along the side at (0, 3) is y = 3.
  EXPECT_THAT(Made(atPoint), IsPlane({0, 3, 0}, kY));
  JTxPlaneFromPlaneSurface parallel(owner, body, cylinder.Side(), {-3, 0, 5});
  parallel.SetInputPlane(part.YZPlane());
  // Two planes parallel to YZ touch the cylinder, x = 3 and x = -3; the point given with the face
  // selects the second.
  EXPECT_THAT(Made(parallel), IsPlaneAcross({-3, 0, 0}, kX));
  JTxPlaneFromLineSurface throughLine(owner, body, cylinder.Side(), {0, -3, 5});
  throughLine.SetInputLine(AddFixedAxis(part, {3, -3, 0}, kZ));
  // The line through (3, -3) lies on two tangent planes, x = 3 and y = -3, and the point (0, -3,
  // 5) selects the latter.
  EXPECT_THAT(Made(throughLine), IsPlane({0, -3, 0}, -kY));

  JTxPointFromCurvePlane cut(owner, true, {0, -9, 10});
  cut.SetInputCurve(body, rim);
  cut.SetInputPlane(part.YZPlane());
  // The plane cuts the rim at y = 3 and y = -3; the given point need not lie on the curve, it only
  // has to be nearer to one of them.
  EXPECT_THAT(Made(cut), IsPoint(0, -3, 10));
  JTxPointFromLineSurface pierced(owner, true, {-9, 0, 0});
  pierced.SetInputLine(part.XAxis());
  pierced.SetInputSurface(body, cylinder.Side());
  EXPECT_THAT(Made(pierced), IsPoint(-3, 0, 0));

  JTxPointFromPointReq middle(owner);
  middle.SetInputPoint(body, rim);
  // A closed rim has no two distinct ends, and so no midpoint between them.
  ExpectRefused(part, middle, kInputEdgeIsClosed);
  JTxAxisFromLineReq onRim(owner);
  onRim.SetInputLine(body, rim);
  ExpectRefused(part, onRim, kInputEdgeNotStraight);
}

TEST_F(Definitions, AnEdgeThatIsNoCircleOrEllipseHasNoAxis) {
  part.AddCylinder(3, 10);
  part.AddHole(2, {{-5, 0, 5}, kX});
  JTxAxisFromAnalyticEdge request(owner);
  // Where the hole breaks through the side, two cylinders of different radius meet at right
  // angles. That edge is a curve in space, so no single axis belongs to it.
  request.SetInputEdge(body, part.EdgeAt({3, 0, 6}));
  ExpectRefused(part, request, kAxisFromAnalyticEdgeFailed);
}

// A centroid that cannot be found gives no point, rather than one at the origin.
TEST_F(OnBlock, EdgesWithoutLengthHaveNoCentroid) {
  part.Edit([&] {
    using enum JTxWorkGeomUtil::Role;
    // An empty list has a total length of zero, which leaves the mean weighted by length
    // undefined.
    EXPECT_FALSE(JTxWorkGeomUtil::CreatePointFromCentroid({owner, kWorkFeature}, std::vector<WNxPickedEdge>()));
  });
}

TEST_F(Definitions, OnATorusAndASphere) {
  const auto torus = part.AddTorus(4, 1, {{1, 2, 3}});
  const auto sphere = part.AddSphere(1, {{20, 0, 0}});
  EXPECT_THAT(Made(JTxPointFromTorusCenterPoint(owner, body, torus.Side())), IsPoint(1, 2, 3));
  EXPECT_THAT(Made(JTxPointFromSphereCenterPoint(owner, body, sphere.Side())), IsPoint(20, 0, 0));
  JTxPlaneFromTorusMidPlane middle(owner, body, torus.Side());
  EXPECT_THAT(Made(middle), IsPlane({1, 2, 3}, kZ));
  // The torus is 2 * (4 + 1) = 10 across, and the drawn plane measures 10 * 1.1 * 1.1 = 12.1.
  EXPECT_THAT(DrawnBox(middle.GetPlane()).Diagonal(), IsVector(12.1, 12.1, 0));

  ExpectRefused(part, JTxPointFromTorusCenterPoint(owner, body, sphere.Side()), kInputFaceNotToroidal);
  ExpectRefused(part, JTxPointFromSphereCenterPoint(owner, body, torus.Side()), kInputFaceNotSpherical);
  // A sphere looks the same about every line through its centre, so it does not single out an
  // axis.
  ExpectRefused(part, JTxAxisFromRevolvedFaceReq(owner, body, sphere.Side()), kInputFaceNotRevolved);
}

TEST_F(Definitions, OnSketches) {
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxLine2> line;
  ZObRef<WNxArc2> circle;
  ZObRef<WNxLine3> line3;
  part.Edit([&] {
    const TestSketch drawing(part.Fragment(), {{0, 0, 2}, kX, kY});
    sketch = drawing.Sketch();
    line = drawing.Line({1, 1}, {4, 1});
    circle = drawing.Circle({0, 0}, 2);
    const auto sketch3d = part.Fragment()->New<WNxSketch3d>();
    line3 =
        sketch3d->AddLine(sketch3d->Add<WNxPoint3>(OgmPoint3d(1, 1, 1)), sketch3d->Add<WNxPoint3>(OgmPoint3d(1, 1, 5)));
  });

  JTxAxisFromLineReq axis(owner);
  axis.SetInputLine(line);
  EXPECT_THAT(Made(axis), IsLine({1, 1, 2}, kX));
  axis.SetInputLine(axis.GetAxis());
  // A work axis is a 3D line as well, but this overload accepts only lines that belong to a 3D
  // sketch.
  ExpectRefused(part, axis, kInputLineNotInSketch3d);
  axis.SetInputLine(line3);
  EXPECT_THAT(Made(axis), IsLine({1, 1, 1}, kZ));

  JTxPointFromPointReq point(owner);
  point.SetInputPoint(line->GetEndPoint());
  // The sketch lies at z = 2, so its 2D point (4, 1) becomes (4, 1, 2).
  EXPECT_THAT(Made(point), IsPoint(4, 1, 2));
  point.SetInputPoint(part.CenterPoint());
  ExpectRefused(part, point, kInputPointNotInSketch3d);

  JTxPlaneFromPointPlane parallel(owner);
  parallel.SetInputPoint(line3->GetEndPoint());
  parallel.SetInputPlane(sketch);
  EXPECT_THAT(Made(parallel), IsPlane({1, 1, 5}, kZ));
  // The plane is tied to a point of its own and not directly to the end point of the sketch line.
  EXPECT_NE(parallel.GetPlane()->GetDefiningConstraint()->Input<WNxPoint3>(0), line3->GetEndPoint());

  JTxPointFromCurvePlane cut(owner, true, {0, 5, 0});
  cut.SetInputCurve(circle);
  cut.SetInputPlane(part.YZPlane());
  // The circle has radius 2 and crosses x = 0 at y = 2 and y = -2; the point at y = 5 selects the
  // first.
  EXPECT_THAT(Made(cut), IsPoint(0, 2, 2));

  JTxAxisFromLinePoint notALine(owner);
  notALine.SetInputLine(circle);
  notALine.SetInputPoint(part.CenterPoint());
  ExpectRefused(part, notALine, kLineInputMissing);
  JTxPlaneFromPointLine squareToNoLine(owner);
  squareToNoLine.SetInputPoint(part.CenterPoint());
  squareToNoLine.SetInputLine(circle);
  ExpectRefused(part, squareToNoLine, kLineInputMissing);
}

TEST_F(OnBlock, AConstructionFeatureStaysHiddenAndOutOfTheBrowser) {
  JTxOffsetPlane request(owner, u"1 cm", false);
  request.SetInputPlane(part.XYPlane());
  Made(request);
  const auto plane = request.GetPlane();
  // This request does not ask for a construction feature, yet the checks below show that the
  // edited plane remains one: a redefinition changes the geometry and not the kind.
  JTxOffsetPlane again(owner, u"-2 cm");
  again.SetInputPlane(part.XYPlane());
  again.SetEditPlane(plane);
  EXPECT_THAT(Made(again), IsPlane({0, 0, -2}, kZ));

  EXPECT_TRUE(plane->IsConstructionWorkFeature() && plane->IsWorkPlane());
  EXPECT_FALSE(plane->IsBrowserVisible());
  EXPECT_FALSE(SceneOf<KQxWorkplaneNode>(plane)->IsVisible());
  EXPECT_EQ(SceneOf<KQxWorkplaneNode>(plane)->BoundingBox(), SceneOf<KQxWorkplaneNode>(part.XYPlane())->BoundingBox());
}

TEST_F(OnBlock, FixedFeaturesAreGroundedInAPartAndGroupedInAnAssembly) {
  using enum JTxWorkGeomUtil::Look;
  const auto axis = AddFixedAxis(part, {1, 2, 3}, kZ);
  EXPECT_TRUE(axis->IsGrounded());
  EXPECT_TRUE(IsFixedWorkFeature(axis, kAtDependencies) && IsFixedWorkFeature(axis, kAtDependents));
  EXPECT_FALSE(IsFixedWorkFeature(AddFixedPoint(part, {}), kAtDependencies));

  JTxAxisFromLineReq onEdge(owner);
  onEdge.SetInputLine(body, part.EdgeAt({5, 0, 0}));
  onEdge.SetEditAxis(axis);
  EXPECT_THAT(Made(onEdge), IsLineAlong({}, kX));
  // Once the axis is defined by an edge it must no longer count as fixed, or it would not follow
  // the block.
  EXPECT_FALSE(axis->IsGrounded() || IsFixedWorkFeature(axis, kAtDependencies));

  const TestAssembly assembly;
  assembly.Place(part, {100, 0, 0});
  const auto plane = AddFixedPlane(assembly, {});
  EXPECT_FALSE(plane->IsGrounded() || IsFixedWorkFeature(plane, kAtDependents));
  // The part is placed 100 along X, so the drawing covers its 0 to 10 as 100 to 110, with 0.5 more
  // at each end.
  EXPECT_THAT(DrawnBox(plane), IsBox({99.5, -1, 0}, {110.5, 21, 0}));
  assembly.Edit([&] { EXPECT_TRUE(JTxWorkGeomUtil::DisconnectDirectConstraints(plane, assembly.Component())); });
  EXPECT_FALSE(WNxGeomUtil::GetAssyConstrGroupForWorkFeature(plane));
}

TEST_F(OnBlock, RefusesBadInputs) {
  const TestPart other;
  const auto foreign = other.AddBlock();
  const auto refuses = [&](std::u16string text, HBxResultCode code, const auto&... base) {
    JTxOffsetPlane request(owner, std::move(text));
    // Without a base the request is left with no input plane at all, which differs from giving it
    // a null one.
    if constexpr (sizeof...(base) > 0) request.SetInputPlane(base...);
    ExpectRefused(part, request, code);
  };
  // The base is missing here too, so this also pins that the text is checked first.
  refuses(u"", kOffsetTextMissing);
  refuses(u"1", kPlaneInputMissing);
  // Each null is typed, so it selects its own overload and must give the code of that kind of
  // input.
  refuses(u"1", kInputWorkPlaneMissing, ZObRef<WNxPlane>());
  refuses(u"1", kInputPlanarSketchMissing, ZObRef<WNxPlanarSketch>());
  refuses(u"1", kInputBodyMissing, ZObRef<WNxBody>(), block.Top());
  refuses(u"1", kInputFaceMissing, body, OQxFACE());
  refuses(u"1", kInputEntityNotInBody, body, foreign.Top());
  refuses(u"1", kPlaneInputMissing, other.XYPlane());
  // The text is present but a mass is no length, so the failure comes from making the plane and
  // not from the check for missing text.
  refuses(u"5 kg", kOffsetPlaneFailed, part.XYPlane());

  ExpectRefused(part, JTxPointFrom2Lines(), kWorkFeaturePartMissing);
  ExpectRefused(part, JTxFixedAxisReq(owner, {}, {}), kFixedAxisDirectionZero);
  // The axes of a plane must be perpendicular, and (1, 0, 0) with (1, 1, 0) has the product 1.
  ExpectRefused(part, JTxFixedPlaneReq(owner, {}, kX, {1, 1, 0}), kFixedPlaneAxesInvalid);
  JTxPlaneFromPointSurface flat(owner, body, block.Top());
  flat.SetInputPoint(part.CenterPoint());
  ExpectRefused(part, flat, kTangentFaceIsPlanar);
  JTxAxisFrom2Planes noAxis(owner);
  noAxis.SetEditAxis(nullptr);
  ExpectRefused(part, noAxis, kEditedWorkAxisMissing);
}

/// The block again as a mesh body of the part, beside its solid.
class OnAMesh : public OnBlock {
 protected:
  OnAMesh() {
    part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
    // The facets of a block have normals along the axes, so z is 1, 0 or -1 and the limit of 0.5
    // keeps only those of the top.
    for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
      if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) top.push_back(facet);
  }

  /// The mesh geometry that the feature copies.
  template <class Id>
  ZObRef<Id> MeshIdUnder(const ZObRef<WNxGeometry3>& feature) {
    // Goes two constraints down: the feature's own constraint takes hidden geometry as its first
    // input, and the constraint of that geometry is the one tied to the mesh. The result is null
    // if that one is of another kind.
    const auto source = ZObRef<WNxGeometry3>::DynamicCast(feature->GetDefiningConstraint()->Inputs().front());
    return ZObRef<Id>::DynamicCast(source->GetDefiningConstraint());
  }

  ZObRef<WNxMeshBody> mesh;
  std::vector<uint32_t> top;
};

TEST_F(OnAMesh, AnAxisAPointAndAnOffsetPlaneFollowTheFacetsOfAMesh) {
  JTxAxisFromLineReq axis(owner);
  axis.SetInputLine(mesh, std::vector{top[0]}, OgmPoint3d(10, 10, 30), 1e-3);
  // The picked point lies on the edge x = 10 of the top, which selects that edge of the facet.
  EXPECT_THAT(Made(axis), IsLineAlong({10, 0, 30}, kY));
  ASSERT_TRUE(MeshIdUnder<WNxMeshEdgeLineId>(axis.GetAxis()));
  EXPECT_TRUE(SceneOf<KQxWorkaxisNode>(axis.GetAxis()));

  JTxPointFromPointReq corner(owner);
  corner.SetInputPoint(mesh, top, OgmPoint3d(9.8, 19.9, 30), 1e-3);
  // The picked point is slightly off the corner, and the result is the corner itself.
  EXPECT_THAT(Made(corner), IsPoint(10, 20, 30));
  EXPECT_TRUE(MeshIdUnder<WNxMeshVertexId>(corner.GetPoint()));

  JTxOffsetPlane offset(owner, u"5 cm");
  offset.SetInputPlane(mesh, std::vector{top[0]}, OgmPoint3d(2, 3, 30), 1e-3);
  EXPECT_THAT(Made(offset), IsPlane({0, 0, 35}, kZ));
  // An offset plane has one more level than a copied axis or point, so the search must start at
  // the plane it is offset from.
  const auto base = ZObRef<WNxPlaneOffsetPlane>::DynamicCast(offset.GetPlane()->GetDefiningConstraint())->GetRefPlane();
  EXPECT_TRUE(MeshIdUnder<WNxMeshFacePlaneId>(base));

  // Redefined on another edge of the mesh, the axis keeps its identity.
  JTxAxisFromLineReq moved(owner);
  moved.SetInputLine(mesh, std::vector{top[0]}, OgmPoint3d(5, 0, 30), 1e-3);
  moved.SetEditAxis(axis.GetAxis());
  EXPECT_THAT(Made(moved), IsLineAlong({0, 0, 30}, kX));
  EXPECT_EQ(moved.GetAxis(), axis.GetAxis());
}

TEST_F(OnAMesh, FacetsThatGiveNothingAreRefusedWithTheRequestsCode) {
  // One bad pick is run through three requests, and each must answer with its own code, except
  // that a missing body gives the same one in all three.
  const struct {
    const char* what;
    ZObRef<WNxMeshBody> body;
    std::vector<uint32_t> facets;
    HBxResultCode axis, point, plane;
  } cases[] = {
      {"no mesh body", {}, top, kInputBodyMissing, kInputBodyMissing, kInputBodyMissing},
      {"no facets", mesh, {}, kAxisFromLineFailed, kPointFromPointFailed, kPlaneInputMissing},
      {"a facet the mesh lacks", mesh, {top[0], 999}, kAxisFromLineFailed, kPointFromPointFailed, kPlaneInputMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JTxAxisFromLineReq axis(owner);
    axis.SetInputLine(c.body, c.facets, OgmPoint3d(10, 10, 30), 1e-3);
    ExpectRefused(part, axis, c.axis);
    JTxPointFromPointReq point(owner);
    point.SetInputPoint(c.body, c.facets, OgmPoint3d(10, 20, 30), 1e-3);
    ExpectRefused(part, point, c.point);
    JTxOffsetPlane plane(owner, u"5 cm");
    plane.SetInputPlane(c.body, c.facets, OgmPoint3d(2, 3, 30), 1e-3);
    ExpectRefused(part, plane, c.plane);
  }

  // Redefining a point on facets that give no vertex leaves the point as it was.
  const auto fixed = AddFixedPoint(part, {1, 2, 3});
  JTxPointFromPointReq onNothing(owner);
  onNothing.SetInputPoint(mesh, std::vector<uint32_t>{999}, OgmPoint3d(), 1e-3);
  onNothing.SetEditPoint(fixed);
  // With a point to edit, the failure has the code of the redefinition and not that of the
  // creation.
  ExpectRefused(part, onNothing, kRedefinePointFromPointFailed);
  EXPECT_THAT(fixed->GetPoint(), IsPoint(1, 2, 3));
}

/// A mesh service that finds a circle wherever an edge is picked, and nothing else.
class CircularEdges final : public ZObStaticInterface<OZxMeshUtil> {
 public:
  OQxFACE CreateFaceFromMeshFacet(ZObRef<WNxMeshBody>, const std::vector<uint32_t>&, const OgmPoint3d&,
                                  double) override {
    return {};
  }
  OQxEDGE CreateEdgeFromMeshFacet(ZObRef<WNxMeshBody>, const std::vector<uint32_t>&, const OgmPoint3d&,
                                  double) override {
    // A valid edge, but a curved one, so the refusal must come from its shape and not from a
    // missing edge.
    return oqx::make_edge(OgmCircArc3d({5, 10, 30}, kZ, 3));
  }
  OQxVERTEX CreateVertexFromMeshFacet(ZObRef<WNxMeshBody>, const std::vector<uint32_t>&, const OgmPoint3d&,
                                      double) override {
    return {};
  }
  bool GetMeshFace(ZObRef<WNxMeshBody>, const std::vector<uint32_t>&, const OgmPoint3d&, double, OQxFACE&,
                   OQxMeshData&) override {
    return false;
  }
};

TEST_F(OnAMesh, AMeshEdgeThatIsNotStraightGivesNoAxis) {
  OZxMeshUtil* const fitting = GetStaticInterface<OZxMeshUtil>();
  // Stops here if there is no service, before anything is unregistered or dereferenced.
  ASSERT_TRUE(fitting);
  ZOb::StaticInterfaceSet().Unregister(*fitting);
  {
    const CircularEdges circles;
    JTxAxisFromLineReq axis(owner);
    axis.SetInputLine(mesh, top, OgmPoint3d(10, 10, 30), 1e-3);
    ExpectRefused(part, axis, kAxisFromLineFailed);
  }
  ZOb::StaticInterfaceSet().Register(*fitting);
}

TEST(DefinitionRequest, HasNoRecord) {
  const TestPart part;
  // Writing of the record is not suspended here, unlike in Made, so a request with otherwise good
  // inputs is refused because it cannot be recorded.
  ExpectRefused(part, JTxFixedPointReq(part.Component(), {}), kRequestDataInvalid);
  EXPECT_EQ(part.Replay("\"Create Fixed Point\""), kRequestDataInvalid);
}

}  // namespace
