#include "host/Scene/Meshes/GJxMeshGroupNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"

ZOB_DEFINE_TRANSIENT(GJxMeshFeatureNode);
ZOB_DEFINE_TRANSIENT(GJxMeshGroupNode);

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
