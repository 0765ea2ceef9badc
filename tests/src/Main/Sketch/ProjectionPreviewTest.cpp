#include <numbers>

#include "host/Kernel/Parts/WNxBody.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "src/Main/Geometry/Sketch3dProjectData.h"
#include "src/Scene/Selections/Parts/VYxBodySelection.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "src/Main/Sketch/ProjectionPreviewData.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

/// The block, and a sketch being edited ten above its top, its axes those of the model.
struct ProjectionPreview : SketchedPart {
  void SetUp() override {
    above->SetActive(true);
    data.SetFaces({block.Top()});
    data.SetFaceBodies({block.Body()});
  }

  /// Makes the node's preview for the targets of `data`, and builds the node.
  ProjectionPreviewData& Preview(const Sketch3dProjectData* targets) {
    ProjectionPreviewData::CreateProjectionPreviewData(*part.Doc(), *node, targets);
    node->GetDisplayList();
    ProjectionPreviewData* const preview = ProjectionPreviewData::GetProjectionPreviewData(*node);
    EXPECT_TRUE(preview);
    return *preview;
  }
  static ZObRefVect<GJxDisplayListItem> Items(const ProjectionPreviewData& preview) {
    ZObRefVect<GJxDisplayListItem> items;
    for (const auto& item : preview.GetPreviewNode()->GetDisplayList()->GetItemList()) {
      if (item) items.push_back(item);
    }
    return items;
  }
  static double TotalLength(const ZObRefVect<GJxDisplayListItem>& items) {
    double length = 0;
    for (const auto& item : items) length += ZObRef<GJxDisplayListCurve>::DynamicCast(item)->GetCurve().length();
    return length;
  }

  TestBlock block = part.AddBlock(10, 20, 30);
  TestSketch above{part.Fragment(), OgmPlane({0, 0, 40}, {1, 0, 0}, {0, 1, 0})};
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, above.Sketch());
  Sketch3dProjectData data{part.Part(), space};
};

TEST_F(ProjectionPreview, ACircleAboveTheBlockPreviewsItsEdgeOnTheTopFaceInTheReferenceColour) {
  const auto circle = above.Circle({5, 10}, 2);
  const ProjectionPreviewData& preview = Preview(&data);

  const auto items = Items(preview);
  ASSERT_THAT(items, Not(IsEmpty()));
  EXPECT_THAT(preview.GetItems(WNxSketchOccGeom({}, circle)), testing::UnorderedElementsAreArray(items));
  EXPECT_NEAR(TotalLength(items), 4 * std::numbers::pi, 1e-6);
  for (const auto& item : items) {
    const BBox box = item->BoundingBox();
    EXPECT_NEAR(box.min.z, 30, 1e-6);
    EXPECT_NEAR(box.max.z, 30, 1e-6);
    EXPECT_NEAR(box.min.x, 3, 1e-3);
    EXPECT_NEAR(box.max.y, 12, 1e-3);
  }
  const auto list = preview.GetPreviewNode()->GetDisplayList();
  EXPECT_EQ(list->FindAttribute<GJxColorSchemeColorMaterialPrimAttr>()->GetItem(), ZPxColorScheme::kReferenceCurve);
  EXPECT_EQ(list->FindAttribute<GJxColorSchemeLineStylePrimAttr>()->GetItem(), ZPxColorScheme::kThickLine);
  EXPECT_TRUE(preview.GetPreviewNode()->HasParent(KQxSceneNodeUtil::GetCompNodeOf(part.Doc())));
}

TEST_F(ProjectionPreview, AMovedCurveIsProjectedAgainAndOnlyItsItemsAreReplaced) {
  const auto line = above.Line({1, 1}, {4, 1});
  const auto circle = above.Circle({5, 10}, 2);
  const ProjectionPreviewData& preview = Preview(&data);
  // The first update takes away the glyphs that the new constraints showed, which changes their geometry.
  KVxSketchNodeEx::UpdateNodes(*node);
  const auto lineItems = preview.GetItems(WNxSketchOccGeom({}, line));
  const auto circleItems = preview.GetItems(WNxSketchOccGeom({}, circle));
  ASSERT_THAT(lineItems, SizeIs(1));

  line->GetEndPoint()->SetPosition({8, 1});
  KVxSketchNodeEx::UpdateNodes(*node);

  EXPECT_EQ(preview.GetItems(WNxSketchOccGeom({}, circle)), circleItems);
  const auto moved = preview.GetItems(WNxSketchOccGeom({}, line));
  ASSERT_THAT(moved, SizeIs(1));
  EXPECT_NE(moved[0], lineItems[0]);
  EXPECT_NEAR(TotalLength(moved), 7, 1e-6);
  EXPECT_THAT(Items(preview), SizeIs(1 + circleItems.size()));
}

TEST_F(ProjectionPreview, ConstructionCurvesAndPointsOnCurvesAreNotProjectedButALonePointIsMarked) {
  above.Line({1, 1}, {4, 1})->SetGeomFlag(WNxGeometry::kConstructionFlag);
  above.Line({1, 5}, {4, 5});
  const auto alone = above.Point(OgmPoint2d(6, 6));
  above.Point(OgmPoint2d(60, 60));  // beyond the block
  const ProjectionPreviewData& preview = Preview(&data);

  const auto items = Items(preview);
  ASSERT_THAT(items, SizeIs(2));
  const auto marks = preview.GetItems(WNxSketchOccGeom({}, alone));
  ASSERT_THAT(marks, SizeIs(1));
  const auto mark = ZObRef<GJxDisplayListPoint>::DynamicCast(marks[0]);
  ASSERT_TRUE(mark);
  EXPECT_THAT(mark->GetPoint(), IsAt(OgmPoint3d(6, 6, 30)));
  EXPECT_EQ(mark->GetScaleFactor(), 4.0f);
}

TEST_F(ProjectionPreview, WithoutTargetsOrOutsideAnEditNothingIsProjected) {
  above.Circle({5, 10}, 2);
  EXPECT_THAT(Items(Preview(nullptr)), IsEmpty());
  above->SetActive(false);
  EXPECT_THAT(Items(Preview(&data)), IsEmpty());
  above->SetActive(true);
  EXPECT_THAT(Items(Preview(&data)), Not(IsEmpty()));
}

TEST_F(ProjectionPreview, MakingItTwiceGivesTheSamePreviewNewTargets) {
  ProjectionPreviewData& first = Preview(&data);
  const auto previewNode = first.GetPreviewNode();
  ASSERT_THAT(first.GetTargets(), SizeIs(1));
  EXPECT_THAT(first.GetTargets()[0].faces, ElementsAre(block.Top()));

  data.SetQuilts({block.Body()});
  ProjectionPreviewData& second = Preview(&data);
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.GetPreviewNode(), previewNode);
  // The body is taken whole, so its face no longer limits it.
  ASSERT_THAT(second.GetTargets(), SizeIs(1));
  EXPECT_THAT(second.GetTargets()[0].faces, IsEmpty());
  EXPECT_THAT(KQxSceneNodeUtil::GetCompNodeOf(part.Doc())->GetChildrenOfKind<ProjectionPreviewDisplayListNode>(),
              SizeIs(1));
}

TEST_F(ProjectionPreview, AWorkPlaneIsProjectedOntoThroughAToolBodyOfItsOwn) {
  above.Circle({5, 10}, 2);
  data.SetFaces({});
  data.SetFaceBodies({});
  data.SetWorkplanes({part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, 5}, {0, 0, 1}))});
  const ProjectionPreviewData& preview = Preview(&data);

  ASSERT_THAT(preview.GetTargets(), SizeIs(1));
  EXPECT_TRUE(preview.GetTargets()[0].ownsBody);
  const auto items = Items(preview);
  ASSERT_THAT(items, Not(IsEmpty()));
  EXPECT_NEAR(TotalLength(items), 4 * std::numbers::pi, 1e-6);
  EXPECT_NEAR(items[0]->BoundingBox().min.z, 5, 1e-6);
}

TEST_F(ProjectionPreview, ACopyOwnsNeitherTheNodeNorTheToolBodies) {
  data.SetWorkplanes({part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, 5}, {0, 0, 1}))});
  ProjectionPreviewData& preview = Preview(&data);
  const auto previewNode = preview.GetPreviewNode();
  const OQxBODY tool = preview.GetTargets().back().body;
  {
    ProjectionPreviewData copy(preview);
    EXPECT_EQ(copy.GetPreviewNode(), previewNode);
    EXPECT_FALSE(copy.GetTargets().back().ownsBody);
    ProjectionPreviewData assigned(nullptr, nullptr);
    assigned = preview;
    EXPECT_FALSE(assigned.GetTargets().back().ownsBody);
  }
  EXPECT_TRUE(previewNode);
  EXPECT_TRUE(previewNode->HasParent(KQxSceneNodeUtil::GetCompNodeOf(part.Doc())));
  EXPECT_TRUE(tool);

  ProjectionPreviewData::DestroyProjectionPreviewData(*node);
  EXPECT_FALSE(ProjectionPreviewData::GetProjectionPreviewData(*node));
  EXPECT_FALSE(previewNode);
}

}  // namespace

namespace {

TEST_F(ProjectionPreview, TheTargetsComeFromFaceBodyAndPlaneSelectionsAndABodyTakenWholeDropsItsFaces) {
  const TestBlock other = part.AddBlock(5, 5, 5, {.origin = {40, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  const auto plane = part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, 5}, {0, 0, 1}));
  const auto selections = MakeSmart<ZPxSelectionSet>(ZPxSelectionSet::Selections{
      Select(part.Doc(), block.Top()), Select(part.Doc(), other.Top()),
      MakeSmart<VYxBodySelection>(block.Body(), GJxScenePath{}, OgmPoint3d()), Select(part.Doc(), other.Bottom())});
  data.SetWorkplanes({plane});
  data.PrepareSurfaceData(selections);

  EXPECT_THAT(data.GetFaces(), ElementsAre(other.Top(), other.Bottom()));
  EXPECT_THAT(data.GetFaceBodies(), ElementsAre(other.Body(), other.Body()));
  EXPECT_THAT(data.GetQuilts(), ElementsAre(block.Body()));
  EXPECT_THAT(data.GetWorkplanes(), IsEmpty());
}

}  // namespace
