#pragma once

// The builders of work planes from one pick, which they complete.

#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"

/// On a planar face of a body or of a mesh. Other planar picks, but for sketches, are accepted and give nothing.
class PlanarFacePlaneReqBuilder : public KQxCGRequestBuilder {
 public:
  PlanarFacePlaneReqBuilder() : KQxCGRequestBuilder(kPlanarFacePlaneName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  /// The request names the face itself, and so has no path.
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};

/// Through the centre of a torus of a body, square to its axis. The preview is drawn over the torus, in the box of the
/// last preview built.
class TorusMidPlaneReqBuilder : public KQxCGRequestBuilder {
 public:
  TorusMidPlaneReqBuilder() : KQxCGRequestBuilder(kTorusMidPlaneName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  /// Empty before any preview.
  BBox BuildRepBBox(const ZPxSelectionSet&) const override { return m_box; }
  Package BuildRequest(const ZPxSelectionSet& picks) const override;

 private:
  mutable BBox m_box;
};

/// On a plane fitted to points of a cloud. It shows no preview while picking; the plane stays in the scan's own
/// coordinates.
class PointCloudPlaneReqBuilder : public KQxCGRequestBuilder {
 public:
  PointCloudPlaneReqBuilder() : KQxCGRequestBuilder(kPointCloudPlaneName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet&) const override { return nullptr; }
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};
