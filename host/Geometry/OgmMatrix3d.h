#pragma once

#include "host/Geometry/OgmPoint3d.h"

/// A map of space, as a 4 x 4 matrix. It acts on column vectors, so `a * b` applies `b` first and the translation is
/// column 3. The default is the identity.
class OgmMatrix3d {
 public:
  static const OgmMatrix3d kIdentity;

  /// The map from the given frame's coordinates to those it is expressed in.
  static OgmMatrix3d coordSystem(const OgmPoint3d& origin, const OgmVector3d& xAxis, const OgmVector3d& yAxis,
                                 const OgmVector3d& zAxis) {
    return OgmMatrix3d().setCoordSystem(origin, xAxis, yAxis, zAxis);
  }
  static OgmMatrix3d translation(const OgmVector3d& offset) { return OgmMatrix3d().setTranslation(offset); }
  /// Counter-clockwise, looking against `axis`.
  static OgmMatrix3d rotation(double angle, const OgmVector3d& axis, const OgmPoint3d& center = {});
  static OgmMatrix3d scaling(double factor, const OgmPoint3d& center = {});
  static OgmMatrix3d mirroring(const OgmPoint3d& pointOnPlane, const OgmVector3d& normal);
  /// The orthogonal projection onto a plane.
  static OgmMatrix3d projection(const OgmPoint3d& pointOnPlane, const OgmVector3d& normal);
  /// From the plane's own coordinates, in which it is z = 0, to the world's; and back.
  static OgmMatrix3d planeToWorld(const OgmPlanarEnt& plane);
  static OgmMatrix3d worldToPlane(const OgmPlanarEnt& plane) { return planeToWorld(plane).inverse(); }

  constexpr double operator()(int row, int column) const { return entry[row][column]; }
  constexpr double& operator()(int row, int column) { return entry[row][column]; }
  /// Exact; `isEqualTo` has a tolerance.
  constexpr bool operator==(const OgmMatrix3d&) const = default;

  constexpr OgmVector3d column(int index) const { return {entry[0][index], entry[1][index], entry[2][index]}; }
  constexpr OgmVector3d xAxis() const { return column(0); }
  constexpr OgmVector3d yAxis() const { return column(1); }
  constexpr OgmVector3d zAxis() const { return column(2); }
  constexpr OgmVector3d translation() const { return column(3); }
  constexpr OgmPoint3d origin() const { return OgmPoint3d() + column(3); }
  void getCoordSystem(OgmPoint3d& origin, OgmVector3d& xAxis, OgmVector3d& yAxis, OgmVector3d& zAxis) const;

  constexpr OgmVector3d operator*(const OgmVector3d& v) const {
    return {entry[0][0] * v.x + entry[0][1] * v.y + entry[0][2] * v.z,
            entry[1][0] * v.x + entry[1][1] * v.y + entry[1][2] * v.z,
            entry[2][0] * v.x + entry[2][1] * v.y + entry[2][2] * v.z};
  }
  /// Takes the matrix as affine; `projectPoint` also divides by the bottom row.
  constexpr OgmPoint3d operator*(const OgmPoint3d& p) const { return origin() + *this * p.asVector(); }
  OgmPoint3d projectPoint(const OgmPoint3d& p) const;
  /// The unit normal of the image of a plane with this normal.
  OgmVector3d transformNormal(const OgmVector3d& normal) const;
  OgmMatrix3d operator*(const OgmMatrix3d& other) const;
  OgmMatrix3d& operator*=(const OgmMatrix3d& other) { return postMultBy(other); }
  OgmMatrix3d& preMultBy(const OgmMatrix3d& left) { return *this = left * *this; }
  OgmMatrix3d& postMultBy(const OgmMatrix3d& right) { return *this = *this * right; }

  OgmMatrix3d& setCoordSystem(const OgmPoint3d& origin, const OgmVector3d& xAxis, const OgmVector3d& yAxis,
                              const OgmVector3d& zAxis);
  /// Replaces the translation and keeps the rest.
  OgmMatrix3d& setTranslation(const OgmVector3d& offset) { return setColumn(3, offset); }
  OgmMatrix3d& setColumn(int index, const OgmVector3d& value);
  OgmMatrix3d& setToRotation(double angle, const OgmVector3d& axis, const OgmPoint3d& center = {}) {
    return *this = rotation(angle, axis, center);
  }

  /// The identity for a singular matrix.
  OgmMatrix3d inverse() const;
  OgmMatrix3d transpose() const;
  /// The determinant of the linear part: negative for a mirror image.
  constexpr double det() const { return xAxis().crossProduct(yAxis()).dotProduct(zAxis()); }
  /// The length of the longest axis.
  double scale() const;

  bool isSingular(const OgmTol& tol = {}) const;
  /// Whether the axes are perpendicular and equally long, so that shapes are kept.
  bool isUniScaledOrtho(const OgmTol& tol = {}) const;
  bool isEqualTo(const OgmMatrix3d& other, const OgmTol& tol = {}) const;
  bool isIdentity(const OgmTol& tol = {}) const { return isEqualTo({}, tol); }

  double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

inline constexpr OgmMatrix3d OgmMatrix3d::kIdentity{};

std::ostream& operator<<(std::ostream& out, const OgmMatrix3d& matrix);
void ZObExchange(ZObStream& stream, OgmMatrix3d& matrix);

/// A rotation as a unit quaternion.
struct OgmQuaternion {
  struct AngleAndAxis {
    double angle;  ///< In [0, pi].
    OgmVector3d axis;
  };

  double w = 1;
  OgmVector3d vector;

  /// The rotation in a matrix, without its scale and translation.
  static OgmQuaternion extractRotation(const OgmMatrix3d& matrix);
  /// The axis is `fallbackAxis` when nothing turns.
  AngleAndAxis getAngleAndAxis(const OgmVector3d& fallbackAxis = OgmVector3d::kZAxis) const;
};
