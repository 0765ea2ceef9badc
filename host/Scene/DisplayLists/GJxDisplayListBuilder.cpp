/*
 * Turns geometry into display items and appends them to a list. GenItem looks at the class of a
 * curve and picks the item class for it; the other functions serve callers who already know what
 * they want. All of them end in AddNew, which constructs the item first and adds it afterwards.
 */
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"

namespace GJxDisplayListBuilder {

// Circular and elliptical arcs are split by isClosed(): a quarter circle becomes a
// GJxDisplayListArc, a full one a GJxDisplayListCircle. A curve of a class not tested here gives
// null and leaves the list as it was, so callers must test the result.
ZObRef<GJxDisplayListItem> GenItem(GJxDisplayList& list, const OgmCurve3d& curve) {
  if (const auto* const line = curve.as<OgmLineSeg3d>()) return list.AddNew<GJxDisplayListLine>(*line);
  if (const auto* const arc = curve.as<OgmCircArc3d>()) {
    if (arc->isClosed()) return GenItemCircle(list, *arc);
    return GenItemArc(list, *arc);
  }
  if (const auto* const arc = curve.as<OgmEllipArc3d>()) {
    if (arc->isClosed()) return list.AddNew<GJxDisplayListEllipse>(*arc);
    return list.AddNew<GJxDisplayListEllipArc>(*arc);
  }
  if (const auto* const polyline = curve.as<OgmPolyline3d>()) return GenItemPolyLine(list, polyline->controlPoints());
  if (const auto* const spline = curve.as<OgmNurbCurve3d>()) return list.AddNew<GJxDisplayListSpline3d>(*spline);
  return nullptr;
}

ZObRef<GJxDisplayListPoint> GenItemPoint(GJxDisplayList& list, const OgmPoint3d& point, int32_t symbol) {
  return list.AddNew<GJxDisplayListPoint>(point, symbol);
}

ZObRef<GJxDisplayListLine> GenItemLine(GJxDisplayList& list, const OgmPoint3d& start, const OgmPoint3d& end) {
  return list.AddNew<GJxDisplayListLine>(start, end);
}

ZObRef<GJxDisplayListArc> GenItemArc(GJxDisplayList& list, const OgmCircArc3d& arc) {
  return list.AddNew<GJxDisplayListArc>(arc);
}

ZObRef<GJxDisplayListCircle> GenItemCircle(GJxDisplayList& list, const OgmCircArc3d& circle) {
  return list.AddNew<GJxDisplayListCircle>(circle);
}

ZObRef<GJxDisplayListPolyLine> GenItemPolyLine(GJxDisplayList& list, std::vector<OgmPoint3d> points) {
  return list.AddNew<GJxDisplayListPolyLine>(std::move(points));
}

ZObRef<GJxDisplayListMesh> GenItemMesh(GJxDisplayList& list, std::vector<OgmPoint3d> points,
                                       std::vector<uint32_t> indices, std::vector<OgmVector3d> normals) {
  // An index beyond the points makes the constructor of the mesh throw, before anything is added
  // to the list.
  if (points.empty()) return nullptr;
  return list.AddNew<GJxDisplayListMesh>(
      GJxDisplayListMesh::Data{std::move(points), std::move(indices), std::move(normals)});
}

}  // namespace GJxDisplayListBuilder
