/*
 * Tests a request that hides or shows the dimensions of sketches, which has to keep two things in
 * step: a flag on the sketch itself and a visibility attribute on the display list of its
 * constraints. The fixture draws a planar sketch and a 3D sketch, adds their graphics to the scene
 * and holds on to both constraint lists. The tests then run the request and compare the flags with
 * the number of hidden marks.
 */
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "src/Request/DesignViews/JTxToggleDimensionVisibilityRequest.h"
#include "tests/Support/TestDocument.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using Toggle = JTxToggleDimensionVisibilityRequest;

struct ToggleDimensionVisibility : SketchedPart {
  void SetUp() override {
    const auto sides = sketch.Rectangle({0, 0}, {10, 20});
    sketch->Add<WNxDistanceDimension2>(part.Fragment()->New<WNxReal>(10.0), sides[0]->GetStartPoint(),
                                       sides[0]->GetEndPoint());
    node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
    // The result is dropped: the call is made for its effect on the node, ahead of fetching the
    // constraints list from it.
    node->GetDisplayList();
    constraints = KVxSketchNodeEx::GetConstraintsDL(*node);
    Point(0, 0, 0);
    KQxSketchUtil::AddSketch3dGraphics(root, space);
    const auto spaceNode = GJxSceneTagMap::Get().GetScene<K3xSketch3dNode>(space);
    spaceNode->GetDisplayList();
    spaceConstraints = spaceNode->GetConstraintsDL();
  }
  // Attributes of another kind fail the cast and are passed over, and a list without a stack
  // counts as zero.
  static size_t HiddenMarks(const GJxDisplayList& list) {
    const auto& stack = list.GetAttributes();
    if (!stack) return 0;
    return std::ranges::count_if(stack->GetAttrs(), [](const auto& attribute) {
      const auto* visibility = dynamic_cast<const GJxVisibilityPrimAttr*>(attribute.Get());
      return visibility && !visibility->IsVisible();
    });
  }
  bool FlaggedHidden(const WNxSketch& which) const { return which.IsFlagOn(WNxSketch::kDimensionsHiddenFlag); }

  ZObRef<KVxSketchNode> node;
  ZObRef<GJxDisplayList> constraints;
  ZObRef<GJxDisplayList> spaceConstraints;
};

TEST_F(ToggleDimensionVisibility, HidingTwiceMarksTheListOnceAndShowingClearsIt) {
  ASSERT_TRUE(constraints);
  ASSERT_TRUE(spaceConstraints);
  const WNxNodes both{sketch.Sketch(), space};
  ExpectRoundTrip(part, Toggle(both, false));
  EXPECT_TRUE(FlaggedHidden(*sketch.Sketch()));
  EXPECT_TRUE(FlaggedHidden(*space));
  // Both sketches are hidden already, so a count of 1 and not 2 below shows that hiding again adds
  // no second mark.
  ASSERT_OK(part.Run(Toggle(both, false)));
  EXPECT_EQ(HiddenMarks(*constraints), 1u);
  EXPECT_EQ(HiddenMarks(*spaceConstraints), 1u);

  ExpectRoundTrip(part, Toggle(both, true));
  EXPECT_EQ(HiddenMarks(*constraints), 0u);
  EXPECT_EQ(HiddenMarks(*spaceConstraints), 0u);
  EXPECT_FALSE(FlaggedHidden(*sketch.Sketch()));
  EXPECT_FALSE(FlaggedHidden(*space));
}

TEST_F(ToggleDimensionVisibility, ShowingAListWithoutAttributesGivesItAnEmptyStack) {
  // Without a stack the request has to make one. The plane passed along with the sketch must not
  // make it fail.
  constraints->SetAttributes(nullptr);
  ASSERT_OK(part.Run(Toggle(WNxNodes{sketch.Sketch(), part.XYPlane()}, true)));
  ASSERT_TRUE(constraints->GetAttributes());
  EXPECT_TRUE(constraints->GetAttributes()->GetAttrs().empty());
  EXPECT_FALSE(FlaggedHidden(*sketch.Sketch()));
}

}  // namespace
