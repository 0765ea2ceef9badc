/*
 * Turns what was picked into the input of a work-feature request. Each resolver first asks whether
 * the pick has a representation of the wanted kind, and then goes by its selection class. Picks on
 * bodies, sketches and meshes mostly become embedded requests that make the geometry out of sight,
 * while work geometry and pending features are mostly taken as they are. An empty input means that
 * the pick does not serve. The last two functions make embedded requests from geometry that is
 * already known, for an input of another request.
 */
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Request/WorkFeatures/Axes/KQxCGLinearAxisRequests.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestPackage.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/Curves/KQxCGCurveRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFixedPlaneRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGBodyPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGScanPointRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

namespace {

using Pick = SmartPtr<ZPxSelection>;

/// An input that a new request makes, out of sight, on what was picked.
template <class Request>
KQxCGInput Embed(const Pick& pick, const auto&... arguments) {
  const auto request = MakeSmart<Request>(arguments...);
  // The path is given twice: the request needs it for its own input 0, and the returned input
  // carries it for the outer request.
  request->SetScenePath(0, GetSelectionScenePath(pick));
  // Keeps the geometry from being marked as a work feature or shown: `FinishWorkGeometry` stops
  // after registering it when this is false.
  request->SetWorkfeatureRequest(false);
  return {.request = request, .path = GetSelectionScenePath(pick)};
}

/// The request of a pending feature if it is a `Request`, or else the picked object if it is a `Geometry`.
template <class Request, class Geometry>
KQxCGInput TakeAsItIs(const Pick& pick) {
  if (const auto* const pending = SelectionCast<KQxWorkfeatReqSelection>(pick)) {
    // A pending feature of another kind gives a null request, and so an input with nothing in it;
    // it is not tried as an object.
    return {.request = dynamic_cast<Request*>(pending->GetPendingRequest().Get())};
  }
  const auto* const object = SelectionCast<KQxObjectSelection>(pick);
  const auto geometry = object ? ZObRef<Geometry>::DynamicCast(object->GetSelectionObject()) : nullptr;
  return geometry ? KQxCGInput{.geometry = geometry, .path = object->GetPath()} : KQxCGInput();
}

/// The part that a pick of a body or a sketch lies in.
ZObRef<WNxPart> PartOf(const KQxCGBodyEntity& entity) { return ZObRef<WNxPart>::DynamicCast(entity.part); }
ZObRef<WNxPart> PartOf(const ZObRef<WNxNode>& node) {
  // A sketch in an assembly has a container that is no part, which gives null here.
  return node && node->GetFragment() ? ZObRef<WNxPart>::DynamicCast(node->GetFragment()->GetContainer()) : nullptr;
}

/// The facets of a picked face of a mesh, about the pick point as far as the fit reached.
KQxCGMeshFace MeshFaceOf(const KQxMeshFaceSelection& face) {
  OQxMeshData mesh;
  face.GetFaceMeshData(mesh);
  const auto& node = face.GetBodyNode();
  // The facets are moved into the result, so `mesh` is not to be used after this. A face without a
  // body node gives a null mesh body.
  return KQxCGMeshFace(node ? node->GetMeshBody() : nullptr, std::move(mesh), face.GetSelectedMeshIndexVec(),
                       face.ClosestPoint(), face.GetTol(), face.GetBoundingBox());
}

/// The plane of a sketch follows it without a path of its own.
KQxCGInput SketchPlane(const KVxSketchObjectSelection& pick) {
  const auto sketch = pick.GetSketch();
  return {.request = MakeSmart<SketchToPlaneReq>(PartOf(sketch), sketch, false)};
}

}  // namespace

bool IsAssemblyDocument() {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveServerDocument();
  // Without an active document the answer is no.
  return doc && doc->GetComponent().IsKindOf<WNxAssembly>();
}

bool IsInEditedPart(const Pick& pick) {
  const auto* const pending = SelectionCast<KQxWorkfeatReqSelection>(pick);
  const auto request = pending ? pending->GetPendingRequest() : nullptr;
  // A pending feature is located by its own input 0. Cutting the path off after the last part node
  // lets a pick deep within a part, such as a face, be compared with the edited part.
  const auto path = (request ? request->GetComponentPath(0) : GetSelectionScenePath(pick)).UpToLast<VYxPartNode>();
  const GJxScenePath edited = KQxCGRequest::GetActiveEditScenePath();
  // Both paths have to be valid first, so that two paths that lead nowhere do not count as the
  // same part.
  return path.IsValid() && edited.IsValid() && path.HasSameRootPath(edited);
}

KQxCGInput ResolvePointInput(const Pick& pick) {
  if (!KQxCGSelectUtil::GetOgmRep<OgmPointEnt3d>(pick)) return {};
  if (const auto* const vertex = SelectionCast<VYxVertexSelection>(pick)) {
    return Embed<VertexPointReq>(pick, KQxCGBodyEntity::Of(*vertex));
  }
  if (const auto* const midpoint = SelectionCast<VYxEdgeMidpointSelection>(pick)) {
    return Embed<EdgeMidpointPointReq>(pick, KQxCGBodyEntity::Of(*midpoint));
  }
  if (const auto* const point = SelectionCast<KVxPointSelection>(pick)) {
    return Embed<SketchCGPointReq>(pick, point->GetSketchGeomOccGeom());
  }
  if (const auto* const vertex = SelectionCast<KQxMeshVertexSelection>(pick)) {
    const auto& node = vertex->GetBodyNode();
    const auto* const point = KQxCGSelectUtil::GetOgmRep<OgmPointEnt3d>(pick);
    return Embed<MeshVertexPointReq>(pick, vertex->GetComponent(), node ? node->GetMeshBody() : nullptr,
                                     point->point3d());
  }
  if (const auto* const midpoint = SelectionCast<KQxMeshEdgeMidPointSelection>(pick)) {
    // `From` makes the request from the whole selection and may return null, so `Embed` does not
    // fit here. Without a request the pick gives an empty input.
    const auto request = MeshEdgeMidpointPointReq::From(*midpoint);
    if (!request) return {};
    request->SetWorkfeatureRequest(false);
    return {.request = request, .path = GetSelectionScenePath(pick)};
  }
  const KQxCGInput input = TakeAsItIs<KQxCGPointRequest, WNxPoint3>(pick);
  // A pending feature has a request and no geometry, so it leaves here as it came, and so does a
  // work point outside any 3-D sketch. Only a point that belongs to a 3-D sketch goes on to be
  // embedded.
  if (!input.geometry || !input.geometry->GetSketch3d()) return input;
  return Embed<Sketch3dCGPointReq>(pick, ZObRef<WNxPoint3>::DynamicCast(input.geometry));
}

KQxCGInput ResolveLineInput(const Pick& pick) {
  // A pick without a linear representation stops here, so that the axis requests below are given
  // only edges and curves that are straight.
  if (!KQxCGSelectUtil::GetOgmRep<OgmLinearEnt3d>(pick)) return {};
  if (const auto* const edge = SelectionCast<VYxEdgeSelection>(pick)) {
    const KQxCGBodyEntity picked = KQxCGBodyEntity::Of(*edge);
    return Embed<LinearEdgeAxisReq>(pick, OQxEDGE(picked.entity), ZObRef<WNxPart>::DynamicCast(picked.part),
                                    picked.body);
  }
  if (const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(pick)) {
    return Embed<LinearMeshEdgeAxisReq>(pick, ZObRef<WNxPart>::DynamicCast(edge->GetComponent()),
                                        KQxCGMeshEdge::Of(*edge));
  }
  if (const auto* const line = SelectionCast<KVxCurveSelection>(pick)) {
    return Embed<LinearCurveAxisReq>(pick, line->GetSketchGeomOccGeom());
  }
  if (const auto* const line = SelectionCast<K3xCurveSelection>(pick)) {
    return Embed<LinearCurve3dAxisReq>(pick, line->GetCurve());
  }
  return TakeAsItIs<KQxCGAxisRequest, WNxLine3>(pick);
}

KQxCGInput ResolveCurveInput(const Pick& pick) {
  if (!KQxCGSelectUtil::GetOgmRep<OgmCurve3d>(pick)) return {};
  if (const auto* const edge = SelectionCast<VYxEdgeSelection>(pick)) {
    const KQxCGBodyEntity picked = KQxCGBodyEntity::Of(*edge);
    return Embed<EdgeCurveReq>(pick, OQxEDGE(picked.entity), ZObRef<WNxPart>::DynamicCast(picked.part), picked.body);
  }
  if (const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(pick)) {
    return Embed<MeshEdgeCurveReq>(pick, ZObRef<WNxPart>::DynamicCast(edge->GetComponent()), KQxCGMeshEdge::Of(*edge));
  }
  if (const auto* const curve = SelectionCast<KVxCurveSelection>(pick)) {
    return Embed<SketchCurveCurveReq>(pick, curve->GetSketchGeomOccGeom(), curve->GetPart());
  }
  // A curve of a 3-D sketch is taken as it is; a pending feature is no curve.
  if (SelectionCast<KQxWorkfeatReqSelection>(pick)) return {};
  // Pending features have been turned away above, so the request type plays no part here and only
  // a `WNxCurve3` can be found.
  const KQxCGInput input = TakeAsItIs<KQxCGAxisRequest, WNxCurve3>(pick);
  return input.geometry && input.geometry->GetSketch3d() ? input : KQxCGInput();
}

KQxCGInput ResolvePlaneInput(const Pick& pick) {
  // A face without a planar representation ends here; `ResolveSurfaceInput` asks for a surface
  // instead and does not need it to be flat.
  if (!GetPlanarRep(pick)) return {};
  if (const auto* const face = SelectionCast<VYxFaceSelection>(pick)) {
    const KQxCGBodyEntity picked = KQxCGBodyEntity::Of(*face);
    return Embed<PlanarFacePlaneReq>(pick, ZObRef<WNxPart>::DynamicCast(picked.part), picked.body,
                                     OQxFACE(picked.entity));
  }
  if (const auto* const sketch = SelectionCast<KVxSketchObjectSelection>(pick)) return SketchPlane(*sketch);
  if (const auto* const face = SelectionCast<KQxMeshFaceSelection>(pick)) {
    return Embed<PlanarMeshFacePlaneReq>(pick, ZObRef<WNxPart>::DynamicCast(face->GetComponent()), MeshFaceOf(*face));
  }
  return TakeAsItIs<KQxCGPlaneRequest, WNxPlane>(pick);
}

KQxCGInput ResolveSurfaceInput(const Pick& pick, KQxCGSurfaceUse use) {
  if (!KQxCGSelectUtil::GetOgmRep<OgmSurface>(pick)) return {};
  if (const auto* const face = SelectionCast<VYxFaceSelection>(pick)) {
    const KQxCGBodyEntity picked = KQxCGBodyEntity::Of(*face);
    KQxCGInput input = Embed<FaceSurfaceReq>(pick, OQxFACE(picked.entity), PartOf(picked), picked.body);
    // `Embed` has just made a `FaceSurfaceReq`, so the cast holds. The use is set afterwards
    // because it is not among the constructor's arguments.
    if (use == KQxCGSurfaceUse::kAxisThroughPoint) static_cast<FaceSurfaceReq&>(*input.request).SetAxisPointSurface();
    return input;
  }
  if (const auto* const face = SelectionCast<KQxMeshFaceSelection>(pick)) {
    KQxCGInput input =
        Embed<MeshFaceSurfaceReq>(pick, ZObRef<WNxPart>::DynamicCast(face->GetComponent()), MeshFaceOf(*face));
    if (use == KQxCGSurfaceUse::kAxisThroughPoint) {
      static_cast<MeshFaceSurfaceReq&>(*input.request).SetAxisPointSurface();
    }
    return input;
  }
  if (const auto* const sketch = SelectionCast<KVxSketchObjectSelection>(pick)) return SketchPlane(*sketch);
  // A plane serves as a surface as it is, and `use` makes no difference to it.
  return TakeAsItIs<KQxCGPlaneRequest, WNxPlane>(pick);
}

SmartPtr<KQxCGRequest> MakeEmbeddedLinearCurve3dAxisRequest(const KQxCGRequest& request, const ZObRef<WNxLine3>& line,
                                                            size_t n) {
  // An input for which `IsOutside` is false gets no embedded request, and null tells the caller
  // so.
  if (!request.IsOutside(n)) return nullptr;
  const auto axis = MakeSmart<LinearCurve3dAxisReq>(line);
  // The input number changes here: with n = 1, the path of the outer request's second input
  // becomes the path of input 0 in the new one.
  axis->SetScenePath(0, request.GetComponentPath(n));
  return axis;
}

SmartPtr<KQxCGRequest> MakeEmbeddedOffsetPlaneRequest(const KQxCGRequest& request, const ZObRef<WNxPlane>& plane,
                                                      size_t n) {
  if (!request.IsOutside(n)) return nullptr;
  const GJxScenePath path = request.GetComponentPath(n);
  // An offset of 0.0 makes a plane that coincides with the given one, so the embedded request
  // stands in for it without moving it.
  auto embedded = MakeSmart<PlaneOffsetPlaneReq>(GetScenePathPart(path), plane, 0.0);
  embedded->SetScenePath(0, path);
  return embedded;
}
