/*
 * Stores one curve per node and keeps its kind in step with the node's class. Each class supplies
 * `Adopt`, which copies a curve into the kind it holds or yields null; setting and loading both go
 * through it. Reads and writes map between the stored space and the one asked for, and the
 * factories choose the class from the kind of curve.
 */
#include "host/Kernel/Geometry/WNxCurve3.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"

ZOB_DEFINE(WNxCurve3);
ZOB_DEFINE(WNxLine3);
ZOB_DEFINE(WNxCircle3);
ZOB_DEFINE(WNxEllipse3);
ZOB_DEFINE(WNxSpline3);
ZOB_DEFINE(WNxRefSpline3);

namespace {

// A polyline is rebuilt as a spline from its own degree, knots and control points, since a plain
// cast would not accept it.
std::unique_ptr<OgmNurbCurve3d> AsNurb(const OgmCurve3d& curve) {
  if (const auto* polyline = curve.as<OgmPolyline3d>()) {
    return std::make_unique<OgmNurbCurve3d>(polyline->degree(), polyline->knots(), polyline->controlPoints());
  }
  return OgmCast<OgmNurbCurve3d>(curve.copy());
}

}  // namespace

// Without a map the stored curve itself is shared. Changes put a new curve in its place, so one
// handed out earlier stays as it was.
OgmShared<OgmCurve3d> WNxCurve3::GetCurve(WNxSpace space) const {
  if (const auto map = MapTo(space)) return OgmTransformed(**m_curve, *map);
  return m_curve;
}

// A curve of the wrong kind returns false before anything is stored, leaving the old one intact.
bool WNxCurve3::SetCurve(const OgmCurve3d& curve, WNxSpace space) {
  auto adopted = Adopt(curve);
  if (!adopted) return false;
  if (const auto map = MapFrom(space)) adopted->transformBy(*map);
  m_curve = std::move(adopted);
  return true;
}

// A full circle has a finite interval but no ends, so it does not count as bounded.
bool WNxCurve3::IsBounded() const { return m_curve->getInterval().isBounded() && !m_curve->isClosed(); }

void WNxCurve3::TransformBy(const OgmMatrix3d& matrix) { m_curve = OgmTransformed(**m_curve, matrix); }

void WNxCurve3::Save(ZObStream& stream) const {
  stream.Write(m_curve);
  for (const auto* point : {&m_start, &m_end, &m_center}) stream.Write(*point);
}

// Reads in the order that `Save` writes. `Adopt` may convert, so the types are compared too: a
// circle stored in an ellipse node would be adopted as an ellipse, yet is refused here.
void WNxCurve3::Load(ZObStream& stream) {
  stream.Read(m_curve);
  for (auto* point : {&m_start, &m_end, &m_center}) stream.Read(*point);
  const auto adopted = *m_curve ? Adopt(**m_curve) : nullptr;
  if (!adopted || adopted->type() != m_curve->type()) ZObStream::ThrowError("a curve is of the wrong kind");
}

OgmLineSeg3d WNxLine3::GetLine3(WNxSpace space) const {
  const auto curve = GetCurve(space);
  // The unchecked cast relies on this class's `Adopt` letting only linear curves in.
  const auto& line = static_cast<const OgmLinearEnt3d&>(*curve);
  return {line.pointOnLine(), line.span()};
}

OgmLineSeg3d WNxLine3::GetBaseLine3(WNxSpace space) const {
  const OgmLineSeg3d line = GetLine3(space);
  return {line.pointOnLine(), line.direction()};
}

void WNxLine3::MarkAsWorkAxis() { MarkAsWorkFeature(kWorkAxisFlag, kWorkAxisLabel); }

std::unique_ptr<OgmCurve3d> WNxLine3::Adopt(const OgmCurve3d& curve) const {
  return OgmCast<OgmLinearEnt3d>(curve.copy());
}

std::unique_ptr<OgmCurve3d> WNxCircle3::Adopt(const OgmCurve3d& curve) const {
  return OgmCast<OgmCircArc3d>(curve.copy());
}

std::unique_ptr<OgmCurve3d> WNxEllipse3::Adopt(const OgmCurve3d& curve) const {
  if (const auto* circle = curve.as<OgmCircArc3d>()) return std::make_unique<OgmEllipArc3d>(*circle);
  return OgmCast<OgmEllipArc3d>(curve.copy());
}

std::unique_ptr<OgmCurve3d> WNxSpline3::Adopt(const OgmCurve3d& curve) const { return AsNurb(curve); }

std::unique_ptr<OgmCurve3d> WNxRefSpline3::Adopt(const OgmCurve3d& curve) const { return AsNurb(curve); }

ZObRef<WNxCurve3> WNxCurveFactory(ZObRef<WNxFragment> fragment, const OgmCurve3d& curve) {
  if (const auto* line = curve.as<OgmLinearEnt3d>()) return fragment->New<WNxLine3>(*line);
  if (const auto* circle = curve.as<OgmCircArc3d>()) return fragment->New<WNxCircle3>(*circle);
  if (const auto* ellipse = curve.as<OgmEllipArc3d>()) return fragment->New<WNxEllipse3>(*ellipse);
  // Splines and polylines that arrive here become reference splines, not `WNxSpline3`.
  return fragment->New<WNxRefSpline3>(*AsNurb(curve));
}

ZObRef<WNxCurve3> WNxCurveFactory(ZObRef<WNxFragment> fragment, const OQxEDGE& edge) {
  const auto curve = oqx::make_curve3d(edge);
  if (!curve) return nullptr;
  // Turns the parameter round so that the node's curve runs the way the edge does. An edge without
  // a curve has already returned null.
  if (oqx::is_ReverseEdge(edge)) curve->reverseParam();
  return WNxCurveFactory(fragment, *curve);
}
