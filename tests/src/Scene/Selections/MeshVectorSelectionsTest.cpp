/*
 * Tests the selections that give a direction from a mesh: the normal of a face, the run of a
 * straight edge, the axis of a circular edge and the axis of a round face. They are built from
 * seeds, from a given curve or edge, or from mesh data, and then asked for their vector, axis,
 * types and equality. What they draw is checked by highlighting them in a test view and reading
 * the recorded primitives, where the first point of a strip or fan tells the place and direction
 * of an arrow. The face normal and the axis made from mesh data have no direction until it is set.
 */
#include <gmock/gmock.h>

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSelections.h"

namespace {

using Sub = KQxMeasureableSelection::ECurveSubType;
using Main = KQxMeasureableSelection::EMainType;
using Geom = KQxMeasureableSelection::GeomEnum;
using testing::SizeIs;

/// The block as a mesh of twelve triangles, and the mesh data of its top face.
class MeshVectorSelections : public testing::Test {
 protected:
  // The order matters: a facet can only be looked up once the mesh exists, and the face data is
  // made from the facet found.
  MeshVectorSelections() {
    mesh.part.AddBlock();
    mesh.AddMesh();
    top = mesh.FacetFacing({0, 0, 1});
    topData = mesh.FaceMeshData(top, {2, 3, 30});
  }

  // Only the pick point varies, so two normals from here differ in nothing else when they are
  // compared.
  SmartPtr<KQxMeshFaceNormalSelection> NormalAt(const OgmPoint3d& point) const {
    return MakeSmart<KQxMeshFaceNormalSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path, point, 1e-3,
                                                 BBox(), OQxGeometryType::kPlane);
  }

  TestMeshPart mesh;
  uint32_t top = 0;
  OQxMeshData topData;
  // It runs along +x with length 2, so its direction is (1, 0, 0) and its ends are easy to tell
  // apart.
  const OgmLineSeg3d segment{OgmPoint3d(0, 0, 0), OgmPoint3d(2, 0, 0)};
  // It lies in the plane of the top face; the point (7, 5, 30) used as a pick is on it, since 5 +
  // 2 = 7.
  const OgmCircArc3d circle{OgmPoint3d(5, 5, 30), OgmVector3d(0, 0, 1), 2};
};

TEST_F(MeshVectorSelections, EachClassHasItsTypes) {
  const auto normal = NormalAt({2, 3, 30});
  const auto edge = MakeSmart<KQxMeshEdgeVectorSelection>(mesh.node, segment, mesh.path, OgmPoint3d(1, 0, 0), BBox(),
                                                          OQxGeometryType::kLine);
  // The circle keeps its curve types, although the selection is classified as a vector like the
  // others.
  const auto edgeAxis = MakeSmart<KQxMeshEdgeAxisVectorSelection>(mesh.node, circle, mesh.path, OgmPoint3d(7, 5, 30),
                                                                  BBox(), OQxGeometryType::kCircle);
  // The surface type is given by the caller and not derived: the data here is that of the flat
  // top, yet the type passed is a cylinder.
  const auto axis = MakeSmart<KQxMeshAxisVectorSelection>(mesh.node, topData, mesh.path, OgmPoint3d(), BBox(),
                                                          OQxGeometryType::kCylinder);
  // The pointers do not own their selections; the smart pointers above keep them alive through the
  // loop.
  const struct {
    KQxMeshVectorSelectionBase* selection;
    uint32_t id;
    Main main;
    Sub sub;
    Geom geom;
  } cases[] = {{normal.Get(), 601, Main::kSurface, Sub::kFaceNormalPlane, Geom::kPlane},
               {edge.Get(), 600, Main::kVector, Sub::kEdgeVector, Geom::kDirection},
               {edgeAxis.Get(), 594, Main::kCurve, Sub::kCircle, Geom::kCircle3},
               {axis.Get(), 590, Main::kVector, Sub::kFaceNormal, Geom::kDirection}};
  for (const auto& c : cases) {
    // Besides its own id, each of the four answers to 607 and 591.
    EXPECT_TRUE(c.selection->IsKindOf(c.id) && c.selection->IsKindOf(607) && c.selection->IsKindOf(591)) << c.id;
    EXPECT_EQ(c.selection->GetMainType(), c.main) << c.id;
    EXPECT_EQ(c.selection->GetSubType(), c.sub) << c.id;
    EXPECT_EQ(c.selection->GetRdGeomType(), c.geom) << c.id;
    EXPECT_EQ(c.selection->Classify(), GJxSelection::EClass::kVector) << c.id;
    // A direction has no modeler entity, not even the normal that was made from seeds on a real
    // face.
    EXPECT_FALSE(c.selection->GetEntity()) << c.id;
  }
  // Measured as a direction, a face normal is one.
  normal->SetUseVectors(true);
  // SetTypes is called after the flag so that the types are worked out with it: the main type goes
  // from kSurface to kVector and the geometry from kPlane to kDirection.
  normal->SetTypes();
  EXPECT_EQ(normal->GetMainType(), Main::kVector);
  EXPECT_EQ(normal->GetSubType(), Sub::kFaceNormal);
  EXPECT_EQ(normal->GetRdGeomType(), Geom::kDirection);
}

TEST_F(MeshVectorSelections, AFlippedEdgeVectorRunsBackAndDrawsItsArrowAtTheStart) {
  const auto edge = MakeSmart<KQxMeshEdgeVectorSelection>(mesh.node, segment, mesh.path, OgmPoint3d(1, 0, 0), BBox(),
                                                          OQxGeometryType::kLine, KQxMeshDirectionOptions{.flipped = true});
  ASSERT_TRUE(edge->HasVector());
  // The segment runs from x = 0 to x = 2; flipped, its direction is -1 along x.
  EXPECT_THAT(edge->Vector(), IsVector(-1, 0, 0));
  ASSERT_TRUE(edge->Edge());
  // The flip leaves the curve as it is, so the line segment is still available.
  EXPECT_TRUE(edge->GetOgmRep<OgmLineSeg3d>());
  TestView view;
  view.Highlight(*edge);
  const auto strips = view.Calls(HWxPrimitive::kLineStrip);
  // The count is asserted before the strips are indexed. The second strip is the arrow: it starts
  // at (0, 0, 0) and goes on to negative x, away from the segment.
  ASSERT_THAT(strips, SizeIs(2));
  EXPECT_THAT(strips[1].points[0], IsPoint(0, 0, 0));
  EXPECT_LT(strips[1].points[1].x, 0);

  // Unflipped, from the start to the end, and the arrow at the end.
  const auto ahead = MakeSmart<KQxMeshEdgeVectorSelection>(mesh.node, segment, mesh.path, OgmPoint3d(1, 0, 0),
                                                           BBox(), OQxGeometryType::kLine);
  EXPECT_THAT(ahead->Vector(), IsVector(1, 0, 0));
  view.Highlight(*ahead);
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip)[1].points[0], IsPoint(2, 0, 0));
  // The flag is the glyph's: on the same curve both are one edge vector.
  EXPECT_TRUE(ahead->IsEqual(*edge));

  // A curve that is not straight gives no direction, and is not drawn as one.
  const auto round = MakeSmart<KQxMeshEdgeVectorSelection>(mesh.node, circle, mesh.path, OgmPoint3d(7, 5, 30),
                                                           BBox(), OQxGeometryType::kCircle);
  EXPECT_FALSE(round->HasVector());
  view.Highlight(*round);
  // The same view has drawn two edges before, so a count of zero also relies on Highlight starting
  // from an empty record.
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip), SizeIs(0));
}

TEST_F(MeshVectorSelections, TheEdgeOfAFitIsHeldAndComparedByTheEdgeVector) {
  ASSERT_TRUE(mesh.node);
  // The pick is the middle of the top edge at y = 0, which runs from (0, 0, 30) to (10, 0, 30), so
  // the fit has one nearest edge, parallel to x.
  const auto fitted = MakeSmart<KQxMeshEdgeSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path,
                                                      OgmPoint3d(5, 0, 30), 1e-3, BBox());
  const OQxEDGE edge = fitted->Edge();
  ASSERT_TRUE(edge);
  const auto vector = [&](const OQxEDGE& with) {
    return MakeSmart<KQxMeshEdgeVectorSelection>(mesh.node, with, std::vector<uint32_t>{top}, mesh.path,
                                                 OgmPoint3d(5, 0, 30), 1e-3, BBox(), OQxGeometryType::kLine);
  };
  const auto along = vector(edge);
  ASSERT_TRUE(along->HasVector());
  // Only the size is checked, as the edge may run either way along x.
  EXPECT_NEAR(std::abs(along->Vector().x), 1, 1e-9);
  EXPECT_EQ(along->Edge(), edge);
  // The same fit gives the same edge again; another edge of the same facets is another direction.
  EXPECT_TRUE(along->IsEqual(*vector(fitted->Edge())));
  // This pick is the middle of the edge at x = 10, which runs along y.
  const auto other = MakeSmart<KQxMeshEdgeSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path,
                                                     OgmPoint3d(10, 10, 30), 1e-3, BBox());
  ASSERT_TRUE(other->Edge());
  EXPECT_FALSE(along->IsEqual(*vector(other->Edge())));
  // Without an edge or a curve there is none, and no direction.
  EXPECT_FALSE(vector({})->Edge());
  EXPECT_FALSE(vector({})->HasVector());
}

TEST_F(MeshVectorSelections, AFaceNormalComparesItsPickPointWithinAHundredthOfAMicron) {
  const auto normal = NormalAt({2, 3, 30});
  // The two offsets enclose the limit: a shift of 5e-9 still counts as the same point, and one of
  // 2e-8 does not. Doubles near 30 are spaced about 4e-15 apart, so neither shift is lost in
  // rounding.
  EXPECT_TRUE(normal->IsEqual(*NormalAt({2, 3, 30 + 5e-9})));
  EXPECT_FALSE(normal->IsEqual(*NormalAt({2, 3, 30 + 2e-8})));
  // The pick point is the same, but the seed lies on the face towards +x, so the point alone does
  // not make two normals equal.
  EXPECT_FALSE(normal->IsEqual(*MakeSmart<KQxMeshFaceNormalSelection>(
      mesh.node, std::vector<uint32_t>{mesh.FacetFacing({1, 0, 0})}, mesh.path, OgmPoint3d(2, 3, 30), 1e-3, BBox(),
      OQxGeometryType::kPlane)));
  // The constructor with seeds takes no centre, and the value read is then the origin.
  EXPECT_EQ(normal->GetCenter(), OgmPoint3d::kOrigin);

  // The centre (5, 10, 30) is the middle of the 10 by 20 top, chosen apart from the pick point so
  // that the drawing can show which of the two it uses.
  const auto withData = MakeSmart<KQxMeshFaceNormalSelection>(mesh.node, topData, mesh.path, OgmPoint3d(2, 3, 30),
                                                              BBox(), OgmPoint3d(5, 10, 30), OQxGeometryType::kPlane);
  EXPECT_EQ(withData->GetCenter(), OgmPoint3d(5, 10, 30));
  // Mesh data alone gives no direction, although it describes a flat face; the caller has to set
  // it.
  EXPECT_FALSE(withData->HasVector());
  withData->SetVector({0, 0, 1});
  EXPECT_TRUE(withData->HasVector());
  EXPECT_EQ(withData->GetNormal(), OgmVector3d(0, 0, 1));

  TestView view;
  view.Highlight(*withData);
  const auto strips = view.Calls(HWxPrimitive::kLineStrip);
  ASSERT_THAT(strips, SizeIs(1));
  // The arrow starts at the pick point and not at the centre, and rises along the vector that was
  // set.
  EXPECT_THAT(strips[0].points[0], IsPoint(2, 3, 30));
  EXPECT_GT(strips[0].points[1].z, 30);
}

TEST_F(MeshVectorSelections, AnEmptyBoxBecomesThatOfThePickPoint) {
  const auto at = [&](const OgmPoint3d& point, const BBox& box) {
    return MakeSmart<KQxMeshFaceNormalSelection>(mesh.node, topData, mesh.path, point, box, OgmPoint3d(),
                                                 OQxGeometryType::kPlane);
  };
  // The box shrinks to a single point, with equal corners, so that the selection still has a
  // place.
  EXPECT_EQ(at({1, 2, 3}, BBox())->BoundingBox().min, OgmPoint3d(1, 2, 3));
  EXPECT_EQ(at({1, 2, 3}, BBox())->BoundingBox().max, OgmPoint3d(1, 2, 3));
  // A box that is not empty is kept, and the pick point has no effect on it.
  EXPECT_EQ(at({1, 2, 3}, BBox({0, 0, 0}, {4, 4, 4}))->BoundingBox().max, OgmPoint3d(4, 4, 4));
  // The origin is the exception: a pick there leaves the box empty, so callers have to expect an
  // empty box.
  EXPECT_TRUE(at({0, 0, 0}, BBox())->BoundingBox().IsEmpty());
}

TEST_F(MeshVectorSelections, TheRotationFlagsAreSetTogether) {
  const auto normal = NormalAt({2, 3, 30});
  normal->ReverseRotation(true);
  EXPECT_TRUE(normal->IsRotationReversed());
  // The second argument overwrites the reversed flag set just before, so ShowRotation has to come
  // before ReverseRotation when both are wanted.
  normal->ShowRotation(true, false);
  EXPECT_TRUE(normal->IsRotationShown());
  EXPECT_FALSE(normal->IsRotationReversed());
  normal->Flip(true);
  normal->SetMidPlane(true);
  EXPECT_TRUE(normal->IsFlipped() && normal->GetMidPlane());
}

TEST_F(MeshVectorSelections, TheAxisOfACircleIsItsNormalThroughItsCentre) {
  // The curve and the flip vary; the type stays kCircle, even for a curve that is no circle.
  const auto axis = [&](const OgmCurve3d& curve, bool flipped) {
    return MakeSmart<KQxMeshEdgeAxisVectorSelection>(mesh.node, curve, mesh.path, OgmPoint3d(7, 5, 30), BBox(),
                                                     OQxGeometryType::kCircle,
                                                     KQxMeshDirectionOptions{.flipped = flipped});
  };
  const auto round = axis(circle, false);
  OgmPoint3d centre;
  OgmVector3d normal;
  ASSERT_TRUE(round->GetAxis(centre, normal));
  EXPECT_THAT(centre, IsPoint(5, 5, 30));
  EXPECT_THAT(normal, IsVector(0, 0, 1));
  EXPECT_TRUE(round->GetOgmRep<OgmCircArc3d>());
  const auto arc = round->MakeCurve(Sub::kCircle, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(arc && arc->as<OgmCircArc3d>());
  EXPECT_THAT(arc->as<OgmCircArc3d>()->normal(), IsVector(0, 0, 1));
  // The curve is only made as the kind it is: asking a circle for a line gives null.
  EXPECT_FALSE(round->MakeCurve(Sub::kLine, KQxCurveExtent::kBounded, KQxSpace::kWorld));

  const auto back = axis(circle, true);
  // A flipped axis turns the normal of the circle it hands out, from (0, 0, 1) to (0, 0, -1).
  EXPECT_THAT(back->MakeCurve(Sub::kCircle, KQxCurveExtent::kBounded, KQxSpace::kWorld)->as<OgmCircArc3d>()->normal(),
              IsVector(0, 0, -1));
  // Unlike for an edge vector, the flip counts here, so two axes of one circle with opposite
  // directions are different.
  EXPECT_FALSE(round->IsEqual(*back));
  EXPECT_TRUE(round->IsEqual(*axis(circle, false)));

  TestView view;
  view.Highlight(*round);
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip), testing::Not(SizeIs(0)));

  // A straight edge has no axis.
  const auto straight = axis(segment, false);
  // The axis depends on the curve and not on the type passed in, which says kCircle here too.
  EXPECT_FALSE(straight->GetAxis(centre, normal));
  EXPECT_FALSE(straight->GetOgmRep());
}

TEST_F(MeshVectorSelections, TheAxisOfAnEdgeIsDrawnTheWayTheEdgeRuns) {
  mesh.part.AddHole();
  // The rims of the hole, as the loops of the block's faces run along them: one way round on one, the other way on
  // the other.
  std::vector<OQxEDGE> rims;
  // The edges are taken from the loops because each loop gives an edge with its own orientation,
  // and that is what this test is about.
  for (const OQxLOOP& loop : oqx::get_all_loops(mesh.part.Shape()))
    for (const OQxEDGE& edge : oqx::get_all_edges(oqx::loop_to_wire(loop)))
      if (oqx::is_CircularEdge(edge)) rims.push_back(edge);
  // An empty list would skip the loop below and check nothing.
  ASSERT_THAT(rims, testing::Not(SizeIs(0)));
  bool someReversed = false;
  for (const OQxEDGE& rim : rims) {
    const double z = oqx::edge_start_position(rim).z;
    someReversed = someReversed || oqx::is_ReverseEdge(rim);
    const auto axis = MakeSmart<KQxMeshEdgeAxisVectorSelection>(mesh.node, rim, std::vector<uint32_t>{top}, mesh.path,
                                                                OgmPoint3d(7, 10, z), 1e-3, BBox(),
                                                                OQxGeometryType::kCircle);
    OgmPoint3d centre;
    OgmVector3d normal;
    ASSERT_TRUE(axis->GetAxis(centre, normal));
    // GetAxis reports the normal without regard to the orientation of the edge, so for a reversed
    // edge the expected drawing direction is its opposite.
    const OgmVector3d along = oqx::is_ReverseEdge(rim) ? -normal : normal;
    TestView view;
    view.Highlight(*axis);
    const auto fans = view.Calls(HWxPrimitive::kTriangleFan);
    ASSERT_THAT(fans, SizeIs(1)) << z;
    // The product is positive if the fan's first point lies from the block's middle, (5, 10, 15),
    // towards the expected direction. With (0, 0, 1) its z must be above 15, with (0, 0, -1) below
    // 15.
    EXPECT_GT((fans.front().points.front() - OgmPoint3d(5, 10, 15)).dotProduct(along), 0) << z;
  }
  // Without a reversed rim the sign would never be turned, and the loop would pass without testing
  // it.
  EXPECT_TRUE(someReversed);
}

TEST_F(MeshVectorSelections, AnAxisDirectionIsSetWithItsAxisAndDrawnOnlyForRoundFaces) {
  const auto axis = [&](OQxGeometryType type) {
    return MakeSmart<KQxMeshAxisVectorSelection>(mesh.node, topData, mesh.path, OgmPoint3d(), BBox(), type,
                                                 KQxMeshDirectionOptions{.midPlane = true});
  };
  const auto cylinder = axis(OQxGeometryType::kCylinder);
  // The option asks for a mid plane, but this class does not take it over.
  EXPECT_FALSE(cylinder->GetMidPlane());
  OgmPoint3d point;
  OgmVector3d direction;
  // The cylinder type alone gives no axis; it has to be set first.
  EXPECT_FALSE(cylinder->GetAxis(point, direction));
  // One call sets both the axis and the vector, so the two cannot disagree.
  cylinder->SetAxis({5, 10, 0}, {0, 0, 1});
  ASSERT_TRUE(cylinder->GetAxis(point, direction));
  EXPECT_EQ(point, OgmPoint3d(5, 10, 0));
  EXPECT_TRUE(cylinder->HasVector());
  EXPECT_EQ(cylinder->Vector(), OgmVector3d(0, 0, 1));
  // The other selection has no axis set, so equality does not depend on the axis.
  EXPECT_TRUE(cylinder->IsEqual(*axis(OQxGeometryType::kCylinder)));

  TestView view;
  view.Highlight(*cylinder);
  EXPECT_THAT(view.Calls(HWxPrimitive::kLineStrip), testing::Not(SizeIs(0)));
  const auto sphere = axis(OQxGeometryType::kSphere);
  // The axis is set as for the cylinder, so it is the surface type alone that keeps the sphere
  // from being drawn.
  sphere->SetAxis({5, 10, 0}, {0, 0, 1});
  view.Highlight(*sphere);
  EXPECT_TRUE(view.target.Calls(HWxPrimitive::kLineStrip).empty());
  EXPECT_TRUE(view.target.Calls(HWxPrimitive::kTriangles).empty());
}

}  // namespace
