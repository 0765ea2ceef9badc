#include <gmock/gmock.h>

#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::SizeIs;

/// The block as a mesh of twelve triangles in a part, shown by a mesh body node of the part's scene.
class MeshSelections : public testing::Test {
 protected:
  MeshSelections() {
    part.AddBlock();
    part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
    for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet) {
      const OgmVector3d normal = OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet);
      if (normal.z > 0.5) top = facet;
      if (normal.x < -0.5) side = facet;
    }
    // A mesh body is not shown in the browser, so the scene that the part had already does not pick it up.
    const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
    if (root) KQxSceneBuilder::BuildIfMissing(*root, mesh);
    node = root ? root->FindChildOfKind<GJxMeshBodyNode>() : nullptr;
    path = {root, node};
  }

  SmartPtr<KQxMeshFaceSelection> FaceAt(uint32_t seed, const OgmPoint3d& point, double tolerance = 1e-3) const {
    return MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{seed}, path, point, tolerance,
                                           OgmPoint3d(point.x, point.y, 100), OgmVector3d(0, 0, -1), BBox());
  }

  TestPart part;
  ZObRef<WNxMeshBody> mesh;
  ZObRef<GJxMeshBodyNode> node;
  GJxScenePath path;
  uint32_t top = 0;
  uint32_t side = 0;
};

TEST_F(MeshSelections, ThePartSceneShowsTheMeshBody) {
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetMeshBody(), mesh);
  EXPECT_EQ(mesh->GetMeshData().TriangleCount(), 12u);
  EXPECT_THAT(node->BoundingBox().max, IsPoint(10, 20, 30));
}

TEST_F(MeshSelections, OneTopTriangleGivesThePlanarTopFaceOfTwoTriangles) {
  ASSERT_TRUE(node);
  const auto face = FaceAt(top, {2, 3, 30});
  EXPECT_THAT(face->GetBrushedTriangles(), SizeIs(2));
  EXPECT_EQ(face->GetGeomType(), OQxGeometryType::kPlane);
  OgmVector3d normal;
  ASSERT_TRUE(face->GetNormal(normal));
  EXPECT_THAT(normal, IsVector(0, 0, 1));
  EXPECT_TRUE(face->IsPlanarFace());
  EXPECT_THAT(face->GetBoundingBox().min, IsPoint(0, 0, 30));
  EXPECT_THAT(face->GetBoundingBox().max, IsPoint(10, 20, 30));
  EXPECT_EQ(face->GetSubType(), KQxMeasureableSelection::ECurveSubType::kPlanarFace);
  EXPECT_EQ(face->Classify(), GJxSelection::EClass::kSurface);
  EXPECT_TRUE(face->IsKindOf(602) && face->IsKindOf(603) && face->IsKindOf(591));
  EXPECT_FALSE(face->Edge());
  ASSERT_TRUE(face->Face());
  EXPECT_THAT(oqx::plane_normal(face->Face()), IsVector(0, 0, 1));

  OgmPoint3d hit;
  EXPECT_TRUE(face->PrecisePoint(hit));
  EXPECT_THAT(hit, IsPoint(2, 3, 30));
}

TEST_F(MeshSelections, ItsTargetRebuildsAnEqualSelection) {
  ASSERT_TRUE(node);
  const auto face = FaceAt(top, {2, 3, 30});
  const NZxPathedObject target = face->OnTarget();
  EXPECT_EQ(target.Type(), 0x5029400u);
  const auto generated = HBxSelection::Generate(target);
  auto* const rebuilt = SelectionCast<KQxMeshFaceSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(face->IsEqual(*rebuilt));
  EXPECT_TRUE(rebuilt->IsEqual(*face));
}

TEST_F(MeshSelections, FacesOfOtherFitsDiffer) {
  ASSERT_TRUE(node);
  const auto topFace = FaceAt(top, {2, 3, 30});
  EXPECT_FALSE(topFace->IsEqual(*FaceAt(side, {0, 3, 3})));
  const auto vertex = MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), path, BBox());
  EXPECT_FALSE(topFace->IsEqual(*vertex));
}

TEST_F(MeshSelections, SeedsThatMakeNoFaceGiveAnEmptySelection) {
  ASSERT_TRUE(node);
  const struct {
    const char* what;
    uint32_t seed;
    double tolerance;
  } cases[] = {{"a facet the mesh lacks", 99, 1e-3}, {"no tolerance", 0, 0}};
  for (const auto& c : cases) {
    const auto face = FaceAt(c.seed, {});
    const auto again = MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{c.seed}, path, OgmPoint3d(),
                                                       c.tolerance, OgmPoint3d(), OgmVector3d(), BBox());
    EXPECT_FALSE(again->Face()) << c.what;
    EXPECT_TRUE(again->GetBrushedTriangles().empty()) << c.what;
    EXPECT_EQ(again->GetGeomType(), OQxGeometryType::kUnknown) << c.what;
    OgmVector3d normal;
    EXPECT_FALSE(again->GetNormal(normal)) << c.what;
    EXPECT_FALSE(again->MakeBody()) << c.what;
    OgmPoint3d hit(1, 1, 1);
    EXPECT_FALSE(again->PrecisePoint(hit)) << c.what;
    EXPECT_EQ(hit, OgmPoint3d::kOrigin) << c.what;
  }
}

TEST_F(MeshSelections, AVertexAtAPointMeasuresItAndRoundTrips) {
  ASSERT_TRUE(node);
  const auto vertex = MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), path, BBox());
  EXPECT_THAT(vertex->MakePoint(KQxSpace::kLocal), IsPoint(10, 20, 30));
  EXPECT_FALSE(vertex->Vertex());
  const NZxPathedObject target = vertex->OnTarget();
  EXPECT_EQ(target.Type(), 0x5029600u);
  const auto generated = HBxSelection::Generate(target);
  auto* const rebuilt = SelectionCast<KQxMeshVertexSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(vertex->IsEqual(*rebuilt));
  EXPECT_FALSE(vertex->IsEqual(*MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 29), path, BBox())));
  EXPECT_TRUE(vertex->IsKindOf(608) && vertex->IsKindOf(609) && vertex->IsKindOf(591));
  EXPECT_EQ(vertex->Classify(), GJxSelection::EClass::kPoint);
  EXPECT_FALSE(vertex->Face());

  // With seeds it is the fitted vertex, and the host fits none yet: nothing is measured.
  const auto fitted =
      MakeSmart<KQxMeshVertexSelection>(node, std::vector<uint32_t>{top}, path, OgmPoint3d(10, 20, 30), 1e-3, BBox());
  EXPECT_FALSE(fitted->Vertex());
  EXPECT_EQ(fitted->MakePoint(KQxSpace::kLocal), OgmPoint3d::kOrigin);
  EXPECT_FALSE(fitted->IsEqual(*vertex));
}

}  // namespace
