/*
 * Finds, once at construction, the cached scene path of an assembly feature picked in the browser,
 * and converts it to a real path anew at each request.
 */
#include "src/Scene/Selections/Assemblies/KQxCachedAssemblyFeatureSelections.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"

KQxCachedAssyFeatureSelInterface::KQxCachedAssyFeatureSelInterface(const ZObRef<WNxAssemblyFeature>& feature,
                                                                   const QLxAbsPath& browserPath) {
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  WNxPassiveOccPath occurrence =
      paths ? paths->ToOccurrencePath(browserPath).MakePassiveOccPath() : WNxPassiveOccPath();
  // The feature is seen through the first occurrence that it cuts.
  const auto cut = ZObRef<WNxBodyModifyingFeature>::DynamicCast(feature);
  // A feature that is no body modifier, or that has no participants, stays at the assembly's own
  // occurrence.
  const auto participants = cut ? cut->GetParticipants() : ZObRefVect<WNxParticipant>();
  if (!participants.empty()) {
    // An assembly at [4, 7] with a participant path of [2] gives [4, 7, 2].
    for (const uint32_t id : participants.front()->GetPassivePath()) occurrence.push_back(id);
  }
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(browserPath.Arrangement());
  // Cleared on failure, so that no half-built path is kept.
  if (doc && !KQxPathUtil::PathToCachePath(occurrence, doc->GetSceneRoot(), m_cachedPath, true)) m_cachedPath.Clear();
}

GJxScenePath KQxCachedAssyFeatureSelInterface::GetPath() const {
  GJxScenePath path;
  return KQxPathUtil::CachePathToRealPath(m_cachedPath, path) ? path : GJxScenePath();
}
