/*
 * Checks the view-wide rules that show or hide work geometry by category, and the paths exempted
 * from them. A visibility request creates a rule in the active view; exception paths can then be
 * added to it and cleared, all or by root. The other tests lift and restore the rule for origin
 * geometry, and ask for the visibility of single entities while such a rule is in force.
 */
#include <gmock/gmock.h>

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureVisRequest.h"
#include "tests/Support/TestPart.h"

namespace {

using Kind = KQxWorkFeatureVisRequest::EWorkFeatureType;
using testing::ElementsAre;
using testing::IsEmpty;

struct WorkGeometryExceptions : testing::Test {
  ZObRef<ZPxDesignView> Active() const { return part->GetDesignViewMgr()->GetActiveDesignView(); }
  // The exceptions are read from the rule's cached attribute. The list is empty both when there is
  // no rule for the kind and when the rule has no exceptions.
  std::vector<GJxScenePath> ExceptionsOf(Kind kind) const {
    const auto rule = KQxWorkFeatureVisRequest::GetModifierOfType(Active(), kind);
    return rule && rule->GetCachedAttribute() ? rule->GetCachedAttribute()->GetExceptionPaths()
                                              : std::vector<GJxScenePath>();
  }

  // The part comes first because the path below is built from its component node.
  TestPart part;
  GJxScenePath component{GJxScenePath::Node(KQxSceneNodeUtil::GetCompNodeOf(part))};
};

TEST_F(WorkGeometryExceptions, APathIsSparedOnlyByARuleOfItsCategory) {
  part.Edit([&] {
    // No rule for user work planes exists yet, so there is nothing to hold the exception and the
    // call returns false.
    EXPECT_FALSE(KQxDesignViewUtil::AddWorkGeomVisExceptionPath(Kind::eUserWorkPlanes, Active(), component, false));
  });
  ASSERT_OK(part.Run(KQxWorkFeatureVisRequest(Kind::eUserWorkPlanes, false)));
  part.Edit([&] {
    EXPECT_TRUE(KQxDesignViewUtil::AddWorkGeomVisExceptionPath(Kind::eUserWorkPlanes, Active(), component, false));
    // The rule made above covers planes only, so an exception for axes is refused although the
    // path is the same.
    EXPECT_FALSE(KQxDesignViewUtil::AddWorkGeomVisExceptionPath(Kind::eUserWorkAxes, Active(), component, false));
  });
  EXPECT_THAT(ExceptionsOf(Kind::eUserWorkPlanes), ElementsAre(component));

  // This path starts at a plane's node and not at the component, so clearing by this root must
  // leave the stored exception alone.
  const GJxScenePath elsewhere{GJxScenePath::Node(GJxSceneTagMap::Get().GetScene<KQxWorkplaneNode>(part.XYPlane()))};
  part.Edit([&] {
    KQxDesignViewUtil::ClearWorkGeomVisExceptionPathWithRootPath(Kind::eUserWorkPlanes, Active(), &elsewhere);
  });
  EXPECT_THAT(ExceptionsOf(Kind::eUserWorkPlanes), ElementsAre(component));
  // Clearing without a root removes the remaining exception.
  part.Edit([&] { KQxDesignViewUtil::ClearWorkGeomVisExceptionPath(Kind::eUserWorkPlanes, Active()); });
  EXPECT_THAT(ExceptionsOf(Kind::eUserWorkPlanes), IsEmpty());
}

TEST_F(WorkGeometryExceptions, TheOriginOverrideIsLiftedOnce) {
  ASSERT_OK(part.Run(KQxWorkFeatureVisRequest(Kind::eAllOrigin, false)));
  part.Edit([&] {
    // The first call finds the override and lifts it, the second finds none left, and the restore
    // succeeds because it follows a removal.
    EXPECT_TRUE(KQxDesignViewUtil::RemoveOriginWorkGeometryGlobalVisibilityOverride(part));
    EXPECT_FALSE(KQxDesignViewUtil::RemoveOriginWorkGeometryGlobalVisibilityOverride(part));
    EXPECT_TRUE(KQxDesignViewUtil::RestoreOriginWorkGeometryGlobalVisibilityOverride(part));
  });
}

TEST_F(WorkGeometryExceptions, OriginPlanesKeepTheirOwnVisibilityAndFeaturesAreAlwaysVisible) {
  const auto plane = part.XYPlane();
  ASSERT_TRUE(plane);
  // The origin's planes answer with their own visibility, rules or not.
  ASSERT_OK(part.Run(KQxWorkFeatureVisRequest(Kind::eAllOrigin, false)));
  // The expected value is read from the plane itself, so the check holds whether the plane is
  // shown or hidden by default.
  EXPECT_EQ(KQxDesignViewUtil::IsEntityVisible(part, {}, plane, Active(), false), plane->IsVisible());
  // A feature is of no kind that views show or hide.
  EXPECT_TRUE(KQxDesignViewUtil::IsEntityVisible(part, {}, part.AddBlock().feature, Active(), false));
}

}  // namespace
