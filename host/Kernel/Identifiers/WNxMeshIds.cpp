/*
 * Gives back geometry that was picked or fitted on a mesh body when the id was made. A recompute
 * enters through `WNxMeshObjectId::Define`, which checks the body and then calls the `Give` of the
 * concrete class; that reads only the kept fields, never the body. Points, axes and directions
 * pass through a `Store` overload, chosen by the type of the optional, that turns an empty value
 * into the matching error. The output is cast without a check, so an id must be constructed with
 * an output of the class its `Give` writes.
 */
#include "host/Kernel/Identifiers/WNxMeshIds.h"

#include <numeric>

#include "host/Database/ZObDefine.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"

ZOB_DEFINE(WNxMeshObjectId);
ZOB_DEFINE(WNxMeshFaceId);
ZOB_DEFINE(WNxMeshEdgeId);
ZOB_DEFINE(WNxMeshFaceSurfaceId);
ZOB_DEFINE(WNxMeshFacePlaneId);
ZOB_DEFINE(WNxMeshFaceCylinderId);
ZOB_DEFINE(WNxMeshFaceConeId);
ZOB_DEFINE(WNxMeshFaceSphereId);
ZOB_DEFINE(WNxMeshFaceRayId);
ZOB_DEFINE(WNxMeshFaceLineId);
ZOB_DEFINE(WNxMeshFaceVectorId);
ZOB_DEFINE(WNxMeshFaceConePointId);
ZOB_DEFINE(WNxMeshFacePointId);
ZOB_DEFINE(WNxMeshEdgeLineId);
ZOB_DEFINE(WNxMeshEdgeCurveId);
ZOB_DEFINE(WNxMeshEdgeVectorId);
ZOB_DEFINE(WNxMeshEdgeCircleAxisId);
ZOB_DEFINE(WNxMeshEdgeMidpointId);
ZOB_DEFINE(WNxMeshEdgePointId);
ZOB_DEFINE(WNxMeshEdgeNearPointId);
ZOB_DEFINE(WNxMeshVertexId);

namespace {

HBxResult Store(WNxGeometry3& output, const std::optional<OgmPoint3d>& point, WNxSpace space) {
  if (!point) return HBxError(kNoSuchPoint);
  static_cast<WNxPoint3&>(output).SetPoint(*point, space);
  return {};
}

HBxResult Store(WNxGeometry3& output, const std::optional<OgmLine3d>& line, WNxSpace space) {
  if (!line) return HBxError(kNoSuchLine);
  static_cast<WNxLine3&>(output).SetLine3(*line, space);
  return {};
}

HBxResult Store(WNxGeometry3& output, const std::optional<OgmVector3d>& vector, WNxSpace space) {
  // A zero vector is refused like a missing one, as it points nowhere.
  if (!vector || vector->isZeroLength()) return HBxError(kNoSuchDirection);
  static_cast<WNxVector3&>(output).SetVector(*vector, space);
  return {};
}

/// The output, seen through the occurrence before the constraint looks at its inputs: the body may lie in the
/// occurrence's component.
ZObRef<WNxGeometry3> InOccurrence(ZObRef<WNxGeometry3> output, const WNxOccurrence& occurrence) {
  if (output && occurrence) output->SetOccurrence(occurrence);
  return output;
}

// A surface of another kind, such as a spline, is recorded as unknown; that does not stop its id
// from giving it back.
OQxGeometryType TypeOf(const OgmSurface& surface) {
  if (surface.isKindOf(OgmKind::kPlane)) return OQxGeometryType::kPlane;
  if (surface.isKindOf(OgmKind::kCylinder)) return OQxGeometryType::kCylinder;
  if (surface.isKindOf(OgmKind::kCone)) return OQxGeometryType::kCone;
  if (surface.isKindOf(OgmKind::kSphere)) return OQxGeometryType::kSphere;
  return OQxGeometryType::kUnknown;
}

}  // namespace

// `InOccurrence` runs while the arguments are evaluated, hence before the base constructor sees
// the output. The body is the sole input, at index 0, where `Define` looks for it.
WNxMeshObjectId::WNxMeshObjectId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> output, ZObRef<WNxMeshBody> body,
                                 const WNxOccurrence& occurrence, const BBox& box)
    : WNxGeometryConstraint(fragment, {body}, InOccurrence(output, occurrence)), m_box(box) {}

HBxResult WNxMeshObjectId::Define(WNxSpace space) {
  if (!WNxMeshUtil::IsMeshBodyHealthy(&Required<WNxMeshBody>(0))) return HBxError(kNodeInputSick);
  return Give(*GetGeometry(), space);
}

// Bases are initialised before members, so `mesh` is still whole when its box is taken and is
// moved from only afterwards.
WNxMeshFaceId::WNxMeshFaceId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> output, OQxMeshData mesh,
                             OQxGeometryType type, ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence,
                             const BBox& box)
    : WNxMeshObjectId(fragment, output, body, occurrence, box.IsEmpty() ? mesh.GetBBox() : box),
      m_mesh(std::move(mesh)),
      m_faceType(type) {}

// The output is read here, not written: its surface in native space is what later calls of `Give`
// write back. A non-null state must already hold a surface, because its kind is read through the
// pointer. A null state leaves nothing kept, and `Give` then answers `kNoSuchSurface`.
template <class Surface>
WNxMeshSurfaceId<Surface>::WNxMeshSurfaceId(ZObRef<WNxFragment> fragment, ZObRef<Surface> surface, OQxMeshData mesh,
                                            ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence,
                                            const BBox& box)
    : WNxMeshFaceId(fragment, surface, std::move(mesh), surface ? TypeOf(*surface->GetSurface()) : OQxGeometryType(),
                    body, occurrence, box),
      m_surface(surface ? surface->GetSurface(WNxSpace::kNative) : nullptr) {}

template <class Surface>
HBxResult WNxMeshSurfaceId<Surface>::Give(WNxGeometry3& output, WNxSpace space) const {
  const OgmShared<OgmSurface>& surface = this->m_surface;
  const bool stored = surface && static_cast<WNxSurface&>(output).SetSurface(*surface, space);
  return stored ? HBxResult() : HBxError(kNoSuchSurface);
}

// The template's members are defined in this source, so other sources link against the
// instantiations listed here. An id for a further surface class needs its own line.
template class WNxMeshSurfaceId<WNxSurface>;
template class WNxMeshSurfaceId<WNxPlane>;
template class WNxMeshSurfaceId<WNxCylinder>;
template class WNxMeshSurfaceId<WNxCone>;
template class WNxMeshSurfaceId<WNxSphere>;

HBxResult WNxMeshFaceLineId::Give(WNxGeometry3& output, WNxSpace space) const {
  return Store(output, std::optional(OgmLine3d(GetPoint(), GetDirection())), space);
}

HBxResult WNxMeshFaceVectorId::Give(WNxGeometry3& output, WNxSpace space) const {
  return Store(output, std::optional(GetDirection()), space);
}

// Each vertex is projected on the axis, and the extremes of those distances are the ends of the
// face. Where on the axis `GetPoint` lies does not matter: moving it 3 forward lowers every
// distance by 3, and the sum comes out the same. With distances from -2 to 6, the start, middle
// and end lie at -2, 2 and 6 from it.
HBxResult WNxMeshFaceConePointId::Give(WNxGeometry3& output, WNxSpace space) const {
  const OQxMeshData& mesh = GetMeshData();
  // Unit length makes the dot products distances; a zero vector is kept from `normal`.
  const OgmVector3d axis = GetDirection().isZeroLength() ? OgmVector3d() : GetDirection().normal();
  // `reach` has three entries, so a stored type above `kEnd` would index past it. Vertex 0 is read
  // unconditionally below, so there must be one.
  if (axis.isZeroLength() || mesh.VertexCount() == 0 || GetConePointType() > kEnd) return HBxError(kNoSuchPoint);
  const auto along = [&](uint32_t vertex) { return (mesh.Vertex(vertex) - GetPoint()).dotProduct(axis); };
  double low = along(0), high = low;
  for (uint32_t vertex = 1; vertex < mesh.VertexCount(); ++vertex) {
    low = std::min(low, along(vertex));
    high = std::max(high, along(vertex));
  }
  const std::array reach{low, (low + high) / 2, high};
  return Store(output, std::optional(GetPoint() + axis * reach[GetConePointType()]), space);
}

HBxResult WNxMeshFacePointId::Give(WNxGeometry3& output, WNxSpace space) const {
  return Store(output, std::optional<OgmPoint3d>(*m_center), space);
}

HBxResult WNxMeshEdgeLineId::Give(WNxGeometry3& output, WNxSpace space) const {
  const OgmShared<OgmCurve3d>& curve = GetOgmCurve();
  if (!curve || !curve->isKindOf(OgmKind::kLinearEnt3d)) return HBxError(kNoSuchLine);
  static_cast<WNxLine3&>(output).SetLine3(static_cast<const OgmLinearEnt3d&>(*curve), space);
  return {};
}

HBxResult WNxMeshEdgeCurveId::Give(WNxGeometry3& output, WNxSpace space) const {
  const OgmShared<OgmCurve3d>& curve = GetOgmCurve();
  const bool stored = curve && static_cast<WNxCurve3&>(output).SetCurve(*curve, space);
  return stored ? HBxResult() : HBxError(kNoSuchCurve);
}

HBxResult WNxMeshEdgeVectorId::Give(WNxGeometry3& output, WNxSpace space) const {
  const OgmShared<OgmCurve3d>& curve = GetOgmCurve();
  // Stays empty for a missing curve and for one that is neither straight nor has a centre axis;
  // `Store` reports both as `kNoSuchDirection`.
  std::optional<OgmVector3d> vector;
  if (curve && curve->isKindOf(OgmKind::kLinearEnt3d)) {
    vector = static_cast<const OgmLinearEnt3d&>(*curve).direction();
  } else if (const auto axis = curve ? WNxGeomUtil::CenterAxis(*curve) : std::nullopt) {
    vector = axis->direction();
  }
  return Store(output, vector, space);
}

HBxResult WNxMeshEdgeCircleAxisId::Give(WNxGeometry3& output, WNxSpace space) const {
  const OgmShared<OgmCurve3d>& curve = GetOgmCurve();
  return Store(output, curve ? WNxGeomUtil::CenterAxis(*curve) : std::nullopt, space);
}

HBxResult WNxMeshEdgeMidpointId::Give(WNxGeometry3& output, WNxSpace space) const {
  return Store(output, WNxMeshUtil::MiddleOf(GetOgmCurve()), space);
}

HBxResult WNxMeshEdgePointId::Give(WNxGeometry3& output, WNxSpace space) const {
  const OgmShared<OgmCurve3d>& curve = GetOgmCurve();
  if (!IsResolveToCenter()) return Store(output, WNxMeshUtil::MiddleOf(curve), space);
  // Unlike `WNxEdgePointId` on solids, a centre asked of a curve without one is an error, with no
  // falling back to the middle.
  const auto axis = curve ? WNxGeomUtil::CenterAxis(*curve) : std::nullopt;
  return Store(output, axis ? std::optional(axis->pointOnLine()) : std::nullopt, space);
}

HBxResult WNxMeshEdgeNearPointId::Give(WNxGeometry3& output, WNxSpace space) const {
  const OgmShared<OgmCurve3d>& curve = GetOgmCurve();
  return Store(output, curve ? std::optional(curve->closestPointTo(*m_near)) : std::nullopt, space);
}

HBxResult WNxMeshVertexId::Give(WNxGeometry3& output, WNxSpace space) const {
  return Store(output, std::optional<OgmPoint3d>(*m_position), space);
}

namespace WNxMeshUtil {

bool IsMeshBodyHealthy(const ZObRef<WNxMeshBody>& body) { return body && body->IsHealthy(); }

// Halfway in parameter, which is halfway in length only where the two are proportional. A range
// from 2 to 6 is evaluated at 4. An infinite line has no bounds to halve and gives nothing.
std::optional<OgmPoint3d> MiddleOf(const OgmShared<OgmCurve3d>& curve) {
  if (!curve || !curve->getInterval().isBounded()) return std::nullopt;
  const OgmInterval range = curve->getInterval();
  return curve->evalPoint(std::midpoint(range.lowerBound(), range.upperBound()));
}

}  // namespace WNxMeshUtil
