/*
 * Exercises the builders and requests that make a work point from one input: a vertex, the
 * midpoint of an edge, an existing work point or plain coordinates. A builder judges the picks,
 * previews the position with BuildRep and packs a request; Build carries this through to a
 * finished point, which is then followed through model edits, undo, redefinition and transcript
 * replay. The second fixture places two parts in an assembly and uses the same builders across
 * components, where a constraint of the assembly holds the point instead of a parametric
 * definition in the part.
 */
#include "host/Kernel/Assemblies/WNxAdaptiveWorkGeometryGuidAttr.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "src/Request/WorkFeatures/Points/KQxCGBodyPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

class OnePickPoint : public testing::Test {
 protected:
  SmartPtr<ZPxSelection> Corner(const OgmPoint3d& at) const { return Select(part, part.VertexAt(at)); }
  // The edge is looked up by a point on it, and callers pass its middle: (10, 20, 15) is halfway
  // up the vertical edge from (10, 20, 0) to (10, 20, 30).
  SmartPtr<ZPxSelection> Midpoint(const OgmPoint3d& at) const {
    return MakeSmart<VYxEdgeMidpointSelection>(PickOf(part, part.EdgeAt(at)));
  }

  TestPart part;
  // The block is added to the part while the fixture's members are initialised, so it has to stay
  // declared after the part.
  TestBlock block = part.AddBlock();
  VertexPointReqBuilder onVertex;
  EdgeMidpointPointReqBuilder onMidpoint;
};

TEST_F(OnePickPoint, IsCompleteAtOnceAndTakesNoMore) {
  const auto corner = Corner({10, 20, 30});
  const auto middle = Midpoint({10, 20, 15});
  // The last corner would do as a pick of its own. It is unusable only because the corner before
  // it has already completed the input, so Judge must carry accepted picks forward.
  EXPECT_EQ(Judge(onVertex, {middle, Select(part, block.Top()), corner, Corner({})}),
            (Verdicts{kUnusable, kUnusable, kComplete, kUnusable}));
  EXPECT_EQ(Judge(onMidpoint, {corner, middle}), (Verdicts{kUnusable, kComplete}));
  EXPECT_EQ(*onMidpoint.BuildRep(ZPxSelectionSet({middle})), OgmPosition3d({10, 20, 15}));
  // A pick of the wrong kind gives no position, and an empty set gives no request; both come back
  // empty instead of failing.
  EXPECT_FALSE(onMidpoint.BuildRep(ZPxSelectionSet({corner})));
  EXPECT_FALSE(onVertex.BuildRequest(ZPxSelectionSet()));
}

TEST_F(OnePickPoint, FollowsTheModel) {
  const auto corner = Build<WNxPoint3>(part, onVertex, {Corner({10, 20, 30})});
  const auto middle = Build<WNxPoint3>(part, onMidpoint, {Midpoint({10, 20, 15})});
  // The copy is made from the point, not from the vertex, so the update below has to pass from the
  // block to the corner point and on to the copy.
  const auto copy = Build<WNxPoint3>(part, WorkpointPointReqBuilder(), {SelectFeature(part, corner)});
  EXPECT_THAT(corner->GetPoint(), IsPoint(10, 20, 30));
  EXPECT_THAT(middle->GetPoint(), IsPoint(10, 20, 15));
  EXPECT_TRUE(corner->IsWorkPoint() && corner->IsBrowserVisible() && SceneOf<KQxWorkpointNode>(corner));
  EXPECT_FALSE(part.Part()->NeedsUpdate());

  // The height grows from 30 to 40, which lifts the vertex to z = 40 and the middle of the edge to
  // 40 / 2 = 20.
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(corner->GetPoint(), IsPoint(10, 20, 40));
  EXPECT_THAT(middle->GetPoint(), IsPoint(10, 20, 20));
  EXPECT_THAT(copy->GetPoint(), IsPoint(10, 20, 40));
}

TEST_F(OnePickPoint, RedefiningKeepsTheObjectAndDropsTheOldDefinition) {
  const auto point = Build<WNxPoint3>(part, onVertex, {Corner({10, 20, 30})});
  // This reference turns null when the definition is deleted and finds it again once undo restores
  // it; the checks below rely on both.
  const auto definition = point->GetDefiningConstraint();
  const size_t nodes = part.Fragment()->GetNodes().size();

  // Passing the point as the last argument redefines it. The same object must come back, so that
  // whatever refers to it keeps its target.
  EXPECT_EQ(Build<WNxPoint3>(part, onVertex, {Corner({0, 20, 0})}, point), point);
  EXPECT_THAT(point->GetPoint(), IsPoint(0, 20, 0));
  EXPECT_FALSE(definition);
  // One definition replaces another, so the node count must not change; a leftover of the old one
  // would raise it.
  EXPECT_EQ(part.Fragment()->GetNodes().size(), nodes);

  part.Undo();
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 20, 30));
  EXPECT_EQ(point->GetDefiningConstraint(), definition);
}

TEST_F(OnePickPoint, APointThatNoRecordMadeCanBeRedefined) {
  // The point is put into the part directly, with no request behind it, so redefining has only the
  // point itself to work from.
  const auto point = AddFixedPoint(part, {1, 2, 3});
  Build<WNxPoint3>(part, onVertex, {Corner({10, 0, 0})}, point);
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 0, 0));
  EXPECT_FALSE(point->IsGrounded());
}

TEST_F(OnePickPoint, CoordinatesGiveAFixedPoint) {
  CoordWorkPointReq request({1, 2, 3}, part.Part());
  ExpectRoundTrip(part, request);
  EXPECT_TRUE(request.GetPoint()->IsFixedGeometry() && request.GetPoint()->IsWorkPoint());

  const auto corner = Build<WNxPoint3>(part, onVertex, {Corner({10, 20, 30})});
  CoordWorkPointReq release({4, 5, 6}, part.Part());
  // Redefining by coordinates cuts the point loose from the block: when the vertex later rises to
  // z = 40, the point stays at (4, 5, 6).
  release.SetEditFeature(corner);
  ExpectRoundTrip(part, release);
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(corner->GetPoint(), IsPoint(4, 5, 6));

  CoordWorkPointReq hidden({1, 2, 3}, part.Part());
  // With the flag off, the same coordinates give a point that is neither fixed nor a work point,
  // and the scene gets no node for it.
  hidden.SetWorkfeatureRequest(false);
  ExpectRoundTrip(part, hidden);
  EXPECT_FALSE(hidden.GetPoint()->IsFixedGeometry() || hidden.GetPoint()->IsWorkPoint());
  EXPECT_FALSE(SceneOf<KQxWorkpointNode>(hidden.GetPoint()));
}

TEST_F(OnePickPoint, RefusesWhatCannotBeBuilt) {
  // Requests made without arguments have no input, so they can be constructed but must fail when
  // run. The wrapper below has to pass on the same failure from the request it holds.
  ExpectRefused(part, VertexPointReq(), kOperationFailed);
  ExpectRefused(part, EdgeMidpointPointReq(), kOperationFailed);
  ExpectRefused(part, SketchCGPointReq(), kOperationFailed);
  ExpectRefused(part, CoordWorkPointReq(), kOperationFailed);
  ExpectRefused(part, KQxCGRequestWrapperReq(MakeSmart<WorkpointPointReq>(), part.Part()), kOperationFailed);

  // A point cannot copy its own copy, and a plane cannot become a point. A failed redefinition counts as cancelled.
  const auto point = Build<WNxPoint3>(part, onVertex, {Corner({})});
  const auto copy = Build<WNxPoint3>(part, WorkpointPointReqBuilder(), {SelectFeature(part, point)});
  // The copy follows the point, so defining the point by the copy would close a loop.
  for (const ZObRef<WNxState>& edited : ZObRefVect<WNxState>{point, part.XYPlane()}) {
    const auto request = MakeSmart<WorkpointPointReq>(copy);
    request->SetEditFeature(edited);
    ExpectRefused(part, KQxCGRequestWrapperReq(request, part.Part()), kCancelled);
  }
}

TEST_F(OnePickPoint, AnOldRecordHoldsAMidpointByItsParameter) {
  const size_t start = part.Transcript().size();
  // Taken before the build, because the replay starts from the part as it was without the new
  // point.
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  Build<WNxPoint3>(part, onMidpoint, {Midpoint({10, 20, 15})});
  const std::string records = part.Transcript().substr(start);
  // The record names no scene path, so the header put before it below is all that marks it as old.
  EXPECT_EQ(records.find("ScenePaths"), records.npos);
  part.Undo();

  // Replay returns a false value on success. The undo above has removed the first point, so the
  // nodes counted next come from the replay alone: a point at a parameter of the edge, not a
  // midpoint node.
  ASSERT_FALSE(QHxUtil::GetTranscriptMgr().Replay("Transcript Build=140108999\n" + records, made));
  EXPECT_EQ(part.Fragment()->GetNodes<WNxEdgePointId>().size(), 1u);
  EXPECT_TRUE(part.Fragment()->GetNodes<WNxEdgeMidPointId>().empty());
}

// The block's part sits at the origin and the other part at x = 100, so a place in the first reads
// 100 less in x from within the second.
class PointInAssembly : public OnePickPoint {
 protected:
  SmartPtr<ZPxSelection> FarCorner() const { return Select(assembly, part.VertexAt({10, 20, 30}), {source}); }
  // SetPosition replaces the position, so offsets are measured from the origin and do not add up
  // over calls. The update then lets the constraints carry the points along.
  void MoveSource(const OgmVector3d& offset) const {
    assembly.Edit([&] { source->SetPosition(OgmMatrix3d::translation(offset)); });
    assembly.Update();
  }

  TestPart other;
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> source = assembly.Place(part);
  ZObRef<WNxComponentInstance> edited = assembly.Place(other, {100, 0, 0});
};

TEST_F(PointInAssembly, AVertexOfAnotherComponentGivesAnAdaptivePoint) {
  assembly.EditInPlace({edited});
  EXPECT_EQ(*onVertex.BuildRep(ZPxSelectionSet({FarCorner()})), OgmPosition3d({-90, 20, 30}));
  const auto point = Build<WNxPoint3>(other, onVertex, {FarCorner()});
  EXPECT_THAT(point->GetPoint(), IsPoint(-90, 20, 30));
  // The definition inside the part holds no link to the foreign vertex. The link is the assembly's
  // constraint, and the two are matched by the GUID that both carry.
  EXPECT_TRUE(point->IsAdaptive() && point->GetDefiningConstraint().IsKindOf<WNxNonParametricPoint>());

  const auto constraints = assembly.Assembly()->GetConstraints();
  ASSERT_EQ(constraints.size(), 1u);
  EXPECT_EQ(constraints[0]->FindAttribute<WNxAdaptiveWorkGeometryGuidAttr>()->GetGuid(),
            point->FindAttribute<WNxAdaptiveWorkGeometryGuidAttr>()->GetGuid());
  MoveSource({0, 0, 5});
  EXPECT_THAT(point->GetPoint(), IsPoint(-90, 20, 35));
  EXPECT_FALSE(assembly.Assembly()->NeedsUpdate());

  // Redefined within its own part, it is free of the assembly.
  Build<WNxPoint3>(other, WorkpointPointReqBuilder(), {SelectFeature(assembly, other.CenterPoint(), {edited})}, point);
  EXPECT_THAT(point->GetPoint(), IsPoint(0, 0, 0));
  // The adaptive flag, the GUID attribute and the constraint belong together and must all go; a
  // constraint left behind would go on pulling at the point.
  EXPECT_FALSE(point->IsAdaptive() || point->FindAttribute<WNxAdaptiveWorkGeometryGuidAttr>());
  EXPECT_TRUE(assembly.Assembly()->GetConstraints().empty());
}

TEST_F(PointInAssembly, AWorkPointOfAnotherComponentReplaysWhereItWas) {
  assembly.EditInPlace({edited});
  const auto point =
      Build<WNxPoint3>(other, WorkpointPointReqBuilder(), {SelectFeature(assembly, part.CenterPoint(), {source})});
  EXPECT_THAT(point->GetPoint(), IsPoint(-100, 0, 0));
  EXPECT_EQ(assembly.Assembly()->GetConstraints().size(), 1u);
}

TEST_F(PointInAssembly, APointOfTheAssemblyIsHeldByAConstraintGroup) {
  const auto point = Build<WNxPoint3>(assembly, onVertex, {FarCorner()});
  // A point owned by the assembly has no defining constraint, so its hold on the vertex has to be
  // looked up among the implicit assembly constraints.
  EXPECT_FALSE(point->GetDefiningConstraint());
  const auto constraints = WNxGeomUtil::GetImplicitAssyConstraintsForWorkGeom(point);
  ASSERT_EQ(constraints.size(), 1u);
  EXPECT_TRUE(constraints[0]->IsInternallyCreated());
  MoveSource({1, 0, 0});
  EXPECT_THAT(point->GetPoint(), IsPoint(11, 20, 30));

  Build<WNxPoint3>(assembly, onVertex, {Select(assembly, part.VertexAt({}), {source})}, point);
  // The source still stands at x = 1 from the move above, so its origin corner is at (1, 0, 0).
  EXPECT_THAT(point->GetPoint(), IsPoint(1, 0, 0));
  EXPECT_FALSE(constraints[0]);
  EXPECT_EQ(assembly.Assembly()->GetConstraints().size(), 1u);
}

TEST_F(PointInAssembly, ARecordMayNotNameMoreInputsThanThereAre) {
  // One count is too large and one negative. Both must be turned down while the line is read,
  // without running the request.
  for (const std::u16string count : {u"51", u"-1"}) {
    const HBxResultSuspendUserMessages quiet;
    const std::u16string line = u"\"Point From Vertex\" ScenePaths=true MaxConstraintsCount=" + count;
    EXPECT_EQ(VertexPointReq().InitFromTranscript(assembly, line), kTranscriptFailed);
  }
}

}  // namespace
