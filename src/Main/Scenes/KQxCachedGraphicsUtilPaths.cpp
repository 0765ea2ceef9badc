/*
 * Translates positions between the real scene and its light-weight, cached counterpart, and leads
 * from cache paths on to kernel nodes, stored objects and browser entries. GetScenePath judges
 * from the state of the document whether a real path needs converting and leaves the work to
 * GetCachedGraphicsScenePath. FindNodeFromCachePath and GetPassiveNZxObject first find the
 * representation that a cache path shows, then look up or record a node id against it;
 * FindPassiveNode turns such a record back into a node. No state is kept between calls.
 */
#include "host/Browser/OZxBrowserUtil.h"
#include "host/Browser/QLxEntry.h"
#include "host/Foundation/Selection/NZxObject.h"
#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"

namespace KQxCachedGraphicsUtil {

namespace {

/// Whether the top assembly's own work geometry, sketches and annotations, which the light-weight scene leaves in the
/// real one, end the path.
bool IsOwnedByTopDocument(const GJxScenePath& path) {
  using enum GJxSceneNode::ENodeType;
  constexpr GJxSceneNode::ENodeType kTypes[] = {kSketchNode, kWorkplaneNode, kWorkaxisNode,  kWorkpointNode,
                                                kUCSNode,    kUnderlayNode,  kAnnotationNode};
  // An empty instance path means that no component instance is passed on the way, so the leaf
  // belongs to the top document. A sketch inside a placed part yields at least one id and so does
  // not count.
  return KqSmPathUtil::PathToPath(path).empty() && path.Top() && std::ranges::count(kTypes, path.Top()->NodeType()) > 0;
}

/// The representation that the occurrence of a cache path shows: that of its last instance, or the top document's own.
ZObRef<PJDxRep> RepOfCachePath(const GJxScenePath& cachePath) {
  const ZPxSceneDoc* const doc = cachePath.IsEmpty() ? nullptr : ZPxSceneDoc::Of(cachePath.Root());
  if (!doc) return nullptr;
  const PJDxPassiveOccPath ids = KqSmPathUtil::PathToPath(cachePath);
  // Without ids the path stays in the top document, whose own representation answers. For ids such
  // as {4, 7} it is that of instance 7, reached through instance 4.
  if (ids.empty()) return doc->GetPJDxRep();
  const WNxOccurrencePath occurrence = ids.ActiveOccPath(doc->GetComponent());
  // Ids that yield no active occurrence give null, since back() needs a last element.
  return occurrence.empty() ? nullptr : occurrence.back()->RefdRep();
}

/// The entries that group nodes of their document: the origin and user folders, collectors, feature groups and
/// coordinate systems.
bool MayHoldNodesOfTheDocument(const ZObRef<QLxEntry>& entry) {
  using enum QLxEntryKind;
  constexpr QLxEntryKind kKinds[] = {kOriginFolder, kUserFolder, kCollector, kFeatureGroup, kCoordinateSystem};
  return std::ranges::count(kKinds, OZxBrowserUtil::GetEntryType(entry)) > 0;
}

}  // namespace

// A null doc is replaced by the document of the path's root; if there is none either, the result
// is false. True also covers the cases in which the real path is handed on unchanged, so callers
// must not take it as proof that path holds cached nodes.
bool GetScenePath(const ZPxSceneDoc* doc, const GJxScenePath& realPath, GJxScenePath& path, const ZPxSceneDoc* second) {
  if (realPath.IsEmpty()) {
    path.Clear();
    return true;
  }
  if (!doc) doc = ZPxSceneDoc::Of(realPath.Root());
  if (!doc) return false;
  // A second document that differs from doc rules out the conversion even when doc is in the
  // light-weight state.
  if ((second && second != doc) || !IsLWResolvedState(doc) || IsOwnedByTopDocument(realPath)) {
    path = realPath;
    return true;
  }
  return GetCachedGraphicsScenePath(doc->GetSceneRoot(), realPath, path);
}

bool GetCachedGraphicsScenePath(const ZObRef<GJxGroupNode>& sceneRoot, const GJxScenePath& realPath,
                                GJxScenePath& path) {
  if (realPath.IsEmpty()) {
    path.Clear();
    return true;
  }
  bool converted = false;
  // There is nothing to convert when the root is missing, is cached already or belongs to no
  // document. The path is copied, yet still goes through the extension steps below.
  if (!realPath.Root() || realPath.Root()->IsCachedNode() || !ZPxSceneDoc::Of(realPath.Root())) {
    path = realPath;
    converted = true;
  } else {
    // A real path may start below the scene root.
    GJxScenePath full = realPath.Root() == ZObRefBase(sceneRoot) ? realPath : GJxScenePath{sceneRoot} + realPath;
    GJxScenePath cachePath;
    // A cache path of a single node reaches nothing below its root, so it does not count as a
    // conversion.
    if (KQxPathUtil::RealPathToCachePath(full, cachePath) && cachePath.Size() > 1) {
      path.Clear();
      converted = KQxDesignViewUtil::MakeDVAttributePath(cachePath, path);
    }
  }
  // This comes before the search for a component because that search looks at the top of the path,
  // which would still be the instance.
  if (const auto instance = ZObRef<ZJxCachedGraphicsInstanceNode>::DynamicCast(path.Top());
      instance && instance->InstancedNode())
    path.Push(instance->InstancedNode());
  if (!converted) return false;
  // The cached body is matched by the node id of the real leaf: a leaf with id 42 adds the cached
  // body 42, if there is one. A missing body is no failure; the path then ends at the component.
  const auto component = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(path.Top());
  if (component && realPath.Top()) {
    if (const auto body = component->FindCachedNode(realPath.Top()->GetNodeId(), GJxSceneNode::kBodyNode, {}, {}))
      path.Push(body);
  }
  return true;
}

bool GetOccurrencePath(const ZObRef<ZJxAssmNode>& assembly, const PJDxPassiveOccPath& path,
                       WNxOccurrencePath& occurrence) {
  if (!assembly) return false;
  const GJxScenePath scenePath = assembly->GetInstanceScenePath(path, true);
  if (scenePath.IsValid()) KQxPathUtil::PathToPath(scenePath, occurrence);
  return !occurrence.empty();
}

// Walks from the leaf towards the root, and the first component met decides; components further
// out are not asked. A cached part node met on the way gives false at once, before its
// representation is looked at.
bool LeafInActiveDatabase(const GJxScenePath& path) {
  // The index is tested before it is lowered, so three nodes are visited as 2, 1, 0 and an empty
  // path skips the loop without wrapping the unsigned value.
  for (size_t index = path.Size(); index-- > 0;) {
    const auto& node = path[index];
    if (node.IsKindOf<VYxCachedGraphicsPartNode>()) return false;
    const auto component = ZObRef<ZJxCachedGraphicsComponentNode>::DynamicCast(node);
    if (!component) continue;
    const auto rep = component->GetRep();
    if (!rep) return true;
    const ZObDatabase* const database = ZOb::DatabaseOf(path.Root());
    if (rep->Database() == database) return true;
    // During an in-place edit the component may lie in the database of the server document instead
    // of that of the path's root, and that counts as active too.
    ZPxSceneDoc* const server = QHxDocUtil::GetServerDocument(ZPxSceneDoc::Of(path.Root()));
    return server && rep->Database() == server->GetZObDb();
  }
  return true;
}

ZObRef<WNxComponent> GetComponent(const GJxScenePath& path) {
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(path.Root());
  return doc ? ZObRef<WNxComponent>::DynamicCast(doc->GetDesignUnit()) : nullptr;
}

// Both results are reset first, so an early failure leaves them null. When just the node is
// missing, component is still set although the result is false.
bool FindNodeFromCachePath(const GJxScenePath& cachePath, ZObRef<WNxComponent>& component, ZObRef<WNxNode>& node) {
  component = nullptr;
  node = nullptr;
  const auto rep = cachePath.Top() ? RepOfCachePath(cachePath) : nullptr;
  const ZPxSceneDoc* const owner = rep ? rep->SceneDoc() : nullptr;
  component = owner ? ZObRef<WNxComponent>::DynamicCast(owner->GetDesignUnit()) : nullptr;
  // Node ids are looked up in the document that the last instance refers to, not in that of the
  // path's root, which is what GetComponent answers for.
  if (component) node = component->GetFragment()->GetNode(cachePath.Top()->GetNodeId());
  return bool(node);
}

NZxPathedObject GetPassiveNZxObject(const SmartPtr<GJxSelection>& selection, NZx::ObjectTypeEnum type) {
  // One branch is a temporary, so the conditional yields a temporary as well; binding it to a
  // const reference keeps it alive to the end of the method.
  const GJxScenePath& path = selection ? selection->GetSelectedPath() : GJxScenePath();
  return path.Top() ? GetPassiveNZxObject(path, path.Top()->GetNodeId(), type) : NZxPathedObject();
}

NZxPathedObject GetPassiveNZxObject(const GJxScenePath& cachePath, uint32_t nodeId, NZx::ObjectTypeEnum type) {
  const auto rep = cachePath.Top() ? RepOfCachePath(cachePath) : nullptr;
  if (!rep) return {};
  NZxPath stored(rep->Database());
  const PJDxPassiveOccPath ids = KqSmPathUtil::PathToPath(cachePath);
  // Two databases meet here: the instance ids are recorded against that of the path's root, while
  // the object and its node id belong to that of the representation shown.
  stored.SetInstances(ZOb::DatabaseOf(cachePath.Root()), std::vector<uint32_t>(ids.begin(), ids.end()));
  return {stored, MakeSmart<NZxIntIDObject>(nodeId, rep->Database(), type)};
}

ZObRef<WNxNode> FindPassiveNode(const NZxPathedObject& target) {
  const auto* const numbered = dynamic_cast<const NZxIntIDObject*>(target.Object().Get());
  const ZPxSceneDoc* const doc = numbered ? ZPxSceneDoc::Of(numbered->Referent()) : nullptr;
  const auto component = doc ? ZObRef<WNxComponent>::DynamicCast(doc->GetDesignUnit()) : nullptr;
  // A component exists only if the cast to a numbered object succeeded, so numbered cannot be null
  // here.
  return component ? component->GetFragment()->GetNode(numbered->Id(), true) : nullptr;
}

// The path is both the start and the result. On success it ends at the entry found; on failure
// each step has been popped again, so the caller gets back the path it passed in. The search is
// depth first and enters just those entries that may group nodes of the same document.
bool FindBrowserNodeWithinDoc(QLxAbsPath& path, uint32_t nodeId, bool inContext) {
  const auto entry = path.Entry();
  if (!entry) return false;
  const QLxEntries children = inContext ? entry->Children(QLxContext(path)) : entry->Children();
  for (const auto& child : children) {
    if (!child) continue;
    path = path.Child(child);
    const auto node = ZObRef<WNxNode>::DynamicCast(child->Subject());
    if (node && node->GetNodeId() == nodeId) return true;
    if (MayHoldNodesOfTheDocument(child) && FindBrowserNodeWithinDoc(path, nodeId, inContext)) return true;
    path.Pop();
  }
  return false;
}

ZObRef<GJxGroupNode> GetAssemblyScene(const ZObRef<WNxAssembly>& assembly) {
  const ZPxSceneDoc* const doc = assembly ? ZPxSceneDoc::Of(assembly) : nullptr;
  return doc && doc->GetDocumentType() == OZxDocument::kAssembly ? doc->GetSceneRoot() : nullptr;
}

// Assemblies are visited from the root downwards, so an override held by an outer assembly is met
// before one held further in.
ZObRef<VYxBodyNode> FindOverrideBodyAlongScenePath(const GJxScenePath& path) {
  if (!path.IsValid() || path.IsEmpty()) return nullptr;
  for (const auto& node : path) {
    const auto assembly = ZObRef<ZJxAssmNode>::DynamicCast(node);
    if (!assembly || !assembly->GetAttributeStack()) continue;
    GJxScenePath relative = path;
    // Override targets are compared relative to the assembly that holds the attribute, so the part
    // of the path above it must go first.
    relative.MakeRelativeTo(assembly);
    for (const auto& attribute : assembly->GetAttributeStack()->FindAll<ZJxNodeOverrideAttribute>()) {
      const WNxOccurrence& occurrence = attribute->GetPJDxOccurrence();
      // An attribute without an occurrence is not filtered here and is judged by its target path
      // alone.
      if (occurrence && KqSmPathUtil::PathToPath(relative) != occurrence.GetPassivePath()) continue;
      const GJxScenePath& target = attribute->GetOccurrencePath();
      if (target.IsEmpty() || !target.IsValid()) continue;
      const auto body = ZObRef<VYxBodyNode>::DynamicCast(attribute->GetOverrideNode());
      if (target == relative) {
        if (body && !body->IsModelerBodyNull()) return body;
        continue;
      }
      // Pattern nodes are left out for a second comparison: a target of A, pattern, element, B
      // becomes A, B and so matches a path that names no pattern.
      GJxScenePath plain;
      for (const auto& step : target) {
        if (!step.IsKindOf<ZJxComponentPatternNode>() && !step.IsKindOf<ZJxComponentPatternElementNode>())
          plain.Push(step);
      }
      if (plain == relative) return body;
    }
  }
  return nullptr;
}

}  // namespace KQxCachedGraphicsUtil
