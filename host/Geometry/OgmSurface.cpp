/*
 * Finds where a curve meets a surface in two ways. A linear curve uses the surface's own
 * `crossingsOf`, which treats it as unbounded, so each result is checked against both the curve
 * and the surface. Other curves are searched numerically through the closest-point projection, and
 * `searchCrossings` offers that same search to surfaces as a way to implement `crossingsOf`.
 */
#include "host/Geometry/OgmSurface.h"

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmSearch.h"

namespace {

OgmSearch::Projector Onto(const OgmSurface& surface) {
  return [&surface](const OgmPoint3d& point) { return surface.closestPointTo(point); };
}

}  // namespace

std::vector<OgmPointOnCurve> OgmSurface::intersectionsWith(const OgmCurve3d& curve, const OgmTol& tol) const {
  const auto* line = curve.as<OgmLinearEnt3d>();
  if (!line) return OgmSearch::Contacts(curve, curve.sampleParams(), Onto(*this), tol.equalPoint());

  std::vector<OgmPointOnCurve> points;
  if (line->span().isZeroLength(tol)) return points;
  for (const double param : crossingsOf(line->getLine(), tol)) {
    const OgmPoint3d point = line->evalPoint(param);
    // Parameters rise, so comparing with the last point is enough to drop neighbouring repeats.
    const bool repeats = !points.empty() && points.back().point.isEqualTo(point, tol);
    if (!repeats && line->isOn(point, tol) && isOn(point, tol)) points.push_back({point, param});
  }
  return points;
}

std::vector<double> OgmSurface::searchCrossings(const OgmLine3d& line, const OgmPoint3d& center, double radius,
                                                const OgmTol& tol) const {
  constexpr int kSteps = 64;
  const double middle = line.paramOf(center);
  // Converts a distance to a parameter: radius 10 and a span of length 4 give 2.5.
  const double reach = radius / line.span().length();
  const auto samples = OgmSearch::EvenSteps({middle - reach, middle + reach}, kSteps);
  std::vector<double> params;
  for (const auto& contact : OgmSearch::Contacts(line, samples, Onto(*this), tol.equalPoint())) {
    params.push_back(contact.param);
  }
  return params;
}
