/*
 * Keeps the scene node of a component in step with the component: it refits work planes and axes,
 * invalidates the node when geometry changes, and keeps feature outlines by node id. OnInitialize
 * subscribes the node to its component and to the application, and OnEvent sorts what arrives into
 * node events, resize requests and updates. Node events end in UpdateOutline, which makes an
 * outline on first need and then updates it. Once Erased has cleared the component, further events
 * are ignored.
 */
#include "host/Framework/QHxApp.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Scene/Outlines/VYxOutlineFactory.h"

namespace {

/// Sent by a component whose work geometry is to fit its box again, and by the application for all components.
constexpr uint32_t kComponentResizeEvent = 29;
constexpr uint32_t kApplicationResizeEvent = 1;

void ResizeWorkGeometry(KQxComponentNode& node) {
  const BBox model = node.GetLogicalComponent()->GetBounds();
  // Planes are fitted to the bare model box, so that they do not grow from one another. The box
  // that takes them in is complete only after the loop, and the axes of a part node are fitted to
  // that one; under other nodes the axes just update.
  BBox withPlanes = model;
  for (const auto& plane : node.GetChildrenOfKind<KQxWorkplaneNode>()) {
    plane->ResizeDisplay(model);
    withPlanes.Extend(plane->BoxInComponent());
  }
  for (const auto& axis : node.GetChildrenOfKind<KQxWorkaxisNode>()) {
    node.NodeType() == GJxSceneNode::kPartNode ? axis->ResizeDisplay(withPlanes) : axis->UpdateDisplay();
  }
}

/// Follows the updates of a component, and keeps the outlines of its features.
class KQxComponentNodeEx : public KQxComponentNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(KQxComponentNode& node) override {
    constexpr auto After = ZObEventSet::After;
    constexpr ZObEventSet kEvents = After(WNxNodeEvent::kErased) | After(WNxNodeEvent::kEdited) |
                                    After(WNxNodeEvent::kPlaced) | After(WNxComponentUpdateEvent::kUpdated) |
                                    After(kComponentResizeEvent);
    node.SetDeletePending(false);
    ZObNotifier::NotifyOnEventTo(node.Logical(), kEvents, node);
    ZObNotifier::NotifyOnEventTo(QHxApp::Get(), After(kApplicationResizeEvent), node);
    GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
  }

  void OnTerminate(KQxComponentNode& node) override {
    GJxDataUtil::GetSceneTagMap().DetachScene(node);
    node.StopObserving();
  }

  void Erased(KQxComponentNode& node) override {
    OnTerminate(node);
    // With no component set, OnEvent returns at its first test, so a late event cannot reach
    // handlers that would use it.
    node.SetLogicalComponent(nullptr);
  }

  bool OnEvent(KQxComponentNode& node, const ZObEvent& event) override {
    if (!node.GetLogicalComponent()) return false;
    // The sender is tested before the number, because 1 means a resize only when it comes from the
    // application.
    if (event.SubjectPtr() == QHxApp::Get()) {
      if (event.Event() == kApplicationResizeEvent) ResizeWorkGeometry(node);
    } else if (const auto* const nodeEvent = dynamic_cast<const WNxNodeEvent*>(&event)) {
      OnNodeEvent(node, *nodeEvent);
    } else if (event.Event() == kComponentResizeEvent) {
      ResizeWorkGeometry(node);
    } else if (event.Event() == WNxComponentUpdateEvent::kUpdated) {
      OnUpdate(node, dynamic_cast<const WNxComponentUpdateEvent*>(&event));
    }
    return event.Event() == ZObEvent::kDeleted;
  }

  void InvalidateFeatureOutline(KQxComponentNode& node, const ZObRef<WNxFeature>& feature) override {
    // A null feature, as a failed cast in OnNodeEvent gives, one without a fragment and one whose
    // fragment lies inside another are all passed over.
    if (feature && feature->GetFragment() && !feature->GetFragment()->GetParentFragment()) UpdateOutline(node, feature);
  }

  void InvalidateCompositeFeatureOutline(KQxComponentNode& node,
                                         const ZObRef<WNxBrowserCollector>& collector) override {
    // The collectors of an assembly hold instances, which have no outlines.
    if (!collector || node.NodeType() != GJxSceneNode::kPartNode) return;
    // At once, since it tells its members that they are composited.
    ZObRef<VYxCompositeFeatureOutline>::DynamicCast(UpdateOutline(node, collector))->GetMembers();
  }

  void DeleteFeatureOutline(KQxComponentNode& node, const ZObRef<WNxNode>& feature, bool destroy) override {
    const ZObRef<VYxFeatureOutline> outline = node.GetFeatureOutline(feature);
    if (!outline) return;
    // The order matters: the outline leaves the node first, the outlines that are not of a single
    // feature are then updated without it, and only after that is it deleted. The local reference
    // keeps it at hand until then.
    node.RemoveFeatureOutline(feature->GetNodeId());
    for (const auto& other : node.GetFeatureOutlines()) {
      if (!other.IsKindOf<VYxSingleFeatureOutline>()) other->Update();
    }
    if (destroy) ZOb::Delete(outline);
  }

 private:
  static ZObRef<VYxFeatureOutline> UpdateOutline(KQxComponentNode& node, const ZObRef<WNxNode>& feature) {
    if (!node.GetFeatureOutline(feature)) {
      node.AddFeatureOutline(feature->GetNodeId(), MakeFeatureOutline(node.Segment(), node, feature));
    }
    const ZObRef<VYxFeatureOutline> outline = node.GetFeatureOutline(feature);
    outline->Update();
    return outline;
  }

  static void OnNodeEvent(KQxComponentNode& node, const WNxNodeEvent& event) {
    const ZObRef<WNxNode>& subject = event.GetNode();
    if (!subject) return;
    if (event.Event() == WNxNodeEvent::kErased) return node.DeleteFeatureOutline(subject, true);
    // An edited feature that is not healthy keeps the outline it has, but one without an outline
    // still gets its first.
    if (event.Event() == WNxNodeEvent::kEdited && (subject->IsHealthy() || !node.GetFeatureOutline(subject))) {
      node.InvalidateFeatureOutline(ZObRef<WNxFeature>::DynamicCast(subject));
      if (!subject.IsKindOf<WNxClientFeature>())
        node.InvalidateCompositeFeatureOutline(ZObRef<WNxBrowserCollector>::DynamicCast(subject));
    }
    // Reached for edited and placed features, not for erased ones, which have returned above. The
    // collector that holds the feature is updated after the feature's own outline.
    if (subject.IsKindOf<WNxFeature>())
      node.InvalidateCompositeFeatureOutline(WNxBrowserUtil::GetBrowserCollectorParent(subject));
  }

  // Work geometry is refitted even if the update left the geometry alone; the rest is then
  // skipped. A null `update` counts as changed geometry and invalidates the node, but stops before
  // the body outlines.
  static void OnUpdate(KQxComponentNode& node, const WNxComponentUpdateEvent* update) {
    ResizeWorkGeometry(node);
    if (update && !update->GeometryChanged()) return;
    node.Invalidate(true, GJxSceneNode::kGeometryChanged);
    const auto part = ZObRef<WNxPart>::DynamicCast(node.GetLogicalComponent());
    if (!part || !update) return;
    for (const auto& body : node.GetBodyNodes()) {
      // Passing false turns off the drawing of the body outline, which is all that is drawn of a
      // truncated body, so such bodies are left out.
      if (!part->IsTruncated(body->GetBody())) body->PopulateBodyOutline(false);
    }
  }
};

KQxComponentNodeEx componentNodeHook;

}  // namespace
