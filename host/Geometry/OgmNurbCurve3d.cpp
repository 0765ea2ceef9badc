/*
 * Evaluates, reverses, transforms and serialises splines, and builds cubic curves through given
 * points. Fitting drops repeated neighbours, takes chord lengths as parameters, solves for a slope
 * at each point and turns the slopes into control points. The constructor and the reading of
 * stored numbers apply the same validity check, on which evaluation relies when it indexes knots,
 * control points and weights.
 */
#include "host/Geometry/OgmNurbCurve3d.h"

#include <algorithm>
#include <stdexcept>

#include "host/Geometry/OgmKnots.h"
#include "host/Geometry/OgmNumbers.h"

namespace {

constexpr int kCubic = 3;

std::vector<double> ChordLengthParams(const std::vector<OgmPoint3d>& points) {
  // The parameters rise strictly only if neighbouring points differ, and the slope computation
  // divides by their differences.
  std::vector<double> params{0};
  for (std::size_t i = 1; i < points.size(); ++i) params.push_back(params.back() + points[i].distanceTo(points[i - 1]));
  return params;
}

/// The derivative at each point of the cubic spline through them. An end without a given one has no curvature.
std::vector<OgmVector3d> SplineSlopes(const std::vector<OgmPoint3d>& points, const std::vector<double>& params,
                                      const OgmVector3d& atStart, const OgmVector3d& atEnd) {
  // Needs at least two points. Each inner row makes the second derivative continuous where two
  // pieces meet; an end row either fixes the slope or sets the second derivative to zero. For the
  // heights 0, 1, 0 at the parameters 0, 1, 2 with free ends, the slopes are 1.5, 0, -1.5.
  const std::size_t last = points.size() - 1;
  const auto step = [&](std::size_t i) { return params[i + 1] - params[i]; };
  const auto chord = [&](std::size_t i) { return (points[i + 1] - points[i]) / step(i); };
  struct Row {
    double below, diagonal, above;
    OgmVector3d value;
  };
  std::vector<Row> rows{atStart.isZeroLength() ? Row{0, 2, 1, 3 * chord(0)} : Row{0, 1, 0, atStart}};
  for (std::size_t i = 1; i < last; ++i) {
    rows.push_back(
        {step(i), 2 * (step(i - 1) + step(i)), step(i - 1), 3 * (chord(i - 1) * step(i) + chord(i) * step(i - 1))});
  }
  rows.push_back(atEnd.isZeroLength() ? Row{1, 2, 0, 3 * chord(last - 1)} : Row{0, 1, 0, atEnd});

  // Elimination runs forwards because each row uses the already reduced row before it. No pivoting
  // is needed, since every diagonal outweighs its neighbours.
  for (std::size_t i = 1; i <= last; ++i) {
    const double factor = rows[i].below / rows[i - 1].diagonal;
    rows[i].diagonal -= factor * rows[i - 1].above;
    rows[i].value -= factor * rows[i - 1].value;
  }
  std::vector<OgmVector3d> slopes(points.size());
  slopes[last] = rows[last].value / rows[last].diagonal;
  // The decrement inside the condition lets the unsigned index reach 0 without wrapping round.
  for (std::size_t i = last; i-- > 0;) slopes[i] = (rows[i].value - rows[i].above * slopes[i + 1]) / rows[i].diagonal;
  return slopes;
}

/// The derivative at the seam of a closed spline. The influence of a point fades by more than half from one to the
/// next, so an open spline that runs round far enough on both sides has the periodic one's to the last digit.
OgmVector3d SeamSlope(const std::vector<OgmPoint3d>& ring) {
  constexpr std::size_t kReach = 56;
  // The last point of the ring repeats the first and is not counted.
  const std::size_t period = ring.size() - 1;
  std::vector<OgmPoint3d> unrolled;
  // Adding kReach * (period - 1) is the same as stepping back kReach points modulo the period, but
  // never goes below zero. At i = kReach the index is 0, so the seam lies in the middle of the
  // unrolled points.
  for (std::size_t i = 0; i <= 2 * kReach; ++i) unrolled.push_back(ring[(i + kReach * (period - 1)) % period]);
  return SplineSlopes(unrolled, ChordLengthParams(unrolled), {}, {})[kReach];
}

std::vector<double> PolylineKnots(std::size_t vertices) {
  // Three vertices give 0 0 1 2 2, so vertex i lies at parameter i. A single vertex gives 0 0 0,
  // which spans nothing and fails the validity check.
  std::vector<double> knots{0};
  for (std::size_t i = 0; i < vertices; ++i) knots.push_back(static_cast<double>(i));
  knots.push_back(knots.back());
  return knots;
}

}  // namespace

OgmSplineEnt3d::OgmSplineEnt3d(int degree, std::vector<double> knots, std::vector<OgmPoint3d> controlPoints,
                               std::vector<double> weights, bool periodic)
    : m_degree(degree),
      m_knots(std::move(knots)),
      m_controlPoints(std::move(controlPoints)),
      m_weights(std::move(weights)),
      m_periodic(periodic) {
  if (!isValid()) throw std::invalid_argument("The degree, knots, control points and weights define no curve.");
}

bool OgmSplineEnt3d::isValid() const {
  // Positive weights keep the divisor in `derivativesAt` above zero within the interval; an empty
  // list stands for equal weights.
  return OgmKnots{m_degree, m_knots}.isValidFor(m_controlPoints.size()) &&
         (m_weights.empty() || m_weights.size() == m_controlPoints.size()) &&
         std::ranges::all_of(m_weights, [](double weight) { return weight > 0; });
}

OgmInterval OgmSplineEnt3d::getInterval() const { return OgmKnots{m_degree, m_knots}.interval(); }

OgmCurveDerivatives OgmSplineEnt3d::derivativesAt(double param) const {
  const OgmKnots::Basis basis = OgmKnots{m_degree, m_knots}.basisAt(param);
  OgmVector3d sums[3];
  double weights[3] = {};
  for (int j = 0; j <= m_degree; ++j) {
    const int index = basis.firstIndex + j;
    for (int order = 0; order < 3; ++order) {
      const double factor = basis.values[order][j] * (isRational() ? m_weights[index] : 1);
      sums[order] += m_controlPoints[index].asVector() * factor;
      weights[order] += factor;
    }
  }
  // The sums are the derivatives of weight times position, so the product rule is solved for the
  // position's own derivatives: the first sum is w' * C + w * C', the second w'' * C + 2 * w' * C'
  // + w * C''. Without weights, w is 1 and its derivatives vanish, up to rounding.
  const OgmVector3d position = sums[0] / weights[0];
  const OgmVector3d first = (sums[1] - position * weights[1]) / weights[0];
  return {OgmPoint3d() + position, first, (sums[2] - 2 * weights[1] * first - position * weights[2]) / weights[0]};
}

std::vector<double> OgmSplineEnt3d::sampleParams() const {
  constexpr int kStepsPerDegree = 4;
  return OgmKnots{m_degree, m_knots}.sampleParams(kStepsPerDegree * m_degree);
}

void OgmSplineEnt3d::transformBy(const OgmMatrix3d& matrix) {
  // An affine map of the control points maps the whole curve, so knots and weights can stay.
  for (OgmPoint3d& point : m_controlPoints) point.transformBy(matrix);
  for (OgmPoint3d& point : m_fitPoints) point.transformBy(matrix);
}

void OgmSplineEnt3d::reverseParam() {
  // Taken before the loop, because the ends are read from the knots being changed. Mirroring 0 0 1
  // 3 3 gives 3 3 2 0 0, and reversing that gives 0 0 2 3 3: rising again, over the same interval.
  const double sum = startParam() + endParam();
  for (double& knot : m_knots) knot = sum - knot;
  std::ranges::reverse(m_knots);
  std::ranges::reverse(m_controlPoints);
  std::ranges::reverse(m_weights);
  std::ranges::reverse(m_fitPoints);
}

void OgmSplineEnt3d::exchange(OgmNumbers& numbers) {
  // Reading and writing share this call, so the order of the members is the stored layout.
  numbers(m_degree, m_periodic, m_knots, m_controlPoints, m_weights, m_fitPoints);
  numbers.Require(isValid());
}

std::optional<OgmNurbCurve3d> OgmNurbCurve3d::through(std::vector<OgmPoint3d> fitPoints, const OgmFitEnds& ends) {
  std::vector<OgmPoint3d> points = fitPoints;
  if (ends.closed && !points.empty()) points.push_back(points.front());
  // This also removes the doubled seam when a closed list already ends with its first point. The
  // list passed in stays as it was, for the curve to keep as its fit points.
  const auto repeats = std::ranges::unique(points, [](const auto& a, const auto& b) { return a.isEqualTo(b); });
  points.erase(repeats.begin(), repeats.end());
  if (points.size() < 2) return {};

  const std::vector<double> params = ChordLengthParams(points);
  // A closed curve gets the same slope at both ends, so that it passes smoothly through the seam.
  const OgmVector3d atStart = ends.closed ? SeamSlope(points) : ends.startTangent.normal();
  const auto slopes = SplineSlopes(points, params, atStart, ends.closed ? atStart : ends.endTangent.normal());

  // Each inner control point is where the inner Bezier leg of the piece before it leads, carried on by one piece.
  std::vector<OgmPoint3d> controlPoints{points.front(), points.front() + slopes.front() * (params[1] / kCubic)};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double step = params[i] - params[i - 1];
    const OgmPoint3d leaving = points[i - 1] + slopes[i - 1] * (step / kCubic);
    const OgmPoint3d arriving = points[i] - slopes[i] * (step / kCubic);
    const double nextStep = i + 1 < points.size() ? params[i + 1] - params[i] : 0;
    // For points at x = 0, 1, 3 with slopes of 1, the first piece has its inner legs at 1/3 and
    // 2/3, and the next step of 2 gives 2/3 + 1/3 * 2 = 4/3. The last piece has no next step and
    // keeps `arriving`.
    controlPoints.push_back(arriving + (arriving - leaving) * (nextStep / step));
  }
  controlPoints.push_back(points.back());

  std::vector<double> knots(kCubic, 0.0);
  // Scaling all parameters alike keeps the shape, and the last knot becomes exactly 1. With three
  // extra knots at each end, n points give n + 6 knots for n + 2 control points, as degree 3
  // requires.
  for (const double param : params) knots.push_back(param / params.back());
  knots.insert(knots.end(), kCubic, 1.0);
  OgmNurbCurve3d curve(kCubic, std::move(knots), std::move(controlPoints), {}, ends.closed);
  curve.setFitPoints(std::move(fitPoints));
  return curve;
}

std::optional<OgmNurbCurve3d> OgmNurbCurve3d::ofPolygon(std::vector<OgmPoint3d> controlPoints, int degree) {
  const int count = static_cast<int>(controlPoints.size());
  if (count < 2) return {};
  // A curve needs more control points than its degree, so three points allow at most degree 2.
  degree = std::min(degree, count - 1);
  return OgmNurbCurve3d(degree, OgmKnots::clampedUniform(degree, count), std::move(controlPoints));
}

OgmPolyline3d::OgmPolyline3d(const std::vector<OgmPoint3d>& vertices)
    : OgmConcrete(1, PolylineKnots(vertices.size()), vertices, {}, false) {
  setFitPoints(vertices);
}
