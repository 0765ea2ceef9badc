/*
 * Tests the selection of a single occurrence of a rectangular pattern. The fixture builds a part
 * with a block, a hole and a pattern of that hole, finds the browser entry of an occurrence and
 * makes a selection from the entry's path. The tests then follow that selection through its box
 * and drawing, its stored target and back, comparison, refused edits and lookup by node
 * identifier. The fixture's members build on one another, so their order of declaration is the
 * order in which the part is made.
 */
#include "host/Browser/Model/VYxPatternEntries.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/VYxPatternOutline.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Features/VYxFeatureSelection.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

/// A hole in the block, repeated three by three.
struct PatternOccurrence : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
  TestFeature hole = part.AddHole(1, {{2, 2, 0}});
  // Three columns 3 apart along X and three rows 5 apart along Y. Numbers run along X first:
  // occurrence n is in column (n - 1) % 3 and row (n - 1) / 3. For 7 that is column 0 and row 2,
  // which moves the hole from (2, 2) to (2, 12).
  ZObRef<WNxRectangularPattern> pattern = [this] {
    ZObRef<WNxRectangularPattern> made;
    const WNxRectangularLayout grid{{{{{3, 3}, OgmVector3d::kXAxis}, {{3, 5}, OgmVector3d::kYAxis}}}};
    part.Edit([&] { EXPECT_OK(part.Part()->AddFeature(made = part.Fragment()->New<WNxRectangularPattern>(
                                  WNxNodes{hole.feature}, grid))); });
    return made;
  }();
  ZObRef<VYxPartNode> partNode = SceneOf<VYxPartNode>(part.Part());

  /// The browser path of the pattern's entry.
  QLxAbsPath PatternPath() const {
    // A path to a feature ends below the part node.
    const VYxFeatureSelection feature(pattern, GJxScenePath{partNode, partNode}, {});
    // The pointer may be null, in which case the caller gets an empty path. The path is copied on
    // return, while `feature` still exists.
    const auto* const path = feature.HierPath<QLxAbsPath>();
    return path ? *path : QLxAbsPath();
  }
  /// The path of its entry of that occurrence; an empty one when it lists none.
  QLxAbsPath OccurrencePath(uint32_t occurrence) const {
    const QLxAbsPath path = PatternPath();
    // An empty path has no entry to ask for children, so a pattern without an entry ends like a
    // number that is not listed.
    if (!path.Entry()) return {};
    for (const auto& child : path.Entry()->Children(QLxContext(path))) {
      if (child->Kind() == QLxEntryKind::kPatternOccurrence && child->GetIndex() == occurrence) return path.Child(child);
    }
    return {};
  }
  // The path is looked up anew on each call. A number without an entry still gives a selection,
  // but one with an empty path.
  SmartPtr<VYxPatternOccuranceSelection> Browsed(uint32_t occurrence) const {
    return MakeSmart<VYxPatternOccuranceSelection>(pattern, occurrence, OccurrencePath(occurrence));
  }
};

TEST_F(PatternOccurrence, ThePatternEntryListsEachOccurrence) {
  const QLxAbsPath path = PatternPath();
  ASSERT_TRUE(path.Entry());
  EXPECT_EQ(path.Entry()->Kind(), QLxEntryKind::kPattern);
  std::vector<uint32_t> listed;
  for (const auto& child : path.Entry()->Children(QLxContext(path))) {
    if (child->Kind() == QLxEntryKind::kPatternOccurrence) listed.push_back(child->GetIndex());
  }
  // Comparing whole vectors also checks the order, and that no number is missing or listed twice.
  EXPECT_EQ(listed, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(OccurrencePath(7).Entry()->Text(), u"Occurrence7");
}

TEST_F(PatternOccurrence, IsBoxedDrawnAndStoredAtItsOccurrence) {
  const auto seventh = Browsed(7);
  ASSERT_TRUE(seventh->GetPatternOutline());
  EXPECT_EQ(seventh->GetDocument(), part.operator->());
  // Occurrence 7 is centred at (2, 12) and is 1 wide, hence 1.5 to 2.5 in X and 11.5 to 12.5 in Y.
  EXPECT_THAT(seventh->BoundingBox(), IsBox({1.5, 11.5, 0}, {2.5, 12.5, 30}));
  TestView view;
  view.Highlight(*seventh);
  EXPECT_FALSE(view.target.Calls().empty());

  const NZxPathedObject target = seventh->OnTarget();
  EXPECT_EQ(target.Type(), 0x5009400u);
  ASSERT_TRUE(dynamic_cast<const WNxNZxObject*>(target.WNxObj()));
  // The client identifier carries the occurrence number, and the pattern is the node of the
  // object. Both must survive for the selection to be rebuilt below.
  EXPECT_EQ(dynamic_cast<const WNxNZxObject*>(target.WNxObj())->GetClientID(), 7u);
  const auto again = Regenerated<VYxPatternOccuranceSelection>(*seventh);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Occurance(), 7u);
  EXPECT_EQ(again->Pattern(), pattern);
  EXPECT_TRUE(again->IsEqual(*seventh));
  EXPECT_TRUE(again->IsComponentOf(VYxPartSelection(partNode, {partNode})));
}

TEST_F(PatternOccurrence, AStoredOccurrenceThatThePatternNoLongerListsRebuildsToNothing) {
  NZxPathedObject target = Browsed(7)->OnTarget();
  auto object = MakeSmart<WNxNZxObject>(pattern, VYxPatternOccuranceSelection::kObjectType);
  // One past the nine occurrences of the pattern. The path comes from a valid target, so the
  // number alone makes the rebuilding fail.
  object->SetClientID(10);
  EXPECT_FALSE(HBxSelection::Generate(NZxPathedObject(target.Path(), object)));
  // Nor does a target of a feature that is no pattern.
  EXPECT_FALSE(HBxSelection::Generate(NZxPathedObject(
      target.Path(), MakeSmart<WNxNZxObject>(hole.feature, VYxPatternOccuranceSelection::kObjectType))));
}

TEST_F(PatternOccurrence, IsEqualOnlyAtTheSameOccurrenceOfTheSamePattern) {
  EXPECT_TRUE(Browsed(7)->IsEqual(*Browsed(7)));
  EXPECT_FALSE(Browsed(7)->IsEqual(*Browsed(8)));
  // Neither of these finds an outline below a path without a part node; they still differ by their patterns.
  ZObRef<WNxRectangularPattern> other;
  // Two copies, 3 apart, of the same hole. Occurrence 1 exists in both patterns, so the number
  // cannot tell the selections apart.
  const WNxRectangularLayout row{{{{{2, 3}, OgmVector3d::kXAxis}}}};
  part.Edit([&] {
    EXPECT_OK(part.Part()->AddFeature(other = part.Fragment()->New<WNxRectangularPattern>(WNxNodes{hole.feature}, row)));
  });
  const VYxPatternOccuranceSelection first(pattern, 1, GJxScenePath(), {});
  const VYxPatternOccuranceSelection second(other, 1, GJxScenePath(), {});
  ASSERT_FALSE(first.GetPatternOutline());
  ASSERT_FALSE(second.GetPatternOutline());
  EXPECT_FALSE(first.IsEqual(second));
  EXPECT_TRUE(first.IsEqual(VYxPatternOccuranceSelection(pattern, 1, GJxScenePath(), {})));
  EXPECT_TRUE(first.BoundingBox().IsEmpty());
}

TEST_F(PatternOccurrence, RefusesDeletionAndRenamingButAnswersSuccess) {
  const auto seventh = Browsed(7);
  EXPECT_FALSE(seventh->CanDelete());
  EXPECT_FALSE(seventh->CanRename());
  // The request is filled beforehand so that a change to it shows: Delete leaves it as it was,
  // while Rename clears it.
  SmartPtr<ZPxChangeRequest> request = MakeSmart<KQxRenameDesignNodeRequest>(pattern, u"Grid");
  const SmartPtr<ZPxChangeRequest> kept = request;
  EXPECT_OK(seventh->Delete(request));
  EXPECT_EQ(request, kept);
  EXPECT_OK(seventh->Rename(u"Seventh", request));
  EXPECT_FALSE(request);
}

TEST_F(PatternOccurrence, IsFoundByThePatternsNodeIdentifierBelowThePickedNode) {
  const GJxScenePath picked{partNode, partNode};
  const VYxPatternOccuranceSelection byId(pattern->GetNodeId(), 4, picked, {});
  EXPECT_EQ(byId.Pattern(), pattern);
  EXPECT_TRUE(byId.GetPatternOutline());
  const VYxPatternOccuranceSelection byPattern(pattern, 4, picked, {});
  EXPECT_EQ(byPattern.GetPatternOutline(), byId.GetPatternOutline());
  // Occurrence 4 begins the second row, one step of 5 from the hole, so its centre is (2, 7).
  EXPECT_THAT(byPattern.BoundingBox(), IsBox({1.5, 6.5, 0}, {2.5, 7.5, 30}));
}

}  // namespace
