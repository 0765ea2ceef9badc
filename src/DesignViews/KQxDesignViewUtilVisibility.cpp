// The read-only visibility questions of design views.
#include "host/Framework/DesignViews/OZxDesignViewUtil.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace KQxDesignViewUtil {

namespace {

using Node = ZObRef<WNxNode>;
using SceneNode = ZObRef<GJxSceneNode>;

/// The categories of the global work-feature rules that concern an entity.
enum ECategory : uint32_t {
  kNoCategory = 0,
  kWorkPlanes = 8,
  kWorkAxes = 16,
  kWorkPoints = 32,
  kSketches = 64,
  k3DSketches = 128,
  kConstructionSurfaces = 256,
  kCoordinateSystems = 4096,
};

/// What an entity is, as far as its visibility goes.
struct Entity {
  ECategory category = kNoCategory;
  /// The node that shows it, and the one to push before it on the path.
  SceneNode scene;
  SceneNode parent;
  /// Whether, without a scene node, the entity answers with its own visibility rather than not being visible.
  bool ownWhenUnshown = false;
  /// An answer that comes before any rule of the view.
  std::optional<bool> settled;
};

const GJxSceneTagMap& Scenes() { return GJxSceneTagMap::Get(); }

/// The state query of a sketch block instance: an instance inside a block definition is seen only as its block is.
bool IsSeenThroughItsBlock(const WNxRigidSetInstance2& block) {
  const auto sketch = block.GetPlanarSketch();
  return sketch && KQxSceneNodeUtil::IsBlockDefinition(sketch);
}

/// Null when the entity is of no kind that a design view shows or hides.
std::optional<Entity> Classify(const Node& node) {
  Entity entity;
  if (const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node)) {
    if (geometry->IsBaseGeometry()) entity.settled = node->IsVisible();
    entity.category = geometry.IsKindOf<WNxPlane>()    ? kWorkPlanes
                      : geometry.IsKindOf<WNxLine3>()  ? kWorkAxes
                      : geometry.IsKindOf<WNxPoint3>() ? kWorkPoints
                                                       : kNoCategory;
    if (entity.category != kNoCategory) entity.scene = Scenes().GetScene<KQxWorkGeometryNode>(node);
    return entity;
  }
  if (node.IsKindOf<WNxPlanarSketch>()) {
    entity.category = kSketches;
    entity.scene = Scenes().GetScene<KVxSketchNode>(node);
    return entity;
  }
  if (node.IsKindOf<WNxSketch3d>()) {
    entity.category = k3DSketches;
    entity.scene = Scenes().GetScene<K3xSketch3dNode>(node);
    return entity;
  }
  // TODO(WNxAssemblySketch): an assembly sketch comes here, with category 64 and the sketch node of its graphics.
  if (node.IsKindOf<WNxUCS>()) {
    entity.category = kCoordinateSystems;
    entity.scene = Scenes().GetScene<KQxUCSNode>(node);
    return entity;
  }
  if (const auto block = ZObRef<WNxRigidSetInstance2>::DynamicCast(node)) {
    if (IsSeenThroughItsBlock(*block)) entity.settled = block->IsSceneVisible();
    const auto scene = Scenes().GetScene<KVxRigidSetInstanceNode>(node);
    entity.scene = scene;
    if (scene) entity.parent = scene->GetParentSketchNode();
    return entity;
  }
  if (const auto body = ZObRef<WNxBody>::DynamicCast(node)) {
    entity.category = body->GetType() == WNxBody::Type::kSurface ? kConstructionSurfaces : kNoCategory;
    entity.scene = Scenes().GetScene<VYxBodyNode>(node);
    entity.ownWhenUnshown = true;
    return entity;
  }
  // TODO(XLx3DAnnotation): a 3-D annotation is judged through its node in its annotation view, under the view's
  // global annotation rules.
  if (node.IsKindOf<WNxPlwnUnderlayGenerator>()) {
    entity.scene = Scenes().GetScene<KQxPlwnEntityNode>(node);
    return entity;
  }
  if (node.IsKindOf<WNxMeshFolder>()) {
    entity.scene = Scenes().GetScene<GJxMeshGroupNode>(node);
    entity.ownWhenUnshown = true;
    return entity;
  }
  if (node.IsKindOf<WNxMeshFeature>()) {
    const auto scene = Scenes().GetScene<GJxMeshFeatureNode>(node);
    entity.scene = scene;
    if (scene) entity.parent = scene->GetParentMeshGroupNode();
    entity.ownWhenUnshown = true;
    return entity;
  }
  if (node.IsKindOf<WNxClientFeature>()) {
    entity.scene = Scenes().GetScene<KQxClientFeatureNode>(node);
    entity.ownWhenUnshown = true;
    return entity;
  }
  return std::nullopt;
}

ZObRefVect<ZPxDesignViewModifier> GlobalRulesOf(const ZObRef<ZPxDesignView>& view, ECategory category) {
  const KQxDVWorkGeomVisFilter filter(category);
  KQxDVModifierCollector collector(filter);
  view->Accept(collector);
  return collector.GetModifiers();
}

/// Whether the path of the entity is excepted from one of the rules that hide its category.
bool IsExcepted(const ZObRefVect<ZPxDesignViewModifier>& rules, const GJxScenePath& path) {
  for (const auto& rule : rules) {
    const auto global = ZObRef<KQxDVGlobalWorkGeomVisModifier>::DynamicCast(rule);
    const auto& holder = global ? global->GetCachedAttribute() : nullptr;
    if (!holder) continue;
    for (const auto& exception : holder->GetExceptionPaths()) {
      if (path.HasSameTailPath(exception)) return true;
    }
  }
  return false;
}

bool IsOfType(const ZPxSceneDoc* doc, OZxDocument::EType type) { return doc && doc->GetDocumentType() == type; }

/// The last node override of the entity in a part's view, else what the view's utility says of the path.
ZObRef<ZPxDesignViewModifier> GoverningOverride(ZPxSceneDoc& doc, const Node& node, const ZObRef<ZPxDesignView>& view,
                                                const GJxScenePath& path) {
  ZObRef<ZPxDesignViewModifier> found;
  if (IsOfType(ZPxSceneDoc::Of(view), OZxDocument::kPart)) {
    const KQxDVTypeFilter filter(ZPxDesignViewModifier::kNodeVisibilityType);
    KQxDVModifierCollector collector(filter);
    view->Accept(collector);
    for (const auto& modifier : collector.GetModifiers()) {
      const auto visibility = ZObRef<KQxDVNodeVisibilityModifier>::DynamicCast(modifier);
      if (visibility && visibility->GetNodeId() == node->GetNodeId()) found = modifier;
    }
  }
  if (!found) {
    if (const OZxDesignViewUtil* const utility = GetDesignViewUtilInterface(&doc))
      found = utility->GetVisibilityModifier(doc, view, path);
  }
  return found;
}

/// An override of the node kind always answers; any other only when it hides.
std::optional<bool> VerdictOf(const ZObRef<ZPxDesignViewModifier>& modifier) {
  const auto visibility = ZObRef<KQxDVOccVisibilityModifier>::DynamicCast(modifier);
  if (!visibility) return std::nullopt;
  if (modifier->IsDynCast(ZPxDesignViewModifier::kNodeVisibility) || !visibility->IsVisible())
    return visibility->IsVisible();
  return std::nullopt;
}

GJxScenePath EntityScenePath(ZPxSceneDoc& doc, const WNxPassiveOccPath& occurrence, bool& marked) {
  GJxScenePath path;
  if (doc.GetDocumentType() == OZxDocument::kAssembly) {
    const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
    const auto component = doc.GetComponent();
    if (!paths || !component) {
      if (marked) return {};
      return path;
    }
    path = paths->ToScenePath(occurrence.ActiveOccPath(component));
  } else if (doc.GetDocumentType() == OZxDocument::kPart) {
    if (const auto component = KQxSceneNodeUtil::GetCompNodeOf(&doc)) path.Push(component);
  }
  return path;
}

}  // namespace

OZxDesignViewUtil* GetDesignViewUtilInterface(const ZPxSceneDoc* doc) {
  // Parts and assemblies are answered by the one service that the application registers for both.
  if (!doc || IsOfType(doc, OZxDocument::kPart) || IsOfType(doc, OZxDocument::kAssembly))
    return ZPxDesignViewManager::GetDesignViewUtilInterface();
  return nullptr;
}

bool IsEntityVisible(ZPxSceneDoc* doc, const WNxPassiveOccPath& occurrence, const ZObRef<WNxNode>& node,
                     const ZObRef<ZPxDesignView>& view, bool /*skipGlobalAnnotationRules*/) {
  // TODO(KQxDesignViewUtil::IsEntityGloballyVisible): the flag leaves out the view's global annotation rules, which
  // only 3-D annotations follow.
  const std::optional<Entity> entity = node ? Classify(node) : std::nullopt;
  if (!entity) return true;
  if (!view || !doc) return node->IsVisible();
  if (entity->settled) return *entity->settled;

  bool marked = false;
  ZObRefVect<ZPxDesignViewModifier> rules;
  if (entity->category != kNoCategory) {
    rules = GlobalRulesOf(view, entity->category);
    if (!rules.empty()) {
      if (doc->GetDocumentType() != OZxDocument::kAssembly) return false;
      marked = true;
    }
  }
  GJxScenePath path = EntityScenePath(*doc, occurrence, marked);
  if (marked && (path.IsEmpty() || !IsExcepted(rules, path))) return false;

  if (!entity->scene) return entity->ownWhenUnshown && node->IsVisible();
  if (entity->parent) path.Push(entity->parent);
  path.Push(entity->scene);

  const std::optional<bool> verdict = VerdictOf(GoverningOverride(*doc, node, view, path));
  const ZPxSceneDoc* const owner = ZPxSceneDoc::Of(node);
  if (IsOfType(owner, OZxDocument::kPart) || IsOfType(owner, OZxDocument::kAssembly))
    return verdict.value_or(node->IsVisible());
  return true;
}

bool IsParentMeshFolderVisible(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view,
                               const ZObRef<GJxSceneNode>& featureNode) {
  const auto feature = ZObRef<GJxMeshFeatureNode>::DynamicCast(featureNode);
  if (!feature) return false;
  const auto group = feature->GetParentMeshGroupNode();
  const auto folder = group ? group->GetMeshFolder() : nullptr;
  if (!folder) return true;
  return IsEntityVisible(doc, {}, folder, view, false);
}

bool IsSceneNodeVisibleInPart(ZPxSceneDoc* doc, const ZObRef<WNxNode>& node, const ZObRef<GJxSceneNode>& scene,
                              const ZObRef<ZPxDesignView>& view) {
  if (!node || !scene) return false;
  if (!view) return KQxUserVisibilityAttr::IsNodeUserVisible(scene);
  if (!IsOfType(doc, OZxDocument::kPart)) return false;
  const auto override = FindNodeVisibilityOverride(doc, view, node);
  return override ? override->IsVisible() : KQxUserVisibilityAttr::IsNodeUserVisible(scene);
}

bool IsSketchVisible(const GJxScenePath& path, const ZObRef<WNxSketch>& sketch) {
  ZPxSceneDoc* const doc = path.IsEmpty() ? nullptr : ZPxSceneDoc::Of(path.Root());
  if (!doc || !sketch) return false;
  const auto manager = doc->GetDesignViewMgr();
  const auto view = manager ? manager->GetActiveDesignView() : nullptr;
  WNxPassiveOccPath occurrence;
  if (const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>())
    occurrence = paths->ToOccurrencePath(path).MakePassiveOccPath();
  const OZxDesignViewUtil* const utility = ZPxDesignViewManager::GetDesignViewUtilInterface();
  return utility && utility->IsSketchVisible(*doc, occurrence, sketch, view);
}

ZObRef<KQxDVOccVisibilityModifier> FindNodeVisibilityOverride(ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view,
                                                              const ZObRef<WNxNode>& node) {
  if (!view || !node) return nullptr;
  static const WNxPassiveOccPath kDocumentItself;
  const KQxDVExactNodeTypeFilter filter(doc, kDocumentItself, ZPxDesignViewModifier::kNodeVisibility, node);
  KQxDVExactVisitor visitor(filter);
  view->Accept(visitor);
  return ZObRef<KQxDVOccVisibilityModifier>::DynamicCast(visitor.GetAttrib());
}

}  // namespace KQxDesignViewUtil
