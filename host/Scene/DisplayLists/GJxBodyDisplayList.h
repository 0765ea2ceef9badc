#pragma once

#include <unordered_map>

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Modeler/OQxDualCurrency.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"

class HWxMaterial;
struct HWxColor;

namespace GJxBodyDLEntityEnums {
using EGeomType = OQxGeometryType;
}

/// The display item of a face or an edge. It is tessellated when it is first drawn.
class GJxBodyDLEntity : public GJxDisplayListItem {
  ZOB_CLASS(GJxBodyDLEntity, GJxDisplayListItem);

 public:
  enum ESpecialHandler : uint8_t { kWeldFace = 1, kDecalFace = 2 };

  explicit GJxBodyDLEntity(const OQxENTITY& entity) : m_entity(entity) {}

  const OQxENTITY& GetEntity() const { return m_entity; }
  GJxBodyDLEntityEnums::EGeomType GetGeomType() const;
  uint8_t GetSpecialHandlers() const { return m_handlers; }
  void SetSpecialHandlers(uint8_t handlers) { m_handlers = handlers; }

  /// Each of these gives nothing for an entity of another kind.
  std::optional<std::pair<OgmPoint3d, OgmPoint3d>> GetEdgeVertices() const;
  std::optional<OgmLineSeg3d> MakeLine() const;
  std::optional<OgmCircArc3d> MakeCircle() const;
  std::optional<OgmPoint3d> GetCircleCenter() const;
  std::optional<bool> IsFullCircle() const;
  std::optional<OgmPoint3d> GetSphereCenter() const;
  /// A point of the facets of a face.
  std::optional<OgmPoint3d> GetAPoint() const;

  /// The triangles of a face. For an edge, only the points of its polyline.
  const oqx::OQxFacets& GetFacets() const;
  /// Draws the lines along which a curved face turns away from the viewer.
  void DrawSilhouettes(HWxDrawTarget& target) const;

  BBox BoundingBox() const override;

 private:
  friend class GJxBodyDisplayList;

  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;

  OQxENTITY m_entity;
  uint8_t m_handlers = 0;
  mutable std::optional<oqx::OQxFacets> m_facets;
  mutable std::optional<BBox> m_box;
};

/// The display list of bodies: a list of faces and one of edges, drawn as the render styles ask.
class GJxBodyDisplayList : public GJxDisplayList {
  ZOB_CLASS(GJxBodyDisplayList, GJxDisplayList);

 public:
  GJxBodyDisplayList() = default;

  /// Their attributes hold for all faces, or all edges.
  GJxDisplayList& Faces() { return SubList(m_faces); }
  GJxDisplayList& Edges() { return SubList(m_edges); }
  /// Removes all entities, and the attributes of both lists.
  void ClearAll();

  GJxBodyDLEntity& AddFace(const OQxFACE& face, SmartPtr<GJxModelProxy> proxy = {});
  GJxBodyDLEntity& AddEdge(const OQxEDGE& edge, SmartPtr<GJxModelProxy> proxy = {});
  /// Adds all faces and edges, without proxies.
  void AddBody(const OQxBODY& body);
  /// A passive entity is found by its identifier. Null when the list has none for it.
  ZObRef<GJxBodyDLEntity> GetEntityItem(const OQxDualCurrency& entity) const;

  void SetFaceMaterial(const HWxMaterial& material, int32_t priority);
  void SetEdgeColor(const HWxColor& color, int32_t priority);
  BBox GetBoundingBox() const { return BoundingBox(); }

  /// For highlights. These draw in the state that the target has, whatever the render styles and the attributes of
  /// the entities, and draw nothing for an entity that is not in the list.
  void DrawFaces(GJxGraphicsContext& graphics) const { DrawBare(m_faces, graphics); }
  void DrawEdges(GJxGraphicsContext& graphics) const { DrawBare(m_edges, graphics); }
  void DrawFace(const OQxDualCurrency& face, GJxGraphicsContext& graphics) const { DrawBare(face, graphics); }
  void DrawEdge(const OQxDualCurrency& edge, GJxGraphicsContext& graphics) const { DrawBare(edge, graphics); }
  void DrawSilhouettes(const OQxDualCurrency& face, GJxGraphicsContext& graphics) const;

  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) override;

 private:
  GJxDisplayList& SubList(ZObRef<GJxDisplayList>& list);
  GJxBodyDLEntity& AddEntity(GJxDisplayList& list, const OQxENTITY& entity, SmartPtr<GJxModelProxy> proxy);
  void DrawBare(const OQxDualCurrency& entity, GJxGraphicsContext& graphics) const;
  static void DrawBare(const ZObRef<GJxDisplayList>& list, GJxGraphicsContext& graphics);

  ZObRef<GJxDisplayList> m_faces;
  ZObRef<GJxDisplayList> m_edges;
  std::unordered_map<OQxENTITY, ZObRef<GJxBodyDLEntity>> m_entities;
};
