#pragma once

#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

class HWxLineStyle;
struct KQxAxisGlyphOptions;
struct KQxVectorGlyphOptions;

/// How a direction on a mesh body is taken and its arrow drawn.
struct KQxMeshDirectionOptions {
  bool flipped = false;
  bool showRotation = false;
  /// The arrow is drawn both ways, about the mid plane.
  bool midPlane = false;
};

/// The base of the directions taken from a mesh body: a face normal, the run of an edge, or an axis. It stands for no
/// entity of its own. Without a box, one at the pick point is taken.
class KQxMeshVectorSelectionBase : public KQxMeshBodyNodeSelection {
  ZPX_SELECTION(KQxMeshBodyNodeSelection, 607, kMeshVectorSelectionBaseName);

 public:
  void Flip(bool flipped) { m_options.flipped = flipped; }
  bool IsFlipped() const { return m_options.flipped; }
  void SetMidPlane(bool midPlane) { m_options.midPlane = midPlane; }
  bool GetMidPlane() const { return m_options.midPlane; }
  /// Sets both rotation flags.
  void ShowRotation(bool show, bool reverse);
  void ReverseRotation(bool reverse) { m_reverseRotation = reverse; }
  bool IsRotationShown() const { return m_options.showRotation; }
  bool IsRotationReversed() const { return m_reverseRotation; }

  bool HasVector() const { return m_hasVector; }
  /// In the space of the node; zero until it is set.
  const OgmVector3d& Vector() const { return m_vector; }
  void SetVector(const OgmVector3d& vector);

  OQxENTITY GetEntity() const override { return {}; }
  EClass Classify() const override { return EClass::kVector; }
  BBox BoundingBox() const override { return GetBoundingBox().Transformed(NetXform()); }

 protected:
  KQxMeshVectorSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, double tolerance, const BBox& box, EGeomType type,
                             const KQxMeshDirectionOptions& options);
  KQxMeshVectorSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const BBox& box, EGeomType type,
                             const KQxMeshDirectionOptions& options);
  KQxMeshVectorSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const BBox& box, EGeomType type,
                             const KQxMeshDirectionOptions& options);

  KQxVectorGlyphOptions VectorGlyph() const;
  KQxAxisGlyphOptions AxisGlyph(const HWxLineStyle& lineStyle) const;

 private:
  /// Without a box of its own a direction is where it was picked.
  void TakePickBox();

  KQxMeshDirectionOptions m_options;
  bool m_reverseRotation = false;
  bool m_hasVector = false;
  OgmVector3d m_vector;
};

/// The normal of a face fitted to a mesh body, at the pick point. Its maker sets the vector.
class KQxMeshFaceNormalSelection : public KQxMeshVectorSelectionBase {
  ZPX_SELECTION(KQxMeshVectorSelectionBase, 601, kMeshFaceNormalSelectionName);

 public:
  /// The centre is the origin.
  KQxMeshFaceNormalSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, double tolerance, const BBox& box, EGeomType type,
                             const KQxMeshDirectionOptions& options = {});
  KQxMeshFaceNormalSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const BBox& box, const OgmPoint3d& center, EGeomType type,
                             const KQxMeshDirectionOptions& options = {});

  const OgmPoint3d& GetCenter() const { return m_center; }
  const OgmVector3d& GetNormal() const { return Vector(); }

  /// Same fit, and pick points within 1e-8.
  bool IsEqual(const ZPxSelection& other) const override;
  /// A direction when the selection is measured as one; else the plane of the face.
  void SetTypes() override;
  /// The box it was made with, in the space of the node.
  BBox BoundingBox() const override { return GetBoundingBox(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  OgmPoint3d m_center;
};

/// The direction of a straight edge fitted to a mesh body, or of a segment found on one: from its start to its end,
/// or back when flipped.
class KQxMeshEdgeVectorSelection : public KQxMeshVectorSelectionBase {
  ZPX_SELECTION(KQxMeshVectorSelectionBase, 600, kMeshEdgeVectorSelectionName);

 public:
  KQxMeshEdgeVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxEDGE& edge, Seeds seeds,
                             const GJxScenePath& path, const OgmPoint3d& pickPoint, double tolerance, const BBox& box,
                             EGeomType type, const KQxMeshDirectionOptions& options = {});
  KQxMeshEdgeVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const BBox& box, EGeomType type,
                             const KQxMeshDirectionOptions& options = {});

  /// The edge it was made with; else one of the kept curve, in the scratch partition; else null.
  OQxEDGE Edge() const override;
  /// The curve of the edge, in the space of the node.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kEdgeVector, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  OQxEDGE m_edge;
};

/// The axis of a circular or elliptical edge fitted to a mesh body, or of an arc found on one.
class KQxMeshEdgeAxisVectorSelection : public KQxMeshVectorSelectionBase {
  ZPX_SELECTION(KQxMeshVectorSelectionBase, 594, kMeshEdgeAxisVectorSelectionName);

 public:
  KQxMeshEdgeAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxEDGE& edge, Seeds seeds,
                                 const GJxScenePath& path, const OgmPoint3d& pickPoint, double tolerance,
                                 const BBox& box, EGeomType type, const KQxMeshDirectionOptions& options = {});
  KQxMeshEdgeAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                 const GJxScenePath& path, const OgmPoint3d& pickPoint, const BBox& box,
                                 EGeomType type, const KQxMeshDirectionOptions& options = {});

  /// As for the edge vector.
  OQxEDGE Edge() const override;
  /// The centre and normal of the edge's ellipse; false when the edge is no ellipse or circle.
  bool GetAxis(OgmPoint3d& point, OgmVector3d& direction) const;
  /// The whole circle on the edge's ellipse, in the space of the node; null when there is none.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  /// The arc of a circular edge, running the other way when flipped, for the circle sub type only.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override { StoreTypes(EMainType::kCurve, ECurveSubType::kCircle, GeomEnum::kCircle3); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  OQxEDGE m_edge;
};

/// The axis of a round face fitted to a mesh body. Its makers set the axis, and with it the vector.
class KQxMeshAxisVectorSelection : public KQxMeshVectorSelectionBase {
  ZPX_SELECTION(KQxMeshVectorSelectionBase, 590, kMeshAxisVectorSelectionName);

 public:
  /// `options.midPlane` is not used: an axis direction starts without a mid plane.
  KQxMeshAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, double tolerance, const BBox& box, EGeomType type,
                             const KQxMeshDirectionOptions& options = {});
  KQxMeshAxisVectorSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const BBox& box, EGeomType type,
                             const KQxMeshDirectionOptions& options = {});

  /// In the space of the node; false without an axis.
  bool GetAxis(OgmPoint3d& point, OgmVector3d& direction) const;
  /// Sets the vector too.
  void SetAxis(const OgmPoint3d& point, const OgmVector3d& direction);

  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override { StoreTypes(EMainType::kVector, ECurveSubType::kFaceNormal, GeomEnum::kDirection); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  bool m_hasAxis = false;
  OgmPoint3d m_axisPoint;
};
