/*
 * Holds a triangle mesh as flat arrays, builds such meshes from bodies or picked facets, and finds
 * facets by ray or by sphere. Tessellation and extraction both feed loose triangles to a
 * MeshBuilder, which joins their corners and hands the arrays to SetMeshData. A mesh read from a
 * stream goes through the same checks there. Both ways of picking scan the facets one by one and
 * share the test of whether a point lies over a triangle.
 */
#include "host/Modeler/OQxMeshData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/Database/ZObStream.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"

namespace {

using Triangle = std::array<OgmPoint3d, 3>;

std::array<float, 3> Narrowed(const OgmPoint3d& point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

/// Makes a mesh of loose triangles, joining the corners that coincide.
class MeshBuilder {
 public:
  void Add(const Triangle& triangle) {
    for (const OgmPoint3d& corner : triangle) {
      // The size is taken before the insertion, so new corners are numbered 0, 1, 2 in step with
      // the triples in m_vertices. The snapped point is only the key; the stored one is the first
      // corner seen, not snapped.
      const auto [entry, isNew] = m_known.try_emplace(Narrowed(Snapped(corner)), m_known.size());
      if (isNew) std::ranges::copy(Narrowed(corner), std::back_inserter(m_vertices));
      m_indices.push_back(entry->second);
    }
  }

  OQxMeshData Finish() {
    OQxMeshData mesh;
    mesh.SetMeshData(std::move(m_vertices), std::move(m_indices));
    return mesh;
  }

 private:
  /// Near zero, single precision would keep the noise that tells two sides of a seam apart.
  static OgmPoint3d Snapped(OgmPoint3d point) {
    for (int axis = 0; axis < 3; ++axis) point[axis] = std::abs(point[axis]) < oqx::get_resnor() ? 0 : point[axis];
    return point;
  }

  std::map<std::array<float, 3>, uint32_t> m_known;
  std::vector<float> m_vertices;
  std::vector<uint32_t> m_indices;
};

// The zero tolerance lets a tiny triangle still have a unit normal.
OgmVector3d NormalOf(const Triangle& triangle) {
  const auto& [a, b, c] = triangle;
  return (b - a).crossProduct(c - a).normal({0, 0});
}

/// Whether a point lies over the triangle or its border, seen along the normal.
bool IsOver(const Triangle& triangle, const OgmVector3d& normal, const OgmPoint3d& point) {
  for (size_t i = 0; i < triangle.size(); ++i) {
    // As the side and the normal are of unit length, the product below is the signed distance from
    // the side's line, positive inside. For the side from (0, 0) to (1, 0) and the point (0.2,
    // 0.3) it is 0.3. The small negative allowance lets points on the border count.
    const OgmVector3d side = (triangle[(i + 1) % triangle.size()] - triangle[i]).normal({0, 0});
    if (side.crossProduct(point - triangle[i]).dotProduct(normal) < -oqx::get_resnor()) return false;
  }
  // Without area the normal is zero and passes each test above, so such a facet is refused here.
  return !normal.isZeroLength();
}

double DistanceTo(const Triangle& triangle, const OgmPoint3d& point) {
  const auto& [a, b, c] = triangle;
  const OgmVector3d normal = NormalOf(triangle);
  // Over the triangle the height above its plane is the distance. Elsewhere, and for a facet
  // without area, the nearest point lies on one of the sides.
  if (IsOver(triangle, normal, point)) return std::abs(normal.dotProduct(point - a));
  return std::min({OgmLineSeg3d(a, b).distanceTo(point), OgmLineSeg3d(b, c).distanceTo(point),
                   OgmLineSeg3d(c, a).distanceTo(point)});
}

}  // namespace

bool OQxMeshData::SetMeshData(std::vector<float> vertices, std::vector<uint32_t> triangleIndices) {
  // Nine coordinates make three vertices, so index 3 is already refused.
  const auto isVertex = [&](uint32_t index) { return index < vertices.size() / 3; };
  const auto isFinite = [](float coordinate) { return std::isfinite(coordinate); };
  if (vertices.size() % 3 != 0 || triangleIndices.size() % 3 != 0 || !std::ranges::all_of(triangleIndices, isVertex) ||
      !std::ranges::all_of(vertices, isFinite)) {
    return false;
  }
  m_vertices = std::move(vertices);
  m_indices = std::move(triangleIndices);
  return true;
}

OgmPoint3d OQxMeshData::Vertex(uint32_t index) const {
  // Multiplying as size_t keeps a large index from wrapping at 32 bits.
  const size_t first = size_t{3} * index;
  return {m_vertices.at(first), m_vertices.at(first + 1), m_vertices.at(first + 2)};
}

std::array<uint32_t, 3> OQxMeshData::Corners(uint32_t facet) const {
  const size_t first = size_t{3} * facet;
  return {m_indices.at(first), m_indices.at(first + 1), m_indices.at(first + 2)};
}

std::array<OgmPoint3d, 3> OQxMeshData::Triangle(uint32_t facet) const {
  const auto [a, b, c] = Corners(facet);
  return {Vertex(a), Vertex(b), Vertex(c)};
}

BBox OQxMeshData::GetBBox() const {
  BBox box;
  for (uint32_t index = 0; index < VertexCount(); ++index) box.Extend(Vertex(index));
  return box;
}

void OQxMeshData::TransformBy(const OgmMatrix3d& matrix) {
  for (uint32_t index = 0; index < VertexCount(); ++index) {
    std::ranges::copy(Narrowed(matrix * Vertex(index)), m_vertices.begin() + size_t{3} * index);
  }
  pick.closestPoint.transformBy(matrix);
  // A mirroring turns each triangle round. Swapping two corners, (0, 1, 2) to (0, 2, 1), keeps it
  // counter-clockwise from outside, and the facet numbers in the pick still hold.
  if (matrix.det() >= 0) return;
  for (size_t first = 0; first < m_indices.size(); first += 3) std::swap(m_indices[first + 1], m_indices[first + 2]);
}

void ZObExchange(ZObStream& stream, OQxMeshData& mesh) {
  auto& [seeds, point, tolerance] = mesh.pick;
  stream.Values(mesh.m_vertices, mesh.m_indices, seeds, point.x, point.y, point.z, tolerance);
  // The stream fills the arrays directly, so they pass through SetMeshData to be checked. If it
  // refuses them they have already been moved out, and the mesh is left without triangles.
  if (stream.IsReading() && !mesh.SetMeshData(std::move(mesh.m_vertices), std::move(mesh.m_indices))) {
    ZObStream::ThrowError("a mesh is damaged");
  }
}

namespace OQxMeshUtil {

OQxMeshData Tessellate(const OQxBODY& body, double tolerance) {
  // One builder serves all the faces, so corners along a common edge are joined across them.
  MeshBuilder builder;
  for (const OQxFACE& face : oqx::get_all_faces(body)) {
    const auto [points, normals, indices] = oqx::tessellate_face(face, tolerance);
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Triangle triangle{points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]};
      // A pole or an apex leaves triangles with two corners in one place.
      const auto& [a, b, c] = triangle;
      if (!a.isEqualTo(b) && !b.isEqualTo(c) && !c.isEqualTo(a)) builder.Add(triangle);
    }
  }
  return builder.Finish();
}

// The new facets are numbered by their order in `facets`, one listed twice is added twice, and the
// pick is not carried over.
OQxMeshData GetMeshData(const OQxMeshData& mesh, std::span<const uint32_t> facets) {
  MeshBuilder builder;
  for (const uint32_t facet : facets) {
    if (facet < mesh.TriangleCount()) builder.Add(mesh.Triangle(facet));
  }
  return builder.Finish();
}

std::vector<OgmPoint3d> GetVertices(const OQxMeshData& mesh, std::span<const uint32_t> facets) {
  std::vector<OgmPoint3d> points;
  for (const uint32_t facet : facets) {
    if (facet < mesh.TriangleCount()) std::ranges::copy(mesh.Triangle(facet), std::back_inserter(points));
  }
  return points;
}

OgmVector3d GetNormal(const OQxMeshData& mesh, uint32_t facet) {
  return facet < mesh.TriangleCount() ? NormalOf(mesh.Triangle(facet)) : OgmVector3d();
}

}  // namespace OQxMeshUtil

std::optional<OQxMeshFacetSelector::Hit> OQxMeshFacetSelector::SelectByRay(const OgmPoint3d& origin,
                                                                           const OgmVector3d& direction) const {
  std::optional<Hit> nearest;
  for (uint32_t facet = 0; facet < m_mesh.TriangleCount(); ++facet) {
    const Triangle triangle = m_mesh.Triangle(facet);
    const OgmVector3d normal = NormalOf(triangle);
    const double approach = normal.dotProduct(direction);
    // The ray runs along the plane, or the facet has no area, and the division below would have no
    // useful result.
    if (std::abs(approach) <= oqx::get_resnor()) continue;
    const double parameter = normal.dotProduct(triangle[0] - origin) / approach;
    // Skips what lies behind the origin or no nearer than the best hit so far; on a tie the lower
    // facet number stays.
    if (parameter < 0 || (nearest && nearest->parameter <= parameter)) continue;
    const OgmPoint3d point = origin + direction * parameter;
    if (IsOver(triangle, normal, point)) nearest = Hit{facet, parameter, point};
  }
  return nearest;
}

std::vector<uint32_t> OQxMeshFacetSelector::SelectBySphere(const OgmPoint3d& center, double radius) const {
  std::vector<uint32_t> facets;
  for (uint32_t facet = 0; facet < m_mesh.TriangleCount(); ++facet) {
    if (DistanceTo(m_mesh.Triangle(facet), center) <= radius) facets.push_back(facet);
  }
  return facets;
}
