#pragma once

#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"

/// What the cached node of a planar sketch draws: copies of the items that the real sketch node showed when this one
/// was made, with their identifiers and proxies, in the sketch's coordinates. It has the node id of the sketch and
/// stands for no real node of its own: once the sketch's document is loaded, the sketch node draws in its place.
class GJxCachedGraphicsSketchDisplayListNode : public GJxCachedGraphicsSceneNode {
  ZOB_CLASS(GJxCachedGraphicsSketchDisplayListNode, GJxCachedGraphicsSceneNode);

 public:
  /// Keeps what `sketch` shows now.
  explicit GJxCachedGraphicsSketchDisplayListNode(const GJxDisplayListNode& sketch);

  ENodeType NodeType() const override { return kDisplayListNode; }

 protected:
  ~GJxCachedGraphicsSketchDisplayListNode() override;

 private:
  void BuildDisplayList(GJxDisplayList& list) override;

  /// Belongs to no list; its items are copied into the node's own list each time that is built.
  ZObRef<GJxDisplayList> m_kept;
};
