/*
 * Checks how face and edge selections for joints find snap points, settle on an origin and
 * direction, store themselves, compare and draw. A selection is made from a pick plus an optional
 * pick or axis point; from these follow its kind of point, name and direction, and offsets or a
 * pair of reference faces then move the origin. Most tests use a block of 10 by 20 by 30 with one
 * corner at the origin, so expected points can be worked out by hand. Where a view or client is
 * needed, the test creates it locally.
 */
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmNurbCurve3d.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginSelectionMessages.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"
#include "tests/Support/TestSketch.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Copies the points so that a test can count them, compare them or pass them on as points to
// exclude.
std::vector<OgmPoint3d> SnapPointsOf(const KQxOriginSelectionInterface& origin) {
  return {origin.SnapPoints().begin(), origin.SnapPoints().end()};
}

// The pick lies at the centre of the block's top face, (5, 10, 30), and the tests measure their
// offsets from there.
struct JointSelection : testing::Test {
  TestPart part;
  TestBlock block = part.AddBlock();
  KQxJointFaceSelection top{PickOf(part, block.Top()), {.pickPoint = OgmPoint3d(5, 10, 30)}};
};

// The nine points are one centre, four corners and four edge midpoints, with the centre first. A
// pick on a midpoint has no subtype of its own, but reports the edge it lies on.
TEST_F(JointSelection, SnapsToTheCenterCornersAndMidpointsOfARectangle) {
  ASSERT_THAT(SnapPointsOf(top), SizeIs(9));
  EXPECT_THAT(top.SnapPoints().front(), IsPoint(5, 10, 30));
  EXPECT_EQ(top.FacePickPointSubType(), KQxOrigin::kPlaneCenter);

  top.SetPickPoint({5, 0, 30});
  EXPECT_EQ(top.FacePickPointSubType(), KQxOrigin::kNone);
  EXPECT_EQ(top.FacePickPointEdge(), part.EdgeAt({5, 0, 30}));
}

// This selection starts without a pick point, so one is taken from its own snap points before
// offsets are applied.
TEST_F(JointSelection, SnapsToTheMiddleOfTheTopAndMovesByItsOffsetsOrOntoTheMidPlane) {
  KQxJointFaceSelection joint(PickOf(part, block.Top()));
  ASSERT_THAT(SnapPointsOf(joint), SizeIs(9));
  EXPECT_THAT(joint.SnapPoints().front(), IsPoint(5, 10, 30));

  joint.SetPickPoint(joint.SnapPoints().front());
  EXPECT_EQ(joint.FacePickPointSubType(), KQxOrigin::kPlaneCenter);
  // With x along the world's x axis, offsets 2 and 3 take (5, 10) to (7, 13). Once reference faces
  // are set the offsets no longer count: the origin is the pick moved to the plane halfway between
  // z = 30 and z = 0.
  joint.InitOriginGlyphXAxis({1, 0, 0});
  joint.SetXOffset(2);
  joint.SetYOffset(3);
  EXPECT_THAT(joint.Origin(), IsPoint(7, 13, 30));

  joint.SetRefFaces(block.Top(), block.Bottom());
  EXPECT_THAT(joint.Origin(), IsPoint(5, 10, 15));
}

TEST_F(JointSelection, ExcludedPointsDoNotComeBack) {
  const KQxOriginEdgeSelection edge(PickOf(part, part.EdgeAt({5, 0, 30})));
  // These are the edge's two ends and its middle, which is all it offers. CenterPoint still
  // answers, but must not fill the collector again behind the caller's back.
  EXPECT_TRUE(edge.SnapPoints(std::vector<OgmPoint3d>{{0, 0, 30}, {10, 0, 30}, {5, 0, 30}}).empty());
  EXPECT_THAT(edge.CenterPoint(), IsPoint(5, 0, 30));
  EXPECT_TRUE(edge.SnapCollector()->SnapPoints().empty());

  // Asking for the centre or the kind of point does not collect the face a second time.
  const std::vector<OgmPoint3d> all = SnapPointsOf(top);
  // A new selection is needed, because top has already collected its points without exclusions.
  KQxJointFaceSelection face(PickOf(part, block.Top()), {.pickPoint = OgmPoint3d(5, 10, 30)});
  EXPECT_TRUE(face.SnapPoints(all).empty());
  EXPECT_TRUE(face.HasCenterPoint());
  EXPECT_EQ(face.FacePickPointSubType(), KQxOrigin::kPlaneCenter);
  // The centre of the face lies on no edge, so the result is a null edge.
  EXPECT_EQ(face.FacePickPointEdge(), OQxEDGE());
  EXPECT_FALSE(face.HasSnapPoints());
  EXPECT_TRUE(face.SnapCollector()->SnapPoints().empty());
  static_assert(!std::is_copy_constructible_v<KQxJointFaceSelection> &&
                !std::is_copy_assignable_v<KQxOriginSelectionInterface>);
}

// Extrudes an outline made of a curve through (3, 4, 0) and the straight line that closes it. Each
// modelling step needs the body from the one before, hence the ASSERTs.
TEST(SnapPoints, AFreeFormEdgeOffersNoneByItself) {
  const OgmNurbCurve3d wave = *OgmNurbCurve3d::through({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}});
  const OgmLineSeg3d back({6, 0, 0}, OgmPoint3d(0, 0, 0));
  const OQxTaggedCurve outline[] = {{&wave, 1}, {&back, 2}};
  OQxBODY wire, sheet, solid;
  ASSERT_OK(oqx::build_wire(outline, wire));
  ASSERT_OK(oqx::cover_wires(wire, sheet));
  ASSERT_OK(oqx::extrude(sheet, {0, 0, 5}, {}, solid));
  TestPart part;
  part.AddBase(solid);

  const OQxEDGE curved = part.EdgeAt({3, 4, 5});
  // Makes sure the edge really is free-form; on a simpler curve the next check would say nothing
  // about this case.
  ASSERT_TRUE(oqx::is_IntcurveEdge(curved));
  EXPECT_FALSE(KQxOriginEdgeSelection(PickOf(part, curved)).HasSnapPoints());
  // On the face that it bounds, it still offers its ends.
  const KQxOriginFaceSelection top(PickOf(part, part.FaceAt({3, 1, 5})));
  // Two points are the ends that the curve shares with the straight edge, and (3, 0, 5) is the
  // middle of that straight edge. The curve adds no middle, and the order is left open.
  EXPECT_THAT(SnapPointsOf(top), testing::UnorderedElementsAre(IsPoint(0, 0, 5), IsPoint(6, 0, 5), IsPoint(3, 0, 5)));
}

// The hole runs through the block, so its centre is halfway up at z = 15. Direction leads out of
// the body at whichever end was picked: down at z = 0, up at z = 30.
TEST_F(JointSelection, PointsOutOfEitherEndOfACylinder) {
  const TestFeature hole = part.AddHole();
  KQxJointFaceSelection side(PickOf(part, hole.Side()));
  ASSERT_THAT(SnapPointsOf(side), SizeIs(3));
  EXPECT_THAT(side.CenterPoint(), IsPoint(5, 10, 15));

  side.SetPickPoint({5, 10, 0});
  EXPECT_THAT(side.Direction(), IsVector(0, 0, -1));
  side.SetPickPoint({5, 10, 30});
  EXPECT_THAT(side.Direction(), IsVector(0, 0, 1));
}

// A block from x = 0 to 10 and a cylinder of radius 2 at either end merge into one face with round
// ends. The pick halfway between the two arcs' centres is a slot middle, which does not count as a
// centre point, and it names the loop it belongs to.
TEST(SnapPoints, FindTheMiddleOfASlot) {
  TestPart part;
  part.AddBlock(10, 4, 1, {{0, -2, 0}});
  part.AddCylinder(2, 1);
  part.AddCylinder(2, 1, {{10, 0, 0}});
  const OQxFACE face = part.FaceAt({5, 0, 1});
  const KQxOriginFaceSelection slot(PickOf(part, face), {.pickPoint = OgmPoint3d(5, 0, 1)});
  EXPECT_FALSE(slot.HasCenterPoint());
  EXPECT_EQ(slot.FacePickPointSubType(), KQxOrigin::kSlotMiddle);
  EXPECT_EQ(slot.FacePickPointLoop(), oqx::get_all_loops(face).front());
}

// The distances are 6, 4 and 4. The two equal ones are settled by order, so index 1 wins, and the
// candidate at 6 is out of reach even when it stands alone.
TEST(SnapPoints, TheFirstOfTheNearestWithinReachWins) {
  const std::vector<OgmPoint3d> candidates{{6, 0, 0}, {0, 4, 0}, {0, 0, 4}};
  EXPECT_EQ(KQxOriginInferenceUtil::SnapAs3DDistance({}, candidates)->index, 1u);
  EXPECT_FALSE(KQxOriginInferenceUtil::SnapAs3DDistance({}, std::span(candidates).first(1)));
}

TEST_F(JointSelection, SnapsOnTheScreenToTheNearestPointHoweverFar) {
  // Must come before the client below exists: without an active view there is no screen to measure
  // on, and nothing snaps.
  EXPECT_FALSE(KQxOriginInferenceUtil::SnapAs2DDistance({}, std::vector<OgmPoint3d>{{1, 0, 0}}, top));
  TestView view;
  // Supplies the active view for the rest of the test simply by being alive.
  const struct Viewing : KQxDefaultServerClientContext {
    explicit Viewing(GJxGraphicsContext& context) : context(context) {}
    GJxGraphicsContext* GetActiveGraphicsContext() const override { return &context; }
    GJxGraphicsContext& context;
  } client(view.context);
  EXPECT_FALSE(KQxOriginInferenceUtil::SnapAs2DDistance({}, {}, top));

  // The candidates lie 100, 30 and 30 pixels from the point. The tie goes to the first, and the
  // distance comes back in pixels, not model units. Unlike the search in space, this one has no
  // limit, so the candidate at 100 pixels is taken when it is the sole one.
  const double pixel = view.target.DeviceToModel(1);
  const std::vector<OgmPoint3d> candidates{{100 * pixel, 0, 30}, {0, 30 * pixel, 30}, {-30 * pixel, 0, 30}};
  const auto snap = KQxOriginInferenceUtil::SnapAs2DDistance({0, 0, 30}, candidates, top);
  ASSERT_TRUE(snap);
  EXPECT_EQ(snap->index, 1u);
  EXPECT_NEAR(snap->distance, 30, 1e-9);
  EXPECT_EQ(KQxOriginInferenceUtil::SnapAs2DDistance({0, 0, 30}, std::span(candidates).first(1), top)->index, 0u);
}

TEST(OriginGlyph, GivesUpAnXAxisAlongItsZAxisForGood) {
  TestView view;
  KQxOriginGlyph glyph;
  // An x axis parallel to z leaves no direction in the glyph's plane. Drawing replaces it with the
  // default, and the glyph stays on the default afterwards.
  glyph.SetXAxis({0, 0, 2});
  glyph.Draw(view.target, {}, {0, 0, 1}, KQxOriginGlyph::Shape::kWaterDrop);
  EXPECT_TRUE(glyph.IsUseDefaultXAxis());

  // The tip lies two radii out along the x axis, and its lines touch the ring 60 degrees to either side.
  const OgmVector3d x = glyph.GetCoordSystem({}, {0, 0, 1}).xAxis();
  const auto lines = view.Calls(HWxPrimitive::kLines);
  ASSERT_THAT(lines, SizeIs(2));
  const double radius = lines[0].points[1].asVector().length();
  EXPECT_THAT(lines[0].points[0], IsPoint(OgmPoint3d() + x * 2 * radius));
  // A tangent from a point two radii out touches the circle where the cosine is r / 2r = 1/2,
  // hence the 60 degrees.
  for (const auto& line : lines) {
    EXPECT_NEAR(line.points[1].asVector().length(), radius, 1e-9);
    EXPECT_NEAR(line.points[1].asVector().angleTo(x), kPi / 3, 1e-9);
  }
}

// The sketch's x axis is the world's y axis, which tells it apart from the default without a
// sketch. An axis set by hand outranks both and is flattened into the glyph's plane: (1, 1, 5)
// loses its z part and is normalised.
TEST(OriginGlyph, TakesTheDefaultXAxisOfASketch) {
  TestPart part;
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = TestSketch(part.Fragment(), OgmPlane({}, {0, 1, 0}, {-1, 0, 0})).Sketch(); });
  KQxOriginGlyph glyph;
  EXPECT_THAT(glyph.GetCoordSystem({}, {0, 0, 1}, sketch).xAxis(), IsVector(0, 1, 0));
  EXPECT_THAT(glyph.GetCoordSystem({}, {0, 0, 1}).xAxis(), IsVector(1, 0, 0));
  glyph.SetXAxis({1, 1, 5});
  EXPECT_THAT(glyph.GetCoordSystem({}, {0, 0, 1}, sketch).xAxis(), IsVector(OgmVector3d(1, 1, 0).normal()));
}

// The glyph is set to red and the target to green. The ring, which is the first call recorded,
// comes out green.
TEST_F(JointSelection, TheRingOfTheGlyphTakesTheColourOfTheTarget) {
  TestView view;
  top.SetOriginGlyphColor({1, 0, 0});
  view.target.SetColor({0, 1, 0});
  top.DrawOriginGlyph(view.target, {0, 0, 1});
  EXPECT_EQ(view.target.Calls().at(0).color, (HWxColor{0, 1, 0}));
  EXPECT_TRUE(view.target.IsBalanced());
}

TEST_F(JointSelection, OffsetsRunAlongTheGlyphAndAMidPlaneComesFirst) {
  top.InitOriginGlyphXAxis({1, 0, 0});
  top.SetXOffset(2);
  top.SetYOffset(3);
  EXPECT_THAT(top.Origin(), IsPoint(7, 13, 30));

  // Updating the axis keeps the origin and recomputes the offsets. With x along (0, 1, 0), y
  // points along (-1, 0, 0), so the shift of (2, 3) becomes offsets 3 and -2.
  top.UpdateOriginGlyphXAxis({0, 1, 0});
  EXPECT_THAT(top.Origin(), IsPoint(7, 13, 30));
  EXPECT_NEAR(top.YOffset(), -2, 1e-9);
  // Initialising the axis keeps the offsets and lets the origin move instead: 5 + 3 and 10 - 2
  // give (8, 8).
  top.InitOriginGlyphXAxis({1, 0, 0});
  EXPECT_THAT(top.Origin(), IsPoint(8, 8, 30));

  top.SetRefFaces(block.Bottom(), block.Top());
  EXPECT_THAT(top.Origin(), IsPoint(5, 10, 15));
  EXPECT_THAT(top.Direction(), IsVector(0, 0, 1));
  // For faces at right angles the mid-plane is their bisector, here x - z = -20 through the edge
  // shared by z = 30 and x = 10. The pick (5, 10, 30) is 5 off in x - z, so the shortest way onto
  // the plane moves it by 2.5 in x and -2.5 in z.
  top.SetRefFaces(block.Top(), block.Right());
  EXPECT_THAT(top.Origin(), IsPoint(7.5, 10, 27.5));
}

// The part is placed at x = 100, so the pick is at x = 105 in the assembly, and offsets are
// measured from there to the reference geometry.
TEST_F(JointSelection, OffsetsReachToReferenceGeometryOfTheAssembly) {
  TestAssembly assembly;
  KQxJointFaceSelection joint(PickOf(assembly, block.Top(), {assembly.Place(part, {100, 0, 0})}),
                              {.pickPoint = OgmPoint3d(5, 10, 30)});
  joint.SetXOffset(0);
  const auto offsetTo = [&](const OgmEntity3d& geometry) {
    joint.SetRefGeomX(&geometry);
    return joint.XOffset();
  };
  EXPECT_NEAR(offsetTo(OgmPlane({101, 0, 0}, OgmVector3d::kXAxis)), -4, 1e-7);
  EXPECT_NEAR(offsetTo(OgmLineSeg3d({108, 0, 0}, OgmPoint3d(108, 1, 0))), 3, 1e-7);
  // The circle reaches from x = 101 to 107. The nearer crossing, 107, gives 2; the left half has
  // just the one at 101 and gives -4.
  const OgmCircArc3d circle({104, 10, 0}, OgmVector3d::kZAxis, OgmVector3d::kXAxis, 3);
  EXPECT_NEAR(offsetTo(circle), 2, 1e-7);
  OgmCircArc3d leftHalf = circle;
  leftHalf.setAngles(kHalfPi, 3 * kHalfPi);
  EXPECT_NEAR(offsetTo(leftHalf), -4, 1e-7);

  // An offset given as a number takes over from the reference geometry. The origin is in the
  // part's own space: 5 + 2.5, without the 100 of the placement.
  joint.SetXOffset(2.5);
  EXPECT_THAT(joint.Origin(), IsPoint(7.5, 10, 30));
}

TEST_F(JointSelection, IsStoredWithItsOffsetsAndReferenceFaces) {
  top.SetXOffset(2);
  top.SetYOffset(3);
  const auto again = Regenerated<KQxJointFaceSelection>(top);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->XOffset(), 2);
  EXPECT_EQ(again->YOffset(), 3);
  EXPECT_THAT(again->Direction(), IsVector(0, 0, 1));
  EXPECT_TRUE(again->IsEqual(top));

  // A different offset makes the two unequal, until one is marked as selected; then the offsets no
  // longer count in the comparison.
  again->SetYOffset(4);
  EXPECT_FALSE(again->IsEqual(top));
  again->SetIsSelected(true);
  EXPECT_TRUE(again->IsEqual(top));

  KQxJointEdgeSelection edge(PickOf(part, part.EdgeAt({5, 0, 0})), {.pickPoint = OgmPoint3d(5, 0, 0)});
  edge.SetRefFaces(block.Bottom(), block.Top());
  // The target is stored before the height changes. The selection generated from it finds its
  // reference faces at 0 and 40 and puts the origin at z = 20, so the mid-plane is worked out anew
  // and not stored as a position.
  const NZxPathedObject stored = edge.OnTarget();
  part.SetParameter(block.height, u"40 cm");
  const auto moved = HBxSelection::Generate(stored);
  ASSERT_TRUE(SelectionCast<KQxJointEdgeSelection>(moved));
  EXPECT_THAT(SelectionCast<KQxJointEdgeSelection>(moved)->Origin(), IsPoint(5, 0, 20));
}

// A target from an ordinary face selection carries no joint data. It still yields a joint
// selection, but one that reports having no origin.
TEST_F(JointSelection, IsRebuiltFromAPlainTargetWithoutAnOrigin) {
  const auto plain = KQxJointFaceSelection::GenerateFromTarget(Select(part, block.Top())->OnTarget());
  EXPECT_FALSE(SelectionCast<KQxJointFaceSelection>(plain)->HasOrigin());
  EXPECT_TRUE(Regenerated<VYxFaceSelection>(KQxTweakFaceSelection(PickOf(part, block.Top()))));
}

// The edge runs from x = 0 to 10, so (10, 0, 0) is an end and (5, 0, 0) the middle. The name
// depends on the axis point, not on the pick point.
TEST_F(JointSelection, AnEdgeIsNamedForItsAxisPoint) {
  const auto nameWith = [&](std::optional<OgmPoint3d> point) {
    return KQxDirectEdgeSelection(PickOf(part, part.EdgeAt({5, 0, 0})), {.axisPoint = point}).GetTypeName();
  };
  EXPECT_EQ(nameWith({}), kDirectEdgeSelectionName.Text());
  EXPECT_EQ(nameWith(OgmPoint3d(10, 0, 0)), kDirectVertexSelectionName.Text());
  EXPECT_EQ(nameWith(OgmPoint3d(5, 0, 0)), kDirectMidpointSelectionName.Text());
}

// The flags are reset between the cases, since leftovers would add their own calls and shift the
// indices used below.
TEST_F(JointSelection, DrawsWhatItsFlagsAskFor) {
  TestView view;
  top.SetDrawSnapPoints(true);
  view.Highlight(top);
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangleFan), SizeIs(8));

  top.ResetDrawFlags();
  top.SetDrawOriginGlyph(true);
  top.SetDrawWaterDrop(true);
  view.Highlight(top);
  // The drop's tip stands 3.2 units along x from the origin at (5, 10, 30).
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangleFan).at(0).points.front(), IsPoint(8.2, 10, 30));

  top.ResetDrawFlags();
  top.SetRefFaces(block.Top(), block.Bottom());
  top.SetDrawOriginPoint(true);
  top.SetDrawMidplane(true);
  view.Highlight(top);
  // The mid-plane is drawn as the face's 10 by 20 extent, widened by 5 percent on each side, at
  // half height. A line joins the pick to the origin that was moved there.
  EXPECT_THAT(BBox::Around(view.Calls(HWxPrimitive::kTriangleFan).at(0).points), IsBox({-0.5, -1, 15}, {10.5, 21, 15}));
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip).at(0).points, ElementsAre(IsPoint(5, 10, 30), IsPoint(5, 10, 15)));
}

// Picks at x = 2 and x = 8 on one edge differ while both compare points. Switching that off on
// either side is enough to make them equal, whichever of the two is asked; a different edge stays
// unequal.
TEST_F(JointSelection, OriginEdgesCompareTheirOriginsOnlyWhenBothAskTo) {
  const OQxEDGE front = part.EdgeAt({5, 0, 0});
  KQxOriginEdgeSelection one(PickOf(part, front), {.pickPoint = OgmPoint3d(2, 0, 0)});
  KQxOriginEdgeSelection other(PickOf(part, front), {.pickPoint = OgmPoint3d(8, 0, 0)});
  const KQxDirectEdgeSelection direct(PickOf(part, front), {.pickPoint = OgmPoint3d(2, 0, 0)});
  const KQxTweakEdgeSelection tweak(PickOf(part, front), {.pickPoint = OgmPoint3d(2, 0, 0)});
  EXPECT_FALSE(one.IsEqual(other));
  EXPECT_TRUE(one.IsEqual(direct));
  EXPECT_TRUE(one.IsEqual(tweak));
  EXPECT_FALSE(one.IsEqual(KQxOriginEdgeSelection(PickOf(part, part.EdgeAt({10, 10, 0})))));
  other.SetIsComparePoint(false);
  EXPECT_TRUE(one.IsEqual(other));
  EXPECT_TRUE(other.IsEqual(one));
}

TEST_F(JointSelection, ACircularEdgeMeasuresAsACircleOrItsCentre) {
  // The cylinder stands clear of the block, so its upper rim is an edge of its own, with radius 2
  // around (30, 0, 10).
  part.AddCylinder(2, 10, {.origin = {30, 0, 0}});
  const OQxEDGE rim = part.EdgeAt({32, 0, 10});
  ASSERT_TRUE(rim);
  const KQxOriginEdgeSelection curve(PickOf(part, rim));
  EXPECT_EQ(curve.GetMainType(), KQxMeasureableSelection::EMainType::kCurve);
  EXPECT_EQ(curve.GetSubType(), KQxMeasureableSelection::ECurveSubType::kCircle);
  EXPECT_EQ(curve.GetRdGeomType(), KQxMeasureableSelection::GeomEnum::kCircle3);
  // A closed edge has no ends and no middle: a point on it is neither.
  const KQxJointEdgeSelection onRim(PickOf(part, rim), {.axisPoint = OgmPoint3d(32, 0, 10)});
  EXPECT_EQ(onRim.GetTypeName(), kJointEdgeSelectionName.Text());
  // An axis point at the circle's centre turns the selection from a curve into a point, for
  // measuring as well as for its name.
  const KQxJointEdgeSelection centre(PickOf(part, rim), {.axisPoint = OgmPoint3d(30, 0, 10)});
  EXPECT_EQ(centre.GetMainType(), KQxMeasureableSelection::EMainType::kPoint);
  EXPECT_EQ(centre.GetTypeName(), kJointEdgeCenterSelectionName.Text());
}

TEST_F(JointSelection, TheArrowOfAStraightEdgeStandsAtTheEndItsDirectionRunsTo) {
  const OQxEDGE front = part.EdgeAt({5, 0, 0});
  const OgmPoint3d start = oqx::edge_start_position(front), end = oqx::edge_end_position(front);
  // Draws nothing but the arrow and returns the first point of the last line strip. If no arrow is
  // drawn it returns a point off the block, so the comparison fails instead of reading an empty
  // list.
  const auto arrowRoot = [&](const KQxOriginPlacement& placement) {
    KQxJointEdgeSelection edge(PickOf(part, front), placement);
    edge.ResetDrawFlags();
    edge.SetDrawArrow(true);
    TestView view;
    view.Highlight(edge);
    const auto strips = view.Calls(HWxPrimitive::kLineStrip);
    return strips.empty() ? OgmPoint3d(-1, -1, -1) : strips.back().points.front();
  };
  EXPECT_THAT(arrowRoot({.pickPoint = OgmPoint3d(5, 0, 0)}), IsPoint(end.x, end.y, end.z));
  // An axis point behind the pick turns the direction against the edge's run.
  EXPECT_THAT(arrowRoot({.pickPoint = end, .axisPoint = start}), IsPoint(start.x, start.y, start.z));
}

// The side's direction is known to be parallel to z, but its sign is not fixed here, so the
// subtypes are compared with the first answer.
TEST(OriginFaceDirection, FollowsTheFaceAndWhereOnItThePickSnapped) {
  TestPart part;
  const TestFeature rod = part.AddCylinder(2, 10);
  const TestFeature ball = part.AddSphere(3, {.origin = {20, 0, 0}});
  KQxOriginFaceSelection side(PickOf(part, rod.Side()));
  const OgmVector3d along = side.Direction();
  EXPECT_TRUE(along.isParallelTo(OgmVector3d::kZAxis));
  for (const auto inside : {KQxOrigin::kConeStart, KQxOrigin::kBoxConeStart}) {
    side.SetFacePickPointSubType(inside);
    EXPECT_THAT(side.Direction(), IsVector(-along.x, -along.y, -along.z));
  }
  // Checked after the two reversing subtypes: the sign follows the current subtype and does not
  // build up from call to call.
  side.SetFacePickPointSubType(KQxOrigin::kConeEnd);
  EXPECT_THAT(side.Direction(), IsVector(along.x, along.y, along.z));

  KQxOriginFaceSelection sphere(PickOf(part, ball.Side()));
  EXPECT_THAT(sphere.Direction(), IsVector(0, 0, 1));
  // A sphere has no axis to follow. It answers z by default and x for alignment.
  sphere.SetIsForAlignment(true);
  EXPECT_THAT(sphere.Direction(), IsVector(1, 0, 0));

  KQxJointFaceSelection joint(PickOf(part, ball.Side()));
  // For a joint the draw flags also decide the direction: x without the origin glyph, z with it.
  // Changing what is drawn can therefore change the result of Direction.
  joint.ResetDrawFlags();
  EXPECT_THAT(joint.Direction(), IsVector(1, 0, 0));
  joint.SetDrawOriginGlyph(true);
  EXPECT_THAT(joint.Direction(), IsVector(0, 0, 1));

  const KQxJointFaceSelection centre(PickOf(part, ball.Side()), {.axisPoint = OgmPoint3d(20, 0, 0)});
  EXPECT_EQ(centre.GetMainType(), KQxMeasureableSelection::EMainType::kPoint);
  EXPECT_EQ(centre.GetTypeName(), kJointFaceCenterSelectionName.Text());
}

// The axis runs across the minimum-to-maximum diagonal of the cylinder's bounding box. Both of
// those corners project to the same spot on it, so they cannot measure the length of 10. The first
// strip is the axis line, and the second carries the arrow of 4 units.
TEST(JointArrow, SpansASlantedCylinder) {
  TestPart part;
  const TestFeature rod = part.AddCylinder(1, 10, {.axis = OgmVector3d(1, -1, 0).normal()});
  KQxJointFaceSelection side(PickOf(part, rod.Side()));
  side.SetDrawArrow(true);
  TestView view;
  view.Highlight(side);
  const auto lines = view.Calls(HWxPrimitive::kLineStrip);
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_GE(lines[0].points[0].distanceTo(lines[0].points[1]), 10);
  EXPECT_NEAR(lines[1].points[0].distanceTo(view.Calls(HWxPrimitive::kTriangleFan).at(0).points[0]), 4, 1e-9);
}

}  // namespace
