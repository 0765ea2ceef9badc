#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"

#include "src/Request/WorkFeatures/Points/KQxCGBodyPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCopiedPointRequests.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

auto KQxCGOnePickPointBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  return CompleteIf(held.IsEmpty() && MakeRequest(pick));
}

std::unique_ptr<OgmEntity3d> KQxCGOnePickPointBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() == 1 && MakeRequest(PickAt(picks, 0)) ? FindPoint(PickAt(picks, 0)) : nullptr;
}

auto KQxCGOnePickPointBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const Pick pick = PickAt(picks, 0);
  const auto request = MakeRequest(pick);
  if (!request) return nullptr;
  request->SetScenePath(0, GetSelectionScenePath(pick));
  return MakePackage(request, FindPoint(pick));
}

SmartPtr<KQxCGRequest> VertexPointReqBuilder::MakeRequest(const Pick& pick) const {
  if (const auto* const vertex = SelectionCast<VYxVertexSelection>(pick)) {
    return MakeSmart<VertexPointReq>(KQxCGBodyEntity::Of(*vertex));
  }
  return nullptr;
}

SmartPtr<KQxCGRequest> EdgeMidpointPointReqBuilder::MakeRequest(const Pick& pick) const {
  if (const auto* const midpoint = SelectionCast<VYxEdgeMidpointSelection>(pick)) {
    return MakeSmart<EdgeMidpointPointReq>(KQxCGBodyEntity::Of(*midpoint));
  }
  return nullptr;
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
