/*
 * Copies the mesh part of a real scene into cached nodes while the constructors run: a folder node
 * makes its feature nodes, and these make their body nodes. The node ids are taken over, since the
 * later handover to the real scene looks counterparts up by id and type.
 */
#include "host/Framework/Cached/KQxCachedGraphicsMeshNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"

ZOB_DEFINE_TRANSIENT(KQxCachedGraphicsMeshGroupNode);
ZOB_DEFINE_TRANSIENT(KQxCachedGraphicsMeshFeatureNode);
ZOB_DEFINE_TRANSIENT(KQxCachedGraphicsMeshBodyNode);

KQxCachedGraphicsMeshGroupNode::KQxCachedGraphicsMeshGroupNode(const GJxMeshGroupNode& source,
                                                               const KQxCachedGraphicsComponentNode& part)
    : KQxCachedGraphicsComponentNode(kMeshGroupNode, part.GetPJDxInstance(), part.GetRep(), part.GetFilePath(),
                                     part.GetRootComponentNode()) {
  SetNodeId(source.GetNodeId());
  // The part is handed down unchanged, so folder and features take instance, representation, file
  // and root from the same node.
  for (const auto& feature : source.GetFeatureNodes())
    AddChild(ZObNew<KQxCachedGraphicsMeshFeatureNode>(ZOb::SegmentOf(this), *feature, part));
}

KQxCachedGraphicsMeshFeatureNode::KQxCachedGraphicsMeshFeatureNode(const GJxMeshFeatureNode& source,
                                                                   const KQxCachedGraphicsComponentNode& part)
    : KQxCachedGraphicsComponentNode(kMeshFeatureNode, part.GetPJDxInstance(), part.GetRep(), part.GetFilePath(),
                                     part.GetRootComponentNode()) {
  SetNodeId(source.GetNodeId());
  for (const auto& child : source.GetBodyNodes()) {
    // Children of the feature that are not mesh bodies get no cached node.
    if (const auto body = ZObRef<GJxMeshBodyNode>::DynamicCast(child))
      AddChild(ZObNew<KQxCachedGraphicsMeshBodyNode>(ZOb::SegmentOf(this), *body));
  }
}

KQxCachedGraphicsMeshBodyNode::KQxCachedGraphicsMeshBodyNode(const GJxMeshBodyNode& source)
    : m_box(source.BoundingBox()) {
  SetNodeId(source.GetNodeId());
}
