/*
 * Checks the display lists drawn for two triads, the move triad and the 3D sketch triad, along
 * with the functions that recolour, hide or extend them afterwards. Items are found by ids that
 * double as segment and hot zone values, so a test can build a list, update it and look up the
 * same item again. The update functions work in place on a list that a build function has already
 * filled. The expected colours come from the current colour scheme, and the visibility test also
 * needs a view.
 */
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Graphics/ZPxColorScheme.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Scene/Manipulators/KQx3dXfmSceneUtil.h"
#include "tests/src/Scene/Manipulators/ViewingHost.h"

using namespace KQx3dXfmSceneUtil;
using testing::ElementsAre;

namespace {

// Owns one display list, which a test fills through Build or the sketch builder. The list starts
// empty, so one build per test keeps the item counts meaningful.
class MoveTriad : public testing::Test {
 protected:
  // A ZObRef does not free its target, so the list has to be deleted by hand.
  ~MoveTriad() override { ZOb::Delete(list); }

  void Build(bool highlight, EHotZone hotZone, uint32_t segments, double sizeScale = 1.0) {
    BuildDisplayList(list, highlight, hotZone, segments, sizeScale);
  }
  // Dereferences without a check: the id must be in the list and its item must carry a colour.
  const GJxColorMaterialPrimAttr& ColorOf(int32_t id) const {
    return *list->FindItem(id)->FindAttribute<GJxColorMaterialPrimAttr>();
  }

  const ZPxColorScheme& scheme = CurrentColorScheme();
  ZObRef<GJxDisplayList> list = ZObNew<GJxDisplayList>(ZOb::TransientSegment());
};

TEST_F(MoveTriad, HasThirteenItemsNamedByTheirSegments) {
  Build(false, kNoHotZone, kAllSegments);
  std::vector<int32_t> ids;
  for (const auto& item : list->GetItemList()) ids.push_back(item->GetItemID());
  // The first ten ids are single bits and can be combined into a mask of segments. The three
  // outline ids are consecutive numbers instead: 1025 shares its bits with 1024 and 1, so an
  // outline cannot be masked on its own and follows its square.
  EXPECT_THAT(ids, ElementsAre(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 1025, 1026));
  EXPECT_TRUE(list->FindItem(kOrigin).IsKindOf<GJxDisplayListSphere>());
  EXPECT_TRUE(list->FindItem(kZArrow).IsKindOf<GJxDisplayListCone>());
  EXPECT_TRUE(list->FindItem(kZAxis).IsKindOf<GJxDisplayListCylinder>());
  EXPECT_TRUE(list->FindItem(kYZOutline).IsKindOf<GJxDisplayListPolyLine>());

  const BBox zArrow = list->FindItem(kZArrow)->BoundingBox();
  // The triad is one unit long, and the arrow head takes up the last quarter of the axis.
  EXPECT_NEAR(zArrow.min.z, 0.75, 1e-9);
  EXPECT_NEAR(zArrow.max.z, 1.0, 1e-9);
  const auto square = ZObRef<GJxDisplayListMesh>::DynamicCast(list->FindItem(kXYPlane));
  // Two triangles, 0-3-1 and 1-3-2, share the diagonal from 1 to 3 and run the same way round, so
  // both face the same side.
  EXPECT_THAT(square->GetData().indices, ElementsAre(0, 3, 1, 1, 3, 2));
  EXPECT_EQ(square->BoundingBox().max, OgmPoint3d(0.5, 0.5, 0));

  const auto* const pixels = list->FindAttribute<GJxNonScalablePrimAttr>();
  ASSERT_NE(pixels, nullptr);
  EXPECT_NE(list->FindAttribute<GJxDepthRangePrimAttr>(), nullptr);
  EXPECT_FALSE(list->FindItem(kXYOutline)->FindAttribute<GJxSelectablePrimAttr>()->IsSelectable());
}

TEST_F(MoveTriad, ColoursFollowTheOfferedSegmentsAndTheHotZone) {
  // Three states at once: one hot segment, two that are not offered, and the rest offered but not
  // hot.
  Build(true, kZArrow, kAllSegments & ~kXAxis & ~kXYPlane);
  EXPECT_EQ(ColorOf(kZArrow).GetColor().red, scheme.GetPrimarySelectColor().red);
  // The priorities used here are 4 for the hot segment and 2 for the others in a highlighted
  // triad; without a highlight an offered segment has 3.
  EXPECT_EQ(ColorOf(kZArrow).GetPriority(), 4);
  EXPECT_EQ(ColorOf(kYArrow).GetMaterial().GetTransparency(), 0.5f) << "dimmed beside the hot one";
  EXPECT_EQ(ColorOf(kYArrow).GetPriority(), 2);
  EXPECT_EQ(ColorOf(kXAxis).GetColor().red, scheme.GetTriadUnselectableColor().red);
  // A square that is not offered is less faint than an offered one, 0.3 against 0.2, while for the
  // outlines it is the other way round, 0.3 against 0.5.
  EXPECT_EQ(ColorOf(kXYPlane).GetMaterial().GetTransparency(), 0.3f);
  EXPECT_EQ(ColorOf(kXZPlane).GetMaterial().GetTransparency(), 0.2f);
  EXPECT_EQ(ColorOf(kXYOutline).GetMaterial().GetTransparency(), 0.3f) << "the outline of a square not offered";
  EXPECT_EQ(ColorOf(kXZOutline).GetMaterial().GetTransparency(), 0.5f);
}

TEST_F(MoveTriad, TheHotShaftIsThicker) {
  Build(true, kXAxis, kAllSegments);
  // The shaft runs along x, so its box in y gives the radius: 0.05 when hot, 0.04 otherwise.
  EXPECT_NEAR(list->FindItem(kXAxis)->BoundingBox().max.y, 0.05, 1e-6);
  EXPECT_NEAR(list->FindItem(kYAxis)->BoundingBox().max.x, 0.04, 1e-6);
}

TEST_F(MoveTriad, UpdatingTheSegmentsRecoloursWithoutAddingAndKeepsTheHotOne) {
  Build(true, kZArrow, kAllSegments);
  // The same 13 items are recoloured, with the hot zone passed in again. Only the origin and the z
  // arrow are still offered, so the x arrow and the squares take the unselectable colour.
  UpdateTriadSegments(list, true, kZArrow, kOrigin | kZArrow);
  EXPECT_EQ(list->Size(), 13u);
  EXPECT_EQ(ColorOf(kZArrow).GetPriority(), 4);
  EXPECT_EQ(ColorOf(kOrigin).GetColor().red, scheme.GetTriadOriginColor().red);
  EXPECT_EQ(ColorOf(kXArrow).GetColor().red, scheme.GetTriadUnselectableColor().red);
  EXPECT_EQ(ColorOf(kXArrow).GetPriority(), 2);
  EXPECT_EQ(ColorOf(kXYPlane).GetColor().green, scheme.GetTriadUnselectableColor().green);
  EXPECT_EQ(ColorOf(kXYOutline).GetMaterial().GetTransparency(), 0.3f);

  // Without a highlight the offered arrow goes back to its own colour at priority 3, and the
  // outline to 1.0 in place of 0.3, so nothing from the earlier update sticks.
  UpdateTriadSegments(list, false, kNoHotZone, kAllSegments);
  EXPECT_EQ(ColorOf(kXArrow).GetColor().red, scheme.GetTriadXColor().red);
  EXPECT_EQ(ColorOf(kXArrow).GetPriority(), 3);
  EXPECT_EQ(ColorOf(kXYOutline).GetMaterial().GetTransparency(), 1.0f);
}

TEST_F(MoveTriad, TheFacetsGrowWithTheTriadSize) {
  size_t previous = 0;
  // The sizes are in rising order and the comparison is strict, so every size here has to give a
  // finer cone than the one before.
  for (const double sizeScale : {0.3, 0.5, 1.0, 2.0}) {
    const auto sized = ZObNew<GJxDisplayList>(ZOb::TransientSegment());
    BuildDisplayList(sized, false, kNoHotZone, kAllSegments, sizeScale);
    const auto cone = ZObRef<GJxDisplayListMesh>::DynamicCast(sized->FindItem(kXArrow));
    const size_t points = cone->GetPoints().size();
    EXPECT_GT(points, previous) << sizeScale;
    previous = points;
    // These lists are not the fixture's, so the loop deletes them itself.
    ZOb::Delete(sized);
  }
}

}  // namespace

namespace {

TEST_F(MoveTriad, TurningAboutAnAxisShowsThreeQuartersOfACircleWithAnArrowUntilRemoved) {
  Build(true, kZAxis, kAllSegments);
  ZObRef<GJxDisplayList> arc, arrow;
  // Fills both refs with new lists and appends them to the 13 items, the arc at index 13 and the
  // arrow at 14.
  AddRotationGlyph(list, arc, arrow, kZAxis);
  ASSERT_EQ(list->Size(), 15u);
  EXPECT_EQ(list->GetItem(13), arc);
  EXPECT_EQ(list->GetItem(14), arrow);
  const auto circle = arc->GetItemsOfKind<GJxDisplayListCircle>();
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_DOUBLE_EQ(circle[0]->GetCircle().majorRadius(), 1.5);
  // The arc covers 270 degrees, about 4.712 radians. Its normal is -Z, so it sweeps clockwise when
  // seen from +z.
  EXPECT_NEAR(circle[0]->GetCircle().endAng(), 3 * std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(circle[0]->GetCircle().normal(), -OgmVector3d::kZAxis);
  const BBox head = arrow->GetItem(0)->BoundingBox();
  // The cone is centred on the arc's radius of 1.5 and is 0.18 wide to either side, so it reaches
  // 1.68.
  EXPECT_NEAR(head.max.x, 1.5 + 0.18, 1e-6);
  EXPECT_NEAR(head.max.y, 0.6, 1e-6) << "the cone points back along -Y from 0.6 beside the arc's end";
  EXPECT_EQ(arrow->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor().red, scheme.GetPrimarySelectColor().red);
  EXPECT_EQ(arc->FindAttribute<GJxLineStylePrimAttr>()->GetLineStyle().GetWidth(), scheme.GetThickLineWidth());

  RemoveRotationGlyph(list, arc, arrow);
  EXPECT_FALSE(list->GetItem(13) || list->GetItem(14)) << "their slots are empty";
  // The two lists are deleted as well as taken out, so the refs must not be followed after this.
  EXPECT_TRUE(arc.IsTargetDeleted() && arrow.IsTargetDeleted());
  EXPECT_EQ(list->FindItem(kZAxis)->GetItemID(), kZAxis);
}

TEST_F(MoveTriad, ARotationGlyphForAnArrowHeadIsStyledButNotAdded) {
  Build(false, kNoHotZone, kAllSegments);
  ZObRef<GJxDisplayList> arc, arrow;
  // An arrow head is no axis to turn about. Both lists are still created and styled, but the arc
  // stays empty and neither is attached to the triad, so removal has to delete them without
  // finding them there.
  AddRotationGlyph(list, arc, arrow, kXArrow);
  EXPECT_EQ(list->Size(), 13u);
  ASSERT_TRUE(arc && arrow);
  EXPECT_EQ(arc->Size(), 0u);
  EXPECT_NE(arc->FindAttribute<GJxLineStylePrimAttr>(), nullptr);
  RemoveRotationGlyph(list, arc, arrow);
  EXPECT_TRUE(arc.IsTargetDeleted()) << "a glyph that was never added is not left behind";
  EXPECT_EQ(list->Size(), 13u);
}

}  // namespace

namespace {

TEST_F(MoveTriad, ASketchTriadLightsAllSquaresUntilTheFirstHotZoneUpdate) {
  Build3dSketchTriad(list, kXZPlane, 1.0);
  // Sketch triad lengths are counted in 75ths of a unit at size 1. The x axis thus runs from 14 /
  // 75, about 0.187, to 59 / 75, about 0.787, and a square from 0.24 to 0.72.
  const double p = 1.0 / 75;
  EXPECT_EQ(list->Size(), 10u) << "ball, three axes, three squares, three outlines";
  EXPECT_EQ(list->FindAttribute<GJxMultiPassPrimAttr>()->GetAttrStacks().size(), 2u);
  const HWxColor hot = scheme.Get3DSketchTriadHighlightColor();
  for (const int32_t id : {128, 256, 512, 1024, 1025, 1026}) EXPECT_EQ(ColorOf(id).GetColor(), hot) << id;
  const auto xAxis = ZObRef<GJxDisplayListLine>::DynamicCast(list->FindItem(kXAxis));
  EXPECT_NEAR(xAxis->GetStartPt().x, 14 * p, 1e-7);
  EXPECT_NEAR(xAxis->GetEndPt().x, (14 + 45) * p, 1e-7);
  EXPECT_EQ(xAxis->FindAttribute<GJxLineStylePrimAttr>()->GetLineStyle().GetWidth(), 4.0f);
  const BBox square = list->FindItem(kXYPlane)->BoundingBox();
  EXPECT_NEAR(square.min.x, 18 * p, 1e-9);
  EXPECT_NEAR(square.max.y, 54 * p, 1e-9);

  // From here the hot zone applies: one square and its outline stay lit, and the others return to
  // their plane and border colours.
  Update3dSketchTriadHotZone(list, kXZPlane);
  EXPECT_EQ(ColorOf(kXZPlane).GetColor(), hot);
  EXPECT_EQ(ColorOf(kXZOutline).GetColor(), hot);
  EXPECT_EQ(ColorOf(kXYPlane).GetColor(), scheme.Get3DSketchTriadPlaneColor());
  EXPECT_EQ(ColorOf(kXYOutline).GetColor(), scheme.Get3DSketchTriadPlaneBorderColor());
  EXPECT_EQ(ColorOf(kOrigin).GetColor(), scheme.Get3DSketchTriadOriginColor());
}

TEST_F(MoveTriad, InOrthoModeTheSketchAxesAreLongerAndDashed) {
  ZPxSketchPreferences& preferences = ZPxSketchPreferences::Get();
  // The preference is shared by the whole process, so it is put back straight after the build,
  // before a check can fail. The build has read it by then.
  const bool before = preferences.orthoMode;
  preferences.orthoMode = true;
  Build3dSketchTriad(list, kNoHotZone, 2.0);
  preferences.orthoMode = before;
  const auto zAxis = ZObRef<GJxDisplayListLine>::DynamicCast(list->FindItem(kZAxis));
  // At size 2 the unit is divided by 150 instead of 75. The axis is 79 of these long, against 45
  // without ortho mode.
  const double p = 1.0 / 150;
  EXPECT_NEAR(zAxis->GetEndPt().z - zAxis->GetStartPt().z, 79 * p, 1e-9);
  const auto* const style = zAxis->FindAttribute<GJxLineStylePrimAttr>();
  EXPECT_EQ(style->GetLineStyle().GetPattern(), HWxLineStyle::kCustom);
  EXPECT_TRUE(style->GetLineStyle().GetLineSmoothing());
  EXPECT_EQ(style->GetAspects(), 3u);
}

TEST_F(MoveTriad, TheSketchHandlesHideWhileTheXAxisLiesAlongOrAcrossTheView) {
  Build3dSketchTriad(list, kNoHotZone, 1.0);
  // True when the item is both visible and selectable; hiding a handle may switch off either one
  // to make this false.
  const auto shown = [&](int32_t id) {
    const auto item = list->FindItem(id);
    return item->FindAttribute<GJxVisibilityPrimAttr>()->IsVisible() &&
           item->FindAttribute<GJxSelectablePrimAttr>()->IsSelectable();
  };
  ViewingHost host;
  const OgmVector3d view = host.graphics.GetCamera().GetViewDirection();
  ASSERT_TRUE(view.isParallelTo(OgmVector3d::kZAxis));
  // With both matrices at identity, X is at right angles to the view along Z, so the squares would
  // be edge cases to drag in and are hidden.
  Update3dSketchTriadPlaneVisibility(list, OgmMatrix3d(), OgmMatrix3d());
  EXPECT_FALSE(shown(kXYPlane)) << "X lies across a view from the top";
  EXPECT_FALSE(shown(kYZOutline));

  // Half a radian about Y tilts X partly toward the viewer, neither along the view nor across it,
  // and so all six handles come back.
  const OgmMatrix3d oblique = OgmMatrix3d::rotation(0.5, OgmVector3d::kYAxis);
  Update3dSketchTriadPlaneVisibility(list, oblique, OgmMatrix3d());
  for (const int32_t id : {128, 256, 512, 1024, 1025, 1026}) EXPECT_TRUE(shown(id)) << id;

  // A quarter turn about Y puts X on the Z line. It is passed as the other matrix this time, which
  // shows that both of them turn the axis.
  const OgmMatrix3d along = OgmMatrix3d::rotation(std::numbers::pi / 2, OgmVector3d::kYAxis);
  Update3dSketchTriadPlaneVisibility(list, OgmMatrix3d(), along);
  EXPECT_FALSE(shown(kXZPlane)) << "X turned onto the line of sight";
}

}  // namespace
