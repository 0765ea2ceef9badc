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

  BBox BuildRepBBox(const ZPxSelectionSet& picks) const override { return PreviewAxesBox(picks); }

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

/// Through a line that runs parallel to a plane, at an angle to that plane. The command sets the angle, and for the
/// preview also a flip and an offset along the preview's own normal.
class LinePlanePlaneReqBuilder : public KQxCGTwoPickBuilder {
 public:
  LinePlanePlaneReqBuilder() : KQxCGTwoPickBuilder(kLinePlanePlaneName, Kind::kLine, Kind::kPlane) {}

  /// In radians.
  void SetAngleValue(double angle) { m_angle = angle; }
  /// What the request keeps; when empty, a right angle.
  void SetAngleStr(std::u16string angle) { m_angleText = std::move(angle); }
  void SetFlip(bool flip) { m_flip = flip; }
  void SetMateOffsetValue(double offset) { m_offset = offset; }
  double GetMateOffsetValue() const { return m_offset; }
  /// The normal of the plane being redefined. The first preview that is offset takes it up: when it faces the
  /// preview's side, the offset changes sign from then on.
  void SetEditingPlaneNormal(const OgmVector3d& normal) { m_editingNormal = normal; }
  const OgmVector3d& GetEditingPlaneNormal() const { return m_editingNormal; }

  /// Turned about the line's own way, which the flip reverses, and moved by the offset.
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  /// At the angle, about the line as it was picked.
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& line, const Pick& plane) const override;
  bool Completes(const Pick& line, const Pick& plane) const override;

  std::u16string m_angleText;
  double m_angle = kPi / 2;
  bool m_flip = false;
  mutable double m_offset = 0;
  mutable OgmVector3d m_editingNormal = OgmVector3d::kIdentity;
};

/// Through a point of a surface that is not flat, touching it there. Only in a part, on picks of the edited part.
class PointSurfacePlaneReqBuilder : public KQxCGTwoPickBuilder {
 public:
  PointSurfacePlaneReqBuilder() : KQxCGTwoPickBuilder(kPointSurfacePlaneName, Kind::kPoint, Kind::kSurface) {}

  BBox BuildRepBBox(const ZPxSelectionSet& picks) const override { return PreviewAxesBox(picks); }

 private:
  bool OnlyInEditedPart() const override { return true; }
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& point, const Pick& surface) const override;
  /// The point lies on the surface.
  bool Completes(const Pick& point, const Pick& surface) const override;
};

/// Through a point of a curve that is not straight, square to the curve there. The point must be tied to the curve in
/// the model, not merely lie on it: an end or fit point of the same sketch curve, or one that shares a constraint with
/// it; an end vertex or the midpoint of the same edge; or a work point that depends on the curve. Only in a part, on
/// picks of the edited part.
class PointCurvePlaneReqBuilder : public KQxCGTwoPickBuilder {
 public:
  PointCurvePlaneReqBuilder() : KQxCGTwoPickBuilder(kPointCurvePlaneName, Kind::kPoint, Kind::kCurve) {}

  BBox BuildRepBBox(const ZPxSelectionSet& picks) const override { return PreviewAxesBox(picks); }

 private:
  bool OnlyInEditedPart() const override { return true; }
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& point, const Pick& curve) const override;
  bool Completes(const Pick& point, const Pick& curve) const override;
};
