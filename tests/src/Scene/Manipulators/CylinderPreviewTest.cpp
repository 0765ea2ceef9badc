/*
 * Checks a preview node that shows a cylinder as a faceted body with a circle at either end. The
 * fixture puts one node under the scene root of a test document, and the tests then read its
 * display list, render it or pick it. Rendering is what changes the level of detail, so the
 * cylinder is fetched from the list again after a render instead of being held across it. The last
 * test follows a pick into the node's selector, the selection it makes and the highlight that
 * selection draws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Scene/Manipulators/KQxBoundingCylinderPreview.h"
#include "tests/Support/Pick.h"
#include "tests/Support/TestDocument.h"

using testing::SizeIs;

namespace {

/// Radius 5 and height 30, standing on (100, 0, 0).
const OQxCylinder kCylinder{{100, 0, 0}, {0, 0, 1}, 30, 5};

class CylinderPreview : public testing::Test {
 protected:
  CylinderPreview() {
    node = ZObNew<KQxBoundingCylinderPreviewNode>(doc->GetGraphicsSegment(), kCylinder, HWxMaterial(kGreen));
    doc->GetSceneRoot()->AddChild(node);
  }
  ZObRefVect<GJxDisplayListCylinder> Cylinders() const {
    return node->GetDisplayList()->GetItemsOfKind<GJxDisplayListCylinder>();
  }
  ZObRefVect<GJxDisplayListCircle> Circles() const {
    return node->GetDisplayList()->GetItemsOfKind<GJxDisplayListCircle>();
  }
  /// Draws the node in a view whose window is `width` wide on a viewport of 800.
  void RenderSeeing(double width) {
    // The level of detail follows the length of a pixel, which here is `width` / 800: 1.25 for a
    // window of 1000.
    HWxRecordingDrawTarget target;
    target.GetDirectCamera().SetNominalFieldOfView(width, width);
    GJxGraphicsContext graphics{target};
    // The path runs from the scene root down to the node, as a traversal of the scene would have
    // built it.
    GJxRenderContext context(graphics, {doc->GetSceneRoot(), node});
    node->Render(context);
  }

  static constexpr HWxColor kGreen{0, 1, 0, 0.5f};
  TestDocument doc;
  ZObRef<KQxBoundingCylinderPreviewNode> node;
};

TEST_F(CylinderPreview, ACylinderWithItsMaterialAndTwoDarkEnds) {
  ASSERT_THAT(Cylinders(), SizeIs(1));
  EXPECT_EQ(Cylinders()[0]->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor(), kGreen);
  const BBox box = Cylinders()[0]->BoundingBox();
  // The box covers the whole body: 100 - 5 = 95 on the near side in x, and 0 + 30 at the top.
  EXPECT_NEAR(box.min.x, 95, 1e-9);
  EXPECT_NEAR(box.max.z, 30, 1e-9);

  const auto circles = Circles();
  ASSERT_THAT(circles, SizeIs(2));
  // The order matters to these checks: the base comes first, then the top. Either normal points
  // out of the body, so the base faces -z.
  EXPECT_EQ(circles[0]->GetCircle().center(), OgmPoint3d(100, 0, 0));
  EXPECT_EQ(circles[0]->GetCircle().normal(), OgmVector3d(0, 0, -1));
  EXPECT_EQ(circles[1]->GetCircle().center(), OgmPoint3d(100, 0, 30));
  EXPECT_EQ(circles[1]->GetCircle().normal(), OgmVector3d(0, 0, 1));
  EXPECT_EQ(circles[1]->GetCircle().radius(), 5);
  for (const auto& circle : circles) {
    EXPECT_EQ(circle->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor(),
              KQxBoundingCylinderPreviewNode::EndColor());
  }
  // The circles were fetched before this call, so the check shows that a new face material leaves
  // the colour of those very items alone.
  node->SetFaceMaterial(HWxMaterial(HWxColor{1, 0, 0, 1}));
  EXPECT_EQ(circles[0]->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor(),
            KQxBoundingCylinderPreviewNode::EndColor());
}

TEST_F(CylinderPreview, TheCloserItIsSeenTheFinerItIsFaceted) {
  struct Case {
    double pixelLength;
    int32_t level;
    int facets;
  };
  // A shorter pixel means a closer view. The limit at 0.001 belongs to the coarse side, and just
  // under it the level goes straight to 2. Zero and NAN, which no real view yields, land on the
  // finest level.
  for (const Case& c : {Case{1, 0, 100}, Case{0.001, 0, 100}, Case{0.0009, 2, 400}, Case{4e-5, 3, 800},
                        Case{4e-6, 4, 3200}, Case{0, 4, 3200}, Case{NAN, 4, 3200}}) {
    EXPECT_EQ(KQxBoundingCylinderPreviewNode::LevelFor(c.pixelLength), c.level) << c.pixelLength;
    EXPECT_EQ(KQxBoundingCylinderPreviewNode::FacetsAt(c.level), c.facets);
  }

  const size_t coarse = Cylinders()[0]->GetPoints().size();
  // 800 pixels over 1e-4 cm: 0.3 of them are under 5e-6.
  RenderSeeing(1e-4);
  EXPECT_EQ(node->GetLevelOfDetail(), 4);
  ASSERT_THAT(Cylinders(), SizeIs(1));
  // Level 4 has 3200 facets against 100 at level 0, and the point count grows by the same factor,
  // 3200 / 100 = 32.
  EXPECT_EQ(Cylinders()[0]->GetPoints().size(), coarse * 32);
  EXPECT_EQ(Cylinders()[0]->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor(), kGreen);
  // A pixel is now 1.25 long, and 0.3 of that is 0.375, far above 0.001, so the node must drop
  // back to its coarsest facets.
  RenderSeeing(1000);
  EXPECT_EQ(node->GetLevelOfDetail(), 0);
  EXPECT_EQ(Cylinders()[0]->GetPoints().size(), coarse);

  node->SetCylinder(kCylinder);
  EXPECT_EQ(node->GetLevelOfDetail(), 0);
}

TEST_F(CylinderPreview, APickGivesASelectionWhoseHighlightIsTheEndCircles) {
  GJxScenePath component{doc->GetSceneRoot()};
  // Set before the pick, because the selection made further down has to report this same path.
  node->SetComponentScenePath(component);
  const TestPick pick = Pick(doc, {100, 0, 50}, {0, 0, -1});
  ASSERT_TRUE(pick);
  ASSERT_EQ(pick.path.Top(), node);

  // Only to install the selector, with a ray that misses.
  GJxSelectionContextBase select(HWxWorldCamera::Ray{{0, 50, 50}, {0, 0, -1}}, 0.1);
  node->Select(select);
  const GJxDisplayListSelector* const selector = node->GetSelector();
  ASSERT_NE(selector, nullptr);
  // The selector consults the filter first: with 548 the result is empty, with 671 a selection
  // comes back. That selection then answers to kind 672 and not to 548.
  EXPECT_FALSE(selector->MakeSelection(pick.item, pick.path, ZPxSelectionFilter({548}), pick.point));
  const auto made = selector->MakeSelection(pick.item, pick.path, ZPxSelectionFilter({671}), pick.point);
  const auto* const selection = SelectionCast<KQxBoundingCylinderPreviewSelection>(made);
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->IsKindOf(672));
  EXPECT_FALSE(selection->IsKindOf(548));
  EXPECT_EQ(selection->GetTypeName(), u"Bounding Cylinder");
  EXPECT_EQ(selection->GetComponentScenePath(), component);
  EXPECT_NEAR(selection->BoundingBox().max.x, 105, 1e-9);

  HWxRecordingDrawTarget target;
  GJxGraphicsContext graphics{target};
  // The cast is needed because the selection is reached through a pointer to const, while Draw is
  // not a const method.
  const_cast<KQxBoundingCylinderPreviewSelection*>(selection)->Draw(graphics, true);
  EXPECT_THAT(target.Calls(HWxPrimitive::kTriangles), SizeIs(0)) << "no faces in the highlight";
  EXPECT_FALSE(target.Calls().empty());
  // Bounds from 0 to 30 show that the circles at both ends were drawn, even though no triangle
  // was.
  EXPECT_NEAR(target.Bounds().min.z, 0, 1e-9);
  EXPECT_NEAR(target.Bounds().max.z, 30, 1e-9);
}

}  // namespace
