#pragma once

#include <memory>

#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/OQxMeshFittingData.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxSceneNode.h"
#include "host/Scene/Meshes/GJxMeshNodeState.h"

class GJxMeshFeatureNode;
class GJxMeshSelectData;
class GJxScenePath;
class OQxMeshFacetSelector;
class ZPxSceneDoc;

/// Shows a mesh body of a part, and fits shapes to the facets that picks on it find. Its logical object is the mesh
/// body; the node lies in the space of the part.
class GJxMeshBodyNode : public GJxExtended<GJxMeshBodyNode, GJxSceneNode>, public GJxMeshNodeState {
  ZOB_CLASS(GJxMeshBodyNode, GJxSceneNode);

 public:
  class Extra : public GJxNodeExtra<GJxMeshBodyNode, Extra> {
   public:
    /// Gives the node its select data (`SetMeshSelectData`). Without it the node fits every pick anew and has no
    /// facet selector. The data is a cache, so a const node may be given it.
    virtual void InitializeData(const GJxMeshBodyNode&) {}
    /// Shows or hides the node for `kernelNode`, the document node whose display changed (null for none); `notify`
    /// asks for the document to hear of it. False when the node shows nothing any more.
    virtual bool SetVisibility(GJxMeshBodyNode& node, const ZObRef<WNxNode>& kernelNode, bool visible, bool notify);
    /// The node of `body` below `parent`; null when there is none and `findExisting`, or it cannot be made.
    virtual ZObRef<GJxMeshBodyNode> BuildSceneNode(const ZObRef<GJxMeshFeatureNode>& /*parent*/,
                                                   const ZObRef<WNxMeshBody>&, ZPxSceneDoc*, bool /*findExisting*/) {
      return nullptr;
    }
    /// A selector of the facets of the node's mesh; null without a body.
    virtual std::unique_ptr<OQxMeshFacetSelector> CreateFacetSelector(const GJxMeshBodyNode&) { return nullptr; }
    /// Takes what the node keeps of `body` as it is made.
    virtual void CtorInit(GJxMeshBodyNode&, const ZObRef<WNxMeshBody>& /*body*/) {}
    /// The path of the occurrence being edited in place; false when there is none.
    virtual bool GetEditTargetScenePath(GJxScenePath&) { return false; }
  };

  explicit GJxMeshBodyNode(const ZObRef<WNxMeshBody>& body);
  ~GJxMeshBodyNode() override;

  static ZObRef<GJxMeshBodyNode> BuildSceneNode(const ZObRef<GJxMeshFeatureNode>& parent,
                                                const ZObRef<WNxMeshBody>& body, ZPxSceneDoc* document,
                                                bool findExisting) {
    return Extra::Head().BuildSceneNode(parent, body, document, findExisting);
  }

  ENodeType NodeType() const override { return kMeshBodyNode; }
  ZObRef<WNxMeshBody> GetMeshBody() const { return ZObRef<WNxMeshBody>::DynamicCast(Logical()); }
  BBox BoundingBox(const GJxSceneContext* = nullptr) const override;
  bool SetVisibility(const ZObRef<WNxNode>& kernelNode, bool visible, bool notify) {
    return Extra::Head().SetVisibility(*this, kernelNode, visible, notify);
  }
  static bool GetEditTargetScenePath(GJxScenePath& path) { return Extra::Head().GetEditTargetScenePath(path); }

  /// Null until the node is given it, and again once its body has changed.
  GJxMeshSelectData* GetMeshSelectData() const { return m_selectData.get(); }
  void SetMeshSelectData(std::unique_ptr<GJxMeshSelectData> data) const;
  void DestroyMeshSelectData() const;
  /// Picks facets of the body's mesh; null when the node has no select data, or that no selector.
  const OQxMeshFacetSelector* GetFacetSelector() const;

  /// Fits an entity of `kind` to the facets around `seeds` into `data`; false, with `data` empty, when they make
  /// none or the node has no body. The same pick fitted again gives the same entity, as long as the node's select
  /// data keeps it among its last few fits.
  bool FittingMeshGeometry(OQxMeshFittingData::EKind kind, std::span<const uint32_t> seeds, const OgmPoint3d& point,
                           double tolerance, OQxMeshFittingData& data) const;

 private:
  GJxMeshBodyNode() = default;
  /// Asks for select data when the node has none.
  GJxMeshSelectData* EnsureMeshSelectData() const;

  mutable std::unique_ptr<GJxMeshSelectData> m_selectData;
};
