#include "host/Kernel/Sketch/WNxSplineFit.h"

#include <algorithm>

namespace {

constexpr int kDegree = 3;

std::vector<OgmPoint3d> PositionsOf(const WNxSplineFit& fit) {
  std::vector<OgmPoint3d> positions;
  for (const auto& point : fit.points) positions.push_back(point.position);
  return positions;
}

std::optional<OgmNurbCurve3d> FreeCurve(const WNxSplineFit& fit) {
  return OgmNurbCurve3d::through(PositionsOf(fit), {.closed = fit.closed});
}

/// The parameter of each point, by chord length over [0, 1]. A closed spline comes to its first point again.
std::vector<double> ParamsOf(const WNxSplineFit& fit) {
  const size_t count = fit.points.size();
  std::vector<double> params{0};
  for (size_t i = 1; i < count + fit.closed; ++i) {
    params.push_back(params.back() + fit.points[i - 1].position.distanceTo(fit.points[i % count].position));
  }
  for (const double total = params.back(); double& param : params) param /= total;
  return params;
}

/// The derivative of the curve for a handle of unit length: a handle is about as long as the legs of the control
/// polygon.
double SpeedOf(const std::vector<double>& params) { return kDegree * static_cast<double>(params.size() - 1); }

}  // namespace

std::optional<OgmNurbCurve3d> WNxSplineFit::Curve() const {
  if (method == WNxFitMethod::kControlPolygon) {
    auto corners = PositionsOf(*this);
    if (closed && !corners.empty()) corners.push_back(corners.front());
    return OgmNurbCurve3d::ofPolygon(std::move(corners));
  }
  if (std::ranges::none_of(points, [](const Point& point) { return point.handle.has_value(); }))
    return FreeCurve(*this);
  const auto handles = Handles();
  if (handles.empty()) return std::nullopt;

  // With a direction at every point, each stretch is a Bezier curve of its own.
  const auto params = ParamsOf(*this);
  std::vector<double> knots(kDegree + 1, 0.0);
  std::vector<OgmPoint3d> corners{points.front().position};
  for (size_t i = 1; i < params.size(); ++i) {
    if (params[i] == params[i - 1]) continue;
    const size_t next = i % points.size();
    const double reach = (params[i] - params[i - 1]) * SpeedOf(params) / kDegree;
    corners.insert(corners.end(), {points[i - 1].position + handles[i - 1] * reach,
                                   points[next].position - handles[next] * reach, points[next].position});
    knots.insert(knots.end(), kDegree, params[i]);
  }
  knots.push_back(knots.back());
  return OgmNurbCurve3d(kDegree, std::move(knots), std::move(corners));
}

std::vector<OgmVector3d> WNxSplineFit::Handles() const {
  const auto curve = method == WNxFitMethod::kControlPolygon ? std::nullopt : FreeCurve(*this);
  if (!curve) return {};
  const auto params = ParamsOf(*this);
  std::vector<OgmVector3d> handles;
  for (size_t i = 0; i < points.size(); ++i) {
    handles.push_back(points[i].handle.value_or(curve->derivativesAt(params[i]).first / SpeedOf(params)));
  }
  return handles;
}
