// The visibility overrides that design views of a part keep for single nodes.
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Framework/Preferences/ZPxPartPreferences.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

namespace KQxDesignViewUtil {

namespace {

using SceneNode = ZObRef<GJxSceneNode>;

const GJxSceneTagMap& Scenes() { return GJxSceneTagMap::Get(); }

bool IsPart(const ZPxSceneDoc* doc) { return doc && doc->GetDocumentType() == OZxDocument::kPart; }

// For callers that need only know whether something changed. A null scene node is allowed and
// gives false, which is why several lookups below are passed on untested.
bool SetOverride(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node,
                 const SceneNode& scene, bool visible) {
  ZObRef<KQxDVOccVisibilityModifier> changed;
  return SetNodeVisibilityOverride(doc, view, node, scene, visible, changed);
}

/// A sketch whose override was already as asked may still be hidden in the kernel; showing it shows it there too.
void ShowUnchangedSketch(const SceneNode& scene, const ZObRef<WNxNode>& sketch) {
  SetSceneNodeVisibilityAttr(scene, nullptr, true);
  sketch->SetVisible();
}

/// While a sketch is edited, the window of the edit sees the sketch node on the occurrence that it edits.
void ShowInSketchEdit(ZPxSceneDoc* doc, const SceneNode& scene, bool visible) {
  // The document must not be null here; SetVisiblityOverridesInPart has checked it before any node
  // is handled.
  const KQxCommandCtx* const editing = doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch);
  if (!editing || !editing->GetSketch()) return;
  GJxScenePath path = GetEditContextScenePath(QHxDocUtil::GetTopMostDocument(doc));
  if (path.IsEmpty()) return;
  path.Push(scene);
  // Only showing needs the removal here: when hiding, SetOverrideOf has already removed the
  // attribute before this call.
  if (visible) KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(scene, KQxSceneNodeUtil::RootRefresh::kDirty);
  KQxSceneNodeUtil::MakeNodeOccurenceVisible(scene, path, {.occurrence = visible});
}

// Only the revision depends on a real change. The notification and the repair environment are
// served every time the body has a scene node, so repeating a request still brings the surrogate
// into step.
void SetBodyOverride(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, ZObRef<WNxBody> body, bool visible) {
  const auto scene = Scenes().GetScene<VYxBodyNode>(body);
  if (!scene) return;
  if (SetOverride(doc, view, body, scene, visible)) view->RevGuid(ZPxDesignViewRevision::kBodyVisibility);
  NotifyBodyVisibilityChange(body);
  SynchNodeVisibilityInRE(scene, visible);
}

// Finds the scene node that belongs to the kind of the kernel node and sets the override on that
// pair. The first kind that matches handles the node and returns, so the order of the tests is
// part of the behaviour. A node of no known kind is passed over silently.
void SetOverrideOf(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node, bool visible) {
  if (node.IsKindOf<WNxUCS>()) {
    SetOverride(doc, view, node, Scenes().GetScene<KQxUCSNode>(node), visible);
    return;
  }
  if (const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node)) {
    // Base geometry gets no override; IsEntityVisible likewise answers for it from the node
    // itself, before any override is looked up.
    if (const auto scene = geometry->IsBaseGeometry() ? nullptr : Scenes().GetScene<KQxWorkGeometryNode>(geometry))
      SetOverride(doc, view, node, scene, visible);
    return;
  }
  // TODO(XLx3DAnnotation): an annotation takes an override; a composite one frees its base and children of theirs.
  if (node.IsKindOf<WNxPlanarSketch>()) {
    const auto scene = Scenes().GetScene<KVxSketchNode>(node);
    if (!scene) return;
    if (!visible) KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(scene, KQxSceneNodeUtil::RootRefresh::kDirty);
    // Done whether or not the override changes, since the window of the edit looks at the
    // occurrence and may differ from the view.
    ShowInSketchEdit(doc, scene, visible);
    // False also means that the override already said visible, and the sketch may still be hidden
    // in the kernel.
    if (!SetOverride(doc, view, node, scene, visible) && visible) ShowUnchangedSketch(scene, node);
    return;
  }
  if (node.IsKindOf<WNxSketch3d>()) {
    const auto scene = Scenes().GetScene<K3xSketch3dNode>(node);
    if (!scene) return;
    const bool changed = SetOverride(doc, view, node, scene, visible);
    // A hide that changes nothing ends here. A show goes on, because nested work features or the
    // kernel sketch may still be hidden although the override already says visible.
    if (!changed && !visible) return;
    if (changed) SynchNodeVisibilityInRE(scene, visible);
    ChangeVisibilityOfAllWorkFeaturesIn3dSketch(scene, visible, view);
    if (!changed && visible) ShowUnchangedSketch(scene, node);
    return;
  }
  if (const auto block = ZObRef<WNxRigidSetInstance2>::DynamicCast(node)) {
    const auto sketch = block->GetPlanarSketch();
    // An instance inside a block definition is seen only as its block is, so an override of its
    // own would have no effect in IsEntityVisible.
    if (!sketch || !KQxSceneNodeUtil::IsBlockDefinition(sketch))
      SetOverride(doc, view, node, Scenes().GetScene<KVxRigidSetInstanceNode>(node), visible);
    return;
  }
  if (const auto feature = ZObRef<WNxFeature>::DynamicCast(node)) {
    // The override is kept for the output body, not for the feature; a feature without one is left
    // alone.
    if (const auto body = feature->GetOutputBody()) SetBodyOverride(doc, view, body, visible);
    return;
  }
  if (const auto body = ZObRef<WNxBody>::DynamicCast(node)) return SetBodyOverride(doc, view, body, visible);
  if (const auto folder = ZObRef<WNxMeshFolder>::DynamicCast(node)) {
    const auto scene = Scenes().GetScene<GJxMeshGroupNode>(folder);
    if (!scene) return;
    if (SetOverride(doc, view, node, scene, visible)) view->RevGuid(ZPxDesignViewRevision::kBodyVisibility);
    // The folder's override now speaks for its features.
    for (const auto& child : folder->GetChildren()) RemoveDVModifier(doc, view, child);
    return;
  }
  if (node.IsKindOf<WNxMeshFeature>()) {
    const auto scene = Scenes().GetScene<GJxMeshFeatureNode>(node);
    // A feature outside a mesh group gets no override. The revision moves on only when the
    // override really changed.
    if (scene && scene->GetParentMeshGroupNode() && SetOverride(doc, view, node, scene, visible))
      view->RevGuid(ZPxDesignViewRevision::kBodyVisibility);
    return;
  }
  if (node.IsKindOf<WNxPlwnUnderlayGenerator>()) {
    SetOverride(doc, view, node, Scenes().GetScene<KQxPlwnEntityNode>(node), visible);
    return;
  }
  // The last kind is recognised by its scene node instead of its kernel type.
  if (const auto client = Scenes().GetScene<KQxClientFeatureNode>(node)) SetOverride(doc, view, node, client, visible);
}

/// The node overrides of the active view that lie at or below the instance and are aimed at the node of this
/// identifier in exactly that occurrence.
ZObRefVect<KQxDVNodeVisibilityModifier> OccurrenceOverrides(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view,
                                                            const ZObRef<WNxComponentInstance>& instance,
                                                            const WNxPassiveOccPath& path, uint32_t nodeId) {
  ZObRefVect<KQxDVNodeVisibilityModifier> found;
  // The filter narrows the view's modifiers to the graphics of the instance; the loop then keeps
  // those with the same node identifier and an equal occurrence path.
  const KQxDVReferenceSceneNodeFilter filter(doc, ZJxSceneUtil::GetGraphics(instance));
  KQxDVModifierCollector collector(filter);
  view->Accept(collector);
  for (const auto& modifier : collector.GetModifiers()) {
    const auto node = ZObRef<KQxDVNodeVisibilityModifier>::DynamicCast(modifier);
    if (node && node->GetNodeId() == nodeId && node->GetPassivePath() == path) found.push_back(node);
  }
  return found;
}

ZObRef<ZPxDesignView> ActiveViewOf(const ZPxSceneDoc* doc) {
  const auto manager = doc ? doc->GetDesignViewMgr() : nullptr;
  return manager && manager->HasActiveDesignView() ? manager->GetActiveDesignView() : nullptr;
}

}  // namespace

// True says that a matching override exists, not that its state changed. Only the first match is
// set; further ones keep their state.
bool ChangeOccDVNodeVisibilityState(ZPxSceneDoc* doc, const ZObRef<WNxComponentInstance>& instance,
                                    const WNxPassiveOccPath& path, uint32_t nodeId, bool visible) {
  const auto view = ActiveViewOf(doc);
  if (!view) return false;
  const auto matches = OccurrenceOverrides(doc, view, instance, path, nodeId);
  if (matches.empty()) return false;
  const auto& first = matches.front();
  // The target need not be a body: the cast then gives null, which NotifyBodyVisibilityChange
  // ignores.
  if (first->SetVisible(view, visible))
    NotifyBodyVisibilityChange(ZObRef<WNxBody>::DynamicCast(first->GetNodeRef().TargetNode(true)));
  return true;
}

// Removes every match, where ChangeOccDVNodeVisibilityState sets only the first. The matches are
// gathered before the first removal, so the view is not altered while it is being visited. A
// removal that fails is not reported.
void RemoveAssociatedDVAttributes(ZPxSceneDoc* doc, const ZObRef<WNxComponentInstance>& instance,
                                  const WNxPassiveOccPath& path, uint32_t nodeId) {
  const auto view = ActiveViewOf(doc);
  if (!view) return;
  for (const auto& match : OccurrenceOverrides(doc, view, instance, path, nodeId)) (void)view->RemoveModifier(match);
}

// Keeps an override only where it says something of its own. For a node that is visible by itself:
// showing it does nothing and gives false; hiding it adds an override; showing it again removes
// that override and gives true with changed left null. So a null result together with true means a
// removal.
bool SetNodeVisibilityOverride(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node,
                               const ZObRef<GJxSceneNode>& scene, bool visible,
                               ZObRef<KQxDVOccVisibilityModifier>& changed) {
  // Cleared first, so that no early return leaves the caller with a modifier from a previous call.
  changed = nullptr;
  if (!view || !node || !scene || !IsPart(doc)) return false;
  const auto existing = FindNodeVisibilityOverride(doc, view, node);
  // A mesh feature is seen only as far as its folder is in the view.
  const bool isMeshFeature = scene.IsKindOf<GJxMeshFeatureNode>();
  const bool parentVisible = !isMeshFeature || IsParentMeshFolderVisible(doc, view, scene);
  const bool userVisible = KQxUserVisibilityAttr::IsNodeUserVisible(scene);
  // Only a show can be skipped for want of an override. A hide is recorded even if the node is
  // already hidden by itself, so the view keeps hiding it should that change.
  if (!existing && visible && userVisible && parentVisible) return false;
  if (existing && existing->IsVisible() == visible) return false;
  if (existing) {
    // An override that would only repeat what the kernel or the folder says goes.
    if (visible == userVisible || (isMeshFeature && visible == parentVisible)) {
      // On failure nothing has changed, so neither the revision nor the notification below may
      // follow.
      if (view->RemoveModifier(existing).IsError()) return false;
    } else {
      existing->SetVisible(view, visible);
      changed = existing;
    }
    // Reached both when an override was flipped and when it was removed; in the second case the
    // event carries a null modifier.
    view->RevGuid(ZPxDesignViewRevision::kNodeVisibility);
    ZObNotifier::NotifyOf(ZPxDesignViewEvent(view, ZPxDesignViewEvent::kModifierChanged, changed));
    return true;
  }
  ZObRef<KQxDVNodeVisibilityModifier> created;
  const auto feature = ZObRef<WNxMeshFeature>::DynamicCast(node);
  const auto folder = ZObRef<WNxMeshFolder>::DynamicCast(node);
  if (feature || folder) {
    // A mesh node needs the kind of modifier that also holds the identifiers of its mesh bodies,
    // and they are collected once, at creation.
    std::vector<uint32_t> ids;
    if (feature) {
      KQxMeshUtil::GetMeshBodyIdsForMeshFeature(feature, ids);
    } else {
      KQxMeshUtil::GetMeshBodyIdsForMeshFolder(folder, ids);
    }
    created = ZObNew<KQxDVBodiesVisibilityModifier>(view->Segment(), node, std::move(ids));
  } else {
    created = ZObNew<KQxDVNodeVisibilityModifier>(view->Segment(), node);
  }
  // Set before the modifier joins the view, so that the view receives it with its state in place.
  // The caller gets it only if adding succeeds.
  created->SetVisible(view, visible);
  if (view->AddModifier(created).IsError()) return false;
  changed = created;
  return true;
}

// True means that the request was valid for a part, not that any override changed; null and
// skipped nodes do not make it false.
bool SetVisiblityOverridesInPart(ZPxSceneDoc* doc, const WNxNodes& nodes, const ZObRef<ZPxDesignView>& view,
                                 bool visible) {
  if (!doc || nodes.empty() || !view || !IsPart(doc)) return false;
  for (const auto& node : nodes) {
    if (!node) continue;
    // A suppressed node cannot be shown through an override, but it can still be hidden by one.
    if (visible && (node->IsDirectlySuppressed() || node->IsIndirectlySuppressed())) continue;
    SetOverrideOf(doc, view, node, visible);
  }
  return true;
}

// With a view, the work features nested in the sketch get overrides in it; without one, their
// scene nodes are set directly.
void ChangeVisibilityOfAllWorkFeaturesIn3dSketch(const ZObRef<K3xSketch3dNode>& sketchNode, bool visible,
                                                 const ZObRef<ZPxDesignView>& view) {
  const auto sketch = sketchNode ? sketchNode->GetSketch3d() : nullptr;
  if (!sketch) return;
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(sketch);
  const auto features = sketch->GetNestedWorkFeatures();
  // Recorded once for the whole batch and before the first override, and not at all when the
  // sketch has no nested work features.
  if (!features.empty() && view && view->IsTransient() && doc && doc->GetDesignViewMgr())
    doc->GetDesignViewMgr()->RecordTransientChange(ZPxDesignViewManager::kTransientViewChanged);
  const bool autoHide = ZPxPartPreferences::GetPartPreferences().GetAutoHideInlineWkFeatures();
  for (const auto& feature : features) {
    // With automatic hiding on, a work feature that is not top-level stays hidden even when the
    // sketch is shown; with it off, each follows the flag. A hide reaches all of them in either
    // case.
    const bool shown = visible && !(autoHide && !feature->IsTopLevelWorkGeometry());
    if (view) {
      // Passed one at a time, because the state can differ from feature to feature.
      SetVisiblityOverridesInPart(doc, {feature}, view, shown);
      continue;
    }
    // The edit in progress, if any, follows through the scene node's own visibility.
    SetSceneNodeVisibilityAttr(Scenes().GetScene<KQxWorkGeometryNode>(feature), feature, shown);
  }
}

// Unlike SetNodeVisibilityOverride, this moves no revision and sends no event itself, and it
// ignores a failed removal.
void RemoveVisibilityModifier(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node) {
  if (const auto existing = FindNodeVisibilityOverride(doc, view, node)) (void)view->RemoveModifier(existing);
}

// Clears the override from all views of the node's document, not just the active one.
void RemoveVisibilityModifier(const ZObRef<WNxNode>& node) {
  ZPxSceneDoc* const doc = node ? ZPxSceneDoc::Of(node) : nullptr;
  const auto manager = doc ? doc->GetDesignViewMgr() : nullptr;
  if (!manager) return;
  for (const auto& view : manager->GetAllDesignViews()) RemoveVisibilityModifier(doc, view, node);
}

// The same removal, but limited to part documents.
void RemoveDVModifier(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view, const ZObRef<WNxNode>& node) {
  if (!IsPart(doc) || !view || !node) return;
  RemoveVisibilityModifier(doc, view, node);
}

// The container is null when the body has no fragment, and the event is sent all the same.
void NotifyBodyVisibilityChange(const ZObRef<WNxBody>& body) {
  if (!body) return;
  const auto fragment = body->GetFragment();
  const auto container = fragment ? fragment->GetContainer() : nullptr;
  ZObNotifier::NotifyOf(WNxNodeEvent(container, body, WNxNodeEvent::kBodyVisibility));
}

}  // namespace KQxDesignViewUtil
