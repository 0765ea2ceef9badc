/*
 * Tests the selections that stand for a face, an edge or a vertex picked on a triangle mesh. The
 * fixture tessellates a block of 10 by 20 by 30 and keeps one facet of its top and one of its side
 * as seeds. The tests hand seeds, a pick point and a tolerance to a selection, which fits geometry
 * to the mesh around the seeds, and compare the result with the known block. Two small classes
 * make the mesh and edge base classes concrete, so that their fitting and comparing can be tested
 * directly.
 */
#include <gmock/gmock.h>

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A pick of the mesh base itself, as the mesh families make it.
class MeshPick : public KQxMeshBodyNodeSelection {
 public:
  MeshPick(const ZObRef<GJxMeshBodyNode>& node, const GJxScenePath& path, const OgmPoint3d& point)
      : KQxMeshBodyNodeSelection(node, path, point, BBox()) {}
  // The default pick point passed here is a placeholder: the closest point stored in the mesh data
  // replaces it at the first call of Face().
  MeshPick(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path)
      : KQxMeshBodyNodeSelection(node, mesh, path, OgmPoint3d(), BBox()) {}
  // The entity is the fitted face, so it is empty whenever Face() is, for example for a pick
  // without seeds.
  OQxENTITY GetEntity() const override { return Face(); }
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return GetBoundingBox(); }
};

// An edge pick in two forms: one is given its curve and needs no node, the other fits its edge to
// seed facets of the node's mesh, with the pick point at the origin.
class EdgePick : public KQxMeshEdgeSelectionBase {
 public:
  EdgePick(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve)
      : KQxMeshEdgeSelectionBase(node, curve, GJxScenePath(), OgmPoint3d(), BBox()) {
    // The type is set once the base has the curve, because a new pick may be asked for its
    // geometry type before anything else, as the circle pick is below.
    InitEdgeType();
  }
  EdgePick(const ZObRef<GJxMeshBodyNode>& node, std::vector<uint32_t> seeds)
      : KQxMeshEdgeSelectionBase(node, std::move(seeds), GJxScenePath(), OgmPoint3d(), 1e-3, BBox()) {
    // Here the type comes from the fitted edge; seeds that give no edge leave it at kUnknown.
    InitEdgeType();
  }
  void Draw(GJxGraphicsContext&, bool) override {}
};

/// The block as a mesh of twelve triangles in a part, shown by a mesh body node of the part's scene.
class MeshSelections : public testing::Test {
 protected:
  MeshSelections() {
    part.AddBlock();
    // The body is created inside the edit of the part, and the capture by reference carries it out
    // to the fixture's member.
    part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
    for (uint32_t facet = 0; facet < mesh->GetMeshData().TriangleCount(); ++facet) {
      const OgmVector3d normal = OQxMeshUtil::GetNormal(mesh->GetMeshData(), facet);
      // The last matching facet wins. Either triangle of a face will do, since the fit spreads
      // from the seed to the whole face.
      if (normal.z > 0.5) top = facet;
      if (normal.x < -0.5) side = facet;
    }
    // A mesh body is not shown in the browser, so the scene that the part had already does not pick it up.
    const auto root = ZObRef<KQxComponentNode>::DynamicCast(part->GetSceneRoot());
    if (root) KQxSceneBuilder::BuildIfMissing(*root, mesh);
    // Without a root the node stays null, and a constructor cannot stop the test, so the tests
    // that use the node assert it first.
    node = root ? root->FindChildOfKind<GJxMeshBodyNode>() : nullptr;
    path = {root, node};
  }

  // Makes a face selection from one seed, as if seen from straight above: the eye is at z = 100
  // over the pick point and looks down along -z. The pick at (2, 3, 30) thus has its eye at (2, 3,
  // 100).
  SmartPtr<KQxMeshFaceSelection> FaceAt(uint32_t seed, const OgmPoint3d& point, double tolerance = 1e-3) const {
    return MakeSmart<KQxMeshFaceSelection>(node, std::vector<uint32_t>{seed}, path, point, tolerance,
                                           OgmPoint3d(point.x, point.y, 100), OgmVector3d(0, 0, -1), BBox());
  }

  TestPart part;
  ZObRef<WNxMeshBody> mesh;
  ZObRef<GJxMeshBodyNode> node;
  GJxScenePath path;
  // Seed facets, as indexes into the whole mesh, so they lie in 0 to 11.
  uint32_t top = 0;
  uint32_t side = 0;
};

TEST_F(MeshSelections, ThePartSceneShowsTheMeshBody) {
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetMeshBody(), mesh);
  // Six flat faces of two triangles each.
  EXPECT_EQ(mesh->GetMeshData().TriangleCount(), 12u);
  EXPECT_THAT(node->BoundingBox().max, IsPoint(10, 20, 30));
}

TEST_F(MeshSelections, OneTopTriangleGivesThePlanarTopFaceOfTwoTriangles) {
  ASSERT_TRUE(node);
  const auto face = FaceAt(top, {2, 3, 30});
  // The one seed grows to the second triangle in the same plane, and stops at the edges, where the
  // normal turns.
  EXPECT_THAT(face->GetBrushedTriangles(), SizeIs(2));
  EXPECT_EQ(face->GetGeomType(), OQxGeometryType::kPlane);
  OgmVector3d normal;
  ASSERT_TRUE(face->GetNormal(normal));
  EXPECT_THAT(normal, IsVector(0, 0, 1));
  EXPECT_TRUE(face->IsPlanarFace());
  // The box is flat: both corners have z = 30, so it bounds the face and not the block.
  EXPECT_THAT(face->GetBoundingBox().min, IsPoint(0, 0, 30));
  EXPECT_THAT(face->GetBoundingBox().max, IsPoint(10, 20, 30));
  EXPECT_EQ(face->GetSubType(), KQxMeasureableSelection::ECurveSubType::kPlanarFace);
  EXPECT_EQ(face->Classify(), GJxSelection::EClass::kSurface);
  // A face answers to its own ids and also to 591, which the vertex and the edge pick answer to as
  // well.
  EXPECT_TRUE(face->IsKindOf(602) && face->IsKindOf(603) && face->IsKindOf(591));
  EXPECT_FALSE(face->Edge());
  ASSERT_TRUE(face->Face());
  EXPECT_THAT(oqx::plane_normal(face->Face()), IsVector(0, 0, 1));

  OgmPoint3d hit;
  // The pick point and the view ray down from (2, 3, 100) both lead to (2, 3, 30) on the face.
  EXPECT_TRUE(face->PrecisePoint(hit));
  EXPECT_THAT(hit, IsPoint(2, 3, 30));
}

TEST_F(MeshSelections, ItsTargetRebuildsAnEqualSelection) {
  ASSERT_TRUE(node);
  const auto face = FaceAt(top, {2, 3, 30});
  const NZxPathedObject target = face->OnTarget();
  EXPECT_EQ(target.Type(), 0x5029400u);
  const auto generated = HBxSelection::Generate(target);
  // The cast gives a plain pointer into the selection that generated owns, so generated has to
  // stay alive as long as rebuilt is used.
  auto* const rebuilt = SelectionCast<KQxMeshFaceSelection>(generated.Get());
  ASSERT_TRUE(rebuilt);
  // Equality is asked from both sides, because each selection does its own comparison.
  EXPECT_TRUE(face->IsEqual(*rebuilt));
  EXPECT_TRUE(rebuilt->IsEqual(*face));
}

TEST_F(MeshSelections, FacesOfOtherFitsDiffer) {
  ASSERT_TRUE(node);
  const auto topFace = FaceAt(top, {2, 3, 30});
  EXPECT_FALSE(topFace->IsEqual(*FaceAt(side, {0, 3, 3})));
  // A selection of another class is unequal, even one at a corner of the same face.
  const auto vertex = MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), path, BBox());
  EXPECT_FALSE(topFace->IsEqual(*vertex));
}

TEST_F(MeshSelections, SeedsThatMakeNoFaceGiveAnEmptySelection) {
  ASSERT_TRUE(node);
  const struct {
    const char* what;
    uint32_t seed;
    // Facets run from 0 to 11, so 99 is out of range; the second case has a valid seed, and fails
    // only through its tolerance of zero.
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
    // The point starts away from the origin, which shows that a failed PrecisePoint still writes
    // to it: (1, 1, 1) becomes the origin.
    OgmPoint3d hit(1, 1, 1);
    EXPECT_FALSE(again->PrecisePoint(hit)) << c.what;
    EXPECT_EQ(hit, OgmPoint3d::kOrigin) << c.what;
  }
}

TEST_F(MeshSelections, AVertexAtAPointMeasuresItAndRoundTrips) {
  ASSERT_TRUE(node);
  const auto vertex = MakeSmart<KQxMeshVertexSelection>(node, OgmPoint3d(10, 20, 30), path, BBox());
  EXPECT_THAT(vertex->MakePoint(KQxSpace::kLocal), IsPoint(10, 20, 30));
  // The body made for a vertex has the picked point as the centre of its box.
  EXPECT_THAT(oqx::get_centroid_box(vertex->MakeBody()), IsPoint(10, 20, 30));
  // A vertex made from a point alone has no fit behind it and so no modeler vertex, although it
  // can be measured.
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

  // With seeds it is the fitted vertex: the corner of the seeds nearest to the pick.
  const auto fitted =
      MakeSmart<KQxMeshVertexSelection>(node, std::vector<uint32_t>{top}, path, OgmPoint3d(10, 20, 30), 1e-3, BBox());
  EXPECT_TRUE(fitted->Vertex());
  EXPECT_EQ(fitted->MakePoint(KQxSpace::kLocal), OgmPoint3d(10, 20, 30));
  // Both lie at (10, 20, 30), yet a fitted vertex is not equal to one that was made from a bare
  // point.
  EXPECT_FALSE(fitted->IsEqual(*vertex));
  const auto nowhere =
      MakeSmart<KQxMeshVertexSelection>(node, std::vector<uint32_t>{999}, path, OgmPoint3d(10, 20, 30), 1e-3, BBox());
  EXPECT_FALSE(nowhere->Vertex());
  // A failed fit does not fall back on the pick point: the result is the origin and not (10, 20,
  // 30).
  EXPECT_EQ(nowhere->MakePoint(KQxSpace::kLocal), OgmPoint3d::kOrigin);
}

TEST_F(MeshSelections, AFaceFitGivesItsFacetsAndItsMeshData) {
  ASSERT_TRUE(node);
  const auto face = FaceAt(top, {2, 3, 30});
  // The old entry must be gone afterwards: a successful call replaces the contents and does not
  // append to them.
  std::vector<uint32_t> facets{99};
  face->Facets(facets);
  EXPECT_EQ(facets, face->GetBrushedTriangles());

  OQxMeshData data;
  face->GetFaceMeshData(data);
  // The data holds the two triangles of the face only, but its seeds keep their numbers from the
  // whole mesh, so a seed is no index into this data.
  EXPECT_EQ(data.TriangleCount(), 2u);
  EXPECT_THAT(data.GetBBox().min, IsPoint(0, 0, 30));
  EXPECT_THAT(data.pick.seedTriangles, ElementsAre(top));
  EXPECT_THAT(data.pick.closestPoint, IsPoint(2, 3, 30));
  EXPECT_EQ(data.pick.selectionTolerance, 1e-3);

  // Seeds that make no face leave the facets as they were.
  const auto none = FaceAt(99, {});
  facets = {7};
  none->Facets(facets);
  EXPECT_THAT(facets, ElementsAre(7u));
}

TEST_F(MeshSelections, APickWithMeshDataTakesOverItsPickAtTheFirstFaceOnly) {
  ASSERT_TRUE(node);
  OQxMeshData data;
  FaceAt(top, {2, 3, 30})->GetFaceMeshData(data);
  const auto pick = MakeSmart<MeshPick>(node, data, path);
  // Until the first Face() the pick in the data is not taken over, so there are no seeds yet.
  EXPECT_TRUE(pick->GetSelectedMeshIndexVec().empty());
  std::vector<OgmPoint3d> corners;
  pick->DrawMeshEntity(corners);
  // Drawing works from the stored triangles without a fit: two triangles with three corners each
  // give six points.
  EXPECT_THAT(corners, SizeIs(6));
  for (const OgmPoint3d& corner : corners) EXPECT_NEAR(corner.z, 30, 1e-9);

  // This first call copies the seeds, the closest point and the tolerance from the data, and then
  // fits the face.
  ASSERT_TRUE(pick->Face());
  EXPECT_THAT(pick->GetSelectedMeshIndexVec(), ElementsAre(top));
  EXPECT_THAT(pick->ClosestPoint(), IsPoint(2, 3, 30));
  EXPECT_EQ(pick->GetTol(), 1e-3);
  EXPECT_THAT(pick->GetBrushedTriangles(), SizeIs(2));

  // Seeds set after the first fit have to survive the next Face(). If the data were taken over
  // again, the normal would be that of the top, (0, 0, 1).
  pick->SetSelectedMeshIndexVec({side});
  ASSERT_TRUE(pick->Face());
  EXPECT_THAT(pick->GetSelectedMeshIndexVec(), ElementsAre(side));
  EXPECT_THAT(oqx::plane_normal(pick->Face()), IsVector(-1, 0, 0));

  OQxMeshData again;
  pick->GetFaceMeshData(again);
  // The mesh data stays the one the pick was made with, although the face now fitted is the side.
  EXPECT_EQ(again, data);
}

TEST_F(MeshSelections, PicksCompareTheirMeshDataAndTheirFaces) {
  ASSERT_TRUE(node);
  OQxMeshData topData;
  OQxMeshData sideData;
  FaceAt(top, {2, 3, 30})->GetFaceMeshData(topData);
  FaceAt(side, {0, 3, 3})->GetFaceMeshData(sideData);
  // This pick has no mesh data, so it covers the missing side of the comparison, in either order.
  const auto plain = MakeSmart<MeshPick>(node, path, OgmPoint3d());
  const auto onTop = MakeSmart<MeshPick>(node, topData, path);
  const auto onTopToo = MakeSmart<MeshPick>(node, topData, path);
  const auto onSide = MakeSmart<MeshPick>(node, sideData, path);
  EXPECT_TRUE(plain->IsSameMeshData(*plain));
  EXPECT_TRUE(onTop->IsSameMeshData(*onTopToo));
  EXPECT_FALSE(onTop->IsSameMeshData(*onSide));
  EXPECT_FALSE(onTop->IsSameMeshData(*plain));
  EXPECT_FALSE(plain->IsSameMeshData(*onTop));

  // The same seeds fit the same face again.
  EXPECT_TRUE(onTop->IsSameMeshFace(*onTopToo));
  // FaceAt makes a new selection at each call, so the two faces match by their fit and not by
  // being one object.
  EXPECT_TRUE(FaceAt(top, {2, 3, 30})->IsSameMeshFace(*FaceAt(top, {2, 3, 30})));
  EXPECT_FALSE(onTop->IsSameMeshFace(*onSide));
}

TEST_F(MeshSelections, APickWithoutSeedsHasTheDefaultToleranceAndNoVertex) {
  ASSERT_TRUE(node);
  const auto pick = MakeSmart<MeshPick>(node, path, OgmPoint3d(1, 2, 3));
  // The other picks get 1e-3 from their data or constructor; without either, the tolerance follows
  // the modeler's resolution.
  EXPECT_EQ(pick->GetTol(), 10 * oqx::get_resabs());
  EXPECT_FALSE(pick->Vertex());
  EXPECT_FALSE(pick->Face());
  EXPECT_FALSE(pick->GetFittingData());
  // The body box comes from the node's whole mesh and needs no fitted face; without a node it is
  // empty.
  EXPECT_THAT(pick->GetBodyBBox().max, IsPoint(10, 20, 30));
  EXPECT_TRUE(MakeSmart<MeshPick>(nullptr, path, OgmPoint3d())->GetBodyBBox().IsEmpty());
  EXPECT_EQ(MakeSmart<MeshPick>(nullptr, path, OgmPoint3d())->GetDocument(), nullptr);

  const auto whole = MakeSmart<VYxPartSelection>(ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot()),
                                                 GJxScenePath{part->GetSceneRoot()});
  EXPECT_TRUE(pick->IsComponentOf(*whole));
  // The path of this face is the same as that of the pick, so it is the class that counts: a face
  // does not contain other selections.
  EXPECT_FALSE(pick->IsComponentOf(*FaceAt(top, {2, 3, 30})));
}

TEST_F(MeshSelections, AnEdgePickMadeWithACurveHasItsEdgeWithoutANode) {
  const OgmLineSeg3d line(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30));
  const OgmCircArc3d circle(OgmPoint3d(5, 5, 30), OgmVector3d(0, 0, 1), 2);
  const auto straight = MakeSmart<EdgePick>(nullptr, line);
  ASSERT_TRUE(straight->Edge());
  EXPECT_EQ(straight->GetGeomType(), OQxGeometryType::kLine);
  EXPECT_TRUE(straight->GetEntity());
  EXPECT_FALSE(straight->Face());
  EXPECT_EQ(straight->Classify(), GJxSelection::EClass::kCurve);
  EXPECT_TRUE(straight->IsKindOf(599) && straight->IsKindOf(591));
  const auto copy = straight->MakeCurve();
  ASSERT_TRUE(copy);
  // The curves are compared by value, so it does not matter whether the pick hands out its own
  // curve or a copy.
  EXPECT_TRUE(*copy == line);

  const auto sameLine = MakeSmart<EdgePick>(nullptr, line);
  const auto round = MakeSmart<EdgePick>(nullptr, circle);
  EXPECT_EQ(round->GetGeomType(), OQxGeometryType::kCircle);

  // An edge pick from seeds has the straight edge of the top face nearest to the pick, at the origin; seeds that
  // the mesh lacks give no edge, no curve and no type.
  const auto fitted = MakeSmart<EdgePick>(node, std::vector<uint32_t>{top});
  EXPECT_TRUE(fitted->Edge());
  EXPECT_EQ(fitted->GetGeomType(), OQxGeometryType::kLine);
  const auto fittedCurve = fitted->MakeCurve();
  ASSERT_TRUE(fittedCurve);
  // The corner of the top nearest to the origin is (0, 0, 30). Two edges of the top meet there at
  // the same distance, so the test leaves open which one is fitted; both ends at z = 30 rule out
  // the vertical edge.
  EXPECT_TRUE(fittedCurve->isOn({0, 0, 30}));
  EXPECT_DOUBLE_EQ(fittedCurve->startPoint().z, 30);
  EXPECT_DOUBLE_EQ(fittedCurve->endPoint().z, 30);
  const auto unfitted = MakeSmart<EdgePick>(node, std::vector<uint32_t>{999});
  EXPECT_FALSE(unfitted->Edge());
  EXPECT_FALSE(unfitted->MakeCurve());
  EXPECT_EQ(unfitted->GetGeomType(), OQxGeometryType::kUnknown);

  // The table counts a pick made from seeds as one without a curve, although MakeCurve gives the
  // curve of its fitted edge. The plain pointers are owned by the smart pointers above.
  const struct {
    const char* what;
    const EdgePick* one;
    const EdgePick* other;
    bool same;
  } cases[] = {{"both without curves", fitted.Get(), fitted.Get(), true},
               {"one without", straight.Get(), fitted.Get(), false},
               {"the other without", fitted.Get(), straight.Get(), false},
               {"equal curves", straight.Get(), sameLine.Get(), true},
               {"other curves", straight.Get(), round.Get(), false},
               {"no other", straight.Get(), nullptr, false}};
  for (const auto& c : cases) EXPECT_EQ(c.one->IsSameCurve(c.other), c.same) << c.what;
}

}  // namespace
