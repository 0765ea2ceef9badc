/*
 * Checks how a visibility change the user makes to a sketch or work plane is also recorded for the
 * occurrence being edited. The command context set on the part decides which objects take part: a
 * sketch edit leaves out the sketch itself, a solid edit leaves out a plane that comes after its
 * feature. The tests set a context, change visibility through the scene node or through a request,
 * and read the result back from the node's occurrence attribute. Each test sets its context back
 * to null at the end.
 */
#include <gmock/gmock.h>

#include <optional>

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Request/DesignViews/JTxShowHideRequest.h"
#include "src/Scene/Components/KQxVisibilityAttribs.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

namespace {

using Environment = ZPxSceneDoc::EEnvironment;

// A command context that names the sketch being edited, which lets a test act as if a sketch edit
// were running without starting a command.
struct SketchEditing : KQxCommandCtx {
  explicit SketchEditing(const ZObRef<WNxPlanarSketch>& sketch) { SetSketch(sketch); }
};

// A command context for a solid edit: it reports itself as enabled and hands out the feature being
// edited.
struct SolidEditing : KQxCommandCtx {
  explicit SolidEditing(const ZObRef<WNxFeature>& feature) : feature(feature) {}
  bool IsEnabled() const override { return true; }
  ZObRef<WNxFeature> GetFeature() const override { return feature; }
  ZObRef<WNxFeature> feature;
};

/// A block and two sketches on the XY plane.
struct EditContextVisibility : testing::Test {
  ZObRef<WNxPlanarSketch> AddSketch() const {
    ZObRef<WNxPlanarSketch> sketch;
    // The sketch is made inside an edit and its graphics are put under the scene root afterwards,
    // because the tests reach a sketch through its scene node.
    part.Edit([&] { sketch = TestSketch(part.XYPlane()).Sketch(); });
    KQxSketchUtil::AddSketchGraphics(part->GetSceneRoot(), sketch);
    return sketch;
  }
  static ZObRef<GJxSceneNode> NodeOf(const ZObRef<WNxNode>& object) {
    // Sketches are looked up first by their own route; other objects, such as work planes, fall
    // back to the tag map. The result can be null, so tests assert it before they use it.
    return KQxSceneNodeUtil::SketchNodeOf(object) ? KQxSceneNodeUtil::SketchNodeOf(object)
                                                  : GJxSceneTagMap::Get().GetScene<GJxSceneNode>(object);
  }
  /// The visibility that the node has on the occurrence of the edit, if it has one: the root of the occurrence holds
  /// it, and the node the way to it.
  static std::optional<bool> OnTheEdit(const ZObRef<WNxNode>& object) {
    // The node's attribute is followed to its source, and only a source of the occurrence type
    // counts. An empty optional therefore means that nothing was recorded, which differs from
    // false, recorded as hidden.
    const auto attribute = NodeOf(object)->FindAttribute<KQxOccVisibilityAttrib>();
    const auto* const onRoot =
        attribute ? dynamic_cast<const KQxOccVisibilityAttrib*>(attribute->GetSourceAttribute().Get()) : nullptr;
    return onRoot ? std::optional(onRoot->IsVisible()) : std::nullopt;
  }
  bool IsSeen(const ZObRef<WNxNode>& object) const {
    // Visibility is asked for along the path from the part's component node to the object's node,
    // not on the object's node alone.
    const GJxScenePath path{GJxScenePath::Node(KQxSceneNodeUtil::GetCompNodeOf(part)), NodeOf(object)};
    return GJxSceneContext(nullptr, path).IsVisible();
  }
  void SetUserVisible(const ZObRef<WNxNode>& object, bool visible) const {
    part.Edit([&] { SetSceneNodeVisibilityAttr(NodeOf(object), object, visible); });
  }

  // The part must stay the first member: the block and both sketches are built from it by their
  // initialisers, in order of declaration.
  TestPart part;
  TestBlock block = part.AddBlock();
  ZObRef<WNxPlanarSketch> shown = AddSketch();
  ZObRef<WNxPlanarSketch> edited = AddSketch();
};

TEST_F(EditContextVisibility, WhileASketchIsEditedTheOthersFollowOnItsOccurrenceButNotItself) {
  ASSERT_TRUE(NodeOf(shown) && NodeOf(edited));
  // The baseline: with no command context set, a change leaves no occurrence attribute.
  SetUserVisible(shown, false);
  EXPECT_EQ(OnTheEdit(shown), std::nullopt);

  part->SetCommandCtx(Environment::kSketch, std::make_shared<SketchEditing>(edited));
  SetUserVisible(shown, true);
  EXPECT_EQ(OnTheEdit(shown), true);
  EXPECT_TRUE(IsSeen(shown));
  SetUserVisible(shown, false);
  EXPECT_EQ(OnTheEdit(shown), false);
  EXPECT_FALSE(IsSeen(shown));
  // Each change takes the place of the last.
  EXPECT_EQ(NodeOf(shown)->FindAttributes<KQxOccVisibilityAttrib>().size(), 1u);

  // The edited sketch takes the same change, but nothing is recorded on the occurrence for it.
  SetUserVisible(edited, false);
  EXPECT_EQ(OnTheEdit(edited), std::nullopt);
  part->SetCommandCtx(Environment::kSketch, nullptr);
}

TEST_F(EditContextVisibility, ASolidEditLeavesTheWorkFeaturesBelowItsFeatureToItself) {
  ZObRef<WNxPlane> later;
  // The fixture has already added the block, so this plane comes after the block's feature, while
  // the XY plane comes before it.
  part.Edit([&] {
    later = part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, -5}, OgmVector3d::kZAxis));
    later->MarkAsWorkPlane();
    WNxBrowserUtil::MakeBrowserVisible(later);
  });
  ASSERT_TRUE(NodeOf(later) && NodeOf(part.XYPlane()));

  part->SetCommandCtx(Environment::kSolidEdit, std::make_shared<SolidEditing>(block.feature));
  // Three changes under one context: the later plane gets no record, the XY plane is recorded as
  // shown and the sketch as hidden.
  SetUserVisible(later, false);
  SetUserVisible(part.XYPlane(), true);
  SetUserVisible(shown, false);
  EXPECT_EQ(OnTheEdit(later), std::nullopt);
  EXPECT_EQ(OnTheEdit(part.XYPlane()), true);
  // No sketch is being edited, so every sketch follows.
  EXPECT_EQ(OnTheEdit(shown), false);
  part->SetCommandCtx(Environment::kSolidEdit, nullptr);
}

TEST_F(EditContextVisibility, ASketchHiddenInTheUserViewDuringASketchEditIsHiddenOnItsOccurrence) {
  part->SetCommandCtx(Environment::kSketch, std::make_shared<SketchEditing>(edited));
  // The request takes the change through the active design view, so both the occurrence attribute
  // and an override in that view are expected.
  ASSERT_OK(part.Run(JTxShowHideRequest({shown}, false, nullptr)));
  EXPECT_EQ(OnTheEdit(shown), false);
  EXPECT_TRUE(KQxDesignViewUtil::FindNodeVisibilityOverride(part, part->GetDesignViewMgr()->GetActiveDesignView(),
                                                             shown));
  ASSERT_OK(part.Run(JTxShowHideRequest({shown}, true, nullptr)));
  EXPECT_EQ(OnTheEdit(shown), true);
  part->SetCommandCtx(Environment::kSketch, nullptr);
}

}  // namespace
