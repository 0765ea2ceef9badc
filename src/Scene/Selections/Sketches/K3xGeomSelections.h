#pragma once

#include "host/Graphics/HWxPrimitive.h"
#include "src/Scene/Selections/Sketches/K3xSketch3dSelection.h"

/// A point or a curve of a 3-D sketch. A selection of a place on a curve is stored as that curve.
class K3xSketch3dGeomSelection : public K3xSketch3dSelection {
  ZPX_SELECTION(K3xSketch3dSelection, 425, kSketch3dGeomSelectionName);

 public:
  virtual ZObRef<WNxGeometry3> GetGeometry() const { return m_geometry; }
  ZObRef<WNxObject> GetSelectionObject() const override { return GetGeometry(); }

  NZxPathedObject OnTarget() const override { return MakeObjectTarget(GetGeometry()); }
  bool IsEqual(const ZPxSelection& other) const override;
  bool CanDelete() const override;
  Item GetDlItem() const override { return ItemOf(GetGeometry()); }

 protected:
  K3xSketch3dGeomSelection(const Sketch& sketch, const ZObRef<WNxGeometry3>& geometry, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint)
      : K3xSketch3dSelection(sketch, path, pickPoint), m_geometry(geometry) {}

  /// For a selection that finds out what it stands for only when it is asked.
  void SetGeometry(const ZObRef<WNxGeometry3>& geometry) const { m_geometry = geometry; }
  ZObRef<WNxCurve3> GeometryAsCurve() const { return ZObRef<WNxCurve3>::DynamicCast(GetGeometry()); }

 private:
  mutable ZObRef<WNxGeometry3> m_geometry;
};

class K3xCurveSelection : public K3xSketch3dGeomSelection {
  ZPX_SELECTION(K3xSketch3dGeomSelection, 413, kSketch3dCurveSelectionName);

 public:
  K3xCurveSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& curve, const GJxScenePath& path,
                    const OgmPoint3d& pickPoint = {});
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  ZObRef<WNxCurve3> GetCurve() const { return GeometryAsCurve(); }

  EClass Classify() const override { return EClass::kCurve; }
  void SetTypes() override;
  /// A line stops where a bend takes over from it.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType, KQxCurveExtent extent, KQxSpace space) const override;
  OQxBODY MakeBody() const override { return MakeCurveBody(); }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;

  void OnDraw(GJxGraphicsContext& context, bool highlight) override;
  void HighlightAssociatedConstraintBars(GJxGraphicsContext& context) override;

 protected:
  /// Knows neither its sketch, its path nor its curve, and classifies itself when it is first asked.
  explicit K3xCurveSelection(const OgmPoint3d& pickPoint);
};

/// The radius of an arc, or the diameter of a circle, through the pick.
class K3xArcRadiusSelection : public K3xCurveSelection {
  ZPX_SELECTION(K3xCurveSelection, 406, kSketch3dArcRadiusSelectionName);

 public:
  K3xArcRadiusSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& arc, const GJxScenePath& path,
                        const OgmPoint3d& pickPoint);

  void SetTypes() override;
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;
};

/// A closed chain of curves, which may lie in several sketches. It measures as its length.
class K3xCurveLoopSelection : public K3xCurveSelection {
  ZPX_SELECTION(K3xCurveSelection, 410, kSketch3dCurveLoopSelectionName);

 public:
  /// A curve, and the points between which it is used. Without both, all of it is.
  struct Link {
    ZObRef<WNxGeometry> curve;
    ZObRef<WNxPoint3> start;
    ZObRef<WNxPoint3> end;
  };
  using Links = std::vector<Link>;

  K3xCurveLoopSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& picked, Links links, const GJxScenePath& path,
                        const OgmPoint3d& pickPoint = {});

  const Links& GetLinks() const { return m_links; }

  void SetTypes() override;
  double MakeValue() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  Links m_links;
};

class K3xPointSelection : public K3xSketch3dGeomSelection {
  ZPX_SELECTION(K3xSketch3dGeomSelection, 420, kSketch3dPointSelectionName);

 public:
  K3xPointSelection(const Sketch& sketch, const ZObRef<WNxPoint3>& point, const GJxScenePath& path,
                    const OgmPoint3d& pickPoint = {});
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  ZObRef<WNxPoint3> GetPoint() const { return ZObRef<WNxPoint3>::DynamicCast(GetGeometry()); }
  /// Whether a command is about to make something coincident with it, which a marker then shows.
  bool IsInferCoincident() const { return m_inferCoincident; }
  void SetInferCoincident(bool infer) { m_inferCoincident = infer; }

  EClass Classify() const override { return EClass::kPoint; }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kSketchPoint, GeomEnum::kPoint3); }
  OgmPoint3d MakePoint(KQxSpace space) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  /// Knows neither its sketch, its path nor its point.
  explicit K3xPointSelection(const OgmPoint3d& pickPoint)
      : K3xSketch3dGeomSelection(nullptr, nullptr, GJxScenePath(), pickPoint) {
    K3xPointSelection::SetTypes();
  }

 private:
  bool m_inferCoincident = false;
};

/// The middle of a curve. A closed curve has none: it is not drawn, and measures as the origin.
class K3xMidPointSelection : public K3xSketch3dGeomSelection {
  ZPX_SELECTION(K3xSketch3dGeomSelection, 418, kSketch3dMidPointSelectionName);

 public:
  K3xMidPointSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& curve, const GJxScenePath& path,
                       const OgmPoint3d& pickPoint = {});
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  ZObRef<WNxCurve3> GetCurve() const { return GeometryAsCurve(); }
  std::optional<OgmPoint3d> GetMidPosition() const;

  bool CanDelete() const override { return false; }
  EClass Classify() const override { return EClass::kPoint; }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kSketchPoint, GeomEnum::kPoint3); }
  OgmPoint3d MakePoint(KQxSpace space) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;
};

/// The place where a curve was picked.
class K3xCurvePointSelection : public K3xSketch3dGeomSelection {
  ZPX_SELECTION(K3xSketch3dGeomSelection, 412);

 public:
  K3xCurvePointSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& curve, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint)
      : K3xSketch3dGeomSelection(sketch, curve, path, pickPoint) {}
  /// The place is not stored: this gives the whole curve.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target) {
    return K3xCurveSelection::GenerateFromTarget(target);
  }

  ZObRef<WNxCurve3> GetCurve() const { return GeometryAsCurve(); }
  /// How far along the curve it lies, from 0 to 1, snapped to the ends and the middle.
  double GetLocalParam() const;
  /// Whether it is at an end or the middle of a curve that has end points.
  bool IsSnapPoint() const;

  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) { m_marker = style; }
  void SetShowCurve(bool show) { m_showCurve = show; }
  void SetTypeName(HBxResTypeBase name) { m_typeName = GetTypeNameString(name); }
  std::u16string GetTypeName() const override { return m_typeName; }

  bool IsEqual(const ZPxSelection& other) const override;
  EClass Classify() const override { return EClass::kPoint; }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  GJxMarkerStyle::EMarkerStyle m_marker = GJxMarkerStyle::kFilledSquare;
  std::u16string m_typeName = GetTypeNameString(kSketch3dCurvePointSelectionName);
  bool m_showCurve = false;
};
