#include "host/Geometry/OgmNurbSurface.h"

#include <algorithm>
#include <stdexcept>

#include "host/Geometry/OgmKnots.h"
#include "host/Geometry/OgmNumbers.h"

namespace {

/// The change of parameters that leads to the foot of `point` on the tangent plane, without leaving the envelope.
OgmVector2d StepTowards(const OgmPoint3d& point, const OgmSurfaceDerivatives& at, const OgmPoint2d& param,
                        const OgmEnvelope& envelope) {
  const OgmVector3d gap = point - at.point;
  const double uu = at.byU.lengthSqrd(), uv = at.byU.dotProduct(at.byV), vv = at.byV.lengthSqrd();
  const double alongU = gap.dotProduct(at.byU), alongV = gap.dotProduct(at.byV);
  const double area = uu * vv - uv * uv;
  const OgmVector2d apart(uu > 0 ? alongU / uu : 0, vv > 0 ? alongV / vv : 0);
  OgmVector2d step = area > 0 ? OgmVector2d(alongU * vv - alongV * uv, alongV * uu - alongU * uv) / area : apart;
  // Against an edge of the surface only the other parameter can move.
  if (step.x != 0 && envelope.u.clamp(param.x + step.x) == param.x) step.y = apart.y;
  if (step.y != 0 && envelope.v.clamp(param.y + step.y) == param.y) step.x = apart.x;
  return OgmPoint2d(envelope.u.clamp(param.x + step.x), envelope.v.clamp(param.y + step.y)) - param;
}

}  // namespace

OgmNurbSurface::OgmNurbSurface(int degreeInU, int degreeInV, std::vector<double> uKnots, std::vector<double> vKnots,
                               std::vector<OgmPoint3d> controlPoints, std::vector<double> weights)
    : m_degreeInU(degreeInU),
      m_degreeInV(degreeInV),
      m_uKnots(std::move(uKnots)),
      m_vKnots(std::move(vKnots)),
      m_controlPoints(std::move(controlPoints)),
      m_weights(std::move(weights)) {
  if (!isValid()) throw std::invalid_argument("The degrees, knots, control points and weights define no surface.");
}

bool OgmNurbSurface::isValid() const {
  const std::size_t rows = std::max(numControlPointsInU(), 0), columns = std::max(numControlPointsInV(), 0);
  return OgmKnots{m_degreeInU, m_uKnots}.isValidFor(rows) && OgmKnots{m_degreeInV, m_vKnots}.isValidFor(columns) &&
         m_controlPoints.size() == rows * columns && (m_weights.empty() || m_weights.size() == rows * columns) &&
         std::ranges::all_of(m_weights, [](double weight) { return weight > 0; });
}

OgmEnvelope OgmNurbSurface::getEnvelope() const {
  return {OgmKnots{m_degreeInU, m_uKnots}.interval(), OgmKnots{m_degreeInV, m_vKnots}.interval()};
}

OgmSurfaceDerivatives OgmNurbSurface::derivativesAt(const OgmPoint2d& param) const {
  const OgmKnots::Basis u = OgmKnots{m_degreeInU, m_uKnots}.basisAt(param.x);
  const OgmKnots::Basis v = OgmKnots{m_degreeInV, m_vKnots}.basisAt(param.y);
  OgmVector3d sums[3];  // The value, its derivative by u and its derivative by v.
  double weights[3] = {};
  for (int i = 0; i <= m_degreeInU; ++i) {
    for (int j = 0; j <= m_degreeInV; ++j) {
      const int index = (u.firstIndex + i) * numControlPointsInV() + v.firstIndex + j;
      for (int part = 0; part < 3; ++part) {
        const double factor =
            u.values[part == 1][i] * v.values[part == 2][j] * (m_weights.empty() ? 1 : m_weights[index]);
        sums[part] += m_controlPoints[index].asVector() * factor;
        weights[part] += factor;
      }
    }
  }
  const OgmVector3d position = sums[0] / weights[0];
  return {OgmPoint3d() + position, (sums[1] - position * weights[1]) / weights[0],
          (sums[2] - position * weights[2]) / weights[0]};
}

OgmVector3d OgmNurbSurface::normalAt(const OgmPoint2d& param) const {
  const OgmSurfaceDerivatives at = derivativesAt(param);
  const OgmVector3d normal = at.byU.normal().crossProduct(at.byV.normal()).normal();
  return m_reversed ? -normal : normal;
}

OgmPoint2d OgmNurbSurface::closestSample(const OgmPoint3d& point) const {
  const std::vector<double> vSamples = OgmKnots{m_degreeInV, m_vKnots}.sampleParams(m_degreeInV + 1);
  OgmPoint2d best;
  double leastGap = OgmInterval::kUnbounded;
  for (const double u : OgmKnots{m_degreeInU, m_uKnots}.sampleParams(m_degreeInU + 1)) {
    for (const double v : vSamples) {
      const double gap = evalPoint({u, v}).distanceTo(point);
      if (gap < leastGap) std::tie(best, leastGap) = std::pair(OgmPoint2d(u, v), gap);
    }
  }
  return best;
}

OgmPoint2d OgmNurbSurface::paramOf(const OgmPoint3d& point) const {
  // Where the surface closes on itself, the answer may lie across the seam from the closest sample.
  const auto across = [](double param, const OgmInterval& range) {
    return param == range.lowerBound() ? range.upperBound() : param == range.upperBound() ? range.lowerBound() : param;
  };
  const OgmEnvelope envelope = getEnvelope();
  const OgmPoint2d sample = closestSample(point);
  const OgmPoint2d opposite(across(sample.x, envelope.u), across(sample.y, envelope.v));
  OgmPoint2d best = descendFrom(sample, point);
  for (const OgmPoint2d& twin : {OgmPoint2d(opposite.x, sample.y), OgmPoint2d(sample.x, opposite.y), opposite}) {
    if (twin == sample || !evalPoint(twin).isEqualTo(evalPoint(sample))) continue;
    const OgmPoint2d found = descendFrom(twin, point);
    if (evalPoint(found).distanceTo(point) < evalPoint(best).distanceTo(point)) best = found;
  }
  return best;
}

OgmPoint2d OgmNurbSurface::descendFrom(OgmPoint2d param, const OgmPoint3d& point) const {
  constexpr int kMostSteps = 200;
  constexpr double kSettled = 1e-13;
  const OgmEnvelope envelope = getEnvelope();
  OgmSurfaceDerivatives at = derivativesAt(param);
  OgmVector2d step = StepTowards(point, at, param, envelope);
  for (int tried = 0; tried < kMostSteps && step.length() > kSettled; ++tried) {
    const OgmSurfaceDerivatives next = derivativesAt(param + step);
    if (next.point.distanceTo(point) >= at.point.distanceTo(point)) {
      step /= 2;
      continue;
    }
    param += step;
    at = next;
    step = StepTowards(point, at, param, envelope);
  }
  return param;
}

void OgmNurbSurface::transformBy(const OgmMatrix3d& matrix) {
  for (OgmPoint3d& point : m_controlPoints) point.transformBy(matrix);
  if (matrix.det() < 0) reverseNormal();
}

std::vector<double> OgmNurbSurface::crossingsOf(const OgmLine3d& line, const OgmTol& tol) const {
  BBox box;
  for (const OgmPoint3d& point : m_controlPoints) box.Extend(point);
  return searchCrossings(line, box.Center(), box.Diagonal().length() / 2, tol);
}

void OgmNurbSurface::exchange(OgmNumbers& numbers) {
  numbers(m_degreeInU, m_degreeInV, m_reversed, m_uKnots, m_vKnots, m_controlPoints, m_weights);
  numbers.Require(isValid());
}
