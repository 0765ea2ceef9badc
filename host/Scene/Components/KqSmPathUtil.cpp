#include "host/Scene/Components/KqSmPathUtil.h"

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/GJxDataUtil.h"

namespace {

GJxScenePath RootPathOf(const ZObDatabase* database) {
  const auto root = SceneOf<KQxComponentNode>(WNxComponent::Of(database));
  return root ? GJxScenePath{root} : GJxScenePath();
}

}  // namespace

WNxPassiveOccPath KqSmPathUtil::PathToPath(const GJxScenePath& path) {
  WNxPassiveOccPath occurrence;
  for (const auto& node : path) {
    if (node && node->IsPJDxInstancing()) occurrence.push_back(node->GetNodeId());
  }
  return occurrence;
}

GJxScenePath KqSmPathUtil::PathToPath(const NZxPath& path) {
  const GJxScenePath root = RootPathOf(path.Start());
  const WNxPassiveOccPath occurrence(path.InstanceIds().begin(), path.InstanceIds().end());
  if (occurrence.empty()) return root;
  const auto assembly = ZObRef<ZJxAssmNode>::DynamicCast(root.Top());
  GJxScenePath found = assembly ? assembly->GetInstanceScenePath(occurrence, true) : GJxScenePath();
  return PathToPath(found) == occurrence ? found : GJxScenePath();
}

GJxScenePath KqSmPathUtil::ComponentPathOf(const NZxPathedObject& target) {
  return target.Path().IsNull() ? RootPathOf(target.Database()) : PathToPath(target.Path());
}

void GJxScenePath::ConvertTo(NZxPath& path) const {
  const WNxPassiveOccPath occurrence = KqSmPathUtil::PathToPath(*this);
  if (!occurrence.empty()) path.SetInstances(ZOb::DatabaseOf(Root()), {occurrence.begin(), occurrence.end()});
}
