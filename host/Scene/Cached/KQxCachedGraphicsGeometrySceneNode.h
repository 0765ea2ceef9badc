#pragma once

#include "host/Scene/Cached/GJxCachedRenderItem.h"
#include "host/Scene/GJxDisplayListNode.h"

/// Stands in a light-weight scene for the node of a sketch or of work geometry. It has the node id, the node type and
/// the placement of the real node, and draws copies of the items that node showed when this one was made, with their
/// identifiers and proxies, so that they can be seen and picked while the real node's document is not loaded.
class KQxCachedGraphicsGeometrySceneNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxCachedGraphicsGeometrySceneNode, GJxDisplayListNode);

 public:
  /// Keeps what `source` shows now.
  explicit KQxCachedGraphicsGeometrySceneNode(const GJxDisplayListNode& source);

  ENodeType NodeType() const override { return m_type; }
  bool IsCachedNode() const override { return true; }
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }

  /// What a pick of one of the node's items met: the item's identifier, the kind of its geometry and that geometry in
  /// the node's coordinates. A point item is of `GJxCachedRenderItem::kPointType`; other items give an empty subject.
  static GJxCachedRenderItem::Subject SubjectOf(const GJxDisplayListItem& item);
  /// The render item of a pick of this node's graphics.
  static GJxCachedRenderItem RenderItemOf(const GJxPickHit& hit);

  /// A copy of what `source` shows now, for `keeper` to keep; it belongs to no list.
  static ZObRef<GJxDisplayList> KeepItems(const GJxDisplayListNode& source, const ZObRefBase& keeper);
  /// Fills `list` anew with copies of the kept items.
  static void CopyKeptItems(const ZObRef<GJxDisplayList>& kept, GJxDisplayList& list);

 protected:
  ~KQxCachedGraphicsGeometrySceneNode() override;

 private:
  void BuildDisplayList(GJxDisplayList& list) override;

  ENodeType m_type;
  OgmMatrix3d m_matrix;
  /// Belongs to no list; its items are copied into the node's own list each time that is built.
  ZObRef<GJxDisplayList> m_kept;
};
