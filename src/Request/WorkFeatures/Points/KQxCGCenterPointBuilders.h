#pragma once

#include "src/Request/WorkFeatures/Points/KQxCGPointBuilders.h"

/// Takes a loop, an edge, or edges that each touch an earlier one, as the part preferences allow.
class LoopCenterPointReqBuilder : public KQxCGRequestBuilder {
 public:
  LoopCenterPointReqBuilder() : KQxCGRequestBuilder(kLoopCenterPointName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};

/// Takes a spherical face of a body or of a mesh.
class SphereCenterPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  SphereCenterPointReqBuilder() : KQxCGOnePickPointBuilder(kSphereCenterPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
  std::unique_ptr<OgmEntity3d> FindPoint(const Pick& pick) const override;
};

/// Takes a toroidal face of a body.
class TorusCenterPointReqBuilder : public KQxCGOnePickPointBuilder {
 public:
  TorusCenterPointReqBuilder() : KQxCGOnePickPointBuilder(kTorusCenterPointName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
  std::unique_ptr<OgmEntity3d> FindPoint(const Pick& pick) const override;
};
