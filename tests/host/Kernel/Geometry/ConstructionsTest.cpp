/*
 * Checks the functions that make points, lines and planes from other geometry. A construction
 * without a definite answer returns an empty optional, and one test gathers such cases. Where
 * several answers exist, a pick point or a flag chooses between them, so the expected result
 * depends on that choice as well as on the shapes.
 */
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmNurbSurface.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "tests/Support/GeometryMatchers.h"

namespace {

using namespace WNxGeomUtil;
using testing::Optional;

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

TEST(Constructions, IntersectLinesAsUnbounded) {
  const OgmLineSeg3d stub({0, 3, 0}, kX);
  const OgmCylinder tube(5, {}, kZ);
  // The meeting point lies outside both segments, so they count as endless lines here;
  // BoundedIntersection below respects the ends and finds nothing.
  EXPECT_THAT(Intersection(stub, OgmLineSeg3d({7, 9, 0}, kY)), Optional(IsPoint(7, 3, 0)));
  EXPECT_THAT(Intersection(stub, tube, {9, 0, 0}), Optional(IsPoint(4, 3, 0)));
  EXPECT_THAT(Intersection(stub, tube, {-1, 0, 0}), Optional(IsPoint(-4, 3, 0)));
  EXPECT_FALSE(BoundedIntersection(stub, tube, {}));
  EXPECT_THAT(Intersection(OgmPlane({1, 0, 0}, kX), OgmPlane({0, 2, 0}, kY), OgmPlane({0, 0, 6}, {1, 1, 1})),
              Optional(IsPoint(1, 2, 3)));
}

TEST(Constructions, MakePlanes) {
  const OgmPlane top({0, 0, 30}, kZ), side({10, 0, 0}, kX);
  EXPECT_THAT(Coplanar({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), Optional(IsPlane({0, 0, 1}, {1, 1, 1})));
  EXPECT_THAT(Coplanar(OgmLine3d({}, kX), OgmLine3d({5, 0, 2}, -kX)), Optional(IsPlane({}, -kY)));
  EXPECT_THAT(Bisect(top, OgmPlane({4, 4, 0}, -kZ), true), Optional(IsPlane({0, 0, 15}, kZ)));
  // Two crossing planes have two bisectors through their common edge; the flag picks the one with
  // normal z - x here and z + x in the next check.
  EXPECT_THAT(Bisect(top, side, true), Optional(IsPlane({10, 0, 30}, {-1, 0, 1})));
  EXPECT_THAT(Bisect(top, side, false), Optional(IsPlane({10, 0, 30}, {1, 0, 1})));
  EXPECT_THAT(AtAngle(OgmLine3d({0, 2, 0}, kX), top, kPi / 6), Optional(IsPlane({0, 2, 0}, {0, -1, std::sqrt(3)})));
  EXPECT_THAT(Normal({0, 5, 0}, OgmCircArc3d({}, kZ, 5)), Optional(IsPlane({0, 5, 0}, -kX)));
  // The point lies at radius 10, off the surface, so the plane touches at its foot (3, 4) and does
  // not pass through the point.
  EXPECT_THAT(Tangent({6, 8, 1}, OgmCylinder(5, {}, kZ)), Optional(IsPlane({3, 4, 0}, {3, 4, 0})));
}

TEST(Constructions, ReportWhatIsDegenerate) {
  const OgmLine3d xAxis({}, kX);
  const OgmCylinder tube(5, {}, kZ);
  EXPECT_FALSE(Coplanar({0, 0, 0}, {1, 1, 1}, {3, 3, 3}));
  EXPECT_FALSE(Coplanar(xAxis, OgmLine3d({0, 0, 1}, kY)));
  EXPECT_FALSE(Coplanar(xAxis, OgmLine3d({4, 0, 0}, kX)));
  EXPECT_FALSE(Colinear({1, 1, 1}, {1, 1, 1}));
  EXPECT_FALSE(Intersection(OgmPlane::kXYPlane, OgmPlane({0, 0, 1}, kZ)));
  // These planes cross in pairs, but x = 0 and y = 0 give x + y = 0 where the third needs 1.
  EXPECT_FALSE(Intersection(OgmPlane::kYZPlane, OgmPlane::kZXPlane, OgmPlane({1, 0, 0}, {1, 1, 0})));
  EXPECT_FALSE(Bisect(OgmPlane::kXYPlane, OgmPlane({}, -kZ), true));
  EXPECT_FALSE(AtAngle(xAxis, OgmPlane::kYZPlane, 1));
  EXPECT_FALSE(Projection(xAxis, OgmPlane::kYZPlane));
  EXPECT_FALSE(RevolutionAxis(OgmPlane::kXYPlane));
  EXPECT_FALSE(Tangent(OgmLine3d({1, 0, 0}, kZ), tube, {5, 0, 0}));
  EXPECT_FALSE(Tangent(OgmLine3d({9, 0, 0}, OgmVector3d(1, 0, 1)), tube, {5, 0, 0}));
  EXPECT_FALSE(VectorParallelTangent({1, 0, 1}, tube, {5, 0, 0}));
}

TEST(Constructions, TouchTheSideThatWasPicked) {
  // From 25 / 3 along x, the tangents to a circle of radius 5 touch at (3, 4) and (3, -4).
  const OgmLine3d line({25.0 / 3, 0, 7}, kZ);
  const OgmCylinder tube(5, {}, kZ);
  const OgmSphere ball(5, {});
  // 4 + 1 gives the ring the same outer radius of 5 as the tube and the ball, so one set of
  // expected planes serves all three.
  const OgmTorus ring(4, 1, {}, kZ);
  for (const OgmSurface* surface : std::initializer_list<const OgmSurface*>{&tube, &ball, &ring}) {
    for (const double side : {1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << *surface << " side " << side);
      const OgmPoint3d pick(2, 4.5 * side, 0.2);
      EXPECT_THAT(Tangent(line, *surface, pick), Optional(IsPlane({3, 4 * side, 0}, {3, 4 * side, 0})));
      const auto parallel = MakePlaneByParallelPlaneTangentSurface(OgmPlane::kZXPlane, *surface, pick);
      ASSERT_TRUE(parallel);
      EXPECT_THAT(parallel->plane, IsPlane({0, 5 * side, 0}, kY));
      EXPECT_EQ(parallel->opposed, side < 0);
    }
  }
}

TEST(Constructions, TouchConesAndFreeSurfaces) {
  // Radius 1 at z = 1 and a slope of 45° put the apex at the origin, through which both tangent
  // planes pass.
  const OgmCone cone(kPi / 4, {0, 0, 1}, 1, kZ);
  EXPECT_THAT(Tangent(OgmLine3d({}, kY), cone, {2, 1, 2}), Optional(IsPlane({}, {1, 0, -1})));
  EXPECT_THAT(VectorParallelTangent({0, 1, 1}, cone, {2, 1, 2}).value().plane, IsPlane({}, {0, 1, 1}));

  const OgmNurbSurface arch(2, 1, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1},
                            {{0, 0, 0}, {0, 1, 0}, {1, 0, 2}, {1, 1, 2}, {2, 0, 0}, {2, 1, 0}});
  // The crest of the arch is at height 0.5 * 2 = 1, while the pick lies well down its side.
  EXPECT_THAT(VectorParallelTangent(kZ, arch, {0.2, 0.5, 0.3}).value().plane, IsPlane({0, 0, 1}, kZ));
}

TEST(Constructions, FitLinesToBoxes) {
  const BBox block({0, 0, 0}, {10, 20, 30});
  const OgmLine3d diagonal({0, 0, 5}, OgmVector3d(1, 1, 0));
  // The corner (10, 20) projects onto the diagonal at (15, 15), beyond x = 10, where Trim cuts the
  // line.
  EXPECT_THAT(Projection(diagonal, block), Optional(IsSegment({0, 0, 5}, {15, 15, 5})));
  EXPECT_THAT(Trim(diagonal, block), Optional(IsSegment({0, 0, 5}, {10, 10, 5})));
  EXPECT_FALSE(Trim(OgmLine3d({0, 0, 31}, kX), block));
  EXPECT_FALSE(Projection(diagonal, BBox()));
}

}  // namespace
