#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/Geometry/OgmInterval.h"

/// A view of a B-spline basis: a degree and its knots, each as often as it counts.
struct OgmKnots {
  static constexpr int kHighestDegree = 25;

  /// The basis functions that are not zero at a parameter.
  struct Basis {
    int firstIndex;
    /// By order of derivative (0 to 2), then by function.
    std::array<std::array<double, kHighestDegree + 1>, 3> values;
  };

  int degree;
  std::span<const double> knots;

  int numFunctions() const { return static_cast<int>(knots.size()) - degree - 1; }
  OgmInterval interval() const { return {knots[degree], knots[numFunctions()]}; }
  /// Whether the knots never fall, span something, and belong to that many control points.
  bool isValidFor(std::size_t numControlPoints) const;
  /// Outside the interval the end pieces go on.
  Basis basisAt(double param) const;
  /// Every knot of the interval, and `stepsPerSpan - 1` parameters between each two.
  std::vector<double> sampleParams(int stepsPerSpan) const;

  /// Even knots over [0, 1] for a curve that starts and ends at its outer control points.
  static std::vector<double> clampedUniform(int degree, int numControlPoints);
};
