#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Components/VYxBodyNodeEx.h"

namespace {

/// What the nodes of instances, patterns and elements share: each is tagged, observes its object, and goes with it.
template <class Node>
class FollowingEx : public Node::Extra {
 public:
  explicit FollowingEx(ZObEventSet events = ZObEventSet()) : m_events(events) {}

  bool IsKestrale() const override { return true; }

  void OnInitialize(Node& node) override {
    GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
    node.SetDeletePending(false);
    ZObNotifier::NotifyOnEventTo(node.Logical(), m_events, node);
  }

  void OnTerminate(Node& node) override {
    GJxDataUtil::GetSceneTagMap().DetachScene(node);
    node.StopObserving();
  }

  bool OnEvent(Node& node, const ZObEvent& event) override {
    if (event.Event() == ZObEvent::kDeleted) node.SetDeletePending(true);
    return event.Event() == ZObEvent::kDeleted;
  }

  void Erased(Node& node) override {
    if (node.IsDeletePending()) node.Destroy(false);
  }

 private:
  ZObEventSet m_events;
};

class ZJxComponentInstanceNodeEx : public FollowingEx<ZJxComponentInstanceNode> {
 public:
  ZJxComponentInstanceNodeEx()
      : FollowingEx(ZObEventSet::After(WNxComponentInstance::kStateChangedEvent) |
                    ZObEventSet::After(WNxComponentInstance::kMovedEvent)) {}

  void InitializeNode(ZJxComponentInstanceNode& node, const ZObRef<WNxComponentInstance>& instance) override {
    node.SetMatrix(instance->GetPosition());
    node.SetNodeId(instance->GetId());
    node.Initialize(instance);
    TakeComponent(node, *instance);
    if (instance->IsExcluded()) node.PushAttribute(ZObNew<KQxUserVisibilityAttr>(node.Segment(), false));
  }

  bool OnEvent(ZJxComponentInstanceNode& node, const ZObEvent& event) override {
    const ZObRef<WNxComponentInstance> instance = node.ComponentInstance();
    if (event.Event() == WNxComponentInstance::kMovedEvent) node.SetMatrix(instance->GetPosition());
    if (event.Event() == WNxComponentInstance::kStateChangedEvent) {
      TakeComponent(node, *instance);
      FollowExclusion(node, instance);
      KQxSceneNodeUtil::OnNodeEdited(&node, instance);
    }
    return FollowingEx::OnEvent(node, event);
  }

  void Erased(ZJxComponentInstanceNode& node) override {
    if (node.IsDeletePending()) InvalidateDesignViewColors(&node);
    FollowingEx::Erased(node);
  }

 private:
  static void TakeComponent(ZJxComponentInstanceNode& node, const WNxComponentInstance& instance) {
    node.SetInstancedNode(instance.IsSuppressed() ? nullptr : SceneOf<KQxComponentNode>(instance.GetComponent()));
  }

  static void FollowExclusion(ZJxComponentInstanceNode& node, const ZObRef<WNxComponentInstance>& instance) {
    const auto hiding = node.EnsureAttributeStack().Find<KQxUserVisibilityAttr>();
    if (hiding && !instance->IsExcluded()) {
      node.RemoveAttribute(hiding);
      if (!instance->IsSuppressed()) GJxSceneNode::NotifyOfVisibilityChange({&node});
    } else if (!hiding && instance->IsExcluded()) {
      node.PushAttribute(ZObNew<KQxUserVisibilityAttr>(node.Segment()));
      SetSceneNodeVisibilityAttr(&node, instance, false);
    }
  }
};

class ZJxComponentPatternNodeEx : public FollowingEx<ZJxComponentPatternNode> {
 public:
  void Erased(ZJxComponentPatternNode& node) override {
    const bool pending = node.IsDeletePending();
    ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node.Logical());
    FollowingEx::Erased(node);
    if (pending) KQxDesignViewUtil::RevDesignViewField(doc, 1);
  }
};

class ZJxComponentPatternElementNodeEx : public FollowingEx<ZJxComponentPatternElementNode> {};

ZJxComponentInstanceNodeEx instanceNodeHook;
ZJxComponentPatternNodeEx patternNodeHook;
ZJxComponentPatternElementNodeEx elementNodeHook;

}  // namespace
