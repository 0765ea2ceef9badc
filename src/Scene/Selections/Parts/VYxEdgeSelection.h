#pragma once

#include "host/Graphics/HWxPrimitive.h"
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"

/// The base of the selections of an edge and of what is derived from one. Unless a class says otherwise it is stored
/// as its edge, and so comes back as a `VYxEdgeSelection`.
class VYxEdgeSelectionBase : public VYxBodyNodeSelection {
  ZPX_SELECTION(VYxBodyNodeSelection, 363, kEdgeSelectionBaseName);

 public:
  NZxPathedObject OnTarget() const override { return MakeEntityTarget(Currency()); }
  EClass Classify() const override { return EClass::kCurve; }
  OQxBODY MakeBody() const override { return MakeCurveBody(); }
  /// The curve of the edge.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;

  /// For those that are drawn as a marker.
  virtual void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle) {}

 protected:
  explicit VYxEdgeSelectionBase(const VYxEntityPick& pick) : VYxBodyNodeSelection(pick) {}

  /// Sets the types of a curve of this shape. `circular` is the sub type for a circular one.
  void SetCurveTypes(EGeomType shape, ECurveSubType circular);

  bool IsFullCircle() const;
  /// What the graphics know of that, which spares activating the edge.
  virtual std::optional<bool> IsFullCircleGR() const;
  /// In the state that the target has.
  void DrawEdge(GJxGraphicsContext& context) const;
};

/// A whole edge.
class VYxEdgeSelection : public VYxEdgeSelectionBase {
  ZPX_SELECTION(VYxEdgeSelectionBase, 362, kEdgeSelectionName);

 public:
  explicit VYxEdgeSelection(const VYxEntityPick& pick);

  /// An edge selection, or a midpoint selection for a target that says so; null when the edge is gone.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  bool IsEqual(const ZPxSelection& other) const override { return OnSameEntity<VYxEdgeSelection>(other); }
  void SetTypes() override;
  /// Through the ends of the edge.
  std::unique_ptr<OgmLine3d> MakeLine(KQxSpace space) const override;
  /// The edge's own curve, for any sub type from `kLine` to `kEllipse`.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void DrawDirectionArrow(HWxDrawTarget& target) const override;

 private:
  void HandToRenderer(GJxGraphicsContext& context, const Retained& retained) const;
  void DrawImmediately(GJxGraphicsContext& context);
};
