#pragma once

#include "host/Geometry/OgmPoint2d.h"

/// An affine map of the plane. It acts on column vectors, so `a * b` applies `b` first. The default is the identity.
class OgmMatrix2d {
 public:
  static const OgmMatrix2d kIdentity;

  /// The map from the given frame's coordinates to those it is expressed in.
  static constexpr OgmMatrix2d coordSystem(const OgmPoint2d& origin, const OgmVector2d& xAxis,
                                           const OgmVector2d& yAxis) {
    OgmMatrix2d matrix;
    matrix.entry[0][0] = xAxis.x, matrix.entry[0][1] = yAxis.x, matrix.entry[0][2] = origin.x;
    matrix.entry[1][0] = xAxis.y, matrix.entry[1][1] = yAxis.y, matrix.entry[1][2] = origin.y;
    return matrix;
  }
  static OgmMatrix2d translation(const OgmVector2d& offset);
  static OgmMatrix2d rotation(double angle, const OgmPoint2d& center = {});
  static OgmMatrix2d scaling(double factor, const OgmPoint2d& center = {});
  static OgmMatrix2d mirroring(const OgmPoint2d& pointOnLine, const OgmVector2d& direction);

  constexpr double operator()(int row, int column) const { return entry[row][column]; }
  constexpr double& operator()(int row, int column) { return entry[row][column]; }
  constexpr bool operator==(const OgmMatrix2d&) const = default;

  constexpr OgmVector2d xAxis() const { return {entry[0][0], entry[1][0]}; }
  constexpr OgmVector2d yAxis() const { return {entry[0][1], entry[1][1]}; }
  constexpr OgmPoint2d origin() const { return {entry[0][2], entry[1][2]}; }
  constexpr OgmVector2d translation() const { return origin().asVector(); }

  constexpr OgmVector2d operator*(const OgmVector2d& v) const { return xAxis() * v.x + yAxis() * v.y; }
  constexpr OgmPoint2d operator*(const OgmPoint2d& p) const { return origin() + *this * p.asVector(); }
  constexpr OgmMatrix2d operator*(const OgmMatrix2d& m) const {
    return coordSystem(*this * m.origin(), *this * m.xAxis(), *this * m.yAxis());
  }

  constexpr double det() const { return xAxis().crossProduct(yAxis()); }
  /// The identity for a singular matrix.
  OgmMatrix2d inverse() const;
  bool isEqualTo(const OgmMatrix2d& other, const OgmTol& tol = {}) const;

  double entry[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

inline constexpr OgmMatrix2d OgmMatrix2d::kIdentity{};

void ZObExchange(ZObStream& stream, OgmMatrix2d& matrix);
