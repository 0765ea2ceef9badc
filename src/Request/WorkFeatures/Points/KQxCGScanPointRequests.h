#pragma once

// Work points on meshes and point clouds. What they are given is in the space of the picked component.

#include "src/Request/WorkFeatures/Points/KQxCGBodyPointRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGCenterPointRequests.h"

class KQxMeshEdgeMidPointSelection;
class WNxMeshBody;
class WNxPointCloudHolder;

class MeshVertexPointReq : public KQxCGIdentifiedPointRequest {
 public:
  explicit MeshVertexPointReq(const ZObRef<WNxComponent>& part = {}, const ZObRef<WNxMeshBody>& body = {},
                              const OgmPoint3d& position = {})
      : KQxCGIdentifiedPointRequest(kVertexPointIdentity), m_part(part), m_body(body), m_position(position) {}

  /// The vertex at the point, on the node that shows the mesh body; null when none shows it.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::optional<OgmPoint3d> FindPosition() const override;
  bool Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const override;

  ZObRef<WNxComponent> m_part;
  ZObRef<WNxMeshBody> m_body;
  OgmPoint3d m_position;
};

/// At the middle parameter of the curve that was fitted to an edge.
class MeshEdgeMidpointPointReq : public KQxCGIdentifiedPointRequest {
 public:
  /// What the curve was fitted to.
  struct Edge {
    std::vector<uint32_t> facets;
    OgmPoint3d hitPoint;
    double fitTolerance = 0;
  };

  MeshEdgeMidpointPointReq() : KQxCGIdentifiedPointRequest(kEdgeMidpointPointIdentity) {}
  MeshEdgeMidpointPointReq(const ZObRef<WNxComponent>& part, const ZObRef<WNxMeshBody>& body,
                           OgmShared<OgmCurve3d> curve, Edge edge)
      : KQxCGIdentifiedPointRequest(kEdgeMidpointPointIdentity),
        m_part(part),
        m_body(body),
        m_curve(std::move(curve)),
        m_edge(std::move(edge)) {}
  /// On the curve of the picked edge, with the pick's path as that of input 0; null when the pick fits no edge.
  static SmartPtr<MeshEdgeMidpointPointReq> From(const KQxMeshEdgeMidPointSelection& pick);

  /// The midpoint of the fitted edge, on the node that shows the mesh body; null without a curve or such a node.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::optional<OgmPoint3d> FindPosition() const override;
  bool Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const override;

  ZObRef<WNxComponent> m_part;
  ZObRef<WNxMeshBody> m_body;
  OgmShared<OgmCurve3d> m_curve;
  Edge m_edge;
};

class MeshSphereCenterPointReq : public SphereCenterPointReqBase {
 public:
  /// What the sphere was fitted to.
  struct Face {
    std::vector<uint32_t> facets;
    OgmPoint3d filterCenter;
    double filterRadius = 0;
    BBox box;
  };

  MeshSphereCenterPointReq() = default;
  MeshSphereCenterPointReq(const ZObRef<WNxComponent>& part, const ZObRef<WNxMeshBody>& body, Face face)
      : m_part(part), m_body(body), m_face(std::move(face)) {}

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  bool IsValid(ZPxSceneDoc*) const override { return m_part.IsLoaded(); }
  /// On the node that shows the mesh body; null when none shows it.
  SmartPtr<ZPxSelection> SelectCenter() const override;

  ZObRef<WNxComponent> m_part;
  ZObRef<WNxMeshBody> m_body;
  Face m_face;
};

/// It has a directed constraint in an assembly and in a 3-D sketch too.
class PointCloudPointReq : public KQxCGPointRequest {
 public:
  explicit PointCloudPointReq(const OgmPoint3d& position = {}, const ZObRef<WNxComponent>& component = {},
                              const ZObRef<WNxPointCloudHolder>& cloud = {})
      : KQxCGPointRequest(kPointCloudPointIdentity), m_component(component), m_cloud(cloud), m_position(position) {}

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;
  /// The point picked on the cloud, on the path of the cloud's node.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  ZObRef<WNxComponent> m_component;
  ZObRef<WNxPointCloudHolder> m_cloud;
  OgmPoint3d m_position;
};
