/*
 * Checks what selections of work features, edges and faces report, allow and draw. The fixture
 * holds a block of 10 by 20 by 30 and a plane 5 above its top, so at z = 35. Selections are made
 * from a pick, a path or a feature, sometimes stored as a target and generated again, then asked
 * for geometry, equality and permissions. Highlighting goes to a test view that starts a new
 * record each time, so counts of drawn primitives belong to the latest highlight.
 */
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxDerivedPartCopier.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxTransientWorkplaneSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using testing::ElementsAre;
using Curve = KQxMeasureableSelection::ECurveSubType;

constexpr OgmVector3d kZ = OgmVector3d::kZAxis;

// Adds the distances of both corners and compares the sum with a tolerance, for boxes of modeler
// bodies that need not match exactly.
auto IsAbout(const OgmPoint3d& low, const OgmPoint3d& high) {
  return testing::Truly([=](const BBox& box) { return box.min.distanceTo(low) + box.max.distanceTo(high) < 1e-4; });
}

/// The tips of the cones that a highlight has drawn.
std::vector<OgmPoint3d> ArrowTips(const TestView& view) {
  // Relies on a cone being drawn as a triangle fan whose first point is its tip.
  std::vector<OgmPoint3d> tips;
  for (const auto& call : view.Calls(HWxPrimitive::kTriangleFan)) tips.push_back(call.points.front());
  return tips;
}

class WorkFeatureSelections : public testing::Test {
 protected:
  GJxScenePath PathTo(const ZObRefBase& feature) const {
    return {part->GetSceneRoot(), SceneOf<GJxSceneNode>(feature)};
  }
  // The path stops at the scene root and leaves out the feature's own node, unlike that of PathTo.
  auto Selected(const ZObRef<WNxGeometry3>& feature) const {
    return KQxWorkFeatureSelection::Make(feature, {part->GetSceneRoot()});
  }

  // The order of these members matters: the block is added to part, and the plane is offset from
  // the block's top.
  TestPart part;
  const TestBlock block = part.AddBlock();
  const ZObRef<WNxPlane> plane = AddOffsetPlane(part, u"5 cm", part.Body(), block.Top());
  TestView view;
};

TEST_F(WorkFeatureSelections, APickedPlaneIsStoredAndComesBackEqualUntilItIsGone) {
  // The line runs down from z = 35 and meets the plane before the block's top at 30.
  const TestPick pick = Pick(part, {2, 3, 35}, -kZ);
  const KQxWorkplaneSelection picked(pick.item->GetParent()->GetModelProxy<KQxWorkplaneProxy>(), pick.path, pick.point);
  EXPECT_EQ(picked.GetWorkplane(), plane);
  const auto again = Regenerated<KQxWorkplaneSelection>(picked);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(picked));
  EXPECT_FALSE(picked.IsEqual(*Selected(part.XYPlane())) || picked.IsEqual(*Selected(part.XAxis())));

  const QLxAbsPath* const browserPath = picked.HierPath<QLxAbsPath>();
  ASSERT_TRUE(browserPath);
  // A selection built from the browser path has no picked point, yet it covers the whole plane and
  // equals the one picked in the view.
  const KQxWorkplaneSelection fromBrowser(picked.GetModelProxy(), *browserPath);
  EXPECT_THAT(fromBrowser.BoundingBox(), IsBox({-0.5, -1, 35}, {10.5, 21, 35}));
  EXPECT_TRUE(fromBrowser.IsEqual(picked));

  // The target is taken while the plane exists, to show that a stored one generates nothing after
  // the deletion. The selection itself outlives its plane and must answer false instead of
  // failing.
  const NZxPathedObject target = picked.OnTarget();
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({plane}, false); });
  EXPECT_FALSE(HBxSelection::Generate(target));
  EXPECT_FALSE(picked.IsHealthy() || picked.CanDelete() || picked.MakeBody());
}

TEST_F(WorkFeatureSelections, GiveTheirGeometryInTheAssembly) {
  const auto axis = AddFixedAxis(part, {1, 2, 3}, kZ);
  const auto point = AddFixedPoint(part, {1, 2, 3});
  const TestAssembly assembly;
  const auto instance = assembly.Place(part, {100, 0, 0});
  // The path passes through the instance, which is what moves the results by 100 in x: the plane's
  // -0.5 to 10.5 becomes 99.5 to 110.5.
  const GJxScenePath path{assembly->GetSceneRoot(), SceneOf<GJxSceneNode>(instance), part->GetSceneRoot()};
  // Each selection is turned into its target and generated again before it makes a body, so the
  // path has to survive being stored.
  const auto inAssembly = [&](const ZObRef<WNxGeometry3>& feature) {
    return SelectionCast<KQxMeasureableSelection>(
               HBxSelection::Generate(KQxWorkFeatureSelection::Make(feature, path)->OnTarget()))
        ->MakeBody();
  };
  EXPECT_THAT(oqx::get_entity_box(inAssembly(plane)), IsAbout({99.5, -1, 35}, {110.5, 21, 35}));
  EXPECT_THAT(oqx::get_entity_box(inAssembly(point)), IsAbout({101, 2, 3}, {101, 2, 3}));
  // The drawn box is in part coordinates, so just the diagonal is compared, which a translation
  // leaves unchanged.
  EXPECT_THAT(oqx::get_entity_box(inAssembly(axis)).Diagonal(), IsNear(DrawnBox(axis).Diagonal()));

  const auto line = KQxWorkFeatureSelection::Make(axis, path);
  const auto whole = [&](KQxSpace space) {
    return *line->MakeCurve(Curve::kWorkAxis, KQxCurveExtent::kFull, space)->as<OgmLine3d>();
  };
  EXPECT_THAT(whole(KQxSpace::kWorld), IsLine({101, 2, 0}, kZ));
  EXPECT_THAT(whole(KQxSpace::kLocal), IsLine({1, 2, 0}, kZ));
  // Equality includes the path: the same axis reached through the instance is another selection,
  // and it may not be deleted from there.
  EXPECT_FALSE(line->IsEqual(*Selected(axis)));
  EXPECT_FALSE(line->CanDelete());
}

TEST_F(WorkFeatureSelections, SayWhatMayBeDoneToThem) {
  EXPECT_TRUE(Selected(plane)->CanDelete() && Selected(plane)->CanBeInUserFolder());
  EXPECT_FALSE(Selected(part.XAxis())->CanDelete() || Selected(part.XAxis())->CanBeInUserFolder());

  const auto point = AddFixedPoint(part, {});
  const auto axis = AddFixedAxis(part, {}, kZ);
  part.Edit([&] {
    point->MarkAsPatternOccurrenceWorkFeature();
    axis->MarkAsPatternOccurrenceWorkFeature();
  });
  // Being a pattern occurrence blocks the deletion of an axis but not of a point.
  EXPECT_TRUE(Selected(point)->CanDelete());
  EXPECT_FALSE(Selected(axis)->CanDelete());
  // With the part rolled back to before the point, the point may no longer be deleted, although
  // nothing else about it changed.
  part.RollBackBefore(point);
  EXPECT_FALSE(Selected(point)->CanDelete());
}

TEST_F(WorkFeatureSelections, InACollectorOnlyWhatADerivedPartUsesButDidNotCopyMayGo) {
  const auto axis = AddFixedAxis(part, {}, kZ);
  ZObRef<WNxDerivedPart> derived;
  part.Edit([&] {
    derived = part.Fragment()->New<WNxDerivedPart>();
    WNxBrowserUtil::MakeBrowserVisible(derived);
    // Nesting alone makes both features undeletable; the dependencies added further down lift that
    // again.
    WNxBrowserUtil::NestBrowserNode(derived, plane);
    WNxBrowserUtil::NestBrowserNode(derived, axis);
  });
  EXPECT_FALSE(Selected(plane)->CanDelete());
  EXPECT_FALSE(Selected(axis)->CanDelete());
  part.Edit([&] {
    EXPECT_OK(derived->AddDependency(plane));
    EXPECT_OK(derived->AddDependency(axis));
  });
  EXPECT_TRUE(Selected(plane)->CanDelete());
  EXPECT_TRUE(Selected(axis)->CanDelete());

  // Not what follows a source: a plane that the part copied, nor an axis that is linked at all.
  const TestPart source;
  // Makes the part's document the active one again after the second part was created, so that the
  // following questions are asked in its context.
  QHxUtil::GetDocManager().SetActiveDocument(part.Doc());
  part.Edit([&] {
    plane->SetGeomFlag(WNxGeometry::kLinkedFlag);
    axis->SetGeomFlag(WNxGeometry::kLinkedFlag);
  });
  EXPECT_TRUE(Selected(plane)->CanDelete());
  EXPECT_FALSE(Selected(axis)->CanDelete());
  // The linked flag did not stop the plane from being deleted. The recorded copy, which ties it to
  // a plane of the source, does.
  part.Edit([&] { derived->AddAttribute<WNxDerivedPartCopier>(source.Part())->RecordCopy(*source.XYPlane(), plane); });
  EXPECT_FALSE(Selected(plane)->CanDelete());
}

TEST_F(WorkFeatureSelections, APlaneIsHighlightedWithItsPresentNameAndItsInputs) {
  SmartPtr<ZPxChangeRequest> rename;
  ASSERT_OK(Selected(plane)->Rename(u"Deck", rename));
  ASSERT_OK(part.Run(*rename));

  // Made after the rename has run, so the label has to show the new name.
  const auto selection = Selected(plane);
  selection->SetRenderColor(HWxColor{1, 0, 1});
  view.Highlight(*selection);
  ASSERT_EQ(view.Calls(HWxPrimitive::kText).size(), 1);
  EXPECT_EQ(view.Calls(HWxPrimitive::kText).front().text, u"Deck");
  ASSERT_EQ(view.Calls(HWxPrimitive::kTriangles).size(), 1);
  EXPECT_THAT(BBox::Around(view.Calls(HWxPrimitive::kTriangles).front().points), IsBox({-0.5, -1, 35}, {10.5, 21, 35}));
  EXPECT_EQ(view.Calls(HWxPrimitive::kTriangles).front().color, (HWxColor{1, 0, 1}));

  selection->GetDependenciesSelSet().Add(Select(part, block.Top()));
  selection->SetDrawInput(true);
  view.Highlight(*selection);
  // One set of triangles is the plane's and the other the block's top face, which is drawn as an
  // input because SetDrawInput is on.
  EXPECT_EQ(view.Calls(HWxPrimitive::kTriangles).size(), 2);
}

TEST_F(WorkFeatureSelections, DirectionsDrawArrowsOfFortyPixels) {
  const auto axis = AddFixedAxis(part, {1, 2, 3}, kZ);
  // The end points are measured along the axis from its own point at z = 3, so it is drawn from z
  // = 0 to z = 10.
  SceneOf<KQxWorkaxisNode>(axis)->UpdateDisplayList({-3, 0, 0}, {7, 0, 0});
  const auto axisProxy = MakeSmart<KQxWorkaxisProxy>(part.Component(), axis);
  KQxWorkAxisVectorSelection along(axisProxy, PathTo(axis));
  view.Highlight(along);
  // Forty pixels are 4 units in this view, and the arrow starts at the drawn end: 10 + 4 = 14.
  EXPECT_THAT(ArrowTips(view), ElementsAre(IsPoint(1, 2, 14)));
  KQxWorkAxisVectorSelection both(axisProxy, PathTo(axis), {}, {.flipped = true, .midPlane = true});
  view.Highlight(both);
  // With midPlane there is an arrow at either end, the flipped one first: 0 - 4 = -4, then 14.
  EXPECT_THAT(ArrowTips(view), ElementsAre(IsPoint(1, 2, -4), IsPoint(1, 2, 14)));
  EXPECT_FALSE(along.IsEqual(both));
  // Turning the flip off is enough to make the two equal, although just one of them was created
  // with midPlane.
  both.Flip(false);
  EXPECT_TRUE(along.IsEqual(both));

  KQxWorkPlaneNormalSelection normal(MakeSmart<KQxWorkplaneProxy>(part.Component(), plane), PathTo(plane), {2, 3, 35},
                                     {.flipped = true, .showRotation = true});
  view.Highlight(normal);
  EXPECT_THAT(ArrowTips(view), ElementsAre(IsPoint(2, 3, 31), testing::_));
  // The second cone belongs to the rotation mark. It sits a third of the way along the arrow from
  // 35 to 31: 35 - 4 / 3 is the same as 31 + 8 / 3.
  EXPECT_NEAR(ArrowTips(view).back().z, 31 + 8.0 / 3, 1e-6);

  // A direction has no extent, though the feature it is on has one.
  EXPECT_FALSE(Selected(plane)->BoundingBox().IsEmpty());
  EXPECT_TRUE(normal.BoundingBox().IsEmpty());
  EXPECT_TRUE(along.BoundingBox().IsEmpty());
}

TEST_F(WorkFeatureSelections, ATransientPlaneGivesItsRectangle) {
  // The node lives in the transient segment and is given its plane, rectangle and face directly,
  // so no feature of the part stands behind it.
  const auto node = ZObNew<KQxTransientWorkplaneNode>(ZOb::TransientSegment(), OgmPlane().movedTo({0, 0, 4}),
                                                      BBox({0, 0, 0}, {2, 3, 0}), block.Top());
  KQxTransientWorkplaneSelection selection({node}, {});
  EXPECT_EQ(selection.Face(), block.Top());
  EXPECT_THAT(oqx::get_entity_box(selection.MakeRectangleFace()), IsAbout({0, 0, 4}, {2, 3, 4}));
  view.Highlight(selection);
  EXPECT_EQ(view.Calls(HWxPrimitive::kTriangles).size(), 1);
  // The selection still refers to the destroyed node and must return no face.
  node->Destroy(true);
  EXPECT_FALSE(selection.MakeRectangleFace());
}

TEST_F(WorkFeatureSelections, AnEdgeAndAFaceGiveDirections) {
  const OQxEDGE edge = part.EdgeAt({0, 0, 15});
  // The direction is read from the edge, so the test does not depend on which way the modeler runs
  // it.
  const OgmVector3d forward = oqx::edge_start_direction(edge);
  const VYxEdgeVectorSelection along(PickOf(part, edge));
  VYxEdgeVectorSelection back(PickOf(part, edge), {.flipped = true});
  EXPECT_THAT(along.Vector(), IsVector(forward));
  EXPECT_THAT(back.Vector(), IsVector(-forward));
  EXPECT_FALSE(along.IsEqual(back));
  view.Highlight(back);
  // The flipped arrow starts where the edge starts and points 4 units away from it.
  EXPECT_THAT(ArrowTips(view), ElementsAre(IsPoint(oqx::edge_start_position(edge) - forward * 4)));

  VYxFaceNormalSelection normal(PickOf(part, block.Right()));
  // The normal is not known until the selection has been highlighted, so the order of these calls
  // matters.
  EXPECT_FALSE(normal.HasVector());
  view.Highlight(normal);
  EXPECT_THAT(normal.Vector(), IsVector(1, 0, 0));
  // The arrow starts in the middle of the face, (10, 10, 15), and adds 4 in x.
  EXPECT_THAT(ArrowTips(view), ElementsAre(IsPoint(14, 10, 15)));
  EXPECT_EQ(Regenerated<VYxFaceSelection>(normal)->Face(), block.Right());
}

TEST_F(WorkFeatureSelections, AHoleGivesItsAxis) {
  const auto hole = part.AddHole();
  VYxAxisVectorSelection ofFace(PickOf(part, hole.Side()));
  view.Highlight(ofFace);
  ASSERT_EQ(ArrowTips(view).size(), 1);
  // The arrow may leave the hole at either end, so the distance from the middle is checked: half
  // of 30 plus 4 is 19.
  EXPECT_NEAR(ArrowTips(view).front().distanceTo({5, 10, 15}), 19, 1e-3);

  for (const double z : {0, 30}) {
    const OQxEDGE rim = part.EdgeAt({7, 10, z});
    const VYxEdgeAxisVectorSelection ofRim(PickOf(part, rim), VYxDirectionOptions{.flipped = true});
    const OQxAxis axis = ofRim.GetAxis().value();
    // The axis is first turned to agree with the edge, then inverted if the selection says so; the
    // result points out of the block, up at the top rim and down at the bottom one.
    const OgmVector3d withEdge = oqx::is_ReverseEdge(rim) ? -axis.direction : axis.direction;
    EXPECT_THAT(ofRim.IsNormalInverted() ? -withEdge : withEdge, IsVector(0, 0, z > 0 ? 1 : -1));
    const auto circle = ofRim.MakeCurve(Curve::kCircle, KQxCurveExtent::kBounded, KQxSpace::kWorld);
    // The circle keeps the unflipped normal, opposite to the axis of this flipped selection. Its
    // radius is 7 - 5 = 2.
    EXPECT_THAT(*circle->as<OgmCircArc3d>(), IsCircle({5, 10, z}, -axis.direction, 2));

    // A selection made from a list of edges has no single axis, even if the list holds just this
    // rim.
    const VYxEdgeAxisVectorSelection ofSeveral(PickOf(part, rim), {{rim}, 2}, {.flipped = true});
    EXPECT_FALSE(ofSeveral.GetAxis() || ofSeveral.IsEqual(ofRim));
  }
}

}  // namespace
