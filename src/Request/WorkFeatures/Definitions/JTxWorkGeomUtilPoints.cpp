/*
 * Makes a point on a target from picks or existing geometry, by one of two routes. Points taken
 * from vertices, edges, loops and meshes start as a separate source point, and the target then
 * gets a copy point that refers to it. Intersections, sphere and torus centers, 2D sketch points
 * and fixed positions are defined on the target directly. Both routes end in Finish.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxDefining.h"

namespace JTxWorkGeomUtil {
namespace {

// Carries over only the component, so a source point defined with the result does not take on
// whatever else the target holds.
PointTarget Beside(const PointTarget& target) { return {target.component}; }

ZObRef<WNxPoint3> Copy(const PointTarget& target, Point source) {
  return Finish(target, Define<WNxPointCopyPoint>(target, source));
}

}  // namespace

ZObRef<WNxPoint3> CreatePointFromVertex(const PointTarget& target, const WNxPickedVertex& vertex) {
  return Copy(target, Define<WNxVertexPointId>(Beside(target), vertex));
}

ZObRef<WNxPoint3> CreatePointFromEdgeMidpoint(const PointTarget& target, const WNxPickedEdge& edge) {
  // The mid-length position is turned into a relative parameter, which need not be 0.5. If length
  // grows with the square of a parameter running from 0 to 1, half the length is reached at about
  // 0.707.
  const double fraction = oqx::edge_rel_param(edge.entity, oqx::edge_mid_len_position(edge.entity));
  // The lambda holds edge and fraction by reference, so it must run before this function returns.
  return Copy(target, DefineBy(Beside(target), {}, [&](WNxFragment& fragment, Point point) {
                return fragment.New<WNxEdgePointId>(edge, point, fraction);
              }));
}

ZObRef<WNxPoint3> CreatePointFromSketchPoint(const PointTarget& target, const WNxSketchOccGeom& point) {
  // Geometry that does not convert to a 2D sketch point gives null before anything is defined.
  return WNxIPoint2(point) ? Finish(target, Define<WNxSketchPoint>(target, point)) : nullptr;
}

// The 3D sketch point is already a usable source, so no point is made beside the target first.
ZObRef<WNxPoint3> CreatePointFromSketch3dPoint(const PointTarget& target, Point point) { return Copy(target, point); }

ZObRef<WNxPoint3> CreatePointFromMeshVertex(const PointTarget& target, const MeshPick& vertex) {
  const OQxVERTEX rebuilt =
      KQxMeshUtil::CreateVertexFromMeshFacet(vertex.body, vertex.facets, vertex.point, vertex.value);
  if (!rebuilt) return nullptr;
  const auto onMesh =
      WNxGeomUtil::MakePoint(target.component->GetFragment(), {}, vertex.body, oqx::get_position(rebuilt));
  // Both the rebuilt vertex and this source point can be null, and either one ends the attempt
  // before the target is touched.
  return onMesh ? Copy(target, onMesh) : nullptr;
}

ZObRef<WNxPoint3> CreatePointFrom2Lines(const PointTarget& target, Line first, Line second) {
  return Finish(target, Define<WNxCurveCurveIntersectionPoint>(target, first, second), {first, second});
}

ZObRef<WNxPoint3> CreatePointFrom3Planes(const PointTarget& target, Plane first, Plane second, Plane third) {
  return Finish(target, Define<WNxPlanePlanePlaneIntersectionPoint>(target, first, second, third),
                {first, second, third});
}

ZObRef<WNxPoint3> CreatePointFromCurvePlane(const PointTarget& target, Curve curve, Plane plane,
                                            const OgmPoint3d& pick) {
  // A curve can meet a plane more than once, a circle twice for example, so the pick position goes
  // into the constraint with the geometry.
  return Finish(target, Define<WNxCurveSurfaceIntersectionPoint>(target, curve, plane, pick), {curve, plane});
}

ZObRef<WNxPoint3> CreatePointFromLineSurface(const PointTarget& target, Line line, Surface surface,
                                             const OgmPoint3d& pick) {
  return Finish(target, Define<WNxCurveSurfaceIntersectionPoint>(target, line, surface, pick), {line});
}

ZObRef<WNxPoint3> CreatePointFromCentroid(const PointTarget& target, const std::vector<WNxPickedEdge>& edges) {
  ZObRefVect<WNxCurve3> curves;
  // The center point is defined over curves, not edges, so each edge first gets a curve in the
  // target's component, in the same order.
  for (const WNxPickedEdge& edge : edges) curves.push_back(CreateCurveFromEdge(target.component, edge));
  return Copy(target, Define<WNxLoopEdgesCenterPoint>(Beside(target), curves));
}

ZObRef<WNxPoint3> CreatePointFromCentroid(const PointTarget& target, const WNxPicked<OQxLOOP>& loop) {
  return Copy(target, Define<WNxLoopCentroidPointId>(Beside(target), loop));
}

ZObRef<WNxPoint3> CreatePointFromSphereCenter(const PointTarget& target, Surface sphere) {
  // The constraint takes a sphere, not a general surface, so the caller must pass a spherical one.
  return Finish(target, Define<WNxSphereCenterPoint>(target, ZObRef<WNxSphere>::DynamicCast(sphere)));
}

ZObRef<WNxPoint3> CreatePointFromTorusCenter(const PointTarget& target, Surface torus) {
  return Finish(target, Define<WNxTorusCenterPoint>(target, ZObRef<WNxTorus>::DynamicCast(torus)));
}

ZObRef<WNxPoint3> CreateFixedPoint(const PointTarget& target, const OgmPoint3d& position) {
  return Finish(target, NewFixed(target, position));
}

}  // namespace JTxWorkGeomUtil
