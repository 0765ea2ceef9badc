#include "host/Kernel/Parts/OZxMeshUtil.h"
#include "host/Modeler/OQxMeshFitting.h"

namespace {

/// Fits planes to the facets of mesh bodies.
class WNxMeshUtilService final : public ZObStaticInterface<OZxMeshUtil> {
 public:
  OQxFACE CreateFaceFromMeshFacet(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds,
                                  const OgmPoint3d& point, double tolerance) override {
    OQxFACE face;
    OQxMeshData meshData;
    GetMeshFace(body, triangleIds, point, tolerance, face, meshData);
    return face;
  }

  bool GetMeshFace(ZObRef<WNxMeshBody> body, const std::vector<uint32_t>& triangleIds, const OgmPoint3d& point,
                   double tolerance, OQxFACE& face, OQxMeshData& meshData) override {
    if (!body || !(tolerance > 0)) return false;
    const OQxMeshData& mesh = body->GetMeshData();
    const auto region = OQxMeshFitting::GrowPlanarRegion(mesh, triangleIds, tolerance);
    if (!region) return false;
    OQxFACE made = OQxMeshFitting::MakePlanarFace(mesh, *region);
    if (!made) return false;
    face = std::move(made);
    meshData = OQxMeshUtil::GetMeshData(mesh, region->facets);
    meshData.pick = {triangleIds, point, tolerance};
    return true;
  }
};

const WNxMeshUtilService theService;

}  // namespace
