/*
 * Builds, combines, inverts and examines 4 x 4 transforms, and extracts their rotation as a
 * quaternion. Rotation, scaling, mirroring and projection each hand a vector function to one
 * helper, which turns it into a matrix that leaves a chosen point in place. Inversion and
 * multiplication work on all four rows, while the determinant, scale and rotation come from the
 * three axes alone.
 */
#include "host/Geometry/OgmMatrix3d.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr int kOrder = 4;

/// The affine map that keeps `fixed` and acts on vectors as `linear` does.
OgmMatrix3d About(const OgmPoint3d& fixed, auto linear) {
  // The map is fixed + linear(p - fixed), so its translation is fixed - linear(fixed). Scaling by
  // 3 about (2, 0, 0) gives the origin (-4, 0, 0), and x = 2 maps to 6 - 4 = 2 again. Only the
  // images of the axes are kept, so the function passed in must be linear.
  return OgmMatrix3d::coordSystem(fixed - linear(fixed.asVector()), linear(OgmVector3d::kXAxis),
                                  linear(OgmVector3d::kYAxis), linear(OgmVector3d::kZAxis));
}

}  // namespace

OgmMatrix3d OgmMatrix3d::rotation(double angle, const OgmVector3d& axis, const OgmPoint3d& center) {
  return About(center, [&](OgmVector3d v) { return v.rotateBy(angle, axis); });
}

OgmMatrix3d OgmMatrix3d::scaling(double factor, const OgmPoint3d& center) {
  return About(center, [&](const OgmVector3d& v) { return v * factor; });
}

OgmMatrix3d OgmMatrix3d::mirroring(const OgmPoint3d& pointOnPlane, const OgmVector3d& normal) {
  // Doubling the part within the plane and subtracting the vector flips just the part along the
  // normal: with the z axis as normal, (1, 0, 5) becomes (2, 0, 0) - (1, 0, 5) = (1, 0, -5).
  return About(pointOnPlane, [&](const OgmVector3d& v) { return 2 * v.orthoProject(normal) - v; });
}

OgmMatrix3d OgmMatrix3d::projection(const OgmPoint3d& pointOnPlane, const OgmVector3d& normal) {
  return About(pointOnPlane, [&](const OgmVector3d& v) { return v.orthoProject(normal); });
}

void OgmMatrix3d::getCoordSystem(OgmPoint3d& origin, OgmVector3d& xAxis, OgmVector3d& yAxis, OgmVector3d& zAxis) const {
  origin = this->origin();
  xAxis = column(0);
  yAxis = column(1);
  zAxis = column(2);
}

OgmPoint3d OgmMatrix3d::projectPoint(const OgmPoint3d& p) const {
  // The weight is 1 for an affine matrix, and the result is then the same as that of the plain
  // product.
  const double weight = entry[3][0] * p.x + entry[3][1] * p.y + entry[3][2] * p.z + entry[3][3];
  return OgmPoint3d() + (*this * p).asVector() / weight;
}

OgmVector3d OgmMatrix3d::transformNormal(const OgmVector3d& normal) const {
  // Normals do not transform like vectors under uneven scaling. The cofactors give the inverse
  // transpose times the determinant without a division. Doubling x turns the normal (1, 1, 0) into
  // the direction (1, 2, 0), still perpendicular to the image (2, -1, 0) of the tangent (1, -1,
  // 0).
  const OgmVector3d byCofactors = yAxis().crossProduct(zAxis()) * normal.x + zAxis().crossProduct(xAxis()) * normal.y +
                                  xAxis().crossProduct(yAxis()) * normal.z;
  // The cofactors carry the determinant's sign, which is taken out again here so that a mirror
  // image does not flip the normal.
  return byCofactors.normal({0, 0}) * Sign(det());
}

OgmMatrix3d OgmMatrix3d::operator*(const OgmMatrix3d& other) const {
  OgmMatrix3d product;
  for (int row = 0; row < kOrder; ++row) {
    for (int col = 0; col < kOrder; ++col) {
      product.entry[row][col] = entry[row][0] * other.entry[0][col] + entry[row][1] * other.entry[1][col] +
                                entry[row][2] * other.entry[2][col] + entry[row][3] * other.entry[3][col];
    }
  }
  return product;
}

OgmMatrix3d& OgmMatrix3d::setCoordSystem(const OgmPoint3d& origin, const OgmVector3d& xAxis, const OgmVector3d& yAxis,
                                         const OgmVector3d& zAxis) {
  *this = {};
  // The reset just before matters because setting columns leaves the bottom row alone; an earlier
  // perspective row would otherwise survive.
  return setColumn(0, xAxis).setColumn(1, yAxis).setColumn(2, zAxis).setTranslation(origin.asVector());
}

OgmMatrix3d& OgmMatrix3d::setColumn(int index, const OgmVector3d& value) {
  for (int row = 0; row < 3; ++row) entry[row][index] = value[row];
  return *this;
}

// Gauss-Jordan elimination with row pivoting, so that perspective matrices invert too.
OgmMatrix3d OgmMatrix3d::inverse() const {
  // Every row operation is applied to both matrices, so once `work` has become the identity,
  // `result` holds the inverse.
  OgmMatrix3d work = *this;
  OgmMatrix3d result;
  for (int col = 0; col < kOrder; ++col) {
    int pivot = col;
    for (int row = col + 1; row < kOrder; ++row) {
      // Taking the largest entry limits rounding errors and finds a usable row when the diagonal
      // entry is 0.
      if (std::abs(work.entry[row][col]) > std::abs(work.entry[pivot][col])) pivot = row;
    }
    // This needs a copy, since the division below overwrites the pivot itself; the same goes for
    // `factor` further down.
    const double divisor = work.entry[pivot][col];
    if (divisor == 0) return {};
    std::swap(work.entry[pivot], work.entry[col]);
    std::swap(result.entry[pivot], result.entry[col]);
    for (int k = 0; k < kOrder; ++k) {
      work.entry[col][k] /= divisor;
      result.entry[col][k] /= divisor;
    }
    for (int row = 0; row < kOrder; ++row) {
      const double factor = work.entry[row][col];
      if (row == col || factor == 0) continue;
      for (int k = 0; k < kOrder; ++k) {
        work.entry[row][k] -= factor * work.entry[col][k];
        result.entry[row][k] -= factor * result.entry[col][k];
      }
    }
  }
  return result;
}

OgmMatrix3d OgmMatrix3d::transpose() const {
  OgmMatrix3d result;
  for (int row = 0; row < kOrder; ++row) {
    for (int col = 0; col < kOrder; ++col) result.entry[row][col] = entry[col][row];
  }
  return result;
}

double OgmMatrix3d::scale() const {
  return std::sqrt(std::max({xAxis().lengthSqrd(), yAxis().lengthSqrd(), zAxis().lengthSqrd()}));
}

bool OgmMatrix3d::isSingular(const OgmTol& tol) const {
  // The determinant grows with the cube of the size, so the limit does too. A uniform scale of
  // 0.001 has the determinant 1e-9 and is still not singular, while a zero matrix is, thanks to
  // `<=`.
  return std::abs(det()) <= tol.equalVector() * std::pow(scale(), 3);
}

bool OgmMatrix3d::isUniScaledOrtho(const OgmTol& tol) const {
  const double longest = scale();
  return std::ranges::all_of(std::array{0, 1, 2}, [&](int axis) {
    // Lengths are compared relative to the longest axis, so the tolerance does not depend on the
    // overall scale.
    return column(axis).isPerpendicularTo(column((axis + 1) % 3), tol) && (column(axis) / longest).isUnitLength(tol);
  });
}

bool OgmMatrix3d::isEqualTo(const OgmMatrix3d& other, const OgmTol& tol) const {
  for (int row = 0; row < kOrder; ++row) {
    for (int col = 0; col < kOrder; ++col) {
      // Column 3 holds the translation, which is compared as a position.
      const double limit = col == 3 ? tol.equalPoint() : tol.equalVector();
      // Written as a negated `<=` so that a NaN entry counts as a difference.
      if (!(std::abs(entry[row][col] - other.entry[row][col]) <= limit)) return false;
    }
  }
  return true;
}

std::ostream& operator<<(std::ostream& out, const OgmMatrix3d& matrix) {
  return out << "[origin " << matrix.origin() << " x " << matrix.xAxis() << " y " << matrix.yAxis() << " z "
             << matrix.zAxis() << ']';
}

OgmQuaternion OgmQuaternion::extractRotation(const OgmMatrix3d& matrix) {
  // A quaternion cannot express a mirror image, so all three axes are negated when the determinant
  // is negative, which makes the frame right-handed.
  const double handedness = Sign(matrix.det());
  const OgmVector3d x = matrix.xAxis().normal() * handedness;
  const OgmVector3d y = matrix.yAxis().normal() * handedness;
  const OgmVector3d z = matrix.zAxis().normal() * handedness;
  // Each row is the quaternion (w, x, y, z) times four times one of its components; the largest is the most exact.
  const double rows[4][4] = {{1 + x.x + y.y + z.z, y.z - z.y, z.x - x.z, x.y - y.x},
                             {y.z - z.y, 1 + x.x - y.y - z.z, x.y + y.x, z.x + x.z},
                             {z.x - x.z, x.y + y.x, 1 - x.x + y.y - z.z, y.z + z.y},
                             {x.y - y.x, z.x + x.z, y.z + z.y, 1 - x.x - y.y + z.z}};
  // The diagonal entries add up to 4, so the largest is at least 1 and the division below stays
  // well away from zero.
  int best = 0;
  for (int i = 1; i < 4; ++i) {
    if (rows[i][i] > rows[best][best]) best = i;
  }
  const auto& row = rows[best];
  // The chosen diagonal entry is four times a squared component, so twice its root is the factor
  // to divide out. The sign makes w non-negative. A quarter turn about z has the first row (2, 0,
  // 0, 2), which gives w = z = 2 / (2 * sqrt(2)) = 0.707.
  const double factor = Sign(row[0]) / (2 * std::sqrt(row[best]));
  return {row[0] * factor, OgmVector3d(row[1], row[2], row[3]) * factor};
}

OgmQuaternion::AngleAndAxis OgmQuaternion::getAngleAndAxis(const OgmVector3d& fallbackAxis) const {
  if (vector.isZeroLength()) return {0, fallbackAxis};
  // A quaternion and its negative are the same rotation. Using |w| and flipping the axis instead
  // keeps the angle within [0, pi]: w = -0.707 with the vector (0, 0, 0.707) is a quarter turn
  // about -z.
  return {2 * std::atan2(vector.length(), std::abs(w)), vector.normal() * Sign(w)};
}
