#pragma once

// Turns the entities of planar sketches into display items: curves, points, centre marks and texts, the bars of
// constraint glyphs, coincident dots and their tooltips, and the bars of constraints shown where their curves meet.
// Every builder makes its items in the segment of the list that receives them and returns null when it made none.

#include <set>
#include <vector>

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Geometry/OgmPoint2d.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"

class GJxDisplayListMesh;
class WNxArc2;
class WNxEllipticArc2;
class WNxGeometry;
class WNxGeometry2;
class WNxLine2;
class WNxObject;
class WNxOffsetCurve2;
class WNxPlanarSketch;
class WNxPoint2;
class WNxRefSpline;
class WNxSpline2;


namespace KQxDisplayListBuilder {

using Item = ZObRef<GJxDisplayListItem>;
using List = ZObRef<GJxDisplayList>;
/// Constraints by reference.
using ConstraintSet = std::set<ZObRef<WNxConstraint2>>;

/// Whether items take the node identifiers of their entities: not in a list of no document, nor in a drawing's.
bool DisplayListUsesNodeIds(const List& list);
bool IsDocumentOfType4(const ZObRefBase& object);

/// The identifier that an item of `entity` takes in `list`: the entity's node identifier where the list uses those,
/// else 0.
template <class Entity>
int32_t ItemIdentifier(const List& list, const Entity& entity) {
  return DisplayListUsesNodeIds(list) ? static_cast<int32_t>(entity.GetNodeId()) : 0;
}
/// Adds the item of `entity` to `list` under its identifier and, when asked, then binds it a `Proxy` of the entity. The
/// item builders of planar and 3-D sketches all end so, but for the centre marks, which have their proxy first.
template <class Proxy, class Entity>
Item AddItem(const List& list, const Item& item, const ZObRef<Entity>& entity, bool bindProxy) {
  list->Add(item, ItemIdentifier(list, *entity));
  if (bindProxy) item->BindModelProxy(MakeSmart<Proxy>(entity));
  return item;
}

/// The item of whichever builder below fits the kind of `geometry`; handles of a sketch that is not edited get none.
Item GenItem(const List& list, const ZObRef<WNxGeometry>& geometry, bool bindProxy);
Item GenItemPoint(const List& list, const ZObRef<WNxPoint2>& point, bool bindProxy);
/// A cross with four dashes around the point, of constant screen size.
Item GenItemCenterPoint(const List& list, const ZObRef<WNxPoint2>& point, bool bindProxy);
Item GenItemLine(const List& list, const ZObRef<WNxLine2>& line, bool bindProxy);
Item GenItemArc(const List& list, const ZObRef<WNxArc2>& arc, bool bindProxy);
Item GenItemEllipse2(const List& list, const ZObRef<WNxEllipticArc2>& arc, bool bindProxy);
Item GenItemSpline2(const List& list, const ZObRef<WNxSpline2>& spline, bool bindProxy);
Item GenItemSpline2(const List& list, const ZObRef<WNxRefSpline>& spline, bool bindProxy);
Item GenItemOffsetCurve2(const List& list, const ZObRef<WNxOffsetCurve2>& curve, bool bindProxy);
/// Lets the geometry's own graphics attribute win over the colour scheme: its colour, then its line style in the aspects
/// that it sets, pushed on the item. Nothing without such an attribute.
void ApplyGraphicsOverride(GJxDisplayListItem& item, const WNxObject& geometry);

/// For the handles of a spline: the first distance dimension of the line's start point when its end point has one too;
/// else null.
ZObRef<WNxConstraint2> FindHandleDistanceDimension2(const ZObRef<WNxLine2>& line);
/// The first radius dimension of the geometry, or null.
ZObRef<WNxConstraint2> FindRadiusDimension2(const ZObRef<WNxGeometry2>& geometry);

/// The bar of the glyphs of the constraints that `geometry` shows, placed as its `KQxGeoConstraintStateAttr` says,
/// which it must have. `transform`, `position` and `hover` are not used.
List GenItemGeoConstraint(const List& parent, const ZObRef<WNxGeometry2>& geometry, const OgmMatrix3d& transform,
                          bool pickable, const OgmPoint2d& position, bool hover, bool manualShow);
/// The part of the bar that shows `constraints`, framed by highlight brackets; null without a geometry or constraints.
List GenItemGeoConstraint(const List& parent, const ZObRef<WNxGeometry2>& geometry, const ConstraintSet& constraints);
/// Refills a bar made by `GenItemGeoConstraint`; it stays empty once the geometry has no state attribute.
void UpdateItemGeoConstraint(const Item& bar, const ZObRef<WNxGeometry2>& geometry);

/// A filled octagon of 8 pixels on the point, yellow with a grey border.
Item GenItemCoincidentDot(const List& parent, const ZObRef<WNxGeometry2>& point, bool pickable);
void UpdateItemCoincidentDot(const Item& dot, const ZObRef<WNxGeometry2>& point, bool pickable);
/// The glyphs of the coincidences of the point, in a row that ends at it. `transform`, `position` and `last` are not
/// used.
void GenCoincidentDotTooltip(const List& parent, const ZObRef<WNxGeometry2>& point, const OgmMatrix3d& transform,
                             bool pickable, const OgmPoint2d& position, bool last);
/// The octagon of a dot in its colours, at 8 pixels: its filled part, which a pick proxy goes on.
ZObRef<GJxDisplayListMesh> AddCoincidentDotShape(GJxDisplayList& dot);
/// Where a coincidence stands in a tooltip: the angle at which its curve leaves the point, or 10 without a curve.
double CoincidenceSortKey(const ZObRef<WNxConstraint2>& constraint);

/// Orders intersection points exactly, by x and then by y.
struct IntersectionPointLess {
  bool operator()(const OgmPoint2d& a, const OgmPoint2d& b) const;
};
/// The constraints shown at one point. A constraint joins the first group whose point lies within 1e-6 of its own.
struct IntersectionGroup {
  OgmPoint2d point;
  ConstraintSet constraints;
};
/// In the order of their points once collected.
using IntersectionGroups = std::vector<IntersectionGroup>;
/// Puts the constraint in the first group whose point lies within 1e-6 of `point`, or in a new group of its own.
/// Nearness is no order, so groups are found by distance and sorted only once they are complete.
template <class Groups, class Point, class Constraint>
void JoinNearestGroup(Groups& groups, const Point& point, const Constraint& constraint) {
  constexpr OgmTol kIntersectionTol{1e-6, 1e-8};
  for (auto& group : groups) {
    if (group.point.isEqualTo(point, kIntersectionTol)) {
      group.constraints.insert(constraint);
      return;
    }
  }
  groups.push_back({point, {constraint}});
}
/// Groups a constraint by where its curves meet; false for one that is not shown there.
bool AddIntersectedConstraint(IntersectionGroups& groups, const ZObRef<WNxConstraint2>& constraint);
/// The visible intersected constraints of the sketch, grouped by their points, in the order of the points.
IntersectionGroups CollectIntersectedConstraints(const ZObRef<WNxPlanarSketch>& sketch);
/// Rebuilds every intersected bar of the sketch in `list`, or in its node's constraint-bar node when `list` is null.
void GenIntersectedConstraintBar(List list, const ZObRef<WNxPlanarSketch>& sketch);
/// Adds framed bars of those of `constraints` that are shown where their curves meet.
void GenIntersectedConstraintBar(const List& list, const ConstraintSet& constraints);

}  // namespace KQxDisplayListBuilder
