#pragma once

// The builders of work axes. They compare picks in the space of the edited component, so those of different
// occurrences need no other test.

#include "src/Request/WorkFeatures/Axes/KQxCGAxisMessages.h"
#include "src/Request/WorkFeatures/Base/KQxCGOnePickBuilder.h"
#include "src/Request/WorkFeatures/Base/KQxCGTwoPickBuilder.h"

/// Along something straight; while picking it shows the picked segment, and the package the whole line.
class KQxCGStraightAxisBuilder : public KQxCGOnePickBuilder {
 protected:
  using KQxCGOnePickBuilder::KQxCGOnePickBuilder;

  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& pick) const override;
  std::unique_ptr<OgmEntity3d> FindPackagePreview(const Pick& pick) const override;
};

/// Takes a straight edge of a body.
class LinearEdgeAxisReqBuilder : public KQxCGStraightAxisBuilder {
 public:
  LinearEdgeAxisReqBuilder() : KQxCGStraightAxisBuilder(kLinearEdgeAxisName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

/// Takes a line of a planar sketch.
class LinearCurveAxisReqBuilder : public KQxCGStraightAxisBuilder {
 public:
  LinearCurveAxisReqBuilder() : KQxCGStraightAxisBuilder(kLinearCurveAxisName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

/// Takes a line of a 3-D sketch.
class LinearCurve3dAxisReqBuilder : public KQxCGStraightAxisBuilder {
 public:
  LinearCurve3dAxisReqBuilder() : KQxCGStraightAxisBuilder(kLinearCurve3dAxisName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
};

/// Takes a circular or elliptical edge of a body: the axis runs from its centre along its normal.
class LoopCenterAxisReqBuilder : public KQxCGOnePickBuilder {
 public:
  LoopCenterAxisReqBuilder() : KQxCGOnePickBuilder(kLoopCenterAxisName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& pick) const override;
};

/// Takes a cylindrical, conical or toroidal face of a body.
class RevolvedFaceAxisReqBuilder : public KQxCGOnePickBuilder {
 public:
  RevolvedFaceAxisReqBuilder() : KQxCGOnePickBuilder(kRevolvedFaceAxisName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
  /// From the surface's own origin by its axis vector.
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& pick) const override;
  /// One unit along the surface's axis of revolution.
  std::unique_ptr<OgmEntity3d> FindPackagePreview(const Pick& pick) const override;
};

/// From the first point to the second, which must differ.
class TwoPointAxisReqBuilder : public KQxCGTwoPickBuilder {
 public:
  TwoPointAxisReqBuilder() : KQxCGTwoPickBuilder(kTwoPointAxisName, Kind::kPoint, Kind::kPoint) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
};

/// Where two planes meet.
class TwoPlaneAxisReqBuilder : public KQxCGTwoPickBuilder {
 public:
  TwoPlaneAxisReqBuilder() : KQxCGTwoPickBuilder(kTwoPlaneAxisName, Kind::kPlane, Kind::kPlane) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
};

/// Through a point, parallel to a line.
class PointLineAxisReqBuilder : public KQxCGTwoPickBuilder {
 public:
  PointLineAxisReqBuilder() : KQxCGTwoPickBuilder(kPointLineAxisName, Kind::kPoint, Kind::kLine) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
};

/// Through a point, along the normal of a plane.
class PointPlaneAxisReqBuilder : public KQxCGTwoPickBuilder {
 public:
  PointPlaneAxisReqBuilder() : KQxCGTwoPickBuilder(kPointPlaneAxisName, Kind::kPoint, Kind::kPlane) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
};

/// The shadow of a line on a plane, which the line must not stand square to. Not offered in an assembly.
class LinePlaneAxisReqBuilder : public KQxCGTwoPickBuilder {
 public:
  LinePlaneAxisReqBuilder() : KQxCGTwoPickBuilder(kLinePlaneAxisName, Kind::kLine, Kind::kPlane) {}

 private:
  SmartPtr<KQxCGRequest> NewRequest() const override;
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const override;
  bool Completes(const Pick& first, const Pick& second) const override;
};

/// Through a point, square to a surface that is not flat: the point lies on the surface, or on the normal of a face at
/// the face's point nearest to it. Only in a part, on picks of the edited part.
class PointSurfaceAxisReqBuilder : public KQxCGTwoPickBuilder {
 public:
  PointSurfaceAxisReqBuilder() : KQxCGTwoPickBuilder(kPointSurfaceAxisName, Kind::kPoint, Kind::kSurface) {}

 private:
  bool OnlyInEditedPart() const override { return true; }
  SmartPtr<KQxCGRequest> NewRequest() const override;
  /// A unit from the point, towards the surface when it lies off it.
  std::unique_ptr<OgmEntity3d> FindPreview(const Pick& point, const Pick& surface) const override;
  bool Completes(const Pick& point, const Pick& surface) const override;
  KQxCGSurfaceUse SurfaceUse() const override { return KQxCGSurfaceUse::kAxisThroughPoint; }
};
