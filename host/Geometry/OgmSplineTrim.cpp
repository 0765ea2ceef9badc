/*
 * Cuts a piece out of a spline by inserting knots at both ends of the range until each occurs at
 * least as often as the degree, then copying what lies between. Points stay multiplied by their
 * weights during insertion and are divided by them at the end, so rational and plain splines share
 * one path.
 */
#include "host/Geometry/OgmSplineTrim.h"

#include <algorithm>

namespace {

/// A control point times its weight, and the weight: in this form knots are inserted by plain interpolation.
struct WeightedPoint {
  OgmVector3d scaled;
  double weight;
};

void InsertKnot(double knot, size_t degree, std::vector<double>& knots, std::vector<WeightedPoint>& points) {
  const size_t after = std::ranges::upper_bound(knots, knot) - knots.begin();
  // The clamp keeps `span` on a cell that has degree + 1 control points, also for a knot at the
  // very end, and the loop then steps back over empty cells to avoid a zero divisor below.
  size_t span = std::clamp(after, degree + 1, points.size()) - 1;
  while (span > degree && knots[span] == knots[span + 1]) --span;

  // The copy leaves the old point at `span + 1`. The loop runs downwards so that `points[i - 1]`
  // is still the old value when it is read.
  points.insert(points.begin() + span, WeightedPoint(points[span]));
  for (size_t i = span; i + degree > span; --i) {
    const double share = (knot - knots[i]) / (knots[i + degree] - knots[i]);
    points[i] = {points[i].scaled * share + points[i - 1].scaled * (1 - share),
                 std::lerp(points[i - 1].weight, points[i].weight, share)};
  }
  knots.insert(knots.begin() + span + 1, knot);
}

}  // namespace

OgmNurbCurve3d OgmTrimmed(const OgmSplineEnt3d& spline, const OgmInterval& range) {
  const size_t degree = spline.degree();
  std::vector<double> knots = spline.knots();
  std::vector<WeightedPoint> points;
  for (size_t i = 0; i < spline.controlPoints().size(); ++i) {
    const double weight = spline.isRational() ? spline.weights()[i] : 1;
    points.push_back({(spline.controlPoints()[i] - OgmPoint3d()) * weight, weight});
  }

  // Where a knot counts as often as the degree, the curve passes through a control point and can be cut.
  const double start = spline.getInterval().clamp(range.lowerBound());
  const double end = spline.getInterval().clamp(range.upperBound());
  for (const double cut : {start, end}) {
    while (static_cast<size_t>(std::ranges::count(knots, cut)) < degree) InsertKnot(cut, degree, knots, points);
  }
  const size_t firstInner = std::ranges::upper_bound(knots, start) - knots.begin();
  const size_t firstAtEnd = std::ranges::lower_bound(knots, end) - knots.begin();

  std::vector<double> pieceKnots(degree + 1, start), weights;
  // When start and end are equal, `firstInner` lies beyond `firstAtEnd`; the maximum then makes
  // this an empty range instead of a reversed one.
  pieceKnots.insert(pieceKnots.end(), knots.begin() + firstInner, knots.begin() + std::max(firstInner, firstAtEnd));
  pieceKnots.insert(pieceKnots.end(), degree + 1, end);
  std::vector<OgmPoint3d> controlPoints;
  // Cutting degree 2 knots 0 0 0 1 1 1 to the range 0 to 0.5 gives firstInner 3 and firstAtEnd 3,
  // hence points 0 to 2 and knots 0 0 0 0.5 0.5 0.5.
  for (size_t i = firstInner - degree - 1; i < firstAtEnd; ++i) {
    controlPoints.push_back(OgmPoint3d() + points[i].scaled / points[i].weight);
    if (spline.isRational()) weights.push_back(points[i].weight);
  }
  return {spline.degree(), std::move(pieceKnots), std::move(controlPoints), std::move(weights)};
}
