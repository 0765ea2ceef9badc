#pragma once

#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

/// A point or a curve of a planar sketch as the place of an origin. It keeps the blocks that the geometry was picked
/// through, and gives its glyphs in the coordinates of the component, where a block's geometry shows at its instance.
class KVxOriginSketchGeomSelectionBase : public KVxSketchGeomSelection, public virtual KQxOriginSelectionInterface {
  ZPX_SELECTION(KVxSketchGeomSelection, 451);

 public:
  /// These move a point or a vector of a block's own coordinates to the instance, and tell whether they did.
  bool ApplySketchBlockTransform(OgmPoint3d& point) const;
  bool ApplySketchBlockTransform(OgmVector3d& vector) const;
  static bool ApplySketchBlockTransform(const KVxSketchGeomSelection* selection, OgmPoint3d& point);
  static bool ApplySketchBlockTransform(const KVxSketchGeomSelection* selection, OgmVector3d& vector);

  ZObRef<WNxGeometry2> GetGeometry() const override { return m_occurrence.GetGeometry(); }
  const WNxSketchOccGeom& GetOccurrence() const { return m_occurrence; }

  /// A point, or a curve unless there is an axis point, which then tells what kind of point of the curve it is.
  void SetTypes() override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

  /// Along the normal of the sketch, unless the origin is for alignment.
  OgmVector3d Direction() const override;
  /// The frame that holds the outermost sketch.
  OgmMatrix3d NetMatrix() const override;
  OQxENTITY Entity() const override { return {}; }

 protected:
  KVxOriginSketchGeomSelectionBase(const WNxSketchOccGeom& geometry, const GJxScenePath& path, const OgmPoint3d& point,
                                   const KQxOriginPlacement& placement);

  /// The type names of a class, by what the selection measures as.
  struct Names {
    HBxResTypeBase point, curve, endPoint, midPoint, center;
  };
  std::u16string NameAmong(const Names& names) const;

  /// Where a sketch point of the geometry shows, in the frame of `NetMatrix`.
  OgmPoint3d PositionOf(const ZObRef<WNxPoint2>& point) const;
  /// The sketch point that was picked, or null for a curve.
  ZObRef<WNxPoint2> PickedPoint() const { return ZObRef<WNxPoint2>::DynamicCast(m_occurrence.GetGeometry()); }
  /// The picked curve where it shows, or null for a point.
  std::unique_ptr<OgmCurve3d> PickedCurve() const { return WNxICurve2(m_occurrence).AllocOgmCurve3d(); }
  /// Of a line, an arc or an ellipse, where it shows; otherwise zero.
  OgmVector3d CurveDirection() const;
  /// The direction to a point: the axis point if any, else a sketch point that was picked.
  std::optional<OgmVector3d> DirectionToPoint(const OgmPoint3d& from) const;

 private:
  virtual void DrawGlyph(HWxDrawTarget& target) = 0;
  bool IsFromSketchBlock() const { return !m_occurrence.GetSketchOccPath().IsEmpty(); }

  WNxSketchOccGeom m_occurrence;
  OgmMatrix3d m_blockTransform;
};

/// An origin on sketch geometry for placing directly. It is not stored.
class KVxDirectSelection : public KVxOriginSketchGeomSelectionBase {
  ZPX_SELECTION(KVxOriginSketchGeomSelectionBase, 441);

 public:
  KVxDirectSelection(const WNxSketchOccGeom& geometry, const GJxScenePath& path, const OgmPoint3d& point,
                     const KQxOriginPlacement& placement = {})
      : KVxOriginSketchGeomSelectionBase(geometry, path, point, placement) {}

  std::u16string GetTypeName() const override;
  bool IsEqual(const ZPxSelection& other) const override;

 private:
  void DrawGlyph(HWxDrawTarget& target) override;
};

/// The origin of a joint on sketch geometry. It is stored with the blocks it was picked through and its points.
class KVxJointSelection : public KVxOriginSketchGeomSelectionBase, public KQxJointSelectionInterface {
  ZPX_SELECTION(KVxOriginSketchGeomSelectionBase, 446);

 public:
  /// What its stored target is known by.
  static constexpr NZx::ObjectTypeEnum kObjectType = 0x0600AC02;

  /// An origin for a joint is never one for alignment.
  KVxJointSelection(const WNxSketchOccGeom& geometry, const GJxScenePath& path, const OgmPoint3d& point,
                    KQxOriginPlacement placement = {});
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// For a curve with an axis point, the point of the curve that lies there, if one does.
  ZObRef<WNxGeometry2> GetGeometry() const override;
  NZxPathedObject OnTarget() const override;
  std::u16string GetTypeName() const override;
  /// Once either is selected, only the geometry is compared.
  bool IsEqual(const ZPxSelection& other) const override;
  /// Along the normal of the sketch while the glyph is shown.
  OgmVector3d Direction() const override;

 private:
  void DrawGlyph(HWxDrawTarget& target) override;
  void DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const;
};
