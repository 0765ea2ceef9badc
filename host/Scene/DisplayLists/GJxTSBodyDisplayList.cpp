/*
 * Builds a display item for each face, edge and vertex of a body and draws single entities on
 * request. SetBody classifies an entity from its geometry and puts its item both in the list and
 * in a map keyed by entity type and index. The draw methods find the item through that map and
 * hand over to its OnDraw. Items store no points: bounds and drawing both derive them from the
 * entity with the same helpers, so the two stay in step.
 */
#include "host/Scene/DisplayLists/GJxTSBodyDisplayList.h"

#include "host/Database/ZObDefine.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(GJxTSBodyDLEntity);
ZOB_DEFINE_TRANSIENT(GJxTSBodyDisplayList);

namespace {

using EGeomType = GJxBodyDLEntityEnums::EGeomType;

/// Enough points along a curved edge that it looks smooth.
constexpr int kEdgeSamples = 24;

std::vector<OgmPoint3d> PointsAlong(const PXxEDGE& edge) {
  const auto curve = edge.GetCurve();
  if (!curve) return {};
  // The control points of a degree 1 curve are its corners, so they give the exact shape without
  // sampling.
  if (curve->degree() == 1) return curve->controlPoints();
  std::vector<OgmPoint3d> points;
  const OgmInterval range = curve->getInterval();
  // Both ends are included, which makes 25 points: over a range of 0 to 2, i = 0 gives 0, i = 12
  // gives 1 and i = 24 gives 2. The multiplication comes before the division, so i / kEdgeSamples
  // is not cut to an integer.
  for (int i = 0; i <= kEdgeSamples; ++i) {
    points.push_back(
        curve->evalPoint(range.lowerBound() + (range.upperBound() - range.lowerBound()) * i / kEdgeSamples));
  }
  return points;
}

std::vector<OgmPoint3d> CornersOf(const PXxFACE& face) {
  std::vector<OgmPoint3d> corners;
  for (const PXxVERTEX& vertex : face.GetVertices()) corners.push_back(vertex.get_position(true));
  return corners;
}

// The test for a shared end vertex comes first and decides whatever the degree of the curve. An
// open edge without a curve counts as a spline.
EGeomType EdgeType(const PXxEDGE& edge) {
  if (edge.GetStart() == edge.GetEnd()) return EGeomType::kCircle;
  const auto curve = edge.GetCurve();
  return curve && curve->degree() == 1 ? EGeomType::kLine : EGeomType::kSplineCurve;
}

EGeomType FaceType(const PXxFACE& face) {
  const std::vector<OgmPoint3d> corners = CornersOf(face);
  if (corners.size() < 3) return EGeomType::kUnknown;
  // The first three corners set the plane and the rest are tested against it. A face (0,0,0),
  // (1,0,0), (1,1,0), (0,1,0) has the normal (0,0,1) and is a plane; with the last corner raised
  // to z = 1 it is a spline surface.
  const OgmVector3d normal = (corners[1] - corners[0]).crossProduct(corners[2] - corners[0]);
  // Corners in one line give a zero vector, which has no direction to build a plane from.
  if (normal.length() == 0) return EGeomType::kSplineSurface;
  const OgmPlane plane(corners[0], normal.normal());
  const bool flat = std::ranges::all_of(corners, [&](const OgmPoint3d& corner) { return plane.isOn(corner); });
  return flat ? EGeomType::kPlane : EGeomType::kSplineSurface;
}

// The type is part of the key because a face and an edge may have the same index.
std::pair<int32_t, uint32_t> KeyOf(const PXxENTITY& entity) { return {entity.GetEntityType(), entity.Index()}; }

}  // namespace

bool GJxTSBodyDLEntity::IsFullCircle(bool& full) const {
  const PXxEDGE edge(m_entity);
  full = m_geomType == EGeomType::kCircle && edge && edge.GetStart() == edge.GetEnd();
  return full;
}

// An edge is bounded by its sampled points, so the box encloses the strip that OnDraw draws, not
// necessarily the exact curve.
BBox GJxTSBodyDLEntity::BoundingBox() const {
  switch (m_entity.GetEntityType()) {
    case PXxENTITY::kVertex:
      return BBox::Around(std::vector{PXxVERTEX(m_entity).get_position(true)});
    case PXxENTITY::kEdge:
      return BBox::Around(PointsAlong(PXxEDGE(m_entity)));
    case PXxENTITY::kFace:
      return BBox::Around(CornersOf(PXxFACE(m_entity)));
    default:
      return {};
  }
}

void GJxTSBodyDLEntity::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  switch (m_entity.GetEntityType()) {
    case PXxENTITY::kVertex:
      target.DrawMarker2D(PXxVERTEX(m_entity).get_position(true), GJxMarkerStyle::kDefault);
      break;
    case PXxENTITY::kEdge:
      target.DrawLineStrip(PointsAlong(PXxEDGE(m_entity)));
      break;
    case PXxENTITY::kFace:
      target.Draw({.kind = HWxPrimitive::kTriangleFan, .points = CornersOf(PXxFACE(m_entity))});
      break;
    default:
      break;
  }
}

ZObRef<GJxDisplayListItem> GJxTSBodyDLEntity::CopyGeometry(ZObSegment& segment) const {
  return ZObNew<GJxTSBodyDLEntity>(segment, m_entity, m_geomType);
}

void GJxTSBodyDisplayList::SetBody(const PXxBODY& body) {
  // The list and the map must be emptied together, or GetEntityItem would return items that the
  // list no longer holds.
  RemoveAll();
  m_items.clear();
  m_body = body;
  const auto add = [this](const PXxENTITY& entity, EGeomType type) {
    m_items[KeyOf(entity)] = AddNew<GJxTSBodyDLEntity>(entity, type);
  };
  for (const PXxFACE& face : body.GetFaces()) add(face, FaceType(face));
  for (const PXxEDGE& edge : body.GetEdges()) add(edge, EdgeType(edge));
  for (const PXxVERTEX& vertex : body.GetVertices()) add(vertex, EGeomType::kUnknown);
}

ZObRef<GJxTSBodyDLEntity> GJxTSBodyDisplayList::GetEntityItem(const PXxENTITY& entity) const {
  const auto found = m_items.find(KeyOf(entity));
  // The key holds just type and index, so an entity of another body can hit an entry here. The
  // comparison of the entities themselves turns it away.
  return found != m_items.end() && found->second->GetEntity() == entity ? found->second : nullptr;
}

void GJxTSBodyDisplayList::DrawEntity(const PXxENTITY& entity, GJxGraphicsContext& graphics,
                                      GJxPrimAttrCtx& attributes) const {
  // OnDraw is private in the item and open to this class as a friend.
  if (const auto item = GetEntityItem(entity)) item->OnDraw(graphics, attributes);
}

void GJxTSBodyDisplayList::DrawEdge(const PXxEDGE& edge, GJxGraphicsContext& graphics,
                                    GJxPrimAttrCtx& attributes) const {
  DrawEntity(edge, graphics, attributes);
}

void GJxTSBodyDisplayList::DrawFace(const PXxFACE& face, GJxGraphicsContext& graphics,
                                    GJxPrimAttrCtx& attributes) const {
  DrawEntity(face, graphics, attributes);
}

void GJxTSBodyDisplayList::DrawEdges(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const {
  for (const PXxEDGE& edge : m_body.GetEdges()) DrawEntity(edge, graphics, attributes);
}
