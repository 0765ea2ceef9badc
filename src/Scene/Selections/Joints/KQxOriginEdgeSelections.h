#pragma once

#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"

/// An edge as the place of an origin. It measures as a curve or, when it is made with an axis point, as that point.
class KQxOriginEdgeSelectionBase : public VYxEdgeSelectionBase, public virtual KQxOriginSelectionInterface {
  ZPX_SELECTION(VYxEdgeSelectionBase, 616);

 public:
  void SetTypes() override;

  OgmVector3d Direction() const override { return HasAxisPoint() ? AxisPoint() - Origin() : EdgeDirection(); }
  OgmMatrix3d NetMatrix() const override { return NetXform(); }
  OQxENTITY Entity() const override { return GetEntity(); }

 protected:
  /// The type names of a class, by what the selection measures as.
  struct Names {
    HBxResTypeBase edge, vertex, midpoint, center;
  };

  KQxOriginEdgeSelectionBase(const VYxEntityPick& pick, const KQxOriginPlacement& placement);

  std::u16string NameAmong(const Names& names) const;
  /// Along a straight edge, or normal to a circular or elliptical one; otherwise zero.
  OgmVector3d EdgeDirection() const;

 private:
  std::optional<ECurveSubType> KindOfPoint(const OgmPoint3d& point) const;
};

/// It is stored as its edge, without the origin.
class KQxOriginEdgeSelection : public KQxOriginEdgeSelectionBase {
  ZPX_SELECTION(KQxOriginEdgeSelectionBase, 615);

 public:
  explicit KQxOriginEdgeSelection(const VYxEntityPick& pick, const KQxOriginPlacement& placement = {})
      : KQxOriginEdgeSelectionBase(pick, placement) {}

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  std::u16string GetTypeName() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  virtual void DrawGlyph(HWxDrawTarget& target);
};

class KQxDirectEdgeSelection : public KQxOriginEdgeSelection {
  ZPX_SELECTION(KQxOriginEdgeSelection, 570);

 public:
  using KQxOriginEdgeSelection::KQxOriginEdgeSelection;

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  std::u16string GetTypeName() const override;
};

class KQxTweakEdgeSelection : public KQxOriginEdgeSelection {
  ZPX_SELECTION(KQxOriginEdgeSelection, 647);

 public:
  using KQxOriginEdgeSelection::KQxOriginEdgeSelection;

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  std::u16string GetTypeName() const override;
};

/// The origin of a joint on an edge. It is stored with its points, its offsets and its reference faces.
class KQxJointEdgeSelection : public KQxOriginEdgeSelection, public KQxJointSelectionInterface {
  ZPX_SELECTION(KQxOriginEdgeSelection, 581);

 public:
  using KQxOriginEdgeSelection::KQxOriginEdgeSelection;

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;
  std::u16string GetTypeName() const override;
  /// Once either is selected, only the edges are compared.
  bool IsEqual(const ZPxSelection& other) const override;
  OgmVector3d Direction() const override;

 private:
  void DrawGlyph(HWxDrawTarget& target) override;
  void DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const;
};
