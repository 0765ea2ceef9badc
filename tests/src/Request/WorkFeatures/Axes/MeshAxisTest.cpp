// Work axes and curves on the edges and the round faces of mesh bodies.

#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Request/WorkFeatures/Axes/KQxCGAxisBuilders.h"
#include "src/Request/WorkFeatures/Axes/KQxCGLinearAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGLoopAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGRevolvedAxisRequests.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/Curves/KQxCGCurveRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kZ = OgmVector3d::kZAxis;

/// Fitted shapes lie on the facets only as closely as the mesh follows the shape.
constexpr double kFit = 1e-3;

// A selection of another class gives null, so the tests use the result itself as the check of the
// kind before reading from it. The pointer does not own the selection, so a pick that is read from
// later is first held in a local.
template <class T>
T* As(const SmartPtr<ZPxSelection>& pick) {
  return dynamic_cast<T*>(pick.Get());
}

/// The block, and a cylinder of radius 3 and height 10 about (30, 0), each as a mesh of its own part.
class MeshAxis : public testing::Test {
 protected:
  // The cylinder's axis stands at x = 30 and its radius is 3, so the facet that faces +X lies
  // around x = 33. That is where the picks on the side and the rim put their points; a change of
  // place or radius here must be carried over to them.
  MeshAxis() {
    block.part.AddBlock();
    block.AddMesh();
    top = block.FacetFacing(kZ);
    cylinder.part.AddCylinder(3, 10, {{30, 0, 0}});
    cylinder.AddMesh(0.05);
    side = cylinder.FacetFacing(kX);
  }

  /// The edge of the block's top nearest the point.
  KQxCGMeshEdge BlockEdge(const OgmPoint3d& point) const { return {block.mesh, {top}, point, 1e-3}; }
  /// The rim of the cylinder's top.
  KQxCGMeshEdge Rim() const { return {cylinder.mesh, {side}, {33, 0, 9.9}, 1e-3}; }
  // The same facet, point and tolerance go in twice, once as the pick inside the mesh data and
  // once as arguments of the face, so they must be changed together. The point is at half the
  // height, z = 5, well away from both rims.
  KQxCGMeshFace Side() const {
    OQxMeshData mesh;
    mesh.pick = {{side}, {33, 0, 5}, 1e-3};
    return KQxCGMeshFace(cylinder.mesh, mesh, {side}, {33, 0, 5}, 1e-3, {});
  }
  /// As the hidden curve request of a loop's axis is made.
  SmartPtr<EdgeCurveReqBase> LoopCurve(const KQxCGMeshEdge& edge) const {
    auto request = MakeSmart<MeshEdgeCurveReq>(cylinder.part.Part(), edge);
    // The curve serves only the axis that is put through its centre, so it must not come out as a
    // work feature of its own.
    request->SetWorkfeatureRequest(false);
    request->SetAllowDisabledSelection(true);
    return request;
  }
  /// Where a command runs; the parts were opened one after the other.
  static void Activate(const TestMeshPart& mesh) { QHxUtil::GetDocManager().SetActiveDocument(mesh.part); }
  // Wraps a facet and a point near one of its edges in the same selection class that the requests
  // give back for their edge, so the builder tests start from picks like those a request returns.
  SmartPtr<ZPxSelection> PickOf(const TestMeshPart& mesh, uint32_t facet, const OgmPoint3d& point) const {
    return MakeSmart<KQxMeshEdgeSelection>(mesh.node, std::vector<uint32_t>{facet}, mesh.path, point, 1e-3, BBox());
  }

  // top is a facet of the block's mesh and side one of the cylinder's, so each index is used only
  // with the mesh it was looked up in.
  TestMeshPart block;
  TestMeshPart cylinder;
  uint32_t top = 0;
  uint32_t side = 0;
};

// The axis does not hold the edge itself. Its defining constraint copies a reference line, and
// that line in turn depends on the identifier of the mesh edge. The test follows this chain from
// the axis back to the edge, then checks what the request gives back for its reference.
TEST_F(MeshAxis, AlongAStraightEdgeRunsFromItsStartToItsEnd) {
  // The fixture is filled in a constructor, where a fatal assertion cannot be used, so the mesh is
  // checked here before anything relies on it.
  ASSERT_TRUE(block.node);
  LinearMeshEdgeAxisReq request(block.part.Part(), BlockEdge({5, 0, 30}));
  ExpectRoundTrip(block.part, request);
  const auto axis = request.GetAxis();
  ASSERT_TRUE(axis);
  // Which end is the start is up to the edge, so the expected line is read from the edge that the
  // same pick finds instead of being written out.
  const OgmLineSeg3d expected = [&] {
    const OQxEDGE edge = BlockEdge({5, 0, 30}).GetEdge();
    return OgmLineSeg3d(oqx::get_position(oqx::get_start_vertex(edge)), oqx::get_position(oqx::get_end_vertex(edge)));
  }();
  EXPECT_THAT(axis->GetLine3(), IsLine(expected.startPoint(), expected.direction()));
  // Both sides of the comparison above come from the same pick and would agree on a wrong edge
  // too. These two corners tie the segment to the block's edge from x = 0 to x = 10 at the top.
  EXPECT_TRUE(expected.isOn({0, 0, 30}) && expected.isOn({10, 0, 30}));
  EXPECT_TRUE(axis->IsWorkLine() && SceneOf<KQxWorkaxisNode>(axis));
  const auto copy = ZObRef<WNxLineCopyLine>::DynamicCast(axis->GetDefiningConstraint());
  ASSERT_TRUE(copy);
  EXPECT_TRUE(KQxRequestUtil::GetDependency(copy->GetRefLine()).IsKindOf<WNxMeshEdgeLineId>());

  // The edge itself, or the way it runs.
  const auto picked = request.GetNthRefSelection(0, KQxCGSelectAs::kGeometry);
  ASSERT_TRUE(As<KQxMeshEdgeSelection>(picked));
  EXPECT_EQ(As<KQxMeshEdgeSelection>(picked)->GetSelectedMeshIndexVec(), std::vector<uint32_t>{top});
  const auto way = request.GetNthRefSelection(0, KQxCGSelectAs::kDirection);
  ASSERT_TRUE(As<KQxMeshEdgeVectorSelection>(way));
  EXPECT_TRUE(As<KQxMeshEdgeVectorSelection>(way)->Edge());
}

// A record without the tolerance fits the same edge with the default one; without the facets there is no edge.
TEST_F(MeshAxis, AReplayedEdgeAxisTakesTheKeysItHas) {
  ASSERT_TRUE(block.node);
  // Taken before the axis is made, because both replays start from the state without it, to which
  // the document is brought back by undo.
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  // Everything before this position belongs to earlier steps; cutting the transcript here leaves
  // the record of this one request.
  const size_t start = block.part.Transcript().size();
  LinearMeshEdgeAxisReq request(block.part.Part(), BlockEdge({5, 0, 30}));
  ASSERT_OK(block.part.Run(request));
  // Kept by value, since the axis it is read from goes with the undo below.
  const OgmLineSeg3d live = request.GetAxis()->GetLine3();
  const std::string record = block.part.Transcript().substr(start);
  block.part.Undo();
  // Cuts one key and its value out of the record, from the blank before the key up to the next
  // blank or line end. From "A FitTol=5 B=2" it leaves "A B=2". A value that itself contains a
  // blank would be cut only in part.
  const auto without = [&](const std::string& key) {
    std::string line = record;
    const size_t at = line.find(" " + key + "=");
    EXPECT_NE(at, std::string::npos) << line;
    const size_t end = line.find_first_of(" \n", at + 1);
    return line.erase(at, end - at);
  };

  // Replay returns true when it fails, so false means that the record was carried out without its
  // tolerance. The record is only a slice of the transcript, so a heading line is put in front of
  // it.
  ASSERT_FALSE(QHxUtil::GetTranscriptMgr().Replay("Transcript Build=290021000\n" + without("FitTol"), made));
  const auto copies = block.part.Fragment()->GetNodes<WNxLineCopyLine>();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_THAT(copies[0]->GetRefLine()->GetLine3(), IsSegment(live.startPoint(), live.endPoint()));
  // Takes away the axis of the first replay, so that the empty list expected below can only mean
  // that the second replay made nothing.
  block.part.Undo();
  EXPECT_TRUE(QHxUtil::GetTranscriptMgr().Replay("Transcript Build=290021000\n" + without("MeshDataTriangles"), made));
  EXPECT_TRUE(block.part.Fragment()->GetNodes<WNxLineCopyLine>().empty());
}

// The pick lies on the side facet at z = 9.9, a little below the rim, yet the fitted circle has to
// come out at the full height, z = 10.
TEST_F(MeshAxis, ACurveCopiesAnEdgeThatIsNotStraight) {
  ASSERT_TRUE(cylinder.node);
  MeshEdgeCurveReq rim(cylinder.part.Part(), Rim());
  ExpectRoundTrip(cylinder.part, rim);
  const auto circle = ZObRef<WNxCircle3>::DynamicCast(rim.GetCurve());
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetCircle3().center().distanceTo({30, 0, 10}), 0, kFit);
  EXPECT_NEAR(circle->GetCircle3().radius(), 3, kFit);
  EXPECT_TRUE(circle->GetDefiningConstraint().IsKindOf<WNxMeshEdgeCurveId>());
  EXPECT_TRUE(As<KQxMeshEdgeSelection>(rim.GetNthRefSelection(0, KQxCGSelectAs::kGeometry)));

  // The counterpart of the straight axis request, which refuses the round rim: a straight edge
  // belongs to that request and gives no curve here.
  ExpectRefused(block.part, MeshEdgeCurveReq(block.part.Part(), BlockEdge({5, 0, 30})), kOperationFailed);
}

// The axis request relies on a second, hidden request for the curve of the same rim, which has to
// be set before it runs. The axis then stands normal to that curve through its centre.
TEST_F(MeshAxis, ThroughTheCentreOfALoopFollowsItsCurve) {
  ASSERT_TRUE(cylinder.node);
  MeshLoopCenterAxisReq request(cylinder.part.Part(), Rim());
  request.SetCurveRequest(LoopCurve(Rim()));
  ExpectRoundTrip(cylinder.part, request);
  const OgmLine3d line = request.GetAxis()->GetLine3().getLine();
  EXPECT_NEAR(line.distanceTo({30, 0, 10}), 0, kFit);
  EXPECT_TRUE(line.direction().isParallelTo(kZ, OgmTol(1e-6, kFit)));
  EXPECT_TRUE(request.GetAxis()->GetDefiningConstraint().IsKindOf<WNxLoopNormalLine>());

  EXPECT_TRUE(As<KQxMeshEdgeCircleAxisSelection>(request.GetNthRefSelection(0, KQxCGSelectAs::kGeometry)));
  const auto way = request.GetNthRefSelection(0, KQxCGSelectAs::kDirection);
  ASSERT_TRUE(As<KQxMeshEdgeVectorSelection>(way));
  EXPECT_EQ(As<KQxMeshEdgeVectorSelection>(way)->GetGeomType(), OQxGeometryType::kCircle);
}

TEST_F(MeshAxis, OfARoundFaceFollowsTheSurfaceFittedToIt) {
  ASSERT_TRUE(cylinder.node);
  RevolvedMeshFaceAxisReq request(cylinder.part.Part(), Side());
  ExpectRoundTrip(cylinder.part, request);
  const OgmLine3d line = request.GetAxis()->GetLine3().getLine();
  // Two points fix both place and tilt. They are 50 apart and each may be off by at most 0.001, so
  // the line can lean by no more than about 0.002 / 50 = 0.00004 radians.
  EXPECT_NEAR(line.distanceTo({30, 0, 0}), 0, kFit);
  EXPECT_NEAR(line.distanceTo({30, 0, 50}), 0, kFit);
  // As with the straight edge, the axis reaches the mesh by way of another entity: the constraint
  // refers to a surface, and that surface depends on the identifier of the mesh face.
  const auto revolution = ZObRef<WNxSurfaceRevolutionAxisLine>::DynamicCast(request.GetAxis()->GetDefiningConstraint());
  ASSERT_TRUE(revolution);
  EXPECT_TRUE(KQxRequestUtil::GetDependency(revolution->GetRefSurface()).IsKindOf<WNxMeshFaceSurfaceId>());
  const auto axis = request.GetNthRefSelection(0, KQxCGSelectAs::kGeometry);
  ASSERT_TRUE(As<KQxMeshAxisSelection>(axis));
  EXPECT_EQ(As<KQxMeshAxisSelection>(axis)->GetGeomType(), OQxGeometryType::kCylinder);
}

// Now that round faces are fitted to meshes, a plane is made only on a flat one; a surface on any.
TEST_F(MeshAxis, ARoundFaceIsNoPlaneButASurface) {
  ExpectRefused(cylinder.part, PlanarMeshFacePlaneReq(cylinder.part.Part(), Side()), kInvalidInput);
  MeshFaceSurfaceReq surface(cylinder.part.Part(), Side());
  ExpectRoundTrip(cylinder.part, surface);
  // The fitted cylinder is held as a WNxGenCone, so that is the class to cast to, although the
  // selection of its axis reports the type kCylinder.
  const auto cone = ZObRef<WNxGenCone>::DynamicCast(surface.GetSurface());
  ASSERT_TRUE(cone);
  EXPECT_TRUE(surface.GetSurface()->GetDefiningConstraint().IsKindOf<WNxMeshFaceSurfaceId>());
}

// What gives no axis or curve fails, and leaves the documents as they were.
TEST_F(MeshAxis, RefusesWhatGivesNone) {
  const auto& part = block.part;
  // The requests are of several classes, so they are held by their common base and go through one
  // loop; the text names the case in the output when it fails.
  const std::vector<std::pair<const char*, SmartPtr<KQxCGRequest>>> refused = {
      {"no facets", MakeSmart<LinearMeshEdgeAxisReq>(part.Part(), KQxCGMeshEdge(block.mesh, {}, {5, 0, 30}, 1e-3))},
      {"no body", MakeSmart<LinearMeshEdgeAxisReq>(part.Part(), KQxCGMeshEdge({}, {top}, {5, 0, 30}, 1e-3))},
      {"a round edge", MakeSmart<LinearMeshEdgeAxisReq>(cylinder.part.Part(), Rim())},
      {"empty", MakeSmart<LinearMeshEdgeAxisReq>()},
      {"no curve request", MakeSmart<MeshLoopCenterAxisReq>(part.Part(), BlockEdge({5, 0, 30}))},
      {"an empty curve", MakeSmart<MeshEdgeCurveReq>()},
      {"a plane",
       MakeSmart<RevolvedMeshFaceAxisReq>(part.Part(),
                                          [&] {
                                            // The mesh data keeps its defaults. The facet is the
                                            // flat top of the block, which has no axis of
                                            // revolution.
                                            OQxMeshData mesh;
                                            return KQxCGMeshFace(block.mesh, mesh, {top}, {5, 5, 30}, 1e-3, {});
                                          }())},
  };
  for (const auto& [what, request] : refused) {
    SCOPED_TRACE(what);
    // The text also chooses the document: only the round edge is on the cylinder. Without
    // std::string the comparison would be one of pointers, not of characters.
    ExpectRefused(what == std::string("a round edge") ? cylinder.part : part, *request, kOperationFailed);
  }
  // A straight loop has no centre.
  MeshLoopCenterAxisReq straight(part.Part(), BlockEdge({5, 0, 30}));
  // The same edge as in the case without a curve request above, but this time with a curve request
  // set.
  straight.SetCurveRequest(LoopCurve(BlockEdge({5, 0, 30})));
  ExpectRefused(part, straight, kOperationFailed);
}

TEST_F(MeshAxis, BuildersTakePicksOfMeshEdges) {
  ASSERT_TRUE(block.node && cylinder.node);
  const auto edge = PickOf(block, top, {5, 0, 30});
  const auto rim = PickOf(cylinder, side, {33, 0, 9.9});

  Activate(block);
  LinearEdgeAxisReqBuilder straight;
  // Each pick gets its own verdict, in order. The round rim is no use for a straight axis, and the
  // edge alone completes it; the loop builder below is offered the same two picks with the roles
  // exchanged.
  EXPECT_EQ(Judge(straight, {rim, edge}), (Verdicts{kUnusable, kComplete}));
  const auto along = Build<WNxLine3>(block.part, straight, {edge});
  ASSERT_TRUE(along);
  EXPECT_TRUE(along->GetLine3().getLine().isOn({0, 0, 30}) && along->GetLine3().direction().isParallelTo(kX));

  Activate(cylinder);
  LoopCenterAxisReqBuilder loop;
  EXPECT_EQ(Judge(loop, {edge, rim}), (Verdicts{kUnusable, kComplete}));
  const auto through = Build<WNxLine3>(cylinder.part, loop, {rim});
  ASSERT_TRUE(through);
  EXPECT_NEAR(through->GetLine3().getLine().distanceTo({30, 0, 10}), 0, kFit);

  // As the input of another feature, each is made out of sight.
  Activate(block);
  const KQxCGInput line = ResolveLineInput(edge);
  // The resolver hands back a request that has yet to run, so its class and its work feature flag
  // can be checked without making anything in the document.
  ASSERT_TRUE(dynamic_cast<LinearMeshEdgeAxisReq*>(line.request.Get()));
  EXPECT_FALSE(line.request->IsWorkfeatureRequest());
  const KQxCGInput curve = ResolveCurveInput(rim);
  ASSERT_TRUE(dynamic_cast<MeshEdgeCurveReq*>(curve.request.Get()));
  EXPECT_FALSE(curve.request->IsWorkfeatureRequest());
  // The rim has just been accepted as a curve, but it is not straight and so gives no line.
  EXPECT_FALSE(ResolveLineInput(rim));
}

TEST_F(MeshAxis, AMeshEdgeGivesItsDirectionReversedWhenAsked) {
  ASSERT_TRUE(block.node);
  // The second argument asks for the reverse direction, and the selection carries that as its
  // flipped state.
  const auto way = KQxCGSelectUtil::MakeLineVectorSelection(PickOf(block, top, {5, 0, 30}), true);
  ASSERT_TRUE(As<KQxMeshEdgeVectorSelection>(way));
  EXPECT_TRUE(As<KQxMeshEdgeVectorSelection>(way)->IsFlipped());
}

}  // namespace
