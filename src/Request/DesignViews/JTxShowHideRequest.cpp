/*
 * Shows or hides a set of nodes, either directly on their scene and kernel nodes or as overrides
 * in a design view. The input nodes are sorted by kind into lists, or the lists come ready from a
 * transcript, and the rest of the request works on those lists alone. Execution changes nodes
 * directly if the target view is the active one, then writes overrides where the view calls for
 * them. A system view takes the direct way for far more kinds than other views do. A separate
 * helper gathers the nodes that a show-all or hide-all has to change.
 */
#include "src/Request/DesignViews/JTxShowHideRequest.h"

#include "host/Framework/DesignViews/OZxDesignViewUtil.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/OZxFeatureServices.h"
#include "host/Kernel/Parts/OZxTSplineUtil.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxTSplineConstraints.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"
#include "src/Scene/TSplines/KQxTSMiniDistanceNodes.h"

namespace {

// Registration and Script share this name, so a written record leads back to this request on
// replay.
constexpr char16_t kRequestName[] = u"Show/Hide";

const ZPxRequestRegistration<JTxShowHideRequest> registration{kRequestName};

using SceneNode = ZObRef<GJxSceneNode>;

const GJxSceneTagMap& Scenes() { return GJxSceneTagMap::Get(); }

/// The scene-node visibility routine: the user's choice on the scene node and the kernel node, with their news.
void SetVisibility(const SceneNode& scene, const ZObRef<WNxNode>& node, bool show) {
  SetSceneNodeVisibilityAttr(scene, node, show);
}

/// Makes the node scene-visible and visible, or neither.
void ShowOrHide(WNxNode& node, bool show) {
  if (show) {
    node.MakeSceneVisible();
    node.SetVisible();
  } else {
    node.MakeSceneInvisible();
    node.SetInvisible();
  }
}

/// A mesh feature with a scene node, with its mesh bodies that have nodes of their own.
void ShowHideMeshFeature(const ZObRef<WNxMeshFeature>& feature, bool show) {
  // A null feature, which callers pass when their cast fails, and a feature without a scene node
  // both end here, before any kernel flag is changed.
  const auto scene = feature ? Scenes().GetScene<GJxMeshFeatureNode>(feature) : nullptr;
  if (!scene) return;
  ShowOrHide(*feature, show);
  scene->SetVisibility(feature, show, true);
  for (const auto& body : feature->GetMeshBodies()) {
    const auto bodyScene = Scenes().GetScene<GJxMeshBodyNode>(body);
    if (!bodyScene) continue;
    ShowOrHide(*feature, show);
    show ? body->SetVisible() : body->SetInvisible();
    bodyScene->SetVisibility(feature, show, false);
  }
}

/// What the request shows or hides among its meshes: client features, mesh folders and mesh features.
bool IsMesh(const ZObRef<WNxNode>& node) {
  // Classify, IsShownByTheView and the filter for replayed records all use this test, so a kind
  // added here reaches all three. It still needs its own branch in ShowHideWithoutDesignView to be
  // shown or hidden directly.
  return node.IsKindOf<WNxClientFeature>() || node.IsKindOf<WNxMeshFolder>() || node.IsKindOf<WNxMeshFeature>();
}

/// The state query of a sketch block instance: an instance inside a block definition is shown with its block.
bool IsSeenThroughItsBlock(const WNxRigidSetInstance2& block) {
  const auto sketch = block.GetPlanarSketch();
  return sketch && KQxSceneNodeUtil::IsBlockDefinition(sketch);
}

/// The nodes of all features that produce the body, for the news of its visibility.
WNxNodes ProducersOf(const QFxBodyManager& bodies, const ZObRef<WNxBody>& body, const SceneNode& scene) {
  // The body manager knows the producers only by id, so each id is looked up in the body's
  // fragment. Ids without a node are left out, and a body without a fragment gives an empty list.
  WNxNodes producers;
  const auto fragment = body->GetFragment();
  for (const uint32_t id : bodies.GetFeatures(scene->GetNodeId())) {
    if (const auto node = fragment ? fragment->GetNode(id, false) : nullptr) producers.push_back(node);
  }
  return producers;
}

/// Shows or hides the bodies of features or bodies directly. True when any was changed.
bool ShowHideBodies(const WNxNodes& owners, bool show) {
  if (owners.empty()) return false;
  // The manager is taken from the first owner's database and used for the whole list, so the
  // owners must come from one database. Without a manager the event is still sent, with no
  // producers.
  const auto bodies = QFxPartResultUtil::GetBodyManager(ZOb::DatabaseOf(owners.front()));
  bool changed = false;
  for (const auto& owner : owners) {
    const auto feature = ZObRef<WNxFeature>::DynamicCast(owner);
    // A feature stands for its output body and a body for itself. Any other owner gives null here
    // and is skipped below, as is a body that has no scene node.
    const auto body = feature ? feature->GetOutputBody() : ZObRef<WNxBody>::DynamicCast(owner);
    const auto scene = body ? Scenes().GetScene<VYxBodyNode>(body) : nullptr;
    if (!scene) continue;
    show ? scene->SetVisible(feature, true) : scene->SetInvisible(feature, true);
    // `feature` is null just when the body itself was named, so the outline call is made only for
    // hiding a body directly, not for hiding it through its feature.
    if (!show && !feature) scene->PopulateBodyOutline(false);
    changed = true;
    const auto fragment = body->GetFragment();
    const auto container = fragment ? fragment->GetContainer() : nullptr;
    ZObNotifier::NotifyOf(WNxNodeEvent(container, body, WNxNodeEvent::kBodyVisibility, 0,
                                       bodies ? ProducersOf(*bodies, body, scene) : WNxNodes()));
    if (feature) KQxDesignViewUtil::SynchNodeVisibilityInRE(scene, show);
  }
  return changed;
}

/// A solid that an imported file brought, which surface repair may be working on: what came with it in its
/// collector goes with it.
bool IsImportedBaseSolidUnderRepair(const ZPxSceneDoc* doc, const ZObRef<WNxNode>& node) {
  // All of these must hold: a surface repair context is active, the feature is imported and is no
  // surface feature, its browser parent is a base solid collector, and that collector's own parent
  // is an import file collector. Without a document the answer is no.
  const auto feature = ZObRef<WNxFeature>::DynamicCast(node);
  const auto* const extensions = GetStaticInterface<OZxFeatExtLibUtil>();
  if (!doc || !feature || !doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSurfaceRepair) || !extensions) return false;
  if (!extensions->IsImported(*feature) || feature->IsSurfaceFeature()) return false;
  const auto collector = ZObRef<WNxBaseSolidCollector>::DynamicCast(WNxBrowserUtil::GetBrowserParent(feature));
  return collector && WNxBrowserUtil::GetBrowserParent(collector).IsKindOf<WNxImportFileObjectCollector>();
}

/// T-spline minimum distances, with their nodes in the folder of their owner drawn anew. Without the T-spline service
/// no owner is known, and nothing is done.
void ShowHideMiniDistances(const WNxNodes& distances, bool show) {
  const OZxTSplineUtil* const service = GetStaticInterface<OZxTSplineUtil>();
  if (!service) return;
  for (const auto& distance : ZObOfKind<WNxTSplineMiniDistanceConstraint>(distances)) {
    const auto owner = service->GetOwner(*distance);
    if (!owner) continue;
    // The kernel flag is set before the scene is looked up, so it holds even when the owner has no
    // folder node to redraw.
    show ? distance->SetVisible() : distance->SetInvisible();
    const auto folder = Scenes().GetScene<KQxTSMiniDistanceFolderNodeBase>(owner);
    if (const auto scene = folder ? folder->GetMiniDistanceNode(distance) : nullptr)
      scene->Invalidate(false, GJxSceneNode::kGeometryChanged);
  }
}

/// A planar or 3-D sketch directly, through its scene node when it has one.
void ShowHideSketch(const ZObRef<WNxNode>& sketch, bool show) {
  SceneNode scene;
  if (sketch.IsKindOf<WNxPlanarSketch>()) {
    scene = Scenes().GetScene<KVxSketchNode>(sketch);
  } else if (const auto space = Scenes().GetScene<K3xSketch3dNode>(sketch)) {
    KQxDesignViewUtil::ChangeVisibilityOfAllWorkFeaturesIn3dSketch(space, show, nullptr);
    scene = space;
  }
  if (scene) {
    // There are three cases: a node with the user's attribute has it updated and is redrawn, a
    // node without any attribute stack is redrawn and set for the active context, and a node with
    // a stack but no such attribute is not touched.
    const auto attribute = KQxUserVisibilityAttr::FindVisibilityAttr(*scene);
    if (attribute) {
      attribute->SetVisibility(show);
      attribute->SetPriority(show ? GJxVisibilityPriority::kUserShown : GJxVisibilityPriority::kUserHidden);
    }
    // A node whose attributes hold no visibility of the user's is left as it is drawn.
    if (attribute || !scene->GetAttributeStack()) {
      scene->Invalidate(false, GJxSceneNode::kAttributesChanged);
      SetSketchNodeVisibleInActiveContext(scene, show);
    }
  }
  // This runs with or without a scene node, so the kernel keeps the choice for a sketch that is
  // not drawn at present.
  show ? sketch->SetVisible() : sketch->SetInvisible();
  // TODO(QFxBodyManager::SetSketchVisible): the part's body manager keeps the sketch's visibility.
  const auto fragment = sketch->GetFragment();
  if (const auto container = fragment ? fragment->GetContainer() : nullptr)
    ZObNotifier::NotifyOf(ZObEvent(container, WNxDesignUnit::kNodeLookChangedEvent));
}

/// What a view shows or hides node by node: the bodies, the work features other than the origin's, coordinate
/// systems, sketches, meshes, client features and underlays.
bool IsShownByTheView(const ZObRef<WNxNode>& node) {
  // Geometry is decided here for good and never reaches the tests below. Base geometry gives
  // false, so a show-all or hide-all leaves the origin's planes, axes and point as they are.
  if (const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node))
    return geometry->IsWorkGeometry() && !geometry->IsBaseGeometry();
  return node.IsKindOf<WNxUCS>() || node.IsKindOf<WNxSketch>() || IsMesh(node) ||
         node.IsKindOf<WNxPlwnUnderlayGenerator>();
}

/// What is shown or hidden in the kernel alone, whatever the view: pictures, point clouds and T-spline minimum
/// distances.
bool IsShownDirectly(const ZObRef<WNxNode>& node) {
  return node.IsKindOf<WNxPicture>() || node.IsKindOf<WNxPointCloudHolder>() ||
         node.IsKindOf<WNxTSplineMiniDistanceConstraint>();
}

}  // namespace

// Adds to `nodes` without clearing it. False means that the document holds no part or that the
// design view utility is absent, and `nodes` is then unchanged. True says nothing about whether
// any node was found.
bool JTxShowHideRequestUtils::GetNodesForShowHideAll(WNxNodes& nodes, ZPxSceneDoc* doc, ZObRef<ZPxDesignView> view,
                                                     bool show, bool /*withAnnotations*/) {
  const auto part = doc ? ZObRef<WNxPart>::DynamicCast(doc->GetDesignUnit()) : nullptr;
  if (!part) return false;
  const OZxDesignViewUtil* const utility = ZPxDesignViewManager::GetDesignViewUtilInterface();
  if (!utility) return false;
  if (!view && doc->GetDesignViewMgr()) view = doc->GetDesignViewMgr()->GetActiveDesignView();
  const WNxNodes& browser = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(part->GetFragment());
  // Bodies are taken from the part itself, because IsShownByTheView has no test that picks them
  // from the browser.
  WNxNodes ofTheView(part->GetBodies().begin(), part->GetBodies().end());
  std::ranges::copy_if(browser, std::back_inserter(ofTheView), IsShownByTheView);
  for (const auto& node : ofTheView) {
    // Only nodes whose state differs from the wanted one are taken. With `show` true, a visible
    // node gives true != true and is left out, while a hidden one gives false != true and is
    // added.
    if (node && utility->IsEntityVisible(*doc, {}, node, view) != show) nodes.push_back(node);
  }
  // These nodes are added whatever their present state, since the view is not asked about them.
  std::ranges::copy_if(browser, std::back_inserter(nodes), IsShownDirectly);
  // TODO(XLx3DAnnotation): with annotations, every annotation of the annotation view node follows.
  return true;
}

// The nodes are only stored here and are sorted when the request runs. A null view stands for the
// view that is active at that time.
JTxShowHideRequest::JTxShowHideRequest(WNxNodes nodes, bool show, ZObRef<ZPxDesignView> view)
    : ZPxChangeRequest(kShowHideIdentity, Classification::kNonShapeEdit),
      m_inputNodes(std::move(nodes)),
      m_view(view),
      m_show(show) {}

// Classify appends to the lists, so a list left out here would hold its nodes twice after a second
// run.
void JTxShowHideRequest::ClearLists() {
  for (WNxNodes* const list :
       {&m_coordinateSystems, &m_sceneNodes, &m_sketchBlocks, &m_sketches, &m_features, &m_pictures, &m_bodies,
        &m_meshes, &m_pointClouds, &m_annotations, &m_splineDistances, &m_underlays})
    list->clear();
  m_printerDevice = nullptr;
}

// Adds the three planes, three axes and the origin, so one coordinate system puts one entry in
// m_coordinateSystems and seven in m_sceneNodes. A node of another kind adds nothing, and the
// result is a success either way.
HBxResult JTxShowHideRequest::AddUCSWorkgeometries(const ZObRef<WNxNode>& node) {
  const auto ucs = ZObRef<WNxUCS>::DynamicCast(node);
  if (!ucs) return {};
  for (const ZObRef<WNxNode>& geometry :
       {ZObRef<WNxNode>(ucs->GetPlaneXY()), ZObRef<WNxNode>(ucs->GetPlaneXZ()), ZObRef<WNxNode>(ucs->GetPlaneYZ()),
        ZObRef<WNxNode>(ucs->GetAxisX()), ZObRef<WNxNode>(ucs->GetAxisY()), ZObRef<WNxNode>(ucs->GetAxisZ()),
        ZObRef<WNxNode>(ucs->GetOrigin())})
    m_sceneNodes.push_back(geometry);
  return {};
}

// Takes the siblings of the solid under its collector. With one coordinate system and one work
// plane beside it, m_coordinateSystems grows by one and m_sceneNodes by eight: seven parts of the
// system and the plane. The solid itself is skipped because Classify adds it, and siblings of
// other kinds are ignored.
HBxResult JTxShowHideRequest::AddIFOBaseSolidChilds(const ZObRef<WNxNode>& feature) {
  const auto collector = ZObRef<WNxBaseSolidCollector>::DynamicCast(WNxBrowserUtil::GetBrowserParent(feature));
  if (!collector) return {};
  for (const auto& child : collector->GetChildren()) {
    if (child == feature) continue;
    if (child.IsKindOf<WNxUCS>()) {
      m_coordinateSystems.push_back(child);
      (void)AddUCSWorkgeometries(child);
    } else if (const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(child); geometry && geometry->IsWorkGeometry()) {
      m_sceneNodes.push_back(child);
    }
  }
  return {};
}

// The first matching test decides the list, so the order of the branches matters: a node that is
// both a WNxFeature and a mesh kind goes to m_features. Geometry that is not work geometry falls
// through to the later tests, and a node that matches none is dropped. Duplicates are kept and
// simply handled twice.
void JTxShowHideRequest::Classify(ZPxSceneDoc* doc) {
  // A second run sorts the input again, so the lists start empty each time.
  ClearLists();
  for (const auto& node : m_inputNodes) {
    if (!node) continue;
    if (node.IsKindOf<WNxUCS>()) {
      m_coordinateSystems.push_back(node);
      (void)AddUCSWorkgeometries(node);
    } else if (const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node); geometry && geometry->IsWorkGeometry()) {
      m_sceneNodes.push_back(node);
    } else if (node.IsKindOf<WNxSketch>()) {
      m_sketches.push_back(node);
    } else if (node.IsKindOf<WNxFeature>()) {
      if (IsImportedBaseSolidUnderRepair(doc, node)) (void)AddIFOBaseSolidChilds(node);
      m_features.push_back(node);
    } else if (node.IsKindOf<WNxPicture>()) {
      m_pictures.push_back(node);
    } else if (node.IsKindOf<WNxGeometry2>()) {
      m_sketchBlocks.push_back(node);
    } else if (node.IsKindOf<WNxBody>()) {
      m_bodies.push_back(node);
    } else if (IsMesh(node)) {
      m_meshes.push_back(node);
    } else if (node.IsKindOf<WNxPointCloudHolder>()) {
      m_pointClouds.push_back(node);
    } else if (node.IsKindOf<WNxTSplineMiniDistanceConstraint>()) {
      // TODO(XLx3DAnnotation): annotations are sorted before T-spline distances.
      m_splineDistances.push_back(node);
    } else if (node.IsKindOf<WNxPlwnUnderlayGenerator>()) {
      m_underlays.push_back(node);
    }
    // TODO(WNx3DPrinterDevice): a printer device becomes the request's, with its six planes among the scene nodes.
  }
}

HBxResult JTxShowHideRequest::_Execute(ZPxSceneDoc* doc) {
  // Lists read from a record must not be sorted again: Classify would clear them and refill them
  // from m_inputNodes, which the record does not set.
  if (!m_classified) Classify(doc);
  const auto manager = doc ? doc->GetDesignViewMgr() : nullptr;
  const auto active = manager ? manager->GetActiveDesignView() : nullptr;
  // Without a document, a view manager or an active view nothing is changed, and the request still
  // counts as a success.
  if (!active) return {};
  // The view is kept in the member, so Script can write it, and a second run stays with this view
  // even if another one is active by then.
  if (!m_view) m_view = active;
  const bool isSystemView = m_view->IsSystem();
  // TODO(XLx3DAnnotation): the annotations that depend on the bodies, features and sketch blocks follow them.
  if (m_view == active) ShowHideWithoutDesignView(doc, isSystemView);
  if (!HasOverrides(isSystemView)) return {};
  if (m_view->IsTransient()) manager->RecordTransientChange(ZPxDesignViewManager::kTransientViewChanged);
  // Pictures, point clouds and T-spline distances are not among these lists and are changed only
  // by ShowHideWithoutDesignView. The results are dropped, so a failed override does not fail the
  // request.
  for (const WNxNodes* const list : {&m_coordinateSystems, &m_sceneNodes, &m_sketches, &m_sketchBlocks, &m_features,
                                     &m_bodies, &m_annotations, &m_underlays, &m_meshes})
    (void)KQxDesignViewUtil::SetVisiblityOverridesInPart(doc, *list, m_view, m_show);
  return {};
}

bool JTxShowHideRequest::HasOverrides(bool isSystemView) const {
  // In a system view only T-spline distances count. Three features alone give false, as they were
  // changed directly; the same three with one distance give true, and _Execute then writes
  // overrides for the features too.
  if (isSystemView) return !m_splineDistances.empty();
  // Pictures alone never lead to overrides.
  return std::ranges::any_of(
      std::initializer_list<const WNxNodes*>{&m_coordinateSystems, &m_sceneNodes, &m_sketches, &m_sketchBlocks,
                                             &m_features, &m_bodies, &m_meshes, &m_pointClouds, &m_annotations,
                                             &m_underlays, &m_splineDistances},
      [](const WNxNodes* list) { return !list->empty(); });
}

// In a system view all the loops below run in full. In any other view only pictures, base
// geometry, block instances inside a block definition, client features, T-spline distances and
// point clouds are changed here, and the other kinds are left to the overrides that _Execute
// writes afterwards.
void JTxShowHideRequest::ShowHideWithoutDesignView(ZPxSceneDoc* doc, bool isSystemView) {
  bool changed = false;
  bool bodiesChanged = false;
  for (const auto& picture : ZObOfKind<WNxPicture>(m_pictures)) {
    const auto scene = Scenes().GetScene(picture, GJxSceneNode::kSketchImageNode);
    SetVisibility(scene, picture, m_show);
    changed = true;
    if (scene) scene->Invalidate(false, GJxSceneNode::kGeometryChanged);
    if (const auto sketch = Scenes().GetScene<KVxSketchNode>(picture->GetSketch()))
      sketch->Invalidate(false, GJxSceneNode::kGeometryChanged);
  }
  for (const auto& geometry : ZObOfKind<WNxGeometry3>(m_sceneNodes)) {
    // Outside a system view only base geometry passes; other work geometry gets its look from the
    // view's overrides.
    if (!isSystemView && !geometry->IsBaseGeometry()) continue;
    SetVisibility(Scenes().GetScene<KQxWorkGeometryNode>(geometry), geometry, m_show);
    changed = true;
  }
  for (const auto& block : ZObOfKind<WNxRigidSetInstance2>(m_sketchBlocks)) {
    if (!isSystemView && !IsSeenThroughItsBlock(*block)) continue;
    const auto scene = Scenes().GetScene<KVxRigidSetInstanceNode>(block);
    if (!scene) continue;
    // An instance without the user's attribute gets one before SetVisibility runs. The test keeps
    // a repeated request from pushing a second one.
    if (!scene->FindAttribute<KQxUserVisibilityAttr>())
      scene->PushAttribute(ZObNew<KQxUserVisibilityAttr>(scene->Segment(), true));
    SetVisibility(scene, block, m_show);
    changed = true;
  }
  if (isSystemView) {
    // Both calls are made before their results are joined. Written as one `||` expression, the
    // second would be skipped whenever a feature had changed, and the bodies would keep their old
    // state.
    const bool features = ShowHideBodies(m_features, m_show);
    const bool bodies = ShowHideBodies(m_bodies, m_show);
    bodiesChanged = features || bodies;
    changed |= bodiesChanged;
  }
  if (isSystemView) {
    for (const auto& mesh : m_meshes) {
      if (const auto folder = ZObRef<WNxMeshFolder>::DynamicCast(mesh)) {
        const auto group = Scenes().GetScene<GJxMeshGroupNode>(folder);
        // A folder without a scene node is skipped together with its children.
        if (!group) continue;
        ShowOrHide(*folder, m_show);
        group->SetVisibility(folder, m_show, true);
        // Children that are not mesh features become null in the cast, and ShowHideMeshFeature
        // ignores them.
        for (const auto& child : folder->GetChildren()) ShowHideMeshFeature(ZObRef<WNxMeshFeature>::DynamicCast(child), m_show);
        changed = true;
      } else if (const auto feature = ZObRef<WNxMeshFeature>::DynamicCast(mesh)) {
        ShowHideMeshFeature(feature, m_show);
        changed = true;
      }
    }
  }
  // Client features share m_meshes with folders and mesh features, but this loop stands outside
  // the system view test because they are changed directly in any view.
  for (const auto& client : ZObOfKind<WNxClientFeature>(m_meshes)) {
    const auto scene = Scenes().GetScene<KQxClientFeatureNode>(client);
    if (!scene) continue;
    m_show ? client->MakeSceneVisible() : client->MakeSceneInvisible();
    SetVisibility(scene, client, m_show);
    changed = true;
  }
  ShowHideMiniDistances(m_splineDistances, m_show);
  if (isSystemView) {
    for (const auto& underlay : m_underlays)
      SetVisibility(Scenes().GetScene<KQxPlwnEntityNode>(underlay), underlay, m_show);
  }
  // The kernel flag is set without asking for a scene node, unlike for client features above.
  for (const auto& holder : ZObOfKind<WNxPointCloudHolder>(m_pointClouds)) {
    m_show ? holder->MakeSceneVisible() : holder->MakeSceneInvisible();
    SetVisibility(KQxPointCloudUtil::GetPointCloudBaseNode(holder), holder, m_show);
    // TODO(QFxBodyManager::SetPointCloudVisible): the part's body manager keeps the point cloud's visibility.
  }
  if (isSystemView) {
    // Only the system itself is handled here. Its planes, axes and origin were put in m_sceneNodes
    // by AddUCSWorkgeometries and went through the geometry loop above.
    for (const auto& ucs : m_coordinateSystems) {
      if (!ucs) continue;
      SetVisibility(Scenes().GetScene<KQxUCSNode>(ucs), ucs, m_show);
      changed = true;
    }
    for (const auto& sketch : m_sketches) {
      if (!sketch) continue;
      ShowHideSketch(sketch, m_show);
      changed = true;
    }
  }
  if (changed) RevNotificationField(doc, bodiesChanged);
}

void JTxShowHideRequest::RevNotificationField(ZPxSceneDoc* doc, bool bodiesChanged) {
  // The value depends on bodies alone: hiding just a picture passes 2, while hiding a body that
  // has a scene node in a system view passes 10, whatever else changed with it.
  KQxDesignViewUtil::RevDesignViewField(doc, bodiesChanged ? 10 : 2);
}

// The sorted lists are written, not m_inputNodes, so they hold nodes only once Classify or a
// record has filled them. Parts of coordinate systems and siblings of imported solids are already
// in them, and a replay need not work them out again.
HBxResult JTxShowHideRequest::Script(ZPxSceneDoc* doc) {
  // A transient view is not written; the replay then shows or hides in the active view.
  const bool writesView = m_view && !m_view->IsTransient();
  return ZPxRecordWriter(doc, kRequestName)
      .Put(u"Make Visible", m_show)
      .PutIf(writesView, u"Design View", m_view)
      .Put(u"UCS", m_coordinateSystems)
      .Put(u"Scene Nodes", m_sceneNodes)
      .Put(u"3d Annotations", m_annotations)
      .Put(u"Sketch Blocks", m_sketchBlocks)
      .Put(u"Sketches", m_sketches)
      .Put(u"Features", m_features)
      .Put(u"Pictures", m_pictures)
      .Put(u"Bodies", m_bodies)
      .Put(u"Meshes", m_meshes)
      .Put(u"PointClouds", m_pointClouds)
      .Put(u"TSpline Mini Distance", m_splineDistances)
      .PutIf(static_cast<bool>(m_printerDevice), u"3dPrinter", m_printerDevice)
      .Put(u"PlwnUnderlays", m_underlays)
      .Write();
}

// Setting m_classified makes _Execute use these lists as they are. View and lists are reset first
// so that nothing of an earlier use of the request stays behind.
HBxResult JTxShowHideRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  m_classified = true;
  m_view = nullptr;
  ClearLists();
  // Visibility, scene nodes and sketches must be in the record, while the other entries may be
  // absent. A failed read returns here, before the kinds are checked.
  HBX_TRY(ZPxRecordReader(line)
              .Get(u"Make Visible", m_show)
              .Optional(u"Design View", m_view)
              .Optional(u"UCS", m_coordinateSystems)
              .Get(u"Scene Nodes", m_sceneNodes)
              .Optional(u"3d Annotations", m_annotations)
              .Optional(u"Sketch Blocks", m_sketchBlocks)
              .Get(u"Sketches", m_sketches)
              .Optional(u"Features", m_features)
              .Optional(u"Pictures", m_pictures)
              .Optional(u"Bodies", m_bodies)
              .Optional(u"Meshes", m_meshes)
              .Optional(u"PointClouds", m_pointClouds)
              .Optional(u"TSpline Mini Distance", m_splineDistances)
              .Optional(u"3dPrinter", m_printerDevice)
              .Optional(u"PlwnUnderlays", m_underlays)
              .Result());
  // A reference of another kind than its list holds becomes null, which is skipped where the list is worked through.
  const auto keep = [](WNxNodes& list, auto test) {
    // Entries are set to null rather than erased, so the others keep their places: a body, a
    // sketch and a body read as bodies become body, null, body.
    for (auto& node : list) {
      if (node && !test(node)) node = nullptr;
    }
  };
  keep(m_features, [](const ZObRef<WNxNode>& node) { return node.IsKindOf<WNxFeature>(); });
  keep(m_pictures, [](const ZObRef<WNxNode>& node) { return node.IsKindOf<WNxPicture>(); });
  keep(m_bodies, [](const ZObRef<WNxNode>& node) { return node.IsKindOf<WNxBody>(); });
  keep(m_meshes, IsMesh);
  keep(m_pointClouds, [](const ZObRef<WNxNode>& node) { return node.IsKindOf<WNxPointCloudHolder>(); });
  keep(m_splineDistances,
       [](const ZObRef<WNxNode>& node) { return node.IsKindOf<WNxTSplineMiniDistanceConstraint>(); });
  keep(m_underlays, [](const ZObRef<WNxNode>& node) { return node.IsKindOf<WNxPlwnUnderlayGenerator>(); });
  return {};
}
