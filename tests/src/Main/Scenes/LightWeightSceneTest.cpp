/*
 * Exercises the light-weight display of an assembly, a tree of cached nodes beside the real scene
 * with one component node per occurrence. The fixture places a part directly and through a
 * subassembly and then builds the tree; the tests reach its nodes by paths of instance identifiers
 * and convert scene paths in both directions. Edits of the model do not show in the cache until it
 * is invalidated, refreshed, extended or built again, and refreshing can be held back. Further
 * tests hand display over to real nodes, add proxies for point clouds and add-in graphics, and
 * close windows until the cache goes.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Browser/QLxEntry.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KQxCachedGraphicsMeshNodes.h"
#include "host/Framework/Cached/KQxCachedGraphicsProxyNode.h"
#include "host/Framework/Cached/KQxCachedGraphicsSceneBuilder.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/Cached/ZJxCachedGraphicsPatternNodes.h"
#include "host/Framework/Documents/CView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Representations/PJDxInterest.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Scene/Cached/GJxLightWeightAttributes.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxDelayedRefreshCachedSceneHelper.h"
#include "src/Main/Scenes/KQxLWxPJDxOccCollector.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/Browser/GJxCachedGraphicsSceneNodeSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using namespace KQxCachedGraphicsUtil;

// An identifier that nothing in these small documents uses, for lookups that have to fail.
constexpr uint32_t kNoSuchInstance = 9999;

/// An assembly with a part at x=100 and a subassembly that holds the part once more, shown light-weight.
struct LightWeightScene : testing::Test {
  // Runs after the members have placed their instances, so the cached scene covers both
  // occurrences. Whatever a test adds later is missing from it until the test takes a further
  // step.
  LightWeightScene() { EXPECT_TRUE(KqSmCachedGraphicsUtil::CreateCachedGraphicsScene(*Doc())); }
  // The suspension is lifted without naming a document, so a test that returns early between
  // suspending and resuming does not leave it on for the next one.
  ~LightWeightScene() override { SetSuspendRefresh(false, nullptr); }

  ZPxSceneDoc* Doc() const { return assembly.Doc(); }
  ZObRef<GJxGroupNode> SceneRoot() const { return Doc()->GetSceneRoot(); }
  // Picks the edge at (5,0,0) of the part in the given occurrence; the resulting path ends at the
  // body that owns the edge.
  GJxScenePath RealBodyPath(const WNxOccurrencePath& occurrence) const {
    return PickOf(assembly, part.EdgeAt({5, 0, 0}), occurrence).path;
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  ZObRef<WNxPlane> plane = AddOffsetPlane(part, u"5 cm", part.Body(), block.Top());
  TestAssembly sub{u"Sub"};
  // The subassembly shifts the part by y = 50 and is itself placed without an offset, so points of
  // this occurrence differ from the part's own by (0,50,0).
  ZObRef<WNxComponentInstance> inner = sub.Place(part, {0, 50, 0});
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> placed = assembly.Place(part, {100, 0, 0});
  ZObRef<WNxComponentInstance> nested = assembly.Place(sub);
};

TEST_F(LightWeightScene, MirrorsEachOccurrenceByTheIdentifiersOfItsInstances) {
  ASSERT_TRUE(IsLWResolvedState(Doc()));
  const auto root = GetCachedGraphicsSceneRoot(Doc());
  ASSERT_TRUE(root);
  EXPECT_TRUE(SceneRoot()->HasChild(root));
  // The two sides have different static types, so one is taken as a plain reference to compare
  // identity.
  EXPECT_EQ(ZObRefBase(root->InstancedNode()), GetCachedGraphicsRootComponentNode(Doc()));

  const auto part1 = GetCachedGraphicsComponentNode(Doc(), {placed->GetId()});
  ASSERT_TRUE(part1.IsKindOf<VYxCachedGraphicsPartNode>());
  EXPECT_EQ(part1->GetPJDxInstance(), placed);
  // The placement sits on the instance node; the component below it stays in its own coordinates,
  // as the box of the body shows further down.
  EXPECT_THAT(GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()})->Matrix(),
              IsMatrix(OgmMatrix3d::translation({100, 0, 0})));
  const auto part2 = GetCachedGraphicsComponentNode(Doc(), {nested->GetId(), inner->GetId()});
  ASSERT_TRUE(part2.IsKindOf<VYxCachedGraphicsPartNode>());
  EXPECT_NE(part1, part2);  // a tree: one node for each occurrence
  // Nodes of parts and of subassemblies are of different kinds, although both are found by the
  // same call.
  EXPECT_TRUE(GetCachedGraphicsComponentNode(Doc(), {nested->GetId()}).IsKindOf<ZJxCachedGraphicsComponentNode>());
  EXPECT_FALSE(GetCachedGraphicsComponentNode(Doc(), {kNoSuchInstance}));

  const auto realBody = SceneOf<VYxBodyNode>(part.Body());
  // A body is addressed in two steps: the instance identifiers lead to the component node, and the
  // node identifier of the real body selects its copy there.
  const auto cachedBody = GetCachedGraphicsBodyNode(SceneRoot(), {placed->GetId()}, realBody->GetNodeId());
  ASSERT_TRUE(cachedBody.IsKindOf<VYxCachedGraphicsBodyNode>());
  EXPECT_EQ(cachedBody->GetOwnerNode(), part1);
  EXPECT_THAT(cachedBody->BoundingBox(), IsBox({0, 0, 0}, {10, 20, 30}));
  EXPECT_FALSE(GetCachedGraphicsBodyNode(SceneRoot(), {placed->GetId()}, realBody->GetNodeId() + 1000));
}

TEST_F(LightWeightScene, ConvertsPathsBetweenTheRealAndTheCachedScene) {
  // Assembly, instance, part, body.
  const GJxScenePath real = RealBodyPath({placed});
  ASSERT_EQ(real.Size(), 4u);
  GJxScenePath cache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(real, cache));
  // The cached path keeps the real root and then has two nodes of its own, the cached scene root
  // and the top component, before the instance: 4 + 2 = 6.
  ASSERT_EQ(cache.Size(), 6u);
  EXPECT_EQ(cache[0], real[0]);
  EXPECT_EQ(cache[1], GetCachedGraphicsSceneRoot(Doc()));
  EXPECT_EQ(cache[2], GetCachedGraphicsRootComponentNode(Doc()));
  EXPECT_EQ(cache[3], GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()}));
  EXPECT_EQ(cache[4], GetCachedGraphicsComponentNode(Doc(), {placed->GetId()}));
  EXPECT_TRUE(cache[5].IsKindOf<VYxCachedGraphicsBodyNode>());
  EXPECT_TRUE(KQxPathUtil::IsCachePath(cache));
  // The extra nodes add no transformation: x = 8 in the part is 100 + 8 in the assembly.
  EXPECT_THAT(cache.NetXform() * OgmPoint3d(8, 0, 0), IsPoint(108, 0, 0));

  GJxScenePath back;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(cache, back));
  EXPECT_EQ(back, real);

  // Through the subassembly, and from the identifiers alone.
  const GJxScenePath deep = RealBodyPath({nested, inner});
  GJxScenePath deepCache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(deep, deepCache));
  EXPECT_THAT(deepCache.NetXform() * OgmPoint3d(8, 0, 0), IsPoint(8, 50, 0));
  GJxScenePath byIds;
  ASSERT_TRUE(KQxPathUtil::PathToCachePath({nested->GetId(), inner->GetId()}, SceneRoot(), byIds, true));
  // Instance identifiers name a component and no body, so the path made from them equals the
  // converted one without its last node.
  EXPECT_EQ(byIds, deepCache.Trimmed(1));
  GJxScenePath missing;
  EXPECT_FALSE(KQxPathUtil::PathToCachePath({kNoSuchInstance}, SceneRoot(), missing, true));
  GJxScenePath none;
  // Success does not mean a path here: the call returns true and leaves the path empty, so a
  // caller has to look at both.
  EXPECT_TRUE(KQxPathUtil::PathToPathCache({placed->GetId()}, SceneRoot(), none, true));
  EXPECT_TRUE(none.IsEmpty());

  GJxScenePath scenePath;
  // Without a fourth argument the cached path is given, less its root. Naming the part's document
  // instead, as below, brings back the real path with its root.
  ASSERT_TRUE(GetScenePath(Doc(), real, scenePath));
  EXPECT_EQ(scenePath, cache.WithoutRoot());
  ASSERT_TRUE(GetScenePath(Doc(), real, scenePath, part.Doc()));
  EXPECT_EQ(scenePath, real);

  WNxOccurrencePath fromCache;
  // Turns a scene path back into model instances; the cached nodes that stand for no instance drop
  // out.
  EXPECT_TRUE(KQxPathUtil::PathToPath(deepCache, fromCache));
  EXPECT_EQ(fromCache, (WNxOccurrencePath{nested, inner}));
  EXPECT_EQ(GetAssemblyScene(assembly.Assembly()), SceneRoot());
  EXPECT_FALSE(GetAssemblyScene(nullptr));

  WNxOccurrencePath occurrence;
  EXPECT_TRUE(
      GetOccurrencePath(ZObRef<ZJxAssmNode>::DynamicCast(SceneRoot()), {nested->GetId(), inner->GetId()}, occurrence));
  EXPECT_EQ(occurrence, (WNxOccurrencePath{nested, inner}));
}

TEST_F(LightWeightScene, EndsThePathOfWorkGeometryAtItsCachedCopy) {
  // The path of the body is cut back to the part, and the node of the work plane takes the place
  // of the body.
  const GJxScenePath real = RealBodyPath({placed}).UpToLast<KQxComponentNode>() + SceneOf<GJxSceneNode>(plane);
  GJxScenePath cache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(real, cache));
  ASSERT_EQ(cache.Size(), 6u);
  const auto copy = ZObRef<KQxCachedGraphicsGeometrySceneNode>::DynamicCast(cache.Top());
  ASSERT_TRUE(copy);
  // The copy is a generic geometry node, but it reports the node type of what it stands for, so
  // code that asks for the type treats it as a work plane.
  EXPECT_EQ(copy->NodeType(), GJxSceneNode::kWorkplaneNode);
  EXPECT_EQ(copy->GetNodeId(), real.Top()->GetNodeId());
  GJxScenePath back;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(cache, back));
  EXPECT_EQ(back, real);

  ZObRef<WNxComponent> component;
  ZObRef<WNxNode> node;
  // From the cached copy the call reaches the component and the model node behind it, without a
  // detour through the real path.
  ASSERT_TRUE(FindNodeFromCachePath(cache, component, node));
  EXPECT_EQ(component, part.Component());
  EXPECT_EQ(node, plane);
}

TEST_F(LightWeightScene, PassesOverAMeshThatHasNoCachedCopy) {
  ZObRef<WNxMeshBody> mesh;
  part.Edit([&] { mesh = part.Fragment()->New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1)); });
  // Builds the real node of the mesh alone. The cached scene was made in the constructor, before
  // the mesh existed, and so has no copy of it.
  KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), mesh);
  const auto node = GJxDataUtil::GetSceneTagMap().GetScene<GJxMeshBodyNode>(mesh);
  ASSERT_TRUE(node);
  const GJxScenePath toPart = RealBodyPath({placed}).UpToLast<KQxComponentNode>();
  GJxScenePath cache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(toPart + node, cache));
  // The conversion still succeeds, but stops at the deepest node that has a counterpart, the part.
  EXPECT_EQ(cache.Top(), GetCachedGraphicsComponentNode(Doc(), {placed->GetId()}));
  GJxScenePath back;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(cache, back));
  // The round trip is therefore lossy: what comes back ends at the part and no longer names the
  // mesh.
  EXPECT_EQ(back, toPart);
}

TEST_F(LightWeightScene, GivesTheNodesOfACachedPartThePriorityOfNodesInDesignViews) {
  // An attribute aimed at a node of the assembly's own scene.
  ZObSegment& segment = assembly.Database().TransientSegment();
  const auto attribute = ZObNew<GJxSceneVisibilityAttr>(segment, false);
  // Dropping the part and the body from the four nodes leaves the assembly and the instance, which
  // belong to the assembly's own scene.
  attribute->SetPendingPath(RealBodyPath({placed}).Trimmed(2));
  const auto inPart = ZObNew<KQxDVNodeVisibilityModifier>(segment, part.Body(), WNxOccurrencePath{placed});
  const auto inSub = ZObNew<KQxDVNodeVisibilityModifier>(segment, nullptr, WNxOccurrencePath{nested});
  const auto atTop = ZObNew<KQxDVNodeVisibilityModifier>(segment, nullptr, WNxOccurrencePath{});
  // The higher rank goes to a modifier that names a node inside a cached part. The two without a
  // node, at the subassembly and at the top, rank as occurrences.
  EXPECT_EQ(inPart->GetDefaultPriority(*attribute), KQxDVNodeVisibilityModifier::kNodePriority);
  EXPECT_EQ(inSub->GetDefaultPriority(*attribute), KQxDVNodeVisibilityModifier::kOccurrencePriority);
  EXPECT_EQ(atTop->GetDefaultPriority(*attribute), KQxDVNodeVisibilityModifier::kOccurrencePriority);
  Doc()->SetLWResolvedState(false);
  // The same modifier and attribute give another priority once the document leaves the
  // light-weight state, so the priority depends on how the document is shown at the time of the
  // call.
  EXPECT_EQ(inPart->GetDefaultPriority(*attribute), KQxDVNodeVisibilityModifier::kOccurrencePriority);
}

TEST_F(LightWeightScene, FindsTheBrowserEntryOfANodeInsideTheFoldersOfADocument) {
  const QLxAbsPath root = part->GetBrowserMgr()->GetRoot();
  // The path goes in as the place to start from and comes out as the place found, so it is reset
  // to the root before each search.
  QLxAbsPath path = root;
  ASSERT_TRUE(FindBrowserNodeWithinDoc(path, block.feature->GetNodeId(), false));
  EXPECT_EQ(path.Entry()->Subject(), block.feature);
  path = root;
  ASSERT_TRUE(FindBrowserNodeWithinDoc(path, part.XYPlane()->GetNodeId(), true));
  EXPECT_EQ(path.Entry()->Subject(), part.XYPlane());
  EXPECT_GT(path.RelPath().size(), root.RelPath().size() + 1);  // inside the origin folder
  path = root;
  // A failed search must not leave the path half way down the browser.
  EXPECT_FALSE(FindBrowserNodeWithinDoc(path, kNoSuchInstance, false));
  EXPECT_EQ(path, root);
}

TEST_F(LightWeightScene, ConvertsNoPathThroughACachedInstanceThatPlacesNothing) {
  // The instance node stays in the tree but leads nowhere, so a conversion that needs to go
  // through it to the body must fail instead of giving a shortened path.
  GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()})->SetInstancedNode(nullptr);
  GJxScenePath cache;
  EXPECT_FALSE(KQxPathUtil::RealPathToCachePath(RealBodyPath({placed}), cache));
  // Refreshing what changed brings the part back.
  InvalidateCachedScene(Doc(), {placed->GetId()}, true);
  GJxScenePath again;
  EXPECT_TRUE(KQxPathUtil::RealPathToCachePath(RealBodyPath({placed}), again));
}

TEST_F(LightWeightScene, ConvertsNothingOutsideTheLightWeightState) {
  Doc()->SetLWResolvedState(false);
  GJxScenePath cache;
  // The cached tree was built, but the state of the document decides: outside it the conversion is
  // refused, the cache does not count as dirty, and no instance is added.
  EXPECT_FALSE(KQxPathUtil::RealPathToCachePath(RealBodyPath({placed}), cache));
  EXPECT_FALSE(IsCacheSceneDirty(Doc()));
  EXPECT_FALSE(AddCachedInstance(Doc(), assembly.Place(part)));
  GJxScenePath scenePath;
  // This call works in either state, and here it falls back to the real path, root included.
  ASSERT_TRUE(GetScenePath(Doc(), RealBodyPath({placed}), scenePath));
  EXPECT_EQ(scenePath, RealBodyPath({placed}));
}

TEST_F(LightWeightScene, SuspendedRefreshLeavesTheCacheDirtyAndResumingCleansIt) {
  assembly.Edit([&] { placed->SetPosition(OgmMatrix3d::translation({200, 0, 0})); });
  const auto node = GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()});
  // Moving the instance alone does not make the cache dirty; the change has to be announced by
  // invalidating it.
  EXPECT_FALSE(IsCacheSceneDirty(Doc()));
  // With false the node is marked and nothing more happens. Passing true, as other tests do,
  // refreshes the scene at once.
  InvalidateCachedScene(Doc(), {placed->GetId()}, false);
  EXPECT_TRUE(IsCacheSceneDirty(Doc()));

  // The return value is the previous setting, hence false here and true when refreshing is resumed
  // below.
  EXPECT_FALSE(SetSuspendRefresh(true, Doc()));
  // While suspended, a requested refresh does nothing: the mark stays and the node keeps its old
  // position.
  RefreshCachedScene(Doc());
  EXPECT_TRUE(IsCacheSceneDirty(Doc()));
  EXPECT_THAT(node->Matrix(), IsMatrix(OgmMatrix3d::translation({100, 0, 0})));

  // Resuming carries out the waiting refresh by itself; no second request is made.
  EXPECT_TRUE(SetSuspendRefresh(false, Doc()));
  EXPECT_FALSE(IsCacheSceneDirty(Doc()));
  // The handle taken before the refresh still works, so the instance node was updated in place and
  // not replaced.
  EXPECT_THAT(node->Matrix(), IsMatrix(OgmMatrix3d::translation({200, 0, 0})));
  // What it places was made anew, with the bodies of the part.
  const auto component = GetCachedGraphicsComponentNode(Doc(), {placed->GetId()});
  ASSERT_TRUE(component);
  EXPECT_EQ(component->GetChildrenOfKind<VYxCachedGraphicsBodyNode>().size(), 1u);
}

TEST_F(LightWeightScene, MarksTheSceneOnceAndHidesAnExceptionPathOnce) {
  const auto root = SceneRoot();
  EXPECT_TRUE(CreateLightWeightSceneAttribute(root));
  // The result says whether something was added, so the repeated call gives false and the root
  // keeps one such attribute.
  EXPECT_FALSE(CreateLightWeightSceneAttribute(root));
  // Succeeds although the marking attribute is already there, and does not add a second one.
  EXPECT_TRUE(CreateCachedGraphicsState(root));
  EXPECT_EQ(root->FindAttributes<GJxLightWeightSceneAttr>().size(), 1u);

  GJxScenePath cache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(RealBodyPath({placed}), cache));
  EXPECT_TRUE(CreateLightWeightVisibilityAttribute(root, cache));
  // The path is hidden already, so the call changes nothing, and the list of exceptions still
  // holds it once.
  EXPECT_FALSE(CreateLightWeightVisibilityAttribute(root, cache));
  const auto hidden = root->FindAttribute<GJxLightWeightVisibilityAttr>();
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->IsVisible());
  EXPECT_TRUE(hidden->IsDocSpecific());
  EXPECT_EQ(hidden->GetExceptionPaths(), std::vector<GJxScenePath>{cache});

  // Takes away the scene mark together with the visibility attribute. The cached nodes remain
  // until the state itself is removed.
  EXPECT_TRUE(RemoveLightWeightSceneAttributes(root));
  EXPECT_FALSE(root->FindAttribute<GJxLightWeightSceneAttr>());
  EXPECT_FALSE(root->FindAttribute<GJxLightWeightVisibilityAttr>());
  EXPECT_TRUE(RemoveCachedGraphicsState(root));
  // Removing the state takes the cached root out of the scene, not just its attributes.
  EXPECT_FALSE(HasCachedGraphicsSceneRoot(Doc()));
  EXPECT_FALSE(RemoveLightWeightSceneAttributes(nullptr));
}

TEST_F(LightWeightScene, HoldsTheOverrideOfANodeOnItsCachedCopy) {
  ZObSegment& segment = assembly.Database().TransientSegment();
  // A body and a work plane have different kinds of cached copies, and the modifier has to find
  // both.
  for (const ZObRef<WNxNode> node : {ZObRef<WNxNode>(part.Body()), ZObRef<WNxNode>(plane)}) {
    const auto hide = ZObNew<KQxDVNodeVisibilityModifier>(segment, node, WNxOccurrencePath{placed});
    GJxScenePath own;
    ASSERT_TRUE(hide->GetScenePath(*Doc(), own));
    ASSERT_TRUE(KQxPathUtil::IsCachePath(own)) << own;
    EXPECT_TRUE(own.Top()->IsCachedNode()) << own;
    // Copies carry the node identifiers of the model, which is how an override on a cached node
    // can be traced to what it hides.
    EXPECT_EQ(own.Top()->GetNodeId(), node->GetNodeId());
  }
}

TEST_F(LightWeightScene, HoldsTheOverrideOfAnOccurrenceOnItsCachedNodes) {
  // The occurrence is given as a passive path, made of instance identifiers where the other form
  // holds the instances themselves.
  const auto hide = ZObNew<KQxDVOccVisibilityModifier>(assembly.Database().TransientSegment(),
                                                       WNxOccurrencePath{placed}.MakePassiveOccPath());
  GJxScenePath own;
  ASSERT_TRUE(hide->GetScenePath(*Doc(), own));
  ASSERT_TRUE(KQxPathUtil::IsCachePath(own));
  // The check is for the instance's node somewhere on the path, not at its end, since an
  // occurrence may be hidden at a node below.
  EXPECT_TRUE(own.Contains(GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()})));

  // Real paths below the scene root are compared through their cached counterparts.
  EXPECT_TRUE(hide->QualifyByScenePath(*Doc(), RealBodyPath({placed}).WithoutRoot(), 0));
  // Both occurrences show the same part, so a comparison by body or by part would wrongly accept
  // this one; the instances on the path decide.
  EXPECT_FALSE(hide->QualifyByScenePath(*Doc(), RealBodyPath({nested, inner}).WithoutRoot(), 0));

  // Shown from its own scene, the document holds the override on its real nodes.
  Doc()->SetLWResolvedState(false);
  // The same modifier is asked again and overwrites own, so its path is worked out from the
  // current state of the document.
  ASSERT_TRUE(hide->GetScenePath(*Doc(), own));
  EXPECT_FALSE(KQxPathUtil::IsCachePath(own));
  EXPECT_TRUE(hide->QualifyByScenePath(*Doc(), RealBodyPath({placed}).WithoutRoot(), 0));
  EXPECT_FALSE(hide->QualifyByScenePath(*Doc(), RealBodyPath({nested, inner}).WithoutRoot(), 0));
}

TEST_F(LightWeightScene, IsLightWeightDuringAnInPlaceEditOnlyOfAnAssembly) {
  // Editing the part itself in place needs its real nodes, so the state is off; with the
  // subassembly as the target it stays on. The empty path ends the edit.
  assembly.EditInPlace({placed});
  EXPECT_FALSE(IsLWResolvedState(Doc()));
  assembly.EditInPlace({nested});
  EXPECT_TRUE(IsLWResolvedState(Doc()));
  assembly.EditInPlace({});
  EXPECT_TRUE(IsLWResolvedState(Doc()));
  EXPECT_FALSE(IsLWResolvedState(nullptr));
}

TEST_F(LightWeightScene, HandsAnOccurrenceOverToItsRealNodesWhenAskedToLoadIt) {
  const auto body =
      GetCachedGraphicsBodyNode(SceneRoot(), {placed->GetId()}, SceneOf<VYxBodyNode>(part.Body())->GetNodeId());
  ASSERT_TRUE(body);
  // With false as the third argument the call succeeds but hands nothing over: the cached body
  // still has no real node to draw for it.
  EXPECT_TRUE(LoadDocAndDeferCachedSceneNodeToReal(Doc(), {placed->GetId()}, false, false));
  EXPECT_FALSE(body->GetFullGfxNode());

  EXPECT_TRUE(LoadDocAndDeferCachedSceneNodeToReal(Doc(), {placed->GetId()}, true, false));
  EXPECT_EQ(body->GetFullGfxNode(), SceneOf<VYxBodyNode>(part.Body()));
  // Handing over what has been handed over already counts as success.
  EXPECT_TRUE(LoadDocAndDeferCachedSceneNodeToReal(Doc(), {placed->GetId()}, true, false));

  // An empty path names no occurrence and is refused like an unknown identifier.
  EXPECT_FALSE(LoadDocAndDeferCachedSceneNodeToReal(Doc(), {}, true, false));
  EXPECT_FALSE(LoadDocAndDeferCachedSceneNodeToReal(Doc(), {kNoSuchInstance}, true, false));

  // Everything below the subassembly.
  EXPECT_TRUE(LoadDocForVisibleOccurrence(Doc(), WNxOccurrencePath{nested}, true, true));
  std::vector<GJxCacheDebugNode*> nodes;
  GetCachedGraphicsDebugInfo(Doc(), nodes);
  ASSERT_EQ(nodes.size(), 4u);  // the root, the part, the subassembly and its part
  // The directly placed part was handed over earlier in this test and the rest just now, so in
  // each entry the two counts must match.
  for (const GJxCacheDebugNode* node : nodes) EXPECT_EQ(node->deferredToReal, node->cachedNodes);
  // Entry 2 is the subassembly, which has no bodies of its own; its count matches trivially as 0.
  EXPECT_EQ(nodes[2]->cachedNodes, 0u);
}

TEST_F(LightWeightScene, AddsAnInstancePlacedLaterOnce) {
  // Placing an instance does not touch the cached scene, so its node is missing until it is added
  // explicitly.
  const auto later = assembly.Place(part, {0, 0, 100});
  EXPECT_FALSE(GetCachedGraphicsInstanceNode(SceneRoot(), {later->GetId()}));
  EXPECT_TRUE(AddCachedInstance(Doc(), later));
  // The instance is already mirrored, so a second node is refused; otherwise the part would be
  // drawn twice at one place.
  EXPECT_FALSE(AddCachedInstance(Doc(), later));
  const auto node = GetCachedGraphicsInstanceNode(SceneRoot(), {later->GetId()});
  ASSERT_TRUE(node);
  EXPECT_TRUE(node->InstancedNode().IsKindOf<VYxCachedGraphicsPartNode>());
  EXPECT_TRUE(ResolveUnresolvedInstancesForLightWeightAssembly(Doc()));

  // The name is remembered for an occurrence, and the builder finds it again under the key made
  // from the same identifiers.
  CacheUserSelectedDV(Doc(), {later->GetId()}, u"Top");
  const std::u16string* const name =
      GetSceneBuilder(SceneRoot())->GetSelectedDVName(PJDxPassiveOccPath{later->GetId()}.MakePassiveKey());
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, u"Top");
}

/// Turns away one instance of the top component.
struct AllBut : KQxLWxPJDxOccCollectorFilter {
  explicit AllBut(ZObRef<WNxComponentInstance> instance) : refused(std::move(instance)) {}
  // Compares identity with the refused instance, so other instances of the same part still
  // qualify.
  bool Qualify(const WNxComponentInstance* instance) const override { return instance != refused.Get(); }
  ZObRef<WNxComponentInstance> refused;
};

TEST_F(LightWeightScene, CollectsThePartsBelowAComponentThroughItsSubassemblies) {
  const PJDxPassiveOccPath top{placed->GetId()};
  const PJDxPassiveOccPath below{nested->GetId(), inner->GetId()};
  const KQxLWxPJDxModelingOccFilter modelling;
  KQxLWxPJDxOccCollector collector(assembly.Component(), &modelling);
  ASSERT_TRUE(collector.Collect());
  // The result lists parts, not assemblies: the subassembly has no entry of its own and appears
  // just as the first step of the second path.
  EXPECT_THAT(collector.GetOccurrencePaths(), testing::ElementsAre(top, below));
  ASSERT_TRUE(collector.Collect());  // anew, not once more
  EXPECT_EQ(collector.GetOccurrencePaths().size(), 2u);

  // The filter is asked only of the instances of the top.
  const AllBut noSub(nested);
  KQxLWxPJDxOccCollector withoutSub(assembly.Component(), &noSub);
  ASSERT_TRUE(withoutSub.Collect());
  EXPECT_THAT(withoutSub.GetOccurrencePaths(), testing::ElementsAre(top));
  const AllBut noInner(inner);
  // The filter refuses inner, yet the path through it is collected, because inner is an instance
  // of the subassembly and not of the top.
  KQxLWxPJDxOccCollector deeper(assembly.Component(), &noInner);
  ASSERT_TRUE(deeper.Collect());
  EXPECT_THAT(deeper.GetOccurrencePaths(), testing::ElementsAre(top, below));

  // A part has no instances, so collecting succeeds with an empty result, whereas without a
  // component it fails.
  KQxLWxPJDxOccCollector ofPart(part.Component(), nullptr);
  EXPECT_TRUE(ofPart.Collect());
  EXPECT_TRUE(ofPart.GetOccurrencePaths().empty());
  EXPECT_FALSE(KQxLWxPJDxOccCollector(nullptr, nullptr).Collect());
  EXPECT_FALSE(modelling.Qualify(nullptr));
}

TEST_F(LightWeightScene, RefreshesOnceAtTheEndOfTheOutermostDelayingScope) {
  const auto node = GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()});
  // Moves the part and asks for an immediate refresh, so that whatever delay is seen below comes
  // from the helper and not from a missing request.
  const auto moveTo = [&](double x) {
    assembly.Edit([&] { placed->SetPosition(OgmMatrix3d::translation({x, 0, 0})); });
    InvalidateCachedScene(Doc(), {placed->GetId()}, true);
  };
  {
    KQxDelayedRefreshCachedSceneHelper outer(Doc());
    {
      KQxDelayedRefreshCachedSceneHelper held(Doc());
      moveTo(200);
      moveTo(300);
      // Both moves have been made in the model, but the cached node still has its position from
      // the start.
      EXPECT_THAT(node->Matrix(), IsMatrix(OgmMatrix3d::translation({100, 0, 0})));
    }
    // The end of the inner scope refreshes once with the latest position; the step to 200 was not
    // shown at all.
    EXPECT_THAT(node->Matrix(), IsMatrix(OgmMatrix3d::translation({300, 0, 0})));
    // The inner end took refreshing mode away, so the outer one holds nothing back any more.
    moveTo(400);
    EXPECT_THAT(node->Matrix(), IsMatrix(OgmMatrix3d::translation({400, 0, 0})));
  }
  EXPECT_THAT(node->Matrix(), IsMatrix(OgmMatrix3d::translation({400, 0, 0})));

  // A document that shows no light-weight scene is left alone.
  TestAssembly plain;
  // Nothing is asserted for these two: it is enough that they can be made and destroyed without a
  // cached scene or without a document.
  const KQxDelayedRefreshCachedSceneHelper none(plain.Doc());
  const KQxDelayedRefreshCachedSceneHelper null(nullptr);
}

TEST_F(LightWeightScene, GoesWithTheLastWindowOnTheDocument) {
  // Marks the scene, so that finding no attribute after the last window has closed means that it
  // was removed.
  EXPECT_TRUE(CreateCachedGraphicsState(SceneRoot()));
  const auto body = GetCachedGraphicsBodyNode(SceneRoot(), {nested->GetId(), inner->GetId()},
                                              SceneOf<VYxBodyNode>(part.Body())->GetNodeId());
  ASSERT_TRUE(body);
  // Held by pointer so that this window can be closed in the middle of the inner block, while
  // another one is still open.
  auto first = std::make_unique<CView>(*Doc());
  {
    TestAssembly other;
    const CView elsewhere(*other.Doc());
    const CView second(*Doc());
    // The first window goes while second remains, so the cache has to stay. The window on the
    // other assembly does not count for this document.
    first.reset();
    EXPECT_TRUE(HasCachedGraphicsSceneRoot(Doc()));
    EXPECT_EQ(CView::ViewsOf(Doc()), std::vector<const CView*>{&second});
  }
  // The end of the block closed second, the last window on the document. Locals are destroyed in
  // reverse order, so the other assembly outlived its own window.
  EXPECT_FALSE(HasCachedGraphicsSceneRoot(Doc()));
  EXPECT_FALSE(SceneRoot()->GetAttributeStack()->Find<GJxLightWeightSceneAttr>());
  EXPECT_TRUE(GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()}).IsNull());
  EXPECT_FALSE(body);  // the whole scene went, down to the bodies of the subassembly's part

  // A window that outlives its document tells nobody.
  std::optional<CView> late;
  {
    TestAssembly closing;
    // The window is stored outside the block, so the assembly is destroyed first and leaves it
    // without a document.
    late.emplace(*closing.Doc());
  }
  EXPECT_FALSE(late->GetDocument());
  late.reset();
  // Closing may be reported without a document, as for the window above, and must then do nothing.
  DestroyCachedGraphicsSceneOnLastViewClose(nullptr, nullptr);
}

TEST_F(LightWeightScene, MirrorsTheMeshesOfAPartFolderByFolder) {
  ZObRef<WNxMeshBody> mesh;
  ZObRef<WNxMeshFolder> folder;
  ZObRef<WNxMeshFeature> feature;
  part.Edit([&] {
    WNxFragment& fragment = *part.Fragment();
    mesh = fragment.New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1));
    folder = fragment.New<WNxMeshFolder>();
    feature = fragment.New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{mesh});
    // The feature holds the mesh and the folder holds the feature, so the real path runs from the
    // part through folder and feature to the body.
    WNxBrowserUtil::NestBrowserNode(folder, feature);
  });
  // Starts at the folder, the outermost of the three, so that the nodes of the feature and the
  // mesh come with it.
  KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), folder);
  // The scene of the constructor predates the meshes, so it is built once more to include them.
  ASSERT_TRUE(KqSmCachedGraphicsUtil::CreateCachedGraphicsScene(*Doc()));
  const auto body = SceneOf<GJxMeshBodyNode>(mesh);
  ASSERT_TRUE(body);
  const GJxScenePath real = RealBodyPath({placed}).UpToLast<KQxComponentNode>() + SceneOf<GJxMeshGroupNode>(folder) +
                            SceneOf<GJxMeshFeatureNode>(feature) + body;

  GJxScenePath cache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(real, cache));
  ASSERT_EQ(cache.Size(), real.Size() + 2);  // the light-weight scene has two nodes in place of the root
  const auto cachedBody = ZObRef<KQxCachedGraphicsMeshBodyNode>::DynamicCast(cache.Top());
  ASSERT_TRUE(cachedBody);
  EXPECT_EQ(cachedBody->GetNodeId(), mesh->GetNodeId());
  // The box is compared by its corners with that of the real mesh, since the copy has to cover the
  // same space without being the same node.
  EXPECT_THAT(cachedBody->BoundingBox(), HasCornersOf(body->BoundingBox()));
  EXPECT_TRUE(cache[cache.Size() - 2].IsKindOf<KQxCachedGraphicsMeshFeatureNode>());
  EXPECT_TRUE(cache[cache.Size() - 3].IsKindOf<KQxCachedGraphicsMeshGroupNode>());
  GJxScenePath back;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(cache, back));
  EXPECT_EQ(back, real);

  // A body is found among the meshes only by the ids of its folder and its feature.
  const auto component = GetCachedGraphicsComponentNode(Doc(), {placed->GetId()});
  ASSERT_TRUE(component);
  const std::vector<uint32_t> meshIds{folder->GetNodeId(), feature->GetNodeId()};
  // The identifiers have to be in order from the outside in, folder before feature. Without them
  // the mesh is not found, although its own identifier is right.
  EXPECT_EQ(component->FindCachedNode(mesh->GetNodeId(), GJxSceneNode::kMeshBodyNode, {}, meshIds), cachedBody);
  EXPECT_FALSE(component->FindCachedNode(mesh->GetNodeId(), GJxSceneNode::kMeshBodyNode, {}, {}));

  // It hands its display over with the bodies of its part.
  EXPECT_TRUE(LoadDocAndDeferCachedSceneNodeToReal(Doc(), {placed->GetId()}, true, false));
  EXPECT_EQ(cachedBody->GetFullGfxNode(), body);
}

TEST_F(LightWeightScene, PlacesTheInstancesOfAPatternInTheNodesOfItsElements) {
  ZObRef<WNxComponentPattern> pattern;
  assembly.Edit([&] {
    const auto fragment = assembly.Fragment();
    // Three elements along the y axis, 25.0 apart, starting from the part at x = 100.
    pattern = fragment->New<WNxComponentPattern>(ZObRefVect<WNxComponentInstance>{placed}, OgmVector3d::kYAxis,
                                                 fragment->New<WNxReal>(3.0), fragment->New<WNxReal>(25.0));
  });
  // The pattern came after the constructor's scene, which therefore has to be built again.
  ASSERT_TRUE(KqSmCachedGraphicsUtil::CreateCachedGraphicsScene(*Doc()));
  const auto element = pattern->GetElements().at(1);
  // Taken from the second element, so that the path goes through a copy and not through the
  // instance that the pattern was made from.
  const auto copy = element->GetInstances().at(0);

  const GJxScenePath real = RealBodyPath({copy});
  ASSERT_TRUE(real.FindLast<ZJxComponentPatternElementNode>());
  GJxScenePath cache;
  ASSERT_TRUE(KQxPathUtil::RealPathToCachePath(real, cache));
  const auto cachedElement = cache.FindLast<ZJxCachedGraphicsPatternElementNode>();
  ASSERT_TRUE(cachedElement);
  EXPECT_EQ(cachedElement->GetId(), element->GetNodeId());
  const auto cachedPattern = cache.FindLast<ZJxCachedGraphicsPatternNode>();
  ASSERT_TRUE(cachedPattern);
  EXPECT_EQ(cachedPattern->GetNodeId(), pattern->GetNodeId());
  EXPECT_TRUE(cache.Top().IsKindOf<VYxCachedGraphicsBodyNode>());
  // The nodes for the pattern and its element lie on the path in both scenes; whatever offset they
  // carry must add up to the same placement.
  EXPECT_THAT(cache.NetXform(), IsMatrix(real.NetXform()));
  GJxScenePath back;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(cache, back));
  EXPECT_EQ(back, real);

  // An occurrence is named by its instances alone, wherever its node lies.
  const auto instance = GetCachedGraphicsInstanceNode(SceneRoot(), {copy->GetId()});
  ASSERT_TRUE(instance);
  // The lookup was given the identifier of the copy alone and still reached a node that hangs
  // below an element, not below the top component.
  EXPECT_TRUE(cachedElement->HasChild(instance));
  // An instance inside a pattern counts as mirrored too, so it is not added a second time directly
  // below the top.
  EXPECT_FALSE(AddCachedInstance(Doc(), copy));
  EXPECT_TRUE(LoadDocAndDeferCachedSceneNodeToReal(Doc(), {copy->GetId()}, true, false));
  std::vector<GJxCacheDebugNode*> nodes;
  GetCachedGraphicsDebugInfo(Doc(), nodes);
  // The nodes of the pattern and its elements are not listed, so the count is 1 + 3 + 1 + 1 = 6.
  EXPECT_EQ(nodes.size(), 6u);  // the root, the part thrice, the subassembly and its part
}

TEST_F(LightWeightScene, ShowsThePointCloudsOfAPartAtEachOfItsOccurrences) {
  // Adds a cloud of two points, raised by 5 in z, and builds its real node in the part, because a
  // proxy in the cached scene refers to that node.
  const auto addScan = [&](std::u16string file, uint32_t fileId) {
    ZObRef<WNxPointCloudHolder> scan;
    part.Edit([&] {
      scan = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({0, 0, 5}));
      scan->SetSource(std::move(file), fileId);
      scan->SetPoints({{0, 0, 0}, {1, 0, 0}});
    });
    KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), scan);
    return KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  };
  // Looks the component up afresh on each call, so the list reflects what has been added so far.
  const auto proxiesAt = [&](const PJDxPassiveOccPath& path) {
    return GetCachedGraphicsComponentNode(Doc(), path)->GetChildrenOfKind<KQxCachedGraphicsProxyNode>();
  };
  const auto other = addScan(u"scan.e57", 3);
  ASSERT_TRUE(other);
  EXPECT_FALSE(AddPointCloudsToCachedScene(Doc()));  // no file of a point-cloud format
  EXPECT_TRUE(proxiesAt({placed->GetId()}).empty());

  // The extension is in capitals and the file lies in a subfolder; neither may keep it from being
  // recognised.
  const auto cloud = addScan(u"Scans/Hall.YZM", 7);
  ASSERT_TRUE(cloud);
  const auto rep = part->GetPJDxRep();
  EXPECT_EQ(rep->GetRefdNonZObFileIDs(PJDxRep::kScanFile), (std::vector<uint32_t>{3, 7}));
  // File 7 is switched off before the loading, which must neither switch it on again nor touch
  // file 3.
  rep->DisableRefdNonZObFile(7, true);
  EXPECT_TRUE(LoadFactoryData(Doc()));
  EXPECT_TRUE(rep->IsRefdNonZObFileDisabled(7));
  EXPECT_FALSE(rep->IsRefdNonZObFileDisabled(3));

  // Each cloud of the part, in each occurrence, also the one inside the subassembly; once, however often it is asked.
  EXPECT_TRUE(AddPointCloudsToCachedScene(Doc()));
  for (const PJDxPassiveOccPath& path : {PJDxPassiveOccPath{placed->GetId()}, {nested->GetId(), inner->GetId()}}) {
    const auto proxies = proxiesAt(path);
    // There are two proxies although scan.e57 brought none while it was alone: one recognised file
    // is enough for the part's clouds to be added together.
    ASSERT_EQ(proxies.size(), 2u);
    EXPECT_EQ(proxies[1]->InstancedNode(), cloud);
    // Both occurrences refer to the same real node, so the proxy stores the occurrence that it
    // belongs to.
    EXPECT_EQ(proxies[1]->GetPassiveOccPath(), path);
    EXPECT_EQ(proxies[1]->GetProxyType(), KQxCachedGraphicsProxyNode::kPointCloudProxy);
  }
  const GJxScenePath shown = GJxScenePath{SceneRoot(),
                                          GetCachedGraphicsSceneRoot(Doc()),
                                          GetCachedGraphicsRootComponentNode(Doc()),
                                          GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()}),
                                          GetCachedGraphicsComponentNode(Doc(), {placed->GetId()}),
                                          proxiesAt({placed->GetId()})[1],
                                          cloud};
  // The occurrence contributes x = 100 and the cloud z = 5. The proxy between them adds nothing,
  // or the cloud would be shifted twice.
  EXPECT_THAT(shown.NetXform(), IsMatrix(OgmMatrix3d::translation({100, 0, 5})));

  TestAssembly plain;
  EXPECT_FALSE(AddPointCloudsToCachedScene(plain.Doc()));
  EXPECT_FALSE(AddPointCloudProxysToCachedScene(nullptr, rep));
}

TEST_F(LightWeightScene, ShowsTheGraphicsOfAddInsAtTheOccurrencesOfTheirDocumentInAssembliesInAWindow) {
  const HBxGUID client = HBxGUID::FromName("Add-in");
  const auto addCollection = [](ZPxSceneDoc& doc) {
    const auto collection = ZObNew<GJxClientGraphicsCollectionNode>(doc.GetGraphicsSegment());
    doc.GetSceneRoot()->AddChild(collection);
    return collection;
  };
  // An empty path stands for the top component, which has its own lookup; its result is converted
  // so that both branches have one type.
  const auto proxiesAt = [&](const PJDxPassiveOccPath& path) {
    const auto node = path.empty() ? ZObRef<KQxCachedGraphicsComponentNode>(GetCachedGraphicsRootComponentNode(Doc()))
                                   : GetCachedGraphicsComponentNode(Doc(), path);
    return node->GetChildrenOfKind<KQxCachedGraphicsProxyNode>();
  };
  const auto rep = part->GetPJDxRep();
  // The part has no graphics collection to refer to, so the call fails even though the part is
  // placed in the assembly.
  EXPECT_FALSE(AddClientFeatureProxysToCachedScene(assembly->GetPJDxRep(), rep, client));  // no collection yet
  const auto collection = addCollection(*part.Doc());

  // Only an assembly that is in a window shows them.
  EXPECT_TRUE(AddClientFeaturesToCachedScene(part.Doc(), client));
  EXPECT_TRUE(proxiesAt({placed->GetId()}).empty());
  // The window has to stay open for the rest of the test, as the assembly would otherwise be
  // passed over again.
  const CView window(*Doc());
  EXPECT_TRUE(AddClientFeaturesToCachedScene(part.Doc(), client));
  for (const PJDxPassiveOccPath& path : {PJDxPassiveOccPath{placed->GetId()}, {nested->GetId(), inner->GetId()}}) {
    const auto proxies = proxiesAt(path);
    // One per occurrence, as the earlier call without a window left none behind.
    ASSERT_EQ(proxies.size(), 1u);
    EXPECT_EQ(proxies[0]->InstancedNode(), collection);
    EXPECT_EQ(proxies[0]->GetProxyType(), KQxCachedGraphicsProxyNode::kClientFeatureProxy);
  }

  // A document placed nowhere in the assembly is shown once at its top, which does not count.
  TestPart loose;
  const auto looseCollection = addCollection(*loose.Doc());
  EXPECT_FALSE(AddClientFeatureProxysToCachedScene(assembly->GetPJDxRep(), loose->GetPJDxRep(), client));
  const auto top = proxiesAt({});
  ASSERT_EQ(top.size(), 1u);
  // The false returned above does not mean that nothing was done: the proxy is there at the top,
  // with an empty occurrence path.
  EXPECT_EQ(top[0]->InstancedNode(), looseCollection);
  EXPECT_TRUE(top[0]->GetPassiveOccPath().empty());
  EXPECT_FALSE(AddClientFeaturesToCachedScene(nullptr, client));
}

TEST_F(LightWeightScene, ShowsTheGraphicsOfTheDocumentsThatAnAddInTakesAnInterestIn) {
  const HBxGUID client = HBxGUID::FromName("Add-in");
  const auto collection = ZObNew<GJxClientGraphicsCollectionNode>(part.Doc()->GetGraphicsSegment());
  part.Doc()->GetSceneRoot()->AddChild(collection);
  const auto proxiesAt = [&](const PJDxPassiveOccPath& path) {
    return GetCachedGraphicsComponentNode(Doc(), path)->GetChildrenOfKind<KQxCachedGraphicsProxyNode>();
  };
  EXPECT_FALSE(AddClientFeaturesToCachedScene(Doc(), client, u""));  // no interest yet
  // The graphics exist, but no interest has been taken yet, and the assembly shows them on the
  // strength of that interest.
  EXPECT_EQ(PJDxInterest::Interested(*part.Component(), client), 0u);

  ZObRef<PJDxInterest> taken;
  part.Edit([&] { taken = PJDxInterest::TakeInterest(*part.Component(), client, u"layout"); });
  // A client has one interest in a component: asking again under another name returns the first
  // object, and its name stays layout.
  part.Edit([&] { EXPECT_EQ(PJDxInterest::TakeInterest(*part.Component(), client, u"other"), taken); });
  ZObRef<PJDxInterest> found;
  ASSERT_EQ(PJDxInterest::Interested(*part.Component(), client, &found), 1u);
  EXPECT_EQ(found, taken);
  EXPECT_EQ(found->Name(), u"layout");
  // Interests are kept apart by client, so another identifier finds none in the same component.
  EXPECT_EQ(PJDxInterest::Interested(*part.Component(), HBxGUID::FromName("Another")), 0u);

  // The name other was not stored by the second request, so it matches nothing and no proxy is
  // made.
  EXPECT_FALSE(AddClientFeaturesToCachedScene(Doc(), client, u"other"));
  EXPECT_TRUE(proxiesAt({placed->GetId()}).empty());
  EXPECT_TRUE(AddClientFeaturesToCachedScene(Doc(), client, u"layout"));
  for (const PJDxPassiveOccPath& path : {PJDxPassiveOccPath{placed->GetId()}, {nested->GetId(), inner->GetId()}}) {
    const auto proxies = proxiesAt(path);
    // The part took the interest once, but it is placed twice, so a proxy appears at both
    // occurrences.
    ASSERT_EQ(proxies.size(), 1u);
    EXPECT_EQ(proxies[0]->InstancedNode(), collection);
  }
  TestAssembly plain;
  // This assembly shows no light-weight scene, so there is nowhere to put a proxy; a null document
  // is answered likewise.
  EXPECT_FALSE(AddClientFeaturesToCachedScene(plain.Doc(), client, u""));
  EXPECT_FALSE(AddClientFeaturesToCachedScene(nullptr, client, u""));
}

TEST_F(LightWeightScene, ShowsTheLayoutTemplatesOfAFactoryWhenItsLayoutClientTakesAnInterestInTheAssembly) {
  const HBxGUID layouts("{031C8B05-13C0-4C6C-B8FD-5A19DACCB64F}");
  const auto collection = ZObNew<GJxClientGraphicsCollectionNode>(part.Doc()->GetGraphicsSegment());
  part.Doc()->GetSceneRoot()->AddChild(collection);
  // The interest of the part is not enough by itself. The assembly is asked first, and without an
  // interest of its own the loading below returns false.
  part.Edit([&] { PJDxInterest::TakeInterest(*part.Component(), layouts, u"factory.filetype.factory_layout_template"); });
  EXPECT_FALSE(LoadFactoryData(Doc()));  // the assembly is no factory
  assembly.Edit([&] { PJDxInterest::TakeInterest(*assembly.Component(), layouts, u"factory"); });
  // The same call now succeeds, and the one change since is the interest taken in the assembly.
  EXPECT_TRUE(LoadFactoryData(Doc()));
  const auto proxies =
      GetCachedGraphicsComponentNode(Doc(), {placed->GetId()})->GetChildrenOfKind<KQxCachedGraphicsProxyNode>();
  ASSERT_EQ(proxies.size(), 1u);
  EXPECT_EQ(proxies[0]->InstancedNode(), collection);
}

TEST_F(LightWeightScene, FindsTheCachedNodeOfAnInstanceAndTheBodiesOfThePartsThatItPlaces) {
  EXPECT_EQ(GetRootSceneNode(placed), GetCachedGraphicsInstanceNode(SceneRoot(), {placed->GetId()}));
  // The lookup goes by the assembly that holds the instance directly. For inner that is the
  // subassembly, although the part is visible in the outer assembly.
  EXPECT_FALSE(GetRootSceneNode(inner));  // the subassembly is not shown light-weight
  EXPECT_FALSE(GetRootSceneNode(nullptr));

  std::vector<ZObRef<VYxCachedGraphicsBodyNode>> bodies;
  // Goes down through the subassembly to the part that it places and gathers the bodies there.
  GetLeafBodyNodes(nested, bodies);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0]->GetOwnerNode(), GetCachedGraphicsComponentNode(Doc(), {nested->GetId(), inner->GetId()}));
  // The results are appended, so the vector keeps the body found first and the new one follows it.
  GetLeafBodyNodes(placed, bodies);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[1]->GetOwnerNode(), GetCachedGraphicsComponentNode(Doc(), {placed->GetId()}));
  // An instance without a cached node adds nothing and leaves the vector as it was.
  GetLeafBodyNodes(inner, bodies);
  EXPECT_EQ(bodies.size(), 2u);
}

}  // namespace
