/*
 * Checks design view overrides that apply to a node within one occurrence of an assembly. The
 * fixture places one block twice and hides its body in the first occurrence only, so both
 * occurrences share the body but differ in their paths. The tests change and remove that override
 * by path and node identifier, select overrides with filters passed to a collector or visitor, and
 * check when an override without a node still counts as valid.
 */
#include <gmock/gmock.h>

#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVNodeColorModifier.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "tests/Support/Pick.h"
#include "tests/Support/TestAssembly.h"

namespace {

/// The block placed twice; the view hides the block's body in its first occurrence.
struct OccurrenceNodeOverrides : testing::Test {
  OccurrenceNodeOverrides() {
    assembly.Edit([&] {
      // The path names the first occurrence, which limits the override to that placement although
      // the body belongs to both.
      hide = ZObNew<KQxDVNodeVisibilityModifier>(Active()->Segment(), body, WNxOccurrencePath{first});
      hide->SetVisible(Active(), false);
      EXPECT_OK(Active()->AddModifier(hide));
    });
  }

  ZObRef<ZPxDesignView> Active() const { return assembly->GetDesignViewMgr()->GetActiveDesignView(); }
  // Casts a ray straight down from height 60 and reports whether it hits something. With the
  // second block moved by 50, x = 5 tests the first block and x = 55 the same spot on the second.
  bool IsSolidAt(double x) const { return static_cast<bool>(Pick(assembly, {x, 10, 60}, {0, 0, -1})); }
  WNxPassiveOccPath FirstPath() const { return WNxOccurrencePath{first}.MakePassiveOccPath(); }

  // The order of these members matters: the body comes from the part, and both placements need the
  // part and the assembly to exist.
  TestPart part;
  ZObRef<WNxBody> body = part.AddBlock().Body();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> first = assembly.Place(part);
  ZObRef<WNxComponentInstance> second = assembly.Place(part, {50, 0, 0});
  ZObRef<KQxDVNodeVisibilityModifier> hide;
};

TEST_F(OccurrenceNodeOverrides, AnOverrideOfABodyInOneOccurrenceChangesAndGoes) {
  EXPECT_FALSE(IsSolidAt(5));
  EXPECT_TRUE(IsSolidAt(55));

  // Path and node identifier must both match: the first call has the right node in the wrong
  // occurrence, the second the right occurrence with an identifier one too high. Only the third
  // finds the override.
  assembly.Edit([&] {
    // Another occurrence, or another node, has no such override.
    EXPECT_FALSE(KQxDesignViewUtil::ChangeOccDVNodeVisibilityState(
        assembly, second, WNxOccurrencePath{second}.MakePassiveOccPath(), body->GetNodeId(), true));
    EXPECT_FALSE(
        KQxDesignViewUtil::ChangeOccDVNodeVisibilityState(assembly, first, FirstPath(), body->GetNodeId() + 1, true));
    EXPECT_TRUE(
        KQxDesignViewUtil::ChangeOccDVNodeVisibilityState(assembly, first, FirstPath(), body->GetNodeId(), true));
  });
  // The existing modifier itself was changed, so the reference kept by the fixture shows the new
  // state.
  EXPECT_TRUE(hide->IsVisible());

  assembly.Edit(
      [&] { KQxDesignViewUtil::RemoveAssociatedDVAttributes(assembly, first, FirstPath(), body->GetNodeId()); });
  // Removal takes the modifier out of the document, and the reference kept by the fixture no
  // longer resolves to a loaded object.
  EXPECT_FALSE(hide.IsLoaded());
}

TEST_F(OccurrenceNodeOverrides, FiltersOfNodeOverridesChooseByPlaceAndNode) {
  ZObRef<KQxDVNodeColorModifier> color;
  ZObRef<KQxDVOccVisibilityModifier> whole;
  // The view now holds three overrides: a node visibility and a whole occurrence visibility on the
  // first occurrence, and a node colour on the second. Each filter has to pick from this mix.
  assembly.Edit([&] {
    color = ZObNew<KQxDVNodeColorModifier>(Active()->Segment(), body, WNxOccurrencePath{second});
    EXPECT_OK(Active()->AddModifier(color));
    whole = ZObNew<KQxDVOccVisibilityModifier>(Active()->Segment(), FirstPath());
    EXPECT_OK(Active()->AddModifier(whole));
  });
  using Modifiers = ZObRefVect<ZPxDesignViewModifier>;
  // Sends a collector through the active view and returns the modifiers that the filter accepted.
  const auto collect = [&](const ZPxDesignViewModifierFilter& filter) {
    KQxDVModifierCollector collector(filter);
    Active()->Accept(collector);
    return collector.GetModifiers();
  };
  GJxScenePath hidden, colored;
  // The two scene paths end at the same body node but pass through different instance nodes, which
  // the filters below depend on.
  ASSERT_TRUE(hide->GetScenePath(*assembly, hidden));
  ASSERT_TRUE(color->GetScenePath(*assembly, colored));

  // Below the first occurrence's node lies the hidden body alone: the override of the whole occurrence is no node's.
  // The body's own node is shared by both occurrences.
  EXPECT_EQ(collect(KQx3daDVAllVisibilityFilter(assembly, hidden.FindLast<ZJxComponentInstanceNode>())),
            Modifiers{hide});
  // The second occurrence holds only a colour override, so a visibility filter finds nothing
  // there.
  EXPECT_EQ(collect(KQx3daDVAllVisibilityFilter(assembly, colored.FindLast<ZJxComponentInstanceNode>())), Modifiers{});
  // The path comes from the second occurrence, yet its top is the shared body node, so the
  // override in the first occurrence is found.
  EXPECT_EQ(collect(KQx3daDVAllVisibilityFilter(assembly, colored.Top())), Modifiers{hide});
  // Without a document the filter matches nothing, even for the hidden body's node.
  EXPECT_EQ(collect(KQx3daDVAllVisibilityFilter(nullptr, hidden.Top())), Modifiers{});

  // On the way to the hidden body, and not beside it or above it.
  EXPECT_EQ(collect(KQx3daDVExactVisibilityFilter(assembly, hidden)), Modifiers{hide});
  EXPECT_EQ(collect(KQx3daDVExactVisibilityFilter(assembly, hidden.Trimmed(1))), Modifiers{});
  EXPECT_EQ(collect(KQx3daDVExactVisibilityFilter(assembly, colored)), Modifiers{});

  // The colour of the body, by its identifier, whichever occurrence it is in; not its visibility.
  EXPECT_EQ(collect(KQxDVBodyColorFilter(body->GetNodeId())), Modifiers{color});
  EXPECT_EQ(collect(KQxDVBodyColorFilter(body->GetNodeId() + 1)), Modifiers{});

  // The visitor stops at the first chosen, and keeps it only when it is a node's visibility.
  const KQx3daDVExactVisibilityFilter exact(assembly, hidden);
  KQx3daDVExactVisibilityVisitor found(exact);
  Active()->Accept(found);
  EXPECT_EQ(found.GetAttrib(), hide);
  // This filter accepts the override of the whole occurrence, which is not a node's visibility, so
  // the visitor ends with no attribute.
  const KQxDVTypeFilter occurrences(ZPxDesignViewModifier::kOccurrenceVisibilityType);
  KQx3daDVExactVisibilityVisitor other(occurrences);
  Active()->Accept(other);
  EXPECT_FALSE(other.GetAttrib());
}

TEST_F(OccurrenceNodeOverrides, ANodeOverrideOfALightWeightDocumentStaysValidWhenItsNodeCannotBeFound) {
  ZObRef<KQxDVNodeVisibilityModifier> visibility;
  ZObRef<KQxDVNodeColorModifier> color;
  assembly.Edit([&] {
    const auto red = ZObNew<ZPxRenderingStyle>(assembly.Segment(), u"Red", HWxMaterial(HWxColor{1, 0, 0}));
    assembly->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection)->AddStyle(red);
    // Both overrides are created with a null node but a valid occurrence path, so the node is the
    // only part that cannot be found.
    visibility = ZObNew<KQxDVNodeVisibilityModifier>(Active()->Segment(), ZObRef<WNxNode>(), WNxOccurrencePath{first});
    color = ZObNew<KQxDVNodeColorModifier>(Active()->Segment(), ZObRef<WNxNode>(), WNxOccurrencePath{first});
    color->SetColor(u"Red");
  });
  // The same overrides are checked in both states: invalid in the first pass, with the flag false,
  // and valid in the second, with it true.
  for (const bool lightWeight : {false, true}) {
    SCOPED_TRACE(lightWeight);
    assembly->SetLWResolvedState(lightWeight);
    EXPECT_EQ(visibility->IsValid(*assembly.Doc(), Active()), lightWeight);
    EXPECT_EQ(color->IsValid(*assembly.Doc(), Active()), lightWeight);
    // An occurrence that is gone is gone also there.
    ZObRef<KQxDVNodeVisibilityModifier> elsewhere;
    assembly.Edit([&] {
      elsewhere = ZObNew<KQxDVNodeVisibilityModifier>(Active()->Segment(), ZObRef<WNxNode>(), WNxOccurrencePath{});
      // The identifier is moved 1000 past that of the first occurrence so that the path leads to
      // no occurrence in this assembly.
      elsewhere->SetPassivePath(PJDxPassiveOccPath{FirstPath()[0] + 1000});
    });
    EXPECT_FALSE(elsewhere->IsValid(*assembly.Doc(), Active()));
  }
  assembly->SetLWResolvedState(false);
}

}  // namespace
