/*
 * Puts a part on screen as it was at an earlier node, and takes that view off again. Roll bodies
 * are made under a surrogate node from a map of shapes by body id. Applying the roll hangs the
 * surrogate under the part, hides the part's occurrence by attributes on the root of the scene
 * path, and lends the surrogate the sketches and work geometry that are to stay in view. Clearing
 * finds that root through the surrogate's own attribute, then undoes these steps. A separate route
 * makes no surrogate and gives the existing body nodes substitute display lists.
 */
#include "host/Framework/DesignViews/OZxDesignViewUtil.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/QHxErrorLogger.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Components/KQxVisibilityAttribs.h"
#include "src/Scene/Components/VYxPartNodeUtil.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

namespace {

using enum GJxSceneNode::ENodeType;
using VisibilityList = std::vector<std::pair<ZObRef<GJxSceneNode>, bool>>;

constexpr GJxAttributePriority kRollPriority = GJxVisibilityPriority::kOccurrence;

/// Whether the active design view of the document being edited shows the body, in the occurrence being edited; without
/// a design-view service for that document, whether the node itself is seen.
bool IsBodyNodeShown(const ZObRef<VYxBodyNode>& node) {
  if (!node) return false;
  ZPxSceneDoc* const editing = QHxDocUtil::GetEditingDocument(QHxDocUtil::DocumentOf(node));
  const OZxDesignViewUtil* const utility = editing ? KQxDesignViewUtil::GetDesignViewUtilInterface(editing) : nullptr;
  // This also covers the case where no document is being edited.
  if (!utility) return node->IsVisible();
  const auto views = editing->GetDesignViewMgr();
  return utility->IsEntityVisible(*editing, editing->GetEditContext()->GetOccurrencePath().MakePassiveOccPath(),
                                  node->GetBody(), views ? views->GetActiveDesignView() : nullptr);
}

/// Those of the node's shapes that the map has, up to the first that it lacks.
std::vector<OQxBODY> ShapesOf(const VYxBodyNode& node, const BodyDataMap& map) {
  std::vector<OQxBODY> shapes;
  for (const uint32_t id : node.GetNodeIds()) {
    // Stopping here, not skipping, keeps shapes[i] paired with GetNodeIds()[i], on which the
    // tagging in CreateRollBodyNode relies. With ids 4, 7, 9 and a map that has 4 and 9, the
    // result is the shape of 4 alone.
    if (!map.contains(id)) break;
    shapes.push_back(map.at(id).body);
  }
  return shapes;
}

// Whether the shapes of a multi-body node are copied and marked with the id of the body they stand
// for.
enum class Tagging : bool { kNo, kYes };

// Adds to the surrogate a node modelled on `source` that shows the shapes from the map. The answer
// is false, and nothing is added, when the map lacks the first of the source's ids;
// CreateRollBodyNodes uses the answer to know when it has its one base body.
bool CreateRollBodyNode(VYxPartNode& surrogate, const ZObRef<VYxBodyNode>& source, const BodyDataMap& map,
                        Tagging tagging) {
  std::vector<OQxBODY> shapes = ShapesOf(*source, map);
  if (shapes.empty()) return false;
  // The loop condition also holds the two tests that do not change, so a single-body node or
  // Tagging::kNo never enters. Tagging must come before the shapes are moved into the new node.
  for (size_t i = 0; source->IsMultiBody() && tagging == Tagging::kYes && i < shapes.size(); ++i) {
    // On a copy, since the shape may be the document's own.
    shapes[i] = oqx::copy_body(shapes[i]);
    oqx::CreateGenericIntAttribute(shapes[i], u"BodyId", source->GetNodeIds()[i]);
  }
  const auto node = ZObNew<VYxBodyNode>(surrogate.Segment(), &surrogate, *source, std::move(shapes));
  // Type follows the shape in the map, since a body may have been a surface at the earlier node
  // and be a solid now; the use is still the source's. The lookup relies on the node's own id
  // being in the map.
  if (!source->IsMultiBody()) {
    const bool isSurface = map.at(source->GetNodeId()).isCachedSurface;
    node->SetTypeAndUse(isSurface ? WNxBody::Type::kSurface : WNxBody::Type::kSolid, source->GetUse());
  }
  if (const auto color = KQxSceneNodeUtil::GetCurrentBodyColor(source)) node->SetColor(color);
  surrogate.AddChild(node);
  return true;
}

/// The node's scene of that type, if it has one, with its visibility; the visibility is asked only then.
template <class Visibility>
void Collect(const ZObRef<WNxNode>& node, GJxSceneNode::ENodeType type, Visibility visible, VisibilityList& list) {
  if (const auto scene = GJxDataUtil::GetSceneTagMap().GetScene(node, type)) list.emplace_back(scene, visible(scene));
}

/// Appends the scene nodes of `node` that stay on screen through a roll, each with whether it is seen: work geometry
/// and sketches as the active design view shows them, the rest as the user left them.
void CollectNodeVisibility(const GJxScenePath& path, const ZObRef<WNxNode>& node, VisibilityList& list) {
  // The document at the root of the path decides which design view counts, so a part shown inside
  // an assembly follows the assembly's view. The node's own document serves only when the root
  // gives none.
  ZPxSceneDoc* doc = path.IsEmpty() ? nullptr : QHxDocUtil::DocumentOf(path.Root());
  if (!doc) doc = QHxDocUtil::DocumentOf(node);
  const OZxDesignViewUtil* const utility = doc ? KQxDesignViewUtil::GetDesignViewUtilInterface(doc) : nullptr;
  // Without the service nothing is collected, not even the nodes that would follow the user's
  // choice.
  if (!utility) return;
  WNxPassiveOccPath occurrence;
  KQxPathUtil::PathToPath(path, occurrence);
  const auto views = doc->GetDesignViewMgr();
  const ZObRef<ZPxDesignView> view = views ? views->GetActiveDesignView() : nullptr;
  // Asks about the model node in its occurrence, so the scene node passed in is not used. `byUser`
  // is the reverse: it reads the scene node alone.
  const auto inView = [&](const ZObRef<GJxSceneNode>&) {
    return utility->IsEntityVisible(*doc, occurrence, node, view);
  };
  const auto byUser = [](const ZObRef<GJxSceneNode>& scene) { return KQxUserVisibilityAttr::IsNodeUserVisible(scene); };

  const GJxSceneTagMap& scenes = GJxDataUtil::GetSceneTagMap();
  const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node);
  if (node.IsKindOf<WNxSketch>()) {
    // A sketch with a node of the first kind brings its plane node along, and the plane follows
    // the user's choice while the sketch follows the view. Otherwise the 3D kind is looked up.
    if (scenes.GetScene(node, kSketchNode)) {
      Collect(node, kSketchNode, inView, list);
      Collect(node, kSketchPlaneNode, byUser, list);
    } else {
      Collect(node, kSketch3dNode, inView, list);
    }
  } else if (geometry && node.IsKindOf<WNxPlane>() && geometry->IsWorkPlane()) {
    // A plane, line or point that is not work geometry fails these tests and falls to the last
    // branch, which looks for mesh folders and point clouds only.
    Collect(node, kWorkplaneNode, inView, list);
  } else if (geometry && node.IsKindOf<WNxLine3>() && geometry->IsWorkLine()) {
    Collect(node, kWorkaxisNode, inView, list);
  } else if (geometry && node.IsKindOf<WNxPoint3>() && geometry->IsWorkPoint()) {
    Collect(node, kWorkpointNode, inView, list);
  } else if (node.IsKindOf<WNxUCS>()) {
    Collect(node, kUCSNode, inView, list);
  } else if (node.IsKindOf<WNxPlwnUnderlayGenerator>()) {
    Collect(node, kUnderlayNode, byUser, list);
  } else {
    if (node.IsKindOf<WNxMeshFolder>()) Collect(node, kMeshGroupNode, byUser, list);
    if (const auto holder = ZObRef<WNxPointCloudHolder>::DynamicCast(node)) {
      if (const auto cloud = KQxPointCloudUtil::GetPointCloudBaseNode(holder)) list.emplace_back(cloud, byUser(cloud));
    }
  }
}

// Lends an existing scene node to the surrogate as a further child, without copying it or taking
// it from where it was. The path must already end in the surrogate, as ApplyRollToScene sees to by
// pushing it first.
void ShowUnderSurrogate(const GJxScenePath& surrogatePath, const ZObRef<GJxSceneNode>& node, bool visible,
                        bool markRoot) {
  const auto surrogate = ZObRef<VYxPartNode>::DynamicCast(surrogatePath.Top());
  // The first call for a node wins. A sketch already added as visible is therefore not hidden by a
  // later entry that says false.
  if (surrogate->HasChild(node)) return;
  surrogate->AddChild(node);
  KQxSceneNodeUtil::MakeNodeOccurenceVisible(node, surrogatePath + node, {.occurrence = visible, .markRoot = markRoot});
}

// The first child of that kind, or null when the collection has none.
ZObRef<GJxCustomGraphicsNode> CustomGraphicsOf(const GJxGroupNode& collection) {
  const auto graphics = collection.GetChildrenOfKind<GJxCustomGraphicsNode>();
  return graphics.empty() ? nullptr : graphics.front();
}

/// False for no node, and when any of its groups of graphics is hidden.
bool AreCustomGraphicsGroupsVisible(const ZObRef<GJxCustomGraphicsNode>& node) {
  if (!node) return false;
  // A node with no groups counts as visible, since none_of is true for an empty range.
  return std::ranges::none_of(node->GetChildrenOfKind<GJxCustomGraphicsGroupDLNode>(),
                              [](const auto& group) { return !group->IsVisible(); });
}

// Hangs the surrogate under the part and pushes the attributes that show it in place of the part's
// content. `path` must end at the part, without the surrogate, because the surrogate is appended
// here.
void AddRollbackAttributesAndAttach(const GJxScenePath& path, VYxPartNode& part, const ZObRef<VYxPartNode>& surrogate,
                                    ZObSegment& segment, const ZObRef<WNxNode>& rolledTo) {
  part.AddChild(surrogate);
  part.SetSurrogateNode(surrogate);
  const ZObRef<GJxSceneNode> root = path.Root();
  // Paths in the root's attributes start below the root that holds them. For a path of A, I, P the
  // inner path is I, P, and the surrogate S is reached by I, P, S.
  const GJxScenePath inner = path.WithoutRoot();
  const auto push = [&](GJxSceneNode& holder, bool visible, const auto& target) {
    holder.PushAttribute(ZObNew<KQxRollbackVisibilityAttrib>(segment, visible, kRollPriority, target));
  };
  if (KQxSceneNodeUtil::IsBlockDefinition(rolledTo) && root->NodeType() == kAssemblyNode) push(*root, false, root);
  // The surrogate is hidden in all occurrences of the part but the one that is rolled back, where it alone is seen.
  push(*surrogate, false, root);
  // These two work as a pair: the first hides the part's occurrence with what is under it, the
  // second names the longer path and brings back the surrogate alone.
  push(*root, false, inner);
  push(*root, true, inner + surrogate);
  // Client graphics stay on screen, but for those of client features that come after the rolled-to node.
  for (const auto& collection : part.GetChildrenOfKind<GJxClientGraphicsCollectionNode>()) {
    const auto feature = ZObRef<KQxClientFeatureNode>::DynamicCast(collection);
    // Collections that do not belong to a client feature have a null `feature` and so skip this
    // order test.
    if (feature && WNxBrowserUtil::IsAnyNode1AboveAnyNode2(rolledTo, feature->GetClientFeature())) continue;
    const auto graphics = CustomGraphicsOf(*collection);
    // Graphics with a hidden group get no attribute, so that the roll does not force them into
    // view.
    if (AreCustomGraphicsGroupsVisible(graphics)) push(*graphics, true, ZObRef<GJxSceneNode>(graphics));
  }
  // Rolled to what an imported file brought, the bodies that the user hid stay hidden.
  if (!rolledTo.IsKindOf<WNxImportFileObjectCollector>()) return;
  for (const auto& copy : surrogate->GetChildrenOfKind<VYxBodyNode>()) {
    // The user's choice is kept on the body's own scene node, so it has to be carried over to the
    // copy by the copy's own path.
    const auto own = copy->GetBody() ? SceneOf<VYxBodyNode>(copy->GetBody()) : nullptr;
    if (own && !KQxUserVisibilityAttr::IsNodeUserVisible(own)) {
      KQxSceneNodeUtil::MakeNodeOccurenceVisible(copy, path + surrogate + copy, {.occurrence = false});
    }
  }
}

// Strips from the root what a roll left there. An attribute whose path runs through the surrogate
// would lead nowhere once the surrogate is detached.
void RemoveAttributesThrough(GJxSceneNode& root, const ZObRef<VYxPartNode>& surrogate) {
  const auto passes = [&](const GJxScenePath& path) { return path.Contains(surrogate); };
  // Rollback attributes go without a look at their paths, while other occurrence attributes go
  // only if their own path or one of their exception paths contains the surrogate.
  root.EnsureAttributeStack().RemoveAll<KQxRollbackVisibilityAttrib>();
  root.EnsureAttributeStack().RemoveIf<GJxOccSpecAttribute>([&](const GJxOccSpecAttribute& attribute) {
    return passes(attribute.GetOccurrencePath()) || std::ranges::any_of(attribute.GetExceptionPaths(), passes);
  });
  root.Invalidate(false, GJxSceneNode::kAttributesChanged);
}

/// Shows a part as it was at an earlier node, through a surrogate part node.
class VYxPartNodeEx : public VYxPartNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  ZObRef<VYxPartNode> CreateSurrogateNode(VYxPartNode& part, ZObSegment& segment, const BodyDataMap& map,
                                          const SetOfBodyRefs& bodies) override {
    // A node without a part yields no surrogate, and ApplyRollToScene answers false for a null
    // one.
    return part.GetPart() ? ZObNew<VYxPartNode>(segment, part, map, bodies) : nullptr;
  }

  bool DestroySurrogateNode(VYxPartNode& surrogate, bool clearBodies) override {
    VYxPartNodeUtil::DestroyRollNode(surrogate, clearBodies);
    return true;
  }

  void CreateRollBodyNodes(VYxPartNode& surrogate, VYxPartNode& part, const BodyDataMap& map,
                           const SetOfBodyRefs& bodies) override {
    // One entry flagged as the base being edited changes the whole run: shapes are left untagged
    // and the first loop ends after one body.
    const bool editsBase = std::ranges::any_of(map, [](const auto& entry) { return entry.second.isEditingBase; });
    for (const auto& node : part.GetBodyNodes()) {
      if (!IsBodyNodeShown(node)) continue;
      // The creating call stands first so that it runs for each shown node; the loop breaks only
      // after one was made. A shown node without shapes in the map is passed over and the search
      // goes on.
      if (CreateRollBodyNode(surrogate, node, map, editsBase ? Tagging::kNo : Tagging::kYes) && editsBase) break;
    }
    for (const auto& body : bodies) {
      const auto node = body ? part.GetBodyNode(body->GetNodeId()) : nullptr;
      // Bodies asked for by name get a roll node even when hidden. The test for hidden keeps those
      // the first loop has dealt with from being added twice.
      if (node && !IsBodyNodeShown(node)) CreateRollBodyNode(surrogate, node, map, Tagging::kNo);
    }
  }

  // Nothing in the scene is changed until AddRollbackAttributesAndAttach, so the false answers
  // before it leave the picture as it was.
  bool ApplyRollToScene(VYxPartNode& part, ZObSegment& segment, const ZObRef<VYxPartNode>& surrogate,
                        const ZObRef<WNxNode>& rolledTo, GJxScenePath path, bool showFeatureSketches) override {
    if (path.IsEmpty()) QHxErrorLogger::Get().LogError(u"Empty Scene Path at AddRollbackAttributesAndAttach()");
    if (!path.IsValid() || !surrogate || !part.GetPart()) return false;

    VisibilityList visibility;
    ZObRef<WNxFeature> feature;
    bool reached = false;
    for (const auto& node : WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(part.GetPart()->GetFragment())) {
      // A stop node met before `rolledTo` means that the target lies beyond the end of the active
      // history, so there is nothing to roll to.
      if (!reached && node.IsKindOf<WNxStopNode>()) return false;
      reached |= node == rolledTo;
      // Ends at the first feature from `rolledTo` on, which may be `rolledTo` itself. With N1, N2,
      // F3 where F3 alone is a feature and N2 is the target, N1 is collected, N2 is not, and
      // `feature` becomes F3. If no feature follows, it ends as null.
      if (reached && (feature = ZObRef<WNxFeature>::DynamicCast(node))) break;
      // Work geometry made by the target pattern can be listed ahead of it, but did not exist
      // before it, and is left out.
      if (!reached && !IsOccurrenceOf(node, rolledTo)) CollectNodeVisibility(path, node, visibility);
    }
    if (const auto placed = part.GetEEInstanceNode();
        placed && placed->IsVisible() && KQxSceneNodeUtil::SketchNodeOf(rolledTo)) {
      visibility.emplace_back(placed, true);
    }

    // Must run before the surrogate is pushed on the path, since it expects the path to the part
    // itself.
    AddRollbackAttributesAndAttach(path, part, surrogate, segment, rolledTo);
    const ZPxSceneDoc* const top = QHxDocUtil::DocumentOf(path.Root());
    const bool markRoot = !top || !top->GetInPlaceEditor()->IsConnected();
    // `path` was passed by value, so the caller's path does not get the extra node.
    path.Push(surrogate);
    if (showFeatureSketches) {
      // Shown before the collected nodes, so that a sketch found in both places comes out visible.
      for (const auto& sketch : KQxSceneNodeUtil::HiddenSketchNodesOf(feature))
        ShowUnderSurrogate(path, sketch, true, true);
    }
    for (const auto& [node, visible] : visibility) {
      // Block definitions are added but kept hidden, whatever was collected for them.
      ShowUnderSurrogate(path, node, visible && !KQxSceneNodeUtil::IsBlockDefinition(node->Logical()), markRoot);
    }
    return true;
  }

  bool ClearRollFromScene(VYxPartNode& part) override {
    const ZObRef<VYxPartNode> surrogate = part.GetSurrogateNode();
    // With no surrogate there is no roll to undo, which counts as success.
    if (!surrogate) return true;
    const ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(&part);
    using Refresh = KQxSceneNodeUtil::RootRefresh;
    const Refresh refresh = doc && doc->GetInPlaceEditServer()->IsConnectedTo() ? Refresh::kNone : Refresh::kDirty;
    // Done while the children still hang under the surrogate, because their list is what tells
    // which occurrence attributes to remove.
    KQxSceneNodeUtil::RemoveChildrenOccurenceVisibilityAttribute(surrogate->GetChildren(), refresh);

    // Held beyond its removal from the surrogate, because it is the way back to the root that
    // carries the rest of the roll's attributes.
    const auto own = surrogate->FindAttribute<KQxRollbackVisibilityAttrib>();
    if (own) surrogate->RemoveAttribute(own);
    for (const auto& collection : part.GetChildrenOfKind<GJxClientGraphicsCollectionNode>()) {
      const auto graphics = CustomGraphicsOf(*collection);
      if (!graphics || !graphics->FindAttribute<KQxRollbackVisibilityAttrib>()) continue;
      graphics->EnsureAttributeStack().RemoveAll<KQxRollbackVisibilityAttrib>();
      graphics->Invalidate(false, GJxSceneNode::kAttributesChanged);
    }
    if (own && own->GetRootNode()) RemoveAttributesThrough(*own->GetRootNode(), surrogate);
    KQxFeatureDimUtil::DeleteFeatureDimNode(part.GetLogicalComponent());

    // Iterates over a copy, since RemoveChild changes the list. The nodes taken off are the
    // borrowed ones; the body nodes belong to the surrogate and stay, and DestroyRollNode later
    // reads the first of them to find the partition.
    for (const auto& child : std::vector(surrogate->GetChildren())) {
      if (!child.IsKindOf<VYxBodyNode>()) surrogate->RemoveChild(child);
    }
    part.ClearSurrogateNode();
    part.RemoveChild(surrogate);
    return true;
  }

  // Shows rolled shapes in the part's existing body nodes, with no surrogate part node.
  void SetSurrogateBodyDisplayLists(VYxPartNode& part, const BodyDataMap& map) override {
    bool editsBase = false;
    const auto solids = part.GetSolidBodyNodes();
    for (const auto& [id, data] : map) {
      editsBase |= data.isEditingBase;
      // The base's shape goes to the first solid body node, whatever the id in the map. The nodes
      // with ids of their own are then left alone by the return below.
      if (data.isEditingBase && !solids.empty()) solids.front()->SetSurrogateBodyDL({data.body});
    }
    if (editsBase) return;
    for (const auto& node : part.GetBodyNodes()) {
      // A node whose first id is not in the map keeps what it shows.
      if (auto shapes = ShapesOf(*node, map); !shapes.empty()) node->SetSurrogateBodyDL(std::move(shapes));
    }
  }

  void InvalidateBodyNodes(VYxPartNode& part, const BodyChangeMap& changes) override {
    for (const auto& node : part.GetBodyNodes()) {
      // A changed body is a new shape with new entities, so a few changed faces cost as much as all.
      const auto change = changes.find(node->GetNodeId());
      // An entry with neither the whole-body flag nor a changed face leaves the node as it is.
      if (change != changes.end() && (change->second.wholeBody || !change->second.faces.empty())) {
        node->Invalidate(true, GJxSceneNode::kGeometryChanged);
      }
    }
  }

  void AddToDump(const VYxPartNode& part, std::vector<std::u16string>& lines) override {
    // Naming the class calls that version directly, without virtual dispatch to an override in
    // VYxPartNode.
    part.KQxComponentNode::AddToDump(lines);
    lines.insert(lines.end(), {u"VYxPartNode info", u"(still in design)"});
  }

 private:
  /// Whether `node` is work geometry that the pattern `rolledTo` has made.
  static bool IsOccurrenceOf(const ZObRef<WNxNode>& node, const ZObRef<WNxNode>& rolledTo) {
    const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(node);
    // The predecessor test ties the occurrence to this pattern; occurrences of other patterns are
    // still collected.
    return geometry && geometry->IsPatternOccurrenceWorkFeature() && WNxFragment::IsNodePredecessor(node, rolledTo);
  }
};

// The class adds no fields, and its methods get the part as an argument, so one object serves many
// parts.
VYxPartNodeEx partNodeHook;

}  // namespace
