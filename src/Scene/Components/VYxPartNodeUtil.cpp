/*
 * Adds surrogates to scene paths and filters them out again, ends roll nodes together with the
 * storage of their shapes, and lets a patched hole's instance node pass bounds, drawing and
 * picking on to the node it places.
 */
#include "src/Scene/Components/VYxPartNodeUtil.h"

#include "host/Database/ZObDefine.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Scene/Components/VYxPartNode.h"

ZOB_DEFINE_TRANSIENT(VYxPatchHoleInstanceNode);

void VYxPartNodeUtil::AddSceneSpecificPathElements(const ZObRef<VYxPartNode>& part, GJxScenePath& path) {
  if (part && part->HasSurrogateNode()) path.Push(part->GetSurrogateNode());
}

void VYxPartNodeUtil::RemoveSceneSpecificPathElements(GJxScenePath& path) {
  // Empties the path and refills it in the same order without surrogates: A, P, S, B becomes A, P,
  // B if S is one.
  for (const auto& node : std::exchange(path, {})) {
    const auto component = ZObRef<KQxComponentNode>::DynamicCast(node);
    if (!component || !component->IsSurrogate()) path.Push(node);
  }
}

void VYxPartNodeUtil::DestroyRollNode(KQxComponentNode& node, bool clearBodies) {
  // Shapes in any other partition go with their last handle.
  auto& kept = OQxScratchPartitionManualClear::GetScratchPartitionManualClear();
  const auto bodies = node.GetBodyNodes();
  // Asked before Destroy, while a body node can still tell where its shape lives. The first body
  // stands for the rest.
  if (clearBodies && !bodies.empty() && oqx::PartitionOf(bodies.front()->GetModelerBody()) == &kept) kept.Clear();
  node.Destroy(true);
}

BBox VYxPatchHoleInstanceNode::BoundingBox(const GJxSceneContext* context) const {
  return InstancedNode() ? InstancedNode()->BoundingBox(context) : BBox();
}

void VYxPatchHoleInstanceNode::Render(GJxRenderContext& context) {
  if (InstancedNode()) InstancedNode()->Render(context);
}

void VYxPatchHoleInstanceNode::Select(GJxSelectionContextBase& context) {
  if (InstancedNode()) InstancedNode()->Select(context);
}
