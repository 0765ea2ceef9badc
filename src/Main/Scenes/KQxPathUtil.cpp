/*
 * Converts between the ways of naming a place in an assembly: occurrences as instances or as
 * identifiers, scene paths, browser paths, and the cache paths of the light-weight scene. The
 * conversions walk a path from the top and look up each step below the node found for the step
 * before, mostly by node id and node type. They report success as a bool and write to a path given
 * by the caller, which may hold a partly built result after false. The service class in the
 * anonymous namespace wraps them and returns paths instead.
 */
#include "src/Main/Scenes/KQxPathUtil.h"

#include "host/Browser/QLxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KQxCachedGraphicsMeshNodes.h"
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/Cached/ZJxCachedGraphicsPatternNodes.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"
#include "host/Scene/Cached/GJxCachedGraphicsSketchDisplayListNode.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/Components/KqSmPathUtil.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Scene/Components/VYxPartNodeUtil.h"

namespace {

// Tells which nodes of a scene path the browser path has to step through. The conversion to a
// browser path skips the others, a body node for instance, except for an annotation at the end.
bool HasBrowserEntry(const GJxSceneNode& node) {
  using enum GJxSceneNode::ENodeType;
  constexpr GJxSceneNode::ENodeType kTypes[] = {
      kPatternNode, kPatternElementNode, kWorkpointNode, kWorkplaneNode, kWorkaxisNode, kUCSNode, kSketchNode};
  return node.IsPJDxInstancing() || std::ranges::count(kTypes, node.NodeType()) > 0;
}

/// The entry of `object` at or below the children of `path`, without going into another occurrence. It may lie in a
/// folder, or under the feature that consumes it.
QLxAbsPath FindBelow(const QLxAbsPath& path, const ZObRefBase& object) {
  // The children themselves are compared before any of them is entered, so a match at this level
  // wins over one deeper inside an earlier child.
  const QLxAbsPaths children = QLxBrowserUtil::GetBrowserChildrenPaths(path);
  for (const QLxAbsPath& child : children) {
    if (child.Entry()->Subject() == object) return child;
  }
  for (const QLxAbsPath& child : children) {
    // An instance can still be the match in the loop above, but the search does not enter it: the
    // same object may also be shown under another occurrence, and that would be the wrong entry.
    if (child.Entry()->Subject().IsKindOf<WNxComponentInstance>()) continue;
    if (QLxAbsPath found = FindBelow(child, object); !found.IsEmpty()) return found;
  }
  return {};
}

/// The node at or below `parent` that a light-weight node stands for, or null.
ZObRef<GJxSceneNode> RealCounterpart(const ZObRef<GJxSceneNode>& parent, const GJxSceneNode& cached) {
  // An instance places a single node, so its component is taken without comparing ids. This test
  // comes first because the later ones look the node up by id. A null parent fails every cast and
  // gives null.
  if (const auto instance = ZObRef<GJxInstanceNode>::DynamicCast(parent)) return instance->InstancedNode();
  const auto component = ZObRef<KQxComponentNode>::DynamicCast(parent);
  if (component && cached.NodeType() == GJxSceneNode::kBodyNode) return component->GetBodyNode(cached.GetNodeId());
  const auto group = ZObRef<GJxGroupNode>::DynamicCast(parent);
  return group ? group->FindChildNode(cached.GetNodeId(), cached.NodeType()) : nullptr;
}

/// Whether the light-weight scene keeps a copy of a node of this kind, drawn as it was.
bool IsGeometryKind(GJxSceneNode::ENodeType type) {
  using enum GJxSceneNode::ENodeType;
  return type == kWorkpointNode || type == kWorkaxisNode || type == kWorkplaneNode || type == kSketch3dNode;
}

/// Converts the rest of a cache path from the cached node of a sketch at `index`, below the real node `top`: the
/// blocks placed in the sketch and their definitions, down to the node that draws what the sketch showed, which has
/// no real counterpart.
bool SketchTail(const GJxScenePath& cachePath, size_t index, const ZObRef<GJxSceneNode>& holder,
                GJxScenePath& realPath) {
  // For cached nodes sketch, block 5, definition 8 and display list, the real path gets the
  // sketch, block 5 and definition 8, and the result is true. A missing sketch or block gives
  // false, with the nodes found before it left in `realPath`.
  const auto group = ZObRef<GJxGroupNode>::DynamicCast(holder);
  const auto sketch = group ? ZObRef<KVxSketchNode>::DynamicCast(
                                  group->FindChildNode(cachePath[index]->GetNodeId(), GJxSceneNode::kSketchNode))
                            : nullptr;
  if (!sketch) return false;
  ZObRef<GJxSceneNode> top = sketch;
  realPath.Push(top);
  for (++index; index < cachePath.Size(); ++index) {
    const auto& cached = cachePath[index];
    if (cached.IsKindOf<KVxCachedGraphicsSketchRigidInstanceNode>()) {
      const auto parent = ZObRef<KVxSketchNode>::DynamicCast(top);
      if (!parent) return false;
      const auto blocks = parent->GetChildrenOfKind<KVxRigidSetInstanceNode>();
      const auto found = std::ranges::find(blocks, cached->GetNodeId(), &KVxRigidSetInstanceNode::GetNodeId);
      if (found == blocks.end()) return false;
      realPath.Push(top = *found);
    } else if (cached.IsKindOf<KVxCachedGraphicsSketchNode>()) {
      const auto block = ZObRef<KVxRigidSetInstanceNode>::DynamicCast(top);
      const auto definition = block ? ZObRef<KVxSketchNode>::DynamicCast(block->InstancedNode()) : nullptr;
      // A definition with another id is not appended and `top` stays at the block. A further block
      // below it then fails the cast to a sketch and ends the conversion with false.
      if (definition && definition->GetNodeId() == cached->GetNodeId()) realPath.Push(top = definition);
    } else {
      // Any other kind of node ends the walk here, and whatever follows it is not looked at.
      return cached.IsKindOf<GJxCachedGraphicsSketchDisplayListNode>();
    }
  }
  return true;
}

/// Whether a path is of no use without the real counterpart of this light-weight node.
bool NeedsCounterpart(const GJxSceneNode& cached) {
  using enum GJxSceneNode::ENodeType;
  constexpr GJxSceneNode::ENodeType kTypes[] = {kPartNode,      kAssemblyNode, kBodyNode,
                                                kWorkpointNode, kWorkaxisNode, kWorkplaneNode,
                                                kSketchNode,    kSketch3dNode, kRigidSetInstanceNode};
  return std::ranges::count(kTypes, cached.NodeType()) > 0;
}

/// Appends the child of `holder` of the kind `Cached` that stands for `real`, by node id and node type, if any.
template <class Cached>
void PushCachedChild(const GJxGroupNode& holder, const GJxSceneNode& real, GJxScenePath& cachePath) {
  // A missing child is not reported: the path stays as it was, and the caller goes on from the
  // same top node.
  if (const auto cached = ZObRef<Cached>::DynamicCast(holder.FindChildNode(real.GetNodeId(), real.NodeType())))
    cachePath.Push(cached);
}

/// Appends the cached copy of a mesh folder, feature or body when the path has come to the cached node that holds it.
/// A mesh that the path reaches otherwise, such as a body shown outside its feature, is passed over.
template <class Holder, class Cached>
void PushCachedMeshNode(const GJxSceneNode& real, GJxScenePath& cachePath) {
  if (const auto holder = ZObRef<Holder>::DynamicCast(cachePath.Top()))
    PushCachedChild<Cached>(*holder, real, cachePath);
}

// Turns a failed conversion into an empty path, so that a partly built one does not reach the
// caller.
class KQxOZxAssemblyPathUtil : public ZObStaticInterface<OZxAssemblyPathUtil> {
 public:
  GJxScenePath ToScenePath(const WNxOccurrencePath& occurrence) const override {
    GJxScenePath path;
    return KQxPathUtil::PathToPath(occurrence, path, KQxPathUtil::Start::kAtAssembly) ? path : GJxScenePath();
  }

  GJxScenePath ToScenePath(const QLxAbsPath& browserPath) const override {
    const ZPxSceneDoc* const doc = browserPath.IsValid() ? ZPxSceneDoc::Of(browserPath.RelPath().front()) : nullptr;
    if (!doc) return {};
    const WNxOccurrencePath occurrence = ToOccurrencePath(browserPath);
    // Without an instance among the browser entries the object belongs to the document's own
    // component, so the path starts at the scene root.
    GJxScenePath path = occurrence.empty() ? GJxScenePath{doc->GetSceneRoot()} : ToScenePath(occurrence);
    const auto component = ZObRef<KQxComponentNode>::DynamicCast(path.Top());
    // Goes from the last entry upwards and takes the first object that has a node in the
    // component. An entry without a scene node thus gives way to its parents, and in the end to
    // the component's path alone.
    for (QLxAbsPath rest = browserPath; component && !rest.IsEmpty(); rest.Pop()) {
      const auto object = ZObRef<WNxNode>::DynamicCast(rest.Entry()->Subject());
      // Node ids are looked up within this component, so an object owned by another one could
      // match an unrelated node.
      if (!object || object->GetOwner() != component->GetLogicalComponent()) continue;
      if (const GJxScenePath below = component->GetNodeScenePath(object->GetNodeId()); !below.IsEmpty())
        return path + below;
    }
    return path;
  }

  WNxOccurrencePath ToOccurrencePath(const GJxScenePath& path) const override {
    WNxOccurrencePath occurrence;
    return KQxPathUtil::PathToPath(path, occurrence) ? occurrence : WNxOccurrencePath();
  }

  WNxOccurrencePath ToOccurrencePath(const QLxAbsPath& path) const override {
    WNxOccurrencePath occurrence;
    for (const auto& entry : path.RelPath()) {
      if (!entry) return {};
      // Entries that are not instances, such as folders and features, add nothing: folder,
      // instance A, feature gives just A.
      if (const auto instance = ZObRef<WNxComponentInstance>::DynamicCast(entry->Subject()))
        occurrence.push_back(instance);
    }
    return occurrence;
  }

  QLxAbsPath ToBrowserPath(const GJxScenePath& path) const override {
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(path.Root());
    QLxAbsPath browserPath;
    return doc && KQxPathUtil::PathToPath(*doc, path, browserPath) ? browserPath : QLxAbsPath();
  }

  QLxAbsPath ToBrowserPath(const WNxOccurrencePath& path) const override { return ToBrowserPath(ToScenePath(path)); }
};

KQxOZxAssemblyPathUtil service;

}  // namespace

bool KQxPathUtil::IsCachePath(const GJxScenePath& path) {
  // That scene starts with an instance node and the component node that it places, maybe under the real root.
  const auto isCached = [&](size_t index) { return index < path.Size() && path[index] && path[index]->IsCachedNode(); };
  const auto startsAt = [&](size_t index) {
    // An instance node that places a component of the assembly also counts as a GJxInstanceNode,
    // so it is ruled out here. A path that begins further down the light-weight scene is therefore
    // not taken for a whole one.
    return isCached(index) && path[index].IsKindOf<GJxInstanceNode>() && !path[index]->IsPJDxInstancing() &&
           isCached(index + 1);
  };
  return startsAt(0) || startsAt(1);
}

bool KQxPathUtil::CachePathToRealPath(const GJxScenePath& cachePath, GJxScenePath& realPath) {
  if (cachePath.IsEmpty()) return true;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(cachePath.Root());
  if (!doc || !cachePath.IsValid() || !IsCachePath(cachePath)) return false;

  // Without the real root in the cache path, the search still starts at the scene root, but the
  // root is left out of the result. The real path is then relative in the same way as the cache
  // path. With the root at 0, the two cached nodes are at 1 and 2 and the conversion begins at 3;
  // without it they are at 0 and 1, and it begins at 2.
  const bool hasRealRoot = cachePath.Root().IsKindOf<ZJxAssmNode>();
  ZObRef<GJxSceneNode> top = hasRealRoot ? cachePath.Root() : ZObRef<GJxSceneNode>(doc->GetSceneRoot());
  if (hasRealRoot) realPath.Push(top);

  // The light-weight scene has two nodes in place of the root.
  for (size_t index = cachePath.Root()->IsCachedNode() ? 2 : 3; index < cachePath.Size(); ++index) {
    if (cachePath[index].IsKindOf<KVxCachedGraphicsSketchNode>()) return SketchTail(cachePath, index, top, realPath);
    const auto real = RealCounterpart(top, *cachePath[index]);
    // A cached node that has no counterpart and does not need one is dropped. `top` stays where it
    // is, so the next node is looked for below the same parent.
    if (!real && NeedsCounterpart(*cachePath[index])) return false;
    if (real) realPath.Push(top = real);
  }
  return true;
}

bool KQxPathUtil::PathToPath(const WNxOccurrencePath& occurrence, GJxScenePath& path, Start start) {
  if (occurrence.empty()) return false;
  if (start == Start::kAtAssembly) {
    if (!occurrence.front()) return false;
    // When the owner has no scene node the path just starts with the first instance; this is not a
    // failure.
    if (const auto assembly = SceneOf<ZJxAssmNode>(occurrence.GetOwner())) path.Push(assembly);
  }
  for (const auto& instance : occurrence) {
    const auto node = SceneOf<ZJxComponentInstanceNode>(instance);
    // What was appended for the earlier instances stays in `path`, so the caller has to discard it
    // after false.
    if (!node) return false;
    path.Append(node->RelativePath());
    if (node->InstancedNode()) path.Push(node->InstancedNode());
  }
  return true;
}

bool KQxPathUtil::PathToPath(const GJxScenePath& path, WNxOccurrencePath& occurrence) {
  for (const auto& node : path) {
    // Tested before the null check, so that an unresolved reference fails the conversion and does
    // not shorten the occurrence unnoticed.
    if (node.IsTargetUnresolved()) return false;
    if (!node || !node->IsPJDxInstancing()) continue;
    // A cached instance outlives its document, so it keeps its instance apart from a logical object.
    const auto cached = ZObRef<ZJxCachedGraphicsInstanceNode>::DynamicCast(node);
    if (const auto instance =
            cached ? cached->GetPJDxInstance() : ZObRef<WNxComponentInstance>::DynamicCast(node->Logical()))
      occurrence.push_back(instance);
  }
  // A path without instances, such as one to the root alone, also gives false.
  return !occurrence.empty();
}

bool KQxPathUtil::PathToPath(const GJxScenePath& path, WNxPassiveOccPath& occurrence) {
  // The identifiers are appended even when the path turns out invalid. Unlike the overload above,
  // a valid path without instances gives true and adds nothing.
  for (const uint32_t id : KqSmPathUtil::PathToPath(path)) occurrence.push_back(id);
  return path.IsValid();
}

bool KQxPathUtil::PathToPath(const WNxPassiveOccPath& occurrence, const ZObRef<ZJxAssmNode>& assembly,
                             GJxScenePath& path, Start start, End end) {
  if (occurrence.empty() || !assembly) return false;
  path = assembly->GetInstanceScenePath(occurrence, end == End::kAtComponent);
  // A path that ends early holds fewer identifiers than were asked for: if only the 3 of the
  // occurrence 3, 7 is found, 1 is less than 2 and the result is false. `path` has been replaced
  // by then.
  if (KqSmPathUtil::PathToPath(path).size() < occurrence.size()) return false;
  if (start == Start::kBelowAssembly) path.MakeRelativeTo(assembly);
  return true;
}

bool KQxPathUtil::PathToPath(const WNxPassiveOccPath& occurrence, uint32_t nodeId, const ZObRef<ZJxAssmNode>& assembly,
                             GJxScenePath& path, Start start) {
  // Either part may be missing, but not both: an empty occurrence needs a node id.
  if (!assembly || (occurrence.empty() && nodeId == WNxNode::kNoNodeId)) return false;
  path = assembly->GetInstanceScenePath(occurrence, true);
  const auto component = ZObRef<KQxComponentNode>::DynamicCast(path.Top());
  // The identifiers have to agree one by one here, because the node id means something only in
  // exactly that component. On failure the path is cleared, which the overload above does not do.
  if (!component || KqSmPathUtil::PathToPath(path) != occurrence) {
    path.Clear();
    return false;
  }
  // True says that the component was found. If it has no path for the node id, `path` ends at the
  // component.
  path.Append(component->GetNodeScenePath(nodeId));
  if (start == Start::kBelowAssembly) path.MakeRelativeTo(assembly);
  return true;
}

bool KQxPathUtil::PathToPath(const ZPxSceneDoc& doc, const GJxScenePath& path, QLxAbsPath& browserPath) {
  browserPath = doc.GetDefaultArrangement()->RootPath();
  for (const auto& node : path.WithoutRoot()) {
    if (!node) return false;
    // Annotations nest in the scene otherwise than in the browser: only the last is looked for.
    const bool isAnnotation = node->NodeType() == GJxSceneNode::kAnnotationNode && node == path.Top();
    if (!isAnnotation && !HasBrowserEntry(*node)) continue;
    // Each search starts at the entry found last, so the nodes kept from the scene path have to be
    // nested in the same order in the browser. One that is not found fails the whole path and
    // leaves it empty.
    browserPath = FindBelow(browserPath, node->Logical());
    if (browserPath.IsEmpty()) return false;
  }
  return true;
}

void KQxPathUtil::AppendRoot(const ZPxSceneDoc& doc, GJxScenePath& path) {
  path.Push(doc.GetSceneRoot());
  // When the root is not a part node, the cast passes null on.
  VYxPartNodeUtil::AddSceneSpecificPathElements(ZObRef<VYxPartNode>::DynamicCast(path.Top()), path);
}

bool KQxPathUtil::RealPathToCachePath(const GJxScenePath& realPath, GJxScenePath& cachePath, bool single) {
  // With `single`, a path of one node is accepted; otherwise at least two are needed.
  if (realPath.Size() < (single ? 1u : 2u) || !realPath.Root()) return false;
  ZObRef<ZJxAssmNode> assembly = ZObRef<ZJxAssmNode>::DynamicCast(realPath.Root());
  const bool startsAtAssembly = bool(assembly);
  // A path may also start below the assembly. The assembly then comes from the document and is
  // used for the lookup, but is not put on the cache path.
  if (!assembly) {
    const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(realPath.Root());
    assembly = doc ? ZObRef<ZJxAssmNode>::DynamicCast(doc->GetSceneRoot()) : nullptr;
    if (!assembly) return false;
  }
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(assembly);
  if (!doc || !doc->IsLWResolvedState()) return false;
  if (startsAtAssembly) cachePath.Push(assembly);

  const auto cachedRoot = KqSmCachedGraphicsUtil::GetCachedGraphicsSceneRoot(doc);
  const auto rootComponent =
      cachedRoot ? ZObRef<ZJxCachedGraphicsComponentNode>::DynamicCast(cachedRoot->InstancedNode()) : nullptr;
  if (!rootComponent) return false;
  cachePath.Push(cachedRoot);
  cachePath.Push(rootComponent);

  // Assembly, instance 4, its component and body 9 become assembly, cached root, root component,
  // cached instance 4, its cached component and cached body 9. The assembly is already on the
  // path, so the loop starts behind it.
  for (size_t index = startsAtAssembly ? 1 : 0; index < realPath.Size(); ++index) {
    const auto& real = realPath[index];
    const auto top = ZObRef<GJxGroupNode>::DynamicCast(cachePath.Top());
    if (const auto instance = ZObRef<ZJxComponentInstanceNode>::DynamicCast(real)) {
      if (!top) continue;
      const auto cached = top->GetChildrenOfKind<ZJxCachedGraphicsInstanceNode>();
      const auto found = std::ranges::find(cached, instance->GetId(), &ZJxCachedGraphicsInstanceNode::GetId);
      if (found == cached.end()) return false;
      cachePath.Push(*found);
      // A path that ends at an instance ends there in the cache too, without the component.
      if (index + 1 == realPath.Size()) return true;
      // The cached component stands in for the real one that follows; an instance that had no component has none.
      if (!(*found)->InstancedNode()) return false;
      cachePath.Push((*found)->InstancedNode());
      ++index;
    } else if (real.IsKindOf<ZJxComponentPatternNode>()) {
      if (!top) return false;
      // Patterns and their elements go on the path ahead of the instances they hold, because an
      // instance is looked for among the children of the top node.
      PushCachedChild<ZJxCachedGraphicsPatternNode>(*top, *real, cachePath);
    } else if (real.IsKindOf<ZJxComponentPatternElementNode>()) {
      if (!top) return false;
      PushCachedChild<ZJxCachedGraphicsPatternElementNode>(*top, *real, cachePath);
    } else if (const auto body = ZObRef<VYxBodyNode>::DynamicCast(real)) {
      const auto component = ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(cachePath.Top());
      // A body is passed over, not refused, when the path has not come to a cached component.
      if (!component) continue;
      const auto cached = component->FindCachedNode(body->GetNodeId(), GJxSceneNode::kBodyNode, {}, {});
      if (!cached) return false;
      cachePath.Push(cached);
    } else if (real.IsKindOf<GJxMeshGroupNode>()) {
      PushCachedMeshNode<KQxCachedGraphicsComponentNode, KQxCachedGraphicsMeshGroupNode>(*real, cachePath);
    } else if (real.IsKindOf<GJxMeshFeatureNode>()) {
      PushCachedMeshNode<KQxCachedGraphicsMeshGroupNode, KQxCachedGraphicsMeshFeatureNode>(*real, cachePath);
    } else if (real.IsKindOf<GJxMeshBodyNode>()) {
      PushCachedMeshNode<KQxCachedGraphicsMeshFeatureNode, KQxCachedGraphicsMeshBodyNode>(*real, cachePath);
    } else if (real.IsKindOf<KVxSketchNode>()) {
      // The blocks placed in a sketch follow it.
      if (!top) return false;
      const auto cached = top->FindChildNode(real->GetNodeId(), real->NodeType());
      // The id and type alone do not settle the class of the child, and a block that follows needs
      // a cached sketch on top.
      if (!cached.IsKindOf<KVxCachedGraphicsSketchNode>()) return false;
      cachePath.Push(cached);
    } else if (real.IsKindOf<KVxRigidSetInstanceNode>()) {
      // A display list node on top is taken off first, so that the block is looked for from the
      // node beneath it.
      if (cachePath.Top().IsKindOf<GJxCachedGraphicsSceneNode>() &&
          cachePath.Top()->NodeType() == GJxSceneNode::kDisplayListNode)
        cachePath.Pop();
      if (!cachePath.Top().IsKindOf<GJxGroupNode>()) return false;
      GJxScenePath found;
      const auto sketch = ZObRef<KVxCachedGraphicsSketchNode>::DynamicCast(cachePath.Top());
      if (!KqSmCachedGraphicsUtil::FindSketchRigidInstanceNode(real->GetNodeId(), sketch, found) ||
          !found.Top().IsKindOf<KVxCachedGraphicsSketchRigidInstanceNode>())
        return false;
      // Only the last node of the path that was found is appended.
      cachePath.Push(found.Top());
    } else if (real && IsGeometryKind(real->NodeType())) {
      if (!top) return false;
      const auto cached = top->FindChildNode(real->GetNodeId(), real->NodeType());
      if (!cached.IsKindOf<KQxCachedGraphicsGeometrySceneNode>()) return false;
      cachePath.Push(cached);
      // What lies below work geometry is not converted.
      return true;
    } else {
      // A kind without a branch above fails the conversion, so that a shortened path does not pass
      // for the node's own.
      return false;
    }
  }
  return true;
}

bool KQxPathUtil::PathToCachePath(const WNxPassiveOccPath& occurrence, const ZObRef<GJxGroupNode>& sceneRoot,
                                  GJxScenePath& cachePath, bool withSceneRoot) {
  const auto cachedRoot = KqSmCachedGraphicsUtil::GetCachedGraphicsSceneRoot(sceneRoot);
  if (!cachedRoot) return false;
  const auto component = ZObRef<ZJxCachedGraphicsRootComponentNode>::DynamicCast(cachedRoot->InstancedNode());
  if (!component) return false;
  if (withSceneRoot) cachePath.Push(sceneRoot);
  cachePath.Push(cachedRoot);
  // The component is appended by this call, through its last argument, and so is not pushed above.
  return PathToPathCache(occurrence, component, cachePath, true);
}

bool KQxPathUtil::PathToPathCache(const WNxPassiveOccPath& occurrence, const ZObRef<GJxGroupNode>& start,
                                  GJxScenePath& cachePath, bool withStart) {
  // With a start of another kind nothing is appended and the result is still true, so true does
  // not prove that the occurrence was found.
  if (!start.IsKindOf<ZJxCachedGraphicsComponentNode>()) return true;
  if (withStart) cachePath.Push(start);
  ZObRef<GJxGroupNode> group = start;
  for (const uint32_t id : occurrence) {
    if (!FindCacheChildInstance(id, group, cachePath)) return false;
    // The top is now the component that the instance places, or the instance itself if it has
    // none, and the next identifier is looked for below it. An occurrence 3, 7 thus finds 7 inside
    // the component of 3.
    group = ZObRef<GJxGroupNode>::DynamicCast(cachePath.Top());
    if (!group) return false;
  }
  return true;
}

bool KQxPathUtil::FindCacheChildInstance(uint32_t instanceId, const ZObRef<GJxGroupNode>& group, GJxScenePath& path) {
  if (!group) return false;
  for (const auto& child : group->GetChildren()) {
    if (const auto instance = ZObRef<ZJxCachedGraphicsInstanceNode>::DynamicCast(child)) {
      const auto host = instance->GetPJDxInstance();
      // An instance with another id is not entered, since ids below it belong to another
      // component. Other groups are searched: an instance 7 in a pattern adds the pattern, its
      // element, the instance and its component.
      if (!host || host->GetId() != instanceId) continue;
      path.Push(instance);
      if (instance->InstancedNode()) path.Push(instance->InstancedNode());
      return true;
    }
    if (const auto inner = ZObRef<GJxGroupNode>::DynamicCast(child)) {
      path.Push(inner);
      if (FindCacheChildInstance(instanceId, inner, path)) return true;
      // Each failed search removes what it pushed, so one Pop() restores the path before the next
      // child is tried, and false leaves it unchanged.
      path.Pop();
    }
  }
  return false;
}
