#include <gmock/gmock.h>

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "tests/Support/Pick.h"
#include "tests/Support/TestAssembly.h"

namespace {

/// The block placed twice; the view hides the block's body in its first occurrence.
struct OccurrenceNodeOverrides : testing::Test {
  OccurrenceNodeOverrides() {
    assembly.Edit([&] {
      hide = ZObNew<KQxDVNodeVisibilityModifier>(Active()->Segment(), body, WNxOccurrencePath{first});
      hide->SetVisible(Active(), false);
      EXPECT_OK(Active()->AddModifier(hide));
    });
  }

  ZObRef<ZPxDesignView> Active() const { return assembly->GetDesignViewMgr()->GetActiveDesignView(); }
  bool IsSolidAt(double x) const { return static_cast<bool>(Pick(assembly, {x, 10, 60}, {0, 0, -1})); }
  WNxPassiveOccPath FirstPath() const { return WNxOccurrencePath{first}.MakePassiveOccPath(); }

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

  assembly.Edit([&] {
    // Another occurrence, or another node, has no such override.
    EXPECT_FALSE(KQxDesignViewUtil::ChangeOccDVNodeVisibilityState(
        assembly, second, WNxOccurrencePath{second}.MakePassiveOccPath(), body->GetNodeId(), true));
    EXPECT_FALSE(
        KQxDesignViewUtil::ChangeOccDVNodeVisibilityState(assembly, first, FirstPath(), body->GetNodeId() + 1, true));
    EXPECT_TRUE(
        KQxDesignViewUtil::ChangeOccDVNodeVisibilityState(assembly, first, FirstPath(), body->GetNodeId(), true));
  });
  EXPECT_TRUE(hide->IsVisible());

  assembly.Edit(
      [&] { KQxDesignViewUtil::RemoveAssociatedDVAttributes(assembly, first, FirstPath(), body->GetNodeId()); });
  EXPECT_FALSE(hide.IsLoaded());
}

}  // namespace
