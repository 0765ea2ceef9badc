/*
 * Turns a single pick into a request and its preview. The subclass's `MakeRequest` decides each
 * time whether the pick will do, so it may run several times for one feature.
 */
#include "src/Request/WorkFeatures/Base/KQxCGOnePickBuilder.h"

auto KQxCGOnePickBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const -> SelectionUsability {
  return CompleteIf(held.IsEmpty() && MakeRequest(pick));
}

std::unique_ptr<OgmEntity3d> KQxCGOnePickBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() == 1 && MakeRequest(PickAt(picks, 0)) ? FindPreview(PickAt(picks, 0)) : nullptr;
}

auto KQxCGOnePickBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const Pick pick = PickAt(picks, 0);
  const auto request = pick ? MakeRequest(pick) : nullptr;
  if (!request) return nullptr;
  // The only pick is input 0, so its path goes there.
  request->SetScenePath(0, GetSelectionScenePath(pick));
  return MakePackage(request, FindPackagePreview(pick));
}
