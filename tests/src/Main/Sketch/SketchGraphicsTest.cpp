/*
 * Checks what a sketch shows on screen: its scene nodes and their visibility, block instances,
 * copied dimension states, layers, and the grid of the sketch plane. Visibility is asked along a
 * path of nodes from the root, since the same node may be hidden on one path and seen on another.
 * The grid tests draw through a real graphics context into a recording target and count the
 * recorded calls and points. The last tests follow a plane node as it reports to a hook and as it
 * gains and loses its sketch.
 */
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObFile.h"
#include "host/Drawing/Dimensions/KQxSketchDimensionStateAttrs.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Drawing/Styles/WNxObjectStyleAttribute.h"
#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "host/Utility/HBxScope.h"
#include "src/Main/Sketch/KVxSketchPlaneNode.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

using SketchGraphics = SketchedPart;

bool IsSeen(const GJxScenePath& path) { return GJxSceneContext(nullptr, path).IsVisible(); }

TEST_F(SketchGraphics, NodesAreMadeOnceAndTheSketchsOwnOutlivesRemoval) {
  const size_t before = root->GetChildren().size();
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  EXPECT_EQ(KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch(), {true, true}), node);
  KQxSketchUtil::AddSketchCSIndicatorGraphics(root, sketch.Sketch());
  EXPECT_THAT(root->GetChildren(), SizeIs(before + 3));
  EXPECT_TRUE(IsSeen({root, node}));
  EXPECT_TRUE(IsSeen({root, SceneOf<K3xSketch3dNode>(space)}));

  // The indicator is left out of the request, so it stays seen while the sketch's own node is
  // hidden.
  KQxSketchUtil::MakeSketchLegallyInvisible(sketch.Sketch(), {.plane = true, .indicator = false});
  EXPECT_FALSE(IsSeen({root, node}));
  EXPECT_TRUE(IsSeen({root, SceneOf<KVxSketchCSIndicator>(sketch.Sketch())}));
  // Shown again first, so that the hidden state checked below comes from the removal and not from
  // the call above.
  KQxSketchUtil::MakeSketchLegallyVisible(sketch.Sketch());

  KQxSketchUtil::RemoveSketchGraphics(sketch.Sketch());
  // Two of the three added nodes go. The sketch's own node stays under the root, hidden, and can
  // be shown again without being rebuilt.
  EXPECT_THAT(root->GetChildren(), SizeIs(before + 1));
  EXPECT_FALSE(IsSeen({root, node}) || sketch->IsVisible());
  KQxSketchUtil::MakeSketchOccurenceVisible(root, {root}, sketch.Sketch(), {});
  EXPECT_TRUE(IsSeen({root, node}));
  KQxSketchUtil::MakeSketchOccurenceInvisible(sketch.Sketch());
  EXPECT_FALSE(IsSeen({root, node}));
}

TEST_F(SketchGraphics, ABlockIsSeenOnlyThroughItsInstances) {
  const auto block = sketch.NewBlock();
  const auto instance = sketch.Instance(block.Definition(), OgmMatrix2d::translation({10, 0}));
  // kColor limits the override to the color, so the line style passed with it does not take effect
  // and the line pattern stays off below.
  instance->AddAttribute<WNxGeom2GraphicsAttr>(HWxColor{1, 0, 0}, HWxLineStyle(), WNxGeom2GraphicsAttr::kColor);
  KQxSketchUtil::AddRigidSetInstanceGraphics(KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch()), instance);

  const auto definitionNode = SceneOf<KVxSketchNode>(block.Definition());
  const GJxScenePath path =
      GJxScenePath{root} +
      KQxSketchUtil::GetScenePathFromSketchInstaceOccPath(WNxSketchOccPath({instance}), KQxSketchUtil::From::kSketch) +
      definitionNode;
  // The definition's node is hidden when reached straight from the root; the path through the
  // instance shows it, moved by 10 and in the instance's color.
  EXPECT_FALSE(IsSeen({root, definitionNode}));
  EXPECT_TRUE(IsSeen(path));
  EXPECT_THAT(path.NetXform().origin(), IsAt(OgmPoint3d(10, 0, 0)));
  EXPECT_EQ(GJxSceneContext(nullptr, path).GetMaterial()->GetColor(), (HWxColor{1, 0, 0}));
  EXPECT_FALSE(path[2]->FindAttribute<KQxOccGraphicsAttribute>()->IsLinePatternOn());
}

TEST_F(SketchGraphics, AnswersSmallQuestions) {
  EXPECT_EQ(KQxSketchUtil::GetDefaultOriginPlane(part), part.XYPlane());
  // The preferences are shared, so the flag is set for this scope and put back at its end, or
  // later tests would start on the XZ plane.
  const HBxScopedValue flags(ZPxSketchPreferences::Get().flags, ZPxSketchPreferences::kSketchOnXZ);
  EXPECT_EQ(KQxSketchUtil::GetDefaultOriginPlane(part), part.XZPlane());
  EXPECT_TRUE(KQxSketchUtil::IsValidBlockName(u"Bolt 2.5"));
  EXPECT_FALSE(KQxSketchUtil::IsValidBlockName(u"a|b"));

  struct Editing : KQxCommandCtx {
    explicit Editing(ZObRef<WNxPlanarSketch> sketch) { SetSketch(sketch); }
  };
  const auto node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
  EXPECT_TRUE(KQxSketchUtil::SketchIsNotActive(sketch.Sketch()));
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch, std::make_shared<Editing>(sketch.Sketch()));
  EXPECT_FALSE(KQxSketchUtil::SketchIsNotActive(sketch.Sketch()));
  // Being active is a matter of the one sketch held by the command context, so another sketch of
  // the same part is still not active.
  EXPECT_TRUE(KQxSketchUtil::SketchIsNotActive(space));
  EXPECT_EQ(KQxSketchUtil::GetEditTargetSketchPath(part), (GJxScenePath{root, node}));
}

TEST_F(SketchGraphics, ACopiedLinearDimensionTakesItsTextAndLineAlong) {
  const auto dimension = sketch->Add<WNxDistanceDimension2>(part.Fragment()->New<WNxReal>(4.0), sketch.Point({0, 0}),
                                                            sketch.Point({4, 0}));
  dimension->SetTextPoint({2, 3});
  ASSERT_TRUE(KQxDimensionStateAttr::Attach(dimension));
  ZObCloneCommander commander;
  commander.Add(dimension);
  commander.CloneObjects();
  const auto copy = commander.CloneOf(dimension);
  ASSERT_TRUE(copy);
  // Takes the source dimensions and finds their copies through the commander. The text placed at
  // (2, 3) moves by 10 in x to (12, 3), and the dimension line and text box must go with it.
  KQxSketchUtil::UpdateCopiedConstrainsAndLineDim(commander, {dimension}, OgmMatrix2d::translation({10, 0}));
  const auto attribute = copy->FindAttribute<KQxLinearDimensionStateAttr>();
  ASSERT_TRUE(attribute);
  const auto& state = attribute->GetDimState();
  EXPECT_EQ(state->GetTextCenter(), OgmPoint3d(12, 3, 0));
  EXPECT_EQ(state->GetDimLineCenter(), OgmPoint3d(12, 3, 0));
  EXPECT_EQ(state->GetTextBox()->GetCenterPoint(), OgmPoint3d(12, 3, 0));
  // The source stays where it was.
  EXPECT_EQ(KQxDimensionStateAttr::Of(dimension)->GetDimState()->GetTextCenter(), OgmPoint3d(2, 3, 0));
}

TEST_F(SketchGraphics, APointGoesWithTheLayersOfItsCurves) {
  const auto line = sketch.Line({0, 0}, {4, 0});
  const auto corner = line->GetStartPoint();
  const auto layer = ZObNew<NZxLayerStyle>(part.Segment(), u"Hidden");
  line->AddAttribute<WNxObjectStyleAttribute>(layer);
  EXPECT_TRUE(KQxSketchUtil::ShouldPointBeVisible(corner));
  layer->SetVisible(false);
  EXPECT_FALSE(KQxSketchUtil::ShouldPointBeVisible(corner));
  EXPECT_TRUE(KQxSketchUtil::ShouldPointBeVisible(sketch.Point({1, 1})));
  EXPECT_FALSE(KQxSketchUtil::ShouldPointBeVisible(
      sketch->Add<WNxPoint2>(OgmPoint2d(2, 2), WNxPoint2::PointType::kAuxiliary)));
  // The new line is on no hidden layer, and one visible curve is enough to show the point they
  // share.
  sketch.Line(corner, {0, 4});
  EXPECT_TRUE(KQxSketchUtil::ShouldPointBeVisible(corner));

  // A layer that was saved before layers could be hidden is shown.
  const auto old = ZObOldRevision::Of<NZxLayerStyle>(
      0, [](const NZxLayerStyle& saved, ZObStream& stream) { stream.Write(saved.Color()); });
  // The layer is still hidden at this point, but the old form writes its color and no visibility,
  // so the reader has to fall back to shown.
  part.Reopen();
  // The first line carries the layer; the second was added without one.
  const auto style = WNxObjectStyleAttribute::Find(part.Fragment()->GetNodes<WNxLine2>().at(0));
  ASSERT_TRUE(style && style->GetLayer());
  EXPECT_EQ(style->GetLayer()->GetStyleName(), u"Hidden");
  EXPECT_TRUE(style->GetLayer()->Visible());
}

/// The view is 800 pixels wide; minor lines are 0.2 apart, and major ones 2.
struct SketchGrid : SketchedPart {
  // Returns a reference to the target's own list, which the next call clears and refills, so
  // finish with one result before drawing again.
  const std::vector<HWxRecordingDrawTarget::Call>& Draw(double width, const OgmPoint3d& center = {},
                                                        bool highlighted = false) {
    target.Clear();
    graphics.GetCamera().SetFieldOfView(width, width);
    graphics.GetCamera().SetPositionTargetUpVector(center + towardsEye, center, OgmVector3d::kYAxis);
    KVxSketchPlaneUtil::DrawSketchPlane(graphics, highlighted, sketch.Sketch(), KVxSketchPlaneUtil::Alignment::kXY);
    EXPECT_TRUE(target.IsBalanced());
    return target.Calls();
  }

  // The offset from the point looked at to the eye. Tests turn it to the x axis to see the sketch
  // plane edge-on.
  OgmVector3d towardsEye{0, 0, 100};
  // Must stay declared before the graphics context, which is built on it, because members are
  // initialized in order of declaration.
  HWxRecordingDrawTarget target;
  GJxGraphicsContext graphics{target};
};

TEST_F(SketchGrid, DrawsMajorLinesMinorLinesAndAxes) {
  const auto& calls = Draw(4);
  ASSERT_THAT(calls, SizeIs(4));
  EXPECT_THAT(calls[0].points, SizeIs(2 * 6 * 2));
  EXPECT_THAT(calls[1].points, SizeIs(2 * 54 * 2));
  EXPECT_THAT(calls[2].points, ElementsAre(IsAt(OgmPoint3d(-6, 0, 0)), IsAt(OgmPoint3d(6, 0, 0))));
  EXPECT_EQ(calls[3].color, CurrentColorScheme().Get3DSketchTriadYColor());
  EXPECT_EQ(Draw(4, {}, true)[3].color, CurrentColorScheme().GetPrimarySelectColor());
}

TEST_F(SketchGrid, ThinsOutAndAlwaysReachesTheOrigin) {
  // At width 1000 minor lines would be 0.2 * 800 / 1000 = 0.16 pixels apart. At 1e11 the grid from
  // the origin to the view would need 5e10 major lines. In both cases one call of thinned grid
  // lines and the two axes remain, with fewer than 2100 / 4 = 525 lines in each direction.
  for (const auto& [width, x] : {std::pair(1000.0, 0.0), {4.0, 1e11}}) {
    const auto& calls = Draw(width, {x, 0, 0});
    ASSERT_THAT(calls, SizeIs(3));
    EXPECT_EQ(calls[0].state.lineStyle.GetPattern(), HWxLineStyle::kDashed);
    EXPECT_LT(calls[0].points.size(), 2100);
    EXPECT_LE(calls[1].points[0].x, 0);
    EXPECT_GT(calls[1].points[1].x, x);
  }
}

TEST_F(SketchGrid, CopesWithNoGridAndNoView) {
  WNxSketchGridSettings::Set(part.Part(), {1, 1, 0, 0});
  EXPECT_THAT(Draw(4).at(0).points, SizeIs(2 * 12 * 2));
  WNxSketchGridSettings::Set(part.Part(), {.xSnapDistance = 0});
  EXPECT_THAT(Draw(4), IsEmpty());
  // Back to the default grid, so that the empty result below comes from the edge-on view alone.
  WNxSketchGridSettings::Set(part.Part(), {});
  towardsEye = {100, 0, 0};
  EXPECT_THAT(Draw(4), IsEmpty());
}

TEST_F(SketchGrid, TheViewDependentBoxFollowsTheGridAndReachesTheAxes) {
  // Drawn for its side effect: it sets the camera from which the box is worked out.
  Draw(4, {30, 40, 0});
  const auto node = ZObRef<KVxSketchPlaneNode>::DynamicCast(SceneOf<KVxSketchPlaneNode>(sketch.Sketch()));
  const auto plane = node ? node : ZObNew<KVxSketchPlaneNode>(part.Segment(), sketch.Sketch());
  const OgmMatrix3d placement = sketch->GetMatrix();
  const BBox box = plane->BoundingBoxViewDependent(graphics, placement);
  EXPECT_EQ(box.min.x, 0);
  EXPECT_EQ(box.min.y, 0);
  EXPECT_GE(box.max.x, 30);
  EXPECT_GE(box.max.y, 40);
  // The far edge lies on a major line, so it is a multiple of 2 and not simply the border of the
  // view.
  EXPECT_EQ(std::fmod(box.max.x, 2), 0);

  towardsEye = {100, 0, 0};
  Draw(4);
  EXPECT_TRUE(plane->BoundingBoxViewDependent(graphics, placement).IsEmpty());
}

TEST_F(SketchGrid, WithoutAGridStepTheViewDependentBoxIsTheOrigin) {
  const auto plane = ZObNew<KVxSketchPlaneNode>(part.Segment(), sketch.Sketch());
  for (const WNxSketchGridSettings::Grid grid : {WNxSketchGridSettings::Grid{.xSnapDistance = 0},
                                                 WNxSketchGridSettings::Grid{1, 1, 0, 10},
                                                 WNxSketchGridSettings::Grid{1, 1, 2, 0}}) {
    WNxSketchGridSettings::Set(part.Part(), grid);
    Draw(4, {30, 40, 0});
    // A box holding just the origin is not an empty one; the empty box is the answer for an
    // edge-on view, as in the test above.
    EXPECT_EQ(plane->BoundingBoxViewDependent(graphics, sketch->GetMatrix()), BBox(OgmPoint3d{}));
  }
}

/// Records what the plane nodes tell their hook while it lives.
struct RecordingPlaneHook : KVxSketchPlaneNode::Extra {
  void OnInvalidate(KVxSketchPlaneNode&, GJxSceneNode::EChange change) override { changes.push_back(change); }
  void OnSelectSketch(KVxSketchPlaneNode&, const ZObRef<WNxPlanarSketch>& sketch) override { picked = sketch; }
  void OnSelect(KVxSketchPlaneNode&, GJxSelectionContextBase&) override { ++picks; }

  std::vector<GJxSceneNode::EChange> changes;
  ZObRef<WNxPlanarSketch> picked;
  int picks = 0;
};

TEST_F(SketchGraphics, APlaneNodeTellsItsHookOfInvalidationAndPicks) {
  const auto plane = ZObNew<KVxSketchPlaneNode>(part.Segment(), sketch.Sketch());
  // No call hands the hook to the node: constructing it is enough, so it has to exist before the
  // node is invalidated or picked.
  RecordingPlaneHook hook;
  plane->Invalidate(false, GJxSceneNode::kGeometryChanged);
  EXPECT_THAT(hook.changes, ElementsAre(GJxSceneNode::kGeometryChanged));
  // The ray starts above the origin and points straight down, so it meets the sketch plane there.
  // The one pick must reach both selection callbacks.
  GJxSelectionContextBase pick(HWxWorldCamera::Ray{{0, 0, 10}, {0, 0, -1}}, 0.1);
  plane->Select(pick);
  EXPECT_EQ(hook.picked, sketch.Sketch());
  EXPECT_EQ(hook.picks, 1);
}

TEST_F(SketchGraphics, APlaneNodeWithoutASketchLiesByItsOwnTransform) {
  const auto plane = ZObNew<KVxSketchPlaneNode>(part.Segment(), nullptr);
  EXPECT_FALSE(plane->WasVisible());
  EXPECT_EQ(plane->Matrix(), OgmMatrix3d());
  EXPECT_EQ(plane->GetAlignment(), KVxSketchPlaneNode::Alignment::kNone);
  const auto moved = OgmMatrix3d::translation({0, 0, 5});
  plane->SetTransform(moved);
  EXPECT_EQ(plane->Matrix(), moved);

  // While a sketch is set, the node lies by the sketch's matrix. Its own transform is kept
  // underneath and applies again once the sketch is taken away.
  plane->SetSketch(sketch.Sketch());
  EXPECT_EQ(plane->GetSketch(), sketch.Sketch());
  EXPECT_EQ(SceneOf<KVxSketchPlaneNode>(sketch.Sketch()), plane);
  EXPECT_EQ(plane->Matrix(), sketch->GetMatrix());
  plane->SetSketch(nullptr);
  EXPECT_FALSE(plane->GetSketch());
  EXPECT_EQ(plane->Matrix(), moved);
}

}  // namespace
