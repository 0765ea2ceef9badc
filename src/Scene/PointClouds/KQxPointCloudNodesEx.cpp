/*
 * Keeps point-cloud scene nodes in step with the holder whose cloud they show. A node copies its
 * data from the holder when it is built. From OnInitialize until OnTerminate it observes the
 * holder and is attached to it in the scene tag map. A change or deletion of the holder marks the
 * node as changed, and Erased destroys a node so marked. The template holds the code for both
 * kinds of node, with `if constexpr` where they differ.
 */
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"

namespace {

constexpr ZObEventSet kHolderEvents{8};
/// What the holder sends when it has changed, and when it is going.
constexpr uint32_t kHolderChanged = 1;
/// Asks the engine of a node to let go of its data at once.
constexpr uint32_t kReleaseEngine = 0x10001;

/// The hooks of both kinds of point-cloud node; `Node` is the kind.
template <class Node>
class KQxPointCloudNodeExOf : public Node::Extra {
 public:
  bool IsKestrale() const override { return true; }

  // Without a holder the changed mark is still cleared, but nothing is observed or attached.
  void OnInitialize(Node& node) override {
    const auto holder = node.GetHolder();
    node.SetChanged(false);
    if (!holder) return;
    node.SetObserving(ZObNotifier::NotifyOnEventTo(holder, kHolderEvents, node));
    GJxSceneTagMap::Get().AttachScene(holder, node);
  }

  void OnTerminate(Node& node) override {
    const auto holder = node.GetHolder();
    if (holder) GJxSceneTagMap::Get().DetachScene<Node>(holder);
    if (holder && node.IsObserving()) ZObNotifier::EraseObserverOf(holder, node);
    node.SetObserving(false);
  }

  bool OnEvent(Node& node, const ZObEvent& event) override {
    if (event.Event() == kHolderChanged || event.Event() == ZObEvent::kDeleted) {
      node.SetChanged(true);
      if constexpr (std::is_same_v<Node, KQxPointCloudK2Node>) node.FreePointCloudK2EngineInBulletin();
      return true;
    }
    if constexpr (std::is_same_v<Node, KQxPointCloudK2Node>) {
      if (event.Event() == kReleaseEngine) {
        node.FreePointCloudK2Engine();
        return true;
      }
    }
    return false;
  }

  void Erased(Node& node) override {
    // With the flag cleared first, an OnTerminate that follows doesn't try to erase the observer.
    node.SetObserving(false);
    if (node.IsChanged()) node.Destroy(true);
  }

  void CtorInit(Node& node, const ZObRef<WNxPointCloudHolder>& holder) override { RefreshData(node, holder); }

  void RefreshData(Node& node, const ZObRef<WNxPointCloudHolder>& holder) override {
    // A null holder, or one whose base is missing, leaves the node with the data it had.
    if (!holder || holder->IsBaseMissing()) return;
    node.SetDensity(holder->GetForceDensity(), holder->GetDensity());
    node.SetSourceMissing(holder->GetRedFileID() == WNxPointCloudHolder::kNoFileId);
    node.SetSourceFileName(holder->GetBaseFileName());
    // A holder without a transform places the cloud by a default matrix.
    const OgmMatrix3d placement = holder->GetTransform() ? holder->GetTransform()->GetTransform() : OgmMatrix3d();
    if constexpr (std::is_same_v<Node, KQxPointCloudNode>) {
      // The engine keeps its points less its offset, which the placement adds again.
      node.SetPlacement(placement * OgmMatrix3d::translation(node.GetPointCloudDataOffset()));
    } else {
      node.SetPlacement(placement);
    }
    node.SetPoints(holder->GetPoints());
    node.SetNodeId(holder->GetNodeId());
  }
};

class KQxPointCloudNodeEx : public KQxPointCloudNodeExOf<KQxPointCloudNode> {};

class KQxPointCloudK2NodeEx : public KQxPointCloudNodeExOf<KQxPointCloudK2Node> {
 public:
  bool IsIndividualScan(KQxPointCloudK2Node&, const ZObRef<WNxPointCloudHolder>& holder) override {
    return holder && holder->GetFormatType() == 2;
  }
};

KQxPointCloudNodeEx cloudHook;
KQxPointCloudK2NodeEx k2CloudHook;

}  // namespace
