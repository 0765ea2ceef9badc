/*
 * Checks that the scene of an assembly follows its model through edits, undo, redo, reopening and
 * rollback. Tests change the model inside an edit and then probe the scene, by shooting a ray down
 * at a spot, by counting the faces drawn or by looking up nodes and attributes. Instances share
 * the scene node of their part, so a change to one occurrence alone, such as a cut or a rollback,
 * is laid over it at the assembly's root. Further tests cover patterns, the freedoms nodes of
 * instances and the conversion between kinds of paths.
 */
#include "host/Browser/QLxEntry.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Kernel/Assemblies/WNxPositionOverride.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/Components/ZJxDOFNode.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/Outlines/VYxFeatureOutline.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Scenes/RollUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "tests/Support/TestSketch.h"
#include "tests/src/Scene/Components/SceneKit.h"

namespace {

/// The block, placed at the origin and at x = 50.
struct AssemblyScene : testing::Test {
  ZObRef<ZJxAssmNode> Root() const { return ZObRef<ZJxAssmNode>::DynamicCast(assembly->GetSceneRoot()); }
  // The ray starts at the height of the block's top and runs straight down, so it hits nothing
  // where there is no block or where a hole goes right through.
  bool IsSolidAt(double x, double y) const { return static_cast<bool>(Pick(assembly, {x, y, 30}, {0, 0, -1})); }

  /// Drills through an instance, at (x, y).
  ZObRef<WNxBodyModifyingFeature> Cut(const ZObRef<WNxComponentInstance>& instance, double x, double y) const {
    ZObRef<WNxBodyModifyingFeature> cut;
    assembly.Edit([&] {
      const auto fragment = assembly.Fragment();
      // State 1 is the radius and state 2 the height. Starting at z = -5 with a height of 50, the
      // drill reaches z = 45 and so passes both ends of the block, which spans 0 to 30.
      const auto drill = fragment->New<WNxFeature>(WNxCylinderPrimitive::g_guid, WNxFeature::Operation::kJoin,
                                                   OgmMatrix3d::translation({x, y, -5}));
      EXPECT_OK(drill->SetState(1, fragment->New<WNxReal>(1.0)));
      EXPECT_OK(drill->SetState(2, fragment->New<WNxReal>(50.0)));
      cut = fragment->New<WNxBodyModifyingFeature>(drill);
      // Only the instance named here is cut; the other one and the part itself stay whole.
      cut->AddParticipant({instance});
    });
    return cut;
  }

  /// Two more of the second instance, at y = 25 and y = 50.
  ZObRef<WNxComponentPattern> AddPattern() const {
    ZObRef<WNxComponentPattern> pattern;
    assembly.Edit([&] {
      const auto fragment = assembly.Fragment();
      // The count of 3 includes the original, so with a spacing of 25 the copies stand at y = 25
      // and y = 50.
      pattern = fragment->New<WNxComponentPattern>(ZObRefVect<WNxComponentInstance>{second}, OgmVector3d::kYAxis,
                                                   fragment->New<WNxReal>(3.0), fragment->New<WNxReal>(25.0));
    });
    return pattern;
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  TestAssembly assembly;
  // Instances are placed while the members are initialised, so the part, its block and the
  // assembly must be declared before them.
  ZObRef<WNxComponentInstance> first = assembly.Place(part);
  ZObRef<WNxComponentInstance> second = assembly.Place(part, {50, 0, 0});
};

TEST_F(AssemblyScene, APositionalRepresentationMovesWhatItOverrides) {
  const HBxGUID open = HBxGUID::FromName("Open");
  ZObRef<WNxPositionOverride> resting;
  assembly.Edit([&] {
    const auto place = [&](const HBxGUID& id, double x) {
      return assembly.Fragment()->New<WNxPositionOverride>(WNxOccurrencePath{second}, id,
                                                           OgmMatrix3d::translation({x, 0, 0}));
    };
    resting = place({}, 100);
    place(open, 200);
  });
  const auto expectSecondAt = [&](double shown) {
    // Each probe is at the middle of a block that would stand at x. The block is 10 wide, so the
    // three places do not overlap and exactly one may be solid.
    for (const double x : {50, 100, 200}) EXPECT_EQ(IsSolidAt(x + 5, 10), x == shown) << x;
    EXPECT_TRUE(IsSolidAt(5, 10));
  };
  // Overrides alone move nothing; until one is activated, the instance shows at its own position.
  expectSecondAt(50);
  assembly.Edit([&] { WNxPositionOverride::Activate(Root()->GetAssembly(), open); });
  expectSecondAt(200);
  // No override was made for this id, so the resting one applies and puts the instance at 100.
  // With that one deleted, it falls back to its own position at 50.
  assembly.Edit([&] { WNxPositionOverride::Activate(Root()->GetAssembly(), HBxGUID::FromName("Shut")); });
  expectSecondAt(100);
  assembly.Edit([&] { ZOb::Delete(resting); });
  expectSecondAt(50);
  assembly.Undo();
  expectSecondAt(100);
}

TEST_F(AssemblyScene, InstancesShareThePartNodeAndFollowTheirState) {
  const TestPick pick = Pick(assembly, block.Top(), {second});
  // Below the instance's node comes the part's own scene root, not a copy of it. Trimming one step
  // takes off the body that was hit.
  EXPECT_EQ(pick.path.Trimmed(1), (GJxScenePath{Root(), ZJxSceneUtil::GetGraphics(second), part->GetSceneRoot()}));
  // The hit is at x = 55 in the assembly, which is 5 in the part's own space.
  EXPECT_THAT(pick.LocalPoint(), IsPoint(5, 10, 30));

  // Four ways for an instance to leave its place. Each is undone before the next, so each starts
  // from the full scene.
  const std::function<void()> removals[] = {[&] {
                                              second->SetPosition(OgmMatrix3d::translation({90, 0, 0}));
                                            },
                                            [&] { second->SetSuppressed(); },
                                            [&] { second->SetExcluded(true), second->MarkEdited(); },
                                            [&] { ZOb::Delete(second); }};
  for (const auto& remove : removals) {
    assembly.Edit(remove);
    EXPECT_FALSE(IsSolidAt(55, 10));
    EXPECT_TRUE(IsSolidAt(5, 10));
    assembly.Undo();
    EXPECT_TRUE(IsSolidAt(55, 10));
  }
  part.AddHole();
  // A hole adds one face to the block's six. Both instances show the one part, so the count is 2 *
  // 7.
  EXPECT_EQ(FacesDrawn(assembly), 14u);
}

TEST_F(AssemblyScene, ACutOverridesOneInstanceUntilItIsUndone) {
  const auto cut = Cut(second, 55, 10);
  const auto overrides = Root()->FindAttributes<ZJxNodeOverrideAttribute>();
  // The cut is shown by a single override on the assembly's root, and the shared part node keeps
  // its six faces.
  ASSERT_EQ(overrides.size(), 1u);
  EXPECT_EQ(overrides[0]->GetPriority(), 2);
  EXPECT_FALSE(IsSolidAt(55, 10));
  EXPECT_TRUE(IsSolidAt(5, 10));
  // This spot is in the second block but away from the drill, so the override's node must draw the
  // whole instance and not just the hole.
  EXPECT_EQ(Pick(assembly, {52, 2, 30}, {0, 0, -1}).node, overrides[0]->GetOverrideNode());
  EXPECT_THAT(Root()->GetFeatureOutline(cut)->GetBox(), SpansFromTo({54, 9, -5}, {56, 11, 45}));
  EXPECT_EQ(FacesDrawn(part), 6u);
  SaveSnapshot(assembly, SnapshotFile("two-blocks-one-cut.png"));

  assembly.Undo();
  EXPECT_FALSE(Root()->FindAttribute<ZJxNodeOverrideAttribute>());
  EXPECT_TRUE(IsSolidAt(55, 10));
  assembly.Redo();
  assembly.Edit([&] { second->SetPosition(OgmMatrix3d::translation({52, 0, 0})); });
  // The cut stays at x = 55 in the assembly while the block slides under it. A hole that moved
  // with the block would now be at 57.
  EXPECT_FALSE(IsSolidAt(55, 10));
  EXPECT_TRUE(IsSolidAt(57, 10));
  assembly.Reopen();
  // The whole block has 6 faces and the drilled one 7. Reopening has to bring the override back
  // from the stored model.
  EXPECT_EQ(FacesDrawn(assembly), 13u);
}

TEST_F(AssemblyScene, CutsAddUpAreRolledBackAndGoOneByOne) {
  const auto early = Cut(second, 55, 5), late = Cut(second, 55, 15);
  EXPECT_FALSE(IsSolidAt(55, 5) || IsSolidAt(55, 15));
  // Rolling to a cut leaves out that cut and those after it: at the late one the second block has
  // one hole, 6 + 7 = 13, and at the early one none, 6 + 6 = 12.
  for (const auto& [rolledTo, faces] : {std::pair{late, 13u}, {early, 12u}}) {
    RollUtil::Roll roll;
    ASSERT_OK(RollUtil::RollForEdit(rolledTo, assembly.Assembly(), {Root()}, roll));
    EXPECT_EQ(FacesDrawn(assembly), faces);
    // The node handed out by the roll must be given back here. This restores both holes, 6 + 8 =
    // 14, before the next pass rolls again.
    ASSERT_OK(RollUtil::CleanAfterRollback(assembly.Assembly(), true, roll.node));
    EXPECT_EQ(FacesDrawn(assembly), 14u);
  }
  assembly.Edit([&] { late->SetSuppressed(); });
  EXPECT_TRUE(IsSolidAt(55, 15));
  assembly.Undo();
  assembly.Edit([&] { ZOb::Delete(early); });
  EXPECT_TRUE(IsSolidAt(55, 5));
  EXPECT_FALSE(IsSolidAt(55, 15));
  assembly.Edit([&] { ZOb::Delete(late); });
  // The override and the outlines must vanish with the last cut, so that the instance is again
  // drawn by the shared part node.
  EXPECT_FALSE(Root()->FindAttribute<ZJxNodeOverrideAttribute>());
  EXPECT_TRUE(Root()->GetFeatureOutlines().empty());
}

TEST_F(AssemblyScene, APartIsRolledBackInOneOccurrenceOnly) {
  const TestFeature hole = part.AddHole();
  assembly.EditInPlace({second});
  RollUtil::Roll roll;
  // The path to the edit target limits the roll to the second occurrence, which loses its hole,
  // while the first and the part's own scene keep theirs: 7 + 6 = 13 faces.
  ASSERT_OK(RollUtil::RollForEdit(hole.feature, part.Part(), ZJxSceneUtil::GetEditTargetScenePath(), roll));
  EXPECT_TRUE(IsSolidAt(55, 10));
  EXPECT_FALSE(IsSolidAt(5, 10));
  EXPECT_EQ(FacesDrawn(assembly), 13u);
  EXPECT_EQ(FacesDrawn(part), 7u);
  ASSERT_OK(RollUtil::CleanAfterRollback(part.Part(), true, roll.node));
  // What the roll laid over the assembly must be gone entirely, or the occurrence would stay
  // different from its part.
  EXPECT_TRUE(Root()->GetAttributeStack()->IsEmpty());
}

TEST_F(AssemblyScene, ABodyTakesTheEditTargetOfTheActiveAssemblyOnly) {
  QHxUtil::GetDocManager().SetActiveDocument(assembly);
  GJxScenePath whole;
  ASSERT_TRUE(VYxBodyNode::GetEditTargetScenePath(whole));
  // With nothing edited in place, the target is the assembly itself, so the path starts at its
  // root; editing an instance in place only makes this path longer.
  EXPECT_EQ(whole.Root(), Root());
  assembly.EditInPlace({second});
  GJxScenePath path;
  ASSERT_TRUE(VYxBodyNode::GetEditTargetScenePath(path));
  EXPECT_EQ(path, ZJxSceneUtil::GetEditTargetScenePath(assembly));
  EXPECT_TRUE(path.StartsWith(whole) && path.Size() > whole.Size());

  QHxUtil::GetDocManager().SetActiveDocument(part);
  GJxScenePath none;
  // The in-place edit is still going on in the assembly, but the active document is now the part,
  // so the call fails and leaves the path empty.
  EXPECT_FALSE(VYxBodyNode::GetEditTargetScenePath(none));
  EXPECT_TRUE(none.IsEmpty());
}

TEST_F(AssemblyScene, PatternsComeAndGoWithTheirElements) {
  const auto pattern = AddPattern();
  // The two instances and the two copies make four blocks, 4 * 6 = 24.
  EXPECT_EQ(FacesDrawn(assembly), 24u);
  EXPECT_TRUE(Pick(assembly, {55, 60, 30}, {0, 0, -1}).path.FindLast<ZJxComponentPatternInstanceNode>());
  assembly.Edit([&] { pattern->GetCount()->EditValue(2); });
  // A count of 2 leaves one copy beside the original, and so one child below the pattern's node.
  EXPECT_EQ(ZJxSceneUtil::GetGraphics(pattern)->GetChildren().size(), 1u);
  assembly.Edit([&] { ZOb::Delete(pattern); });
  EXPECT_FALSE(Root()->FindChildOfKind<ZJxComponentPatternNode>());
  assembly.Undo();
  assembly.Reopen();
  // Undo brings the pattern back with the count of 2 it had when it was deleted, so three blocks
  // are drawn, 3 * 6 = 18.
  EXPECT_EQ(FacesDrawn(assembly), 18u);
}

TEST_F(AssemblyScene, AnInstanceThatJoinsAnElementKeepsItsAttributes) {
  const auto element = AddPattern()->GetElements().at(0);
  const TestAssembly top;
  const auto placed = top.Place(assembly);
  const auto hidden = ZObNew<GJxSceneVisibilityAttr>(top->GetGraphicsSegment(), false);
  // The attribute hides the first instance, but only as seen through its placement in the top
  // assembly.
  hidden->SetPendingPath(GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath({placed, first}));
  top->GetSceneRoot()->PushAttribute(hidden);

  assembly.Edit([&] { WNxBrowserUtil::NestBrowserNode(element, first); });
  // The instance's node now lies below the pattern and the element, so its path without the root
  // has three steps.
  EXPECT_EQ(ZJxSceneUtil::GetPathToInstance(first, ZJxSceneUtil::Root::kWithout).Size(), 3u);
  // The attribute must follow the node to its new path: the top assembly still hides one block of
  // four, 24 - 6 = 18, while the assembly itself shows all of them.
  EXPECT_EQ(FacesDrawn(top), 18u);
  EXPECT_EQ(FacesDrawn(assembly), 24u);
}

TEST_F(AssemblyScene, AnInstanceNestedInAnElementOfNoPatternKeepsItsNode) {
  const auto shown = ZJxSceneUtil::GetGraphics(first);
  ZObRef<WNxComponentPatternElement> orphan;
  assembly.Edit([&] {
    orphan = assembly.Fragment()->New<WNxComponentPatternElement>();
    WNxBrowserUtil::NestBrowserNode(orphan, first);
  });
  ASSERT_TRUE(first->IsPatternInstance());
  // An element without a pattern has no node to stand under, so none can be made, and the instance
  // must stay where it was, directly below the root.
  EXPECT_FALSE(ZJxSceneUtil::MakeGraphics(orphan));
  EXPECT_EQ(ZJxSceneUtil::GetGraphics(first), shown);
  EXPECT_TRUE(Root()->HasChild(shown));
  EXPECT_FALSE(Root()->FindChildOfKind<ZJxComponentPatternInstanceNode>());
  EXPECT_TRUE(IsSolidAt(5, 10));
}

TEST_F(AssemblyScene, AnInstanceInAnElementOfNoPatternGetsNoNodeAndNoFreedoms) {
  const auto stray = assembly.Place(part, {0, 50, 0});
  assembly.Edit(
      [&] { WNxBrowserUtil::NestBrowserNode(assembly.Fragment()->New<WNxComponentPatternElement>(), stray); });
  ASSERT_TRUE(stray->IsPatternInstance());
  // As the scene is when it is built anew.
  SceneOf<ZJxComponentInstanceNode>(stray)->Destroy(false);
  SceneOf<ZJxDOFNode>(stray)->Destroy(false);
  // Counted after both nodes are destroyed, so that a node left behind by the failed attempt below
  // would show.
  const size_t children = Root()->GetChildren().size();
  EXPECT_FALSE(ZJxSceneUtil::MakeGraphics(stray));
  EXPECT_FALSE(SceneOf<ZJxDOFNode>(stray));
  EXPECT_EQ(Root()->GetChildren().size(), children);
  // Instances that are shown have their freedoms beside them, in the assembly's node.
  for (const auto& shown : {first, second}) {
    const auto freedoms = SceneOf<ZJxDOFNode>(shown);
    ASSERT_TRUE(freedoms);
    EXPECT_TRUE(Root()->HasChild(freedoms));
    EXPECT_EQ(freedoms->GetComponentInstance(), shown);
  }
}

TEST_F(AssemblyScene, AnInstanceKeepsItsFreedomsWhenAnElementTakesIt) {
  const auto element = AddPattern()->GetElements().at(0);
  const auto freedoms = SceneOf<ZJxDOFNode>(first);
  assembly.Edit([&] { WNxBrowserUtil::NestBrowserNode(element, first); });
  ASSERT_TRUE(first->IsPatternInstance());
  // Nesting must keep the freedoms node that exists, not replace it, although the user no longer
  // sees it.
  EXPECT_EQ(SceneOf<ZJxDOFNode>(first), freedoms);
  // The two instances, and the two copies that the pattern made.
  EXPECT_EQ(Root()->GetChildrenOfKind<ZJxDOFNode>().size(), 4u);
  EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(freedoms));
}

TEST_F(AssemblyScene, AnInstanceThatComesBackHasOneFreedomsNode) {
  assembly.Edit([&] { ZOb::Delete(first); });
  assembly.Undo();
  ASSERT_TRUE(ZJxSceneUtil::GetGraphics(first));
  // One freedoms node for each of the two instances. A third would mean that the restored instance
  // was given another beside its own.
  EXPECT_EQ(Root()->GetChildrenOfKind<ZJxDOFNode>().size(), 2u);
  EXPECT_EQ(SceneOf<ZJxDOFNode>(first)->GetComponentInstance(), first);
  assembly.Reopen();
  EXPECT_EQ(Root()->GetChildrenOfKind<ZJxDOFNode>().size(), 2u);
}

TEST_F(AssemblyScene, PathsOfEveryKindConvertIntoOneAnother) {
  const auto copy = AddPattern()->GetElements().at(1)->GetInstances().at(0);
  const TestAssembly top;
  // The occurrence goes through two levels, the assembly placed in the top one and the pattern's
  // copy within it.
  const WNxOccurrencePath occurrence{top.Place(assembly, {0, 0, 100}), copy};
  const auto topNode = ZObRef<ZJxAssmNode>::DynamicCast(top->GetSceneRoot());
  const GJxScenePath toBody = Pick(top, block.Top(), occurrence).path, toPart = toBody.Trimmed(1);
  const OZxAssemblyPathUtil& paths = *GetStaticInterface<OZxAssemblyPathUtil>();

  // An occurrence names instances only, so turning it into a scene path ends at the part's root
  // and the body is lost; the browser path and the stored path end there as well.
  EXPECT_EQ(paths.ToScenePath(occurrence), toPart);
  EXPECT_EQ(paths.ToOccurrencePath(toBody), occurrence);
  const QLxAbsPath inBrowser = paths.ToBrowserPath(toBody);
  EXPECT_EQ(paths.ToOccurrencePath(inBrowser), occurrence);
  EXPECT_EQ(paths.ToScenePath(inBrowser), toPart);
  NZxPath stored(&part.Database());
  toBody.ConvertTo(stored);
  EXPECT_EQ(GJxScenePath(stored), toPart);

  using enum KQxPathUtil::Start;
  const WNxPassiveOccPath passive = occurrence.MakePassiveOccPath();
  GJxScenePath path;
  EXPECT_TRUE(KQxPathUtil::PathToPath(passive, part.Body()->GetNodeId(), topNode, path, kBelowAssembly));
  EXPECT_EQ(path, toBody.WithoutRoot());
  // Started at the assembly and ended at the instance, the path keeps its root but stops one step
  // before the part's root.
  EXPECT_TRUE(KQxPathUtil::PathToPath(passive, topNode, path, kAtAssembly, KQxPathUtil::End::kAtInstance));
  EXPECT_EQ(path, toPart.Trimmed(1));
  // The second id belongs to no instance, so the conversion must fail instead of returning the
  // part of the path it could resolve.
  EXPECT_FALSE(KQxPathUtil::PathToPath({passive[0], 999}, topNode, path, kAtAssembly, KQxPathUtil::End::kAtInstance));
  EXPECT_FALSE(KQxPathUtil::IsCachePath(toBody));
}

TEST_F(AssemblyScene, RolledToASketchItStaysShownWhileThoseAfterItAreHidden) {
  ZObRef<WNxPlanarSketch> edited, later;
  assembly.Edit([&] {
    edited = TestSketch(assembly.Fragment()).Sketch();
    later = TestSketch(assembly.Fragment()).Sketch();
  });
  const ZObRef<GJxSceneNode> editedNode = KQxSketchUtil::AddSketchGraphics(Root(), edited),
                             laterNode = KQxSketchUtil::AddSketchGraphics(Root(), later);
  const auto IsSeen = [&](const ZObRef<GJxSceneNode>& node) {
    // Visibility is judged along the path from the root, so it takes in what the roll lays over
    // the assembly, not just the state of the sketch's own node.
    return GJxSceneContext(nullptr, {Root(), node}).IsVisible();
  };
  RollUtil::Roll roll;
  ASSERT_OK(RollUtil::RollForEdit(edited, assembly.Assembly(), {Root()}, roll));
  // Unlike a cut, which disappears when rolled to, the sketch being edited must stay visible; only
  // the later one is hidden until the cleanup.
  EXPECT_TRUE(IsSeen(editedNode));
  EXPECT_FALSE(IsSeen(laterNode));
  ASSERT_OK(RollUtil::CleanAfterRollback(assembly.Assembly(), true, roll.node));
  EXPECT_TRUE(IsSeen(editedNode) && IsSeen(laterNode));
}

}  // namespace
