/*
 * Turns each form that an input of a work feature request may take into kernel geometry.
 * `JTxInput` visits the form it holds and calls the role's `Validate` and later its `Make`; the
 * checks here stop at whether something is there and has a fitting shape. Whether it belongs to
 * the target's component is decided between the two, in `JTxInput::Make`, partly through
 * `JTxIdentify`. The `Make` functions test nothing again, so `Validate` has to pass first. Most of
 * them hand over to a creating function of `JTxWorkGeomUtil`, while work geometry that already
 * serves is returned as it is.
 */
#include "src/Request/WorkFeatures/Definitions/JTxInputs.h"

#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxTopology.h"

using namespace JTxWorkGeomUtil;

namespace {

HBxResult Require(bool condition, const HBxRaisedCode& otherwise) {
  return condition ? HBxResult() : HBxError(otherwise);
}

// The body is tested first, so a pick with neither body nor entity is reported as
// `kInputBodyMissing`, and the caller's code appears only when the body is there. Callers that go
// on to test the shape rely on a non-null entity after this.
template <class Entity>
HBxResult RequireEntity(const WNxPicked<Entity>& picked, const HBxRaisedCode& otherwise) {
  HBX_TRY(Require(picked.body.IsLoaded(), kInputBodyMissing));
  return Require(static_cast<bool>(picked.entity), otherwise);
}

HBxResult RequireMesh(const MeshPick& pick) { return Require(pick.body.IsLoaded(), kInputBodyMissing); }

}  // namespace

// An assembly fails here, since the cast to a part gives null. The null tests come before the
// comparison for two reasons: `GetBody` must not be called through a null part, and a null body
// must not count as equal to a null result of the lookup.
HBxResult JTxIdentify(const ZObRef<WNxComponent>& component, const ZObRef<WNxBody>& body, const OQxENTITY& entity) {
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  return Require(part && body && part->GetBody(entity) == body, kInputEntityNotInBody);
}

HBxResult JTxPointRole::Validate(Point point) { return Require(point.IsLoaded(), kInputWorkPointMissing); }
HBxResult JTxPointRole::Validate(const WNxPickedVertex& vertex) { return RequireEntity(vertex, kInputVertexMissing); }
// Any edge will do, curved or straight, because only its midpoint is used.
HBxResult JTxPointRole::Validate(const WNxPickedEdge& edge) { return RequireEntity(edge, kInputEdgeMissing); }
HBxResult JTxPointRole::Validate(const WNxSketchOccGeom& point) {
  return Require(!point.IsNull(), kInputSketchPointMissing);
}

// Only a point of a 3-D sketch needs a new point. Any other is handed back itself, whatever the
// role of the target, so the caller may receive the user's own object and not a copy.
ZObRef<WNxPoint3> JTxPointRole::Make(const Target& target, Point point) {
  return point->GetSketch3d() ? CreatePointFromSketch3dPoint(target, point) : point;
}
ZObRef<WNxPoint3> JTxPointRole::Make(const Target& target, const WNxPickedVertex& vertex) {
  return CreatePointFromVertex(target, vertex);
}
ZObRef<WNxPoint3> JTxPointRole::Make(const Target& target, const WNxPickedEdge& edge) {
  return CreatePointFromEdgeMidpoint(target, edge);
}
ZObRef<WNxPoint3> JTxPointRole::Make(const Target& target, const WNxSketchOccGeom& point) {
  return CreatePointFromSketchPoint(target, point);
}

HBxResult JTxPointRole::Validate(const MeshPick& vertex) { return RequireMesh(vertex); }
ZObRef<WNxPoint3> JTxPointRole::Make(const Target& target, const MeshPick& vertex) {
  return CreatePointFromMeshVertex(target, vertex);
}

HBxResult JTxLineRole::Validate(Line line) { return Require(line.IsLoaded(), kInputWorkAxisMissing); }
HBxResult JTxLineRole::Validate(const WNxPickedEdge& edge) {
  // The order matters: `is_LinearEdge` may only be asked about an edge that is known to be there.
  HBX_TRY(RequireEntity(edge, kInputEdgeMissing));
  return Require(oqx::is_LinearEdge(edge.entity), kInputEdgeNotStraight);
}
HBxResult JTxLineRole::Validate(const WNxSketchOccGeom& line) {
  return Require(!line.IsNull(), kInputSketchLineMissing);
}

ZObRef<WNxLine3> JTxLineRole::Make(const Target& target, Line line) {
  // A line is reused only as an intermediate. For example, an intermediate target gets a work axis
  // back unchanged, but a plain line of a 3-D sketch leads to a new axis. When the target is the
  // requested feature itself, an axis is created in both cases, as the feature must be an object
  // apart from its input.
  const bool servesAsItIs = target.role == Role::kIntermediate && (!line->GetSketch3d() || line->IsWorkGeometry());
  return servesAsItIs ? line : CreateAxisFromSketch3dLine(target, line);
}
ZObRef<WNxLine3> JTxLineRole::Make(const Target& target, const WNxPickedEdge& edge) {
  return CreateAxisFromEdge(target, edge);
}
ZObRef<WNxLine3> JTxLineRole::Make(const Target& target, const WNxSketchOccGeom& line) {
  return CreateAxisFromSketchLine(target, line);
}

// Straightness is not tested as it is for a B-rep edge: the pick holds facets, and an edge has yet
// to be fitted to them.
HBxResult JTxLineRole::Validate(const MeshPick& edge) { return RequireMesh(edge); }
ZObRef<WNxLine3> JTxLineRole::Make(const Target& target, const MeshPick& edge) {
  return CreateAxisFromMeshEdge(target, edge);
}

HBxResult JTxCurveRole::Validate(Curve curve) { return Require(curve.IsLoaded(), kInputCurve3Missing); }
HBxResult JTxCurveRole::Validate(const WNxPickedEdge& edge) { return RequireEntity(edge, kInputEdgeMissing); }
HBxResult JTxCurveRole::Validate(const WNxSketchOccGeom& curve) {
  return Require(!curve.IsNull(), kInputSketchCurveMissing);
}

// Only the component is passed on, so the role and the edited geometry of the target have no
// effect on the curve.
ZObRef<WNxCurve3> JTxCurveRole::Make(const Target& target, const WNxPickedEdge& edge) {
  return CreateCurveFromEdge(target.component, edge);
}
ZObRef<WNxCurve3> JTxCurveRole::Make(const Target& target, const WNxSketchOccGeom& curve) {
  return CreateCurveFromSketchCurve(target.component, curve);
}

HBxResult JTxPlaneRole::Validate(Plane plane) { return Require(plane.IsLoaded(), kInputWorkPlaneMissing); }
HBxResult JTxPlaneRole::Validate(const WNxPickedFace& face) {
  HBX_TRY(RequireEntity(face, kInputFaceMissing));
  // `Make` below counts on this test. A role that lets curved faces through, such as
  // `JTxPlaneOrCurvedFaceRole`, must keep them away from `CreatePlaneFromPlanarFace`.
  return Require(oqx::is_PlanarFace(face.entity), kInputFaceNotPlanar);
}
HBxResult JTxPlaneRole::Validate(const ZObRef<WNxPlanarSketch>& sketch) {
  return Require(sketch.IsLoaded(), kInputPlanarSketchMissing);
}

ZObRef<WNxPlane> JTxPlaneRole::Make(const Target& target, const WNxPickedFace& face) {
  return CreatePlaneFromPlanarFace(target.component, face);
}
ZObRef<WNxPlane> JTxPlaneRole::Make(const Target& target, const ZObRef<WNxPlanarSketch>& sketch) {
  return CreatePlaneFromPlanarSketch(target.component, sketch);
}

HBxResult JTxPlaneRole::Validate(const MeshPick& face) { return RequireMesh(face); }
ZObRef<WNxPlane> JTxPlaneRole::Make(const Target& target, const MeshPick& face) {
  return CreatePlaneFromMeshFace(target.component, face);
}

// Any shape passes. `JTxFaceRole` runs its `kCheck` after this, so the checks in `JTxFaceShape`
// get a face that is not null.
HBxResult JTxSurfaceRole::Validate(const WNxPickedFace& face) { return RequireEntity(face, kInputFaceMissing); }

ZObRef<WNxSurface> JTxSurfaceRole::Make(const Target& target, const WNxPickedFace& face) {
  return CreateSurfaceFromFace(target.component, face);
}

namespace JTxFaceShape {

// A sphere passes neither test and is refused, as it has no single axis.
HBxResult Revolved(const OQxFACE& face) {
  return Require(oqx::is_ConicalFace(face) || oqx::is_ToroidalFace(face), kInputFaceNotRevolved);
}
HBxResult Toroidal(const OQxFACE& face) { return Require(oqx::is_ToroidalFace(face), kInputFaceNotToroidal); }
HBxResult Spherical(const OQxFACE& face) { return Require(oqx::is_SphericalFace(face), kInputFaceNotSpherical); }
HBxResult Curved(const OQxFACE& face) { return Require(!oqx::is_PlanarFace(face), kTangentFaceIsPlanar); }
// The plane is ruled out first so that each refusal has its own code: a planar face gives
// `kTangentFaceIsPlanar`, a spline face gives `kTangentFaceIsSpline`, and a cone or a torus
// passes.
HBxResult CurvedAndAnalytic(const OQxFACE& face) {
  HBX_TRY(Curved(face));
  return Require(!oqx::is_SplineFace(face), kTangentFaceIsSpline);
}

}  // namespace JTxFaceShape
