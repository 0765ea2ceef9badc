#include "host/Geometry/OgmAnalyticSurfaces.h"

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmNumbers.h"
#include "host/Geometry/OgmSearch.h"

namespace {

double AngleAboutZ(const OgmVector3d& local) { return OgmVector2d(local.x, local.y).angle(); }

/// The unit vector at a longitude and a latitude.
OgmVector3d Bearing(const OgmPoint2d& angles) {
  return {std::cos(angles.x) * std::cos(angles.y), std::sin(angles.x) * std::cos(angles.y), std::sin(angles.y)};
}

/// The rising zeros of a t^2 + 2 b t + c; without any, the place where it comes closest to zero.
std::vector<double> QuadraticCandidates(double a, double b, double c) {
  constexpr double kRounding = 1e-14;
  const double discriminant = b * b - a * c;
  if (discriminant <= kRounding * b * b) return a == 0 ? std::vector<double>() : std::vector{-b / a};
  const double q = -(b + Sign(b) * std::sqrt(discriminant));
  if (a == 0) return {c / q};
  return {std::min(q / a, c / q), std::max(q / a, c / q)};
}

}  // namespace

OgmAxialSurface::OgmAxialSurface(const OgmPoint3d& origin, const OgmVector3d& axis, const OgmVector3d& refAxis)
    : m_origin(origin), m_axis(axis.normal()), m_refAxis(refAxis.orthoProject(axis).normal()) {
  if (m_refAxis.isZeroLength()) m_refAxis = m_axis.perpVector();
}

OgmLine3d OgmAxialSurface::axisLine() const { return {m_origin, m_axis}; }

OgmVector3d OgmAxialSurface::normalAt(const OgmPoint2d& param) const {
  const OgmVector3d outward = toWorld(outwardAt(param)).normal();
  return m_outerNormal ? outward : -outward;
}

void OgmAxialSurface::transformBy(const OgmMatrix3d& matrix) {
  m_origin.transformBy(matrix);
  m_axis.transformBy(matrix).normalize();
  m_refAxis = (matrix * m_refAxis).orthoProject(m_axis).normal();
  scaleRadii(matrix.scale());
}

OgmVector3d OgmAxialSurface::toWorld(const OgmVector3d& local) const {
  return m_refAxis * local.x + m_axis.crossProduct(m_refAxis) * local.y + m_axis * local.z;
}

OgmVector3d OgmAxialSurface::toLocal(const OgmVector3d& world) const {
  return {world.dotProduct(m_refAxis), world.dotProduct(m_axis.crossProduct(m_refAxis)), world.dotProduct(m_axis)};
}

void OgmAxialSurface::exchange(OgmNumbers& numbers) { numbers(m_origin, m_axis, m_refAxis, m_outerNormal); }

OgmConicalSurface::OgmConicalSurface(const OgmPoint3d& origin, const OgmVector3d& axis, const OgmVector3d& refAxis,
                                     double majorRadius, double minorRadius, double halfAngle)
    : OgmAxialSurface(origin, axis, refAxis),
      m_majorRadius(majorRadius),
      m_minorRadius(minorRadius),
      m_slope(std::tan(halfAngle)) {}

std::optional<OgmPoint3d> OgmConicalSurface::apex() const {
  if (isCylindrical()) return {};
  return baseOrigin() - axisOfSymmetry() * (m_majorRadius / m_slope);
}

OgmEnvelope OgmConicalSurface::getEnvelope() const {
  OgmInterval heights;
  if (!isCylindrical()) {
    const double apexHeight = -m_majorRadius / m_slope;
    heights =
        m_slope > 0 ? OgmInterval(apexHeight, heights.upperBound()) : OgmInterval(heights.lowerBound(), apexHeight);
  }
  return {{0, kTwoPi}, heights};
}

OgmSurfaceDerivatives OgmConicalSurface::derivativesAt(const OgmPoint2d& param) const {
  const OgmVector3d radial = toWorld({std::cos(param.x), radiusRatio() * std::sin(param.x), 0});
  const OgmVector3d round = toWorld({-std::sin(param.x), radiusRatio() * std::cos(param.x), 0});
  return {baseOrigin() + radial * radiusAt(param.y) + axisOfSymmetry() * param.y, round * radiusAt(param.y),
          radial * m_slope + axisOfSymmetry()};
}

OgmPoint2d OgmConicalSurface::closestOnSide(double angle, const OgmPoint3d& point) const {
  const OgmSurfaceDerivatives base = derivativesAt({angle, 0});
  return {angle, getEnvelope().v.clamp(OgmLine3d(base.point, base.byV).paramOf(point))};
}

OgmPoint2d OgmConicalSurface::paramOf(const OgmPoint3d& point) const {
  if (isCircular()) return closestOnSide(AngleAboutZ(toLocal(point - baseOrigin())), point);

  constexpr int kSteps = 32;
  const auto slope = [&](double angle) {
    const OgmSurfaceDerivatives at = derivativesAt(closestOnSide(angle, point));
    return (at.point - point).dotProduct(at.byU);
  };
  const auto gap = [&](double angle) { return evalPoint(closestOnSide(angle, point)).distanceTo(point); };
  const auto angles = OgmSearch::MinimumCandidates(slope, OgmSearch::EvenSteps({0, kTwoPi}, kSteps));
  return closestOnSide(std::ranges::min(angles, {}, gap), point);
}

OgmVector3d OgmConicalSurface::outwardAt(const OgmPoint2d& param) const {
  return {radiusRatio() * std::cos(param.x), std::sin(param.x), -radiusRatio() * m_slope};
}

void OgmConicalSurface::scaleRadii(double factor) {
  m_majorRadius *= factor;
  m_minorRadius *= factor;
}

std::vector<double> OgmConicalSurface::crossingsOf(const OgmLine3d& line, const OgmTol& tol) const {
  if (isCylindrical(tol) && line.span().isParallelTo(axisOfSymmetry(), tol)) return {};
  // With y stretched to make the section a circle, the surface is x^2 + y^2 = r^2.
  const OgmVector3d start = toLocal(line.pointOnLine() - baseOrigin());
  const OgmVector3d span = toLocal(line.span());
  const OgmVector2d p(start.x, start.y / radiusRatio()), d(span.x, span.y / radiusRatio());
  const double radius = radiusAt(start.z), growth = m_slope * span.z;
  return QuadraticCandidates(d.lengthSqrd() - growth * growth, p.dotProduct(d) - radius * growth,
                             p.lengthSqrd() - radius * radius);
}

void OgmConicalSurface::exchange(OgmNumbers& numbers) {
  OgmAxialSurface::exchange(numbers);
  numbers(m_majorRadius, m_minorRadius, m_slope);
}

OgmSurfaceDerivatives OgmSphere::derivativesAt(const OgmPoint2d& param) const {
  return {center() + toWorld(Bearing(param)) * m_radius,
          toWorld(Bearing({param.x + kHalfPi, 0})) * (m_radius * std::cos(param.y)),
          toWorld(Bearing({param.x, param.y + kHalfPi})) * m_radius};
}

OgmPoint2d OgmSphere::paramOf(const OgmPoint3d& point) const {
  const OgmVector3d local = toLocal(point - center());
  return {AngleAboutZ(local), std::atan2(local.z, std::hypot(local.x, local.y))};
}

OgmVector3d OgmSphere::outwardAt(const OgmPoint2d& param) const { return Bearing(param); }

std::vector<double> OgmSphere::crossingsOf(const OgmLine3d& line, const OgmTol&) const {
  const OgmVector3d start = line.pointOnLine() - center();
  return QuadraticCandidates(line.span().lengthSqrd(), start.dotProduct(line.span()),
                             start.lengthSqrd() - m_radius * m_radius);
}

void OgmSphere::exchange(OgmNumbers& numbers) {
  OgmAxialSurface::exchange(numbers);
  numbers(m_radius);
}

OgmSurfaceDerivatives OgmTorus::derivativesAt(const OgmPoint2d& param) const {
  return {center() + toWorld(Bearing({param.x, 0}) * m_majorRadius + Bearing(param) * m_minorRadius),
          toWorld(Bearing({param.x + kHalfPi, 0})) * (m_majorRadius + m_minorRadius * std::cos(param.y)),
          toWorld(Bearing({param.x, param.y + kHalfPi})) * m_minorRadius};
}

OgmPoint2d OgmTorus::paramOf(const OgmPoint3d& point) const {
  const OgmVector3d local = toLocal(point - center());
  return {AngleAboutZ(local), OgmVector2d(std::hypot(local.x, local.y) - m_majorRadius, local.z).angle()};
}

OgmVector3d OgmTorus::outwardAt(const OgmPoint2d& param) const { return Bearing(param); }

void OgmTorus::scaleRadii(double factor) {
  m_majorRadius *= factor;
  m_minorRadius *= factor;
}

std::vector<double> OgmTorus::crossingsOf(const OgmLine3d& line, const OgmTol& tol) const {
  return searchCrossings(line, center(), m_majorRadius + 2 * m_minorRadius, tol);
}

void OgmTorus::exchange(OgmNumbers& numbers) {
  OgmAxialSurface::exchange(numbers);
  numbers(m_majorRadius, m_minorRadius);
}
