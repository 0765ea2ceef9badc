/*
 * Manages the life of the light-weight scene of a document: marking a scene as light-weight,
 * adding instances, refreshing, handing cached nodes over to real ones, and tearing it all down.
 * Many of the methods first ask IsLWResolvedState and then work through the root component node or
 * its scene builder. Refreshing is governed by one flag shared by all documents, which
 * SetSuspendRefresh changes. A handler registered at start-up destroys the cached scene when the
 * last view of its document closes.
 */
#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KQxCachedGraphicsSceneBuilder.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/Documents/CView.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/Cached/GJxCachedGraphicsSceneNode.h"
#include "host/Scene/Cached/GJxLightWeightAttributes.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxLWxPJDxOccCollector.h"

namespace KQxCachedGraphicsUtil {

namespace {

// Held process-wide, on the user-interface thread.
bool g_suspendRefresh = false;

/// Gives the node a stack, in its own segment, when it has none.
GJxAttributeStack& StackOf(GJxSceneNode& node) {
  if (!node.GetAttributeStack()) node.SetAttributeStack(ZObNew<GJxAttributeStack>(ZOb::SegmentOf(&node)));
  return *node.GetAttributeStack();
}

/// Whether one of the attribute's paths runs through a light-weight node.
bool AnyPathHasLWNodes(const GJxOccSpecAttribute& attribute) {
  // Null steps are passed over. One cached node in the main path or in a single exception path is
  // enough for RemoveLightWeightSceneAttributes to drop a part role.
  const auto hasCached = [](const GJxScenePath& path) {
    return std::ranges::any_of(path, [](const auto& node) { return node && node->IsCachedNode(); });
  };
  return hasCached(attribute.GetOccurrencePath()) || std::ranges::any_of(attribute.GetExceptionPaths(), hasCached);
}

// Adapts the handler, which gets the closing view by reference, to the public method, which takes
// a pointer and so can also be called without a closing view.
void DestroyOnLastViewClose(ZPxSceneDoc* doc, const CView& closing) {
  DestroyCachedGraphicsSceneOnLastViewClose(doc, &closing);
}

// A light-weight scene is only for showing, so it goes with the last window.
const bool g_hearsOfClosingViews = (CView::AddClosingHandler(&DestroyOnLastViewClose), true);

}  // namespace

// This is stricter than the document's own flag: with the flag set and a part as the server of an
// in-place edit the answer is false, while with an assembly as server, or with no server, it is
// true. A null document gives false, which is why callers here pass theirs on untested.
bool IsLWResolvedState(const ZPxSceneDoc* doc) {
  if (!doc || !doc->IsLWResolvedState()) return false;
  const ZPxSceneDoc* const server = doc->GetInPlaceEditor()->GetServerDocument();
  // The server of an in-place edit shows the light-weight scene only when it is an assembly itself: this host has no
  // document sub-types, and that is the sub-type that counts.
  return !server || server->GetDocumentType() == OZxDocument::kAssembly;
}

// False means either that the cache is up to date or that there is no light-weight scene to ask
// about.
bool IsCacheSceneDirty(const ZPxSceneDoc* doc) {
  if (!IsLWResolvedState(doc)) return false;
  const auto root = KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(doc);
  return root && root->IsCacheDirty();
}

// Tells the instance at the path of a change and, if wanted, refreshes afterwards, so that the
// refresh already takes the change into account. An empty path names no instance and leaves just
// the refresh.
void InvalidateCachedScene(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, bool refresh) {
  if (!IsLWResolvedState(doc)) return;
  if (!path.empty()) {
    if (const auto instance = KqSmCachedGraphicsUtil::GetCachedGraphicsInstanceNode(doc->GetSceneRoot(), path))
      instance->RespondToChange();
  }
  if (refresh) RefreshCachedScene(doc);
}

void RefreshCachedScene(const ZPxSceneDoc* doc) {
  // While refreshing is suspended the dirty flag stays untouched, so IsCacheSceneDirty can still
  // report what is outstanding.
  if (g_suspendRefresh || !IsLWResolvedState(doc)) return;
  const auto root = KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(doc);
  if (!root) return;
  root->RefreshCachedScene();
  // The flag is cleared after the refresh, since the scene is up to date only then.
  root->SetCacheDirty(false);
}

bool GetSuspendRefresh() { return g_suspendRefresh; }

// The flag is changed before the refresh is called: suspending makes that call return at once,
// while lifting the suspension brings the scene of doc up to date. Other documents are not
// refreshed, although the flag holds for them too. To nest, hand the returned value back: an outer
// caller gets false and an inner one true, so the inner one restores true and refreshing stays
// suspended until the outer one restores false.
bool SetSuspendRefresh(bool suspend, const ZPxSceneDoc* doc) {
  const bool previous = std::exchange(g_suspendRefresh, suspend);
  RefreshCachedScene(doc);
  return previous;
}

void DestroyCachedGraphicsSceneOnLastViewClose(const ZPxSceneDoc* doc, const CView* closing) {
  if (!doc || !doc->GetZObDb()) return;
  // The closing view may still be in the list, so it is not counted. With a null closing view, one
  // listed view is enough to keep the scene.
  if (std::ranges::any_of(CView::ViewsOf(doc), [&](const CView* view) { return view != closing; })) return;
  const auto root = KqSmCachedGraphicsUtil::GetCachedGraphicsSceneRoot(doc);
  // Without a cached root the method stops here, and the attributes of the scene stay as they are.
  if (!root) return;
  const auto scene = doc->GetSceneRoot();
  if (scene && scene->GetAttributeStack()) {
    const SmartPtr<GJxAttributeStack> stack = scene->GetAttributeStack();
    stack->RemoveAll<GJxLightWeightSceneAttr>();
    stack->RemoveAll<GJxLightWeightVisibilityAttr>();
    scene->SetAttributeStack(stack);
  }
  // The light-weight attributes leave the scene before the cached nodes are destroyed, the same
  // order as in RemoveCachedGraphicsState.
  root->Destroy(true);
}

// False covers both a null node and a node that is marked already, so a scene carries at most one
// such attribute from here. Callers that merely need the mark to be present can ignore the result,
// as CreateCachedGraphicsState does.
bool CreateLightWeightSceneAttribute(const ZObRef<GJxSceneNode>& node) {
  if (!node) return false;
  if (node->GetAttributeStack() && node->GetAttributeStack()->Find<GJxLightWeightSceneAttr>()) return false;
  GJxAttributeStack& stack = StackOf(*node);
  const auto attribute = ZObNew<GJxLightWeightSceneAttr>(ZOb::TransientSegment(), true);
  attribute->SetDocSpecific(true);
  attribute->SetPendingPath({});
  attribute->SetPriority(0);
  stack.Push(attribute);
  // The stack was changed in place; setting it on its node again ends each such edit in this
  // namespace, so a new edit should do likewise.
  node->SetAttributeStack(node->GetAttributeStack());
  return true;
}

bool CreateCachedGraphicsState(const ZObRef<GJxGroupNode>& group) {
  // A scene marked already stays so.
  [[maybe_unused]] const bool added = CreateLightWeightSceneAttribute(group);
  return true;
}

// Collects paths as exceptions of one shared attribute of priority 0 whose visibility is off. A
// first call with path A creates the attribute with the exception A, a call with B extends it to A
// and B, and a second call with A changes nothing and returns false.
bool CreateLightWeightVisibilityAttribute(const ZObRef<GJxSceneNode>& node, const GJxScenePath& path) {
  if (!node) return false;
  GJxAttributeStack& stack = StackOf(*node);
  for (const auto& attribute : stack.FindAll<GJxLightWeightVisibilityAttr>()) {
    // Attributes of another priority are left alone; if no attribute of priority 0 turns up, a new
    // one is made below.
    if (attribute->GetPriority() != 0) continue;
    const auto& exceptions = attribute->GetExceptionPaths();
    // Validity is tested before equality, so a stored path that has become invalid never counts as
    // the same path, and the new one is added beside it.
    if (std::ranges::any_of(exceptions, [&](const auto& known) { return known.IsValid() && known == path; }))
      return false;
    attribute->AddExceptionPath(path);
    attribute->SetDocSpecific(true);
    node->SetAttributeStack(node->GetAttributeStack());
    return true;
  }
  const auto attribute = ZObNew<GJxLightWeightVisibilityAttr>(ZOb::TransientSegment(), true);
  attribute->SetDocSpecific(true);
  attribute->AddExceptionPath(path);
  attribute->SetVisibility(false);
  attribute->SetPriority(0);
  stack.Push(attribute);
  node->SetAttributeStack(node->GetAttributeStack());
  return true;
}

// True means that the group had a stack to work on, not that something was removed from it.
bool RemoveLightWeightSceneAttributes(const ZObRef<GJxGroupNode>& group) {
  if (!group || !group->GetAttributeStack()) return false;
  GJxAttributeStack& stack = *group->GetAttributeStack();
  stack.RemoveAll<GJxLightWeightVisibilityAttr>();
  stack.RemoveAll<GJxLightWeightSceneAttr>();
  // This host keeps the target of an in-place edit in the document's edit context, not on the scene, so of the
  // attributes that may reach light-weight nodes only the part roles remain.
  stack.RemoveIf<VYxPartRoleAttr>(AnyPathHasLWNodes);
  group->SetAttributeStack(group->GetAttributeStack());
  return true;
}

bool RemoveCachedGraphicsState(const ZObRef<GJxGroupNode>& group) {
  if (!group) return false;
  // The result is ignored on purpose: a group without attributes may still have a cached root,
  // which must go as well.
  RemoveLightWeightSceneAttributes(group);
  if (const auto root = KqSmCachedGraphicsUtil::GetCachedGraphicsSceneRoot(group)) root->Destroy(true);
  return true;
}

// The result is that of the builder, so unlike MakeLWGraphics this tells the caller whether the
// instance was added. It also demands the light-weight state, which MakeLWGraphics does not check.
bool AddCachedInstance(const ZPxSceneDoc* doc, const ZObRef<WNxComponentInstance>& instance) {
  if (!IsLWResolvedState(doc) || !instance) return false;
  const auto root = KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(doc);
  KQxCachedGraphicsSceneBuilder* const builder = root ? root->GetSceneBuilder() : nullptr;
  return builder && builder->AddInstance(instance, root, {});
}

// Works from the scene group instead of the document. True means that a cached component was found
// under the root, even when it has no builder or the builder added nothing.
bool MakeLWGraphics(const ZObRef<GJxGroupNode>& group, const ZObRef<WNxComponentInstance>& instance) {
  const auto root = group ? KqSmCachedGraphicsUtil::GetCachedGraphicsSceneRoot(group) : nullptr;
  const auto component = root ? ZObRef<ZJxCachedGraphicsComponentNode>::DynamicCast(root->InstancedNode()) : nullptr;
  if (!component) return false;
  if (KQxCachedGraphicsSceneBuilder* const builder = component->GetSceneBuilder()) {
    // An instance that is there already is left as it is.
    [[maybe_unused]] const bool added = builder->AddInstance(instance, component, {});
    component->Invalidate(false, GJxSceneNode::kItemsAdded);
  }
  return true;
}

bool ResolveUnresolvedInstancesForLightWeightAssembly(const ZPxSceneDoc* doc) {
  const auto root = KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(doc);
  KQxCachedGraphicsSceneBuilder* const builder = root ? root->GetSceneBuilder() : nullptr;
  return builder && root->ResolveUnresolvedInstances(*builder);
}

// Loads the document behind one cached component and lets its nodes defer to the real ones. An
// empty path is refused, so the root component cannot be handed over this way. With load off, a
// part that already has children is left as it is and counts as success.
bool LoadDocAndDeferCachedSceneNodeToReal(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, bool load,
                                          bool refresh) {
  if (!doc || path.empty()) return false;
  const auto instance = KqSmCachedGraphicsUtil::GetCachedGraphicsInstanceNode(doc->GetSceneRoot(), path);
  const auto component =
      instance ? ZObRef<KQxCachedGraphicsComponentNode>::DynamicCast(instance->InstancedNode()) : nullptr;
  if (!component) return false;
  // The shortcut applies to parts that have children; other components, and parts still empty, go
  // on to be loaded.
  if (component.IsKindOf<VYxCachedGraphicsPartNode>() && !component->GetChildren().empty()) {
    if (!load) return true;
    const auto first = ZObRef<GJxCachedGraphicsSceneNode>::DynamicCast(component->GetChildren().front());
    // The first child stands for all of them: if it has its full graphics node, the part counts as
    // handed over and is not loaded again.
    if (first && first->GetFullGfxNode()) return true;
  }
  // Handing over tells whether the document could be loaded: without it no node finds its counterpart.
  [[maybe_unused]] const bool loaded = component->LoadDocument(false);
  // Deferring follows loading because the cached nodes need the loaded document to find their
  // counterparts. Its result, not that of loading, is what the caller gets.
  const bool deferred = component->DeferToReal(true);
  // The dirty flag stays as it was: only what was loaded is made anew.
  if (const auto root = KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(doc); root && refresh)
    root->RefreshCachedScene();
  return deferred;
}

namespace {

// Handles the occurrence itself first and then, if below is set, the modelling occurrences
// underneath it. The path and the occurrence must describe the same place. True means that the
// walk was completed; the results of the single loads are not reported.
bool LoadDocForOccurrence(const ZPxSceneDoc& doc, const PJDxPassiveOccPath& path, const WNxOccurrencePath& occurrence,
                          bool load, bool below) {
  // Ids that could not all be turned into active instances give an occurrence of another length,
  // and such a path is refused. This also makes back() valid on the next line.
  if (path.empty() || path.size() != occurrence.size()) return false;
  const auto instance = occurrence.back();
  const auto rep = instance ? instance->RefdRep() : nullptr;
  if (!rep) return false;
  // The nodes of blocks whose instances are gone leave first; then what is left is loaded.
  if (const auto cached = KqSmCachedGraphicsUtil::GetCachedGraphicsComponentNode(&doc, path)) {
    // Once orphaned nodes have been deleted here, loading is forced for the occurrences below as
    // well.
    if (KqSmCachedGraphicsUtil::DeleteOrphanedSketchInstanceNodes(cached)) load = true;
    [[maybe_unused]] const bool loaded = LoadDocAndDeferCachedSceneNodeToReal(&doc, path, true, true);
  }
  if (!below) return true;
  const auto component = rep->Component();
  if (!component) return false;
  const KQxLWxPJDxModelingOccFilter modelling;
  KQxLWxPJDxOccCollector collector(component, &modelling);
  if (!collector.Collect()) return false;
  for (const PJDxPassiveOccPath& inner : collector.GetOccurrencePaths()) {
    PJDxPassiveOccPath full = inner;
    // The collector starts at the component, so its paths are relative to it. With path {3, 5} an
    // inner {2} becomes {3, 5, 2}, which the lookup from the top document needs.
    full.PushFront(path);
    const auto cached = KqSmCachedGraphicsUtil::GetCachedGraphicsComponentNode(&doc, full);
    // The deletion stands first because || skips its right side once the left is true; with load
    // in front, orphaned nodes would stay whenever load is set. Unlike above, the outcome holds
    // for this occurrence alone.
    const bool loadThis = KqSmCachedGraphicsUtil::DeleteOrphanedSketchInstanceNodes(cached) || load;
    // With load off, components that have no children yet are still filled.
    if (cached && (loadThis || cached->GetChildren().empty())) [[maybe_unused]]
      const bool loaded = LoadDocAndDeferCachedSceneNodeToReal(&doc, full, loadThis, true);
  }
  return true;
}

}  // namespace

// Derives the passive path from the active occurrence, while the overload below goes the other way
// and resolves its ids from the top component. Both then share LoadDocForOccurrence.
bool LoadDocForVisibleOccurrence(const ZPxSceneDoc* doc, const WNxOccurrencePath& occurrence, bool load, bool below) {
  return doc && LoadDocForOccurrence(*doc, occurrence.MakePassiveOccPath(), occurrence, load, below);
}

bool LoadDocForVisibleOccurrence(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, bool load, bool below) {
  if (!doc) return false;
  const auto top = ZObRef<WNxComponent>::DynamicCast(doc->GetDesignUnit());
  return LoadDocForOccurrence(*doc, path, path.ActiveOccPath(top), load, below);
}

// The name is kept by the scene builder under a key made from the path, so without a light-weight
// scene or a builder the choice is dropped silently.
void CacheUserSelectedDV(const ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, const std::u16string& name) {
  if (!IsLWResolvedState(doc)) return;
  if (KQxCachedGraphicsSceneBuilder* const builder = GetSceneBuilder(doc->GetSceneRoot()))
    builder->InsertSelectedDVName(path.MakePassiveKey(), name);
}

void GetCachedGraphicsDebugInfo(const ZPxSceneDoc* doc, std::vector<GJxCacheDebugNode*>& nodes) {
  if (!IsLWResolvedState(doc)) return;
  if (KQxCachedGraphicsSceneBuilder* const builder = GetSceneBuilder(doc->GetSceneRoot()))
    builder->GetCachedGraphicsDebugInfo(nodes);
}

// From here to GetLeafBodyNodes the methods just forward to KqSmCachedGraphicsUtil. They do not
// test IsLWResolvedState, so a caller that depends on that state must ask for it first.
ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZObRef<GJxGroupNode>& group) {
  return KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(group);
}

ZObRef<ZJxCachedGraphicsRootComponentNode> GetCachedGraphicsRootComponentNode(const ZPxSceneDoc* doc) {
  return KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(doc);
}

ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsInstanceNode(const ZObRef<GJxGroupNode>& group,
                                                                    const PJDxPassiveOccPath& path) {
  return KqSmCachedGraphicsUtil::GetCachedGraphicsInstanceNode(group, path);
}

ZObRef<KQxCachedGraphicsComponentNode> GetCachedGraphicsComponentNode(const ZPxSceneDoc* doc,
                                                                      const PJDxPassiveOccPath& path) {
  return KqSmCachedGraphicsUtil::GetCachedGraphicsComponentNode(doc, path);
}

ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZPxSceneDoc* doc) {
  return KqSmCachedGraphicsUtil::GetCachedGraphicsSceneRoot(doc);
}

ZObRef<ZJxCachedGraphicsInstanceNode> GetCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& group) {
  return KqSmCachedGraphicsUtil::GetCachedGraphicsSceneRoot(group);
}

bool HasCachedGraphicsSceneRoot(const ZPxSceneDoc* doc) {
  return KqSmCachedGraphicsUtil::HasCachedGraphicsSceneRoot(doc);
}

bool HasCachedGraphicsSceneRoot(const ZObRef<GJxGroupNode>& group) {
  return KqSmCachedGraphicsUtil::HasCachedGraphicsSceneRoot(group);
}

ZObRef<GJxCachedGraphicsSceneNode> GetCachedGraphicsBodyNode(const ZObRef<GJxGroupNode>& group,
                                                             const PJDxPassiveOccPath& path, uint32_t nodeId) {
  return KqSmCachedGraphicsUtil::GetCachedGraphicsBodyNode(group, path, nodeId);
}

KQxCachedGraphicsSceneBuilder* GetSceneBuilder(const ZObRef<GJxGroupNode>& group) {
  return KqSmCachedGraphicsUtil::GetSceneBuilder(group);
}

ZObRef<ZJxCachedGraphicsInstanceNode> GetRootSceneNode(const ZObRef<WNxComponentInstance>& instance) {
  return KqSmCachedGraphicsUtil::GetRootSceneNode(instance);
}

void GetLeafBodyNodes(const ZObRef<WNxComponentInstance>& instance,
                      std::vector<ZObRef<VYxCachedGraphicsBodyNode>>& bodies) {
  KqSmCachedGraphicsUtil::GetLeafBodyNodes(instance, bodies);
}

}  // namespace KQxCachedGraphicsUtil
