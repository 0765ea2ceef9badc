/*
 * Builds a 3-D sketch with two lines and checks the selections that can be made of its curves,
 * points, constraints, derived curves and of the sketch as a whole. The fixture makes the lines
 * first, then the node that draws them, and the tests wrap these in selections whose scene path
 * runs from the root to that node. Highlight tests count or measure the primitives recorded by the
 * view. Deletion tests keep one selection and change the part around it, through its command
 * context, its browser nesting or its flags, so they depend on the order of their steps.
 */
#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Sketch/WNxSketchGroups.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "src/Scene/Selections/Sketches/K3xDerivedCurveSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Sketches/K3xSketch3dNodeEx.h"
#include "tests/Support/TestSelections.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

// Counts as enabled only if it was given a sketch, so a context built on a null sketch is a
// disabled one.
struct Editing3d : KQxCommandCtx {
  explicit Editing3d(ZObRef<WNxSketch3d> edited) { SetSketch3d(edited); }
  bool IsEnabled() const override { return static_cast<bool>(GetSketch3d()); }
};

/// Two lines of the 3-D sketch, drawn by its node.
struct Sketch3dSelections : SketchedPart {
  // The result is dropped because the call is made for its effect: the node's display list is
  // requested before a test highlights anything. The body runs after the member initialisers, so
  // both lines and the node exist by then.
  Sketch3dSelections() { node->GetDisplayList(); }

  // Adds two new points on each call, so the two lines of the fixture both start at the origin but
  // share no point object.
  ZObRef<WNxLine3> Line(const OgmPoint3d& from, const OgmPoint3d& to) const {
    return space->AddLine(space->Add<WNxPoint3>(from), space->Add<WNxPoint3>(to));
  }
  GJxScenePath Path() const { return {root, node}; }
  /// A stored target of the object under the code, seen where the first line is.
  NZxPathedObject TargetOf(const ZObRef<WNxObject>& object, NZx::ObjectTypeEnum code) const {
    // Only the path is taken from the selection of the first line. The object and its type code
    // come from the caller, which lets a test pair an object with a code that does not belong to
    // it.
    const NZxPathedObject seen = K3xCurveSelection(space, first, Path()).OnTarget();
    return NZxPathedObject(seen.Path(), SmartPtr<NZxObject>(MakeSmart<WNxNZxObject>(object, code)));
  }
  void Edit(const ZObRef<WNxSketch3d>& edited) const {
    part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch3d, std::make_shared<Editing3d>(edited));
  }
  /// The widths of the lines that the highlight drew.
  std::vector<float> Widths(GJxSelection& selection) {
    // The widths are grouped by primitive, kLines before kLineStrip, and not in drawing order. A
    // test that expects more than one width has to allow for that.
    view.Highlight(selection);
    std::vector<float> widths;
    for (const auto& call : view.Calls(HWxPrimitive::kLines)) widths.push_back(call.state.lineStyle.GetWidth());
    for (const auto& call : view.Calls(HWxPrimitive::kLineStrip)) widths.push_back(call.state.lineStyle.GetWidth());
    return widths;
  }

  // Members are initialised in the order of declaration, so the lines must stay above the node,
  // which is then made from a sketch that already holds them.
  ZObRef<WNxLine3> first = Line({0, 0, 0}, {4, 0, 0});
  ZObRef<WNxLine3> second = Line({0, 0, 0}, {0, 4, 0});
  ZObRef<K3xSketch3dNode> node = SceneOf<K3xSketch3dNode>(space);
  TestView view;
};

TEST_F(Sketch3dSelections, EachKindAcceptsItsOwnIdentifierAndThoseOfItsBasesOnly) {
  const K3xPointSelection point(space, first->GetStartPoint(), Path());
  const K3xMidPointSelection middle(space, first, Path());
  const K3xOffsetSelection offset(space->Add<WNxOffsetCurve3>(WNxNodes{first}), Path());
  // Made from the second line and given an empty path, since this test asks only for kinds and
  // names and draws nothing.
  const K3xProjectionCurveSelection projected(space->Add<WNxCurveToSurfaceProjection>(WNxNodes{second}), QLxAbsPath());
  // The codes overlap on purpose: 427 is accepted by all four selections, while 425 is accepted by
  // the point and the midpoint and refused by the two derived curves. The point's 420 and the
  // midpoint's 418 are each refused by the other, so a selection that accepted too much would show
  // up here.
  const struct {
    const GJxSelection* selection;
    std::vector<uint32_t> accepted;
    std::vector<uint32_t> refused;
    std::u16string name;
  } cases[] = {
      {&point, {420, 425, 427}, {413, 418}, u"Point of a 3D Sketch"},
      {&middle, {418, 425, 427}, {420, 413}, u"Midpoint of 3D Sketch Curve"},
      {&offset, {419, 427}, {425, 413}, u"Derived 3D Sketch Curve"},
      {&projected, {422, 421, 427}, {425, 423}, u"Curve Projected to a Surface"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection->GetSelectionType());
    for (const uint32_t kind : c.accepted) EXPECT_TRUE(c.selection->IsKindOf(kind)) << kind;
    for (const uint32_t kind : c.refused) EXPECT_FALSE(c.selection->IsKindOf(kind)) << kind;
    EXPECT_EQ(c.selection->GetTypeName(), c.name);
  }
}

TEST_F(Sketch3dSelections, ACurveThatShowsTheTipsOfItsDotIsHighlightedAsTheDot) {
  // The dot's point lies at (9, 9, 9), off the line from (0, 0, 0) to (4, 0, 0), so a marker found
  // there can only come from the dot.
  const auto dot = ZObNew<GJxDisplayList>(node->Segment());
  dot->AddNew<GJxDisplayListPoint>(OgmPoint3d(9, 9, 9));
  // The dot is registered before the first highlight. The first expectation thus shows that the
  // entry in the map alone changes nothing, and that the attribute set later makes the switch.
  node->CoincidentDotMapSet(first, dot);
  K3xCurveSelection picked(space, first, Path());
  // Highlights afresh on each call and returns the number of markers, then of lines. The expected
  // pairs go from (0, 1) to (1, 0), so the dot replaces the line and is not drawn on top of it.
  const auto drawnMarkers = [&] {
    view.Highlight(picked);
    return std::pair(view.Calls(HWxPrimitive::kMarkers).size(), view.Calls(HWxPrimitive::kLines).size());
  };
  EXPECT_EQ(drawnMarkers(), std::pair(size_t{0}, size_t{1}));
  first->AddAttribute<KQxShowCoincidentDotAttr>()->SetShowTips(true);
  EXPECT_EQ(drawnMarkers(), std::pair(size_t{1}, size_t{0}));
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_THAT(markers, SizeIs(1));
  // These two checks must end the test on failure, as the next line reads the first point of the
  // first marker.
  ASSERT_FALSE(markers.front().points.empty());
  EXPECT_THAT(markers.front().points.front(), IsAt(OgmPoint3d(9, 9, 9)));
}

TEST_F(Sketch3dSelections, AConstraintComesBackFromItsTargetOnlyForTheKindsThatArePicked) {
  const auto equal = space->Add<WNxEqual3>(ZObRef<WNxGeometry3>(first), ZObRef<WNxGeometry3>(second));
  // Measures the first line between its own end points, and its value of 4.0 agrees with the
  // line's length.
  const auto distance = space->Add<WNxDistanceDimension3>(space->GetFragment()->New<WNxReal>(4.0),
                                                          ZObRef<WNxGeometry3>(first->GetStartPoint()),
                                                          ZObRef<WNxGeometry3>(first->GetEndPoint()));
  // The target is put together by hand, so this covers reading a target without relying on what a
  // selection writes. The round trip follows further down.
  const auto rebuilt = K3xGeoConstraintSelection::GenerateFromTarget(TargetOf(equal, 0x0500D800));
  const auto* const selection = dynamic_cast<const K3xGeoConstraintSelection*>(rebuilt.Get());
  // The cast gives null both for a missing selection and for one of another class, and everything
  // below dereferences the result.
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->GetConstraint(), ZObRef<WNxConstraint3>(equal));
  EXPECT_EQ(selection->GetSketch3d(), space);
  EXPECT_FALSE(selection->GetDlItem());
  // One of the type codes that have no generator of their own is taken as well.
  EXPECT_TRUE(K3xGeoConstraintSelection::GenerateFromTarget(TargetOf(equal, 0x0502AD00)));

  // Goes the other way: what the rebuilt selection stores must produce an equal selection again.
  const auto again = K3xGeoConstraintSelection::GenerateFromTarget(selection->OnTarget());
  ASSERT_TRUE(again);
  EXPECT_TRUE(selection->IsEqual(dynamic_cast<const ZPxSelection&>(*again)));

  // A distance is no constraint that is picked, whatever its code; nor is any code but the constraints'.
  EXPECT_FALSE(K3xGeoConstraintSelection::GenerateFromTarget(TargetOf(distance, 0x0500D800)));
  // Here the object is a fitting constraint and only the code is wrong, being that of a line.
  // Together with the check above, it shows that object and code must both fit.
  EXPECT_FALSE(K3xGeoConstraintSelection::GenerateFromTarget(TargetOf(equal, first->GetObjectType())));

  // Nor is it deleted while the sketch is not edited.
  EXPECT_FALSE(selection->CanDelete());
  // The selection is the one that refused a moment ago, so CanDelete has to look at the command
  // context when it is called and not when the selection is made.
  Edit(space);
  EXPECT_TRUE(selection->CanDelete());
}

TEST_F(Sketch3dSelections, ASketchInACollectorIsDeletedOnlyWhileADerivedPartUsesItAndItIsNoDependentSketch) {
  const K3xSketch3dObjectSelection picked(space, Path());
  // The starting point is a sketch that may be deleted without being edited, unlike the
  // constraints and derived curves of the other tests.
  EXPECT_TRUE(picked.CanDelete());
  const auto collector = part.Fragment()->New<WNxDerivedPart>();
  WNxBrowserUtil::MakeBrowserVisible(collector);
  ASSERT_OK(WNxBrowserUtil::DoReorderSurgery(space, space, collector,
                                             WNxBrowserUtil::EInsertionLocationType::kUnder));
  // Confirms that the move took effect. Without it, the refusal below could not be put down to the
  // collector.
  ASSERT_EQ(WNxBrowserUtil::GetBrowserCollectorParent(space), ZObRef<WNxBrowserCollector>(collector));
  EXPECT_FALSE(picked.CanDelete());
  ASSERT_OK(collector->AddDependency(space));
  EXPECT_TRUE(picked.CanDelete());
  // The dependency is still there, so the flag has to outweigh it.
  space->SetFlag(WNxSketch::kDependentSketchFlag);
  EXPECT_FALSE(picked.CanDelete());
}

TEST_F(Sketch3dSelections, AnImportedSketchMayLeaveTheCollectorOfItsFileAlsoWhileThatIsRepaired) {
  // Reports one given collector as the one under repair. In the constructor the parameter hides
  // the member, so the initialiser copies the argument into the member of the same name.
  struct Repairing : KQxCommandCtx {
    explicit Repairing(ZObRef<WNxImportFileObjectCollector> repaired) : repaired(repaired) {}
    bool IsEnabled() const override { return true; }
    ZObRef<WNxImportFileObjectCollector> GetIFOCollector() const override { return repaired; }
    ZObRef<WNxImportFileObjectCollector> repaired;
  };
  const K3xSketch3dObjectSelection picked(space, Path());
  EXPECT_TRUE(picked.CanDelete());
  // Declared outside the edit because both collectors are needed again for the repair contexts
  // below.
  ZObRef<WNxImportFileObjectCollector> file, other;
  part.Edit([&] {
    const auto plain = part.Fragment()->New<WNxBrowserCollector>();
    file = part.Fragment()->New<WNxImportFileObjectCollector>();
    other = part.Fragment()->New<WNxImportFileObjectCollector>();
    for (const ZObRef<WNxNode>& collector : {ZObRef<WNxNode>(plain), ZObRef<WNxNode>(file), ZObRef<WNxNode>(other)})
      WNxBrowserUtil::MakeBrowserVisible(collector);
    WNxBrowserUtil::NestBrowserNode(plain, space);
  });
  // Nested in the plain collector, the sketch is held back. Moving it to the import collector
  // lifts that even with no command running.
  EXPECT_FALSE(picked.CanDelete());
  part.Edit([&] { WNxBrowserUtil::NestBrowserNode(file, space); });
  EXPECT_TRUE(picked.CanDelete());

  using enum ZPxSceneDoc::EEnvironment;
  part->SetCommandCtx(kSurfaceRepair, std::make_shared<Repairing>(file));
  EXPECT_TRUE(picked.CanDelete());
  // The sketch has not moved, but the collector under repair is now a different one from its
  // parent, and that alone turns the answer to no.
  part->SetCommandCtx(kSurfaceRepair, std::make_shared<Repairing>(other));
  EXPECT_FALSE(picked.CanDelete());
  part->SetCommandCtx(kSurfaceRepair, nullptr);
}

TEST_F(Sketch3dSelections, DerivedCurvesHighlightTheirCurvesAsWideAsTheirKindSays) {
  const auto offset = space->Add<WNxOffsetCurve3>(WNxNodes{first});
  const auto crossing = space->Add<WNxIntersectionCurve>(WNxNodes{second});
  K3xOffsetSelection offsetPick(offset, Path());
  K3xIntersectionCurveSelection crossingPick(crossing, Path());
  // The two curves were added after the fixture had requested the display list, so the node is
  // marked as changed and the list requested again before anything is highlighted.
  node->Invalidate(false, GJxSceneNode::kGeometryChanged);
  node->GetDisplayList();
  // The first line must have a display item with no line style attribute on it, so the widths
  // measured below cannot come from such an attribute.
  ASSERT_TRUE(node->LookUp(first) && !node->LookUp(first)->FindAttribute<GJxLineStylePrimAttr>());

  // The scheme's thick lines are made wider than the plain width, to tell the two apart.
  ZPxColorScheme& scheme = CurrentColorScheme();
  // The scheme is reached by reference, so the change would outlast this test; the old width is
  // kept and put back. The checks in between are EXPECTs, which do not return early and so cannot
  // skip the restoring line.
  const uint16_t thick = scheme.GetThickLineWidth();
  scheme.SetLineWidth(ZPxColorScheme::kThickLine, 5);
  EXPECT_THAT(Widths(offsetPick), ElementsAre(2.0f));
  EXPECT_THAT(Widths(crossingPick), ElementsAre(5.0f));
  scheme.SetLineWidth(ZPxColorScheme::kThickLine, thick);
  EXPECT_FALSE(offsetPick.IsEqual(crossingPick));
  EXPECT_TRUE(offsetPick.IsEqual(K3xOffsetSelection(offset, Path())));

  // Seen through another sketch's node, nothing is drawn.
  K3xOffsetSelection elsewhere(offset, GJxScenePath{root, KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch())});
  EXPECT_THAT(Widths(elsewhere), IsEmpty());
}

TEST_F(Sketch3dSelections, ADerivedCurveIsDeletedOnlyWhileItsOwnSketchIsEdited) {
  const K3xOffsetSelection offset(space->Add<WNxOffsetCurve3>(WNxNodes{first}), Path());
  EXPECT_FALSE(offset.CanDelete());
  // Some 3-D sketch is being edited here, just not the one that owns the curve, so a mere check
  // for an active sketch would wrongly pass.
  Edit(KQxUtil::Create3DSketch(part.Part()));
  EXPECT_FALSE(offset.CanDelete());
  Edit(space);
  EXPECT_TRUE(offset.CanDelete());
}

TEST_F(Sketch3dSelections, ADerivedCurveIsRenamedByARequestThatCanBeReplayedAndIsNeverDeletedThroughItsSelection) {
  const auto offset = space->Add<WNxOffsetCurve3>(WNxNodes{first});
  const auto crossing = space->Add<WNxIntersectionCurve>(WNxNodes{second});
  const K3xOffsetSelection offsetPick(offset, Path());
  const K3xIntersectionCurveSelection crossingPick(crossing, Path());
  const std::tuple<const ZPxSelection*, ZObRef<WNxSketchGroup>, std::u16string> cases[] = {
      {&offsetPick, offset, u"Rim"},
      {&crossingPick, crossing, u"Seam"},
  };
  for (const auto& [pick, group, name] : cases) {
    SCOPED_TRACE(ToUtf8(name));
    EXPECT_TRUE(pick->CanRename());
    SmartPtr<ZPxChangeRequest> request;
    ASSERT_OK(pick->Rename(name, request));
    ASSERT_TRUE(request);
    ExpectRoundTrip(part, *request);
    EXPECT_EQ(group->GetBrowserLabel(), name);

    // The request is filled beforehand so that finding it empty afterwards proves that Delete
    // cleared it. Delete still reports success, so a caller has to test the request and not just
    // the status.
    request = MakeSmart<KQxRenameDesignNodeRequest>(group, u"");
    ASSERT_OK(pick->Delete(request));
    EXPECT_FALSE(request);
  }
}

}  // namespace
