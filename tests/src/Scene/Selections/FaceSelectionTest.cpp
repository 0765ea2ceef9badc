/*
 * Checks the selections that stem from a face: the face itself, points on it, its axis, centre,
 * loops and silhouette. Tests build solids of known size, pick a face directly or through an
 * occurrence placed 100 along x, and compare measures, equality, regeneration after edits and the
 * recorded draw calls. Picked points and precise points are in part space, while bodies made from
 * a selection and its highlights are in world space, which explains the 100 that appears in some
 * expectations and not in others.
 */
#include <numbers>

#include "host/Browser/QLxEntry.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxObserverRendering.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace testing;
using std::numbers::pi;
using ELoops = VYxFaceSelection::ELoops;
using SubType = KQxMeasureableSelection::ECurveSubType;

// Puts main type, sub type and geometry type in that order as plain numbers, so one matcher
// compares the three.
std::array<int, 3> TypesOf(const KQxMeasureableSelection& selection) {
  return {int(selection.GetMainType()), int(selection.GetSubType()), int(selection.GetRdGeomType())};
}

// Starts with an empty part that is already placed; each test adds the solids it needs afterwards.
// The instance is initialised from the two members above it.
struct FaceSelection : Test {
  /// In the part as it is placed 100 along x.
  VYxEntityPick Placed(const OQxENTITY& entity, std::optional<OgmPoint3d> point = {}) const {
    return PickOf(assembly, entity, {instance}, point);
  }

  TestPart part;
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> instance = assembly.Place(part, {100, 0, 0});
  TestView view;
};

TEST_F(FaceSelection, MeasuresTheTopOfABlock) {
  const OQxFACE top = part.AddBlock().Top();
  const VYxFacePointsSelection face(PickOf(part, top));
  // The top measures 10 by 20, so its area is 200 and its outer loop is 2 * (10 + 20) = 60 long.
  EXPECT_NEAR(face.MakeValue(), 200, 1e-9);
  EXPECT_NEAR(face.MakeLoopValue(ELoops::kOuter), 60, 1e-9);
  EXPECT_THAT(TypesOf(face), ElementsAre(3, 2, 13));
  EXPECT_THAT(face.GetNormal(), Optional(IsVector(0, 0, 1)));
  ASSERT_EQ(face.GetPointsOnFace().size(), 9);
  // The middle of the face comes last among the nine points.
  EXPECT_THAT(face.GetPointsOnFace().back(), IsPoint(5, 10, 30));
  // A flat face has no axis, and asking for one yields null.
  EXPECT_FALSE(face.MakeAxisLine(KQxCurveExtent::kFull));
  for (const uint32_t type : {374, 375, 376, 340, 382, 577, 612, 588}) EXPECT_TRUE(face.IsKindOf(type)) << type;
  EXPECT_FALSE(face.IsKindOf(363));

  const VYxFaceSelection placed(Placed(top));
  EXPECT_THAT(placed.BoundingBox(), IsBox({100, 0, 30}, {110, 20, 30}));
  EXPECT_THAT(oqx::get_entity_box(placed.MakeBody()), IsBox({100, 0, 30}, {110, 20, 30}));
  // The body's box stays in part space and covers the whole block, unlike the two boxes above,
  // which are placed and cover just the face.
  EXPECT_THAT(placed.GetBodyBBox(), IsBox({0, 0, 0}, {10, 20, 30}));
  EXPECT_THAT(placed.GetOccNetXForm().origin(), IsPoint(100, 0, 0));
  EXPECT_EQ(placed.GetPart(), part.Part());
}

TEST_F(FaceSelection, ClassifiesCurvedFacesAndFindsTheirAxesWhenRegenerated) {
  const auto cylinder = part.AddCylinder(2, 10), cone = part.AddCone(3, 1, 4, {{20, 0, 0}}),
             sphere = part.AddSphere(2, {{40, 0, 0}}), torus = part.AddTorus(5, 1, {{60, 0, 0}});
  EXPECT_THAT(TypesOf(*Select(part, cylinder.Side())), ElementsAre(3, 4, 14));
  EXPECT_THAT(TypesOf(*Select(part, cone.Side())), ElementsAre(3, 5, 15));
  EXPECT_THAT(TypesOf(*Select(part, sphere.Side())), ElementsAre(3, 6, 18));
  EXPECT_THAT(TypesOf(*Select(part, torus.Side())), ElementsAre(3, 7, 17));

  const VYxFaceSelection side(Placed(cylinder.Side()));
  // A selection made straight from a pick does not carry its axis. Regenerating it from the stored
  // target fills the axis in, in part space and at half the height of 10.
  EXPECT_FALSE(side.GetAxis() || side.GetNormal());
  EXPECT_THAT(Regenerated<VYxFaceSelection>(side)->GetAxis()->point, IsPoint(0, 0, 5));
  EXPECT_THAT(Regenerated<VYxFaceSelection>(*Select(part, sphere.Side()))->GetCenter(), Optional(IsPoint(40, 0, 0)));
  // A cylinder's side is bounded by two circles, neither of which counts as outer, so this value
  // is 0. Both together are 2 * (2 * pi * 2) = 8 * pi long.
  EXPECT_EQ(side.MakeLoopValue(ELoops::kOuter), 0);
  EXPECT_NEAR(side.MakeLoopValue(ELoops::kAll), 8 * pi, 1e-6);
  EXPECT_THAT(oqx::get_entity_box(side.MakeAxisLine(KQxCurveExtent::kBounded)), IsBox({100, 0, 0}, {100, 0, 10}));

  VYxCenterPointSelection center(Placed(torus.Side()));
  EXPECT_THAT(TypesOf(center), ElementsAre(1, 5, 7));
  EXPECT_THAT(center.MakePoint(KQxSpace::kWorld), IsPoint(160, 0, 0));
  // A centre point has no target, so it cannot be stored and regenerated as the face can.
  EXPECT_TRUE(center.OnTarget().IsNull());
  view.Highlight(center);
  EXPECT_THAT(view.Calls(HWxPrimitive::kMarkers).at(0).points, ElementsAre(IsPoint(160, 0, 0)));
}

TEST_F(FaceSelection, AnAxisAcrossTheDiagonalOfItsBoxKeepsItsLength) {
  // The axis runs towards plus x and minus y, at right angles to the xy diagonal from the box's
  // smallest to its largest corner. Measured between those two corners along the axis, the length
  // would come out as 0.
  const OQxFACE side = part.AddCylinder(1, 10, {.axis = OgmVector3d(1, -1, 0).normal()}).Side();
  VYxAxisSelection axis(Placed(side));
  EXPECT_THAT(TypesOf(axis), ElementsAre(2, 2, 8));
  // The box of the cylinder is (10 + 2 * 1) / sqrt(2) wide in both x and y. Its extent along the
  // axis is therefore 12, the length of 10 plus the radius at each end.
  EXPECT_NEAR(oqx::edge_length(oqx::get_edge(axis.MakeBody())), 12, 1e-5);
  EXPECT_NEAR(oqx::edge_length(Select(part, side)->MakeAxisLine(KQxCurveExtent::kBounded)), 12, 1e-5);
  EXPECT_TRUE(axis.MakeCurve(SubType::kAxis, KQxCurveExtent::kFull, KQxSpace::kWorld)->isOn({103, -3, 0}));
  EXPECT_FALSE(axis.MakeCurve(SubType::kLine, KQxCurveExtent::kFull, KQxSpace::kWorld));

  view.Highlight(axis);
  const auto line = view.target.Calls().back();
  // The drawn line is half as long again as the bounded axis: 12 * 1.5 = 18.
  EXPECT_NEAR(line.points.at(0).distanceTo(line.points.at(1)), 18, 1e-5);
  EXPECT_EQ(Regenerated<VYxFaceSelection>(axis)->Face(), side);

  VYxAxisSelection moved(Placed(side));
  EXPECT_TRUE(axis.IsEqual(moved));
  // The face stays the same here, so the difference shows that the axis takes part in the
  // comparison.
  moved.SetAxis({}, {0, 0, 1});
  EXPECT_FALSE(axis.IsEqual(moved));
}

TEST_F(FaceSelection, ShootsThePickRayInTheSpaceOfTheBody) {
  const TestBlock block = part.AddBlock();
  const OQxFACE bore = part.AddHole().Side();
  // The ray is given in world space, so x 101 has to come back as x 1 in the part.
  const auto down = [](VYxEntityPick pick, double x) { return pick.WithRay({x, 10, 50}, {0, 0, -1}); };
  EXPECT_THAT(VYxFaceSelection(down(Placed(block.Top()), 101)).PrecisePoint(), Optional(IsPoint(1, 10, 30)));
  // At x 105 the ray runs down the middle of the bore and never meets its side. The slanted ray
  // below reaches the cylinder at x 3 with z 33, above the top at 30, so the hit that counts is
  // the one at x 7 with z 29.
  EXPECT_FALSE(VYxFaceSelection(down(Placed(bore), 105)).PrecisePoint());
  // This ray passes the near side of the bore's cylinder above the block.
  EXPECT_THAT(VYxFaceSelection(Placed(bore).WithRay({101, 10, 35}, {1, 0, -1})).PrecisePoint(),
              Optional(IsPoint(7, 10, 29)));

  // The outer loop comes first, then the rim of the hole.
  const auto loops = oqx::get_all_loops(block.Top());
  // This ray meets the top at x 3, on the rim of the hole but 3 away from the nearest outer edge.
  // That is why the inner loop yields a point and the outer one yields none.
  const VYxLoopSelection outer(down(Placed(block.Top()), 103), loops.at(0));
  const VYxLoopSelection inner(outer.GetPick(), loops.at(1));
  EXPECT_THAT(inner.PrecisePoint(), Optional(IsPoint(3, 10, 30)));
  EXPECT_FALSE(outer.PrecisePoint());
  EXPECT_NEAR(inner.MakeValue(), 4 * pi, 1e-6);
  EXPECT_THAT(oqx::get_entity_box(inner.MakeBody()), IsBox({103, 8, 30}, {107, 12, 30}));
  EXPECT_EQ(inner.GetMainType(), KQxMeasureableSelection::EMainType::kLoop);
  EXPECT_FALSE(inner.IsEqual(outer));
  // The ray is not compared: this selection has none and is still equal, because face, occurrence
  // and loop agree.
  EXPECT_TRUE(inner.IsEqual(VYxLoopSelection(Placed(block.Top()), loops.at(1))));
}

TEST_F(FaceSelection, IsToldApartByFaceOccurrenceAndMarker) {
  const TestBlock block = part.AddBlock();
  const auto at = [&](double x) { return Placed(block.Top(), OgmPoint3d(x, 1, 30)); };
  // The two offsets lie on either side of the tolerance for equal points: 1e-9 counts as the same
  // place, 1e-7 does not.
  VYxFaceSelection first(at(1)), near(at(1 + 1e-9)), far(at(1 + 1e-7));
  // Without a marker the picked point is ignored, so even the far one is equal, and equal
  // selections must share a hash.
  EXPECT_TRUE(first.IsEqual(far));
  EXPECT_EQ(first.HashKey(), far.HashKey());
  EXPECT_NE(first.HashKey(), VYxFaceSelection(Placed(block.Bottom())).HashKey());
  EXPECT_FALSE(first.IsEqual(VYxFaceSelection(Placed(block.Bottom()))));
  EXPECT_FALSE(first.IsEqual(*Select(assembly, block.Top(), {assembly.Place(part)})));

  first.SetMarkerStyle(GJxMarkerStyle::kPlus);
  // One has a marker and the other does not, which is enough to tell them apart. Once both have
  // one, the points are compared too.
  EXPECT_FALSE(first.IsEqual(near));
  near.SetMarkerStyle(GJxMarkerStyle::kPlus);
  far.SetMarkerStyle(GJxMarkerStyle::kPlus);
  EXPECT_TRUE(first.IsEqual(near));
  EXPECT_FALSE(first.IsEqual(far));

  const VYxFacePointSelection point(at(1), GJxMarkerStyle::kPlus);
  EXPECT_THAT(point.BoundingBox(), IsBox({101, 1, 30}, {101, 1, 30}));
  // A point selection compares its point from the start, but not its marker style.
  EXPECT_TRUE(point.IsEqual(VYxFacePointSelection(at(1 + 1e-9), GJxMarkerStyle::kDot)));
  EXPECT_FALSE(point.IsEqual(VYxFacePointSelection(at(1 + 1e-7), GJxMarkerStyle::kPlus)));
}

TEST_F(FaceSelection, FollowsAnEditAndIsNotGeneratedOnceItsFaceIsGone) {
  const TestBlock block = part.AddBlock();
  const TestFeature hole = part.AddHole();
  VYxFaceSelection top(Placed(block.Top()));
  const NZxPathedObject topTarget = top.OnTarget(), boreTarget = VYxFaceSelection(Placed(hole.Side())).OnTarget();
  EXPECT_TRUE(top.IsEqual(*Regenerated<VYxFaceSelection>(top)));

  // The selection is reset before the edit and rebuilt after it, so it has to find the top again
  // in the changed body. The block is asked for its top anew in each comparison.
  top.Reset();
  EXPECT_FALSE(top.IsActive());
  part.SetParameter(block.height, u"40 cm");
  top.Rebuild();
  EXPECT_EQ(top.Currency().Entity(), block.Top());
  EXPECT_EQ(SelectionCast<VYxFaceSelection>(HBxSelection::Generate(topTarget))->Face(), block.Top());

  // Shows that the target does resolve while the hole exists, so the null below is due to the
  // rollback.
  EXPECT_TRUE(HBxSelection::Generate(boreTarget));
  part.RollBackBefore(hole.feature);
  EXPECT_FALSE(HBxSelection::Generate(boreTarget));
}

TEST_F(FaceSelection, OnABodyThatTheAssemblyHasCutComesBackOnThatBody) {
  part.AddBlock();
  const auto other = assembly.Place(part);
  assembly.Edit([&] {
    // The other occurrence is cut first and with a different radius. Taking the wrong override
    // would show in the area: 200 - pi instead of 200 - 9 * pi.
    for (const auto& [occurrence, radius] : {std::pair(other, 1.0), {instance, 3.0}}) {
      OQxBODY shape;
      // The tool reaches from z -1 to 39 and so passes both ends of the block, which spans 0 to
      // 30. The same variable then receives the result of the subtraction.
      ASSERT_OK(oqx::create_cylinder(OgmMatrix3d::translation({5, 10, -1}), radius, 40, {}, shape));
      ASSERT_OK(oqx::boolean(part.Shape(), shape, OQxBooleanType::kSubtract, shape));
      ZObNew<WNxBodyOverrider>(assembly.Segment(), assembly.Fragment(), WNxOccurrencePath{occurrence})
          ->SetResult(part.Body()->GetNodeId(), shape);
    }
  });

  // This pick shoots through the scene instead of naming a face, so it meets the cut body that the
  // occurrence shows.
  const VYxFaceSelection top(PickOf(Pick(assembly, {101, 2, 30}, {0, 0, -1})));
  EXPECT_THAT(top.ClosestPoint(), IsPoint(1, 2, 30));
  EXPECT_THAT(top.PrecisePoint(), Optional(IsPoint(1, 2, 30)));
  const auto again = Regenerated<VYxFaceSelection>(top);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(top));
  EXPECT_NEAR(again->MakeValue(), 200 - 9 * pi, 1e-6);

  QLxAbsPath path;
  VYxPartSelectionBase::BrowserPathFromScenePath(top.GetPath(), path, top.GetBodyNode()->GetBody());
  // The browser path leads to the part's own body, although the pick went through the overridden
  // one.
  EXPECT_EQ(path.Entry(), part->GetEntryOf(part.Body()));
}

TEST_F(FaceSelection, CanBeDeletedOnlyWhileItsSolidIsEdited) {
  struct SolidEdit : KQxCommandCtx {
    bool IsEnabled() const override { return true; }
  };
  const auto face = Select(part, part.AddBlock().Top());
  EXPECT_FALSE(face->CanDelete());
  // A context alone is not enough. The next one differs from it just by being enabled, and with
  // that the face may be deleted.
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSolidEdit, std::make_shared<KQxCommandCtx>());
  EXPECT_FALSE(face->CanDelete());
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSolidEdit, std::make_shared<SolidEdit>());
  EXPECT_TRUE(face->CanDelete());
}

TEST_F(FaceSelection, IsHighlightedFilledAndOutlined) {
  const TestBlock block = part.AddBlock();
  VYxFaceSelection face(Placed(block.Top()));
  face.SetIsSelected(true);
  const auto outlines = [&] { return view.Calls(HWxPrimitive::kLineStrip); };
  view.Highlight(face);
  EXPECT_THAT(view.target.Bounds(), IsBox({100, 0, 30}, {110, 20, 30}));
  EXPECT_EQ(view.Calls(HWxPrimitive::kTriangles).size(), 1);
  // One strip for each edge of the rectangular top.
  ASSERT_EQ(outlines().size(), 4);
  EXPECT_EQ(outlines()[0].color, CurrentColorScheme().GetSubObjectSelectColor());

  face.SetEdgeColor({1, 0, 1});
  face.SetOverrideColor(true);
  face.SetMatchedFaces({block.Left(), block.Right()});
  face.SetDrawMatchedFaces(true);
  view.Highlight(face);
  // Left and right have four edges each, which makes eight. The top's own four are not added to
  // them.
  ASSERT_EQ(outlines().size(), 8);
  EXPECT_EQ(outlines()[0].color, (HWxColor{1, 0, 1}));

  face.SetSkipEdgeHighlight(true);
  view.Highlight(face);
  EXPECT_THAT(outlines(), IsEmpty());
  view.context.SetRenderStyle(GJxRenderStyle::kShaded, false);
  view.target.UsePolylineEffect(true);
  view.Highlight(face);
  // The edges are still set to be skipped, but without shading they are drawn all the same, as
  // nothing else would show the face. With the polyline effect the eight strips become sixteen.
  EXPECT_EQ(outlines().size(), 16);
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangles), IsEmpty());
}

TEST_F(FaceSelection, HandsItsHighlightToARendererThatKeepsItsGraphics) {
  using Renderer = GJxGCAttachedObserverRenderingContext;
  const TestBlock block = part.AddBlock();
  VYxFaceSelection face(Placed(block.Top()));
  VYxEdgeSelection edge(Placed(part.EdgeAt({5, 0, 0})));
  GJxCompiledNodeList nodes;
  // Highlights once with a renderer attached and returns the styles it was handed. Either the
  // renderer gets the highlight or the view draws it, not both, and the flag on the selection must
  // say which. The renderer is local, so it is detached before it goes out of scope.
  const auto styles = [&](GJxSelection& selection) {
    Renderer renderer(nodes);
    view.context.AttachObserverRendering(&renderer);
    view.Highlight(selection);
    view.context.AttachObserverRendering(nullptr);
    std::vector<uint32_t> seen;
    for (const auto& highlight : renderer.Highlights()) seen.push_back(highlight.style);
    EXPECT_EQ(view.target.Calls().empty(), !seen.empty());
    EXPECT_EQ(selection.IsPrivateFlagOn(GJxSelection::kDrawnFromList), !seen.empty());
    return seen;
  };
  EXPECT_THAT(styles(face), IsEmpty());

  // From here on the node list knows the path of the face, which is what lets the renderer take
  // over.
  nodes.Add(face.GetPath(), face.GetPath().Top());
  // The first style is for the face, the four that follow are for its edges. Skipping the edges
  // later leaves a single entry, with another style for the face.
  EXPECT_THAT(styles(face), ElementsAre(4, 2, 2, 2, 2));
  view.context.SetRenderStyle(GJxRenderStyle::kShadedHighlight, true);
  EXPECT_THAT(styles(face), ElementsAre(5, 2, 2, 2, 2));
  face.SetSkipEdgeHighlight(true);
  EXPECT_THAT(styles(face), ElementsAre(1));

  EXPECT_THAT(styles(edge), IsEmpty());
  edge.SetIsSelected(true);
  EXPECT_THAT(styles(edge), ElementsAre(18));
}

TEST_F(FaceSelection, MarksTheSnapPointUnderTheCursor) {
  const OQxFACE top = part.AddBlock().Top();
  const auto markers = [&](const OgmPoint3d& cursor) {
    VYxFacePointsSelection face(Placed(top, cursor));
    face.SetHighlightClosestPoint(true);
    view.Highlight(face);
    return view.Calls(HWxPrimitive::kMarkers);
  };
  // The cursor is 0.4 from the middle of the face, near enough to snap. That point gets the marker
  // and the other eight of the nine are drawn as fans. At 0.6 nothing snaps, so nine fans remain
  // and the marker is a filled square.
  EXPECT_THAT(markers({5.4, 10, 30}),
              ElementsAre(Field(&HWxRecordingDrawTarget::Call::points, ElementsAre(IsPoint(105, 10, 30)))));
  EXPECT_EQ(view.Calls(HWxPrimitive::kTriangleFan).size(), 8);
  EXPECT_EQ(markers({5.6, 10, 30}).at(0).markerSymbol, GJxMarkerStyle::kFilledSquare);
  EXPECT_EQ(view.Calls(HWxPrimitive::kTriangleFan).size(), 9);
}

TEST_F(FaceSelection, ASilhouetteRunsDownBothSidesOfACylinder) {
  const OQxFACE side = part.AddCylinder(2, 10).Side();
  // The eye is given in part space and looks at the middle of the cylinder's height.
  const auto from = [&](const OgmPoint3d& eye) {
    return MakeSmart<VYxSilhoutteEdgeSelection>(Placed(side),
                                                MakeSmart<WNxSilhoutteEdgeHelper>(side, eye, OgmPoint3d(0, 0, 5)));
  };
  view.Highlight(*from({0, 50, 5}));
  const BBox drawn = view.target.Bounds();
  // Seen along y, a cylinder of radius 2 has its outline at x -2 and 2, placed at 98 and 102, over
  // the height from 0 to 10. Both corner errors share one bound.
  EXPECT_LT(drawn.min.distanceTo({98, 0, 0}) + drawn.max.distanceTo({102, 0, 10}), 0.05);
  // Each call builds a new helper, so equality must rest on the view it describes and not on the
  // pointer.
  EXPECT_TRUE(from({0, 50, 5})->IsEqual(*from({0, 50, 5})));
  EXPECT_FALSE(from({0, 50, 5})->IsEqual(*from({50, 0, 5})));
}

TEST_F(FaceSelection, EveryHighlightLeavesTheViewAsItWasInEveryStyle) {
  const TestBlock block = part.AddBlock();
  const VYxEntityPick top = Placed(block.Top()), bore = Placed(part.AddHole().Side());
  const auto point = MakeSmart<VYxFacePointSelection>(top, GJxMarkerStyle::kPlus);
  point->SetShowFace(true);
  // The array owns the selections, and the same seven serve for six styles with two settings each,
  // 84 highlights in total. State left behind by one pass would therefore reach the next. The flat
  // top is included for the axis too, where there is none to draw.
  const SmartPtr<GJxSelection> selections[] = {
      point,
      new VYxFaceSelection(bore),
      new VYxFacePointsSelection(top),
      new VYxAxisSelection(bore),
      new VYxAxisSelection(top),
      new VYxCenterPointSelection(top),
      new VYxLoopSelection(top, oqx::get_all_loops(top.entity.Entity()).at(0), VYxLoopSelection::EFill::kAlways)};
  for (const uint64_t styles : {0x0, 0x2, 0x21, 0x83, 0xA3, 0x4083}) {
    for (const bool configures : {false, true}) {
      view.context.SetHighlightRenderStyle(styles);
      view.context.SetNeedToResetRenderStyle(configures);
      for (const auto& selection : selections) view.Highlight(*selection);
    }
  }
}

}  // namespace
