#include "host/Geometry/OgmCurve2d.h"

#include "host/Geometry/OgmPlane.h"

OgmMatrix3d To3d(const OgmMatrix2d& matrix) {
  return OgmMatrix3d::coordSystem(To3d(matrix.origin()), To3d(matrix.xAxis()), To3d(matrix.yAxis()),
                                  OgmVector3d::kZAxis * matrix.xAxis().length());
}

std::vector<OgmPoint3d> To3d(const std::vector<OgmPoint2d>& points) {
  std::vector<OgmPoint3d> lifted;
  lifted.reserve(points.size());
  for (const OgmPoint2d& point : points) lifted.push_back(To3d(point));
  return lifted;
}

std::vector<OgmPoint2d> To2d(const std::vector<OgmPoint3d>& points) {
  std::vector<OgmPoint2d> flattened;
  flattened.reserve(points.size());
  for (const OgmPoint3d& point : points) flattened.push_back(To2d(point));
  return flattened;
}

std::unique_ptr<OgmCurve2d> OgmCurve2d::shadowOf(const OgmCurve3d& curve) {
  const auto shadow = curve.orthoProject(OgmPlane::kXYPlane);
  if (const auto* line = shadow->as<OgmLine3d>()) return std::make_unique<OgmLine2d>(*line);
  if (const auto* segment = shadow->as<OgmLineSeg3d>()) return std::make_unique<OgmLineSeg2d>(*segment);
  if (const auto* circle = shadow->as<OgmCircArc3d>()) return std::make_unique<OgmCircArc2d>(*circle);
  if (const auto* ellipse = shadow->as<OgmEllipArc3d>()) return std::make_unique<OgmEllipArc2d>(*ellipse);
  if (const auto* nurb = shadow->as<OgmNurbCurve3d>()) return std::make_unique<OgmNurbCurve2d>(*nurb);
  if (const auto* polyline = shadow->as<OgmPolyline3d>()) {
    return std::make_unique<OgmNurbCurve2d>(1, polyline->knots(), To2d(polyline->controlPoints()));
  }
  return nullptr;
}

std::optional<OgmPoint2d> OgmLinearEnt2d::intersectWith(const OgmLinearEnt2d& other, const OgmTol& tol) const {
  const auto point = curve3d().intersectWith(other.curve3d(), tol);
  return point ? std::optional(To2d(*point)) : std::nullopt;
}

OgmCircArc2d::OgmCircArc2d(const OgmPoint2d& center, double radius, double startAngle, double endAngle,
                           const OgmVector2d& refVec, OgmTurn turn)
    : OgmConcrete2d({To3d(center), turn == OgmTurn::kClockwise ? -OgmVector3d::kZAxis : OgmVector3d::kZAxis,
                     To3d(refVec), radius, startAngle, endAngle}) {}

std::optional<OgmCircArc2d> OgmCircArc2d::through(const OgmPoint2d& start, const OgmPoint2d& middle,
                                                  const OgmPoint2d& end) {
  return std::optional<OgmCircArc2d>(OgmCircArc3d::through(To3d(start), To3d(middle), To3d(end)));
}

std::optional<OgmNurbCurve2d> OgmNurbCurve2d::through(const std::vector<OgmPoint2d>& fitPoints,
                                                      const OgmFitEnds& ends) {
  return std::optional<OgmNurbCurve2d>(OgmNurbCurve3d::through(To3d(fitPoints), ends));
}
