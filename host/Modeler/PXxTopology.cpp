/*
 * Stores a T-spline cage as tables of vertices, edges and faces that refer to one another by
 * index. PXxBODY appends to the tables, and each Add method returns a handle made of the body's
 * data and the new index, which the next call takes: vertices first, then edges, then faces. The
 * handles look their answers up in the same tables. Entries are not removed or reordered, so an
 * index stays valid once given out.
 */
#include "host/Modeler/PXxTopology.h"

#include <map>
#include <set>

struct PXxBodyData {
  struct Vertex {
    OgmPoint3d control;
    OgmPoint3d onSurface;
  };
  struct Edge {
    uint32_t start, end;
    PXxBODY::ECrease crease;
    // Empty for a straight edge; `GetCurve` then makes the line on request.
    std::optional<OgmNurbCurve3d> curve;
    /// How many faces it bounds.
    uint32_t faces = 0;
  };
  struct Face {
    std::vector<uint32_t> edges;
  };

  std::vector<Vertex> vertices;
  std::vector<Edge> edges;
  std::vector<Face> faces;
  std::map<uint32_t, std::vector<PXxEDGE>> edgeSets;
  // The type is part of the key because each table counts from zero: vertex 3 and edge 3 are
  // different entities.
  std::set<std::pair<PXxENTITY::EType, uint32_t>> symmetric;
};

namespace {

template <class Entity>
std::vector<Entity> All(const std::shared_ptr<PXxBodyData>& body, PXxENTITY::EType type, size_t count) {
  std::vector<Entity> entities;
  for (uint32_t index = 0; index < count; ++index) entities.emplace_back(PXxENTITY(body, type, index));
  return entities;
}

}  // namespace

bool PXxENTITY::IsSymmetric() const { return *this && Body().symmetric.contains({m_type, m_index}); }

OgmPoint3d PXxVERTEX::get_position(bool onSurface) const {
  if (!*this) return {};
  const auto& vertex = Body().vertices[Index()];
  return onSurface ? vertex.onSurface : vertex.control;
}

PXxVERTEX PXxEDGE::GetStart() const {
  return *this ? PXxVERTEX(PXxENTITY(BodyOf(), kVertex, Body().edges[Index()].start)) : PXxVERTEX();
}

PXxVERTEX PXxEDGE::GetEnd() const {
  return *this ? PXxVERTEX(PXxENTITY(BodyOf(), kVertex, Body().edges[Index()].end)) : PXxVERTEX();
}

std::optional<OgmNurbCurve3d> PXxEDGE::GetCurve() const {
  if (!*this) return std::nullopt;
  if (const auto& curve = Body().edges[Index()].curve) return curve;
  // A spline of degree 1 through two points is the straight segment. It joins the surface points,
  // not the control points, so that it meets the curves of neighbouring edges.
  return OgmNurbCurve3d::ofPolygon({GetStart().get_position(true), GetEnd().get_position(true)}, 1);
}

// An edge that no face uses yet also counts as border.
bool PXxEDGE::is_on_border() const { return *this && Body().edges[Index()].faces < 2; }
bool PXxEDGE::is_creased() const { return *this && Body().edges[Index()].crease == PXxBODY::kCreased; }
bool PXxEDGE::is_partial_creased() const { return *this && Body().edges[Index()].crease == PXxBODY::kPartiallyCreased; }

std::vector<PXxEDGE> PXxFACE::GetEdges() const {
  std::vector<PXxEDGE> edges;
  if (!*this) return edges;
  for (const uint32_t edge : Body().faces[Index()].edges) edges.emplace_back(PXxENTITY(BodyOf(), kEdge, edge));
  return edges;
}

std::vector<PXxVERTEX> PXxFACE::GetVertices() const {
  std::vector<PXxVERTEX> vertices;
  const auto edges = GetEdges();
  for (size_t i = 0; i < edges.size(); ++i) {
    // Each edge may run either way round the face: its vertex that the next edge does not share comes first.
    const PXxEDGE& next = edges[(i + 1) % edges.size()];
    // For edges 0-1, 2-1 and 2-0, the first ends at 1, which the second shares, so it gives 0. The
    // second ends at 1, which the third lacks, so it gives that end, 1. The third ends at 0,
    // shared with the first again, and gives 2. The result is 0, 1, 2.
    const bool forward = edges[i].GetEnd() == next.GetStart() || edges[i].GetEnd() == next.GetEnd();
    vertices.push_back(forward ? edges[i].GetStart() : edges[i].GetEnd());
  }
  return vertices;
}

PXxBODY::PXxBODY() : m_data(std::make_shared<PXxBodyData>()) {}

PXxVERTEX PXxBODY::AddVertex(const OgmPoint3d& controlPoint, std::optional<OgmPoint3d> onSurface) {
  m_data->vertices.push_back({controlPoint, onSurface.value_or(controlPoint)});
  return PXxVERTEX(PXxENTITY(m_data, PXxENTITY::kVertex, uint32_t(m_data->vertices.size() - 1)));
}

PXxEDGE PXxBODY::AddEdge(const PXxVERTEX& start, const PXxVERTEX& end, ECrease crease,
                         std::optional<OgmNurbCurve3d> curve) {
  // Only the indices are kept, so both vertices must be non-null and belong to this body.
  m_data->edges.push_back({start.Index(), end.Index(), crease, std::move(curve)});
  return PXxEDGE(PXxENTITY(m_data, PXxENTITY::kEdge, uint32_t(m_data->edges.size() - 1)));
}

PXxFACE PXxBODY::AddFace(const std::vector<PXxEDGE>& edges) {
  PXxBodyData::Face face;
  for (const PXxEDGE& edge : edges) {
    face.edges.push_back(edge.Index());
    // Counted once for each time the edge is listed; `is_on_border` depends on this count.
    ++m_data->edges[edge.Index()].faces;
  }
  m_data->faces.push_back(std::move(face));
  return PXxFACE(PXxENTITY(m_data, PXxENTITY::kFace, uint32_t(m_data->faces.size() - 1)));
}

// Naming a set again replaces its former edges.
void PXxBODY::AddEdgeSet(uint32_t set, std::vector<PXxEDGE> edges) { m_data->edgeSets[set] = std::move(edges); }

// Marks both entities but does not record that they belong together, so the partner cannot be
// looked up from here.
void PXxBODY::SetSymmetric(const PXxENTITY& a, const PXxENTITY& b) {
  m_data->symmetric.insert({a.GetEntityType(), a.Index()});
  m_data->symmetric.insert({b.GetEntityType(), b.Index()});
}

std::vector<PXxVERTEX> PXxBODY::GetVertices() const {
  return All<PXxVERTEX>(m_data, PXxENTITY::kVertex, m_data->vertices.size());
}
std::vector<PXxEDGE> PXxBODY::GetEdges() const { return All<PXxEDGE>(m_data, PXxENTITY::kEdge, m_data->edges.size()); }
std::vector<PXxFACE> PXxBODY::GetFaces() const { return All<PXxFACE>(m_data, PXxENTITY::kFace, m_data->faces.size()); }

std::vector<PXxEDGE> PXxBODY::GetEdgesFromSet(uint32_t set) const {
  const auto found = m_data->edgeSets.find(set);
  return found == m_data->edgeSets.end() ? std::vector<PXxEDGE>() : found->second;
}
