/*
 * Evaluates B-spline basis functions with their first two derivatives, and derives parameter lists
 * from the knots. Evaluation and sampling index the knots without tests of their own, so they rely
 * on knots that pass the validity check.
 */
#include "host/Geometry/OgmKnots.h"

#include "host/Geometry/OgmSearch.h"

bool OgmKnots::isValidFor(std::size_t numControlPoints) const {
  // The size test must precede the interval tests, because the interval reads knots by index.
  return degree >= 1 && degree <= kHighestDegree && std::cmp_greater(numControlPoints, degree) &&
         knots.size() == numControlPoints + degree + 1 && std::ranges::is_sorted(knots) && interval().isBounded() &&
         interval().length() > 0;
}

OgmKnots::Basis OgmKnots::basisAt(double param) const {
  const double* u = knots.data();
  // Searching only the inner knots keeps the span in range outside the interval: for degree 1 and
  // knots 0 0 1 2 2, -1 gives span 1 and 5 gives span 2. The loops then leave empty spans, which
  // would cause a division by zero.
  int span = static_cast<int>(std::upper_bound(u + degree + 1, u + numFunctions(), param) - u) - 1;
  while (u[span] == u[span + 1] && span > degree) --span;
  while (u[span] == u[span + 1]) ++span;

  // Raises the degree one step at a time; a derivative of one degree is a difference of those of the degree below.
  Basis basis{span - degree, {}};
  double* value = basis.values[0].data();
  double* first = basis.values[1].data();
  double* second = basis.values[2].data();
  value[0] = 1;
  for (int p = 1; p <= degree; ++p) {
    // Counting down, and raising derivatives before values, lets each entry read the lower degree
    // before it is overwritten.
    for (int j = p; j >= 0; --j) {
      const int i = span - p + j;
      const double rising = j > 0 ? 1 / (u[i + p] - u[i]) : 0;
      const double falling = j < p ? 1 / (u[i + p + 1] - u[i + 1]) : 0;
      const int below = std::max(j - 1, 0);
      second[j] = p * (rising * first[below] - falling * first[j]);
      first[j] = p * (rising * value[below] - falling * value[j]);
      value[j] = (param - u[i]) * rising * value[below] + (u[i + p + 1] - param) * falling * value[j];
    }
  }
  return basis;
}

std::vector<double> OgmKnots::sampleParams(int stepsPerSpan) const {
  std::vector<double> params{knots[degree]};
  for (int span = degree; span < numFunctions(); ++span) {
    if (knots[span] == knots[span + 1]) continue;
    const auto steps = OgmSearch::EvenSteps({knots[span], knots[span + 1]}, stepsPerSpan);
    // The first step is the knot that the list already ends with.
    params.insert(params.end(), steps.begin() + 1, steps.end());
  }
  return params;
}

std::vector<double> OgmKnots::clampedUniform(int degree, int numControlPoints) {
  // For degree 3 and 5 control points, two steps give 0 0.5 1, and the repeats complete the 9
  // knots.
  std::vector<double> knots = OgmSearch::EvenSteps({0, 1}, numControlPoints - degree);
  knots.insert(knots.begin(), degree, 0.0);
  knots.insert(knots.end(), degree, 1.0);
  return knots;
}
