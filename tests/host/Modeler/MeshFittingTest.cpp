/*
 * Checks the fitting of planes, straight edges, corners and spheres to triangle meshes. Most tests
 * tessellate a solid of known size, find a seed facet by its normal with FacetFacing and hand it
 * to a fitter. A region from GrowPlanarRegion carries its facets and its plane, and these go on to
 * BoundaryLoops and MakePlanarFace. The expected numbers follow from the solid: a block of 10 by
 * 20 by 30 has the centre of its top at (5, 10, 30).
 */
#include <numbers>
#include <random>

#include "host/Modeler/OQxMeshData.h"
#include "host/Modeler/OQxMeshFitting.h"
#include "host/Modeler/OQxMeshFittingData.h"
#include "host/Modeler/oqxGeometry.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/host/Modeler/Solids.h"

namespace {

using OQxMeshFitting::GrowPlanarRegion;

// Returns the first match in index order. Without one it records a failure and returns 0, so the
// test runs on with an index that a mesh of at least one triangle has.
uint32_t FacetFacing(const OQxMeshData& mesh, const OgmVector3d& normal) {
  for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet)
    if (OQxMeshUtil::GetNormal(mesh, facet).isEqualTo(normal)) return facet;
  ADD_FAILURE() << "no facet faces that way";
  return 0;
}

TEST(MeshFitting, OneTopTriangleOfABlockGivesItsTopFace) {
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Block(), 0.1);
  // Six rectangular faces of two triangles make 12, so valid facet indices are 0 to 11.
  ASSERT_EQ(mesh.TriangleCount(), 12u);
  const uint32_t top = FacetFacing(mesh, {0, 0, 1});
  const auto region = GrowPlanarRegion(mesh, std::vector<uint32_t>{top}, 1e-3);
  ASSERT_TRUE(region);
  ASSERT_EQ(region->facets.size(), 2u);
  for (uint32_t facet : region->facets) EXPECT_THAT(OQxMeshUtil::GetNormal(mesh, facet), IsAt(0, 0, 1));
  EXPECT_THAT(region->plane.normal, IsAt(0, 0, 1));
  EXPECT_THAT(region->plane.origin, IsAt(5, 10, 30));

  // Either triangle of the face, or both, give the same fit.
  const auto again = GrowPlanarRegion(mesh, std::vector<uint32_t>{region->facets[1], region->facets[0]}, 1e-3);
  ASSERT_TRUE(again);
  // The seeds went in reversed, yet the facet list must match element by element: its order does
  // not depend on theirs.
  EXPECT_EQ(again->facets, region->facets);
  EXPECT_EQ(again->plane.normal, region->plane.normal);
}

TEST(MeshFitting, NoiseBelowTheToleranceKeepsTheFace) {
  // A tessellated plate, its vertices shaken along z by at most a quarter of the tolerance.
  OQxMeshData mesh = OQxMeshUtil::Tessellate(Combine(Block({40, 40, 2}), Cylinder(5, 10, At(20, 20, -1))), 0.05);
  std::vector<float> vertices = mesh.GetVertices();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> shake(-0.00025f, 0.00025f);
  // Coordinates lie flat as x, y, z, so every third value from index 2 is a z.
  for (size_t i = 2; i < vertices.size(); i += 3) vertices[i] += shake(random);
  // The old triangle indices still fit, because the vertices kept their number and order.
  ASSERT_TRUE(mesh.SetMeshData(vertices, mesh.GetTriangleIndices()));

  // The expected facets are gathered independently of the fitter. The noise tilts them slightly,
  // hence 0.99 instead of an exact normal. They come in ascending order, and the comparison with
  // region->facets relies on that.
  std::vector<uint32_t> topFacets;
  for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet)
    if (OQxMeshUtil::GetNormal(mesh, facet).z > 0.99 && mesh.Triangle(facet)[0].z > 1) topFacets.push_back(facet);
  ASSERT_GT(topFacets.size(), 4u);
  const auto region = GrowPlanarRegion(mesh, std::span(topFacets).first(1), 2e-3);
  ASSERT_TRUE(region);
  EXPECT_EQ(region->facets, topFacets);
  EXPECT_NEAR(region->plane.normal.z, 1, 1e-5);
  EXPECT_NEAR(region->plane.origin.z, 2, 1e-3);
  EXPECT_LE(region->plane.maxDeviation, 2e-3);
}

TEST(MeshFitting, ARegionStopsAtACurvedWall) {
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Cylinder(5, 10), 0.05);
  const uint32_t cap = FacetFacing(mesh, {0, 0, 1});
  const auto region = GrowPlanarRegion(mesh, std::vector<uint32_t>{cap}, 1e-3);
  ASSERT_TRUE(region);
  // Cap and wall share the rim, so growth has to halt at neighbours turned 90 degrees away.
  for (uint32_t facet : region->facets) EXPECT_THAT(OQxMeshUtil::GetNormal(mesh, facet), IsAt(0, 0, 1));
  EXPECT_NEAR(region->plane.origin.z, 10, kClose);
}

TEST(MeshFitting, UnsuitableSeedsGiveNothing) {
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Block(), 0.1);
  const uint32_t top = FacetFacing(mesh, {0, 0, 1}), side = FacetFacing(mesh, {1, 0, 0});
  // With 12 triangles in the block, index 12 is the first one out of range. The top and side seeds
  // are both valid, but their faces are perpendicular, so no single plane holds them within 1e-3.
  const struct {
    const char* what;
    std::vector<uint32_t> seeds;
  } cases[] = {
      {"no seed", {}},
      {"a facet the mesh lacks", {12}},
      {"seeds on two faces", {top, side}},
  };
  for (const auto& c : cases) EXPECT_FALSE(GrowPlanarRegion(mesh, c.seeds, 1e-3)) << c.what;
}

TEST(MeshFitting, AnEdgeIsWhereTheRegionMeetsTheNeighbourNearestThePick) {
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Block(), 0.1);
  const std::vector<uint32_t> top{FacetFacing(mesh, {0, 0, 1})};
  // The pick lies 0.1 from the edge at x = 10 and at least 9.9 from the other three edges of the
  // top. Which end comes first is left open, so both directions of the segment are accepted.
  const auto right = OQxMeshFitting::FitStraightEdge(mesh, top, {9.9, 10, 30}, 1e-3);
  ASSERT_TRUE(right);
  EXPECT_THAT(*right, testing::AnyOf(IsSegment({10, 0, 30}, {10, 20, 30}), IsSegment({10, 20, 30}, {10, 0, 30})));
  const auto front = OQxMeshFitting::FitStraightEdge(mesh, top, {5, 0.1, 30}, 1e-3);
  ASSERT_TRUE(front);
  EXPECT_THAT(*front, testing::AnyOf(IsSegment({0, 0, 30}, {10, 0, 30}), IsSegment({10, 0, 30}, {0, 0, 30})));

  // A plate of one planar region has no neighbour to meet; seeds that are no region give nothing either.
  OQxMeshData plate;
  ASSERT_TRUE(plate.SetMeshData({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 2, 0, 2, 3}));
  EXPECT_FALSE(OQxMeshFitting::FitStraightEdge(plate, std::vector<uint32_t>{0}, {1, 0.5, 0}, 1e-3));
  // One index beyond the mesh is enough to refuse the edge, whatever the pick.
  EXPECT_FALSE(OQxMeshFitting::FitStraightEdge(mesh, std::vector<uint32_t>{99}, {}, 1e-3));
}

TEST(MeshFitting, AVertexIsTheCornerOfTheSeedsNearestThePick) {
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Block(), 0.1);
  const uint32_t top = FacetFacing(mesh, {0, 0, 1});
  const auto corners = mesh.Corners(top);
  for (uint32_t corner : corners) {
    // The shift moves the pick about 0.17 off its corner, while the block's corners are at least
    // 10 apart, so the nearest one stays the same.
    const OgmPoint3d near = mesh.Vertex(corner) + OgmVector3d(0.1, -0.1, 0.1);
    EXPECT_EQ(OQxMeshFitting::NearestCorner(mesh, std::vector<uint32_t>{top}, near), corner);
  }
  EXPECT_FALSE(OQxMeshFitting::NearestCorner(mesh, std::vector<uint32_t>{}, {}));
  // One bad index refuses the whole set, even beside a valid seed.
  EXPECT_FALSE(OQxMeshFitting::NearestCorner(mesh, std::vector<uint32_t>{top, 99}, {}));

  OQxMeshFittingData fit;
  ASSERT_TRUE(
      fit.Fit(mesh, OQxMeshFittingData::EKind::kVertex, std::vector<uint32_t>{top}, mesh.Vertex(corners[1]), 1e-3));
  const OgmPoint3d picked = mesh.Vertex(corners[1]);
  EXPECT_THAT(oqx::get_position(OQxVERTEX(fit.GetEntity())), IsAt(picked.x, picked.y, picked.z));
  EXPECT_EQ(fit.GetTriangleIndices(), std::vector<uint32_t>{top});
  // The same object is fitted again, and the edge takes the place of the vertex it held.
  ASSERT_TRUE(fit.Fit(mesh, OQxMeshFittingData::EKind::kEdge, std::vector<uint32_t>{top}, {9.9, 10, 30}, 1e-3));
  EXPECT_TRUE(oqx::is_LinearEdge(fit.GetEntity()));
  EXPECT_EQ(fit.GetGeomType(), OQxGeometryType::kLine);
  EXPECT_FALSE(fit.Fit(mesh, OQxMeshFittingData::EKind::kEdge, std::vector<uint32_t>{top}, {}, 0));
  // A failed fit also drops the edge left by the call before, so no stale entity remains.
  EXPECT_TRUE(fit.IsEmpty());
}

TEST(MeshFitting, PlaneFitsNeedThreePointsOffOneLine) {
  const std::vector<OgmPoint3d> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_FALSE(OQxMeshFitting::FitPlane(line));
  EXPECT_FALSE(OQxMeshFitting::FitPlane(std::span(line).first(2)));
  const std::vector<OgmPoint3d> tilted{{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
  // The points satisfy z = x, which allows a normal either way along (-1, 0, 1). The second
  // argument settles the sign: the result has a positive dot product with (-1, 0, 0).
  const auto fit = OQxMeshFitting::FitPlane(tilted, {-1, 0, 0});
  ASSERT_TRUE(fit);
  EXPECT_THAT(fit->normal, IsAt(-std::sqrt(0.5), 0, std::sqrt(0.5)));
  EXPECT_NEAR(fit->maxDeviation, 0, kClose);
}

}  // namespace

namespace {

TEST(MeshFitting, ARegionMakesAFaceOnItsPlane) {
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Block(), 0.1);
  const auto region = GrowPlanarRegion(mesh, std::vector<uint32_t>{FacetFacing(mesh, {0, 0, 1})}, 1e-3);
  ASSERT_TRUE(region);
  const auto loops = OQxMeshFitting::BoundaryLoops(mesh, region->facets);
  ASSERT_EQ(loops.size(), 1u);
  // The diagonal shared by the two triangles is inside the region, so only the four corners of the
  // rectangle remain on the loop.
  EXPECT_EQ(loops[0].size(), 4u);

  const OQxFACE face = OQxMeshFitting::MakePlanarFace(mesh, *region);
  ASSERT_TRUE(face);
  EXPECT_THAT(oqx::plane_normal(face), IsAt(0, 0, 1));
  EXPECT_THAT(*oqx::planar_face_property(face), IsAt(5, 10, 30));

  // A plate with a hole gives its outline and the hole's, and a face with the hole in it.
  const OQxMeshData plate = OQxMeshUtil::Tessellate(Combine(Block({40, 40, 2}), Cylinder(5, 10, At(20, 20, -1))), 0.05);
  const auto top = GrowPlanarRegion(plate, std::vector<uint32_t>{FacetFacing(plate, {0, 0, 1})}, 1e-3);
  ASSERT_TRUE(top);
  EXPECT_EQ(OQxMeshFitting::BoundaryLoops(plate, top->facets).size(), 2u);
  const OQxFACE holed = OQxMeshFitting::MakePlanarFace(plate, *top);
  ASSERT_TRUE(holed);
  // The hole sits in the middle of the plate, so cutting it out does not move the centre.
  EXPECT_THAT(*oqx::planar_face_property(holed), IsAt(20, 20, 2));
  // The hole's polygon lies inside its circle, within the tessellation's tolerance.
  const double area = oqx::entity_area(holed), exact = 1600 - 25 * std::numbers::pi;
  // The smaller polygon leaves more of the plate than the exact 1600 - 25 pi, about 1521.5. The
  // surplus is below the circumference times the tolerance, 2 pi * 5 * 0.05, or about 1.57.
  EXPECT_GT(area, exact);
  EXPECT_LT(area, exact + 2 * std::numbers::pi * 5 * 0.05);
}

}  // namespace

namespace {

TEST(MeshFitting, SpheresFitTheVerticesOfATessellatedBall) {
  OQxBODY ball;
  ASSERT_OK(oqx::create_sphere(At(100, -50, 20), 3, kOther, ball));
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(ball, 0.01);
  std::vector<OgmPoint3d> points;
  for (uint32_t v = 0; v < mesh.VertexCount(); ++v) points.push_back(mesh.Vertex(v));
  std::mt19937 random(11);
  std::uniform_real_distribution<double> shake(-2e-4, 2e-4);
  // Shaking by up to 2e-4 along three axes moves a point at most about 3.5e-4, which stays below
  // the 1e-3 allowed for the radius and the deviation.
  for (OgmPoint3d& p : points) p = p + OgmVector3d(shake(random), shake(random), shake(random));

  const auto fit = OQxMeshFitting::FitSphere(points);
  ASSERT_TRUE(fit);
  // The centre is held to less than the noise of a single point, since the errors of many vertices
  // largely average out.
  EXPECT_NEAR(fit->center.distanceTo({100, -50, 20}), 0, 1e-4);
  EXPECT_NEAR(fit->radius, 3, 1e-3);
  EXPECT_LT(fit->maxDeviation, 1e-3);

  // Points in one plane do not tell how far off it the centre lies, and three points are one short
  // of the four that determine a sphere. Both inputs must give no fit instead of an arbitrary one.
  const std::vector<OgmPoint3d> flat{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 3, 0}};
  EXPECT_FALSE(OQxMeshFitting::FitSphere(flat));
  EXPECT_FALSE(OQxMeshFitting::FitSphere(std::span(points).first(3)));
}

}  // namespace
