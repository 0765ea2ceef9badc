#include "host/Scene/Meshes/GJxMeshGroupNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Scene/GJxSceneAttributes.h"

ZOB_DEFINE_TRANSIENT(GJxMeshFeatureNode);
ZOB_DEFINE_TRANSIENT(GJxMeshGroupNode);

namespace {

/// The user's choice, held by the node's own visibility attribute, which the first call gives it.
bool SetUserVisibility(GJxSceneNode& node, bool visible) {
  if (node.Logical().IsNull()) return false;
  if (const auto attribute = KQxUserVisibilityAttr::FindVisibilityAttr(node)) {
    attribute->SetVisibility(visible);
    attribute->SetPriority(visible ? GJxVisibilityPriority::kUserShown : GJxVisibilityPriority::kUserHidden);
  } else {
    node.PushAttribute(ZObNew<KQxUserVisibilityAttr>(node.Segment(), visible));
  }
  node.Invalidate(false, GJxSceneNode::kAttributesChanged);
  return true;
}

}  // namespace

bool GJxMeshFeatureNode::Extra::SetVisibility(GJxMeshFeatureNode& node, const ZObRef<WNxNode>&, bool visible, bool) {
  return SetUserVisibility(node, visible);
}

bool GJxMeshGroupNode::Extra::SetVisibility(GJxMeshGroupNode& node, const ZObRef<WNxNode>&, bool visible, bool) {
  return SetUserVisibility(node, visible);
}

GJxMeshFeatureNode::GJxMeshFeatureNode(const ZObRef<GJxMeshGroupNode>& parent, const ZObRef<WNxMeshFeature>& feature)
    : m_parent(parent) {
  if (feature) SetNodeId(feature->GetNodeId());
  Initialize(feature);
}

ZObRef<GJxMeshGroupNode> GJxMeshFeatureNode::GetParentMeshGroupNode() const { return m_parent; }

void GJxMeshFeatureNode::AddToDump(std::vector<std::u16string>& lines) const {
  GJxGroupNode::AddToDump(lines);
  Extra::Head().AddToDump(*this, lines);
}

GJxMeshGroupNode::GJxMeshGroupNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxMeshFolder>& folder)
    : m_component(component) {
  if (folder) SetNodeId(folder->GetNodeId());
  Initialize(folder);
}

ZObRef<GJxMeshFeatureNode> GJxMeshGroupNode::GetFeatureNode(const ZObRef<WNxMeshFeature>& feature) const {
  for (const auto& node : GetFeatureNodes()) {
    if (feature && node->Logical() == feature) return node;
  }
  return nullptr;
}

void GJxMeshGroupNode::AddToDump(std::vector<std::u16string>& lines) const {
  GJxGroupNode::AddToDump(lines);
  Extra::Head().AddToDump(*this, lines);
}
