/*
 * Turns picked mesh facets into faces, edges and vertices of the modeller, gathers the node ids of
 * mesh bodies, and tells whether a document is edited in place. The overloads that take a body
 * hand the work to the mesh service, while those that take a scene node ask the node itself
 * through `FitOnNode` and need no service. Failure shows as an empty entity or as false.
 */
#include "src/Main/KQxMeshUtil.h"

#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"

namespace KQxMeshUtil {

namespace {

/// Looked up on every call: the library that provides it may come and go.
OZxMeshUtil* GetOZxMeshUtil() { return GetStaticInterface<OZxMeshUtil>(); }

}  // namespace

OQxFACE CreateFaceFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance) {
  // Looked up once and kept, so that the test and the call below use the same pointer.
  OZxMeshUtil* const service = GetOZxMeshUtil();
  return service ? service->CreateFaceFromMeshFacet(body, triangleIds, point, tolerance) : OQxFACE();
}

OQxEDGE CreateEdgeFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance) {
  OZxMeshUtil* const service = GetOZxMeshUtil();
  return service ? service->CreateEdgeFromMeshFacet(body, triangleIds, point, tolerance) : OQxEDGE();
}

OQxVERTEX CreateVertexFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                    const OgmPoint3d& point, double tolerance) {
  OZxMeshUtil* const service = GetOZxMeshUtil();
  return service ? service->CreateVertexFromMeshFacet(body, triangleIds, point, tolerance) : OQxVERTEX();
}

namespace {

// The common part of the three node overloads, which differ only in the kind they ask for and the
// type they wrap the result in. `data` is read only after the fit has succeeded; a null node or a
// failed fit gives an empty entity.
OQxENTITY FitOnNode(const ZObRef<GJxMeshBodyNode>& node, OQxMeshFittingData::EKind kind,
                    const std::vector<uint32_t>& triangleIds, const OgmPoint3d& point, double tolerance) {
  OQxMeshFittingData data;
  return node && node->FittingMeshGeometry(kind, triangleIds, point, tolerance, data) ? data.GetEntity() : OQxENTITY();
}

}  // namespace

OQxFACE CreateFaceFromMeshFacet(ZObRef<GJxMeshBodyNode> node, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance) {
  // The kind asked for has to agree with the type built from the result, since `FitOnNode` returns
  // a plain entity. An empty one goes through the same conversion.
  return OQxFACE(FitOnNode(node, OQxMeshFittingData::EKind::kFace, triangleIds, point, tolerance));
}

OQxEDGE CreateEdgeFromMeshFacet(ZObRef<GJxMeshBodyNode> node, const std::vector<uint32_t>& triangleIds,
                                const OgmPoint3d& point, double tolerance) {
  return OQxEDGE(FitOnNode(node, OQxMeshFittingData::EKind::kEdge, triangleIds, point, tolerance));
}

OQxVERTEX CreateVertexFromMeshFacet(ZObRef<GJxMeshBodyNode> node, const std::vector<uint32_t>& triangleIds,
                                    const OgmPoint3d& point, double tolerance) {
  return OQxVERTEX(FitOnNode(node, OQxMeshFittingData::EKind::kVertex, triangleIds, point, tolerance));
}

bool GetMeshFace(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds, const OgmPoint3d& point,
                 double tolerance, OQxFACE& face, OQxMeshData& meshData) {
  OZxMeshUtil* const service = GetOZxMeshUtil();
  // Without a service the `&&` stops before the call, so `face` and `meshData` keep what the
  // caller had in them.
  return service && service->GetMeshFace(body, triangleIds, point, tolerance, face, meshData);
}

// `ids` is not cleared, which lets the folder version below collect several features in one
// vector. With 4 already in it and bodies whose ids are 7 and 9, it ends as 4, 7, 9.
void GetMeshBodyIdsForMeshFeature(const ZObRef<WNxMeshFeature>& feature, std::vector<uint32_t>& ids) {
  if (!feature) return;
  for (const auto& body : feature->GetMeshBodies()) ids.push_back(body->GetNodeId());
}

void GetMeshBodyIdsForMeshFolder(const ZObRef<WNxMeshFolder>& folder, std::vector<uint32_t>& ids) {
  if (!folder) return;
  for (const auto& child : folder->GetChildren()) {
    // The cast gives null for a child that is no mesh feature, and the function called returns at
    // once on null.
    if (child) GetMeshBodyIdsForMeshFeature(ZObRef<WNxMeshFeature>::DynamicCast(child), ids);
  }
}

bool IsInPlaceEdit(ZPxSceneDoc* document) {
  if (!document) return false;
  const ZPxInPlaceEditServer* const server = document->GetInPlaceEditServer();
  if (!server || !server->IsConnectedTo()) return false;
  const ZPxInPlaceEditor* const editor = server->GetInPlaceEditor();
  // A connected server is not enough: the editor must also have this very document, compared by
  // pointer, as the one it serves.
  return editor && editor->GetServerDocument() == document;
}

}  // namespace KQxMeshUtil
