/*
 * Makes geometry states that follow something else: topology of a body, another state, sketch
 * geometry, a mesh, an underlay or the interface of a component. A maker checks its input, makes a
 * state with a starting value, makes the constraint that defines it, and computes that constraint
 * once; the caller gets the state if this succeeds and null otherwise. The shared templates hold
 * this sequence, so most makers just choose the classes and the order of arguments. Two functions
 * at the end of the first namespace go the other way, from a copy back to what it was copied from.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"

#include "host/Kernel/Assemblies/OZxQueryCompInterface.h"
#include "host/Kernel/Geometry/WNxGeometryCopy.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Identifiers/WNxFaceConePointId.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace WNxGeomUtil {
namespace {

// The body is looked up through the part. A component that is not a part leaves it null, and
// `Identify` then refuses the pick, so callers need no check of their own.
template <class Entity>
WNxPicked<Entity> PickOf(const WNxOccurrencePath& path, ZObRef<WNxComponent> component, const Entity& entity) {
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  return {part ? part->GetBody(entity) : nullptr, entity, WNxOccurrence(path)};
}

/// The state, once its new definition has computed it. Otherwise both are deleted again.
template <class State>
ZObRef<State> Computed(ZObRef<State> state, ZObRef<WNxDirectedConstraint> definition) {
  // Failure is an ordinary answer here, told by the null result, so messages stay suspended until
  // the function returns.
  const HBxResultSuspendUserMessages quiet;
  WNxComputeContext context;
  if (!definition->Compute(context).Failed()) return state;
  // The definition goes first, so that it is never left referring to a deleted state. Helper
  // states that the caller made as further inputs are not touched here.
  ZOb::Delete(definition);
  ZOb::Delete(state);
  return nullptr;
}

// Serves picks on a body. The occurrence is already part of the pick and reaches the id that way,
// so unlike the templates below this one sets none on the state. The id takes its arguments in the
// order pick, state, options.
template <class State, class Id, class Entity>
ZObRef<State> Identify(ZObRef<WNxFragment> fragment, const WNxPicked<Entity>& picked, auto... options) {
  if (!fragment || !picked.body || !picked.entity) return nullptr;
  const auto state = fragment->New<State>();
  return Computed(state, fragment->New<Id>(picked, state, options...));
}

/// `start` is what the state is made with; `options` come between the source and the state.
template <class State, class Constraint>
ZObRef<State> Derive(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, const auto& source, const auto& start,
                     auto... options) {
  // The same test serves references and sketch views, so a source that tests false is refused
  // before a state exists.
  if (!fragment || !source) return nullptr;
  const auto state = fragment->New<State>(start);
  // The occurrence is in place before the constraint is made and computed, so the first
  // computation can already use it.
  state->SetOccurrence(WNxOccurrence(path));
  return Computed(state, fragment->New<Constraint>(source, options..., state));
}

/// A state made with `start`, seen through `path`, that a new `Id` of `body` keeps; `options` follow the state.
template <class State, class Id>
ZObRef<State> Keep(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                   const auto& start, const auto&... options) {
  // The body is tested here but not handed on. Callers repeat it among `options`, at the position
  // where the constructor of their id expects it.
  if (!fragment || !body) return nullptr;
  const auto state = fragment->New<State>(start);
  state->SetOccurrence(WNxOccurrence(path));
  return Computed(state, fragment->New<Id>(state, options...));
}

/// The same for the entity of an underlay.
template <class State, class Id>
ZObRef<State> Trace(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, const WNxPlwnGeomPath& entity,
                    ZObRef<WNxPlwnUnderlayGenerator> generator, const auto&... options) {
  if (!fragment || !generator) return nullptr;
  const auto state = fragment->New<State>();
  state->SetOccurrence(WNxOccurrence(path));
  // The state comes last here, after the options, while `Keep` passes it first. An id that wants
  // something after the state cannot be made through this template.
  return Computed(state, fragment->New<Id>(generator, entity, options..., state));
}

// The flag becomes a state of its own, which the vector constraints take after the vector. Callers
// have already checked the fragment by the time they ask for it.
ZObRef<WNxBool> Reversal(ZObRef<WNxFragment> fragment, bool reversed) {
  return fragment ? fragment->New<WNxBool>(reversed) : nullptr;
}

/// The origin geometry of a block, in its own coordinates.
std::optional<OgmPlane> OriginPlane(EOriginWorkGeom which) {
  switch (which) {
    case EOriginWorkGeom::kYZPlane: return OgmPlane::kYZPlane;
    // The order of the axes matters for the normal: Z cross X is +Y, while X cross Z would be -Y.
    case EOriginWorkGeom::kXZPlane: return OgmPlane::kZXPlane;
    case EOriginWorkGeom::kXYPlane: return OgmPlane::kXYPlane;
    // An axis or any other value gives no plane, and `MakePlane` then returns null before it makes
    // anything.
    default: return std::nullopt;
  }
}

// The counterpart of `OriginPlane`: values that are not axes give nothing, so a plane passed to
// `MakeVector` by mistake ends in null.
std::optional<OgmVector3d> OriginAxis(EOriginWorkGeom which) {
  switch (which) {
    case EOriginWorkGeom::kXAxis: return OgmVector3d::kXAxis;
    case EOriginWorkGeom::kYAxis: return OgmVector3d::kYAxis;
    case EOriginWorkGeom::kZAxis: return OgmVector3d::kZAxis;
    default: return std::nullopt;
  }
}

// Points, lines and planes count when their one copy constraint defines them. For vectors the test
// is wider, as it names `WNxVectorConstraint` and not a particular copy class.
bool IsCopy(const WNxGeometryConstraint& definition) {
  return definition.IsKindOf<WNxPointCopyPoint>() || definition.IsKindOf<WNxLineCopyLine>() ||
         definition.IsKindOf<WNxPlaneCopyPlane>() || definition.IsKindOf<WNxVectorConstraint>();
}

}  // namespace

WNxPickedFace Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxFACE& face) {
  return PickOf(path, part, face);
}

WNxPickedEdge Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxEDGE& edge) {
  return PickOf(path, part, edge);
}

WNxPickedVertex Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxVERTEX& vertex) {
  return PickOf(path, part, vertex);
}

WNxPicked<OQxLOOP> Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxLOOP& loop) {
  return PickOf(path, part, loop);
}

// The surface type picks the state class and the id class together, and the two have to match. A
// new case needs both; until it has them, the type falls to the general surface at the end.
ZObRef<WNxSurface> MakeFace(ZObRef<WNxFragment> fragment, const WNxPickedFace& face) {
  switch (oqx::get_geometry_type(face.entity)) {
    case OQxGeometryType::kPlane:
      return Identify<WNxPlane, WNxFacePlaneId>(fragment, face);
    case OQxGeometryType::kCylinder:
      return Identify<WNxCylinder, WNxFaceCylinderId>(fragment, face);
    case OQxGeometryType::kCone:
      return Identify<WNxCone, WNxFaceConeId>(fragment, face);
    case OQxGeometryType::kEllipticalCylinder:
    // Elliptical cylinders and cones share one state class, so a caller cannot tell them apart by
    // the class of the result.
    case OQxGeometryType::kEllipticalCone:
      return Identify<WNxGenCone, WNxFaceGenConeId>(fragment, face);
    case OQxGeometryType::kSphere:
      return Identify<WNxSphere, WNxFaceSphereId>(fragment, face);
    case OQxGeometryType::kTorus:
      return Identify<WNxTorus, WNxFaceTorusId>(fragment, face);
    default:
      return Identify<WNxGenSurface, WNxFaceNurbSurfaceId>(fragment, face);
  }
}

// A curve state holds one kind of curve, so the class has to suit the edge from the start. Circle,
// ellipse and spline share the id class `WNxEdgeCurveId` and differ in the state alone; a line has
// an id class of its own.
ZObRef<WNxCurve3> MakeEdge(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge) {
  switch (oqx::get_geometry_type(edge.entity)) {
    case OQxGeometryType::kLine:
      return Identify<WNxLine3, WNxEdgeLineId>(fragment, edge);
    case OQxGeometryType::kCircle:
      return MakeCircle(fragment, edge);
    case OQxGeometryType::kEllipse:
      return Identify<WNxEllipse3, WNxEdgeCurveId>(fragment, edge);
    // Whatever is left becomes a reference spline, the class for curves computed from something
    // else, and not the `WNxSpline3` that a user shapes.
    default:
      return Identify<WNxRefSpline3, WNxEdgeCurveId>(fragment, edge);
  }
}

// Also reached directly, without the switch in `MakeEdge`. The kind of the edge is not tested
// here, so for an edge that is no circle the outcome rests with the computation of the id.
ZObRef<WNxCircle3> MakeCircle(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge) {
  return Identify<WNxCircle3, WNxEdgeCurveId>(fragment, edge);
}

// The state starts as the default unbounded line at no meaningful place; its position and
// direction come from the computation.
ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxPickedFace& face) {
  return Identify<WNxLine3, WNxFaceLineId>(fragment, face);
}

ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge) {
  return Identify<WNxLine3, WNxEdgeCircleAxisId>(fragment, edge);
}

ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxPickedFace& face) {
  return Identify<WNxVector3, WNxFaceVectorId>(fragment, face);
}

ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge) {
  return Identify<WNxVector3, WNxEdgeVectorId>(fragment, edge);
}

ZObRef<WNxPoint3> MakeCenterPoint(ZObRef<WNxFragment> fragment, const WNxPickedFace& face) {
  return Identify<WNxPoint3, WNxFacePointId>(fragment, face);
}

ZObRef<WNxPoint3> MakeCenterPoint(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge) {
  return Identify<WNxPoint3, WNxEdgeCenterPointId>(fragment, edge);
}

ZObRef<WNxPoint3> MakeConePoint(ZObRef<WNxFragment> fragment, const WNxPickedFace& face, uint8_t type,
                                bool alternative) {
  // `type` arrives as a plain number, so its range is checked before the cast to the enumeration.
  // `kEnd` itself is still accepted; the first value refused is one above it. Being unsigned, it
  // needs no lower check.
  if (type > WNxFaceConePointId::kEnd) return nullptr;
  using enum WNxFaceConePointId::Extent;
  // The extent is an option of the id, so it is in force at the first computation. The birthday is
  // changed only afterwards, and only on a point that survived, because a failed computation
  // leaves nothing to change.
  const auto point = Identify<WNxPoint3, WNxFaceConePointId>(fragment, face,
                                                             static_cast<WNxFaceConePointId::EConePointType>(type),
                                                             alternative ? kBox : kFace);
  // The older set is told apart by the release that it follows.
  if (point && alternative) point->GetDefiningConstraint()->SetBirthday(-1);
  return point;
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge, const OgmPoint3d& near) {
  // The id is given a relative parameter on the edge instead of the position, so the point is tied
  // to a place along the edge and not to the coordinates of `near`.
  return Identify<WNxPoint3, WNxEdgePointId>(fragment, edge, oqx::edge_rel_param(edge.entity, near));
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPickedVertex& vertex) {
  return Identify<WNxPoint3, WNxVertexPointId>(fragment, vertex);
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPicked<OQxLOOP>& loop) {
  return Identify<WNxPoint3, WNxLoopCentroidPointId>(fragment, loop);
}

// The origin is a filler for the new state. The position of the source is not read here; the copy
// constraint brings it in when it is computed.
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxPoint3> point) {
  return Derive<WNxPoint3, WNxPointCopyPoint>(fragment, path, point, OgmPoint3d());
}

ZObRef<WNxLine3> MakeLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxLine3> line) {
  // The starting value settles whether the copy is bounded: a segment has two ends, an `OgmLine3d`
  // has none. The copy therefore starts as the same kind of line as its source. A null line skips
  // this branch and is refused inside `Derive`.
  if (line && line->IsBounded()) return Derive<WNxLine3, WNxLineCopyLine>(fragment, path, line, OgmLineSeg3d());
  return Derive<WNxLine3, WNxLineCopyLine>(fragment, path, line, OgmLine3d());
}

ZObRef<WNxPlane> MakePlane(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxPlane> plane) {
  return Derive<WNxPlane, WNxPlaneCopyPlane>(fragment, path, plane, OgmPlane());
}

ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxLine3> line) {
  return Derive<WNxVector3, WNxLineVectorId>(fragment, path, line, OgmVector3d());
}

ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxPlane> plane) {
  return Derive<WNxVector3, WNxPlaneVectorId>(fragment, path, plane, OgmVector3d(), /*flipped=*/false);
}

ZObRef<WNxCurve3> MakeCurve(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                            const WNxSketchOccGeom& curve) {
  // The shape is needed before there is a state, because it decides the class of the state.
  // Geometry that yields no curve is refused here.
  const auto shape = WNxICurve2(curve).AllocOgmCurve3d();
  if (!fragment || !shape) return nullptr;
  // The shape serves as starting value too. The factory gives null only for a null edge, so the
  // result needs no test.
  const auto state = WNxCurveFactory(fragment, *shape);
  state->SetOccurrence(WNxOccurrence(path));
  return Computed(state, fragment->New<WNxSketchCurve>(curve, state));
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                            const WNxSketchOccGeom& point) {
  return Derive<WNxPoint3, WNxSketchPoint>(fragment, path, WNxIPoint2(point), OgmPoint3d());
}

ZObRef<WNxPoint3> MakeMidpoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                               const WNxSketchOccGeom& curve) {
  return Derive<WNxPoint3, WNxSketchMidpoint>(fragment, path, WNxICurve2(curve), OgmPoint3d());
}

ZObRef<WNxVector3> MakeVectorFromLine2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                       const WNxSketchOccGeom& line, bool reversed) {
  // `Derive` does not fit, since it passes the state last and this constraint takes the reversal
  // flag after it. The checks and the occurrence are therefore written out.
  if (!fragment || !WNxILine2(line)) return nullptr;
  const auto state = fragment->New<WNxVector3>();
  state->SetOccurrence(WNxOccurrence(path));
  return Computed(state, fragment->New<WNxSketchLineVector>(WNxILine2(line), state, Reversal(fragment, reversed)));
}

ZObRef<WNxVector3> MakeVectorFromArc2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                      const WNxSketchOccGeom& arc) {
  return Derive<WNxVector3, WNxSketchCircleVector>(fragment, path, WNxIArc2(arc), OgmVector3d());
}

ZObRef<WNxVector3> MakeNormalVectorFromSketchGeometry(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                                      const WNxSketchOccGeom& geometry) {
  // The geometry goes in as it is, without the view of one particular kind that the arc and
  // ellipse makers use, so its kind is not tested here.
  return Derive<WNxVector3, WNxSketchGeomNormalVector>(fragment, path, geometry, OgmVector3d());
}

ZObRef<WNxLine3> MakeLineFromArc2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                  const WNxSketchOccGeom& arc) {
  // An axis has no ends, so the state starts from an unbounded line and not from a segment.
  return Derive<WNxLine3, WNxSketchCircleAxis>(fragment, path, WNxIArc2(arc), OgmLine3d());
}

ZObRef<WNxLine3> MakeLineFromEllipse2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                      const WNxSketchOccGeom& ellipse) {
  return Derive<WNxLine3, WNxSketchEllipseAxis>(fragment, path, WNxSketchView<WNxEllipticArc2>(ellipse), OgmLine3d());
}

ZObRef<WNxJointOrigin> MakeJointOrigin(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, uint32_t flags,
                                       int32_t type, ZObRef<WNxPoint3> origin, ZObRef<WNxGeometry3> refGeom1,
                                       ZObRef<WNxGeometry3> refGeom2, ZObRef<WNxReal> xOffset, ZObRef<WNxReal> yOffset,
                                       ZObRef<WNxGeometry3> xAxis, ZObRef<WNxGeometry3> zAxis) {
  // The origin is the one input that must be there. Reference geometry, offsets and axes are
  // handed to the composer as they come, null included.
  if (!fragment || !origin) return nullptr;
  const auto state = fragment->New<WNxJointOrigin>();
  state->SetOccurrence(WNxOccurrence(path));
  return Computed(state, fragment->New<WNxJointOriginComposer>(
                             flags, static_cast<WNxJointOriginComposer::EOriginType>(type), origin, refGeom1, refGeom2,
                             xOffset, yOffset, xAxis, zAxis, state));
}

// Two plane states are made. `reference` holds the origin plane in the coordinates of the block
// and has no defining constraint, which is why it is marked as fixed; the result is its copy,
// placed through `instance`. The constraint needs the reference as input, so it must stay as long
// as the copy does.
ZObRef<WNxPlane> MakePlane(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                           const WNxSketchOccPath& instance, EOriginWorkGeom plane) {
  const auto origin = OriginPlane(plane);
  if (!fragment || !origin || instance.IsEmpty()) return nullptr;
  const auto reference = fragment->New<WNxPlane>(*origin);
  reference->MarkAsFixedGeometry();
  const auto state = fragment->New<WNxPlane>();
  state->SetOccurrence(WNxOccurrence(path));
  if (const auto made = Computed(state, fragment->New<WNxLayoutPlaneCopyPlane>(reference, instance, state))) return made;
  // `Computed` has deleted the copy and its constraint but knows nothing of the reference, which
  // would otherwise stay in the fragment with no one using it.
  ZOb::Delete(reference);
  return nullptr;
}

ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                              const WNxSketchOccPath& instance, EOriginWorkGeom axis) {
  const auto direction = OriginAxis(axis);
  if (!fragment || !direction || instance.IsEmpty()) return nullptr;
  // The constraint derives a vector from a line, so the axis is first made as an unbounded line
  // through the origin of the block. As with the plane above, this helper is deleted again if the
  // vector cannot be computed.
  const auto reference = fragment->New<WNxLine3>(OgmLine3d(OgmPoint3d(), *direction));
  reference->MarkAsFixedGeometry();
  const auto state = fragment->New<WNxVector3>();
  state->SetOccurrence(WNxOccurrence(path));
  if (const auto made = Computed(state, fragment->New<WNxLayoutLineVectorId>(reference, instance, state))) return made;
  ZOb::Delete(reference);
  return nullptr;
}

ZObRef<WNxPlane> MakePlane(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                           const OQxMeshData& mesh, const OgmPlane& plane, const BBox& box) {
  // The plane is given to the state alone. The id gets the mesh, the body, the occurrence and the
  // box, so the starting value is the one route by which the plane reaches it. The cylinder, cone
  // and sphere makers below work the same way; replacing their starting value by a default would
  // lose the shape.
  return Keep<WNxPlane, WNxMeshFacePlaneId>(fragment, path, body, plane, mesh, body, WNxOccurrence(path), box);
}

ZObRef<WNxCylinder> MakeCylinder(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                                 const OQxMeshData& mesh, const OgmCylinder& cylinder, const BBox& box) {
  return Keep<WNxCylinder, WNxMeshFaceCylinderId>(fragment, path, body, cylinder, mesh, body, WNxOccurrence(path),
                                                  box);
}

ZObRef<WNxCone> MakeCone(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                         const OQxMeshData& mesh, const OgmCone& cone, const BBox& box) {
  return Keep<WNxCone, WNxMeshFaceConeId>(fragment, path, body, cone, mesh, body, WNxOccurrence(path), box);
}

ZObRef<WNxSphere> MakeSphere(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                             const OQxMeshData& mesh, const OgmSphere& sphere, const BBox& box) {
  return Keep<WNxSphere, WNxMeshFaceSphereId>(fragment, path, body, sphere, mesh, body, WNxOccurrence(path), box);
}

ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                          const OQxMeshData& mesh, const OgmLine3d& axis, const BBox& box, OQxGeometryType type) {
  // Unlike the surfaces above, the axis reaches the id as well, split into a point and a
  // direction, together with the type of the surface.
  return Keep<WNxLine3, WNxMeshFaceLineId>(fragment, path, body, axis, mesh, type, axis.pointOnLine(),
                                           axis.direction(), body, WNxOccurrence(path), box);
}

ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                              const OQxMeshData& mesh, OQxGeometryType type, const OgmPoint3d& point,
                              const OgmVector3d& direction, const BBox& box) {
  // The state is made from the direction alone. `point` goes only to the id, which gets both.
  return Keep<WNxVector3, WNxMeshFaceVectorId>(fragment, path, body, direction, mesh, type, point, direction, body,
                                               WNxOccurrence(path), box);
}

ZObRef<WNxPoint3> MakeCenterPoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                  ZObRef<WNxMeshBody> body, const OgmPoint3d& center, const OQxMeshData& mesh,
                                  const BBox& box, OQxGeometryType type) {
  // The center is passed twice on purpose: first as the starting value of the state, then as an
  // argument of the id.
  return Keep<WNxPoint3, WNxMeshFacePointId>(fragment, path, body, center, mesh, type, center, body,
                                             WNxOccurrence(path), box);
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                            const OgmPoint3d& near, const OgmCurve3d& edge, const BBox& box) {
  // The state starts on the edge, while the id is given the original `near`. With a straight edge
  // from (0,0,0) to (10,0,0) and `near` at (4,3,0), the state starts at (4,0,0) and the id
  // receives (4,3,0). The id also gets its own copy of the edge, so the caller's curve need not
  // outlive the call.
  return Keep<WNxPoint3, WNxMeshEdgeNearPointId>(fragment, path, body, edge.closestPointTo(near),
                                                 OgmShared<OgmCurve3d>(OgmCopy(edge)), near, body, WNxOccurrence(path),
                                                 box);
}

ZObRef<WNxPoint3> MakeConePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                                const OQxMeshData& mesh, OQxGeometryType type, const OgmLine3d& axis, uint8_t cone,
                                const BBox& box) {
  // The limit is that of the mesh id, whose enumeration is separate from the one for faces of a
  // body, so the two checks must not be exchanged.
  if (cone > WNxMeshFaceConePointId::kEnd) return nullptr;
  // The starting position is just some point on the axis. Which point of the cone is wanted is
  // told by the cast value, and the computation has to move the state there.
  return Keep<WNxPoint3, WNxMeshFaceConePointId>(fragment, path, body, axis.pointOnLine(), mesh, type,
                                                 axis.pointOnLine(), axis.direction(),
                                                 static_cast<WNxMeshFaceConePointId::EConePointType>(cone), body,
                                                 WNxOccurrence(path), box);
}

ZObRef<WNxLine3> MakeLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                          const OgmCurve3d& edge, const BBox& box) {
  // No line is read from the edge here: the state starts as a default unbounded line, and the id
  // works from its copy of the curve.
  return Keep<WNxLine3, WNxMeshEdgeLineId>(fragment, path, body, OgmLine3d(), OgmShared<OgmCurve3d>(OgmCopy(edge)), body, WNxOccurrence(path),
                                           box);
}

ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                              const OgmCurve3d& edge, const BBox& box) {
  return Keep<WNxVector3, WNxMeshEdgeVectorId>(fragment, path, body, OgmVector3d(), OgmShared<OgmCurve3d>(OgmCopy(edge)), body,
                                               WNxOccurrence(path), box);
}

ZObRef<WNxCircle3> MakeCircle(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                              const OgmCurve3d& edge, const BBox& box) {
  // The test has to come before the cast below, which does not check: on a curve of another kind
  // its result would be undefined. An arc passes like a full circle, and the state tells them
  // apart by whether it is bounded.
  if (!edge.isKindOf(OgmKind::kCircArc3d)) return nullptr;
  return Keep<WNxCircle3, WNxMeshEdgeCurveId>(fragment, path, body, static_cast<const OgmCircArc3d&>(edge),
                                              OgmShared<OgmCurve3d>(OgmCopy(edge)), body, WNxOccurrence(path), box);
}

ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                          const OgmCurve3d& edge, const BBox& box) {
  // The edge is not cast here, so there is no test as in `MakeCircle`; an edge without an axis is
  // left for the computation to turn down.
  return Keep<WNxLine3, WNxMeshEdgeCircleAxisId>(fragment, path, body, OgmLine3d(), OgmShared<OgmCurve3d>(OgmCopy(edge)), body,
                                                 WNxOccurrence(path), box);
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                            const OgmCurve3d& edge, const BBox& box, bool center) {
  // One id class serves both points. The flag picks whether it resolves to the center or to a
  // point on the edge, and it is passed between the body and the occurrence.
  const auto resolve = center ? WNxMeshEdgePointId::Resolve::kCenter : WNxMeshEdgePointId::Resolve::kOnEdge;
  return Keep<WNxPoint3, WNxMeshEdgePointId>(fragment, path, body, OgmPoint3d(), OgmShared<OgmCurve3d>(OgmCopy(edge)), body, resolve,
                                             WNxOccurrence(path), box);
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                            const OgmPoint3d& position) {
  // A vertex is kept by its position and body, with no mesh, edge or box. The position is both the
  // starting value and what the id is given to look for.
  return Keep<WNxPoint3, WNxMeshVertexId>(fragment, path, body, position, position, body, WNxOccurrence(path));
}

ZObRef<WNxGeometry3> MakeGeometryFromPLWNGeometry(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                                  const WNxPlwnGeomPath& entity,
                                                  ZObRef<WNxPlwnUnderlayGenerator> generator, int32_t index) {
  // The entity is looked up before a state is made, because its shape decides between a point and
  // one of the curve classes.
  const auto shape = WNxPlwnUnderlayGeometryId::FindEntity(generator, entity, index);
  if (!fragment || !shape) return nullptr;
  ZObRef<WNxGeometry3> state;
  if (shape->isKindOf(OgmKind::kPointEnt3d)) {
    state = fragment->New<WNxPoint3>();
  } else if (const auto* curve = dynamic_cast<const OgmCurve3d*>(shape.get())) {
    state = WNxCurveFactory(fragment, *curve);
  }
  // An entity that is neither a point nor a curve ends here, before anything has been made in the
  // fragment.
  if (!state) return nullptr;
  state->SetOccurrence(WNxOccurrence(path));
  return Computed(state, fragment->New<WNxPlwnUnderlayGeometryId>(generator, entity, index, state));
}

ZObRef<WNxPoint3> MakePointFromPLWNLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                        const WNxPlwnGeomPath& entity, ZObRef<WNxPlwnUnderlayGenerator> generator,
                                        int32_t point, int32_t index) {
  const auto type = static_cast<WNxPlwnUnderlayLinePointId::PointType>(point);
  // The id takes the index before the point type, the reverse of the order in which this function
  // receives them.
  return Trace<WNxPoint3, WNxPlwnUnderlayLinePointId>(fragment, path, entity, generator, index, type);
}

ZObRef<WNxVector3> MakeVectorFromPLWNLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                          const WNxPlwnGeomPath& entity, ZObRef<WNxPlwnUnderlayGenerator> generator,
                                          bool reversed, int32_t index, bool useBasePlaneNormal) {
  if (!fragment || !generator) return nullptr;
  const auto state = fragment->New<WNxVector3>();
  state->SetOccurrence(WNxOccurrence(path));
  const auto id =
      fragment->New<WNxPlwnUnderlayLineVectorId>(generator, entity, index, state, Reversal(fragment, reversed));
  // The flag has to be on the id before `Computed` runs it; set later, it would miss the first
  // computation, and that is the one that decides whether the vector is kept.
  id->SetFlag(WNxPlwnUnderlayGeometryId::kUseBasePlaneNormalFlag, useBasePlaneNormal);
  return Computed(state, id);
}

ZObRef<WNxPoint3> MakePointFromPLWNEllipArc(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                            const WNxPlwnGeomPath& entity,
                                            ZObRef<WNxPlwnUnderlayGenerator> generator, int32_t index) {
  return Trace<WNxPoint3, WNxPlwnUnderlayEllipArcCenterPointId>(fragment, path, entity, generator, index);
}

ZObRef<WNxLine3> MakeLineFromPLWNEllipArc(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                          const WNxPlwnGeomPath& entity, ZObRef<WNxPlwnUnderlayGenerator> generator,
                                          int32_t index, bool useBasePlaneNormal) {
  if (!fragment || !generator) return nullptr;
  const auto state = fragment->New<WNxLine3>();
  state->SetOccurrence(WNxOccurrence(path));
  const auto id = fragment->New<WNxPlwnUnderlayEllipArcAxisId>(generator, entity, index, state);
  // This is why `Trace` is not used: it makes and computes the id in one step and leaves no moment
  // to set the flag.
  id->SetFlag(WNxPlwnUnderlayGeometryId::kUseBasePlaneNormalFlag, useBasePlaneNormal);
  return Computed(state, id);
}

ZObRef<WNxVector3> MakeVectorFromPLWNEllipArc(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                              const WNxPlwnGeomPath& entity,
                                              ZObRef<WNxPlwnUnderlayGenerator> generator, bool reversed,
                                              int32_t index) {
  if (!fragment || !generator) return nullptr;
  const auto state = fragment->New<WNxVector3>();
  state->SetOccurrence(WNxOccurrence(path));
  // The reversal flag follows the state, as in the vector from a line, so this is written out as
  // well.
  return Computed(state, fragment->New<WNxPlwnUnderlayEllipArcNormalId>(generator, entity, index, state,
                                                                       Reversal(fragment, reversed)));
}

// Goes back one step, to the first input of the defining constraint, which is where the copy
// makers above put the source. The result is null for geometry that has no definition or is
// defined by something other than a copy.
ZObRef<WNxGeometry3> FindReferenceGeometryForCopy(ZObRef<WNxGeometry3> geometry) {
  const auto definition = WNxFragment::GetImmediateKindOfPredecessor<WNxGeometryConstraint>(geometry);
  return definition && IsCopy(*definition) ? definition->Input<WNxGeometry3>(0) : nullptr;
}

// Follows copies back until it meets work geometry, which may be the argument itself. If C copies
// B and B copies the work plane A, then C, B and A all give A. If A were an ordinary plane taken
// from a face, the chain would end there and the result would be null.
ZObRef<WNxGeometry3> FindReferenceWorkGeometry(ZObRef<WNxGeometry3> geometry) {
  while (geometry && !geometry->IsWorkGeometry()) geometry = FindReferenceGeometryForCopy(geometry);
  return geometry;
}

}  // namespace WNxGeomUtil

namespace WNxInterfaceGeom {
namespace {

/// A new state of the kind of `source`, where a copy can hold one.
ZObRef<WNxGeometry3> StateLike(const ZObRef<WNxFragment>& fragment, const ZObRef<WNxGeometry3>& source) {
  if (source.IsKindOf<WNxPoint3>()) return fragment->New<WNxPoint3>();
  if (source.IsKindOf<WNxVector3>()) return fragment->New<WNxVector3>();
  if (source.IsKindOf<WNxPlane>()) return fragment->New<WNxPlane>();
  // Curves have several state classes, and the factory chooses by the present shape of the source,
  // not by the class of the source state. Points, vectors and planes have one class each and start
  // with default values.
  if (const auto curve = ZObRef<WNxCurve3>::DynamicCast(source)) return WNxCurveFactory(fragment, *curve->GetCurve());
  // Surfaces other than planes end here, and `MakeGeometry` returns null for them.
  return nullptr;
}

}  // namespace

ZObRef<WNxGeometry3> MakeGeometry(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                  const OZxQueryCompInterface& query, const WNxInterfaceId& id) {
  // An empty id is not looked up at all. The fragment and the source are then both tested before
  // `StateLike`, which uses them without a check.
  const auto source = id.IsEmpty() ? nullptr : query.GetGeometry(id);
  const auto state = fragment && source ? StateLike(fragment, source) : nullptr;
  if (!state) return nullptr;
  state->SetOccurrence(WNxOccurrence(path));
  // `Computed` is in the unnamed namespace of `WNxGeomUtil`, so this call works only while both
  // namespaces share a source file. On failure the new state and its constraint are deleted, while
  // `source` belongs to the component and is left alone.
  return WNxGeomUtil::Computed(state, ZObRef<WNxDirectedConstraint>(fragment->New<WNxInterfaceCopyGeometry>(
                                          source, id, state)));
}

}  // namespace WNxInterfaceGeom
