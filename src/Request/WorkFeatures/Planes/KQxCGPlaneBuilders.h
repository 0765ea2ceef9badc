#pragma once

// The builders of work planes from several picks. They compare picks in the space of the edited component, so those of
// different occurrences need no other test.

#include "src/Request/WorkFeatures/Base/KQxCGTwoPickBuilder.h"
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

/// Through three points that do not lie on one line.
class ThreePointPlaneReqBuilder : public KQxCGRequestBuilder {
 public:
  ThreePointPlaneReqBuilder() : KQxCGRequestBuilder(kThreePointPlaneName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  /// The box of the three points.
  BBox BuildRepBBox(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};

/// Through two lines that cross or run side by side.
class TwoLinePlaneReqBuilder : public KQxCGTwoPickBuilder {
 public:
  TwoLinePlaneReqBuilder() : KQxCGTwoPickBuilder(kTwoLinePlaneName, Kind::kLine, Kind::kLine) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
};

/// Through a point, square to a line.
class PointLinePlaneReqBuilder : public KQxCGTwoPickBuilder {
 public:
  PointLinePlaneReqBuilder() : KQxCGTwoPickBuilder(kPointLinePlaneName, Kind::kPoint, Kind::kLine) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
};

/// Through a point, parallel to a plane.
class PointPlanePlaneReqBuilder : public KQxCGTwoPickBuilder {
 public:
  PointPlanePlaneReqBuilder() : KQxCGTwoPickBuilder(kPointPlanePlaneName, Kind::kPoint, Kind::kPlane) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
};

/// Takes a straight edge and a curved surface of the edited part, in either order. The pick point on the surface
/// chooses where the plane through the line touches it.
class LineSurfacePlaneReqBuilder : public KQxCGRequestBuilder {
 public:
  LineSurfacePlaneReqBuilder() : KQxCGRequestBuilder(kLineSurfacePlaneName) {}

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  /// Null when no plane through the line touches the surface.
  Package BuildRequest(const ZPxSelectionSet& picks) const override;
};
