/*
 * Mirrors the node tree of a planar sketch through two constructors that call each other. A sketch
 * node adds its display-list node, then one node for each placed block; a block's node in turn
 * adds a sketch node for the definition that it places, and so on down to a sketch that places no
 * blocks. The same `part` is handed down the whole way, so nodes at every depth take their
 * instance, representation, file path and root component from it. Matrices are copied when the
 * nodes are made, while the getters look among the children at each call.
 */
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Scene/Cached/GJxCachedGraphicsSketchDisplayListNode.h"
#include "host/Scene/Sketches/KVxSketchNode.h"

ZOB_DEFINE_TRANSIENT(KVxCachedGraphicsSketchNode);
ZOB_DEFINE_TRANSIENT(KVxCachedGraphicsSketchRigidInstanceNode);

KVxCachedGraphicsSketchNode::KVxCachedGraphicsSketchNode(const KVxSketchNode& source,
                                                         const KQxCachedGraphicsComponentNode& part)
    : KQxCachedGraphicsComponentNode(kSketchNode, part.GetPJDxInstance(), part.GetRep(), part.GetFilePath(),
                                     part.GetRootComponentNode()),
      m_matrix(source.Matrix()) {
  SetNodeId(source.GetNodeId());
  // Building the list also brings the nodes of the placed blocks in line with the sketch.
  AddChild(ZObNew<GJxCachedGraphicsSketchDisplayListNode>(ZOb::SegmentOf(this), source));
  // The blocks are read from `source` only after its display list is built. Reading them earlier
  // could mirror nodes that no longer match the sketch.
  for (const auto& block : source.GetChildrenOfKind<KVxRigidSetInstanceNode>())
    AddChild(ZObNew<KVxCachedGraphicsSketchRigidInstanceNode>(ZOb::SegmentOf(this), *block, part));
}

// The constructor adds a single display-list node, so the first one found is the right one.
ZObRef<GJxCachedGraphicsSketchDisplayListNode> KVxCachedGraphicsSketchNode::GetDisplayListNode() const {
  const auto lists = GetChildrenOfKind<GJxCachedGraphicsSketchDisplayListNode>();
  return lists.empty() ? nullptr : lists.front();
}

KVxCachedGraphicsSketchRigidInstanceNode::KVxCachedGraphicsSketchRigidInstanceNode(
    const KVxRigidSetInstanceNode& source, const KQxCachedGraphicsComponentNode& part)
    : m_matrix(source.Matrix()), m_instance(ZObRefBase(source.GetLogical())) {
  SetNodeId(source.GetNodeId());
  // When the source places something other than a sketch node, or nothing, the cast gives null and
  // this node stays without a definition; GetDefinitionNode then returns null, and callers must
  // allow for that.
  if (const auto definition = ZObRef<KVxSketchNode>::DynamicCast(source.InstancedNode()))
    AddChild(ZObNew<KVxCachedGraphicsSketchNode>(ZOb::SegmentOf(this), *definition, part));
}

ZObRef<WNxRigidSetInstance2> KVxCachedGraphicsSketchRigidInstanceNode::GetInstance() const {
  return ZObRef<WNxRigidSetInstance2>::DynamicCast(m_instance);
}

ZObRef<KVxCachedGraphicsSketchNode> KVxCachedGraphicsSketchRigidInstanceNode::GetDefinitionNode() const {
  const auto definitions = GetChildrenOfKind<KVxCachedGraphicsSketchNode>();
  return definitions.empty() ? nullptr : definitions.front();
}
