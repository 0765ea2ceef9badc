/*
 * Checks that migrators give scene nodes and their display items the node ids of the document
 * objects they show. Each test builds the objects and their nodes, wipes the ids, runs a migrator
 * by name through a restore context, and compares the ids with those of the objects. The ids must
 * be wiped after the display items exist and before the migrator runs, or the comparison would
 * prove nothing.
 */
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "tests/Support/TestWorkFeatures.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

// The objects are first queued under the migrator's name and then handled in one run. A failed run
// is reported but does not stop the caller, whose own expectations still follow.
void Migrate(std::u16string_view migrator, const std::vector<ZObRefBase>& objects) {
  ZObRestoreContext restore;
  for (const ZObRefBase& object : objects) restore.Queue(migrator, object);
  EXPECT_OK(restore.RunMigrators());
}

/// Forgets the ids of a sketch node and of its items, as a file that knew none would leave them.
void ForgetIds(const KVxSketchNodeBase& node) {
  const_cast<KVxSketchNodeBase&>(node).SetNodeId(WNxNode::kNoNodeId);
  for (const auto& [object, item] : node.GetGeomMap()) item->SetItemID(0);
}

struct SceneMigrators : SketchedPart {
  ZObRef<KVxSketchNode> Shown(const ZObRef<WNxPlanarSketch>& shown) const {
    const auto node = KQxSketchUtil::AddSketchGraphics(root, shown);
    // The display list is asked for before the ids are wiped, so that the items are there for
    // ForgetIds to reset.
    node->GetDisplayList();
    ForgetIds(*node);
    return node;
  }
};

TEST_F(SceneMigrators, GiveSketchNodesAndTheirItemsTheIdsOfWhatTheyShow) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  auto block = sketch.NewBlock();
  block.Line({0, 0}, {1, 1});
  const auto instance = sketch.Instance(block.Definition(), {2, 2});
  const auto plain = Shown(sketch.Sketch());
  const auto definition = Shown(block.Definition());
  // The instance is drawn under the node of the plain sketch, so that node has to exist first.
  KQxSketchUtil::AddRigidSetInstanceGraphics(plain, instance);
  const auto placed = SceneOf<KVxRigidSetInstanceNode>(instance);
  ASSERT_TRUE(placed);
  placed->SetNodeId(WNxNode::kNoNodeId);
  space->Add<WNxPoint3>(OgmPoint3d(1, 2, 3));
  KQxSketchUtil::AddSketch3dGraphics(root, space);
  const auto spatial = SceneOf<K3xSketch3dNode>(space);
  spatial->GetDisplayList();
  // With an empty map the loop over the items at the end would pass without checking anything.
  ASSERT_THAT(spatial->GetGeomMap(), testing::Not(IsEmpty()));
  ForgetIds(*spatial);

  const auto picture = part.Fragment()->New<WNxPicture>(WNxPicture::Source::kImageFile, 1, 4, 2);
  EXPECT_OK(sketch->AddPicture(picture));
  const auto image = ZObNew<KVxImageNode>(plain->Segment(), picture);
  plain->AddChild(image);
  image->SetNodeId(WNxNode::kNoNodeId);

  // The plane at the end has no expectation of its own: the run only has to get through it without
  // an error.
  Migrate(u"GJxSceneNodeIdMigrator", {plain, definition, placed, spatial, image, part.XYPlane()});
  EXPECT_EQ(plain->GetNodeId(), sketch->GetNodeId());
  // Item ids are 32 bits wide, so the node id is narrowed before the comparison.
  EXPECT_EQ(plain->LookUp(line)->GetItemID(), static_cast<int32_t>(line->GetNodeId()));
  EXPECT_FALSE(plain->IsFlagOn(KVxSketchNode::kBlockDefinitionFlag));
  EXPECT_EQ(definition->GetNodeId(), block.Definition()->GetNodeId());
  EXPECT_TRUE(definition->IsFlagOn(KVxSketchNode::kBlockDefinitionFlag));
  EXPECT_EQ(placed->GetNodeId(), instance->GetNodeId());
  EXPECT_EQ(spatial->GetNodeId(), space->GetNodeId());
  EXPECT_EQ(image->GetNodeId(), picture->GetNodeId());
  for (const auto& [object, item] : spatial->GetGeomMap()) {
    EXPECT_EQ(item->GetItemID(), static_cast<int32_t>(ZObRef<WNxNode>::DynamicCast(object)->GetNodeId()));
  }
}

TEST_F(SceneMigrators, LeaveANodeWhoseSketchIsGoneAsItWas) {
  sketch.Line({0, 0}, {4, 0});
  const auto node = Shown(sketch.Sketch());
  // Taking the sketch away leaves the migrator no object to read an id from, so the wiped ids have
  // to stay as they are.
  node->Initialize(nullptr);
  Migrate(u"GJxSceneNodeIdMigrator", {node});
  EXPECT_EQ(node->GetNodeId(), WNxNode::kNoNodeId);
  for (const auto& [object, item] : node->GetGeomMap()) EXPECT_EQ(item->GetItemID(), 0);
}

TEST_F(SceneMigrators, GiveWorkGeometryAndUnderlayNodesTheIdsOfWhatTheyShow) {
  std::vector<ZObRef<WNxNode>> shown{AddFixedPlane(part, OgmPlane({0, 0, 5}, OgmVector3d::kZAxis)),
                                     AddFixedAxis(part, {}, {1, 1, 0}), AddFixedPoint(part, {1, 2, 3})};
  part.Edit([&] {
    WNxFragment& fragment = *part.Fragment();
    const auto transform = fragment.New<WNxTransform>();
    fragment.New<WNxPlwnUnderlayPlacement>(fragment.New<WNxPlane>(OgmPlane::kXYPlane), transform);
    WNxPlwnDrawing drawing{
        {{.handle = u"line",
          .kind = WNxPlwnKind::kLine,
          .geometry = {OgmShared<OgmEntity3d>(OgmLineSeg3d(OgmPoint3d{0, 0, 0}, OgmPoint3d{2, 0, 0}).copy())}}}};
    const auto source = fragment.New<WNxPlwnUnderlaySourceId>(u"plan.dwn", std::move(drawing));
    shown.push_back(fragment.New<WNxPlwnUnderlayGenerator>(source, transform));
  });
  part.Update();
  // The sketch comes first although it is no scene node, which also tries the migrator on a
  // foreign object. It shifts the nodes by one: `shown[0]` belongs to `nodes[1]`, hence the `i +
  // 1` below.
  std::vector<ZObRefBase> nodes{sketch.Sketch()};
  for (const auto& object : shown) {
    const auto node = SceneOf<GJxSceneNode>(object);
    // Both kinds of node go through this one migrator; another kind here would mean that the setup
    // drew something else than intended.
    ASSERT_TRUE(node.IsKindOf<KQxWorkGeometryNode>() || node.IsKindOf<KQxPlwnEntityNode>());
    node->SetNodeId(WNxNode::kNoNodeId);
    nodes.push_back(node);
  }
  Migrate(u"KQxCacheNodeIdMigrator", nodes);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(ZObRef<GJxSceneNode>::DynamicCast(nodes[i + 1])->GetNodeId(), shown[i]->GetNodeId());
  }
}

}  // namespace
