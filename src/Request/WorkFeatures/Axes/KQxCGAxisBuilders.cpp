/*
 * Turns what the user has picked into work axis requests and into the geometry that previews them.
 * The one-pick builders test the shape of the pick first, then its selection type, and fill a
 * request for either a mesh or a part body. The two-pick builders only hand out an empty request
 * and work out a preview from both picks, after bringing them into the space of the edited part.
 * Throughout, a null result means that the picks do not fit the builder.
 */
#include "src/Request/WorkFeatures/Axes/KQxCGAxisBuilders.h"

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Request/WorkFeatures/Axes/KQxCGLinearAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGLoopAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGRevolvedAxisRequests.h"
#include "src/Request/WorkFeatures/Axes/KQxCGSeveralInputAxisRequests.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Curves/KQxCGCurveRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"

namespace {

using Pick = KQxCGRequestBuilder::Pick;

// The result is not owned by the caller and is still in the selection's own space. Anything drawn
// from it has to go through SegmentInEditedPart, while InEditedPart further down gives owned
// geometry that is already moved.
template <class T>
const T* GetOgmRep(const Pick& pick) {
  return KQxCGSelectUtil::GetOgmRep<T>(pick);
}

// Looks at the geometry alone. A sketch line and a body edge both pass, so the callers also test
// the type of the selection.
bool IsStraight(const Pick& pick) { return GetOgmRep<OgmLinearEnt3d>(pick) != nullptr; }

/// A circle or an ellipse.
const OgmArc3d* LoopOf(const Pick& pick) {
  // Circles and ellipses come back through their common base, which is enough for the callers:
  // they need only a centre and a normal.
  if (const auto* const circle = GetOgmRep<OgmCircArc3d>(pick)) return circle;
  return GetOgmRep<OgmEllipArc3d>(pick);
}

/// A cylinder, a cone, an elliptical cone or a torus: where its axis starts and its axis vector.
std::optional<std::pair<OgmPoint3d, OgmVector3d>> RevolvedAxisOf(const Pick& pick) {
  // Each kind of surface names its origin differently, hence one test per class. A surface of
  // another kind, such as a plane, falls through to nullopt and is refused by MakeRequest.
  if (const auto* const cylinder = GetOgmRep<OgmCylinder>(pick)) {
    return std::pair{cylinder->origin(), cylinder->axisOfSymmetry()};
  }
  if (const auto* const cone = GetOgmRep<OgmCone>(pick)) return std::pair{cone->baseCenter(), cone->axisOfSymmetry()};
  if (const auto* const cone = GetOgmRep<OgmEllipCone>(pick)) {
    return std::pair{cone->baseOrigin(), cone->axisOfSymmetry()};
  }
  if (const auto* const torus = GetOgmRep<OgmTorus>(pick)) return std::pair{torus->center(), torus->axisOfSymmetry()};
  return std::nullopt;
}

// The span keeps its length, so start (1,0,0) with span (0,0,2) gives a segment ending at (1,0,2).
// The transform is applied to the finished segment so that both ends move together.
std::unique_ptr<OgmEntity3d> SegmentInEditedPart(const OgmPoint3d& start, const OgmVector3d& span, const Pick& pick) {
  auto segment = std::make_unique<OgmLineSeg3d>(start, start + span);
  segment->transformBy(KQxCGRequestBuilder::GetSelectionToEditedPartTransform(pick));
  return segment;
}

// A pick that is not a body node yields an empty entity instead of an error, so callers confirm
// the edge or face selection before they use the result.
KQxCGBodyEntity BodyEntityOf(const Pick& pick) {
  const auto* const selection = SelectionCast<VYxBodyNodeSelection>(pick);
  return selection ? KQxCGBodyEntity::Of(*selection) : KQxCGBodyEntity{};
}

}  // namespace

std::unique_ptr<OgmEntity3d> KQxCGStraightAxisBuilder::FindPreview(const Pick& pick) const {
  return RepInEditedPart<OgmLinearEnt3d>(pick);
}

std::unique_ptr<OgmEntity3d> KQxCGStraightAxisBuilder::FindPackagePreview(const Pick& pick) const {
  const auto line = RepInEditedPart<OgmLinearEnt3d>(pick);
  // The picked entity may be a bounded segment. Rebuilding it from a point and a direction drops
  // its ends and leaves an unbounded line.
  return line ? std::make_unique<OgmLine3d>(line->pointOnLine(), line->direction()) : nullptr;
}

// Mesh edges are tried before part edges because the two need different requests. A straight pick
// that is neither, such as a sketch line, gets null.
SmartPtr<KQxCGRequest> LinearEdgeAxisReqBuilder::MakeRequest(const Pick& pick) const {
  if (!IsStraight(pick)) return nullptr;
  if (const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(pick)) {
    return MakeSmart<LinearMeshEdgeAxisReq>(ZObRef<WNxPart>::DynamicCast(edge->GetComponent()),
                                            KQxCGMeshEdge::Of(*edge));
  }
  if (!SelectionCast<VYxEdgeSelection>(pick)) return nullptr;
  const KQxCGBodyEntity edge = BodyEntityOf(pick);
  return MakeSmart<LinearEdgeAxisReq>(OQxEDGE(edge.entity), ZObRef<WNxPart>::DynamicCast(edge.part), edge.body);
}

SmartPtr<KQxCGRequest> LinearCurveAxisReqBuilder::MakeRequest(const Pick& pick) const {
  const auto* const curve = SelectionCast<KVxCurveSelection>(pick);
  // Both tests are needed: the cast proves that this is a sketch curve, and IsStraight turns away
  // arcs and other bent curves of the same sketch.
  return curve && IsStraight(pick) ? MakeSmart<LinearCurveAxisReq>(curve->GetSketchGeomOccGeom()) : nullptr;
}

SmartPtr<KQxCGRequest> LinearCurve3dAxisReqBuilder::MakeRequest(const Pick& pick) const {
  const auto* const curve = SelectionCast<K3xCurveSelection>(pick);
  return curve && IsStraight(pick) ? MakeSmart<LinearCurve3dAxisReq>(curve->GetCurve()) : nullptr;
}

// The loop is copied by its own hidden curve request, which may take an edge that is not offered for picking.
SmartPtr<KQxCGRequest> LoopCenterAxisReqBuilder::MakeRequest(const Pick& pick) const {
  if (!LoopOf(pick)) return nullptr;
  // Two requests are built side by side from the same edge, one for the axis and one for the curve
  // that copies the loop. Each branch must fill both, since the code after them uses both without
  // a null check.
  SmartPtr<LoopCenterAxisReqBase> request;
  SmartPtr<EdgeCurveReqBase> curve;
  if (const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(pick)) {
    const auto part = ZObRef<WNxPart>::DynamicCast(edge->GetComponent());
    request = MakeSmart<MeshLoopCenterAxisReq>(part, KQxCGMeshEdge::Of(*edge));
    curve = MakeSmart<MeshEdgeCurveReq>(part, KQxCGMeshEdge::Of(*edge));
  } else if (SelectionCast<VYxEdgeSelection>(pick)) {
    const KQxCGBodyEntity edge = BodyEntityOf(pick);
    const auto part = ZObRef<WNxPart>::DynamicCast(edge.part);
    request = MakeSmart<LoopCenterAxisReq>(OQxEDGE(edge.entity), part, edge.body);
    curve = MakeSmart<EdgeCurveReq>(OQxEDGE(edge.entity), part, edge.body);
  } else {
    return nullptr;
  }
  // From here mesh and part edges are treated alike. Only the axis is flagged as the work feature.
  // The curve gets the pick's scene path for its input 0, so that it refers to the same occurrence
  // as the axis.
  request->SetWorkfeatureRequest(true);
  curve->SetWorkfeatureRequest(false);
  curve->SetScenePath(0, GetSelectionScenePath(pick));
  curve->SetAllowDisabledSelection(true);
  request->SetCurveRequest(curve);
  return request;
}

// Drawn from the centre to the centre plus the normal, so the preview is as long as the normal
// vector the loop reports.
std::unique_ptr<OgmEntity3d> LoopCenterAxisReqBuilder::FindPreview(const Pick& pick) const {
  const OgmArc3d* const loop = LoopOf(pick);
  return loop ? SegmentInEditedPart(loop->center(), loop->normal(), pick) : nullptr;
}

SmartPtr<KQxCGRequest> RevolvedFaceAxisReqBuilder::MakeRequest(const Pick& pick) const {
  if (!RevolvedAxisOf(pick)) return nullptr;
  if (const auto* const face = SelectionCast<KQxMeshFaceSelection>(pick)) {
    // The mesh data has to be fetched before the request is built, because it is then moved into
    // the KQxCGMeshFace and this local is left without it. The body node may be missing, in which
    // case a null mesh body is passed on.
    OQxMeshData mesh;
    face->GetFaceMeshData(mesh);
    const auto& node = face->GetBodyNode();
    return MakeSmart<RevolvedMeshFaceAxisReq>(
        ZObRef<WNxPart>::DynamicCast(face->GetComponent()),
        KQxCGMeshFace(node ? node->GetMeshBody() : nullptr, std::move(mesh), face->GetSelectedMeshIndexVec(),
                      face->ClosestPoint(), face->GetTol(), face->GetBoundingBox()));
  }
  if (!SelectionCast<VYxFaceSelection>(pick)) return nullptr;
  const KQxCGBodyEntity face = BodyEntityOf(pick);
  return MakeSmart<RevolvedFaceAxisReq>(OQxFACE(face.entity), ZObRef<WNxPart>::DynamicCast(face.part), face.body);
}

std::unique_ptr<OgmEntity3d> RevolvedFaceAxisReqBuilder::FindPreview(const Pick& pick) const {
  const auto axis = RevolvedAxisOf(pick);
  return axis ? SegmentInEditedPart(axis->first, axis->second, pick) : nullptr;
}

// Asks the geometry utility for an axis of revolution instead of using RevolvedAxisOf, so the
// surfaces accepted here are not tied to the four classes listed there.
std::unique_ptr<OgmEntity3d> RevolvedFaceAxisReqBuilder::FindPackagePreview(const Pick& pick) const {
  const auto* const surface = KQxCGSelectUtil::GetOgmRep<OgmSurface>(pick);
  const auto axis = surface ? WNxGeomUtil::RevolutionAxis(*surface) : std::nullopt;
  return axis ? SegmentInEditedPart(axis->pointOnLine(), axis->direction(), pick) : nullptr;
}

// Two picks.

namespace {

// Gives an owned copy in the space of the edited part, or null when the pick has no geometry of
// type T. The previews below depend on this common space when they combine two picks.
template <class T>
std::unique_ptr<T> InEditedPart(const Pick& pick) {
  return KQxCGRequestBuilder::RepInEditedPart<T>(pick);
}

// The direction is scaled to length one, so its size does not matter: from (1,1,1) along (0,0,5)
// the segment ends at (1,1,2). A zero direction has no unit vector, so callers must rule it out.
std::unique_ptr<OgmEntity3d> UnitSegment(const OgmPoint3d& start, const OgmVector3d& direction) {
  return std::make_unique<OgmLineSeg3d>(start, start + direction.normal());
}

}  // namespace

SmartPtr<KQxCGRequest> TwoPointAxisReqBuilder::NewRequest() const { return MakeSmart<TwoPointAxisReq>(); }

std::unique_ptr<OgmEntity3d> TwoPointAxisReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto from = InEditedPart<OgmPointEnt3d>(first);
  const auto to = InEditedPart<OgmPointEnt3d>(second);
  // Points closer together than the modeller's resolution count as one. They would give a segment
  // without a usable direction, so no preview is made.
  const OgmTol tol(oqx::get_resabs(), oqx::get_resabs());
  if (!from || !to || from->point3d().isEqualTo(to->point3d(), tol)) return nullptr;
  return std::make_unique<OgmLineSeg3d>(from->point3d(), to->point3d());
}

SmartPtr<KQxCGRequest> TwoPlaneAxisReqBuilder::NewRequest() const { return MakeSmart<TwoPlaneAxisReq>(); }

std::unique_ptr<OgmEntity3d> TwoPlaneAxisReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto a = InEditedPart<OgmPlanarEnt>(first);
  const auto b = InEditedPart<OgmPlanarEnt>(second);
  // Parallel planes share no single line. The utility then has nothing to return and the preview
  // is null.
  const auto line = a && b ? WNxGeomUtil::Intersection(*a, *b) : std::nullopt;
  return line ? UnitSegment(line->pointOnLine(), line->direction()) : nullptr;
}

SmartPtr<KQxCGRequest> PointLineAxisReqBuilder::NewRequest() const { return MakeSmart<PointLineAxisReq>(); }

std::unique_ptr<OgmEntity3d> PointLineAxisReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto point = InEditedPart<OgmPointEnt3d>(first);
  const auto line = InEditedPart<OgmLinearEnt3d>(second);
  // The line lends only its direction, not its position. With the point (1,2,3) and a line along
  // (0,0,4), the segment ends at (1,2,4).
  return point && line ? UnitSegment(point->point3d(), line->direction()) : nullptr;
}

SmartPtr<KQxCGRequest> PointPlaneAxisReqBuilder::NewRequest() const { return MakeSmart<PointPlaneAxisReq>(); }

std::unique_ptr<OgmEntity3d> PointPlaneAxisReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto point = InEditedPart<OgmPointEnt3d>(first);
  const auto plane = InEditedPart<OgmPlanarEnt>(second);
  return point && plane ? UnitSegment(point->point3d(), plane->normal()) : nullptr;
}

SmartPtr<KQxCGRequest> LinePlaneAxisReqBuilder::NewRequest() const { return MakeSmart<LinePlaneAxisReq>(); }

std::unique_ptr<OgmEntity3d> LinePlaneAxisReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto line = InEditedPart<OgmLinearEnt3d>(first);
  const auto plane = InEditedPart<OgmPlanarEnt>(second);
  // A line parallel to the plane's normal projects to a single point, which leaves no direction
  // for an axis.
  if (!line || !plane || line->direction().isParallelTo(plane->normal())) return nullptr;
  // The point is dropped onto the plane and the direction loses its part along the normal. On the
  // plane z = 0, a line through (0,0,5) along (1,0,1) gives a start at (0,0,0) and the direction
  // (1,0,0).
  return UnitSegment(line->pointOnLine().orthoProject(*plane), line->direction().orthoProject(plane->normal()));
}

// The preview doubles as the test, so in a part a pair is accepted exactly when its projection can
// be built. In an assembly the preview is not even computed.
bool LinePlaneAxisReqBuilder::Completes(const Pick& first, const Pick& second) const {
  return !IsAssemblyDocument() && FindPreview(first, second);
}

// A point and a surface.

namespace {

/// How near a point must be to a surface to lie on it: closer for a face of a part than for a mesh's.
OgmTol OnSurfaceTolerance(const Pick& surface) {
  if (SelectionCast<KQxMeshFaceSelection>(surface)) {
    return OgmTol(OQxMeshUtil::get_PointIsOnSurfaceTolerance(), OQxMeshUtil::get_PointIsOnSurfaceTolerance());
  }
  const OgmTol defaults;
  // Only the distance is set here, to ten times the modeller's resolution: a resolution of
  // 0.000001 would allow 0.00001. Directions keep the library's default tolerance.
  return OgmTol(10 * oqx::get_resabs(), defaults.equalVector());
}

}  // namespace

SmartPtr<KQxCGRequest> PointSurfaceAxisReqBuilder::NewRequest() const { return MakeSmart<PointSurfaceAxisReq>(); }

// Both picks lie in the edited part, so their geometry is compared as it stands.
bool PointSurfaceAxisReqBuilder::Completes(const Pick& point, const Pick& surface) const {
  const auto* const at = GetOgmRep<OgmPointEnt3d>(point);
  const auto* const on = GetOgmRep<OgmSurface>(surface);
  if (!at || !on) return false;
  const OgmTol tol = OnSurfaceTolerance(surface);
  // A point on the surface is enough for meshes and part faces alike. The costlier search for a
  // nearest point runs only for points off the surface.
  if (on->isOn(at->point3d(), tol)) return true;
  // Only a face of a part has a normal at its nearest point; what the modeller says on the way is of no concern.
  const auto* const face = SelectionCast<VYxFaceSelection>(surface);
  if (!face) return false;
  HBxResultSuspendUserMessages quiet;
  const OQxFACE topology = face->Face();
  const auto nearest = topology ? oqx::find_nearest_point_on_entity(topology, at->point3d()) : std::nullopt;
  if (!nearest) return false;
  const OgmVector3d normal = oqx::face_normal(topology, nearest->point);
  // The nearest point of a bounded face can lie on its border, where the way to the picked point
  // need not follow the normal. With nearest point (0,0,0) and normal (0,0,1), a point at (0,0,5)
  // passes, while one at (1,0,5) is one unit off the line and fails. A zero normal defines no line
  // and is refused first.
  return !normal.isZeroLength() && OgmLine3d(nearest->point, normal).isOn(at->point3d(), tol);
}

std::unique_ptr<OgmEntity3d> PointSurfaceAxisReqBuilder::FindPreview(const Pick& point, const Pick& surface) const {
  const auto at = InEditedPart<OgmPointEnt3d>(point);
  const auto on = InEditedPart<OgmSurface>(surface);
  if (!at || !on) return nullptr;
  const OgmPoint3d from = at->point3d();
  // Decides where the normal is taken: at the point itself when it lies on the surface, otherwise
  // at the surface's closest point. The segment starts at the picked point in both cases.
  const bool onSurface = on->isOn(from, OnSurfaceTolerance(surface));
  const auto normal = WNxGeomUtil::Normal(onSurface ? from : on->closestPointTo(from), *on);
  if (!normal) return nullptr;
  return UnitSegment(from, onSurface ? normal->direction() : -normal->direction());
}
