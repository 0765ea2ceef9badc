/*
 * Checks the migration that turns design view overrides placed on a mesh feature into overrides
 * that list the feature's bodies. The fixture builds a part with a solid block, a mesh feature of
 * two bodies and a view; the test adds node overrides, migrates the view and compares what it then
 * holds. Visibility, colour and flags must carry over, while an override on the solid body must
 * remain.
 */
#include <gmock/gmock.h>

#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "src/DesignViews/KQxDVNodeColorModifier.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxMeshDesignViewMigrator.h"
#include "tests/Support/ExpectOk.h"
#include "tests/Support/TestPart.h"

namespace {

/// A part with the block and a mesh feature of two bodies, and a view that overrides nodes of both.
struct MeshDesignViewMigrator : testing::Test {
  MeshDesignViewMigrator() {
    part.Edit([&] {
      // The style is added to the part's local collection so that the colour overrides, which
      // refer to it by name, have a style called Red in the document.
      const auto red = ZObNew<ZPxRenderingStyle>(part.Segment(), u"Red", HWxMaterial(HWxColor{1, 0, 0}));
      part->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection)->AddStyle(red);
      WNxFragment& fragment = *part.Fragment();
      // Both bodies come from the block's shape but are separate nodes, so the migrated overrides
      // must list two identifiers.
      for (int i = 0; i < 2; ++i)
        bodies.push_back(fragment.New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 1.0)));
      mesh = fragment.New<WNxMeshFeature>(bodies);
      // The call fills in the view member, which Add needs for its segment.
      EXPECT_OK(part->GetDesignViewMgr()->AddDesignView(u"V1", view));
    });
  }
  template <class Modifier>
  ZObRef<Modifier> Add(const ZObRef<WNxNode>& node) const {
    ZObRef<Modifier> modifier;
    part.Edit([&] {
      // The modifier is created in the view's own segment and added to the view within the same
      // edit.
      modifier = ZObNew<Modifier>(view->Segment(), node);
      EXPECT_OK(view->AddModifier(modifier));
    });
    return modifier;
  }
  /// The node overrides of the view that are no bodies overrides.
  template <class Modifier, class Bodies>
  ZObRefVect<Modifier> NodeOnly() const {
    ZObRefVect<Modifier> found;
    // The first cast alone would also let through a bodies override that is a kind of Modifier, so
    // the second cast leaves those out.
    for (const auto& modifier : view->GetModifiers())
      if (const auto node = ZObRef<Modifier>::DynamicCast(modifier); node && !ZObRef<Bodies>::DynamicCast(modifier))
        found.push_back(node);
    return found;
  }

  TestPart part;
  TestBlock block = part.AddBlock();
  ZObRefVect<WNxMeshBody> bodies;
  ZObRef<WNxMeshFeature> mesh;
  ZObRef<ZPxDesignView> view;
};

TEST_F(MeshDesignViewMigrator, NodeOverridesOfAMeshFeatureBecomeOverridesOfItsBodies) {
  const auto hide = Add<KQxDVNodeVisibilityModifier>(mesh);
  const auto paint = Add<KQxDVNodeColorModifier>(mesh);
  // The control case: this override sits on the solid body and not on the mesh feature.
  const auto paintBlock = Add<KQxDVNodeColorModifier>(part.Body());
  part.Edit([&] {
    hide->ChangeVisAttribute(false);
    paint->SetColor(u"Red");
    // Two flags are set and kExplicitAssmOverride is left alone, so the checks below can tell
    // copied flags from flags switched on by the migration.
    paint->SetFlag(KQxDVOccColorModifier::kFollows, true);
    paint->SetFlag(KQxDVOccColorModifier::kAsMeshFeature, true);
    paintBlock->SetColor(u"Red");
  });
  EXPECT_TRUE(KQxMeshDesignViewMigrator::IfNeedMigrateDVNodeModifierForMesh(hide));
  // A null modifier is accepted as input and needs no migration.
  EXPECT_FALSE(KQxMeshDesignViewMigrator::IfNeedMigrateDVNodeModifierForMesh({}));

  part.Edit([&] { KQxMeshDesignViewMigrator::MigrateDVNodeModifierForMesh(view); });

  std::vector<uint32_t> ids{bodies[0]->GetNodeId(), bodies[1]->GetNodeId()};
  // The comparison with GetBodyIds is by position, so the expected identifiers are put in
  // ascending order first.
  std::ranges::sort(ids);
  const auto shown = view->FindModifier<KQxDVBodiesVisibilityModifier>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->GetBodyIds(), ids);
  EXPECT_FALSE(shown->IsVisible());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_TRUE((NodeOnly<KQxDVNodeVisibilityModifier, KQxDVBodiesVisibilityModifier>().empty()));

  const auto colour = view->FindModifier<KQxDVBodiesColorModifier>();
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->GetBodyIds(), ids);
  EXPECT_EQ(colour->GetColor(), u"Red");
  EXPECT_TRUE(colour->IsFlagOn(KQxDVOccColorModifier::kFollows));
  EXPECT_TRUE(colour->IsFlagOn(KQxDVOccColorModifier::kAsMeshFeature));
  EXPECT_FALSE(colour->IsFlagOn(KQxDVOccColorModifier::kExplicitAssmOverride));

  // The colour of the block's own body is no mesh feature's, and stays as it was.
  EXPECT_THAT((NodeOnly<KQxDVNodeColorModifier, KQxDVBodiesColorModifier>()), testing::ElementsAre(paintBlock));
}

}  // namespace
