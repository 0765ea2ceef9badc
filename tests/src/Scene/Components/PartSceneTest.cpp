/*
 * Checks that the scene of a part follows its model through edits, undo, reopening, hiding,
 * slicing and rolling back to a feature. The PartScene tests start from a 10 x 20 x 30 block,
 * change the part or its nodes, and observe the outcome through picks, recorded draw calls,
 * visibility along a path and the number of faces drawn. Changes that a test means to undo are
 * made inside an edit of the part. The rolling tests put a surrogate node in place of the part's
 * own content and then clear it, checking that nothing stays behind. The PatternLayout tests need
 * no part and check the placement arithmetic alone.
 */
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/QHxApp.h"
#include "host/Framework/QHxErrorLogger.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxPattern.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/VYxFaceProxy.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Outlines/VYxPatternOutline.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Scenes/KQxSceneDoc.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Scenes/RollMessages.h"
#include "src/Main/Scenes/RollUtil.h"
#include "src/Scene/Components/KQxVisibilityAttribs.h"
#include "tests/src/Scene/Components/SceneKit.h"

namespace {

constexpr HWxColor kRed{1, 0, 0};

// Root and BodyNode look their nodes up again at each call, so they stay usable after the part is
// reopened. A test that reports the part's component as deleted keeps the root in a local first.
struct PartScene : testing::Test {
  ZObRef<VYxPartNode> Root() const { return ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot()); }
  ZObRef<VYxBodyNode> BodyNode() const { return SceneOf<VYxBodyNode>(part.Body()); }
  // The name matters as well as the colour, since face attributes refer to a style by its name.
  ZObRef<ZPxRenderingStyle> AddRedStyle() const {
    const auto style = ZObNew<ZPxRenderingStyle>(part.Segment(), u"Red", HWxMaterial(kRed));
    part->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection)->AddStyle(style);
    return style;
  }
  /// Adds a second block, as an imported body that `mark` has given attributes.
  ZObRef<VYxBodyNode> AddMarkedBody(const std::function<void(const OQxBODY&)>& mark) const {
    OQxBODY shape;
    EXPECT_OK(oqx::create_block(OgmMatrix3d::translation({50, 0, 0}), {1, 1, 1}, QFxFeatureId(1), shape));
    // The attributes go on before the shape enters the part, so they are there when the body's
    // node is first built.
    mark(shape);
    return SceneOf<VYxBodyNode>(part.AddBase(shape).Body());
  }
  // Runs the feature creation in one edit and fetches the outline after that edit has ended. Empty
  // sources are allowed and are used for mirroring the whole part.
  template <class Pattern>
  ZObRef<VYxPatternOutline> AddPattern(const WNxNodes& sources, const typename Pattern::Layout& layout) const {
    ZObRef<Pattern> pattern;
    part.Edit([&] { EXPECT_OK(part.Part()->AddFeature(pattern = part.Fragment()->New<Pattern>(sources, layout))); });
    return ZObRef<VYxPatternOutline>::DynamicCast(Root()->GetFeatureOutline(pattern));
  }

  TestPart part;
  TestBlock block = part.AddBlock();
};

TEST_F(PartScene, ABlockHasItsEntitiesRecordsAndOutline) {
  GJxBodyDisplayList& list = BodyNode()->GetBodyDL();
  EXPECT_EQ(list.Faces().Size(), 6u);
  EXPECT_EQ(list.Edges().Size(), 12u);
  // Records are counted per face, so an edge counts once for each of the two faces it joins: 6
  // faces x 4 edges = 12 edges x 2 = 24.
  size_t records = 0;
  for (const OQxFACE& face : oqx::get_all_faces(part.Shape())) records += BodyNode()->GetFaceEdges(face).size();
  EXPECT_EQ(records, 24u);
  const VYxWireframe& outline = BodyNode()->GetBodyOutline()->GetWireframe();
  EXPECT_EQ(outline.curves.size(), 12u);
  EXPECT_THAT(outline.box, SpansFromTo({0, 0, 0}, {10, 20, 30}));
  SaveSnapshot(part, SnapshotFile("block.png"));
}

TEST_F(PartScene, TheNodeOfAClientFeatureFollowsIt) {
  ZObRef<WNxClientFeature> feature;
  part.Edit([&] {
    feature = part.Fragment()->New<WNxClientFeature>(u"Gears");
    WNxBrowserUtil::MakeBrowserVisible(feature);
    WNxBrowserUtil::NestBrowserNode(feature, block.feature);
    feature->SetElementsEditable(false);
  });
  // Elements nested under the feature become non-editable; the feature itself does not count as
  // one of its own elements.
  EXPECT_TRUE(WNxClientFeature::IsNonEditableElement(block.feature));
  EXPECT_FALSE(WNxClientFeature::IsNonEditableElement(feature));
  const auto node = SceneOf<KQxClientFeatureNode>(feature);
  ASSERT_TRUE(node);
  EXPECT_TRUE(IsSeen({Root(), node}));

  part.Edit([&] { feature->SetSuppressed(); });
  EXPECT_FALSE(IsSeen({Root(), node}));
  part.Edit([&] { ZOb::Delete(feature); });
  EXPECT_TRUE(Root()->GetChildrenOfKind<KQxClientFeatureNode>().empty());
  part.Undo();
  // Undo must bring back the very node that was there before the deletion, not a new one, so
  // references held elsewhere stay good.
  EXPECT_EQ(SceneOf<KQxClientFeatureNode>(feature), node);
}

TEST_F(PartScene, FollowsEditsUndoReopeningAndDeletion) {
  // Both are taken before the height changes. The plain currency stays as it was and has to be
  // resolved through ActivateFace, while the synchronized one is brought up to date by the body
  // node.
  const OQxDualCurrency top(block.Top());
  const OQxSynchronizedDualCurrency followed(top, BodyNode()->DualCurrencySynchronizer());
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(BodyNode()->Extents(), SpansFromTo({0, 0, 0}, {10, 20, 40}));
  EXPECT_EQ(BodyNode()->ActivateFace(top), block.Top());
  EXPECT_EQ(followed.Entity(), block.Top());
  part.Undo();
  EXPECT_THAT(BodyNode()->BoundingBox(), SpansFromTo({0, 0, 0}, {10, 20, 30}));
  EXPECT_THAT(Root()->GetFeatureOutline(block.feature)->GetBox(), SpansFromTo({0, 0, 0}, {10, 20, 30}));

  const TestFeature ball = part.AddSphere(2, {.origin = {50, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  EXPECT_THAT(Root()->GetFeatureOutline(ball.feature)->GetBox(), SpansFromTo({48, -2, -2}, {52, 2, 2}));
  // Deleting the body takes the feature's outline with it, so one body node and one outline are
  // left.
  part.Edit([&] { ZOb::Delete(ball.Body()); });
  EXPECT_EQ(Root()->GetBodyNodes().size(), 1u);
  EXPECT_EQ(Root()->GetFeatureOutlines().size(), 1u);
  part.Undo();
  // Six faces of the block and one of the sphere.
  EXPECT_EQ(FacesDrawn(part), 7u);
  part.Reopen();
  EXPECT_EQ(FacesDrawn(part), 7u);
  EXPECT_EQ(Root()->GetFeatureOutlines().size(), 2u);
  // Building the scene for a freshly opened part must not mark the part as changed.
  EXPECT_FALSE(part->IsDirty());
}

TEST_F(PartScene, APickGivesTheEntityItsPointAndItsFeature) {
  const TestFeature hole = part.AddHole();
  // The ray starts on the top face and is slanted, so the point found must be its start and not a
  // point further along.
  const TestPick top = Pick(part, {2, 3, 30}, {0.1, 0.2, -1});
  EXPECT_EQ(top.Entity(), block.Top());
  EXPECT_EQ(top.path, (GJxScenePath{Root(), BodyNode()}));
  EXPECT_THAT(top.point, IsPoint(2, 3, 30));
  // The ray meets the side x = 10 at z = 29.98, just 0.02 below the top edge. The edge must win
  // over the face that the ray really hits.
  EXPECT_EQ(Pick(part, {10.02, 5, 30}, {-1, 0, -1}).Entity(), part.EdgeAt({10, 5, 30}));
  // The hole goes right through the block, so a ray down its axis meets nothing.
  EXPECT_FALSE(Pick(part, {5, 10, 30}, {0, 0, -1}));
  for (const OQxFACE& face : oqx::get_all_faces(part.Shape())) EXPECT_TRUE(Pick(part, face));
  for (const OQxEDGE& edge : oqx::get_all_edges(part.Shape())) EXPECT_TRUE(Pick(part, edge));

  // The side of the hole belongs to the hole feature alone, and the normal its proxy gives is the
  // direction of the axis.
  const auto* const proxy = Pick(part, hole.Side()).item->GetModelProxy<VYxSimpleFaceProxy>();
  EXPECT_EQ(proxy->GetFeatureIds(), std::vector{hole.feature->GetFeatureId()});
  EXPECT_TRUE(proxy->GetNormal().isParallelTo(OgmVector3d::kZAxis));
  // The hole has radius 2 around (5, 10), so (7, 10, 30) lies on its upper rim.
  EXPECT_EQ(Pick(part, part.EdgeAt({7, 10, 30})).DisplayEntity()->IsFullCircle(), true);
}

TEST_F(PartScene, FacesAndEdgesTakeTheirAttributes) {
  // The style has to exist before the body is drawn, because the first face names it.
  AddRedStyle();
  const auto node = AddMarkedBody([](const OQxBODY& shape) {
    const auto faces = oqx::get_all_faces(shape);
    using QFxFFColorUtil::ColorType;
    QFxFFColorUtil::AttachFFColorAttrib(ColorType::kOwn, faces[0], {0, u"Red"});
    QFxFFColorUtil::AttachFFColorAttrib(ColorType::kOwn, faces[1], {0, u"As Application Surface Color"});
    // A name that matches no style falls back to the default material. This face and the three
    // unmarked ones make the four counted below.
    QFxFFColorUtil::AttachFFColorAttrib(ColorType::kOwn, faces[2], {0, u"No such style"});
    const auto edges = oqx::get_all_edges(shape);
    OQxAttributes::kBendCenterline.Set(edges[0], {4});
    OQxAttributes::kBendExtent.Set(edges[1]);
    OQxAttributes::kGraphicsInfo.Set(edges[2], {.color = {{1, 0, 0, 1}}});
  });
  const Recording drawn(*node);
  const auto count = [&](HWxPrimitive::EKind kind, const HWxColor& color) {
    return std::ranges::count(drawn.Calls(kind), color, &Recording::Call::color);
  };
  EXPECT_EQ(count(HWxPrimitive::kTriangles, kRed), 1);
  EXPECT_EQ(count(HWxPrimitive::kTriangles, CurrentColorScheme().GetWorkPlaneColor()), 1);
  EXPECT_EQ(count(HWxPrimitive::kTriangles, HWxMaterial().GetColor()), 4);
  EXPECT_EQ(count(HWxPrimitive::kLineStrip, kRed), 1);
  EXPECT_EQ(count(HWxPrimitive::kLineStrip, CurrentColorScheme().GetColor(ZPxColorScheme::kBendLine)), 1);
  // The twelve edges split into one red, one in the bend line colour and ten ordinary ones. Nine
  // of the ten are unmarked, so one of the two bend edges is drawn like an ordinary edge.
  EXPECT_EQ(count(HWxPrimitive::kLineStrip, CurrentColorScheme().GetEdgeColor()), 10);
}

TEST_F(PartScene, EachBodyHoldsTheDecalTexturesOfItsOwnDisplayList) {
  const auto other = AddMarkedBody([](const OQxBODY&) {});
  // Any attribute serves as a marker here, as nothing draws it. Repopulating the other body must
  // leave it alone, and repopulating its own body must clear it, since the map describes that
  // display list.
  const SmartPtr<GJxPrimitiveAttr> texture = MakeSmart<GJxSelectablePrimAttr>(false);
  BodyNode()->DecalTextures()[7] = texture;
  EXPECT_TRUE(other->DecalTextures().empty());
  other->PopulateBodyDL();
  EXPECT_EQ(BodyNode()->DecalTextures().at(7), texture);
  BodyNode()->PopulateBodyDL();
  EXPECT_TRUE(BodyNode()->DecalTextures().empty());
  EXPECT_EQ(BodyNode()->GetBodyDL().Faces().Size(), 6u);
}

TEST_F(PartScene, APreviewLeavesOutMarkedFacesAndLiesOverTheModel) {
  // One marked face is enough to make the whole body a preview. That face is left out, which
  // leaves five of six, and the others take the secondary selection colour, the overlay depth
  // range and no culling.
  const auto node = AddMarkedBody([](const OQxBODY& shape) { oqx::set_render_attrib(oqx::get_face(shape)); });
  const auto faces = Recording(*node).Calls(HWxPrimitive::kTriangles);
  ASSERT_EQ(faces.size(), 5u);
  EXPECT_EQ(faces[0].color, CurrentColorScheme().GetSecondarySelectColor());
  EXPECT_EQ(faces[0].state.depthRange, kOverlayDepthRange);
  EXPECT_EQ(faces[0].state.cullFace, HWxDrawTarget::kCullNone);
}

TEST_F(PartScene, ABodyIsHiddenAndColouredUndoably) {
  // Hiding happens inside an edit, which is what lets the undo below bring the body back.
  part.Edit([&] { EXPECT_TRUE(BodyNode()->SetInvisible(nullptr, true)); });
  EXPECT_FALSE(part.Body()->IsVisible());
  EXPECT_FALSE(Pick(part, {5, 5, 30}, {0, 0, -1}));
  part.Undo();
  // The block is a solid, not a construction surface, so the request is refused.
  EXPECT_FALSE(BodyNode()->SetOpaque(false));

  const auto red = AddRedStyle();
  KQxSceneNodeUtil::SetNodeLegallyColor(BodyNode(), red);
  EXPECT_EQ(KQxSceneNodeUtil::GetCurrentBodyColor(BodyNode()), red);
  EXPECT_EQ(Recording(*BodyNode()).Calls().at(0).color, kRed);
  // A null style takes the override away altogether instead of storing an empty one.
  KQxSceneNodeUtil::SetNodeLegallyColor(BodyNode(), nullptr);
  EXPECT_FALSE(BodyNode()->FindAttribute<VYxPartDrawAttr>());
}

TEST_F(PartScene, OnlyAConstructionSurfaceChangesItsOpacityAndOnlyWhenItDiffers) {
  const TestFeature sheet = part.AddBase(oqx::make_sheet_from_face(part.FaceAt({5, 10, 30})));
  const auto node = SceneOf<VYxBodyNode>(sheet.feature->GetOutputBody());
  ASSERT_TRUE(node && node->IsConstructionSurface());
  // The starting state is read and not assumed, so the steps below hold whichever way a new
  // surface begins.
  const bool opaque = node->IsOpaque();
  EXPECT_FALSE(node->SetOpaque(opaque));
  EXPECT_TRUE(node->SetOpaque(!opaque));
  EXPECT_EQ(node->IsOpaque(), !opaque);
  EXPECT_FALSE(node->SetOpaque(!opaque));
  EXPECT_TRUE(node->SetOpaque(opaque));
  // Three changes of opacity must leave one attribute, updated or replaced, and not a pile of
  // them.
  const auto attributes = node->FindAttributes<KQxOpacityAttr>();
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_EQ(attributes.front()->GetPriority(), 1);
}

// The three levels are set from weakest to strongest, checking after each that it beats the one
// below. They are then lifted again, and the user's hiding, which was there all along, must take
// effect once more.
TEST_F(PartScene, LegalVisibilityOverridesOccurrenceWhichOverridesTheUser) {
  const auto plane = AddWorkPlane(part);
  const auto object = ZObRef<WNxNode>::DynamicCast(plane->Logical());
  const GJxScenePath path{Root(), plane};
  KQxSceneNodeUtil::MakeNodeUserInvisible(plane, object);
  EXPECT_FALSE(IsSeen(path) || object->IsVisible());
  KQxSceneNodeUtil::MakeNodeOccurenceVisibleTransiently(plane, path, true);
  EXPECT_TRUE(IsSeen(path));
  // Hiding twice checks that a repeated change does not add a second attribute to the node.
  for (int time = 0; time < 2; ++time) KQxSceneNodeUtil::ChangeNodesLegalVisibility({object}, false);
  EXPECT_FALSE(IsSeen(path) || KQxSceneNodeUtil::IsNodeLegallyVisible(object));
  EXPECT_EQ(plane->FindAttributes<KQxLegallyVisibleAttr>().size(), 1u);
  KQxSceneNodeUtil::MakeNodeLegallyVisible(plane);
  KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(plane, KQxSceneNodeUtil::RootRefresh::kDirty);
  // Both operands must be false: the plane is hidden by the user's setting again, and the root
  // keeps no leftover of the occurrence override.
  EXPECT_FALSE(IsSeen(path) || Root()->FindAttribute<KQxOccVisibilityAttrib>());
}

TEST_F(PartScene, TheFeaturesOfAnImportedFileAreOutlinedOneByOne) {
  const TestFeature hole = part.AddHole();
  const auto file = part.Fragment()->New<WNxImportFileObjectCollector>();
  part.Edit([&] {
    WNxBrowserUtil::MakeBrowserVisible(file);
    WNxBrowserUtil::NestBrowserNode(file, hole.feature);
  });
  // The member is checked before and after asking for the composite, since making the composite
  // must not turn the member into a composited outline. For an ordinary browser collector the flag
  // is true instead.
  const auto member = Root()->GetFeatureOutline(hole.feature);
  EXPECT_FALSE(member->IsComposited());
  const auto composite = Root()->GetCompositeFeatureOutline(member);
  ASSERT_TRUE(composite);
  EXPECT_FALSE(member->IsComposited());
}

TEST_F(PartScene, SlicingTwiceKeepsTheLastCut) {
  // A cut keeps the side with the smaller x. If the cut at x = 2 were still in force, the pick at
  // x = 5 would miss; with the one at x = 8 alone, x = 5 is found and x = 9 is not.
  KQxSceneNodeUtil::SliceNode({Root()}, OgmPlane({2, 0, 0}, OgmVector3d::kXAxis));
  KQxSceneNodeUtil::SliceNode({Root()}, OgmPlane({8, 0, 0}, OgmVector3d::kXAxis));
  EXPECT_TRUE(Pick(part, {5, 5, 30}, {0, 0, -1}));
  EXPECT_FALSE(Pick(part, {9, 5, 30}, {0, 0, -1}));
  KQxSceneNodeUtil::UnSliceNode({Root()});
  EXPECT_TRUE(Pick(part, {9, 5, 30}, {0, 0, -1}));
}

TEST_F(PartScene, RollingToAHoleShowsTheBlockAloneUntilItIsCleared) {
  // One plane is made before the hole and one after it, so that the roll has something to keep and
  // something to hide. The dump of the model is taken before the roll to compare with at the end.
  const auto earlier = AddWorkPlane(part);
  const TestFeature hole = part.AddHole();
  const auto later = AddWorkPlane(part);
  const std::string model = part.Dump();

  RollUtil::Roll roll;
  ASSERT_OK(RollUtil::RollForEdit(hole.feature, part.Part(), {Root()}, roll));
  const auto surrogate = Root()->GetSurrogateNode();
  ASSERT_EQ(roll.node, surrogate);
  EXPECT_EQ(roll.stopCandidate, hole.feature);
  // Six faces mean that the block is drawn without its hole, through the surrogate.
  EXPECT_EQ(FacesDrawn(part), 6u);
  EXPECT_TRUE(IsSeen({Root(), surrogate, earlier}));
  EXPECT_FALSE(IsSeen({Root(), later}) || surrogate->HasChild(later));
  GJxScenePath shown;
  KQxPathUtil::AppendRoot(*part.Doc(), shown);
  // The pick goes down the axis of the hole and finds the block, because the hole is not there yet
  // at this point of the history.
  EXPECT_EQ(Pick(part, {5, 10, 30}, {0, 0, -1}).path.Trimmed(1), shown);
  EXPECT_EQ(RollUtil::GetShapeBodyFromRolledPart(part.Part()).size(), 1u);
  SaveSnapshot(part, SnapshotFile("block-rolled-to-its-hole.png"));

  // Preparing for a retry shows the full part again with seven faces, and reinitializing returns
  // to the rolled state. The same roll node is handed back in for that.
  RollUtil::PrepareForRetryRequestExecute(part.Part());
  EXPECT_EQ(FacesDrawn(part), 7u);
  ASSERT_OK(RollUtil::ReinitializeForRetry(roll.node, {Root()}, hole.feature, true));
  EXPECT_EQ(FacesDrawn(part), 6u);

  ASSERT_OK(RollUtil::CleanAfterRollback(part.Part(), true, nullptr));
  EXPECT_EQ(FacesDrawn(part), 7u);
  EXPECT_TRUE(IsSeen({Root(), earlier}) && IsSeen({Root(), later}));
  // The local reference was not reset here, so it tests false because the node itself is gone. The
  // roll point and the visibility attribute on the root must be gone as well.
  EXPECT_FALSE(surrogate || part.Part()->GetRollPoint() || Root()->FindAttribute<GJxSceneVisibilityAttr>());
  EXPECT_EQ(part.Dump(), model);
  SaveSnapshot(part, SnapshotFile("block-with-its-hole.png"));
}

// Three things precede the hole: a mesh folder hidden through its group, a visible point cloud and
// a plane hidden by the user. While rolled, they hang under the surrogate and keep their own
// visibility, and clearing the roll puts them back as they were.
TEST_F(PartScene, RollingKeepsWhatComesBeforeTheFeatureAsItWasShown) {
  ZObRef<WNxMeshFolder> folder;
  ZObRef<WNxPointCloudHolder> scan;
  part.Edit([&] {
    WNxFragment& fragment = *part.Fragment();
    folder = fragment.New<WNxMeshFolder>();
    WNxBrowserUtil::MakeBrowserVisible(folder);
    const auto body = fragment.New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1));
    WNxBrowserUtil::NestBrowserNode(folder, fragment.New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{body}));
    scan = fragment.New<WNxPointCloudHolder>(OgmMatrix3d::translation({0, 0, 5}));
    scan->SetPoints({{0, 0, 0}, {1, 0, 0}});
    WNxBrowserUtil::MakeBrowserVisible(scan);
  });
  // The nodes are built explicitly, because the lines below look them up and need them to exist.
  KQxSceneBuilder::BuildIfMissing(*Root(), folder);
  KQxSceneBuilder::BuildIfMissing(*Root(), scan);
  const auto group = SceneOf<GJxMeshGroupNode>(folder);
  const auto cloud = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  ASSERT_TRUE(group && cloud);
  group->SetVisibility(folder, false, false);
  const auto plane = AddWorkPlane(part);
  KQxSceneNodeUtil::MakeNodeUserInvisible(plane, ZObRef<WNxNode>::DynamicCast(plane->Logical()));
  const TestFeature hole = part.AddHole();

  RollUtil::Roll roll;
  ASSERT_OK(RollUtil::RollForEdit(hole.feature, part.Part(), {Root()}, roll));
  const auto surrogate = Root()->GetSurrogateNode();
  ASSERT_TRUE(surrogate);
  EXPECT_TRUE(surrogate->HasChild(group) && surrogate->HasChild(cloud) && surrogate->HasChild(plane));
  EXPECT_TRUE(IsSeen({Root(), surrogate, cloud}));
  // The cloud is seen through the surrogate alone during the roll; its usual path directly under
  // the root must be hidden, or it would show twice.
  EXPECT_FALSE(IsSeen({Root(), surrogate, group}) || IsSeen({Root(), cloud}) || IsSeen({Root(), surrogate, plane}));

  ASSERT_OK(RollUtil::CleanAfterRollback(part.Part(), true, nullptr));
  EXPECT_TRUE(IsSeen({Root(), cloud}));
  EXPECT_FALSE(IsSeen({Root(), group}));
}

TEST_F(PartScene, ClientGraphicsStayThroughARollButForThoseOfLaterFeaturesOrPartlyHidden) {
  /// The path to a group of graphics of a new client feature at the end of the history; with `shown` false the group
  /// has a hidden sibling.
  const auto addGraphics = [&](bool shown) {
    ZObRef<WNxClientFeature> feature;
    part.Edit([&] {
      feature = part.Fragment()->New<WNxClientFeature>(u"Gauges");
      WNxBrowserUtil::MakeBrowserVisible(feature);
    });
    const auto node = SceneOf<KQxClientFeatureNode>(feature);
    const auto graphics = ZObNew<GJxCustomGraphicsNode>(node->Segment());
    const auto group = ZObNew<GJxCustomGraphicsGroupDLNode>(node->Segment());
    node->AddChild(graphics);
    graphics->AddChild(group);
    if (!shown) {
      const auto sibling = ZObNew<GJxCustomGraphicsGroupDLNode>(node->Segment());
      // The sibling is hidden by a user attribute of its own, so the group returned below stays
      // visible outside a roll.
      sibling->PushAttribute(ZObNew<KQxUserVisibilityAttr>(sibling->Segment(), false));
      graphics->AddChild(sibling);
    }
    return GJxScenePath{Root(), node, graphics, group};
  };
  // The order of these calls sets the history: two features before the hole and one after it.
  const GJxScenePath earlier = addGraphics(true), hidden = addGraphics(false);
  const TestFeature hole = part.AddHole();
  const GJxScenePath later = addGraphics(true);

  RollUtil::Roll roll;
  ASSERT_OK(RollUtil::RollForEdit(hole.feature, part.Part(), {Root()}, roll));
  // Unlike meshes and clouds, these graphics are checked at their original path under the root,
  // where they stay during the roll. The group with a hidden sibling disappears with it until the
  // roll is cleared.
  EXPECT_TRUE(IsSeen(earlier));
  EXPECT_FALSE(IsSeen(hidden) || IsSeen(later));

  ASSERT_OK(RollUtil::CleanAfterRollback(part.Part(), true, nullptr));
  EXPECT_TRUE(IsSeen(earlier) && IsSeen(hidden) && IsSeen(later));
  for (const auto& path : {earlier, hidden, later})
    EXPECT_FALSE(path.Trimmed(1).Top()->FindAttribute<KQxRollbackVisibilityAttrib>());
}

TEST_F(PartScene, RolledToAnImportedFileABodyThatTheUserHidStaysHidden) {
  ZObRef<WNxImportFileObjectCollector> file;
  part.Edit([&] {
    EXPECT_TRUE(BodyNode()->SetInvisible(nullptr, true));
    file = part.Fragment()->New<WNxImportFileObjectCollector>();
    WNxBrowserUtil::MakeBrowserVisible(file);
  });
  ZObSegment& segment = ZOb::TransientSegment(ZOb::ETransacted::kYes);
  const BodyDataMap shapes{{part.Body()->GetNodeId(), {.body = part.Shape()}}};
  // With no body asked for, the hidden body is left out and the surrogate has no copy of it.
  const auto unasked = ZObRef<VYxPartNode>::DynamicCast(Root()->CreateRollNode(segment, shapes, {}));
  EXPECT_TRUE(unasked->GetChildrenOfKind<VYxBodyNode>().empty());
  unasked->DestroyRollNode(false);
  for (const ZObRef<WNxNode>& rolledTo : {ZObRef<WNxNode>(block.feature), ZObRef<WNxNode>(file)}) {
    // The body is asked for by name, so the surrogate has a copy of it though it is hidden.
    const auto surrogate = ZObRef<VYxPartNode>::DynamicCast(Root()->CreateRollNode(segment, shapes, {part.Body()}));
    ASSERT_TRUE(surrogate && Root()->ApplyRollToScene(segment, surrogate, rolledTo, {Root()}, false));
    const auto copies = surrogate->GetChildrenOfKind<VYxBodyNode>();
    ASSERT_EQ(copies.size(), 1u);
    // Rolled to the block the copy is shown, but rolled to the imported file it stays hidden, as
    // the user left it.
    EXPECT_EQ(IsSeen({Root(), surrogate, copies[0]}), rolledTo != file);
    // The surrogate was made directly and not through RollUtil, so the test clears the roll and
    // then destroys the node itself, leaving the scene ready for the next pass of the loop.
    EXPECT_TRUE(Root()->ClearRollFromScene());
    surrogate->DestroyRollNode(false);
  }
}

TEST_F(PartScene, ARollThatCannotBeShownChangesNothing) {
  const TestFeature hole = part.AddHole();
  const HBxResultMessageParent messages;
  RollUtil::Roll roll;
  // Without a path there is nowhere to show the roll. It must then leave no node, no surrogate and
  // no roll point behind.
  EXPECT_EQ(RollUtil::RollForEdit(hole.feature, part.Part(), {}, roll), kRollNotShown);
  EXPECT_FALSE(roll.node || Root()->HasSurrogateNode() || part.Part()->GetRollPoint());
  // Once the part ends before the hole, the hole lies past the stop node and cannot be rolled to.
  part.RollBackBefore(hole.feature);
  EXPECT_EQ(RollUtil::RollForEdit(hole.feature, part.Part(), {Root()}, roll), kRollPastStopNode);
}

TEST_F(PartScene, ASurrogateIsNeitherShownWithoutAPathNorMadeWithoutAPart) {
  ZObSegment& segment = ZOb::TransientSegment(ZOb::ETransacted::kYes);
  const auto surrogate = Root()->CreateRollNode(segment, {}, {});
  ASSERT_TRUE(surrogate);
  // The logger may already hold errors, so the test compares with the count before the call and
  // expects exactly one more.
  const size_t logged = QHxErrorLogger::Get().GetErrors().size();
  EXPECT_FALSE(Root()->ApplyRollToScene(segment, surrogate, block.feature, {}, false));
  EXPECT_EQ(QHxErrorLogger::Get().GetErrors().size(), logged + 1);
  EXPECT_FALSE(Root()->HasChild(surrogate) || Root()->HasSurrogateNode());
  EXPECT_FALSE(Root()->FindAttribute<KQxRollbackVisibilityAttrib>() || surrogate->FindAttribute<GJxAttribute>());
  EXPECT_EQ(FacesDrawn(part), 6u);
  surrogate->DestroyRollNode(false);

  // The root is kept in a local because the part is about to be reported as deleted. The node
  // outlives that, but can no longer make a surrogate.
  const auto root = Root();
  ZOb::NotifyOfDelete(part.Part());
  EXPECT_FALSE(root->CreateRollNode(segment, {}, {}));
}

TEST_F(PartScene, TheEndOfThePartHidesWhatFollowsIt) {
  const TestFeature hole = part.AddHole();
  const auto plane = AddWorkPlane(part);
  // The end of the part first lies before the hole, which hides both the hole and the plane, and
  // then after the plane, which brings both back.
  ASSERT_OK(RollUtil::RepositionStopNode(part.Part(), hole.feature, RollUtil::Side::kBefore));
  EXPECT_EQ(FacesDrawn(part), 6u);
  EXPECT_FALSE(IsSeen({Root(), plane}));
  ASSERT_OK(RollUtil::RepositionStopNode(part.Part(), ZObRef<WNxNode>::DynamicCast(plane->Logical()),
                                         RollUtil::Side::kAfter));
  EXPECT_EQ(FacesDrawn(part), 7u);
  EXPECT_TRUE(IsSeen({Root(), plane}));

  // The overrides hide what follows the hole without moving the end of the part, and removing them
  // restores the view.
  RollUtil::AddRolledVisibilityOverrides(hole.feature, part);
  EXPECT_FALSE(IsSeen({Root(), plane}));
  RollUtil::RemoveRolledVisibilityOverrides(hole.feature, part);
  EXPECT_TRUE(IsSeen({Root(), plane}));
}

TEST_F(PartScene, APatternRepeatsTheOutlineOfItsFeature) {
  // The first argument is the diameter: the box of an occurrence is 1 wide. The holes lie at x =
  // 2, 5, 8 and y = 2, 7, 12.
  const TestFeature hole = part.AddHole(1, {{2, 2, 0}});
  WNxRectangularLayout grid{{{{{3, 3}, OgmVector3d::kXAxis}, {{3, 5}, OgmVector3d::kYAxis}}}};
  const auto outline = AddPattern<WNxRectangularPattern>({hole.feature}, grid);
  EXPECT_EQ(FacesDrawn(part), 6u + 9);
  EXPECT_EQ(outline->GetFeatureType(), VYxFeatureOutline::kRectangularPattern);
  // Occurrences are numbered from 1 and run along x first, so number 7 is the first of the third
  // row: (2, 2 + 2 x 5) = (2, 12), give or take the radius of 0.5.
  EXPECT_THAT(outline->GetOccurenceBox(7), SpansFromTo({1.5, 11.5, 0}, {2.5, 12.5, 30}));
  Recording drawn;
  outline->Draw(drawn);
  // The outline draws the eight repeats without the original, with two calls for each.
  EXPECT_EQ(drawn.Calls().size(), 8u * 2);

  // The boundary is compared with the offsets from the original, not with positions in the part.
  // Offsets 0 and 3 along x and 0 and 5 along y fit, which leaves 2 x 2 = 4 holes.
  part.Edit([&] { outline->GetPattern()->SetBoundary(BBox({0, 0, -1}, {4, 6, 1})); });
  EXPECT_EQ(FacesDrawn(part), 6u + 4);
  // Number 3 has an offset of 6 along x, outside the limit of 4, so it gets the identity.
  EXPECT_TRUE(outline->GetOccurrenceTransform(3).isIdentity());
  ExpectSurvivesSaveAndOpen(part);
  // A row length of zero cannot be used to split a number into row and column, so the result is
  // the identity.
  grid.directions[0].steps.count = 0;
  EXPECT_TRUE(grid.TransformOf(5).isIdentity());
}

TEST_F(PartScene, AMirrorOfThePartOutlinesTheWholeBody) {
  // Empty sources mean the whole body. The plane x = -1 takes x to -2 - x, so 0..10 becomes
  // -12..-2, and the volume doubles from 6000 to 12000.
  const auto outline = AddPattern<WNxMirrorPattern>({}, {OgmPlane({-1, 0, 0}, OgmVector3d::kXAxis)});
  EXPECT_NEAR(part.Volume(), 12000, 1e-6);
  EXPECT_THAT(outline->GetBox(), SpansFromTo({-12, 0, 0}, {-2, 20, 30}));
}

TEST(PatternLayout, PlacesItsOccurrences) {
  const OgmPoint3d seed{1, 0, 0};
  // The two sides take turns: numbers 2 and 4 lie at 2 and 4, number 3 at -2. Number 5 has an
  // irregular spacing of 7, measured from its neighbour on the same side: -2 - 7 = -9.
  const WNxPatternSteps bothWays{.count = 5, .spacing = 2, .midPlane = true, .irregular = {{5, 7}}};
  EXPECT_EQ(bothWays.OffsetOf(4), 4);
  EXPECT_EQ(bothWays.OffsetOf(5), -9);
  // Four occurrences on a full turn are 90 degrees apart, so the second takes the x axis to the y
  // axis.
  EXPECT_THAT((WNxPolarLayout{{4, kTwoPi, true}}.TransformOf(2) * seed), IsPoint(0, 1, 0));
  // With two in a row, number 4 is the second of the second row. That row is shifted by half the
  // spacing: 1 + 4 + 2 = 7 along x, and 3 along y.
  EXPECT_THAT((WNxTriangularLayout{.alongRow = {2, 4}, .rows = {2, 3}}.TransformOf(4) * seed), IsPoint(7, 3, 0));
  // The occurrence is turned as well as moved. The turn that takes z to x takes x to -z, so the
  // seed ends 1 below (0, 5, 0).
  EXPECT_THAT((WNxSketchDrivenLayout{{}, {{{0, 5, 0}, OgmVector3d::kXAxis}}}.TransformOf(2) * seed), IsPoint(0, 5, -1));
  // The path bends after 2 units, so a distance of 3 along it ends at (2, 1), heading along y.
  // Orienting turns the seed's offset to (0, 1), which gives (2, 2).
  const WNxRectangularLayout::Direction bent{
      .steps = {2, 3}, .path = OgmNurbCurve3d(1, {0, 0, 1, 2, 2}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}), .orient = true};
  EXPECT_LT((bent.TransformOf(2) * seed).distanceTo({2, 2, 0}), 1e-6);
}

// In rows of three, number 5 is the second of the second row, 10 along x and 5 along y, and number
// 7 starts the third row at y = 10. A count of zero in a row leaves the seed where it is, in both
// kinds of layout.
TEST(PatternLayout, PlacesOccurrencesInRowsAndLeavesThoseOfNoCountInPlace) {
  const OgmPoint3d seed{1, 0, 0};
  const auto grid = [](uint32_t columns) {
    return WNxRectangularLayout{{{{.steps = {columns, 10}, .vector = OgmVector3d::kXAxis},
                                  {.steps = {3, 5}, .vector = OgmVector3d::kYAxis}}}};
  };
  const struct {
    OgmMatrix3d transform;
    OgmPoint3d at;
  } cases[] = {
      {grid(3).TransformOf(1), seed},
      {grid(3).TransformOf(7), {1, 10, 0}},
      {grid(3).TransformOf(5), {11, 5, 0}},
      {grid(0).TransformOf(7), seed},
      {WNxTriangularLayout{.alongRow = {0, 4}, .rows = {2, 3}}.TransformOf(4), seed},
  };
  for (const auto& [transform, at] : cases) EXPECT_THAT(transform * seed, IsPoint(at.x, at.y, at.z));
}

TEST_F(PartScene, ACompositeOutlineHoldsThoseOfItsFeatures) {
  const TestFeature hole = part.AddHole();
  const auto collector = part.Fragment()->New<WNxBrowserCollector>();
  part.Edit([&] {
    WNxBrowserUtil::MakeBrowserVisible(collector);
    WNxBrowserUtil::NestBrowserNode(collector, hole.feature);
  });
  const auto member = Root()->GetFeatureOutline(hole.feature);
  EXPECT_TRUE(member->IsComposited());
  EXPECT_THAT(Root()->GetCompositeFeatureOutline(member)->GetBox(), SpansFromTo({3, 8, 0}, {7, 12, 30}));
  // The block is in no collector, so its outline has no composite.
  EXPECT_FALSE(Root()->GetCompositeFeatureOutline(Root()->GetFeatureOutline(block.feature)));

  // This collector is not attached to the scene, so the test deletes it. It must build the same
  // box without help from the root's outlines, and give nothing for a body.
  const auto own = ZObNew<VYxFeatureOutlineCollector>(part->GetGraphicsSegment());
  EXPECT_THAT(own->GetOutlineForNode(collector)->GetBox(), SpansFromTo({3, 8, 0}, {7, 12, 30}));
  EXPECT_FALSE(own->GetOutlineForNode(part.Body()));
  ZOb::Delete(own);
}

TEST_F(PartScene, ANodeWhoseComponentIsGoneObservesNothing) {
  const auto root = Root();
  ASSERT_TRUE(root->IsObserving(QHxApp::Get()));
  ZOb::NotifyOfDelete(part.Part());
  EXPECT_FALSE(root->HasSubject() || root->GetLogicalComponent());
}

TEST_F(PartScene, NonTransactedGraphicsGoTogether) {
  const auto kept = ZObNew<GJxGroupNode>(part->GetGraphicsSegment()),
             gone = ZObNew<GJxGroupNode>(part->GetGraphicsSegment());
  // One group is registered twice, to check that taking it off the register once is enough.
  for (const auto& node : {kept, kept, gone}) {
    Root()->AddChild(node);
    part->RegisterNonTransactedGraphics(node, Root());
  }
  part->UnRegisterNonTransactedGraphics(kept, Root());
  // The parent named here is not the one it was registered with, so the group stays registered and
  // goes with the rest.
  part->UnRegisterNonTransactedGraphics(gone, kept);
  part->RemoveAllNonTransactedGraphics();
  EXPECT_TRUE(Root()->HasChild(kept));
  EXPECT_FALSE(gone);
}

TEST_F(PartScene, OnlyAMirrorTargetIsLockedForAScope) {
  part->SetLockInfo(0x41 | 0x8);
  for (const bool mirrored : {false, true}) {
    part->SetAssociativelyMirrored(mirrored);
    // The lock lasts for one pass of the loop. For a mirrored part it clears the bits 0x41, keeps
    // 0x8 and adds 0x10000000; otherwise 0x49 stays as it is.
    const KQxMirrorTargetDocLocker locker(part, true);
    EXPECT_EQ(part->GetLockInfo(), mirrored ? 0x10000008u : 0x49u);
  }
  // Leaving the scope has put the earlier value back, although the part is still marked as
  // mirrored.
  EXPECT_EQ(part->GetLockInfo(), 0x49u);
  const TestPart other;
  EXPECT_TRUE(KQxMirrorTargetDocLocker::SyncLockInfo(part, other, false));
  // The other part receives 0x49 together with the bits 0x200200.
  EXPECT_EQ(other->GetLockInfo(), 0x200249u);
}

}  // namespace
