/*
 * Moves picks between the spaces of their component, the window and the edited component, and
 * joins a request with its preview into a package. Derived builders supply `BuildRep` and
 * `BuildRequest`; redefinition, the fallback preview box and the trial validation here rest on
 * those two. Nothing is kept between calls.
 */
#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

namespace {

/// A host without a client context shows what is edited where its assembly places it.
OgmMatrix3d EditTargetTransform() {
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  return client ? client->GetEditTargetTransform() : QHxDocUtil::GetActiveCompPath().EffectiveTransform();
}

}  // namespace

auto KQxCGRequestBuilder::MakePackage(SmartPtr<KQxCGRequest> request, std::unique_ptr<OgmEntity3d> preview) -> Package {
  return request && preview ? std::make_unique<KQxCGRequestPackage>(std::move(request), std::move(preview)) : nullptr;
}

auto KQxCGRequestBuilder::BuildEditRequest(const ZObRef<WNxState>& state, const ZObRef<WNxFeature>& feature,
                                           const ZPxSelectionSet& picks) const -> Package {
  Package package = BuildRequest(picks);
  if (!package || !package->GetRequest()) return nullptr;
  package->GetRequest()->SetEditFeature(state, feature);
  return package;
}

BBox KQxCGRequestBuilder::BuildRepBBox(const ZPxSelectionSet& picks) const {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveServerDocument();
  const BBox box = doc && doc->GetComponent() ? KQxCGUtil::GetComponentBoundingBox(doc->GetComponent()) : BBox();
  // A zero diagonal leaves nothing to size the preview by, so a planar preview sets its own box
  // and the rest get a unit cube at the origin.
  if (!box.Diagonal().isZeroLength()) return box;
  const auto plane = OgmCast<OgmPlanarEnt>(BuildRep(picks));
  return plane ? UnitBoxOf(*plane) : BBox({0, 0, 0}, {1, 1, 1});
}

bool KQxCGRequestBuilder::UseAlternateValidation(const Pick& pick, const ZPxSelectionSet& held) const {
  const OgmMatrix3d placement = GetOccurrenceTransform(pick);
  for (const Pick& other : held.GetSelections()) {
    // A held pick that is no `GJxSelection` ends the search at once, even if a later one is placed
    // otherwise.
    if (!SelectionCast<GJxSelection>(other)) return false;
    if (!GetOccurrenceTransform(other).isEqualTo(placement)) return true;
  }
  return false;
}

bool KQxCGRequestBuilder::AlternateValidate(const Pick& pick, const ZPxSelectionSet& held) const {
  if (!pick || held.Contains(*pick)) return false;
  // The new pick takes index 0 and the held ones move up by one, which matters to a `BuildRep`
  // that reads picks by position.
  ZPxSelectionSet trial({pick});
  for (const Pick& other : held.GetSelections()) trial.Add(other);
  return BuildRep(trial) != nullptr;
}

OgmMatrix3d KQxCGRequestBuilder::GetOccurrenceTransform(const Pick& pick) {
  const auto* const inComponent = SelectionCast<VYxPartSelectionBase>(pick);
  return inComponent ? inComponent->GetOccNetXForm() : OgmMatrix3d();
}

OgmMatrix3d KQxCGRequestBuilder::GetSelectionToEditedPartTransform(const Pick& pick) {
  // A pending work feature is already in the space of the edited component, so moving it again
  // would misplace it.
  if (SelectionCast<KQxWorkfeatReqSelection>(pick)) return {};
  // The right factor acts first: with the pick's component at x = 25 and the edited one at x = 10,
  // local x = 0 becomes 25, then 15.
  return EditTargetTransform().inverse() * GetOccurrenceTransform(pick);
}

OgmPoint3d KQxCGRequestBuilder::PickPointInEditedPart(const Pick& pick) {
  if (!pick) return {};
  if (const auto* const inSketch = SelectionCast<KVxSketchSelection>(pick)) {
    // Sketch geometry needs one step more, from the sketch to its part, before the part's own
    // placement applies.
    return ToEditedPartsSpace(KQxCGSelectUtil::GetLocalModelToPartSpace(inSketch) * pick->ClosestPoint(), pick);
  }
  if (const auto* const mesh = SelectionCast<KQxMeshFaceSelection>(pick)) {
    OgmPoint3d precise;
    return ToEditedPartsSpace(mesh->PrecisePoint(precise) ? precise : pick->ClosestPoint(), pick);
  }
  const auto* const face = SelectionCast<VYxFaceSelection>(pick);
  const auto precise = face ? face->PrecisePoint() : std::nullopt;
  return ToEditedPartsSpace(precise.value_or(pick->ClosestPoint()), pick);
}
