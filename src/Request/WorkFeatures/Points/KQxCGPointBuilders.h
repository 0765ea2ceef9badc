#pragma once

// The builders of work points that take one pick.

#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointMessages.h"

class KQxCGOnePickPointBuilder : public KQxCGRequestBuilder {
 public:
  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;

 protected:
  using KQxCGRequestBuilder::KQxCGRequestBuilder;

  /// Null for a pick that is not this builder's.
  virtual SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const = 0;
  /// In the space of the edited component; by default, the point that was picked.
  virtual std::unique_ptr<OgmEntity3d> FindPoint(const Pick& pick) const {
    return RepInEditedPart<OgmPointEnt3d>(pick);
  }
};

/// Takes a vertex of a body or of a mesh.
class VertexPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  VertexPointReqBuilder() : KQxCGOnePickPointBuilder(kVertexPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

/// Takes the midpoint of an edge of a body or of a mesh.
class EdgeMidpointPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  EdgeMidpointPointReqBuilder() : KQxCGOnePickPointBuilder(kEdgeMidpointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

class WorkpointPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  WorkpointPointReqBuilder() : KQxCGOnePickPointBuilder(kWorkpointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

class SketchCGPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  SketchCGPointReqBuilder() : KQxCGOnePickPointBuilder(kSketchPointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

class Sketch3dCGPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  Sketch3dCGPointReqBuilder() : KQxCGOnePickPointBuilder(kSketch3dPointPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};
