/*
 * Finds three points on the axis of a conical face: the two ends of its extent and the middle
 * between them. CalculateConePoints projects outer points of the face onto the axis, and Define
 * stores the one that the point type selects.
 */
#include "host/Kernel/Identifiers/WNxFaceConePointId.h"

#include "host/Database/ZObDefine.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"

ZOB_DEFINE(WNxFaceConePointId);

namespace {

std::vector<OgmPoint3d> OutermostPoints(const OQxFACE& face, WNxFaceConePointId::Extent extent) {
  if (extent == WNxFaceConePointId::Extent::kFace) {
    return oqx::tessellate_face(face, oqx::get_display_tolerance(face)).points;
  }
  // The corners of a box can reach further along a slanted axis than the face does, unlike the
  // points of its tessellation.
  const auto corners = oqx::get_entity_box(face).Corners();
  return {corners.begin(), corners.end()};
}

}  // namespace

std::optional<std::array<OgmPoint3d, 3>> WNxFaceConePointId::CalculateConePoints(const OQxFACE& face, Extent extent) {
  const auto axis = oqx::is_ConicalFace(face) ? oqx::get_face_axis(face) : std::nullopt;
  const std::vector<OgmPoint3d> points = axis ? OutermostPoints(face, extent) : std::vector<OgmPoint3d>();
  // This also catches a face without an axis, so the axis can be dereferenced from here on.
  if (points.empty()) return std::nullopt;

  const auto along = [&](const OgmPoint3d& point) { return (point - axis->point).dotProduct(axis->direction); };
  // Projections of -2, 3 and 5 give a start at -2, an end at 5 and a middle at 1.5.
  const auto [back, front] = std::ranges::minmax(points, {}, along);
  const OgmPoint3d start = axis->point + axis->direction * along(back);
  const OgmPoint3d end = axis->point + axis->direction * along(front);
  return std::array{start, MidPoint(start, end), end};
}

bool WNxFaceConePointId::Define(const OQxFACE& face, WNxPoint3& point) const {
  const auto points = CalculateConePoints(face, m_extent);
  // The type serves as the index into the array, so one beyond kEnd is refused first.
  if (!points || GetConePointType() > kEnd) return false;
  point.SetPoint((*points)[GetConePointType()]);
  return true;
}
