/*
 * Draws the faces and edges of bodies from tessellations that are made on demand and kept. The
 * body list sorts its items into a list of faces and one of edges, both made at first need, and a
 * map leads from an entity back to its item. Normal drawing goes through the two lists with their
 * attributes, while highlights call the items directly. An item never renews its facets or box, so
 * a changed entity needs a new item, which adding it again provides.
 */
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"

#include "host/Database/ZObDefine.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(GJxBodyDLEntity);
ZOB_DEFINE_TRANSIENT(GJxBodyDisplayList);

GJxBodyDLEntityEnums::EGeomType GJxBodyDLEntity::GetGeomType() const { return oqx::get_geometry_type(m_entity); }

std::optional<std::pair<OgmPoint3d, OgmPoint3d>> GJxBodyDLEntity::GetEdgeVertices() const {
  const OQxEDGE edge(m_entity);
  if (!edge) return std::nullopt;
  return std::pair(oqx::edge_start_position(edge), oqx::edge_end_position(edge));
}

std::optional<OgmLineSeg3d> GJxBodyDLEntity::MakeLine() const {
  if (!oqx::is_LinearEdge(m_entity)) return std::nullopt;
  // The test above lets only linear edges through, so the vertices are there to be unpacked.
  return std::make_from_tuple<OgmLineSeg3d>(*GetEdgeVertices());
}

std::optional<OgmCircArc3d> GJxBodyDLEntity::MakeCircle() const {
  // The cast gives null for a curve that is not a circular arc, and the result is then empty.
  const auto arc = OgmCast<OgmCircArc3d>(oqx::make_curve3d(OQxEDGE(m_entity)));
  return arc ? std::optional(*arc) : std::nullopt;
}

std::optional<OgmPoint3d> GJxBodyDLEntity::GetCircleCenter() const {
  const auto arc = MakeCircle();
  return arc ? std::optional(arc->center()) : std::nullopt;
}

std::optional<bool> GJxBodyDLEntity::IsFullCircle() const {
  // There are three answers: empty for anything but a circular edge, false for an open arc, true
  // for a closed one.
  return oqx::is_CircularEdge(m_entity) ? std::optional(oqx::is_ClosedCurveEdge(OQxEDGE(m_entity))) : std::nullopt;
}

std::optional<OgmPoint3d> GJxBodyDLEntity::GetSphereCenter() const {
  const auto sphere = oqx::get_def_sphere(OQxFACE(m_entity));
  return sphere ? std::optional(sphere->center) : std::nullopt;
}

std::optional<OgmPoint3d> GJxBodyDLEntity::GetAPoint() const {
  const auto& [points, normals, indices] = GetFacets();
  if (indices.empty()) return std::nullopt;
  const OgmPoint3d& first = points[indices[0]];
  // This is the centroid of the first triangle, which lies within it and not on its border.
  // Corners (0,0,0), (3,0,0) and (0,3,0) give (1,1,0). An edge has no indices and has returned
  // above.
  return first + ((points[indices[1]] - first) + (points[indices[2]] - first)) / 3;
}

const oqx::OQxFacets& GJxBodyDLEntity::GetFacets() const {
  // Tessellates once and keeps the result, so the returned reference stays good as long as the
  // item. An edge fills in the points alone.
  if (!m_facets) {
    const double tolerance = oqx::get_display_tolerance(m_entity);
    m_facets = oqx::is_FACE(m_entity) ? oqx::tessellate_face(OQxFACE(m_entity), tolerance)
                                      : oqx::OQxFacets{oqx::tessellate_edge(OQxEDGE(m_entity), tolerance)};
  }
  return *m_facets;
}

void GJxBodyDLEntity::DrawSilhouettes(HWxDrawTarget& target) const {
  // All of a flat face turns towards the viewer or away at once, so no such line can cross it.
  if (oqx::is_PlanarFace(m_entity)) return;
  const oqx::OQxFacets& facets = GetFacets();
  const HWxWorldCamera& camera = target.GetDirectCamera();
  // The camera is brought into model space once, which saves transforming each point and normal.
  const OgmMatrix3d toModel = target.GetModelingMatrix().inverse();
  const OgmPoint3d eye = toModel * camera.GetPosition();
  const OgmVector3d sight = toModel * camera.GetViewDirection();
  // Negative when the normal points against the line of sight, that is, towards the viewer. In
  // perspective that line differs from point to point; otherwise one direction serves for all.
  const auto facing = [&](uint32_t i) {
    return facets.normals[i].dotProduct(camera.IsPerspective() ? facets.points[i] - eye : sight);
  };

  // In each triangle, the sides between a corner that faces the viewer and one that does not: none or two.
  std::vector<OgmPoint3d> ends;
  for (size_t corner = 0; corner < facets.indices.size(); ++corner) {
    // The third corner of a triangle joins back to its first: corner 4 leads to 5, but 5 leads to
    // 3.
    const uint32_t from = facets.indices[corner], to = facets.indices[corner % 3 == 2 ? corner - 2 : corner + 1];
    const double a = facing(from), b = facing(to);
    // The crossing is where the value, taken as linear along the side, reaches zero. With a = -1
    // and b = 3 it lies 1/4 of the way from `from` to `to`. The divisor cannot be zero, as the two
    // values lie on different sides of the test. Since a triangle adds none or two points, they
    // pair up as lines.
    if ((a < 0) != (b < 0))
      ends.push_back(facets.points[from] + (facets.points[to] - facets.points[from]) * (a / (a - b)));
  }
  if (!ends.empty()) target.DrawLines(ends);
}

BBox GJxBodyDLEntity::BoundingBox() const {
  if (!m_box) m_box = oqx::get_entity_box(m_entity);
  return *m_box;
}

void GJxBodyDLEntity::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  // The box is tested before the facets are asked for, so an entity out of view is not tessellated
  // just to be skipped.
  if (!target.MayShow(BoundingBox())) return;
  const oqx::OQxFacets& facets = GetFacets();
  if (oqx::is_EDGE(m_entity)) {
    target.DrawLineStrip(facets.points);
  } else if (!facets.indices.empty()) {
    target.DrawTriMesh(facets.points, facets.indices, facets.normals);
  }
}

ZObRef<GJxDisplayListItem> GJxBodyDLEntity::CopyGeometry(ZObSegment& segment) const {
  // The copy starts without facets or box and makes its own when they are needed.
  return ZObNew<GJxBodyDLEntity>(segment, m_entity);
}

GJxDisplayList& GJxBodyDisplayList::SubList(ZObRef<GJxDisplayList>& list) {
  if (!list) list = AddNew<GJxDisplayList>();
  return *list;
}

void GJxBodyDisplayList::ClearAll() {
  RemoveAll();
  // The map must be emptied along with the lists, or it would keep entries for the items just
  // removed.
  m_entities.clear();
}

GJxBodyDLEntity& GJxBodyDisplayList::AddEntity(GJxDisplayList& list, const OQxENTITY& entity,
                                               SmartPtr<GJxModelProxy> proxy) {
  // This is a reference to the map's entry, so the assignment below also updates the map. Adding
  // an entity again replaces its item, and with it the proxy and the kept facets.
  ZObRef<GJxBodyDLEntity>& item = m_entities[entity];
  list.Remove(item);
  item = list.AddNew<GJxBodyDLEntity>(entity);
  item->SetModelProxy(std::move(proxy));
  return *item;
}

GJxBodyDLEntity& GJxBodyDisplayList::AddFace(const OQxFACE& face, SmartPtr<GJxModelProxy> proxy) {
  return AddEntity(Faces(), face, std::move(proxy));
}

GJxBodyDLEntity& GJxBodyDisplayList::AddEdge(const OQxEDGE& edge, SmartPtr<GJxModelProxy> proxy) {
  return AddEntity(Edges(), edge, std::move(proxy));
}

void GJxBodyDisplayList::AddBody(const OQxBODY& body) {
  for (const OQxFACE& face : oqx::get_all_faces(body)) AddFace(face);
  for (const OQxEDGE& edge : oqx::get_all_edges(body)) AddEdge(edge);
}

ZObRef<GJxBodyDLEntity> GJxBodyDisplayList::GetEntityItem(const OQxDualCurrency& entity) const {
  // An active entity is found directly in the map. A passive one has to be compared with the items
  // one by one, in the list of faces or, for any other type, in that of edges.
  if (entity.IsActive()) {
    const auto found = m_entities.find(entity.Entity());
    return found == m_entities.end() ? nullptr : found->second;
  }
  const ZObRef<GJxDisplayList>& list = entity.Type() == OQxEntityType::kFace ? m_faces : m_edges;
  if (!list) return nullptr;
  for (const auto& item : list->GetItemsOfKind<GJxBodyDLEntity>()) {
    if (OQxDualCurrency(item->GetEntity()) == entity) return item;
  }
  return nullptr;
}

void GJxBodyDisplayList::SetFaceMaterial(const HWxMaterial& material, int32_t priority) {
  // The earlier material is taken away first, so that repeated calls do not pile up attributes.
  Faces().Attributes().Remove(GJxColorMaterialPrimAttr::kType);
  Faces().Attributes().PushNew<GJxColorMaterialPrimAttr>(material, priority);
}

void GJxBodyDisplayList::SetEdgeColor(const HWxColor& color, int32_t priority) {
  // A colour uses the same attribute type as a material, so it replaces either.
  Edges().Attributes().Remove(GJxColorMaterialPrimAttr::kType);
  Edges().Attributes().PushNew<GJxColorMaterialPrimAttr>(color, priority);
}

void GJxBodyDisplayList::DrawBare(const OQxDualCurrency& entity, GJxGraphicsContext& graphics) const {
  // Calls `OnDraw` of the item itself, which passes by the attributes of the list that holds it.
  if (const auto item = GetEntityItem(entity)) item->OnDraw(graphics, graphics.GetPrimAttrCtx());
}

void GJxBodyDisplayList::DrawBare(const ZObRef<GJxDisplayList>& list, GJxGraphicsContext& graphics) {
  if (!list) return;
  for (const auto& item : list->GetItemsOfKind<GJxBodyDLEntity>()) item->OnDraw(graphics, graphics.GetPrimAttrCtx());
}

void GJxBodyDisplayList::DrawSilhouettes(const OQxDualCurrency& face, GJxGraphicsContext& graphics) const {
  if (const auto item = GetEntityItem(face)) item->DrawSilhouettes(graphics.GetDrawTarget());
}

void GJxBodyDisplayList::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  if (!GetTransform() && !target.MayShow(BoundingBox())) return;
  const HWxStateScope scope(target);
  const bool ignoresColors = graphics.IsRenderStyleOn(GJxRenderStyle::kIgnoreColors);
  const auto draw = [&](const ZObRef<GJxDisplayList>& list) {
    // The lists' attributes could set colours, so they are left out and the items are drawn in the
    // colour that the target has.
    if (ignoresColors) return DrawBare(list, graphics);
    if (list) list->Draw(graphics, attributes);
  };

  if (graphics.IsRenderStyleOn(GJxRenderStyle::kFaces)) {
    // The faces are drawn first and offset in depth, so that they do not hide the edges that lie
    // on them.
    target.SetDepthOffset(1, 1);
    draw(m_faces);
  }
  // Set after the faces, so that it does not colour them. It is the default for edges whose
  // attributes give no other.
  if (!ignoresColors) target.SetColor(CurrentColorScheme().GetEdgeColor());
  if (graphics.IsRenderStyleOn(GJxRenderStyle::kEdges)) draw(m_edges);
  // Needs the items of the faces but not the style for faces, so silhouettes can be drawn without
  // them.
  if (m_faces && graphics.IsRenderStyleOn(GJxRenderStyle::kSilhouettes)) {
    for (const auto& face : m_faces->GetItemsOfKind<GJxBodyDLEntity>()) face->DrawSilhouettes(target);
  }
}
