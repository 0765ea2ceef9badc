#pragma once

#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

/// The picks of an edge fitted to a mesh body, and of the points and lines that an edge has. Each is made from the
/// seed facets of a pick, which are fitted at once, or from a curve found on the mesh elsewhere, which is kept.
/// Those made from seeds take the box of the fitted edge when there is one.
class KQxMeshEdgeSelectionFamily : public KQxMeshEdgeSelectionBase {
 public:
  /// Of its own kind, same node, same fit and curve, and boxes equal within the modeller's resolution.
  bool IsEqual(const ZPxSelection& other) const override;
  /// The curve, in the space of the node; null without one.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override { return MakeCurve(); }

 protected:
  KQxMeshEdgeSelectionFamily(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  KQxMeshEdgeSelectionFamily(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const BBox& box);

  /// The centre of the curve when it is a circular or elliptical arc.
  std::optional<OgmPoint3d> ArcCenter() const;
};

/// An edge fitted to the facets of a mesh body, or a curve on one.
class KQxMeshEdgeSelection : public KQxMeshEdgeSelectionFamily {
  ZPX_SELECTION(KQxMeshEdgeSelectionBase, 598, kMeshEdgeSelectionName);

 public:
  KQxMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                       const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  /// Picked at the origin.
  KQxMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve, const GJxScenePath& path,
                       const BBox& box);

  /// Null when the target's mesh body or its node is gone.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  void SetTypes() override;
  /// A line, arc, ellipse or spline of the edge: all of a line's when `extent` is full.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  using KQxMeshEdgeSelectionBase::MakeCurve;
  OQxBODY MakeBody() const override { return MakeCurveBody(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// At the end of the edge, along the way it starts.
  void DrawDirectionArrow(HWxDrawTarget& target) const override;
};

/// The radius of a circular or elliptical edge at the pick, or its diameter there when the edge is closed.
class KQxMeshEdgeArcRadiusSelection : public KQxMeshEdgeSelectionFamily {
  ZPX_SELECTION(KQxMeshEdgeSelectionBase, 593, kMeshEdgeArcRadiusSelectionName);

 public:
  KQxMeshEdgeArcRadiusSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  KQxMeshEdgeArcRadiusSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                const GJxScenePath& path, const OgmPoint3d& pickPoint, const BBox& box);

  /// A radius, or a diameter when the edge is a whole circle.
  void SetTypes() override;
  /// From the centre to the point of the edge nearest the pick, or across the whole of a closed edge through that
  /// point; null when the edge is no arc. Whatever the sub type.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  using KQxMeshEdgeSelectionBase::MakeCurve;
  OQxBODY MakeBody() const override { return MakeCurveBody(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  /// In the space of the node.
  std::optional<OgmLineSeg3d> RadiusSegment() const;
};

/// The centre of a circular or elliptical edge.
class KQxMeshEdgeCenterPointSelection : public KQxMeshEdgeSelectionFamily {
  ZPX_SELECTION(KQxMeshEdgeSelectionBase, 595, kMeshEdgeCenterPointSelectionName);

 public:
  KQxMeshEdgeCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                  const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  KQxMeshEdgeCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                  const GJxScenePath& path, const OgmPoint3d& pickPoint, const BBox& box);

  /// The origin when the edge is no arc.
  OgmPoint3d MakePoint(KQxSpace space) const override;
  OQxBODY MakeBody() const override { return MakePointBody(); }
  EClass Classify() const override { return EClass::kPoint; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The point half way along an edge.
class KQxMeshEdgeMidPointSelection : public KQxMeshEdgeSelectionFamily {
  ZPX_SELECTION(KQxMeshEdgeSelectionBase, 597, kMeshEdgeMidPointSelectionName);

 public:
  KQxMeshEdgeMidPointSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                               const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  /// Picked at the middle of the curve's parameter range, with an empty box.
  KQxMeshEdgeMidPointSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                               const GJxScenePath& path);

  /// The point half way along the edge, by length, in the space of the node; null without an edge.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  /// The same point as a curve-free representation; null without an edge.
  std::unique_ptr<OgmEntity3d> AllocOgmCurve() const { return AllocOgmRep(); }
  OgmPoint3d MakePoint(KQxSpace space) const override { return MakeRepresentedPoint(space); }
  OQxBODY MakeBody() const override { return MakePointBody(); }
  EClass Classify() const override { return EClass::kPoint; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) { m_markerStyle = style; }

 private:
  GJxMarkerStyle::EMarkerStyle m_markerStyle = GJxMarkerStyle::kLargeDot;
};

/// The axis of a circular or elliptical edge: the line through its centre along its normal.
class KQxMeshEdgeCircleAxisSelection : public KQxMeshEdgeSelectionFamily {
  ZPX_SELECTION(KQxMeshEdgeSelectionBase, 596, kMeshEdgeCircleAxisSelectionName);

 public:
  KQxMeshEdgeCircleAxisSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                 const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  KQxMeshEdgeCircleAxisSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                 const GJxScenePath& path, const OgmPoint3d& pickPoint, const BBox& box);

  void Draw(GJxGraphicsContext& context, bool highlight) override;
};
