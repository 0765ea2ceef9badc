/*
 * Implements the scene nodes for mesh folders and features, and the visibility switch that mesh
 * nodes share. The default `SetVisibility` hooks end in `SetMeshNodeUserVisibility`, which changes
 * one attribute on the node, while a feature's colour lives partly in a draw attribute and partly
 * in a flag that `SetColor` keeps in step.
 */
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/GJxSceneAttributes.h"

ZOB_DEFINE_TRANSIENT(GJxMeshFeatureNode);
ZOB_DEFINE_TRANSIENT(GJxMeshGroupNode);

bool SetMeshNodeUserVisibility(GJxSceneNode& node, bool visible) {
  if (node.Logical().IsNull()) return false;
  // An existing attribute is changed in place, so repeated switching does not pile up attributes.
  // Its priority must follow the visibility, as shown and hidden rank differently.
  if (const auto attribute = KQxUserVisibilityAttr::FindVisibilityAttr(node)) {
    attribute->SetVisibility(visible);
    attribute->SetPriority(visible ? GJxVisibilityPriority::kUserShown : GJxVisibilityPriority::kUserHidden);
  } else {
    node.PushAttribute(ZObNew<KQxUserVisibilityAttr>(node.Segment(), visible));
  }
  node.Invalidate(false, GJxSceneNode::kAttributesChanged);
  return true;
}

bool GJxMeshFeatureNode::Extra::SetVisibility(GJxMeshFeatureNode& node, const ZObRef<WNxNode>&, bool visible, bool) {
  return SetMeshNodeUserVisibility(node, visible);
}

bool GJxMeshGroupNode::Extra::SetVisibility(GJxMeshGroupNode& node, const ZObRef<WNxNode>&, bool visible, bool) {
  return SetMeshNodeUserVisibility(node, visible);
}

GJxMeshFeatureNode::GJxMeshFeatureNode(const ZObRef<GJxMeshGroupNode>& parent, const ZObRef<WNxMeshFeature>& feature)
    : m_parent(parent) {
  // The parent is already stored when the hook runs, but the logical object is not yet initialised
  // from `feature`.
  Extra::Head().CtorInit(*this, feature);
  Initialize(feature);
}

ZObRef<GJxMeshGroupNode> GJxMeshFeatureNode::GetParentMeshGroupNode() const { return m_parent; }

ZObRef<ZPxRenderingStyle> GJxMeshFeatureNode::GetColor(bool& asFeature) const {
  const auto attribute = FindAttribute<VYxPartDrawAttr>();
  // The flag counts only together with an attribute, so a feature without a colour of its own
  // reports false.
  asFeature = attribute && m_colorAsFeature;
  return attribute ? attribute->GetRenderingStyle() : nullptr;
}

void GJxMeshFeatureNode::SetColor(const ZObRef<ZPxRenderingStyle>& style, bool asFeature) {
  // A style updates the attribute found or pushes a new one, while a null style removes every
  // attribute of this kind.
  if (const auto attribute = FindAttribute<VYxPartDrawAttr>(); attribute && style) {
    attribute->SetRenderingStyle(style);
  } else if (style) {
    EnsureAttributeStack().Push(ZObNew<VYxPartDrawAttr>(Segment(), style, 2));
  } else {
    EnsureAttributeStack().RemoveAll<VYxPartDrawAttr>();
  }
  // A null style also clears the flag: `SetColor(nullptr, true)` leaves it false.
  m_colorAsFeature = style && asFeature;
  Invalidate(false, kAttributesChanged);
}

void GJxMeshFeatureNode::AddToDump(std::vector<std::u16string>& lines) const {
  // The base class writes its lines first, and the extension appends to the same list.
  GJxGroupNode::AddToDump(lines);
  Extra::Head().AddToDump(*this, lines);
}

GJxMeshGroupNode::GJxMeshGroupNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxMeshFolder>& folder)
    : m_component(component) {
  Extra::Head().CtorInit(*this, folder);
  Initialize(folder);
}

ZObRef<GJxMeshFeatureNode> GJxMeshGroupNode::GetFeatureNode(const ZObRef<WNxMeshFeature>& feature) const {
  for (const auto& node : GetFeatureNodes()) {
    // Without the test of `feature`, a null argument could match a node whose logical object is
    // null.
    if (feature && node->Logical() == feature) return node;
  }
  return nullptr;
}

void GJxMeshGroupNode::AddToDump(std::vector<std::u16string>& lines) const {
  GJxGroupNode::AddToDump(lines);
  Extra::Head().AddToDump(*this, lines);
}
