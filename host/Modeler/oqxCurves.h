#pragma once

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Modeler/oqxGeometry.h"

/// `make_curve3d` and `make_surface` for callers that expect one kind. Any other gives nothing.
namespace oqx {

/// The unbounded line of a straight edge, with a unit direction.
inline std::optional<OgmLine3d> make_line(const OQxEDGE& edge) {
  const auto segment = OgmCast<OgmLineSeg3d>(make_curve3d(edge));
  return segment ? std::optional(OgmLine3d(segment->pointOnLine(), segment->direction())) : std::nullopt;
}

/// The arc of a circular edge.
inline std::optional<OgmCircArc3d> make_cirarc(const OQxEDGE& edge) {
  const auto arc = OgmCast<OgmCircArc3d>(make_curve3d(edge));
  return arc ? std::optional(*arc) : std::nullopt;
}

/// The whole circle of a circular edge; for an elliptical one, the circle on its major axis.
inline std::optional<OgmCircArc3d> make_circle(const OQxEDGE& edge) {
  const auto ellipse = get_def_ellipse(edge);
  if (!ellipse) return std::nullopt;
  return OgmCircArc3d(ellipse->center, ellipse->normal, ellipse->majorAxis, ellipse->majorRadius);
}

/// The whole ellipse of an elliptical or circular edge.
inline std::optional<OgmEllipArc3d> make_ellipse(const OQxEDGE& edge) {
  const auto ellipse = get_def_ellipse(edge);
  if (!ellipse) return std::nullopt;
  return OgmEllipArc3d(ellipse->center, ellipse->majorAxis, ellipse->normal.crossProduct(ellipse->majorAxis),
                       ellipse->majorRadius, ellipse->minorRadius);
}

/// Of any conical or cylindrical face. Its `isOuterNormal` already allows for a reversed face.
inline std::optional<OgmEllipCone> make_gencone(const OQxFACE& face) {
  const auto cone = OgmCast<OgmConicalSurface>(make_surface(face));
  return cone ? std::optional(OgmEllipCone(*cone)) : std::nullopt;
}

}  // namespace oqx
