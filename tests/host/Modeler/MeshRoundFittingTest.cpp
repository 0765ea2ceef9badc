/*
 * Turns solids of known size into triangle meshes and checks that the exact surfaces and boundary
 * curves can be recovered from the triangles. FacetNear picks a seed facet by its normal,
 * GrowRoundRegion or FitBoundaryEdge works outward from that seed, and the fitted numbers are
 * compared with the sizes the solid was built from. Shaken adds repeatable noise to show that the
 * tolerance decides between a fit and a refusal. The later tests drive the same fits through
 * OQxMeshFittingData as well.
 */
#include <numbers>
#include <random>

#include "host/Geometry/OgmArc3d.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Modeler/OQxMeshFitting.h"
#include "host/Modeler/OQxMeshFittingData.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/host/Modeler/Solids.h"

namespace {

using OQxMeshFitting::GrowRoundRegion;

/// A facet whose normal is within a few degrees of `normal`, on the side that `inside` tells.
uint32_t FacetNear(const OQxMeshData& mesh, const OgmVector3d& normal, const std::function<bool(OgmPoint3d)>& inside) {
  // The first match in mesh order is taken. For unit normals 0.95 is the cosine of about 18
  // degrees, so on a finely divided round side several facets qualify and the choice depends on
  // the order of the mesh.
  for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet) {
    const auto t = mesh.Triangle(facet);
    const OgmPoint3d middle = t[0] + ((t[1] - t[0]) + (t[2] - t[0])) / 3;
    if (OQxMeshUtil::GetNormal(mesh, facet).dotProduct(normal) > 0.95 && inside(middle)) return facet;
  }
  // ADD_FAILURE marks the test as failed without ending it, so an index is still returned and the
  // caller goes on with facet 0.
  ADD_FAILURE() << "no such facet";
  return 0;
}

/// The vertices moved by up to `amount` along each axis, the same way each time.
OQxMeshData Shaken(OQxMeshData mesh, float amount) {
  std::vector<float> vertices = mesh.GetVertices();
  std::mt19937 random(5);
  std::uniform_real_distribution<float> shake(-amount, amount);
  // The corner indices stay as they were, so facets that share a vertex index still share it after
  // the shake and the mesh does not tear. With an amount of 0 the coordinates keep their values.
  for (float& coordinate : vertices) coordinate += shake(random);
  EXPECT_TRUE(mesh.SetMeshData(vertices, mesh.GetTriangleIndices()));
  return mesh;
}

OQxBODY Made(HBxResult (*make)(const OgmMatrix3d&, double, double, QFxFeatureId, OQxBODY&), const OgmMatrix3d& at,
             double a, double b) {
  OQxBODY body;
  EXPECT_OK(make(at, a, b, kOther, body));
  return body;
}

TEST(MeshRoundFitting, TheSideOfATessellatedCylinderIsACylinderAlsoWithNoise) {
  const OQxBODY body = Cylinder(5, 10, At(20, 30, 40));
  // A shift of 2e-4 on each axis moves a vertex by at most about 3.5e-4, which is below the
  // fitting tolerance of 1e-3, so both passes have to succeed.
  for (const float noise : {0.0f, 2e-4f}) {
    const OQxMeshData mesh = Shaken(OQxMeshUtil::Tessellate(body, 0.05), noise);
    const uint32_t seed = FacetNear(mesh, {1, 0, 0}, [](OgmPoint3d) { return true; });
    const auto region = GrowRoundRegion(mesh, std::vector<uint32_t>{seed}, 1e-3);
    ASSERT_TRUE(region) << noise;
    const auto& fit = region->fit;
    EXPECT_EQ(fit.type, OQxGeometryType::kCylinder);
    EXPECT_NEAR(fit.radius, 5, 1e-3);
    EXPECT_GT(fit.axis.z, 1 - 1e-9);
    EXPECT_NEAR(std::hypot(fit.origin.x - 20, fit.origin.y - 30), 0, 1e-3);
    // low and high are measured along the axis from the origin, so the test pins down the sum of
    // origin.z and low, not origin.z by itself. The bottom is at 40 and the height is 10.
    EXPECT_NEAR(fit.origin.z + fit.low, 40, 1e-3);
    EXPECT_NEAR(fit.high - fit.low, 10, 1e-3);
    EXPECT_LE(fit.maxDeviation, 1e-3);

    // Its face is a cylinder on that axis, and the fit does not depend on the seed.
    const OQxFACE face = OQxMeshFitting::MakeRoundFace(fit);
    ASSERT_TRUE(face);
    EXPECT_EQ(oqx::get_geometry_type(face), OQxGeometryType::kCylinder);
    const auto axis = oqx::get_face_axis(face);
    ASSERT_TRUE(axis);
    EXPECT_GT(std::abs(axis->direction.z), 1 - 1e-9);
    const auto other =
        GrowRoundRegion(mesh, std::vector<uint32_t>{FacetNear(mesh, {-1, 0, 0}, [](OgmPoint3d) { return true; })},
                        1e-3);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->facets, region->facets);
  }
}

TEST(MeshRoundFitting, ConesSpheresAndToriFitTheirTessellations) {
  const OQxBODY cone = Made(+[](const OgmMatrix3d& at, double a, double b, QFxFeatureId f, OQxBODY& r) {
                              return oqx::create_cone(at, a, b, 8, f, r);
                            },
                            At(1, 2, 3), 4, 2);
  OQxBODY ball;
  ASSERT_OK(oqx::create_sphere(At(-5, 0, 2), 3, kOther, ball));
  const OQxBODY ring = Made(oqx::create_torus, At(0, 0, 5), 6, 1.5);
  const struct {
    const char* what;
    OQxBODY body;
    // Outward direction used to find the seed. The cone goes from radius 4 to 2 over the height of
    // 8 fixed in the lambda, so its side faces along (8, 0, 2), which is (4, 0, 1) before
    // normalizing.
    OgmVector3d facing;
    OQxGeometryType type;
    double radius;
    double minorRadius;
  } cases[] = {
      {"cone", cone, OgmVector3d(4, 0, 1).normal(), OQxGeometryType::kCone, 0, 0},
      {"sphere", ball, {1, 0, 0}, OQxGeometryType::kSphere, 3, 0},
      {"torus", ring, {1, 0, 0}, OQxGeometryType::kTorus, 6, 1.5},
  };
  for (const auto& c : cases) {
    const OQxMeshData mesh = OQxMeshUtil::Tessellate(c.body, 0.02);
    const uint32_t seed = FacetNear(mesh, c.facing, [](OgmPoint3d) { return true; });
    const auto region = GrowRoundRegion(mesh, std::vector<uint32_t>{seed}, 1e-3);
    ASSERT_TRUE(region) << c.what;
    EXPECT_EQ(region->fit.type, c.type) << c.what;
    if (c.radius > 0) {
      EXPECT_NEAR(region->fit.radius, c.radius, 1e-3) << c.what;
    }
    if (c.minorRadius > 0) {
      EXPECT_NEAR(region->fit.minorRadius, c.minorRadius, 1e-3) << c.what;
    }
    const OQxFACE face = OQxMeshFitting::MakeRoundFace(region->fit);
    ASSERT_TRUE(face) << c.what;
    EXPECT_EQ(oqx::get_geometry_type(face), c.type) << c.what;
  }
}

TEST(MeshRoundFitting, FlatRegionsAndUnsuitableSeedsAreNotRound) {
  const OQxMeshData block = OQxMeshUtil::Tessellate(Block(), 0.1);
  EXPECT_FALSE(GrowRoundRegion(block, std::vector<uint32_t>{0}, 1e-3));
  EXPECT_FALSE(GrowRoundRegion(block, std::vector<uint32_t>{}, 1e-3));
  // A block has 12 facets, so 99 names none of them. The call must answer with no region, as it
  // does for an empty seed list.
  EXPECT_FALSE(GrowRoundRegion(block, std::vector<uint32_t>{99}, 1e-3));
  const OQxMeshData cylinder = OQxMeshUtil::Tessellate(Cylinder(5, 10), 0.05);
  const uint32_t cap = FacetNear(cylinder, {0, 0, 1}, [](OgmPoint3d) { return true; });
  EXPECT_FALSE(GrowRoundRegion(cylinder, std::vector<uint32_t>{cap}, 1e-3));
  // Noise above the tolerance fits no surface.
  const OQxMeshData rough = Shaken(cylinder, 5e-3f);
  EXPECT_FALSE(GrowRoundRegion(rough, std::vector<uint32_t>{FacetNear(rough, {1, 0, 0}, [](OgmPoint3d) {
                                 return true;
                               })},
                               1e-3));
}

TEST(MeshRoundFitting, TheRimOfACylinderIsACircleAndTheSeamOfABlockALine) {
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Cylinder(5, 10, At(20, 30, 40)), 0.05);
  const uint32_t side = FacetNear(mesh, {1, 0, 0}, [](OgmPoint3d) { return true; });
  // The side has two rims, at z = 40 and z = 50, and the point chooses between them. It lies 0.1
  // above the upper one, far more than the tolerance, so it need not touch the edge.
  const auto rim = OQxMeshFitting::FitBoundaryEdge(mesh, std::vector<uint32_t>{side}, {25, 30, 50.1}, 1e-3);
  ASSERT_TRUE(rim);
  const auto* const circle = rim->as<OgmCircArc3d>();
  ASSERT_TRUE(circle);
  EXPECT_THAT(circle->center(), IsPoint(20, 30, 50));
  EXPECT_NEAR(circle->radius(), 5, 1e-3);
  EXPECT_TRUE(circle->isClosed());

  // From the cap, the same rim.
  const uint32_t cap = FacetNear(mesh, {0, 0, 1}, [](OgmPoint3d) { return true; });
  const auto again = OQxMeshFitting::FitBoundaryEdge(mesh, std::vector<uint32_t>{cap}, {25, 30, 50}, 1e-3);
  ASSERT_TRUE(again && again->as<OgmCircArc3d>());
  EXPECT_THAT(again->as<OgmCircArc3d>()->center(), IsPoint(20, 30, 50));

  const OQxMeshData block = OQxMeshUtil::Tessellate(Block(), 0.1);
  uint32_t top = 0;
  for (uint32_t facet = 0; facet < block.TriangleCount(); ++facet)
    if (OQxMeshUtil::GetNormal(block, facet).z > 0.5) top = facet;
  const auto seam = OQxMeshFitting::FitBoundaryEdge(block, std::vector<uint32_t>{top}, {5, 0.1, 30}, 1e-3);
  ASSERT_TRUE(seam && seam->as<OgmLineSeg3d>());

  // Fitted as an edge, with the type of its curve.
  OQxMeshFittingData data;
  ASSERT_TRUE(data.Fit(mesh, OQxMeshFittingData::EKind::kEdge, std::vector<uint32_t>{side}, {25, 30, 50.1}, 1e-3));
  EXPECT_EQ(data.GetGeomType(), OQxGeometryType::kCircle);
  EXPECT_TRUE(oqx::is_CircularEdge(data.GetEntity()));
  ASSERT_TRUE(data.Fit(mesh, OQxMeshFittingData::EKind::kFace, std::vector<uint32_t>{side}, {25, 30, 45}, 1e-3));
  EXPECT_EQ(data.GetGeomType(), OQxGeometryType::kCylinder);
  // The unbroken side is bounded by its two rims, with no seam joining them into one loop.
  EXPECT_EQ(data.GetLoopCount(), 2u);
}

TEST(MeshRoundFitting, ACylinderCutAslantHasAnEllipseForItsRim) {
  // Below a plane through (0, 0, 10) tilted by 30 degrees about x.
  const double tilt = std::numbers::pi / 6;
  // Read from right to left: the block is centred over the z axis with its bottom at z = 0,
  // tilted, then raised to z = 10. Across the cylinder the cut runs from 10 - 5 tan 30 to 10 + 5
  // tan 30, about 7.1 to 12.9, so it misses both ends of the cylinder, which is 20 high, and the
  // rim is a whole ellipse.
  const OgmMatrix3d above = OgmMatrix3d::translation({0, 0, 10}) * OgmMatrix3d::rotation(tilt, OgmVector3d::kXAxis) *
                            OgmMatrix3d::translation({-20, -20, 0});
  const OQxMeshData mesh = OQxMeshUtil::Tessellate(Combine(Cylinder(5, 20), Block({40, 40, 40}, above)), 0.02);
  const OgmVector3d slanted(0, -std::sin(tilt), std::cos(tilt));
  const uint32_t top = FacetNear(mesh, slanted, [](OgmPoint3d) { return true; });
  const auto rim = OQxMeshFitting::FitBoundaryEdge(mesh, std::vector<uint32_t>{top}, {5, 0, 10}, 1e-3);
  ASSERT_TRUE(rim);
  const auto* const ellipse = rim->as<OgmEllipArc3d>();
  ASSERT_TRUE(ellipse);
  EXPECT_THAT(ellipse->center(), IsPoint(0, 0, 10));
  // The tilt stretches the circle along the slope, 5 / cos 30 = 5.77, and leaves the radius along
  // x at 5.
  EXPECT_NEAR(ellipse->majorRadius(), 5 / std::cos(tilt), 1e-3);
  EXPECT_NEAR(ellipse->minorRadius(), 5, 1e-3);
  EXPECT_TRUE(ellipse->isClosed());

  OQxMeshFittingData data;
  ASSERT_TRUE(data.Fit(mesh, OQxMeshFittingData::EKind::kEdge, std::vector<uint32_t>{top}, {5, 0, 10}, 1e-3));
  EXPECT_EQ(data.GetGeomType(), OQxGeometryType::kEllipse);
  EXPECT_TRUE(oqx::is_EllipticalEdge(data.GetEntity()));
}

}  // namespace

