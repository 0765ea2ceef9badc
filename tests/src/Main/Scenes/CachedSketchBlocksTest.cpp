/*
 * Checks how sketch blocks, that is, sketch geometry placed by instances, are mirrored in the
 * cached scene of a light-weight assembly. The fixture builds the real sketch nodes first and then
 * the cached ones, and its helpers find the counterpart of a block in either scene. The tests
 * convert paths through a block both ways, remove nodes whose instances were deleted, hand display
 * over to the real nodes and resolve a pick. Two instances share one definition and one line, so
 * the placing instance must be kept along the way to tell them apart.
 */
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Foundation/Selection/NZxObject.h"
#include "host/Scene/Cached/GJxCachedGraphicsSketchDisplayListNode.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Selections/Sketches/KVxCacheSketchSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

/// A part whose sketch places a block holding the line (0,0)-(4,0) twice, as drawn and shifted by (10,0), and which
/// an assembly places at x=100 and shows light-weight.
struct CachedSketchBlocks : testing::Test {
  // The order matters: the sketch is drawn, its real nodes are built, the path to the part is
  // taken, and the light-weight scene is made last so that it can mirror what is there.
  CachedSketchBlocks() {
    part.Edit([&] {
      const TestSketch drawn(part.XYPlane());
      sketch = drawn.Sketch();
      const TestSketch::Block block = drawn.NewBlock();
      definition = block.Definition();
      line = block.Line({0, 0}, {4, 0});
      first = drawn.Instance(definition);
      second = drawn.Instance(definition, OgmMatrix2d::translation({10, 0}));
    });
    const auto component = SceneOf<KQxComponentNode>(part.Part());
    realSketch = KQxSketchUtil::AddSketchGraphics(component, sketch);
    // The result is not used; the call is made for its effect on the real sketch before the cached
    // scene is built.
    realSketch->GetDisplayList();
    EXPECT_TRUE(KQxPathUtil::PathToPath(WNxOccurrencePath{placed}, toPart, KQxPathUtil::Start::kAtAssembly));
    ShowLightWeight(*assembly.Doc());
  }

  // Compares the logical object behind each node with the instance, and gives null when the sketch
  // has no node for it.
  ZObRef<KVxRigidSetInstanceNode> RealBlock(const ZObRef<WNxRigidSetInstance2>& instance) const {
    for (const auto& block : realSketch->GetChildrenOfKind<KVxRigidSetInstanceNode>()) {
      if (block->GetLogical() == instance) return block;
    }
    return nullptr;
  }
  /// The real path to the definition as `instance` places it.
  GJxScenePath RealPathThrough(const ZObRef<WNxRigidSetInstance2>& instance) const {
    const auto block = RealBlock(instance);
    // Without a matching block the path gets null entries instead of a dereferenced null pointer.
    return toPart + GJxScenePath{realSketch, block, block ? block->InstancedNode() : nullptr};
  }
  ZObRef<KQxCachedGraphicsComponentNode> CachedPart() const {
    return KQxCachedGraphicsUtil::GetCachedGraphicsComponentNode(assembly.Doc(), {placed->GetId()});
  }
  ZObRef<KVxCachedGraphicsSketchNode> CachedSketch() const {
    // This local is the cached node of the part and hides the fixture's member of the same name.
    const auto part = CachedPart();
    return part ? part->FindChildOfKind<KVxCachedGraphicsSketchNode>() : nullptr;
  }

  TestPart part;
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxSketchRigidSetDef> definition;
  ZObRef<WNxLine2> line;
  ZObRef<WNxRigidSetInstance2> first, second;
  TestAssembly assembly;
  // Member initialisers run before the constructor's body, so the part is placed while it is still
  // empty and gets its sketch afterwards.
  const ZObRef<WNxComponentInstance> placed = assembly.Place(part, {100, 0, 0});
  ZObRef<KVxSketchNode> realSketch;
  GJxScenePath toPart;
};

TEST_F(CachedSketchBlocks, MirrorsASketchWithTheBlocksPlacedInItAndNotTheDefinitionsOnTheirOwn) {
  ASSERT_THAT(CachedPart()->GetChildrenOfKind<KVxCachedGraphicsSketchNode>(), testing::SizeIs(1));
  const auto cached = CachedSketch();
  EXPECT_EQ(cached->GetNodeId(), realSketch->GetNodeId());
  EXPECT_EQ(cached->NodeType(), GJxSceneNode::kSketchNode);
  ASSERT_TRUE(cached->GetDisplayListNode());
  EXPECT_EQ(cached->GetDisplayListNode()->NodeType(), GJxSceneNode::kDisplayListNode);

  const auto blocks = cached->GetChildrenOfKind<KVxCachedGraphicsSketchRigidInstanceNode>();
  ASSERT_THAT(blocks, testing::SizeIs(2));
  for (const auto& block : blocks) {
    // The order of the cached blocks is not assumed; each is paired with its real counterpart
    // through the instance it stands for.
    const auto real = block->GetInstance() == first ? RealBlock(first) : RealBlock(second);
    ASSERT_TRUE(real);
    EXPECT_EQ(block->GetNodeId(), real->GetNodeId());
    EXPECT_THAT(block->Matrix(), IsMatrix(real->Matrix()));
    const auto inside = block->GetDefinitionNode();
    ASSERT_TRUE(inside && inside->GetDisplayListNode());
    // Both blocks lead to the same definition, so the node inside carries the identifier of the
    // definition and not that of the placing instance.
    EXPECT_EQ(inside->GetNodeId(), real->InstancedNode()->GetNodeId());
    // Items of the display list are keyed by the node identifier of the geometry, cast to a signed
    // number.
    EXPECT_TRUE(inside->GetDisplayListNode()->GetDisplayList()->FindItem(static_cast<int32_t>(line->GetNodeId())));
  }
}

TEST_F(CachedSketchBlocks, ConvertsPathsThroughABlockBothWays) {
  const GJxScenePath real = RealPathThrough(second);
  GJxScenePath cache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(real, cache));
  const auto inside = ZObRef<KVxCachedGraphicsSketchNode>::DynamicCast(cache.Top());
  ASSERT_TRUE(inside);
  // The cached definition is at the top of the path, with the instance that places it just below.
  // That entry is what separates second from first.
  ASSERT_TRUE(cache[cache.Size() - 2].IsKindOf<KVxCachedGraphicsSketchRigidInstanceNode>());
  EXPECT_EQ(cache[cache.Size() - 2]->GetNodeId(), second->GetNodeId());
  // The block places its line where the real one does: the assembly at x=100, the instance at x=10.
  EXPECT_THAT(cache.NetXform() * OgmPoint3d(4, 0, 0), IsPoint(114, 0, 0));
  EXPECT_THAT(cache.NetXform(), IsMatrix(real.NetXform()));

  // What the definition draws has no real node, and ends the way back.
  GJxScenePath drawn = cache;
  drawn.Push(inside->GetDisplayListNode());
  GJxScenePath back;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(drawn, back));
  EXPECT_EQ(back, real);

  // The path of the sketch itself ends at its cached node; past what the sketch draws only blocks may follow.
  GJxScenePath sketchCache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(toPart + GJxScenePath{realSketch}, sketchCache));
  EXPECT_EQ(sketchCache.Top(), CachedSketch());
  GJxScenePath sketchBack;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(sketchCache, sketchBack));
  EXPECT_EQ(sketchBack, toPart + GJxScenePath{realSketch});
  GJxScenePath wrong = sketchCache;
  // A component cannot follow a sketch, so the conversion fails as a whole. The display list node
  // above, by contrast, was merely left off.
  wrong.Push(CachedPart());
  GJxScenePath none;
  EXPECT_FALSE(KQxPathUtil::CachePathToRealPath(wrong, none));
}

TEST_F(CachedSketchBlocks, FindsABlockByItsNodeIdOrLeavesThePathAsItWas) {
  GJxScenePath found;
  ASSERT_TRUE(KqSmCachedGraphicsUtil::FindSketchRigidInstanceNode(first->GetNodeId(), CachedSketch(), found));
  // The path found starts below the sketch that was handed in, so it holds the block alone.
  ASSERT_EQ(found.Size(), 1u);
  EXPECT_EQ(ZObRef<KVxCachedGraphicsSketchRigidInstanceNode>::DynamicCast(found.Top())->GetInstance(), first);

  GJxScenePath none{CachedSketch()};
  // The line has a node identifier too, but it is no instance, so the search fails and must leave
  // the given path untouched.
  EXPECT_FALSE(KqSmCachedGraphicsUtil::FindSketchRigidInstanceNode(line->GetNodeId(), CachedSketch(), none));
  EXPECT_EQ(none, GJxScenePath{CachedSketch()});
  EXPECT_FALSE(KqSmCachedGraphicsUtil::FindSketchRigidInstanceNode(first->GetNodeId(), nullptr, none));

  // A cache path cannot go into a block that the sketch does not place.
  const GJxScenePath real = RealPathThrough(first);
  // The children are asked for anew in both lines, so front() names the remaining block the second
  // time. The real path was taken before and still goes through first.
  CachedSketch()->GetChildrenOfKind<KVxCachedGraphicsSketchRigidInstanceNode>().front()->Destroy(true);
  CachedSketch()->GetChildrenOfKind<KVxCachedGraphicsSketchRigidInstanceNode>().front()->Destroy(true);
  GJxScenePath cache;
  EXPECT_FALSE(KQxPathUtil::RealPathToCachePath(real, cache));
}

TEST_F(CachedSketchBlocks, DeletesTheNodesOfBlocksWhoseInstancesAreGone) {
  // Both instances still exist, so there is nothing to delete, and the result says so; a null
  // component is answered in the same way.
  EXPECT_FALSE(KqSmCachedGraphicsUtil::DeleteOrphanedSketchInstanceNodes(CachedPart()));
  EXPECT_FALSE(KqSmCachedGraphicsUtil::DeleteOrphanedSketchInstanceNodes(nullptr));
  // Deleting the instance in the part does not remove its cached node. That takes the call below,
  // which reports true because it deleted something; repeated at the end, it finds nothing.
  part.Edit([&] { ZOb::Delete(first); });
  ASSERT_TRUE(KqSmCachedGraphicsUtil::DeleteOrphanedSketchInstanceNodes(CachedPart()));
  const auto left = CachedSketch()->GetChildrenOfKind<KVxCachedGraphicsSketchRigidInstanceNode>();
  ASSERT_THAT(left, testing::SizeIs(1));
  EXPECT_EQ(left.front()->GetInstance(), second);
  EXPECT_FALSE(KqSmCachedGraphicsUtil::DeleteOrphanedSketchInstanceNodes(CachedPart()));
}

TEST_F(CachedSketchBlocks, LoadingAVisibleOccurrenceDropsOrphanedBlocksAndHandsTheSketchOver) {
  // No clean-up is called in this test: loading the occurrence has to drop the node of the deleted
  // instance itself.
  part.Edit([&] { ZOb::Delete(second); });
  ASSERT_TRUE(KQxCachedGraphicsUtil::LoadDocForVisibleOccurrence(assembly.Doc(), WNxOccurrencePath{placed}, false,
                                                                 false));
  const auto cached = CachedSketch();
  const auto blocks = cached->GetChildrenOfKind<KVxCachedGraphicsSketchRigidInstanceNode>();
  ASSERT_THAT(blocks, testing::SizeIs(1));
  // The sketch's node draws what the cached sketch drew, and the definition where the block places it.
  EXPECT_EQ(cached->GetDisplayListNode()->GetFullGfxNode(), realSketch);
  // The definition is handed over separately from the sketch, to the node that the real block
  // places.
  EXPECT_EQ(blocks.front()->GetDefinitionNode()->GetDisplayListNode()->GetFullGfxNode(),
            RealBlock(first)->InstancedNode());
}

TEST_F(CachedSketchBlocks, APickOfABlockInTheCachedSceneIsThatOfItsGeometryWhereTheInstancePlacesIt) {
  const GJxScenePath real = RealPathThrough(second);
  GJxScenePath cached;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(real, cached));
  const auto drawn = ZObRef<KVxCachedGraphicsSketchNode>::DynamicCast(cached.Top())->GetDisplayListNode();
  cached.Push(drawn);
  // The hit is put together by hand: the point (3,0,0) of the line lies at x = 100 + 10 + 3 = 113
  // in the assembly, and the item is looked up by the line's identifier.
  const GJxPickHit hit{.path = cached,
                       .item = drawn->GetDisplayList()->FindItem(static_cast<int32_t>(line->GetNodeId())),
                       .point = cached.NetXform() * OgmPoint3d(3, 0, 0)};
  ASSERT_TRUE(hit.item);
  // The ray looks straight down at the hit point, with a tolerance of 0.1.
  const GJxSelectionContextBase ray({hit.point, -OgmVector3d::kZAxis}, 0.1);
  const KVxCacheCurveSelection picked({KQxCachedGraphicsGeometrySceneNode::RenderItemOf(hit), {ray, cached.NetXform()},
                                       cached});

  // Stored before the real path is made, the pick waits for it: a node id would not tell the two placements apart.
  EXPECT_FALSE(dynamic_cast<const NZxIntIDObject*>(picked.OnTarget().Object().Get()));
  // Asking for the path converts the cached one, so the result ends at the real definition below
  // second.
  EXPECT_EQ(picked.GetPath(), real);
  EXPECT_EQ(picked.GetSketch(), sketch);
  EXPECT_EQ(picked.GetGeometry(), line);
  EXPECT_EQ(picked.GetSketchGeomOccGeom().GetSketchOccPath(), WNxSketchOccPath({second}));
  // The line runs from 0 to 4 in the block; in world space the assembly adds 100 and the instance
  // 10, giving 110 to 114.
  const auto curve = picked.MakeCurve(picked.GetSubType(), KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(curve);
  EXPECT_THAT(curve->startPoint(), IsPoint(110, 0, 0));
  EXPECT_THAT(curve->endPoint(), IsPoint(114, 0, 0));

  // The occurrence path has to survive the rebuilding, since the line alone would fit both
  // placements.
  const auto rebuilt = Regenerated<KVxCurveSelection>(picked);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->GetSketchGeomOccGeom().GetSketchOccPath(), WNxSketchOccPath({second}));
}

}  // namespace
