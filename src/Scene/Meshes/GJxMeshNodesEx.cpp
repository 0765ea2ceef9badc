/*
 * Builds and maintains the scene nodes of mesh folders, features and bodies, and manages the
 * selection data of bodies. Building runs downwards: the folder builder makes a group node, the
 * group its features, and a feature makes or adopts its body nodes. Nodes take over the id of
 * their kernel object, subscribe to it and enter the scene tag map, through which existing nodes
 * are found. A change or deletion marks the node and, for a body, drops its selection data; Erased
 * later destroys the marked node.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxMeshFeatureEvent.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxNodeChangeTable.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/Meshes/GJxMeshSelectData.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Components/VYxBodyNodeEx.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

namespace {

constexpr ZObEventSet kObjectEvents{40};
constexpr uint32_t kObjectChanged = 1;
constexpr uint32_t kFeatureEdited = WNxMeshFeatureEvent::kEdited;

/// The record of `nodeId` in `changes`; null when it has none.
const GJxNodeChangeTable::Record* FindChange(const GJxNodeChangeTable& changes, uint32_t nodeId) {
  const auto& records = changes.Records();
  const auto& index = changes.Index();
  // Without an index the records are scanned in order, and the first one with the id wins.
  if (index.empty()) {
    for (const auto& record : records) {
      if (record.nodeId == nodeId) return &record;
    }
    return nullptr;
  }
  const size_t home = GJxNodeChangeTable::HomeSlot(nodeId, index.size());
  size_t slot = home;
  // The test stands at the end because the search starts on the home slot itself. With 4 slots and
  // home 3 the order is 3, 0, 1, 2, and reaching 3 again means that the id is absent. An empty
  // slot ends the search sooner.
  do {
    const int32_t number = index[slot];
    if (number == GJxNodeChangeTable::kEmpty) return nullptr;
    // Numbers outside the records are stepped over, not taken as the end of the search. The cast
    // turns a negative number into a huge one, so a single comparison covers both ends of the
    // range.
    if (static_cast<size_t>(number) < records.size() && records[number].nodeId == nodeId) return &records[number];
    slot = (slot + 1) % index.size();
  } while (slot != home);
  return nullptr;
}

/// The hooks that all mesh nodes share; `Node` is the kind: body, feature or group.
template <class Node>
class GJxMeshNodeExOf : public Node::Extra {
  // Selects the steps that only bodies need. They sit under `if constexpr`, so they are not
  // instantiated for features and groups.
  static constexpr bool kBody = std::is_same_v<Node, GJxMeshBodyNode>;

 public:
  bool IsKestrale() const override { return true; }

  template <class Object>
  void CtorInit(Node& node, const ZObRef<Object>& object) {
    // Sharing the id of the kernel object is what lets InvalidateChangedChildren match a child
    // node with its record in the change table. Without an object the id is left as it was.
    if (object) node.SetNodeId(object->GetNodeId());
  }

  void OnInitialize(Node& node) override {
    // The mark is reset even for a node without a logical object, which is then neither subscribed
    // nor entered in the map.
    node.SetChanged(false);
    if (node.Logical().IsNull()) return;
    node.SetSubscribed(ZObNotifier::NotifyOnEventTo(node.Logical(), kObjectEvents, node));
    GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
  }

  void OnTerminate(Node& node) override {
    if (node.Logical().IsNull()) return;
    GJxDataUtil::GetSceneTagMap().template DetachScene<Node>(node.Logical());
    // Erased clears the subscribed flag, so a node whose observer is already gone skips this call.
    if (node.IsSubscribed()) ZObNotifier::EraseObserverOf(node.Logical(), node);
    node.SetSubscribed(false);
    if constexpr (kBody) node.DestroyMeshSelectData();
  }

  bool OnEvent(Node& node, const ZObEvent& event) override {
    // Events of other subjects are turned down before their number is looked at.
    if (event.SubjectRef() != node.Logical()) return false;
    if (event.Event() == kObjectChanged || event.Event() == ZObEvent::kDeleted) {
      node.SetChanged(true);
      // What was fitted or picked on the old mesh is of no use any more.
      if constexpr (kBody) node.DestroyMeshSelectData();
      return true;
    }
    if constexpr (kBody) {
      // The number is compared only after the cast has shown that this is a mesh feature event.
      // Such an edit is passed on without marking the node, and the method still returns false.
      if (const auto* edit = dynamic_cast<const WNxMeshFeatureEvent*>(&event); edit && edit->Event() == kFeatureEdited)
        KQxSceneNodeUtil::OnNodeEdited(ZObRef<GJxSceneNode>(&node), edit->GetMeshFeature());
    }
    return false;
  }

  void Erased(Node& node) override {
    node.SetSubscribed(false);
    if (!node.IsChanged()) return;
    // The colours are invalidated first, while the node can still name its logical object. The
    // argument of Destroy is true for bodies and false for features and groups.
    InvalidateDesignViewColors(node.Logical());
    node.Destroy(kBody);
  }

  bool SetVisibility(Node& node, const ZObRef<WNxNode>& kernelNode, bool visible, bool notify) override {
    // Nothing is sent when the shared implementation reports false, when the caller asked for
    // silence, or when there is no kernel node to name in the event.
    if (!Node::Extra::SetVisibility(node, kernelNode, visible, notify)) return false;
    if (!kernelNode || !notify) return true;
    // The document hears of it as an edit of the kernel node, sent by its design unit.
    const auto document = QHxDocUtil::DocumentOf(node.Logical());
    const auto unit = document ? document->GetDesignUnit() : nullptr;
    if (unit) ZObNotifier::NotifyOf(WNxNodeEvent(unit, kernelNode, WNxNodeEvent::kEdited), kAfterEvents);
    return true;
  }
};

/// The hooks of the mesh nodes that hold others.
template <class Node>
class GJxMeshParentNodeExOf : public GJxMeshNodeExOf<Node> {
 public:
  void InvalidateChangedChildren(Node& node, const GJxNodeChangeTable& changes) override {
    // The overload is chosen by the kind of node: bodies for a feature, features for a group. The
    // list holds references of its own while the children are invalidated.
    const auto children = ChildrenOf(node);
    for (const auto& child : children) {
      const auto* record = FindChange(changes, child->GetNodeId());
      if (record && record->wholeNodeChanged) child->Invalidate(true, GJxSceneNode::kGeometryChanged);
    }
  }

 private:
  static ZObRefVect<GJxSceneNode> ChildrenOf(GJxMeshFeatureNode& node) { return node.GetBodyNodes(); }
  static ZObRefVect<GJxMeshFeatureNode> ChildrenOf(GJxMeshGroupNode& node) { return node.GetFeatureNodes(); }
};

class GJxMeshBodyNodeEx : public GJxMeshNodeExOf<GJxMeshBodyNode> {
 public:
  void InitializeData(const GJxMeshBodyNode& node) override {
    // Ownership of the data passes to the node first, so the selector is then set up through the
    // node's own pointer.
    node.SetMeshSelectData(std::make_unique<GJxMeshSelectData>(node));
    node.GetMeshSelectData()->InitializeMeshFacetSelector();
  }

  void CtorInit(GJxMeshBodyNode& node, const ZObRef<WNxMeshBody>& body) override {
    // The qualified name is needed because this override hides the shared template of the same
    // name.
    GJxMeshNodeExOf::CtorInit(node, body);
  }

  ZObRef<GJxMeshBodyNode> BuildSceneNode(const ZObRef<GJxMeshFeatureNode>& parent, const ZObRef<WNxMeshBody>& body,
                                         ZPxSceneDoc* document, bool findExisting) override {
    // The lookup comes before the argument checks, so an existing body node can be found without a
    // parent or a document. The feature and group hooks check their arguments first.
    if (findExisting) return SceneOf<GJxMeshBodyNode>(body);
    if (!parent || !body || !document) return nullptr;
    // A body shown on its own before its feature had a node moves under the feature.
    auto node = SceneOf<GJxMeshBodyNode>(body);
    if (node) {
      const auto group = parent->GetParentMeshGroupNode();
      // The way to the component leads through the feature's group. If the group or the component
      // node is missing, nothing is removed and the body is still added to the feature.
      if (const auto componentNode = group ? SceneOf<KQxComponentNode>(group->GetComponent()) : nullptr)
        componentNode->RemoveChild(node);
    } else {
      node = ZObNew<GJxMeshBodyNode>(document->GetGraphicsSegment(), body);
    }
    parent->AddChild(node);
    return node;
  }

  std::unique_ptr<OQxMeshFacetSelector> CreateFacetSelector(const GJxMeshBodyNode& node) override {
    const auto body = node.GetMeshBody();
    // A node without a body gets no selector, so callers have to expect null.
    return body ? std::make_unique<OQxMeshFacetSelector>(body->GetMeshData()) : nullptr;
  }

  bool GetEditTargetScenePath(GJxScenePath& path) override {
    // The path is overwritten in either case; when the result is false, it is left empty.
    path = ZJxSceneUtil::GetEditTargetScenePath();
    return !path.IsEmpty();
  }
};

class GJxMeshFeatureNodeEx : public GJxMeshParentNodeExOf<GJxMeshFeatureNode> {
 public:
  void CtorInit(GJxMeshFeatureNode& node, const ZObRef<WNxMeshFeature>& feature) override {
    GJxMeshNodeExOf::CtorInit(node, feature);
  }

  ZObRef<GJxMeshFeatureNode> BuildSceneNode(const ZObRef<GJxMeshGroupNode>& parent, ZPxSceneDoc* document,
                                            const ZObRef<WNxMeshFeature>& feature, bool findExisting) override {
    if (!parent || !document || !feature) return nullptr;
    if (findExisting) return SceneOf<GJxMeshFeatureNode>(feature);
    const auto node = ZObNew<GJxMeshFeatureNode>(document->GetGraphicsSegment(), parent, feature);
    if (!node) return nullptr;
    parent->AddChild(node);
    // Passing false lets the body hook adopt a node that the body already has, or make one. With
    // true it would only look the node up and never add it to this feature.
    for (const auto& body : feature->GetMeshBodies()) GJxMeshBodyNode::BuildSceneNode(node, body, document, false);
    return node;
  }

  void AddToDump(const GJxMeshFeatureNode&, std::vector<std::u16string>& lines) override {
    lines.push_back(u"MeshFeatureNode info");
    lines.push_back(u"(still in design)");
  }
};

class GJxMeshGroupNodeEx : public GJxMeshParentNodeExOf<GJxMeshGroupNode> {
 public:
  void CtorInit(GJxMeshGroupNode& node, const ZObRef<WNxMeshFolder>& folder) override {
    GJxMeshNodeExOf::CtorInit(node, folder);
  }

  ZObRef<GJxMeshGroupNode> BuildSceneNode(const ZObRef<WNxComponent>& component, ZPxSceneDoc* document,
                                          const ZObRef<WNxMeshFolder>& folder, bool findExisting) override {
    if (!component || !document || !folder) return nullptr;
    if (findExisting) return SceneOf<GJxMeshGroupNode>(folder);
    // Without a component node there is nothing to hang the group on, so no node is made at all.
    const auto componentNode = SceneOf<KQxComponentNode>(component);
    if (!componentNode) return nullptr;
    const auto node = ZObNew<GJxMeshGroupNode>(document->GetGraphicsSegment(), component, folder);
    if (!node) return nullptr;
    componentNode->AddChild(node);
    for (const auto& child : folder->GetChildren()) {
      // Children of another kind are cast to null and turned down by the feature hook. A folder of
      // two features with one and three bodies, none shown yet, thus yields one group node, two
      // feature nodes and four body nodes.
      GJxMeshFeatureNode::BuildSceneNode(node, document, ZObRef<WNxMeshFeature>::DynamicCast(child), false);
    }
    return node;
  }

  void AddToDump(const GJxMeshGroupNode&, std::vector<std::u16string>& lines) override {
    lines.push_back(u"MeshNode info");
    lines.push_back(u"(still in design)");
  }
};

// All three hooks are defined ahead of the folder builder, and static objects of one source file
// are constructed in that order.
GJxMeshBodyNodeEx bodyNodeHook;
GJxMeshFeatureNodeEx featureNodeHook;
GJxMeshGroupNodeEx groupNodeHook;

// A folder shows its features, and they their bodies, once the folder's node is built; bodies that had a node of
// their own already move under their feature.
const KQxSceneBuilder folderBuilder{
    WNxMeshFolder::_GetMeta(), [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
      // Both the component and the document come from the owner, so the new group belongs to the
      // same document as the component node it is added to.
      const auto component = owner.GetLogicalComponent();
      GJxMeshGroupNode::BuildSceneNode(component, QHxDocUtil::DocumentOf(component),
                                       ZObRef<WNxMeshFolder>::DynamicCast(node), false);
    }};

}  // namespace
