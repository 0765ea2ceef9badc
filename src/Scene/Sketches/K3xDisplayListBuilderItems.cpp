/*
 * Turns the entities of 3-D sketches into display items. GenItem tests the kind of a geometry and
 * hands it to the builder that fits; a builder makes its item in the segment of the list, adds it
 * under the identifier of the entity and, when asked, binds a model proxy. The item that a caller
 * gets back is therefore already in the list, and a null result means that nothing was added.
 * Curves other than lines share one template for these steps.
 */
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Scene/Sketches/K3xDisplayListBuilder.h"
#include "src/Scene/Sketches/KQxDisplayListBuilder.h"

namespace K3xDisplayListBuilder {

namespace {

constexpr float kPointScale = 4.0f;
constexpr double kCenterMarkPixels = 10.0;
// Matches the reach of the outer dashes in GenItemCenterPoint, whose ends lie 0.4 from the centre;
// change the two together.
constexpr double kCenterMarkSize = 0.4;

using KQxDisplayListBuilder::AddItem;
using KQxDisplayListBuilder::ItemIdentifier;

// The entity is widened to WNxCurve3 before AddItem, so that every kind of curve gets the same
// K3xCurve3ModelProxy.
template <class ItemClass, class Curve, class Entity>
Item CurveItem(const List& list, const ZObRef<Entity>& entity, const Curve& curve, bool bindProxy) {
  return AddItem<K3xCurve3ModelProxy>(list, ZObNew<ItemClass>(list->Segment(), curve), ZObRef<WNxCurve3>(entity),
                                      bindProxy);
}

// A geometry that belongs to no 3-D sketch does not count as inactive, so its handles and handle
// tips are still drawn.
bool InInactiveSketch(const WNxGeometry3& geometry) {
  const auto sketch = geometry.GetSketch3d();
  return sketch && !sketch->IsActive();
}

}  // namespace

Item GenItem(const List& list, const ZObRef<WNxGeometry>& geometry, bool bindProxy) {
  if (!list || !geometry) return nullptr;
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) return GenItemPoint(list, point, bindProxy);
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(geometry)) {
    // Handles are refused here and not in GenItemLine, so a direct call of that builder draws a
    // handle even in an inactive sketch. GenItemPoint tests the tips itself.
    if (line.IsKindOf<WNxHandle3>() && InInactiveSketch(*line)) return nullptr;
    return GenItemLine(list, line, bindProxy);
  }
  if (const auto circle = ZObRef<WNxCircle3>::DynamicCast(geometry)) {
    // The choice must agree with the builders: GenItemCircArc returns null for an unbounded circle
    // and GenItemCircle for a bounded one. The ellipse builders split in the same way.
    return circle->IsBounded() ? GenItemCircArc(list, circle, bindProxy) : GenItemCircle(list, circle, bindProxy);
  }
  if (const auto ellipse = ZObRef<WNxEllipse3>::DynamicCast(geometry)) {
    return ellipse->IsBounded() ? GenItemEllipArc(list, ellipse, bindProxy) : GenItemEllipse(list, ellipse, bindProxy);
  }
  if (const auto spline = ZObRef<WNxSpline3>::DynamicCast(geometry)) return GenItemSpline(list, spline, bindProxy);
  if (const auto spline = ZObRef<WNxRefSpline3>::DynamicCast(geometry)) return GenItemSpline(list, spline, bindProxy);
  return nullptr;
}

Item GenItemPoint(const List& list, const ZObRef<WNxPoint3>& point, bool bindProxy) {
  if (!list || !point) return nullptr;
  if (point->IsSplineHandleTip() && InInactiveSketch(*point)) return nullptr;
  const auto item = ZObNew<GJxDisplayListPoint>(list->Segment(), point->GetPoint(), -1);
  item->SetScaleFactor(kPointScale);
  return AddItem<K3xPoint3ModelProxy>(list, item, point, bindProxy);
}

Item GenItemCenterPoint(const List& list, const ZObRef<WNxPoint3>& point, bool bindProxy) {
  if (!list || !point) return nullptr;
  const OgmPoint3d center = point->GetPoint();
  GJxDisplayListPolyLineSet::Polylines polylines;
  // Crosses first, then the dashes below the centre, then those above it, each in the order x, y, z.
  for (const auto& [from, to] : {std::pair(-0.1, 0.1), {-0.4, -0.2}, {0.2, 0.4}}) {
    // Three spans on three axes give nine segments. With the centre at x = 5, the cross on the x
    // axis runs from 4.9 to 5.1, the lower dash from 4.6 to 4.8 and the upper one from 5.2 to 5.4.
    for (int axis = 0; axis < 3; ++axis) {
      OgmPoint3d start = center;
      OgmPoint3d end = center;
      start[axis] += from;
      end[axis] += to;
      polylines.push_back({start, end});
    }
  }
  const auto item = ZObNew<GJxDisplayListPolyLineSet>(list->Segment(), std::move(polylines));
  // The attribute takes the same centre that the segments were laid around, so the mark keeps its
  // screen size about the point itself.
  item->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kCenterMarkPixels, center, kCenterMarkSize, 1));
  // As in planar sketches, the mark has its proxy before it joins the list.
  if (bindProxy) item->BindModelProxy(MakeSmart<K3xPoint3ModelProxy>(point));
  list->Add(item, ItemIdentifier(list, *point));
  return item;
}

Item GenItemLine(const List& list, const ZObRef<WNxLine3>& line, bool bindProxy) {
  if (!list || !line) return nullptr;
  const auto [start, end] = WNxSketchUtil3d::GetVisiblePortionOfLine(line);
  // Either end can come back null, and both are dereferenced below, so a line without a complete
  // visible portion gets no item.
  if (!start || !end) return nullptr;
  const auto item = ZObNew<GJxDisplayListLine>(list->Segment(), start->GetPoint(), end->GetPoint());
  return AddItem<K3xCurve3ModelProxy>(list, item, ZObRef<WNxCurve3>(line), bindProxy);
}

Item GenItemCircArc(const List& list, const ZObRef<WNxCircle3>& arc, bool bindProxy) {
  if (!list || !arc || !arc->IsBounded()) return nullptr;
  return CurveItem<GJxDisplayListArc>(list, arc, arc->GetCircle3(), bindProxy);
}

Item GenItemCircle(const List& list, const ZObRef<WNxCircle3>& circle, bool bindProxy) {
  if (!list || !circle || circle->IsBounded()) return nullptr;
  return CurveItem<GJxDisplayListCircle>(list, circle, circle->GetCircle3(), bindProxy);
}

Item GenItemEllipArc(const List& list, const ZObRef<WNxEllipse3>& arc, bool bindProxy) {
  if (!list || !arc || !arc->IsBounded()) return nullptr;
  return CurveItem<GJxDisplayListEllipArc>(list, arc, arc->GetEllipse3(), bindProxy);
}

Item GenItemEllipse(const List& list, const ZObRef<WNxEllipse3>& ellipse, bool bindProxy) {
  if (!list || !ellipse || ellipse->IsBounded()) return nullptr;
  return CurveItem<GJxDisplayListEllipse>(list, ellipse, ellipse->GetEllipse3(), bindProxy);
}

Item GenItemSpline(const List& list, const ZObRef<WNxSpline3>& spline, bool bindProxy) {
  if (!list || !spline) return nullptr;
  return CurveItem<GJxDisplayListSpline3d>(list, spline, spline->GetSpline3(), bindProxy);
}

Item GenItemSpline(const List& list, const ZObRef<WNxRefSpline3>& spline, bool bindProxy) {
  // The item keeps a copy of the curve, so nothing that the kernel lends outlives the call.
  if (!list || !spline) return nullptr;
  return CurveItem<GJxDisplayListSpline3d>(list, spline, spline->AllocOgmNurbCurve3d(), bindProxy);
}

}  // namespace K3xDisplayListBuilder
