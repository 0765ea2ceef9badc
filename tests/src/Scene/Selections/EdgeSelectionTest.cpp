/*
 * Checks the selections that stem from one edge of a solid: the edge itself, its midpoint, centre,
 * radius, axis and end vertices, and a point on it. A test picks the edge nearest to a point, then
 * asks the selection for geometry, stores and regenerates it, or highlights it in a recording view
 * and reads back the draw calls. The part sits 100 along x in its assembly, so an answer in the
 * wrong space is off by 100.
 */
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestSelections.h"

namespace {

using namespace testing;
using enum KQxSpace;
using enum KQxCurveExtent;
using SubType = KQxMeasureableSelection::ECurveSubType;
using Which = VYxVertexSelection::EWhichVertex;

struct EdgeSelection : Test {
  // The block fills (0, 0, 0) to (10, 20, 30), and the default hole runs along z through (5, 10)
  // with radius 2. Expected values below rest on these sizes. This body runs after the members are
  // initialised, so the part is placed while still empty.
  EdgeSelection() {
    part.AddBlock();
    part.AddHole();
  }

  /// The edge nearest to a point, picked there, in the part as it is placed 100 along x.
  VYxEntityPick At(const OgmPoint3d& point) const { return PickOf(assembly, part.EdgeAt(point), {instance}, point); }

  // Declaration order matters: instance is initialised from assembly and part, so both have to
  // stand above it.
  TestPart part;
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> instance = assembly.Place(part, {100, 0, 0});
  TestView view;
};

TEST_F(EdgeSelection, ClassifiesLinesArcsCirclesAndEllipses) {
  // The size is a diameter. Centred on the block's corner, this hole leaves a quarter arc of
  // radius 2 on the top, and (8.6, 18.6) lies 1.98 from that corner.
  part.AddHole(4, {{10, 20, 0}});
  // The tilted axis gains 0.1 in y per unit of z, so it leaves the top at (2, 6, 30). The flat top
  // cuts the bore at a slant, which gives the ellipse picked at (2.5, 6, 30).
  part.AddHole(1, {{2, 3, 0}, OgmVector3d(0, 0.1, 1).normal()});
  // The picks carry no shape, so each edge finds its own; a circle is not taken for an ellipse.
  const std::tuple<OgmPoint3d, int, int, int> cases[] = {
      {{5, 0, 0}, 1, 3, 8}, {{8.6, 18.6, 30}, 2, 4, 9}, {{3, 10, 30}, 2, 5, 9}, {{2.5, 6, 30}, 3, 7, 10}};
  for (const auto& [point, shape, subType, geomType] : cases) {
    const VYxEdgeSelection edge(At(point));
    EXPECT_EQ(int(edge.GetGeomType()), shape) << point;
    EXPECT_EQ(int(edge.GetMainType()), 2);
    EXPECT_EQ(int(edge.GetSubType()), subType) << point;
    EXPECT_EQ(int(edge.GetRdGeomType()), geomType) << point;
  }
}

TEST_F(EdgeSelection, ADetachedOneIsClassifiedOnDemand) {
  VYxEdgeSelection edge(VYxEntityPick::Detached({OQxEntityType::kEdge, 7}, OQxGeometryType::kLine, {}, {}));
  EXPECT_EQ(edge.GetMainType(), KQxMeasureableSelection::EMainType::kNone);
  // The pick names its geometry as a line, which is enough to settle the sub type although there
  // is no entity to look at.
  edge.SetSubType(SubType::kCurveOnDemand);
  EXPECT_EQ(edge.GetSubType(), SubType::kLine);
  EXPECT_FALSE(edge.GetOgmRep() || edge.MakeLine(kWorld) || edge.MakeBody() || edge.GetComponent());
  EXPECT_TRUE(edge.OnTarget().IsNull());
  EXPECT_EQ(edge.HashKey(), 0);
  view.Highlight(edge);
  EXPECT_THAT(view.target.Calls(), IsEmpty());
}

TEST_F(EdgeSelection, MakesItsGeometryInEitherSpace) {
  VYxEdgeSelection edge(At({2, 0, 0}));
  // Bounded gives the segment of the edge, x from 0 to 10; full gives the endless line that
  // carries it.
  EXPECT_NEAR(edge.MakeCurve(SubType::kLine, kBounded, kLocal)->length(), 10, 1e-9);
  EXPECT_EQ(edge.MakeCurve(SubType::kLine, kFull, kWorld)->type(), OgmKind::kLine3d);
  EXPECT_FALSE(edge.MakeCurve(SubType::kArcRadius, kBounded, kWorld));
  EXPECT_THAT(oqx::get_entity_box(edge.MakeBody()), IsBox({100, 0, 0}, {110, 0, 0}));
  EXPECT_EQ(edge.GetOgmRep(), edge.GetOgmRep<OgmLineSeg3d>());

  VYxEdgeSelection upright(At({0, 0, 9}));
  upright.PassivateEntity();
  // The edge spans z from 0 to 30, so a point at z -50 lies on the endless line but not on the
  // edge. The line has to be available after the entity was passivated.
  EXPECT_TRUE(upright.MakeLine(kWorld)->isOn({100, 0, -50}));
  // Where the edge was picked is not part of its identity.
  EXPECT_TRUE(edge.IsEqual(VYxEdgeSelection(At({8, 0, 0}))));
  EXPECT_FALSE(edge.IsEqual(upright));
}

TEST_F(EdgeSelection, AMidpointIsStoredAsAMidpointAndACentreAsItsEdge) {
  const VYxEdgeMidpointSelection midpoint(At({2, 0, 0}));
  EXPECT_THAT(midpoint.MakePoint(kLocal), IsPoint(5, 0, 0));
  EXPECT_THAT(midpoint.MakePoint(kWorld), IsPoint(105, 0, 0));
  EXPECT_THAT(oqx::get_centroid_box(midpoint.MakeBody()), IsPoint(105, 0, 0));

  const auto again = Regenerated<VYxEdgeMidpointSelection>(midpoint);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsEqual(midpoint));
  EXPECT_THAT(again->MakePoint(kWorld), IsPoint(105, 0, 0));
  view.Highlight(*again);
  EXPECT_THAT(view.target.Bounds(), IsBox({105, 0, 0}, {105, 0, 0}));

  const VYxEdgeCenterPointSelection center(At({3, 10, 30}));
  EXPECT_THAT(center.MakePoint(kWorld), IsPoint(105, 10, 30));
  // What comes back equals a plain selection of the circle.
  EXPECT_TRUE(Regenerated<VYxEdgeSelection>(center)->IsEqual(VYxEdgeSelection(At({3, 10, 30}))));
}

TEST_F(EdgeSelection, ATargetThatWasSavedFindsItsEntityByIdentifier) {
  const OQxDualCurrency live = part.EdgeAt({5, 0, 0});
  // Built from type and identifier alone, so the lookup after reopening has no entity pointer to
  // lean on.
  const OQxSynchronizedDualCurrency saved(OQxDualCurrency(live.Type(), live.Id()));
  part.Reopen();
  const auto edge = HBxSelection::Generate({NZxPath(&part.Database()), MakeSmart<OQxNZxObject>(saved)});
  ASSERT_TRUE(SelectionCast<VYxEdgeSelection>(edge));
  // The target path names no occurrence, so the box stays in part space, without the 100.
  EXPECT_THAT(SelectionCast<VYxEdgeSelection>(edge)->BoundingBox(), IsBox({0, 0, 0}, {10, 0, 0}));
}

TEST_F(EdgeSelection, AVertexIsAnEndOfAnEdge) {
  const VYxEntityPick pick = At({2, 0, 0});
  const OQxEDGE edge(pick.entity.Entity());
  const VYxVertexSelection start(pick, Which::kStart), end(pick, Which::kEnd);
  EXPECT_THAT(end.MakePoint(kLocal), IsPoint(oqx::edge_end_position(edge)));
  EXPECT_FALSE(start.IsEqual(end));
  EXPECT_EQ(Regenerated<VYxVertexSelection>(start)->Vertex(), oqx::get_start_vertex(edge));

  const auto corner = Select(assembly, part.VertexAt({10, 20, 30}), {instance});
  EXPECT_THAT(corner->MakePoint(kWorld), IsPoint(110, 20, 30));
  // A vertex has no extent, so its box is widened by 0.001 to each side.
  EXPECT_THAT(corner->GetBoundingBox(), IsBox({9.999, 19.999, 29.999}, {10.001, 20.001, 30.001}));
  EXPECT_TRUE(corner->IsEqual(*Regenerated<VYxVertexSelection>(*corner)));

  const VYxVertexSelection passive(pick.WithEntity({pick.entity.Type(), pick.entity.Id()}), Which::kEnd);
  // With just a type and an identifier in the pick, the box centres on the picked point, not on an
  // end at x 0 or 10. Vertex still finds the real end.
  EXPECT_THAT(passive.GetBoundingBox().Center(), IsPoint(2, 0, 0));
  EXPECT_EQ(passive.Vertex(), end.Vertex());
}

TEST_F(EdgeSelection, ARadiusEndsOnTheEdgeAndCrossesAFullCircle) {
  VYxEdgeArcRadiusSelection diameter(At({2.9, 10, 30}));
  EXPECT_EQ(diameter.GetSubType(), SubType::kCircleRadius);
  // The pick at x 2.9 is first brought onto the circle at x 3. The segment then starts on the far
  // side at 107 and ends at the picked side, 103, a length of 4.
  EXPECT_THAT(diameter.MakeCurve({}, kBounded, kWorld), Pointee(IsSegment({107, 10, 30}, {103, 10, 30})));

  VYxEdgeCircleAxisSelection axis(At({3, 10, 30}));
  view.Highlight(axis);
  EXPECT_THAT(view.target.Bounds(), IsBox({105, 10, 22}, {105, 10, 38}));

  // Diameter 10 leaves an arc of radius 5 around the corner (10, 20). The point (7, 16) is 3 and 4
  // away from it, hence on the arc, and the radius is drawn from the centre to that point.
  part.AddHole(10, {{10, 20, 0}});
  VYxEdgeArcRadiusSelection radius(At({7, 16, 30}));
  EXPECT_EQ(radius.GetSubType(), SubType::kArcRadius);
  view.Highlight(radius);
  EXPECT_THAT(view.target.Calls().back().points, ElementsAre(IsPoint(110, 20, 30), IsPoint(107, 16, 30)));

  VYxEdgeArcRadiusSelection straight(At({5, 0, 0}));
  EXPECT_FALSE(straight.MakeCurve({}, kBounded, kWorld));
  view.Highlight(straight);
  EXPECT_EQ(view.target.Calls().size(), 1);
}

TEST_F(EdgeSelection, IsHighlightedInItsOccurrence) {
  VYxEdgeSelection edge(At({2, 0, 0}));
  edge.SetIsSelected(true);
  view.context.SetRenderStyle(GJxRenderStyle::kSubObjectHighlight, true);
  view.Highlight(edge);
  EXPECT_THAT(view.target.Bounds(), IsBox({100, 0, 0}, {110, 0, 0}));
  EXPECT_EQ(view.target.Calls().at(0).color, CurrentColorScheme().GetSubObjectSelectColor());
  EXPECT_EQ(view.target.Calls().at(0).state.lineStyle.GetWidth(), CurrentColorScheme().GetSelectLineWidth());
  EXPECT_FALSE(edge.IsPrivateFlagOn(GJxSelection::kTwoPasses));

  VYxEdgeCenterPointSelection center(At({3, 10, 30}));
  view.Highlight(center);
  EXPECT_THAT(view.Calls(HWxPrimitive::kMarkers).at(0).points, ElementsAre(IsPoint(105, 10, 30)));

  VYxEdgePointSelection point(At({2, 0, 0}), GJxMarkerStyle::kCross);
  point.SetShowEdge(true);
  view.Highlight(point);
  EXPECT_EQ(view.target.Calls().size(), 2);
  point.SetMarkerStyle(VYxEdgePointSelection::kDotStyle);
  view.Highlight(point);
  // The record starts afresh with each highlight. In the dot style the edge is not drawn although
  // it is still switched on, and the dot is a line whose points coincide, made visible by its
  // width of 4.
  ASSERT_EQ(view.target.Calls().size(), 1);
  EXPECT_THAT(view.target.Calls()[0].points, Each(IsPoint(102, 0, 0)));
  EXPECT_EQ(view.target.Calls()[0].state.lineStyle.GetWidth(), 4);
}

// An edge selection with a type number of its own. The midpoint accepts it as originator, while it
// turns down a plain edge selection.
struct CachedEdge : VYxEdgeSelection {
  ZPX_SELECTION(VYxEdgeSelection, 344);

 public:
  using VYxEdgeSelection::VYxEdgeSelection;
};

TEST_F(EdgeSelection, RebuildsFromTheCachedSelectionThatItCameFrom) {
  const VYxEntityPick pick = At({2, 0, 0});
  VYxEdgeMidpointSelection midpoint(VYxEntityPick::Detached(pick.entity, {}, {}, {}));
  midpoint.SetOriginator(MakeSmart<VYxEdgeSelection>(pick).Get());
  EXPECT_FALSE(midpoint.GetOriginator());

  // The temporary pointer ends with this statement, so the midpoint has to hold a reference of its
  // own.
  midpoint.SetOriginator(MakeSmart<CachedEdge>(pick).Get());
  midpoint.Reset();
  EXPECT_FALSE(midpoint.GetOriginator()->IsActive());
  midpoint.Rebuild();
  // The detached pick had no path, so the 100 in this point can come only from the originator.
  EXPECT_THAT(midpoint.MakePoint(kWorld), IsPoint(105, 0, 0));
  EXPECT_EQ(midpoint.GetDocument(), part.Doc());
}

}  // namespace
