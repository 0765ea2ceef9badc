#include "host/Modeler/OQxMeshFittingData.h"

#include <algorithm>

#include "host/Modeler/OQxMeshFitting.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"

bool OQxMeshFittingData::Fit(const OQxMeshData& mesh, EKind kind, std::span<const uint32_t> seeds,
                             const OgmPoint3d& point, double tolerance) {
  *this = {};
  if (tolerance <= 0) return false;
  switch (kind) {
    case EKind::kFace: {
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
    case EKind::kEdge: {
      // Of the edges, only straight ones are fitted: where two planar regions meet.
      const auto segment = OQxMeshFitting::FitStraightEdge(mesh, seeds, point, tolerance);
      if (!segment) return false;
      m_entity = oqx::make_edge(*segment);
      if (!m_entity) return false;
      m_box.Extend(segment->startPoint());
      m_box.Extend(segment->endPoint());
      m_geomType = OQxGeometryType::kLine;
      break;
    }
    case EKind::kVertex: {
      const auto corner = OQxMeshFitting::NearestCorner(mesh, seeds, point);
      if (!corner) return false;
      const OgmPoint3d position = mesh.Vertex(*corner);
      const std::vector<OQxVERTEX> vertices = oqx::get_all_vertices(oqx::create_sphere(position));
      if (vertices.empty()) return false;
      m_entity = vertices.front();
      m_box.Extend(position);
      break;
    }
  }
  m_facets.assign(seeds.begin(), seeds.end());
  std::ranges::sort(m_facets);
  return true;
}

std::vector<OgmPoint3d> OQxMeshFittingData::GetLoopAsPolyLine(size_t loop) const {
  if (loop >= m_loops.size() || m_loops[loop].empty()) return {};
  std::vector<OgmPoint3d> line = m_loops[loop];
  line.push_back(line.front());
  return line;
}
