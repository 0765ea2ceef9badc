#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/Geometry/BBox.h"
#include "host/Modeler/OQxENTITY.h"

/// A mesh of triangles, counter-clockwise from outside: a whole mesh body, or the part of one that was picked. A facet
/// is a triangle, known by its place in the list.
class OQxMeshData {
 public:
  /// Three coordinates for each vertex and three vertex indices for each triangle. When they do not fit together, the
  /// answer is false and nothing changes.
  bool SetMeshData(std::vector<float> vertices, std::vector<uint32_t> triangleIndices);
  const std::vector<float>& GetVertices() const { return m_vertices; }
  const std::vector<uint32_t>& GetTriangleIndices() const { return m_indices; }

  bool IsEmpty() const { return m_indices.empty(); }
  uint32_t VertexCount() const { return m_vertices.size() / 3; }
  uint32_t TriangleCount() const { return m_indices.size() / 3; }
  /// These throw for an index out of range.
  OgmPoint3d Vertex(uint32_t index) const;
  std::array<uint32_t, 3> Corners(uint32_t facet) const;
  std::array<OgmPoint3d, 3> Triangle(uint32_t facet) const;
  BBox GetBBox() const;

  void TransformBy(const OgmMatrix3d& matrix);
  bool operator==(const OQxMeshData&) const = default;

  /// How the part was picked, if it was.
  struct Pick {
    std::vector<uint32_t> seedTriangles;
    OgmPoint3d closestPoint;
    double selectionTolerance = 0;

    bool operator==(const Pick&) const = default;
  };
  Pick pick;

 private:
  friend void ZObExchange(ZObStream& stream, OQxMeshData& mesh);

  std::vector<float> m_vertices;
  std::vector<uint32_t> m_indices;
};

/// Facets that the mesh lacks are passed over.
namespace OQxMeshUtil {

/// How far from a surface that was fitted to a mesh a point may be, and still count as on it.
constexpr double get_PointIsOnSurfaceTolerance() { return 1e-3; }

/// The triangles of all the body's faces, joined at their common vertices.
OQxMeshData Tessellate(const OQxBODY& body, double tolerance);
/// Just these facets, with just their vertices.
OQxMeshData GetMeshData(const OQxMeshData& mesh, std::span<const uint32_t> facets);
/// Three for each facet.
std::vector<OgmPoint3d> GetVertices(const OQxMeshData& mesh, std::span<const uint32_t> facets);
/// Of unit length; zero for a facet without area.
OgmVector3d GetNormal(const OQxMeshData& mesh, uint32_t facet);

}  // namespace OQxMeshUtil

/// Picks facets of a mesh, which must outlive it.
class OQxMeshFacetSelector {
 public:
  struct Hit {
    uint32_t facet = 0;
    double parameter = 0;  ///< The hit is at `origin + direction * parameter`.
    OgmPoint3d point;
  };

  explicit OQxMeshFacetSelector(const OQxMeshData& mesh) : m_mesh(mesh) {}

  /// The first facet that the ray meets, from either side.
  std::optional<Hit> SelectByRay(const OgmPoint3d& origin, const OgmVector3d& direction) const;
  /// The facets that reach into the sphere, in order.
  std::vector<uint32_t> SelectBySphere(const OgmPoint3d& center, double radius) const;

 private:
  const OQxMeshData& m_mesh;
};
