#pragma once

#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/OQxMeshFittingData.h"
#include "host/Scene/GJxSceneNode.h"

/// Shows a mesh body of a part, and fits shapes to the facets that picks on it find. Its logical object is the mesh
/// body; the node lies in the space of the part.
class GJxMeshBodyNode : public GJxSceneNode {
  ZOB_CLASS(GJxMeshBodyNode, GJxSceneNode);

 public:
  explicit GJxMeshBodyNode(const ZObRef<WNxMeshBody>& body);

  ENodeType NodeType() const override { return kMeshBodyNode; }
  ZObRef<WNxMeshBody> GetMeshBody() const { return ZObRef<WNxMeshBody>::DynamicCast(Logical()); }
  BBox BoundingBox(const GJxSceneContext* = nullptr) const override;
  /// Shows or hides the body as the user asks, for `feature`, the document node whose display changed (null for
  /// none). False when the node shows nothing any more.
  bool SetVisible(bool visible, const ZObRef<WNxNode>& feature);

  /// Fits an entity of `kind` to the facets around `seeds` into `data`; false, with `data` empty, when they make
  /// none or the node has no body. The same pick fitted again gives the same entity, as long as the node keeps it
  /// among its last few fits.
  bool FittingMeshGeometry(OQxMeshFittingData::EKind kind, std::span<const uint32_t> seeds, const OgmPoint3d& point,
                           double tolerance, OQxMeshFittingData& data) const;

 private:
  struct Fit {
    const OQxMeshData* mesh;
    OQxMeshFittingData::EKind kind;
    std::vector<uint32_t> seeds;
    OgmPoint3d point;
    double tolerance;
    OQxMeshFittingData data;
  };
  static constexpr size_t kKeptFits = 8;


  GJxMeshBodyNode() = default;
  /// Tags the node with its mesh body, so that the body finds the node that shows it.
  void OnInitialize() override;

  /// The newest last.
  mutable std::vector<Fit> m_fits;
};
