#pragma once

#include "host/Kernel/Geometry/WNxSilhoutteEdgeHelper.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

/// The axis of a face of revolution. It is stored as its face.
class VYxAxisSelection : public VYxFaceSelectionBase {
  ZPX_SELECTION(VYxFaceSelectionBase, 336, kAxisSelectionName);

 public:
  explicit VYxAxisSelection(const VYxEntityPick& pick);

  NZxPathedObject OnTarget() const override { return MakeEntityTarget(Currency()); }
  bool IsEqual(const ZPxSelection& other) const override;
  EClass Classify() const override { return EClass::kCurve; }
  void SetTypes() override { StoreTypes(EMainType::kCurve, ECurveSubType::kAxis, GeomEnum::kLine3); }
  /// An unbounded line, and only for the sub type `kAxis`.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent, KQxSpace space) const override;
  /// A wire as long as the selection's box.
  OQxBODY MakeBody() const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void DrawDirectionArrow(HWxDrawTarget& target) const override;

 private:
  /// The one that has been set, or else that of the face.
  std::optional<OQxAxis> FindAxis() const;
};

/// One loop of the edges of a face.
class VYxLoopSelection : public VYxFaceSelectionBase {
  ZPX_SELECTION(VYxFaceSelectionBase, 379, kLoopSelectionName);

 public:
  /// When an outlined highlight in a shaded view tints the face as well.
  enum class EFill : bool { kIfOneEdge, kAlways };

  VYxLoopSelection(const VYxEntityPick& facePick, const OQxLOOP& loop, EFill fill = EFill::kIfOneEdge);

  const OQxLOOP& Loop() const { return m_loop; }
  /// Where the pick ray meets the loop, in the space of the body.
  std::optional<OgmPoint3d> PrecisePoint() const;

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override { SetMainType(EMainType::kLoop); }
  /// The length.
  double MakeValue() const override;
  /// A wire.
  OQxBODY MakeBody() const override;
  /// The surface of the loop's face.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  OQxLOOP m_loop;
  EFill m_fill;
};

/// The outline of a curved face as it is seen from one place.
class VYxSilhoutteEdgeSelection : public VYxFaceSelectionBase {
  ZPX_SELECTION(VYxFaceSelectionBase, 385, kSilhouetteEdgeSelectionName);

 public:
  /// The helper must not be null.
  VYxSilhoutteEdgeSelection(const VYxEntityPick& pick, SmartPtr<WNxSilhoutteEdgeHelper> helper)
      : VYxFaceSelectionBase(pick), m_helper(std::move(helper)) {}

  const SmartPtr<WNxSilhoutteEdgeHelper>& GetSilhoutteEdgeHelper() const { return m_helper; }

  bool IsEqual(const ZPxSelection& other) const override;
  void Reset() override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  SmartPtr<WNxSilhoutteEdgeHelper> m_helper;
};
