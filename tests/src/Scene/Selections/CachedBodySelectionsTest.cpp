#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/KQxSelFactory.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"

namespace {

/// An assembly of one part, shown from its light-weight scene.
struct CachedScene : testing::Test {
  /// A pick of `entity` along the ray, whose origin is in the space of the part.
  KQxCachedPick PickAt(const OQxENTITY& entity, const OgmPoint3d& point, const OgmVector3d& direction) {
    ShowLightWeight(*assembly.Doc());
    return CachedPickOf(PickOf(assembly, entity, {instance}).path, entity, point, direction);
  }

  TestPart part;
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> instance;
};

struct CachedBodySelections : CachedScene {
  CachedBodySelections() { instance = assembly.Place(part); }

  TestBlock block = part.AddBlock();
  OQxEDGE edge = part.EdgeAt({5, 0, 0});
};

struct CachedCylinder : CachedScene {
  CachedCylinder() { instance = assembly.Place(part); }

  TestFeature cylinder = part.AddCylinder(5, 30);
  OQxFACE side = part.FaceAt({5, 0, 15});
};

TEST_F(CachedBodySelections, InfersTheEndAndTheMiddleOfAPickedEdgeAndKeepsThemCached) {
  const KQxCachedPick pick = PickAt(edge, {8, 0, 0}, -OgmVector3d::kZAxis);
  const auto snap = KQxCachedSelInterface::ApproxPoint(pick.item, {8, 0, 0});
  ASSERT_TRUE(snap);
  EXPECT_THAT(snap->point, IsPoint(10, 0, 0));

  const OQxDualCurrency passive(OQxEntityType::kEdge, pick.item.ObjectId());
  const VYxCacheVertexSelection vertex(pick, passive, VYxVertexSelection::EWhichVertex::kEnd);
  const VYxCacheEdgeMidpointSelection middle(pick, passive);
  EXPECT_THAT(vertex.ClosestPoint(), IsPoint(10, 0, 0));
  EXPECT_THAT(middle.ClosestPoint(), IsPoint(5, 0, 0));
  for (const GJxSelection* selection : std::initializer_list<const GJxSelection*>{&vertex, &middle}) {
    EXPECT_TRUE(KQxPathUtil::IsCachePath(selection->GetSelectedPath()));
    EXPECT_EQ(selection->GetSelectedPath(), pick.path);
  }
  EXPECT_TRUE(vertex.IsKindOf(346) && vertex.IsKindOf(389));
  EXPECT_TRUE(middle.IsKindOf(343) && middle.IsKindOf(360));

  // Assembly, instance, part, body.
  const GJxScenePath& real = vertex.GetPath();
  EXPECT_EQ(real, PickOf(assembly, edge, {instance}).path);
  ASSERT_EQ(real.Size(), 4u);
  EXPECT_EQ(real.Top(), SceneOf<VYxBodyNode>(part.Body()));
  EXPECT_EQ(vertex.GetHierPath(typeid(GJxScenePath)), &real);
  EXPECT_EQ(vertex.GetHierPath(typeid(QLxAbsPath)), nullptr);
  EXPECT_EQ(vertex.GetDocument(), part.Doc());
  EXPECT_EQ(vertex.GetBodyNode(), SceneOf<VYxBodyNode>(part.Body()));
}

TEST_F(CachedBodySelections, PlacesTheOccurrenceByItsCachedPath) {
  const auto moved = assembly.Place(part, {100, 0, 0});
  instance = moved;
  const KQxCachedPick pick = PickAt(edge, {8, 0, 0}, -OgmVector3d::kZAxis);
  const VYxCacheEdgeSelection selection(pick, OQxDualCurrency(OQxEntityType::kEdge, pick.item.ObjectId()));
  // Without the cached path as the selected one, the transform comes out as the identity.
  EXPECT_THAT(selection.NetXform() * OgmPoint3d(8, 0, 0), IsPoint(108, 0, 0));
  EXPECT_THAT(selection.BoundingBox(), IsBox({100, 0, 0}, {110, 0, 0}));
}

TEST_F(CachedBodySelections, EdgeMovesOntoTheRayOnceAndComparesItsPoint) {
  KQxCachedPick pick = PickAt(edge, {8, 0.05, 0}, -OgmVector3d::kZAxis);
  const OQxDualCurrency passive(OQxEntityType::kEdge, pick.item.ObjectId());
  VYxCacheEdgeSelection selection(pick, passive);
  const VYxCacheEdgeSelection unmoved(pick, passive);
  selection.UpdateForInferSelection();
  EXPECT_THAT(selection.ClosestPoint(), IsPoint(8, 0, 0));
  EXPECT_FALSE(selection.IsEqual(unmoved));
  selection.SetClosestPoint({3, 0, 0});
  selection.UpdateForInferSelection();
  EXPECT_THAT(selection.ClosestPoint(), IsPoint(3, 0, 0));
  EXPECT_EQ(selection.GetCacheSelectionContext().GetIntersectPoints().size(), 1u);

  for (const auto& [apart, equal] : {std::pair(1e-9, true), {1e-7, false}}) {
    VYxCacheEdgeSelection other(pick, passive);
    other.SetClosestPoint({3 + apart, 0, 0});
    EXPECT_EQ(selection.IsEqual(other), equal) << apart;
  }
  EXPECT_FALSE(selection.IsEqual(VYxCacheEdgeMidpointSelection(pick, passive)));
}

TEST_F(CachedBodySelections, VertexOfNeitherEndKeepsThePickPoint) {
  const KQxCachedPick pick = PickAt(edge, {8, 0, 0}, -OgmVector3d::kZAxis);
  const OQxDualCurrency passive(OQxEntityType::kEdge, pick.item.ObjectId());
  const VYxCacheVertexSelection start(pick, passive, VYxVertexSelection::EWhichVertex::kStart);
  EXPECT_THAT(start.ClosestPoint(), IsPoint(0, 0, 0));
  EXPECT_THAT(start.BoundingBox(), IsBox({-0.1, -0.1, -0.1}, {0.1, 0.1, 0.1}));
  EXPECT_FALSE(start.IsEqual(VYxCacheVertexSelection(pick, passive, VYxVertexSelection::EWhichVertex::kEnd)));
  const VYxCacheVertexSelection neither(pick, passive, VYxVertexSelection::EWhichVertex::kNeither);
  EXPECT_THAT(neither.ClosestPoint(), IsPoint(8, 0, 0));
}

TEST_F(CachedCylinder, RayThroughTheSideMovesThePickToItsNearSide) {
  const KQxCachedPick pick = PickAt(side, {0, 0, 15}, -OgmVector3d::kXAxis);
  VYxCacheFaceSelection selection(pick, OQxDualCurrency(side));
  EXPECT_TRUE(KQxPathUtil::IsCachePath(selection.GetSelectedPath()));
  EXPECT_TRUE(selection.IsKindOf(345) && selection.IsKindOf(375));
  selection.UpdateForInferSelection();
  EXPECT_THAT(selection.ClosestPoint(), IsPoint(5, 0, 15));
  const auto axis = selection.GetAxis();
  ASSERT_TRUE(axis);
  EXPECT_TRUE(axis->direction.isParallelTo(OgmVector3d::kZAxis));
  EXPECT_FALSE(selection.GetCenter());
  EXPECT_EQ(selection.GetCacheSelectionContext().GetIntersectPoints().size(), 1u);
}

TEST_F(CachedCylinder, RayThatMissesLeavesThePickWhereItWas) {
  const OQxFACE top = part.FaceAt({0, 0, 30});
  // Along the plane of the top, above it.
  const KQxCachedPick pick = PickAt(top, {0, 20, 31}, -OgmVector3d::kXAxis);
  VYxCacheFaceSelection selection(pick, OQxDualCurrency(top));
  ASSERT_TRUE(selection.GetNormal());
  EXPECT_TRUE(selection.GetNormal()->isParallelTo(OgmVector3d::kZAxis));
  selection.UpdateForInferSelection();
  EXPECT_THAT(selection.ClosestPoint(), IsPoint(0, 20, 31));
  EXPECT_TRUE(selection.GetCacheSelectionContext().GetIntersectPoints().empty());
}

using SelType = KQxSelFactory::SelType;

TEST_F(CachedBodySelections, FactoryMakesCachedSelectionsFromTheGraphicsOfAPick) {
  const KQxCachedPick pick = PickAt(edge, {8, 0, 0}, -OgmVector3d::kZAxis);
  GJxSelectionContextBase context({pick.path.NetXform() * OgmPoint3d(8, 0, 0), -OgmVector3d::kZAxis}, 0.1);
  for (const auto& node : pick.path) context.Push(node);

  const auto end = KQxSelCGFactory::CreateVertex(false, pick.item, context);
  EXPECT_EQ(end->WhichVertex(), VYxVertexSelection::EWhichVertex::kEnd);
  EXPECT_THAT(end->ClosestPoint(), IsPoint(10, 0, 0));
  EXPECT_EQ(end->GetSelectedPath(), pick.path);
  EXPECT_THAT(KQxSelCGFactory::CreateVertex(true, pick.item, context)->ClosestPoint(), IsPoint(0, 0, 0));
  EXPECT_THAT(KQxSelCGFactory::CreateEdgeMidpoint(pick.item, context)->ClosestPoint(), IsPoint(5, 0, 0));

  const auto picked = KQxSelCGFactory::CreateEdge(pick.item, context);
  EXPECT_EQ(picked->Currency(), OQxDualCurrency(OQxEntityType::kEdge, pick.item.ObjectId()));
  EXPECT_EQ(picked->GetPath(), PickOf(assembly, edge, {instance}).path);
}

TEST_F(CachedBodySelections, InfersFromACachedEdgeSelectionsThatStayCached) {
  const KQxCachedPick pick = PickAt(edge, {8, 0, 0}, -OgmVector3d::kZAxis);
  VYxCacheEdgeSelection source(pick, OQxDualCurrency(OQxEntityType::kEdge, pick.item.ObjectId()));
  const KQxSelFactory factory(&source);

  const auto inferredVertex = factory.Infer(SelType::kVertex), inferredMiddle = factory.Infer(SelType::kEdgeMidpoint);
  const auto* const vertex = SelectionCast<VYxCacheVertexSelection>(inferredVertex.Get());
  ASSERT_TRUE(vertex);
  EXPECT_THAT(vertex->ClosestPoint(), IsPoint(10, 0, 0));
  const auto* const middle = SelectionCast<VYxCacheEdgeMidpointSelection>(inferredMiddle.Get());
  ASSERT_TRUE(middle);
  EXPECT_THAT(middle->ClosestPoint(), IsPoint(5, 0, 0));
  const auto vector = factory.Infer(SelType::kEdgeVector);
  const auto* const along = SelectionCast<VYxCachedEdgeVectorSelection>(vector.Get());
  ASSERT_TRUE(along);
  EXPECT_TRUE(along->HasVector() && along->Vector().isParallelTo(OgmVector3d::kXAxis));

  // Each owns a copy of the pick of its own.
  source.UpdateForInferSelection();
  EXPECT_EQ(source.GetCacheSelectionContext().GetIntersectPoints().size(), 1u);
  EXPECT_TRUE(vertex->GetCacheSelectionContext().GetIntersectPoints().empty());
  EXPECT_TRUE(middle->GetCacheSelectionContext().GetIntersectPoints().empty());

  // An edge has no normal, and only a sketch curve gives a sketch line.
  for (const SelType type : {SelType::kFaceNormal, SelType::kSketchLineVector, SelType(6)}) {
    EXPECT_FALSE(factory.Infer(type)) << int(type);
  }
  EXPECT_FALSE(KQxSelFactory().Infer(SelType::kVertex));
}

TEST_F(CachedBodySelections, InfersTheNearerEndOfAFullEdgeAndTheStartOnATie) {
  const VYxEntityPick pick = PickOf(assembly, edge, {instance});
  using enum VYxVertexSelection::EWhichVertex;
  for (const auto& [at, which] : {std::pair(8., kEnd), {5., kStart}, {1., kStart}}) {
    const auto source = MakeSmart<VYxEdgeSelection>(pick.WithPoint({at, 0, 0}));
    source->SetClosestPoint({at, 0, 0});
    const auto inferred = KQxSelFactory(source.Get()).Infer(SelType::kVertex);
    const auto* const vertex = SelectionCast<VYxVertexSelection>(inferred.Get());
    ASSERT_TRUE(vertex) << at;
    EXPECT_EQ(vertex->WhichVertex(), which) << at;
  }
  const auto face = Select(assembly, part.FaceAt({5, 10, 30}), {instance});
  EXPECT_FALSE(KQxSelFactory(face.Get()).Infer(SelType::kVertex));
}

TEST_F(CachedCylinder, InfersTheNormalOfACachedFaceOnItsAxisOrFromItsPlane) {
  const KQxCachedPick pick = PickAt(side, {5, 0, 12}, -OgmVector3d::kXAxis);
  VYxCacheFaceSelection source(pick, OQxDualCurrency(side));
  const auto normal = KQxSelFactory(&source).Infer(SelType::kFaceNormal);
  const auto* const cached = SelectionCast<VYxCachedFaceNormalSelection>(normal.Get());
  ASSERT_TRUE(cached);
  EXPECT_THAT(cached->ClosestPoint(), IsPoint(0, 0, 12));
  EXPECT_TRUE(cached->Vector().isParallelTo(OgmVector3d::kZAxis));

  const OQxFACE top = part.FaceAt({0, 0, 30});
  VYxCacheFaceSelection planar(PickAt(top, {1, 1, 30}, -OgmVector3d::kZAxis), OQxDualCurrency(top));
  const auto up = KQxSelFactory(&planar).Infer(SelType::kFaceNormal);
  const auto* const upward = SelectionCast<VYxCachedFaceNormalSelection>(up.Get());
  ASSERT_TRUE(upward);
  EXPECT_THAT(upward->ClosestPoint(), IsPoint(1, 1, 30));
  EXPECT_TRUE(upward->Vector().isParallelTo(OgmVector3d::kZAxis));

  // The plain face of a derived selection looks down from the origin, as that of a full pick does.
  const auto face = KQxSelFactory(upward).Infer(SelType::kFace);
  const auto* const plain = SelectionCast<VYxCacheFaceSelection>(face.Get());
  ASSERT_TRUE(plain);
  EXPECT_THAT(plain->GetPick().rayOrigin, IsPoint(0, 0, 0));
  EXPECT_TRUE(plain->GetPick().rayDirection.isEqualTo(-OgmVector3d::kZAxis));

  // A round face that the model no longer has gives no axis, and so no normal.
  VYxCacheFaceSelection gone(pick, OQxDualCurrency(OQxEntityType::kFace, 999999));
  EXPECT_FALSE(KQxSelFactory(&gone).Infer(SelType::kFaceNormal));
  EXPECT_FALSE(gone.GetAxis());
}

}  // namespace
