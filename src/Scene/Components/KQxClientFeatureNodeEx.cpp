/*
 * Builds a scene node for a client feature, hangs it under the node of the owning component and
 * follows the feature's edits and erasure from there. BuildSceneNode needs the component's node to
 * exist already. OnInitialize then listens to the component, not to the feature, and enters the
 * node in the scene tag map, which OnTerminate takes back.
 */
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Scene/Components/KQxClientFeatureNode.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace {

/// Puts the node of a client feature under that of its component, and keeps it in step with the feature.
class KQxClientFeatureNodeEx : public KQxClientFeatureNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(KQxClientFeatureNode& node) override {
    constexpr auto kEvents = ZObEventSet::After(WNxNodeEvent::kErased) | ZObEventSet::After(WNxNodeEvent::kEdited);
    node.SetNodeId(node.GetClientFeature()->GetNodeId());
    ZObNotifier::NotifyOnEventTo(node.GetComponent(), kEvents, node);
    GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
  }

  void OnTerminate(KQxClientFeatureNode& node) override { GJxDataUtil::GetSceneTagMap().DetachScene(node); }

  bool OnEvent(KQxClientFeatureNode& node, const ZObEvent& event) override {
    const auto* const news = dynamic_cast<const WNxNodeEvent*>(&event);
    // The component reports on its other nodes through the same subscription, so an event about
    // anything but this feature is dropped here.
    if (!news || news->GetNode() != node.Logical()) return false;
    if (event.Event() == WNxNodeEvent::kErased) {
      node.Destroy(true);
    } else {
      // TODO(PJDxRep::IsFactoryRep): in the factory of an assembly, an excluded feature is hidden as well.
      KQxSceneNodeUtil::OnNodeEdited(&node, news->GetNode());
    }
    return false;
  }

  ZObRef<KQxClientFeatureNode> BuildSceneNode(const ZObRef<WNxClientObject>& feature) override {
    if (const auto existing = SceneOf<KQxClientFeatureNode>(feature)) return existing;
    const auto owner = feature ? SceneOf<KQxComponentNode>(feature->GetOwner()) : nullptr;
    // Without the component's node there is neither a parent nor a segment to create the new node
    // in, so the answer is null.
    if (!owner) return nullptr;
    const auto node = ZObNew<KQxClientFeatureNode>(owner->Segment(), feature);
    owner->AddChild(node);
    return node;
  }
};

KQxClientFeatureNodeEx clientFeatureNodeHook;

}  // namespace
