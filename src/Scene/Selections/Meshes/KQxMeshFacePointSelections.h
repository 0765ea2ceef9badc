#pragma once

#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

/// The axis of a round face fitted to a mesh body: of a cylinder or a cone.
class KQxMeshAxisSelection : public KQxMeshFaceSelectionBase {
  ZPX_SELECTION(KQxMeshFaceSelectionBase, 589, kMeshAxisSelectionName);

 public:
  KQxMeshAxisSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                       const OgmPoint3d& pickPoint, double tolerance, const OgmPoint3d& rayPoint,
                       const OgmVector3d& rayDirection, const BBox& box);
  /// The face of the picked mesh data, with the axis found for it, in the space of the node.
  KQxMeshAxisSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                       const OgmPoint3d& pickPoint, const OgmPoint3d& rayPoint, const OgmVector3d& rayDirection,
                       const BBox& box, const OgmVector3d& direction, const OgmPoint3d& point, EGeomType type);

  bool IsEqual(const ZPxSelection& other) const override;
  /// The whole line of the axis, for the axis sub type only.
  std::unique_ptr<OgmCurve3d> MakeCurve(ECurveSubType subType, KQxCurveExtent extent, KQxSpace space) const override;
  /// The stretch of the axis that the selection's box covers, as a wire in world coordinates.
  OQxBODY MakeBody() const override;
  EClass Classify() const override { return EClass::kCurve; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Along the axis, as far as the body reaches.
  void DrawDirectionArrow(HWxDrawTarget& target) const override;
};

/// The centre of a sphere or a torus fitted to a mesh body.
class KQxMeshCenterPointSelection : public KQxMeshFaceSelectionBase {
  ZPX_SELECTION(KQxMeshFaceSelectionBase, 592, kMeshCenterPointSelectionName);

 public:
  KQxMeshCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                              const OgmPoint3d& pickPoint, double tolerance, const OgmPoint3d& rayPoint,
                              const OgmVector3d& rayDirection, const BBox& box);
  /// The face of the picked mesh data, with the centre found for it, in the space of the node.
  KQxMeshCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                              const OgmPoint3d& pickPoint, const OgmPoint3d& rayPoint,
                              const OgmVector3d& rayDirection, const BBox& box, const OgmPoint3d& center,
                              EGeomType type);

  bool IsEqual(const ZPxSelection& other) const override;
  /// The origin without a centre.
  OgmPoint3d MakePoint(KQxSpace space) const override;
  EClass Classify() const override { return EClass::kPoint; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};
