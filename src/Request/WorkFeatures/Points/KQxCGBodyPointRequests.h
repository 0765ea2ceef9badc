#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGBodyEntity.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointMessages.h"

/// A point that copies a hidden one, which an identifier keeps on something of a body. It is constrained so in a 3-D
/// sketch too.
class KQxCGIdentifiedPointRequest : public KQxCGPointRequest {
 public:
  size_t GetMaxNumConstraints() const override { return 1; }

 protected:
  using KQxCGPointRequest::KQxCGPointRequest;

  /// In the space of input 0; nothing when an input is missing.
  virtual std::optional<OgmPoint3d> FindPosition() const = 0;
  /// Makes the identifier that defines `point`. False unless the input belongs to the fragment's own component.
  virtual bool Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const = 0;

  HBxResult Execute2(ZPxSceneDoc* doc) override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
};

class VertexPointReq : public KQxCGIdentifiedPointRequest {
 public:
  explicit VertexPointReq(KQxCGBodyEntity vertex = {})
      : KQxCGIdentifiedPointRequest(kVertexPointIdentity), m_vertex(std::move(vertex)) {}

  static HBxStringResource GetWorkFeatureIdentity() { return kVertexPointName; }
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::optional<OgmPoint3d> FindPosition() const override;
  bool Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const override;

  KQxCGBodyEntity m_vertex;
};

/// At half the length of an edge.
class EdgeMidpointPointReq : public KQxCGIdentifiedPointRequest {
 public:
  explicit EdgeMidpointPointReq(KQxCGBodyEntity edge = {})
      : KQxCGIdentifiedPointRequest(kEdgeMidpointPointIdentity), m_edge(std::move(edge)) {}

  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  std::optional<OgmPoint3d> FindPosition() const override;
  bool Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const override;

  KQxCGBodyEntity m_edge;
};
