#pragma once

#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/Meshes/GJxMeshNodeState.h"

class GJxMeshGroupNode;
class GJxNodeChangeTable;
class KQxComponentNode;
class WNxComponent;
class ZPxRenderingStyle;
class ZPxSceneDoc;

/// Holds the user's choice to show or hide a mesh node (folder, feature or body) in the node's own visibility
/// attribute, which the first call gives it. False for a node that shows nothing.
bool SetMeshNodeUserVisibility(GJxSceneNode& node, bool visible);

/// Shows a mesh feature of a part; its children are the nodes of the feature's mesh bodies.
class GJxMeshFeatureNode : public GJxExtended<GJxMeshFeatureNode, GJxGroupNode>, public GJxMeshNodeState {
  ZOB_CLASS(GJxMeshFeatureNode, GJxGroupNode);

 public:
  class Extra : public GJxNodeExtra<GJxMeshFeatureNode, Extra> {
   public:
    /// Null when a parent, the document or the feature is missing.
    virtual ZObRef<GJxMeshFeatureNode> BuildSceneNode(const ZObRef<GJxMeshGroupNode>&, ZPxSceneDoc*,
                                                      const ZObRef<WNxMeshFeature>&, bool /*findExisting*/) {
      return nullptr;
    }
    virtual void AddToDump(const GJxMeshFeatureNode&, std::vector<std::u16string>&) {}
    /// Shows or hides the node for `kernelNode`, the document node whose display changed (null for none); `notify`
    /// asks for the document to hear of it. False when the node shows nothing any more.
    virtual bool SetVisibility(GJxMeshFeatureNode& node, const ZObRef<WNxNode>& kernelNode, bool visible, bool notify);
    /// Makes the children whose document nodes `changes` says changed whole draw themselves anew.
    virtual void InvalidateChangedChildren(GJxMeshFeatureNode&, const GJxNodeChangeTable&) {}
    /// Takes what the node keeps of `feature` as it is made.
    virtual void CtorInit(GJxMeshFeatureNode&, const ZObRef<WNxMeshFeature>& /*feature*/) {}
  };

  /// Below `parent`, which may be null.
  GJxMeshFeatureNode(const ZObRef<GJxMeshGroupNode>& parent, const ZObRef<WNxMeshFeature>& feature);

  static ZObRef<GJxMeshFeatureNode> BuildSceneNode(const ZObRef<GJxMeshGroupNode>& parent, ZPxSceneDoc* document,
                                                   const ZObRef<WNxMeshFeature>& feature, bool findExisting) {
    return Extra::Head().BuildSceneNode(parent, document, feature, findExisting);
  }

  ENodeType NodeType() const override { return kMeshFeatureNode; }
  ZObRef<WNxMeshFeature> GetMeshFeature() const { return ZObRef<WNxMeshFeature>::DynamicCast(Logical()); }
  ZObRef<GJxMeshGroupNode> GetParentMeshGroupNode() const;
  ZObRefVect<GJxSceneNode> GetBodyNodes() const { return GetChildren(); }
  bool SetVisibility(const ZObRef<WNxNode>& kernelNode, bool visible, bool notify) {
    return Extra::Head().SetVisibility(*this, kernelNode, visible, notify);
  }
  void InvalidateChangedChildren(const GJxNodeChangeTable& changes) {
    Extra::Head().InvalidateChangedChildren(*this, changes);
  }
  /// The feature's own colour, null when it has none; `asFeature` tells whether the feature is drawn in the colour
  /// of a mesh feature rather than in one of its own.
  ZObRef<ZPxRenderingStyle> GetColor(bool& asFeature) const;
  /// Gives the feature `style` (null for none) and draws its bodies in it.
  void SetColor(const ZObRef<ZPxRenderingStyle>& style, bool asFeature);
  void AddToDump(std::vector<std::u16string>& lines) const override;

 private:
  GJxMeshFeatureNode() = default;

  ZObField<ZObRef<GJxMeshGroupNode>> m_parent;
  ZObField<bool> m_colorAsFeature{false};
  ZOB_FIELDS(m_parent, m_colorAsFeature);
};

/// Shows a mesh folder of a part; its children are the nodes of the folder's mesh features.
class GJxMeshGroupNode : public GJxExtended<GJxMeshGroupNode, GJxGroupNode>, public GJxMeshNodeState {
  ZOB_CLASS(GJxMeshGroupNode, GJxGroupNode);

 public:
  class Extra : public GJxNodeExtra<GJxMeshGroupNode, Extra> {
   public:
    /// Null when the component, the document or the folder is missing, or the component has no scene.
    virtual ZObRef<GJxMeshGroupNode> BuildSceneNode(const ZObRef<WNxComponent>&, ZPxSceneDoc*,
                                                    const ZObRef<WNxMeshFolder>&, bool /*findExisting*/) {
      return nullptr;
    }
    virtual void AddToDump(const GJxMeshGroupNode&, std::vector<std::u16string>&) {}
    /// Shows or hides the node for `kernelNode`, the document node whose display changed (null for none); `notify`
    /// asks for the document to hear of it. False when the node shows nothing any more.
    virtual bool SetVisibility(GJxMeshGroupNode& node, const ZObRef<WNxNode>& kernelNode, bool visible, bool notify);
    /// Makes the children whose document nodes `changes` says changed whole draw themselves anew.
    virtual void InvalidateChangedChildren(GJxMeshGroupNode&, const GJxNodeChangeTable&) {}
    /// Takes what the node keeps of `folder` as it is made.
    virtual void CtorInit(GJxMeshGroupNode&, const ZObRef<WNxMeshFolder>& /*folder*/) {}
  };

  GJxMeshGroupNode(const ZObRef<WNxComponent>& component, const ZObRef<WNxMeshFolder>& folder);

  static ZObRef<GJxMeshGroupNode> BuildSceneNode(const ZObRef<WNxComponent>& component, ZPxSceneDoc* document,
                                                 const ZObRef<WNxMeshFolder>& folder, bool findExisting) {
    return Extra::Head().BuildSceneNode(component, document, folder, findExisting);
  }

  ENodeType NodeType() const override { return kMeshGroupNode; }
  ZObRef<WNxMeshFolder> GetMeshFolder() const { return ZObRef<WNxMeshFolder>::DynamicCast(Logical()); }
  ZObRef<WNxComponent> GetComponent() const { return m_component; }
  ZObRefVect<GJxMeshFeatureNode> GetFeatureNodes() const { return GetChildrenOfKind<GJxMeshFeatureNode>(); }
  ZObRef<GJxMeshFeatureNode> GetFeatureNode(const ZObRef<WNxMeshFeature>& feature) const;
  bool SetVisibility(const ZObRef<WNxNode>& kernelNode, bool visible, bool notify) {
    return Extra::Head().SetVisibility(*this, kernelNode, visible, notify);
  }
  void InvalidateChangedChildren(const GJxNodeChangeTable& changes) {
    Extra::Head().InvalidateChangedChildren(*this, changes);
  }
  void AddToDump(std::vector<std::u16string>& lines) const override;

 private:
  GJxMeshGroupNode() = default;

  ZObField<ZObRef<WNxComponent>> m_component;
  ZOB_FIELDS(m_component);
};
