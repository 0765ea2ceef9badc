/*
 * Checks the preview of a bounding box: the triangles and edge lines it builds, their colours, its
 * matrix, and the selection that a pick on it gives. Each test first calls `Create`, which fills
 * the node's display list, and then reads the items from that list or records what is drawn.
 * Geometry stays in the box's own coordinates, and the node's matrix places it in the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Scene/Manipulators/KQxBBoxPreview.h"
#include "tests/Support/Pick.h"
#include "tests/Support/TestDocument.h"

using testing::SizeIs;

namespace {

const BBox kBlock{{0, 0, 0}, {10, 20, 30}};

// The item must carry a colour attribute, as the result of the search is used without a check.
HWxColor ColorOf(const ZObRef<GJxDisplayListItem>& item) {
  return item->FindAttribute<GJxColorMaterialPrimAttr>()->GetColor();
}

class BBoxPreview : public testing::Test {
 protected:
  BBoxPreview() {
    node = ZObNew<KQxBBoxPreviewNode>(doc->GetGraphicsSegment());
    doc->GetSceneRoot()->AddChild(node);
  }
  // Takes the first mesh, so it needs a `Create` before it. After a second `Create` it still gives
  // only one of the meshes.
  ZObRef<GJxDisplayListMesh> Mesh() const { return node->GetDisplayList()->GetItemsOfKind<GJxDisplayListMesh>()[0]; }
  ZObRefVect<GJxDisplayListLine> Lines() const { return node->GetDisplayList()->GetItemsOfKind<GJxDisplayListLine>(); }
  // Renders the node alone into a fresh target, so the calls hold nothing from elsewhere in the
  // scene.
  std::vector<HWxRecordingDrawTarget::Call> Render() {
    HWxRecordingDrawTarget target;
    GJxGraphicsContext graphics{target};
    GJxRenderContext context(graphics, {doc->GetSceneRoot()});
    node->Render(context);
    return target.Calls();
  }

  TestDocument doc;
  ZObRef<KQxBBoxPreviewNode> node;
};

TEST_F(BBoxPreview, TheBlockIsTwelveTrianglesAndTwelveDarkLines) {
  ASSERT_TRUE(node->Create(kBlock, OgmMatrix3d()));
  const auto mesh = Mesh();
  EXPECT_EQ(mesh->GetData().style, GJxDisplayListMesh::kTriangles);
  // Six faces of two triangles, with three indices each: 6 * 2 * 3 = 36.
  EXPECT_THAT(mesh->GetData().indices, SizeIs(36));
  EXPECT_EQ(mesh->BoundingBox().min, kBlock.min);
  EXPECT_EQ(mesh->BoundingBox().max, kBlock.max);
  EXPECT_EQ(ColorOf(mesh), CurrentColorScheme().GetIntersectPreviewColor());

  const auto lines = Lines();
  ASSERT_THAT(lines, SizeIs(12));
  // The first and last line pin the order of the edges: it begins with the one along x at the
  // origin and ends with the upright one at {0, 20}, from z = 0 to z = 30.
  EXPECT_EQ(lines[0]->GetLine().pointOnLine(), OgmPoint3d(0, 0, 0));
  EXPECT_EQ(lines[0]->GetLine().pointOnLine() + lines[0]->GetLine().span(), OgmPoint3d(10, 0, 0));
  EXPECT_EQ(lines[11]->GetLine().pointOnLine(), OgmPoint3d(0, 20, 0));
  EXPECT_EQ(lines[11]->GetLine().pointOnLine() + lines[11]->GetLine().span(), OgmPoint3d(0, 20, 30));
  for (const auto& line : lines) EXPECT_EQ(ColorOf(line), KQxBBoxPreviewNode::EdgeColor());
  // A tolerance is needed because 48 / 255 has no exact binary value.
  EXPECT_NEAR(KQxBBoxPreviewNode::EdgeColor().red, 48.0 / 255, 1e-7);

  const auto calls = Render();
  ASSERT_FALSE(calls.empty());
  // The faces are drawn before the edges.
  EXPECT_EQ(calls[0].kind, HWxPrimitive::kTriangles);
  EXPECT_THAT(calls[0].points, SizeIs(36));
}

TEST_F(BBoxPreview, AnEmptyBoxIsADegenerateBoxAtTheOrigin) {
  // An empty box is accepted and treated as one of no size. It still has its twelve edges, each of
  // length zero.
  ASSERT_TRUE(node->Create(BBox(), OgmMatrix3d()));
  for (const auto& point : Mesh()->GetPoints()) EXPECT_EQ(point, OgmPoint3d());
  EXPECT_THAT(Lines(), SizeIs(12));
}

TEST_F(BBoxPreview, EdgeColourAndFaceMaterialEachLeaveTheOtherAlone) {
  ASSERT_TRUE(node->Create(kBlock, OgmMatrix3d()));
  const HWxColor red{1, 0, 0, 1};
  const HWxColor green{0, 1, 0, 0.5f};
  // Colours the lines that exist already, without another `Create`; the mesh keeps the colour of
  // the scheme.
  node->SetEdgeColor(red);
  EXPECT_EQ(ColorOf(Mesh()), CurrentColorScheme().GetIntersectPreviewColor());
  for (const auto& line : Lines()) EXPECT_EQ(ColorOf(line), red);
  node->SetFaceMaterial(HWxMaterial(green));
  EXPECT_EQ(ColorOf(Mesh()), green);
  for (const auto& line : Lines()) EXPECT_EQ(ColorOf(line), red);
}

TEST_F(BBoxPreview, TheMatrixMovesTheNodeAndCreatingAgainAddsASecondBox) {
  ASSERT_TRUE(node->Create(kBlock, OgmMatrix3d::translation({5, 0, 0})));
  EXPECT_EQ(node->Matrix().translation(), OgmVector3d(5, 0, 0));
  // The new matrix replaces the old one and is not combined with it, or the result would be {5, 7,
  // 0}.
  node->SetMatrix(OgmMatrix3d::translation({0, 7, 0}));
  EXPECT_EQ(node->Matrix().translation(), OgmVector3d(0, 7, 0));
  EXPECT_TRUE(node->IsDisplayListValid()) << "a new matrix does not call for a new list";
  // Adds to the list without clearing it, so 12 lines become 24.
  ASSERT_TRUE(node->Create(kBlock, OgmMatrix3d()));
  EXPECT_THAT(Lines(), SizeIs(24));
}

TEST_F(BBoxPreview, APickGivesASelectionWhoseHighlightIsTheTwelveEdges) {
  ASSERT_TRUE(node->Create(kBlock, OgmMatrix3d::translation({100, 0, 0})));
  GJxScenePath component{doc->GetSceneRoot()};
  node->SetComponentScenePath(component);
  // The moved box spans x from 100 to 110 and y from 0 to 20, so a ray straight down from {105,
  // 10, 50} meets its top at z = 30.
  const TestPick pick = Pick(doc, {105, 10, 50}, {0, 0, -1});
  ASSERT_TRUE(pick);
  ASSERT_EQ(pick.path.Top(), node);

  GJxSelectionContextBase select(HWxWorldCamera::Ray{{105, 10, 50}, {0, 0, -1}}, 0.1);
  // Has to come before `GetSelector`, whose result is used to turn the pick into a selection.
  node->Select(select);
  const GJxDisplayListSelector* const selector = node->GetSelector();
  ASSERT_NE(selector, nullptr);
  // The same pick gives a selection or none depending on the filter alone, as the next call
  // differs only in that.
  EXPECT_FALSE(selector->MakeSelection(pick.item, pick.path, ZPxSelectionFilter({163}), pick.point));
  const auto made = selector->MakeSelection(pick.item, pick.path, ZPxSelectionFilter({548}), pick.point);
  const auto* const selection = SelectionCast<KQxBBoxPreviewSelection>(made);
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->IsKindOf(672));
  EXPECT_EQ(selection->GetTypeName(), u"Bounding Box");
  EXPECT_EQ(selection->GetComponentScenePath(), component);
  // The box is given in scene coordinates, with the node's shift of 100 in x already added.
  EXPECT_EQ(selection->BoundingBox().min, OgmPoint3d(100, 0, 0));
  EXPECT_EQ(selection->BoundingBox().max, OgmPoint3d(110, 20, 30));
  EXPECT_FALSE(selector->MakeSelection(nullptr, {doc->GetSceneRoot()}, {}, {})) << "not a preview at the top";

  HWxRecordingDrawTarget target;
  GJxGraphicsContext graphics{target};
  // The cast is needed because `SelectionCast` gives a pointer to const here, which `Draw` does
  // not accept.
  const_cast<KQxBBoxPreviewSelection*>(selection)->Draw(graphics, true);
  const auto lines = target.Calls(HWxPrimitive::kLines);
  EXPECT_THAT(lines, SizeIs(12));
  EXPECT_EQ(target.Calls().size(), lines.size()) << "no faces in the highlight";
  EXPECT_EQ(target.Bounds().min, OgmPoint3d(100, 0, 0));
}

}  // namespace
