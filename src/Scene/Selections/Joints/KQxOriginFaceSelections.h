#pragma once

#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

/// A face as the place of an origin. It measures as a surface or, when it is made with an axis point, as that point.
class KQxOriginFaceSelectionBase : public VYxFaceSelectionBase, public virtual KQxOriginSelectionInterface {
  ZPX_SELECTION(VYxFaceSelectionBase, 618);

 public:
  void SetTypes() override;

  OgmVector3d Direction() const override;
  OgmMatrix3d NetMatrix() const override { return NetXform(); }
  OQxENTITY Entity() const override { return GetEntity(); }

 protected:
  KQxOriginFaceSelectionBase(const VYxEntityPick& pick, const KQxOriginPlacement& placement);

  /// The type name, by whether the selection measures as the centre of its face.
  std::u16string NameAmong(HBxResTypeBase face, HBxResTypeBase center) const;
  /// The normal of a planar face, or the axis of a face of revolution; otherwise zero. At either end of a cylinder or a
  /// cone it points away from the face.
  OgmVector3d FaceDirection() const;
  /// For a face that has no direction of its own.
  OgmVector3d ArbitraryDirection() const { return IsForAlignment() ? OgmVector3d::kXAxis : OgmVector3d::kZAxis; }
};

/// It is stored as its face, without the origin.
class KQxOriginFaceSelection : public KQxOriginFaceSelectionBase {
  ZPX_SELECTION(KQxOriginFaceSelectionBase, 617);

 public:
  explicit KQxOriginFaceSelection(const VYxEntityPick& pick, const KQxOriginPlacement& placement = {})
      : KQxOriginFaceSelectionBase(pick, placement) {}

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override { return MakeEntityTarget(Currency()); }
  std::u16string GetTypeName() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  virtual void DrawGlyph(HWxDrawTarget& target);
  /// Whether the highlight fills the face.
  virtual bool IsDrawFace() const { return true; }

 private:
  void DrawGeometry(GJxGraphicsContext& context) const;
};

class KQxDirectFaceSelection : public KQxOriginFaceSelection {
  ZPX_SELECTION(KQxOriginFaceSelection, 571);

 public:
  explicit KQxDirectFaceSelection(const VYxEntityPick& pick, const KQxOriginPlacement& placement = {});

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  std::u16string GetTypeName() const override;
  OgmVector3d Direction() const override;
};

class KQxTweakFaceSelection : public KQxOriginFaceSelection {
  ZPX_SELECTION(KQxOriginFaceSelection, 648);

 public:
  using KQxOriginFaceSelection::KQxOriginFaceSelection;

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  std::u16string GetTypeName() const override;
  bool IsEqual(const ZPxSelection& other) const override {
    return other.IsKindOf(SelectionTypeID()) && KQxOriginFaceSelection::IsEqual(other);
  }

 private:
  bool IsDrawFace() const override { return false; }
};

/// The origin of a joint on a face. It is stored with its points, its offsets and its reference faces.
class KQxJointFaceSelection : public KQxOriginFaceSelection, public KQxJointSelectionInterface {
  ZPX_SELECTION(KQxOriginFaceSelection, 582);

 public:
  using KQxOriginFaceSelection::KQxOriginFaceSelection;

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;
  std::u16string GetTypeName() const override;
  /// Once either is selected, only the faces are compared.
  bool IsEqual(const ZPxSelection& other) const override;

  OgmVector3d Direction() const override;
  /// The circular edge that gives a spherical face its direction, or null.
  OQxEDGE GetZDirectionDependingEdge() const;

 private:
  void DrawGlyph(HWxDrawTarget& target) override;
  bool IsDrawFace() const override { return false; }
  void DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const;
};
