#pragma once

// The builders of work axes that take one pick.

#include "src/Request/WorkFeatures/Axes/KQxCGAxisMessages.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"

/// Completes the axis with its first pick, and refuses any other.
class KQxCGOnePickAxisBuilder : public KQxCGRequestBuilder {
 public:
  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;

 protected:
  using KQxCGRequestBuilder::KQxCGRequestBuilder;

  /// Null for a pick that is not this builder's.
  virtual SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const = 0;
  /// What is shown while picking, in the space of the edited component.
  virtual std::unique_ptr<OgmEntity3d> FindAxis(const Pick& pick) const = 0;
  /// What the package shows; by default the same.
  virtual std::unique_ptr<OgmEntity3d> FindPackageAxis(const Pick& pick) const { return FindAxis(pick); }
};

/// Along something straight; while picking it shows the picked segment, and the package the whole line.
class KQxCGStraightAxisBuilder : public KQxCGOnePickAxisBuilder {
 protected:
  using KQxCGOnePickAxisBuilder::KQxCGOnePickAxisBuilder;

  std::unique_ptr<OgmEntity3d> FindAxis(const Pick& pick) const override;
  std::unique_ptr<OgmEntity3d> FindPackageAxis(const Pick& pick) const override;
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
class LoopCenterAxisReqBuilder : public KQxCGOnePickAxisBuilder {
 public:
  LoopCenterAxisReqBuilder() : KQxCGOnePickAxisBuilder(kLoopCenterAxisName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
  std::unique_ptr<OgmEntity3d> FindAxis(const Pick& pick) const override;
};

/// Takes a cylindrical, conical or toroidal face of a body.
class RevolvedFaceAxisReqBuilder : public KQxCGOnePickAxisBuilder {
 public:
  RevolvedFaceAxisReqBuilder() : KQxCGOnePickAxisBuilder(kRevolvedFaceAxisName) {}

 private:
  SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const override;
  /// From the surface's own origin by its axis vector.
  std::unique_ptr<OgmEntity3d> FindAxis(const Pick& pick) const override;
  /// One unit along the surface's axis of revolution.
  std::unique_ptr<OgmEntity3d> FindPackageAxis(const Pick& pick) const override;
};
