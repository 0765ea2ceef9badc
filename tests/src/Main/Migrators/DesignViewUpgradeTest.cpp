#include <gmock/gmock.h>

#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"
#include "tests/Support/TestAssembly.h"

namespace {

using Modifiers = ZObRefVect<ZPxDesignViewModifier>;

/// The block placed once, in an assembly with a view of older files that is being upgraded.
struct DesignViewUpgrade : testing::Test {
  DesignViewUpgrade() {
    assembly.Edit([&] {
      const auto red = ZObNew<ZPxRenderingStyle>(assembly.Segment(), u"Red", HWxMaterial(HWxColor{1, 0, 0}));
      assembly->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection)->AddStyle(red);
      EXPECT_OK(assembly->GetDesignViewMgr()->AddDesignView(u"Old", view));
    });
    before = view->GetModifiers();
  }

  /// Shows the block's body, or, without a body, reaches no node, as a file of an older release may hold.
  ZObRef<KQxDVNodeVisibilityModifier> NodeModifier(const ZObRef<WNxBody>& of) const {
    return of ? ZObNew<KQxDVNodeVisibilityModifier>(view->Segment(), of, WNxOccurrencePath{placed})
              : ZObNew<KQxDVNodeVisibilityModifier>(view->Segment());
  }
  ZObRef<ZPxDesignViewModifier> Group(const Modifiers& children) const {
    return ZObNew<ZPxDesignViewGroupModifier>(view->Segment(), children);
  }
  ZObRef<KQxDVOccColorModifier> Red() const {
    const auto color = ZObNew<KQxDVOccColorModifier>(view->Segment(), WNxOccurrencePath{placed}.MakePassiveOccPath());
    color->SetColor(u"Red");
    return color;
  }

  /// Adds the modifiers to the view, and runs the migrator over it as the loading of the file would.
  void Upgrade(std::u16string_view migrator, const std::function<Modifiers()>& make) const {
    assembly.Edit([&] {
      for (const auto& modifier : make()) EXPECT_OK(view->AddModifier(modifier));
      ZObSegmentMigrationContextZObRef context(view->Segment());
      context.Add(view);
      ZObRestoreContext restore;
      const ZObSegmentMigrator* const found = ZObSegmentMigrator::Find(migrator);
      ASSERT_TRUE(found);
      EXPECT_OK(found->Migrate(context, restore));
    });
  }
  /// What the view holds besides the modifiers that every view is made with.
  Modifiers Added() const {
    Modifiers added = view->GetModifiers();
    std::erase_if(added, [&](const auto& modifier) { return std::ranges::count(before, modifier) > 0; });
    return added;
  }
  bool Valid() const { return view->IsFlagOn(ZPxDesignView::kColorModifiersValid); }

  TestPart part;
  ZObRef<WNxBody> body = part.AddBlock().Body();
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> placed = assembly.Place(part);
  ZObRef<ZPxDesignView> view;
  Modifiers before;
};

TEST_F(DesignViewUpgrade, AViewWhoseModifiersAllReachTheirNodesIsLeftAlone) {
  Modifiers made;
  Upgrade(u"KQxTestNodeVisibilityModifierValidityMigrator", [&] {
    return made = {NodeModifier(body), Group({NodeModifier(body), Red()})};
  });
  EXPECT_TRUE(Valid());
  EXPECT_EQ(Added(), made);
}

TEST_F(DesignViewUpgrade, AModifierThatReachesNoNodeMarksTheViewAndStays) {
  Modifiers made;
  Upgrade(u"KQxTestNodeVisibilityModifierValidityMigrator", [&] {
    return made = {NodeModifier(body), NodeModifier({})};
  });
  EXPECT_FALSE(Valid());
  EXPECT_EQ(Added(), made);
}

// Each row gives the children of the first modifier that the view gets; the second modifier reaches no node either,
// but is not looked at once the first has gone.
TEST_F(DesignViewUpgrade, AModifierWithAChildThatReachesNoNodeGoesOnceWithItsChildren) {
  ZObRef<ZPxDesignViewModifier> failing, later;
  ZObRef<KQxDVNodeVisibilityModifier> lost;
  Upgrade(u"KQxTestNodeVisibilityModifierValidityMigrator", [&] {
    lost = NodeModifier({});
    // Two children that fail, one of them in a group of its own.
    failing = Group({NodeModifier(body), lost, Group({NodeModifier({})})});
    later = NodeModifier({});
    return Modifiers{failing, later};
  });
  EXPECT_FALSE(Valid());
  EXPECT_FALSE(failing);
  EXPECT_FALSE(lost);
  EXPECT_EQ(Added(), Modifiers{later});
}

TEST_F(DesignViewUpgrade, AFailureDeepInAGroupTakesTheOuterModifier) {
  ZObRef<ZPxDesignViewModifier> outer, kept;
  Upgrade(u"KQxTestNodeVisibilityModifierValidityMigrator", [&] {
    kept = NodeModifier(body);
    outer = Group({Group({Group({NodeModifier({})})})});
    return Modifiers{kept, outer};
  });
  EXPECT_FALSE(Valid());
  EXPECT_FALSE(outer);
  EXPECT_EQ(Added(), Modifiers{kept});
}

TEST_F(DesignViewUpgrade, ColourModifiersBecomeTheAssemblysOwnAndNothingElseChanges) {
  ZObRef<KQxDVOccColorModifier> plain, marked, grouped;
  Modifiers made;
  uint32_t plainFlags = 0, markedFlags = 0;
  Upgrade(u"KQxAssemblyColorModifierPriorityMigrator", [&] {
    plain = Red();
    marked = Red();
    marked->SetFlag(KQxDVOccColorModifier::kExplicitAssmOverride, true);
    plainFlags = plain->GetFlags();
    markedFlags = marked->GetFlags();
    grouped = Red();
    return made = {plain, marked, NodeModifier(body), Group({grouped})};
  });
  EXPECT_EQ(plain->GetFlags(), plainFlags | KQxDVOccColorModifier::kExplicitAssmOverride);
  EXPECT_EQ(marked->GetFlags(), markedFlags);
  // Only the view's own list is upgraded.
  EXPECT_FALSE(grouped->IsFlagOn(KQxDVOccColorModifier::kExplicitAssmOverride));
  EXPECT_EQ(Added(), made);
  EXPECT_TRUE(Valid());
}

}  // namespace
