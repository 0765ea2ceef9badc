/*
 * Keeps a copy of a sketch's display list and fills this node's own list from it, with the helpers
 * of KQxCachedGraphicsGeometrySceneNode. The node owns the copy from its construction until its
 * destructor deletes it.
 */
#include "host/Scene/Cached/GJxCachedGraphicsSketchDisplayListNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"

ZOB_DEFINE_TRANSIENT(GJxCachedGraphicsSketchDisplayListNode);

GJxCachedGraphicsSketchDisplayListNode::GJxCachedGraphicsSketchDisplayListNode(const GJxDisplayListNode& sketch)
    : m_kept(KQxCachedGraphicsGeometrySceneNode::KeepItems(sketch, this)) {
  SetNodeId(sketch.GetNodeId());
}

GJxCachedGraphicsSketchDisplayListNode::~GJxCachedGraphicsSketchDisplayListNode() { ZOb::Delete(m_kept); }

void GJxCachedGraphicsSketchDisplayListNode::BuildDisplayList(GJxDisplayList& list) {
  KQxCachedGraphicsGeometrySceneNode::CopyKeptItems(m_kept, list);
}
