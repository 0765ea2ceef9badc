#pragma once

#include <optional>
#include <vector>

#include "host/Modeler/OQxENTITY.h"

/// How the entities of a body hang together, and of what kind they are. Lists follow the body's own order, which is
/// that of the persistent names and so the same at every rebuild; the edges and coedges of a loop follow the loop.
/// A null entity gives a null handle, an empty list or false.
namespace oqx {

/// These look down from a body, lump, face or loop, and up from an edge or a vertex.
std::vector<OQxFACE> get_all_faces(const OQxENTITY& entity);
/// The external loop of a face comes first.
std::vector<OQxLOOP> get_all_loops(const OQxENTITY& entity);
std::vector<OQxCOEDGE> get_all_coedges(const OQxENTITY& entity);
std::vector<OQxEDGE> get_all_edges(const OQxENTITY& entity);
std::vector<OQxVERTEX> get_all_vertices(const OQxENTITY& entity);
std::vector<OQxLUMP> get_all_lumps(const OQxBODY& body);
inline std::vector<OQxFACE> get_ordered_faces_on_edge(const OQxEDGE& edge) { return get_all_faces(edge); }
inline std::vector<OQxEDGE> get_edges_from_vertex(const OQxVERTEX& vertex) { return get_all_edges(vertex); }

OQxBODY get_body(const OQxENTITY& entity);
inline OQxBODY get_owner_entity(const OQxENTITY& entity) { return get_body(entity); }
/// The first of the matching `get_all_` list.
OQxLUMP get_lump(const OQxBODY& body);
OQxFACE get_face(const OQxENTITY& entity);
OQxEDGE get_edge(const OQxENTITY& entity);
OQxVERTEX get_start_vertex(const OQxEDGE& edge);
OQxVERTEX get_end_vertex(const OQxEDGE& edge);

/// A number for a face, an edge or a vertex, unique among those of its type in the body. It is made from the
/// persistent name, so the entity has it again after a rebuild, after loading, and in a copy.
std::optional<uint32_t> get_entity_id(const OQxENTITY& entity);
OQxENTITY find_entity_by_id(const OQxBODY& body, OQxEntityType type, uint32_t id);

inline bool is_BODY(const OQxENTITY& entity) { return static_cast<bool>(OQxBODY(entity)); }
inline bool is_FACE(const OQxENTITY& entity) { return static_cast<bool>(OQxFACE(entity)); }
inline bool is_EDGE(const OQxENTITY& entity) { return static_cast<bool>(OQxEDGE(entity)); }
inline bool is_VERTEX(const OQxENTITY& entity) { return static_cast<bool>(OQxVERTEX(entity)); }

/// Has at least one lump that encloses a volume.
bool is_SolidBody(const OQxBODY& body);
/// Has edges and no faces.
bool is_WireBody(const OQxBODY& body);
/// Has faces, and also edges that bound none.
bool is_MixedBody(const OQxBODY& body);

/// Whether the face's outside is against its surface's normal, the edge against its curve, the coedge against its edge.
bool is_ReverseFace(const OQxFACE& face);
bool is_ReverseEdge(const OQxEDGE& edge);
bool is_ReverseCoedge(const OQxCOEDGE& coedge);
/// A loop around the outside of its face. Both rims of a cylinder are.
bool is_loop_external(const OQxLOOP& loop);
bool is_ClosedCurveEdge(const OQxEDGE& edge);

/// The exact kind of a face or an edge. The tests below are wider: see each.
OQxGeometryType get_geometry_type(const OQxENTITY& entity);

bool is_LinearEdge(const OQxENTITY& edge);
bool is_CircularEdge(const OQxENTITY& edge);
/// Circles too.
bool is_EllipticalEdge(const OQxENTITY& edge);
/// Any edge that is neither straight nor elliptical.
bool is_IntcurveEdge(const OQxENTITY& edge);

bool is_PlanarFace(const OQxENTITY& face);
/// Circular or elliptical.
bool is_CylindricalFace(const OQxENTITY& face);
/// Not circular.
bool is_EllipticalCylindricalFace(const OQxENTITY& face);
/// Cylinders too.
bool is_ConicalFace(const OQxENTITY& face);
/// Not cylinders.
bool is_StronglyConicalFace(const OQxENTITY& face);
/// Neither cylindrical nor circular.
bool is_StronglyEllipticalConicalFace(const OQxENTITY& face);
bool is_SphericalFace(const OQxENTITY& face);
bool is_ToroidalFace(const OQxENTITY& face);
bool is_SplineFace(const OQxENTITY& face);

}  // namespace oqx
