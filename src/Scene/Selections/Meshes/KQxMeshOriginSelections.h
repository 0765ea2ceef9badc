#pragma once

#include "host/Graphics/HWxPrimitive.h"
#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

// Edges and faces fitted to a mesh body as the places of origins and of joint origins. They are stored as the plain
// mesh edge or face, without the origin; a joint origin on a mesh face is not stored at all.

/// An edge fitted to a mesh as the place of an origin: an end, the middle or the centre of the edge when the origin's
/// pick point lies there, else the edge.
class KQxOriginMeshEdgeSelectionBase : public KQxMeshEdgeSelectionBase, public virtual KQxOriginSelectionInterface {
  ZPX_SELECTION(KQxMeshEdgeSelectionBase, 621);

 public:
  using KQxMeshEdgeSelectionBase::IsEqual;
  using KQxOriginSelectionInterface::IsEqual;

  void SetTypes() override;
  OgmVector3d Direction() const override;
  OQxENTITY Entity() const override { return GetEntity(); }
  OgmMatrix3d NetMatrix() const override { return NetXform(); }
  /// The plain mesh edge.
  NZxPathedObject OnTarget() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  KQxOriginMeshEdgeSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                 const OgmPoint3d& pickPoint, double tolerance, const KQxOriginPlacement& placement,
                                 const BBox& box);
  KQxOriginMeshEdgeSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve,
                                 const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                 const KQxOriginPlacement& placement, const BBox& box);

  /// Along a straight edge, or normal to a circular or elliptical one; otherwise zero.
  OgmVector3d EdgeDirection() const;
  virtual void DrawGlyph(GJxGraphicsContext& context);

 private:
  void Init();
};

class KQxOriginMeshEdgeSelection : public KQxOriginMeshEdgeSelectionBase {
  ZPX_SELECTION(KQxOriginMeshEdgeSelectionBase, 620);

 public:
  KQxOriginMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, double tolerance, const KQxOriginPlacement& placement = {},
                             const BBox& box = {})
      : KQxOriginMeshEdgeSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, placement, box) {}
  KQxOriginMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const KQxOriginPlacement& placement = {},
                             const BBox& box = {})
      : KQxOriginMeshEdgeSelectionBase(node, curve, path, pickPoint, placement, box) {}

  using KQxOriginMeshEdgeSelectionBase::IsEqual;
  /// None is registered: a stored origin edge comes back as a plain mesh edge.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject&) { return nullptr; }
  std::u16string GetTypeName() const override;
  /// Of its own kind, on the same edge; with the same origin when both compare points.
  bool IsEqual(const ZPxSelection& other) const override;
};

/// The origin of a joint on an edge fitted to a mesh.
class KQxJointMeshEdgeSelection : public KQxOriginMeshEdgeSelection, public KQxJointSelectionInterface {
  ZPX_SELECTION(KQxOriginMeshEdgeSelection, 583);

 public:
  KQxJointMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                            double tolerance, const OgmPoint3d& pickPoint, const KQxOriginPlacement& placement = {},
                            const BBox& box = {})
      : KQxOriginMeshEdgeSelection(node, std::move(seeds), path, pickPoint, tolerance, Joint(placement), box) {}
  KQxJointMeshEdgeSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve, const GJxScenePath& path,
                            const OgmPoint3d& pickPoint, const KQxOriginPlacement& placement = {},
                            const BBox& box = {})
      : KQxOriginMeshEdgeSelection(node, curve, path, pickPoint, Joint(placement), box) {}

  using KQxOriginMeshEdgeSelection::IsEqual;
  using KQxJointSelectionInterface::IsEqual;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject&) { return nullptr; }
  std::u16string GetTypeName() const override;
  /// Of its own kind, on the same edge; unless either is selected, with the same joint origin.
  bool IsEqual(const ZPxSelection& other) const override;
  OgmVector3d Direction() const override;

 private:
  static KQxOriginPlacement Joint(KQxOriginPlacement placement) {
    placement.forAlignment = false;
    return placement;
  }
  void DrawGlyph(GJxGraphicsContext& context) override;
  void DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const;
};

/// A face fitted to a mesh as the place of an origin: its centre when the origin's pick point lies at the centre of
/// a sphere or a torus, else the face.
class KQxOriginMeshFaceSelectionBase : public KQxMeshFaceSelectionBase, public virtual KQxOriginSelectionInterface {
  ZPX_SELECTION(KQxMeshFaceSelectionBase, 623);

 public:
  using KQxMeshFaceSelectionBase::IsEqual;
  using KQxOriginSelectionInterface::IsEqual;

  void SetTypes() override;
  OgmVector3d Direction() const override;
  OQxENTITY Entity() const override { return GetEntity(); }
  OgmMatrix3d NetMatrix() const override { return NetXform(); }
  /// The plain mesh face.
  NZxPathedObject OnTarget() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  KQxOriginMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                 const OgmPoint3d& pickPoint, double tolerance, const KQxOriginPlacement& placement,
                                 const BBox& box);
  KQxOriginMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                 const GJxScenePath& path, const OgmPoint3d& pickPoint, const OgmVector3d& direction,
                                 const OgmPoint3d& center, EGeomType type, const KQxOriginPlacement& placement,
                                 const BBox& box);

  /// The normal of a plane or the axis of a round face, found once and kept; for a sphere, x when the origin is for
  /// alignment, else z.
  OgmVector3d FaceDirection() const;
  virtual void DrawGlyph(GJxGraphicsContext& context);

 private:
  void Init();
};

class KQxOriginMeshFaceSelection : public KQxOriginMeshFaceSelectionBase {
  ZPX_SELECTION(KQxOriginMeshFaceSelectionBase, 622);

 public:
  KQxOriginMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, double tolerance, const KQxOriginPlacement& placement = {},
                             const BBox& box = {})
      : KQxOriginMeshFaceSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, placement, box) {}
  KQxOriginMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint, const OgmVector3d& direction, const OgmPoint3d& center,
                             EGeomType type, const KQxOriginPlacement& placement = {}, const BBox& box = {})
      : KQxOriginMeshFaceSelectionBase(node, mesh, path, pickPoint, direction, center, type, placement, box) {}

  using KQxOriginMeshFaceSelectionBase::IsEqual;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject&) { return nullptr; }
  std::u16string GetTypeName() const override;
  /// Of its own kind, in the same component on the same face; with the same origin when both compare points.
  bool IsEqual(const ZPxSelection& other) const override;
};

/// The origin of a joint on a face fitted to a mesh. It is not stored.
class KQxJointMeshFaceSelection : public KQxJointSelectionInterface, public KQxOriginMeshFaceSelection {
  ZPX_SELECTION(KQxOriginMeshFaceSelection, 584);

 public:
  KQxJointMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                            const OgmPoint3d& pickPoint, double tolerance, const KQxOriginPlacement& placement = {},
                            const BBox& box = {});
  KQxJointMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                            const OgmPoint3d& pickPoint, const OgmVector3d& direction, const OgmPoint3d& center,
                            EGeomType type, const KQxOriginPlacement& placement = {}, const BBox& box = {});

  using KQxOriginMeshFaceSelection::IsEqual;
  using KQxJointSelectionInterface::IsEqual;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject&) { return nullptr; }
  NZxPathedObject OnTarget() const override { return {}; }
  std::u16string GetTypeName() const override;
  /// Of its own kind, in the same component on the same face; unless either is selected, with the same joint origin.
  bool IsEqual(const ZPxSelection& other) const override;
  OgmVector3d Direction() const override;
  /// Of a sphere, the first circular edge that the origin can snap to; otherwise null.
  OQxEDGE GetZDirectionDependingEdge() const;

 private:
  void DrawGlyph(GJxGraphicsContext& context) override;
  void DrawArrow(HWxDrawTarget& target, const OgmVector3d& direction) const;
};
