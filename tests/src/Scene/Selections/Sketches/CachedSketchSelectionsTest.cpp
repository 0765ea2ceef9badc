/*
 * Tests selections of planar sketch geometry and dimensions that are picked on cached graphics in
 * a light-weight assembly. The fixture draws a sketch, shows it through a real node and derives
 * the cached path from the real one. PickOn turns a member and a position into a pick on the
 * cached copy, from which the selections find their way back to the real geometry. The tests cover
 * that lookup, storing and rebuilding, classification, inference, drawing and equality. Several
 * depend on the order of detaching and restoring the real node, or of changing its display list
 * and copying it.
 */
#include "host/Database/ZObDefine.h"
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"
#include "host/Scene/Cached/GJxCachedGraphicsSketchDisplayListNode.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Sketches/KVxCacheSketchSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

/// A part with a sketch holding the line (0,0)-(4,0), the point (2,3), a circle of radius 2 around (10,0) and a quarter
/// of one of radius 1 there, placed in an assembly at x = 100 and shown there from a light-weight scene.
class CachedSketch : public testing::Test {
 protected:
  // The part is placed by a member initialiser, before this body draws the sketch in it. The real
  // path must end at the sketch node before it is converted, because the top of the cached path is
  // taken to be the cached sketch node.
  CachedSketch() {
    part.Edit([&] {
      const TestSketch drawn(part.XYPlane());
      sketch = drawn.Sketch();
      line = drawn.Line({0, 0}, {4, 0});
      point = drawn.Point({2, 3});
      circle = drawn.Circle({10, 0}, 2);
      arc = drawn.Arc({10, 0}, {11, 0}, {10, 1});
    });
    EXPECT_TRUE(KQxPathUtil::PathToPath(WNxOccurrencePath{placed}, real, KQxPathUtil::Start::kAtAssembly));
    real.Push(KQxSketchUtil::AddSketchGraphics(ZObRef<GJxGroupNode>::DynamicCast(real.Top()), sketch));
    ShowLightWeight(*assembly.Doc());
    EXPECT_TRUE(KQxPathUtil::RealPathToCachePath(real, cached));
    const auto cachedSketch = ZObRef<KVxCachedGraphicsSketchNode>::DynamicCast(cached.Top());
    EXPECT_TRUE(cachedSketch);
    // A failed expectation does not stop the constructor, so the null case is guarded here. The
    // node pushed makes `cached` one longer than `real`, and CachedNode and PickOn rely on it
    // being on top.
    if (cachedSketch) cached.Push(cachedSketch->GetDisplayListNode());
  }

  ZObSegment& segment() const { return assembly.Database().TransientSegment(); }
  ZObRef<KVxSketchNode> RealNode() const { return ZObRef<KVxSketchNode>::DynamicCast(real.Top()); }
  ZObRef<GJxCachedGraphicsSketchDisplayListNode> CachedNode() const {
    return ZObRef<GJxCachedGraphicsSketchDisplayListNode>::DynamicCast(cached.Top());
  }
  /// A pick of the cached node's copy of the item of `member`, at `at` in the sketch.
  KQxCachedPick PickOn(const ZObRef<WNxNode>& member, const OgmPoint3d& at) const {
    // The lookup goes by node identifier, so it works just for members whose item carries their
    // own. A dimension is found this way through the identifier of its constraint.
    const auto item = CachedNode()->GetDisplayList()->FindItem(static_cast<int32_t>(member->GetNodeId()));
    EXPECT_TRUE(item);
    // Sketch coordinates are moved to world coordinates, 100 along X, because that is where a hit
    // in the assembly lies.
    const GJxPickHit hit{.path = cached, .item = item, .point = cached.NetXform() * at};
    const GJxSelectionContextBase ray({hit.point, -OgmVector3d::kZAxis}, 0.1);
    return {KQxCachedGraphicsGeometrySceneNode::RenderItemOf(hit), {ray, cached.NetXform()}, cached};
  }

  TestPart part;
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxLine2> line;
  ZObRef<WNxPoint2> point;
  ZObRef<WNxArc2> circle;
  ZObRef<WNxArc2> arc;
  TestAssembly assembly;
  const ZObRef<WNxComponentInstance> placed = assembly.Place(part, {100, 0, 0});
  GJxScenePath real;
  GJxScenePath cached;
  TestView view;
};

TEST_F(CachedSketch, ACachedNodeKeepsTheItemsOfTheRealOneAndTellsWhatWasPicked) {
  ASSERT_TRUE(CachedNode());
  EXPECT_EQ(CachedNode()->GetNodeId(), RealNode()->GetNodeId());
  // The display-list node is the last of the path, so the cached sketch node is the one before it.
  EXPECT_EQ(cached[cached.Size() - 2]->NodeType(), GJxSceneNode::kSketchNode);
  GJxScenePath back;
  ASSERT_TRUE(KQxPathUtil::CachePathToRealPath(cached, back));
  // Going back drops the additional display-list node, so the result matches `real` exactly.
  EXPECT_EQ(back, real);

  const GJxCachedRenderItem onLine = PickOn(line, {3, 0, 0}).item;
  EXPECT_EQ(onLine.ObjectId(), line->GetNodeId());
  EXPECT_EQ(onLine.GeomType(), OQxGeometryType::kLine);
  // The hit was at (103, 0, 0) in the world, and the render item holds it in sketch coordinates
  // again.
  EXPECT_THAT(onLine.IntersectPt(), IsPoint(3, 0, 0));
  const GJxCachedRenderItem onPoint = PickOn(point, {2, 3, 0}).item;
  EXPECT_EQ(onPoint.GeomType(), GJxCachedRenderItem::kPointType);
  EXPECT_FALSE(onPoint.IsSameItem(onLine));
  // Sameness is that of the item. The two positions on the line, 3 and 1, do not matter.
  EXPECT_TRUE(onLine.IsSameItem(PickOn(line, {1, 0, 0}).item));
}

TEST_F(CachedSketch, ACurveIsFoundOnceAndThenKept) {
  const KVxCacheCurveSelection picked(PickOn(line, {3, 0, 0}));
  EXPECT_EQ(picked.GetSelectedPath(), cached);
  EXPECT_EQ(picked.GetGeometry(), line);
  EXPECT_EQ(picked.GetPath(), real);
  EXPECT_EQ(picked.GetSketch(), sketch);
  EXPECT_EQ(picked.GetDocument(), part.Doc());

  // The geometry has been looked up above, so clearing the real list must not change the answer.
  // Asking for the first time after this line would test something else.
  RealNode()->ClearDisplayList();
  EXPECT_EQ(picked.GetGeometry(), line);

  const auto curve = picked.MakeCurve(picked.GetSubType(), KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(curve);
  EXPECT_THAT(curve->startPoint(), IsPoint(100, 0, 0));
  EXPECT_THAT(curve->endPoint(), IsPoint(104, 0, 0));
  // The box is that of all that the cached node shows.
  const BBox box = picked.BoundingBox();
  // In X the box runs from the start of the line at 0 to the far side of the circle at 10 + 2, in
  // Y from the bottom of the circle at -2 to the point at 3. The placement adds 100 to X.
  EXPECT_THAT(box.min, IsPoint(100, -2, 0));
  EXPECT_THAT(box.max, IsPoint(112, 3, 0));
}

TEST_F(CachedSketch, ACurveThatCannotBeReachedIsLookedForAgainLater) {
  const KVxCacheCurveSelection picked(PickOn(line, {3, 0, 0}));
  // The component no longer shows the sketch: the real path cannot be made.
  const auto component = ZObRef<GJxGroupNode>::DynamicCast(real[real.Size() - 2]);
  ASSERT_TRUE(component);
  const ZObRef<GJxSceneNode> node = RealNode();
  // `node` is kept so that the same node can be added again, which makes `real` valid once more.
  component->RemoveChild(node);
  EXPECT_FALSE(picked.GetGeometry());
  EXPECT_FALSE(picked.GetHierPath(typeid(GJxScenePath)));

  component->AddChild(node);
  // The selection that failed before now succeeds, so a failed lookup is not remembered.
  EXPECT_EQ(picked.GetGeometry(), line);
  ASSERT_TRUE(picked.GetHierPath(typeid(GJxScenePath)));
  // A cached pick is rebuilt as a selection of the real curve, hence the type asked for here.
  const auto rebuilt = Regenerated<KVxCurveSelection>(picked);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->GetCurve(), line);
}

TEST_F(CachedSketch, APickIsStoredByNodeIdWhileTheSketchCannotBeReachedAndComesBackAsTheRealGeometry) {
  struct Case {
    const char* name;
    SmartPtr<GJxSelection> picked;
    ZObRef<WNxNode> expected;
    NZx::ObjectTypeEnum type;
  };
  // The picks lie on their curves: (12, 0) is 2 from the centre of the circle, and (10.6, 0.8) is
  // 1 from that of the arc, as 0.36 + 0.64 = 1. Circle and arc share a class but are stored under
  // different types.
  const Case cases[] = {
      {"line", MakeSmart<KVxCacheCurveSelection>(PickOn(line, {3, 0, 0})), line, WNxLine2::kObjectType},
      {"circle", MakeSmart<KVxCacheCurveSelection>(PickOn(circle, {12, 0, 0})), circle, 0x05003500},
      {"arc", MakeSmart<KVxCacheCurveSelection>(PickOn(arc, {10.6, 0.8, 0})), arc, WNxArc2::kArcObjectType},
      {"point", MakeSmart<KVxCachePointSelection>(PickOn(point, {2, 3, 0})), point, WNxPoint2::kObjectType},
  };
  const auto component = ZObRef<GJxGroupNode>::DynamicCast(real[real.Size() - 2]);
  ASSERT_TRUE(component);
  const ZObRef<GJxSceneNode> node = RealNode();
  // The targets have to be made while the node is detached. With the sketch in reach, the fallback
  // to a node identifier would not be what is tested.
  component->RemoveChild(node);
  std::vector<NZxPathedObject> targets;
  for (const auto& [name, picked, expected, type] : cases) {
    targets.push_back(picked->OnTarget());
    const auto* const numbered = dynamic_cast<const NZxIntIDObject*>(targets.back().Object().Get());
    ASSERT_TRUE(numbered) << name;
    // Identifier, type and database together are what is left to find the geometry by, since no
    // real path can be made now.
    EXPECT_EQ(numbered->Id(), expected->GetNodeId()) << name;
    EXPECT_EQ(numbered->Type(), type) << name;
    EXPECT_EQ(numbered->Database(), part.Doc()->GetZObDb()) << name;
  }
  // An end of a curve item carries the curve's identifier, not the point's: it waits for the real point.
  EXPECT_TRUE(MakeSmart<KVxCachePointSelection>(PickOn(line, {3.9, 0, 0}))->OnTarget().IsNull());
  component->AddChild(node);

  // `targets` was filled in the order of `cases`, so one index serves both. The node is back, and
  // each identifier can be resolved to its geometry and real path.
  for (size_t index = 0; index < std::size(cases); ++index) {
    const auto generated = HBxSelection::Generate(targets[index]);
    const auto* const rebuilt = SelectionCast<KVxSketchGeomSelection>(generated);
    ASSERT_TRUE(rebuilt) << cases[index].name;
    EXPECT_EQ(rebuilt->GetGeometry(), cases[index].expected) << cases[index].name;
    EXPECT_EQ(rebuilt->GetPath(), real) << cases[index].name;
  }
  // A node id that names no geometry of the sketch comes back as nothing.
  EXPECT_FALSE(HBxSelection::Generate(
      KQxCachedGraphicsUtil::GetPassiveNZxObject(cached, sketch->GetNodeId(), WNxLine2::kObjectType)));
}

TEST_F(CachedSketch, ACurveClassifiesFromItsCachedGraphics) {
  KVxCacheCurveSelection onLine(PickOn(line, {3, 0, 0}));
  EXPECT_EQ(onLine.GetMainType(), KQxMeasureableSelection::EMainType::kCurve);
  EXPECT_EQ(onLine.GetSubType(), KQxMeasureableSelection::ECurveSubType::kLine);
  // The geometry type is a 3-D one even though the line belongs to a planar sketch, which
  // Is2dCurve tells separately.
  EXPECT_EQ(onLine.GetRdGeomType(), WNxGeometry::GeomEnum::kLine3);
  EXPECT_TRUE(onLine.Is2dCurve());

  KVxCacheCurveSelection onCircle(PickOn(circle, {12, 0, 0}));
  EXPECT_EQ(onCircle.GetSubType(), KQxMeasureableSelection::ECurveSubType::kCircle);
  EXPECT_EQ(onCircle.GetRdGeomType(), WNxGeometry::GeomEnum::kCircle3);
}

TEST_F(CachedSketch, PicksOfOneCurveAreEqualAndThoseOfOthersAreNot) {
  const KVxCacheCurveSelection picked(PickOn(line, {3, 0, 0}));
  EXPECT_TRUE(picked.IsEqual(KVxCacheCurveSelection(PickOn(line, {1, 0, 0}))));
  // Same item and same position, but a point selection is not a curve selection.
  EXPECT_FALSE(picked.IsEqual(KVxCachePointSelection(PickOn(line, {3, 0, 0}))));
  const KVxCurveSelection full(sketch, line, real, {3, 0, 0});
  // The full selection names the same line and path, yet a cached pick does not equal it.
  EXPECT_FALSE(picked.IsEqual(full));
  EXPECT_EQ(picked.HashKey(), KVxCacheCurveSelection(PickOn(line, {1, 0, 0})).HashKey());
}

TEST_F(CachedSketch, ACurveInfersTheEndsAndTheMiddleOfTheRealCurve) {
  // The set is both input and output: after inference it holds the original pick followed by what
  // was inferred from it.
  const auto picks = MakeSmart<ZPxSelectionSet>();
  picks->Add(MakeSmart<KVxCacheCurveSelection>(PickOn(line, {1.5, 0, 0})));
  KQxInferenceEngine engine{assembly};
  engine.Reset(picks, MakeSmart<ZPxSelectionSet>(), nullptr, WNxAssyTypes::WNxAssyConstrType::kMate, nullptr);
  EXPECT_OK(engine.InferSelections(0, picks));

  std::vector<uint32_t> types;
  for (const auto& selection : picks->GetSelections()) types.push_back(selection->GetSelectionType());
  // The start is nearer the pick than the middle, and comes first.
  EXPECT_THAT(types, testing::ElementsAre(KVxCacheCurveSelection::SelectionTypeID(),
                                          KVxPointSelection::SelectionTypeID(),
                                          KVxMidPointSelection::SelectionTypeID()));
  // Index 0 is the pick itself. The point offered is the start of the line, 1.5 from the pick,
  // whereas the end at 4 is 2.5 away.
  const auto* const end = SelectionCast<KVxPointSelection>(picks->GetSelections()[1].Get());
  EXPECT_THAT(end->MakePoint(KQxSpace::kWorld), IsPoint(100, 0, 0));
}

TEST_F(CachedSketch, APointItemIsFoundByItsIdentifierAndDrawnAsTheCachedGraphics) {
  KVxCachePointSelection picked(PickOn(point, {2, 3, 0}));
  EXPECT_EQ(picked.GetGeometry(), point);
  EXPECT_EQ(picked.GetMainType(), KQxMeasureableSelection::EMainType::kPoint);
  view.Highlight(picked);
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_EQ(markers.size(), 1U);
  // A pick on a point's own item keeps the symbol of the cached graphics. A pick on a curve item
  // is marked with a ringed dot instead, as the next test shows.
  EXPECT_EQ(markers.front().markerSymbol, 10);
  EXPECT_THAT(markers.front().points.front(), IsPoint(102, 3, 0));
}

TEST_F(CachedSketch, AnEndOfACurveIsFoundByPositionAndMarkedWhereItLies) {
  struct Case {
    OgmPoint3d at;
    ZObRef<WNxPoint2> expected;
  };
  const Case cases[] = {
      {{3.9, 0, 0}, line->GetEndPoint()},
      {{0.1, 0, 0}, line->GetStartPoint()},
      {{2, 0, 0}, nullptr},  // the middle of the line is no point of the sketch
  };
  for (const auto& [at, expected] : cases) {
    KVxCachePointSelection picked(PickOn(line, at));
    EXPECT_EQ(picked.GetGeometry(), expected) << at.x;
    view.Highlight(picked);
    const auto markers = view.Calls(HWxPrimitive::kMarkers);
    // The view is shared by the cases, so a count of one in each pass holds only if Calls covers
    // just the latest highlight.
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_EQ(markers.front().markerSymbol, GJxMarkerStyle::kRingedDot);
    const OgmPoint3d drawn = markers.front().points.front();
    // A pick near an end is marked at the end itself: 3.9 gives 104 and 0.1 gives 100. The pick at
    // 2 finds no point but is still marked, at 102.
    EXPECT_THAT(drawn, IsPoint(100 + (at.x > 3 ? 4 : at.x < 1 ? 0 : 2), 0, 0));
  }
}

TEST_F(CachedSketch, TwoPointsAreEqualWhereTheyCoincide) {
  const KVxCachePointSelection atEnd(PickOn(line, {4, 0, 0}));
  const KVxCachePointSelection onItem(PickOn(line->GetEndPoint(), {4, 0, 0}));
  // Makes sure that the items differ, so that the equality below can only come from the position.
  // It is checked both ways because either side may be the curve item.
  ASSERT_FALSE(atEnd.GetRenderItem().IsSameItem(onItem.GetRenderItem()));
  EXPECT_TRUE(atEnd.IsEqual(onItem));
  EXPECT_TRUE(onItem.IsEqual(atEnd));
  EXPECT_FALSE(atEnd.IsEqual(KVxCachePointSelection(PickOn(point, {2, 3, 0}))));
}

TEST_F(CachedSketch, ADimensionIsFoundInItsOwnListByItsConstraint) {
  // Dimension lists are made by the dimension display; here one is made by hand, as it would be.
  const auto constraints = sketch->GetRelatedConstraints<WNxConstraint2>(line);
  ASSERT_FALSE(constraints.empty());
  const auto& constraint = constraints.front();
  const auto list = RealNode()->GetDisplayList();
  const auto dimensions = list->AddNew<GJxDisplayList>();
  const auto dimension = dimensions->AddNew<GJxDisplayListLine>(OgmPoint3d(0, 1, 0), OgmPoint3d(4, 1, 0));
  dimension->SetModelProxy(MakeSmart<KQxDimensionModelProxy>(constraint));
  // The constraint's identifier becomes that of the item, so that PickOn can find the dimension in
  // the nested list.
  dimension->SetItemID(static_cast<int32_t>(constraint->GetNodeId()));
  // The existing copy was made before the dimension was added. It is destroyed while it is still
  // the top of `cached`, which is where CachedNode finds it, and then taken off the path.
  CachedNode()->Destroy(true);
  cached.Pop();
  const auto cachedSketch = ZObRef<GJxGroupNode>::DynamicCast(cached.Top());
  // The new copy is built from the real node, so the dimension must already be complete at this
  // point. It is added last, which is why the back of the children is the node to push.
  cachedSketch->AddChild(ZObNew<GJxCachedGraphicsSketchDisplayListNode>(segment(), *RealNode()));
  cached.Push(cachedSketch->GetChildren().back());

  const KVxCacheDimensionSelection picked(PickOn(constraint, {2, 1, 0}));
  EXPECT_TRUE(picked.IsKindOf(KVxDimensionSelection::SelectionTypeID()));
  // A dimension is found through its constraint and is not sketch geometry, so code that handles
  // curves and points must not receive it.
  EXPECT_FALSE(picked.IsKindOf(KVxSketchGeomSelection::SelectionTypeID()));
  EXPECT_EQ(picked.GetConstraint(), constraint);
  // Both picks name the same constraint, so their positions, 2 and 3 along the dimension line,
  // make no difference.
  EXPECT_TRUE(picked.IsEqual(KVxCacheDimensionSelection(PickOn(constraint, {3, 1, 0}))));
}

}  // namespace
