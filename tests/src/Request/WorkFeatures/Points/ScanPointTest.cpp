/*
 * Exercises points made from scanned shapes: vertices, edge midpoints and sphere centres of a mesh
 * body, and picked points of a point cloud. The fixture tessellates a block into the mesh and adds
 * a cloud with its own transform. Most tests run a request, check where the point lands and then
 * ask the request for its input, which must be a selection equal to the pick it came from. Such
 * selections name scene nodes, so the node of the mesh or cloud has to be built first. The last
 * test places the cloud's part in an assembly to check how the transforms combine.
 */
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"
#include "src/Request/WorkFeatures/Points/KQxCGScanPointRequests.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"

namespace {

class ScanPoint : public testing::Test {
 protected:
  ScanPoint() {
    // The block must exist before the edit below, which tessellates the part's shape.
    part.AddBlock();
    part.Edit([&] {
      mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1));
      // The cloud starts at x = 1 instead of the origin, so a point that ignored the cloud's
      // transform would land in the wrong place after a move.
      cloud = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({1, 0, 0}));
    });
  }

  // The offset replaces the old transform and is not added to it. MarkEdited reports the change to
  // whatever depends on the transform, and the update then moves the points.
  void MoveCloudTo(const OgmVector3d& offset) const {
    part.Edit([&] {
      cloud->GetTransform()->SetTransform(OgmMatrix3d::translation(offset));
      cloud->GetTransform()->MarkEdited();
    });
    part.Update();
  }

  /// The package's request, run and undone and run again; null when it is not a `Request`.
  template <class Request>
  SmartPtr<Request> Run(const KQxCGRequestBuilder::Package& package) const {
    const auto request = SmartPtr<Request>(dynamic_cast<Request*>(package->GetRequest().Get()));
    if (!request) return nullptr;
    ExpectUndoable(part, *request);
    // The point is computed by the update, so callers can read its position as soon as they have
    // the request.
    part.Update();
    return request;
  }

  /// The node that shows the mesh body, made for it.
  ZObRef<GJxMeshBodyNode> MeshNode() const {
    const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
    if (!root) return nullptr;
    // The node is built only if there is none yet, so repeated calls return the same one. The
    // search goes by kind alone, which is enough while the fixture has a single mesh.
    KQxSceneBuilder::BuildIfMissing(*root, mesh);
    return root->FindChildOfKind<GJxMeshBodyNode>();
  }
  std::vector<uint32_t> TopFacets() const {
    std::vector<uint32_t> top;
    for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
      if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) top.push_back(facet);
    return top;
  }

  TestPart part;
  ZObRef<WNxMeshBody> mesh;
  ZObRef<WNxPointCloudHolder> cloud;
};

// A picked vertex of the mesh gives a point on the mesh body there, and the point gives the vertex back as its input.
TEST_F(ScanPoint, AVertexOfAMeshIsTakenAndGivenBack) {
  const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
  ASSERT_TRUE(root);
  // A mesh selection holds the body's node and a scene path that ends in it, so the node has to be
  // there before the pick can be made.
  KQxSceneBuilder::BuildIfMissing(*root, mesh);
  const auto node = root->FindChildOfKind<GJxMeshBodyNode>();
  ASSERT_TRUE(node);
  const SmartPtr<ZPxSelection> pick =
      MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), GJxScenePath{root, node}, BBox());

  // This is the builder that also serves the vertices of solids; the kind of pick decides that the
  // package holds a mesh request.
  const auto package = VertexPointReqBuilder().BuildRequest(ZPxSelectionSet({pick}));
  ASSERT_TRUE(package);
  const auto request = Run<MeshVertexPointReq>(package);
  ASSERT_TRUE(request);
  EXPECT_THAT(request->GetPoint()->GetPoint(), IsPoint(10, 20, 30));

  const auto given = request->GetNthRefSelection(0, {});
  const auto* const vertex = SelectionCast<KQxMeshVertexSelection>(given.Get());
  ASSERT_TRUE(vertex);
  // The selection is made anew from the request, so the node and the local position are compared,
  // not the selection objects.
  EXPECT_EQ(vertex->GetBodyNode(), node);
  EXPECT_THAT(vertex->MakePoint(KQxSpace::kLocal), IsPoint(10, 20, 30));
}

TEST_F(ScanPoint, PointsOnAMeshNeedTheirBody) {
  MeshVertexPointReq corner(part.Part(), mesh, {10, 20, 30});
  ExpectRoundTrip(part, corner);
  // The midpoint comes from the line that is passed in, halfway to (0, 0, 30), which is (0, 0,
  // 15). Only undo is tried here; a replay fits the edge again from its facets, and the next test
  // does that with facets chosen for the edge.
  MeshEdgeMidpointPointReq middle(part.Part(), mesh, std::make_shared<OgmLineSeg3d>(OgmPoint3d(), OgmPoint3d(0, 0, 30)),
                                  {{0, 1}, {0, 0, 3}, 0.01});
  ExpectUndoable(part, middle);
  part.Update();
  EXPECT_THAT(corner.GetPoint()->GetPoint(), IsPoint(10, 20, 30));
  EXPECT_THAT(middle.GetPoint()->GetPoint(), IsPoint(0, 0, 15));

  // Deleting the mesh leaves the points in place but sick, as they have lost what they were
  // computed from. A new request on the deleted mesh is refused.
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({mesh}, false); });
  part.Update();
  EXPECT_TRUE(corner.GetPoint()->IsSick() && middle.GetPoint()->IsSick());
  ExpectRefused(part, MeshVertexPointReq(part.Part(), mesh), kOperationFailed);
}

TEST_F(ScanPoint, AReplayedMidpointOfAMeshEdgeFitsTheEdgeAgain) {
  // The line is the right edge of the top face. The pick at x = 9.9 lies just inside that face, so
  // a replay has to find the edge from the facets and the pick and still give its middle, (10, 10,
  // 30).
  MeshEdgeMidpointPointReq middle(part.Part(), mesh,
                                  std::make_shared<OgmLineSeg3d>(OgmPoint3d(10, 0, 30), OgmPoint3d(10, 20, 30)),
                                  {TopFacets(), {9.9, 10, 30}, 1e-3});
  ExpectRoundTrip(part, middle);
  EXPECT_THAT(middle.GetPoint()->GetPoint(), IsPoint(10, 10, 30));
}

TEST_F(ScanPoint, TheCurveOfAMeshEdgeIsFittedAgainFromItsFacets) {
  const auto curve = KQxTranscriptUtil::MakeMeshEdgeCurve(mesh, TopFacets(), {9.9, 10, 30}, 1e-3);
  ASSERT_TRUE(curve);
  // Measured at a quarter of the edge's length, away from the pick, so the whole curve must lie on
  // the edge and not just the spot that was picked.
  EXPECT_NEAR(curve->distanceTo({10, 5, 30}), 0, 1e-6);
  // With no mesh or with no facets there is nothing to fit, and the result is null.
  EXPECT_FALSE(KQxTranscriptUtil::MakeMeshEdgeCurve(nullptr, TopFacets(), {9.9, 10, 30}, 1e-3));
  EXPECT_FALSE(KQxTranscriptUtil::MakeMeshEdgeCurve(mesh, {}, {9.9, 10, 30}, 1e-3));
}

// The right edge of the top, picked at its middle, gives a point there, built or hidden, which gives the pick back.
TEST_F(ScanPoint, TheMidpointOfAnEdgeOfAMeshIsTakenAndGivenBack) {
  const auto node = MeshNode();
  ASSERT_TRUE(node);
  const GJxScenePath path{part->GetSceneRoot(), node};
  const SmartPtr<ZPxSelection> pick =
      MakeSmart<KQxMeshEdgeMidPointSelection>(node, TopFacets(), path, OgmPoint3d(9.9, 10, 30), 1e-3, BBox());
  const EdgeMidpointPointReqBuilder builder;
  // One pick is all the builder needs, so the first usable one completes it.
  EXPECT_EQ(builder.CanUseSelection(pick, ZPxSelectionSet()), KQxCGRequestBuilder::SelectionUsability::UsableComplete);
  const auto package = builder.BuildRequest(ZPxSelectionSet({pick}));
  ASSERT_TRUE(package);
  const auto request =
      SmartPtr<MeshEdgeMidpointPointReq>(dynamic_cast<MeshEdgeMidpointPointReq*>(package->GetRequest().Get()));
  ASSERT_TRUE(request);
  EXPECT_TRUE(request->IsWorkfeatureRequest());
  ExpectRoundTrip(part, *request);
  // The pick was at x = 9.9; the fitted edge brings the point to x = 10.
  EXPECT_THAT(request->GetPoint()->GetPoint(), IsPoint(10, 10, 30));

  const auto given = request->GetNthRefSelection(0, {});
  const auto* const midpoint = SelectionCast<KQxMeshEdgeMidPointSelection>(given.Get());
  ASSERT_TRUE(midpoint);
  EXPECT_EQ(midpoint->GetBodyNode(), node);
  EXPECT_THAT(midpoint->MakePoint(KQxSpace::kLocal), IsPoint(10, 10, 30));

  // Resolved as an input for something else, the same pick gives a request with the work feature
  // flag off. The scene path must reach both the request and the input around it, or the place of
  // the pick would be lost.
  const KQxCGInput input = ResolvePointInput(pick);
  const auto* const hidden = dynamic_cast<const MeshEdgeMidpointPointReq*>(input.request.Get());
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->IsWorkfeatureRequest());
  EXPECT_EQ(hidden->GetScenePath(0), path);
  EXPECT_EQ(input.path, path);

  // Facets that fit no edge give nothing.
  const SmartPtr<ZPxSelection> loose =
      MakeSmart<KQxMeshEdgeMidPointSelection>(node, std::vector<uint32_t>{}, path, OgmPoint3d(), 1e-3, BBox());
  // The judgement, the builder and the resolver must agree here, so that a pick that cannot be
  // fitted is turned down before a request exists.
  EXPECT_EQ(builder.CanUseSelection(loose, ZPxSelectionSet()), KQxCGRequestBuilder::SelectionUsability::Unusable);
  EXPECT_FALSE(builder.BuildRequest(ZPxSelectionSet({loose})));
  EXPECT_FALSE(ResolvePointInput(loose));
}

TEST_F(ScanPoint, AMeshSphereGivesTheCenterOfItsFittedSurface) {
  ZObRef<WNxSphere> sphere;
  part.Edit([&] { sphere = part.Fragment()->New<WNxSphere>(OgmSphere(2, {1, 2, 3})); });
  // The filter holds three facets, the picked spot and a tolerance, but no fitted surface yet, so
  // the first run has nothing to take a centre from and is refused.
  MeshSphereCenterPointReq request(part.Part(), mesh, {{0, 1, 2}, {3, 2, 3}, 0.5, {}});
  ExpectRefused(part, request, kOperationFailed);
  // The sphere has its centre at (1, 2, 3) and radius 2, so the picked spot (3, 2, 3) lies on it:
  // 1 + 2 = 3 in x.
  request.SetInput(0, {sphere});
  ExpectRoundTrip(part, request);
  EXPECT_THAT(request.GetPoint()->GetPoint(), IsPoint(1, 2, 3));

  // What it was built on is the centre of the facets, picked where the filter sphere was.
  EXPECT_FALSE(request.GetNthRefSelection(0, {}));
  // The call above came back empty because the mesh had no node to select. Once the node is made,
  // the same call succeeds.
  const auto node = MeshNode();
  const auto given = request.GetNthRefSelection(0, {});
  const auto* const center = SelectionCast<KQxMeshCenterPointSelection>(given.Get());
  ASSERT_TRUE(center);
  EXPECT_EQ(center->GetBodyNode(), node);
  EXPECT_EQ(center->GetSelectedMeshIndexVec(), (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_THAT(center->ClosestPoint(), IsPoint(3, 2, 3));
  EXPECT_EQ(center->GetTol(), 0.5);
}

TEST_F(ScanPoint, APointMovesWithItsCloud) {
  PointCloudPointReq request({4, 5, 6}, part.Part(), cloud);
  ExpectRoundTrip(part, request);
  // The cloud goes from (1, 0, 0) to (1, 0, 10), so only z changes, by 10, and the point rises
  // from 6 to 16. It keeps its place relative to the cloud, not to the part.
  MoveCloudTo({1, 0, 10});
  EXPECT_THAT(request.GetPoint()->GetPoint(), IsPoint(4, 5, 16));
  // Without a cloud there is nothing to hold the point, even though its coordinates are given.
  ExpectRefused(part, PointCloudPointReq({}, part.Part()), kOperationFailed);
}

// A point picked on the cloud makes the request, with the picked position as all it shows, and the built point gives
// the picked point back as its input. A cloud picked whole makes no point.
TEST_F(ScanPoint, APickedPointOfACloudIsTakenAndGivenBack) {
  using Filter = KQxPointCloudSelection::EFilter;
  KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), cloud);
  // The node exists only after the build step above; the path and the comparison at the end both
  // use it.
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(cloud);
  ASSERT_TRUE(node);
  const GJxScenePath path{part->GetSceneRoot(), node};
  const PointCloudPointReqBuilder builder;
  const SmartPtr<ZPxSelection> whole =
      MakeSmart<KQxPointCloudSelection>(cloud, path, Filter::kWhole, OgmPoint3d(), OgmPoint3d());
  EXPECT_FALSE(builder.BuildRequest(ZPxSelectionSet({whole})));
  EXPECT_EQ(builder.CanUseSelection(whole, {}), KQxCGRequestBuilder::SelectionUsability::Unusable);

  const SmartPtr<ZPxSelection> pick =
      MakeSmart<KQxPointCloudSelection>(cloud, path, Filter::kPoint, OgmPoint3d(4, 5, 6), OgmPoint3d());
  EXPECT_EQ(builder.CanUseSelection(pick, {}), KQxCGRequestBuilder::SelectionUsability::UsableComplete);
  // The builder has no position of its own to offer for this pick; the preview travels with the
  // package instead.
  EXPECT_FALSE(builder.BuildRep(ZPxSelectionSet({pick})));
  const auto package = builder.BuildRequest(ZPxSelectionSet({pick}));
  ASSERT_TRUE(package);
  const auto* const shown = dynamic_cast<const OgmPosition3d*>(package->GetPreview().get());
  ASSERT_TRUE(shown);
  EXPECT_THAT(shown->point3d(), IsPoint(4, 5, 6));
  const auto request = Run<PointCloudPointReq>(package);
  ASSERT_TRUE(request);
  EXPECT_THAT(request->GetPoint()->GetPoint(), IsPoint(4, 5, 6));

  const auto given = request->GetNthRefSelection(0, {});
  const auto* const point = SelectionCast<KQxPointCloudSelection>(given.Get());
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetHolder(), cloud);
  EXPECT_EQ(point->GetFilterType(), Filter::kPoint);
  EXPECT_THAT(point->GetSelectedPoint(), IsPoint(4, 5, 6));
  EXPECT_EQ(point->GetPointCloudSMNode(), node);
}

TEST_F(ScanPoint, TheCloudOfAnOccurrenceIsPlacedOnlyOnce) {
  TestPart other;
  TestAssembly assembly;
  const auto source = assembly.Place(part, {0, 10, 0});
  const auto edited = assembly.Place(other, {100, 0, 0});
  // The path is taken from a selection of the part's centre point in the source instance. It tells
  // the cloud request which occurrence it works in.
  const GJxScenePath path = GetSelectionScenePath(SelectFeature(assembly, part.CenterPoint(), {source}));

  PointCloudPointReq ofAssembly({4, 5, 6}, part.Part(), cloud);
  ofAssembly.SetScenePath(0, path);
  ExpectRoundTrip(assembly, ofAssembly);
  MoveCloudTo({2, 0, 0});
  assembly.Update();
  // The cloud's move from x = 1 to x = 2 takes the point from 4 to 5, and the instance adds 10 to
  // y, 5 + 10 = 15. Applying the placement twice would give y = 25.
  EXPECT_THAT(ofAssembly.GetPoint()->GetPoint(), IsPoint(5, 15, 6));

  assembly.EditInPlace({edited});
  PointCloudPointReq inPlace({4, 5, 6}, part.Part(), cloud);
  inPlace.SetScenePath(0, path);
  ExpectRoundTrip(other, inPlace);
  // The point is given with the cloud already at x = 2, so x stays 4. The source adds 10 to y, and
  // the edited part, placed at x = 100, sees 4 - 100 = -96.
  EXPECT_THAT(inPlace.GetPoint()->GetPoint(), IsPoint(-96, 15, 6));
}

}  // namespace
