#pragma once

#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"

class GJxMeshBodyNode;
class GJxMeshFeatureNode;
class GJxMeshGroupNode;

/// The meshes of a part in a light-weight scene, as the real scene has them: the node of a mesh folder holds those of
/// its features, and they hold those of their bodies. Each has the node id and the node type of the real node, and
/// stands for the occurrence of the part node that holds it.

/// Stands for a mesh folder.
class KQxCachedGraphicsMeshGroupNode : public KQxCachedGraphicsComponentNode {
  ZOB_CLASS(KQxCachedGraphicsMeshGroupNode, KQxCachedGraphicsComponentNode);

 public:
  /// Mirrors `source` and what lies below it, in the occurrence of `part`.
  KQxCachedGraphicsMeshGroupNode(const GJxMeshGroupNode& source, const KQxCachedGraphicsComponentNode& part);
};

/// Stands for a mesh feature.
class KQxCachedGraphicsMeshFeatureNode : public KQxCachedGraphicsComponentNode {
  ZOB_CLASS(KQxCachedGraphicsMeshFeatureNode, KQxCachedGraphicsComponentNode);

 public:
  /// Mirrors `source` and its bodies, in the occurrence of `part`.
  KQxCachedGraphicsMeshFeatureNode(const GJxMeshFeatureNode& source, const KQxCachedGraphicsComponentNode& part);
};

/// Stands for a mesh body, whose box it keeps.
class KQxCachedGraphicsMeshBodyNode : public GJxCachedGraphicsSceneNode {
  ZOB_CLASS(KQxCachedGraphicsMeshBodyNode, GJxCachedGraphicsSceneNode);

 public:
  explicit KQxCachedGraphicsMeshBodyNode(const GJxMeshBodyNode& source);

  ENodeType NodeType() const override { return kMeshBodyNode; }
  BBox BoundingBox(const GJxSceneContext* = nullptr) const override { return m_box; }

 private:
  BBox m_box;
};
