#pragma once

#include "host/Graphics/HWxPrimitive.h"
#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"

/// An entity of an underlay as the place of an origin: its end, middle or centre when it is made with an axis point
/// there, else the entity with the direction it gives.
class KQxOriginPlwnEntityNodeSelectionBase : public KQxPlwnEntityNodeSelectionBase,
                                             public virtual KQxOriginSelectionInterface {
  ZPX_SELECTION(KQxPlwnEntityNodeSelectionBase, 614);

 public:
  /// Shares the word of the origin's flags.
  static constexpr uint32_t kUseBasePlaneNormalAsDirection = 0x4000;

  using KQxPlwnEntityNodeSelectionBase::IsEqual;
  using KQxOriginSelectionInterface::IsEqual;

  /// A point measures as a point; a curve as the point of it where the axis point lies, or as itself without one.
  void SetTypes() override;
  OgmVector3d Direction() const override;
  OgmMatrix3d NetMatrix() const override { return NetXform(); }
  OQxENTITY Entity() const override { return {}; }

  /// The direction of any entity is then the normal of the plane that the underlay lies on.
  void SetUseBasePlaneNormalAsDirection(bool use) { SetFlag(kUseBasePlaneNormalAsDirection, use); }
  bool IsUseBasePlaneNormalAsDirection() const { return IsFlagOn(kUseBasePlaneNormalAsDirection); }
  /// How the underlay lies in its owner now; identity without a transform.
  OgmMatrix3d GetPlwnUnderlayTransform() const;

  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  /// Places the origin, and then finds the types from it.
  KQxOriginPlwnEntityNodeSelectionBase(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                       const KQxOriginPlacement& placement);

  /// In the selection's coordinates, with its state saved.
  virtual void DrawGlyph(HWxDrawTarget& target) = 0;
};

class KQxJointPlwnEntityNodeSelection;

/// The glyph of a joint origin on an underlay in an assembly. Once it has taken the underlay's transform, it keeps
/// its x axis in the underlay's coordinates, and so turns with the underlay.
class KQxJointPlwnEntityOriginGlyph : public KQxJointOriginGlyph {
 public:
  explicit KQxJointPlwnEntityOriginGlyph(const KQxJointPlwnEntityNodeSelection& owner) : m_owner(&owner) {}
  KQxJointPlwnEntityOriginGlyph(const KQxJointPlwnEntityOriginGlyph&) = delete;

  void SetXAxis(const OgmVector3d& axis) override;
  OgmVector3d GetXAxis() const override;
  OgmVector3d GetDefaultXAxis(const OgmVector3d& zAxis, const OgmTol& tol) const override;
  /// Takes the underlay's transform as it is now.
  void CaptureUnderlayTransform();
  bool IsCaptured() const { return m_captured; }

 private:
  const KQxJointPlwnEntityNodeSelection* m_owner;
  bool m_captured = false;
  OgmMatrix3d m_capturedInverse;
};

/// The origin of a joint on an entity of an underlay. On an underlay of an assembly its points and its glyph follow
/// the underlay when it moves: they are kept as they were under the underlay's transform when it was made.
class KQxJointPlwnEntityNodeSelection : public KQxOriginPlwnEntityNodeSelectionBase,
                                        public KQxJointSelectionInterface {
  ZPX_SELECTION(KQxOriginPlwnEntityNodeSelectionBase, 580);

 public:
  KQxJointPlwnEntityNodeSelection(const ZObRef<KQxPlwnEntityNode>& node, const Item& item, const GJxScenePath& path,
                                  const OgmPoint3d& pickPoint, const KQxOriginPlacement& placement = {},
                                  GJxMarkerStyle::EMarkerStyle markerStyle = GJxMarkerStyle::kPlus);

  using KQxOriginPlwnEntityNodeSelectionBase::IsEqual;
  using KQxJointSelectionInterface::IsEqual;

  /// Null when the underlay, its node or the entity is gone.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  /// Empty when the underlay is gone.
  NZxPathedObject OnTarget() const override;
  std::u16string GetTypeName() const override;
  /// Of the same kind; unless either is selected, with the same joint origin.
  bool IsEqual(const ZPxSelection& other) const override;

  OgmVector3d Direction() const override;
  OgmPoint3d PickPoint() const override;
  OgmPoint3d OffsetPoint() const override;
  OgmVector3d OriginGlyphXAxis() const override;
  void UpdateOriginGlyphXAxis(const OgmVector3d& axis) override;
  bool IsOnAssemblyUnderlay() const { return m_onAssemblyUnderlay; }
  GJxMarkerStyle::EMarkerStyle GetMarkerStyle() const { return m_markerStyle; }

 protected:
  bool NeedResetPickPointDuringOffsetComputation() const override { return !m_onAssemblyUnderlay; }
  void DrawGlyph(HWxDrawTarget& target) override;

 private:
  /// From where the underlay was when this was made to where it is now.
  OgmMatrix3d Moved() const { return GetPlwnUnderlayTransform() * m_underlayInverse; }
  void DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const;
  KQxJointPlwnEntityOriginGlyph* UnderlayGlyph() const;

  OgmMatrix3d m_underlayInverse;
  bool m_onAssemblyUnderlay = false;
  GJxMarkerStyle::EMarkerStyle m_markerStyle;
};
