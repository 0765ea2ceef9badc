// What the design application makes of the nodes of blocks placed in planar sketches: they follow their instance as
// it moves, and go when it does.
#include "host/Database/ZObEvent.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/GJxAttribute.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"

namespace {

using Node = KVxRigidSetInstanceNode;

/// After a move of the instance and after a place set for one of its occurrences, and before one is unset.
constexpr ZObEventSet kInstanceEvents{26};
/// An override comes before the node's own attributes.
constexpr GJxAttributePriority kOverridePriority{2};
/// Other news of the instance that ends it.
constexpr uint32_t kErasedEvent = 1;

class KVxRigidSetInstanceNodeEx : public Node::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void InitializeNode(Node& node) override {
    const auto instance = node.GetLogical();
    if (!instance) return;
    node.SetNodeId(instance->GetNodeId());
    // Each occurrence whose place the instance overrides starts with its override, as if it had just been set.
    const auto overrides = instance->FindAttribute<WNxSketchFlexibleInstancesAttribute>();
    if (!overrides) return;
    for (const auto& path : overrides->GetOverriddenPaths()) {
      const auto position = WNxSketchUtil::GetInstancePosition(instance, path);
      if (!position) continue;
      OnEvent(node, WNxRigidSetInstance2Event(instance, WNxRigidSetInstance2Event::kPositionOverridden, path,
                                              *position));
    }
  }

  void OnInitialize(Node& node) override {
    node.SetEraseDestroys(false);
    const auto instance = node.GetLogical();
    if (!instance) return;
    node.SetObserverRegistered(ZObNotifier::NotifyOnEventTo(instance, kInstanceEvents, node));
    GJxSceneTagMap::Get().AttachScene(instance, node);
  }

  void OnTerminate(Node& node) override {
    const auto instance = node.GetLogical();
    if (!instance) return;
    GJxSceneTagMap::Get().DetachScene(node);
    if (node.IsObserverRegistered()) {
      ZObNotifier::EraseObserverOf(instance, node);
      node.SetObserverRegistered(false);
    }
  }

  bool OnEvent(Node& node, const ZObEvent& event) override {
    const auto instance = node.GetLogical();
    if (!instance || event.SubjectRef() != ZObRefBase(instance)) return false;
    const auto* const news = dynamic_cast<const WNxRigidSetInstance2Event*>(&event);
    if (!news) {
      if (event.Event() == kErasedEvent || event.Event() == ZObEvent::kDeleted) node.SetEraseDestroys(true);
      return false;
    }
    switch (news->Event()) {
      case WNxRigidSetInstance2Event::kMoved:
        node.SetMatrix(To3d(instance->GetInstanceTransform()));
        break;
      case WNxRigidSetInstance2Event::kPositionOverridden:
        Override(node, *news);
        break;
      case WNxRigidSetInstance2Event::kOverrideRemoved:
        Restore(node, *news);
        break;
    }
    return false;
  }

  void Erased(Node& node) override {
    node.SetObserverRegistered(false);
    if (!node.IsEraseDestroys()) return;
    ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node.Logical());
    node.Destroy(true);
    KQxDesignViewUtil::RevDesignViewField(doc, 1);
  }

  /// The occurrence at the event's path takes the place that the instance now overrides for it.
  static void Override(Node& node, const WNxRigidSetInstance2Event& event) {
    const auto position = WNxSketchUtil::GetInstancePosition(node.GetLogical(), event.GetOccurrencePath());
    if (!position) return;
    const GJxScenePath path = OccurrenceOf(event);
    const OgmMatrix3d transform = To3d(*position);
    GJxAttributeStack& stack = node.EnsureAttributeStack();
    if (const auto attribute = OverrideAt(stack, path)) {
      attribute->SetTransform(transform);
    } else {
      const auto added = ZObNew<KVxInstancePositionOverrideAttribute>(node.Segment(), transform);
      added->SetPriority(kOverridePriority);
      added->SetPendingPath(path);
      added->SetDocSpecific(false);
      stack.Push(added);
    }
    Invalidate(node, path);
    node.SetAttributeStack(node.GetAttributeStack());
  }

  /// The occurrence at the event's path goes back to its own place.
  static void Restore(Node& node, const WNxRigidSetInstance2Event& event) {
    const GJxScenePath path = OccurrenceOf(event);
    if (const SmartPtr<GJxAttributeStack>& stack = node.GetAttributeStack()) {
      stack->RemoveIf<KVxInstancePositionOverrideAttribute>(
          [&](const KVxInstancePositionOverrideAttribute& attribute) { return attribute.GetOccurrencePath() == path; });
    }
    Invalidate(node, path);
  }

  static void Invalidate(Node& node, const GJxScenePath& path) {
    node.InvalidateOcc(GJxSceneNode::kAttributesChanged, path);
    node.InvalidateOcc(GJxSceneNode::kTransformChanged, path);
  }

  /// The nodes below the instance's own that the event's occurrence passes.
  static GJxScenePath OccurrenceOf(const WNxRigidSetInstance2Event& event) {
    const auto& instances = event.GetOccurrencePath().Instances();
    const WNxSketchOccPath inner(std::vector(instances.begin() + (instances.empty() ? 0 : 1), instances.end()));
    return KQxSketchUtil::GetScenePathFromSketchInstaceOccPath(inner, KQxSketchUtil::From::kSketch);
  }

  static SmartPtr<KVxInstancePositionOverrideAttribute> OverrideAt(const GJxAttributeStack& stack,
                                                                   const GJxScenePath& path) {
    for (const auto& attribute : stack.FindAll<KVxInstancePositionOverrideAttribute>()) {
      if (attribute->GetOccurrencePath() == path) return attribute;
    }
    return nullptr;
  }

  void GetEditTargetPath(const Node& node, GJxScenePath& path) override {
    path.Clear();
    if (const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node.Logical())) path = KQxSketchUtil::GetEditTargetSketchPath(doc);
  }
};

KVxRigidSetInstanceNodeEx rigidSetInstanceHook;

}  // namespace
