#pragma once

#include "host/Geometry/OgmSurface.h"

/// A B-spline surface, rational when it has weights. Its normal is along u x v until it is reversed.
class OgmNurbSurface final : public OgmConcrete<OgmNurbSurface, OgmSurface, OgmKind::kNurbSurface> {
 public:
  /// The unit square of the xy plane.
  OgmNurbSurface() = default;
  /// Each knot is given as often as it counts. Control points and weights come row by row, v running fastest.
  /// Throws `std::invalid_argument` when the parts do not fit together.
  OgmNurbSurface(int degreeInU, int degreeInV, std::vector<double> uKnots, std::vector<double> vKnots,
                 std::vector<OgmPoint3d> controlPoints, std::vector<double> weights = {});

  int degreeInU() const { return m_degreeInU; }
  int degreeInV() const { return m_degreeInV; }
  const std::vector<double>& uKnots() const { return m_uKnots; }
  const std::vector<double>& vKnots() const { return m_vKnots; }
  int numControlPointsInU() const { return static_cast<int>(m_uKnots.size()) - m_degreeInU - 1; }
  int numControlPointsInV() const { return static_cast<int>(m_vKnots.size()) - m_degreeInV - 1; }
  const std::vector<OgmPoint3d>& controlPoints() const { return m_controlPoints; }
  /// Empty unless the surface is rational.
  const std::vector<double>& weights() const { return m_weights; }
  bool isNormalReversed() const { return m_reversed; }

  OgmEnvelope getEnvelope() const override;
  OgmSurfaceDerivatives derivativesAt(const OgmPoint2d& param) const override;
  OgmVector3d normalAt(const OgmPoint2d& param) const override;
  OgmPoint2d paramOf(const OgmPoint3d& point) const override;
  void reverseNormal() override { m_reversed = !m_reversed; }
  void transformBy(const OgmMatrix3d& matrix) override;

 private:
  bool isValid() const;
  OgmPoint2d closestSample(const OgmPoint3d& point) const;
  OgmPoint2d descendFrom(OgmPoint2d param, const OgmPoint3d& point) const;
  std::vector<double> crossingsOf(const OgmLine3d& line, const OgmTol& tol) const override;
  void exchange(OgmNumbers& numbers) override;

  int m_degreeInU = 1;
  int m_degreeInV = 1;
  std::vector<double> m_uKnots{0, 0, 1, 1};
  std::vector<double> m_vKnots{0, 0, 1, 1};
  std::vector<OgmPoint3d> m_controlPoints{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  std::vector<double> m_weights;
  bool m_reversed = false;
};
