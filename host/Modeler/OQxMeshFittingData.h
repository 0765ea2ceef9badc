#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/Modeler/OQxMeshData.h"

/// What fitting a shape to the picked facets of a mesh found: the facets the shape covers, their box, the shape as an
/// entity of the modeller, and the outlines of the facets.
class OQxMeshFittingData {
 public:
  /// What to fit.
  enum class EKind : uint8_t { kFace = 0, kEdge = 1, kVertex = 2 };

  /// Fits anew. False, and the data left empty, when the facets around the seeds make no such entity. A face is the
  /// sphere, cylinder, cone or torus that the smooth region around the seeds lies on, else the planar region around
  /// them; an edge the line or circle where that region meets the next nearest to `point`; a vertex the corner of the
  /// seeds nearest to `point`. An edge or a vertex keeps the seeds as its facets.
  bool Fit(const OQxMeshData& mesh, EKind kind, std::span<const uint32_t> seeds, const OgmPoint3d& point,
           double tolerance);

  bool IsEmpty() const { return !m_entity; }
  /// Ascending.
  const std::vector<uint32_t>& GetTriangleIndices() const { return m_facets; }
  /// In the space of the mesh; empty when nothing was fitted.
  const BBox& GetBBox() const { return m_box; }
  const OQxENTITY& GetEntity() const { return m_entity; }
  OQxGeometryType GetGeomType() const { return m_geomType; }

  size_t GetLoopCount() const { return m_loops.size(); }
  /// The outline closed on itself: its first point comes again at the end.
  std::vector<OgmPoint3d> GetLoopAsPolyLine(size_t loop) const;

 private:
  bool TakeFace(const OQxMeshData& mesh, std::vector<uint32_t> facets, const OQxFACE& face);

  std::vector<uint32_t> m_facets;
  BBox m_box;
  OQxENTITY m_entity;
  OQxGeometryType m_geomType = OQxGeometryType::kUnknown;
  std::vector<std::vector<OgmPoint3d>> m_loops;
};
