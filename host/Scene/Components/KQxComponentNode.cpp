/*
 * Builds the scene below a part or an assembly, keeps it up to date and answers lookups in it.
 * Build makes the fitting node, then its own nodes, then the outlines, and last lets the
 * registered scene builders add nodes for other members. A component update event runs those
 * builders again for browser nodes that have no scene node yet.
 */
#include "host/Scene/Components/KQxComponentNode.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxDOFNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/VYxFeatureOutline.h"

ZOB_DEFINE_TRANSIENT(KQxComponentNode);

namespace {

std::vector<const KQxSceneBuilder*>& Builders() {
  // A local static exists from the first call on, so builders in other files can enlist during
  // static initialisation in whatever order that runs.
  static std::vector<const KQxSceneBuilder*> builders;
  return builders;
}

/// The way from a child of `ancestor` down to `node`; empty when there is none.
GJxScenePath PathBelow(const GJxSceneNode& ancestor, const ZObRef<GJxSceneNode>& node) {
  // Direct parents are tried before the search climbs further, and the first way found wins. With
  // B a child of `ancestor` and `node` C below B, the recursion gives {B} and the result is {B,
  // C}; the ancestor itself is left out.
  for (const auto& parent : node->GetParents()) {
    if (parent.Get() == &ancestor) return {node};
  }
  for (const auto& parent : node->GetParents()) {
    if (const GJxScenePath above = parent ? PathBelow(ancestor, parent) : GJxScenePath(); !above.IsEmpty()) {
      return above + node;
    }
  }
  return {};
}

}  // namespace

KQxSceneBuilder::KQxSceneBuilder(const ZObMetaType& nodeClass, Function build)
    : m_nodeClass(nodeClass), m_build(std::move(build)) {
  Builders().push_back(this);
}

// The list was complete before the first builder's constructor ended, so for static builders it is
// still there at exit.
KQxSceneBuilder::~KQxSceneBuilder() { std::erase(Builders(), this); }

void KQxSceneBuilder::BuildIfMissing(KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
  for (const KQxSceneBuilder* const builder : Builders()) {
    // The test for a scene node is repeated for each builder: once one has made a node that
    // SceneOf finds, later matching builders pass it over. It also lets update events call this
    // again without doubling nodes.
    if (node && builder->m_nodeClass.IsMetaBaseOf(node->GetMeta()) && !SceneOf<GJxSceneNode>(node)) {
      builder->m_build(owner, node);
    }
  }
}

KQxComponentNode::KQxComponentNode(const ZObRef<WNxComponent>& component, bool isSurrogate)
    : m_component(component), m_isSurrogate(isSurrogate) {}

ZObRef<KQxComponentNode> KQxComponentNode::Build(const ZObRef<WNxComponent>& component) {
  ZObSegment* const segment = ZOb::TransientDocSegmentOf(component);
  ZObRef<KQxComponentNode> node;
  // Without a transient segment there is no place for a scene, and the result is null.
  if (!segment) return node;
  if (const auto part = ZObRef<WNxPart>::DynamicCast(component)) node = ZObNew<VYxPartNode>(*segment, part);
  if (const auto assembly = ZObRef<WNxAssembly>::DynamicCast(component)) node = ZObNew<ZJxAssmNode>(*segment, assembly);
  // A component that is neither a part nor an assembly gets no node.
  if (!node) return node;

  node->Initialize(component);
  node->BuildOwnNodes();
  node->BuildOutlines();
  // Runs after the node's own nodes are made, so that members which have a scene node by then are
  // skipped.
  for (const auto& member : component->GetFragment()->GetNodes()) KQxSceneBuilder::BuildIfMissing(*node, member);
  return node;
}

void KQxComponentNode::BuildOutlines() {
  for (const auto& node : WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(m_component->GetFragment())) {
    if (const auto feature = ZObRef<WNxFeature>::DynamicCast(node)) InvalidateFeatureOutline(feature);
    // The cast gives null for a node that is no collector, so the call has to accept null.
    InvalidateCompositeFeatureOutline(ZObRef<WNxBrowserCollector>::DynamicCast(node));
  }
}

void KQxComponentNode::BuildMissingNodes() {
  // A surrogate, or a node whose component is gone, gets nothing added here.
  if (!m_component || m_isSurrogate) return;
  for (const auto& node : WNxNodes(WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(m_component->GetFragment()))) {
    KQxSceneBuilder::BuildIfMissing(*this, node);
  }
}

bool KQxComponentNode::OnEvent(const ZObEvent& event) {
  // Missing nodes are made before the base class handles the event.
  if (WNxComponentUpdateEvent::Of(event)) BuildMissingNodes();
  return GJxExtended::OnEvent(event);
}

bool KQxComponentNode::IsActive() const {
  // Also true when there are no body nodes at all.
  return std::ranges::all_of(GetBodyNodes(), [](const auto& node) { return node->IsActive(); });
}

void KQxComponentNode::Activate() const {
  for (const auto& node : GetBodyNodes()) node->Activate();
}

ZObRefVect<VYxBodyNode> KQxComponentNode::GetBodyNodes() const { return GetChildrenOfKind<VYxBodyNode>(); }

ZObRef<VYxBodyNode> KQxComponentNode::GetBodyNode(uint32_t nodeId) const {
  for (const auto& node : GetBodyNodes()) {
    // A body node can answer to further identifiers besides its own node id.
    if (node->GetNodeId() == nodeId || std::ranges::count(node->GetNodeIds(), nodeId)) return node;
  }
  return nullptr;
}

ZObRef<VYxBodyNode> KQxComponentNode::GetBodyNode(const OQxENTITY& entity) const {
  for (const auto& node : GetBodyNodes()) {
    // An entity matches through the body that it belongs to. The test for an empty entity comes
    // first, so that get_body is not called with one.
    if (entity && std::ranges::count(node->GetModelerBodies(), oqx::get_body(entity))) return node;
  }
  return nullptr;
}

GJxScenePath KQxComponentNode::GetNodeScenePath(uint32_t nodeId) const {
  if (!m_component) return {};
  // A node can have several scenes. One that does not lie below this component gives an empty path
  // and is passed over.
  for (const auto& scene : GJxSceneTagMap::Get().GetScenes(m_component->GetFragment()->GetNode(nodeId, true))) {
    // The freedoms of an instance are tagged with it as well, but they only stand beside its node.
    if (scene.IsKindOf<ZJxDOFNode>()) continue;
    if (GJxScenePath path = PathBelow(*this, scene); !path.IsEmpty()) return path;
  }
  return {};
}

ZObRef<VYxFeatureOutline> KQxComponentNode::GetFeatureOutline(const ZObRef<WNxNode>& feature) const {
  const auto outline = feature ? GetFeatureOutline(feature->GetNodeId()) : nullptr;
  // The identifier alone is not enough: an outline stored under it for a different node gives
  // null.
  return outline && outline->GetNode() == feature ? outline : nullptr;
}

ZObRefVect<VYxFeatureOutline> KQxComponentNode::GetFeatureOutlines() const {
  ZObRefVect<VYxFeatureOutline> outlines;
  for (const auto& [id, outline] : m_outlines) outlines.push_back(outline);
  return outlines;
}

ZObRef<VYxCompositeFeatureOutline> KQxComponentNode::GetCompositeFeatureOutline(
    const ZObRef<VYxFeatureOutline>& member) const {
  for (const auto& [id, outline] : m_outlines) {
    // Composite outlines share the map with the others, so the cast picks them out.
    const auto composite = ZObRef<VYxCompositeFeatureOutline>::DynamicCast(outline);
    if (composite && composite->Composites(member)) return composite;
  }
  return nullptr;
}

void KQxComponentNode::AddFeatureOutline(uint32_t nodeId, const ZObRef<VYxFeatureOutline>& outline) {
  m_outlines.Set(nodeId, outline);
}

void KQxComponentNode::DropGraphics() {
  // A later feature may have cut into what an earlier one made.
  for (const auto& [id, outline] : m_outlines) {
    if (outline) outline->Update();
  }
}

void KQxComponentNode::AddToDump(std::vector<std::u16string>& lines) const {
  GJxGroupNode::AddToDump(lines);
  // The name follows the lines of the base class and is left out once the component is gone.
  if (m_component) lines.push_back(m_component->GetName());
}
