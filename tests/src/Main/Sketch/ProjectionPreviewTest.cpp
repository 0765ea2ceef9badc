/*
 * Checks the preview of sketch curves projected onto faces, bodies and work planes, and the
 * gathering of the targets for it. Sketch3dProjectData holds the targets, filled by its setters,
 * from a selection set or from an existing projection constraint. CreateProjectionPreviewData
 * hands them to the preview data of a sketch node, whose items appear in a preview node under the
 * document's component node. A build of the sketch node projects the curves, and
 * KVxSketchNodeEx::UpdateNodes projects changed ones again. Faces and face bodies are parallel
 * lists, with one body entry for each face.
 */
#include <numbers>

#include "host/Kernel/Geometry/WNxFaceSet.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Sketch/WNxSketchGroups.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Scenes/RollUtil.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Modeler/oqxMeasure.h"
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
  // Activates the sketch, because outside an edit nothing is projected, and makes the block's top
  // face the starting target. Tests that want other targets alone have to clear both the faces and
  // the face bodies.
  void SetUp() override {
    above->SetActive(true);
    data.SetFaces({block.Top()});
    data.SetFaceBodies({block.Body()});
  }

  /// Makes the node's preview for the targets of `data`, and builds the node.
  ProjectionPreviewData& Preview(const Sketch3dProjectData* targets) {
    // The targets are set before the display list is asked for, since the curves are projected
    // onto them as the node is built. Repeated calls update the one preview of the node, so
    // references returned earlier refer to the same object.
    ProjectionPreviewData::CreateProjectionPreviewData(*part.Doc(), *node, targets);
    node->GetDisplayList();
    ProjectionPreviewData* const preview = ProjectionPreviewData::GetProjectionPreviewData(*node);
    EXPECT_TRUE(preview);
    return *preview;
  }
  // Leaves out empty slots of the list, so that the size of the result is the number of items
  // really there.
  static ZObRefVect<GJxDisplayListItem> Items(const ProjectionPreviewData& preview) {
    ZObRefVect<GJxDisplayListItem> items;
    for (const auto& item : preview.GetPreviewNode()->GetDisplayList()->GetItemList()) {
      if (item) items.push_back(item);
    }
    return items;
  }
  // Sums over the items because one sketch curve may be projected as several pieces. It takes
  // curve items only: the mark of a lone point has no curve to measure.
  static double TotalLength(const ZObRefVect<GJxDisplayListItem>& items) {
    double length = 0;
    for (const auto& item : items) length += ZObRef<GJxDisplayListCurve>::DynamicCast(item)->GetCurve().length();
    return length;
  }

  TestBlock block = part.AddBlock(10, 20, 30);
  TestSketch above{part.Fragment(), OgmPlane({0, 0, 40}, {1, 0, 0}, {0, 1, 0})};
  // Declared after `above`, since members are initialised in the order of declaration and the node
  // is made from that sketch.
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, above.Sketch());
  Sketch3dProjectData data{part.Part(), space};
};

TEST_F(ProjectionPreview, ACircleAboveTheBlockPreviewsItsEdgeOnTheTopFaceInTheReferenceColour) {
  const auto circle = above.Circle({5, 10}, 2);
  const ProjectionPreviewData& preview = Preview(&data);

  const auto items = Items(preview);
  ASSERT_THAT(items, Not(IsEmpty()));
  // The items found for the circle are the whole content of the preview, in whatever order, so
  // nothing else was projected.
  EXPECT_THAT(preview.GetItems(WNxSketchOccGeom({}, circle)), testing::UnorderedElementsAreArray(items));
  // The sketch plane is parallel to the face, so the radius 2 is kept: the length is 2 * pi * 2 =
  // 4 * pi, the least x is 5 - 2 = 3 and the greatest y is 10 + 2 = 12, all at the block's height
  // of 30.
  EXPECT_NEAR(TotalLength(items), 4 * std::numbers::pi, 1e-6);
  for (const auto& item : items) {
    const BBox box = item->BoundingBox();
    EXPECT_NEAR(box.min.z, 30, 1e-6);
    EXPECT_NEAR(box.max.z, 30, 1e-6);
    EXPECT_NEAR(box.min.x, 3, 1e-3);
    EXPECT_NEAR(box.max.y, 12, 1e-3);
  }
  // Colour and line style are looked up on the list, from which the items take them, and not on
  // each item.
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

  // The line grows from length 3 to length 7, from x = 1 to x = 8. The circle is left alone.
  line->GetEndPoint()->SetPosition({8, 1});
  KVxSketchNodeEx::UpdateNodes(*node);

  // Compares the items themselves and not their shape: the circle must keep the very same ones,
  // while the line gets a new one.
  EXPECT_EQ(preview.GetItems(WNxSketchOccGeom({}, circle)), circleItems);
  const auto moved = preview.GetItems(WNxSketchOccGeom({}, line));
  ASSERT_THAT(moved, SizeIs(1));
  EXPECT_NE(moved[0], lineItems[0]);
  EXPECT_NEAR(TotalLength(moved), 7, 1e-6);
  // One item for the line besides those of the circle proves that the line's old item was taken
  // out.
  EXPECT_THAT(Items(preview), SizeIs(1 + circleItems.size()));
}

TEST_F(ProjectionPreview, ConstructionCurvesAndPointsOnCurvesAreNotProjectedButALonePointIsMarked) {
  above.Line({1, 1}, {4, 1})->SetGeomFlag(WNxGeometry::kConstructionFlag);
  // An ordinary line, which gives one item. Its end points lie on a curve and so get no marks of
  // their own.
  above.Line({1, 5}, {4, 5});
  const auto alone = above.Point(OgmPoint2d(6, 6));
  above.Point(OgmPoint2d(60, 60));  // beyond the block
  const ProjectionPreviewData& preview = Preview(&data);

  const auto items = Items(preview);
  // Two items are the ordinary line and the mark of the lone point at (6, 6). The construction
  // line, the end points and the point beyond the block add nothing.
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
  // Null targets are accepted and give an empty preview that still exists.
  EXPECT_THAT(Items(Preview(nullptr)), IsEmpty());
  // The targets are the same in the next two calls; whether the sketch is being edited makes the
  // difference, and it is looked at anew on each call.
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

  // The top face from SetUp stays in the data while its body is now also taken whole. Both have to
  // merge into a single target for the body, without a limit to faces.
  data.SetQuilts({block.Body()});
  ProjectionPreviewData& second = Preview(&data);
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.GetPreviewNode(), previewNode);
  // The body is taken whole, so its face no longer limits it.
  ASSERT_THAT(second.GetTargets(), SizeIs(1));
  EXPECT_THAT(second.GetTargets()[0].faces, IsEmpty());
  // Making the preview again must not leave a second node under the component.
  EXPECT_THAT(KQxSceneNodeUtil::GetCompNodeOf(part.Doc())->GetChildrenOfKind<ProjectionPreviewDisplayListNode>(),
              SizeIs(1));
}

TEST_F(ProjectionPreview, AWorkPlaneIsProjectedOntoThroughAToolBodyOfItsOwn) {
  above.Circle({5, 10}, 2);
  // Clears the face from SetUp, so that the plane is the one target left.
  data.SetFaces({});
  data.SetFaceBodies({});
  data.SetWorkplanes({part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, 5}, {0, 0, 1}))});
  const ProjectionPreviewData& preview = Preview(&data);

  ASSERT_THAT(preview.GetTargets(), SizeIs(1));
  // A plane has no body to project onto, so the preview makes one for it and has to delete it in
  // the end.
  EXPECT_TRUE(preview.GetTargets()[0].ownsBody);
  const auto items = Items(preview);
  ASSERT_THAT(items, Not(IsEmpty()));
  EXPECT_NEAR(TotalLength(items), 4 * std::numbers::pi, 1e-6);
  // The plane lies at z = 5, inside the block, and the curve lands there and not on the top face
  // at 30.
  EXPECT_NEAR(items[0]->BoundingBox().min.z, 5, 1e-6);
}

TEST_F(ProjectionPreview, ACopyOwnsNeitherTheNodeNorTheToolBodies) {
  // The top face from SetUp remains a target as well, which is why the plane's tool body is looked
  // for at the back of the list.
  data.SetWorkplanes({part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, 5}, {0, 0, 1}))});
  ProjectionPreviewData& preview = Preview(&data);
  const auto previewNode = preview.GetPreviewNode();
  const OQxBODY tool = preview.GetTargets().back().body;
  {
    // The copy and the assigned object end with this block. Their destructors must leave the node
    // and the tool body alone, because both still belong to `preview`; the checks after the block
    // show it.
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

  // Destroying the preview data takes its node along, and the handle `previewNode` then reads as
  // null.
  ProjectionPreviewData::DestroyProjectionPreviewData(*node);
  EXPECT_FALSE(ProjectionPreviewData::GetProjectionPreviewData(*node));
  EXPECT_FALSE(previewNode);
}

}  // namespace

namespace {

TEST_F(ProjectionPreview, TheTargetsComeFromFaceBodyAndPlaneSelectionsAndABodyTakenWholeDropsItsFaces) {
  // A new body, 40 away from the block, so that its faces are not merged with those of the first
  // one.
  const TestBlock other = part.AddBlock(5, 5, 5, {.origin = {40, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  const auto plane = part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, 5}, {0, 0, 1}));
  const auto selections = MakeSmart<ZPxSelectionSet>(ZPxSelectionSet::Selections{
      Select(part.Doc(), block.Top()), Select(part.Doc(), other.Top()),
      MakeSmart<VYxBodySelection>(block.Body(), GJxScenePath{}, OgmPoint3d()), Select(part.Doc(), other.Bottom())});
  // Set beforehand to show that reading a selection set replaces the earlier targets: no plane is
  // selected, so none is left.
  data.SetWorkplanes({plane});
  data.PrepareSurfaceData(selections);

  // The block's top face was selected before its body and is dropped all the same. The body of
  // `other` appears twice below, once for each of its two faces.
  EXPECT_THAT(data.GetFaces(), ElementsAre(other.Top(), other.Bottom()));
  EXPECT_THAT(data.GetFaceBodies(), ElementsAre(other.Body(), other.Body()));
  EXPECT_THAT(data.GetQuilts(), ElementsAre(block.Body()));
  EXPECT_THAT(data.GetWorkplanes(), IsEmpty());
}


TEST_F(ProjectionPreview, TheTargetsBecomeSelectionsOnTheNodesThatShowThemAndReadBackTheSame) {
  const TestBlock other = part.AddBlock(5, 5, 5, {.origin = {40, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  ZObRef<WNxPlane> shown;
  // The plane is marked as a work plane within an edit, after which it has a node in the scene.
  // The one made next, without the mark, has none.
  part.Edit([&] {
    shown = part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, -5}, OgmVector3d::kZAxis));
    shown->MarkAsWorkPlane();
  });
  const auto unshown = part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, 5}, OgmVector3d::kZAxis));
  ASSERT_TRUE(SceneOf<KQxWorkplaneNode>(shown));
  ASSERT_FALSE(SceneOf<KQxWorkplaneNode>(unshown));
  data.SetQuilts({other.Body()});
  data.SetWorkplanes({unshown, shown});
  const auto component = SceneOf<KQxComponentNode>(part.Part());
  const GJxScenePath path{component};
  const auto selections = MakeSmart<ZPxSelectionSet>();

  data.CreateSelectionsFromSurfaceData(selections, path);

  const auto& made = selections->GetSelections();
  // The three are the top face from SetUp, the whole body and the shown plane. The other plane
  // comes first in the data but has no node to select, so it is passed over.
  ASSERT_THAT(made, SizeIs(3));
  const auto face = SelectionCast<VYxFaceSelection>(made[0]);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Face(), block.Top());
  EXPECT_EQ(face->GetBodyNode(), component->GetBodyNode(block.Body()->GetNodeId()));
  // The given path is extended by the node that shows the target: here the component and then the
  // body node.
  EXPECT_EQ(face->GetPath(), (GJxScenePath{component, face->GetBodyNode()}));
  const auto body = SelectionCast<VYxBodySelection>(made[1]);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->Body(), other.Body());
  const auto plane = SelectionCast<KQxWorkplaneSelection>(made[2]);
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->GetWorkplane(), shown);
  EXPECT_EQ(plane->GetPath().Top(), SceneOf<KQxWorkplaneNode>(shown));

  // A fresh object reads the selections back, so that nothing can be left over from `data`.
  Sketch3dProjectData read{part.Part(), space};
  read.PrepareSurfaceData(selections);
  EXPECT_THAT(read.GetFaces(), ElementsAre(block.Top()));
  EXPECT_THAT(read.GetFaceBodies(), ElementsAre(block.Body()));
  EXPECT_THAT(read.GetQuilts(), ElementsAre(other.Body()));
  EXPECT_THAT(read.GetWorkplanes(), ElementsAre(shown));
}

/// A projection in the 3-D sketch onto what `states` gathers.
struct EditedProjection : ProjectionPreview {
  // Makes an empty matched face and an identifier that finds `face` for it. The face has to belong
  // to `block`, whose body is named in the pick.
  ZObRef<WNxMatchedFace> Matched(const OQxFACE& face) const {
    const auto matched = part.Fragment()->New<WNxMatchedFace>();
    part.Fragment()->New<WNxBoundedFaceId>(WNxPickedFace{block.Body(), face}, matched);
    return matched;
  }
  // The collector fills the set before the constraint is made on it. The curve side is a single
  // point, as these tests read the target side alone.
  ZObRef<WNxCurveToSurfaceProjection> Projection(std::initializer_list<ZObRef<WNxState>> states) const {
    const auto set = part.Fragment()->New<WNxStateSet>();
    const auto collector = part.Fragment()->New<WNxStateCollector>(set);
    for (const auto& state : states) EXPECT_OK(collector->Add(state));
    return space->Add<WNxCurveToSurfaceProjection>(WNxNodes{Point(1, 2, 3)}, set);
  }
};

TEST_F(EditedProjection, ItsFacesBodiesAndPlanesBecomeTheTargetsAndThePreviousSets) {
  const TestBlock other = part.AddBlock(5, 5, 5, {.origin = {40, 0, 0}, .operation = WNxFeature::Operation::kNewBody});
  const auto top = Matched(block.Top());
  // Separate from the fixture's `data`, which SetUp has already given a face.
  Sketch3dProjectData edit{part.Part(), space};
  edit.SetCurveProjection(Projection({top, other.Body(), part.XYPlane()}));

  // With true, what the constraint holds goes into the previous sets and the current targets stay
  // empty. With false, as below, the current targets are filled.
  edit.PopulateSurfaceDataFromConstraint(true);
  EXPECT_THAT(edit.GetFaces(), IsEmpty());
  EXPECT_THAT(edit.GetQuilts(), IsEmpty());
  EXPECT_THAT(edit.GetWorkplanes(), IsEmpty());
  EXPECT_THAT(edit.GetPreviousFaceSet(), ElementsAre(block.Top()));
  EXPECT_THAT(edit.GetPreviousBodySet(), ElementsAre(other.Body()));
  EXPECT_THAT(edit.GetPreviousPlaneSet(), ElementsAre(part.XYPlane()));

  edit.PopulateSurfaceDataFromConstraint(false);
  EXPECT_THAT(edit.GetFaces(), ElementsAre(block.Top()));
  EXPECT_THAT(edit.GetFaceBodies(), ElementsAre(block.Body()));
  EXPECT_THAT(edit.GetQuilts(), ElementsAre(other.Body()));
  EXPECT_THAT(edit.GetWorkplanes(), ElementsAre(part.XYPlane()));
  EXPECT_THAT(edit.GetMissingFaceSet(), IsEmpty());
}

TEST_F(EditedProjection, RolledBackItsFacesAreFoundByNameAndAFaceMadeLaterIsMissing) {
  const TestFeature hole = part.AddHole();
  // Both faces are named while the hole still exists. After the roll its wall is gone and could
  // not be picked.
  const auto top = Matched(block.Top());
  const auto wall = Matched(part.FaceAt({7, 10, 15}));
  RollUtil::Roll roll;
  ASSERT_OK(RollUtil::RollForEdit(hole.feature, part.Part(), {SceneOf<VYxPartNode>(part.Part())}, roll));
  const BodyDataMap rolled = RollUtil::GetShapeBodyFromRolledPart(part.Part());
  ASSERT_THAT(rolled, SizeIs(1));
  Sketch3dProjectData edit{part.Part(), space};
  // Tells the data to look for the faces on the rolled shape instead of the present body.
  edit.SetIsRolledBack(true);
  edit.SetCurveProjection(Projection({top, wall}));

  edit.PopulateSurfaceDataFromConstraint(false);

  ASSERT_THAT(edit.GetFaces(), SizeIs(1));
  // The top face found belongs to the rolled shape, whereas the body listed for it is still the
  // block's own.
  EXPECT_EQ(oqx::get_body(edit.GetFaces()[0]), rolled.begin()->second.body);
  EXPECT_NEAR(oqx::get_entity_box(edit.GetFaces()[0]).min.z, 30, 1e-6);
  EXPECT_THAT(edit.GetFaceBodies(), ElementsAre(block.Body()));
  // There is no face to give for the wall, so the matched entity itself is reported as missing.
  EXPECT_THAT(edit.GetMissingFaceSet(), ElementsAre(wall));
  // Ends the rollback before the fixture is taken down.
  ASSERT_OK(RollUtil::CleanAfterRollback(part.Part(), true, nullptr));
}

TEST_F(EditedProjection, TheCurveProjectionIsReadBeforeTheSketchProjectionAndWithNeitherNothingIs) {
  const auto curves = Projection({Matched(block.Top())});
  const auto whole = space->Add<WNxSketchToSurfaceProjection>(WNxNodes{Point(0, 0, 0)});
  Sketch3dProjectData edit{part.Part(), space};
  edit.PopulateSurfaceDataFromConstraint(false);
  EXPECT_THAT(edit.GetFaces(), IsEmpty());

  edit.SetCurveProjection(curves);
  edit.SetSketchProjection(whole);
  // The getter returns the interface, so the object is converted to it before the pointers are
  // compared. With both projections set, the curve projection wins.
  EXPECT_EQ(edit.GetToSurfaceProjection(), static_cast<IToSurfaceProjection*>(curves.Get()));
  edit.SetCurveProjection(nullptr);
  EXPECT_EQ(edit.GetToSurfaceProjection(), static_cast<IToSurfaceProjection*>(whole.Get()));
  edit.PopulateSurfaceDataFromConstraint(false);  // a projection without a surface set
  EXPECT_THAT(edit.GetFaces(), IsEmpty());
  edit.SetSketchProjection(nullptr);
  EXPECT_FALSE(edit.GetToSurfaceProjection());

  // A projection deleted meanwhile is none to read.
  edit.SetCurveProjection(curves);
  edit.SetSketchProjection(whole);
  // The data still refers to the deleted projection, yet the getter passes over it to the sketch
  // projection, and gives null once that is deleted too.
  ZOb::Delete(curves);
  EXPECT_EQ(edit.GetToSurfaceProjection(), static_cast<IToSurfaceProjection*>(whole.Get()));
  ZOb::Delete(whole);
  EXPECT_FALSE(edit.GetToSurfaceProjection());
  edit.PopulateSurfaceDataFromConstraint(false);
  EXPECT_THAT(edit.GetFaces(), IsEmpty());
}

}  // namespace
