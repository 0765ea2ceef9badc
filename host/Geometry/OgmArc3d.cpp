#include "host/Geometry/OgmArc3d.h"

#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmNumbers.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Geometry/OgmSearch.h"

namespace {

constexpr double kAngleTolerance = 1e-12;

/// `angle` moved by whole turns to `base` or less than a turn above it.
double AtOrAbove(double angle, double base) {
  return angle - kTwoPi * std::floor((angle - base + kAngleTolerance) / kTwoPi);
}

/// The segment that an arc covers when it is seen edge on, running the way the arc does from end to end.
std::unique_ptr<OgmEntity3d> Flattened(const OgmEllipArc3d& arc) {
  const double lowest = std::min(std::cos(arc.startAng()), std::cos(arc.endAng()));
  const double highest = std::max(std::cos(arc.startAng()), std::cos(arc.endAng()));
  const auto passes = [&](double angle) { return AtOrAbove(angle, arc.startAng()) <= arc.endAng(); };
  const OgmVector3d radius = arc.majorAxis() * arc.majorRadius();
  auto segment = std::make_unique<OgmLineSeg3d>(arc.center() + radius * (passes(kPi) ? -1 : lowest),
                                                arc.center() + radius * (passes(0) ? 1 : highest));
  if (std::cos(arc.endAng()) < std::cos(arc.startAng())) segment->reverseParam();
  return segment;
}

}  // namespace

OgmArc3d::OgmArc3d(const OgmPoint3d& center, const OgmVector3d& majorAxis, const OgmVector3d& minorAxis,
                   double majorRadius, double minorRadius, double startAngle, double endAngle)
    : m_center(center),
      m_majorAxis(majorAxis.normal()),
      m_minorAxis(minorAxis.orthoProject(majorAxis).normal()),
      m_majorRadius(majorRadius),
      m_minorRadius(minorRadius) {
  setAngles(startAngle, endAngle);
}

void OgmArc3d::setAngles(double startAngle, double endAngle) {
  if (endAngle <= startAngle) endAngle += kTwoPi * (std::floor((startAngle - endAngle) / kTwoPi) + 1);
  m_startAngle = startAngle;
  m_endAngle = std::min(endAngle, startAngle + kTwoPi);
}

OgmCurveDerivatives OgmArc3d::derivativesAt(double param) const {
  const double cosine = std::cos(param), sine = std::sin(param);
  const OgmVector3d radial = m_majorAxis * (m_majorRadius * cosine) + m_minorAxis * (m_minorRadius * sine);
  return {m_center + radial, m_minorAxis * (m_minorRadius * cosine) - m_majorAxis * (m_majorRadius * sine), -radial};
}

std::vector<double> OgmArc3d::sampleParams() const {
  constexpr int kSteps = 32;
  return OgmSearch::EvenSteps(getInterval(), kSteps);
}

std::optional<OgmPlane> OgmArc3d::isPlanar(const OgmTol&) const { return OgmPlane(m_center, m_majorAxis, m_minorAxis); }

std::unique_ptr<OgmEntity3d> OgmArc3d::orthoProject(const OgmPlanarEnt& plane, const OgmTol& tol) const {
  if (normal().isParallelTo(plane.normal(), tol)) return OgmCurve3d::orthoProject(plane, tol);
  OgmEllipArc3d shadow(m_center, m_majorAxis, m_minorAxis, m_majorRadius, m_minorRadius, m_startAngle, m_endAngle);
  shadow.transformBy(OgmMatrix3d::projection(plane.pointOnPlane(), plane.normal()));
  return normal().isPerpendicularTo(plane.normal(), tol) ? Flattened(shadow) : shadow.copy();
}

void OgmArc3d::transformBy(const OgmMatrix3d& matrix) {
  m_center.transformBy(matrix);
  OgmVector3d major = matrix * (m_majorAxis * m_majorRadius);
  OgmVector3d minor = matrix * (m_minorAxis * m_minorRadius);
  const bool isCircle = type() == OgmKind::kCircArc3d;
  if (!isCircle && !matrix.isUniScaledOrtho()) {
    // The images of the axes are conjugate radii; the new axes lie this far round.
    const double turn = std::atan2(2 * major.dotProduct(minor), major.lengthSqrd() - minor.lengthSqrd()) / 2;
    std::tie(major, minor) =
        std::pair(major * std::cos(turn) + minor * std::sin(turn), minor * std::cos(turn) - major * std::sin(turn));
    m_startAngle -= turn;
    m_endAngle -= turn;
  }
  m_majorRadius = major.length();
  m_minorRadius = isCircle ? m_majorRadius : minor.length();
  m_majorAxis = (major.isZeroLength() ? matrix * m_majorAxis : major).normal();
  minor = minor.orthoProject(m_majorAxis);
  m_minorAxis = minor.isZeroLength() ? m_majorAxis.perpVector() : minor.normal();
}

void OgmArc3d::reverseParam() {
  const double sweep = m_endAngle - m_startAngle;
  m_minorAxis.negate();
  m_startAngle = AtOrAbove(-m_endAngle, 0);
  m_endAngle = m_startAngle + sweep;
}

void OgmArc3d::exchange(OgmNumbers& numbers) {
  numbers(m_center, m_majorAxis, m_minorAxis, m_majorRadius, m_minorRadius, m_startAngle, m_endAngle);
}

OgmCircArc3d::OgmCircArc3d(const OgmPoint3d& center, const OgmVector3d& normal, const OgmVector3d& refVec,
                           double radius, double startAngle, double endAngle)
    : OgmConcrete(center, refVec.orthoProject(normal), normal.normal().crossProduct(refVec), radius, radius, startAngle,
                  endAngle) {}

std::optional<OgmCircArc3d> OgmCircArc3d::through(const OgmPoint3d& start, const OgmPoint3d& middle,
                                                  const OgmPoint3d& end) {
  const OgmVector3d a = middle - start, b = end - start;
  if (a.isZeroLength() || b.isZeroLength() || a.isParallelTo(b)) return {};
  const OgmVector3d normal = a.crossProduct(b);
  const OgmPoint3d center =
      start + (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(normal) / (2 * normal.lengthSqrd());
  const OgmVector3d refVec = start - center;
  return OgmCircArc3d(center, normal.normal({0, 0}), refVec, refVec.length(), 0, refVec.angleTo(end - center, normal));
}

double OgmCircArc3d::paramOf(const OgmPoint3d& point) const {
  const OgmVector3d radial = point - center();
  const double angle =
      AtOrAbove(std::atan2(radial.dotProduct(minorAxis()), radial.dotProduct(majorAxis())), startAng());
  if (angle <= endAng()) return std::max(angle, startAng());
  return angle - endAng() < startAng() + kTwoPi - angle ? endAng() : startAng();
}
