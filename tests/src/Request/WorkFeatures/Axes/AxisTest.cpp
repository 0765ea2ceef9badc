/*
 * Checks the requests behind work axes and the curves they rest on, taking edges, revolved faces,
 * loops, sketch lines and lines of other occurrences as sources. A request is built from its
 * source and run on the part, and the resulting axis is compared by position and by the constraint
 * that defines it. The loop axis needs a second request, for its curve, which must be attached
 * before it runs. Unsuitable sources have to end in kOperationFailed.
 */
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/WorkFeatures/Axes/KQxCGLinearAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGLoopAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGRevolvedAxisRequests.h"
#include "src/Request/WorkFeatures/Curves/KQxCGCurveRequests.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using testing::AnyOf;

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

auto IsLineAlong(const OgmPoint3d& point, const OgmVector3d& way) {
  return AnyOf(IsLine(point, way), IsLine(point, -way));
}

class Axis : public testing::Test {
 protected:
  /// The curve request of a loop, as the axis builder makes it.
  SmartPtr<EdgeCurveReqBase> LoopCurve(const OQxEDGE& edge) const {
    auto request = MakeSmart<EdgeCurveReq>(edge, part.Part(), part.Body());
    // With this and the next setting the request also accepts a straight edge, which a plain
    // EdgeCurveReq refuses.
    request->SetWorkfeatureRequest(false);
    request->SetAllowDisabledSelection(true);
    return request;
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature cylinder = part.AddCylinder(3, 10, {{30, 0, 0}});
};

TEST_F(Axis, AlongAnEdgeFollowsIt) {
  LinearEdgeAxisReq request(part.EdgeAt({10, 20, 15}), part.Part(), part.Body());
  ExpectRoundTrip(part, request);
  const auto axis = request.GetAxis();
  EXPECT_THAT(axis->GetLine3(), IsLineAlong({10, 20, 0}, kZ));
  EXPECT_TRUE(axis->IsWorkLine() && SceneOf<KQxWorkaxisNode>(axis));
  // The constraint copies the line of the edge, which keeps the axis tied to its source instead of
  // fixed in space.
  EXPECT_TRUE(axis->GetDefiningConstraint().IsKindOf<WNxLineCopyLine>());

  part.SetParameter(block.length, u"15 cm");
  // The edge is at the far end of the block's length, so growing it from 10 to 15 cm moves the
  // axis to x = 15.
  EXPECT_THAT(axis->GetLine3(), IsLineAlong({15, 20, 0}, kZ));
}

TEST_F(Axis, OfARevolvedFaceFollowsItsAxis) {
  const auto torus = part.AddTorus(8, 2, {{0, 50, 0}});
  for (const OQxFACE& face : {cylinder.Side(), torus.Side()}) {
    RevolvedFaceAxisReq request(face, part.Part(), part.Body());
    ExpectRoundTrip(part, request);
    const auto revolution =
        ZObRef<WNxSurfaceRevolutionAxisLine>::DynamicCast(request.GetAxis()->GetDefiningConstraint());
    ASSERT_TRUE(revolution);
    // The cylinder is held as a general cone, so its reference surface has that class, while the
    // torus has a class of its own.
    EXPECT_TRUE(face == cylinder.Side() ? revolution->GetRefSurface().IsKindOf<WNxGenCone>()
                                        : revolution->GetRefSurface().IsKindOf<WNxTorus>());
  }
}

TEST_F(Axis, ThroughALoopCenterFollowsTheLoop) {
  LoopCenterAxisReq request(part.EdgeAt({33, 0, 10}), part.Part(), part.Body());
  // Needed before the run: without a curve request the loop axis is refused, as
  // RefusesWhatGivesNoAxis checks.
  request.SetCurveRequest(LoopCurve(part.EdgeAt({33, 0, 10})));
  ExpectRoundTrip(part, request);
  // The axis starts at the centre of the loop and its second point is one unit further along the
  // loop's normal, from z = 10 to 11.
  EXPECT_THAT(request.GetAxis()->GetLine3(), IsSegment({30, 0, 10}, {30, 0, 11}));
  EXPECT_TRUE(request.GetAxis()->GetDefiningConstraint().IsKindOf<WNxLoopNormalLine>());
  // The curve is hidden, and is no work feature of its own.
  EXPECT_FALSE(SceneOf<KQxWorkGeometryNode>(request.GetNthRefGeometry(0)));
}

TEST_F(Axis, ACurveCopiesOnlyWhatIsNotStraight) {
  EdgeCurveReq circle(part.EdgeAt({33, 0, 10}), part.Part(), part.Body());
  ExpectRoundTrip(part, circle);
  EXPECT_TRUE(circle.GetCurve().IsKindOf<WNxCircle3>() && circle.GetCurve()->GetDefiningConstraint());

  // A straight edge is refused by the plain request, but the one set up by LoopCurve runs on the
  // same edge.
  ExpectRefused(part, EdgeCurveReq(part.EdgeAt({10, 20, 15}), part.Part(), part.Body()), kOperationFailed);
  EXPECT_OK(part.Run(*LoopCurve(part.EdgeAt({10, 20, 15}))));
}

TEST_F(Axis, RefusesWhatGivesNoAxis) {
  ExpectRefused(part, LinearEdgeAxisReq(part.EdgeAt({33, 0, 10}), part.Part(), part.Body()), kOperationFailed);
  // A request made without arguments has no source, and running it must fail cleanly with the same
  // code.
  ExpectRefused(part, LinearEdgeAxisReq(), kOperationFailed);
  ExpectRefused(part, LinearCurveAxisReq(), kOperationFailed);
  ExpectRefused(part, LinearCurve3dAxisReq(), kOperationFailed);
  ExpectRefused(part, RevolvedFaceAxisReq(block.Top(), part.Part(), part.Body()), kOperationFailed);
  ExpectRefused(part, RevolvedFaceAxisReq(), kOperationFailed);

  // A plane fitted to a mesh has no axis.
  ZObRef<WNxMeshBody> mesh;
  // The mesh is made from the block, so its facets are flat and there is nothing to revolve about.
  part.Edit(
      [&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(block.Body()->GetModelerBody(), 0.1)); });
  OQxFACE face;
  OQxMeshData picked;
  // Fills both face and picked for facet 0; the requests below use picked.
  ASSERT_TRUE(KQxMeshUtil::GetMeshFace(mesh, {0}, {}, 1e-3, face, picked));
  ExpectRefused(part, RevolvedMeshFaceAxisReq(part.Part(), KQxCGMeshFace(mesh, picked, {0}, {}, 1e-3, {})),
                kOperationFailed);
  // The same mesh face with an empty list in place of {0} must be refused as well.
  ExpectRefused(part, RevolvedMeshFaceAxisReq(part.Part(), KQxCGMeshFace(mesh, picked, {}, {}, 1e-3, {})),
                kOperationFailed);

  // A loop without its curve request, and one whose curve is straight and so has no centre.
  ExpectRefused(part, LoopCenterAxisReq(part.EdgeAt({33, 0, 10}), part.Part(), part.Body()), kOperationFailed);
  LoopCenterAxisReq straight(part.EdgeAt({10, 20, 15}), part.Part(), part.Body());
  // The curve request would succeed on this straight edge, so the refusal must come from the axis
  // request, which finds no centre.
  straight.SetCurveRequest(LoopCurve(part.EdgeAt({10, 20, 15})));
  ExpectRefused(part, straight, kOperationFailed);
}

TEST_F(Axis, AlongLinesOfSketchesAndOnTheirCurves) {
  ZObRef<WNxLine2> line;
  ZObRef<WNxArc2> circle;
  ZObRef<WNxLine3> line3;
  part.Edit([&] {
    // The sketch plane is raised to z = 2, so the sketch point {1, 1} lies at {1, 1, 2} in the
    // part. The expected line and circle below have that height.
    const TestSketch drawing(part.Fragment(), {{0, 0, 2}, kX, kY});
    line = drawing.Line({1, 1}, {4, 1});
    circle = drawing.Circle({0, 0}, 2);
    const auto sketch3d = part.Fragment()->New<WNxSketch3d>();
    line3 =
        sketch3d->AddLine(sketch3d->Add<WNxPoint3>(OgmPoint3d(1, 1, 1)), sketch3d->Add<WNxPoint3>(OgmPoint3d(1, 1, 5)));
  });

  LinearCurveAxisReq onLine{WNxSketchOccGeom(line)};
  LinearCurve3dAxisReq onLine3(line3);
  ExpectRoundTrip(part, onLine);
  ExpectRoundTrip(part, onLine3);
  EXPECT_THAT(onLine.GetAxis()->GetLine3(), IsLineAlong({1, 1, 2}, kX));
  EXPECT_THAT(onLine3.GetAxis()->GetLine3(), IsLineAlong({1, 1, 1}, kZ));

  SketchCurveCurveReq onCircle(WNxSketchOccGeom(circle), part.Part());
  ExpectRoundTrip(part, onCircle);
  EXPECT_THAT(ZObRef<WNxCircle3>::DynamicCast(onCircle.GetCurve())->GetCircle3(), IsCircle({0, 0, 2}, kZ, 2));
  // The curve and axis requests divide the sources between them: the first refuses the line, the
  // second the circle.
  ExpectRefused(part, SketchCurveCurveReq(WNxSketchOccGeom(line), part.Part()), kOperationFailed);
  ExpectRefused(part, LinearCurveAxisReq(WNxSketchOccGeom(circle)), kOperationFailed);
}

TEST(AxisInAssembly, AlongALineOfAnotherOccurrenceIsRecordedWithItsPath) {
  TestPart part;
  TestPart other;
  ZObRef<WNxLine3> line;
  part.Edit([&] {
    const auto sketch = part.Fragment()->New<WNxSketch3d>();
    line = sketch->AddLine(sketch->Add<WNxPoint3>(OgmPoint3d(1, 1, 1)), sketch->Add<WNxPoint3>(OgmPoint3d(1, 1, 5)));
  });
  const TestAssembly assembly;
  const auto source = assembly.Place(part);
  // The edited part is shifted by 100 in x while the source stays at the origin, so the two
  // coordinate systems differ.
  const auto edited = assembly.Place(other, {100, 0, 0});
  assembly.EditInPlace({edited});

  GJxScenePath path;
  // Leads from the assembly to the occurrence that holds the line, which the request can't tell
  // from the line alone.
  ASSERT_TRUE(KQxPathUtil::PathToPath({source}, path, KQxPathUtil::Start::kAtAssembly));
  LinearCurve3dAxisReq request(line);
  request.SetScenePath(0, path);
  // Remembers where this request's record will begin, so that the search below can't be satisfied
  // by earlier entries.
  const size_t start = other.Transcript().size();
  // Replayed without the path, the axis would lie where the line lies in its own part.
  ExpectRoundTrip(other, request);
  // In the edited part's coordinates the line's x of 1 becomes 1 - 100 = -99.
  EXPECT_THAT(request.GetAxis()->GetLine3(), IsLineAlong({-99, 1, 1}, kZ));
  EXPECT_NE(other.Transcript().find("ScenePaths", start), std::string::npos);
}

}  // namespace
