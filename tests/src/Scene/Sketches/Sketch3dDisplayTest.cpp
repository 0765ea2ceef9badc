/*
 * Builds sketches in space and checks what their scene node draws for them: curves, points,
 * constraint bars, spline handles and dimensions, along with the selections made on them. A test
 * adds geometry or constraints to the sketch, has the node's display list rebuilt, and then looks
 * items up by entity, by kind or by position. Dimension tests also read the anchor points and the
 * frame kept in the dimension's state, or record what the scene draws. Display lists are not
 * refreshed by an edit alone in these tests, so a rebuild or an update goes between a change and
 * the check on it.
 */
#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Kernel/Representations/PJDxNotificationRecord.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Scene/Sketches/SplineHandleNode.h"
#include "src/Scene/Dimensions/KQxDimensionItems.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Sketches/K3xDisplayListBuilder.h"
#include "src/Scene/Sketches/K3xSketch3dNodeEx.h"
#include "tests/Support/Snapshot.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using namespace K3xDisplayListBuilder;

// Fixture for the tests below. The node is fetched by a member initializer that reads the sketch
// of the base class, which works because a base is constructed before the members of the class
// derived from it.
struct Sketch3dDisplay : SketchedPart {
  ZObRef<WNxLine3> Line(const OgmPoint3d& from, const OgmPoint3d& to) const {
    // Both ends are new points, so two lines made here never share an end even where their
    // coordinates agree. A test that needs a shared corner has to add the point once and pass it
    // to both lines.
    return space->AddLine(space->Add<WNxPoint3>(from), space->Add<WNxPoint3>(to));
  }
  ZObRef<WNxCircle3> Circle(const OgmPoint3d& center, double radius) const {
    return space->AddCircle(OgmCircArc3d(center, OgmVector3d(0, 0, 1), radius));
  }
  /// Rebuilds the sketch's list.
  ZObRef<GJxDisplayList> Built() const {
    // The node has to be told that its geometry changed before the list is asked for, so that
    // additions made since the last build are taken in.
    node->Invalidate(false, GJxSceneNode::kGeometryChanged);
    return node->GetDisplayList();
  }
  GJxScenePath Path() const { return {root, node}; }
  ZObRef<WNxReal> Value(double value) const { return space->GetFragment()->New<WNxReal>(value); }
  /// Where the dimension's state is drawn from, in the space of the model; none without a state.
  static std::vector<OgmPoint3d> AnchorsOf(const ZObRef<WNxDimension3>& dimension) {
    // A dimension without state information yields an empty list here, so a test that expects no
    // anchors also passes when no state was made at all.
    const auto info = InfoOf(dimension);
    return info ? info->GetAnchorPoints() : std::vector<OgmPoint3d>();
  }
  static OgmMatrix3d FrameOf(const ZObRef<WNxDimension3>& dimension) {
    const auto info = InfoOf(dimension);
    // Without a state this is a default matrix and not a failure, so check the anchors as well
    // when the existence of the state matters.
    return info ? info->GetTransform() : OgmMatrix3d();
  }
  static ZObRef<WNxFeatureDimInfo> InfoOf(const ZObRef<WNxDimension3>& dimension) {
    // Takes the one attribute that the lookup finds. A dimension can hold several, as the test
    // with two states shows, and then this does not list the rest.
    const auto attribute = dimension->FindAttribute<KQxFeatureDimensionStateAttr>();
    return attribute ? attribute->GetFeatureDimInfo() : nullptr;
  }

  ZObRef<K3xSketch3dNode> node = SceneOf<K3xSketch3dNode>(space);
};

TEST_F(Sketch3dDisplay, ALaterCircleIsDrawnBeforeALineAndTheLineSelectsAndMeasures) {
  // The numbers make the results exact: 3, 4 and 12 give a length of 13, since 9 + 16 + 144 = 169,
  // and the middle is (1.5, 2, 6).
  const auto line = Line({0, 0, 0}, {3, 4, 12});
  const auto circle = Circle({0, 0, 0}, 5);
  const auto list = Built();
  const auto curves = list->GetItemsOfKind<GJxDisplayListCurve>();
  ASSERT_THAT(curves, SizeIs(2));
  // The circle was added second but comes first in the list, so lookups have to go by entity and
  // not by the order of creation.
  EXPECT_TRUE(curves[0].IsKindOf<GJxDisplayListCircle>());
  EXPECT_TRUE(curves[1].IsKindOf<GJxDisplayListLine>());
  EXPECT_EQ(node->LookUp(line), ZObRef<GJxDisplayListItem>(curves[1]));
  EXPECT_EQ(node->LookUp(circle), ZObRef<GJxDisplayListItem>(curves[0]));

  const K3xCurveSelection picked(space, line, Path(), OgmPoint3d(1.5, 2, 6));
  EXPECT_EQ(picked.GetSelectionType(), 413);
  const auto segment = picked.MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kLocal);
  ASSERT_TRUE(segment);
  EXPECT_NEAR(segment->length(), 13, 1e-9);
  const K3xMidPointSelection middle(space, line, Path());
  EXPECT_THAT(middle.MakePoint(KQxSpace::kLocal), IsAt(OgmPoint3d(1.5, 2, 6)));

  // Turns the selection into a target and back. The result must name the same line and compare
  // equal to the first selection, not merely be of the same class.
  const auto rebuilt = K3xCurveSelection::GenerateFromTarget(picked.OnTarget());
  const auto* const again = dynamic_cast<const K3xCurveSelection*>(rebuilt.Get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetCurve(), line);
  EXPECT_TRUE(again->IsEqual(picked));

  // A radius selection on a circle yields a segment across the whole circle: radius 5 gives length
  // 10.
  const K3xArcRadiusSelection radius(space, circle, Path(), OgmPoint3d(5, 0, 0));
  const auto diameter = radius.MakeCurve({}, KQxCurveExtent::kBounded, KQxSpace::kLocal);
  ASSERT_TRUE(diameter);
  EXPECT_NEAR(diameter->length(), 10, 1e-9);
}

TEST_F(Sketch3dDisplay, EachKindOfGeometryGetsItsItemAndProxy) {
  // The generators are called directly on the node's list, without a rebuild, so their return
  // values can be checked one by one.
  const auto list = node->GetDisplayList();
  const auto point = Point(1, 2, 3);
  const auto full = Circle({0, 0, 0}, 2);
  const auto pointItem = ZObRef<GJxDisplayListPoint>::DynamicCast(GenItem(list, point, true));
  ASSERT_TRUE(pointItem);
  EXPECT_EQ(pointItem->GetScaleFactor(), 4.0f);
  EXPECT_TRUE(dynamic_cast<const K3xPoint3ModelProxy*>(pointItem->GetModelProxy().Get()));
  EXPECT_TRUE(GenItem(list, full, true).IsKindOf<GJxDisplayListCircle>());
  // A full circle is refused by the generator for arcs, while the general one above makes a circle
  // item of it.
  EXPECT_FALSE(GenItemCircArc(list, full, true));
  // A null circle must give no item and also leave the list as it was, so the size is taken just
  // before the call.
  const size_t before = list->Size();
  EXPECT_FALSE(GenItemCircle(list, ZObRef<WNxCircle3>(), true));
  EXPECT_EQ(list->Size(), before);
}

// The strokes come in three groups of three, in the order x, y, z within a group. The first group
// is centred on the point, the second lies on the negative side and the third on the positive
// side, with a gap of 0.1 between neighbours.
TEST_F(Sketch3dDisplay, TheCentreMarkHasNineShortStrokesAlongTheAxes) {
  const auto mark =
      ZObRef<GJxDisplayListPolyLineSet>::DynamicCast(GenItemCenterPoint(node->GetDisplayList(), Point(1, 2, 3), true));
  ASSERT_TRUE(mark);
  const auto& strokes = mark->GetPolylines();
  ASSERT_THAT(strokes, SizeIs(9));
  for (size_t i = 0; i < strokes.size(); ++i) {
    ASSERT_THAT(strokes[i], SizeIs(2));
    EXPECT_NEAR(strokes[i][0].distanceTo(strokes[i][1]), 0.2, 1e-12);
    const OgmVector3d along = strokes[i][1] - strokes[i][0];
    // The index modulo 3 gives the axis. Stroke 5 has 5 % 3 = 2 and so runs along z, and the
    // positive sign means that its first point is the lower one.
    EXPECT_NEAR(along[i % 3], 0.2, 1e-12) << "stroke " << i;
  }
  EXPECT_THAT(strokes[0][0], IsAt(OgmPoint3d(0.9, 2, 3)));
  // On the z axis through z = 3, stroke 5 starts 0.4 below, at 2.6, and ends at 2.8. Stroke 8
  // starts at 3.2 and ends 0.4 above, at 3.4.
  EXPECT_THAT(strokes[5][0], IsAt(OgmPoint3d(1, 2, 2.6)));
  EXPECT_THAT(strokes[8][1], IsAt(OgmPoint3d(1, 2, 3.4)));
}

TEST_F(Sketch3dDisplay, ASketchWithoutGeometryGetsNothing) {
  // An empty sketch does not even get the sub-list for dimensions. A single point is enough to
  // bring it, at index 1 behind the item of the point, although there is no dimension yet.
  EXPECT_EQ(Built()->Size(), 0u);
  Point(0, 0, 0);
  const auto list = Built();
  ASSERT_EQ(list->Size(), 2u);
  EXPECT_TRUE(list->GetItem(1).IsKindOf<GJxDisplayList>());
}

TEST_F(Sketch3dDisplay, TheDimensionSubListIsHiddenOnlyWhenDimensionsAreShownButNotAll) {
  Point(0, 0, 0);
  constexpr uint32_t kShown = 0x800000;
  constexpr uint32_t kAll = 0x1000000;
  // The first entry is spelled as a pair so that the element type of the list can be deduced; the
  // braced entries then convert to it. Of the four combinations, just the one with the first flag
  // and without the second hides the sub-list.
  for (const auto& [flags, hidden] : {std::pair(0u, false), {kShown, true}, {kShown | kAll, false}, {kAll, false}}) {
    // The flags stay on the sketch from one round to the next, and setting 0 would clear nothing,
    // so both are switched off first.
    space->SetFlag(kShown | kAll, false);
    space->SetFlag(flags);
    const auto dimensions = ZObRef<GJxDisplayList>::DynamicCast(Built()->GetItem(1));
    ASSERT_TRUE(dimensions);
    EXPECT_EQ(dimensions->GetItemID(), 1);
    // Tests for the presence of the attribute and not its value: in the three visible cases the
    // sub-list carries none.
    EXPECT_EQ(dimensions->FindAttribute<GJxVisibilityPrimAttr>() != nullptr, hidden) << std::hex << flags;
  }
}

TEST_F(Sketch3dDisplay, ADeletedSketchTakesItsNodeAndTellsTheDesignViews) {
  Line({0, 0, 0}, {4, 0, 0});
  Built();
  const auto record = PJDxNotificationRecordOwner_Notfn::NotificationRecord(part.Component().Get());
  ASSERT_TRUE(record);
  // The field is copied out before the deletion, since the same record is read again afterwards
  // and must then hold another id.
  const HBxGUID before = PJDxNotificationField(*record, 24).LocalGuid();
  ZOb::Delete(space);
  // The reference to the node turns null by itself once the sketch is gone, which shows that the
  // node was deleted along with it.
  EXPECT_FALSE(node);
  EXPECT_NE(PJDxNotificationField(*record, 24).LocalGuid(), before);
}

TEST_F(Sketch3dDisplay, ASketchColourHoldsOnlyWhileTheSketchIsNotEdited) {
  Point(0, 0, 0);
  const HWxColor red(1, 0, 0, 1);
  ZObNew<WNxGeom2GraphicsAttr>(space->Segment(), space, red, WNxLineStyle(), WNxGeom2GraphicsAttr::kColor);
  // Each call rebuilds the list, so the second one sees the sketch as active. The colour is
  // expected in the last of the list's attributes; a new attribute appended behind it would break
  // this test.
  const auto colourOf = [&] {
    const auto list = Built();
    return list->GetAttributes()->GetAttrs().back();
  };
  const auto plain = colourOf();
  const auto* const own = dynamic_cast<const GJxColorMaterialPrimAttr*>(plain.Get());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetMaterial().GetColor(), red);
  // While the sketch is active, the material comes from the colour scheme by item number, and the
  // red given to the sketch is not used.
  space->SetActive(true);
  const auto edited = colourOf();
  const auto* const scheme = dynamic_cast<const GJxColorSchemeColorMaterialPrimAttr*>(edited.Get());
  ASSERT_NE(scheme, nullptr);
  EXPECT_EQ(scheme->GetItem(), 17);
}

TEST_F(Sketch3dDisplay, ANewCoincidenceShowsItsDotAsThePreferenceSaysAndIsNewNoLonger) {
  auto& preferences = GJxDisplayPreferences::GetDisplayPreferences();
  // The preferences are one object shared by the whole process, so the old value is kept and put
  // back at the end. The checks in the loop are of the kind that carries on after a failure, so
  // the line that restores it is still reached.
  const bool saved = preferences.GetCoincidentDotVis();
  for (const bool shown : {true, false}) {
    preferences.SetCoincidentDotVis(shown);
    const auto line = Line({0, 0, 0}, {4, 0, 0});
    const auto point = Point(2, 0, 0);
    // Each round adds a line, a point and a constraint of its own. Those of the first round stay
    // in the sketch, so the dot is looked up by the point of this round.
    const auto coincidence = space->Add<WNxCoincident3>(point, line);
    coincidence->SetFlag(WNxConstraint3::kNewFlag);
    Built();
    EXPECT_EQ(node->LookUpCoincidentDot(point) != nullptr, shown) << shown;
    // The build clears the flag and leaves the attribute on the point whether or not the dot is
    // shown; the preference decides just whether there is a dot to find.
    EXPECT_FALSE(coincidence->IsFlagOn(WNxConstraint3::kNewFlag));
    EXPECT_TRUE(point->FindAttribute<KQxShowCoincidentDotAttr>());
  }
  preferences.SetCoincidentDotVis(saved);
}

TEST_F(Sketch3dDisplay, AGeometrysBarShowsTheVisibleKindsInARowFromItsStatePoint) {
  const auto first = Line({0, 0, 0}, {4, 0, 0});
  const auto second = Line({0, 3, 0}, {4, 3, 0});
  space->Add<WNxParallel3>(first, second)->SetFlag(WNxConstraint3::kGlyphShownFlag);
  space->Add<WNxEqual3>(first, second)->SetFlag(WNxConstraint3::kGlyphShownFlag);
  // The bar is placed at this point rather than on the line, so its origin must come out as (1, 2,
  // 3).
  first->AddAttribute<KQxGeoConstraint3StateAttr>()->SetPt({1, 2, 3});
  const auto kinds = space->AddAttribute<WNxSketch3dVisConsAttr>(
      std::vector<int32_t>{WNxConstraint3::kParallel, WNxConstraint3::kEqual});
  const auto cellsOf = [&] {
    Built();
    const auto bar = node->LookUpGeometry(first);
    std::vector<double> places;
    // Without a bar the result is empty, which fails the comparison below instead of following a
    // null reference.
    if (!bar) return places;
    EXPECT_THAT(bar->GetTransform()->origin(), IsAt(OgmPoint3d(1, 2, 3)));
    // Cells are one unit wide along the bar's own x axis, so two kinds stand at 0 and 1.
    for (const auto& cell : bar->GetItemsOfKind<GJxDisplayList>()) places.push_back(cell->GetTransform()->origin().x);
    return places;
  };
  EXPECT_THAT(cellsOf(), ElementsAre(0, 1));
  kinds->SetVisConstraintTypeVec({WNxConstraint3::kEqual});
  // With the parallel kind taken out, the equal sign moves up from 1 to 0 and leaves no gap.
  EXPECT_THAT(cellsOf(), ElementsAre(0));
  // The second line takes part in both constraints but was given no state point here, and it gets
  // no bar.
  EXPECT_FALSE(node->LookUpGeometry(second));
}

}  // namespace

/// A spline through three points, with a handle at its last, in a sketch that is being edited.
struct SplineHandles : Sketch3dDisplay {
  // Runs after the members below are initialized, so the spline, its handle and the dimension are
  // added before the sketch becomes active.
  SplineHandles() { space->SetActive(true); }

  /// Whether each item that shows the handle is visible; an item without a visibility attribute is.
  std::vector<bool> HandleShown() const {
    std::vector<bool> shown;
    // The order is handle line, start point, end point, length dimension, and the expected lists
    // in the tests follow it.
    for (const ZObRefBase& entity : {ZObRefBase(handle), ZObRefBase(handle->GetStartPoint()),
                                     ZObRefBase(handle->GetEndPoint()), ZObRefBase(length)}) {
      const auto item = node->LookUp(entity);
      const auto* const visibility = item ? item->FindAttribute<GJxVisibilityPrimAttr>() : nullptr;
      // An entity without an item counts as not shown, so a false here can mean either hidden or
      // never drawn. The tests first check that all four are shown to rule out the second.
      shown.push_back(item && (!visibility || visibility->IsVisible()));
    }
    return shown;
  }

  // The order of these three members matters: the handle is made on the spline and the dimension
  // on the ends of the handle, and members are initialized in the order in which they are
  // declared.
  ZObRef<WNxSpline3> spline = space->AddSpline({Point(0, 0, 0), Point(5, 5, 5), Point(9, 0, 0)});
  ZObRef<WNxHandle3> handle = space->AddHandle(spline, 2);
  ZObRef<WNxDistanceDimension3> length = space->Add<WNxDistanceDimension3>(
      space->GetFragment()->New<WNxReal>(1.0), handle->GetStartPoint(), handle->GetEndPoint());
};

TEST_F(SplineHandles, TheHandleDimensionIsTheLinesOrElseThatOfItsStart) {
  // The dimension of the fixture joins the two end points and does not name the handle line
  // itself, so it has to be found by way of a point. A line without a dimension and a null
  // reference both give null.
  EXPECT_EQ(K3xSketch3dNodeEx::FindHandleDistanceDimension(handle), ZObRef<WNxConstraint3>(length));
  EXPECT_FALSE(K3xSketch3dNodeEx::FindHandleDistanceDimension(Line({0, 0, 0}, {1, 0, 0})));
  EXPECT_FALSE(K3xSketch3dNodeEx::FindHandleDistanceDimension(nullptr));
}

TEST_F(SplineHandles, HidingAndShowingTheHandlesOfASplineSwitchesTheirItems) {
  Built();
  ASSERT_THAT(HandleShown(), ElementsAre(true, true, true, true));
  // No rebuild is asked for between these calls, so the changes have to show on the items already
  // in the list.
  K3xSketch3dNodeEx::RemoveSplineHandlesFromDisplayList(*node);
  EXPECT_THAT(HandleShown(), ElementsAre(false, false, false, false));
  K3xSketch3dNodeEx::AddSplineHandlesToDisplayList(*node, spline);
  EXPECT_THAT(HandleShown(), ElementsAre(true, true, true, true));

  // Nothing but a drawn 3-D spline has handles to show.
  K3xSketch3dNodeEx::RemoveSplineHandlesFromDisplayList(*node);
  // The handles were hidden just before, so a call that wrongly showed them for a plain line or
  // for null would turn up as a true value.
  K3xSketch3dNodeEx::AddSplineHandlesToDisplayList(*node, Line({0, 0, 0}, {1, 0, 0}));
  K3xSketch3dNodeEx::AddSplineHandlesToDisplayList(*node, nullptr);
  EXPECT_THAT(HandleShown(), ElementsAre(false, false, false, false));
}

TEST_F(Sketch3dDisplay, HidingHandlesTellsTheViewsOnlyWhenASplineHasOne) {
  space->SetActive(true);
  const auto spline = space->AddSpline({Point(0, 0, 0), Point(5, 5, 5), Point(9, 0, 0)});
  Built();
  // Read after the rebuild, so that a change in the revision can come from the call under test
  // alone. With no handle on the spline, there is nothing to hide and the views are not told.
  const uint32_t before = node->Revision();
  K3xSketch3dNodeEx::RemoveSplineHandlesFromDisplayList(*node);
  EXPECT_EQ(node->Revision(), before);

  space->AddHandle(spline, 2);
  Built();
  const uint32_t after = node->Revision();
  K3xSketch3dNodeEx::RemoveSplineHandlesFromDisplayList(*node);
  EXPECT_GT(node->Revision(), after);
}

TEST_F(SplineHandles, AHandleNodeDrawsTheHandleLineWithAMarkerAtEachEnd) {
  ZObSegment& segment = part.Database().TransientSegment();
  const auto shown = ZObNew<SplineHandleNode>(segment);
  // A new node holds a placeholder line from (1, 1, 1) to (2, 2, 2), yet updating it without a
  // spline draws nothing, so the placeholder never reaches the list.
  EXPECT_THAT(shown->GetHandleLine().startPoint(), IsAt(OgmPoint3d(1, 1, 1)));
  EXPECT_THAT(shown->GetHandleLine().endPoint(), IsAt(OgmPoint3d(2, 2, 2)));
  shown->Update();
  EXPECT_EQ(shown->GetDisplayList()->Size(), 0U);  // without a spline there is nothing to draw

  shown->SetSpline(spline);
  shown->SetHandle(handle);
  shown->Update();
  const auto list = shown->GetDisplayList();
  // The line comes first and the end marker last. The marker's scale of 8 is twice the 4 that an
  // ordinary sketch point gets.
  ASSERT_EQ(list->Size(), 3U);
  const auto line = ZObRef<GJxDisplayListLine>::DynamicCast(list->GetItem(0));
  const auto tip = ZObRef<GJxDisplayListPoint>::DynamicCast(list->GetItem(2));
  ASSERT_TRUE(line && tip);
  EXPECT_THAT(line->GetEndPt(), IsAt(handle->GetEndPoint()->GetPoint()));
  EXPECT_EQ(tip->GetScaleFactor(), 8.0f);
  EXPECT_TRUE(list->FindAttribute<GJxDepthRangePrimAttr>());

  // Dragging moves the items that are there.
  handle->GetEndPoint()->SetPoint({9, 4, 0});
  shown->Update();
  // The list and its items were fetched before the move and are used again here. The update has to
  // change them in place; a rebuilt list would leave these references with the old position.
  EXPECT_EQ(ZObRef<GJxDisplayListLine>::DynamicCast(list->GetItem(0)), line);
  EXPECT_THAT(tip->GetPoint(), IsAt(OgmPoint3d(9, 4, 0)));
}

TEST_F(SplineHandles, EachDimensionStateOfADimensionGetsAnItemOfItsOwnInTheSubList) {
  const auto value = [&] { return space->GetFragment()->New<WNxReal>(1.0); };
  // This dimension joins two plain points, whereas the next one names the handle line itself as an
  // operand. That difference decides which of them is drawn while not all are shown.
  const auto across = space->Add<WNxDistanceDimension3>(value(), Point(0, 0, 0), Point(0, 9, 0));
  const auto onHandle = space->Add<WNxDistanceDimension3>(value(), ZObRef<WNxGeometry3>(handle), Point(0, 0, 4));
  // Besides the state it came with, `across` is given a second one.
  const auto own = across->FindAttribute<KQxFeatureDimensionStateAttr>();
  ASSERT_TRUE(own);
  ZObRef<XLxLinDimState> second;
  // The second state and its parts are made in the part's own fragment and attached within a
  // single edit.
  part.Edit([&] {
    second = part.Fragment()->New<XLxLinDimState>(part.Fragment()->New<XLxArrowHeadState>(),
                                                  part.Fragment()->New<XLxDimBoxState>());
    across->AddAttribute<KQxFeatureDimensionStateAttr>(second, KQxBaseDimensionStateAttr::EDimTypes::kLinear, 0,
                                                       nullptr);
  });

  Built();
  const auto dimensions = node->GetConstraintsDL();
  ASSERT_TRUE(dimensions);
  // The handle's length and the two of `across`: a dimension on a handle is left out while not all are shown.
  const auto items = dimensions->GetItemsOfKind<KQxConstraint3DimensionItem>();
  std::vector<ZObRef<KQxDimensionStateBase>> acrossStates;
  for (const auto& item : items) {
    // Items carry the node id of their dimension, so two items with the same id stand for two
    // states of one dimension. The comparison below also fixes their order: the original state
    // first, the added one second.
    if (item->GetItemID() == static_cast<int32_t>(across->GetNodeId()))
      acrossStates.push_back(item->GetDimensionState());
  }
  EXPECT_THAT(items, SizeIs(3));
  EXPECT_THAT(acrossStates, ElementsAre(ZObRef<KQxDimensionStateBase>(own->GetDimState()),
                                        ZObRef<KQxDimensionStateBase>(second)));
  EXPECT_EQ(node->LookUp(across)->FindAttribute<GJxVisibilityPrimAttr>(), nullptr);
  EXPECT_FALSE(node->LookUp(onHandle));

  // With this flag the dimension on the handle is drawn too, which brings the count from three to
  // four. The hidden dimension keeps both of its items: it is marked invisible, not left out.
  space->SetFlag(0x1000000);
  across->SetInvisible();
  Built();
  EXPECT_THAT(node->GetConstraintsDL()->GetItemsOfKind<KQxConstraint3DimensionItem>(), SizeIs(4));
  // The last item of a hidden dimension is hidden.
  const auto* const hidden = node->LookUp(across)->FindAttribute<GJxVisibilityPrimAttr>();
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->IsVisible());
  EXPECT_TRUE(node->LookUp(onHandle));
}

TEST_F(Sketch3dDisplay, TheTextsOfADimensionItemBecomeFlatAlsoInsideItsLists) {
  const auto item = ZObNew<GJxDisplayList>(node->Segment());
  const auto outer = item->AddNew<GJxDisplayListText>(u"a", OgmPoint3d(), OgmVector3d(1, 0, 0));
  // This text lies one list deeper than the first, so a pass over the direct children alone would
  // miss it.
  const auto inner =
      item->AddNew<GJxDisplayList>()->AddNew<GJxDisplayListText>(u"b", OgmPoint3d(), OgmVector3d(1, 0, 0));
  K3xSketch3dNodeEx::EnableDimensionTextAs2D(*item);
  EXPECT_TRUE(outer->Is2DComponent());
  EXPECT_TRUE(inner->Is2DComponent());
}

TEST_F(Sketch3dDisplay, ADistanceAddedToTheSketchIsDrawnInItsFrameWithAFlatTextOfItsValue) {
  const auto value = space->GetFragment()->New<WNxReal>(4.0);
  // Its state comes with it as it joins the sketch.
  const auto distance = space->Add<WNxDistanceDimension3>(value, Point(0, 0, 2), Point(4, 0, 2));
  Built();
  const auto items = node->GetConstraintsDL()->GetItemsOfKind<KQxConstraint3DimensionItem>();
  ASSERT_THAT(items, SizeIs(1));
  EXPECT_TRUE(items.front()->IsValid());

  // Records what the scene draws from its root, so the check covers the final output and not just
  // the items in the list.
  const Recording drawn(*root);
  std::vector<std::u16string> written;
  for (const auto& call : drawn.Calls(HWxPrimitive::kText)) written.push_back(call.text);
  EXPECT_THAT(written, ElementsAre(u"40"));  // In the millimetres of the document.
  // Its extension lines start at the two points, which lie in the frame's plane z = 2.
  bool reachesStart = false, reachesEnd = false;
  for (const auto& call : drawn.Calls(HWxPrimitive::kLines)) {
    for (const auto& point : call.points) {
      // The tolerance of 0.5 leaves room for a gap between the measured point and the start of its
      // extension line. Both ends are looked for over all lines together, as their order is not
      // fixed here.
      reachesStart |= point.distanceTo({0, 0, 2}) < 0.5;
      reachesEnd |= point.distanceTo({4, 0, 2}) < 0.5;
      EXPECT_NEAR(point.z, 2, 1e-9);
    }
  }
  EXPECT_TRUE(reachesStart && reachesEnd);
  // Its line stands off the points, across the distance.
  const auto state = ZObRef<XLxLinDimState>::DynamicCast(items.front()->GetDimensionState());
  ASSERT_TRUE(state);
  // The layout is kept in the coordinates of the frame, so its points are carried into the model
  // before they are compared. The dimension line then runs at y = 0.5, beside the measured points
  // at y = 0.
  const OgmMatrix3d frame = FrameOf(distance);
  EXPECT_THAT(frame * state->GetLayout().dimLineEnds[0], IsAt(OgmPoint3d(0, 0.5, 2)));
  EXPECT_THAT(frame * state->GetLayout().dimLineEnds[1], IsAt(OgmPoint3d(4, 0.5, 2)));

  // Hidden with its constraint, it draws nothing.
  distance->SetInvisible();
  Built();
  EXPECT_THAT(Recording(*root).Calls(HWxPrimitive::kText), IsEmpty());
}

// Expected ends follow from the geometry. For the skew lines, one runs along x and the other along
// y at x = 2, z = 5, so they are nearest at (2, 0, 0) and (2, 0, 5). Parallel lines have no single
// nearest pair, and the middle of the first, (5, 0, 0), is taken. Against the plane, the middle of
// the line, (2, 0, 2), is dropped to (2, 0, 0).
TEST_F(Sketch3dDisplay, ADistanceInSpaceRunsFromItsSimplerOperandToTheNearestPointOfTheOther) {
  const auto line = Line({0, 0, 0}, {10, 0, 0});
  const ZObRef<WNxGeometry3> plane = part.XYPlane();
  const struct {
    const char* name;
    ZObRef<WNxGeometry3> first, second;
    OgmPoint3d from, to;
  } cases[] = {
      {"line to point", line, Point(3, 4, 0), {3, 0, 0}, {3, 4, 0}},
      {"upright", Point(1, 1, 0), Point(1, 1, 4), {1, 1, 0}, {1, 1, 4}},
      {"parallel lines", line, Line({0, 4, 0}, {10, 4, 0}), {5, 0, 0}, {5, 4, 0}},
      {"skew lines", line, Line({2, -3, 5}, {2, 3, 5}), {2, 0, 0}, {2, 0, 5}},
      {"point to plane", Point(1, 2, 3), plane, {1, 2, 3}, {1, 2, 0}},
      {"plane to line", plane, Line({0, 0, 2}, {4, 0, 2}), {2, 0, 0}, {2, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The value is 4 in every case, although the skew lines are 5 apart and the point stands 3
    // above the plane. The ends must therefore come from the operands and not from the value.
    const auto distance = space->Add<WNxDistanceDimension3>(Value(4), c.first, c.second);
    EXPECT_THAT(AnchorsOf(distance), ElementsAre(IsAt(c.from), IsAt(c.to)));
    // Its frame starts at the first end, x along the distance.
    const OgmMatrix3d frame = FrameOf(distance);
    EXPECT_THAT(frame * OgmPoint3d(), IsAt(c.from));
    EXPECT_THAT(frame * OgmPoint3d(c.from.distanceTo(c.to), 0, 0), IsAt(c.to));
  }
  Built();
  const auto items = node->GetConstraintsDL()->GetItemsOfKind<KQxConstraint3DimensionItem>();
  ASSERT_THAT(items, SizeIs(std::size(cases)));
  EXPECT_THAT(Recording(*root).Calls(HWxPrimitive::kText), SizeIs(std::size(cases)));
}

// For the line against the plane, the line rises one in z for each one in x and passes (0, 0, 1),
// so it reaches z = 0 at x = -1, which is the apex. Its shadow runs along the x axis and holds (4,
// 0, 0). The two planes meet in the x axis, and the angle is drawn across it, in a plane that
// holds the z axis.
TEST_F(Sketch3dDisplay, AnAngleInSpaceIsDrawnInThePlaneOfItsLegsFromWhereTheyMeet) {
  const ZObRef<WNxGeometry3> xy = part.XYPlane(), xz = part.XZPlane();
  const ZObRef<WNxGeometry3> along = Line({0, 0, 0}, {4, 0, 0});
  const struct {
    const char* name;
    ZObRef<WNxGeometry3> first, second;
    OgmPoint3d apex;
    /// A point of the second leg, which the frame's plane holds.
    OgmPoint3d onSecond;
  } cases[] = {
      {"meeting lines", along, Line({0, 0, 0}, {0, 3, 0}), {0, 0, 0}, {0, 3, 0}},
      // The second line is drawn moved down onto the first, where the two come nearest.
      {"skew lines", along, Line({2, -2, 5}, {2, 2, 5}), {2, 0, 0}, {2, 2, 0}},
      // A line against a plane meets its shadow where it pierces the plane.
      {"line and plane", Line({0, 0, 1}, {4, 0, 5}), xy, {-1, 0, 0}, {4, 0, 0}},
      {"two planes", xy, xz, {0, 0, 0}, {0, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto angle = space->Add<WNxAngleDimension3>(Value(kHalfPi), c.first, c.second);
    const auto anchors = AnchorsOf(angle);
    ASSERT_THAT(anchors, SizeIs(5));
    // The apex is the last of the five anchors.
    EXPECT_THAT(anchors[4], IsAt(c.apex));
    // The inverse carries model points into the frame, where the apex is the origin and a z of 0
    // means that a point lies in the plane of the drawing.
    const OgmMatrix3d toFrame = FrameOf(angle).inverse();
    EXPECT_THAT(toFrame * c.apex, IsAt(OgmPoint3d()));
    for (const OgmPoint3d& anchor : anchors) EXPECT_NEAR((toFrame * anchor).z, 0, 1e-9);
    EXPECT_NEAR((toFrame * c.onSecond).z, 0, 1e-9);
  }
  // Parallel lines make no angle to draw.
  EXPECT_THAT(AnchorsOf(space->Add<WNxAngleDimension3>(Value(0), along, Line({0, 1, 0}, {4, 1, 0}))), IsEmpty());
}

TEST_F(Sketch3dDisplay, ARightAngleBetweenTwoLinesDrawsAQuarterArcAndItsValue) {
  // The legs run along x and z, so the drawing stands in the plane y = 0. A frame that fell back
  // to the flat xy plane would fail the checks on y below.
  space->Add<WNxAngleDimension3>(Value(kHalfPi), Line({0, 0, 0}, {4, 0, 0}), Line({0, 0, 0}, {0, 0, 3}));
  Built();
  const auto items = node->GetConstraintsDL()->GetItemsOfKind<KQxConstraint3DimensionItem>();
  ASSERT_THAT(items, SizeIs(1));
  const auto arcs = items.front()->GetItemsOfKind<GJxDisplayListArc>();
  ASSERT_FALSE(arcs.empty());
  const OgmCircArc3d arc = arcs.front()->GetArc();
  EXPECT_NEAR(arc.endAng() - arc.startAng(), kHalfPi, 1e-9);
  // Drawn in the upright plane of the lines, it runs from the one line to the other.
  const OgmMatrix3d frame = *items.front()->GetTransform();
  const OgmPoint3d start = frame * arc.startPoint(), end = frame * arc.endPoint();
  EXPECT_NEAR(start.y, 0, 1e-9);
  EXPECT_NEAR(end.y, 0, 1e-9);
  // One end of the arc has x = 0 and the other z = 0. Taking the smaller of the two lets the arc
  // run in either direction.
  EXPECT_NEAR(std::min(start.x, end.x), 0, 1e-9);
  EXPECT_NEAR(std::min(start.z, end.z), 0, 1e-9);
  EXPECT_THAT(Recording(*root).Calls(HWxPrimitive::kText), SizeIs(1));
}

TEST_F(Sketch3dDisplay, ARadiusOrABendIsDrawnFromTheCentreOutToItsArc) {
  const auto circle = Circle({1, 2, 3}, 5);
  const auto radius = space->Add<WNxRadiusDimension3>(Value(5), circle);
  const auto anchors = AnchorsOf(radius);
  ASSERT_THAT(anchors, SizeIs(2));
  EXPECT_THAT(anchors[0], IsAt(OgmPoint3d(1, 2, 3)));
  // The direction of the radius is left open: the second anchor may be anywhere on the circle, as
  // long as it is 5 from the centre and in the circle's plane.
  EXPECT_NEAR(anchors[0].distanceTo(anchors[1]), 5, 1e-9);
  EXPECT_NEAR(anchors[1].z, 3, 1e-9);

  // A bend is measured at the middle of its arc, which runs from (3, 0, 0) to (4, 1, 0) round (3, 1, 0).
  const auto corner = Point(4, 0, 0);
  const auto first = space->AddLine(Point(1, 0, 0), corner);
  const auto second = space->AddLine(corner, Point(4, 4, 0));
  const auto arc = space->AddCircle(OgmCircArc3d({3, 1, 0}, OgmVector3d::kZAxis, -OgmVector3d::kYAxis, 1, 0, kHalfPi));
  const auto bend = space->Add<WNxBendConstraint>(Value(1), first, second, arc, corner);
  // Sine and cosine of 45 degrees, about 0.707. Halfway round the quarter arc the point is
  // therefore near (3.707, 0.293, 0).
  const double side = std::sqrt(0.5);
  EXPECT_THAT(AnchorsOf(bend), ElementsAre(IsAt(OgmPoint3d(3, 1, 0)), IsAt(OgmPoint3d(3 + side, 1 - side, 0))));

  Built();
  const auto items = node->GetConstraintsDL()->GetItemsOfKind<KQxConstraint3DimensionItem>();
  ASSERT_THAT(items, SizeIs(2));
  for (const auto& item : items) {
    // Each draws its radius as a line in from its arc to the centre, in the frame whose origin the centre is,
    // broken where its text stands halfway along it.
    const auto lines = item->GetItemsOfKind<GJxDisplayListLine>();
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines.back()->GetEndPt(), IsAt(OgmPoint3d()));
  }
  EXPECT_THAT(Recording(*root).Calls(HWxPrimitive::kText), SizeIs(2));
}

TEST_F(Sketch3dDisplay, ASplineLengthPointsAtItsSplineFromItsText) {
  const auto spline = space->AddSpline({Point(0, 0, 0), Point(5, 5, 0), Point(9, 0, 0)});
  // The value is the curve's own length, so the dimension agrees with the spline from the start.
  const auto length = space->Add<WNxSplineLengthDimension3>(Value(spline->GetCurve()->length()), spline);
  EXPECT_THAT(AnchorsOf(length), ElementsAre(IsAt(OgmPoint3d())));
  Built();
  const auto items = node->GetConstraintsDL()->GetItemsOfKind<KQxConstraint3DimensionItem>();
  ASSERT_THAT(items, SizeIs(1));
  const auto state = ZObRef<XLxSplineLengthDimState>::DynamicCast(items.front()->GetDimensionState());
  ASSERT_TRUE(state);
  // The place pointed at is kept in the state itself, apart from the anchor list checked above. It
  // is only required to lie on the spline, wherever that may be.
  EXPECT_TRUE(spline->GetSpline3().isOn(state->GetAnchor()));
  EXPECT_THAT(Recording(*root).Calls(HWxPrimitive::kText), SizeIs(1));
}

// Puts an angle, a distance to a plane, a radius and a spline length in one part, so that a state
// of each of these kinds goes through saving and opening.
TEST_F(Sketch3dDisplay, TheStatesOfDimensionsInSpaceAreSavedWithTheirPlaces) {
  const auto along = Line({0, 0, 0}, {4, 0, 0});
  space->Add<WNxAngleDimension3>(Value(kHalfPi), along, Line({0, 0, 0}, {0, 3, 0}));
  space->Add<WNxDistanceDimension3>(Value(2), Point(1, 1, 2), ZObRef<WNxGeometry3>(part.XYPlane()));
  space->Add<WNxRadiusDimension3>(Value(2), Circle({5, 5, 0}, 2));
  const auto spline = space->AddSpline({Point(0, 0, 0), Point(5, 5, 5), Point(9, 0, 0)});
  space->Add<WNxSplineLengthDimension3>(Value(spline->GetCurve()->length()), spline);
  // The part is brought up to date before it is saved, so the comparison starts from settled
  // states.
  part.Update();
  ExpectSurvivesSaveAndOpen(part);
}

TEST_F(Sketch3dDisplay, AStateThatShowsAnotherDimensionIsReplacedRatherThanMoved) {
  const auto source = space->Add<WNxDistanceDimension3>(Value(4), Point(0, 0, 0), Point(4, 0, 0));
  const auto other = space->Add<WNxDistanceDimension3>(Value(2), Point(0, 1, 0), Point(0, 3, 0));
  // As a copy may: `other` holds a state whose list is that of `source`.
  const auto borrowed = source->FindAttribute<KQxFeatureDimensionStateAttr>();
  part.Edit([&] {
    // The dimension's own state is removed first, so the borrowed one is what the lookup finds
    // afterwards.
    other->DeleteAttribute(other->FindAttribute<KQxFeatureDimensionStateAttr>());
    other->AddAttribute<KQxFeatureDimensionStateAttr>(part.Fragment()->New<XLxLinDimState>(),
                                                      KQxBaseDimensionStateAttr::EDimTypes::kLinear, 0,
                                                      borrowed->GetFeatureDimState());
    other->MarkEdited();
  });
  part.Update();
  // The source is checked as well as the other dimension. Had the shared state been moved to fit
  // the other one, the source would now report the points (0, 1, 0) and (0, 3, 0).
  EXPECT_THAT(AnchorsOf(source), ElementsAre(IsAt(OgmPoint3d(0, 0, 0)), IsAt(OgmPoint3d(4, 0, 0))));
  EXPECT_THAT(AnchorsOf(other), ElementsAre(IsAt(OgmPoint3d(0, 1, 0)), IsAt(OgmPoint3d(0, 3, 0))));
  EXPECT_NE(InfoOf(other), InfoOf(source));
}

TEST_F(Sketch3dDisplay, AStateFollowsItsGeometryWhenAPointMoves) {
  const auto end = Point(4, 0, 0);
  const auto distance = space->Add<WNxDistanceDimension3>(Value(4), Point(0, 0, 0), end);
  const auto circle = Circle({0, 0, 0}, 2);
  const auto radius = space->Add<WNxRadiusDimension3>(Value(2), circle);
  part.Update();
  // Moves the end of the distance and the centre of the circle to the same place in one edit,
  // marks both as edited and then updates the part, so the states are read after they had a chance
  // to follow.
  const auto moved = [&](const OgmPoint3d& to) {
    part.Edit([&] {
      end->SetPoint(to);
      end->MarkEdited();
      circle->GetCenter()->SetPoint(to);
      circle->GetCenter()->MarkEdited();
    });
    part.Update();
  };
  moved({0, 3, 0});
  EXPECT_THAT(AnchorsOf(distance), ElementsAre(IsAt(OgmPoint3d()), IsAt(OgmPoint3d(0, 3, 0))));
  // The distance now runs along y and is 3 long, so the point 3 along the frame's x axis must land
  // on the moved end. This shows that the frame was turned and not merely kept.
  EXPECT_THAT(FrameOf(distance) * OgmPoint3d(3, 0, 0), IsAt(OgmPoint3d(0, 3, 0)));
  EXPECT_THAT(AnchorsOf(radius).front(), IsAt(OgmPoint3d(0, 3, 0)));
  Built();
  EXPECT_THAT(node->GetConstraintsDL()->GetItemsOfKind<KQxConstraint3DimensionItem>(), SizeIs(2));
}

TEST_F(Sketch3dDisplay, APickOnACurveSnapsToItsEndsAndItsMiddle) {
  const auto line = Line({0, 0, 0}, {10, 0, 0});
  const struct {
    double x;
    double param;
    bool snap;
  } cases[] = {{0.05, 0, true}, {9.95, 1, true}, {4.96, 0.5, true}, {5.04, 0.5, true}, {3, 0.3, false}};
  for (const auto& [x, param, snap] : cases) {
    const K3xCurvePointSelection picked(space, line, Path(), OgmPoint3d(x, 0, 0));
    EXPECT_NEAR(picked.GetLocalParam(), param, 1e-9) << x;
    EXPECT_EQ(picked.IsSnapPoint(), snap) << x;
  }
  // A closed curve has no ends, so no place on it is a snap point, and it has no middle.
  const auto circle = Circle({1, 2, 3}, 5);
  const K3xCurvePointSelection onCircle(space, circle, Path(), OgmPoint3d(6, 2, 3));
  EXPECT_FALSE(onCircle.IsSnapPoint());
  const K3xMidPointSelection middle(space, circle, Path());
  EXPECT_FALSE(middle.GetMidPosition());
  EXPECT_FALSE(middle.AllocOgmRep());
  // Without a middle the point falls back to the origin and not to the circle's centre (1, 2, 3),
  // so a caller has to test for the middle position before using the point.
  EXPECT_THAT(middle.MakePoint(KQxSpace::kLocal), IsAt(OgmPoint3d(0, 0, 0)));
}
