#pragma once

#include "src/Request/WorkFeatures/Axes/KQxCGAxisMessages.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Base/KQxCGMeshEdge.h"

class EdgeCurveReqBase;

/// Through the centre of a circle or an ellipse, along its normal. The loop is input 0: a hidden 3-D curve that an
/// embedded curve request makes, or that a replayed record names.
class LoopCenterAxisReqBase : public KQxCGAxisRequest {
 public:
  /// The request that copies the loop's edge, which runs first.
  void SetCurveRequest(const SmartPtr<EdgeCurveReqBase>& request);
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  explicit LoopCenterAxisReqBase(const ZObRef<WNxPart>& part = {});

  ZPxRecordWriter ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const;
  const ZObRef<WNxPart>& GetPart() const { return m_part; }
  /// What the request needs of its own input besides the curve; an error stops it.
  virtual HBxResult Execute3() { return {}; }

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

 private:
  ZObRef<WNxPart> m_part;
};

/// Of a circular or elliptical edge of a B-rep body.
class LoopCenterAxisReq : public LoopCenterAxisReqBase {
 public:
  LoopCenterAxisReq() = default;
  LoopCenterAxisReq(const OQxEDGE& edge, const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body)
      : LoopCenterAxisReqBase(part), m_body(body), m_edge(edge) {}

  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult Execute3() override { return m_edge ? HBxResult() : HBxError(kOperationFailed); }

  ZObRef<WNxBody> m_body;
  OQxEDGE m_edge;
};

/// Of a circular or elliptical edge fitted to facets of a mesh body.
class MeshLoopCenterAxisReq : public LoopCenterAxisReqBase {
 public:
  MeshLoopCenterAxisReq() = default;
  MeshLoopCenterAxisReq(const ZObRef<WNxPart>& part, KQxCGMeshEdge edge)
      : LoopCenterAxisReqBase(part), m_edge(std::move(edge)) {}

  /// The direction of the loop's axis, or the axis itself, on the path of input `n`.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  KQxCGMeshEdge m_edge;
};
