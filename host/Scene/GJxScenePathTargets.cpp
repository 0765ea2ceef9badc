// Between scene paths and the paths of stored targets.

#include "host/Database/ZObDatabase.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneNode.h"

namespace {

/// Pushes the way to the instance with this number, through the groups that are no instances themselves.
bool PushInstance(GJxScenePath& path, uint32_t id) {
  if (const auto assembly = ZObRef<ZJxAssmNode>::DynamicCast(path.Top())) {
    const auto instance = assembly->GetInstanceNodeOf(id);
    if (instance) path.Append(instance->RelativePath());
    return instance.IsLoaded();
  }
  bool found = false;
  path.Top()->ForEachChild([&](GJxSceneNode& child) {
    if (found) return;
    path.Push(&child);
    found = child.IsPJDxInstancing() ? child.GetNodeId() == id : PushInstance(path, id);
    if (!found) path.Pop();
  });
  return found;
}

/// False when the instance places nothing, as for a file that is missing.
bool PushInstancedNode(GJxScenePath& path) {
  const size_t size = path.Size();
  path.Top()->ForEachChild([&](GJxSceneNode& child) {
    if (path.Size() == size) path.Push(&child);
  });
  return path.Size() > size;
}

}  // namespace

GJxScenePath::GJxScenePath(const NZxPath& path) {
  const auto root = GJxDataUtil::GetSceneRoot(path.Start());
  if (!root) return;
  Push(root);
  for (const uint32_t id : path.InstanceIds()) {
    if (!PushInstance(*this, id) || !PushInstancedNode(*this)) {
      Clear();
      return;
    }
  }
}

void GJxScenePath::ConvertTo(NZxPath& path) const {
  if (!IsValid()) return;
  std::vector<uint32_t> ids;
  for (const Node& node : m_nodes) {
    if (node->IsPJDxInstancing()) ids.push_back(node->GetNodeId());
  }
  path.SetInstances(ZOb::DatabaseOf(Root()), std::move(ids));
}
