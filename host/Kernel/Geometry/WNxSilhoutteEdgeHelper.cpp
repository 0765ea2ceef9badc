#include "host/Kernel/Geometry/WNxSilhoutteEdgeHelper.h"

#include "host/Geometry/OgmLine3d.h"
#include "host/Modeler/oqxGeometry.h"

const WNxSilhoutteEdgeHelper::Curves& WNxSilhoutteEdgeHelper::GetSilhoutteCurves() const {
  if (!m_curves) m_curves = ComputeCurves();
  return *m_curves;
}

WNxSilhoutteEdgeHelper::Curves WNxSilhoutteEdgeHelper::ComputeCurves() const {
  const oqx::OQxFacets facets = oqx::tessellate_face(m_face, oqx::get_display_tolerance(m_face));
  const OgmVector3d sight = (m_picked - m_eye).normal();
  // Not 0: where a seam lies on the silhouette, rounding must not put its two copies on different sides.
  constexpr double kEdgeOn = 1e-9;
  Curves curves;
  for (size_t first = 0; first < facets.indices.size(); first += 3) {
    // The silhouette crosses the sides whose ends face different ways.
    std::vector<OgmPoint3d> crossings;
    for (size_t side = 0; side < 3; ++side) {
      const uint32_t from = facets.indices[first + side], to = facets.indices[first + (side + 1) % 3];
      const double fromAway = facets.normals[from].dotProduct(sight), toAway = facets.normals[to].dotProduct(sight);
      if ((fromAway > kEdgeOn) == (toAway > kEdgeOn)) continue;
      crossings.push_back(facets.points[from] +
                          (facets.points[to] - facets.points[from]) * (fromAway / (fromAway - toAway)));
    }
    if (crossings.size() == 2 && !crossings[0].isEqualTo(crossings[1])) {
      curves.push_back(std::make_shared<OgmLineSeg3d>(crossings[0], crossings[1]));
    }
  }
  return curves;
}
