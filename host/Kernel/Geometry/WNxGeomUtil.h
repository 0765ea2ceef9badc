#pragma once

#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Geometry/WNxVector3.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"

class OQxMeshData;
class WNxCurveTraversal;
class WNxGeometry;
class WNxJointOrigin;
class WNxMeshBody;
class WNxReal;
class WNxPlwnUnderlayGenerator;
class WNxSketchOccGeom;
class WNxSketchOccPath;
using WNxPlwnGeomPath = std::vector<std::u16string>;

/// Makes geometry that follows something that was picked. Each `Make` adds a new state, already computed, and the
/// constraint that defines it; where the pick does not give such geometry it adds nothing and answers null.
namespace WNxGeomUtil {

/// The pick of an entity of `part`, seen through `path`. Its body is null when the entity is not of that part.
WNxPickedFace Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxFACE& face);
WNxPickedEdge Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxEDGE& edge);
WNxPickedVertex Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxVERTEX& vertex);
WNxPicked<OQxLOOP> Picked(const WNxOccurrencePath& path, ZObRef<WNxComponent> part, const OQxLOOP& loop);

// From faces, edges and vertices.

/// The state and the identifier are of the classes for the face's or the edge's exact kind.
ZObRef<WNxSurface> MakeFace(ZObRef<WNxFragment> fragment, const WNxPickedFace& face);
ZObRef<WNxCurve3> MakeEdge(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge);
/// Only of a circular edge.
ZObRef<WNxCircle3> MakeCircle(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge);
/// The axis of a face of revolution, or of a circular or elliptical edge.
ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxPickedFace& face);
ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge);
/// The normal or direction of a flat face or straight edge; the axis of a round one.
ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxPickedFace& face);
ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge);
ZObRef<WNxPoint3> MakeCenterPoint(ZObRef<WNxFragment> fragment, const WNxPickedFace& face);
/// The centre of a circular or elliptical edge.
ZObRef<WNxPoint3> MakeCenterPoint(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge);
/// One of the three points on the axis of a cylindrical or conical face, by `WNxFaceConePointId::EConePointType`. The
/// `alternative` set is measured along the face's box, as older documents had it.
ZObRef<WNxPoint3> MakeConePoint(ZObRef<WNxFragment> fragment, const WNxPickedFace& face, uint8_t type,
                                bool alternative);
/// The point of the edge that is closest to `near`, which is in the space of the edge's part.
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPickedEdge& edge, const OgmPoint3d& near);
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPickedVertex& vertex);
/// The centroid of the loop's edges.
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxPicked<OQxLOOP>& loop);

// From other geometry, which lies in the component at the end of `path`, or with an empty path in the fragment's own.

ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxPoint3> point);
ZObRef<WNxLine3> MakeLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxLine3> line);
ZObRef<WNxPlane> MakePlane(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxPlane> plane);
ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxLine3> line);
ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxPlane> plane);

// The same from the geometry of a planar sketch.

ZObRef<WNxCurve3> MakeCurve(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, const WNxSketchOccGeom& curve);
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, const WNxSketchOccGeom& point);
ZObRef<WNxPoint3> MakeMidpoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                               const WNxSketchOccGeom& curve);
/// With a true/false state that says whether it is `reversed`.
ZObRef<WNxVector3> MakeVectorFromLine2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                       const WNxSketchOccGeom& line, bool reversed = false);
ZObRef<WNxVector3> MakeVectorFromArc2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                      const WNxSketchOccGeom& arc);
ZObRef<WNxVector3> MakeNormalVectorFromSketchGeometry(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                                      const WNxSketchOccGeom& geometry);
ZObRef<WNxLine3> MakeLineFromArc2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                  const WNxSketchOccGeom& arc);
ZObRef<WNxLine3> MakeLineFromEllipse2(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                      const WNxSketchOccGeom& ellipse);

/// The geometry of its origin that a block, or an instance of it, is placed by. The numbers are stored.
enum class EOriginWorkGeom : int32_t {
  kNone = 0,
  kYZPlane = 1,
  kXZPlane = 2,
  kXYPlane = 3,
  kXAxis = 4,
  kYAxis = 5,
  kZAxis = 6,
};

/// A plane or the direction of an axis of a block, as the last instance of `instance` places it in its layout
/// sketch. Null for the wrong kind of origin geometry, and for an empty path.
ZObRef<WNxPlane> MakePlane(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                           const WNxSketchOccPath& instance, EOriginWorkGeom plane);
ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                              const WNxSketchOccPath& instance, EOriginWorkGeom axis);

// From what was picked on a mesh body, which lies in the component at the end of `path`: the triangles of a face
// (`mesh`), and a surface, curve or point fitted to them. `box` is that of the pick; an empty one of a face is that of
// its triangles.

ZObRef<WNxPlane> MakePlane(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                           const OQxMeshData& mesh, const OgmPlane& plane, const BBox& box);
ZObRef<WNxCylinder> MakeCylinder(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                                 const OQxMeshData& mesh, const OgmCylinder& cylinder, const BBox& box);
ZObRef<WNxCone> MakeCone(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                         const OQxMeshData& mesh, const OgmCone& cone, const BBox& box);
ZObRef<WNxSphere> MakeSphere(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                             const OQxMeshData& mesh, const OgmSphere& sphere, const BBox& box);
/// The axis of a face of revolution of kind `type`.
ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                          const OQxMeshData& mesh, const OgmLine3d& axis, const BBox& box, OQxGeometryType type);
/// The normal of a planar face, or the axis through `point` of a face of revolution.
ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                              const OQxMeshData& mesh, OQxGeometryType type, const OgmPoint3d& point,
                              const OgmVector3d& direction, const BBox& box);
ZObRef<WNxPoint3> MakeCenterPoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                  ZObRef<WNxMeshBody> body, const OgmPoint3d& center, const OQxMeshData& mesh,
                                  const BBox& box, OQxGeometryType type);
/// Of a straight edge only.
ZObRef<WNxLine3> MakeLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                          const OgmCurve3d& edge, const BBox& box);
/// The direction of a straight edge, or the axis of a circular or elliptical one.
ZObRef<WNxVector3> MakeVector(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                              const OgmCurve3d& edge, const BBox& box);
/// Only of a circular edge.
ZObRef<WNxCircle3> MakeCircle(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                             const OgmCurve3d& edge, const BBox& box);
/// Through the centre of a circular or elliptical edge, along its normal.
ZObRef<WNxLine3> MakeAxis(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                          const OgmCurve3d& edge, const BBox& box);
/// The middle of an edge or, with `center`, the centre of a circular or elliptical one.
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                            const OgmCurve3d& edge, const BBox& box, bool center);
/// The point of an edge nearest to `near`.
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                            const OgmPoint3d& near, const OgmCurve3d& edge, const BBox& box);
/// One of the three points, by `WNxMeshFaceConePointId::EConePointType`, on the axis of a cylindrical or conical face
/// of kind `type`, level with the ends of its triangles or halfway between.
ZObRef<WNxPoint3> MakeConePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                                const OQxMeshData& mesh, OQxGeometryType type, const OgmLine3d& axis, uint8_t cone,
                                const BBox& box);
/// A vertex.
ZObRef<WNxPoint3> MakePoint(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, ZObRef<WNxMeshBody> body,
                            const OgmPoint3d& position);

// From an entity of an underlay, which `entity` names in its drawing; `index` picks one geometry of the entity, and
// `reversed` turns a direction round.

/// A point or a curve, as the entity's geometry is.
ZObRef<WNxGeometry3> MakeGeometryFromPLWNGeometry(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                                  const WNxPlwnGeomPath& entity,
                                                  ZObRef<WNxPlwnUnderlayGenerator> generator, int32_t index);
/// `point` is one of `WNxPlwnUnderlayLinePointId::PointType`.
ZObRef<WNxPoint3> MakePointFromPLWNLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                        const WNxPlwnGeomPath& entity, ZObRef<WNxPlwnUnderlayGenerator> generator,
                                        int32_t point, int32_t index);
/// With `useBasePlaneNormal`, the normal of the plane that the underlay lies on, and not the line's direction.
ZObRef<WNxVector3> MakeVectorFromPLWNLine(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                          const WNxPlwnGeomPath& entity, ZObRef<WNxPlwnUnderlayGenerator> generator,
                                          bool reversed, int32_t index, bool useBasePlaneNormal = false);
ZObRef<WNxPoint3> MakePointFromPLWNEllipArc(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                            const WNxPlwnGeomPath& entity,
                                            ZObRef<WNxPlwnUnderlayGenerator> generator, int32_t index);
/// Through the centre along the normal or, with `useBasePlaneNormal`, along the normal of the underlay's plane.
ZObRef<WNxLine3> MakeLineFromPLWNEllipArc(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                          const WNxPlwnGeomPath& entity, ZObRef<WNxPlwnUnderlayGenerator> generator,
                                          int32_t index, bool useBasePlaneNormal = false);
/// The normal.
ZObRef<WNxVector3> MakeVectorFromPLWNEllipArc(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                              const WNxPlwnGeomPath& entity,
                                              ZObRef<WNxPlwnUnderlayGenerator> generator, bool reversed,
                                              int32_t index);

/// A joint origin, computed by a new `WNxJointOriginComposer` of these; `type` is one of its `EOriginType`. What is
/// given must lie in `fragment`; the references, the offsets and the x axis may be null, and so may the z axis.
ZObRef<WNxJointOrigin> MakeJointOrigin(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path, uint32_t flags,
                                       int32_t type, ZObRef<WNxPoint3> origin, ZObRef<WNxGeometry3> refGeom1,
                                       ZObRef<WNxGeometry3> refGeom2, ZObRef<WNxReal> xOffset, ZObRef<WNxReal> yOffset,
                                       ZObRef<WNxGeometry3> xAxis, ZObRef<WNxGeometry3> zAxis);

/// The chain, end to end, that holds the first of the curves: curves of planar sketches and of 3-D sketches, which
/// meet at a shared point or at one place in the model. It runs along the first curve, and leaves out what does not
/// join it. The traversals are new, in `segment`, and the caller's.
ZObRefVect<WNxCurveTraversal> BuildTraversals(const ZObRefVect<WNxGeometry>& curves, ZObSegment& segment);

/// What a copy was made from, or a direction taken from; null for geometry that is defined otherwise.
ZObRef<WNxGeometry3> FindReferenceGeometryForCopy(ZObRef<WNxGeometry3> geometry);
/// The first work feature along that chain, the geometry itself included; null when there is none.
ZObRef<WNxGeometry3> FindReferenceWorkGeometry(ZObRef<WNxGeometry3> geometry);

inline double FindParam(const WNxCurve3& curve, const OgmPoint3d& point) { return curve.GetCurve()->paramOf(point); }
inline OgmInterval GetInterval(const WNxCurve3& curve) { return curve.GetCurve()->getInterval(); }

}  // namespace WNxGeomUtil

class OZxQueryCompInterface;
struct WNxInterfaceId;

namespace WNxInterfaceGeom {

/// A copy of the geometry that an interface of a component stands on, which follows it. `path` leads to the
/// component's occurrence. Null for an interface that the query does not know, or whose geometry is not a point, a
/// direction, a curve or a plane.
ZObRef<WNxGeometry3> MakeGeometry(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& path,
                                  const OZxQueryCompInterface& query, const WNxInterfaceId& id);

}  // namespace WNxInterfaceGeom
