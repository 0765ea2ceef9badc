#pragma once

// Turns the entities of 3-D sketches into display items: points, centre marks, lines, circles and arcs, ellipses and
// elliptic arcs, splines and reference splines, in the sketch's own positions in space; and builds their coincident
// dots, coincidence tooltips and intersected constraint bars. Every item builder makes its item in the segment of
// the list that receives it, under the identifier rule of the planar builder, and returns null when it made none,
// leaving the list as it was.

#include <set>
#include <vector>

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"

class GJxDisplayList;
class GJxDisplayListItem;
class WNxCircle3;
class WNxEllipse3;
class WNxGeometry;
class WNxGeometry3;
class WNxLine3;
class WNxPoint3;
class WNxRefSpline3;
class WNxSketch3d;
class WNxSpline3;

namespace K3xDisplayListBuilder {

using Item = ZObRef<GJxDisplayListItem>;
using List = ZObRef<GJxDisplayList>;

/// The item of whichever builder below fits the kind of `geometry`; handles of a sketch that is not edited get none.
Item GenItem(const List& list, const ZObRef<WNxGeometry>& geometry, bool bindProxy);
/// None for the tip of a spline handle of a sketch that is not edited.
Item GenItemPoint(const List& list, const ZObRef<WNxPoint3>& point, bool bindProxy);
/// A cross on each model axis with two dashes beyond it, of constant screen size.
Item GenItemCenterPoint(const List& list, const ZObRef<WNxPoint3>& point, bool bindProxy);
/// The part of the line that is shown; none when it has no end points.
Item GenItemLine(const List& list, const ZObRef<WNxLine3>& line, bool bindProxy);
/// Bounded circles only.
Item GenItemCircArc(const List& list, const ZObRef<WNxCircle3>& arc, bool bindProxy);
/// Full circles only.
Item GenItemCircle(const List& list, const ZObRef<WNxCircle3>& circle, bool bindProxy);
/// Bounded ellipses only.
Item GenItemEllipArc(const List& list, const ZObRef<WNxEllipse3>& arc, bool bindProxy);
/// Full ellipses only.
Item GenItemEllipse(const List& list, const ZObRef<WNxEllipse3>& ellipse, bool bindProxy);
Item GenItemSpline(const List& list, const ZObRef<WNxSpline3>& spline, bool bindProxy);
Item GenItemSpline(const List& list, const ZObRef<WNxRefSpline3>& spline, bool bindProxy);

/// The bar of the glyphs of the constraints that `geometry` shows, facing the viewer. A point's bar stands at the
/// point, moved by `point`; a curve's stands at `point`. `transform` and `hover` are not used.
List GenItemGeoConstraint(const List& parent, const ZObRef<WNxGeometry3>& geometry, const OgmMatrix3d& transform,
                          bool pickable, const OgmPoint3d& point, bool hover);

/// A dot that faces the viewer on a point, or on the middle of a line; empty for other geometry.
List GenItemCoincidentDot(const List& parent, const ZObRef<WNxGeometry3>& geometry, bool pickable);
/// The glyphs of the coincidences of a point, moved by `offset`, or of a line at its middle. `transform` is not used.
void GenCoincidentDotTooltip(const List& parent, const ZObRef<WNxGeometry3>& geometry, const OgmMatrix3d& transform,
                             bool pickable, const OgmPoint3d& offset);

/// Orders points exactly, by x, then y, then z.
struct IntersectionPoint3Less {
  bool operator()(const OgmPoint3d& a, const OgmPoint3d& b) const;
};
struct IntersectionGroup3 {
  OgmPoint3d point;
  std::set<ZObRef<WNxConstraint3>> constraints;
};
using IntersectionGroups3 = std::vector<IntersectionGroup3>;
/// Puts the constraint in the first group whose point lies within 1e-6 of where its geometries meet; false for one
/// that is not shown there.
bool AddIntersectedConstraint3(IntersectionGroups3& groups, const ZObRef<WNxConstraint3>& constraint);
/// The visible intersected constraints of the sketch, grouped, in the order of their points.
IntersectionGroups3 CollectIntersectedConstraints3(const ZObRef<WNxSketch3d>& sketch);
/// Rebuilds every intersected bar of the sketch in `list`.
void GenIntersectedConstraintBar(const List& list, const ZObRef<WNxSketch3d>& sketch);

}  // namespace K3xDisplayListBuilder
