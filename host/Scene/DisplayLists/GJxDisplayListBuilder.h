#pragma once

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"

/// Makes items in the segment of a list and appends them, with the identifier 0.
namespace GJxDisplayListBuilder {

/// The item that suits the curve: a closed arc gives a circle or an ellipse. Null for an unbounded curve.
ZObRef<GJxDisplayListItem> GenItem(GJxDisplayList& list, const OgmCurve3d& curve);

ZObRef<GJxDisplayListPoint> GenItemPoint(GJxDisplayList& list, const OgmPoint3d& point,
                                         int32_t symbol = GJxMarkerStyle::kDefault);
ZObRef<GJxDisplayListLine> GenItemLine(GJxDisplayList& list, const OgmPoint3d& start, const OgmPoint3d& end);
ZObRef<GJxDisplayListArc> GenItemArc(GJxDisplayList& list, const OgmCircArc3d& arc);
ZObRef<GJxDisplayListCircle> GenItemCircle(GJxDisplayList& list, const OgmCircArc3d& circle);
ZObRef<GJxDisplayListPolyLine> GenItemPolyLine(GJxDisplayList& list, std::vector<OgmPoint3d> points);
/// Triangles. Null without points.
ZObRef<GJxDisplayListMesh> GenItemMesh(GJxDisplayList& list, std::vector<OgmPoint3d> points,
                                       std::vector<uint32_t> indices, std::vector<OgmVector3d> normals = {});

}  // namespace GJxDisplayListBuilder
