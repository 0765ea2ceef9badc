/*
 * Implements what lines, rays and segments share: a point and a span, with the interval as the
 * part that each type defines for itself. Questions about a plane are handed to the plane, and a
 * single intersection point is taken from the full list of intersections.
 */
#include "host/Geometry/OgmLine3d.h"

#include "host/Geometry/OgmNumbers.h"
#include "host/Geometry/OgmPlane.h"

OgmLine3d OgmLinearEnt3d::getLine() const { return {m_point, m_span}; }

bool OgmLinearEnt3d::isColinearTo(const OgmLinearEnt3d& other, const OgmTol& tol) const {
  // Dropping the bounds makes two separate segments on one line count as colinear.
  return isParallelTo(other, tol) && getLine().isOn(other.m_point, tol);
}

bool OgmLinearEnt3d::isParallelTo(const OgmPlanarEnt& plane, const OgmTol& tol) const {
  return plane.isParallelTo(*this, tol);
}

bool OgmLinearEnt3d::isPerpendicularTo(const OgmPlanarEnt& plane, const OgmTol& tol) const {
  return plane.isPerpendicularTo(*this, tol);
}

std::optional<OgmPoint3d> OgmLinearEnt3d::intersectWith(const OgmLinearEnt3d& other, const OgmTol& tol) const {
  const auto points = intersectionsWith(other, tol);
  return points.empty() ? std::nullopt : std::optional(points.front().onThis.point);
}

std::optional<OgmPoint3d> OgmLinearEnt3d::intersectWith(const OgmPlanarEnt& plane, const OgmTol& tol) const {
  return plane.intersectWith(*this, tol);
}

double OgmLinearEnt3d::paramOf(const OgmPoint3d& point) const {
  const double spanSqrd = m_span.lengthSqrd();
  // Clamping yields the nearest point within the bounds: on a segment from the origin with span
  // (2, 0, 0), the point (6, 0, 0) gives 12 / 4 = 3, which becomes 1.
  return spanSqrd == 0 ? 0 : getInterval().clamp((point - m_point).dotProduct(m_span) / spanSqrd);
}

double OgmLinearEnt3d::length(double fromParam, double toParam) const {
  return std::abs(toParam - fromParam) * m_span.length();
}

double OgmLinearEnt3d::paramAtLength(double fromParam, double distance) const {
  // A negative distance goes backwards, and the result is not clamped to the interval.
  return m_span.lengthSqrd() == 0 ? fromParam : fromParam + distance / m_span.length();
}

void OgmLinearEnt3d::transformBy(const OgmMatrix3d& matrix) {
  m_point.transformBy(matrix);
  m_span.transformBy(matrix);
}

void OgmLinearEnt3d::reverseParam() {
  // A segment must start from its old end, so the point moves before the span is negated.
  if (getInterval().isBounded()) m_point += m_span;
  m_span.negate();
}

void OgmLinearEnt3d::exchange(OgmNumbers& numbers) { numbers(m_point, m_span); }
