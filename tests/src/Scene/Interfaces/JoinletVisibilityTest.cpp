/*
 * Exercises the functions that hide and show the glyphs of matched interfaces in an assembly,
 * called directly rather than through events. It starts with the guard that switches such changes
 * off, then uses a part with one peg placed three times. Making a match already hides its glyphs,
 * so tests that need an unmarked start make it under a guard or clear the marks first. The later
 * tests cover editing an occurrence in place, where a mark may be present without being in force,
 * and a migration that drops hiding attributes from scenes being read.
 */
#include <optional>

#include <gtest/gtest.h>

#include "host/Database/ZObSegmentMigrator.h"
#include "host/Kernel/Assemblies/OZxManageCompInterface.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneVisitor.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxUtil.h"
#include "src/Scene/Interfaces/KQxjoinletVisibility.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using Guard = DisableInterfaceGlyphAttrModifications;

// The state is shared by all guards, so the end of a nested one must not switch changes back on
// while another is alive.
TEST(DisableGlyphModifications, AnInnerGuardThatEndsKeepsTheOuterOneInForce) {
  EXPECT_FALSE(Guard::DisableGlyphModifications());
  {
    const Guard outer;
    EXPECT_TRUE(Guard::DisableGlyphModifications());
    { const Guard inner; }
    EXPECT_TRUE(Guard::DisableGlyphModifications());
  }
  EXPECT_FALSE(Guard::DisableGlyphModifications());
}

TEST(DisableGlyphModifications, GuardsThatEndOutOfOrderStillEndDisabledOff) {
  // `std::optional` lets the outer guard end first, which plain scopes cannot do. A guard that
  // saved and restored a flag would fail here: ending `outer` would restore false too early, and
  // ending `inner` would then restore true for good.
  std::optional<Guard> outer(std::in_place), inner(std::in_place);
  outer.reset();
  EXPECT_TRUE(Guard::DisableGlyphModifications());
  inner.reset();
  EXPECT_FALSE(Guard::DisableGlyphModifications());
}

const WNxInterfaceId kPeg{HBxGUID::FromName("Peg")};

/// The block with an interface on its top, placed three times in a row, and a match of the first two.
struct InterfaceGlyphs : testing::Test {
  /// Where the glyphs of interfaces are drawn in the assembly, in the order of drawing.
  std::vector<OgmPoint3d> Drawn(const TestAssembly* in = nullptr) const {
    TestView view;
    // Renders the assembly passed in, or the fixture's own when there is none. The same glyph can
    // so be looked at from an assembly further up.
    GJxRenderScene(*(in ? *in : assembly)->GetSceneRoot(), view.context);
    std::vector<OgmPoint3d> points;
    for (const auto& call : view.Calls(HWxPrimitive::kMarkers)) {
      if (call.markerSymbol == KQxCompInterfaceNode::c_glyphIndex[16]) points.push_back(call.points.front());
    }
    return points;
  }
  // Picks the block's top through both instances, ties the two faces with an insert constraint and
  // lets the arbitrator name that constraint. All of it happens in one edit.
  ZObRef<WNxAtomicInterfaceArbitrator> Match(const ZObRef<WNxComponentInstance>& a,
                                             const ZObRef<WNxComponentInstance>& b) const {
    ZObRef<WNxAtomicInterfaceArbitrator> arbitrator;
    assembly.Edit([&] {
      const auto fragment = assembly.Fragment();
      const auto top = [&](const ZObRef<WNxComponentInstance>& instance) {
        return WNxGeomUtil::MakeFace(fragment, WNxGeomUtil::Picked({instance}, part.Part(), block.Top()));
      };
      const auto insert = fragment->New<WNxAssyConstraint>(WNxAssyConstraint::Type::kInsert, top(a), top(b));
      arbitrator =
          fragment->New<WNxAtomicInterfaceArbitrator>(WNxInterfaceKey{{a}, kPeg}, WNxInterfaceKey{{b}, kPeg}, insert);
    });
    return arbitrator;
  }
  ZObRef<KQxComponentNode> AssemblyNode() const { return SceneOf<KQxComponentNode>(assembly.Assembly()); }

  TestPart part;
  TestBlock block = part.AddBlock(10, 20, 30);
  // Made while the fixture is being built, after the block and before the assembly places the
  // part.
  ZObRef<WNxCompInterfaceDef> peg = [this] {
    ZObRef<WNxCompInterfaceDef> made;
    part.Edit([&] { made = part.Fragment()->New<WNxCompInterfaceDef>(kPeg, 0, OgmPoint3d(5, 10, 30)); });
    return made;
  }();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> first = assembly.Place(part);
  ZObRef<WNxComponentInstance> second = assembly.Place(part, {50, 0, 0});
  ZObRef<WNxComponentInstance> third = assembly.Place(part, {100, 0, 0});
};

TEST_F(InterfaceGlyphs, MatchingTwoInterfacesHidesTheirGlyphsButNotThatOfAThirdOccurrence) {
  ASSERT_EQ(Drawn().size(), 3u);
  const auto arbitrator = Match(first, second);
  // The marks are there already from making the match, and the call still answers true.
  EXPECT_TRUE(KQxjoinletVisibility::AddOccurrenceAttrsOnGlyphs(arbitrator));
  EXPECT_THAT(Drawn(), testing::ElementsAre(IsPoint({105, 10, 30})));

  // A second time adds nothing, and taking the match away shows all three again.
  EXPECT_TRUE(KQxjoinletVisibility::SetOccurrenceAttrsOnGlyphs(arbitrator, false));
  EXPECT_EQ(AssemblyNode()->FindAttributes<KQxInterfaceNeverVisibleAttr>().size(), 2u);
  // Takes the marks away but leaves the arbitrator in the assembly, which is why the reset below
  // can find the match again.
  EXPECT_TRUE(KQxjoinletVisibility::RemoveOccurrenceAttrsOnGlyphs(arbitrator));
  EXPECT_EQ(Drawn().size(), 3u);

  // Works from the matches in the assembly, not from marks: none are left at this point, yet the
  // two glyphs are hidden again.
  KQxjoinletVisibility::ResetAllOccurrenceAttrsOnGlyphs(assembly.Assembly());
  EXPECT_EQ(Drawn().size(), 1u);
  EXPECT_TRUE(KQxjoinletVisibility::RemoveAllOccAttrsOnGlyphs(assembly.Assembly()));
  EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(InterfaceGlyphs, RemovingTheDefinitionTakesItsGlyphOutOfEveryOccurrence) {
  ASSERT_EQ(Drawn().size(), 3u);
  // The edit is in the part alone. The three occurrences show the part's one glyph, so all three
  // drawings go together, and come back together on undo.
  part.Edit([&] { ZOb::Delete(peg); });
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FALSE(KQxCompInterfaceNode::Of(peg));

  TestDocument::Undo();
  EXPECT_EQ(Drawn().size(), 3u);
  TestDocument::Redo();
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(InterfaceGlyphs, AGuardLeavesTheGlyphsAsTheyAre) {
  ZObRef<WNxAtomicInterfaceArbitrator> arbitrator;
  {
    // Also what the document's observer does as the match is made.
    const DisableInterfaceGlyphAttrModifications guard;
    arbitrator = Match(first, second);
    // True even under the guard, so the answer does not tell whether a mark was set; the three
    // glyphs still drawn do.
    EXPECT_TRUE(KQxjoinletVisibility::AddOccurrenceAttrsOnGlyphs(arbitrator));
    EXPECT_EQ(Drawn().size(), 3u);
  }
  // The guard has put nothing aside for later, so the marks appear only with this new call.
  EXPECT_TRUE(KQxjoinletVisibility::AddOccurrenceAttrsOnGlyphs(arbitrator));
  EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(InterfaceGlyphs, AGlyphIsConsumedOnlyWhereAMatchUsesIt) {
  Match(first, second);
  KQxjoinletVisibility::ResetAllOccurrenceAttrsOnGlyphs(assembly.Assembly());
  GJxScenePath used, free;
  // The path leads to the glyph of that key in that occurrence. The first occurrence is matched
  // and the third is not, though both show the same peg.
  KQxjoinletVisibility::SetPathFromKey({{first}, kPeg}, used);
  KQxjoinletVisibility::SetPathFromKey({{third}, kPeg}, free);
  ASSERT_FALSE(used.IsEmpty());
  EXPECT_TRUE(KQxjoinletVisibility::IsInterfaceDefConsumed(used));
  EXPECT_FALSE(KQxjoinletVisibility::IsInterfaceDefConsumed(free));
  // What is not an interface glyph counts as used.
  EXPECT_TRUE(KQxjoinletVisibility::IsInterfaceDefConsumed(free.Trimmed(1)));

  GJxScenePath none;
  // No interface has this id, so the path stays empty.
  KQxjoinletVisibility::SetPathFromKey({{third}, WNxInterfaceId{HBxGUID::FromName("Other")}}, none);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_TRUE(KQxjoinletVisibility::HasInterfaces(first));
  EXPECT_FALSE(KQxjoinletVisibility::HasInterfaces(nullptr));
  EXPECT_EQ(KQxjoinletVisibility::GetTargetComponentNode(assembly), AssemblyNode());
  // A part document gives no target node, as the marks belong to an assembly.
  EXPECT_FALSE(KQxjoinletVisibility::GetTargetComponentNode(part));
}

TEST_F(InterfaceGlyphs, AnArbitratorWithoutAGlyphForItsFirstKeyHidesThatOfItsSecond) {
  ZObRef<WNxAtomicInterfaceArbitrator> arbitrator;
  const auto matched = Match(first, second);
  assembly.Edit([&] {
    // Only the second key has a glyph. The shared constraint saves making another one.
    arbitrator = assembly.Fragment()->New<WNxAtomicInterfaceArbitrator>(
        WNxInterfaceKey{{first}, WNxInterfaceId{HBxGUID::FromName("Other")}}, WNxInterfaceKey{{third}, kPeg},
        matched->GetAssyConstraint());
  });
  // Clears the first match's marks, so all three glyphs are in view before the call under test.
  KQxjoinletVisibility::RemoveOccurrenceAttrsOnGlyphs(matched);
  EXPECT_TRUE(KQxjoinletVisibility::SetOccurrenceAttrsOnGlyphs(arbitrator, false));
  // The third peg is hidden by the second key, while the first and second stay. The missing glyph
  // of the first key does not stop the call or make it answer false.
  EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(InterfaceGlyphs, WhileTheUserEditsAnOccurrenceInPlaceItsUsedGlyphStaysInView) {
  const auto arbitrator = [&] {
    // Lives until the lambda returns, so the match is handed back without marks and the call
    // during the edit in place is the first to set them.
    const DisableInterfaceGlyphAttrModifications guard;
    return Match(first, second);
  }();
  assembly.EditInPlace({first});
  EXPECT_TRUE(KQxjoinletVisibility::AddOccurrenceAttrsOnGlyphs(arbitrator));
  assembly.EditInPlace({});
  const auto hidden = AssemblyNode()->FindAttributes<KQxInterfaceNeverVisibleAttr>();
  ASSERT_EQ(hidden.size(), 2u);
  // The glyph in the occurrence being edited is not used, the other is.
  EXPECT_NE(hidden[0]->IsUsed(), hidden[1]->IsUsed());
  // The edit in place has ended by now, yet the mark set during it stays out of use: the first and
  // third pegs are drawn, the second is hidden.
  EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(InterfaceGlyphs, AGlyphThatAnEditInPlaceShowsStaysHiddenWhereTheEditDoesNotReach) {
  TestAssembly top;
  // The whole assembly is lifted by 200, so a peg at {105, 10, 30} appears at {105, 10, 230} from
  // `top`.
  top.Place(assembly, {0, 0, 200});
  const auto arbitrator = [&] {
    const DisableInterfaceGlyphAttrModifications guard;
    return Match(first, second);
  }();
  assembly.EditInPlace({first});
  EXPECT_TRUE(KQxjoinletVisibility::AddOccurrenceAttrsOnGlyphs(arbitrator));
  // The assembly's window shows the edited occurrence's glyph; the assembly that holds it is not being edited.
  EXPECT_THAT(Drawn(), testing::UnorderedElementsAre(IsPoint({5, 10, 30}), IsPoint({105, 10, 30})));
  EXPECT_THAT(Drawn(&top), testing::ElementsAre(IsPoint({105, 10, 230})));
  assembly.EditInPlace({});
  // Once the edit ends, `top` shows the first occurrence's peg too, and only the second stays
  // hidden.
  EXPECT_EQ(Drawn(&top).size(), 2u);
}

TEST_F(InterfaceGlyphs, ReadingAnOlderSceneDropsTheHidingOfInterfacesInForce) {
  const auto glyph = KQxCompInterfaceNode::Of(peg);
  ASSERT_TRUE(glyph);
  // Answers how many of the glyph's hiding attributes are left of those it had.
  const auto migrate = [&] {
    // Two attributes, so that a migrator which removed just one would be noticed.
    for (int i = 0; i < 2; ++i) glyph->PushAttribute(ZObNew<KQxInterfaceVisibilityAttr>(glyph->Segment(), false, 9));
    const size_t had = glyph->FindAttributes<KQxInterfaceVisibilityAttr>().size();
    ZObRestoreContext restore;
    restore.Queue(u"KQxCompInterfaceNodeVisibilityAttrMigrator", glyph);
    // The assembly's scene root is not an interface glyph; queueing it checks that the run still
    // succeeds with such an object.
    restore.Queue(u"KQxCompInterfaceNodeVisibilityAttrMigrator", assembly->GetSceneRoot());
    EXPECT_OK(restore.RunMigrators());
    return std::pair(glyph->FindAttributes<KQxInterfaceVisibilityAttr>().size(), had);
  };
  // The pairs read as attributes left, then attributes before: here both are dropped.
  EXPECT_EQ(migrate(), std::pair(size_t{0}, size_t{2}));
  {
    // With this setting on, the migrator leaves the attributes alone.
    const HBxScopedValue readOnly(HBxSettings::Get().readOnlyServer, true);
    EXPECT_EQ(migrate(), std::pair(size_t{2}, size_t{2}));
  }
  // Removes the two left over from the run above, which would otherwise add to the next count.
  // After that, suppressing the peg adds one attribute and `migrate` two, which makes 3.
  glyph->GetAttributeStack()->RemoveAll<KQxInterfaceVisibilityAttr>();
  part.Edit(
      [&] { ASSERT_OK(GetInterface<OZxManageCompInterface>(part->GetZObDb())->SetSuppressed(kPeg, true, false)); });
  // Its suppression hides it as well.
  EXPECT_EQ(migrate(), std::pair(size_t{3}, size_t{3}));
}

}  // namespace
