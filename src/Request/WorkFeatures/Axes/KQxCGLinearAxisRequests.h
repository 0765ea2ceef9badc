#pragma once

#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "src/Request/WorkFeatures/Axes/KQxCGAxisMessages.h"
#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Base/KQxCGMeshEdge.h"

/// An axis along something straight, which it copies.
class KQxCGLineAxisRequest : public KQxCGAxisRequest {
 public:
  size_t GetMaxNumConstraints() const override { return 1; }

 protected:
  using KQxCGAxisRequest::KQxCGAxisRequest;

  /// A line, or a segment, in the space of input 0; null when the input is missing or not straight.
  virtual std::unique_ptr<OgmLinearEnt3d> FindLine() const = 0;

  HBxResult Execute2(ZPxSceneDoc* doc) override;
};

/// Along a straight edge, in the sense of the edge on its first face.
class LinearEdgeAxisReq : public KQxCGLineAxisRequest {
 public:
  LinearEdgeAxisReq() : KQxCGLineAxisRequest(kLinearEdgeAxisIdentity) {}
  LinearEdgeAxisReq(const OQxEDGE& edge, const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body)
      : KQxCGLineAxisRequest(kLinearEdgeAxisIdentity), m_edge{ZObRef<WNxComponent>::DynamicCast(part), body, edge} {}

  static HBxStringResource GetWorkFeatureIdentity() { return kLinearEdgeAxisName; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::unique_ptr<OgmLinearEnt3d> FindLine() const override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  KQxCGBodyEntity m_edge;
};

/// Along a straight edge fitted to facets of a mesh body, from its start to its end.
class LinearMeshEdgeAxisReq : public KQxCGLineAxisRequest {
 public:
  LinearMeshEdgeAxisReq() : KQxCGLineAxisRequest(kLinearEdgeAxisIdentity) {}
  LinearMeshEdgeAxisReq(const ZObRef<WNxPart>& part, KQxCGMeshEdge edge)
      : KQxCGLineAxisRequest(kLinearEdgeAxisIdentity), m_part(part), m_edge(std::move(edge)) {}

  /// The direction of the edge, or the edge itself.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::unique_ptr<OgmLinearEnt3d> FindLine() const override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  ZObRef<WNxPart> m_part;
  KQxCGMeshEdge m_edge;
};

/// Along a line of a planar sketch.
class LinearCurveAxisReq : public KQxCGLineAxisRequest {
 public:
  explicit LinearCurveAxisReq(const WNxSketchOccGeom& curve = {})
      : KQxCGLineAxisRequest(kLinearCurveAxisIdentity), m_curve(curve) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kLinearCurveAxisName; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::unique_ptr<OgmLinearEnt3d> FindLine() const override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  WNxSketchOccGeom m_curve;
};

/// Along a line of a 3-D sketch. In a 3-D sketch, the sketch ties it to the line.
class LinearCurve3dAxisReq : public KQxCGLineAxisRequest {
 public:
  explicit LinearCurve3dAxisReq(const ZObRef<WNxCurve3>& curve = {})
      : KQxCGLineAxisRequest(kLinearCurve3dAxisIdentity), m_curve(curve) {}

  ZObRef<WNxGeometry3> GetNthRefGeometry(size_t) const override { return m_curve; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::unique_ptr<OgmLinearEnt3d> FindLine() const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  ZObRef<WNxCurve3> m_curve;
};
