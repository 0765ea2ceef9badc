/*
 * Checks how picked mesh facets are turned into faces, edges and vertices, from a mesh body or
 * from its scene node, along with in-place editing and the body ids of a mesh folder. The fixture
 * tessellates a block whose top lies at z = 30 with a corner at (10, 20, 30), and remembers one
 * facet of that top. Tests pass this facet with a pick point and compare the geometry with the
 * block. The mesh service is shared by the whole process, so the test that removes it puts it
 * back.
 */
#include <gmock/gmock.h>

#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "src/Main/KQxMeshUtil.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"

namespace {

class MeshUtil : public testing::Test {
 protected:
  MeshUtil() {
    part.AddBlock();
    part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
    // A normal with z above 0.5 marks a facet of the block's top. The last match is kept, so which
    // of the two triangles it is depends on the tessellation, and tests must not rely on one or
    // the other.
    for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
      if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) top = facet;
  }

  TestPart part;
  ZObRef<WNxMeshBody> mesh;
  uint32_t top = 0;
};

TEST_F(MeshUtil, OneTopTriangleGivesTheTopFaceAndItsTwoFacets) {
  const OgmPoint3d pick(2, 3, 30);
  OQxFACE face;
  OQxMeshData picked;
  ASSERT_TRUE(KQxMeshUtil::GetMeshFace(mesh, {top}, pick, 1e-3, face, picked));
  EXPECT_THAT(oqx::plane_normal(face), IsVector(0, 0, 1));
  // The single facet grows to the whole flat face, which is two triangles, while the seed list
  // still holds just the facet that was passed in.
  EXPECT_EQ(picked.TriangleCount(), 2u);
  EXPECT_EQ(picked.pick.seedTriangles, std::vector<uint32_t>{top});
  // The pick lies on the face, so the closest point is the pick itself.
  EXPECT_EQ(picked.pick.closestPoint, pick);

  const OQxFACE same = KQxMeshUtil::CreateFaceFromMeshFacet(mesh, {top}, pick, 1e-3);
  ASSERT_TRUE(same);
  EXPECT_THAT(oqx::plane_normal(same), IsVector(0, 0, 1));
}

TEST_F(MeshUtil, ATopTriangleGivesTheEdgeAndTheCornerNearestThePick) {
  // The pick is 0.1 from the side x = 10 and at least 9.9 from the other sides of the top.
  const OQxEDGE edge = KQxMeshUtil::CreateEdgeFromMeshFacet(mesh, {top}, {9.9, 10, 30}, 1e-3);
  ASSERT_TRUE(oqx::is_LinearEdge(edge));
  const auto line = oqx::make_line(edge);
  ASSERT_TRUE(line);
  // An edge may run either way along the same side, so both directions are accepted.
  EXPECT_THAT(*line,
              testing::AnyOf(IsLine({10, 0, 30}, OgmVector3d(0, 1, 0)), IsLine({10, 0, 30}, OgmVector3d(0, -1, 0))));

  std::vector<uint32_t> tops;
  for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet)
    if (OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet).z > 0.5) tops.push_back(facet);
  // The pick is about 0.24 from the corner and 0.1 above the face, far more than the tolerance of
  // 1e-3. The tolerance therefore does not limit how far a pick may lie from what it selects.
  const OQxVERTEX vertex = KQxMeshUtil::CreateVertexFromMeshFacet(mesh, tops, {9.8, 19.9, 30.1}, 1e-3);
  ASSERT_TRUE(vertex);
  EXPECT_THAT(oqx::get_position(vertex), IsPoint(10, 20, 30));

  EXPECT_FALSE(KQxMeshUtil::CreateEdgeFromMeshFacet(ZObRef<WNxMeshBody>(), {top}, {}, 1e-3));
  EXPECT_FALSE(KQxMeshUtil::CreateVertexFromMeshFacet(mesh, {99}, {}, 1e-3));
}

TEST_F(MeshUtil, FacetsThatMakeNoFaceGiveNothingAndChangeNothing) {
  // Each case spoils one argument and keeps the others usable, so a failure points at that
  // argument.
  const struct {
    const char* what;
    ZObRef<WNxMeshBody> body;
    std::vector<uint32_t> ids;
    double tolerance;
  } cases[] = {
      {"no body", {}, {top}, 1e-3},
      {"no facet", mesh, {}, 1e-3},
      {"a facet the body lacks", mesh, {99}, 1e-3},
      {"no tolerance", mesh, {top}, 0},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so that a result left by one cannot hide or cause a failure in the
    // next. On failure both outputs must stay empty.
    OQxFACE face;
    OQxMeshData picked;
    EXPECT_FALSE(KQxMeshUtil::GetMeshFace(c.body, c.ids, {}, c.tolerance, face, picked)) << c.what;
    EXPECT_FALSE(face) << c.what;
    EXPECT_TRUE(picked.IsEmpty()) << c.what;
    EXPECT_FALSE(KQxMeshUtil::CreateFaceFromMeshFacet(c.body, c.ids, {}, c.tolerance)) << c.what;
  }
}

TEST_F(MeshUtil, WithoutTheMeshServiceNothingIsMade) {
  OZxMeshUtil* const service = GetStaticInterface<OZxMeshUtil>();
  ASSERT_TRUE(service);
  // From here until it is registered again, the service is missing for the whole process. The
  // calls in between only store their results, and the checks wait until it is back.
  ZOb::StaticInterfaceSet().Unregister(*service);
  OQxFACE face;
  OQxMeshData picked;
  const bool made = KQxMeshUtil::GetMeshFace(mesh, {top}, {}, 1e-3, face, picked);
  const OQxFACE created = KQxMeshUtil::CreateFaceFromMeshFacet(mesh, {top}, {}, 1e-3);
  const OQxEDGE edge = KQxMeshUtil::CreateEdgeFromMeshFacet(mesh, {top}, {}, 1e-3);
  const OQxVERTEX vertex = KQxMeshUtil::CreateVertexFromMeshFacet(mesh, {top}, {}, 1e-3);
  ZOb::StaticInterfaceSet().Register(*service);
  EXPECT_FALSE(made);
  EXPECT_FALSE(created);
  EXPECT_FALSE(edge);
  EXPECT_FALSE(vertex);
  // The same arguments succeed now, which shows that the missing service caused the failures and
  // not the arguments.
  EXPECT_TRUE(KQxMeshUtil::GetMeshFace(mesh, {top}, {}, 1e-3, face, picked));
}

TEST(MeshUtilInPlace, OnlyTheDocumentEditedInPlaceIsInPlaceEdit) {
  TestPart part(u"Block"), other(u"Other");
  part.AddBlock();
  TestAssembly assembly(u"Pair");
  const auto instance = assembly.Place(part);
  assembly.Place(other, {50, 0, 0});
  EXPECT_FALSE(KQxMeshUtil::IsInPlaceEdit(nullptr));
  EXPECT_FALSE(KQxMeshUtil::IsInPlaceEdit(part.Doc()));
  // The path names the instance being edited. Its document alone then counts as edited in place,
  // not the sibling and not the assembly that hosts the edit.
  assembly.EditInPlace({instance});
  EXPECT_TRUE(KQxMeshUtil::IsInPlaceEdit(part.Doc()));
  EXPECT_FALSE(KQxMeshUtil::IsInPlaceEdit(other.Doc()));
  EXPECT_FALSE(KQxMeshUtil::IsInPlaceEdit(assembly.Doc()));
  // An empty path ends the edit.
  assembly.EditInPlace({});
  EXPECT_FALSE(KQxMeshUtil::IsInPlaceEdit(part.Doc()));
}

TEST_F(MeshUtil, ANodeGivesWhatItsPicksFit) {
  const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
  ASSERT_TRUE(root);
  // The node has to be built before it can be looked up among the children of the root.
  KQxSceneBuilder::BuildIfMissing(*root, mesh);
  const auto node = root->FindChildOfKind<GJxMeshBodyNode>();
  ASSERT_TRUE(node);
  const OQxFACE face = KQxMeshUtil::CreateFaceFromMeshFacet(node, {top}, {2, 3, 30}, 1e-3);
  ASSERT_TRUE(face);
  EXPECT_THAT(oqx::plane_normal(face), IsVector(0, 0, 1));
  EXPECT_TRUE(oqx::is_LinearEdge(KQxMeshUtil::CreateEdgeFromMeshFacet(node, {top}, {9.9, 10, 30}, 1e-3)));
  // One facet is enough to reach the corner, with the pick 0.1 away from it in both x and y.
  EXPECT_THAT(oqx::get_position(KQxMeshUtil::CreateVertexFromMeshFacet(node, {top}, {9.9, 19.9, 30}, 1e-3)),
              IsPoint(10, 20, 30));
  EXPECT_FALSE(KQxMeshUtil::CreateFaceFromMeshFacet(ZObRef<GJxMeshBodyNode>(), {top}, {}, 1e-3));
  EXPECT_FALSE(KQxMeshUtil::CreateFaceFromMeshFacet(node, {99}, {}, 1e-3));
}

TEST_F(MeshUtil, AFolderGivesTheIdsOfTheBodiesOfItsFeaturesInItsOrder) {
  ZObRef<WNxMeshFolder> folder;
  ZObRefVect<WNxMeshBody> bodies;
  part.Edit([&] {
    WNxFragment& fragment = *part.Fragment();
    // The bodies share the same mesh data but have their own node ids, so the ids show which body
    // was found and in what order.
    for (int i = 0; i < 3; ++i) bodies.push_back(fragment.New<WNxMeshBody>(mesh->GetMeshData()));
    folder = fragment.New<WNxMeshFolder>();
    const auto first = fragment.New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{bodies[0], bodies[1]});
    const auto second = fragment.New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{bodies[2]});
    // A child that is no mesh feature adds nothing.
    const auto other = fragment.New<WNxMeshFolder>();
    // The order of nesting is the order expected of the ids: bodies 0 and 1 from the first
    // feature, nothing from the inner folder, then body 2.
    for (const ZObRef<WNxNode> child : {ZObRef<WNxNode>(first), ZObRef<WNxNode>(other), ZObRef<WNxNode>(second)})
      WNxBrowserUtil::NestBrowserNode(folder, child);
  });
  std::vector<uint32_t> ids;
  KQxMeshUtil::GetMeshBodyIdsForMeshFolder(folder, ids);
  const std::vector<uint32_t> expected{bodies[0]->GetNodeId(), bodies[1]->GetNodeId(), bodies[2]->GetNodeId()};
  EXPECT_EQ(ids, expected);
  // Appended, not replaced.
  KQxMeshUtil::GetMeshBodyIdsForMeshFolder(folder, ids);
  EXPECT_EQ(ids.size(), 6u);
  // An empty folder or feature adds nothing and leaves the six ids already collected.
  KQxMeshUtil::GetMeshBodyIdsForMeshFolder({}, ids);
  KQxMeshUtil::GetMeshBodyIdsForMeshFeature({}, ids);
  EXPECT_EQ(ids.size(), 6u);
}

}  // namespace
