/*
 * Turns a single pick into the request for a work point. Each MakeRequest tests the pick for the
 * selection types it supports and copies what the request needs out of it; a pick of another type
 * gives null. Vertices and edge midpoints come from either bodies or meshes, with a separate
 * request class for each source.
 */
#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"

#include "src/Request/WorkFeatures/Points/KQxCGBodyPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGScanPointRequests.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

SmartPtr<KQxCGRequest> VertexPointReqBuilder::MakeRequest(const Pick& pick) const {
  if (const auto* const vertex = SelectionCast<VYxVertexSelection>(pick)) {
    return MakeSmart<VertexPointReq>(KQxCGBodyEntity::Of(*vertex));
  }
  if (const auto* const vertex = SelectionCast<KQxMeshVertexSelection>(pick)) {
    // The position comes from the pick's graphic, as a point entity. If the graphic is something
    // else there is no position to store, and no request is made.
    const auto* const point = KQxCGSelectUtil::GetOgmRep<OgmPointEnt3d>(pick);
    if (!point) return nullptr;
    const auto& node = vertex->GetBodyNode();
    // A selection without a node still gives a request, but with a null mesh body.
    // MeshVertexPointReq::FindPosition then finds no position.
    return MakeSmart<MeshVertexPointReq>(vertex->GetComponent(), node ? node->GetMeshBody() : nullptr,
                                         point->point3d());
  }
  return nullptr;
}

SmartPtr<KQxCGRequest> EdgeMidpointPointReqBuilder::MakeRequest(const Pick& pick) const {
  if (const auto* const midpoint = SelectionCast<VYxEdgeMidpointSelection>(pick)) {
    return MakeSmart<EdgeMidpointPointReq>(KQxCGBodyEntity::Of(*midpoint));
  }
  const auto* const onMesh = SelectionCast<KQxMeshEdgeMidPointSelection>(pick);
  // From can itself return null, when the pick has no node or yields no curve, so a pick of the
  // right type may still give no request.
  return onMesh ? MeshEdgeMidpointPointReq::From(*onMesh) : nullptr;
}

SmartPtr<KQxCGRequest> WorkpointPointReqBuilder::MakeRequest(const Pick& pick) const {
  const auto* const point = SelectionCast<KQxWorkpointSelection>(pick);
  return point ? MakeSmart<WorkpointPointReq>(point->GetWorkpoint()) : nullptr;
}

SmartPtr<KQxCGRequest> SketchCGPointReqBuilder::MakeRequest(const Pick& pick) const {
  const auto* const point = SelectionCast<KVxPointSelection>(pick);
  return point ? MakeSmart<SketchCGPointReq>(point->GetSketchGeomOccGeom()) : nullptr;
}

SmartPtr<KQxCGRequest> Sketch3dCGPointReqBuilder::MakeRequest(const Pick& pick) const {
  const auto* const point = SelectionCast<K3xPointSelection>(pick);
  return point ? MakeSmart<Sketch3dCGPointReq>(point->GetPoint()) : nullptr;
}

// The result owns its entity, and is null when the graphic is not a position.
std::unique_ptr<OgmEntity3d> PointCloudPointReqBuilder::FindPackagePreview(const Pick& pick) const {
  return OgmCast<OgmPosition3d>(KQxCGSelectUtil::AllocOgmRep(pick));
}

SmartPtr<KQxCGRequest> PointCloudPointReqBuilder::MakeRequest(const Pick& pick) const {
  const auto* const cloud = SelectionCast<KQxPointCloudSelection>(pick);
  // A pick that is not a cloud leaves position null as well, so the single test below covers both
  // cases and cloud is not null where it is used.
  const auto position = cloud ? OgmCast<OgmPosition3d>(KQxCGSelectUtil::AllocOgmRep(pick)) : nullptr;
  return position ? MakeSmart<PointCloudPointReq>(position->point3d(), cloud->GetComponent(), cloud->GetHolder())
                  : nullptr;
}
