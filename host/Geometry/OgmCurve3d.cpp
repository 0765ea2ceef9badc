/*
 * Answers geometric questions about a curve from little more than its interval, its derivatives
 * and its sample parameters, so a kind of curve that supplies those gets the answers too.
 * Closeness and crossing go through `OgmSearch`, which walks one curve by parameter while the
 * other gives its closest point; two lines are solved directly instead. Lengths and centroids are
 * sums over a quadrature, while straightness and flatness are judged at the samples. Results carry
 * parameters as well as points, and crossings along a view direction rely on that: they are found
 * between projected curves, then evaluated on the real ones.
 */
#include "host/Geometry/OgmCurve3d.h"

#include <algorithm>

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Geometry/OgmSearch.h"

namespace {

OgmPointOnCurve Foot(const OgmCurve3d& curve, const OgmPoint3d& point) {
  const double param = curve.paramOf(point);
  return {curve.evalPoint(param), param};
}

// The projector holds a reference, so the curve must outlive it.
OgmSearch::Projector Onto(const OgmCurve3d& curve) {
  return [&curve](const OgmPoint3d& point) { return curve.closestPointTo(point); };
}

OgmCurveApproach Swapped(const OgmCurveApproach& approach) { return {approach.onOther, approach.onThis}; }

/// Searches run along the curve whose own closest points cost more, and never along a line, which may be endless.
int SearchRank(const OgmCurve3d& curve) {
  return curve.isKindOf(OgmKind::kLinearEnt3d) ? 0 : curve.isKindOf(OgmKind::kCircArc3d) ? 1 : 2;
}

OgmCurveApproach ClosestOfLines(const OgmLinearEnt3d& a, const OgmLinearEnt3d& b) {
  // Perpendicular to both spans, so the dot product with it drops the gap between the lines. With
  // `a` from the origin along (2,0,0) and `b` through (4,1,5) along (0,1,0), this is (0,0,2) and
  // the parameter is 8 / 4 = 2 spans, at (4,0,0).
  const OgmVector3d across = a.span().crossProduct(b.span());
  double param = 0;
  // Parallel lines keep parameter 0, since any start serves them. The length check keeps a span of
  // no length from causing a division by zero.
  if (!a.isParallelTo(b) && across.lengthSqrd() > 0) {
    param = (b.pointOnLine() - a.pointOnLine()).crossProduct(b.span()).dotProduct(across) / across.lengthSqrd();
  }
  // The unclamped solution may lie past an end of a segment. Clamping on `a`, then projecting onto
  // `b` and back, brings both places within their intervals.
  const OgmPointOnCurve onB = Foot(b, a.evalPoint(a.getInterval().clamp(param)));
  return {Foot(a, onB.point), onB};
}

/// The samples strictly between two parameters, with those two.
std::vector<double> ParamsBetween(const OgmCurve3d& curve, double low, double high) {
  // Both ends go in even when no sample lies inside, so there is at least one piece. Samples equal
  // to an end are skipped and do not appear twice.
  std::vector<double> params{low};
  std::ranges::copy_if(curve.sampleParams(), std::back_inserter(params), [&](double t) { return t > low && t < high; });
  params.push_back(high);
  return params;
}

/// Calls `visit(point, length)` for the pieces of a five-point Gauss-Legendre quadrature along the curve.
void Integrate(const OgmCurve3d& curve, double low, double high, auto visit) {
  constexpr std::pair<double, double> kNodes[] = {{0, 0.5688888888888889},
                                                  {-0.5384693101056831, 0.4786286704993665},
                                                  {0.5384693101056831, 0.4786286704993665},
                                                  {-0.9061798459386640, 0.2369268850561891},
                                                  {0.9061798459386640, 0.2369268850561891}};
  const std::vector<double> params = ParamsBetween(curve, low, high);
  for (std::size_t i = 1; i < params.size(); ++i) {
    // The nodes lie in -1..1 and are stretched over the piece: between 2 and 6, `half` is 2 and
    // node 0 lands on 4.
    const double half = (params[i] - params[i - 1]) / 2;
    for (const auto& [node, weight] : kNodes) {
      const OgmCurveDerivatives at = curve.derivativesAt(params[i - 1] + half * (1 + node));
      // The weights add up to 2, so times `half` they add up to the width of the piece; the speed
      // turns that into length.
      visit(at.point, weight * half * at.first.length());
    }
  }
}

/// Appends the corners after the one at `from`.
void AppendChords(const OgmCurve3d& curve, double from, double to, double chordHeight, int depthLeft,
                  std::vector<OgmPoint3d>& corners) {
  // `corners` must already end with the point at `from`.
  const OgmLineSeg3d chord(corners.back(), curve.evalPoint(to));
  const bool flat = std::ranges::all_of(ParamsBetween(curve, from, to), [&](double param) {
    return chord.distanceTo(curve.evalPoint(param)) <= chordHeight;
  });
  // The middle is tested too, because a stretch without inner samples would pass on its two ends
  // alone.
  const double middle = (from + to) / 2;
  if (depthLeft == 0 || (flat && chord.distanceTo(curve.evalPoint(middle)) <= chordHeight)) {
    corners.push_back(chord.endPoint());
    return;
  }
  // The first half has to go first: it leaves the point at `middle` as the last corner, where the
  // second half begins.
  AppendChords(curve, from, middle, chordHeight, depthLeft - 1, corners);
  AppendChords(curve, middle, to, chordHeight, depthLeft - 1, corners);
}

void AppendSamples(const OgmCurve3d& curve, std::vector<OgmPoint3d>& points) {
  for (const double param : curve.sampleParams()) points.push_back(curve.evalPoint(param));
}

/// The line from the first point to the one farthest from it.
OgmLine3d LongestChord(const std::vector<OgmPoint3d>& points) {
  // Needs at least one point. When all coincide, the span has no length, which `isLinear` and
  // `orthoProject` check for.
  const OgmPoint3d first = points.front();
  return {first, std::ranges::max(points, {}, [&](const OgmPoint3d& point) { return point.distanceTo(first); })};
}

std::optional<OgmPlane> PlaneThrough(const std::vector<OgmPoint3d>& points, const OgmTol& tol) {
  const OgmLine3d chord = LongestChord(points);
  // The farthest points give the plane long axes, so that small errors in the points tilt it
  // little.
  const OgmPoint3d apex = std::ranges::max(points, {}, [&](const OgmPoint3d& p) { return chord.distanceTo(p); });
  // Points on one line fit many planes; this takes one whose normal is perpendicular to the line.
  if (chord.isOn(apex, tol)) return OgmPlane(chord.pointOnLine(), chord.direction().perpVector());
  const OgmPlane plane(chord.pointOnLine(), chord.span(), apex - chord.pointOnLine());
  if (!std::ranges::all_of(points, [&](const OgmPoint3d& point) { return plane.isOn(point, tol); })) return {};
  return plane;
}

/// The shadow of a curve, with the same parameter.
class Shadow final : public OgmConcrete<Shadow, OgmCurve3d, OgmKind::kCurve3d> {
 public:
  // Only the address is kept, so the curve must outlive the shadow and its copies.
  Shadow(const OgmCurve3d& curve, const OgmMatrix3d& projection) : m_curve(&curve), m_projection(projection) {}

  /// A line stays a line, which the searches treat apart.
  static std::unique_ptr<OgmCurve3d> Of(const OgmCurve3d& curve, const OgmMatrix3d& projection) {
    if (curve.isKindOf(OgmKind::kLinearEnt3d)) return OgmTransformed(curve, projection);
    return std::make_unique<Shadow>(curve, projection);
  }

  // `paramOf` is not passed on to the curve: the place closest in space need not be the closest in
  // the shadow, so the search has to run on projected points.
  OgmInterval getInterval() const override { return m_curve->getInterval(); }
  std::vector<double> sampleParams() const override { return m_curve->sampleParams(); }
  OgmCurveDerivatives derivativesAt(double param) const override {
    const OgmInterval range = getInterval();
    // Reversal mirrors the parameter within the range: over 2..5, parameter 2 reads the curve at
    // 5. The first derivative changes sign with it, the second does not.
    const auto at = m_curve->derivativesAt(m_reversed ? range.lowerBound() + range.upperBound() - param : param);
    return {m_projection * at.point, m_projection * (m_reversed ? -at.first : at.first), m_projection * at.second};
  }
  void transformBy(const OgmMatrix3d& matrix) override { m_projection.preMultBy(matrix); }
  void reverseParam() override { m_reversed = !m_reversed; }

 private:
  void exchange(OgmNumbers&) override {}  // A shadow lives only during a search.

  const OgmCurve3d* m_curve;
  OgmMatrix3d m_projection;
  bool m_reversed = false;
};

}  // namespace

OgmVector3d OgmCurve3d::curvatureAt(double param) const {
  const OgmCurveDerivatives at = derivativesAt(param);
  // Only the part of the second derivative across the tangent bends the curve. For a circle of
  // radius 2 by angle, both derivatives have length 2, which gives 2 / 4 = 1/2. Where the first
  // derivative vanishes, the result is zero.
  return at.first.isZeroLength() ? OgmVector3d() : at.second.orthoProject(at.first) / at.first.lengthSqrd();
}

std::optional<OgmPoint3d> OgmCurve3d::hasStartPoint() const {
  return getInterval().isBoundedBelow() ? std::optional(startPoint()) : std::nullopt;
}

std::optional<OgmPoint3d> OgmCurve3d::hasEndPoint() const {
  return getInterval().isBoundedAbove() ? std::optional(endPoint()) : std::nullopt;
}

bool OgmCurve3d::isClosed(const OgmTol& tol) const {
  // Lines are ruled out first, as their ends may be infinite and must not be evaluated.
  return !isKindOf(OgmKind::kLinearEnt3d) && startPoint().isEqualTo(endPoint(), tol);
}

double OgmCurve3d::paramOf(const OgmPoint3d& point) const {
  // The target stays the same wherever the search stands on the curve.
  return OgmSearch::ClosestParam(*this, sampleParams(), [&](const OgmPoint3d&) { return point; });
}

OgmCurveApproach OgmCurve3d::closestPointTo(const OgmCurve3d& other) const {
  // The comparison is strict, so curves of equal rank are not swapped back and forth without end.
  if (SearchRank(*this) < SearchRank(other)) return Swapped(other.closestPointTo(*this));
  // A line gets here only if the other has rank 0 as well, so the second cast cannot be null.
  if (const auto* line = as<OgmLinearEnt3d>()) return ClosestOfLines(*line, *other.as<OgmLinearEnt3d>());
  const double param = OgmSearch::ClosestParam(*this, sampleParams(), Onto(other));
  const OgmPoint3d point = evalPoint(param);
  return {{point, param}, Foot(other, point)};
}

std::vector<OgmCurveApproach> OgmCurve3d::intersectionsWith(const OgmCurve3d& other, const OgmTol& tol) const {
  std::vector<OgmCurveApproach> points;
  if (SearchRank(*this) < SearchRank(other)) {
    std::ranges::transform(other.intersectionsWith(*this, tol), std::back_inserter(points), Swapped);
    // The swapped results come in the order of `other` and have to be sorted by the parameter on
    // this curve.
    std::ranges::sort(points, {}, [](const OgmCurveApproach& point) { return point.onThis.param; });
  } else if (const auto* line = as<OgmLinearEnt3d>()) {
    const OgmCurveApproach closest = closestPointTo(other);
    // Parallel lines give nothing, even when they lie on each other, since they share a stretch
    // and not a point.
    const bool crosses = !line->isParallelTo(*other.as<OgmLinearEnt3d>(), tol);
    if (crosses && closest.distance() <= tol.equalPoint()) points.push_back(closest);
  } else {
    for (const OgmPointOnCurve& contact : OgmSearch::Contacts(*this, sampleParams(), Onto(other), tol.equalPoint())) {
      points.push_back({contact, Foot(other, contact.point)});
    }
  }
  return points;
}

std::vector<OgmCurveApproach> OgmCurve3d::projIntersectWith(const OgmCurve3d& other, const OgmVector3d& direction,
                                                            const OgmTol& tol) const {
  // The tolerance then applies to the gap as seen along `direction`, not to the gap in space.
  const OgmMatrix3d projection = OgmMatrix3d::projection({}, direction);
  auto points = Shadow::Of(*this, projection)->intersectionsWith(*Shadow::Of(other, projection), tol);
  for (auto& [onThis, onOther] : points) {
    // The points found lie on the shadows. After this the two may be far apart along `direction`.
    onThis.point = evalPoint(onThis.param);
    onOther.point = other.evalPoint(onOther.param);
  }
  return points;
}

double OgmCurve3d::length(double fromParam, double toParam) const {
  double sum = 0;
  // The bounds are put in order, so the length is positive whichever way the parameters run.
  Integrate(*this, std::min(fromParam, toParam), std::max(fromParam, toParam),
            [&](const OgmPoint3d&, double piece) { sum += piece; });
  return sum;
}

OgmPoint3d OgmCurve3d::centroid() const {
  OgmVector3d moment;
  double sum = 0;
  Integrate(*this, getInterval().lowerBound(), getInterval().upperBound(), [&](const OgmPoint3d& point, double piece) {
    moment += point.asVector() * piece;
    sum += piece;
  });
  // A curve of no length has no moment to divide, so its start stands in.
  return sum > 0 ? OgmPoint3d() + moment / sum : startPoint();
}

double OgmCurve3d::paramAtLength(double fromParam, double distance) const {
  const double end = distance < 0 ? getInterval().lowerBound() : getInterval().upperBound();
  const auto excess = [&](double param) { return length(fromParam, param) - std::abs(distance); };
  // The excess is `-|distance|` at `fromParam`, so a positive one at `end` encloses a root. At
  // unit speed over 0..10, a distance of 4 from 0 gives -4 and 6, with the root at 4; a distance
  // of 12 gives -2 and stops at the end.
  return excess(end) <= 0 ? end : OgmSearch::Root(excess, fromParam, end);
}

std::vector<OgmPoint3d> OgmCurve3d::getSamplePoints(int count) const {
  std::vector<OgmPoint3d> points;
  // Five points fall at 0, 0.25, 0.5, 0.75 and 1. The inner maximum makes a single point the start
  // instead of dividing 0 by 0.
  for (int i = 0; i < count; ++i) points.push_back(evalPoint(getInterval().at(i / std::max(count - 1.0, 1.0))));
  return points;
}

std::vector<OgmPoint3d> OgmCurve3d::getSamplePoints(double fromParam, double toParam, double chordHeight) const {
  constexpr int kMostHalvings = 12;
  std::vector<OgmPoint3d> corners{evalPoint(fromParam)};
  // Twelve halvings allow at most 4096 chords; a chord at that depth is accepted as it is.
  AppendChords(*this, fromParam, toParam, chordHeight, kMostHalvings, corners);
  return corners;
}

BBox OgmCurve3d::boundBlock() const {
  BBox box;
  if (!getInterval().isBounded()) return box;
  const std::vector<double> samples = sampleParams();
  for (int axis = 0; axis < 3; ++axis) {
    for (const double side : {-1.0, 1.0}) {
      // With side -1 the coordinate is negated, so its maxima are found as minima.
      const auto slope = [&](double param) { return side * derivativesAt(param).first[axis]; };
      for (const double param : OgmSearch::MinimumCandidates(slope, samples)) box.Extend(evalPoint(param));
    }
  }
  return box;
}

std::optional<OgmLine3d> OgmCurve3d::isLinear(const OgmTol& tol) const {
  if (const auto* line = as<OgmLinearEnt3d>()) return line->getLine();
  std::vector<OgmPoint3d> points;
  AppendSamples(*this, points);
  const OgmLine3d chord = LongestChord(points);
  const auto onChord = [&](const OgmPoint3d& point) { return chord.isOn(point, tol); };
  // A zero span means that all samples coincide, which fixes no direction.
  if (chord.span().isZeroLength(tol) || !std::ranges::all_of(points, onChord)) return {};
  return chord;
}

std::optional<OgmPlane> OgmCurve3d::isPlanar(const OgmTol& tol) const {
  std::vector<OgmPoint3d> points;
  AppendSamples(*this, points);
  return PlaneThrough(points, tol);
}

std::optional<OgmPlane> OgmCurve3d::isCoplanarWith(const OgmCurve3d& other, const OgmTol& tol) const {
  std::vector<OgmPoint3d> points;
  AppendSamples(*this, points);
  // Both sets go into one test, because two curves that are each planar may still lie in different
  // planes.
  AppendSamples(other, points);
  return PlaneThrough(points, tol);
}

std::unique_ptr<OgmEntity3d> OgmCurve3d::orthoProject(const OgmPlanarEnt& plane, const OgmTol& tol) const {
  auto shadow = OgmTransformed(*this, OgmMatrix3d::projection(plane.pointOnPlane(), plane.normal()));
  std::vector<OgmPoint3d> points;
  AppendSamples(*shadow, points);
  // The first chord reaches the farthest sample, so if it is within tolerance the whole shadow
  // counts as a point.
  if (LongestChord(points).span().length() <= tol.equalPoint()) return std::make_unique<OgmPosition3d>(points.front());
  return shadow;
}
