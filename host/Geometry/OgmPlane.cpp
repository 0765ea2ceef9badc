#include "host/Geometry/OgmPlane.h"

#include "host/Geometry/OgmNumbers.h"

const OgmPlane OgmPlane::kXYPlane;
const OgmPlane OgmPlane::kYZPlane({}, OgmVector3d::kYAxis, OgmVector3d::kZAxis);
const OgmPlane OgmPlane::kZXPlane({}, OgmVector3d::kZAxis, OgmVector3d::kXAxis);

void OgmPlanarEnt::setAxes(const OgmPoint3d& origin, const OgmVector3d& uAxis, const OgmVector3d& vAxis) {
  m_origin = origin;
  m_uAxis = uAxis.isZeroLength() ? vAxis.perpVector() : uAxis.normal();
  const OgmVector3d across = vAxis.orthoProject(m_uAxis);
  m_vAxis = across.isZeroLength() ? m_uAxis.perpVector() : across.normal();
}

void OgmPlanarEnt::getCoordSystem(OgmPoint3d& origin, OgmVector3d& uAxis, OgmVector3d& vAxis) const {
  origin = m_origin;
  uAxis = m_uAxis;
  vAxis = m_vAxis;
}

std::optional<OgmPoint3d> OgmPlanarEnt::intersectWith(const OgmLinearEnt3d& line, const OgmTol& tol) const {
  if (line.span().isZeroLength(tol) || isParallelTo(line, tol)) return {};
  const double param = crossingsOf(line.getLine(), tol).front();
  if (!line.getInterval().contains(param, tol.equalPoint() / line.span().length())) return {};
  return line.evalPoint(param);
}

std::optional<OgmLine3d> OgmPlanarEnt::intersectWith(const OgmPlanarEnt& other, const OgmTol& tol) const {
  if (isParallelTo(other, tol)) return {};
  const OgmVector3d direction = normal().crossProduct(other.normal()).normal(tol);
  return OgmLine3d(m_origin.project(other, direction.crossProduct(normal())), direction);
}

OgmSurfaceDerivatives OgmPlanarEnt::derivativesAt(const OgmPoint2d& param) const {
  return {m_origin + m_uAxis * param.x + m_vAxis * param.y, m_uAxis, m_vAxis};
}

OgmPoint2d OgmPlanarEnt::paramOf(const OgmPoint3d& point) const {
  const OgmVector3d offset = point - m_origin;
  return {offset.dotProduct(m_uAxis), offset.dotProduct(m_vAxis)};
}

void OgmPlanarEnt::transformBy(const OgmMatrix3d& matrix) {
  setAxes(matrix * m_origin, matrix * m_uAxis, matrix * m_vAxis);
}

std::vector<double> OgmPlanarEnt::crossingsOf(const OgmLine3d& line, const OgmTol& tol) const {
  if (isParallelTo(line, tol)) return {};
  return {-signedDistanceTo(line.pointOnLine()) / line.span().dotProduct(normal())};
}

void OgmPlanarEnt::exchange(OgmNumbers& numbers) { numbers(m_origin, m_uAxis, m_vAxis); }

OgmPoint3d OgmPoint3d::orthoProject(const OgmPlanarEnt& plane) const {
  return *this - plane.normal() * plane.signedDistanceTo(*this);
}

OgmPoint3d OgmPoint3d::project(const OgmPlanarEnt& plane, const OgmVector3d& direction) const {
  return plane.intersectWith(OgmLine3d(*this, direction)).value_or(*this);
}

OgmPoint2d OgmPoint3d::convert2d(const OgmPlanarEnt& plane) const { return plane.paramOf(*this); }

OgmMatrix3d OgmMatrix3d::planeToWorld(const OgmPlanarEnt& plane) {
  return coordSystem(plane.pointOnPlane(), plane.uAxis(), plane.vAxis(), plane.normal());
}
