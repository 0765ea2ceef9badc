/*
 * Tests selections of 3-D sketch curves and points that are picked on cached graphics in a
 * light-weight assembly. The fixture keeps two paths to the same sketch, `real` through the actual
 * scene node and `cached` through a copy of its graphics. PickOn makes a pick on the copy, and the
 * selections are expected to lead from there to the real line or point. Some tests detach the real
 * node for a while to see what can still be answered and what is looked up again.
 */
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/Sketches/K3xCacheGeomSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSelections.h"

namespace {

/// A part with a 3-D sketch holding the line (0,0,0)-(3,4,12) and the point (1,1,1), placed in an assembly at x = 100
/// and shown there from a light-weight scene.
class CachedSketch3d : public testing::Test {
 protected:
  // The members declared below are initialised before this body runs, so the sketch is already
  // drawn and the part placed. `real` must end at the sketch node before the cached path is
  // derived from it, since RealNode reads its top.
  CachedSketch3d() {
    EXPECT_TRUE(KQxPathUtil::PathToPath(WNxOccurrencePath{placed}, real, KQxPathUtil::Start::kAtAssembly));
    real.Push(SceneOf<K3xSketch3dNode>(space));
    cached = CachedPathOf(real, ZObNew<KQxCachedGraphicsGeometrySceneNode>(segment(), *RealNode()));
  }

  ZObSegment& segment() const { return assembly.Database().TransientSegment(); }
  ZObRef<K3xSketch3dNode> RealNode() const { return ZObRef<K3xSketch3dNode>::DynamicCast(real.Top()); }
  /// A pick of the cached node's copy of the item of `member`, at `at` in the sketch.
  KQxCachedPick PickOn(const ZObRef<WNxNode>& member, const OgmPoint3d& at) const {
    const auto node = ZObRef<KQxCachedGraphicsGeometrySceneNode>::DynamicCast(cached.Top());
    // Items carry the node identifier of the geometry they show, which is how the copy of a member
    // is found.
    const auto item = node->GetDisplayList()->FindItem(static_cast<int32_t>(member->GetNodeId()));
    EXPECT_TRUE(item);
    // `at` is in sketch coordinates while a hit is in world coordinates, so (3, 4, 12) becomes
    // (103, 4, 12). The ray looks down along Z through that point.
    const GJxPickHit hit{.path = cached, .item = item, .point = cached.NetXform() * at};
    const GJxSelectionContextBase ray({hit.point, -OgmVector3d::kZAxis}, 0.1);
    return {KQxCachedGraphicsGeometrySceneNode::RenderItemOf(hit), {ray, cached.NetXform()}, cached};
  }

  TestPart part;
  ZObRef<WNxSketch3d> space = KQxUtil::Create3DSketch(part.Part());
  ZObRef<WNxLine3> line = space->AddLine(space->Add<WNxPoint3>(OgmPoint3d(0, 0, 0)),
                                         space->Add<WNxPoint3>(OgmPoint3d(3, 4, 12)));
  ZObRef<WNxPoint3> point = space->Add<WNxPoint3>(OgmPoint3d(1, 1, 1));
  TestAssembly assembly;
  const ZObRef<WNxComponentInstance> placed = assembly.Place(part, {100, 0, 0});
  GJxScenePath real;
  GJxScenePath cached;
  TestView view;
};

TEST_F(CachedSketch3d, TheCachedSelectionsAreKindsOfTheRealOnes) {
  const K3xCacheCurveSelection curve(PickOn(line, {1.5, 2, 6}));
  // Curves and points share the kinds 425 and 427. Kind 413 belongs to the curve and 420 to the
  // point, so neither may pass for the other.
  for (const uint32_t kind : {408U, 413U, 425U, 427U}) EXPECT_TRUE(curve.IsKindOf(kind)) << kind;
  EXPECT_FALSE(curve.IsKindOf(420));
  const K3xCachePointSelection end(PickOn(line, {3, 4, 12}));
  for (const uint32_t kind : {665U, 420U, 425U, 427U}) EXPECT_TRUE(end.IsKindOf(kind)) << kind;
  EXPECT_FALSE(end.IsKindOf(413));
  EXPECT_EQ(curve.GetTypeName(), K3xCurveSelection(nullptr, nullptr, {}).GetTypeName());
}

TEST_F(CachedSketch3d, ACurveFindsTheRealCurveAndClassifiesFromIt) {
  const K3xCacheCurveSelection picked(PickOn(line, {1.5, 2, 6}));
  EXPECT_EQ(picked.GetGeometryType(), OQxGeometryType::kLine);
  EXPECT_EQ(picked.GetSketch3d(), space);
  EXPECT_EQ(picked.GetPath(), real);
  EXPECT_EQ(picked.GetCurve(), line);
  EXPECT_EQ(picked.GetSubType(), KQxMeasureableSelection::ECurveSubType::kLine);
  EXPECT_EQ(picked.GetDocument(), part.Doc());

  const auto curve = picked.MakeCurve(picked.GetSubType(), KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(curve);
  EXPECT_THAT(curve->startPoint(), IsPoint(100, 0, 0));
  EXPECT_THAT(curve->endPoint(), IsPoint(103, 4, 12));
  // Where the occurrence places it.
  const BBox box = picked.BoundingBox();
  EXPECT_THAT(box.min, IsPoint(100, 0, 0));
  EXPECT_THAT(box.max, IsPoint(103, 4, 12));

  // Two cached picks of one line are equal wherever they hit it, but a cached pick does not equal
  // the full selection of the same line.
  EXPECT_TRUE(picked.IsEqual(K3xCacheCurveSelection(PickOn(line, {3, 4, 12}))));
  EXPECT_FALSE(picked.IsEqual(K3xCurveSelection(space, line, real)));
}

TEST_F(CachedSketch3d, ACurveThatCannotBeReachedIsLookedForAgainLater) {
  const K3xCacheCurveSelection picked(PickOn(line, {1.5, 2, 6}));
  // The last node of `real` is the sketch node, so the one before it is the parent to detach it
  // from.
  const auto component = ZObRef<GJxGroupNode>::DynamicCast(real[real.Size() - 2]);
  ASSERT_TRUE(component);
  const ZObRef<GJxSceneNode> node = RealNode();
  ASSERT_TRUE(component->RemoveChild(node));
  EXPECT_FALSE(picked.GetCurve());
  component->AddChild(node);
  // The same selection object is asked again. Had it kept the first failure as its result, the
  // line would not be found once the node is back.
  EXPECT_EQ(picked.GetCurve(), line);
}

TEST_F(CachedSketch3d, TheSketchOfACurveComesFromItsCachedNodeWithoutTheRealPath) {
  const K3xCacheCurveSelection picked(PickOn(line, {1.5, 2, 6}));
  const auto component = ZObRef<GJxGroupNode>::DynamicCast(real[real.Size() - 2]);
  ASSERT_TRUE(component);
  const ZObRef<GJxSceneNode> node = RealNode();
  ASSERT_TRUE(component->RemoveChild(node));
  EXPECT_EQ(picked.GetSketch3d(), space);
  // The qualified call bypasses any override and reads the path of the base class. It is still
  // invalid, so the sketch was found without resolving the real path.
  EXPECT_FALSE(picked.K3xCurveSelection::GetPath().IsValid());
  component->AddChild(node);
}

TEST_F(CachedSketch3d, APointIsFoundByItsItemOrWhereAnEndOfACurveLies) {
  struct Case {
    ZObRef<WNxNode> picked;
    OgmPoint3d at;
    ZObRef<WNxPoint3> expected;
    int32_t marker;
  };
  // The picks near the ends miss them by about 0.245, the root of 0.01 + 0.01 + 0.04. The line is
  // 13 long, so its middle is 6.5 from either end and no point is found there.
  const Case cases[] = {
      {point, {1, 1, 1}, point, 10},
      {line, {2.9, 3.9, 11.8}, line->GetEndPoint(), GJxMarkerStyle::kRingedDot},
      {line, {0.1, 0.1, 0.2}, line->GetStartPoint(), GJxMarkerStyle::kRingedDot},
      {line, {1.5, 2, 6}, nullptr, GJxMarkerStyle::kRingedDot},  // the middle of the line is no point of the sketch
  };
  for (const auto& [on, at, expected, marker] : cases) {
    K3xCachePointSelection picked(PickOn(on, at));
    EXPECT_EQ(picked.GetPoint(), expected) << at.z;
    view.Highlight(picked);
    const auto markers = view.Calls(HWxPrimitive::kMarkers);
    ASSERT_EQ(markers.size(), 1U) << at.z;
    EXPECT_EQ(markers.front().markerSymbol, marker);
    // The marker belongs at the point that was found, not at the pick: a pick at (2.9, 3.9, 11.8)
    // is marked at (103, 4, 12). With no point found, it stays at the pick.
    const OgmPoint3d shown = expected ? expected->GetPoint() : OgmPoint3d(1.5, 2, 6);
    EXPECT_THAT(markers.front().points.front(), IsPoint(shown + OgmVector3d(100, 0, 0)));
  }
}

TEST_F(CachedSketch3d, TwoPointsAreEqualWhereTheyCoincide) {
  const K3xCachePointSelection atEnd(PickOn(line, {3, 4, 12}));
  // This pick is on the item of the end point itself, while the other is on the item of the line.
  // Equality must therefore come from the position, and equal selections need equal hashes.
  const K3xCachePointSelection onItem(PickOn(line->GetEndPoint(), {3, 4, 12}));
  EXPECT_TRUE(atEnd.IsEqual(onItem));
  EXPECT_FALSE(atEnd.IsEqual(K3xCachePointSelection(PickOn(point, {1, 1, 1}))));
  EXPECT_EQ(atEnd.HashKey(), onItem.HashKey());
  EXPECT_EQ(onItem.GetPoint(), line->GetEndPoint());
}

}  // namespace
