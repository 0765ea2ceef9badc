#pragma once

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Modeler/OQxENTITY.h"

class OQxPartition;
class WNxRigidSetInstance2;
class WNxSketchOccPath;

namespace WNxSketchUtil {

/// The constraint that places the sketch; null for one that lies where it was put.
ZObRef<WNxDirectedConstraint> SketchAligner(ZObRef<WNxPlanarSketch> sketch);
/// The plane that the sketch lies on, with the sketch's origin and axes.
std::optional<OgmPlane> GetBasePlaneFromSketch(ZObRef<WNxPlanarSketch> sketch);
/// What a sketch lies on.
struct Support {
  std::vector<OQxFACE> faces;
  WNxNodeSet planes;
};
/// The face or the work plane that the sketch was made on; neither for one that lies where it was put.
Support GetFacePlanesFromSketch(ZObRef<WNxPlanarSketch> sketch);
/// Whether a sketch is to go with the feature that consumed it.
bool IsConsumedSketchPurgeable(ZObRef<WNxSketch> sketch);
/// The geometry has changed in a way that its sketch must solve for.
void RefreshSolverData(ZObRef<WNxGeometry> geometry);
/// The place that the occurrence at `path`, which starts with the instance, takes in place of its own; none when it
/// has its own.
std::optional<OgmMatrix2d> GetInstancePosition(const ZObRef<WNxRigidSetInstance2>& instance,
                                               const WNxSketchOccPath& path);

}  // namespace WNxSketchUtil

namespace WNxSketchUtil3d {

/// The ends of a line or, at a bend, of the arc that cuts it short. Null for a line without points.
std::array<ZObRef<WNxPoint3>, 2> GetVisiblePortionOfLine(ZObRef<WNxLine3> line);
/// Whether the user may delete the geometry by itself.
bool CanDelete(ZObRef<WNxGeometry3> geometry);

/// The splines that a parameter dimensions: themselves, or by their points or handles.
ZObRefVect<WNxSpline3> CollectRelatedSplines(ZObRef<WNxNode> parameter);

/// A planar sheet of the plane that reaches across the box, made in the partition, to project onto in place of an
/// unbounded work plane. Null when the box is empty.
OQxBODY GetToolBodyFromWorkPlane(const OgmPlane& plane, const BBox& box, OQxPartition& partition);

ZObRef<WNxConstraintGroup3> CreateConstraintGroup(ZObRef<WNxGeometry3> geometry,
                                                  const ZObRefVect<WNxConstraint3>& constraints);
ZObRef<WNxConstraintGroup3> GetConstraintGroup(ZObRef<WNxGeometry3> geometry);
ZObRef<WNxConstraintGroup3> GetOwningConstraintGroup(ZObRef<WNxConstraint3> constraint);

}  // namespace WNxSketchUtil3d

namespace WNxGeomUtil {

/// Of a spline, or of a corner or side of its polygon; null for anything else.
ZObRef<WNxControlPolygon2> GetControlPolygon(ZObRef<WNxGeometry2> geometry);
ZObRef<WNxControlPolygon3> GetControlPolygon3(ZObRef<WNxGeometry3> geometry);
/// Whether the geometry is a copy that a pattern made.
bool IsPatternElement(ZObRef<WNxGeometry2> geometry);
/// The curve, and all curves of its sketch that can be reached from it over shared end points.
ZObRefVect<WNxCurve3> ConnectCurve(ZObRef<WNxCurve3> curve);

/// Nothing for a curve without a shape.
std::optional<double> FindParam(const WNxCurve2& curve, const OgmPoint2d& point);
std::optional<OgmInterval> GetInterval(const WNxCurve2& curve);

/// Where the bar of a geometry's constraints goes.
struct BarPlacement {
  OgmPoint2d position;
  /// The direction of the bar, which never reads from right to left.
  double angle = 0;
  /// How far the bar keeps from the geometry, in glyphs.
  double distance = 0;
};
BarPlacement GetBarPosAndAngle(ZObRef<WNxGeometry2> geometry);

}  // namespace WNxGeomUtil
