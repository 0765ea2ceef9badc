/*
 * Turns picked loops, edges, spheres and tori into requests for their centre point, and works out
 * the point to preview. For loops and edges, CanUseSelection judges each pick against those
 * already held, and the preview is computed by the same kind of request that goes into the
 * package, so the two agree. For spheres and tori, MakeRequest gives the request the picked
 * surface as input 0, while FindPoint reads the centre straight from the geometry.
 */
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointBuilders.h"

#include "host/Framework/Preferences/ZPxPartPreferences.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGScanPointRequests.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"

namespace {

using Pick = KQxCGRequestBuilder::Pick;

// A null edge stands for a pick of another kind; callers test for it.
OQxEDGE EdgeOf(const Pick& pick) {
  const auto* const selection = SelectionCast<VYxEdgeSelection>(pick);
  return selection ? selection->Edge() : OQxEDGE();
}

// Ends are compared by position, in all four pairings, so the direction of either edge does not
// matter.
bool IsEdgeConnected(const OQxEDGE& first, const OQxEDGE& second) {
  const auto ends = [](const OQxEDGE& edge) {
    return std::array{oqx::edge_start_position(edge), oqx::edge_end_position(edge)};
  };
  for (const OgmPoint3d& end : ends(first)) {
    if (std::ranges::any_of(ends(second), [&](const OgmPoint3d& other) { return end.isEqualTo(other); })) return true;
  }
  return false;
}

// False when nothing is held, so the caller has to let the first edge through itself. A held loop
// is no edge and refuses every addition.
bool ExtendsChain(const OQxEDGE& edge, const ZPxSelectionSet& held) {
  bool touches = false;
  for (const Pick& pick : held.GetSelections()) {
    const OQxEDGE other = EdgeOf(pick);
    // An edge that was taken twice would count twice in the centroid.
    if (!other || other == edge) return false;
    // A touch does not end the search, since a later pick may still refuse the edge. With A and B
    // held, picking B again touches A first and is refused only on reaching B.
    touches = touches || IsEdgeConnected(edge, other);
  }
  return touches;
}

/// A loop is taken alone; edges, up to the first pick that is none.
SmartPtr<LoopCenterPointReq> MakeLoopRequest(const ZPxSelectionSet& picks) {
  std::vector<KQxCGBodyEntity> entities;
  for (const Pick& pick : picks.GetSelections()) {
    // A loop counts only as the first pick; after an edge it is no edge either and ends the run.
    const auto* const loop = entities.empty() ? SelectionCast<VYxLoopSelection>(pick) : nullptr;
    if (!loop && !EdgeOf(pick)) break;
    entities.push_back(KQxCGBodyEntity::Of(*SelectionCast<VYxBodyNodeSelection>(pick)));
    if (!loop) continue;
    entities.back().entity = loop->Loop();
    break;
  }
  // Picks are never skipped, only cut off, so entity n comes from pick n and can take its scene
  // path. Edge, edge, face, edge gives two entities, with the paths of picks 0 and 1.
  const auto request = MakeSmart<LoopCenterPointReq>(entities);
  for (size_t n = 0; n < entities.size(); ++n)
    request->SetScenePath(n, GetSelectionScenePath(picks.GetSelections()[n]));
  return request;
}

template <class Request>
SmartPtr<KQxCGRequest> OnSurfaceOf(const Pick& pick, const auto&... face) {
  const auto request = MakeSmart<Request>(face...);
  const KQxCGInput surface = ResolveSurfaceInput(pick);
  // The centre may be wanted of a face that its own part could not take as a surface yet.
  if (auto* const ofFace = dynamic_cast<FaceSurfaceReqBase*>(surface.request.Get()))
    ofFace->SetAllowForwardCreation(true);
  request->SetInput(0, surface);
  return request;
}

// In the space of the edited part; null when the pick has no such surface there.
template <class Surface>
std::unique_ptr<OgmEntity3d> CenterOf(const Pick& pick) {
  const auto surface = KQxCGRequestBuilder::RepInEditedPart<Surface>(pick);
  return surface ? std::make_unique<OgmPosition3d>(surface->center()) : nullptr;
}

}  // namespace

auto LoopCenterPointReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  const auto& preferences = ZPxPartPreferences::GetPartPreferences();
  const OQxEDGE edge = EdgeOf(pick);
  const bool inPart = IsInEditedPart(pick);
  if (preferences.GetLoopSelectModeCommands() && held.IsEmpty()) {
    // An arc of another component gives its centre, which an assembly can constrain to.
    const auto* const curve = KQxCGSelectUtil::GetOgmRep<OgmCurve3d>(pick);
    // In an assembly every arc counts as foreign, even one of the edited part.
    const bool foreignArc = edge && (IsAssemblyDocument() || !inPart) && curve && WNxGeomUtil::CenterAxis(*curve);
    if (foreignArc || (SelectionCast<VYxLoopSelection>(pick) && inPart)) return SelectionUsability::UsableComplete;
  }
  // The first pick also gets here in loop mode, when it is neither a loop in the part nor a
  // foreign arc.
  if (!edge || !preferences.GetChainSelectModeCommands() || !inPart) return SelectionUsability::Unusable;
  // The count is tested before the new edge joins, so the last one taken brings it to kMaxInputs
  // at most. An assembly takes a single edge.
  return CompleteIf(held.IsEmpty() ||
                    (held.Count() < KQxCGRequest::kMaxInputs && !IsAssemblyDocument() && ExtendsChain(edge, held)));
}

std::unique_ptr<OgmEntity3d> LoopCenterPointReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  const auto center = MakeLoopRequest(picks)->FindCenter();
  // The first pick's space serves for all the edges, since further ones are accepted only in the
  // edited part.
  return center ? std::make_unique<OgmPosition3d>(ToEditedPartsSpace(*center, PickAt(picks, 0))) : nullptr;
}

auto LoopCenterPointReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  return MakePackage(MakeLoopRequest(picks), BuildRep(picks));
}

SmartPtr<KQxCGRequest> SphereCenterPointReqBuilder::MakeRequest(const Pick& pick) const {
  // Tested before the kind of face, so both branches below can rely on a sphere.
  if (!KQxCGSelectUtil::GetOgmRep<OgmSphere>(pick)) return nullptr;
  if (const auto* const face = SelectionCast<VYxFaceSelection>(pick)) {
    return OnSurfaceOf<SphereCenterPointReq>(pick, KQxCGBodyEntity::Of(*face));
  }
  if (const auto* const face = SelectionCast<KQxMeshFaceSelection>(pick)) {
    // Without a body node the request is still made, with a null mesh body.
    const auto& node = face->GetBodyNode();
    return OnSurfaceOf<MeshSphereCenterPointReq>(
        pick, face->GetComponent(), node ? node->GetMeshBody() : nullptr,
        MeshSphereCenterPointReq::Face{face->GetBrushedTriangles(), face->ClosestPoint(), face->GetTol(),
                                       face->GetBoundingBox()});
  }
  return nullptr;
}

std::unique_ptr<OgmEntity3d> SphereCenterPointReqBuilder::FindPoint(const Pick& pick) const {
  return CenterOf<OgmSphere>(pick);
}

// Only a face of a body will do here; unlike a sphere, a torus on a mesh gives no request.
SmartPtr<KQxCGRequest> TorusCenterPointReqBuilder::MakeRequest(const Pick& pick) const {
  const auto* const face = SelectionCast<VYxFaceSelection>(pick);
  return face && face->GetOgmRep<OgmTorus>() ? OnSurfaceOf<TorusCenterPointReq>(pick, KQxCGBodyEntity::Of(*face))
                                             : nullptr;
}

std::unique_ptr<OgmEntity3d> TorusCenterPointReqBuilder::FindPoint(const Pick& pick) const {
  return CenterOf<OgmTorus>(pick);
}
