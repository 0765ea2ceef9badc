#pragma once

#include "host/Graphics/HWxLineStyle.h"
#include "host/Graphics/HWxPrimitive.h"
#include "host/Modeler/PXxTopology.h"
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"
#include "src/Scene/Selections/TSplines/KQxTSSelectionMessages.h"

class GJxTSBodyDLEntity;
class GJxTSBodyDLNode;

/// The marker of points on a T-spline body, in the host's own range beyond the default symbols.
inline constexpr int32_t kTSPointMarker = 16;

/// The base of the picks of a face, an edge or a vertex of a T-spline body. It holds the picked entity, and others
/// that mirror it under the body's symmetry, which are drawn with it in the symmetry colour.
class KQxTSBodyNodeSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 638, kBodyNodeSelectionName);

 public:
  const ZObRef<GJxTSBodyDLNode>& GetBodyNode() const { return m_node; }
  void SetBodyNode(const ZObRef<GJxTSBodyDLNode>& node) { m_node = node; }
  /// The item of the entity; null without a node.
  const GJxTSBodyDLEntity* GetDLEntity() const;
  /// Of the item; not classified without a node or an item.
  OQxGeometryType GetGeomType() const;
  const PXxENTITY& GetEntity() const { return m_entity; }
  /// These are null for an entity of another kind.
  virtual PXxFACE Face() const { return PXxFACE(m_entity); }
  virtual PXxEDGE Edge() const { return PXxEDGE(m_entity); }
  virtual PXxVERTEX Vertex() const { return PXxVERTEX(m_entity); }
  /// Null without a node.
  const PXxBODY* GetBody() const;
  /// In the space of the body.
  const BBox& GetBoundingBox() const { return m_box; }
  void SetBoundingBox(const BBox& box) { m_box = box; }
  /// Replaces the mirrored entities.
  void SetEntities(const std::vector<PXxENTITY>& entities) { m_mirrored = entities; }

  bool IsComponentOf(const ZPxSelection& other) const override;
  BBox BoundingBox() const override { return m_box.Transformed(NetXform()); }

 protected:
  /// Without an item, the entity is null.
  KQxTSBodyNodeSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item, const GJxScenePath& path,
                         const OgmPoint3d& point, const BBox& box);

  bool IsSameTSFace(const KQxTSBodyNodeSelection& other) const;
  bool IsSameTSEdge(const KQxTSBodyNodeSelection& other) const;
  bool IsSameTSVertex(const KQxTSBodyNodeSelection& other) const;

  /// Each leaves the target as it found it.
  void DrawEntities(GJxGraphicsContext& context) const;
  void DrawVertexHighlight(const PXxVERTEX& vertex, GJxGraphicsContext& context, int32_t markerStyle) const;
  void DrawEdgeHighlight(const PXxEDGE& edge, GJxGraphicsContext& context, bool symmetry, bool drawEdge,
                         bool drawMarker, int32_t markerStyle) const;
  void DrawFaceHighlight(const PXxFACE& face, GJxGraphicsContext& context, bool symmetry, bool noEdges, bool drawMarker,
                         int32_t markerStyle) const;
  /// Whether the document places vertices on the smooth surface; not without the T-spline service.
  bool ShowsSmoothSurface() const;

 private:
  /// The colour of a highlighted edge by its kind, when the view asks for one.
  std::optional<HWxColor> EdgeColor(const PXxEDGE& edge, const GJxGraphicsContext& context, bool symmetry) const;

  ZObRef<GJxTSBodyDLNode> m_node;
  PXxENTITY m_entity;
  BBox m_box;
  std::vector<PXxENTITY> m_mirrored;
};

class KQxTSFaceSelectionBase : public KQxTSBodyNodeSelection {
  ZPX_SELECTION(KQxTSBodyNodeSelection, 644, kTSFaceSelectionName);

 public:
  const OgmPoint3d& GetFacePoint() const { return m_facePoint; }
  const OgmVector3d& GetFaceNormal() const { return m_faceNormal; }
  EClass Classify() const override { return EClass::kSurface; }
  PXxEDGE Edge() const override { return {}; }
  PXxVERTEX Vertex() const override { return {}; }

 protected:
  /// An empty box becomes that of the item.
  KQxTSFaceSelectionBase(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item, const GJxScenePath& path,
                         const OgmPoint3d& point, const BBox& box, const OgmPoint3d& facePoint,
                         const OgmVector3d& faceNormal);

 private:
  OgmPoint3d m_facePoint;
  OgmVector3d m_faceNormal;
};

class KQxTSFaceSelection : public KQxTSFaceSelectionBase {
  ZPX_SELECTION(KQxTSFaceSelectionBase, 643, kTSFaceSelectionName);

 public:
  KQxTSFaceSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item, const GJxScenePath& path,
                     const OgmPoint3d& point, const BBox& box, const OgmPoint3d& facePoint,
                     const OgmVector3d& faceNormal);

  /// Draws the face as it is, without its edges.
  void SetDrawFace(bool draw) { m_drawFace = draw; }
  /// Also shows the marker, which then takes part in equality.
  void SetMarkerStyle(int32_t style) {
    m_markerStyle = style;
    m_showMarker = true;
  }
  /// The same face of the same component; with markers, also at the same point.
  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  bool m_drawFace = false;
  bool m_showMarker = false;
  int32_t m_markerStyle = GJxMarkerStyle::kFilledSquare;
};

class KQxTSEdgeSelectionBase : public KQxTSBodyNodeSelection {
  ZPX_SELECTION(KQxTSBodyNodeSelection, 642, kTSEdgeSelectionName);

 public:
  EClass Classify() const override { return EClass::kCurve; }
  PXxFACE Face() const override { return {}; }
  PXxVERTEX Vertex() const override { return {}; }

 protected:
  using KQxTSBodyNodeSelection::KQxTSBodyNodeSelection;
};

class KQxTSEdgeSelection : public KQxTSEdgeSelectionBase {
  ZPX_SELECTION(KQxTSEdgeSelectionBase, 641, kTSEdgeSelectionName);

 public:
  /// An empty box becomes that of the item.
  KQxTSEdgeSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item, const GJxScenePath& path,
                     const OgmPoint3d& point, const BBox& box);

  /// The same edge of the same component.
  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The point at which an edge was picked.
class KQxTSEdgePointSelection : public KQxTSEdgeSelection {
  ZPX_SELECTION(KQxTSEdgeSelection, 640, kTSEdgePointSelectionName);

 public:
  KQxTSEdgePointSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item, const GJxScenePath& path,
                          const OgmPoint3d& point, const BBox& box)
      : KQxTSEdgeSelection(node, item, path, point, box) {}

  void SetShowEdge(bool show) { m_showEdge = show; }
  void SetMarkerStyle(int32_t style) { m_markerStyle = style; }
  EClass Classify() const override { return EClass::kCurve; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  int32_t m_markerStyle = kTSPointMarker;
  bool m_showEdge = true;
};

class KQxTSVertexSelectionBase : public KQxTSBodyNodeSelection {
  ZPX_SELECTION(KQxTSBodyNodeSelection, 646, kTSVertexSelectionName);

 public:
  EClass Classify() const override { return EClass::kPoint; }
  PXxFACE Face() const override { return {}; }
  PXxEDGE Edge() const override { return {}; }

 protected:
  using KQxTSBodyNodeSelection::KQxTSBodyNodeSelection;
};

class KQxTSVertexSelection : public KQxTSVertexSelectionBase {
  ZPX_SELECTION(KQxTSVertexSelectionBase, 645, kTSVertexSelectionName);

 public:
  KQxTSVertexSelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxTSBodyDLEntity* item, const GJxScenePath& path,
                       const OgmPoint3d& point, const BBox& box);

  /// The same vertex of the same component.
  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override { StoreTypes(EMainType::kPoint, ECurveSubType::kVertex, GeomEnum::kPoint3); }
  /// Where the document places the vertex.
  OgmPoint3d MakePoint(KQxSpace space) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  int32_t m_markerStyle = kTSPointMarker;
};

/// A whole T-spline body.
class KQxTSBodySelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 639, kTSBodySelectionName);

 public:
  KQxTSBodySelection(const ZObRef<GJxTSBodyDLNode>& node, const GJxScenePath& path, const OgmPoint3d& point);

  const ZObRef<GJxTSBodyDLNode>& BodyNode() const { return m_node; }
  /// Null without a node.
  const PXxBODY* Body() const;
  /// The same body in the same document.
  bool IsEqual(const ZPxSelection& other) const override;
  /// Empty without a node.
  BBox BoundingBox() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  HWxLineStyle m_lineStyle;
  ZObRef<GJxTSBodyDLNode> m_node;
};
