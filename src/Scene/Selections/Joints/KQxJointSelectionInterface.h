#pragma once

#include "host/Geometry/OgmPlane.h"
#include "src/Scene/Selections/Joints/KQxOriginSelectionInterface.h"

class GJxScenePath;
class NZxPathedObject;

/// The second base of a selection that stands for the origin of a joint. That origin may be offset from the pick point
/// along the axes of its glyph, or lie on the plane halfway between two faces; if both, the plane counts.
class KQxJointSelectionInterface : public virtual KQxOriginSelectionInterface {
 public:
  /// They share the word of the origin's flags.
  enum EJointFlag : uint32_t {
    kDrawWaterDrop = 0x100,
    kDrawArrow = 0x200,
    kDrawMidplane = 0x400,
    kDrawOffset = 0x800,
    kDrawXOffsetRef = 0x1000,
    kDrawYOffsetRef = 0x2000,
  };

  /// Whether a change moves the offset point at once, or leaves that to a later one.
  enum class Compute : bool { kLater, kNow };

  OgmPoint3d Origin() const override;
  void SetPickPoint(const OgmPoint3d& point) override;
  /// Also drops the mid plane or, without one, the offset.
  void ResetPickPoint() override;
  bool IsEqual(const KQxOriginSelectionInterface& other) const override;

  bool HasOffset() const { return m_hasOffset; }
  double XOffset() const { return m_offsets[kX].value; }
  double YOffset() const { return m_offsets[kY].value; }
  void SetXOffset(double offset, Compute compute = Compute::kNow) { SetOffset(kX, offset, compute); }
  void SetYOffset(double offset, Compute compute = Compute::kNow) { SetOffset(kY, offset, compute); }
  virtual OgmPoint3d OffsetPoint() const { return m_offsetPoint; }
  void ResetOffset();

  /// The plane, segment or circular arc that an offset reaches to, once there is an offset; or null. It is given in the
  /// space of the top document, and kept in the selection's own.
  const OgmEntity3d* RefGeomX() const { return m_offsets[kX].reference.get(); }
  const OgmEntity3d* RefGeomY() const { return m_offsets[kY].reference.get(); }
  void SetRefGeomX(const OgmEntity3d* geometry, Compute compute = Compute::kNow) { SetRefGeom(kX, geometry, compute); }
  void SetRefGeomY(const OgmEntity3d* geometry, Compute compute = Compute::kNow) { SetRefGeom(kY, geometry, compute); }

  bool HasMidPlane() const { return m_hasMidPlane; }
  /// The plane moves only while the pick point lies in the plane of one of the faces.
  void SetRefFaces(const OQxFACE& first, const OQxFACE& second);
  const OQxFACE& RefFace1() const { return m_refFaces[0]; }
  const OQxFACE& RefFace2() const { return m_refFaces[1]; }
  OgmPoint3d MidPlanePoint() const { return m_midPlane.pointOnPlane(); }
  OgmVector3d MidPlaneNormal() const { return m_midPlane.normal(); }
  void ResetMidPlane();

  /// Keeps the offsets, and moves the offset point.
  void InitOriginGlyphXAxis(const OgmVector3d& axis);
  /// These two keep the offset point, and change the offsets.
  virtual void UpdateOriginGlyphXAxis(const OgmVector3d& axis);
  void ResetOriginGlyphXAxis() override;
  virtual OgmVector3d OriginGlyphXAxis() const { return OriginGlyph().GetXAxis(); }
  bool IsUseDefaultXAxis() const { return OriginGlyph().IsUseDefaultXAxis(); }

  /// During a drag these move the glyph and nothing else.
  void SetOriginGlyphRootForDynamicPreview(const OgmPoint3d& root) { JointOriginGlyph().SetRoot(root); }
  void SetOriginGlyphXAxisForDynamicPreview(const OgmVector3d& axis) { OriginGlyph().SetXAxis(axis); }
  void ResetOriginGlyphAfterDynamicPreview();

  void ResetDrawFlags() override;
  bool IsDrawWaterDrop() const { return IsFlagOn(kDrawWaterDrop); }
  void SetDrawWaterDrop(bool on) { SetFlag(kDrawWaterDrop, on); }
  bool IsDrawArrow() const { return IsFlagOn(kDrawArrow); }
  void SetDrawArrow(bool on) { SetFlag(kDrawArrow, on); }
  bool IsDrawMidplane() const { return IsFlagOn(kDrawMidplane); }
  void SetDrawMidplane(bool on) { SetFlag(kDrawMidplane, on); }
  bool IsDrawOffset() const { return IsFlagOn(kDrawOffset); }
  void SetDrawOffset(bool on) { SetFlag(kDrawOffset, on); }
  bool IsDrawXOffsetRef() const { return IsFlagOn(kDrawXOffsetRef); }
  void SetDrawXOffsetRef(bool on) { SetFlag(kDrawXOffsetRef, on); }
  bool IsDrawYOffsetRef() const { return IsFlagOn(kDrawYOffsetRef); }
  void SetDrawYOffsetRef(bool on) { SetFlag(kDrawYOffsetRef, on); }

  void DrawOriginGlyph(HWxDrawTarget& target, const OgmVector3d& zAxis) override;
  void DrawOriginPoint(HWxDrawTarget& target, const BBox* box = nullptr) override;
  /// It covers `box`, the reference faces and the snap points.
  void DrawMidPlane(HWxDrawTarget& target, BBox box) const;

  /// What a stored target keeps of the origin.
  WNxJointOriginData GetJointOrigin() const;
  /// Takes that back, with the reference faces as the component at the end of `path` has them now.
  void SetJointOrigin(const WNxJointOriginData& data, const GJxScenePath& path);

 protected:
  KQxJointSelectionInterface() { SetOriginGlyph(std::make_unique<KQxJointOriginGlyph>()); }

  void SetOriginGlyph(std::unique_ptr<KQxJointOriginGlyph> glyph) {
    KQxOriginSelectionInterface::SetOriginGlyph(std::move(glyph));
  }
  /// Whether the pick point moves to the root of the glyph when offsets are measured from there.
  virtual bool NeedResetPickPointDuringOffsetComputation() const { return true; }

  /// `SetJointOrigin` if the target has one.
  void TakeJointOrigin(const NZxPathedObject& target, const GJxScenePath& path);
  /// To the axis point, from the origin as it is without its offset.
  OgmVector3d DirectionToAxisPoint() const { return AxisPoint() - (HasOffset() ? PickPoint() : Origin()); }
  /// The glyph, the origin point and the axis point, as the flags ask. False when there is no direction to draw.
  bool DrawJointOrigin(HWxDrawTarget& target, const BBox& box);

 private:
  enum EAxis { kX, kY };

  struct Offset {
    double value = 0;
    std::unique_ptr<OgmEntity3d> reference;
  };

  KQxJointOriginGlyph& JointOriginGlyph() const { return static_cast<KQxJointOriginGlyph&>(OriginGlyph()); }
  OgmMatrix3d Frame() const { return OriginGlyph().GetCoordSystem(PickPoint(), Direction()); }
  OgmMatrix3d SettledFrame();

  void SetOffset(EAxis axis, double offset, Compute compute);
  void SetRefGeom(EAxis axis, const OgmEntity3d* geometry, Compute compute);
  /// The offsets along `measured` are first taken from their reference geometry, if they have any.
  void ComputeOffsetPoint(std::initializer_list<EAxis> measured);
  double CalculateRefGeomOffset(EAxis axis, const OgmMatrix3d& frame) const;
  void RecalculateOffsetValues();
  void ComputeMidPlane();
  void DrawOffsetReference(HWxDrawTarget& target, EAxis axis);

  bool m_hasOffset = false;
  std::array<Offset, 2> m_offsets;
  OgmPoint3d m_offsetPoint;
  bool m_hasMidPlane = false;
  std::array<OQxFACE, 2> m_refFaces;
  OgmPlane m_midPlane;
};
