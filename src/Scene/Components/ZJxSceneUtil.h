#pragma once

#include "host/Scene/GJxScenePath.h"

class GJxDisplayListItem;
class GJxGroupNode;
class KQxComponentNode;
class WNxAssembly;
class WNxComponent;
class WNxComponentInstance;
class WNxComponentPattern;
class WNxComponentPatternElement;
class WNxNode;
class ZJxAssmNode;
class ZJxComponentInstanceNode;
class ZJxComponentPatternElementNode;
class ZJxComponentPatternNode;
class ZPxSceneDoc;

/// From the objects of an assembly to their scene. What is missing gives null, an empty path or false.
namespace ZJxSceneUtil {

/// For other kinds of object there is `SceneOf`.
ZObRef<KQxComponentNode> GetGraphics(const ZObRef<WNxComponent>& component);
ZObRef<ZJxAssmNode> GetGraphics(const ZObRef<WNxAssembly>& assembly);
ZObRef<ZJxComponentInstanceNode> GetGraphics(const ZObRef<WNxComponentInstance>& instance);
ZObRef<ZJxComponentPatternNode> GetGraphics(const ZObRef<WNxComponentPattern>& pattern);
ZObRef<ZJxComponentPatternElementNode> GetGraphics(const ZObRef<WNxComponentPatternElement>& element);

/// These give the object's node, which they make if it has none, along with the pattern nodes above it.
ZObRef<ZJxComponentInstanceNode> MakeGraphics(const ZObRef<WNxComponentInstance>& instance);
ZObRef<ZJxComponentPatternNode> MakeGraphics(const ZObRef<WNxComponentPattern>& pattern);
ZObRef<ZJxComponentPatternElementNode> MakeGraphics(const ZObRef<WNxComponentPatternElement>& element);
/// Where the node of an instance or a pattern belongs: in that of its element, else in that of its assembly.
ZObRef<GJxGroupNode> EnsureParentNode(const ZObRef<WNxNode>& member);

enum class Root : bool { kWithout, kWith };
/// From the node of the owning assembly, or from one of its children.
GJxScenePath GetPathToInstance(const ZObRef<WNxComponentInstance>& instance, Root root);
GJxScenePath GetPathToPattern(const ZObRef<WNxComponentPattern>& pattern, Root root);

/// From the root of an assembly's scene to the node of the component that is being edited in its window; empty for any
/// other kind of document. Without a document, for the active one.
GJxScenePath GetEditTargetScenePath();
GJxScenePath GetEditTargetScenePath(const ZPxSceneDoc* document);
/// The document in whose window this one is being edited, else itself.
ZPxSceneDoc* GetActiveDocument(ZPxSceneDoc* document);
/// Whether the path ends at an instance whose file is missing, or at a pattern of one.
bool IsLastNodeUnresolved(const GJxScenePath& path);

/// Of `bodies`, each a path from the top assembly's scene root to a body node, those that can be seen and picked.
std::vector<GJxScenePath> GetVisibleAndEnabledBodyRefs(std::vector<GJxScenePath> bodies);
/// Shows those of the nodes that are sketches, and their scene nodes where they have them.
void SetAssemblySketchesVisible(const ZObRefVect<WNxNode>& nodes);
void SetDisplayListVisibility(const ZObRef<GJxDisplayListItem>& item, bool visible);

}  // namespace ZJxSceneUtil
