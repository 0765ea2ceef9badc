#pragma once

#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

/// The point at which a face was picked. It is stored as its face.
class VYxFacePointSelection : public VYxFaceSelectionBase {
  ZPX_SELECTION(VYxFaceSelectionBase, 373);

 public:
  VYxFacePointSelection(const VYxEntityPick& pick, GJxMarkerStyle::EMarkerStyle markerStyle);

  std::u16string GetTypeName() const override { return GetTypeNameString(m_typeName); }
  void SetTypeName(HBxResTypeBase name) { m_typeName = name; }
  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) { m_markerStyle = style; }
  /// Whether the face is highlighted as well.
  void SetShowFace(bool show) { m_showFace = show; }

  NZxPathedObject OnTarget() const override { return MakeEntityTarget(Currency()); }
  bool IsEqual(const ZPxSelection& other) const override;
  EClass Classify() const override { return EClass::kPoint; }
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override { return std::make_unique<OgmPosition3d>(ClosestPoint()); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  HBxResTypeBase m_typeName = kFaceSelectionName;
  GJxMarkerStyle::EMarkerStyle m_markerStyle;
  bool m_showFace = false;
};

/// A planar face that shows the points which a pick can snap to.
class VYxFacePointsSelection : public VYxFaceSelection {
  ZPX_SELECTION(VYxFaceSelection, 374);

 public:
  enum class ECenter : bool { kIfCircularOrRectangular, kAlways };

  explicit VYxFacePointsSelection(const VYxEntityPick& pick, ECenter center = ECenter::kIfCircularOrRectangular);

  /// The ends and the middles of its edges, each once, and then its centroid; in the space of the body.
  const std::vector<OgmPoint3d>& GetPointsOnFace() const { return m_points; }
  /// Whether the closest point is marked when it is near none of them.
  void SetHighlightClosestPoint(bool highlight) { m_highlightClosestPoint = highlight; }

  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  void ComputePointsOnFace(ECenter center);
  void AddPoint(const OgmPoint3d& point);
  static void DrawPointGlyph(HWxDrawTarget& target, const OgmPoint3d& point);

  std::vector<OgmPoint3d> m_points;
  bool m_highlightClosestPoint = false;
};

/// The centre of a spherical or toroidal face.
class VYxCenterPointSelection : public VYxFaceSelectionBase {
  ZPX_SELECTION(VYxFaceSelectionBase, 349, kCenterPointSelectionName);

 public:
  explicit VYxCenterPointSelection(const VYxEntityPick& pick);

  bool IsEqual(const ZPxSelection& other) const override;
  EClass Classify() const override { return EClass::kPoint; }
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kCenterPoint, GeomEnum::kPoint3); }
  OgmPoint3d MakePoint(KQxSpace space) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  std::optional<OgmPoint3d> CenterOfFace() const;
};
