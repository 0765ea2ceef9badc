#pragma once

#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

/// Defines work axes, planes and points. Each `Create` function gives its target one definition and returns the
/// geometry, already computed: a new one, or the one that the target names for redefining. Where the inputs have no
/// solution, or one of them is null or depends on that geometry, the answer is null and the caller is to abort.
class WNxFaceSet;

namespace JTxWorkGeomUtil {

enum class Role {
  /// Only an input of something else: without marks, scene node or place in the transcript.
  kIntermediate,
  kWorkFeature,
  /// A work feature that is hidden, and that the browser does not show.
  kConstruction,
};

template <class Geometry>
struct Target {
  ZObRef<WNxComponent> component;
  Role role = Role::kIntermediate;
  /// The feature to redefine. It keeps its identity, its marks and its node.
  ZObRef<Geometry> edited = {};
};

using PointTarget = Target<WNxPoint3>;
using AxisTarget = Target<WNxLine3>;
using PlaneTarget = Target<WNxPlane>;

using Point = const ZObRef<WNxPoint3>&;
using Line = const ZObRef<WNxLine3>&;
using Plane = const ZObRef<WNxPlane>&;
using Curve = const ZObRef<WNxCurve3>&;
using Surface = const ZObRef<WNxSurface>&;

/// Facets picked on a mesh body, where it was picked, and the value that the mesh utility fits with: from these the
/// utility rebuilds a face, an edge or a vertex of the mesh.
struct MeshPick {
  ZObRef<WNxMeshBody> body;
  std::vector<uint32_t> facets;
  OgmPoint3d point;
  double value = 0;
};

// Intermediate geometry that follows a face, an edge or a sketch.

/// The faces that the picked one becomes, as a set that follows them when the model changes.
ZObRef<WNxFaceSet> MakeFaceSet(WNxFragment& fragment, const WNxPickedFace& face);

ZObRef<WNxCurve3> CreateCurveFromEdge(const ZObRef<WNxComponent>& part, const WNxPickedEdge& edge);
ZObRef<WNxCurve3> CreateCurveFromSketchCurve(const ZObRef<WNxComponent>& part, const WNxSketchOccGeom& curve);
ZObRef<WNxSurface> CreateSurfaceFromFace(const ZObRef<WNxComponent>& part, const WNxPickedFace& face);
ZObRef<WNxPlane> CreatePlaneFromPlanarFace(const ZObRef<WNxComponent>& part, const WNxPickedFace& face);
ZObRef<WNxPlane> CreatePlaneFromPlanarSketch(const ZObRef<WNxComponent>& part, const ZObRef<WNxPlanarSketch>& sketch);
/// Null when the facets make no planar face.
ZObRef<WNxPlane> CreatePlaneFromMeshFace(const ZObRef<WNxComponent>& part, const MeshPick& face);

// Points. Of several crossings, that nearest to the pick point is taken.

ZObRef<WNxPoint3> CreatePointFromVertex(const PointTarget& target, const WNxPickedVertex& vertex);
ZObRef<WNxPoint3> CreatePointFromEdgeMidpoint(const PointTarget& target, const WNxPickedEdge& edge);
ZObRef<WNxPoint3> CreatePointFromSketchPoint(const PointTarget& target, const WNxSketchOccGeom& point);
ZObRef<WNxPoint3> CreatePointFromSketch3dPoint(const PointTarget& target, Point point);
/// Null when the facets give no vertex.
ZObRef<WNxPoint3> CreatePointFromMeshVertex(const PointTarget& target, const MeshPick& vertex);
ZObRef<WNxPoint3> CreatePointFrom2Lines(const PointTarget& target, Line first, Line second);
ZObRef<WNxPoint3> CreatePointFrom3Planes(const PointTarget& target, Plane first, Plane second, Plane third);
ZObRef<WNxPoint3> CreatePointFromCurvePlane(const PointTarget& target, Curve curve, Plane plane,
                                            const OgmPoint3d& pick);
ZObRef<WNxPoint3> CreatePointFromLineSurface(const PointTarget& target, Line line, Surface surface,
                                             const OgmPoint3d& pick);
ZObRef<WNxPoint3> CreatePointFromCentroid(const PointTarget& target, const std::vector<WNxPickedEdge>& edges);
ZObRef<WNxPoint3> CreatePointFromCentroid(const PointTarget& target, const WNxPicked<OQxLOOP>& loop);
ZObRef<WNxPoint3> CreatePointFromSphereCenter(const PointTarget& target, Surface sphere);
ZObRef<WNxPoint3> CreatePointFromTorusCenter(const PointTarget& target, Surface torus);

// Axes.

ZObRef<WNxLine3> CreateAxisFromEdge(const AxisTarget& target, const WNxPickedEdge& edge);
ZObRef<WNxLine3> CreateAxisFromSketchLine(const AxisTarget& target, const WNxSketchOccGeom& line);
ZObRef<WNxLine3> CreateAxisFromSketch3dLine(const AxisTarget& target, Line line);
/// Null when the facets give no straight edge.
ZObRef<WNxLine3> CreateAxisFromMeshEdge(const AxisTarget& target, const MeshPick& edge);
/// Of a circle or an ellipse.
ZObRef<WNxLine3> CreateAxisFromAnalyticCurve(const AxisTarget& target, Curve curve);
ZObRef<WNxLine3> CreateAxisFromRevolvedFace(const AxisTarget& target, Surface surface);
ZObRef<WNxLine3> CreateAxisFrom2Planes(const AxisTarget& target, Plane first, Plane second);
ZObRef<WNxLine3> CreateAxisFrom2Points(const AxisTarget& target, Point first, Point second);
/// The shadow of the line on the plane.
ZObRef<WNxLine3> CreateAxisFromLinePlane(const AxisTarget& target, Line line, Plane plane);
/// Through the point: along the line, or along the normal of the plane or of a curved face.
ZObRef<WNxLine3> CreateAxisFromLinePoint(const AxisTarget& target, Line line, Point point);
ZObRef<WNxLine3> CreateAxisFromPointPlane(const AxisTarget& target, Point point, Plane plane);
ZObRef<WNxLine3> CreateAxisNormalToSurface(const AxisTarget& target, const WNxPickedFace& face, Point point);

// Planes. An offset or an angle is an expression, which becomes a new parameter.

ZObRef<WNxPlane> CreateOffsetPlane(const PlaneTarget& target, Plane base, std::u16string_view offset);
ZObRef<WNxPlane> CreatePlaneFromLinePlaneAngle(const PlaneTarget& target, Line line, Plane base,
                                               std::u16string_view angle);
ZObRef<WNxPlane> CreatePlaneFrom2Lines(const PlaneTarget& target, Line first, Line second);
ZObRef<WNxPlane> CreatePlaneFrom2Planes(const PlaneTarget& target, Plane first, Plane second, bool normalsOpposed);
ZObRef<WNxPlane> CreatePlaneFrom3Points(const PlaneTarget& target, Point first, Point second, Point third);
/// Through the point: square to the curve or the line, parallel to the plane, or tangent to the surface.
ZObRef<WNxPlane> CreatePlaneFromPointCurve(const PlaneTarget& target, Point point, Curve curve);
ZObRef<WNxPlane> CreatePlaneFromPointLine(const PlaneTarget& target, Point point, Line line);
ZObRef<WNxPlane> CreatePlaneFromPointPlane(const PlaneTarget& target, Point point, Plane plane);
ZObRef<WNxPlane> CreatePlaneFromPointSurface(const PlaneTarget& target, Point point, Surface surface);
/// Tangent to the surface on the side of the pick point: through the line, or parallel to the plane.
ZObRef<WNxPlane> CreatePlaneFromLineSurface(const PlaneTarget& target, Line line, Surface surface,
                                            const OgmPoint3d& pick);
ZObRef<WNxPlane> CreatePlaneFromPlaneSurface(const PlaneTarget& target, Plane plane, Surface surface,
                                             const OgmPoint3d& pick);
ZObRef<WNxPlane> CreatePlaneFromTorusMidPlane(const PlaneTarget& target, Surface torus);

// New features without a definition, in a part or an assembly. In a part they are grounded.

ZObRef<WNxPoint3> CreateFixedPoint(const PointTarget& target, const OgmPoint3d& position);
ZObRef<WNxLine3> CreateFixedAxis(const AxisTarget& target, const OgmPoint3d& point, const OgmVector3d& direction);
ZObRef<WNxPlane> CreateFixedPlane(const PlaneTarget& target, const OgmPlane& plane);
/// Gives a feature of an assembly its group of constraints, which starts empty.
void CreateAssyObjectsForWorkFeatures(const ZObRef<WNxGeometry3>& feature);

/// Takes from a feature what defines it, or in an assembly what holds it. False for a component that is neither.
bool DisconnectDirectConstraints(const ZObRef<WNxGeometry3>& feature, const ZObRef<WNxComponent>& component);

enum class Look { kAtDependencies, kAtDependents };
/// By its dependents, a feature is fixed unless it has a group of assembly constraints. By its dependencies, a plane or
/// an axis is fixed when it has no definition, and a point never is.
bool IsFixedWorkFeature(const ZObRef<WNxGeometry3>& feature, Look look);

/// The rectangle, in the plane's coordinates, that reaches across the component.
BBox ComputeWorkPlaneExtents(const ZObRef<WNxComponent>& component, const OgmPlane& plane);
/// The rectangle that a work plane is drawn as; none when it has no node.
std::optional<BBox> GetWorkGeometryNodeBox(Plane plane);

}  // namespace JTxWorkGeomUtil
