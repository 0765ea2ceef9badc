/*
 * Covers the scene nodes of scanned point clouds and the selections of a scan, of a point or plane
 * in it, and of the browser folder that holds it. The fixture adds a scan to the part in an edit
 * and then builds its node, which copies points, placement and source from the holder. A picked
 * point is shared state: the selection marks the node, a rebuilt selection reads the point back
 * from the node, and the mark goes when the selection does. Coordinates are in the space of the
 * cloud unless the world is asked for, which lies 5 higher.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/PointClouds/KQxPointCloudFolderSelection.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/ViewUpdates.h"

namespace {

using Filter = KQxPointCloudSelection::EFilter;

/// A part with a scan of three points, placed 5 up.
struct PointCloud : testing::Test {
  // Returns the new holder with its node already in the scene. The edit is finished before the
  // node is built, so the builder sees the format, the source and the points.
  ZObRef<WNxPointCloudHolder> AddScan(int32_t format, uint32_t fileId, std::vector<OgmPoint3d> points) const {
    ZObRef<WNxPointCloudHolder> made;
    part.Edit([&] {
      made = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({0, 0, 5}));
      made->SetFormatType(format);
      made->SetSource(u"scan.e57", fileId);
      made->SetPoints(std::move(points));
    });
    KQxSceneBuilder::BuildIfMissing(*SceneOf<KQxComponentNode>(part.Part()), made);
    return made;
  }
  // The holder must have a node by now, because the path ends in it.
  GJxScenePath PathTo(const ZObRef<WNxPointCloudHolder>& holder) const {
    return {part->GetSceneRoot(), KQxPointCloudUtil::GetPointCloudBaseNode(holder)};
  }

  TestPart part;
  // The initializer calls AddScan, which edits the part, so this member has to stay below it.
  ZObRef<WNxPointCloudHolder> scan = AddScan(1, 7, {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
};

TEST_F(PointCloud, ANodeTakesTheScanAndFollowsItsHolder) {
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  ASSERT_TRUE(node.IsKindOf<KQxPointCloudNode>());
  EXPECT_THAT(node->GetPlacement(), IsMatrix(OgmMatrix3d::translation({0, 0, 5})));
  EXPECT_FALSE(node->IsSourceMissing());
  EXPECT_EQ(ToUtf8(node->GetSourceFileName()), "scan.e57");
  EXPECT_EQ(node->GetNodeId(), scan->GetNodeId());
  EXPECT_TRUE(node->IsObserving());
  // The box is in the node's own space: z is 0 here, although the placement lifts the scan to 5.
  EXPECT_THAT(node->BoundingBox(), IsBox({0, 0, 0}, {1, 2, 0}));

  // A single scan goes to the other engine, and a scan without file is marked so.
  const auto single = AddScan(2, WNxPointCloudHolder::kNoFileId, {{0, 0, 0}});
  // The format number decides the class of the node: 1 gave a KQxPointCloudNode above, and 2 gives
  // this one.
  const auto k2 = ZObRef<KQxPointCloudK2Node>::DynamicCast(KQxPointCloudUtil::GetPointCloudBaseNode(single));
  ASSERT_TRUE(k2);
  EXPECT_TRUE(k2->IsIndividualScan());
  EXPECT_TRUE(k2->IsSourceMissing());

  // Without points the node is left as it was.
  part.Edit([&] { scan->SetPoints({}); });
  // Called by hand to force a refresh from a holder that has no points left; the old box must
  // survive it.
  ZObRef<KQxPointCloudNode>::DynamicCast(node)->RefreshData();
  EXPECT_THAT(node->BoundingBox(), IsBox({0, 0, 0}, {1, 2, 0}));
}

TEST_F(PointCloud, ADeletedHolderTakesItsNodeAlong) {
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  ASSERT_TRUE(node);
  part.Edit([&] { ZOb::Delete(scan); });
  EXPECT_TRUE(node.IsTargetDeleted());
}

TEST_F(PointCloud, APickedPointMarksTheNodeWhileItLivesAndIsStored) {
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  {
    // Set up before the pick, so that it counts the update which the pick causes. The block ends
    // the life of the selection, and the mark is looked at once more after it.
    ViewUpdates views(part);
    const auto picked =
        MakeSmart<KQxPointCloudSelection>(scan, PathTo(scan), Filter::kPoint, OgmPoint3d(1, 0, 0), OgmPoint3d());
    EXPECT_EQ(node->GetSelectionStatus(), Filter::kPoint);
    // The windows show the mark.
    EXPECT_EQ(views.count, 1);
    EXPECT_EQ(ToUtf8(picked->GetTypeName()), "Point of a Point Cloud");
    // The point (1, 0, 0) of the cloud plus the placement of 5 along z.
    EXPECT_THAT(picked->MakePoint(KQxSpace::kWorld), IsPoint({1, 0, 5}));
    const NZxPathedObject target = picked->OnTarget();
    EXPECT_EQ(target.Type(), 0x5020200u);
    // Moves the mark on the node while the selection stays as it was. The rebuilt selection then
    // reports (0, 2, 0) and not the picked (1, 0, 0), which shows that the point comes from the
    // node and is not stored in the target.
    node->SelectPoint({0, 2, 0});
    const auto again = Regenerated<KQxPointCloudSelection>(*picked);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetFilterType(), Filter::kPoint);
    EXPECT_THAT(again->GetSelectedPoint(), IsPoint({0, 2, 0}));
    TestView view;
    view.Highlight(*picked);
    EXPECT_EQ(view.Calls(HWxPrimitive::kMarkers).size(), 1u);
  }
  EXPECT_EQ(node->GetSelectionStatus(), Filter::kNoFilter);
}

TEST_F(PointCloud, APlaneWithAnEmptyBoxIsDrawnAtItsOriginAndStoredWithItsPlane) {
  const OgmPlane plane({0, 0, 1}, OgmVector3d::kZAxis);
  const auto picked = MakeSmart<KQxPointCloudSelection>(scan, PathTo(scan), plane, BBox(), OgmPoint3d(0, 0, 1));
  EXPECT_EQ(ToUtf8(picked->GetTypeName()), "Plane Fitted to a Point Cloud");
  TestView view;
  view.Highlight(*picked);
  const auto meshes = view.Calls(HWxPrimitive::kTriangles);
  ASSERT_EQ(meshes.size(), 2u);
  // With an empty box the plane has no extent, so each corner falls on its origin: z = 1 in the
  // cloud plus 5 of placement is 6.
  for (const OgmPoint3d& corner : meshes[0].points) EXPECT_THAT(corner, IsPoint({0, 0, 6}));

  const auto again = Regenerated<KQxPointCloudSelection>(*picked);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetFilterType(), Filter::kPlane);
  EXPECT_TRUE(again->GetPlane().isCoplanarTo(plane));
  EXPECT_TRUE(again->IsEqual(*picked));
}

TEST_F(PointCloud, AStoredPointOfACloudWithoutNodeIsAtTheOrigin) {
  ZObRef<WNxPointCloudHolder> bare;
  // This holder is not handed to the scene builder, so it has no node from which a picked point
  // could be read.
  part.Edit([&] { bare = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d()); });
  const auto generated = KQxPointCloudSelection::GenerateFromTarget(
      NZxPathedObject(NZxPath(&part.Database()), SmartPtr<NZxObject>(MakeSmart<WNxNZxObject>(bare, 0x5020200))));
  const auto* const point = SelectionCast<KQxPointCloudSelection>(generated);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetFilterType(), Filter::kPoint);
  EXPECT_THAT(point->GetSelectedPoint(), IsPoint({0, 0, 0}));
  EXPECT_TRUE(point->BoundingBox().IsEmpty());
}

}  // namespace

TEST_F(PointCloud, AFolderIsPickedAtItsPlaceInTheBrowserAndKnownByItsFolder) {
  ZObRef<WNxPointCloudFolder> folder, other;
  part.Edit([&] {
    folder = part.Fragment()->New<WNxPointCloudFolder>();
    other = part.Fragment()->New<WNxPointCloudFolder>();
    WNxBrowserUtil::MakeBrowserVisible(folder);
    WNxBrowserUtil::MakeBrowserVisible(scan);
    WNxBrowserUtil::NestBrowserNode(folder, scan);
  });
  // The scan's entry is shown under the folder's.
  EXPECT_EQ(WNxBrowserUtil::GetBrowserParent(scan), folder);
  ASSERT_TRUE(part->GetEntryOf(folder));
  ASSERT_TRUE(part->GetEntryOf(scan));
  // The scan has a single parent entry, the folder, and no longer sits directly under the root.
  EXPECT_EQ(part->GetEntryOf(scan)->ParentsFromSameDb(), QLxEntries{part->GetEntryOf(folder)});
  const QLxAbsPath root = part->GetBrowserMgr()->GetRoot();
  const QLxAbsPath path = root.Child(part->GetEntryOf(folder));

  const KQxPointCloudFolderSelection picked(folder, path);
  EXPECT_EQ(picked.Folder(), folder);
  EXPECT_EQ(ToUtf8(picked.GetTypeName()), "Browser Folder");
  EXPECT_TRUE(picked.IsKindOf(625));
  EXPECT_TRUE(picked.IsKindOf(ZPxSelection::SelectionTypeID()));
  EXPECT_FALSE(picked.IsKindOf(626));
  ASSERT_TRUE(picked.HierPath<QLxAbsPath>());
  EXPECT_EQ(*picked.HierPath<QLxAbsPath>(), path);
  EXPECT_FALSE(picked.HierPath<GJxScenePath>());

  // Equality goes by the folder alone: another path to the same folder is equal, while the same
  // path with another folder is not.
  EXPECT_TRUE(picked.IsEqual(KQxPointCloudFolderSelection(folder, root)));
  EXPECT_FALSE(picked.IsEqual(KQxPointCloudFolderSelection(other, path)));
  EXPECT_FALSE(picked.IsEqual(KQxPointCloudSelection(scan, path, {})));
}
