/*
 * Compares planes, analytic surfaces and a spline surface with results worked out by hand: axes,
 * nearest points, normals, crossings with curves, and the list of numbers that describes an
 * entity. QuarterTube puts the spline surface through the same checks as the cylinder of radius 5
 * that it matches in part. Crossings reduces an intersection to its points, still in the reported
 * order.
 */
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmNurbCurve3d.h"
#include "host/Geometry/OgmNurbSurface.h"
#include "tests/Support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

std::vector<OgmPoint3d> Crossings(const OgmSurface& surface, const OgmCurve3d& curve) {
  std::vector<OgmPoint3d> points;
  for (const auto& crossing : surface.intersectionsWith(curve)) points.push_back(crossing.point);
  return points;
}

/// A quarter of the cylinder of radius 5 about z, 4 high.
OgmNurbSurface QuarterTube() {
  // The cosine of half the quarter turn; it weights the two control points at the corner (5, 5),
  // one at either height.
  const double corner = std::sqrt(0.5);
  return {2,
          1,
          {0, 0, 0, 1, 1, 1},
          {0, 0, 1, 1},
          {{5, 0, 0}, {5, 0, 4}, {5, 5, 0}, {5, 5, 4}, {0, 5, 0}, {0, 5, 4}},
          {1, 1, corner, corner, 1, 1}};
}

TEST(Plane, KeepsItsAxes) {
  // The given axes are neither of unit length nor square to each other. u becomes y, and v loses
  // its y part and becomes z, so from (1, 2, 3) the point lies 2 along u, 5 along v and 8 along
  // the normal x.
  OgmPlane plane({1, 2, 3}, kY * 4, kZ + kY);
  EXPECT_THAT(OgmPoint3d(9, 4, 8).convert2d(plane), IsPoint(2, 5));
  EXPECT_THAT(OgmMatrix3d::worldToPlane(plane) * OgmPoint3d(9, 4, 8), IsPoint(2, 5, 8));
  EXPECT_THAT(plane.intersectWith(OgmPlane::kXYPlane), Optional(IsLine({1, 0, 0}, -kY)));
  EXPECT_FALSE(plane.intersectWith(OgmPlane::kYZPlane));
  EXPECT_FALSE(plane.intersectWith(OgmRay3d({}, -kX)));
  plane.reverseNormal();
  EXPECT_THAT(plane, IsPlane({1, 0, 0}, -kX));
  EXPECT_THAT(plane.uAxis(), IsVector(kY));
}

TEST(Surfaces, GiveFeetAndNormalsAlsoInAMirror) {
  const double half = std::sqrt(0.5);
  // Each reference binds to a temporary surface, which brace initialisation of the aggregate keeps
  // alive as long as the array.
  const struct {
    const OgmSurface& surface;
    OgmPoint3d foot;
    OgmVector3d normal;
  } cases[] = {{OgmCylinder(5, {}, kZ), {3, 4, 7}, {0.6, 0.8, 0}},
               {OgmCone(kPi / 4, {}, 1, kZ), {0, 3, 2}, {0, half, -half}},
               {OgmEllipCone(0, {}, 2, 1, kZ, kX), {1.2, 0.8, 3}, OgmVector3d(0.6, 1.6, 0).normal()},
               {OgmSphere(3, {1, 1, 1}), {2, 3, -1}, OgmVector3d(1, 2, -2) / 3},
               {OgmTorus(10, 5, {}, kZ), {0, 7, 4}, {0, -0.6, 0.8}},
               {QuarterTube(), {3, 4, 1}, {0.6, 0.8, 0}}};
  // A mirror reverses handedness, so a normal rebuilt from transformed axes could point inwards.
  // The scale of 2 is why the expected normal is brought back to unit length.
  const auto mirror = OgmMatrix3d::mirroring({1, 0, 0}, {1, 1, 0}) * OgmMatrix3d::scaling(2);
  for (const auto& [surface, foot, normal] : cases) {
    SCOPED_TRACE(surface);
    EXPECT_THAT(surface.closestPointTo(foot + normal), IsPoint(foot));
    EXPECT_THAT(surface.normalNear(foot), IsVector(normal));
    const auto image = OgmTransformed(surface, mirror);
    EXPECT_THAT(image->closestPointTo(mirror * (foot + normal)), IsPoint(mirror * foot));
    EXPECT_THAT(image->normalNear(mirror * foot), IsVector((mirror * normal).normal()));
  }
}

TEST(Surfaces, ArePiercedByCurves) {
  const OgmLine3d line({0, 3, 0}, kX);
  const auto twice = ElementsAre(IsPoint(-4, 3, 0), IsPoint(4, 3, 0));
  EXPECT_THAT(Crossings(OgmCylinder(5, {}, kZ), line), twice);
  EXPECT_THAT(Crossings(OgmSphere(5, {}), line), twice);
  // This circle starts at (-5, 0, 0) and goes round through +y, so it meets x = -4 before x = 4,
  // in the same order as the line.
  EXPECT_THAT(Crossings(OgmPlane({0, 3, 0}, kY), OgmCircArc3d({}, -kZ, -kX, 5)), twice);
  EXPECT_THAT(Crossings(OgmSphere(3, {}), line), ElementsAre(IsPoint(0, 3, 0)));
  EXPECT_THAT(Crossings(OgmSphere(2, {}), line), IsEmpty());
  EXPECT_THAT(Crossings(OgmCylinder(3, {}, kX), line), IsEmpty());
  // The radius 1 + z is 2 at z = 1. The mirrored half beyond the apex, which the line would meet
  // at z = -3, does not count.
  EXPECT_THAT(Crossings(OgmCone(kPi / 4, {}, 1, kZ), OgmLine3d({2, 0, 0}, kZ)), ElementsAre(IsPoint(2, 0, 1)));
  EXPECT_THAT(Crossings(OgmTorus(10, 2, {}, kZ), OgmRay3d({-10, 0, 0}, kX)),
              ElementsAre(IsPoint(-8, 0, 0), IsPoint(8, 0, 0), IsPoint(12, 0, 0)));
  EXPECT_THAT(Crossings(QuarterTube(), OgmLine3d({0, 3, 2}, kX)), ElementsAre(IsPoint(4, 3, 2)));
}

TEST(Definition, RebuildsAnEntityAndRefusesDamage) {
  const std::initializer_list<std::shared_ptr<OgmEntity3d>> entities{
      OgmPosition3d({1, 2, 3}).copy(),
      OgmRay3d({1, 2, 3}, kY).copy(),
      OgmEllipArc3d({1, 2, 3}, kY, kZ, 3, 2, 1, 2).copy(),
      OgmNurbCurve3d::through({{0, 0, 0}, {1, 2, 0}, {3, 0, 1}})->copy(),
      OgmPlane({1, 2, 3}, kX).copy(),
      OgmCone(0.3, {1, 2, 3}, 2, kX).copy(),
      OgmTorus(4, 3, {1, 2, 3}, kY).copy(),
      QuarterTube().copy()};
  for (const auto& entity : entities) {
    std::vector<double> numbers = entity->definition();
    const auto rebuilt = OgmEntity3d::fromDefinition(entity->type(), numbers);
    ASSERT_TRUE(rebuilt) << *entity;
    EXPECT_EQ(*rebuilt, *entity);
    rebuilt->transformBy(OgmMatrix3d::translation(kX));
    EXPECT_FALSE(rebuilt->isEqualTo(*entity));
    numbers.pop_back();
    EXPECT_FALSE(OgmEntity3d::fromDefinition(entity->type(), numbers));
  }
  // Altering the first number keeps the count right, so the refusal must come from the values and
  // not from the length alone.
  std::vector<double> wrongDegree = OgmNurbCurve3d().definition();
  wrongDegree.front() = 7;
  EXPECT_FALSE(OgmEntity3d::fromDefinition(OgmKind::kNurbCurve3d, wrongDegree));
}

}  // namespace
