#include "host/Browser/QLxEntry.h"
#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Selections/Parts/VYxBodySelection.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

struct BodySelection : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());
  GJxScenePath onBody = Select(part, block.Top())->GetPath();
  VYxBodySelection picked{part.Body(), onBody, {5, 10, 30}};
};

TEST_F(BodySelection, IsBoxedDrawnAndRenamed) {
  EXPECT_EQ(picked.GetDocument(), part.Doc());
  EXPECT_EQ(picked.BodyNode(), SceneOf<VYxBodyNode>(part.Body()));
  EXPECT_THAT(picked.BoundingBox(), IsBox({0, 0, 0}, {10, 20, 30}));
  TestView view;
  view.Highlight(picked);
  EXPECT_EQ(view.Calls(HWxPrimitive::kLineStrip).size(), 12);

  SmartPtr<ZPxChangeRequest> request;
  ASSERT_OK(picked.Rename(u"", request));
  EXPECT_FALSE(request);
  ASSERT_OK(picked.Rename(u"Core", request));
  ExpectRoundTrip(part, *request);
  EXPECT_EQ(part->GetEntryOf(part.Body())->Text(), u"Core");
}

TEST_F(BodySelection, ComparesKindBodyOverridesAndPath) {
  KQxHighlightOptionOverrides forward;
  forward.SetOverride(KQxHighlightOptionOverrides::kBringForward);
  const VYxTerminatorSelection terminator(part.Body(), onBody, {});
  struct Case {
    const ZPxSelection& one;
    const ZPxSelection& other;
    bool equal;
  } cases[] = {
      {picked, VYxBodySelection(part.Body(), onBody, {}), true},
      {picked, VYxBodySelection(part.Body(), onBody, {}, forward), false},
      {picked, terminator, true},
      {terminator, picked, false},
      {terminator, VYxTerminatorSelection(part.Body(), onBody, {}), true},
      {picked, VYxBodySelection(nullptr, onBody, {}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.one.IsEqual(c.other), c.equal);
  EXPECT_TRUE(picked.IsComponentOf(VYxPartSelection(partNode, {partNode})));
  EXPECT_TRUE(VYxPreviewBodySelection().IsKindOf(384));
}

TEST_F(BodySelection, IsRebuiltFromItsTargetOrThatOfItsShape) {
  const auto again = Regenerated<VYxBodySelection>(picked);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Body(), part.Body());
  EXPECT_EQ(again->GetPath().Top(), SceneOf<VYxBodyNode>(part.Body()));

  const NZxPathedObject shape(again->OnTarget().Path(), MakeSmart<OQxNZxObject>(part.Shape()));
  EXPECT_EQ(shape.Type(), NZx::kModelerBodyType);
  const SmartPtr<HBxSelection> generated = HBxSelection::Generate(shape);
  const auto* const fromShape = SelectionCast<VYxBodySelection>(generated);
  ASSERT_TRUE(fromShape);
  EXPECT_EQ(fromShape->Body(), part.Body());
}

TEST_F(BodySelection, FromTheBrowserFindsItsPlaceInTheScene) {
  const QLxAbsPath* const browserPath = picked.HierPath<QLxAbsPath>();
  ASSERT_TRUE(browserPath);
  const VYxBodySelection browsed(part.Body(), *browserPath, {});
  EXPECT_TRUE(browsed.GetPath().IsEmpty());
  EXPECT_TRUE(browsed.IsEqual(picked));
  EXPECT_TRUE(Regenerated<VYxBodySelection>(VYxBodySelection(nullptr, onBody, {})) == nullptr);
}

}  // namespace
