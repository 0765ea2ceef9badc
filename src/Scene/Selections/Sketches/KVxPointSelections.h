#pragma once

#include "host/Graphics/HWxPrimitive.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

/// A point of a planar sketch. In the constructors of this family, a plain reference serves as an occurrence outside
/// any block. The local space of `MakePoint` is that of the sketch; `AllocOgmRep` answers in the part.
class KVxPointSelection : public KVxSketchGeomSelection {
  ZPX_SELECTION(KVxSketchGeomSelection, 452, kSketchPointSelectionName);

 public:
  KVxPointSelection(const Sketch& sketch, const WNxSketchOccGeom& point, const GJxScenePath& path,
                    const OgmPoint3d& pickPoint = {});
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  ZObRef<WNxPoint2> GetPoint() const { return ZObRef<WNxPoint2>::DynamicCast(GetGeometry()); }

  NZxPathedObject OnTarget() const override { return IsSelectionValid() ? MakeOccurrenceTarget() : NZxPathedObject(); }
  EClass Classify() const override { return EClass::kPoint; }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kSketchPoint, GeomEnum::kPoint3); }
  OgmPoint3d MakePoint(KQxSpace space) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  explicit KVxPointSelection(const OgmPoint3d& pickPoint) : KVxSketchGeomSelection(pickPoint) {
    KVxPointSelection::SetTypes();
  }

 private:
  /// A point without a layer of its own has that of the curve that it is the centre of, or of the text that it anchors.
  ZObRef<WNxObject> GetLayerOwner() const override;
};

/// A place on a curve. It is stored as its curve.
class KVxPointOnCurveSelection : public KVxSketchGeomSelection {
 public:
  ZObRef<WNxCurve2> GetCurve() const { return ZObRef<WNxCurve2>::DynamicCast(GetGeometry()); }

  NZxPathedObject OnTarget() const override;
  EClass Classify() const override { return EClass::kPoint; }

 protected:
  KVxPointOnCurveSelection(const Sketch& sketch, const WNxSketchOccGeom& curve, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint)
      : KVxSketchGeomSelection(sketch, WNxICurve2(curve), path, pickPoint) {}

  void DrawMarker(GJxGraphicsContext& context, const OgmPoint3d& point, GJxMarkerStyle::EMarkerStyle style,
                  float scale) const;
};

/// The place where a curve was picked.
class KVxCurvePointSelection : public KVxPointOnCurveSelection {
  ZPX_SELECTION(KVxPointOnCurveSelection, 437, kSketchCurvePointSelectionName);

 public:
  KVxCurvePointSelection(const Sketch& sketch, const WNxSketchOccGeom& curve, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint)
      : KVxPointOnCurveSelection(sketch, curve, path, pickPoint) {}
  /// The place is not stored: this gives the middle of the curve.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// In the part.
  OgmPoint3d GetPoint() const;
  /// How far along the curve it lies, from 0 to 1, snapped to the ends and the middle.
  double GetLocalParam() const;
  /// Whether it is at an end or the middle of a curve that has ends.
  bool IsSnapPoint() const;
  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) { m_marker = style; }

  bool IsEqual(const ZPxSelection& other) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool) override { DrawMarker(context, ClosestPoint(), m_marker, 1); }

 private:
  GJxMarkerStyle::EMarkerStyle m_marker = GJxMarkerStyle::kFilledSquare;
};

/// The middle of a curve. A closed curve has none: it is not drawn, and measures as the origin of the sketch.
class KVxMidPointSelection : public KVxPointOnCurveSelection {
  ZPX_SELECTION(KVxPointOnCurveSelection, 449, kSketchMidPointSelectionName);

 public:
  KVxMidPointSelection(const Sketch& sketch, const WNxSketchOccGeom& curve, const GJxScenePath& path,
                       const OgmPoint3d& pickPoint = {});

  bool CanDelete() const override { return false; }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kSketchPoint, GeomEnum::kPoint3); }
  OgmPoint3d MakePoint(KQxSpace space) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  /// In the sketch.
  std::optional<OgmPoint3d> Middle() const;
};
