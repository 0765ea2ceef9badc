/*
 * Checks selections of work features in a part that an assembly has placed 100 along x: joints,
 * arrow decorations, and selections picked on the cached copy in the light-weight scene. PathTo
 * builds the real path to a feature, CachedPickOf turns it into a pick of the copy, and
 * WithoutRealNode takes the real node away while a test questions the cached selection. Points in
 * assembly coordinates are part coordinates with 100 added to x. Other tests store a selection as
 * a target, generate it again, and expect nothing back once the feature is deleted.
 */
#include <functional>

#include "host/Browser/QLxEntry.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxCacheWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxJointWorkFeatureSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestCachedScene.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

class WorkFeatureInOccurrence : public testing::Test {
 protected:
  GJxScenePath PathTo(const ZObRefBase& feature) const {
    // A pick of the block's top face supplies the path down to the component, where the feature's
    // own node is then appended.
    return PickOf(assembly, block.Top(), {placed}).path.UpToLast<KQxComponentNode>() + SceneOf<GJxSceneNode>(feature);
  }

  /// A pick at `point` of the copy that the light-weight scene of the assembly keeps of the feature's node.
  KQxCachedPick CachedPickOf(const ZObRefBase& feature, const OgmPoint3d& point) const {
    // The light-weight scene is shown first, so that there is a cached path for the real one to
    // map to.
    ShowLightWeight(*assembly.Doc());
    GJxScenePath path;
    EXPECT_TRUE(KQxPathUtil::RealPathToCachePath(PathTo(feature), path));
    EXPECT_TRUE(path.Top().IsKindOf<KQxCachedGraphicsGeometrySceneNode>()) << path;
    const GJxPickHit hit{.path = path, .item = {}, .point = point};
    const GJxSelectionContextBase ray({point, -OgmVector3d::kZAxis}, 0.1);
    return {GJxCachedRenderItem(hit), {ray, path.NetXform()}, path};
  }

  /// Runs `run` while the real scene lacks the node of the feature, so that no real path leads to it.
  void WithoutRealNode(const ZObRefBase& feature, const std::function<void()>& run) const {
    // A failed assertion returns before run is called, so what run should have set stays empty.
    // Callers make their cached pick beforehand, because it starts from the real path.
    const GJxScenePath real = PathTo(feature);
    const auto component = ZObRef<GJxGroupNode>::DynamicCast(real[real.Size() - 2]);
    // This reference keeps the node alive between RemoveChild and AddChild.
    const ZObRef<GJxSceneNode> node = real.Top();
    ASSERT_TRUE(component && component->RemoveChild(node));
    run();
    component->AddChild(node);
  }

  // Initialization follows the order of declaration: the plane needs the block, and the features
  // exist before the part is placed.
  TestPart part;
  const TestBlock block = part.AddBlock();
  const ZObRef<WNxPlane> plane = AddOffsetPlane(part, u"5 cm", part.Body(), block.Top());
  const ZObRef<WNxPoint3> point = AddFixedPoint(part, {1, 2, 3});
  TestAssembly assembly;
  const ZObRef<WNxComponentInstance> placed = assembly.Place(part, {100, 0, 0});
  TestView view;
};

TEST_F(WorkFeatureInOccurrence, ArrowsPointFromTheForwardEndsOfAnAxisAndASketchLine) {
  const auto axis = AddFixedAxis(part, {1, 2, 3}, OgmVector3d::kYAxis);
  SceneOf<KQxWorkaxisNode>(axis)->UpdateDisplayList({-3, 0, 0}, {7, 0, 0});
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxLine2> line;
  part.Edit([&] {
    const TestSketch drawn(part.XYPlane());
    sketch = drawn.Sketch();
    line = drawn.Line({1, 1}, {5, 1});
  });
  const GJxScenePath component = PathTo(plane).UpToLast<KQxComponentNode>();

  // Both tips lie 4 beyond the forward end. The axis is drawn to 7 along y from y = 2, so it ends
  // at 9 and the tip is at 13; the line ends at x = 5, which gives 9, or 109 in the assembly.
  const std::pair<SmartPtr<KQxGeometrySelection>, OgmPoint3d> cases[] = {
      {MakeSmart<KQxWorkaxisSelection>(MakeSmart<KQxWorkaxisProxy>(part.Component(), axis), PathTo(axis)),
       {101, 13, 3}},
      {MakeSmart<KVxCurveSelection>(sketch, line, component, OgmPoint3d(3, 1, 0)), {109, 1, 0}},
  };
  for (const auto& [selection, tip] : cases) {
    ASSERT_TRUE(KQxSelDecoratorUtil::AddArrowDecorator(selection.Get()));
    view.Highlight(*selection);
    ASSERT_FALSE(view.Calls(HWxPrimitive::kTriangleFan).empty());
    // The fan of an arrow begins with its tip, so its first point is the one compared.
    EXPECT_THAT(view.Calls(HWxPrimitive::kTriangleFan).back().points.front(), IsPoint(tip));

    // By itself too, the arrow leaves the coordinates as it found them.
    const OgmMatrix3d before = view.target.State().modelingMatrix;
    KQxSelDecoratorUtil::Decorate(*selection, view.context);
    EXPECT_EQ(view.target.State().modelingMatrix, before);
    EXPECT_TRUE(view.target.IsBalanced());
  }
}

TEST_F(WorkFeatureInOccurrence, AJointOnAnAxisComesBackWithTheOnePointThatItHad) {
  KQxJointWorkAxisVectorSelection joint(MakeSmart<KQxWorkaxisProxy>(part.Part(), part.YAxis()), PathTo(part.YAxis()));
  // The target carries a single point, which comes back as the axis point and leaves the pick
  // point unset.
  joint.SetAxisPoint({0, 4, 0});
  const auto generated = KQxJointWorkAxisVectorSelection::GenerateFromTarget(joint.OnTarget());
  const auto* const rebuilt = SelectionCast<KQxJointWorkAxisVectorSelection>(generated);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->GetPath(), joint.GetPath());
  EXPECT_THAT(rebuilt->AxisPoint(), IsPoint(0, 4, 0));
  EXPECT_FALSE(rebuilt->HasPickPoint());
  EXPECT_EQ(rebuilt->Direction(), OgmVector3d::kYAxis);
  EXPECT_THAT(rebuilt->NetMatrix() * OgmPoint3d(1, 2, 3), IsPoint(101, 2, 3));
}

TEST_F(WorkFeatureInOccurrence, AJointWhoseFeatureIsGoneComesBackAsNothing) {
  const KQxJointWorkPlaneNormalSelection normal(MakeSmart<KQxWorkplaneProxy>(part.Part(), plane), PathTo(plane));
  const KQxJointWorkPointSelection origin(MakeSmart<KQxWorkpointProxy>(part.Part(), point), PathTo(point));
  // Targets are taken while the features exist, and the plane's is generated once before the
  // deletion to show that it works until then.
  const NZxPathedObject normalTarget = normal.OnTarget(), originTarget = origin.OnTarget();
  ASSERT_TRUE(KQxJointWorkPlaneNormalSelection::GenerateFromTarget(normalTarget));
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({plane, point}, false); });
  EXPECT_FALSE(KQxJointWorkPlaneNormalSelection::GenerateFromTarget(normalTarget));
  EXPECT_FALSE(KQxJointWorkPointSelection::GenerateFromTarget(originTarget));
}

TEST_F(WorkFeatureInOccurrence, AJointOnAPlaneMayDrawNothing) {
  KQxJointWorkPlaneNormalSelection joint(MakeSmart<KQxWorkplaneProxy>(part.Part(), plane), PathTo(plane));
  EXPECT_EQ(joint.Direction(), OgmVector3d::kZAxis);
  // The empty case comes first, so bounds left by an earlier drawing cannot disturb it.
  joint.SetDrawNothing(true);
  view.Highlight(joint);
  EXPECT_TRUE(view.target.Bounds().IsEmpty());
  joint.SetDrawNothing(false);
  view.Highlight(joint);
  EXPECT_FALSE(view.target.Bounds().IsEmpty());
}

TEST_F(WorkFeatureInOccurrence, AJointOnAPointFacesItsAxisPoint) {
  KQxJointWorkPointSelection joint(MakeSmart<KQxWorkpointProxy>(part.Part(), point), PathTo(point));
  joint.SetPickPoint({1, 2, 3});
  view.Highlight(joint);
  EXPECT_TRUE(joint.Direction().isZeroLength() && view.target.Bounds().IsEmpty());

  // The direction is the axis point minus the pick point, (1, 2, 7) - (1, 2, 3) = (0, 0, 4), not
  // scaled to unit length. Until the axis point is set it is zero and nothing is drawn.
  joint.SetAxisPoint({1, 2, 7});
  EXPECT_EQ(joint.Direction(), OgmVector3d(0, 0, 4));
  view.Highlight(joint);
  EXPECT_THAT(view.target.Bounds().Center(), IsPoint(101, 2, 7));
}

TEST_F(WorkFeatureInOccurrence, ACachedSelectionFindsTheRealFeatureAgainAfterAReset) {
  const KQxCachedPick pick = CachedPickOf(plane, {102, 3, 35});
  const auto held = MakeSmart<KQxCacheWorkplaneSelection>(pick);
  KQxCacheWorkplaneSelection& cached = *held;
  const auto real = KQxWorkFeatureSelection::Make(plane, PathTo(plane));
  EXPECT_EQ(cached.GetSelectedPath(), pick.path);
  EXPECT_EQ(cached.GetPath(), PathTo(plane));
  EXPECT_EQ(cached.GetDocument(), part.Doc());
  // The answer is in part coordinates: 102 less the placement of 100 gives 2.
  EXPECT_THAT(cached.ClosestPoint(), IsPoint(2, 3, 35));
  EXPECT_THAT(cached.BoundingBox(), IsBox(real->BoundingBox().min, real->BoundingBox().max));
  EXPECT_TRUE(real->IsEqual(*Regenerated<KQxWorkplaneSelection>(cached)));

  // Holding the old proxy keeps its address in use, so a proxy made anew after Reset must compare
  // as different.
  const auto proxy = cached.GetModelProxy();
  cached.Reset();
  EXPECT_NE(cached.GetModelProxy(), proxy);
  EXPECT_EQ(cached.GetWorkplane(), plane);
}

TEST_F(WorkFeatureInOccurrence, ACachedSelectionMakesItsProxyFromTheCachedNodeWithoutTheRealPath) {
  const KQxCacheWorkplaneSelection cached(CachedPickOf(plane, {102, 3, 35}));
  SmartPtr<KQxWorkplaneProxy> proxy;
  // The proxy is first asked for while the real node is out, so it has to be made from the cached
  // node.
  WithoutRealNode(plane, [&] { proxy = cached.GetModelProxy(); });
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetWorkplane(), plane);
  EXPECT_EQ(proxy->GetComponent(), part.Component());
  // The qualified call skips the override and shows that the base class holds no path.
  EXPECT_FALSE(cached.KQxWorkplaneSelection::GetPath().IsValid());
}

TEST_F(WorkFeatureInOccurrence, ACachedSelectionFindsTheBrowserEntryOfItsFeatureWithoutTheRealPath) {
  const KQxCacheWorkplaneSelection cached(CachedPickOf(plane, {102, 3, 35}));
  const QLxAbsPath* path = nullptr;
  // The cast is unchecked, so it must name the same type as the typeid passed.
  WithoutRealNode(plane, [&] { path = static_cast<const QLxAbsPath*>(cached.GetHierPath(typeid(QLxAbsPath))); });
  ASSERT_TRUE(path);
  EXPECT_EQ(path->Entry()->Subject(), plane);
  EXPECT_TRUE(std::ranges::any_of(path->RelPath(), [&](const auto& entry) { return entry->Subject() == placed; }));
  EXPECT_FALSE(KQxCacheWorkaxisSelection(CachedPickOf(plane, {102, 3, 35})).GetHierPath(typeid(QLxAbsPath)));
}

TEST_F(WorkFeatureInOccurrence, ACachedSelectionOfAnotherKindOfNodeHasNoProxy) {
  // The node belongs to a point, so an axis selection gets a null proxy where the matching kind
  // finds its feature.
  EXPECT_FALSE(KQxCacheWorkaxisSelection(CachedPickOf(point, {101, 2, 3})).GetModelProxy());
  EXPECT_EQ(KQxCacheWorkpointSelection(CachedPickOf(point, {101, 2, 3})).GetWorkpoint(), point);
}

}  // namespace

TEST_F(WorkFeatureInOccurrence, ACachedSelectionStoresItsFeatureByNumberAndComesBackAsTheRealOne) {
  const auto cached = MakeSmart<KQxCacheWorkpointSelection>(CachedPickOf(point, {101, 2, 3}));
  NZxPathedObject target;
  // Just the making of the target runs without the real node. Generate runs after the node is
  // back, which lets it find the real path from the stored ID and database.
  WithoutRealNode(point, [&] { target = cached->OnTarget(); });
  const auto* const numbered = dynamic_cast<const NZxIntIDObject*>(target.Object().Get());
  ASSERT_TRUE(numbered);
  EXPECT_EQ(numbered->Id(), point->GetNodeId());
  EXPECT_EQ(numbered->Type(), WNxPoint3::kWorkPointObjectType);
  EXPECT_EQ(numbered->Database(), ZOb::DatabaseOf(point));

  const auto generated = HBxSelection::Generate(target);
  const auto* const rebuilt = SelectionCast<KQxWorkpointSelection>(generated);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->GetWorkpoint(), point);
  EXPECT_EQ(rebuilt->GetPath(), PathTo(point));
}

TEST_F(WorkFeatureInOccurrence, ACachedTargetWhoseNodeIsGoneComesBackAsNothing) {
  const auto cached = MakeSmart<KQxCacheWorkpointSelection>(CachedPickOf(point, {101, 2, 3}));
  const NZxPathedObject target = cached->OnTarget();
  // The target has the numbered form with the real node in place too, so after the deletion its ID
  // leads to nothing and Generate gives null.
  ASSERT_TRUE(dynamic_cast<const NZxIntIDObject*>(target.Object().Get()));
  part.Edit([&] { WNxFeatureUtil::DeleteNodes({point}, false); });
  EXPECT_FALSE(HBxSelection::Generate(target));
}
