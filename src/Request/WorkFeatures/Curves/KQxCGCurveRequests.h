#pragma once

#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "src/Request/WorkFeatures/Base/KQxCGMeshEdge.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"
#include "src/Request/WorkFeatures/Curves/KQxCGCurveMessages.h"

/// A hidden 3-D curve that copies a curve of a body or a sketch, as the input of a work feature. It has no scene node
/// and is no work feature itself.
class KQxCGCurveRequest : public KQxCGRequest {
 public:
  ZObRef<WNxGeometry3> GetBuiltGeometry() const override { return m_curve; }
  ZObRef<WNxCurve3> GetCurve() const { return m_curve; }
  ZObRef<WNxGeometry3> GetNthRefGeometry(size_t) const override { return m_curve; }
  size_t GetMaxNumConstraints() const override { return 1; }

 protected:
  explicit KQxCGCurveRequest(HBxStringResource identity, const ZObRef<WNxPart>& part = {})
      : KQxCGRequest(identity), m_part(part) {}

  /// In the space of input 0; null when the input is missing.
  virtual ZObRef<WNxCurve3> MakeCurve(const ZObRef<WNxFragment>& fragment) const = 0;
  /// Whether the request may copy from the part of its input.
  bool IsInDesignPart(ZPxSceneDoc* doc) const;
  /// "Workfeature" and "Part" are read alike by all.
  HBxResult InitPartFromTranscript(const std::u16string& line);

  const ZObRef<WNxPart>& GetPart() const { return m_part; }

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  /// Only a curve of a planar sketch joins an active 3-D sketch.
  virtual bool JoinsSketch3d() const { return false; }
  ConstraintType GetNthConstraintType(size_t) const override { return ConstraintType::Offset; }

 private:
  ZObRef<WNxPart> m_part;
  ZObRef<WNxCurve3> m_curve;
};

/// The base of the copies of edges, which the curve of a loop-centre axis may also be.
class EdgeCurveReqBase : public KQxCGCurveRequest {
 public:
  /// Lets the request take what it would refuse as an input of its own: a straight edge, or one of another part.
  void SetAllowDisabledSelection(bool allow) { m_allowDisabledSelection = allow; }

  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  using KQxCGCurveRequest::KQxCGCurveRequest;

  virtual OQxEDGE GetEdge() const = 0;
  ZObRef<WNxCurve3> MakeCurve(const ZObRef<WNxFragment>& fragment) const override;
  ZPxRecordWriter ScriptBase(ZPxSceneDoc* doc, std::u16string_view name) const;

  bool IsValid(ZPxSceneDoc* doc) const override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }

 private:
  bool m_allowDisabledSelection = false;
};

/// Of an edge of a B-rep body.
class EdgeCurveReq : public EdgeCurveReqBase {
 public:
  EdgeCurveReq() : EdgeCurveReqBase(kEdgeCurveIdentity) {}
  EdgeCurveReq(const OQxEDGE& edge, const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body)
      : EdgeCurveReqBase(kEdgeCurveIdentity, part), m_body(body), m_edge(edge) {}

  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  OQxEDGE GetEdge() const override { return m_edge; }
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  ZObRef<WNxBody> m_body;
  OQxEDGE m_edge;
};

/// Of an edge fitted to facets of a mesh body.
class MeshEdgeCurveReq : public EdgeCurveReqBase {
 public:
  MeshEdgeCurveReq() : EdgeCurveReqBase(kEdgeCurveIdentity) {}
  MeshEdgeCurveReq(const ZObRef<WNxPart>& part, KQxCGMeshEdge edge)
      : EdgeCurveReqBase(kEdgeCurveIdentity, part), m_edge(std::move(edge)) {}

  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  OQxEDGE GetEdge() const override { return m_edge.GetEdge(); }
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  KQxCGMeshEdge m_edge;
};

/// Of a curve of a planar sketch other than a line.
class SketchCurveCurveReq : public KQxCGCurveRequest {
 public:
  SketchCurveCurveReq() : KQxCGCurveRequest(kSketchCurveCurveIdentity) {}
  SketchCurveCurveReq(const WNxSketchOccGeom& curve, const ZObRef<WNxPart>& part)
      : KQxCGCurveRequest(kSketchCurveCurveIdentity, part), m_curve(curve) {}

  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  bool IsValid(ZPxSceneDoc* doc) const override;
  bool JoinsSketch3d() const override { return true; }
  ZObRef<WNxCurve3> MakeCurve(const ZObRef<WNxFragment>& fragment) const override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;

  WNxSketchOccGeom m_curve;
};
