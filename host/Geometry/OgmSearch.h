#pragma once

#include <functional>
#include <vector>

#include "host/Geometry/OgmCurve3d.h"

/// The one-dimensional searches behind closest points and intersections.
namespace OgmSearch {

using Function = std::function<double(double)>;
/// Gives the point of some shape that is closest to a point.
using Projector = std::function<OgmPoint3d(const OgmPoint3d&)>;

/// `steps + 1` values from one end of the range to the other.
std::vector<double> EvenSteps(const OgmInterval& range, int steps);

/// A zero of `f` between two places where its signs differ.
double Root(const Function& f, double low, double high);

/// Every local minimum of the function whose derivative has the sign of `slope`, and both ends of the samples.
std::vector<double> MinimumCandidates(const Function& slope, const std::vector<double>& samples);

/// The parameter, within the samples, at which the curve comes closest to a shape.
double ClosestParam(const OgmCurve3d& curve, const std::vector<double>& samples, const Projector& shape);

/// The isolated places, within the samples, at which the curve comes within `tolerance` of a shape.
std::vector<OgmPointOnCurve> Contacts(const OgmCurve3d& curve, std::vector<double> samples, const Projector& shape,
                                      double tolerance);

}  // namespace OgmSearch
