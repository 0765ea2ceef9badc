/*
 * Checks the scene node that carries a triad, from its constructors through its updates to the
 * pixels it draws. The fixture makes nodes under the root of a test document, and the tests
 * compare their items with the current colour scheme. Move and sketch triads share the node class,
 * but an update meant for one kind leaves the other as it was. Further tests cover the hook told
 * of new nodes and the functions that give the transform from a picked or edited part to the root.
 */
#include <gtest/gtest.h>

#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Scene/Manipulators/KQx3dXfmSceneUtil.h"
#include "src/Scene/Manipulators/KQx3dXfmTriadNode.h"
#include "src/Scene/Manipulators/KQxBBoxPreview.h"
#include "src/Scene/Manipulators/KQxDraggers.h"
#include "tests/Support/Pick.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestDocument.h"
#include "tests/Support/TestPart.h"

namespace {

using Node = KQx3dXfmTriadNode;

class TriadNode : public testing::Test {
 protected:
  // Passes its arguments on to whichever node constructor fits: type, hot zone and size, or
  // highlight, hot zone, segments, size and a flag. The node is also added to the scene root, so
  // that snapshots include it.
  template <class... Args>
  ZObRef<Node> Make(Args... args) {
    const auto node = ZObNew<Node>(doc->GetGraphicsSegment(), args...);
    doc->GetSceneRoot()->AddChild(node);
    return node;
  }
  static const GJxColorMaterialPrimAttr& ColorOf(const ZObRef<Node>& node, int32_t id) {
    return *node->GetDisplayList()->FindItem(id)->FindAttribute<GJxColorMaterialPrimAttr>();
  }

  TestDocument doc;
};

TEST_F(TriadNode, DraggingTheZArrowOfAMoveTriadTwoPointSevenWithStepOnePutsItsOriginAtTwo) {
  const auto node = Make(Node::kMoveTriad, Node::kZArrow, 1.0);
  EXPECT_EQ(node->GetDisplayList()->Size(), 13u);
  const OgmLine3d start({0, -10, 0}, OgmVector3d(0, 1, 0));
  const OgmLine3d end({0, -10, 2.7}, OgmVector3d(0, 1, 0));
  KQxAxialMoveDragger dragger(1, OgmVector3d::kZAxis, start, node->Matrix());
  ASSERT_TRUE(dragger.SnapDrag(start, end));
  // The dragger started from the node's own matrix, so its transform is the complete new placement
  // and replaces the old one instead of being added to it.
  node->UpdateDisplayList(dragger.GetTransform());
  EXPECT_EQ(node->GetOrigin(), OgmPoint3d(0, 0, 2));
  EXPECT_EQ(node->Matrix().translation(), OgmVector3d(0, 0, 2));
  EXPECT_FALSE(node->IsDisplayListValid()) << "a new placement redraws the node";
}

TEST_F(TriadNode, BothTriadsDrawTheirThreeAxesInRedGreenAndBlue) {
  // The pixels in which one channel stands well above the other two: shading changes the shade, not the hue.
  const auto countOf = [](const HWxImage& image, int channel) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        const HWxColor pixel = image.At(x, y);
        const float values[3] = {pixel.red, pixel.green, pixel.blue};
        // A pixel counts when its channel beats both others by more than 0.25; the remainder by 3
        // picks those two, for example 0 and 1 for channel 2. Grey pixels and faint tints drop
        // out.
        count +=
            values[channel] > values[(channel + 1) % 3] + 0.25f && values[channel] > values[(channel + 2) % 3] + 0.25f;
      }
    }
    return count;
  };
  const auto move = Make(Node::kMoveTriad, Node::kNoHotZone, 1.0);
  {
    // Taken while the move triad is alone in the scene. It is removed again before the second
    // snapshot, or its axes would be counted for the sketch triad.
    const Snapshot snapshot(*doc->GetSceneRoot());
    snapshot.Save(SnapshotFile("move-triad.png"));
    for (const int channel : {0, 1, 2}) EXPECT_GT(countOf(snapshot.target.Image(), channel), 20) << channel;
  }
  Make(Node::kSketch3dTriad, Node::kXYPlane, 1.0);
  doc->GetSceneRoot()->RemoveChild(move);
  const Snapshot snapshot(*doc->GetSceneRoot());
  snapshot.Save(SnapshotFile("sketch-triad.png"));
  for (const int channel : {0, 2}) EXPECT_GT(countOf(snapshot.target.Image(), channel), 10) << channel;
}

TEST_F(TriadNode, AMoveTriadOfTheFirstKindOffersAllSegmentsAtTheUsersSizeAndIsNeverHot) {
  GJxDisplayPreferences& preferences = GJxDisplayPreferences::GetDisplayPreferences();
  const double before = preferences.GetTriadSizeScale();
  // The preference is shared, so the old value returns as soon as the node is built; the node has
  // taken its size by then.
  preferences.SetTriadSizeScale(2.0);
  const auto node = Make(Node::kMoveTriad, Node::kXAxis, 7.0);
  preferences.SetTriadSizeScale(before);
  EXPECT_FALSE(node->IsHighlighted());
  EXPECT_EQ(ColorOf(node, Node::kXAxis).GetPriority(), 3);
  EXPECT_EQ(ColorOf(node, Node::kXAxis).GetColor(), CurrentColorScheme().GetTriadXColor());
  // 75 pixels times the user's 2.0 make 150. The 7.0 passed in has no effect, as it would have
  // given 525.
  EXPECT_DOUBLE_EQ(node->GetDisplayList()->FindAttribute<GJxNonScalablePrimAttr>()->GetPixels(), 150);
}

TEST_F(TriadNode, UpdatesApplyOnlyToTheirKindOfTriad) {
  const auto move = Make(true, Node::kZArrow, Node::kAllSegments, 1.0, false);
  // Neither of these calls may touch a move triad: the square keeps priority 2, where a hot
  // segment has 4.
  move->UpdateTriadHotZone(Node::kXYPlane);
  move->UpdateTriadStyle();
  EXPECT_EQ(ColorOf(move, Node::kXYPlane).GetPriority(), 2) << "a move triad keeps its hot zone";
  // The segments do apply to a move triad. The z arrow stays hot at priority 4 because it is still
  // offered.
  move->SetSelectableTriadSegments(Node::kZArrow);
  EXPECT_EQ(ColorOf(move, Node::kXArrow).GetColor(), CurrentColorScheme().GetTriadUnselectableColor());
  EXPECT_EQ(ColorOf(move, Node::kZArrow).GetPriority(), 4);

  const auto sketch = Make(Node::kSketch3dTriad, Node::kXYPlane, 1.0);
  const HWxColor hot = CurrentColorScheme().Get3DSketchTriadHighlightColor();
  // A mask of 0 would grey out a whole move triad, but the sketch triad ignores it and keeps its
  // lit square.
  sketch->SetSelectableTriadSegments(0);
  EXPECT_EQ(ColorOf(sketch, Node::kXYPlane).GetColor(), hot);
  sketch->UpdateTriadHotZone(Node::kYZPlane);
  EXPECT_EQ(ColorOf(sketch, Node::kYZPlane).GetColor(), hot);
  EXPECT_EQ(ColorOf(sketch, Node::kXYPlane).GetColor(), CurrentColorScheme().Get3DSketchTriadPlaneColor());
  EXPECT_EQ(sketch->GetHotZone(), Node::kXYPlane) << "the hot zone it was built with stays on record";
}

TEST_F(TriadNode, OnlyTheLatestHookHearsOfNewNodesAndEachHookUnlinksOnlyItself) {
  // A hook that records the nodes it hears of. Creating one is enough to install it, and
  // destroying it takes it out again.
  struct Counting : Node::Extra {
    void OnNodeCreated(Node* node) override { created.push_back(node); }
    std::vector<Node*> created;
  };
  auto first = std::make_unique<Counting>();
  // Created last, so this one is at the head and hears of new nodes while the first hears nothing.
  // Swapping the two would swap the results.
  auto second = std::make_unique<Counting>();
  const auto a = Make(Node::kMoveTriad, Node::kNoHotZone, 1.0);
  EXPECT_TRUE(first->created.empty());
  ASSERT_EQ(second->created.size(), 1u);
  EXPECT_EQ(second->created[0], a.Get());

  first.reset();  // not the head: the head stays
  Make(Node::kSketch3dTriad, Node::kNoHotZone, 1.0);
  EXPECT_EQ(second->created.size(), 2u);
  // With the head gone too, a new node must not reach either destroyed hook.
  second.reset();
  EXPECT_NO_FATAL_FAILURE(Make(Node::kMoveTriad, Node::kNoHotZone, 1.0)) << "the plain hook takes over";
}

TEST_F(TriadNode, AnUnknownTypeLeavesTheListEmpty) {
  // The value 2 matches neither the move nor the sketch triad, so no builder runs; the node itself
  // is still created.
  EXPECT_EQ(Make(static_cast<Node::ETriadType>(2), Node::kNoHotZone, 1.0)->GetDisplayList()->Size(), 0u);
}

TEST(TriadTransforms, LeadFromThePickedPartAndTheEditedPartToTheRoot) {
  using namespace KQx3dXfmSceneUtil;
  TestPart part(u"Block"), other(u"Other");
  part.AddBlock();
  const auto block = other.AddBlock();
  TestAssembly assembly(u"Pair");
  // The two parts are moved along different axes, so each offset can be told apart in the combined
  // result.
  const auto edited = assembly.Place(part, {0, 100, 0});
  const auto picked = assembly.Place(other, {50, 0, 0});
  const TestPick pick = Pick(assembly.Doc(), block.Top(), {picked});
  ASSERT_TRUE(pick);
  const auto selection = MakeSmart<KQxBBoxPreviewSelection>(pick.path, pick.point, nullptr);

  EXPECT_EQ(GetXformFromSelectedPartToRoot(nullptr), OgmMatrix3d());
  EXPECT_EQ(GetXformFromSelectedPartToRoot(selection.Get()).translation(), OgmVector3d(50, 0, 0));
  EXPECT_EQ(GetXformFromEditedPartToRoot(), OgmMatrix3d()) << "nothing is edited in place";
  // With nothing edited in place the edited part counts as the root, so the result equals the
  // transform to the root.
  EXPECT_EQ(GetXformFromSelectedPartToEditedPart(selection.Get()).translation(), OgmVector3d(50, 0, 0));

  assembly.EditInPlace({edited});
  EXPECT_EQ(GetXformFromEditedPartToRoot().translation(), OgmVector3d(0, 100, 0));
  // The way leads up to the root and back down into the edited part: (50, 0, 0) less (0, 100, 0)
  // gives (50, -100, 0).
  EXPECT_EQ(GetXformFromSelectedPartToEditedPart(selection.Get()).translation(), OgmVector3d(50, -100, 0));
  assembly.EditInPlace({});

  // The path holds just the scene root, so there is no placement to gather and the result is the
  // identity, as for a null selection.
  const auto nothing =
      MakeSmart<KQxBBoxPreviewSelection>(GJxScenePath{assembly->GetSceneRoot()}, OgmPoint3d(), nullptr);
  EXPECT_EQ(GetXformFromSelectedPartToRoot(nothing.Get()), OgmMatrix3d()) << "no part or assembly on the path";
}

}  // namespace
