/*
 * Links the nodes of instances, patterns and pattern elements to the model objects behind them and
 * to each other. An instance can lie directly under an assembly's node or deeper, inside elements
 * of patterns, and the parent links serve to climb through these levels. The component that an
 * instance places is looked up when asked for, if the base class has no node for it.
 */
#include "host/Scene/Components/ZJxComponentInstanceNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"

ZOB_DEFINE_TRANSIENT(ZJxComponentInstanceNode);
ZOB_DEFINE_TRANSIENT(ZJxComponentPatternInstanceNode);
ZOB_DEFINE_TRANSIENT(ZJxComponentPatternNode);
ZOB_DEFINE_TRANSIENT(ZJxComponentPatternElementNode);

namespace {

// Looks at the first parent alone. Gives null when there is no parent or when it is of another
// kind.
template <class T>
ZObRef<T> ParentOf(const GJxSceneNode& node) {
  return node.GetParents().empty() ? nullptr : ZObRef<T>::DynamicCast(node.GetParents().front());
}

// Climbs until the parent is a component node, and adds the nodes on the way back. An instance in
// element E of pattern P gives P, E, instance. The assembly's node is left out, because
// `GetInstanceScenePath` appends the result to a path that already ends with it.
GJxScenePath PathFromAssembly(const GJxSceneNode& node) {
  const auto parent = ParentOf<GJxGroupNode>(node);
  return (parent && !parent.IsKindOf<KQxComponentNode>() ? PathFromAssembly(*parent) : GJxScenePath()) + &node;
}

}  // namespace

ZJxComponentInstanceNode::ZJxComponentInstanceNode(const ZObRef<WNxComponentInstance>& instance) {
  // The pattern nodes below initialise themselves, but here the work is left to the chain, and the
  // base version of the hook does nothing.
  Extra::Head().InitializeNode(*this, instance);
}

ZObRef<WNxComponentInstance> ZJxComponentInstanceNode::ComponentInstance() const {
  return ZObRef<WNxComponentInstance>::DynamicCast(Logical());
}

ZObRef<GJxSceneNode> ZJxComponentInstanceNode::InstancedNode() const {
  // A node held by the base class comes first. Otherwise the scene is searched anew at each call
  // and the result is not stored, so a component that gets its node later is found then.
  if (const auto node = GJxInstanceNode::InstancedNode()) return node;
  const auto instance = ComponentInstance();
  return instance && !instance->IsSuppressed() ? SceneOf<KQxComponentNode>(instance->GetComponent()) : nullptr;
}

bool ZJxComponentInstanceNode::IsInstancedNodeUnresolved() const {
  // Without a component instance the answer is false.
  return ComponentInstance() && ComponentInstance()->IsComponentDefUnresolved();
}

ZObRef<KQxComponentNode> ZJxComponentInstanceNode::GetComponentNode() const {
  return ZObRef<KQxComponentNode>::DynamicCast(InstancedNode());
}

GJxScenePath ZJxComponentInstanceNode::RelativePath() const { return PathFromAssembly(*this); }

void ZJxComponentInstanceNode::Invalidate(bool children, EChange change) {
  // It has no graphics to make anew, and one moved instance should not cost an undo step for each of the others.
  if (change != kGeometryChanged) GJxInstanceNode::Invalidate(children, change);
}

ZJxComponentPatternNode::ZJxComponentPatternNode(const ZObRef<WNxComponentPattern>& pattern) {
  SetNodeId(pattern->GetNodeId());
  Initialize(pattern);
}

ZObRef<WNxComponentPattern> ZJxComponentPatternNode::ComponentPattern() const {
  return ZObRef<WNxComponentPattern>::DynamicCast(Logical());
}

ZObRef<ZJxComponentPatternElementNode> ZJxComponentPatternNode::GetParentNode() const {
  // A pattern directly under the assembly has a parent of another kind, so the cast gives null.
  return ParentOf<ZJxComponentPatternElementNode>(*this);
}

ZJxComponentPatternElementNode::ZJxComponentPatternElementNode(const ZObRef<WNxComponentPatternElement>& element) {
  SetNodeId(element->GetNodeId());
  Initialize(element);
}

ZObRef<WNxComponentPatternElement> ZJxComponentPatternElementNode::ComponentPatternElement() const {
  return ZObRef<WNxComponentPatternElement>::DynamicCast(Logical());
}

ZObRef<ZJxComponentPatternNode> ZJxComponentPatternElementNode::GetParentNode() const {
  return ParentOf<ZJxComponentPatternNode>(*this);
}
