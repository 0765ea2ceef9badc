/*
 * Builds and maintains the scene nodes of mesh folders and mesh features. The folder builder
 * starts from a component node, makes the group node, and goes on down to features and bodies.
 * Nodes subscribe to their kernel object and enter the scene tag map when initialized, and that
 * map is what later lookups by kernel object read. An event only marks a node as changed; Erased
 * then destroys the marked node.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxNodeChangeTable.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "src/Scene/Components/VYxBodyNodeEx.h"

namespace {

constexpr ZObEventSet kObjectEvents{40};
constexpr uint32_t kObjectChanged = 1;

/// The record of `nodeId` in `changes`; null when it has none.
const GJxNodeChangeTable::Record* FindChange(const GJxNodeChangeTable& changes, uint32_t nodeId) {
  const auto& records = changes.Records();
  const auto& index = changes.Index();
  if (index.empty()) {
    for (const auto& record : records) {
      if (record.nodeId == nodeId) return &record;
    }
    return nullptr;
  }
  // The index is searched by linear probing from the home slot of the id, wrapping at the end:
  // with 8 slots and home 6 it visits 6, 7, 0, 1 and so on. An empty slot proves that the id is
  // absent, and coming back to the home slot ends the search when no slot is empty.
  const size_t home = GJxNodeChangeTable::HomeSlot(nodeId, index.size());
  size_t slot = home;
  do {
    const int32_t number = index[slot];
    if (number == GJxNodeChangeTable::kEmpty) return nullptr;
    // The range check must come before the record is read. A negative number other than kEmpty
    // becomes a huge size_t here, so it is skipped like any other number past the records.
    if (static_cast<size_t>(number) < records.size() && records[number].nodeId == nodeId) return &records[number];
    slot = (slot + 1) % index.size();
  } while (slot != home);
  return nullptr;
}

/// The hooks that mesh feature and mesh group nodes share; `Node` is the kind.
template <class Node>
class GJxMeshNodeExOf : public Node::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void OnInitialize(Node& node) override {
    node.SetChanged(false);
    if (node.Logical().IsNull()) return;
    // The result is kept so that OnTerminate erases the observer only when there is a
    // subscription.
    node.SetSubscribed(ZObNotifier::NotifyOnEventTo(node.Logical(), kObjectEvents, node));
    GJxDataUtil::GetSceneTagMap().AttachScene(node.Logical(), node);
  }

  void OnTerminate(Node& node) override {
    if (node.Logical().IsNull()) return;
    GJxDataUtil::GetSceneTagMap().template DetachScene<Node>(node.Logical());
    if (node.IsSubscribed()) ZObNotifier::EraseObserverOf(node.Logical(), node);
    node.SetSubscribed(false);
  }

  bool OnEvent(Node& node, const ZObEvent& event) override {
    if (event.SubjectRef() != node.Logical()) return false;
    if (event.Event() != kObjectChanged && event.Event() != ZObEvent::kDeleted) return false;
    // The node is only marked here; Erased reads the mark and does the destroying.
    node.SetChanged(true);
    return true;
  }

  void Erased(Node& node) override {
    // Cleared before anything else, so that a later OnTerminate does not try to erase the observer
    // again. A node that was not marked as changed stays alive.
    node.SetSubscribed(false);
    if (!node.IsChanged()) return;
    InvalidateDesignViewColors(node.Logical());
    node.Destroy(false);
  }

  void InvalidateChangedChildren(Node& node, const GJxNodeChangeTable& changes) override {
    const auto children = ChildrenOf(node);
    for (const auto& child : children) {
      const auto* record = FindChange(changes, child->GetNodeId());
      // A child without a record, or with a record of a partial change, is left as it is.
      if (record && record->wholeNodeChanged) child->Invalidate(true, GJxSceneNode::kGeometryChanged);
    }
  }

  bool SetVisibility(Node& node, const ZObRef<WNxNode>& kernelNode, bool visible, bool notify) override {
    // The shared implementation decides first: when it reports false, no event is sent. A missing
    // document or design unit only drops the event, and the result is still true.
    if (!Node::Extra::SetVisibility(node, kernelNode, visible, notify)) return false;
    if (!kernelNode || !notify) return true;
    // The document hears of it as an edit of the kernel node, sent by its design unit.
    const auto document = QHxDocUtil::DocumentOf(node.Logical());
    const auto unit = document ? document->GetDesignUnit() : nullptr;
    if (unit) ZObNotifier::NotifyOf(WNxNodeEvent(unit, kernelNode, WNxNodeEvent::kEdited), kAfterEvents);
    return true;
  }

 protected:
  // The overloads let InvalidateChangedChildren serve both kinds: a feature goes through its
  // bodies, a group through its features. Only direct children are visited.
  static ZObRefVect<GJxSceneNode> ChildrenOf(GJxMeshFeatureNode& node) { return node.GetBodyNodes(); }
  static ZObRefVect<GJxMeshFeatureNode> ChildrenOf(GJxMeshGroupNode& node) { return node.GetFeatureNodes(); }

  template <class Scene>
  static ZObRef<Scene> SceneOf(const ZObRefBase& object) {
    return ZObRef<Scene>::DynamicCast(GJxDataUtil::GetSceneTagMap().GetScene<Scene>(object));
  }
};

class GJxMeshFeatureNodeEx : public GJxMeshNodeExOf<GJxMeshFeatureNode> {
 public:
  ZObRef<GJxMeshFeatureNode> BuildSceneNode(const ZObRef<GJxMeshGroupNode>& parent, ZPxSceneDoc* document,
                                            const ZObRef<WNxMeshFeature>& feature, bool findExisting) override {
    if (!parent || !document || !feature) return nullptr;
    // With findExisting the call is a pure lookup that never makes a node, though it still needs a
    // parent and a document to get this far.
    if (findExisting) return SceneOf<GJxMeshFeatureNode>(feature);
    const auto node = ZObNew<GJxMeshFeatureNode>(document->GetGraphicsSegment(), parent, feature);
    if (!node) return nullptr;
    parent->AddChild(node);
    for (const auto& body : feature->GetMeshBodies()) {
      // A body shown on its own before its feature had a node moves under the feature.
      auto bodyNode = SceneOf<GJxMeshBodyNode>(body);
      if (bodyNode) {
        // The body node leaves the component node before it is added to the feature node below, so
        // that it does not hang under both.
        if (const auto componentNode = SceneOf<KQxComponentNode>(parent->GetComponent()))
          componentNode->RemoveChild(bodyNode);
      } else {
        bodyNode = ZObNew<GJxMeshBodyNode>(document->GetGraphicsSegment(), body);
      }
      node->AddChild(bodyNode);
    }
    return node;
  }

  void AddToDump(const GJxMeshFeatureNode&, std::vector<std::u16string>& lines) override {
    lines.push_back(u"MeshFeatureNode info");
    lines.push_back(u"(still in design)");
  }
};

class GJxMeshGroupNodeEx : public GJxMeshNodeExOf<GJxMeshGroupNode> {
 public:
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
      // A child that is not a mesh feature is cast to null, which the feature hook answers with
      // null, so it is passed over. Passing false asks for new feature nodes instead of a lookup.
      GJxMeshFeatureNode::BuildSceneNode(node, document, ZObRef<WNxMeshFeature>::DynamicCast(child), false);
    }
    return node;
  }

  void AddToDump(const GJxMeshGroupNode&, std::vector<std::u16string>& lines) override {
    lines.push_back(u"MeshNode info");
    lines.push_back(u"(still in design)");
  }
};

// These objects are constructed during static initialization, in the order written, so both hooks
// exist before the folder builder below.
GJxMeshFeatureNodeEx featureNodeHook;
GJxMeshGroupNodeEx groupNodeHook;

// A folder shows its features, and they their bodies, once the folder's node is built; bodies that had a node of
// their own already move under their feature.
const KQxSceneBuilder folderBuilder{
    WNxMeshFolder::_GetMeta(), [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
      const auto component = owner.GetLogicalComponent();
      // The result can be dropped because the group node is added to the component node as a
      // child. A node that is not a mesh folder is cast to null and builds nothing.
      GJxMeshGroupNode::BuildSceneNode(component, QHxDocUtil::DocumentOf(component),
                                       ZObRef<WNxMeshFolder>::DynamicCast(node), false);
    }};

}  // namespace
