/*
 * Checks the selections that stand for an axis, a centre or a single facet of a mesh, and the face
 * selection they are related to. On the block, the mesh data of the flat top is paired with an
 * axis, centre or surface of the test's choosing, so the answers show what the selection takes
 * from its arguments. The cylinder fixture goes the other way and passes just a seed facet, so
 * that shape, axis and rim have to be found from the mesh. What gets drawn is read back from a
 * TestView after each highlight.
 */
#include <gmock/gmock.h>

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacetSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestMeshBlock.h"
#include "tests/Support/TestSelections.h"

namespace {

using Sub = KQxMeasureableSelection::ECurveSubType;
using Main = KQxMeasureableSelection::EMainType;
using Geom = KQxMeasureableSelection::GeomEnum;
using testing::SizeIs;

/// The block as a mesh of twelve triangles, and the mesh data of its top face.
class MeshFacePointSelections : public testing::Test {
 protected:
  // The order matters: the mesh is made from the block, top is looked up in the mesh, and topData
  // is gathered from top. The point (2, 3, 30) lies on the top face and serves as the pick point
  // in the helpers too.
  MeshFacePointSelections() {
    mesh.part.AddBlock();
    mesh.AddMesh();
    top = mesh.FacetFacing({0, 0, 1});
    topData = mesh.FaceMeshData(top, {2, 3, 30});
  }

  // The type is passed separately from the mesh data, which is that of a plane. It decides whether
  // the given axis counts, so a test can switch the axis off by passing a sphere. The box is that
  // of the whole block and sets how long the axis body is.
  SmartPtr<KQxMeshAxisSelection> AxisAlong(const OgmVector3d& direction, const OgmPoint3d& point,
                                           OQxGeometryType type = OQxGeometryType::kCylinder) const {
    return MakeSmart<KQxMeshAxisSelection>(mesh.node, topData, mesh.path, OgmPoint3d(2, 3, 30), OgmPoint3d(),
                                           OgmVector3d(), BBox({0, 0, 0}, {10, 20, 30}), direction, point, type);
  }
  // Works like AxisAlong with a centre in place of the axis, but the box is left empty, as these
  // tests do not measure by it.
  SmartPtr<KQxMeshCenterPointSelection> CentreAt(const OgmPoint3d& centre,
                                                 OQxGeometryType type = OQxGeometryType::kSphere) const {
    return MakeSmart<KQxMeshCenterPointSelection>(mesh.node, topData, mesh.path, OgmPoint3d(2, 3, 30), OgmPoint3d(),
                                                  OgmVector3d(), BBox(), centre, type);
  }

  TestMeshPart mesh;
  uint32_t top = 0;
  OQxMeshData topData;
};

TEST_F(MeshFacePointSelections, AnAxisGivenWithMeshDataIsMeasuredAsItsLine) {
  ASSERT_TRUE(mesh.node);
  const auto axis = AxisAlong({0, 0, 1}, {5, 10, 0});
  EXPECT_EQ(axis->GetMainType(), Main::kCurve);
  EXPECT_EQ(axis->GetSubType(), Sub::kAxis);
  EXPECT_EQ(axis->GetRdGeomType(), Geom::kLine3);
  EXPECT_EQ(axis->Classify(), GJxSelection::EClass::kCurve);
  EXPECT_TRUE(axis->IsKindOf(589) && axis->IsKindOf(603) && axis->IsKindOf(591));
  EXPECT_EQ(axis->GetGeomType(), OQxGeometryType::kCylinder);
  EXPECT_TRUE(axis->IsPrivateFlagOn(GJxSelection::kTwoPasses));
  const auto line = axis->MakeCurve(Sub::kAxis, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(line && line->as<OgmLine3d>());
  // Even the bounded extent gives an endless line: z = -50 is far below the box, which spans 0 to
  // 30.
  EXPECT_TRUE(line->isOn({5, 10, -50}));
  // The curve is handed out under the sub type kAxis; asking for kLine gives null although the
  // geometry is a line.
  EXPECT_FALSE(axis->MakeCurve(Sub::kLine, KQxCurveExtent::kBounded, KQxSpace::kWorld));
  EXPECT_EQ(axis->MakePoint(KQxSpace::kWorld), OgmPoint3d::kOrigin);
  // The body is the stretch of the axis that the box covers.
  const OQxBODY body = axis->MakeBody();
  ASSERT_TRUE(body);
  EXPECT_THAT(oqx::get_entity_box(body).min, IsPoint(5, 10, 0));
  EXPECT_THAT(oqx::get_entity_box(body).max, IsPoint(5, 10, 30));
}

TEST_F(MeshFacePointSelections, AxesCompareTheirAxesThenTheirFaces) {
  ASSERT_TRUE(mesh.node);
  const auto axis = AxisAlong({0, 0, 1}, {5, 10, 0});
  // Axes are compared exactly, not within a tolerance and not as endless lines. A shift of 1e-12
  // along the axis itself makes them unequal, and so does the reversed direction, though both
  // describe the same line in space.
  const struct {
    const char* what;
    SmartPtr<GJxSelection> other;
    bool equal;
  } cases[] = {
      {"the same axis", AxisAlong({0, 0, 1}, {5, 10, 0}), true},
      {"another point", AxisAlong({0, 0, 1}, {5, 10, 1e-12}), false},
      {"another direction", AxisAlong({0, 0, -1}, {5, 10, 0}), false},
      {"no axis", AxisAlong({0, 0, 1}, {5, 10, 0}, OQxGeometryType::kSphere), false},
      {"a centre", CentreAt({5, 10, 0}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(axis->IsEqual(*c.other), c.equal) << c.what;
}

TEST_F(MeshFacePointSelections, TheAxisIsDrawnAcrossTheBodyAndAQuarterBeyond) {
  ASSERT_TRUE(mesh.node);
  TestView view;
  view.Highlight(*AxisAlong({0, 0, 1}, {5, 10, 0}));
  const auto lines = view.Calls(HWxPrimitive::kLines);
  ASSERT_THAT(lines, SizeIs(1));
  // The block is 30 high and a quarter of that is 7.5, so the axis runs from 0 - 7.5 to 30 + 7.5.
  EXPECT_THAT(lines[0].points[0], IsPoint(5, 10, -7.5));
  EXPECT_THAT(lines[0].points[1], IsPoint(5, 10, 37.5));
  EXPECT_EQ(lines[0].state.lineStyle.GetPattern(), HWxLineStyle::kCenterLine);
  // The triangles are drawn in the same highlight, in one call besides the axis.
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangles), SizeIs(1));

  // A sphere has no axis to draw.
  view.Highlight(*AxisAlong({0, 0, 1}, {5, 10, 0}, OQxGeometryType::kSphere));
  EXPECT_THAT(view.Calls(HWxPrimitive::kLines), SizeIs(0));
}

TEST_F(MeshFacePointSelections, APlanarFaceFittedFromSeedsHasNoAxis) {
  ASSERT_TRUE(mesh.node);
  // This constructor is given no axis and no type, so both depend on the face fitted from the
  // seed.
  const auto axis = MakeSmart<KQxMeshAxisSelection>(mesh.node, std::vector<uint32_t>{top}, mesh.path,
                                                    OgmPoint3d(2, 3, 30), 1e-3, OgmPoint3d(), OgmVector3d(), BBox());
  EXPECT_EQ(axis->GetGeomType(), OQxGeometryType::kPlane);
  // Being an axis selection does not guarantee an axis. On a plane both the curve and the body are
  // null, and callers have to check for that.
  EXPECT_FALSE(axis->MakeCurve(Sub::kAxis, KQxCurveExtent::kBounded, KQxSpace::kWorld));
  EXPECT_FALSE(axis->MakeBody());
  EXPECT_TRUE(axis->IsPlanarFace());
}

TEST_F(MeshFacePointSelections, ACentreIsMeasuredAndDrawnAsAMarker) {
  ASSERT_TRUE(mesh.node);
  // The point is the middle of the block, away from the top face, so getting it back shows that it
  // comes from the argument and not from the mesh data.
  const auto centre = CentreAt({5, 10, 15});
  EXPECT_EQ(centre->MakePoint(KQxSpace::kWorld), OgmPoint3d(5, 10, 15));
  EXPECT_EQ(centre->GetMainType(), Main::kPoint);
  EXPECT_EQ(centre->GetSubType(), Sub::kCenterPoint);
  EXPECT_EQ(centre->GetRdGeomType(), Geom::kPoint3);
  EXPECT_EQ(centre->Classify(), GJxSelection::EClass::kPoint);
  EXPECT_TRUE(centre->IsKindOf(592) && centre->IsKindOf(603));
  EXPECT_TRUE(centre->IsEqual(*CentreAt({5, 10, 15})));
  EXPECT_FALSE(centre->IsEqual(*CentreAt({5, 10, 16})));
  // The centre is the same, but a cylinder type does not count as having one, so the type alone
  // breaks equality.
  EXPECT_FALSE(centre->IsEqual(*CentreAt({5, 10, 15}, OQxGeometryType::kCylinder)));

  TestView view;
  view.Highlight(*centre);
  const auto markers = view.Calls(HWxPrimitive::kMarkers);
  ASSERT_THAT(markers, SizeIs(1));
  EXPECT_THAT(markers[0].points.front(), IsPoint(5, 10, 15));
  EXPECT_EQ(markers[0].markerSymbol, GJxMarkerStyle::kPlus);

  // A plane has no centre, and an unclassified face draws none.
  EXPECT_EQ(CentreAt({5, 10, 15}, OQxGeometryType::kPlane)->MakePoint(KQxSpace::kWorld), OgmPoint3d(5, 10, 15));
  // The answer depends on the type: a plane hands back the given point as a sphere does, while a
  // cylinder answers the origin.
  EXPECT_EQ(CentreAt({5, 10, 15}, OQxGeometryType::kCylinder)->MakePoint(KQxSpace::kWorld), OgmPoint3d::kOrigin);
  view.Highlight(*CentreAt({5, 10, 15}, OQxGeometryType::kUnknown));
  EXPECT_THAT(view.Calls(HWxPrimitive::kMarkers), SizeIs(0));
}

TEST_F(MeshFacePointSelections, AFacetPickBoundsItsRayByTheViewVolume) {
  ASSERT_TRUE(mesh.node);
  GJxSelectionContextBase context({OgmPoint3d(2, 3, 100), OgmVector3d(0, 0, -1)}, 0.5);
  HWxWorldCamera& camera = context.GraphicsContext()->GetCamera();
  // Places the node 10 higher than its own coordinates, so world z = 100 is 90 in the node.
  // Without a shift the test could not tell the two spaces apart.
  const OgmMatrix3d shifted = OgmMatrix3d::translation({0, 0, 10});
  // Builds a new selection on each call with the same arguments, so the camera is the one thing
  // that changes between picks. It has to be set up before the call.
  const auto pick = [&] {
    return MakeSmart<KQxMeshFacetSelection>(&context, shifted, mesh.node, std::vector<uint32_t>{top}, mesh.path,
                                            OgmPoint3d(2, 3, 30), OgmPoint3d(2, 3, 100), OgmVector3d(0, 0, -1),
                                            BBox());
  };

  // Parallel, with no depth: a short stretch about the pick point, in the space of the node.
  camera.SetDepthLimits(-5, -5);
  const auto flat = pick();
  EXPECT_FALSE(flat->IsPerspective());
  // The stretch is centred on z = 90, the pick point in node space, and reaches 0.222 to either
  // side.
  EXPECT_THAT(flat->GetBoundedRay().startPoint(), IsPoint(2, 3, 90.222));
  EXPECT_THAT(flat->GetBoundedRay().endPoint(), IsPoint(2, 3, 89.778));
  EXPECT_EQ(flat->GetEyePoint(), flat->GetBoundedRay().startPoint());
  // In a parallel view the tolerance is the context's own, however far away the point is.
  EXPECT_DOUBLE_EQ(flat->GetSelTolerance({0, 0, -1000}), context.GetSelectionTol());

  // In perspective the ray starts at the pick point and the tolerance grows away from the eye.
  camera.SetProjection(HWxWorldCamera::kPerspective);
  camera.SetPosition({2, 3, 200});
  camera.SetDepthLimits(-1, -11);
  const auto deep = pick();
  EXPECT_TRUE(deep->IsPerspective());
  // The start is again 100 - 10 = 90, this time without a stretch in front of it, and the end lies
  // 20 further along the ray.
  EXPECT_THAT(deep->GetBoundedRay().startPoint(), IsPoint(2, 3, 90));
  EXPECT_THAT(deep->GetBoundedRay().endPoint(), IsPoint(2, 3, 70));
  // The eye is the camera position brought into the node's space, 200 - 10 = 190. In the parallel
  // view it was the start of the ray.
  EXPECT_THAT(deep->GetEyePoint(), IsPoint(2, 3, 190));
  deep->SetSelTolerance(0.5);
  // The eye is 100 from the start of the ray at z = 90 and 200 from z = -10. Twice the distance
  // doubles the tolerance of 0.5 to 1.0.
  EXPECT_DOUBLE_EQ(deep->GetSelTolerance({2, 3, -10}), 1.0);
}

TEST_F(MeshFacePointSelections, FacetsCompareTheirFirstSeedAndDrawTheirTriangles) {
  ASSERT_TRUE(mesh.node);
  // Passes no context, so these selections have no camera to read: the eye stays at the origin and
  // the view counts as parallel.
  const auto facet = [&](std::vector<uint32_t> seeds) {
    return MakeSmart<KQxMeshFacetSelection>(nullptr, OgmMatrix3d(), mesh.node, std::move(seeds), mesh.path,
                                            OgmPoint3d(), OgmPoint3d(), OgmVector3d(), BBox({1, 1, 1}));
  };
  const auto one = facet({top});
  EXPECT_EQ(one->GetTriangleIndexId(), top);
  // With no seeds the index is the largest 32-bit value, not 0, since 0 is a valid triangle. Two
  // selections without seeds are therefore equal.
  EXPECT_EQ(facet({})->GetTriangleIndexId(), 0xFFFFFFFFu);
  // The second seed is ignored. The next line relies on top not being triangle 0.
  EXPECT_TRUE(one->IsEqual(*facet({top, 0})));
  EXPECT_FALSE(one->IsEqual(*facet({0})));
  EXPECT_TRUE(facet({})->IsEqual(*facet({})));
  EXPECT_TRUE(one->IsKindOf(604) && one->IsKindOf(591));
  EXPECT_FALSE(one->GetEntity());
  EXPECT_EQ(one->BoundingBox().max, OgmPoint3d(1, 1, 1));
  EXPECT_EQ(one->GetTol(), 10 * oqx::get_resabs());
  EXPECT_EQ(one->GetEyePoint(), OgmPoint3d::kOrigin);
  EXPECT_FALSE(one->IsPerspective());

  // Under the cursor it shows its three sides too.
  TestView view;
  view.Highlight(*one);
  ASSERT_THAT(view.Calls(HWxPrimitive::kTriangles), SizeIs(1));
  EXPECT_THAT(view.Calls(HWxPrimitive::kTriangles)[0].points, SizeIs(3));
  ASSERT_THAT(view.Calls(HWxPrimitive::kLines), SizeIs(1));
  // Three sides with two end points each make six points.
  EXPECT_THAT(view.Calls(HWxPrimitive::kLines)[0].points, SizeIs(6));
  // Once selected, the facet no longer draws its sides.
  one->SetIsSelected(true);
  view.Highlight(*one);
  EXPECT_THAT(view.Calls(HWxPrimitive::kLines), SizeIs(0));
}

}  // namespace

namespace {

/// A cylinder of radius 5 and height 10 on the origin, as a mesh.
class MeshCylinderPicks : public testing::Test {
 protected:
  MeshCylinderPicks() {
    mesh.part.AddCylinder(5, 10);
    mesh.AddMesh(0.05);
    // Faces along x, so the facet is on the curved side and not on a flat end, whose normals run
    // along z.
    side = mesh.FacetFacing({1, 0, 0});
  }

  TestMeshPart mesh;
  uint32_t side = 0;
};

TEST_F(MeshCylinderPicks, ASideFacetGivesTheCylinderItsAxisAndItsRim) {
  ASSERT_TRUE(mesh.node);
  const std::vector<uint32_t> seeds{side};
  // The ray starts outside at x = 20 and runs towards the side, meeting it at x = 5.
  const auto face = MakeSmart<KQxMeshFaceSelection>(mesh.node, seeds, mesh.path, OgmPoint3d(5, 0, 5), 1e-3,
                                                    OgmPoint3d(20, 0, 5), OgmVector3d(-1, 0, 0), BBox());
  EXPECT_EQ(face->GetGeomType(), OQxGeometryType::kCylinder);
  EXPECT_EQ(face->GetSubType(), Sub::kCylinder);
  OgmPoint3d point;
  OgmVector3d direction;
  ASSERT_TRUE(face->GetAxis(point, direction));
  // The fitted axis may point up or down, so the sign is dropped. Its point may sit at any height
  // for the same reason, and the next check looks at x and y alone.
  EXPECT_GT(std::abs(direction.z), 1 - 1e-9);
  EXPECT_NEAR(std::hypot(point.x, point.y), 0, 1e-3);

  const auto axis = MakeSmart<KQxMeshAxisSelection>(mesh.node, seeds, mesh.path, OgmPoint3d(5, 0, 5), 1e-3,
                                                    OgmPoint3d(), OgmVector3d(), BBox());
  const auto line = axis->MakeCurve(Sub::kAxis, KQxCurveExtent::kFull, KQxSpace::kWorld);
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->distanceTo({0, 0, 100}), 0, 1e-3);
  TestView view;
  view.Highlight(*axis);
  const auto lines = view.Calls(HWxPrimitive::kLines);
  ASSERT_THAT(lines, SizeIs(1));
  // A quarter of the height of 10 reaches 2.5 below the base at z = 0. The smaller of the two ends
  // is taken because the axis may run either way.
  EXPECT_NEAR(std::min(lines[0].points[0].z, lines[0].points[1].z), -2.5, 1e-3);

  // Picked near the top, the edge is the rim, and its radius there a diameter.
  const auto rim = MakeSmart<KQxMeshEdgeSelection>(mesh.node, seeds, mesh.path, OgmPoint3d(5, 0, 9.9), 1e-3, BBox());
  EXPECT_EQ(rim->GetGeomType(), OQxGeometryType::kCircle);
  EXPECT_EQ(rim->GetSubType(), Sub::kCircle);
  const auto diameter = MakeSmart<KQxMeshEdgeArcRadiusSelection>(mesh.node, seeds, mesh.path, OgmPoint3d(5, 0, 9.9),
                                                                 1e-3, BBox());
  const auto across = diameter->MakeCurve(Sub::kCircleRadius, KQxCurveExtent::kBounded, KQxSpace::kWorld);
  ASSERT_TRUE(across);
  // The rim is a closed circle, so the segment crosses it from side to side: 2 x 5 = 10.
  EXPECT_NEAR(across->length(), 10, 1e-3);
  EXPECT_EQ(diameter->GetSubType(), Sub::kCircleRadius);
  const auto centre = MakeSmart<KQxMeshEdgeCenterPointSelection>(mesh.node, seeds, mesh.path, OgmPoint3d(5, 0, 9.9),
                                                                 1e-3, BBox());
  EXPECT_NEAR(centre->MakePoint(KQxSpace::kWorld).distanceTo({0, 0, 10}), 0, 1e-3);
}

}  // namespace

namespace {

TEST_F(MeshFacePointSelections, AFaceMadeWithASurfaceTakesItsKindAndKeepsOnlyAnalyticOnes) {
  ASSERT_TRUE(mesh.node);
  const OgmPlane plane({0, 0, 30}, OgmVector3d::kZAxis);
  const OgmCylinder cylinder(5, {5, 10, 0}, OgmVector3d::kZAxis);
  const OgmSphere sphere(3, {5, 10, 15});
  const OgmTorus torus(6, 1, {5, 10, 15}, OgmVector3d::kZAxis);
  // Each surface is paired with the flat top's mesh data, so the kind reported must come from the
  // surface. A plane has a normal and a centre, a cylinder an axis, a sphere a centre; the torus
  // comes out as unknown with none of the three.
  const struct {
    const OgmSurface* surface;
    OQxGeometryType type;
    bool normal, axis, centre, kept;
  } cases[] = {{&plane, OQxGeometryType::kPlane, true, false, true, true},
               {&cylinder, OQxGeometryType::kCylinder, false, true, false, true},
               {&sphere, OQxGeometryType::kSphere, false, false, true, true},
               {&torus, OQxGeometryType::kUnknown, false, false, false, false}};
  for (const auto& c : cases) {
    const auto face = MakeSmart<KQxMeshFaceSelection>(mesh.node, topData, c.surface, mesh.path, OgmPoint3d(2, 3, 30),
                                                      OgmPoint3d(2, 3, 40), OgmVector3d(0, 0, -1), BBox());
    OgmPoint3d point;
    OgmVector3d direction;
    EXPECT_EQ(face->GetGeomType(), c.type) << int(c.type);
    EXPECT_EQ(face->GetNormal(direction), c.normal) << int(c.type);
    EXPECT_EQ(face->GetAxis(point, direction), c.axis) << int(c.type);
    EXPECT_EQ(face->GetCenter(point), c.centre) << int(c.type);
    const auto rep = face->AllocOgmRep();
    // The null test comes first because the face may return no representation. A missing one and a
    // different one both count as not kept.
    EXPECT_EQ(rep && *rep == *c.surface, c.kept) << int(c.type);
    EXPECT_TRUE(face->IsPrivateFlagOn(GJxSelection::kTwoPasses));
  }
  // A torus is answered for by the fitted face, here the plane of the top.
  const auto fromTorus = MakeSmart<KQxMeshFaceSelection>(mesh.node, topData, &torus, mesh.path, OgmPoint3d(2, 3, 30),
                                                         OgmPoint3d(2, 3, 40), OgmVector3d(0, 0, -1), BBox());
  // The cast gives null for a surface of another class, so the assertion below also checks that a
  // plane was returned.
  const auto surface = OgmCast<OgmPlane>(fromTorus->AllocOgmSurface());
  ASSERT_TRUE(surface);
  EXPECT_THAT(surface->normal(), IsVector(0, 0, 1));
}

}  // namespace
