#pragma once

// The builders of work planes from two picks. They compare picks in the space of the edited component, so those of
// different occurrences need no other test.

#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"

/// Takes two planes: parallel ones give their mid plane, crossing ones the bisector that their faces' outward normals
/// and the pick points choose. In an assembly two planes of one component are refused.
class TwoPlanePlaneReqBuilder : public KQxCGRequestBuilder {
 public:
  TwoPlanePlaneReqBuilder() : KQxCGRequestBuilder(kTwoPlanePlaneName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;

  /// Whether the two planes' normals count as pointing against each other. Either plane, in the space of the edited
  /// component, may be turned over to follow its face's outward normal.
  static bool GetNormalsOpposed(const Pick& first, const Pick& second, OgmPlane& firstPlane, OgmPlane& secondPlane);
};

/// Takes a plane and a curved surface of the edited part, in either order. The pick point on the surface chooses where
/// the parallel plane touches it.
class PlaneSurfacePlaneReqBuilder : public KQxCGRequestBuilder {
 public:
  PlaneSurfacePlaneReqBuilder() : KQxCGRequestBuilder(kPlaneSurfacePlaneName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  /// Null when the plane does not touch the surface near the pick point.
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
  /// The surface is copied into the edited part, whatever its kind, so no pick needs another test.
  bool UseAlternateValidation(const Pick&, const ZPxSelectionSet&) const override { return false; }
};
