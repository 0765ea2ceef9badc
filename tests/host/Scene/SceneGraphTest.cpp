/*
 * Tests the scene graph as a whole: paths, attributes aimed at one occurrence, undo and saving,
 * drawing, picking and slicing. The fixture places one shared cube twice under a root, so a change
 * to the cube shows in both places, while an attribute aimed along a path reaches one of them.
 * Results are read from a scene context, a recording, a rendered image or a downward pick. Two
 * tests at the end cover a chain of hooks that link and unlink themselves.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "tests/Support/Reopened.h"
#include "tests/Support/Snapshot.h"
#include "tests/host/Scene/Cube.h"

namespace {

constexpr HWxColor kRed{1, 0, 0};
constexpr HWxColor kBlue{0, 0, 1};

/// One unit cube, placed at the origin and again at x = 5.
struct Scene : testing::Test {
  // Runs after the member initialisers, so both instances already refer to the cube when its
  // triangles are added.
  Scene() { AddCube(*cube->GetDisplayList()); }

  template <class T, class... Args>
  auto New(Args&&... args) {
    return ZObNew<T>(database.MainSegment(), std::forward<Args>(args)...);
  }
  ZObRef<GJxInstanceNode> Place(const OgmVector3d& offset) {
    const auto instance = New<GJxInstanceNode>(OgmMatrix3d::translation(offset), cube);
    root->AddChild(instance);
    return instance;
  }
  // Makes an attribute for the nodes along `path` and pushes it on the root. The path starts below
  // the root: {right} means the right instance as seen from there.
  template <class T, class... Args>
  SmartPtr<T> Aim(const GJxScenePath& path, Args&&... args) {
    const auto attribute = New<T>(std::forward<Args>(args)...);
    attribute->SetPendingPath(path);
    root->PushAttribute(attribute);
    return attribute;
  }
  bool IsSeen(const ZObRef<GJxInstanceNode>& instance) {
    return GJxSceneContext(nullptr, {root, instance, cube}).IsVisible();
  }
  // Sends a ray straight down from z = 100. Lines and points count as hit within 0.05 of it.
  std::vector<GJxPickHit> PickDown(double x, double y) {
    return GJxSelectionContextBase({{x, y, 100}, {0, 0, -1}}, 0.05).Pick(*root);
  }

  ZObDatabase database;
  ZObRef<GJxGroupNode> root = ZObNew<GJxGroupNode>(database.MainSegment());
  ZObRef<GJxDisplayListNode> cube = ZObNew<GJxDisplayListNode>(database.MainSegment());
  // Place uses `database`, `root` and `cube`, so these must be declared before the two instances.
  ZObRef<GJxInstanceNode> left = Place({});
  ZObRef<GJxInstanceNode> right = Place({5, 0, 0});
};

TEST_F(Scene, PathsCompareTrimAndTransform) {
  const GJxScenePath path{root, right, cube};
  EXPECT_EQ(path.NetXform().origin(), OgmPoint3d(5, 0, 0));
  // Without its last two nodes the path is just the root, which moves nothing.
  EXPECT_TRUE(GJxDataUtil::NetXformTrimN(path, 2).isIdentity());
  // Counts what lies below `right` and leaves out the move by 5 that belongs to `right` itself.
  EXPECT_TRUE(GJxDataUtil::LeafNetXform(path, right).isIdentity());
  EXPECT_EQ(path.UpToLast<GJxInstanceNode>(), (GJxScenePath{root, right}));
  EXPECT_TRUE(path.HasSameRootPath({root, right}));
  EXPECT_FALSE(path.HasSameRootPath({root, left}));
  EXPECT_TRUE(path.HasSameTailPath({right, cube}));

  GJxScenePath relative = path;
  // The path doesn't run through `left`. The failed call must leave it whole, since the next line
  // uses it again.
  EXPECT_FALSE(relative.MakeRelativeTo(left));
  EXPECT_TRUE(relative.MakeRelativeTo(right));
  EXPECT_EQ(relative, GJxScenePath{cube});
  right->Destroy(false);
  EXPECT_FALSE(path.IsValid());
  EXPECT_EQ(root->GetChildren().size(), 1u);
}

TEST(DataUtil, ProjectsABoxOntoAPlane) {
  const BBox block({}, {10, 20, 30});
  const auto flat =
      GJxDataUtil::ProjectBBoxToPlane(block, OgmPlane({0, 0, 5}, OgmVector3d::kXAxis, OgmVector3d::kYAxis));
  EXPECT_THAT(*flat, testing::ElementsAre(OgmPoint3d(0, 0, 5), OgmPoint3d(10, 0, 5), OgmPoint3d(10, 20, 5),
                                          OgmPoint3d(0, 20, 5)));
  // The first axis runs along (1, 0, -1), so a corner lands at (x - z) / 2 times that vector. Over
  // the box x - z goes from -30, at x = 0 and z = 30, to 10, at x = 10 and z = 0. That gives the
  // corners (-15, 0, 15) and (5, 20, -5).
  const auto tilted = GJxDataUtil::ProjectBBoxToPlane(block, OgmPlane({}, {1, 0, -1}, OgmVector3d::kYAxis));
  EXPECT_TRUE(tilted->at(0).isEqualTo({-15, 0, 15}));
  EXPECT_TRUE(tilted->at(2).isEqualTo({5, 20, -5}));
  EXPECT_FALSE(GJxDataUtil::ProjectBBoxToPlane(BBox(), OgmPlane()));
}

TEST_F(Scene, OneOccurrenceIsHiddenAndTheHigherPriorityWins) {
  const auto hidden = Aim<GJxSceneVisibilityAttr>({right}, false, 1);
  EXPECT_TRUE(IsSeen(left));
  EXPECT_FALSE(IsSeen(right));
  EXPECT_EQ(Recording(*root).Bounds(), BBox({}, {1, 1, 1}));

  // This one sits on the cube itself. At priority 0 it loses to the hiding attribute with 1, and
  // at priority 2 it wins.
  const auto shown = New<GJxSceneVisibilityAttr>(true, 0);
  cube->PushAttribute(shown);
  EXPECT_FALSE(IsSeen(right));
  shown->SetPriority(2);
  EXPECT_TRUE(IsSeen(right));
  EXPECT_EQ(Recording(*root).Bounds(), BBox({}, {6, 1, 1}));

  cube->RemoveAttribute(shown);
  // An empty path reaches everything under the root. The exception then spares the right cube, and
  // its path, unlike the pending one, begins with the root.
  hidden->SetPendingPath({});
  hidden->AddExceptionPath({root, right});
  EXPECT_FALSE(IsSeen(left));
  EXPECT_TRUE(IsSeen(right));
}

TEST_F(Scene, ADocumentSpecificAttributeStaysInItsDocument) {
  const auto hidden = Aim<GJxSceneVisibilityAttr>({right}, false);
  hidden->SetDocSpecific(true);
  ZObDatabase outer;
  // The same cube seen through an instance in another database. The path now begins outside the
  // attribute's document, so the hiding must not apply.
  const GJxScenePath fromOutside{ZObNew<GJxInstanceNode>(outer.MainSegment(), root), root, right, cube};
  EXPECT_FALSE(IsSeen(right));
  EXPECT_TRUE(GJxSceneContext(nullptr, fromOutside).IsVisible());
}

TEST_F(Scene, AnOccurrenceIsColouredMovedAndReplaced) {
  cube->PushAttribute(New<GJxSceneMaterialAttr>(HWxMaterial(kRed), 1));
  Aim<GJxSceneMaterialAttr>({right}, HWxMaterial(kBlue), 2);
  Aim<GJxSceneTransformAttr>({right}, OgmMatrix3d::translation({0, 7, 0}));
  const auto dot = New<GJxDisplayListNode>();
  GJxDisplayListBuilder::GenItemPoint(*dot->GetDisplayList(), {});
  // Replaces the cube in the left occurrence alone. The dot still comes out red, so the material
  // on the cube applies to what stands in for it.
  Aim<GJxSceneOverrideAttr>({left, cube}, dot);

  const Recording drawn(*root);
  ASSERT_EQ(drawn.Calls().size(), 2u);
  EXPECT_EQ(drawn.Calls()[0].kind, HWxPrimitive::kMarkers);
  EXPECT_EQ(drawn.Calls()[0].color, kRed);
  EXPECT_EQ(drawn.Calls()[1].color, kBlue);
  // The right cube now spans x from 0 to 1 and y from 7 to 8. The transform attribute thus
  // replaces the instance's own move by 5; added to it, the box would reach x = 6.
  EXPECT_EQ(drawn.Bounds(), BBox({}, {1, 8, 1}));
}

TEST_F(Scene, UndoAndReopeningRestoreNodesStacksAndTags) {
  const auto object = New<GJxGroupNode>();
  database.SetRoot(root);
  GJxDataUtil::GetSceneTagMap().AttachScene(object, *right);
  Aim<GJxSceneVisibilityAttr>({right}, false);
  const std::string before = database.Dump();
  const auto preview = ZObNew<GJxGroupNode>(ZOb::TransientSegment());
  root->AddChild(preview);
  Aim<GJxSceneVisibilityAttr>({left}, false)->SetTransient();
  // Neither the transient preview node nor the attribute marked transient may show in the dump,
  // although both hang on the stored root.
  EXPECT_EQ(database.Dump(), before);

  ZObTxn txn;
  right->Destroy(false);
  root->EnsureAttributeStack().RemoveAll<GJxSceneVisibilityAttr>();
  const auto third = Place({9, 0, 0});
  GJxDataUtil::GetSceneTagMap().AttachScene(object, *third);
  txn.Commit();
  // Destroyed after the commit, so this is not part of what Undo takes back.
  preview->Destroy(false);
  EXPECT_EQ(SceneOf<GJxInstanceNode>(object), third);
  EXPECT_THAT(GJxDataUtil::GetSceneTagMap().GetScenes(), testing::Contains(third));
  EXPECT_EQ(root->Extents().max.x, 10);

  ZObTxnMgr::Undo();
  // One Undo has to reverse the whole transaction: the destroyed instance, the removed attributes,
  // the new instance and its tag.
  EXPECT_EQ(database.Dump(), before);
  EXPECT_EQ(SceneOf<GJxInstanceNode>(object), right);
  EXPECT_THAT(GJxDataUtil::GetSceneTagMap().GetScenes(), testing::Not(testing::Contains(third)));
  // The object's scene node is an instance, so asking for a group node finds nothing.
  EXPECT_FALSE(SceneOf<GJxGroupNode>(object));
  EXPECT_EQ(root->Extents().max.x, 6);

  const auto reopened = Reopened(database);
  const auto newRoot = reopened->Root<GJxGroupNode>();
  // Pointers into the first database mean nothing in the reopened one, so the object is looked up
  // by its id and the instance through the tag map.
  const auto newRight = SceneOf<GJxInstanceNode>(reopened->MainSegment().Find(object->ObjectId()));
  EXPECT_TRUE(newRoot->HasChild(newRight));
  EXPECT_FALSE(GJxSceneContext(nullptr, {newRoot, newRight}).IsVisible());
}

TEST_F(Scene, TheNearerCubeHasThePixelsWhereTwoOverlap) {
  /// Draws each occurrence with the node id of its instance as its identifier.
  struct Numbering : GJxRenderVisitor {
    using GJxRenderVisitor::GJxRenderVisitor;
    void Draw(GJxSceneNode& node) override {
      // Index 1 of the path is the instance directly under the root. For the root alone the path
      // has no such entry, and the identifier is 0.
      Context().Graphics().GetDrawTarget().SetID(Context().Path().Size() > 1 ? Context().Path()[1]->GetNodeId() : 0);
      node.Render(Context());
    }
  };
  const auto draw = [&](Snapshot& view) {
    // The snapshot already holds a drawing without the identifiers, which must go before the scene
    // is drawn again.
    view.target.Clear();
    GJxRenderContext context(view.graphics);
    Numbering visitor(context);
    root->Accept(visitor);
    EXPECT_TRUE(view.target.IsBalanced());
  };
  left->SetNodeId(1);
  right->SetNodeId(2);
  // The left cube now spans 0 to 1 in x and y and 0.5 to 1.5 in z. The right one spans 0.5 to 1.5
  // in x and y and 0 to 1 in z.
  left->SetMatrix(OgmMatrix3d::translation({0, 0, 0.5}));
  right->SetMatrix(OgmMatrix3d::translation({0.5, 0.5, 0}));
  Aim<GJxSceneMaterialAttr>({left}, HWxMaterial(kRed));
  Aim<GJxSceneMaterialAttr>({right}, HWxMaterial(kBlue));

  // From above, the raised cube is nearer where the two overlap, and the other shows only beyond it.
  Snapshot above(*root, {0, 0, 1});
  draw(above);
  // Points on the diagonal: 0.25 meets the left cube only, 0.75 both, 1.25 the right one only, and
  // 1.55 lies just outside.
  for (const auto& [at, id] : {std::pair{0.25, 1u}, {0.75, 1u}, {1.25, 2u}, {1.55, 0u}}) {
    const HWxDevicePoint pixel = above.target.WorldToDevice({at, at, 0});
    EXPECT_EQ(above.target.IDAt(pixel.x, pixel.y), id) << at;
  }
  const HWxDevicePoint overlap = above.target.WorldToDevice({0.75, 0.75, 1.5});
  EXPECT_EQ(above.target.Image().At(overlap.x, overlap.y), kRed);

  // From the side of -y the cube that stands further forward covers the other where they overlap.
  Snapshot side(*root, {0, -1, 0});
  draw(side);
  // The left cube's front is at y = 0, the right one's at y = 0.5. At x = z = 0.75 both are in
  // line and the left one wins, while x = z = 0.25 is below the raised cube and shows nothing.
  for (const auto& [x, z, id] : {std::tuple{0.25, 1.25, 1u}, {0.75, 0.75, 1u}, {1.25, 0.25, 2u}, {0.25, 0.25, 0u}}) {
    const HWxDevicePoint pixel = side.target.WorldToDevice({x, 0, z});
    EXPECT_EQ(side.target.IDAt(pixel.x, pixel.y), id) << x << ", " << z;
  }

  Snapshot looking(*root);
  draw(looking);
  looking.Save(SnapshotFile("TwoOverlappingCubes.png"));
}

TEST_F(Scene, APickPrefersWhatIsSeenAndSmall) {
  GJxDisplayList& list = *cube->GetDisplayList();
  const auto onTop = GJxDisplayListBuilder::GenItemLine(list, {0, 0.5, 1}, {1, 0.5, 1});
  const auto beneath = GJxDisplayListBuilder::GenItemLine(list, {0, 0.2, 0}, {1, 0.2, 0});

  // The ray passes 0.02 beside the upper line, within the tolerance of 0.05. The line comes before
  // the face at the same height, and its hit point is moved on to the line, to y = 0.5.
  const auto hits = PickDown(5.5, 0.52);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].item, onTop);
  EXPECT_EQ(hits[0].path, (GJxScenePath{root, right, cube}));
  EXPECT_TRUE(hits[0].point.isEqualTo({5.5, 0.5, 1}));
  // The lower line is exactly under the ray but hidden by the cube, so the face comes first until
  // the overlay depth range brings the line forward.
  EXPECT_EQ(PickDown(5.5, 0.2).at(0).kind, GJxPickHit::kFace);

  beneath->Attributes().PushNew<GJxDepthRangePrimAttr>(kOverlayDepthRange);
  EXPECT_EQ(PickDown(5.5, 0.2).at(0).item, beneath);
  beneath->Attributes().PushNew<GJxSelectablePrimAttr>(false);
  EXPECT_EQ(PickDown(5.5, 0.2).size(), 1u);
  Aim<GJxSceneSelectabilityAttr>({right}, false);
  EXPECT_TRUE(PickDown(5.5, 0.2).empty());
}

TEST_F(Scene, APickFromAPixelFindsThePointDrawnThere) {
  Snapshot view(*root);
  for (const auto projection : {HWxWorldCamera::kParallel, HWxWorldCamera::kPerspective}) {
    view.graphics.GetCamera().SetProjection(projection);
    // Must follow SetProjection, because the same point falls on another pixel under each
    // projection.
    const HWxDevicePoint pixel = view.target.WorldToDevice({5.3, 0.6, 1});
    const auto hits = GJxSelectionContextBase(view.target, pixel.x, pixel.y).Pick(*root);
    EXPECT_LT(hits.at(0).point.distanceTo({5.3, 0.6, 1}), 1e-6);
  }
}

TEST_F(Scene, TheIndexOfALargeGroupFollowsEveryChange) {
  // With the two from the fixture this makes 200 instances at x = 0, 5, 10 and so on to 995. The
  // pick at 500.5 has to find just the one at 500.
  for (int i = 2; i < 200; ++i) Place({5.0 * i, 0, 0});
  EXPECT_EQ(PickDown(500.5, 0.5).size(), 1u);

  ZObTxn txn;
  right->SetMatrix(OgmMatrix3d::translation({0, 30, 0}));
  txn.Commit();
  // The pick before the move has already used the old positions, so this fails if the group goes
  // on searching by them. Undo must bring the old place back in the same way.
  EXPECT_EQ(PickDown(0.5, 30.5).at(0).path[1], right);
  ZObTxnMgr::Undo();
  EXPECT_EQ(PickDown(5.5, 0.5).at(0).path[1], right);

  // Changes the shared cube and no instance. The extents of the instances grow nonetheless, and a
  // pick at y = -9, outside the former boxes, has to reach the point.
  GJxDisplayListBuilder::GenItemPoint(*cube->GetDisplayList(), {0, -9, 0});
  EXPECT_EQ(PickDown(5, -9).size(), 1u);
  Aim<GJxSceneTransformAttr>({right}, OgmMatrix3d::translation({0, 70, 0}));
  EXPECT_EQ(PickDown(0.5, 70.5).size(), 1u);
}

TEST_F(Scene, SlicingCutsAwayPixelsAndHits) {
  const auto slice = Aim<GJxSceneSliceCapAttr>({right});
  slice->SetSlicingMode(GJxSceneSlicingAttr::kHalfSection);
  slice->SetReferenceNode(right);
  // The plane is given in the coordinates of the reference node, so 0.5 means x = 5.5 in the
  // scene, and the side towards +x is cut away.
  slice->SetPlane(0, {{0.5, 0, 0}, {1, 0, 0}});
  const Snapshot view(*root, {0, 0, 1});
  // The left cube keeps its part at 0.75, since the slice is aimed at the right one. Of that, 5.25
  // stays and 5.75 is gone.
  for (const auto& [x, stays] : {std::pair{0.75, true}, {5.25, true}, {5.75, false}}) {
    const HWxDevicePoint pixel = view.target.WorldToDevice({x, 0.5, 0});
    // A depth of 1 means that nothing was drawn at the pixel.
    EXPECT_EQ(view.target.DepthAt(pixel.x, pixel.y) < 1, stays) << x;
    EXPECT_EQ(!PickDown(x, 0.5).empty(), stays) << x;
  }
}

TEST(ExtraChain, TheLatestHookIsCalledUntilItGoes) {
  struct Hook : GJxExtraChain<Hook> {};
  const Hook* const plain = &Hook::Head();
  // Held in optionals so that the test can end their lives in an order of its own, here the older
  // one first.
  std::optional<Hook> first(std::in_place), second(std::in_place);
  EXPECT_EQ(&Hook::Head(), &*second);
  first.reset();
  EXPECT_EQ(&Hook::Head(), &*second);
  second.reset();
  // The second hook was linked to the first, which went before it. The chain must have been joined
  // past the gap to get back to the plain head.
  EXPECT_EQ(&Hook::Head(), plain);
}

TEST(ExtraChain, AHookThatIsNotTheHeadUnlinksOnlyItself) {
  struct Hook : GJxExtraChain<Hook> {};
  std::optional<Hook> first(std::in_place), middle(std::in_place), last(std::in_place);
  middle.reset();
  EXPECT_EQ(&Hook::Head(), &*last);
  last.reset();
  // Reached through the link of `last`, which had to be turned from the removed middle hook to the
  // first.
  EXPECT_EQ(&Hook::Head(), &*first);
}

}  // namespace
