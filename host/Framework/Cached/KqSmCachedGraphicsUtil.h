#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxScenePath.h"

class GJxCachedGraphicsSceneNode;
class KQxCachedGraphicsComponentNode;
class KQxCachedGraphicsSceneBuilder;
class KVxCachedGraphicsSketchNode;
class VYxCachedGraphicsBodyNode;
class ZJxCachedGraphicsInstanceNode;
class ZJxCachedGraphicsRootComponentNode;
class ZPxSceneDoc;

/// Makes and finds the light-weight scene of an assembly. It hangs below the document's scene root: a cached scene
/// root, which places the root component node, and below that the cached instances and components, one for each
/// occurrence, matched to the real ones by the identifiers of their instances.
namespace KqSmCachedGraphicsUtil {

/// Puts the document in the light-weight state and makes its light-weight scene from the real one, in place of any it
/// had. Null for a document without an assembly.
ZObRef<ZJxCachedGraphicsInstanceNode> CreateCachedGraphicsScene(ZPxSceneDoc& document);

/// Null when there is none.
ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZPxSceneDoc* document);
ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& sceneRoot);
bool HasCachedGraphicsSceneRoot(const ZPxSceneDoc* document);
bool HasCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& sceneRoot);
ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZPxSceneDoc* document);
ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZObRef<GJxGroupNode>& sceneRoot);
/// Null without a root component node.
KQxCachedGraphicsSceneBuilder* GetSceneBuilder(const ZObRef<GJxGroupNode>& sceneRoot);

/// The cached instance node of an occurrence below the scene root; null for an empty path or one that leads nowhere.
ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsInstanceNode(const ZObRef<GJxGroupNode>& sceneRoot,
                                                                    const PJDxPassiveOccPath& path);
/// The cached component node of an occurrence; for an empty path, the root component node.
ZObRef<KQxCachedGraphicsComponentNode> GetCachedGraphicsComponentNode(const ZPxSceneDoc* document,
                                                                      const PJDxPassiveOccPath& path);
/// The cached node of the body with the node id in the component of an occurrence, or with no node id (0) its first
/// body, which stands for the whole occurrence; null when there is none.
ZObRef<GJxCachedGraphicsSceneNode> GetCachedGraphicsBodyNode(const ZObRef<GJxGroupNode>& sceneRoot,
                                                             const PJDxPassiveOccPath& path, uint32_t nodeId);

/// The cached instance node of an instance at the top of the light-weight scene of its assembly's document; null when
/// that document shows none.
ZObRef<ZJxCachedGraphicsInstanceNode> GetRootSceneNode(const ZObRef<WNxComponentInstance>& instance);
/// Appends the cached nodes of the bodies of every part that the instance places, at any depth, in the order of the
/// light-weight scene.
void GetLeafBodyNodes(const ZObRef<WNxComponentInstance>& instance,
                      std::vector<ZObRef<VYxCachedGraphicsBodyNode>>& bodies);

/// Appends to `path` the cached node of the block with the node id placed in `sketch`, or placed in a block placed
/// there, after the nodes that lead to it from `sketch` (each block's node and its definition's). False, leaving the
/// path as it was, when there is none.
bool FindSketchRigidInstanceNode(uint32_t nodeId, const ZObRef<KVxCachedGraphicsSketchNode>& sketch,
                                 GJxScenePath& path);
/// Deletes the cached nodes of blocks, in the sketches that `component` holds, whose instances are deleted. True when
/// it deleted one.
bool DeleteOrphanedSketchInstanceNodes(const ZObRef<KQxCachedGraphicsComponentNode>& component);

}  // namespace KqSmCachedGraphicsUtil
