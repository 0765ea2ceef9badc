// What the design application adds to the nodes of underlays: they are found from their generators, carry the
// attributes that their highlights and the design views read, keep the underlay's transform, and revise the design
// views when their underlay leaves the component.

#include "host/Drawing/OZxDrawUtil.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Text/GJxTextStyleManager.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneDoc.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

namespace {

/// After the template's news that a node leaves it.
constexpr ZObEventSet kTemplateEvents{8};
constexpr uint32_t kNodeLeaves = WNxNodeEvent::kErased;
constexpr GJxAttributePriority kUserVisibilityPriority = -1;

bool IsModelUnderlay(const KQxPlwnEntityNode& node) {
  return node.GetPlwnNodeType() == KQxPlwnEntityNode::kModelUnderlay;
}

/// The template of the component that the node's document shows: its design unit. Null without a document.
ZObRef<WNxDesignUnit> TemplateOf(const KQxPlwnEntityNode& node) {
  const ZPxSceneDoc* const document = QHxDocUtil::DocumentOf(node.Logical());
  return document ? document->GetDesignUnit() : nullptr;
}

// The hooks keep no data of their own: what they must remember is on the node, so one instance can
// serve many nodes. For a model underlay, `OnInitialize` subscribes the node to its template,
// `OnEvent` marks it when its own generator leaves, and `Erased` reads that mark to decide whether
// the design views need a revision.
class KQxPlwnEntityNodeEx : public KQxPlwnEntityNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(KQxPlwnEntityNode& node) override {
    if (IsModelUnderlay(node)) {
      if (const auto unit = TemplateOf(node)) {
        // Cleared before subscribing, so that a mark found later comes from an event and not from
        // an earlier use of the node.
        node.SetTemplateChanged(false);
        node.SetSubscribed(ZObNotifier::NotifyOnEventTo(unit, kTemplateEvents, node));
      }
    }
    // Outside the test for model underlays, since nodes of the other types are looked up by their
    // generators too.
    GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
  }

  void OnTerminate(KQxPlwnEntityNode& node) override {
    // The logical object is the key of the entry, so without one there is nothing to look up.
    if (!node.Logical().IsNull()) GJxDataUtil::GetSceneTagMap().DetachScene<KQxPlwnEntityNode>(node.Logical());
    if (node.GetSelector()) node.SetSelector(nullptr);
    if (!IsModelUnderlay(node) || !node.IsSubscribed()) return;
    // The document may no longer give a template at this point. The node then has nothing to be
    // taken from, but its flag is still cleared below.
    if (const auto unit = TemplateOf(node)) ZObNotifier::EraseObserverOf(unit, node);
    node.SetSubscribed(false);
  }

  // May run again on the same node: an attribute is pushed only if the stack has none of its type.
  // Nodes of sheets are left to the drawings and get none of the attributes below, even when the
  // drawing interface is absent.
  void SetUpAttributes(KQxPlwnEntityNode& node) override {
    if (node.GetPlwnNodeType() == KQxPlwnEntityNode::kSheetUnderlay) {
      // Drawings draw the underlays of their sheets as they see fit.
      if (auto* const drawings = GetStaticInterface<OZxDrawUtil>()) drawings->SetUpUnderlayNode(node);
      return;
    }
    if (!IsModelUnderlay(node)) return;
    GJxAttributeStack& stack = node.EnsureAttributeStack();
    if (!stack.Find<KQxPlwnTextStyleMgrAttribute>()) {
      const auto* const document = dynamic_cast<const KQxSceneDoc*>(QHxDocUtil::DocumentOf(node.Logical()));
      // A document of another class has no text styles to offer; the attribute is then pushed with
      // a null manager.
      const ZObRef<GJxTextStyleManager> fonts = document ? &document->GetTextStyleManager() : nullptr;
      stack.Push(ZObNew<KQxPlwnTextStyleMgrAttribute>(node.Segment(), fonts));
    }
    if (!stack.Find<KQxUserVisibilityAttr>()) {
      const auto shown = ZObNew<KQxUserVisibilityAttr>(node.Segment(), true);
      // Set before the push, so that the stack receives the attribute with its priority in place.
      shown->SetPriority(kUserVisibilityPriority);
      stack.Push(shown);
    }
    SetUpNodeVisibilityAttribute(node);
  }

  // Repeats the checks of `SetUpAttributes` because it is a hook of its own and can be called
  // without it.
  void SetUpNodeVisibilityAttribute(KQxPlwnEntityNode& node) override {
    if (!IsModelUnderlay(node)) return;
    GJxAttributeStack& stack = node.EnsureAttributeStack();
    if (!stack.Find<KQxPlwnNodeVisAttribute>()) stack.Push(ZObNew<KQxPlwnNodeVisAttribute>(node.Segment()));
  }

  bool OnEvent(KQxPlwnEntityNode& node, const ZObEvent& event) override {
    if (!IsModelUnderlay(node) || event.Event() != kNodeLeaves) return false;
    const auto* const news = dynamic_cast<const WNxNodeEvent*>(&event);
    // The template reports whichever node leaves it, so news about another node must not mark this
    // one.
    if (!news || news->GetNode() != node.Logical()) return false;
    // Only leaves a mark; invalidating and revising wait for `Erased`.
    node.SetTemplateChanged(true);
    return true;
  }

  // Runs for any erasure of the node, but only one that follows the departure of its generator
  // from the template goes on to revise the design views. Without the mark, just the subscription
  // flag is reset.
  void Erased(KQxPlwnEntityNode& node) override {
    if (!IsModelUnderlay(node)) return;
    node.SetSubscribed(false);
    if (!node.IsTemplateChanged()) return;
    node.Invalidate(true, GJxSceneNode::kGeometryChanged);
    KQxDesignViewUtil::RevDesignViewField(QHxDocUtil::DocumentOf(node.Logical()), 1);
  }

  void InitializeData(KQxPlwnEntityNode& node) override {
    if (const auto generator = node.GetGenerator(); generator && IsModelUnderlay(node))
      node.SetNodeId(generator->GetNodeId());
  }

  void UpdateCache(KQxPlwnEntityNode& node, KQxPlwnEntityNode::ECacheReason reason) override {
    // Other reasons for an update leave the stored transform alone.
    if (!IsModelUnderlay(node) || reason != KQxPlwnEntityNode::kListRebuilt) return;
    const auto generator = node.GetGenerator();
    // The transform is read only from a generator that is already loaded; otherwise the node keeps
    // the one it has.
    if (!generator.IsLoaded()) return;
    if (const auto transform = generator->GetTransform()) node.SetUnderlayTransform(transform->GetTransform());
  }

  bool GetEditTargetScenePath(const KQxPlwnEntityNode& node, GJxScenePath& path) override {
    if (!IsModelUnderlay(node)) return false;
    // The path is overwritten even when the answer is false, so callers must go by the result and
    // not by what `path` held before.
    path = ZJxSceneUtil::GetEditTargetScenePath();
    return !path.IsEmpty();
  }
};

KQxPlwnEntityNodeEx underlayNodeHook;

}  // namespace
