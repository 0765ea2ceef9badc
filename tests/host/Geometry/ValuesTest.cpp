/*
 * Checks the small value types that geometry is built from: matrices, quaternions, vectors, boxes,
 * the sign function and the point array. The expected numbers fix conventions, such as which
 * factor of a product acts first, and the results for zero vectors, empty boxes and NaN.
 */
#include "host/Geometry/OgmMatrix2d.h"
#include "host/Geometry/OgmPoint3dArray.h"
#include "tests/Support/GeometryMatchers.h"

namespace {

constexpr OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

TEST(Matrix, ActsOnColumnVectors) {
  // The right factor acts first: (2, 0, 5) turns about x = 1 to (1, 1, 5), then moves to (11, 1,
  // 5).
  const auto turnThenMove = OgmMatrix3d::translation({10, 0, 0}) * OgmMatrix3d::rotation(kHalfPi, kZ, {1, 0, 0});
  EXPECT_THAT(turnThenMove * OgmPoint3d(2, 0, 5), IsPoint(11, 1, 5));
  EXPECT_THAT(turnThenMove * kX, IsVector(0, 1, 0));
  EXPECT_THAT(turnThenMove.inverse() * OgmPoint3d(11, 1, 5), IsPoint(2, 0, 5));
  EXPECT_THAT(OgmMatrix3d::mirroring({0, 0, 2}, kZ) * OgmPoint3d(1, 1, 5), IsPoint(1, 1, -1));
  EXPECT_DOUBLE_EQ((turnThenMove * OgmMatrix3d::scaling(3)).scale(), 3);

  const auto flat = OgmMatrix2d::mirroring({0, 1}, {1, 1}) * OgmMatrix2d::rotation(kHalfPi);
  EXPECT_THAT(flat * OgmPoint2d(3, 0), IsPoint(2, 1));
  EXPECT_THAT(flat.inverse() * OgmPoint2d(2, 1), IsPoint(3, 0));
}

TEST(Matrix, GivesItsRotationBack) {
  // The angles stay below π, since a larger turn is the same rotation as 2π less that angle about
  // the opposite axis, and the answer would not be unique.
  for (const double angle : {0.3, 2.0, 3.1}) {
    for (const OgmVector3d& axis : {kX, -kY, kZ, OgmVector3d(1, -2, 2) / 3}) {
      const auto matrix = OgmMatrix3d::rotation(angle, axis, {1, 2, 3}) * OgmMatrix3d::scaling(2);
      const auto turn = OgmQuaternion::extractRotation(matrix).getAngleAndAxis();
      EXPECT_NEAR(turn.angle, angle, 1e-12);
      EXPECT_THAT(turn.axis, IsVector(axis));
    }
  }
}

TEST(Vector, MeasuresAndTurns) {
  EXPECT_DOUBLE_EQ(kX.angleTo(-kY), kHalfPi);
  EXPECT_DOUBLE_EQ(kX.angleTo(-kY, kZ), 3 * kHalfPi);
  EXPECT_DOUBLE_EQ(OgmVector2d(0, -2).angle(), 3 * kHalfPi);
  EXPECT_THAT(kZ.perpVector(), IsVector(kX));
  EXPECT_THAT(OgmVector3d(1, 0, 1).project(kZ, {0, 1, 1}), IsVector(1, -1, 0));
  for (const OgmVector3d& target : {kZ, -kZ, OgmVector3d(0.6, 0, -0.8)}) {
    EXPECT_THAT(kZ.rotateTo(target * 5) * kZ, IsVector(target));
  }
  EXPECT_FALSE(kX.isParallelTo({}));
  EXPECT_FALSE(kX.isPerpendicularTo({}));
  EXPECT_THAT(OgmVector3d().normal(), IsVector(0, 0, 0));
}

TEST(BBox, IsEmptyByItsXAlone) {
  const BBox unit({0, 0, 0}, {1, 1, 1});
  // x runs from 1 down to 0, which alone makes the box empty; extending it then yields the other
  // box, with no trace of y = 5.
  BBox box({1, 0, 0}, {0, 5, 5});
  EXPECT_EQ(box.Center(), OgmPoint3d());
  EXPECT_EQ(box.DiagonalLengthSquared(), 0);
  EXPECT_EQ(box.Transformed(OgmMatrix3d::scaling(2)), box);
  box.Extend(unit);
  box.Extend(BBox());
  EXPECT_EQ(box, unit);

  // A NaN bound leaves the old one in place, while the other bounds of the same box still count.
  box.Extend(BBox({NAN, -2, 0}, {3, NAN, 0}));
  EXPECT_EQ(box, BBox({0, -2, 0}, {3, 1, 1}));
  EXPECT_EQ(box.DiagonalLengthSquared(), 19);

  BBox all;
  all.Normalize();
  EXPECT_EQ(all, BBox(BBox().max, BBox().min));
  const double half = std::sqrt(0.5);
  EXPECT_THAT(unit.Transformed(OgmMatrix3d::rotation(kPi / 4, kZ)), IsBox({-half, 0, 0}, {half, 2 * half, 1}));
}

TEST(Sign, IsNegativeOnlyBelowZero) {
  EXPECT_EQ(Sign(-1e-300), -1);
  for (const double value : {0.0, -0.0, 2.0, double{NAN}}) EXPECT_EQ(Sign(value), 1);
}

TEST(PointArray, DoublesUntilItIsLarge) {
  OgmPoint3dArray points(1, 8);
  points.append({1, 2, 3});
  points.insertAt(0, {4, 5, 6});
  // The argument lives inside the array, and shifting the elements puts another point in its slot,
  // so its value must be taken first.
  points.insertAt(0, points[1]);
  EXPECT_THAT(std::vector(points.begin(), points.end()),
              testing::ElementsAre(IsPoint(1, 2, 3), IsPoint(4, 5, 6), IsPoint(1, 2, 3)));
  EXPECT_EQ(points.physicalLength(), 9);

  // Growth doubles 100 to 200 but adds just 2730 to 3000.
  for (const auto& [full, grown] : {std::pair(100, 200), std::pair(3000, 5730)}) {
    OgmPoint3dArray many = NewOgmPoint3dArray(full);
    many.append({});
    EXPECT_EQ(many.physicalLength(), grown);
  }
}

}  // namespace
