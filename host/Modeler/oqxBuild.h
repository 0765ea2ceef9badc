#pragma once

#include <span>
#include <vector>

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Modeler/QFxName.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Utility/HBxResult.h"

/// A bounded curve, and the tag after which its edge, and any face swept from that, is named.
struct OQxTaggedCurve {
  const OgmCurve3d* curve = nullptr;
  uint32_t tag = 0;
};

enum class OQxBooleanType { kUnite, kSubtract, kIntersect };

/// Makes bodies, in the active partition. No input is changed; names and attributes pass from the inputs to what
/// becomes of them. `result` may be one of the inputs, and is left alone on failure. The functions that return a handle
/// return a null one on failure.
namespace oqx {

/// The primitives stand on the origin of `placement` and rise along its z axis; a block has a corner there, a sphere
/// and a torus their centre. Their faces are named after `feature` with the tags of `QFxTag`.
HBxResult create_block(const OgmMatrix3d& placement, const OgmVector3d& size, QFxFeatureId feature, OQxBODY& result);
HBxResult create_cylinder(const OgmMatrix3d& placement, double radius, double height, QFxFeatureId feature,
                          OQxBODY& result);
/// One of the radii may be zero.
HBxResult create_cone(const OgmMatrix3d& placement, double baseRadius, double topRadius, double height,
                      QFxFeatureId feature, OQxBODY& result);
HBxResult create_sphere(const OgmMatrix3d& placement, double radius, QFxFeatureId feature, OQxBODY& result);
HBxResult create_torus(const OgmMatrix3d& placement, double majorRadius, double minorRadius, QFxFeatureId feature,
                       OQxBODY& result);
/// A sphere without size, for measuring to a point: a body of one vertex.
OQxBODY create_sphere(const OgmPoint3d& center);

/// The edge of a new wire body. An unbounded line is cut off a kilometre either way.
OQxEDGE make_edge(const OgmCurve3d& curve);
/// One wire body for each edge.
std::vector<OQxBODY> make_bodies_from_edges(std::span<const OQxEDGE> edges);
/// Joins curves that follow one another, whichever way each runs. The wire is closed when its ends meet.
HBxResult build_wire(std::span<const OQxTaggedCurve> curves, OQxBODY& result);
/// Straight edges through the corners and back to the first, tagged from 0.
HBxResult build_polygon(std::span<const OgmPoint3d> corners, OQxBODY& result);
OQxBODY loop_to_wire(const OQxLOOP& loop);

/// The sheet that closed wires in one plane bound: a wire inside another is a hole, one inside that an island. It
/// faces the side from which the first wire runs counter-clockwise.
HBxResult cover_wires(std::span<const OQxBODY> wires, OQxBODY& result);
inline HBxResult cover_wires(const OQxBODY& wire, OQxBODY& result) { return cover_wires({&wire, 1}, result); }
OQxBODY make_sheet_from_face(const OQxFACE& face);
/// The rectangular sheet in the xy plane of `frame` that the box's shadow just fits. Its face is named after `feature`.
OQxBODY make_bounding_face(const OgmMatrix3d& frame, const BBox& box, QFxFeatureId feature = {});

/// Sweeps a planar sheet into a solid. Its caps are named `QFxTag::kStart` and `kEnd`, its sides after the tags of
/// the sheet's edges.
HBxResult extrude(const OQxBODY& profile, const OgmVector3d& offset, QFxFeatureId feature, OQxBODY& result);
/// Counter-clockwise about the axis, by at most a full turn.
HBxResult revolve(const OQxBODY& profile, const OQxAxis& axis, double angle, QFxFeatureId feature, OQxBODY& result);

/// Faces that come to lie side by side on one surface are merged, and answer to the names of all. The result may have
/// several lumps, or none. Rarely, a face of a sphere, cone or torus comes out in two pieces of one name.
HBxResult boolean(const OQxBODY& blank, const OQxBODY& tool, OQxBooleanType type, OQxBODY& result);

/// Where a wire body, swept both ways along `direction`, cuts the faces: a body of edges or, for a body of one point,
/// of vertices. It is empty when the sweep misses them.
HBxResult sweep_intersect(const OQxBODY& wire, const OgmVector3d& direction, std::span<const OQxFACE> faces,
                          OQxBODY& result);

/// Cheap: the copy shares the geometry.
OQxBODY copy_body(const OQxBODY& body);
/// The same entity, mapped by `matrix`, in a new body. A face, an edge or a vertex is alone there.
OQxENTITY copy_entity(const OQxENTITY& entity, const OgmMatrix3d& matrix = {});
/// Points the handle at a mapped copy.
HBxResult transform_body(OQxBODY& body, const OgmMatrix3d& matrix);
/// A copy whose faces and wires are named afresh after `feature`, as for an imported body.
OQxBODY rename_body(const OQxBODY& body, QFxFeatureId feature);

}  // namespace oqx
