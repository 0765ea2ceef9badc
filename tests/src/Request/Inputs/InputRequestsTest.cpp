/*
 * Tests the requests that turn a pick in the scene into a vector or a point of the model. A static
 * check says whether a pick will do, a factory makes the fitting request from it, and running that
 * request creates the vector, bound to the picked geometry by a constraint. Directions and
 * positions can be read before the request runs. The tests go through faces, edges, work features
 * and sketch geometry, in a part and in an assembly, and through picks that are refused.
 */
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Request/Browser/RollbackReq.h"
#include "src/Request/Inputs/GVCRequests.h"
#include "src/Request/Inputs/KQxInputMessages.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestSketch.h"

namespace {

class InputRequests : public testing::Test {
 protected:
  InputRequests() {
    part.Edit([&] {
      TestSketch drawing(part.YZPlane());
      // The line is 5 long with the direction (0.6, 0.8). On the YZ plane sketch x runs along
      // model Y and sketch y along model Z, so its end lies at (0, 3, 4).
      line = drawing.Line({0, 0}, {3, 4});
      sketch = drawing.Sketch();
    });
  }

  SmartPtr<KQxGetVectorReq> Along(const SmartPtr<ZPxSelection>& pick) const {
    return KQxGetVectorReq::GetRequestFromSelection(pick, part.Part());
  }
  SmartPtr<KQxGetPointReq> Corner(const OgmPoint3d& at) const {
    return KQxGetPointReq::GetRequestFromSelection(Select(part, part.VertexAt(at)));
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  // Declared after the part because it is initialised from the part's scene.
  GJxScenePath root{part->GetSceneRoot()};
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxLine2> line;
};

TEST_F(InputRequests, EachKindOfPickGivesAVectorThatCanBeReversed) {
  const auto rod = part.AddCylinder(2, 5, {{30, 0, 0}, OgmVector3d::kYAxis});
  const auto edge = part.EdgeAt({10, 20, 15});
  const std::pair<SmartPtr<ZPxSelection>, OgmVector3d> cases[] = {
      {Select(part, block.Left()), {-1, 0, 0}},
      {Select(part, rod.Side()), {0, 1, 0}},
      {Select(part, edge), oqx::edge_mid_direction(edge)},
      {SelectFeature(part, part.XYPlane()), {0, 0, 1}},
      {SelectFeature(part, part.YAxis()), {0, 1, 0}},
      {MakeSmart<KVxSketchWithoutGeomSelection>(sketch, root), {1, 0, 0}},
  };
  for (const auto& [pick, direction] : cases) {
    SCOPED_TRACE(ToUtf8(pick->GetTypeName()));
    ASSERT_TRUE(KQxGetVectorReq::IsSelectionOk(pick));
    const auto request = Along(pick);
    ASSERT_TRUE(request->IsOk());
    EXPECT_THAT(request->GetDirection(), IsNear(direction));
    // The direction was checked unreversed above; from here on the created vector must point the
    // opposite way.
    request->SetReverse(true);
    ExpectRoundTrip(part, *request);
    part.Update();
    // A vector made from a pick is held by the request's constraint, through which it follows the
    // geometry.
    EXPECT_EQ(request->GetVector()->GetDefiningConstraint(), request->GetConstraint());
    EXPECT_THAT(request->GetVector()->GetVector(), IsNear(-direction));
  }
  // The position of an edge is its middle: this one runs along Z from 0 to 30, which gives 15.
  EXPECT_THAT(Along(Select(part, edge))->GetPosition(), IsPoint(10, 20, 15));
}

TEST_F(InputRequests, SketchLinesRunFromStartToEnd) {
  const auto planar = Along(MakeSmart<KVxCurveSelection>(sketch, line, root));
  ExpectRoundTrip(part, *planar);
  // Halfway along the line, (3, 4) / 2 = (1.5, 2) in the sketch.
  EXPECT_THAT(planar->GetPosition(), IsPoint(0, 1.5, 2));
  EXPECT_THAT(planar->GetVector()->GetVector().normal(), IsNear(OgmVector3d(0, 0.6, 0.8)));

  ZObRef<WNxLine3> spatial;
  part.Edit([&] {
    const auto space = part.Fragment()->New<WNxSketch3d>();
    // From (1, 0, 0) to (1, 0, -4) the line runs down Z, so a direction taken from end to start
    // would show as +Z.
    spatial = space->AddLine(space->Add<WNxPoint3>(OgmPoint3d(1, 0, 0)), space->Add<WNxPoint3>(OgmPoint3d(1, 0, -4)));
  });
  const auto end = MakeSmart<K3xPointSelection>(spatial->GetSketch3d(), spatial->GetEndPoint(), root);
  EXPECT_THAT(KQxGetPointReq::GetRequestFromSelection(end)->GetPosition(), IsPoint(1, 0, -4));
  const auto request = Along(MakeSmart<K3xCurveSelection>(spatial->GetSketch3d(), spatial, root));
  ExpectRoundTrip(part, *request);
  EXPECT_THAT(request->GetVector()->GetVector().normal(), IsNear(OgmVector3d(0, 0, -1)));
}

TEST_F(InputRequests, RefusesWhatHasNoDirection) {
  part.AddHole();
  const auto straight = PickOf(part, part.EdgeAt({10, 20, 15}));
  // A missing pick, an edge that comes with the hole, a vertex, and the midpoint of an edge that
  // would itself be accepted.
  for (const auto& pick : TestPicks{nullptr, Select(part, part.EdgeAt({7, 10, 30})), Select(part, part.VertexAt({})),
                                    MakeSmart<VYxEdgeMidpointSelection>(straight)}) {
    EXPECT_FALSE(KQxGetVectorReq::IsSelectionOk(pick));
    EXPECT_FALSE(Along(pick));
  }
  // The face alone would do, but without a part no request is made.
  EXPECT_FALSE(KQxGetVectorReq::GetRequestFromSelection(Select(part, block.Top()), nullptr));
  ExpectRefused(part, GVCEdgeReq(part.Part()), kGetVectorFailed);
  // Both ends are the same corner, so the difference has no length to make a direction from.
  ExpectRefused(part, GVCFromToReq(part.Part(), Corner({}), Corner({})), kGetVectorFailed);

  const auto ball = Along(Select(part, part.AddSphere(2, {{40, 0, 0}}).Side()));
  // A sphere is not refused up front: the request counts as good while its direction has zero
  // length, so IsOk does not promise a usable direction.
  EXPECT_TRUE(ball->IsOk());
  EXPECT_TRUE(ball->GetDirection().isZeroLength());
}

TEST_F(InputRequests, APickForAFeatureLooksAtTheModelBeforeIt) {
  const OQxFACE top = block.Top();
  const auto pick = Select(part, top);
  // The target is taken before the hole is added, and the request below is then told to look at
  // the model as it is for the hole. The face must still lead back to the block as its anchor.
  const auto target = pick->OnTarget();
  const auto hole = part.AddHole();
  ASSERT_OK(part.Run(RollbackReq(part.Part(), hole.feature)));
  GVCFaceReq request(part.Part(), target, hole.feature);
  ExpectRoundTrip(part, request);
  EXPECT_EQ(ZObRef<WNxFaceVectorId>::DynamicCast(request.GetConstraint())->GetAnchor(), block.feature);
}

TEST_F(InputRequests, InAnAssemblyTheVectorTurnsWithItsOccurrence) {
  TestAssembly assembly;
  // The rotation that carries Z onto X, so the Z direction of the part shows as X in the assembly.
  const auto turned = OgmVector3d::kZAxis.rotateTo(OgmVector3d::kXAxis);
  const auto instance = assembly.PlaceAt(part, turned);
  const TestPicks picks{Select(assembly, block.Top(), {instance}), SelectFeature(assembly, part.XYPlane(), {instance}),
                        SelectFeature(assembly, part.ZAxis(), {instance})};
  ZObRefVect<WNxVector3> vectors;
  for (const auto& pick : picks) {
    const auto request = KQxGetVectorReq::GetRequestFromSelection(pick, assembly.Assembly());
    EXPECT_THAT(request->GetDirection(), IsNear(OgmVector3d::kXAxis));
    ExpectRoundTrip(assembly, *request);
    vectors.push_back(request->GetVector());
  }
  // The preview direction does not include the turn of the occurrence: it is still Z where
  // GetDirection gives X.
  EXPECT_THAT(KQxGetVectorReq::GetRequestFromSelection(picks[0], assembly.Assembly())->GetDirectionForPreview(),
              IsNear(OgmVector3d::kZAxis));
  // Turning twice carries Z to X and on to -Z. The vectors made earlier must follow once the
  // assembly is updated.
  assembly.Edit([&] { instance->SetPosition(turned * turned); });
  assembly.Update();
  for (const auto& vector : vectors) EXPECT_THAT(vector->GetVector(), IsNear(-OgmVector3d::kZAxis));
}

TEST_F(InputRequests, PointsGivePositionsAndAFreeVector) {
  const auto from =
      KQxGetPointReq::GetRequestFromSelection(MakeSmart<KVxPointSelection>(sketch, line->GetEndPoint(), root));
  const auto to = Corner({0, 0, 0});
  EXPECT_THAT(from->GetPosition(), IsPoint(0, 3, 4));
  EXPECT_TRUE(KQxGetPointReq::IsSelectionOk(SelectFeature(part, part.CenterPoint())));
  EXPECT_FALSE(KQxGetPointReq::IsSelectionOk(Select(part, block.Top())));
  ExpectUndoable(part, *from);
  EXPECT_THAT(from->GetPoint()->GetPoint(), IsPoint(0, 3, 4));
  // Requests without a point to work from are refused when run.
  ExpectRefused(part, GPTPositionReq(), kOperationFailed);
  ExpectRefused(part, GPTPointReq(part.Part()), kOperationFailed);

  GVCFromToReq request(part.Part(), from, to);
  ExpectUndoable(part, request);
  // From (0, 3, 4) to the origin is (0, -3, -4), which divided by its length 5 gives (0, -0.6,
  // -0.8).
  EXPECT_THAT(request.GetVector()->GetVector(), IsNear(OgmVector3d(0, -0.6, -0.8)));
  // Unlike a vector from a face or an edge, this one is not tied to geometry and has no
  // constraint.
  EXPECT_FALSE(request.GetConstraint());
}

TEST_F(InputRequests, AFreshRequestHasNoDirectionAndIsRefusedWithoutAChange) {
  // Made without arguments, these have no pick behind them; each getter must cope with that, and
  // running them must fail cleanly.
  const SmartPtr<KQxGetVectorReq> requests[] = {MakeSmart<GVCEdgeReq>(), MakeSmart<GVCFaceReq>(),
                                                MakeSmart<GVCSketchplaneReq>(), MakeSmart<GVCWorkaxisReq>(),
                                                MakeSmart<GVCWorkplaneReq>()};
  for (const auto& request : requests) {
    EXPECT_FALSE(request->IsOk());
    EXPECT_FALSE(request->GetReverse());
    EXPECT_FALSE(request->GetVector());
    EXPECT_FALSE(request->GetConstraint());
    ExpectRefused(part, *request, kGetVectorFailed);
  }
}

}  // namespace
