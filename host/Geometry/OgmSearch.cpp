/*
 * Turns questions about distance into a search for sign changes of a slope along a curve.
 * `MinimumCandidates` walks the samples, passes each cell where the slope turns from negative to
 * non-negative to `Root`, and adds both ends, where a minimum need not have a zero slope.
 * `ClosestParam` takes the nearest candidate; `Contacts` first refines the samples, then filters
 * the candidates by tolerance. Samples must be rising and not empty, and a minimum that changes no
 * sign between two neighbours is missed.
 */
#include "host/Geometry/OgmSearch.h"

#include <algorithm>

namespace OgmSearch {
namespace {

/// The derivative of half the squared distance from the curve to the shape.
Function DistanceSlope(const OgmCurve3d& curve, const Projector& shape) {
  // Holds references, so the curve and the shape must outlive the function. The motion of the
  // closest point on a smooth shape drops out of the derivative, because it is perpendicular to
  // the gap.
  return [&](double param) {
    const OgmCurveDerivatives at = curve.derivativesAt(param);
    return (at.point - shape(at.point)).dotProduct(at.first);
  };
}

/// Adds samples around each minimum, where a second one close by could hide.
std::vector<double> RefineAroundMinima(const Function& slope, const std::vector<double>& samples) {
  constexpr int kSplit = 8;
  // Entry n stands for the cell between samples n - 1 and n. The extra entry lets the last cell
  // mark its successor without a bounds check.
  std::vector<bool> split(samples.size() + 1);
  double before = slope(samples.front());
  for (std::size_t cell = 1; cell < samples.size(); ++cell) {
    const double after = slope(samples[cell]);
    // Zero counts on both sides here, unlike in `MinimumCandidates`, so flat stretches are refined
    // as well.
    if (before <= 0 && after >= 0) split[cell - 1] = split[cell] = split[cell + 1] = true;
    before = after;
  }
  std::vector<double> refined{samples.front()};
  for (std::size_t cell = 1; cell < samples.size(); ++cell) {
    const auto steps = EvenSteps({samples[cell - 1], samples[cell]}, split[cell] ? kSplit : 1);
    // The first step is skipped because it is the end of the previous cell.
    refined.insert(refined.end(), steps.begin() + 1, steps.end());
  }
  return refined;
}

}  // namespace

std::vector<double> EvenSteps(const OgmInterval& range, int steps) {
  std::vector<double> values;
  values.reserve(steps + 1);
  for (int i = 0; i <= steps; ++i) values.push_back(range.at(static_cast<double>(i) / steps));
  return values;
}

// False position, with the weight of an end halved each time it stays, so that both ends close in.
double Root(const Function& f, double low, double high) {
  constexpr int kMostSteps = 100;
  constexpr double kPrecision = 1e-15;
  const double resolution = kPrecision * (std::abs(low) + std::abs(high));
  double kept = low, keptValue = f(low);
  double latest = high, latestValue = f(high);
  if (keptValue == 0) return kept;
  for (int step = 0; step < kMostSteps && latestValue != 0 && std::abs(latest - kept) > resolution; ++step) {
    // Equal values would make the next division one by zero.
    if (latestValue == keptValue) break;
    const double next = latest - latestValue * (latest - kept) / (latestValue - keptValue);
    if (next == latest) break;
    const double nextValue = f(next);
    if ((nextValue < 0) != (latestValue < 0)) {
      kept = latest;
      keptValue = latestValue;
    } else {
      // The zero still lies between `kept` and `next`. For x * x - 1 from 0 to 3 the first
      // estimates are 1/3 and 0.6; halving the value 8 kept at 3 makes the next one about 0.93
      // instead of 0.78.
      keptValue /= 2;
    }
    latest = next;
    latestValue = nextValue;
  }
  return latest;
}

std::vector<double> MinimumCandidates(const Function& slope, const std::vector<double>& samples) {
  std::vector<double> candidates{samples.front()};
  double before = slope(samples.front());
  for (std::size_t cell = 1; cell < samples.size(); ++cell) {
    const double after = slope(samples[cell]);
    // The uneven comparisons report a zero that falls on a sample once: slopes -2, 0, 3 give a
    // root at the end of the first cell and none in the second.
    if (before < 0 && after >= 0) candidates.push_back(Root(slope, samples[cell - 1], samples[cell]));
    before = after;
  }
  candidates.push_back(samples.back());
  return candidates;
}

double ClosestParam(const OgmCurve3d& curve, const std::vector<double>& samples, const Projector& shape) {
  return std::ranges::min(MinimumCandidates(DistanceSlope(curve, shape), samples), {}, [&](double param) {
    const OgmPoint3d point = curve.evalPoint(param);
    return (point - shape(point)).lengthSqrd();
  });
}

std::vector<OgmPointOnCurve> Contacts(const OgmCurve3d& curve, std::vector<double> samples, const Projector& shape,
                                      double tolerance) {
  constexpr double kSharedStretch = 1e-2;  // Of the whole range.
  constexpr double kCoincident = 1e-11;
  const OgmInterval range(samples.front(), samples.back());
  const auto gapAt = [&](double param) {
    const OgmPoint3d point = curve.evalPoint(param);
    return point.distanceTo(shape(point));
  };
  const auto runsAlong = [&](double param) { return range.contains(param) && gapAt(param) <= kCoincident; };
  if (std::ranges::all_of(samples, runsAlong)) return {};

  const Function slope = DistanceSlope(curve, shape);
  // Each pass cuts the cells around a minimum into 8, so after two they are 64 times finer.
  samples = RefineAroundMinima(slope, RefineAroundMinima(slope, samples));
  const double step = range.length() * kSharedStretch;
  std::vector<OgmPointOnCurve> contacts;
  for (const double param : MinimumCandidates(slope, samples)) {
    // A candidate is dropped as part of a shared stretch if the curve still coincides with the
    // shape one step to either side. For a range from 0 to 50 that step is 0.5.
    if (gapAt(param) > tolerance || runsAlong(param - step) || runsAlong(param + step)) continue;
    const OgmPoint3d point = curve.evalPoint(param);
    // Where the curves only touch, rounding gives a cluster of minima; a closed curve gives its seam twice.
    const bool known = !contacts.empty() && (gapAt((contacts.back().param + param) / 2) <= tolerance &&
                                             param - contacts.back().param < step);
    const bool seam = !contacts.empty() && contacts.front().point.distanceTo(point) <= tolerance;
    if (!known && !seam) contacts.push_back({point, param});
  }
  return contacts;
}

}  // namespace OgmSearch
