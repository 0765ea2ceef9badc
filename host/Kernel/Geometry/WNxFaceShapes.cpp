/*
 * Decides whether a planar face has a circular or a rectangular outline and, if so, gives its
 * center. Both tests read just the first loop that the modeler lists, so holes in later loops do
 * not change the answer, and both give nothing for a face that is not planar or has no edges.
 */
#include <algorithm>

#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"

namespace WNxGeomUtil {
namespace {

/// In order round the face; none unless it is planar.
std::vector<OQxEDGE> OutlineOf(const OQxFACE& face) {
  const std::vector<OQxLOOP> loops = oqx::get_all_loops(face);
  return oqx::is_PlanarFace(face) && !loops.empty() ? oqx::get_all_edges(loops.front()) : std::vector<OQxEDGE>();
}

}  // namespace

std::optional<OgmPoint3d> IsPlanarFaceCircular(const OQxFACE& face) {
  const std::vector<OQxEDGE> outline = OutlineOf(face);
  if (outline.empty() || !std::ranges::all_of(outline, oqx::is_CircularEdge)) return {};
  const OgmPoint3d center = oqx::get_def_ellipse(outline.front())->center;
  // Several arcs pass as well as one full circle, as long as they share a center; radii are not
  // compared.
  const auto concentric = [&](const OQxEDGE& edge) {
    return oqx::get_def_ellipse(edge)->center.isEqualTo(center, kTolerance);
  };
  return std::ranges::all_of(outline, concentric) ? std::optional(center) : std::nullopt;
}

std::optional<OgmPoint3d> IsPlanarFaceRectangular(const OQxFACE& face, double tolerance) {
  const std::vector<OQxEDGE> outline = OutlineOf(face);
  if (outline.empty() || !std::ranges::all_of(outline, oqx::is_LinearEdge)) return {};
  // It is one when every edge lies along a side of its box, taken in the axes of the first edge.
  const OgmVector3d along = oqx::edge_start_direction(outline.front());
  const OgmPlane frame(oqx::plane_point(face), along, oqx::plane_normal(face).crossProduct(along));
  const OgmMatrix3d toFrame = OgmMatrix3d::worldToPlane(frame);
  BBox box;
  for (const OQxEDGE& edge : outline) {
    box.Extend(toFrame * oqx::edge_start_position(edge));
    box.Extend(toFrame * oqx::edge_end_position(edge));
  }
  // Both ends are inside the box, so a middle on a side puts the whole edge there. In an L that
  // fills a 4 by 2 box, the edge from (4,1) to (2,1) has its middle at (3,1), 1 away from the
  // nearest side, and the face is refused.
  const auto liesOnSide = [&](const OQxEDGE& edge) {
    const OgmPoint3d middle = toFrame * oqx::edge_mid_position(edge);
    return std::min({middle.x - box.min.x, box.max.x - middle.x, middle.y - box.min.y, box.max.y - middle.y}) <=
           tolerance;
  };
  if (!std::ranges::all_of(outline, liesOnSide)) return {};
  return OgmMatrix3d::planeToWorld(frame) * box.Center();
}

}  // namespace WNxGeomUtil
