#pragma once

#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"

/// What the selections that are derived from a circular or elliptical edge share.
class VYxEdgeArcSelection : public VYxEdgeSelectionBase {
 protected:
  explicit VYxEdgeArcSelection(const VYxEntityPick& pick);

  /// Nothing for an edge of another kind.
  std::optional<OgmPoint3d> FindCenter(KQxSpace space = KQxSpace::kLocal) const;
};

/// The centre of such an edge.
class VYxEdgeCenterPointSelection : public VYxEdgeArcSelection {
  ZPX_SELECTION(VYxEdgeSelectionBase, 358, kEdgeCenterPointSelectionName);

 public:
  explicit VYxEdgeCenterPointSelection(const VYxEntityPick& pick);

  bool IsEqual(const ZPxSelection& other) const override { return OnSameEntity<VYxEdgeCenterPointSelection>(other); }
  EClass Classify() const override { return EClass::kPoint; }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kCenterPoint, GeomEnum::kPoint3); }
  OgmPoint3d MakePoint(KQxSpace space) const override { return FindCenter(space).value_or(OgmPoint3d()); }
  OQxBODY MakeBody() const override { return MakePointBody(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The line through its centre, along its normal.
class VYxEdgeCircleAxisSelection : public VYxEdgeArcSelection {
  ZPX_SELECTION(VYxEdgeSelectionBase, 359, kEdgeCircleAxisSelectionName);

 public:
  explicit VYxEdgeCircleAxisSelection(const VYxEntityPick& pick) : VYxEdgeArcSelection(pick) {}

  bool IsEqual(const ZPxSelection& other) const override { return OnSameEntity<VYxEdgeCircleAxisSelection>(other); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// Its radius towards the pick point; of a closed edge, the diameter.
class VYxEdgeArcRadiusSelection : public VYxEdgeArcSelection {
  ZPX_SELECTION(VYxEdgeSelectionBase, 356, kEdgeArcRadiusSelectionName);

 public:
  explicit VYxEdgeArcRadiusSelection(const VYxEntityPick& pick);

  bool IsEqual(const ZPxSelection& other) const override { return OnSameEntity<VYxEdgeArcRadiusSelection>(other); }
  void SetTypes() override;
  /// The centre.
  OgmPoint3d MakePoint(KQxSpace space) const override { return FindCenter(space).value_or(OgmPoint3d()); }
  /// A segment that ends on the edge, whatever is asked for.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  std::optional<OgmLineSeg3d> SegmentTo(const OgmPoint3d& end) const;
};
