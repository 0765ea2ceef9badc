#pragma once

#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"

class GJxCachedGraphicsSketchDisplayListNode;
class KVxRigidSetInstanceNode;
class KVxSketchNode;
class WNxRigidSetInstance2;

/// A planar sketch in a light-weight scene, as the real scene has it: the node of the sketch holds a display-list node
/// that draws what the sketch showed, and one node for each block placed in it, which holds a node of the block's
/// definition in turn. Each has the node id, the node type and the placement of its real counterpart, and stands for
/// the occurrence of the part node that holds it.

/// Stands for the node of a planar sketch, or of a block's definition where an instance places it.
class KVxCachedGraphicsSketchNode : public KQxCachedGraphicsComponentNode {
  ZOB_CLASS(KVxCachedGraphicsSketchNode, KQxCachedGraphicsComponentNode);

 public:
  /// Mirrors `source` and the blocks placed in it, in the occurrence of `part`.
  KVxCachedGraphicsSketchNode(const KVxSketchNode& source, const KQxCachedGraphicsComponentNode& part);

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }
  /// The node that draws what the sketch showed; null once it is gone.
  ZObRef<GJxCachedGraphicsSketchDisplayListNode> GetDisplayListNode() const;

 private:
  OgmMatrix3d m_matrix;
};

/// Stands for the node of a block placed in a sketch. It holds the cached node of the block's definition.
class KVxCachedGraphicsSketchRigidInstanceNode : public GJxGroupNode {
  ZOB_CLASS(KVxCachedGraphicsSketchRigidInstanceNode, GJxGroupNode);

 public:
  /// Mirrors `source` and the definition that it places, in the occurrence of `part`.
  KVxCachedGraphicsSketchRigidInstanceNode(const KVxRigidSetInstanceNode& source,
                                           const KQxCachedGraphicsComponentNode& part);

  ENodeType NodeType() const override { return kRigidSetInstanceNode; }
  bool IsCachedNode() const override { return true; }
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }

  /// The instance that the node stands for; it tests false once the instance is deleted, or while its document is
  /// not loaded.
  ZObRef<WNxRigidSetInstance2> GetInstance() const;
  /// Whether the instance is deleted: the node then stands for nothing.
  bool IsOrphaned() const { return m_instance.IsTargetDeleted(); }
  /// The cached node of the block's definition; null when it is gone.
  ZObRef<KVxCachedGraphicsSketchNode> GetDefinitionNode() const;

 private:
  OgmMatrix3d m_matrix;
  ZObField<ZObRefBase> m_instance;
  ZOB_FIELDS(m_instance);
};
