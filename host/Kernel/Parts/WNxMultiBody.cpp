/*
 * Keeps one wrapper for each shape added and reads node ids and shapes back in that same order, so
 * entry i of one list belongs with entry i of the other.
 */
#include "host/Kernel/Parts/WNxMultiBody.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Modeler/ZObShapeEntityWrapper.h"

ZOB_DEFINE(WNxMultiBody);

void WNxMultiBody::AddModelerBody(uint32_t nodeId, const OQxBODY& shape) {
  m_wrappers.push_back(ZObNew<ZObShapeEntityWrapper>(Segment(), shape, nodeId));
  // The cast gives null when the owner is not a component, and the step is then skipped.
  if (const auto component = ZObRef<WNxComponent>::DynamicCast(GetOwner())) component->RevGeometry();
  NotifyOf(ZObEvent(this, kShapeChangedEvent));
}

std::vector<uint32_t> WNxMultiBody::GetWrapperNodeIds() const {
  std::vector<uint32_t> ids;
  for (const auto& wrapper : m_wrappers) ids.push_back(wrapper->GetNodeId());
  return ids;
}

std::vector<OQxBODY> WNxMultiBody::GetModelerBodies() const {
  std::vector<OQxBODY> shapes;
  for (const auto& wrapper : m_wrappers) shapes.push_back(wrapper->GetEntity());
  return shapes;
}
