/*
 * Builds the light-weight scene from the assembly structure and from what the real scene shows.
 * AddInstance makes the node of an occurrence, Rebuild gives it a component node, and Fill adds
 * the contents, calling AddInstance again for an assembly's instances; one call thus builds
 * everything below an occurrence. Instances without a component wait in m_unresolved until
 * ResolveUnresolvedInstances finds one. Components whose documents are to be opened later gather
 * in m_deferred, which LoadNodesOnDeferredList empties.
 */
#include "host/Framework/Cached/KQxCachedGraphicsSceneBuilder.h"

#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KQxCachedGraphicsMeshNodes.h"
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/Cached/ZJxCachedGraphicsPatternNodes.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Sketches/KVxSketchNode.h"

namespace {

// Decides which display-list nodes other than KVxSketchNode are copied as geometry; a kind not
// named here does not appear in the light-weight scene.
bool IsGeometryKind(GJxSceneNode::ENodeType type) {
  using enum GJxSceneNode::ENodeType;
  return type == kWorkpointNode || type == kWorkaxisNode || type == kWorkplaneNode || type == kSketch3dNode;
}

// The path is taken by value, so the parent's own path stays as it is: 3 extended by 8 gives 3, 8.
PJDxPassiveOccPath Extended(PJDxPassiveOccPath path, uint32_t id) {
  path.push_back(id);
  return path;
}

/// The child of `group` of the kind with the node id, made when there is none.
template <class Node>
ZObRef<GJxGroupNode> ChildOf(const ZObRef<GJxGroupNode>& group, uint32_t nodeId) {
  // Reusing the node lets members of one pattern element share it instead of each getting its own.
  for (const auto& child : group->GetChildrenOfKind<Node>()) {
    if (child->GetNodeId() == nodeId) return child;
  }
  const auto made = ZObNew<Node>(ZOb::SegmentOf(group), nodeId);
  group->AddChild(made);
  return made;
}

/// Where a cached node of the member of an assembly lies below the assembly's cached node: in the cached node of the
/// element of a pattern that holds it, as in the real scene, else in the assembly's node itself.
ZObRef<GJxGroupNode> HolderOf(const ZObRef<WNxNode>& member, const ZObRef<GJxGroupNode>& assembly) {
  const auto element = ZObRef<WNxComponentPatternElement>::DynamicCast(WNxBrowserUtil::GetBrowserParent(member));
  const auto pattern = element ? element->GetPattern() : nullptr;
  if (!pattern) return assembly;
  // Recursion makes the outer holders first. For a member in element 1 of pattern 20, which itself
  // lies in element 3 of pattern 10, the nodes from the assembly down are 10, 3, 20, 1. It ends at
  // a member that lies in no pattern element.
  const auto patternNode = ChildOf<ZJxCachedGraphicsPatternNode>(HolderOf(pattern, assembly), pattern->GetNodeId());
  return ChildOf<ZJxCachedGraphicsPatternElementNode>(patternNode, element->GetNodeId());
}

}  // namespace

bool KQxCachedGraphicsSceneBuilder::AddInstance(const ZObRef<WNxComponentInstance>& instance,
                                                const ZObRef<ZJxCachedGraphicsComponentNode>& parent,
                                                const PJDxPassiveOccPath& parentPath) {
  if (!instance || !parent) return false;
  const auto siblings = parent->GetCachedInstanceNodes();
  // An assembly holds one node per instance id. The list includes the instances inside pattern
  // nodes, so a patterned instance is not added twice either.
  if (std::ranges::any_of(siblings, [&](const auto& node) { return node->GetId() == instance->GetId(); })) return false;
  const auto node = ZObNew<ZJxCachedGraphicsInstanceNode>(ZOb::SegmentOf(parent), instance,
                                                          Extended(parentPath, instance->GetId()), &m_root);
  HolderOf(instance, parent)->AddChild(node);
  // The result is true even when the instance has no component yet; Rebuild then puts the node on
  // the unresolved list.
  Rebuild(*node);
  return true;
}

void KQxCachedGraphicsSceneBuilder::Rebuild(ZJxCachedGraphicsInstanceNode& node) {
  // Cleared before the early returns, so a node that ends up empty does not stay stale and is not
  // rebuilt at every refresh.
  node.SetStale(false);
  if (const auto old = node.InstancedNode()) {
    // Detached first, so that the instance never points to a destroyed node.
    node.SetInstancedNode(nullptr);
    old->Destroy(true);
  }
  const auto instance = node.GetPJDxInstance();
  if (!instance) return;
  node.SetMatrix(instance->GetPosition());
  const auto component = instance->GetComponent();
  if (!component) {
    // An earlier entry for the node is removed first, so repeated rebuilds leave one entry, with
    // the current path.
    std::erase_if(m_unresolved, [&](const Pending& pending) { return pending.node == &node; });
    m_unresolved.push_back({&node, node.GetPassiveOccPath()});
    return;
  }
  const auto rep = instance->RefdRep();
  const ZPxSceneDoc* const document = rep ? rep->SceneDoc() : nullptr;
  // The path stays empty when the representation has no document, and LoadDocument(false) cannot
  // open such a component later.
  std::filesystem::path file = document ? document->GetPathName() : std::filesystem::path();
  ZObSegment& segment = ZOb::SegmentOf(&node);
  const ZObRef<ZJxCachedGraphicsComponentNode> made =
      component.IsKindOf<WNxAssembly>()
          ? ZObRef<ZJxCachedGraphicsComponentNode>(
                ZObNew<ZJxCachedGraphicsComponentNode>(segment, instance, rep, std::move(file), &m_root))
          : ZObNew<VYxCachedGraphicsPartNode>(segment, instance, rep, std::move(file), &m_root);
  node.SetInstancedNode(made);
  Fill(*made, node.GetPassiveOccPath());
}

// Expects a newly made node. Instances are checked for duplicates, but bodies, meshes, work
// geometry and sketches are simply appended, so a second run on the same node would show them
// twice.
void KQxCachedGraphicsSceneBuilder::Fill(ZJxCachedGraphicsComponentNode& node, const PJDxPassiveOccPath& path) {
  const auto rep = node.GetRep();
  const auto component = rep ? rep->Component() : nullptr;
  if (const auto assembly = ZObRef<WNxAssembly>::DynamicCast(component)) {
    // The path given is that of this node; AddInstance appends the id of the instance.
    for (const auto& instance : assembly->GetInstances()) AddInstance(instance, &node, path);
  }
  // The cached bodies keep their shapes, so they still show once the document is closed.
  const auto real = SceneOf<KQxComponentNode>(component);
  // The instances are added before this test, so an assembly keeps its structure even when it has
  // no node in the real scene.
  if (!real) return;
  for (const auto& body : real->GetBodyNodes())
    node.AddChild(ZObNew<VYxCachedGraphicsBodyNode>(ZOb::SegmentOf(&node), *body));
  // Meshes keep their folders and features, and a body that is shown on its own stays so.
  for (const auto& child : real->GetChildren()) {
    if (const auto group = ZObRef<GJxMeshGroupNode>::DynamicCast(child))
      node.AddChild(ZObNew<KQxCachedGraphicsMeshGroupNode>(ZOb::SegmentOf(&node), *group, node));
    else if (const auto mesh = ZObRef<GJxMeshBodyNode>::DynamicCast(child))
      node.AddChild(ZObNew<KQxCachedGraphicsMeshBodyNode>(ZOb::SegmentOf(&node), *mesh));
  }
  // Work geometry and sketches keep copies of what they draw, as the bodies keep their shapes. The definitions of
  // blocks are shown only where their instances place them.
  for (const auto& child : real->GetChildrenOfKind<GJxDisplayListNode>()) {
    // Sketch nodes are sorted out first, so the node of a block definition ends here and is not
    // tried as geometry.
    if (const auto sketch = ZObRef<KVxSketchNode>::DynamicCast(child)) {
      if (!sketch->GetSketch().IsKindOf<WNxSketchRigidSetDef>())
        node.AddChild(ZObNew<KVxCachedGraphicsSketchNode>(ZOb::SegmentOf(&node), *sketch, node));
    } else if (IsGeometryKind(child->NodeType())) {
      node.AddChild(ZObNew<KQxCachedGraphicsGeometrySceneNode>(ZOb::SegmentOf(&node), *child));
    }
  }
}

bool KQxCachedGraphicsSceneBuilder::ResolveUnresolvedInstances() {
  // Returning true removes the entry. An entry whose node is gone is dropped without a rebuild;
  // one whose node has no instance, or whose instance still has no component, stays and keeps the
  // result false.
  std::erase_if(m_unresolved, [&](const Pending& pending) {
    const auto instance = pending.node ? pending.node->GetPJDxInstance() : nullptr;
    if (!instance) return !pending.node;
    if (!instance->GetComponent()) return false;
    Rebuild(*pending.node);
    return true;
  });
  return m_unresolved.empty();
}

void KQxCachedGraphicsSceneBuilder::AddToDeferredList(const ZObRef<KQxCachedGraphicsComponentNode>& node) {
  // A node asked for several times is loaded and handed over once.
  if (node && std::ranges::count(m_deferred, node) == 0) m_deferred.push_back(node);
}

bool KQxCachedGraphicsSceneBuilder::LoadNodesOnDeferredList() {
  bool all = true;
  // The list is taken out before the loop, so nodes listed during loading go into a new list for
  // the next call. Nodes that fail are not put back.
  for (const auto& node : std::exchange(m_deferred, {})) {
    // The handover runs only after a successful load, and one failure does not keep the remaining
    // nodes from being tried.
    if (node) all = node->LoadDocument(false) && node->DeferToReal(true) && all;
  }
  return all;
}

void KQxCachedGraphicsSceneBuilder::InsertSelectedDVName(const std::u16string& passiveKey, const std::u16string& name) {
  // A second name for the same key replaces the first.
  m_selectedDVNames[passiveKey] = name;
}

const std::u16string* KQxCachedGraphicsSceneBuilder::GetSelectedDVName(const std::u16string& passiveKey) const {
  const auto found = m_selectedDVNames.find(passiveKey);
  // Null means that no name was set, which differs from an empty name. The pointer leads into the
  // map itself, so a later insert for the same key changes the text it points to.
  return found == m_selectedDVNames.end() ? nullptr : &found->second;
}

void KQxCachedGraphicsSceneBuilder::GetCachedGraphicsDebugInfo(std::vector<GJxCacheDebugNode*>& nodes) {
  // The entries belong to the builder, and this call destroys those of the previous one; pointers
  // obtained earlier must not be used any more. The caller's vector is only appended to.
  m_debugNodes.clear();
  // A std::function, because the lambda has to call itself by name.
  const std::function<void(const ZObRef<KQxCachedGraphicsComponentNode>&, const PJDxPassiveOccPath&)> describe =
      [&](const ZObRef<KQxCachedGraphicsComponentNode>& component, const PJDxPassiveOccPath& path) {
        // Each entry is allocated on its own, so its address and this reference hold while the
        // recursion makes the vector grow.
        auto& entry = *m_debugNodes.emplace_back(std::make_unique<GJxCacheDebugNode>());
        entry.passiveKey = path.MakePassiveKey();
        entry.node = component;
        for (const auto& cached : component->GetChildrenOfKind<GJxCachedGraphicsSceneNode>()) {
          ++entry.cachedNodes;
          if (cached->GetFullGfxNode()) ++entry.deferredToReal;
        }
        // Added before the walk goes down, so a component precedes those below it: the root, A,
        // what lies in A, then B.
        nodes.push_back(&entry);
        for (const auto& instance : component->GetCachedInstanceNodes()) {
          if (const auto below = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode()))
            describe(below, instance->GetPassiveOccPath());
        }
      };
  describe(&m_root, {});
}
