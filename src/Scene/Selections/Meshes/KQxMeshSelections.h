#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/Geometry/OgmCurve3d.h"
#include "host/Graphics/HWxPrimitive.h"
#include "host/Modeler/OQxMeshFittingData.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

class WNxMeshNZxObject;

/// The base of the picks on a mesh body: the node, the facets the pick hit (its seeds), and what fitting a shape to
/// the facets around them found. The fit is kept from construction; `Face`, `Edge` and `Vertex` fit again each time.
/// A pick may instead carry a curve, or the facets of a face with how they were picked, which were found elsewhere.
class KQxMeshBodyNodeSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 591, kMeshBodyNodeSelectionName);

 public:
  using EGeomType = OQxGeometryType;
  using Seeds = std::vector<uint32_t>;

  const ZObRef<GJxMeshBodyNode>& GetBodyNode() const { return m_node; }
  void SetBodyNode(const ZObRef<GJxMeshBodyNode>& node) { m_node = node; }
  /// The facets of the kept fit, ascending.
  const Seeds& GetBrushedTriangles() const { return m_brushed; }
  const Seeds& GetSelectedMeshIndexVec() const { return m_seeds; }
  void SetSelectedMeshIndexVec(Seeds seeds) { m_seeds = std::move(seeds); }
  /// In the space of the node.
  const BBox& GetBoundingBox() const { return m_box; }
  EGeomType GetGeomType() const { return m_geomType; }
  void SetGeomType(EGeomType type) { m_geomType = type; }
  double GetTol() const { return m_tolerance; }
  /// The kept fit; null when none was made.
  const OQxMeshFittingData* GetFittingData() const { return m_fitting.get(); }
  /// The box of the whole mesh body, in the space of the node; empty without node or body.
  BBox GetBodyBBox() const;

  /// Whether `other` selects the whole part that the mesh body lies in.
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }

  /// Each fits anew; null when the facets make no such entity. A pick made with mesh data first takes over how the
  /// data was picked, and keeps that fit. A pick made with a curve has the edge on it.
  virtual OQxFACE Face() const;
  virtual OQxEDGE Edge() const;
  virtual OQxVERTEX Vertex() const;
  virtual OQxENTITY GetEntity() const = 0;
  /// The facets of a face fitted anew; `facets` is left as it is when none fits.
  void Facets(Seeds& facets) const;

  /// The mesh data it was made with; else the facets of the kept fit, with the seeds, point and tolerance of the pick
  /// when there is a fit.
  void GetFaceMeshData(OQxMeshData& data) const;
  /// Three corners for each facet of the mesh data it was made with, or of the kept fit, in the space of the node.
  /// Corners that the mesh lacks are passed over.
  void DrawMeshEntity(std::vector<OgmPoint3d>& corners) const;

  /// The copies it was made with, which the picks derived from it are made with in turn; null without one.
  const OgmCurve3d* GetCurve() const { return m_curve.get(); }
  const OQxMeshData* GetMeshData() const { return m_mesh.get(); }

  /// Both made with equal mesh data, or both without.
  bool IsSameMeshData(const KQxMeshBodyNodeSelection& other) const;
  /// In the same part, with the same fitted face.
  bool IsSameMeshFace(const KQxMeshBodyNodeSelection& other) const;

 protected:
  /// Fits at once, with the tolerance.
  KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  /// Does not fit; the tolerance is the default one.
  KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint, const BBox& box);
  KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, const GJxScenePath& path, const OgmPoint3d& pickPoint,
                           const BBox& box);
  /// Keeps a copy of the curve.
  KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmCurve3d& curve, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint, const BBox& box);
  /// Keeps a copy of the mesh data; it is fitted at the first `Face`.
  KQxMeshBodyNodeSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint, const BBox& box);
  ~KQxMeshBodyNodeSelection() override;

  /// The node, path, seeds, pick point and tolerance of a stored mesh target; nothing when that is gone.
  struct Resolved {
    ZObRef<GJxMeshBodyNode> node;
    GJxScenePath path;
    const WNxMeshNZxObject* object;
  };
  static std::optional<Resolved> Resolve(const NZxPathedObject& target);
  /// `OnTarget` under the code of the entity.
  NZxPathedObject MakeMeshTarget(NZx::ObjectTypeEnum type) const;

  /// Same node, and equal kept fits.
  bool IsSameFit(const KQxMeshBodyNodeSelection& other) const;
  /// The loops of the kept fit when the render styles draw edges only, in front; else the facets of the fit.
  void DrawFaceOutline(GJxGraphicsContext& context) const;
  void SetBoundingBox(const BBox& box) { m_box = box; }

 private:
  OQxENTITY Fit(OQxMeshFittingData::EKind kind) const;
  /// For a pick made with mesh data and not fitted yet: the seeds, point and tolerance of the data, and their fit.
  void TakeOverMeshPick() const;

  ZObRef<GJxMeshBodyNode> m_node;
  // These five are taken over from the mesh data, when there is some, at the first `Face`.
  mutable Seeds m_brushed;
  mutable Seeds m_seeds;
  BBox m_box;
  EGeomType m_geomType = EGeomType::kUnknown;
  mutable double m_tolerance;
  mutable std::unique_ptr<OQxMeshFittingData> m_fitting;
  std::unique_ptr<OQxMeshData> m_mesh;
  std::unique_ptr<OgmCurve3d> m_curve;
};

/// The base of the picks of a face fitted to a mesh, which keep the face's normal, axis or centre.
class KQxMeshFaceSelectionBase : public KQxMeshBodyNodeSelection {
  ZPX_SELECTION(KQxMeshBodyNodeSelection, 603, kMeshFaceSelectionBaseName);

 public:
  OQxEDGE Edge() const override { return {}; }
  OQxVERTEX Vertex() const override { return {}; }
  OQxENTITY GetEntity() const override { return Face(); }

  /// Each copies the value out and tells whether there is one.
  bool GetNormal(OgmVector3d& normal) const;
  bool GetCenter(OgmPoint3d& center) const;
  bool GetAxis(OgmPoint3d& point, OgmVector3d& direction) const;
  void SetNormal(const OgmVector3d& normal);
  void SetCenter(const OgmPoint3d& center);
  void SetAxis(const OgmPoint3d& point, const OgmVector3d& direction);
  bool IsPlanarFace() const { return m_hasNormal; }

  const OgmPoint3d& GetPickRayPt() const { return m_rayPoint; }
  const OgmVector3d& GetPickRayDir() const { return m_rayDirection; }

  /// The surface of the fitted face, in the space of the node; null for a pick made with mesh data.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;

  EClass Classify() const override { return EClass::kSurface; }
  BBox BoundingBox() const override { return GetBoundingBox().Transformed(NetXform()); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  KQxMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint, double tolerance, const OgmPoint3d& rayPoint,
                           const OgmVector3d& rayDirection, const BBox& box);
  /// With the mesh data and what was found of its face when it was picked: a plane's normal and point, an axis, or a
  /// centre, by the type. The data is fitted at the first `Face`.
  KQxMeshFaceSelectionBase(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const GJxScenePath& path,
                           const OgmPoint3d& pickPoint, const OgmPoint3d& rayPoint, const OgmVector3d& rayDirection,
                           const BBox& box, const OgmVector3d& direction, const OgmPoint3d& point, EGeomType type);

  /// Classifies the fitted face, and keeps its normal, axis or centre.
  void InitFaceType();
  /// Same node, same fit, and equal mesh data.
  bool IsSameFace(const KQxMeshFaceSelectionBase& other) const { return IsSameFit(other) && IsSameMeshData(other); }
  /// The types of a face of the fitted kind; another kind leaves the sub type and geometry as they were.
  void StoreFaceTypes();

 private:
  OgmPoint3d m_rayPoint;
  OgmVector3d m_rayDirection;
  OgmVector3d m_direction;
  OgmPoint3d m_center;
  bool m_hasNormal = false;
  bool m_hasCenter = false;
  bool m_hasAxis = false;
};

/// A face fitted around the picked facets of a mesh body.
class KQxMeshFaceSelection : public KQxMeshFaceSelectionBase {
  ZPX_SELECTION(KQxMeshFaceSelectionBase, 602, kMeshFaceSelectionName);

 public:
  KQxMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                       const OgmPoint3d& pickPoint, double tolerance, const OgmPoint3d& rayPoint,
                       const OgmVector3d& rayDirection, const BBox& box);
  /// The face of the picked mesh data, fitted at the first `Face`; `surface`, which may be null, is the one found for
  /// it when the data was picked, and gives its kind and its normal, axis or centre.
  KQxMeshFaceSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh, const OgmSurface* surface,
                       const GJxScenePath& path, const OgmPoint3d& pickPoint, const OgmPoint3d& rayPoint,
                       const OgmVector3d& rayDirection, const BBox& box);

  /// Null when the target's mesh body or its node is gone.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override;
  OQxBODY MakeBody() const override;
  /// The kept surface, when it was made with one.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  std::unique_ptr<OgmSurface> AllocOgmSurface() const;
  /// Where the pick ray meets the fitted face, in the space of the node; false, with the origin, when it misses.
  bool PrecisePoint(OgmPoint3d& point) const;

 private:
  /// The normal, axis or centre of a plane, cylinder, cone or sphere, which is then kept.
  void TakeSurface(const OgmSurface& surface);

  OgmShared<OgmSurface> m_surface;
};

/// The base of the picks of an edge fitted to a mesh, or of a curve found on one.
class KQxMeshEdgeSelectionBase : public KQxMeshBodyNodeSelection {
  ZPX_SELECTION(KQxMeshBodyNodeSelection, 599, kMeshEdgeSelectionName);

 public:
  OQxFACE Face() const override { return {}; }
  OQxVERTEX Vertex() const override { return {}; }
  OQxENTITY GetEntity() const override { return Edge(); }

  /// A copy of the curve it was made with, else the curve of the fitted edge; null without either.
  std::unique_ptr<OgmCurve3d> MakeCurve() const;
  /// Both without curves, or both with equal ones.
  bool IsSameCurve(const KQxMeshEdgeSelectionBase* other) const;
  /// Same node, same fit and curve, and boxes equal within the modeller's resolution, an empty box counting as the
  /// origin.
  bool IsSameEdge(const KQxMeshEdgeSelectionBase& other) const;

  EClass Classify() const override { return EClass::kCurve; }
  BBox BoundingBox() const override { return GetBoundingBox().Transformed(NetXform()); }

 protected:
  using KQxMeshBodyNodeSelection::KQxMeshBodyNodeSelection;

  /// Classifies the edge as a line, circle, ellipse or other curve; without an edge the type is left as it is.
  void InitEdgeType();
  /// The types of a curve of the fitted kind, a circle's sub type being `circle`; another kind leaves the sub type and
  /// geometry as they were.
  void StoreEdgeTypes(ECurveSubType circle);
};

/// The base of the picks of a vertex fitted to a mesh, or of a point on one.
class KQxMeshVertexSelectionBase : public KQxMeshBodyNodeSelection {
  ZPX_SELECTION(KQxMeshBodyNodeSelection, 609, kMeshVertexSelectionName);

 public:
  OQxFACE Face() const override { return {}; }
  OQxEDGE Edge() const override { return {}; }
  OQxENTITY GetEntity() const override { return Vertex(); }

  EClass Classify() const override { return EClass::kPoint; }
  BBox BoundingBox() const override { return GetBoundingBox().Transformed(NetXform()); }

 protected:
  using KQxMeshBodyNodeSelection::KQxMeshBodyNodeSelection;
};

/// A vertex of a mesh body, or a point on one.
class KQxMeshVertexSelection : public KQxMeshVertexSelectionBase {
  ZPX_SELECTION(KQxMeshVertexSelectionBase, 608, kMeshVertexSelectionName);

 public:
  /// Fits the vertex around the seeds.
  KQxMeshVertexSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint, double tolerance, const BBox& box);
  /// At a point, without fitting.
  KQxMeshVertexSelection(const ZObRef<GJxMeshBodyNode>& node, const OgmPoint3d& point, const GJxScenePath& path,
                         const BBox& box);

  NZxPathedObject OnTarget() const override;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  bool IsEqual(const ZPxSelection& other) const override;
  /// Without seeds, the point it was made at; with them, the fitted vertex, or the origin when none is found.
  OgmPoint3d MakePoint(KQxSpace space) const override;
  /// The same point, in the space of the node; null when the seeds give no vertex.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  /// A small ball at that point, placed where the selection lies.
  OQxBODY MakeBody() const override { return MakePointBody(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void SetMarkerStyle(GJxMarkerStyle::EMarkerStyle style) { m_markerStyle = style; }

 private:
  GJxMarkerStyle::EMarkerStyle m_markerStyle = GJxMarkerStyle::kLargeDot;
};
