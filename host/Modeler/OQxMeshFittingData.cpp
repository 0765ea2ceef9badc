#include "host/Modeler/OQxMeshFittingData.h"

#include "host/Modeler/OQxMeshFitting.h"

bool OQxMeshFittingData::Fit(const OQxMeshData& mesh, EKind kind, std::span<const uint32_t> seeds,
                             const OgmPoint3d& /*point*/, double tolerance) {
  *this = {};
  // Of the shapes, only planes are fitted yet; edges and vertices of a mesh are not.
  if (kind != EKind::kFace || tolerance <= 0) return false;
  auto region = OQxMeshFitting::GrowPlanarRegion(mesh, seeds, tolerance);
  if (!region) return false;
  const OQxFACE face = OQxMeshFitting::MakePlanarFace(mesh, *region);
  if (!face) return false;
  m_loops = OQxMeshFitting::BoundaryLoops(mesh, region->facets);
  for (const OgmPoint3d& corner : OQxMeshUtil::GetVertices(mesh, region->facets)) m_box.Extend(corner);
  m_facets = std::move(region->facets);
  m_entity = face;
  m_geomType = OQxGeometryType::kPlane;
  return true;
}

std::vector<OgmPoint3d> OQxMeshFittingData::GetLoopAsPolyLine(size_t loop) const {
  if (loop >= m_loops.size() || m_loops[loop].empty()) return {};
  std::vector<OgmPoint3d> line = m_loops[loop];
  line.push_back(line.front());
  return line;
}
