#pragma once

// The builders of work points where other geometry crosses. They compare picks in the space of the edited component,
// so those of different occurrences need no other test.

#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointMessages.h"

class ThreePlanePointReqBuilder : public KQxCGRequestBuilder {
 public:
  ThreePlanePointReqBuilder() : KQxCGRequestBuilder(kThreePlanePointName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
  /// A second plane must only not be parallel to the first.
  bool AlternateValidate(const Pick& pick, const ZPxSelectionSet& held) const override;
};

class TwoLinePointReqBuilder : public KQxCGRequestBuilder {
 public:
  TwoLinePointReqBuilder() : KQxCGRequestBuilder(kTwoLinePointName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};

/// Takes a curve that is not straight and a plane, in either order, and only in the edited part. The second pick
/// chooses among the crossings.
class CurvePlanePointReqBuilder : public KQxCGRequestBuilder {
 public:
  CurvePlanePointReqBuilder() : KQxCGRequestBuilder(kCurvePlanePointName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};

/// Takes a line and a surface in either order; a surface of another occurrence must be a plane. The second pick chooses
/// among the crossings.
class LineSurfacePointReqBuilder : public KQxCGRequestBuilder {
 public:
  LineSurfacePointReqBuilder() : KQxCGRequestBuilder(kLineSurfacePointName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};
