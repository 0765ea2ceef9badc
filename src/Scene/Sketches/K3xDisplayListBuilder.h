#pragma once

// The coincident dots, coincidence tooltips and intersected constraint bars of 3-D sketches.

#include <set>
#include <vector>

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"

class GJxDisplayList;
class WNxGeometry3;
class WNxSketch3d;

namespace K3xDisplayListBuilder {

using List = ZObRef<GJxDisplayList>;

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
