/*
 * Keeps the scene of an assembly in step with its model, and shows it rolled back to an earlier
 * node. BuildNodes sets up the first state; after that, events on the model node arrive at OnEvent
 * and are passed to helpers for instances, body overrides, position overrides, and edited or
 * placed nodes. A body override is an attribute on the assembly node that ties the path of a
 * part's body to a separate node with the resulting shape. A roll gives body nodes surrogates and
 * pushes visibility attributes for sketches, and clearing the roll takes both away.
 */
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Kernel/Assemblies/WNxPositionOverride.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Outlines/ZJxAssemblyFeatureOutline.h"
#include "host/Utility/HBxPrompter.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Components/KQxVisibilityAttribs.h"
#include "src/Scene/Components/VYxPartNodeUtil.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

namespace {

constexpr GJxAttributePriority kRollRootPriority = 1;

void Alert(std::u16string_view text) { HBxPrompter::Current().Ask(text, HBxPrompter::Answer::kOk); }

/// Where the part's own body is seen. While that cannot be found it leads nowhere, and not to the assembly itself.
GJxScenePath OverriddenPath(const ZJxAssmNode& node, const WNxBodyOverrider& overrider, uint32_t bodyId) {
  return node.GetInstanceScenePath(overrider.GetPassivePath(), true) +
         SceneOf<VYxBodyNode>(overrider.GetLeafBody(bodyId));
}

SmartPtr<ZJxNodeOverrideAttribute> OverrideOf(const ZJxAssmNode& node, const ZObRef<VYxBodyNode>& overrideNode) {
  for (const auto& attribute : node.FindAttributes<ZJxNodeOverrideAttribute>()) {
    // The null test matters: without it, a body that has no scene node could match an attribute
    // that has no override node.
    if (overrideNode && attribute->GetOverrideNode() == overrideNode) return attribute;
  }
  return nullptr;
}

/// Of the overrides of one body, the scene shows the one pushed last: that must be the last feature's.
void RaiseLaterOverrides(ZJxAssmNode& node, const WNxBodyOverrider& overrider, uint32_t bodyId) {
  // Follows the chain of later features and pushes their attributes again in order. With F2, F3
  // present and F1 just added, the stack goes from F2, F3, F1 to F3, F1, F2 and then to F1, F2,
  // F3.
  const auto next = WNxFragment::GetImmediateKindOfSuccessor<WNxParticipant>(&overrider);
  if (!next) return;
  // A later feature without an attribute for this body is passed over, and the walk still goes on
  // behind it.
  if (const auto attribute = OverrideOf(node, SceneOf<VYxBodyNode>(next->GetResultBody(bodyId)))) {
    node.RemoveAttribute(attribute);
    node.PushAttribute(attribute);
  }
  RaiseLaterOverrides(node, *next, bodyId);
}

void AddOverrideBodyNode(ZJxAssmNode& node, const WNxBodyOverrider& overrider, uint32_t bodyId) {
  const ZObRef<WNxBody> result = overrider.GetResultBody(bodyId);
  if (SceneOf<VYxBodyNode>(result)) {
    Alert(u"Problem with adding override body node. Please report this to the assembly team immediately.");
  }
  const auto leaf = SceneOf<VYxBodyNode>(overrider.GetLeafBody(bodyId));
  // The override's node takes its subtype from the part's own body node, or the plain one while
  // that node cannot be found.
  const auto subType = leaf ? leaf->GetSubType() : VYxBodyNode::SubType::kPlain;
  // Made with a null parent: it is tied to the scene by the attribute below, not as a child of the
  // assembly.
  const auto overrideNode = ZObNew<VYxBodyNode>(node.Segment(), nullptr, result, true, subType);
  const auto attribute = ZObNew<ZJxNodeOverrideAttribute>(node.Segment(), overrideNode, overrider.GetOccurrence());
  attribute->SetPendingPath(OverriddenPath(node, overrider, bodyId));
  node.PushAttribute(attribute);
  // The new override was pushed last, but its feature may stand before others that change the same
  // body.
  RaiseLaterOverrides(node, overrider, bodyId);
}

void RemoveOverrideBodyNode(ZJxAssmNode& node, const ZObRef<WNxBody>& result) {
  const auto overrideNode = SceneOf<VYxBodyNode>(result);
  // The attribute is removed before the node is destroyed, because the node is the key by which
  // OverrideOf finds it.
  if (!node.RemoveAttribute(OverrideOf(node, overrideNode))) {
    Alert(u"Override attribute NOT removed. Please report this to the assembly team immediately.");
  }
  if (overrideNode) overrideNode->Destroy(false);
}

/// The nodes on the way to the part may have been made anew since the override was aimed.
void RetargetOverride(ZJxAssmNode& node, const WNxBodyOverrider& overrider, uint32_t bodyId) {
  const auto attribute = OverrideOf(node, SceneOf<VYxBodyNode>(overrider.GetResultBody(bodyId)));
  // With no attribute for this body there is nothing to aim.
  if (!attribute) return;
  attribute->SetPendingPath(OverriddenPath(node, overrider, bodyId));
  node.InvalidateOcc(GJxSceneNode::kAttributesChanged, attribute->GetOccurrencePath());
}

/// Leaves the node with one attribute for each position override that is in force.
void SynchronizePositionOverrides(ZJxAssmNode& node) {
  std::set<uint32_t> shown;
  // The first pass drops attributes that are no longer valid and notes the ids of the rest; the
  // second adds what is missing. With a valid attribute for 3, an invalid one for 5, and overrides
  // 3 and 8 in force, the node ends with 3 and 8.
  for (const auto& attribute : node.FindAttributes<ZJxPositionOverrideAttribute>()) {
    if (attribute->IsValid()) {
      shown.insert(attribute->GetOverride()->GetNodeId());
    } else {
      node.RemoveAttribute(attribute);
    }
  }
  for (const auto& position : node.GetAssembly()->GetFragment()->GetNodes<WNxPositionOverride>()) {
    if (!position->IsInForce() || shown.contains(position->GetNodeId())) continue;
    const GJxScenePath path = node.GetInstanceScenePath(position->GetPassivePath(), false);
    const auto instance = WNxOccurrenceUtil::GetInstance(position->GetPassivePath(), node.GetAssembly());
    // The path must reach the instance's own node. Where it does not yet, the override is skipped,
    // and a later call can still add it, since its id was never noted as shown.
    if (!instance || path.Top() != SceneOf<ZJxComponentInstanceNode>(instance)) continue;
    const auto attribute = ZObNew<ZJxPositionOverrideAttribute>(node.Segment(), position);
    attribute->SetPendingPath(path);
    node.PushAttribute(attribute);
  }
}

/// Puts `after` in the place of `before` in the paths of all attributes of an assembly, and of those that place it.
void RepairPaths(const ZObRef<PJDxRep>& rep, const GJxScenePath& before, const GJxScenePath& after) {
  const auto node = rep ? SceneOf<ZJxAssmNode>(rep->Component()) : nullptr;
  // An assembly without a scene node ends the climb on this branch, so assemblies that place it
  // are not visited through it.
  if (!node) return;
  const auto repaired = [&](const GJxScenePath& path) {
    GJxScenePath rest = path;
    // A path that does not pass through the last node of `before` is returned unchanged.
    if (!rest.MakeRelativeTo(before.Top())) return path;
    return path.Trimmed(rest.Size() + before.Size()) + after + rest;
  };
  // Exception paths are repaired along with the main path, since either may lead through the moved
  // node.
  for (const auto& attribute : node->FindAttributes<GJxOccSpecAttribute>()) {
    std::vector<GJxScenePath> exceptions;
    std::ranges::transform(attribute->GetExceptionPaths(), std::back_inserter(exceptions), repaired);
    attribute->SetExceptionPaths(std::move(exceptions));
    attribute->SetPendingPath(repaired(attribute->GetOccurrencePath()));
  }
  node->Invalidate(false, GJxSceneNode::kAttributesChanged);
  // Assemblies that place this one hold longer paths through the same node, so the repair climbs
  // outward with the same `before` and `after`.
  for (const auto& outer : rep->GetDirectlyRefingReps()) RepairPaths(outer, before, after);
}

/// An instance that has gone into or out of a pattern element needs a node of another class, in another place.
void FollowInstance(const ZObRef<WNxComponentInstance>& instance) {
  const auto old = SceneOf<ZJxComponentInstanceNode>(instance);
  if (!old || !instance->IsBrowserVisible()) return;
  // Where the new place has no node (an element of no pattern), the instance stays shown where it was.
  const auto parent = ZJxSceneUtil::EnsureParentNode(instance);
  // Already under the right parent: the node is kept, with no rebuilding and no path repair.
  if (!parent || old->HasParent(parent)) return;
  // Path and attributes are read before Destroy, while the old node still has its place in the
  // scene.
  const GJxScenePath before = old->RelativePath();
  const SmartPtr<GJxAttributeStack> attributes = old->GetAttributeStack();
  old->Destroy(false);
  const auto made = ZJxSceneUtil::MakeGraphics(instance);
  // Carries over what was set on the old node, such as its visibility; an empty stack is not worth
  // putting in place of the new node's.
  if (attributes && !attributes->IsEmpty()) made->SetAttributeStack(attributes);
  RepairPaths(PJDx::RepOf(instance), before, made->RelativePath());
}

// A pattern's node keeps its class, so unlike an instance's it is moved and not remade, and its
// own attributes stay on it.
void FollowPattern(const ZJxAssmNode& assembly, const ZObRef<WNxComponentPattern>& pattern) {
  const auto node = SceneOf<ZJxComponentPatternNode>(pattern);
  if (!node || !pattern->IsBrowserVisible()) return;
  const auto parent = ZJxSceneUtil::EnsureParentNode(pattern);
  if (!parent || node->HasParent(parent)) return;
  const GJxScenePath before = assembly.GetNodeScenePath(pattern->GetNodeId());
  // Iterates over a copy of the parents, since RemoveChild changes that list.
  for (const auto& old : std::vector(node->GetParents())) old->RemoveChild(node);
  parent->AddChild(node);
  RepairPaths(PJDx::RepOf(pattern), before, assembly.GetNodeScenePath(pattern->GetNodeId()));
}

// The attribute sits on the root of the path and names the rest of it, so the change applies to
// this one occurrence.
void AddRollbackVisibility(const GJxScenePath& path, ZObSegment& segment, bool visible) {
  path.Root()->PushAttribute(
      ZObNew<KQxRollbackVisibilityAttrib>(segment, visible, GJxVisibilityPriority::kOccurrence, path.WithoutRoot()));
}

/// Hides the sketches from `stopNode` on, and shows those that it is made of.
void ApplyRollbackVisibility(ZJxAssmNode& node, const GJxScenePath& path, ZObSegment& segment,
                             const ZObRef<WNxNode>& stopNode) {
  if (path.Root().Get() != &node) {
    // When the assembly is not itself the root, it carries this attribute so that
    // ClearRollFromScene can get from the node to the root that holds the others.
    node.PushAttribute(ZObNew<KQxRollbackVisibilityAttrib>(segment, true, kRollRootPriority, path.Root()));
  }
  bool reached = false;
  for (const auto& member : WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(node.GetAssembly()->GetFragment())) {
    // Members beyond the stop node are out of the active history and need no attribute.
    if (member.IsKindOf<WNxStopNode>()) break;
    reached |= member == stopNode;
    const auto sketch = reached && member != stopNode ? KQxSceneNodeUtil::SketchNodeOf(member) : nullptr;
    // Only sketches that the user has visible need hiding. In the order S1, F2, S3 with F2 as the
    // target, S1 is left alone and S3 is hidden.
    if (KQxUserVisibilityAttr::IsNodeUserVisible(sketch)) AddRollbackVisibility(path + sketch, segment, false);
  }
  // The target was not met before the stop node, so there are no sketches of its own to show.
  if (!reached) return;
  const auto own = KQxSceneNodeUtil::SketchNodeOf(stopNode);
  // A target that is a sketch is shown itself; for another kind of node the hidden sketches behind
  // it are shown.
  for (const auto& sketch : own ? ZObRefVect<GJxSceneNode>{own} : KQxSceneNodeUtil::HiddenSketchNodesOf(stopNode)) {
    if (!KQxUserVisibilityAttr::IsNodeUserVisible(sketch)) AddRollbackVisibility(path + sketch, segment, true);
  }
}

/// Keeps the scene of an assembly in step with its instances and features, and shows it as it was before a feature.
class ZJxAssmNodeEx : public ZJxAssmNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(ZJxAssmNode& node) override {
    // Subscribes the scene node to events on its model node; OnEvent is where they arrive.
    ZObNotifier::NotifyOnEventTo(node.Logical(), ZObEventSet::After(ZObEventSet::kLastSlot), node);
  }

  void BuildNodes(ZJxAssmNode& node) override {
    const ZObRef<WNxFragment> fragment = node.GetAssembly()->GetFragment();
    // Instances come first, because the paths of the body and position overrides made below run
    // through their nodes.
    for (const auto& instance : node.GetAssembly()->GetInstances()) ZJxSceneUtil::MakeGraphics(instance);
    for (const auto& overrider : fragment->GetNodes<WNxBodyOverrider>()) {
      for (const uint32_t id : overrider->GetBodyIds()) AddOverrideBodyNode(node, *overrider, id);
    }
    // TODO(WNxWeldbead): weld beads, simulations and virtual components get nodes too, now and as they are added.
    SynchronizePositionOverrides(node);
    for (const auto& feature : WNxAssemblyFeature::AllOf(fragment)) InvalidateAssemblyFeatureOutline(node, feature);
  }

  bool OnEvent(ZJxAssmNode& node, const ZObEvent& event) override {
    // The answer is false on every path, whether or not the event was acted on.
    if (!node.GetAssembly() || event.SubjectRef() != node.Logical()) return false;
    if (const auto* const added = dynamic_cast<const WNxComponentInstanceEvent*>(&event)) {
      if (event.Event() == WNxComponentInstanceEvent::kAdded) ZJxSceneUtil::MakeGraphics(added->GetInstance());
    } else if (const auto* const overridden = dynamic_cast<const WNxBodyOverriderEvent*>(&event)) {
      OnOverriderEvent(node, *overridden);
    } else if (const auto* const nodeEvent = dynamic_cast<const WNxNodeEvent*>(&event)) {
      OnNodeEvent(node, *nodeEvent);
    } else if (event.Event() == WNxPositionOverride::kActivatedEvent ||
               event.Event() == WNxPositionOverride::kPurgeEvent) {
      SynchronizePositionOverrides(node);
    }
    return false;
  }

  void InvalidateAssemblyFeatureOutline(ZJxAssmNode& node, const ZObRef<WNxAssemblyFeature>& feature) override {
    const auto modifying = ZObRef<WNxBodyModifyingFeature>::DynamicCast(feature);
    // An unhealthy feature, or one that does not modify bodies, keeps the outline it has. A null
    // feature ends here too, which OnNodeEvent relies on when some other kind of node was edited.
    if (!modifying || !modifying->IsHealthy()) return;
    for (const auto& primitive : modifying->GetPrimitiveFeatures()) {
      if (primitive->IsHealthy()) node.InvalidateFeatureOutline(primitive);
    }
    // The outline is created on the first call and reused later; Update runs in both cases.
    if (!node.GetFeatureOutline(feature)) {
      node.AddFeatureOutline(feature->GetNodeId(), ZObNew<ZJxAssemblyFeatureOutline>(node.Segment(), node, feature));
    }
    node.GetFeatureOutline(feature)->Update();
  }

  ZObRef<ZJxAssmNode> CreateRollBodyNodes(ZJxAssmNode& node, ZObSegment& segment, const BodyDataMap& map) override {
    // A second assembly node that only holds the roll's body nodes. It is not hung into the scene
    // here; ApplyRollToScene links its children to the real body nodes one by one.
    const auto rollNode = ZObNew<ZJxAssmNode>(segment, node.GetAssembly(), true);
    for (const auto& body : node.GetBodyNodes()) {
      // Bodies that the map lacks get no copy, and so no surrogate.
      if (const auto found = map.find(body->GetNodeId()); found != map.end()) {
        rollNode->AddChild(ZObNew<VYxBodyNode>(segment, nullptr, *body, std::vector{found->second.body}));
      }
    }
    return rollNode;
  }

  bool DeleteRollBodyNodes(ZJxAssmNode& rollNode, bool deleteBodies) override {
    VYxPartNodeUtil::DestroyRollNode(rollNode, deleteBodies);
    return true;
  }

  bool ApplyRollToScene(ZJxAssmNode& node, ZObSegment& segment, const ZObRef<KQxComponentNode>& rollNode,
                        const ZObRef<WNxNode>& stopNode, const GJxScenePath& path) override {
    if (!rollNode || !path.IsValid() || !node.GetAssembly()) return false;
    for (const auto& surrogate : rollNode->GetBodyNodes()) {
      // Pairs a roll body with the assembly's body node by id; a roll body without a partner is
      // skipped.
      if (const auto body = node.GetBodyNode(surrogate->GetNodeId())) body->SetSurrogateNode(surrogate);
    }
    ApplyRollbackVisibility(node, path, segment, stopNode);
    return true;
  }

  bool ClearRollFromScene(ZJxAssmNode& node) override {
    // Comes before the check for attributes, so the surrogates are let go even when the answer is
    // false.
    for (const auto& body : node.GetBodyNodes()) body->SetSurrogateNode(nullptr);
    if (!node.GetAttributeStack()) return false;
    const auto own = node.FindAttribute<KQxRollbackVisibilityAttrib>();
    // The list is built before the loop removes anything, so the root is known by the time the
    // node's attribute that led to it is gone.
    for (const ZObRef<GJxSceneNode>& holder : {own ? own->GetRootNode() : nullptr, ZObRef<GJxSceneNode>(&node)}) {
      if (!holder) continue;
      holder->EnsureAttributeStack().RemoveAll<KQxRollbackVisibilityAttrib>();
      MarkSceneNodeDirty(holder);
    }
    KQxFeatureDimUtil::DeleteFeatureDimNode(node.GetLogicalComponent());
    return true;
  }

 private:
  static void OnOverriderEvent(ZJxAssmNode& node, const WNxBodyOverriderEvent& event) {
    const WNxBodyOverrider& overrider = event.GetOverrider();
    switch (event.Event()) {
      case WNxBodyOverriderEvent::kBodyAdded:
        return AddOverrideBodyNode(node, overrider, event.GetBodyId());
      case WNxBodyOverriderEvent::kBodyChanged:
        return RetargetOverride(node, overrider, event.GetBodyId());
      case WNxBodyOverriderEvent::kBodyRemoved:
        // The result body is looked up during the event, so the overrider must still know the body
        // when it reports the removal.
        return RemoveOverrideBodyNode(node, overrider.GetResultBody(event.GetBodyId()));
    }
  }

  void OnNodeEvent(ZJxAssmNode& node, const WNxNodeEvent& event) {
    const ZObRef<WNxNode>& subject = event.GetNode();
    if (event.Event() == WNxNodeEvent::kEdited) {
      InvalidateAssemblyFeatureOutline(node, ZObRef<WNxAssemblyFeature>::DynamicCast(subject));
    } else if (event.Event() == WNxNodeEvent::kPlaced) {
      // Both calls are made whatever was placed; a cast that does not fit passes null.
      FollowInstance(ZObRef<WNxComponentInstance>::DynamicCast(subject));
      FollowPattern(node, ZObRef<WNxComponentPattern>::DynamicCast(subject));
      // A moved stop node changes which nodes are beyond the end of the active history, so their
      // visibility is worked out again.
      if (subject.IsKindOf<WNxStopNode>()) KQxSceneNodeUtil::UpdateVisibilityOfNodesAfterStopNode(node.GetAssembly());
    }
  }
};

// Holds no fields of its own, since the methods are handed the assembly node they work on.
ZJxAssmNodeEx assemblyNodeHook;

}  // namespace
