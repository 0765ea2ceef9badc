/*
 * Searches and refreshes the tree of cached component nodes, and switches their display to the
 * real scene once that exists. A deferred load goes through the root node to its scene builder,
 * which later calls LoadDocument(false) and then DeferToReal on the listed node. That order
 * matters, because DeferToReal finds the real node through m_rep, which loading may replace. A
 * refresh goes from the root down through the cached instances and leaves the remaking of stale
 * ones to the same builder.
 */
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Cached/KQxCachedGraphicsSceneBuilder.h"
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/Cached/ZJxCachedGraphicsPatternNodes.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"
#include "host/Scene/Cached/GJxCachedGraphicsSketchDisplayListNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"

ZOB_DEFINE_TRANSIENT(KQxCachedGraphicsComponentNode);
ZOB_DEFINE_TRANSIENT(ZJxCachedGraphicsComponentNode);
ZOB_DEFINE_TRANSIENT(VYxCachedGraphicsPartNode);
ZOB_DEFINE_TRANSIENT(ZJxCachedGraphicsRootComponentNode);

KQxCachedGraphicsComponentNode::KQxCachedGraphicsComponentNode(ENodeType type,
                                                               const ZObRef<WNxComponentInstance>& instance,
                                                               const ZObRef<PJDxRep>& rep, std::filesystem::path file,
                                                               const ZObRef<ZJxCachedGraphicsRootComponentNode>& root)
    : m_type(type), m_instance(instance), m_rep(rep), m_root(root), m_file(std::move(file)) {}

// m_rep is declared as a plain ZObRefBase, so the cast brings the type back. The result can be
// null, and callers here test it before use.
ZObRef<PJDxRep> KQxCachedGraphicsComponentNode::GetRep() const { return ZObRef<PJDxRep>::DynamicCast(m_rep); }

ZObRef<WNxComponentInstance> KQxCachedGraphicsComponentNode::GetPJDxInstance() const {
  return ZObRef<WNxComponentInstance>::DynamicCast(m_instance);
}

ZObRef<ZJxCachedGraphicsRootComponentNode> KQxCachedGraphicsComponentNode::GetRootComponentNode() const {
  // The root's constructor passes null for m_root, so a null field means that this node is itself
  // the root.
  return m_root ? m_root.Get() : ZObRef<ZJxCachedGraphicsRootComponentNode>::DynamicCast(ZObRefBase(this));
}

ZObRef<GJxCachedGraphicsSceneNode> KQxCachedGraphicsComponentNode::FindCachedNode(
    uint32_t nodeId, ENodeType kind, const std::vector<uint32_t>& customGraphicsIds,
    const std::vector<uint32_t>& meshIds) const {
  // The search narrows scope one id at a time. With no custom-graphics ids and the mesh ids 7 and
  // 12, it enters child group 7, then group 12 inside it, and looks for the node there.
  ZObRef<GJxGroupNode> scope(this);
  for (const auto* ids : {&customGraphicsIds, &meshIds}) {
    for (const uint32_t id : *ids) {
      const auto& children = scope->GetChildren();
      const auto inner = std::ranges::find_if(children, [&](const auto& child) {
        return child && child->GetNodeId() == id && child.template IsKindOf<GJxGroupNode>();
      });
      // A missing step ends the search, so a node with the same id higher up is not returned by
      // mistake.
      if (inner == children.end()) return nullptr;
      scope = ZObRef<GJxGroupNode>::DynamicCast(*inner);
    }
  }
  for (const auto& node : scope->GetChildrenOfKind<GJxCachedGraphicsSceneNode>()) {
    // The node type must match as well as the id; an id found on a node of another kind is passed
    // over.
    if (node->NodeType() == kind && node->GetNodeId() == nodeId) return node;
  }
  return nullptr;
}

namespace {

// Goes down through patterns and their elements, which may nest, but not into an instance that it
// finds. The instances inside a subassembly therefore belong to the subassembly's own node and are
// not listed here.
void CollectInstances(const GJxGroupNode& group, ZObRefVect<ZJxCachedGraphicsInstanceNode>& instances) {
  for (const auto& child : group.GetChildren()) {
    if (const auto instance = ZObRef<ZJxCachedGraphicsInstanceNode>::DynamicCast(child))
      instances.push_back(instance);
    else if (child.IsKindOf<ZJxCachedGraphicsPatternNode>() || child.IsKindOf<ZJxCachedGraphicsPatternElementNode>())
      CollectInstances(*ZObRef<GJxGroupNode>::DynamicCast(child), instances);
  }
}

}  // namespace

ZObRefVect<ZJxCachedGraphicsInstanceNode> KQxCachedGraphicsComponentNode::GetCachedInstanceNodes() const {
  ZObRefVect<ZJxCachedGraphicsInstanceNode> instances;
  CollectInstances(*this, instances);
  return instances;
}

ZObRef<GJxGroupNode> KQxCachedGraphicsComponentNode::GetRealComponentNode() const {
  // The way to the real scene leads through the representation and its component, so the answer
  // can change after LoadDocument has replaced m_rep.
  const auto rep = GetRep();
  return rep ? ZObRef<GJxGroupNode>(SceneOf<KQxComponentNode>(rep->Component())) : nullptr;
}

bool KQxCachedGraphicsComponentNode::LoadDocument(bool deferred) {
  if (deferred) {
    // The builder belongs to the root, so each occurrence in the scene shares one list. Nothing is
    // opened here, and a node whose document is open already is listed too; the later
    // LoadDocument(false) then returns at once.
    KQxCachedGraphicsSceneBuilder* const builder = GetRootComponentNode()->GetSceneBuilder();
    if (builder) builder->AddToDeferredList(this);
    return builder != nullptr;
  }
  if (GetRep() && GetRep()->SceneDoc()) return true;
  if (GetFilePath().empty()) return false;
  // A document that is open already is reused, and OpenDocument runs only when none is found for
  // the path.
  ZPxSceneDoc* document = QHxUtil::GetDocManager().FindDocument(GetFilePath());
  if (!document && QHxUtil::GetDocManager().OpenDocument(GetFilePath(), document).Failed()) return false;
  if (!document) return false;
  // The representation of a document opened anew is another object.
  m_rep = document->GetPJDxRep();
  return GetRep() != nullptr;
}

namespace {

/// Hands the display of each cached node below `cached` over to its counterpart below `real`, which may be null, and
/// goes into the folders and features of meshes, into sketches and into the blocks placed in them. What a sketch draws
/// is handed over to the sketch's node itself. True when every one found its counterpart.
bool HandOver(const GJxGroupNode& cached, const ZObRef<GJxGroupNode>& real) {
  // Null when the walk has reached a sketch, a mesh folder or a block definition; the body lookup
  // below is then left out.
  const auto realComponent = ZObRef<KQxComponentNode>::DynamicCast(real);
  bool all = true;
  for (const auto& child : cached.GetChildren()) {
    const auto find = [&]() -> ZObRef<GJxSceneNode> {
      // Without a real group every lookup gives null, yet the walk goes on, so that the leaves
      // below have their full-graphics node set to null instead of keeping an earlier one.
      if (!real) return nullptr;
      if (realComponent && child->NodeType() == GJxSceneNode::kBodyNode)
        return realComponent->GetBodyNode(child->GetNodeId());
      if (child.IsKindOf<GJxCachedGraphicsSketchDisplayListNode>()) return real;
      return real->FindChildNode(child->GetNodeId(), child->NodeType());
    };
    if (const auto leaf = ZObRef<GJxCachedGraphicsSceneNode>::DynamicCast(child)) {
      const auto counterpart = find();
      leaf->SetFullGfxNode(counterpart);
      // A leaf without a counterpart makes the result false but does not stop the loop, so its
      // siblings are still handed over.
      all = all && counterpart;
    } else if (child.IsKindOf<KQxCachedGraphicsComponentNode>() && !child.IsKindOf<ZJxCachedGraphicsComponentNode>()) {
      // The call stands to the left of the && so that it runs even when all is false already; the
      // other way round, one missing body would leave the following mesh folders untouched. Nodes
      // of assemblies and parts are kept out of this branch because DeferToReal reaches them
      // through their instances.
      all = HandOver(*ZObRef<GJxGroupNode>::DynamicCast(child), ZObRef<GJxGroupNode>::DynamicCast(find())) && all;
    } else if (const auto block = ZObRef<KVxCachedGraphicsSketchRigidInstanceNode>::DynamicCast(child)) {
      // The definition that a block's real node places stands for the cached one that the block holds.
      const auto placed = ZObRef<GJxInstanceNode>::DynamicCast(find());
      const auto definition = block->GetDefinitionNode();
      const auto realDefinition = placed ? ZObRef<GJxGroupNode>::DynamicCast(placed->InstancedNode()) : nullptr;
      // Without a cached definition there is nothing to go into, and finding the placed real node
      // is enough.
      all = (definition ? HandOver(*definition, realDefinition) : bool(placed)) && all;
    }
  }
  return all;
}

}  // namespace

bool KQxCachedGraphicsComponentNode::DeferToReal(bool wholeOccurrence) {
  const auto real = GetRealComponentNode();
  // Leaves before anything is changed: with no real node, the cached nodes keep the display they
  // have.
  if (!real) return false;
  bool all = HandOver(*this, real);
  if (!wholeOccurrence) return all;
  // Goes down one level of instances at a time, each component finding its own real node. An
  // instance that places no component is skipped and does not make the result false. A component
  // below whose real node is missing does, though its siblings are still handled.
  for (const auto& instance : GetCachedInstanceNodes()) {
    if (const auto below = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode()))
      all = below->DeferToReal(true) && all;
  }
  return all;
}

// The null root makes GetRootComponentNode answer with this node. The builder is made after the
// base class is complete and works on this node; no children are added here.
ZJxCachedGraphicsRootComponentNode::ZJxCachedGraphicsRootComponentNode(const ZPxSceneDoc& document)
    : ZJxCachedGraphicsComponentNode(kAssemblyNode, nullptr, document.GetPJDxRep(), document.GetPathName(), nullptr),
      m_builder(std::make_unique<KQxCachedGraphicsSceneBuilder>(*this)) {}

// Defined here because the header only declares the scene builder, and unique_ptr needs the
// complete type to delete it.
ZJxCachedGraphicsRootComponentNode::~ZJxCachedGraphicsRootComponentNode() = default;

namespace {

void RefreshBelow(const KQxCachedGraphicsComponentNode& component, KQxCachedGraphicsSceneBuilder& builder) {
  for (const auto& instance : component.GetCachedInstanceNodes()) {
    if (instance->IsStale()) builder.Rebuild(*instance);
    // The instanced node must be read after Rebuild, which destroys the old one and sets another.
    // The instances below a rebuilt node have just been through Rebuild themselves, which clears
    // their stale mark, so they are not made twice.
    if (const auto below = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode()))
      RefreshBelow(*below, builder);
  }
}

}  // namespace

void ZJxCachedGraphicsRootComponentNode::RefreshCachedScene() {
  // Stale marks stay set when the refresh is held back, so a later call still finds the same
  // instances. m_dirty is not changed on either path.
  if (m_refreshing) return;
  RefreshBelow(*this, *m_builder);
  // Runs once after the whole walk, also when no instance was stale.
  Invalidate(false, kGeometryChanged);
}

bool ZJxCachedGraphicsRootComponentNode::ResolveUnresolvedInstances(KQxCachedGraphicsSceneBuilder& builder) {
  // Works on the list of the builder passed in, not on m_builder.
  return builder.ResolveUnresolvedInstances();
}
