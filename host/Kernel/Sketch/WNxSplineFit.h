#pragma once

#include "host/Geometry/OgmNurbCurve3d.h"

/// How a spline follows its points. The numbers are stored.
enum class WNxFitMethod : int32_t {
  /// Through the points, without handles.
  kPlain = 0,
  kSmooth = 1,
  /// The points are the corners of its control polygon.
  kControlPolygon = 6,
};

/// The shape of a sketched spline, in a plane or in space.
struct WNxSplineFit {
  struct Point {
    OgmPoint3d position;
    /// From the point to the forward tip of its handle; none where the spline finds its own direction.
    std::optional<OgmVector3d> handle;
  };

  std::vector<Point> points;
  WNxFitMethod method = WNxFitMethod::kSmooth;
  bool closed = false;

  /// Nothing without two distinct points.
  std::optional<OgmNurbCurve3d> Curve() const;
  /// For each point, its handle or else the one that would leave the curve as it is. Empty for a control polygon.
  std::vector<OgmVector3d> Handles() const;
};
