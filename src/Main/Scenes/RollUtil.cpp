/*
 * Takes a component back to its state before a chosen node of its history, and forward again.
 * RollForEdit collects the earlier body shapes, builds a roll node from them, applies it to the
 * scene, and then sets the roll point and tells listeners. CleanAfterRollback undoes this. For a
 * retry, PrepareForRetryRequestExecute takes the roll off the scene but keeps its node,
 * ReinitializeForRetry applies that node again, and CleanAfterRetryRequestExecute destroys it.
 * RepositionStopNode differs in that it moves the stop node in the model itself.
 */
#include "src/Main/Scenes/RollUtil.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Scenes/RollMessages.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

namespace RollUtil {
namespace {

// Sent as the value of kRolled events, by which a listener tells the direction.
enum RollEventValue : uint32_t { kRolledBack = 0, kRolledForward = 1 };

// Any node of the fragment will do as the argument, since only its fragment is used.
const WNxNodes& HistoryOf(const WNxNode& node) {
  return WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(node.GetFragment());
}

/// The nodes of the history that come after `node`.
WNxNodes NodesAfter(const ZObRef<WNxNode>& node) {
  // A node that is not in the history gives an empty list, as there is then no place to step past.
  const WNxNodes& history = HistoryOf(*node);
  const auto place = std::ranges::find(history, node);
  return WNxNodes(place == history.end() ? place : place + 1, history.end());
}

/// Those of them that come before the stop node.
WNxNodes NodesRolledAway(const ZObRef<WNxNode>& node) {
  WNxNodes nodes = node ? NodesAfter(node) : WNxNodes();
  // Cuts the list from the stop node on. For the history A, B, C, stop, D and the node A, this
  // leaves B, C; without a stop node all of B, C, D would stay.
  nodes.erase(std::ranges::find_if(nodes, &ZObRefBase::IsKindOf<WNxStopNode>), nodes.end());
  return nodes;
}

// Decides both which node can be a stop candidate and whether `featureFirst` has any effect.
bool ChangesBodies(const ZObRef<WNxNode>& node) {
  return node.IsKindOf<WNxFeature>() || node.IsKindOf<WNxBodyModifyingFeature>();
}

// A node that changes no bodies is replaced by the next one that does: for a sketch followed by a
// work plane and an extrusion, the extrusion. Null when none follows. The search does not end at
// the stop node.
ZObRef<WNxNode> StopCandidate(const ZObRef<WNxNode>& node) {
  if (ChangesBodies(node)) return node;
  const WNxNodes after = NodesAfter(node);
  const auto found = std::ranges::find_if(after, ChangesBodies);
  return found == after.end() ? nullptr : *found;
}

// A base feature is known by its template, not by its class, so the cast alone would let other
// features through.
ZObRef<WNxFeature> AsBaseFeature(const ZObRef<WNxNode>& node) {
  const auto feature = ZObRef<WNxFeature>::DynamicCast(node);
  return feature && feature->GetTemplateGUID() == WNxBase::g_guid ? feature : nullptr;
}

/// What is edited of a base feature is the body that it brings in, so that is what is shown.
BodyDataMap BaseShapesOf(const ZObRef<WNxNode>& node) {
  BodyDataMap shapes;
  const auto collector = ZObRef<WNxBrowserCollector>::DynamicCast(node);
  for (const auto& member : collector ? collector->GetChildren() : WNxNodes{node}) {
    const auto feature = AsBaseFeature(member);
    // Suppressed members give no shape.
    const auto input = feature && feature->IsUnsuppressed() ? feature->Input<WNxBody>(WNxBase::kInputBody) : nullptr;
    if (!input || !feature->GetOutputBody()) continue;
    // The shape is that of the input body, but the key is the output body's id, as that is the
    // body it stands in for.
    shapes[feature->GetOutputBody()->GetNodeId()] = {input->GetModelerBody(), feature->IsSurfaceFeature(), true};
  }
  return shapes;
}

// Bodies of a part and participants of assembly features land in one map, keyed by body node id. A
// part's bodies come straight from its history.
BodyDataMap ShapesBefore(const WNxComponent& component, const ZObRef<WNxNode>& node) {
  BodyDataMap shapes;
  if (const auto* const part = ZObDynamicCast<WNxPart>(&component)) {
    for (const auto& [id, shape] : part->GetModelerBodiesBefore(node)) {
      shapes[id] = {shape, part->GetBody(id)->GetType() == WNxBody::Type::kSurface};
    }
  }
  for (const auto& participant : AssemblyFeatureUtils::GetParticipantsForAssembly(component.GetFragment())) {
    // A feature above the node has already done its work at the roll point, so its result needs no
    // replacement. The node's own feature and those below it do.
    if (WNxBrowserUtil::IsAnyNode1AboveAnyNode2(participant->GetFeature(), node)) continue;
    for (const uint32_t id : participant->GetBodyIds()) {
      shapes[participant->GetResultBody(id)->GetNodeId()] = {participant->GetShapeBefore(node, id)};
    }
  }
  return shapes;
}

HBxResult ShowRolled(KQxComponentNode& scene, const ZObRef<WNxNode>& node, const GJxScenePath& path,
                     const Options& options, ZObRef<KQxComponentNode>& rollNode) {
  // A roll that is still showing gives way to the new one.
  if (const auto* const part = ZObDynamicCast<VYxPartNode>(&scene); part && part->HasSurrogateNode()) {
    // Held in a reference before the scene is cleared, since it still has to be destroyed
    // afterwards.
    const ZObRef<VYxPartNode> earlier = part->GetSurrogateNode();
    scene.ClearRollFromScene();
    earlier->DestroyRollNode(false);
  }
  BodyDataMap shapes = options.shapes;
  const BodyDataMap base = BaseShapesOf(node);
  // The caller's shapes are in the map first and merge keeps existing entries, so they win: if
  // both have body 7, the caller's is shown. For base features, their input bodies replace the
  // history's shapes altogether.
  shapes.merge(base.empty() ? ShapesBefore(*scene.GetLogicalComponent(), node) : BodyDataMap(base));

  ZObSegment& segment = options.segment ? *options.segment : ZOb::TransientSegment(ZOb::ETransacted::kYes);
  rollNode = scene.CreateRollNode(segment, shapes, options.bodies);
  if (rollNode && scene.ApplyRollToScene(segment, rollNode, node, path, ChangesBodies(node) && options.featureFirst))
    return {};
  // A roll node that could not be applied is destroyed and the output set to null, so the caller
  // is never left with a half-applied one.
  if (rollNode) rollNode->DestroyRollNode(false);
  rollNode = nullptr;
  return HBxError(kRollNotShown);
}

// Only a part stores a roll point. For an assembly the event is the whole effect.
void SetRollPoint(const ZObRef<WNxComponent>& component, const ZObRef<WNxNode>& node, WNxNodes after) {
  if (const auto part = ZObRef<WNxPart>::DynamicCast(component)) part->SetRollPoint(node);
  ZObNotifier::NotifyOf(WNxNodeEvent(component, node, WNxNodeEvent::kRolled, kRolledBack, std::move(after)));
}

/// Null for a part that is not showing a roll.
ZObRef<KQxComponentNode> RolledSceneOf(const ZObRef<WNxComponent>& component) {
  // An assembly has no part node and so passes this test whether or not it shows a roll.
  const auto part = SceneOf<VYxPartNode>(component);
  return part && !part->HasSurrogateNode() ? nullptr : SceneOf<KQxComponentNode>(component);
}

/// The way to the component of `doc` in the window that it is edited in.
GJxScenePath PathInWindow(ZPxSceneDoc& doc) {
  GJxScenePath path = ZJxSceneUtil::GetEditTargetScenePath(QHxDocUtil::GetEditingDocument(&doc));
  // When the edit path ends at another component, the document's own root serves as the whole
  // path.
  if (path.Top() != doc.GetSceneRoot()) path = {doc.GetSceneRoot()};
  return path;
}

}  // namespace

// A component without a scene counts as success, but nothing is rolled and no event is sent.
// `roll` is reset first, so it holds nothing from an earlier call on any return.
HBxResult RollForEdit(const ZObRef<WNxNode>& node, const ZObRef<WNxComponent>& component, const GJxScenePath& path,
                      Roll& roll, const Options& options) {
  roll = {};
  KQxFeatureDimUtil::DeleteFeatureDimNode(component);
  const auto scene = SceneOf<KQxComponentNode>(component);
  if (!scene) return {};
  const auto stopNode = WNxBrowserUtil::GetStopNode(component->GetFragment());
  // The node must lie above the stop node, if there is one. A null node gives the same error.
  if (!node || (stopNode && !WNxBrowserUtil::IsAnyNode1AboveAnyNode2(node, stopNode)))
    return HBxError(kRollPastStopNode);

  roll.stopCandidate = StopCandidate(node);
  if (options.buildScene) {
    // Returns before the roll point is set, so a failed display leaves the model's roll point as
    // it was and sends no event.
    if (const HBxResult shown = ShowRolled(*scene, node, path, options, roll.node); !shown.IsOk()) return shown;
  }
  SetRollPoint(component, node, NodesAfter(node));
  return {};
}

// Sets the roll point and sends the event but leaves the scene as it is. The stop candidate found
// on the way is dropped.
HBxResult NonTransparentRollForEdit(const ZObRef<WNxNode>& node, const ZObRef<WNxComponent>& component,
                                    const GJxScenePath& path) {
  Roll roll;
  return RollForEdit(node, component, path, roll, {.buildScene = false});
}

// Can be used without a scene, so it also ends a roll made by NonTransparentRollForEdit. The event
// names the stop node, which is null if the component has none.
void ClearRollPoint(const ZObRef<WNxComponent>& component) {
  if (!component) return;
  if (const auto part = ZObRef<WNxPart>::DynamicCast(component)) part->ClearRollPoint();
  const auto stopNode = WNxBrowserUtil::GetStopNode(component->GetFragment());
  ZObNotifier::NotifyOf(WNxNodeEvent(component, stopNode, WNxNodeEvent::kRolled, kRolledForward));
}

HBxResult CleanAfterRollback(const ZObRef<WNxComponent>& component, bool clearBodies,
                             ZObRef<KQxComponentNode> rollNode) {
  const auto scene = RolledSceneOf(component);
  if (!scene) return {};
  // A part knows its own roll node, which takes the place of the argument. For an assembly, the
  // caller has to pass it.
  if (const auto part = ZObRef<VYxPartNode>::DynamicCast(scene)) rollNode = part->GetSurrogateNode();
  // The order matters: the roll node is taken off the scene before it is destroyed, and the roll
  // point is cleared before the update, so that this computes the full history.
  scene->ClearRollFromScene();
  if (rollNode && rollNode->IsSurrogate()) rollNode->DestroyRollNode(clearBodies);
  ClearRollPoint(component);
  return component->Update();
}

// Unlike CleanAfterRollback, neither destroys the roll node nor updates the component, so the
// caller must keep the node for ReinitializeForRetry.
void PrepareForRetryRequestExecute(const ZObRef<WNxComponent>& component) {
  const auto scene = RolledSceneOf(component);
  if (!scene) return;
  scene->ClearRollFromScene();
  ClearRollPoint(component);
}

// The path must end at the component's node. On failure the roll node is not destroyed and remains
// the caller's to clean up.
HBxResult ReinitializeForRetry(const ZObRef<KQxComponentNode>& rollNode, const GJxScenePath& path,
                               const ZObRef<WNxNode>& feature, bool showFeatureSketches) {
  const auto scene = ZObRef<KQxComponentNode>::DynamicCast(path.Top());
  const ZObRef<WNxNode> owner =
      AssemblyFeatureUtils::GetOwningAssemblyFeature(ZObRef<WNxFeature>::DynamicCast(feature));
  ZObSegment& segment = ZOb::TransientSegment(ZOb::ETransacted::kYes);
  // A feature owned by an assembly feature is shown at its owner's place, while the roll point
  // below is still set to the feature itself.
  if (!scene || !scene->ApplyRollToScene(segment, rollNode, owner ? owner : feature, path, showFeatureSketches)) {
    return HBxError(kRollNotShown);
  }
  SetRollPoint(scene->GetLogicalComponent(), feature, {});
  return {};
}

HBxResult CleanAfterRetryRequestExecute(const ZObRef<KQxComponentNode>& rollNode) {
  // Read before the roll node is destroyed, since the update at the end needs it. Without one, the
  // active server document's component is used; with neither, the result is success.
  ZObRef<WNxComponent> component = rollNode ? rollNode->GetLogicalComponent() : nullptr;
  if (const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveServerDocument(); doc && !component)
    component = doc->GetComponent();
  if (rollNode && rollNode->IsSurrogate()) rollNode->DestroyRollNode(true);
  return component ? component->Update() : HBxResult();
}

// Needs a part that has a stop node. With A, B, stop, choosing B and the side before gives A,
// stop, B.
HBxResult RepositionStopNode(const ZObRef<WNxPart>& part, const ZObRef<WNxNode>& node, Side side) {
  using Location = WNxBrowserUtil::EInsertionLocationType;
  const ZObRef<WNxStopNode> stopNode = part->GetStopNode();
  HBX_TRY(WNxBrowserUtil::DoReorderSurgery(stopNode, stopNode, node,
                                           side == Side::kAfter ? Location::kAfter : Location::kBefore));
  // Must come before the loop, which reads from each member whether the new order has put it out
  // of action.
  const HBxResult updated = part->Update();
  HBX_TRY(updated);

  for (const auto& member : HistoryOf(*stopNode)) {
    // What comes back is shown again even if the user hid it meanwhile, or nothing would ever take the verdict off.
    const auto scenes = member->IsComatose() ? KQxSceneNodeUtil::GetSceneNodesOf(member)
                                             : GJxDataUtil::GetSceneTagMap().GetScenes(member);
    for (const auto& scene : scenes) {
      member->IsComatose() ? KQxSceneNodeUtil::MakeNodeLegallyInvisible(scene)
                           : KQxSceneNodeUtil::MakeNodeLegallyVisible(scene);
    }
    // GetSceneNodesOf does not look for mesh groups, so theirs is hidden separately. A null node
    // is accepted.
    if (member->IsComatose()) KQxSceneNodeUtil::MakeNodeLegallyInvisible(SceneOf(member, GJxSceneNode::kMeshGroupNode));
  }
  // Side::kAfter brings the node back and sends 1; the other side rolls it away and sends 0.
  WNxNodeEvent::Post(node, WNxNodeEvent::kRolled, side == Side::kAfter ? kRolledForward : kRolledBack);
  part->RevGeometry();
  if (const auto scene = SceneOf<KQxComponentNode>(part)) scene->Invalidate(true, GJxSceneNode::kGeometryChanged);
  return updated;
}

// Shows the feature's switched-off sketches in this one occurrence only, then hides what lies
// between the node and the stop node. The root is marked for redrawing only in the active
// document.
void AddRolledVisibilityOverrides(const ZObRef<WNxNode>& node, ZPxSceneDoc* doc) {
  if (!doc) return;
  const bool isActive = doc == QHxDocUtil::GetActiveDocument();
  KQxSceneNodeUtil::MakeChildrenNodeOccurencesVisible(KQxSceneNodeUtil::HiddenSketchNodesOf(node), PathInWindow(*doc),
                                                      {.markRoot = isActive});
  KQxSceneNodeUtil::ChangeNodesLegalVisibility(NodesRolledAway(node), false);
}

// Works out both lists afresh instead of remembering them, so it must be given the same node, with
// the history unchanged since AddRolledVisibilityOverrides.
void RemoveRolledVisibilityOverrides(const ZObRef<WNxNode>& node, ZPxSceneDoc* doc) {
  using Refresh = KQxSceneNodeUtil::RootRefresh;
  KQxSceneNodeUtil::RemoveChildrenOccurenceVisibilityAttribute(
      KQxSceneNodeUtil::HiddenSketchNodesOf(node),
      doc == QHxDocUtil::GetActiveDocument() ? Refresh::kDirty : Refresh::kNone);
  KQxSceneNodeUtil::ChangeNodesLegalVisibility(NodesRolledAway(node), true);
}

// One body node may hold several shapes, each entered under its own id; null shapes are left out.
// A null node gives an empty map.
BodyDataMap GetShapeBodyFromPartNode(const ZObRef<VYxPartNode>& node) {
  BodyDataMap shapes;
  for (const auto& body : node ? node->GetBodyNodes() : ZObRefVect<VYxBodyNode>()) {
    for (const OQxBODY& shape : body->GetModelerBodies()) {
      if (shape) shapes[body->GetNodeId(shape)] = {shape, body->GetType() == WNxBody::Type::kSurface};
    }
  }
  return shapes;
}

// Reads the surrogate, so these are the shapes as rolled back, not those of the part's own node.
BodyDataMap GetShapeBodyFromRolledPart(const ZObRef<WNxPart>& part) {
  const auto node = SceneOf<VYxPartNode>(part);
  return GetShapeBodyFromPartNode(node ? node->GetSurrogateNode() : nullptr);
}

}  // namespace RollUtil
