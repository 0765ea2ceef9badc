#include "host/Modeler/oqxTopology.h"

#include <algorithm>
#include <numeric>

#include "host/Modeler/Private/OQxBodyData.h"
#include "host/Utility/HBxSequentialSet.h"

using enum OQxEntityType;
using enum OQxGeometryType;

namespace {

constexpr std::array kLevels{kLump, kFace, kLoop, kCoedge, kEdge, kVertex};

size_t LevelOf(OQxEntityType type) { return std::ranges::find(kLevels, type) - kLevels.begin(); }

template <class Handle>
std::vector<Handle> Related(const OQxENTITY& entity) {
  std::vector<Handle> related;
  for (const uint32_t index : RelatedIndices(entity, Handle::kType)) {
    related.emplace_back(OQxENTITY(entity.Data(), Handle::kType, index));
  }
  return related;
}

template <class Handle>
Handle FirstRelated(const OQxENTITY& entity) {
  const auto indices = RelatedIndices(entity, Handle::kType);
  return indices.empty() ? Handle() : Handle(OQxENTITY(entity.Data(), Handle::kType, indices.front()));
}

bool HasGeometry(const OQxENTITY& entity, auto... types) { return ((oqx::get_geometry_type(entity) == types) || ...); }

bool HasLooseEdge(const OQxBODY& body) {
  return body && std::ranges::any_of(body.Data()->records[kEdge], [](const auto& edge) { return edge.above.empty(); });
}

}  // namespace

std::vector<uint32_t> RelatedIndices(const OQxENTITY& entity, OQxEntityType wanted) {
  if (!entity) return {};
  const auto& records = entity.Data()->records;
  if (entity.Type() == kBody) {
    std::vector<uint32_t> all(records[wanted].size());
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  const size_t goal = LevelOf(wanted);
  const bool downward = LevelOf(entity.Type()) < goal;
  std::vector<uint32_t> reached{entity.Index()};
  for (size_t level = LevelOf(entity.Type()); level != goal; downward ? ++level : --level) {
    HBxSequentialSet<uint32_t> next;
    for (const uint32_t index : reached) {
      const OQxRecord& record = records[kLevels[level]][index];
      for (const uint32_t neighbour : downward ? record.below : record.above) next.Insert(neighbour);
    }
    reached = next.Entries();
  }
  if (!downward) std::ranges::sort(reached);
  return reached;
}

namespace oqx {

std::vector<OQxLUMP> get_all_lumps(const OQxBODY& body) { return Related<OQxLUMP>(body); }
std::vector<OQxFACE> get_all_faces(const OQxENTITY& entity) { return Related<OQxFACE>(entity); }
std::vector<OQxLOOP> get_all_loops(const OQxENTITY& entity) { return Related<OQxLOOP>(entity); }
std::vector<OQxCOEDGE> get_all_coedges(const OQxENTITY& entity) { return Related<OQxCOEDGE>(entity); }
std::vector<OQxEDGE> get_all_edges(const OQxENTITY& entity) { return Related<OQxEDGE>(entity); }
std::vector<OQxVERTEX> get_all_vertices(const OQxENTITY& entity) { return Related<OQxVERTEX>(entity); }

OQxBODY get_body(const OQxENTITY& entity) { return entity ? OQxBODY(OQxENTITY(entity.Data(), kBody, 0)) : OQxBODY(); }
OQxLUMP get_lump(const OQxBODY& body) { return FirstRelated<OQxLUMP>(body); }
OQxFACE get_face(const OQxENTITY& entity) { return FirstRelated<OQxFACE>(entity); }
OQxEDGE get_edge(const OQxENTITY& entity) { return FirstRelated<OQxEDGE>(entity); }
OQxVERTEX get_start_vertex(const OQxEDGE& edge) { return FirstRelated<OQxVERTEX>(edge); }

OQxVERTEX get_end_vertex(const OQxEDGE& edge) {
  const auto vertices = get_all_vertices(edge);
  return vertices.empty() ? OQxVERTEX() : vertices.back();
}

std::optional<uint32_t> get_entity_id(const OQxENTITY& entity) {
  if (!QFxNameUtil::IsNamable(entity)) return std::nullopt;
  return RecordOf(entity).id;
}

OQxENTITY find_entity_by_id(const OQxBODY& body, OQxEntityType type, uint32_t id) {
  if (!QFxNameUtil::IsNamable(OQxENTITY(body.Data(), type, 0))) return {};
  const auto& records = body.Data()->records[type];
  const auto found = std::ranges::find(records, id, &OQxRecord::id);
  return found == records.end() ? OQxENTITY() : OQxENTITY(body.Data(), type, found - records.begin());
}

bool is_SolidBody(const OQxBODY& body) { return body && body.Data()->solid; }
bool is_WireBody(const OQxBODY& body) { return HasLooseEdge(body) && !get_face(body); }
bool is_MixedBody(const OQxBODY& body) { return HasLooseEdge(body) && get_face(body); }

bool is_ReverseFace(const OQxFACE& face) { return face && RecordOf(face).reversed; }
bool is_ReverseEdge(const OQxEDGE& edge) { return edge && RecordOf(edge).reversed; }
bool is_ReverseCoedge(const OQxCOEDGE& coedge) { return coedge && RecordOf(coedge).reversed; }
bool is_loop_external(const OQxLOOP& loop) { return loop && RecordOf(loop).external; }
bool is_ClosedCurveEdge(const OQxEDGE& edge) { return get_all_vertices(edge).size() == 1; }

OQxGeometryType get_geometry_type(const OQxENTITY& entity) { return entity ? RecordOf(entity).geometry : kUnknown; }

bool is_LinearEdge(const OQxENTITY& edge) { return HasGeometry(edge, kLine); }
bool is_CircularEdge(const OQxENTITY& edge) { return HasGeometry(edge, kCircle); }
bool is_EllipticalEdge(const OQxENTITY& edge) { return HasGeometry(edge, kCircle, kEllipse); }
bool is_IntcurveEdge(const OQxENTITY& edge) { return HasGeometry(edge, kSplineCurve); }

bool is_PlanarFace(const OQxENTITY& face) { return HasGeometry(face, kPlane); }
bool is_CylindricalFace(const OQxENTITY& face) { return HasGeometry(face, kCylinder, kEllipticalCylinder); }
bool is_EllipticalCylindricalFace(const OQxENTITY& face) { return HasGeometry(face, kEllipticalCylinder); }
bool is_ConicalFace(const OQxENTITY& face) { return is_CylindricalFace(face) || is_StronglyConicalFace(face); }
bool is_StronglyConicalFace(const OQxENTITY& face) { return HasGeometry(face, kCone, kEllipticalCone); }
bool is_StronglyEllipticalConicalFace(const OQxENTITY& face) { return HasGeometry(face, kEllipticalCone); }
bool is_SphericalFace(const OQxENTITY& face) { return HasGeometry(face, kSphere); }
bool is_ToroidalFace(const OQxENTITY& face) { return HasGeometry(face, kTorus); }
bool is_SplineFace(const OQxENTITY& face) { return HasGeometry(face, kSplineSurface); }

}  // namespace oqx
