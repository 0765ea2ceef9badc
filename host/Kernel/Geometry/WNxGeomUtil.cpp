#include "host/Kernel/Geometry/WNxGeomUtil.h"

#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace WNxGeomUtil {
namespace {

template <class Entity>
WNxPicked<Entity> PickOf(const WNxOccurrencePath& path, ZObRef<WNxComponent> component, const Entity& entity) {
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  return {part ? part->GetBody(entity) : nullptr, entity, WNxOccurrence(path)};
}

/// The state, once its new definition has computed it. Otherwise both are deleted again.
template <class State>
ZObRef<State> Computed(ZObRef<State> state, ZObRef<WNxDirectedConstraint> definition) {
  const HBxResultSuspendUserMessages quiet;
  WNxComputeContext context;
  if (!definition->Compute(context).Failed()) return state;
  ZOb::Delete(definition);
  ZOb::Delete(state);
  return nullptr;
}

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
  if (!fragment || !source) return nullptr;
  const auto state = fragment->New<State>(start);
  state->SetOccurrence(WNxOccurrence(path));
  return Computed(state, fragment->New<Constraint>(source, options..., state));
}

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

ZObRef<WNxSurface> MakeFace(ZObRef<WNxFragment> fragment, const WNxPickedFace& face) {
  switch (oqx::get_geometry_type(face.entity)) {
    case OQxGeometryType::kPlane:
      return Identify<WNxPlane, WNxFacePlaneId>(fragment, face);
    case OQxGeometryType::kCylinder:
      return Identify<WNxCylinder, WNxFaceCylinderId>(fragment, face);
    case OQxGeometryType::kCone:
      return Identify<WNxCone, WNxFaceConeId>(fragment, face);
    case OQxGeometryType::kEllipticalCylinder:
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

ZObRef<WNxCurve3> MakeEdge(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge) {
  switch (oqx::get_geometry_type(edge.entity)) {
    case OQxGeometryType::kLine:
      return Identify<WNxLine3, WNxEdgeLineId>(fragment, edge);
    case OQxGeometryType::kCircle:
      return MakeCircle(fragment, edge);
    case OQxGeometryType::kEllipse:
      return Identify<WNxEllipse3, WNxEdgeCurveId>(fragment, edge);
    default:
      return Identify<WNxRefSpline3, WNxEdgeCurveId>(fragment, edge);
  }
}

ZObRef<WNxCircle3> MakeCircle(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge) {
  return Identify<WNxCircle3, WNxEdgeCurveId>(fragment, edge);
}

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

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge, const OgmPoint3d& near) {
  return Identify<WNxPoint3, WNxEdgePointId>(fragment, edge, oqx::edge_rel_param(edge.entity, near));
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPickedVertex& vertex) {
  return Identify<WNxPoint3, WNxVertexPointId>(fragment, vertex);
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPicked<OQxLOOP>& loop) {
  return Identify<WNxPoint3, WNxLoopCentroidPointId>(fragment, loop);
}

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxPoint3> point) {
  return Derive<WNxPoint3, WNxPointCopyPoint>(fragment, path, point, OgmPoint3d());
}

ZObRef<WNxLine3> MakeLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxLine3> line) {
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
  const auto shape = WNxICurve2(curve).AllocOgmCurve3d();
  if (!fragment || !shape) return nullptr;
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
                                       const WNxSketchOccGeom& line) {
  return Derive<WNxVector3, WNxSketchLineVector>(fragment, path, WNxILine2(line), OgmVector3d());
}

ZObRef<WNxVector3> MakeVectorFromArc2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                      const WNxSketchOccGeom& arc) {
  return Derive<WNxVector3, WNxSketchCircleVector>(fragment, path, WNxIArc2(arc), OgmVector3d());
}

ZObRef<WNxVector3> MakeNormalVectorFromSketchGeometry(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                                      const WNxSketchOccGeom& geometry) {
  return Derive<WNxVector3, WNxSketchGeomNormalVector>(fragment, path, geometry, OgmVector3d());
}

ZObRef<WNxLine3> MakeLineFromArc2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                  const WNxSketchOccGeom& arc) {
  return Derive<WNxLine3, WNxSketchCircleAxis>(fragment, path, WNxIArc2(arc), OgmLine3d());
}

ZObRef<WNxLine3> MakeLineFromEllipse2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                      const WNxSketchOccGeom& ellipse) {
  return Derive<WNxLine3, WNxSketchEllipseAxis>(fragment, path, WNxSketchView<WNxEllipticArc2>(ellipse), OgmLine3d());
}

ZObRef<WNxGeometry3> FindReferenceGeometryForCopy(ZObRef<WNxGeometry3> geometry) {
  const auto definition = WNxFragment::GetImmediateKindOfPredecessor<WNxGeometryConstraint>(geometry);
  return definition && IsCopy(*definition) ? definition->Input<WNxGeometry3>(0) : nullptr;
}

ZObRef<WNxGeometry3> FindReferenceWorkGeometry(ZObRef<WNxGeometry3> geometry) {
  while (geometry && !geometry->IsWorkGeometry()) geometry = FindReferenceGeometryForCopy(geometry);
  return geometry;
}

}  // namespace WNxGeomUtil
