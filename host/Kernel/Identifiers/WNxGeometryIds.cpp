/*
 * Derives points, lines, directions, curves and surfaces from the faces, edges and vertices of a
 * solid body. The base class turns the entity it is handed into the expected type and calls
 * `Define`, which asks the modeller for a shape and passes it to the `Store` overload that fits
 * the output. A false result travels back and becomes the base's wrong-kind answer. Shapes are
 * computed afresh on each call, from the entity and whatever the id keeps to select one, such as a
 * fraction or the names of a loop's edges.
 */
#include "host/Kernel/Identifiers/WNxGeometryIds.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"

namespace {

// Each of these stores what it is given, in the space of the entity's part, and answers whether there was anything.

bool Store(WNxSurface& surface, const OQxFACE& face) {
  const auto shape = oqx::make_surface(face);
  return shape && surface.SetSurface(*shape, WNxSpace::kNative);
}

bool Store(WNxCurve3& curve, const OQxEDGE& edge) {
  const auto shape = oqx::make_curve3d(edge);
  return shape && curve.SetCurve(*shape, WNxSpace::kNative);
}

// Without a position the output is left as it was, and only the false result tells the caller.
bool Store(WNxPoint3& point, const std::optional<OgmPoint3d>& position) {
  if (position) point.SetPoint(*position, WNxSpace::kNative);
  return position.has_value();
}

bool Store(WNxLine3& line, const std::optional<OQxAxis>& axis) {
  return axis && line.SetCurve(OgmLine3d(axis->point, axis->direction), WNxSpace::kNative);
}

// A null `reversed` means no reversal, so ids made without that input keep the modeller's
// direction. With it true, an axis along (0, 0, 1) is stored as (0, 0, -1).
bool Store(WNxVector3& vector, const std::optional<OQxAxis>& axis, const ZObRef<WNxBool>& reversed) {
  if (axis) vector.SetVector(reversed && reversed->GetValue() ? -axis->direction : axis->direction, WNxSpace::kNative);
  return axis.has_value();
}

// Empty when the modeller finds no ellipse for the edge, which is what makes the centre and axis
// ids below refuse it.
std::optional<OQxAxis> AxisOf(const OQxEDGE& edge) {
  const auto ellipse = oqx::get_def_ellipse(edge);
  return ellipse ? std::optional(OQxAxis{ellipse->center, ellipse->normal}) : std::nullopt;
}

std::optional<OgmPoint3d> PointOf(const std::optional<OQxAxis>& axis) {
  return axis ? std::optional(axis->point) : std::nullopt;
}

}  // namespace

// The parameter types pick the `Store` overload at compile time, so a plane or a cone goes through
// the one for `WNxSurface`. Classes with a rule of their own write `Define` by hand.
#define WNX_DEFINE_SHAPE_ID(Class, Entity, Geometry)                                                     \
  bool Class::Define(const Entity& entity, Geometry& geometry) const { return Store(geometry, entity); } \
  ZOB_DEFINE(Class)

WNX_DEFINE_SHAPE_ID(WNxFaceSurfaceId, OQxFACE, WNxSurface);
WNX_DEFINE_SHAPE_ID(WNxFacePlaneId, OQxFACE, WNxPlane);
WNX_DEFINE_SHAPE_ID(WNxFaceCylinderId, OQxFACE, WNxCylinder);
WNX_DEFINE_SHAPE_ID(WNxFaceConeId, OQxFACE, WNxCone);
WNX_DEFINE_SHAPE_ID(WNxFaceGenConeId, OQxFACE, WNxGenCone);
WNX_DEFINE_SHAPE_ID(WNxFaceSphereId, OQxFACE, WNxSphere);
WNX_DEFINE_SHAPE_ID(WNxFaceTorusId, OQxFACE, WNxTorus);
WNX_DEFINE_SHAPE_ID(WNxFaceNurbSurfaceId, OQxFACE, WNxGenSurface);
WNX_DEFINE_SHAPE_ID(WNxFacePlaneAligner, OQxFACE, WNxPlane);
WNX_DEFINE_SHAPE_ID(WNxEdgeCurveId, OQxEDGE, WNxCurve3);

ZOB_DEFINE(WNxFaceLineId);
ZOB_DEFINE(WNxFacePointId);
ZOB_DEFINE(WNxFaceVectorId);
ZOB_DEFINE(WNxLoopCentroidPointId);
ZOB_DEFINE(WNxEdgeLineId);
ZOB_DEFINE(WNxEdgeCenterPointId);
ZOB_DEFINE(WNxEdgeCircleAxisId);
ZOB_DEFINE(WNxEdgeMidPointId);
ZOB_DEFINE(WNxEdgeVectorId);
ZOB_DEFINE(WNxEdgePointId);
ZOB_DEFINE(WNxVertexPointId);

bool WNxFaceLineId::Define(const OQxFACE& face, WNxLine3& line) const { return Store(line, oqx::get_face_axis(face)); }

bool WNxFacePointId::Define(const OQxFACE& face, WNxPoint3& point) const {
  return Store(point, oqx::is_PlanarFace(face) ? oqx::planar_face_property(face) : PointOf(oqx::get_face_axis(face)));
}

bool WNxFaceVectorId::Define(const OQxFACE& face, WNxVector3& vector) const {
  // The empty point of the planar case is never read: `Store` for a vector uses the direction
  // alone.
  const auto axis = oqx::is_PlanarFace(face) ? OQxAxis{{}, oqx::plane_normal(face)} : oqx::get_face_axis(face);
  return Store(vector, axis, Input<WNxBool>(0));
}

// The base works on faces, so the loop's face takes its place in the pick, and the loop itself
// survives only through the names of its edges.
WNxLoopCentroidPointId::WNxLoopCentroidPointId(ZObRef<WNxFragment> fragment, const WNxPicked<OQxLOOP>& picked,
                                               ZObRef<WNxPoint3> point)
    : WNxGeometryId(fragment, {picked.body, oqx::get_face(picked.entity), picked.occurrence, picked.afterFeature},
                    point) {
  for (const OQxEDGE& edge : oqx::get_all_edges(picked.entity)) m_edgeNames.push_back(QFxName(edge));
}

// Names are tried in stored order, and each may match several edges of the body or none. Edges
// outside this face's loops are passed over. If the first name no longer matches and the second
// does, the second decides.
OQxLOOP WNxLoopCentroidPointId::FindLoop(const OQxFACE& face) const {
  for (const QFxName& name : m_edgeNames) {
    for (const OQxENTITY& edge : name.Match(oqx::get_body(face))) {
      for (const OQxLOOP& loop : oqx::get_all_loops(face)) {
        if (std::ranges::count(oqx::get_all_edges(loop), OQxEDGE(edge)) > 0) return loop;
      }
    }
  }
  return {};
}

bool WNxLoopCentroidPointId::Define(const OQxFACE& face, WNxPoint3& point) const {
  return Store(point, oqx::wire_centroid(FindLoop(face)));
}

bool WNxEdgeLineId::Define(const OQxEDGE& edge, WNxLine3& line) const {
  const OgmLineSeg3d segment(oqx::edge_start_position(edge), oqx::edge_end_position(edge));
  return oqx::is_LinearEdge(edge) && line.SetCurve(segment, WNxSpace::kNative);
}

bool WNxEdgeCenterPointId::Define(const OQxEDGE& edge, WNxPoint3& point) const {
  return Store(point, PointOf(AxisOf(edge)));
}

bool WNxEdgeCircleAxisId::Define(const OQxEDGE& edge, WNxLine3& line) const { return Store(line, AxisOf(edge)); }

// Measured along the length, which on a curve of uneven parameter speed differs from
// `WNxEdgePointId` at fraction 0.5.
bool WNxEdgeMidPointId::Define(const OQxEDGE& edge, WNxPoint3& point) const {
  return Store(point, oqx::edge_mid_len_position(edge));
}

ZObRef<WNxBool> WNxEdgeVectorId::GetBool() const { return Input<WNxBool>(0); }

bool WNxEdgeVectorId::Define(const OQxEDGE& edge, WNxVector3& vector) const {
  return Store(vector, oqx::is_LinearEdge(edge) ? OQxAxis{{}, oqx::edge_start_direction(edge)} : AxisOf(edge),
               GetBool());
}

bool WNxEdgePointId::Define(const OQxEDGE& edge, WNxPoint3& point) const {
  // Asking for the centre of a straight edge is not an error: with no ellipse the fraction applies
  // after all, so 0.25 gives the point a quarter of the way through the parameter range.
  const auto center = IsResolveToCenter() ? PointOf(AxisOf(edge)) : std::nullopt;
  return Store(point, center ? center : oqx::edge_rel_param_position(edge, m_fraction));
}

bool WNxVertexPointId::Define(const OQxVERTEX& vertex, WNxPoint3& point) const {
  return Store(point, oqx::get_position(vertex));
}

ZOB_DEFINE(WNxFaceExtractor);
ZOB_DEFINE(WNxSlotFeaturePointCircleId);

WNxSlotFeaturePointCircleId::WNxSlotFeaturePointCircleId(ZObRef<WNxFragment> fragment, const WNxPickedEdge& main,
                                                         const std::vector<OQxEDGE>& slotEdges, int32_t pointType,
                                                         ZObRef<WNxCurve3> curve)
    : WNxGeometryId(fragment, main, curve), m_pointType(pointType) {
  for (const OQxEDGE& edge : slotEdges) m_names.push_back(QFxName(edge));
}

// Only the main edge is followed; the kept names have no part in the result.
bool WNxSlotFeaturePointCircleId::Define(const OQxEDGE& edge, WNxCurve3& curve) const { return Store(curve, edge); }
