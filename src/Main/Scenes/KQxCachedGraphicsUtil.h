#pragma once

#include <string>
#include <vector>

#include "host/Browser/QLxAbsPath.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSelection.h"

class CView;
class GJxCachedGraphicsSceneNode;
class KQxCachedGraphicsComponentNode;
class KQxCachedGraphicsSceneBuilder;
class PJDxRep;
class VYxBodyNode;
class VYxCachedGraphicsBodyNode;
class WNxAssembly;
class WNxComponent;
class WNxComponentInstance;
class WNxNode;
class ZJxAssmNode;
class ZJxCachedGraphicsInstanceNode;
class ZJxCachedGraphicsRootComponentNode;
class ZPxSceneDoc;
struct GJxCacheDebugNode;
struct HBxGUID;

/// What the system does with the light-weight scene of a large assembly, which shows the components from cached
/// graphics until the user works on them: whether a document shows it, dirtying and refreshing it, marking it, adding
/// instances to it, handing occurrences over to their real documents, and turning paths into its own. A null document
/// makes every operation answer false, or null, and do nothing.
namespace KQxCachedGraphicsUtil {

bool IsLWResolvedState(const ZPxSceneDoc* doc);
/// False outside the light-weight state.
bool IsCacheSceneDirty(const ZPxSceneDoc* doc);
/// Tells the occurrence of a non-empty path of a change, and with `refresh` refreshes the scene.
void InvalidateCachedScene(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, bool refresh);
/// Makes anew what has changed and cleans the scene; nothing while refresh is suspended.
void RefreshCachedScene(const ZPxSceneDoc* doc);
/// Process-wide, and false at first.
bool GetSuspendRefresh();
/// Refreshes when the suspension ends. Gives the previous setting.
bool SetSuspendRefresh(bool suspend, const ZPxSceneDoc* doc);

/// When no other window shows the document, takes the light-weight attributes off its scene and destroys its
/// light-weight scene: for the closing of a window, which the library asks to hear of when it loads.
void DestroyCachedGraphicsSceneOnLastViewClose(const ZPxSceneDoc* doc, const CView* closing);

/// Marks a scene as light-weight; always true.
bool CreateCachedGraphicsState(const ZObRef<GJxGroupNode>& group);
/// True when an attribute was added: a node that has one already gets none.
bool CreateLightWeightSceneAttribute(const ZObRef<GJxSceneNode>& node);
/// Hides the path in the light-weight scene. True when the path was added.
bool CreateLightWeightVisibilityAttribute(const ZObRef<GJxSceneNode>& node, const GJxScenePath& path);
/// Takes away the light-weight attributes, and those of edit targets and part roles that reach light-weight nodes.
/// True when the node has an attribute stack.
bool RemoveLightWeightSceneAttributes(const ZObRef<GJxGroupNode>& group);
/// Takes the attributes away and destroys the light-weight scene.
bool RemoveCachedGraphicsState(const ZObRef<GJxGroupNode>& group);

/// The scene builder's answer; false outside the light-weight state.
bool AddCachedInstance(const ZPxSceneDoc* doc, const ZObRef<WNxComponentInstance>& instance);
/// Adds the instance below the root component node; true when there is one.
bool MakeLWGraphics(const ZObRef<GJxGroupNode>& group, const ZObRef<WNxComponentInstance>& instance);
bool ResolveUnresolvedInstancesForLightWeightAssembly(const ZPxSceneDoc* doc);
/// Loads the document behind a cached occurrence and hands its display over to the real nodes. A part that has
/// children is left as it is unless `load`, and then also when it has handed over already.
bool LoadDocAndDeferCachedSceneNodeToReal(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, bool load,
                                          bool refresh);
/// The same for a visible occurrence, and with `below` for each occurrence of a part below it.
bool LoadDocForVisibleOccurrence(const ZPxSceneDoc* doc, const WNxOccurrencePath& occurrence, bool load, bool below);
bool LoadDocForVisibleOccurrence(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, bool load, bool below);
/// Remembers the design view that the user chose for an occurrence.
void CacheUserSelectedDV(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, const std::u16string& name);
void GetCachedGraphicsDebugInfo(const ZPxSceneDoc* doc, std::vector<GJxCacheDebugNode*>& nodes);

/// These find the nodes of the light-weight scene.
ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZObRef<GJxGroupNode>& group);
ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZPxSceneDoc* doc);
ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsInstanceNode(const ZObRef<GJxGroupNode>& group,
                                                                    const PJDxPassiveOccPath& path);
ZObRef<KQxCachedGraphicsComponentNode> GetCachedGraphicsComponentNode(const ZPxSceneDoc* doc,
                                                                      const PJDxPassiveOccPath& path);
ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZPxSceneDoc* doc);
ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& group);
bool HasCachedGraphicsSceneRoot(const ZPxSceneDoc* doc);
bool HasCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& group);
ZObRef<GJxCachedGraphicsSceneNode> GetCachedGraphicsBodyNode(const ZObRef<GJxGroupNode>& group,
                                                             const PJDxPassiveOccPath& path, uint32_t nodeId);
KQxCachedGraphicsSceneBuilder* GetSceneBuilder(const ZObRef<GJxGroupNode>& group);
ZObRef<ZJxCachedGraphicsInstanceNode> GetRootSceneNode(const ZObRef<WNxComponentInstance>& instance);
void GetLeafBodyNodes(const ZObRef<WNxComponentInstance>& instance,
                      std::vector<ZObRef<VYxCachedGraphicsBodyNode>>& bodies);

/// Adds to the light-weight scene, at each occurrence of a part that has them, proxies of the part's point clouds,
/// which the cached graphics do not hold; and when the factory layout client takes an interest in the top component,
/// those of the graphics of its layout templates. True when one was added.
bool LoadFactoryData(const ZPxSceneDoc* doc);
/// The same, for the documents that the top one places. False outside the light-weight state.
bool AddPointCloudsToCachedScene(const ZPxSceneDoc* doc);
/// The same, for the document of `referenced`: only when one of its scan files is of a point-cloud format, and only
/// while it is loaded.
bool AddPointCloudProxysToCachedScene(const ZObRef<PJDxRep>& host, const ZObRef<PJDxRep>& referenced);

/// Adds to the light-weight scene of each assembly that shows the document in a window, at each occurrence of the
/// document, proxies of the add-ins' graphics collections of its scene. The client takes no part in it. True for a
/// document.
bool AddClientFeaturesToCachedScene(const ZPxSceneDoc* doc, const HBxGUID& client);
/// Adds to the light-weight scene of the document the proxies of the graphics collections of each document that it
/// places and in whose component the client takes an interest, under `name` unless that is empty. False outside the
/// light-weight state; else true when a proxy that counts was added.
bool AddClientFeaturesToCachedScene(const ZPxSceneDoc* doc, const HBxGUID& client, std::u16string_view name);
/// The proxies of the graphics collections of the document of `referenced`, one at each of its occurrences in the
/// light-weight scene of `host`. A document that has no occurrence there gets one at the top, which does not count.
/// True when a proxy that counts was added.
bool AddClientFeatureProxysToCachedScene(const ZObRef<PJDxRep>& host, const ZObRef<PJDxRep>& referenced,
                                         const HBxGUID& client);

/// The path that selections and design-view attributes use for a real path: in the light-weight scene when the
/// document shows it, else a copy. A second document other than the path's own also gives a copy.
bool GetScenePath(const ZPxSceneDoc* doc, const GJxScenePath& realPath, GJxScenePath& path,
                  const ZPxSceneDoc* second = nullptr);
/// The same below a scene root that shows a light-weight scene.
bool GetCachedGraphicsScenePath(const ZObRef<GJxGroupNode>& sceneRoot, const GJxScenePath& realPath,
                                GJxScenePath& path);
/// The occurrence of a passive path below an assembly node; true when it is not empty.
bool GetOccurrencePath(const ZObRef<ZJxAssmNode>& assembly, const PJDxPassiveOccPath& path,
                       WNxOccurrencePath& occurrence);
/// Whether what the path ends at lies in the database that its root shows, or in that of the server document.
bool LeafInActiveDatabase(const GJxScenePath& path);
/// The design unit of the document of the path's root; null when there is none.
ZObRef<WNxComponent> GetComponent(const GJxScenePath& path);
/// The document node that the last node of a cache path stands for, in the component of the path's occurrence; the
/// component is null when the occurrence's document is not loaded. True when a node was found.
bool FindNodeFromCachePath(const GJxScenePath& cachePath, ZObRef<WNxComponent>& component, ZObRef<WNxNode>& node);
/// What the selected path of a selection ends at, as a stored target: the node id of its last node in the
/// representation of the path's occurrence. Empty when that representation is not there.
NZxPathedObject GetPassiveNZxObject(const SmartPtr<GJxSelection>& selection, NZx::ObjectTypeEnum type);
/// The same for the document node with the node id, in the representation of the occurrence of the cache path: for a
/// pick of one item among those that the path's last node shows.
NZxPathedObject GetPassiveNZxObject(const GJxScenePath& cachePath, uint32_t nodeId, NZx::ObjectTypeEnum type);
/// The document node that a stored target made by `GetPassiveNZxObject` names, once the document of its
/// representation is loaded; null before, and for any other target.
ZObRef<WNxNode> FindPassiveNode(const NZxPathedObject& target);
/// Looks below the entry of the browser path, and inside the folders there, for the entry of the document node with
/// the node id, and ends the path at it. `inContext` lists the children as the browser shows them at the path. The
/// path is as it was when nothing is found.
bool FindBrowserNodeWithinDoc(QLxAbsPath& path, uint32_t nodeId, bool inContext);
/// The scene root of an assembly's document; null for none.
ZObRef<GJxGroupNode> GetAssemblyScene(const ZObRef<WNxAssembly>& assembly);
/// The override body that an assembly shows along the path, or null.
ZObRef<VYxBodyNode> FindOverrideBodyAlongScenePath(const GJxScenePath& path);

}  // namespace KQxCachedGraphicsUtil
