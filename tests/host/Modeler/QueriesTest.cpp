/*
 * Checks the measuring and query functions against solids whose answers can be worked out by hand.
 * The solids come from the shared builders, often the block of 10 x 20 x 30 or its drilled form,
 * so the expected numbers follow from those sizes. Surface axes and normals, edge parameters,
 * mass, projection, distance, containment, rays and tessellation are each compared with such
 * numbers.
 */
#include "host/Modeler/OQxMassPropState.h"
#include "tests/host/Modeler/Solids.h"

using namespace oqx;
using namespace QFxTag;

namespace {

TEST(Queries, CurvedFacesKnowTheirAxisAndTheirOutside) {
  const OQxFACE bore = FaceOf(DrilledBlock(), kHole, kSide);
  // The cylinder that cut the bore ran from z = -5 to 45, yet the point is halfway along what
  // remains of it, from 0 to 30.
  EXPECT_THAT(get_face_axis(bore)->point, IsAt(5, 10, 15));
  EXPECT_THAT(get_face_axis(bore)->direction, IsAt(0, 0, 1));
  EXPECT_THAT(face_normal(bore, {5, 12, 7}), IsAt(0, -1, 0));
  EXPECT_THAT(get_entity_box(bore).min, IsAt(3, 8, 0));
  // The foot lies at z = 99, above the face, because the surface is taken without its bounds.
  EXPECT_THAT(*find_normal_point_to_face(bore, {5, 15, 99}), IsAt(5, 12, 99));

  OQxBODY ball;
  ASSERT_OK(create_sphere(At(1, 2, 3), 2, kOther, ball));
  EXPECT_THAT(get_def_sphere(get_face(ball))->center, IsAt(1, 2, 3));
  EXPECT_THAT(face_normal(get_face(ball), {1, 2, 5}), IsAt(0, 0, 1));
  EXPECT_NEAR(find_nearest_point_on_entity(ball, {1, 2, 3})->distance, 2, kClose);
  EXPECT_FALSE(get_def_torus(get_face(ball)));
}

TEST(Queries, EdgesAreMeasuredInTheirOwnDirection) {
  const auto edges = get_all_edges(loop_to_wire(get_all_loops(get_face(Block())).front()));
  // Without a reversed edge the loop below would not show that the answers follow the edge instead
  // of its curve.
  EXPECT_TRUE(std::ranges::any_of(edges, is_ReverseEdge));
  for (const OQxEDGE& edge : edges) {
    const OgmPoint3d start = get_position(get_start_vertex(edge)), end = get_position(get_end_vertex(edge));
    EXPECT_TRUE(edge_start_position(edge).isEqualTo(start));
    EXPECT_TRUE(edge_mid_direction(edge).isCodirectionalTo(end - start));
    EXPECT_NEAR(edge_rel_param(edge, start + (end - start) / 4), 0.25, kClose);
    EXPECT_NEAR(edge_length_param(edge, end + (end - start)), 1, kClose);
    EXPECT_TRUE(edge_length_position(edge, 0.25).isEqualTo(start + (end - start) / 4));
    EXPECT_TRUE(tessellate_edge(edge, 0.1).back().isEqualTo(end));
    EXPECT_FALSE(is_planar_edge(edge));
  }
}

TEST(Queries, MassAndRegionProperties) {
  const auto mass = get_mass_properties(Block());
  EXPECT_NEAR(mass->area, 2200, kClose);
  EXPECT_THAT(mass->centroid, IsAt(5, 10, 15));
  EXPECT_NEAR(mass->inertia[0][0], 6000 * (400 + 900) / 12., 1e-4);

  OQxBODY plate = Cover({Rectangle(0, 0, 10, 20)});
  auto region = planar_faces_properties(get_all_faces(plate), {});
  // ixx and ixy are taken about the corner at the origin, 10 * 20^3 / 3 and 50 * 200, while the
  // principal moments below are about the centroid, the first being 10 * 20^3 / 12.
  EXPECT_NEAR(region->ixx, 80000 / 3., kClose);
  EXPECT_NEAR(region->ixy, 10000, kClose);
  EXPECT_EQ(region->principalAngle, 0);
  ASSERT_OK(transform_body(plate, OgmMatrix3d::rotation(0.3, {0, 0, 1})));
  region = planar_faces_properties(get_all_faces(plate), {});
  EXPECT_NEAR(region->principalAngle, 0.3, kClose);
  EXPECT_NEAR(region->principalMoments[0], 20000 / 3., kClose);
  EXPECT_NEAR(region->radiiOfGyration[1], 10 / std::sqrt(12), kClose);
}

TEST(Queries, MassesOfDifferentDensitiesAddUp) {
  OQxMassPropState total, heavy(Block(), 3);
  EXPECT_FALSE(total.IsCenterOfMassAvailable());
  heavy.TransformBy(At(40, 0, 0));
  (total += OQxMassPropState(Block(), 1)) += heavy;
  // Masses of 6000 and 18000 have their centres at x = 5 and 45, which gives (30000 + 810000) /
  // 24000 = 35, while the equal volumes give 25.
  EXPECT_NEAR(total.Mass(), 24000, kClose);
  EXPECT_THAT(total.CenterOfMass(), IsAt(35, 10, 15));
  EXPECT_THAT(total.CenterOfVolume(), IsAt(25, 10, 15));
}

TEST(Queries, WiresAndPointsProjectOntoFaces) {
  const OQxBODY body = DrilledBlock();
  OQxBODY shadow;
  ASSERT_OK(sweep_intersect(Rectangle(1, 10, 9, 50), {0, 0, 1}, std::vector{FaceOf(body, kBlock, kEnd)}, shadow));
  double length = 0;
  for (const OQxEDGE& edge : get_all_edges(shadow)) length += edge_length(edge);
  // The side at y = 10 crosses the hole and keeps 2 at each end. The two sides along y are cut off
  // at 20 and keep 10 each, and the far side misses the face.
  EXPECT_NEAR(length, 10 + 2 + 2 + 10, kClose);
  EXPECT_NEAR(get_entity_box(shadow).min.z, 30, kClose);

  ASSERT_OK(sweep_intersect(create_sphere({1, 1, 9}), {0, 0, 1}, get_all_faces(body), shadow));
  // The point is inside the body, and the projection goes both ways, to z = 0 and z = 30.
  EXPECT_EQ(get_all_vertices(shadow).size(), 2u);
  EXPECT_THAT(get_entity_box(shadow).max, IsAt(1, 1, 30));
}

TEST(Queries, Distances) {
  const OQxBODY block = Block();
  const auto apart = compute_minimum_distance(block, create_sphere({13, 24, 30}));
  EXPECT_NEAR(apart->distance, 5, kClose);
  EXPECT_THAT(apart->onFirst, IsAt(10, 20, 30));
  EXPECT_FALSE(apart->collision);
  EXPECT_TRUE(compute_minimum_distance(block, Block({1, 1, 1}, At(3, 3, 3)))->collision);
  EXPECT_THAT(find_nearest_point_on_entity(block, {1, 10, 15})->point, IsAt(0, 10, 15));
  // The plain centroid would fall in the hole; the expected point is on the rim, 2 away from it.
  EXPECT_NEAR(average_point(FaceOf(DrilledBlock(), kBlock, kEnd))->distanceTo({5, 10, 30}), 2, kClose);
}

TEST(Queries, PointsLieInsideOnOrOutsideAFace) {
  using enum OQxContainment;
  const OQxBODY body = DrilledBlock();
  const OQxFACE top = FaceOf(body, kBlock, kEnd), bore = FaceOf(body, kHole, kSide);
  OQxBODY ball;
  ASSERT_OK(create_sphere(At(5, 10, 30), 2, kOther, ball));
  // A pole of the ball lies at the bottom of the dimple.
  const OQxFACE dimple = FaceOf(Combine(Block(), ball), kOther, kSide);
  const std::tuple<OQxFACE, OgmPoint3d, OQxContainment> cases[] = {
      {top, {1, 1, 30}, kInside},       {top, {5, 10, 30}, kOutside},    {top, {5, 12, 30}, kOnBoundary},
      {top, {0, 5, 30}, kOnBoundary},   {top, {20, 1, 30}, kOutside},    {top, {1, 1, 30.1}, kOutside},
      {bore, {7, 10, 15}, kInside},     {bore, {5, 12, 0}, kOnBoundary}, {bore, {5, 12, 40}, kOutside},
      {bore, {5, 10, 15}, kOutside},    {dimple, {5, 10, 28}, kInside},  {dimple, {5, 12, 30}, kOnBoundary},
      {OQxFACE(), {1, 1, 30}, kOutside}};
  for (const auto& [face, point, where] : cases) EXPECT_EQ(point_face_containment(face, point), where) << point;
}

TEST(Queries, RaysMeetFacesInOrderAndPassNearEdges) {
  const OQxBODY body = DrilledBlock();
  std::vector<double> parameters;
  for (const OQxRayHit& hit : ray_test_all({1, 10, 5}, {2, 0, 0}, 0, body)) parameters.push_back(hit.parameter);
  // The ray starts inside, so the face at x = 0 is not met. It leaves x = 1 at 2 per unit and
  // meets x = 3, 7 and 10 at 1, 3 and 4.5.
  EXPECT_THAT(parameters, testing::Pointwise(testing::DoubleNear(kClose), {1., 3., 4.5}));
  EXPECT_FALSE(ray_test_entity({5, 10, 50}, {0, 0, -1}, 0, body));

  const OQxLOOP rim = get_all_loops(FaceOf(body, kBlock, kEnd))[1];
  // The rim passes at y = 12, so this ray misses it by 0.05, within the radius of 0.1; the next
  // one misses by 0.5.
  EXPECT_NEAR(ray_test_entity({5, 11.95, 50}, {0, 0, -1}, 0.1, rim)->parameter, 20, kClose);
  EXPECT_FALSE(ray_test_entity({5, 11.5, 50}, {0, 0, -1}, 0.1, rim));

  const OQxEDGE across = get_edge(Rectangle(-9, 0, 9, 5));
  EXPECT_THAT(intersect_Edge_Face(across, FaceOf(Cylinder(2, 2, At(0, 0, -1)), kHole, kSide)),
              testing::ElementsAre(IsAt(-2, 0, 0), IsAt(2, 0, 0)));
}

TEST(Queries, TrianglesFaceOutwardAndEncloseTheVolume) {
  const OQxBODY body = DrilledBlock();
  double volume = 0;
  for (const OQxFACE& face : get_all_faces(body)) {
    const auto [points, normals, indices] = tessellate_face(face, 0.001);
    for (size_t i = 0; i < indices.size(); i += 3) {
      const OgmPoint3d a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
      const OgmVector3d normal = (b - a).crossProduct(c - a);
      EXPECT_GT(normal.normal().dotProduct(normals[indices[i]]), 0.99);
      // Signed tetrahedra from the origin; they add up to the volume when the triangles close and
      // wind outward.
      volume += a.asVector().dotProduct(normal) / 6;
    }
  }
  EXPECT_NEAR(volume, 6000 - 120 * kPi, 0.4);
  const OQxEDGE rim = get_edge(FaceOf(body, kHole, kSide));
  // The limit of 50 points wins over the tolerance.
  EXPECT_EQ(tessellate_edge(rim, 1e-6, 50).size(), 50u);
}

}  // namespace
