/*
 * Draws, measures and copies the items for markers and polylines. A setter of points or polylines
 * stores them first and then calls `GeometryChanged`, so that whatever reacts finds the new ones.
 * Markers go to the draw target as one primitive, polylines as line strips. Each class overrides
 * `CopyGeometry`, without which its copy would be of the base class.
 */
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(GJxDisplayListPointSet);
ZOB_DEFINE_TRANSIENT(GJxDisplayListPoint);
ZOB_DEFINE_TRANSIENT(GJxDisplayListPolyLine);
ZOB_DEFINE_TRANSIENT(GJxDisplayListPolyLineSet);

void GJxDisplayListPointSet::SetPoints(std::vector<OgmPoint3d> points) {
  m_points = std::move(points);
  GeometryChanged();
}

std::vector<OgmPoint3d> GJxDisplayListPointSet::GetIndexedPoints() const {
  // A null or empty index set picks all the points, whereas a set whose numbers are all out of
  // range picks none.
  if (!m_indices || m_indices->Size() == 0) return m_points;
  std::vector<OgmPoint3d> indexed;
  for (size_t position = 0; position < m_indices->Size(); ++position) {
    // With three points, the numbers 2, -1, 5, 0, 2 give points 2, 0 and 2: order and repeats are
    // kept, and the rest is dropped.
    const auto index = m_indices->Get(position);
    if (index && *index >= 0 && static_cast<size_t>(*index) < m_points.size()) indexed.push_back(m_points[*index]);
  }
  return indexed;
}

// Takes in the points that the index set leaves out too, so the box does not depend on that set.
BBox GJxDisplayListPointSet::BoundingBox() const { return BBox::Around(m_points); }

void GJxDisplayListPointSet::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  const std::vector<OgmPoint3d> points = GetIndexedPoints();
  graphics.GetDrawTarget().Draw({.kind = HWxPrimitive::kMarkers,
                                 .points = points,
                                 .markerSymbol = m_symbol,
                                 .size = m_scale,
                                 .colorable = m_colorable});
}

ZObRef<GJxDisplayListItem> GJxDisplayListPointSet::CopyGeometry(ZObSegment& segment) const {
  return CopyInto(ZObNew<GJxDisplayListPointSet>(segment));
}

// Fills an item that the caller has made, so that a derived class can pass one of its own class.
// The points are duplicated, but the index set is shared with the source.
ZObRef<GJxDisplayListItem> GJxDisplayListPointSet::CopyInto(const ZObRef<GJxDisplayListPointSet>& copy) const {
  copy->m_points = m_points;
  copy->m_indices = m_indices;
  copy->m_symbol = m_symbol;
  copy->m_scale = m_scale;
  copy->m_colorable = m_colorable;
  return copy;
}

ZObRef<GJxDisplayListItem> GJxDisplayListPoint::CopyGeometry(ZObSegment& segment) const {
  // The default point that the constructor puts in is replaced by the whole list of the source.
  return CopyInto(ZObNew<GJxDisplayListPoint>(segment));
}

void GJxDisplayListPolyLine::SetPoints(std::vector<OgmPoint3d> points) {
  m_points = std::move(points);
  GeometryChanged();
}

BBox GJxDisplayListPolyLine::BoundingBox() const { return BBox::Around(m_points); }

void GJxDisplayListPolyLine::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  graphics.GetDrawTarget().DrawLineStrip(m_points);
}

ZObRef<GJxDisplayListItem> GJxDisplayListPolyLine::CopyGeometry(ZObSegment& segment) const {
  return ZObNew<GJxDisplayListPolyLine>(segment, m_points);
}

void GJxDisplayListPolyLineSet::SetPolylines(Polylines polylines) {
  m_polylines = std::move(polylines);
  GeometryChanged();
}

void GJxDisplayListPolyLineSet::AddPolyline(std::vector<OgmPoint3d> points) {
  m_polylines.push_back(std::move(points));
  GeometryChanged();
}

BBox GJxDisplayListPolyLineSet::BoundingBox() const {
  BBox box;
  for (const auto& polyline : m_polylines) box.Extend(BBox::Around(polyline));
  return box;
}

void GJxDisplayListPolyLineSet::OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) {
  // Each polyline is a strip of its own, so nothing joins the end of one to the start of the next.
  for (const auto& polyline : m_polylines) graphics.GetDrawTarget().DrawLineStrip(polyline);
}

ZObRef<GJxDisplayListItem> GJxDisplayListPolyLineSet::CopyGeometry(ZObSegment& segment) const {
  return ZObNew<GJxDisplayListPolyLineSet>(segment, m_polylines);
}
