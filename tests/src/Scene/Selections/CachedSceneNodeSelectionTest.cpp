/*
 * Checks the selection of a node in a cached scene along its two ways of being made: from a path
 * in that scene, and from a browser path with the ids of an occurrence. The fixture places one
 * part at x=100 and shows the assembly light-weight; CachePath turns a pick in the real scene into
 * the cached path that serves as the expected answer. Each kind of selection is then asked for the
 * other kind of path through HierPath. The last test gives an id that leads to no node.
 */
#include "host/Browser/QLxEntry.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/Browser/GJxCachedGraphicsSceneNodeSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"

namespace {

/// A part at x=100 in an assembly shown light-weight.
struct CachedSceneNodeSelection : testing::Test {
  // Runs after the member initializers, so the part is already placed when the assembly goes
  // light-weight.
  CachedSceneNodeSelection() { ShowLightWeight(*assembly.Doc()); }

  GJxScenePath CachePath() const {
    GJxScenePath path;
    // EXPECT is used because ASSERT cannot return out of a function that yields a value; after a
    // failure the path goes back as it stands.
    EXPECT_TRUE(KQxPathUtil::RealPathToCachePath(PickOf(assembly, part.EdgeAt({5, 0, 0}), {placed}).path, path));
    return path;
  }
  QLxAbsPath BrowserPath() const { return GetStaticInterface<OZxAssemblyPathUtil>()->ToBrowserPath({placed}); }

  TestPart part;
  TestBlock block = part.AddBlock();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> placed = assembly.Place(part, {100, 0, 0});
};

TEST_F(CachedSceneNodeSelection, HighlightsTheBoxOfThePickedNodeWithTwelveLines) {
  const GJxScenePath path = CachePath();
  GJxCachedGraphicsSceneNodeSelection selection(path, {108, 0, 0});
  EXPECT_TRUE(selection.IsKindOf(464) && selection.IsKindOf(572));
  EXPECT_TRUE(selection.AllowSorterToDistinguishEqualSelections());
  ASSERT_TRUE(selection.GetSceneNode().IsKindOf<VYxCachedGraphicsBodyNode>());
  EXPECT_EQ(selection.GetSceneNode(), path.Top());
  // The node's own box, not placed.
  EXPECT_THAT(selection.BoundingBox(), IsBox({0, 0, 0}, {10, 20, 30}));
  EXPECT_EQ(selection.GetDocument(), part.Doc());

  TestView view;
  view.Highlight(selection);
  const auto lines = view.Calls(HWxPrimitive::kLines);
  size_t segments = 0;
  // Two points make a segment, so the twelve edges of a box need 24 points, over however many
  // calls they are spread.
  for (const auto& call : lines) segments += call.points.size() / 2;
  EXPECT_EQ(segments, 12u);
  EXPECT_THAT(view.target.Bounds(), IsBox({0, 0, 0}, {10, 20, 30}));

  // The occurrence is known only to a selection made from the browser.
  WNxOccurrencePath occurrence;
  EXPECT_FALSE(selection.GetOccurrence(occurrence));
  const QLxAbsPath* const browser = selection.HierPath<QLxAbsPath>();
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->Entry()->Subject(), placed);
}

TEST_F(CachedSceneNodeSelection, FindsItsNodeFromTheBrowserWhenAskedForTheScenePath) {
  const GJxCachedGraphicsSceneNodeSelection selection(BrowserPath(), {placed->GetId()});
  // The node is not looked up on construction. Asking for the scene path below finds it, and from
  // then on GetSceneNode returns it, even on this const selection.
  EXPECT_FALSE(selection.GetSceneNode());
  EXPECT_EQ(selection.GetDocument(), part.Doc());

  const GJxScenePath* const path = selection.HierPath<GJxScenePath>();
  ASSERT_TRUE(path);
  EXPECT_EQ(path->Top(), CachePath().Top());
  EXPECT_EQ(selection.GetSceneNode(), path->Top());
  WNxOccurrencePath occurrence;
  ASSERT_TRUE(selection.GetOccurrence(occurrence));
  EXPECT_EQ(occurrence, WNxOccurrencePath{placed});
}

TEST_F(CachedSceneNodeSelection, HasNoScenePathForAnOccurrenceThatTheCachedSceneLacks) {
  const GJxCachedGraphicsSceneNodeSelection selection(BrowserPath(), {9999});
  EXPECT_FALSE(selection.HierPath<GJxScenePath>());
  EXPECT_FALSE(selection.GetSceneNode());
  EXPECT_TRUE(selection.BoundingBox().IsEmpty());
  TestView view;
  // A fresh selection that was never asked for its scene path, so highlighting has to cope with
  // the missing node by itself.
  GJxCachedGraphicsSceneNodeSelection drawn(BrowserPath(), {9999});
  view.Highlight(drawn);
  EXPECT_TRUE(view.Calls(HWxPrimitive::kLines).empty());
}

}  // namespace
