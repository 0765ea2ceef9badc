/*
 * Copies the modeller bodies and the kind of a real body node at construction, then builds its
 * display list from these copies alone.
 */
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/Components/VYxBodyNode.h"

ZOB_DEFINE_TRANSIENT(VYxCachedGraphicsBodyNode);

VYxCachedGraphicsBodyNode::VYxCachedGraphicsBodyNode(const VYxBodyNode& source)
    : m_shapes(source.GetModelerBodies()),
      m_type(source.GetType()),
      m_use(source.GetUse()),
      m_multiBody(source.IsMultiBody()) {
  SetNodeId(source.GetNodeId());
}

void VYxCachedGraphicsBodyNode::BuildDisplayList(GJxDisplayList& list) {
  // The cast is unchecked: the list has to be a body display list.
  auto& bodies = static_cast<GJxBodyDisplayList&>(list);
  bodies.ClearAll();
  for (const OQxBODY& shape : m_shapes) bodies.AddBody(shape);
}
