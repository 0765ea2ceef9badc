#pragma once

#include <map>

#include "host/Modeler/PXxTopology.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"

/// The item of one vertex, edge or face of a T-spline body.
class GJxTSBodyDLEntity : public GJxDisplayListItem {
  ZOB_CLASS(GJxTSBodyDLEntity, GJxDisplayListItem);

 public:
  GJxTSBodyDLEntity(const PXxENTITY& entity, GJxBodyDLEntityEnums::EGeomType geomType)
      : m_entity(entity), m_geomType(geomType) {}

  const PXxENTITY& GetEntity() const { return m_entity; }
  /// The kind of the entity's geometry; not classified for a vertex.
  GJxBodyDLEntityEnums::EGeomType GetGeomType() const { return m_geomType; }
  /// Whether a round edge closes on itself; false for anything else. `full` takes the answer too.
  bool IsFullCircle(bool& full) const;

  BBox BoundingBox() const override;

 private:
  friend class GJxTSBodyDisplayList;

  /// On the smooth surface: a vertex as a marker, an edge as its curve, a face as a fan of its corners.
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;

  PXxENTITY m_entity;
  GJxBodyDLEntityEnums::EGeomType m_geomType;
};

/// The display list of a T-spline body: an item for each face, edge and vertex of its cage.
class GJxTSBodyDisplayList : public GJxDisplayList {
  ZOB_CLASS(GJxTSBodyDisplayList, GJxDisplayList);

 public:
  GJxTSBodyDisplayList() = default;

  const PXxBODY& GetBody() const { return m_body; }
  /// Replaces the items by those of the body.
  void SetBody(const PXxBODY& body);
  /// Null for an entity that the list has no item of.
  ZObRef<GJxTSBodyDLEntity> GetEntityItem(const PXxENTITY& entity) const;

  // For highlights. These draw in the state that the target has, and nothing for an entity that has no item.
  void DrawEdge(const PXxEDGE& edge, GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const;
  void DrawFace(const PXxFACE& face, GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const;
  void DrawEdges(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const;
  /// A cage is drawn with flat faces, which turn away from the viewer only at their edges: there is nothing more to
  /// draw than those.
  void DrawSilhouettes(const PXxFACE&, GJxGraphicsContext&, GJxPrimAttrCtx&) const {}

 private:
  void DrawEntity(const PXxENTITY& entity, GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const;

  PXxBODY m_body;
  std::map<std::pair<int32_t, uint32_t>, ZObRef<GJxTSBodyDLEntity>> m_items;
};
