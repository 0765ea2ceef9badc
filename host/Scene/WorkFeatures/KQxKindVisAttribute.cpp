/*
 * Decides which node on a scene path a kind attribute acts on. Each `DEFINE_KIND` line gives a
 * class its `Governs` test. `TargetDepth` first needs the attribute to be in force and the base
 * class to find a target, then walks the path from the holder to the first node that passes the
 * test. The attribute for sketch dimensions is never in force that way and is read through
 * `HidesDimensionsOn`.
 */
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegment.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"

ZOB_DEFINE(KQxKindVisAttribute);
ZOB_DEFINE(KQxWorkGeometryAttribute);

namespace {

using enum GJxSceneNode::ENodeType;
using enum KQxWorkGeometryNode::EOwner;

// The UCS flag outranks the base flag in `SecondaryNodeType`, so a node with both falls to the UCS
// attributes, not to the origin ones.
bool IsWorkFeature(const GJxSceneNode& node, GJxSceneNode::ENodeType type, KQxWorkGeometryNode::EOwner owner) {
  const auto* const feature = ZObDynamicCast<KQxWorkGeometryNode>(&node);
  return feature && feature->NodeType() == type && feature->SecondaryNodeType() == owner;
}

bool IsSurfaceBody(const GJxSceneNode& node) {
  const auto* const body = ZObDynamicCast<VYxBodyNode>(&node);
  return body && body->GetType() == WNxBody::Type::kSurface;
}

/// Annotations lie in a layer above this one.
bool IsAnnotationView(const GJxSceneNode& node) { return node.GetMeta().GetName() == "KQx3daViewNode"; }

}  // namespace

// `test` expands inside the member function, so it can use `node` and the attribute's own members,
// as the last kind does with `Segment()` to govern only views from another database.
#define DEFINE_KIND(Class, test) \
  ZOB_DEFINE(Class);             \
  bool Class::Governs(const GJxSceneNode& node) const { return test; }

DEFINE_KIND(KQxWorkPlaneAttribute, IsWorkFeature(node, kWorkplaneNode, kOfUser))
DEFINE_KIND(KQxWorkAxisAttribute, IsWorkFeature(node, kWorkaxisNode, kOfUser))
DEFINE_KIND(KQxWorkPointAttribute, IsWorkFeature(node, kWorkpointNode, kOfUser))
DEFINE_KIND(KQxOriginWorkPlaneAttribute, IsWorkFeature(node, kWorkplaneNode, kOfOrigin))
DEFINE_KIND(KQxOriginWorkAxisAttribute, IsWorkFeature(node, kWorkaxisNode, kOfOrigin))
DEFINE_KIND(KQxOriginWorkPointAttribute, IsWorkFeature(node, kWorkpointNode, kOfOrigin))
DEFINE_KIND(KQxUCSWorkPlaneAttribute, IsWorkFeature(node, kWorkplaneNode, kOfUCS))
DEFINE_KIND(KQxUCSWorkAxisAttribute, IsWorkFeature(node, kWorkaxisNode, kOfUCS))
DEFINE_KIND(KQxUCSWorkPointAttribute, IsWorkFeature(node, kWorkpointNode, kOfUCS))
DEFINE_KIND(KQxUCSAttribute, node.Logical().IsKindOf<WNxUCS>())
DEFINE_KIND(KQxSketchNodeVisAttribute, node.NodeType() == kSketchNode)
DEFINE_KIND(KQxSketch3dNodeVisAttribute, node.NodeType() == kSketch3dNode)
DEFINE_KIND(KQxSketchDimsVisAttribute, node.NodeType() == kSketchNode || node.NodeType() == kSketch3dNode)
DEFINE_KIND(KQxCnstrSurfaceVisAttribute, IsSurfaceBody(node))
DEFINE_KIND(KQx3dAnnoNodeVisAttribute, IsAnnotationView(node))
DEFINE_KIND(KQx3dCompAnnoNodeVisAttribute, IsAnnotationView(node) && ZOb::DatabaseOf(&node) != Segment().Database())

size_t KQxKindVisAttribute::TargetDepth(const GJxScenePath& path, size_t holder) const {
  if (!IsInForce() || GJxSceneVisibilityAttr::TargetDepth(path, holder) == 0) return 0;
  for (size_t i = holder; i < path.Size(); ++i) {
    // A depth is one more than the index, which leaves 0 for no target: a first match at `path[2]`
    // gives 3. The holder itself is tested too, and null entries are skipped.
    if (path[i] && Governs(*path[i])) return i + 1;
  }
  return 0;
}

bool KQxSketchDimsVisAttribute::HidesDimensionsOn(const GJxScenePath& path) {
  const auto attribute = path.Root() ? path.Root()->FindAttribute<KQxSketchDimsVisAttribute>() : nullptr;
  // The base version is named because the override would give 0 here, as `IsInForce` is false for
  // this class.
  return attribute && !attribute->IsVisible() && attribute->GJxSceneVisibilityAttr::TargetDepth(path, 0) != 0;
}
