// What the design application makes of the nodes of blocks placed in planar sketches: they follow their instance as
// it moves, and go when it does.
#include "host/Database/ZObEvent.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"

namespace {

using Node = KVxRigidSetInstanceNode;

/// After a move of the instance and after a place set for one of its occurrences, and before one is unset.
constexpr ZObEventSet kInstanceEvents{26};
/// Other news of the instance that ends it.
constexpr uint32_t kErasedEvent = 1;

class KVxRigidSetInstanceNodeEx : public Node::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void InitializeNode(Node& node) override {
    const auto instance = node.GetLogical();
    if (!instance) return;
    node.SetNodeId(instance->GetNodeId());
    // TODO(WNxSketchFlexibleInstancesAttribute): each occurrence whose place the instance overrides starts with an
    // override attribute of that place, as if it had just been overridden.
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
      case WNxRigidSetInstance2Event::kOverrideRemoved:
        // TODO(KVxInstancePositionOverrideAttribute): the occurrence at the event's path takes the overridden place
        // from an override attribute on the node, one for each path, or loses it again.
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

  void GetEditTargetPath(const Node& node, GJxScenePath& path) override {
    path.Clear();
    if (const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node.Logical())) path = KQxSketchUtil::GetEditTargetSketchPath(doc);
  }
};

KVxRigidSetInstanceNodeEx rigidSetInstanceHook;

}  // namespace
