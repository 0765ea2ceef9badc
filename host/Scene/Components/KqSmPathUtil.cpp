/*
 * Turns scene paths into instance ids, and stored targets into scene paths.
 */
#include "host/Scene/Components/KqSmPathUtil.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Scene/GJxSceneNode.h"

WNxPassiveOccPath KqSmPathUtil::PathToPath(const GJxScenePath& path) {
  WNxPassiveOccPath occurrence;
  for (const auto& node : path) {
    if (node && node->IsPJDxInstancing()) occurrence.push_back(node->GetNodeId());
  }
  return occurrence;
}

GJxScenePath KqSmPathUtil::ComponentPathOf(const NZxPathedObject& target) {
  // A target with a null path gets one made from its database alone.
  return GJxScenePath(target.Path().IsNull() ? NZxPath(target.Database()) : target.Path());
}
