/*
 * Builds the light-weight scene of a document and answers lookups in it. Creation hangs a cached
 * root instance below the scene root, lets it place the root component node, and has that
 * component's scene builder add the assembly's instances. Lookups start from the same scene root
 * and step by turns from a component node to its cached instances and from an instance to the
 * component that it places, matching by instance identifier. Nothing is remembered between calls,
 * so a lookup sees the scene as it is now. Sketch blocks are searched and pruned by recursion
 * through the nodes of their definitions.
 */
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"

#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KQxCachedGraphicsSceneBuilder.h"
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"

namespace KqSmCachedGraphicsUtil {

ZObRef<ZJxCachedGraphicsInstanceNode> CreateCachedGraphicsScene(ZPxSceneDoc& document) {
  const auto sceneRoot = document.GetSceneRoot();
  const auto assembly = WNxAssembly::Of(document.GetZObDb());
  // This is checked before anything is touched, so a document without a scene root or an assembly
  // keeps its state and any cached scene it has.
  if (!sceneRoot || !assembly) return nullptr;
  // The old root has to go before the new one is added, because lookups take a single child of
  // this kind and could otherwise find the outdated scene.
  if (const auto old = GetCachedGraphicsSceneRoot(sceneRoot)) old->Destroy(true);

  ZObSegment& segment = document.GetGraphicsSegment();
  const auto component = ZObNew<ZJxCachedGraphicsRootComponentNode>(segment, document);
  const auto root = ZObNew<ZJxCachedGraphicsInstanceNode>(segment);
  // The component is placed by the root, not added as its child;
  // GetCachedGraphicsRootComponentNode finds it through InstancedNode.
  root->SetInstancedNode(component);
  sceneRoot->AddChild(root);
  document.SetLWResolvedState(true);
  // The empty path marks these as instances at the top. Results are ignored, so one instance that
  // gets no node does not stop the others, and an assembly without instances still gets its root.
  for (const auto& instance : assembly->GetInstances())
    component->GetSceneBuilder()->AddInstance(instance, component, {});
  return root;
}

ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZPxSceneDoc* document) {
  return document ? GetCachedGraphicsSceneRoot(document->GetSceneRoot()) : nullptr;
}

ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& sceneRoot) {
  return sceneRoot ? sceneRoot->FindChildOfKind<ZJxCachedGraphicsInstanceNode>() : nullptr;
}

bool HasCachedGraphicsSceneRoot(const ZPxSceneDoc* document) { return bool(GetCachedGraphicsSceneRoot(document)); }

bool HasCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& sceneRoot) {
  return bool(GetCachedGraphicsSceneRoot(sceneRoot));
}

ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZPxSceneDoc* document) {
  return document ? GetCachedGraphicsRootComponentNode(document->GetSceneRoot()) : nullptr;
}

ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZObRef<GJxGroupNode>& sceneRoot) {
  const auto root = GetCachedGraphicsSceneRoot(sceneRoot);
  return root ? ZObRef<ZJxCachedGraphicsRootComponentNode>::DynamicCast(root->InstancedNode()) : nullptr;
}

// The builder holds a reference to its root component node, so the pointer must be fetched again
// after CreateCachedGraphicsScene has replaced the scene.
KQxCachedGraphicsSceneBuilder* GetSceneBuilder(const ZObRef<GJxGroupNode>& sceneRoot) {
  const auto component = GetCachedGraphicsRootComponentNode(sceneRoot);
  return component ? component->GetSceneBuilder() : nullptr;
}

ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsInstanceNode(const ZObRef<GJxGroupNode>& sceneRoot,
                                                                    const PJDxPassiveOccPath& path) {
  ZObRef<GJxSceneNode> component = GetCachedGraphicsRootComponentNode(sceneRoot);
  ZObRef<ZJxCachedGraphicsInstanceNode> found;
  // Each identifier is looked up only among the instances of the component reached so far. For the
  // path {3, 7}, instance 3 is found in the root component, then 7 in the component that 3 places,
  // and the node of 7 is returned. What the last instance places is not checked, so its node is
  // returned even if it places nothing.
  for (const uint32_t id : path) {
    const auto group = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(component);
    if (!group) return nullptr;
    const auto instances = group->GetCachedInstanceNodes();
    const auto next = std::ranges::find(instances, id, &ZJxCachedGraphicsInstanceNode::GetId);
    if (next == instances.end()) return nullptr;
    found = *next;
    component = found->InstancedNode();
  }
  return found;
}

ZObRef<KQxCachedGraphicsComponentNode> GetCachedGraphicsComponentNode(const ZPxSceneDoc* document,
                                                                      const PJDxPassiveOccPath& path) {
  if (!document) return nullptr;
  if (path.empty()) return GetCachedGraphicsRootComponentNode(document);
  const auto instance = GetCachedGraphicsInstanceNode(document->GetSceneRoot(), path);
  return instance ? ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode()) : nullptr;
}

// An empty path means the root component itself, which GetCachedGraphicsInstanceNode cannot give,
// as it returns null for such a path.
ZObRef<GJxCachedGraphicsSceneNode> GetCachedGraphicsBodyNode(const ZObRef<GJxGroupNode>& sceneRoot,
                                                             const PJDxPassiveOccPath& path, uint32_t nodeId) {
  ZObRef<KQxCachedGraphicsComponentNode> component;
  if (path.empty()) {
    component = GetCachedGraphicsRootComponentNode(sceneRoot);
  } else if (const auto instance = GetCachedGraphicsInstanceNode(sceneRoot, path)) {
    component = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode());
  }
  if (!component) return nullptr;
  if (nodeId != 0) return component->FindCachedNode(nodeId, GJxSceneNode::kBodyNode, {}, {});
  // Cached scene nodes of other node types may lie among the children, so the type is checked as
  // well as the class.
  for (const auto& node : component->GetChildrenOfKind<GJxCachedGraphicsSceneNode>()) {
    if (node->NodeType() == GJxSceneNode::kBodyNode) return node;
  }
  return nullptr;
}

// The path holds just the instance's own identifier, so only an instance at the top of its
// document's scene can be found.
ZObRef<ZJxCachedGraphicsInstanceNode> GetRootSceneNode(const ZObRef<WNxComponentInstance>& instance) {
  const ZPxSceneDoc* const document = instance ? ZPxSceneDoc::Of(instance) : nullptr;
  return document ? GetCachedGraphicsInstanceNode(document->GetSceneRoot(), {instance->GetId()}) : nullptr;
}

namespace {

// A component's own bodies come before those of the instances below it, which follow depth first.
// Entries already in `bodies` stay in front.
void CollectBodies(const KQxCachedGraphicsComponentNode& component,
                   std::vector<ZObRef<VYxCachedGraphicsBodyNode>>& bodies) {
  std::ranges::copy(component.GetChildrenOfKind<VYxCachedGraphicsBodyNode>(), std::back_inserter(bodies));
  for (const auto& instance : component.GetCachedInstanceNodes()) {
    if (const auto below = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode()))
      CollectBodies(*below, bodies);
  }
}

}  // namespace

void GetLeafBodyNodes(const ZObRef<WNxComponentInstance>& instance,
                      std::vector<ZObRef<VYxCachedGraphicsBodyNode>>& bodies) {
  const auto node = GetRootSceneNode(instance);
  if (const auto component = node ? ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(node->InstancedNode()) : nullptr)
    CollectBodies(*component, bodies);
}

// Blocks placed directly in the sketch are all tried before any definition is entered, so a direct
// match wins over a nested one. If block 5's definition places block 9, a search for 9 appends the
// node of 5, its definition's node and the node of 9.
bool FindSketchRigidInstanceNode(uint32_t nodeId, const ZObRef<KVxCachedGraphicsSketchNode>& sketch,
                                 GJxScenePath& path) {
  if (!sketch) return false;
  const auto blocks = sketch->GetChildrenOfKind<KVxCachedGraphicsSketchRigidInstanceNode>();
  for (const auto& block : blocks) {
    if (block->GetNodeId() != nodeId) continue;
    path.Push(block);
    return true;
  }
  for (const auto& block : blocks) {
    const auto definition = block->GetDefinitionNode();
    if (!definition) continue;
    path.Push(block);
    path.Push(definition);
    if (FindSketchRigidInstanceNode(nodeId, definition, path)) return true;
    // Both nodes pushed for this block are taken off again, so a failed branch leaves no trace in
    // the path.
    path.Pop();
    path.Pop();
  }
  return false;
}

namespace {

bool DeleteOrphansIn(const KVxCachedGraphicsSketchNode& sketch) {
  bool deleted = false;
  for (const auto& block : sketch.GetChildrenOfKind<KVxCachedGraphicsSketchRigidInstanceNode>()) {
    // An orphaned block is destroyed without a look into its definition; only blocks that remain
    // are searched further down.
    if (block->IsOrphaned()) {
      block->Destroy(true);
      deleted = true;
    } else if (const auto definition = block->GetDefinitionNode()) {
      // The call stands before `|| deleted` on purpose: the other way round, the first deletion
      // would cut the test short and leave later definitions unsearched.
      deleted = DeleteOrphansIn(*definition) || deleted;
    }
  }
  return deleted;
}

}  // namespace

bool DeleteOrphanedSketchInstanceNodes(const ZObRef<KQxCachedGraphicsComponentNode>& component) {
  if (!component) return false;
  bool deleted = false;
  for (const auto& sketch : component->GetChildrenOfKind<KVxCachedGraphicsSketchNode>())
    deleted = DeleteOrphansIn(*sketch) || deleted;
  return deleted;
}

}  // namespace KqSmCachedGraphicsUtil
