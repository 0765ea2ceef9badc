// How builders turn picks into inputs: existing work geometry, or hidden features made on what was picked.

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointBuilders.h"
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"
#include "src/Request/WorkFeatures/Points/KQxCGScanPointRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestBuilders.h"
#include "tests/Support/TestMesh.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

class InputResolvers : public testing::Test {
 protected:
  TestPart part;
  TestBlock block = part.AddBlock();
};

TEST_F(InputResolvers, AWorkPlaneIsTakenAsItIs) {
  const auto pick = SelectFeature(part, part.XYPlane());
  const KQxCGInput plane = ResolvePlaneInput(pick);
  EXPECT_EQ(plane.geometry, part.XYPlane());
  EXPECT_FALSE(plane.request);
  EXPECT_EQ(plane.path, GetSelectionScenePath(pick));
  EXPECT_EQ(ResolveSurfaceInput(pick).geometry, part.XYPlane());
}

TEST_F(InputResolvers, WhatIsNotOfTheKindGivesNothing) {
  const auto cylinder = part.AddCylinder(2, 5, {{20, 0, 0}});
  EXPECT_FALSE(ResolvePlaneInput(Select(part, cylinder.Side())));
  EXPECT_FALSE(ResolvePlaneInput(SelectFeature(part, part.XAxis())));
  EXPECT_FALSE(ResolveLineInput(SelectFeature(part, part.XYPlane())));
  EXPECT_FALSE(ResolvePointInput(SelectFeature(part, part.XAxis())));
  EXPECT_FALSE(ResolveCurveInput(nullptr));

  // A pending point is no plane.
  const auto package = VertexPointReqBuilder().BuildRequest(ZPxSelectionSet({Select(part, part.VertexAt({}))}));
  EXPECT_FALSE(ResolvePlaneInput(package->BuildSelection()));
}

TEST_F(InputResolvers, AFaceGivesAHiddenPlaneThatIsDrawnOverIt) {
  const auto pick = Select(part, block.Top());
  const KQxCGInput input = ResolvePlaneInput(pick);
  const auto* const request = dynamic_cast<const PlanarFacePlaneReq*>(input.request.Get());
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->IsWorkfeatureRequest());
  EXPECT_EQ(request->GetScenePath(0), GetSelectionScenePath(pick));
  EXPECT_EQ(input.path, GetSelectionScenePath(pick));

  // Pending, it covers the face, each corner moved out by a tenth of its distance from the centre.
  const auto pending =
      KQxCGRequestPackage(input.request, std::make_unique<OgmPlane>(OgmPlane({0, 0, 30}, OgmVector3d::kZAxis)))
          .BuildSelection();
  EXPECT_EQ(pending->BoundingBox(), BBox({-0.5, -1, 30}, {10.5, 21, 30}));
}

// Projected on a parallel plane, what is drawn of the base plane keeps its extent across and takes the new height.
TEST_F(InputResolvers, APendingOffsetPlaneCoversItsBasePlane) {
  const BBox drawn = DrawnBox(part.XYPlane());
  ASSERT_FALSE(drawn.IsEmpty());
  const auto offset = MakeSmart<PlaneOffsetPlaneReq>(part.Part(), part.XYPlane(), 5.0);
  const auto pending = KQxCGRequestPackage(offset, std::make_unique<OgmPlane>(OgmPlane({0, 0, 5}, OgmVector3d::kZAxis)))
                           .BuildSelection();
  EXPECT_EQ(pending->BoundingBox(), BBox({drawn.min.x, drawn.min.y, 5}, {drawn.max.x, drawn.max.y, 5}));
}

// The corner of a mesh of the block, picked, gives a hidden point on the mesh body at the picked point.
TEST_F(InputResolvers, AVertexOfAMeshGivesAHiddenPointOnItsBody) {
  ZObRef<WNxMeshBody> mesh;
  part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
  const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
  ASSERT_TRUE(root);
  KQxSceneBuilder::BuildIfMissing(*root, mesh);
  const auto node = root->FindChildOfKind<GJxMeshBodyNode>();
  ASSERT_TRUE(node);
  const SmartPtr<ZPxSelection> pick =
      MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), GJxScenePath{root, node}, BBox());

  const KQxCGInput input = ResolvePointInput(pick);
  const auto request = SmartPtr<MeshVertexPointReq>(dynamic_cast<MeshVertexPointReq*>(input.request.Get()));
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->IsWorkfeatureRequest());
  EXPECT_EQ(input.path, GetSelectionScenePath(pick));
  ExpectUndoable(part, *request);
  part.Update();
  EXPECT_THAT(request->GetPoint()->GetPoint(), IsPoint(10, 20, 30));
}

// The top of a mesh of the block, picked, gives a hidden plane and a hidden surface on the facets of that face.
TEST_F(InputResolvers, AFaceOfAMeshGivesAHiddenPlaneAndSurfaceOnItsFacets) {
  const TestMesh mesh(part);
  ASSERT_TRUE(mesh.node);
  const auto& [body, root, node] = mesh;
  const uint32_t top = mesh.FacetFacing(OgmVector3d::kZAxis);
  const SmartPtr<ZPxSelection> pick =
      MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{top}, GJxScenePath{root, node}, OgmPoint3d(2, 3, 30),
                                      1e-3, OgmPoint3d(2, 3, 100), OgmVector3d(0, 0, -1), BBox());

  const KQxCGInput plane = ResolvePlaneInput(pick);
  const auto planeRequest =
      SmartPtr<PlanarMeshFacePlaneReq>(dynamic_cast<PlanarMeshFacePlaneReq*>(plane.request.Get()));
  ASSERT_TRUE(planeRequest);
  EXPECT_FALSE(planeRequest->IsWorkfeatureRequest());
  EXPECT_EQ(plane.path, GetSelectionScenePath(pick));
  ExpectUndoable(part, *planeRequest);
  EXPECT_THAT(planeRequest->GetPlane()->GetPlane(), IsPlane({0, 0, 30}, OgmVector3d::kZAxis));

  const KQxCGInput surface = ResolveSurfaceInput(pick, KQxCGSurfaceUse::kAxisThroughPoint);
  const auto surfaceRequest = SmartPtr<MeshFaceSurfaceReq>(dynamic_cast<MeshFaceSurfaceReq*>(surface.request.Get()));
  ASSERT_TRUE(surfaceRequest);
  EXPECT_FALSE(surfaceRequest->IsWorkfeatureRequest());
  ExpectUndoable(part, *surfaceRequest);
  EXPECT_THAT(ZObRef<WNxPlane>::DynamicCast(surfaceRequest->GetSurface())->GetPlane(),
              IsPlane({0, 0, 30}, OgmVector3d::kZAxis));

  // Each gives back the facets it was made on, or their normal, which only the plane knows before it is asked.
  for (const KQxCGRequest* request :
       std::initializer_list<const KQxCGRequest*>{planeRequest.Get(), surfaceRequest.Get()}) {
    const auto facets = request->GetNthRefSelection(0, KQxCGSelectAs::kGeometry);
    ASSERT_TRUE(SelectionCast<KQxMeshFaceSelection>(facets));
    EXPECT_EQ(SelectionCast<KQxMeshFaceSelection>(facets)->GetSelectedMeshIndexVec(), std::vector<uint32_t>{top});
    EXPECT_EQ(SelectionCast<KQxMeshFaceSelection>(facets)->GetBodyNode(), node);
  }
  const auto normalPick = planeRequest->GetNthRefSelection(0, KQxCGSelectAs::kDirection);
  const auto* const normal = SelectionCast<KQxMeshFaceNormalSelection>(normalPick);
  ASSERT_TRUE(normal && normal->HasVector());
  EXPECT_THAT(normal->Vector(), IsVector(0, 0, 1));
  const auto unsetPick = surfaceRequest->GetNthRefSelection(0, KQxCGSelectAs::kDirection);
  const auto* const unset = SelectionCast<KQxMeshFaceNormalSelection>(unsetPick);
  ASSERT_TRUE(unset);
  EXPECT_FALSE(unset->HasVector());

  // A face of a mesh that fits nothing is no plane.
  const SmartPtr<ZPxSelection> nothing =
      MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{99}, GJxScenePath{root, node}, OgmPoint3d(), 1e-3,
                                      OgmPoint3d(), OgmVector3d(), BBox());
  EXPECT_FALSE(ResolvePlaneInput(nothing));
  EXPECT_FALSE(ResolveSurfaceInput(nothing));
}

// The top, right and back faces of a mesh of the block meet at its far corner, through hidden planes on their facets;
// a line crosses the surface hidden on one.
TEST_F(InputResolvers, FacesOfAMeshGiveTheCornerAndTheCrossingsOfTheirSurfaces) {
  const TestMesh mesh(part);
  ASSERT_TRUE(mesh.node);
  const auto face = [&](const OgmVector3d& normal, const OgmPoint3d& at) -> SmartPtr<ZPxSelection> {
    return MakeSmart<KQxMeshFaceSelection>(mesh.node, std::vector<uint32_t>{mesh.FacetFacing(normal)}, mesh.Path(), at,
                                           1e-3, at + normal * 50, -normal, BBox());
  };
  const auto corner = Build<WNxPoint3>(part, ThreePlanePointReqBuilder(),
                                       {face(OgmVector3d::kZAxis, {5, 10, 30}), face(OgmVector3d::kXAxis, {10, 10, 15}),
                                        face(OgmVector3d::kYAxis, {5, 20, 15})});
  ASSERT_TRUE(corner);
  EXPECT_THAT(corner->GetPoint(), IsPoint(10, 20, 30));
  const WNxNodes planes = corner->GetDefiningConstraint()->Inputs();
  ASSERT_EQ(planes.size(), 3u);
  for (const auto& plane : planes)
    EXPECT_TRUE(plane.IsKindOf<WNxPlane>() && !ZObRef<WNxPlane>::DynamicCast(plane)->IsWorkPlane());

  // The X axis crosses the surface fitted to the right face.
  const auto crossing = Build<WNxPoint3>(part, LineSurfacePointReqBuilder(),
                                         {SelectFeature(part, part.XAxis()), face(OgmVector3d::kXAxis, {10, 10, 15})});
  ASSERT_TRUE(crossing);
  EXPECT_THAT(crossing->GetPoint(), IsPoint(10, 0, 0));
}

/// A part placed twice, of which the first is edited in place, beside another part.
class InputsInAssembly : public testing::Test {
 protected:
  InputsInAssembly() { assembly.EditInPlace({into}); }
  ~InputsInAssembly() override { assembly.EditInPlace({}); }

  TestPart source;
  TestPart edited;
  TestBlock block = edited.AddBlock();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> from = assembly.Place(source);
  ZObRef<WNxComponentInstance> into = assembly.Place(edited, {100, 0, 0});
  ZObRef<WNxComponentInstance> twin = assembly.Place(edited, {200, 0, 0});
};

TEST_F(InputsInAssembly, OnlyTheOccurrenceThatIsEditedIsThePartThatIsEdited) {
  EXPECT_TRUE(IsInEditedPart(Select(assembly, block.Top(), {into})));
  EXPECT_FALSE(IsInEditedPart(Select(assembly, block.Top(), {twin})));
  EXPECT_FALSE(IsInEditedPart(SelectFeature(assembly, source.XYPlane(), {from})));
}

// A composite request can only be built on what lies in the part that is edited, or else on nothing of it.
TEST_F(InputsInAssembly, ALineOfAnotherOccurrenceIsCopiedIntoThePartThatIsEdited) {
  const auto edge = Select(assembly, edited.EdgeAt({0, 10, 0}), {into});
  const auto axis = SelectFeature(assembly, source.XAxis(), {from});
  TwoLinePointReq request;
  request.SetInput(0, ResolveLineInput(edge));
  request.SetInput(1, ResolveLineInput(axis));
  EXPECT_FALSE(MakeEmbeddedLinearCurve3dAxisRequest(request, source.XAxis(), 0));
  const auto copy = MakeEmbeddedLinearCurve3dAxisRequest(request, source.XAxis(), 1);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetScenePath(0), request.GetComponentPath(1));

  const auto point = Build<WNxPoint3>(edited, TwoLinePointReqBuilder(), {edge, axis});
  EXPECT_THAT(point->GetPoint(), IsPoint(0, 0, 0));
  const auto lines = edited.Fragment()->GetNodes<WNxLine3>();
  EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line->IsWorkGeometry(); }), 4);
}

TEST_F(InputsInAssembly, APlaneOfAnotherOccurrenceIsCopiedIntoThePartThatIsEdited) {
  const auto plane = SelectFeature(assembly, source.XZPlane(), {from});
  ThreePlanePointReq request;
  request.SetInput(0, ResolvePlaneInput(plane));
  EXPECT_TRUE(dynamic_cast<PlaneOffsetPlaneReq*>(MakeEmbeddedOffsetPlaneRequest(request, source.XZPlane(), 0).Get()));

  const auto point =
      Build<WNxPoint3>(edited, ThreePlanePointReqBuilder(),
                       {Select(assembly, block.Top(), {into}), Select(assembly, block.Right(), {into}), plane});
  EXPECT_THAT(point->GetPoint(), IsPoint(10, 0, 30));
}

// The assembly ties its point to the planes kept on the faces, so the hidden planes that copied them go again.
TEST_F(InputsInAssembly, APointOfTheAssemblyKeepsOnlyThePlanesItIsTiedTo) {
  assembly.EditInPlace({});
  const auto point = Build<WNxPoint3>(assembly, ThreePlanePointReqBuilder(),
                                      {Select(assembly, block.Top(), {into}), Select(assembly, block.Right(), {into}),
                                       Select(assembly, block.Back(), {into})});
  EXPECT_THAT(point->GetPoint(), IsPoint(110, 20, 30));
  size_t hidden = 0;
  for (const auto& plane : assembly.Fragment()->GetNodes<WNxPlane>()) {
    if (plane->IsWorkPlane()) continue;
    ++hidden;
    EXPECT_TRUE(std::ranges::all_of(plane->Dependents(),
                                    [](const auto& node) { return node.template IsKindOf<WNxAssyConstraint>(); }));
  }
  EXPECT_EQ(hidden, 3u);

  assembly.Edit([&] { into->SetPosition(OgmMatrix3d::translation({100, 0, 5})); });
  assembly.Update();
  EXPECT_THAT(point->GetPoint(), IsPoint(110, 20, 35));
}

// Only a plane of another occurrence can be copied into the part, and so crossed by a line of it.
TEST_F(InputsInAssembly, ALineCrossesAPlaneOfAnotherOccurrenceButNoOtherSurface) {
  const auto cylinder = source.AddCylinder(2, 5, {{0, 50, 0}});
  const auto edge = Select(assembly, edited.EdgeAt({0, 0, 15}), {into});
  const auto plane = SelectFeature(assembly, source.XYPlane(), {from});
  LineSurfacePointReqBuilder builder;
  EXPECT_EQ(Judge(builder, {edge, Select(assembly, cylinder.Side(), {from}), plane}),
            (Verdicts{kIncomplete, kUnusable, kComplete}));
  EXPECT_THAT(Build<WNxPoint3>(edited, builder, {edge, plane})->GetPoint(), IsPoint(0, 0, 0));
}

TEST(InputResolversOfDocuments, AnAssemblyIsToldFromAPart) {
  TestPart part;
  EXPECT_FALSE(IsAssemblyDocument());
  TestAssembly assembly;
  assembly.EditInPlace({});
  EXPECT_TRUE(IsAssemblyDocument());
}

}  // namespace
