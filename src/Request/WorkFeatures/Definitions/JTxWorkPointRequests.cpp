/*
 * Implements the requests that create or redefine a point. Where the inputs arrive as ready
 * geometry, Create hands them with Target() to a builder in JTxWorkGeomUtil. Two requests override
 * Define instead: the centroid request matches raw edges or a loop to their bodies itself, and the
 * request for a point from a point lets its single input make the result. The input checks for
 * that last request are the JTxBarePointRole overloads.
 */
#include "src/Request/WorkFeatures/Definitions/JTxWorkPointRequests.h"

#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxTopology.h"

using namespace JTxWorkGeomUtil;

namespace {

// Wording and capitals differ from one name to the next, so take a name from here and do not
// derive it from the class name.
const ZPxRequestRegistration<JTxPointFrom2Lines> twoLines{u"Create Point From 2 Lines"};
const ZPxRequestRegistration<JTxPointFrom3Planes> threePlanes{u"Create Point From 3 Planes"};
const ZPxRequestRegistration<JTxPointFromCurvePlane> curvePlane{u"Create Point From Curve and Plane"};
const ZPxRequestRegistration<JTxPointFromLineSurface> lineSurface{u"Create Point From Line and Surface"};
const ZPxRequestRegistration<JTxPointFromCentroid> centroid{u"Create Point From a edge loop or edges"};
const ZPxRequestRegistration<JTxPointFromPointReq> onPoint{u"Create Point From Point"};
const ZPxRequestRegistration<JTxPointFromSphereCenterPoint> ofSphere{u"Create point at the center of the Sphere"};
const ZPxRequestRegistration<JTxPointFromTorusCenterPoint> ofTorus{u"Create point at the center of the torus"};
const ZPxRequestRegistration<JTxFixedPointReq> fixed{u"Create Fixed Point"};

}  // namespace

JTxPointFrom2Lines::JTxPointFrom2Lines(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPointRequest({kCreatePointFrom2Lines, kRedefinePointFrom2Lines, kPointFrom2LinesFailed}, part, workFeature) {}

ZObRef<WNxPoint3> JTxPointFrom2Lines::Create(Line first, Line second) {
  return CreatePointFrom2Lines(Target(), first, second);
}

JTxPointFrom3Planes::JTxPointFrom3Planes(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPointRequest({kCreatePointFrom3Planes, kRedefinePointFrom3Planes, kPointFrom3PlanesFailed}, part,
                      workFeature) {}

ZObRef<WNxPoint3> JTxPointFrom3Planes::Create(Plane first, Plane second, Plane third) {
  return CreatePointFrom3Planes(Target(), first, second, third);
}

// The pick point comes after the work feature flag here, whereas the plane requests take it before
// the flag.
JTxPointFromCurvePlane::JTxPointFromCurvePlane(const ZObRef<WNxPart>& part, bool workFeature,
                                               const OgmPoint3d& pickPoint)
    : JTxPointRequest({kCreatePointFromCurvePlane, kRedefinePointFromCurvePlane, kPointFromCurvePlaneFailed}, part,
                      workFeature),
      m_pickPoint(pickPoint) {}

ZObRef<WNxPoint3> JTxPointFromCurvePlane::Create(Curve curve, Plane plane) {
  return CreatePointFromCurvePlane(Target(), curve, plane, m_pickPoint);
}

JTxPointFromLineSurface::JTxPointFromLineSurface(const ZObRef<WNxPart>& part, bool workFeature,
                                                 const OgmPoint3d& pickPoint)
    : JTxPointRequest({kCreatePointFromLineSurface, kRedefinePointFromLineSurface, kPointFromLineSurfaceFailed}, part,
                      workFeature),
      m_pickPoint(pickPoint) {}

// A line through a sphere meets it twice, going in and coming out, so the pick point is passed on
// with the surface.
ZObRef<WNxPoint3> JTxPointFromLineSurface::Create(Line line, Surface surface) {
  return CreatePointFromLineSurface(Target(), line, surface, m_pickPoint);
}

JTxPointFromCentroid::JTxPointFromCentroid(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPointRequest({kCreatePointFromCentroid, kRedefinePointFromCentroid, kPointFromCentroidFailed}, part,
                      workFeature) {}

// The bodies need not pair up with the edges by index, since Identify searches the whole list for
// each edge.
void JTxPointFromCentroid::SetInputEdges(ZObRefVect<WNxBody> bodies, std::vector<OQxEDGE> edges) {
  m_bodies = std::move(bodies);
  m_edges = std::move(edges);
}

// Writes the same body list as SetInputEdges, so the later call of the two decides which bodies
// count.
void JTxPointFromCentroid::SetInputLoop(ZObRefVect<WNxBody> bodies, const OQxLOOP& loop) {
  m_bodies = std::move(bodies);
  m_loop = loop;
}

// Tests only that something was given. Whether the entities belong to the bodies is left to
// Identify, which Define calls.
HBxResult JTxPointFromCentroid::ValidateValues() const {
  if (m_edges.empty() && !m_loop) return HBxError(kCentroidEdgesMissing);
  return m_bodies.empty() ? HBxError(kInputBodyMissing) : HBxResult();
}

// Serves edges and loops alike. It asks the part which body owns the entity, stores that body in
// the pick, and succeeds only if the body is also in the caller's list. With bodies A and B
// listed, an edge of body C is refused.
template <class Entity>
HBxResult JTxPointFromCentroid::Identify(WNxPicked<Entity>& picked) const {
  picked.body = ZObRef<WNxPart>::DynamicCast(Component())->GetBody(picked.entity);
  return picked.body && std::ranges::count(m_bodies, picked.body) ? HBxResult() : HBxError(kInputEntityNotInBody);
}

HBxResult JTxPointFromCentroid::Define() {
  std::vector<WNxPickedEdge> edges;
  // emplace_back returns a reference to the new element, so Identify fills in the body in place,
  // before the next insertion can move the elements. The first edge that fails ends the request
  // before any geometry is made.
  for (const OQxEDGE& edge : m_edges) HBX_TRY(Identify(edges.emplace_back(nullptr, edge)));
  // Edges take precedence: if both edges and a loop were set, the loop is ignored.
  if (!edges.empty()) return Accept(CreatePointFromCentroid(Target(), edges));

  // Reached only without edges, a state that ValidateValues accepts only when a loop is set.
  WNxPicked<OQxLOOP> loop{nullptr, m_loop};
  HBX_TRY(Identify(loop));
  return Accept(CreatePointFromCentroid(Target(), loop));
}

// A bare point counts as input only if it belongs to a 3D sketch. The null test has to come first
// because the next check dereferences the point.
HBxResult JTxBarePointRole::Validate(Point point) {
  if (!point) return HBxError(kInputSketch3dPointMissing);
  return point->GetSketch3d() ? HBxResult() : HBxError(kInputPointNotInSketch3d);
}

HBxResult JTxBarePointRole::Validate(const WNxPickedEdge& edge) {
  // The qualified name is needed, as a plain Validate(edge) would call this same function again
  // without end.
  HBX_TRY(JTxPointRole::Validate(edge));
  // An arc gets through this test, while a full circle is refused.
  return oqx::is_ClosedCurveEdge(edge.entity) ? HBxError(kInputEdgeIsClosed) : HBxResult();
}

JTxPointFromPointReq::JTxPointFromPointReq(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPointRequest({kCreatePointFromPoint, kRedefinePointFromPoint, kPointFromPointFailed}, part, workFeature) {}

// Make can succeed and still leave the point null. An edit then reports the redefine failure,
// while a creation passes the null on to Accept.
HBxResult JTxPointFromPointReq::Define() {
  ZObRef<WNxPoint3> point;
  HBX_TRY(m_point.Make(Target(), point));
  return !point && IsEdit() ? HBxError(kRedefinePointFromPointFailed) : Accept(point);
}

JTxPointFromSphereCenterPoint::JTxPointFromSphereCenterPoint(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body,
                                                             const OQxFACE& face, bool workFeature)
    : JTxPointRequest({kCreatePointFromSphere, kRedefinePointFromSphere, kPointFromSphereFailed}, part, workFeature) {
  // The face and its body go into slot 0, the surface that Create later receives.
  Input<0>().Set(body, face);
}

ZObRef<WNxPoint3> JTxPointFromSphereCenterPoint::Create(Surface sphere) {
  return CreatePointFromSphereCenter(Target(), sphere);
}

JTxPointFromTorusCenterPoint::JTxPointFromTorusCenterPoint(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body,
                                                           const OQxFACE& face, bool workFeature)
    : JTxPointRequest({kCreatePointFromTorus, kRedefinePointFromTorus, kPointFromTorusFailed}, part, workFeature) {
  Input<0>().Set(body, face);
}

// The builder casts this surface to a torus, so the input has to be a toroidal face.
ZObRef<WNxPoint3> JTxPointFromTorusCenterPoint::Create(Surface torus) {
  return CreatePointFromTorusCenter(Target(), torus);
}

// The redefine entry is left empty, as for the fixed plane, and the owner may be any component.
JTxFixedPointReq::JTxFixedPointReq(const ZObRef<WNxComponent>& component, const OgmPoint3d& position, bool workFeature)
    : JTxPointRequest({kCreateFixedPoint, {}, kFixedPointFailed}, component, workFeature), m_position(position) {}

ZObRef<WNxPoint3> JTxFixedPointReq::Create() {
  const auto point = CreateFixedPoint(Target(), m_position);
  // Runs after the builder because it works on the finished point, which is then returned
  // unchanged as the result.
  CreateAssyObjectsForWorkFeatures(point);
  return point;
}
