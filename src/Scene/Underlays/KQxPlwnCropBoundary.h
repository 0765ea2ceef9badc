#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/Geometry/OgmCurve3d.h"
#include "host/Geometry/OgmMatrix3d.h"

/// The rectangle that an underlay is cropped to, as the four planes that stand on its sides. A point on a side is
/// outside.
class KQxPlwnCropBoundary {
 public:
  using Polyline = std::vector<OgmPoint3d>;

  /// What is left of a curve or a polyline.
  template <class Piece>
  struct Remains {
    std::vector<Piece> pieces;
    /// False only when all of it is inside.
    bool cut = true;
  };

  /// The sides run along the x and y axes of `frame`. Nothing for a rectangle without area.
  static std::optional<KQxPlwnCropBoundary> Build(const OgmPoint3d& corner, const OgmPoint3d& opposite,
                                                  const OgmMatrix3d& frame);
  /// The same boundary, for geometry that `matrix` takes into its space.
  KQxPlwnCropBoundary SeenThrough(const OgmMatrix3d& matrix) const;

  bool Contains(const OgmPoint3d& point) const;
  /// Ranges of the curve's parameter. On a whole circle or ellipse, one may run on past the end.
  Remains<OgmInterval> Clip(const OgmCurve3d& curve) const;
  Remains<Polyline> Clip(const Polyline& points) const;

 private:
  /// The points for which `inward . p + offset` is positive.
  struct Side {
    OgmVector3d inward;
    double offset;
  };

  std::vector<double> CrossingsOf(const OgmCurve3d& curve) const;

  std::array<Side, 4> m_sides;
};
