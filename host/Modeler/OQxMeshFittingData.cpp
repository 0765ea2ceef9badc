/*
 * Turns picked mesh facets into one modeller entity and keeps it with its facets, box and
 * outlines. Each fit first clears the earlier result, and the getters read what the last one
 * stored. Faces pass through a shared last step that also collects the outlines; edges and
 * vertices have none.
 */
#include "host/Modeler/OQxMeshFittingData.h"

#include <algorithm>

#include "host/Geometry/OgmArc3d.h"
#include "host/Modeler/OQxMeshFitting.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"

bool OQxMeshFittingData::Fit(const OQxMeshData& mesh, EKind kind, std::span<const uint32_t> seeds,
                             const OgmPoint3d& point, double tolerance) {
  *this = {};
  if (tolerance <= 0) return false;
  switch (kind) {
    case EKind::kFace: {
      // Round comes first: facets lying in one plane give no round region, so they fall through to
      // the planar fit.
      if (auto round = OQxMeshFitting::GrowRoundRegion(mesh, seeds, tolerance)) {
        const OQxFACE face = OQxMeshFitting::MakeRoundFace(round->fit);
        if (!face) return false;
        m_geomType = round->fit.type;
        return TakeFace(mesh, std::move(round->facets), face);
      }
      auto region = OQxMeshFitting::GrowPlanarRegion(mesh, seeds, tolerance);
      if (!region) return false;
      const OQxFACE face = OQxMeshFitting::MakePlanarFace(mesh, *region);
      if (!face) return false;
      m_geomType = OQxGeometryType::kPlane;
      return TakeFace(mesh, std::move(region->facets), face);
    }
    case EKind::kEdge: {
      const auto curve = OQxMeshFitting::FitBoundaryEdge(mesh, seeds, point, tolerance);
      // A missing curve becomes a null edge, so once the check below passes, the curve can be
      // dereferenced.
      m_entity = curve ? oqx::make_edge(*curve) : OQxEDGE();
      if (!m_entity) return false;
      m_box = oqx::get_entity_box(m_entity);
      m_geomType = curve->as<OgmLineSeg3d>()   ? OQxGeometryType::kLine
                   : curve->as<OgmCircArc3d>() ? OQxGeometryType::kCircle
                                               : OQxGeometryType::kEllipse;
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
  // Only edges and vertices get here. Sorting keeps the promised ascending order; a seed given
  // twice stays twice.
  m_facets.assign(seeds.begin(), seeds.end());
  std::ranges::sort(m_facets);
  return true;
}

bool OQxMeshFittingData::TakeFace(const OQxMeshData& mesh, std::vector<uint32_t> facets, const OQxFACE& face) {
  m_loops = OQxMeshFitting::BoundaryLoops(mesh, facets);
  // The box spans the facets' corners, not the entity: a round face runs all the way round its
  // axis, even where the facets cover only part.
  for (const OgmPoint3d& corner : OQxMeshUtil::GetVertices(mesh, facets)) m_box.Extend(corner);
  // Moved last, since the loops and the box still read the facets.
  m_facets = std::move(facets);
  m_entity = face;
  return true;
}

// A loop of 4 corners gives 5 points; an index out of range gives none.
std::vector<OgmPoint3d> OQxMeshFittingData::GetLoopAsPolyLine(size_t loop) const {
  if (loop >= m_loops.size() || m_loops[loop].empty()) return {};
  std::vector<OgmPoint3d> line = m_loops[loop];
  line.push_back(line.front());
  return line;
}
