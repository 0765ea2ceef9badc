/*
 * Checks what SetSceneNodeVisibilityAttr does to a scene node, to its document object and to the
 * observers of the design unit. The tests hide and show a work plane and other nodes, and read
 * back the visibility attribute, the object's own visibility, the node's revision and the events
 * counted by an observer. They also cover a node without a visibility attribute, a node without an
 * attribute stack and a call without a document object. The last test shows sketches through
 * ZJxSceneUtil.
 */
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "tests/src/Main/Sketch/SketchedPart.h"
#include "tests/src/Scene/Components/SceneKit.h"

namespace {

/// Counts what the design unit of a document node tells of it: edits of the node, and changes of its look.
struct NodeNews : ZObObjectObserver {
  explicit NodeNews(const ZObRef<WNxNode>& node) : node(node) {
    // The observer listens to the owner of the node and not to the node itself, so events about
    // other nodes arrive here too and have to be filtered.
    ZObNotifier::NotifyOnEventTo(node->GetOwner(), kAllEvents, *this);
  }
  bool OnEvent(const ZObEvent& event) override {
    const auto* news = dynamic_cast<const WNxNodeEvent*>(&event);
    // An event of another class casts to null and adds nothing. Only edits of the watched node
    // count.
    edits += news && event.Event() == WNxNodeEvent::kEdited && news->GetNode() == node;
    // This one is not filtered by node: a look change of another node in the same unit counts as
    // well.
    looks += event.Event() == WNxDesignUnit::kNodeLookChangedEvent;
    return false;
  }

  ZObRef<WNxNode> node;
  int edits = 0;
  int looks = 0;
};

struct SceneNodeVisibility : SketchedPart {
  static GJxAttributePriority PriorityOf(const GJxSceneNode& node) {
    // The node must already carry a visibility attribute, since the result is dereferenced
    // unchecked.
    return KQxUserVisibilityAttr::FindVisibilityAttr(node)->GetPriority();
  }
  static bool IsUserVisible(const ZObRef<GJxSceneNode>& node) { return KQxUserVisibilityAttr::IsNodeUserVisible(node); }

  ZObRef<GJxSceneNode> plane = AddWorkPlane(part);
  // Members are initialized in the order of their declaration, so this has to stay below `plane`,
  // which it reads.
  ZObRef<WNxNode> planeObject = ZObRef<WNxNode>::DynamicCast(plane->Logical());
};

TEST_F(SceneNodeVisibility, HidingGivesThePriorityOfTheNodesKindAndShowingTakesItAway) {
  auto block = sketch.NewBlock();
  block.Line({0, 0}, {1, 1});
  const auto instance = sketch.Instance(block.Definition(), {2, 2});
  const auto plain = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  KQxSketchUtil::AddSketchGraphics(root, block.Definition());
  KQxSketchUtil::AddRigidSetInstanceGraphics(plain, instance);
  const auto picture = part.Fragment()->New<WNxPicture>(WNxPicture::Source::kImageFile, 1, 4, 2);
  EXPECT_OK(sketch->AddPicture(picture));
  const auto image = ZObNew<KVxImageNode>(plain->Segment(), picture);
  plain->AddChild(image);

  // Hiding gives the work plane priority 4, the image 7 and the block instance 8; showing brings
  // each of them back to -1.
  const struct {
    ZObRef<GJxSceneNode> node;
    GJxAttributePriority hidden;
  } cases[] = {{plane, 4}, {image, 7}, {SceneOf<KVxRigidSetInstanceNode>(instance), 8}};
  for (const auto& [node, hidden] : cases) {
    ASSERT_TRUE(node);
    // A node that has a stack but no visibility attribute would be left unchanged by the call, so
    // one is pushed where it is lacking.
    if (!KQxUserVisibilityAttr::FindVisibilityAttr(*node))
      node->PushAttribute(ZObNew<KQxUserVisibilityAttr>(node->Segment()));
    SetSceneNodeVisibilityAttr(node, nullptr, false);
    EXPECT_FALSE(IsUserVisible(node));
    EXPECT_EQ(PriorityOf(*node), hidden) << node->GetMeta().GetName();
    SetSceneNodeVisibilityAttr(node, nullptr, true);
    EXPECT_TRUE(IsUserVisible(node));
    EXPECT_EQ(PriorityOf(*node), -1) << node->GetMeta().GetName();
  }
}

TEST_F(SceneNodeVisibility, TheDocumentNodeFollowsAndItsUnitTellsOfIt) {
  // The observer is made after the fixture has added its plane, so the counts start from zero with
  // the calls below.
  NodeNews news(planeObject);
  const uint32_t revision = plane->Revision();
  SetSceneNodeVisibilityAttr(plane, planeObject, false);
  EXPECT_FALSE(IsUserVisible(plane) || planeObject->IsVisible());
  EXPECT_EQ(news.edits, 1);
  EXPECT_EQ(news.looks, 1);
  EXPECT_GT(plane->Revision(), revision);

  SetSceneNodeVisibilityAttr(plane, planeObject, true);
  EXPECT_TRUE(IsUserVisible(plane) && planeObject->IsVisible());
  EXPECT_EQ(news.edits, 2);
}

TEST_F(SceneNodeVisibility, WithoutAVisibilityAttributeNothingChanges) {
  // The stack itself stays, only its visibility attributes go. This differs from a node with no
  // stack at all, for which the edit is still told.
  plane->GetAttributeStack()->RemoveAll<GJxSceneVisibilityAttr>();
  NodeNews news(planeObject);
  const uint32_t revision = plane->Revision();
  SetSceneNodeVisibilityAttr(plane, planeObject, false);
  EXPECT_TRUE(planeObject->IsVisible());
  EXPECT_EQ(news.edits + news.looks, 0);
  EXPECT_EQ(plane->Revision(), revision);
}

TEST_F(SceneNodeVisibility, WithoutAStackTheUnitStillTellsButTheDocumentNodeKeepsItsState) {
  const auto bare = ZObNew<GJxGroupNode>(root->Segment());
  ASSERT_FALSE(bare->GetAttributeStack());
  NodeNews news(planeObject);
  SetSceneNodeVisibilityAttr(bare, planeObject, false);
  EXPECT_TRUE(planeObject->IsVisible());
  EXPECT_EQ(news.edits, 1);
  // The plane's own node hears of the edit too, and tells of its look again.
  EXPECT_GE(news.looks, 1);
  // The bare node has nothing to hold a visibility, yet its revision still moves on.
  EXPECT_GT(bare->Revision(), 0u);
}

TEST_F(SceneNodeVisibility, WithoutADocumentNodeNoOneIsToldYetTheNodeIsInvalidated) {
  NodeNews news(planeObject);
  const uint32_t revision = plane->Revision();
  SetSceneNodeVisibilityAttr(plane, nullptr, false);
  EXPECT_TRUE(planeObject->IsVisible());
  EXPECT_EQ(news.edits + news.looks, 0);
  EXPECT_GT(plane->Revision(), revision);
}

TEST_F(SceneNodeVisibility, ShowingSketchesShowsThemWhetherOrNotTheyHaveANode) {
  const ZObRef<WNxNode> drawn = sketch.Sketch();
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  SetSceneNodeVisibilityAttr(node, drawn, false);
  const ZObRef<WNxNode> undrawn = KQxUtil::Create3DSketch(part.Part());
  undrawn->SetInvisible();
  ASSERT_FALSE(SceneOf(undrawn, GJxSceneNode::kSketchNode));
  // The plane is hidden as a control: it is in the list given below, but being no sketch it has to
  // stay hidden.
  SetSceneNodeVisibilityAttr(plane, planeObject, false);
  ASSERT_FALSE(IsUserVisible(node) || drawn->IsVisible());

  // The list mixes a sketch with a node, a plane and a sketch without a node. For the last one
  // only the document object can be made visible.
  ZJxSceneUtil::SetAssemblySketchesVisible({drawn, planeObject, undrawn});
  EXPECT_FALSE(IsUserVisible(plane) || planeObject->IsVisible());
  EXPECT_TRUE(IsUserVisible(node) && drawn->IsVisible());
  EXPECT_EQ(PriorityOf(*node), -1);
  EXPECT_TRUE(undrawn->IsVisible());
}

}  // namespace
