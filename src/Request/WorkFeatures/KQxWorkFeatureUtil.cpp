/*
 * Lets code outside the command make adaptive points and prepare plane requests. Both point
 * functions wrap their input in a selection and pass it to BuildPoint, which has a builder turn it
 * into a request, runs that on the document and returns the finished point. The plane functions
 * run nothing: they gather the input, store the scene path as input 0 through OnPath and hand the
 * request back. Where an input is checked here, a bad one gives null rather than an error.
 */
#include "src/Request/WorkFeatures/KQxWorkFeatureUtil.h"

#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureProxies.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestWrapperReq.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFacePlaneRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

/// Runs what the builder makes of the pick; null unless that made a point.
ZObRef<WNxPoint3> BuildPoint(ZPxSceneDoc* doc, const KQxCGRequestBuilder& builder, const SmartPtr<ZPxSelection>& pick,
                             const ZObRef<WNxPart>& part) {
  const auto package = builder.BuildRequest(ZPxSelectionSet({pick}));
  // The builder may return no package, or one whose request is of another type; both cases end in
  // the same null.
  const auto request =
      package ? SmartPtr<KQxCGPointRequest>(dynamic_cast<KQxCGPointRequest*>(package->GetRequest().Get())) : nullptr;
  if (!request) return nullptr;
  KQxCGRequestWrapperReq wrapper(request, part);
  // What a failed run made is undone with it.
  if (wrapper.Execute(doc).Failed()) return nullptr;
  // The local pointer shares ownership of the request, so the point can still be read from it
  // after the run.
  return request->GetPoint();
}

template <class Request>
SmartPtr<Request> OnPath(SmartPtr<Request> request, const GJxScenePath& path) {
  // Index 0 is the input whose transform the plane requests apply when they work out their plane.
  request->SetScenePath(0, path);
  return request;
}

}  // namespace

ZObRef<WNxPoint3> KQxWorkFeatureUtil::CreateAdaptiveWorkPoint(ZPxSceneDoc* doc, const ZObRef<WNxPoint3>& point,
                                                              const GJxScenePath& path,
                                                              const ZObRef<WNxComponent>& component,
                                                              const ZObRef<WNxPart>& part) {
  // The proxy pairs the point with its component, so neither may be null.
  if (!point || !component) return nullptr;
  const auto pick = MakeSmart<KQxWorkpointSelection>(MakeSmart<KQxWorkpointProxy>(component, point), path);
  return BuildPoint(doc, WorkpointPointReqBuilder(), pick, part);
}

ZObRef<WNxPoint3> KQxWorkFeatureUtil::CreateAdaptiveWorkPoint(ZPxSceneDoc* doc, const OQxVERTEX& vertex,
                                                              const GJxScenePath& path,
                                                              const ZObRef<WNxComponent>& component,
                                                              const ZObRef<WNxPart>& part) {
  const auto componentNode = SceneOf<KQxComponentNode>(component);
  // The vertex has to be found on a body node below the component's scene node, so a component
  // without a node gives null even for a valid vertex.
  const auto bodyNode = componentNode && vertex ? componentNode->GetBodyNode(vertex) : nullptr;
  if (!bodyNode) return nullptr;
  const auto pick = MakeSmart<VYxVertexSelection>(VYxEntityPick::OnBodyNode(bodyNode, vertex, path));
  return BuildPoint(doc, VertexPointReqBuilder(), pick, part);
}

SmartPtr<PlanarFacePlaneReq> KQxWorkFeatureUtil::CreatePlanarFacePlaneReq(std::u16string offset, const OQxFACE& face,
                                                                          const GJxScenePath& path,
                                                                          const ZObRef<WNxPart>& part) {
  const auto partNode = SceneOf<KQxComponentNode>(part);
  auto bodyNode = partNode && face ? partNode->GetBodyNode(face) : nullptr;
  // The part's node may know no body node for the face. The part itself is then asked which body
  // has the face, and the scene node of that body is used.
  if (!bodyNode && part && face) bodyNode = SceneOf<VYxBodyNode>(part->GetBody(face));
  if (!bodyNode) return nullptr;
  return OnPath(MakeSmart<PlanarFacePlaneReq>(part, bodyNode->GetBody(), face, std::move(offset)), path);
}

SmartPtr<PlanarMeshFacePlaneReq> KQxWorkFeatureUtil::CreatePlanarMeshFacePlaneReq(
    std::u16string offset, const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
    const std::vector<uint32_t>& facets, const OgmPoint3d& point, double radius, const BBox& box,
    const GJxScenePath& path, const ZObRef<WNxPart>& part) {
  if (!node) return nullptr;
  KQxCGMeshFace face(node->GetMeshBody(), mesh, facets, point, radius, box);
  // Tested before the move below, after which the local face should no longer be read.
  if (!face.GetFace()) return nullptr;
  return OnPath(MakeSmart<PlanarMeshFacePlaneReq>(part, std::move(face), std::move(offset)), path);
}

SmartPtr<PlanarConstrGeomPlaneReq> KQxWorkFeatureUtil::CreatePlanarConstrGeomPlaneReq(
    std::u16string offset, const ZObRef<JQxCollector>& collector, const ZObRef<JQxRef>& reference,
    const OQxENTITY& entity, const GJxScenePath& path, const ZObRef<WNxPart>& part) {
  // Nothing is checked here. An empty entity, or one that lies in no plane, shows up as a failure
  // when the request runs.
  return OnPath(MakeSmart<PlanarConstrGeomPlaneReq>(part, collector, reference, entity, std::move(offset)), path);
}

SmartPtr<PlaneOffsetPlaneReq> KQxWorkFeatureUtil::CreatePlaneOffsetPlaneReq(std::u16string offset,
                                                                            const ZObRef<WNxPlane>& plane,
                                                                            const GJxScenePath& path,
                                                                            const ZObRef<WNxPart>& part) {
  return OnPath(MakeSmart<PlaneOffsetPlaneReq>(part, plane, std::move(offset)), path);
}
