/*
 * Tests the selection of a part placed in an assembly, and the context that brings a pick into the
 * space of an item. The fixture places one part twice and picks the second occurrence, so that a
 * mix-up of occurrences shows as a shift of 100 in x. A part selection can start from a scene path
 * or a browser path, and the tests derive one from the other, store and regenerate it, draw it and
 * rename it. The context test compares a parallel with a perspective camera.
 */
#include "host/Browser/QLxEntry.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "src/Scene/Selections/VYxCacheSelectionContext.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using testing::ElementsAre;

// Turns a path into the texts of its entries, so that a failed comparison shows readable labels.
std::vector<std::u16string> Labels(const QLxAbsPath& path) {
  std::vector<std::u16string> labels;
  for (const auto& entry : path.RelPath()) labels.push_back(entry->Text());
  return labels;
}

// The members are initialised in the order of their declaration, and later ones use earlier ones:
// the block is in the part before it is placed, and the picked selection needs the face and the
// part node.
struct PartSelection : testing::Test {
  TestPart part{u"Plate"};
  TestBlock block = part.AddBlock();
  TestAssembly assembly{u"Frame"};
  ZObRef<WNxComponentInstance> first = assembly.Place(part), second = assembly.Place(part, {100, 0, 0});
  SmartPtr<VYxFaceSelection> face = Select(assembly, block.Top(), {second});
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());
  // The path of the face ends below the part node; without its last step it names the occurrence
  // of the part.
  VYxPartSelection picked{partNode, face->GetPath().Trimmed(1)};
};

TEST_F(PartSelection, MakesEitherPathFromTheOther) {
  const QLxAbsPath* const browserPath = picked.HierPath<QLxAbsPath>();
  ASSERT_TRUE(browserPath);
  EXPECT_EQ(browserPath->Entry(), assembly->GetEntryOf(second));

  // Made from the browser, the selection has no scene path, but still finds its place: the block's
  // x range of 0 to 10 appears as 100 to 110.
  const VYxPartSelection browsed(part.Part(), *browserPath);
  EXPECT_TRUE(browsed.GetPath().IsEmpty());
  EXPECT_THAT(browsed.BoundingBox(), IsBox({100, 0, 0}, {110, 20, 30}));
  EXPECT_TRUE(browsed.IsEqual(picked));
  EXPECT_EQ(browsed.GetRealPart(), part.Part());
  // The same part at its other occurrence is a different selection.
  EXPECT_FALSE(
      browsed.IsEqual(VYxPartSelection(partNode, Select(assembly, block.Top(), {first})->GetPath().Trimmed(1))));
  const VYxPartSelection alone(partNode, {partNode});
  const QLxAbsPath* const ownPath = alone.HierPath<QLxAbsPath>();
  ASSERT_TRUE(ownPath);
  EXPECT_EQ(ownPath->Entry(), part->GetEntryOf(part.Part()));
  // Stored, a selection from the browser of the part takes the place in the scene that its browser path gives it.
  const auto stored = Regenerated<VYxPartSelection>(VYxPartSelection(part.Part(), *ownPath));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->IsEqual(alone));
}

TEST_F(PartSelection, FindsFeaturesAndBodiesInTheBrowserOfTheAssembly) {
  const QLxAbsPath occurrence = *picked.HierPath<QLxAbsPath>();
  QLxAbsPath path;
  VYxPartSelectionBase::BrowserPathFromScenePath(face->GetPath(), path, block.feature);
  EXPECT_EQ(Labels(path), Labels(occurrence.Child(part->GetEntryOf(block.feature))));
  VYxPartSelectionBase::BrowserPathFromScenePath(face->GetPath(), path, part.Body());
  EXPECT_EQ(path.Entry(), part->GetEntryOf(part.Body()));
  // The body's entry lies two levels below the occurrence, the feature's only one.
  EXPECT_EQ(path.Parent().Parent(), occurrence);

  const QLxAbsPath before = path;
  VYxPartSelectionBase::BrowserPathFromScenePath({}, path, block.feature);
  // The path stays untouched for an empty scene path, and also for an object that is not in the
  // part, such as the instance in the assembly.
  VYxPartSelectionBase::BrowserPathFromScenePath(face->GetPath(), path, first);
  EXPECT_EQ(path, before);
}

TEST_F(PartSelection, HoldsItsFaces) {
  EXPECT_TRUE(face->IsComponentOf(picked));
  EXPECT_FALSE(face->IsComponentOf(*face));
  EXPECT_FALSE(picked.IsEqual(*face));
  EXPECT_EQ(face->GetLocalScenePathOf({face->GetPath().Root()}), face->GetPath().Trimmed(2));
  EXPECT_TRUE(face->GetLocalScenePathOf({partNode}).IsEmpty());
}

TEST_F(PartSelection, IsGeneratedOnlyWhileANodeShowsThePart) {
  const VYxPartSelection alone(partNode, {partNode});
  const NZxPathedObject target = alone.OnTarget();
  EXPECT_EQ(target.Type(), 0x5000200);
  EXPECT_TRUE(alone.IsEqual(*Regenerated<VYxPartSelection>(alone)));
  // The target was made while the node was attached. The fixture still refers to the node, so it
  // is the detaching that ends the regeneration.
  GJxDataUtil::GetSceneTagMap().DetachScene(*partNode);
  EXPECT_FALSE(HBxSelection::Generate(target));
}

TEST_F(PartSelection, HighlightsWhatTheRenderStylesAskFor) {
  TestView view;
  // The styles are set by hand for each drawing, so a reset must not replace them before they are
  // used.
  view.context.SetNeedToResetRenderStyle(false);
  const auto drawn = [&](uint64_t styles) {
    view.context.SetHighlightRenderStyle(styles);
    view.Highlight(picked);
    return std::array{view.Calls(HWxPrimitive::kTriangles).size(), view.Calls(HWxPrimitive::kLineStrip).size()};
  };
  using namespace GJxRenderStyle;
  EXPECT_THAT(drawn(0), ElementsAre(0, 0));
  // The block's twelve edges, one strip each.
  EXPECT_THAT(drawn(kEdges), ElementsAre(0, 12));
  // Six calls, one for each face. The shaded style leaves out the edges although they are asked
  // for.
  EXPECT_THAT(drawn(kFaces | kEdges | kShadedHighlight), ElementsAre(6, 0));
  EXPECT_THAT(view.target.Bounds(), IsBox({100, 0, 0}, {110, 20, 30}));

  // A path that ends below the part node leads back to it.
  VYxPartSelection onBody(partNode, face->GetPath());
  view.context.SetHighlightRenderStyle(kEdges);
  view.Highlight(onBody);
  EXPECT_EQ(view.Calls(HWxPrimitive::kLineStrip).size(), 12);
}

TEST_F(PartSelection, HandsOutTheRequestThatRenamesIt) {
  SmartPtr<ZPxChangeRequest> request;
  ASSERT_OK(picked.Rename(u"Lid", request));
  // Rename changes nothing by itself; the new label appears once the request has run.
  ASSERT_OK(part.Run(*request));
  EXPECT_EQ(part->GetEntryOf(part.Part())->Text(), u"Lid");
}

TEST(CacheSelectionContext, BoundsTheRayAndScalesTheToleranceInTheSpaceOfTheItem) {
  // The item is moved by 100 in x, so a world point at x = 0 has x = -100 in the item's space.
  const OgmMatrix3d itemToWorld = OgmMatrix3d::translation({100, 0, 0});
  TestView view;
  view.target.GetDirectCamera().SetDepthLimits(-50, -150);
  const VYxCacheSelectionContext parallel(GJxSelectionContextBase(view.target, 400, 400), itemToWorld);
  EXPECT_THAT(parallel.GetBoundedRay(), IsSegment({-100, 0, 250}, {-100, 0, -150}));
  EXPECT_THAT(parallel.GetEyePoint(), IsPoint(-100, 0, 250));
  EXPECT_DOUBLE_EQ(parallel.GetSelectionTol({1, 2, 3}), 0.4);

  // The camera changes only after the parallel context has been checked, and a new context is made
  // for it.
  view.target.GetDirectCamera().SetProjection(HWxWorldCamera::kPerspective);
  VYxCacheSelectionContext perspective(GJxSelectionContextBase(view.target, 400, 400), itemToWorld);
  EXPECT_THAT(perspective.GetBoundedRay(), IsSegment({-100, 0, 50}, {-100, 0, -150}));
  EXPECT_DOUBLE_EQ(perspective.GetSelectionTol(), 0.2);
  // In perspective the tolerance depends on the depth: the added hit at z = 0 lies deeper than the
  // start of the ray at z = 50, and raises it from 0.2 to 0.4.
  perspective.AddIntersectPoint({-100, 0, 0});
  EXPECT_DOUBLE_EQ(perspective.GetSelectionTol(), 0.4);
}

}  // namespace
