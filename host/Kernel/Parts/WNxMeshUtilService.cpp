/*
 * Fits a face, edge or vertex to mesh triangles around a picked point, within a tolerance. Edges
 * and vertices share `Fit`, while faces go through `GetMeshFace`, which also hands back the part
 * of the mesh that the face was fitted to. A null body or a failed fit gives an empty entity, or
 * false.
 */
#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Modeler/OQxMeshFitting.h"
#include "host/Modeler/OQxMeshFittingData.h"

namespace {

/// Fits faces, edges and vertices to the facets of mesh bodies.
class WNxMeshUtilService final : public ZObStaticInterface<OZxMeshUtil> {
 public:
  OQxFACE CreateFaceFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                  const OgmPoint3d& point, double tolerance) override {
    OQxFACE face;
    OQxMeshData meshData;
    // The returned flag can be dropped, because `face` is written only on success and otherwise
    // stays empty.
    GetMeshFace(body, triangleIds, point, tolerance, face, meshData);
    return face;
  }

  OQxEDGE CreateEdgeFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                  const OgmPoint3d& point, double tolerance) override {
    return OQxEDGE(Fit(body, OQxMeshFittingData::EKind::kEdge, triangleIds, point, tolerance));
  }

  OQxVERTEX CreateVertexFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                      const OgmPoint3d& point, double tolerance) override {
    return OQxVERTEX(Fit(body, OQxMeshFittingData::EKind::kVertex, triangleIds, point, tolerance));
  }

  bool GetMeshFace(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds, const OgmPoint3d& point,
                   double tolerance, OQxFACE& face, OQxMeshData& meshData) override {
    // Written as a negation so that a NaN tolerance is refused along with zero and negative ones.
    if (!body || !(tolerance > 0)) return false;
    const OQxMeshData& mesh = body->GetMeshData();
    OQxMeshFittingData fitted;
    if (!fitted.Fit(mesh, OQxMeshFittingData::EKind::kFace, triangleIds, point, tolerance)) return false;
    face = OQxFACE(fitted.GetEntity());
    // Uses the triangles that the fit settled on, which need not be those passed in; the original
    // pick is kept beside them.
    meshData = OQxMeshUtil::GetMeshData(mesh, fitted.GetTriangleIndices());
    meshData.pick = {triangleIds, point, tolerance};
    return true;
  }

 private:
  static OQxENTITY Fit(const ZObRef<WNxMeshBody>& body, OQxMeshFittingData::EKind kind,
                       const std::vector<uint32_t>& triangleIds, const OgmPoint3d& point, double tolerance) {
    OQxMeshFittingData data;
    if (!body || !data.Fit(body->GetMeshData(), kind, triangleIds, point, tolerance)) return {};
    return data.GetEntity();
  }
};

const WNxMeshUtilService theService;

}  // namespace
