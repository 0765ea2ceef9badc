/*
 * Creates work axes, mostly by naming the constraint type that suits the inputs, letting Define
 * build the line from it, and passing that line to Finish. Picks on edges, curved faces and mesh
 * facets first become intermediate geometry in the component, and the axis is defined from that.
 * Finish accepts a null line, so a definition without a solution needs no test of its own here.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxDefining.h"

namespace JTxWorkGeomUtil {
namespace {

// Leaves ten times get_resabs() of distance, so that slight rounding in a point does not make it
// count as off the face.
constexpr OgmTol kOnSurface{10 * oqx::get_resabs(), oqx::get_resnor()};

}  // namespace

ZObRef<WNxLine3> CreateAxisFromEdge(const AxisTarget& target, const WNxPickedEdge& edge) {
  // This target carries the component alone, so the line on the edge stays intermediate, without
  // marks or node. The axis is a copy of it.
  const auto onEdge = Define<WNxEdgeLineId>(AxisTarget{target.component}, edge);
  return Finish(target, Define<WNxLineCopyLine>(target, onEdge));
}

ZObRef<WNxLine3> CreateAxisFromSketchLine(const AxisTarget& target, const WNxSketchOccGeom& line) {
  // Sketch geometry that is not a line gives null before anything is created.
  return WNxILine2(line) ? Finish(target, Define<WNxSketchCurve>(target, line)) : nullptr;
}

ZObRef<WNxLine3> CreateAxisFromSketch3dLine(const AxisTarget& target, Line line) {
  return Finish(target, Define<WNxLineCopyLine>(target, line));
}

ZObRef<WNxLine3> CreateAxisFromMeshEdge(const AxisTarget& target, const MeshPick& edge) {
  const OQxEDGE rebuilt = KQxMeshUtil::CreateEdgeFromMeshFacet(edge.body, edge.facets, edge.point, edge.value);
  // The null test must stay first, so that a failed rebuild is not examined as an edge. Curved
  // edges are turned down.
  if (!rebuilt || !oqx::is_LinearEdge(rebuilt)) return nullptr;
  const std::unique_ptr<OgmCurve3d> curve = oqx::make_curve3d(rebuilt);
  if (!curve) return nullptr;
  const auto onMesh = WNxGeomUtil::MakeLine(target.component->GetFragment(), {}, edge.body, *curve, {});
  return onMesh ? Finish(target, Define<WNxLineCopyLine>(target, onMesh)) : nullptr;
}

ZObRef<WNxLine3> CreateAxisFromAnalyticCurve(const AxisTarget& target, Curve curve) {
  return Finish(target, Define<WNxLoopNormalLine>(target, curve));
}

ZObRef<WNxLine3> CreateAxisFromRevolvedFace(const AxisTarget& target, Surface surface) {
  return Finish(target, Define<WNxSurfaceRevolutionAxisLine>(target, surface));
}

ZObRef<WNxLine3> CreateAxisFrom2Planes(const AxisTarget& target, Plane first, Plane second) {
  // The list in braces names the inputs that the browser shows beneath the axis.
  return Finish(target, Define<WNxPlanePlaneIntersectionLine>(target, first, second), {first, second});
}

ZObRef<WNxLine3> CreateAxisFrom2Points(const AxisTarget& target, Point first, Point second) {
  return Finish(target, Define<WNxPointPointColinearLine>(target, first, second), {first, second});
}

ZObRef<WNxLine3> CreateAxisFromLinePlane(const AxisTarget& target, Line line, Plane plane) {
  return Finish(target, Define<WNxLinePlaneProjectLine>(target, line, plane), {line, plane});
}

ZObRef<WNxLine3> CreateAxisFromLinePoint(const AxisTarget& target, Line line, Point point) {
  return Finish(target, Define<WNxPointLineNormalLine>(target, point, line), {point, line});
}

ZObRef<WNxLine3> CreateAxisFromPointPlane(const AxisTarget& target, Point point, Plane plane) {
  return Finish(target, Define<WNxPointPlaneNormalLine>(target, point, plane), {point, plane});
}

ZObRef<WNxLine3> CreateAxisNormalToSurface(const AxisTarget& target, const WNxPickedFace& face, Point point) {
  const auto surface = oqx::make_surface(face.entity);
  // Planar faces are refused here; CreateAxisFromPointPlane serves a point and a plane.
  if (!surface || !point || oqx::is_PlanarFace(face.entity)) return nullptr;
  // A point within kOnSurface of the face uses a single surface, while a point off it uses a set
  // of faces. The present position decides this once, and with it the kind of constraint the axis
  // gets.
  const auto axis =
      surface->isOn(point->GetPoint(), kOnSurface)
          ? Define<WNxPointSurfaceNormalLine>(target, point, CreateSurfaceFromFace(target.component, face))
          : Define<WNxPointSurfaceNormalLineEx>(target, point, MakeFaceSet(*target.component->GetFragment(), face));
  return Finish(target, axis, {point});
}

ZObRef<WNxLine3> CreateFixedAxis(const AxisTarget& target, const OgmPoint3d& point, const OgmVector3d& direction) {
  return Finish(target, NewFixed(target, OgmLine3d(point, direction)));
}

ZObRef<WNxFaceSet> MakeFaceSet(WNxFragment& fragment, const WNxPickedFace& face) {
  const auto faces = fragment.New<WNxFaceSet>();
  // Links the pick to the set: the identifier connects the picked face to `matched`, and the
  // collector adds that to `faces`. Callers get the set alone, while the other nodes stay in the
  // fragment.
  const auto matched = fragment.New<WNxMatchedFace>();
  fragment.New<WNxBoundedFaceId>(face, matched);
  fragment.New<WNxStateCollector>(faces)->Add(matched).Ignore();
  return faces;
}

}  // namespace JTxWorkGeomUtil
