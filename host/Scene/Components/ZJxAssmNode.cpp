/*
 * Finds the scene nodes that belong to the instances and bodies of an assembly. An instance is
 * looked up by its identifier in the assembly and then in the scene, and `GetInstanceScenePath`
 * repeats this level by level to turn an occurrence into a path. Body nodes include those that
 * override attributes bring in, and initialisation and events reach both the base class and the
 * `Extra` chain.
 */
#include "host/Scene/Components/ZJxAssmNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxPositionOverride.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"

ZOB_DEFINE_TRANSIENT(ZJxAssmNode);
ZOB_DEFINE_TRANSIENT(ZJxNodeOverrideAttribute);
ZOB_DEFINE_TRANSIENT(ZJxPositionOverrideAttribute);

ZJxAssmNode::ZJxAssmNode(const ZObRef<WNxAssembly>& assembly, bool isSurrogate)
    : KQxComponentNode(assembly, isSurrogate) {}

ZObRef<WNxAssembly> ZJxAssmNode::GetAssembly() const { return ZObRef<WNxAssembly>::DynamicCast(GetLogicalComponent()); }

ZObRef<ZJxComponentInstanceNode> ZJxAssmNode::GetInstanceNodeOf(uint32_t instanceId) const {
  return GetAssembly() ? SceneOf<ZJxComponentInstanceNode>(GetAssembly()->FindInstance(instanceId)) : nullptr;
}

GJxScenePath ZJxAssmNode::GetInstanceScenePath(const WNxPassiveOccPath& occurrence, bool toComponent) const {
  GJxScenePath path{this};
  // For the occurrence {3, 7} without `toComponent`, the first pass appends instance 3 and pushes
  // the node it places. The second finds 7 in that node and stops at the instance, since 2 < 2
  // fails.
  for (size_t i = 0; i < occurrence.size(); ++i) {
    // The top must be an assembly node for the search to go on; a part, or an instance that places
    // nothing, ends the path here.
    const auto assembly = ZObRef<ZJxAssmNode>::DynamicCast(path.Top());
    const auto instance = assembly ? assembly->GetInstanceNodeOf(occurrence[i]) : nullptr;
    if (!instance) break;
    path.Append(instance->RelativePath());
    if (instance->InstancedNode() && (toComponent || i + 1 < occurrence.size())) path.Push(instance->InstancedNode());
  }
  return path;
}

ZObRefVect<VYxBodyNode> ZJxAssmNode::GetBodyNodes() const {
  ZObRefVect<VYxBodyNode> nodes = KQxComponentNode::GetBodyNodes();
  // Override nodes hang on attributes, not among the children, so they are added here; those that
  // are not body nodes are left out.
  for (const auto& attribute : FindAttributes<ZJxNodeOverrideAttribute>()) {
    if (const auto node = ZObRef<VYxBodyNode>::DynamicCast(attribute->GetOverrideNode())) nodes.push_back(node);
  }
  return nodes;
}

void ZJxAssmNode::OnInitialize() {
  KQxComponentNode::OnInitialize();
  Extra::Head().OnInitialize(*this);
}

bool ZJxAssmNode::OnEvent(const ZObEvent& event) {
  // The hook runs first and its answer is kept, so that the base class gets the event even when
  // the hook has handled it.
  const bool handled = Extra::Head().OnEvent(*this, event);
  return KQxComponentNode::OnEvent(event) || handled;
}

ZJxPositionOverrideAttribute::ZJxPositionOverrideAttribute(const ZObRef<WNxPositionOverride>& position)
    : GJxSceneTransformAttr(position->GetPosition()), m_override(position) {
  // Ranks equally with the attributes that override bodies.
  SetPriority(ZJxNodeOverrideAttribute::kPriority);
}

ZObRef<WNxPositionOverride> ZJxPositionOverrideAttribute::GetOverride() const {
  return ZObRef<WNxPositionOverride>::DynamicCast(m_override);
}

// Also false when the reference no longer leads to an override.
bool ZJxPositionOverrideAttribute::IsValid() const { return GetOverride() && GetOverride()->IsInForce(); }
