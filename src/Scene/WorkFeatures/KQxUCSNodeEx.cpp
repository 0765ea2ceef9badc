/*
 * Supplies the behaviour that `KQxUCSNode` scene nodes take from their `Extra` object: building a
 * node under its component's scene node, tying it to its UCS, and following changes to that UCS.
 * `OnInitialize` attaches the node and starts observing the component, `OnEvent` reacts to erasure
 * and edits, and `OnTerminate` undoes the set-up. The changed flag links two steps: `OnEvent` sets
 * it on erasure, and `Erased` destroys the node only if it is set.
 */
#include "host/Database/ZObDatabase.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

namespace {

/// The node follows the removal and the edits of the nodes of its component.
constexpr ZObEventSet kComponentEvents =
    ZObEventSet::After(WNxNodeEvent::kErased) | ZObEventSet::After(WNxNodeEvent::kEdited);

// Holds no data of its own; what has to be remembered between calls is kept in the node passed in.
class KQxUCSNodeEx : public KQxUCSNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void SetVisible(WNxUCS& ucs) override { ucs.SetVisible(); }

  void InitializeData(KQxUCSNode& node) override {
    if (node.GetUCS()) node.SetNodeId(node.GetUCS()->GetNodeId());
  }

  void OnInitialize(KQxUCSNode& node) override {
    // Starts clear, so that `Erased` leaves the node alone unless an erase event for its UCS came
    // first.
    node.SetChanged(false);
    if (node.GetComponent())
      node.SetObserving(ZObNotifier::NotifyOnEventTo(node.GetComponent(), kComponentEvents, node));
    if (!node.Logical().IsNull()) GJxSceneTagMap::Get().AttachScene(node.Logical(), node);
  }

  void OnTerminate(KQxUCSNode& node) override {
    // Comes before the observing test, so a node that never had a component to observe is detached
    // too.
    if (node.GetUCS()) GJxSceneTagMap::Get().DetachScene<KQxUCSNode>(node.GetUCS());
    if (!node.IsObserving()) return;
    if (node.GetComponent()) ZObNotifier::EraseObserverOf(node.GetComponent(), node);
    node.SetObserving(false);
  }

  bool OnEvent(KQxUCSNode& node, const ZObEvent& event) override {
    const auto* const nodeEvent = dynamic_cast<const WNxNodeEvent*>(&event);
    // The observer sits on the whole component, so events about its other nodes arrive here as
    // well and are turned away.
    if (!nodeEvent || !node.GetUCS() || nodeEvent->GetNode() != node.GetUCS()) return false;
    const auto shown = SceneOf<KQxUCSNode>(node.GetUCS());
    if (event.Event() == WNxNodeEvent::kErased) {
      node.SetChanged(true);
      return true;
    }
    if (event.Event() != WNxNodeEvent::kEdited) return false;
    // TODO(PJDxRep::IsFactoryRep): only in the factory of a family does an excluded system hide itself.
    if (!node.GetComponent().IsKindOf<WNxPart>() && node.GetUCS()->IsExcluded() &&
        KQxUserVisibilityAttr::IsNodeUserVisible(shown)) {
      shown->PushAttribute(ZObNew<KQxUserVisibilityAttr>(shown->Segment(), false));
      return false;
    }
    // Reached only by edits that did not just hide the node. If no scene node is found for the
    // UCS, the edit is reported on this node instead.
    node.GetUCS()->UpdateWorkGeometryNames();
    KQxSceneNodeUtil::OnNodeEdited(shown ? shown : ZObRef<GJxSceneNode>(&node), node.GetUCS());
    return false;
  }

  void Erased(KQxUCSNode& node) override {
    node.SetObserving(false);
    if (!node.IsChanged()) return;
    // The document is looked up through the node, so this has to happen before the node is
    // destroyed.
    ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node.Logical());
    node.Destroy(true);
    KQxDesignViewUtil::RevDesignViewField(doc, 1);
  }

  void SetupAttributes(KQxUCSNode& node) override {
    node.SetAttributeStack(ZObNew<GJxAttributeStack>(node.Segment()));
    node.PushAttribute(ZObNew<KQxUCSAttribute>(node.Segment()));
  }

  void UpdateCache(KQxUCSNode& node, uint32_t flags) override {
    const auto& ucs = node.GetUCS();
    // With no UCS or a deleted one, the cached values stay as they were.
    if (!ucs || ucs.IsTargetDeleted()) return;
    if (flags & KQxUCSNode::kVisibility) node.SetCachedVisible(ucs->IsSceneVisible());
    if (flags & KQxUCSNode::kTransform) node.SetCachedTransform(ucs->GetTransform());
  }

  ZObRef<KQxUCSNode> BuildSceneNode(const ZObRef<WNxComponent>& component, ZObDatabase* database,
                                    const ZObRef<WNxUCS>& ucs, const OgmMatrix3d& matrix, bool existing) override {
    // Looks up only: a missing node gives null and is not built.
    if (existing) return SceneOf<KQxUCSNode>(ucs);
    // A null component leaves no owner, so the next line returns null; a node is never built
    // without a parent to hang it on.
    const auto owner = component ? SceneOf<KQxComponentNode>(component) : nullptr;
    if (!database || !owner || !ucs) return nullptr;
    const auto node = ZObNew<KQxUCSNode>(database->TransientSegment(), component, ucs, matrix);
    owner->AddChild(node);
    return node;
  }

  GJxScenePath GetEditTargetScenePath() const override { return ZJxSceneUtil::GetEditTargetScenePath(); }
};

// Constructed during static initialisation, so its construction must not rely on globals of other
// source files being ready.
KQxUCSNodeEx ucsHook;

}  // namespace
