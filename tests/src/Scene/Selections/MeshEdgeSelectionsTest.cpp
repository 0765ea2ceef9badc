/*
 * Picks edges off a meshed block, or wraps curves handed in directly, and checks how the resulting
 * selections classify, measure, compare, rebuild and draw. The fixture builds the mesh anew for
 * each test and keeps one facet of the top as the seed, so in the EdgeAt helpers the pick point
 * decides which side of that face is meant. Round edges do not occur on a block, so the arc tests
 * skip the seeds and pass a circle or quarter arc to the constructor. Drawing is checked by
 * highlighting into a TestView and reading back the primitives it recorded.
 */
#include <gmock/gmock.h>

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSelections.h"

namespace {

using Sub = KQxMeasureableSelection::ECurveSubType;
using Main = KQxMeasureableSelection::EMainType;
using Geom = KQxMeasureableSelection::GeomEnum;
using testing::SizeIs;

/// The block as a mesh of twelve triangles.
class MeshEdgeSelections : public testing::Test {
 protected:
  // The steps build on one another: AddMesh needs the block in the part, and FacetFacing searches
  // the mesh. A block face is two triangles, so top may be either of them and tests must not
  // depend on which. Google Test's fatal assertions cannot be used in a constructor, so tests that
  // need mesh.node assert it themselves.
  MeshEdgeSelections() {
    mesh.part.AddBlock();
    mesh.AddMesh();
    top = mesh.FacetFacing({0, 0, 1});
  }

  /// The edge of the top face nearest to the point.
  template <class T = KQxMeshEdgeSelection>
  SmartPtr<T> EdgeAt(const OgmPoint3d& point, uint32_t seed) const {
    // The box passed in is empty. When an edge is found the selection reports the edge's own box
    // instead, which the first test below checks.
    return MakeSmart<T>(mesh.node, std::vector<uint32_t>{seed}, mesh.path, point, 1e-3, BBox());
  }
  template <class T = KQxMeshEdgeSelection>
  SmartPtr<T> EdgeAt(const OgmPoint3d& point) const {
    return EdgeAt<T>(point, top);
  }

  TestMeshPart mesh;
  uint32_t top = 0;
  // Given without angles, this is a closed circle of radius 2 in the plane of the top face.
  const OgmCircArc3d circle{OgmPoint3d(5, 5, 30), OgmVector3d(0, 0, 1), 2};
  // Same centre, normal and radius as circle, but running from (7, 5, 30) to (5, 7, 30). The two
  // differ in extent alone, which lets tests tell an arc from a full circle.
  const OgmCircArc3d quarter{OgmPoint3d(5, 5, 30), OgmVector3d(0, 0, 1), OgmVector3d(1, 0, 0), 2, 0, kPi / 2};
};

TEST_F(MeshEdgeSelections, TheEdgeOfATopFacetNearestThePickIsWhereTheTopMeetsTheFront) {
  ASSERT_TRUE(mesh.node);
  // The point lies on the side y = 0, while the sides x = 0 and x = 10 are 5 away and y = 20 is 20
  // away, so the nearest edge is unambiguous.
  const auto edge = EdgeAt({5, 0, 30});
  ASSERT_TRUE(edge->Edge());
  EXPECT_EQ(edge->GetGeomType(), OQxGeometryType::kLine);
  EXPECT_EQ(edge->GetMainType(), Main::kCurve);
  EXPECT_EQ(edge->GetSubType(), Sub::kLine);
  EXPECT_EQ(edge->GetRdGeomType(), Geom::kLine3);
  EXPECT_EQ(edge->Classify(), GJxSelection::EClass::kCurve);
  EXPECT_TRUE(edge->IsKindOf(598) && edge->IsKindOf(599) && edge->IsKindOf(591));
  EXPECT_EQ(edge->GetTypeName(), u"Mesh Edge");
  EXPECT_FALSE(edge->Face());
  EXPECT_FALSE(edge->Vertex());
  // The box is the edge's, no longer the top face's.
  EXPECT_THAT(edge->GetBoundingBox().min, IsPoint(0, 0, 30));
  EXPECT_THAT(edge->GetBoundingBox().max, IsPoint(10, 0, 30));
  // Two triangles come back although one seed went in: twelve triangles over six faces make two to
  // a face.
  EXPECT_THAT(edge->GetBrushedTriangles(), SizeIs(2));

  // Bounded gives the segment between the ends of the edge, 10 long. The full extent below gives
  // an endless line, which is why (50, 0, 30) lies on it though the edge stops at x = 10.
  const auto curve = edge->MakeCurve(Sub::kLine, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(curve && curve->as<OgmLineSeg3d>());
  EXPECT_NEAR(curve->length(), 10, 1e-9);
  EXPECT_TRUE(curve->isOn({5, 0, 30}));
  const auto full = edge->MakeCurve(Sub::kLine, KQxCurveExtent::kFull, KQxSpace::kLocal);
  ASSERT_TRUE(full && full->as<OgmLine3d>());
  EXPECT_TRUE(full->isOn({50, 0, 30}));
  // A sub type that does not fit a straight edge yields null rather than some other curve.
  EXPECT_FALSE(edge->MakeCurve(Sub::kAxis, KQxCurveExtent::kBounded, KQxSpace::kLocal));
  EXPECT_TRUE(edge->GetOgmRep<OgmLineSeg3d>());
  EXPECT_TRUE(edge->MakeBody());
  // An edge is no point, and the origin is the answer for that. A caller cannot tell it from a
  // real point at the origin, so it has to look at the main type first.
  EXPECT_EQ(edge->MakePoint(KQxSpace::kWorld), OgmPoint3d::kOrigin);
}

TEST_F(MeshEdgeSelections, ItsTargetRebuildsAnEqualSelection) {
  ASSERT_TRUE(mesh.node);
  const auto edge = EdgeAt({5, 0, 30});
  EXPECT_EQ(edge->OnTarget().Type(), 0x5029500u);
  const auto rebuilt = Regenerated<KQxMeshEdgeSelection>(*edge);
  ASSERT_TRUE(rebuilt);
  // Equality is asked both ways round, because each call runs on a different object and could
  // answer differently.
  EXPECT_TRUE(edge->IsEqual(*rebuilt));
  EXPECT_TRUE(rebuilt->IsEqual(*edge));
  EXPECT_EQ(rebuilt->GetBoundingBox().max, edge->GetBoundingBox().max);
}

TEST_F(MeshEdgeSelections, EdgesCompareTheirKindFitCurveAndBox) {
  ASSERT_TRUE(mesh.node);
  const auto front = EdgeAt({5, 0, 30});
  // Made from a curve with an empty box and no seeds, so it shares neither curve nor box with the
  // front edge.
  const auto round = MakeSmart<KQxMeshEdgeSelection>(mesh.node, circle, mesh.path, BBox());
  const struct {
    const char* what;
    SmartPtr<GJxSelection> other;
    bool equal;
  } cases[] = {
      {"the same pick again", EdgeAt({5, 0, 30}), true},
      {"another point of the same edge", EdgeAt({6, 0, 30}), true},
      {"another edge of the same face", EdgeAt({10, 10, 30}), false},
      {"the radius of the same edge", EdgeAt<KQxMeshEdgeArcRadiusSelection>({5, 0, 30}), false},
      {"a curve", round, false},
  };
  // The text of the row is streamed in so that a failure names the pair that was compared.
  for (const auto& c : cases) EXPECT_EQ(front->IsEqual(*c.other), c.equal) << c.what;

  // Empty boxes compare as the origin; other boxes within the resolution.
  EXPECT_TRUE(round->IsEqual(*MakeSmart<KQxMeshEdgeSelection>(mesh.node, circle, mesh.path, BBox())));
  // Centre, radius and normal agree here, so the comparison has to look at the extent of the arc
  // to tell them apart.
  EXPECT_FALSE(round->IsEqual(*MakeSmart<KQxMeshEdgeSelection>(mesh.node, quarter, mesh.path, BBox())));
  // A box holding just the origin equals an empty one. In the next line the box is 0.001 away,
  // which is more than the resolution, and the selections differ.
  EXPECT_TRUE(round->IsEqual(*MakeSmart<KQxMeshEdgeSelection>(mesh.node, circle, mesh.path, BBox({0, 0, 0}))));
  EXPECT_FALSE(round->IsEqual(*MakeSmart<KQxMeshEdgeSelection>(mesh.node, circle, mesh.path, BBox({0, 0, 1e-3}))));
}

TEST_F(MeshEdgeSelections, ACurveIsClassifiedAndMeasured) {
  const OgmEllipArc3d ellipse(OgmPoint3d(5, 5, 30), OgmVector3d(1, 0, 0), OgmVector3d(0, 1, 0), 3, 2);
  const OgmLineSeg3d line(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30));
  // The rows point at curves that live in the test or the fixture, so these must outlast the loop.
  // Circle and quarter share both geometry types and are told apart by the sub type alone.
  const struct {
    const OgmCurve3d* curve;
    OQxGeometryType type;
    Sub sub;
    Geom geom;
  } cases[] = {{&line, OQxGeometryType::kLine, Sub::kLine, Geom::kLine3},
               {&circle, OQxGeometryType::kCircle, Sub::kCircle, Geom::kCircle3},
               {&quarter, OQxGeometryType::kCircle, Sub::kArc, Geom::kCircle3},
               {&ellipse, OQxGeometryType::kEllipse, Sub::kEllipse, Geom::kEllipse3}};
  for (const auto& c : cases) {
    const auto edge = MakeSmart<KQxMeshEdgeSelection>(mesh.node, *c.curve, mesh.path, BBox());
    EXPECT_EQ(edge->GetGeomType(), c.type) << int(c.sub);
    EXPECT_EQ(edge->GetSubType(), c.sub);
    EXPECT_EQ(edge->GetRdGeomType(), c.geom);
    // No pick point was passed to this constructor, so the closest point stays at the origin.
    EXPECT_EQ(edge->ClosestPoint(), OgmPoint3d::kOrigin);
    const auto curve = edge->MakeCurve(c.sub, KQxCurveExtent::kFull, KQxSpace::kLocal);
    ASSERT_TRUE(curve);
    // The straight segment is excused because its full extent is an endless line, unequal to the
    // segment it came from. The quarter arc is not excused: asking for the full extent does not
    // close it into a circle.
    EXPECT_TRUE(curve->isEqualTo(*c.curve) || c.curve == &line) << int(c.sub);
  }
}

TEST_F(MeshEdgeSelections, SeedsThatMakeNoEdgeKeepTheBoxAndGiveNothing) {
  ASSERT_TRUE(mesh.node);
  // A box that matches no edge of the block, so finding its corner again proves that the given box
  // was kept and not replaced.
  const BBox given({1, 2, 3}, {4, 5, 6});
  // The mesh has twelve triangles, so index 999 names none of them and no edge can be found.
  const auto none = MakeSmart<KQxMeshEdgeSelection>(mesh.node, std::vector<uint32_t>{999}, mesh.path,
                                                    OgmPoint3d(5, 0, 30), 1e-3, given);
  EXPECT_FALSE(none->Edge());
  EXPECT_EQ(none->GetBoundingBox().max, given.max);
  EXPECT_EQ(none->GetGeomType(), OQxGeometryType::kUnknown);
  // The main type does not depend on an edge having been found. Code that needs the edge must test
  // Edge() or the curve it gets.
  EXPECT_EQ(none->GetMainType(), Main::kCurve);
  EXPECT_FALSE(none->MakeCurve(Sub::kLine, KQxCurveExtent::kBounded, KQxSpace::kLocal));
  EXPECT_FALSE(none->MakeBody());
  EXPECT_FALSE(none->GetOgmRep());
  // The target still rebuilds into a selection object; it is the edge inside that is null, just as
  // in the original.
  EXPECT_FALSE(Regenerated<KQxMeshEdgeSelection>(*none)->Edge());
  TestView view;
  view.Highlight(*none);
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip), SizeIs(0));
}

TEST_F(MeshEdgeSelections, TheEdgeHighlightDrawsItsCurveInTheSelectionsSpace) {
  ASSERT_TRUE(mesh.node);
  const auto edge = EdgeAt({5, 0, 30});
  TestView view;
  view.Highlight(*edge);
  const auto strips = view.Calls(HWxPrimitive::kLineStrip);
  // Fatal on a mismatch, because strips[0] is read next.
  ASSERT_THAT(strips, SizeIs(1));
  // The x values are left unchecked, so the test does not depend on how many points the edge is
  // drawn with.
  for (const OgmPoint3d& point : strips[0].points) {
    EXPECT_NEAR(point.y, 0, 1e-9);
    EXPECT_NEAR(point.z, 30, 1e-9);
  }
  EXPECT_EQ(strips[0].state.lineStyle.GetPattern(), HWxLineStyle::kSolid);
}

TEST_F(MeshEdgeSelections, TheArcRadiusIsARadiusOnAnArcAndADiameterOnACircle) {
  // The pick at x = 7.5 is brought onto the curve at (7, 5, 30), which is the end of both
  // segments. The circle's segment starts at the opposite side, 5 - 2 = 3, and is 4 long; the
  // quarter's starts at the centre, x = 5, and is 2 long.
  const struct {
    const OgmCircArc3d* arc;
    Sub sub;
    OgmPoint3d from;
  } cases[] = {{&circle, Sub::kCircleRadius, {3, 5, 30}}, {&quarter, Sub::kArcRadius, {5, 5, 30}}};
  for (const auto& c : cases) {
    const auto radius =
        MakeSmart<KQxMeshEdgeArcRadiusSelection>(mesh.node, *c.arc, mesh.path, OgmPoint3d(7.5, 5, 30), BBox());
    EXPECT_EQ(radius->GetMainType(), Main::kCurve);
    EXPECT_EQ(radius->GetSubType(), c.sub);
    EXPECT_EQ(radius->GetRdGeomType(), Geom::kLine3);
    // Whatever sub type is asked for.
    const auto segment = radius->MakeCurve(Sub::kCircle, KQxCurveExtent::kBounded, KQxSpace::kWorld);
    ASSERT_TRUE(segment && segment->as<OgmLineSeg3d>()) << int(c.sub);
    EXPECT_THAT(segment->startPoint(), IsPoint(c.from.x, c.from.y, c.from.z));
    EXPECT_THAT(segment->endPoint(), IsPoint(7, 5, 30));
    // The measured geometry is a line, but the representation handed out is still the arc it
    // belongs to.
    EXPECT_TRUE(radius->GetOgmRep<OgmCircArc3d>());
    EXPECT_TRUE(radius->MakeBody());

    TestView view;
    view.Highlight(*radius);
    const auto lines = view.Calls(HWxPrimitive::kLines);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0].points.front(), IsPoint(c.from.x, c.from.y, c.from.z));
  }
  // A straight edge has no radius.
  const auto straight = EdgeAt<KQxMeshEdgeArcRadiusSelection>({5, 0, 30});
  EXPECT_FALSE(straight->MakeCurve(Sub::kArcRadius, KQxCurveExtent::kBounded, KQxSpace::kLocal));
  // The sub type is reported even though there is no radius, so a null curve is the sign to go by.
  EXPECT_EQ(straight->GetSubType(), Sub::kArcRadius);
}

TEST_F(MeshEdgeSelections, TheCentreOfAnArcIsItsPointAndAStraightEdgeHasTheOrigin) {
  const auto centre =
      MakeSmart<KQxMeshEdgeCenterPointSelection>(mesh.node, quarter, mesh.path, OgmPoint3d(7, 5, 30), BBox());
  // The arc's centre is returned, not the pick point (7, 5, 30), which lies on the arc.
  EXPECT_EQ(centre->MakePoint(KQxSpace::kWorld), OgmPoint3d(5, 5, 30));
  EXPECT_EQ(centre->GetMainType(), Main::kPoint);
  EXPECT_EQ(centre->GetSubType(), Sub::kCenterPoint);
  EXPECT_EQ(centre->GetRdGeomType(), Geom::kPoint3);
  EXPECT_EQ(centre->Classify(), GJxSelection::EClass::kPoint);
  EXPECT_TRUE(centre->MakeBody());
  TestView view;
  view.Highlight(*centre);
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_THAT(markers, SizeIs(1));
  EXPECT_THAT(markers[0].points.front(), IsPoint(5, 5, 30));
  EXPECT_EQ(markers[0].markerSymbol, GJxMarkerStyle::kPlus);

  EXPECT_EQ(EdgeAt<KQxMeshEdgeCenterPointSelection>({5, 0, 30})->MakePoint(KQxSpace::kWorld), OgmPoint3d::kOrigin);
}

TEST_F(MeshEdgeSelections, TheMidPointIsHalfWayAlongTheEdgeOrTheCurve) {
  const OgmLineSeg3d line(OgmPoint3d(0, 0, 30), OgmPoint3d(10, 0, 30));
  // Neither a pick point nor a box is passed. The closest point becomes the middle of the curve,
  // and the box stays empty.
  const auto fromCurve = MakeSmart<KQxMeshEdgeMidPointSelection>(mesh.node, line, mesh.path);
  EXPECT_EQ(fromCurve->ClosestPoint(), OgmPoint3d(5, 0, 30));
  EXPECT_TRUE(fromCurve->GetBoundingBox().IsEmpty());
  EXPECT_THAT(fromCurve->MakePoint(KQxSpace::kWorld), IsPoint(5, 0, 30));
  EXPECT_EQ(fromCurve->GetSubType(), Sub::kMidpoint);
  EXPECT_TRUE(fromCurve->MakeBody());

  // The pick is 1 from the corner and still on the front edge. The result is (5, 0, 30)
  // regardless, as the pick chooses the edge and not the point on it.
  const auto fromSeeds = EdgeAt<KQxMeshEdgeMidPointSelection>({1, 0, 30});
  EXPECT_THAT(fromSeeds->MakePoint(KQxSpace::kLocal), IsPoint(5, 0, 30));
  // Both give the same mid point, yet they differ: one was found from seeds, the other was given
  // its curve.
  EXPECT_FALSE(fromSeeds->IsEqual(*fromCurve));

  fromCurve->SetMarkerStyle(GJxMarkerStyle::kMidpoint);
  TestView view;
  view.Highlight(*fromCurve);
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_THAT(markers, SizeIs(1));
  EXPECT_EQ(markers[0].markerSymbol, GJxMarkerStyle::kMidpoint);
  EXPECT_THAT(markers[0].points.front(), IsPoint(5, 0, 30));
}

TEST_F(MeshEdgeSelections, TheCircleAxisRunsFourRadiiEachSideOfTheCircle) {
  const auto axis =
      MakeSmart<KQxMeshEdgeCircleAxisSelection>(mesh.node, circle, mesh.path, OgmPoint3d(7, 5, 30), BBox());
  EXPECT_EQ(axis->Classify(), GJxSelection::EClass::kCurve);
  EXPECT_TRUE(axis->GetOgmRep<OgmCircArc3d>());
  TestView view;
  view.Highlight(*axis);
  const auto lines = view.Calls(HWxPrimitive::kLines);
  ASSERT_THAT(lines, SizeIs(1));
  // Four times the radius of 2 is 8, so the axis runs from 30 + 8 = 38 down to 30 - 8 = 22.
  EXPECT_THAT(lines[0].points[0], IsPoint(5, 5, 38));
  EXPECT_THAT(lines[0].points[1], IsPoint(5, 5, 22));
  EXPECT_EQ(lines[0].state.lineStyle.GetPattern(), HWxLineStyle::kCenterLine);

  // A straight edge has no axis to draw.
  view.Highlight(*EdgeAt<KQxMeshEdgeCircleAxisSelection>({5, 0, 30}));
  // The same view showed one call before, so Calls reports the latest highlight and does not add
  // up earlier ones.
  EXPECT_THAT(view.Calls(HWxPrimitive::kLines), SizeIs(0));
}

}  // namespace

namespace {

TEST_F(MeshEdgeSelections, WithAnArrowDecoratorTheEdgeShowsWhichWayItRuns) {
  ASSERT_TRUE(mesh.node);
  const auto edge = EdgeAt({5, 0, 30});
  // The decorator has to be attached before the highlight, since it adds to what the selection
  // draws.
  ASSERT_TRUE(KQxSelDecoratorUtil::AddArrowDecorator(edge.Get()));
  TestView view;
  view.Highlight(*edge);
  // The edge, then the shaft of the arrow from its end.
  const auto strips = view.Calls(HWxPrimitive::kLineStrip);
  ASSERT_THAT(strips, SizeIs(2));
  // The edge may run either way along x, so its end is asked of the edge and not written down as a
  // fixed corner.
  const OgmPoint3d end = oqx::edge_end_position(edge->Edge());
  EXPECT_THAT(strips[1].points.front(), IsPoint(end.x, end.y, end.z));
}

}  // namespace
