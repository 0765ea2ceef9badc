/*
 * Implements the requests that create or redefine a work axis, one for each way of defining it. A
 * constructor hands its base the identities for creating and redefining and the failure code.
 * `Create` then receives the inputs as resolved geometry, in the order of the class's template
 * arguments, and passes them with `Target()` to the matching function of `JTxWorkGeomUtil`. Two
 * requests override `Define` instead, because their input must not first become intermediate
 * geometry of the usual kind. The fixed axis has no inputs and works from stored values.
 */
#include "src/Request/WorkFeatures/Definitions/JTxWorkAxisRequests.h"

#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxTopology.h"

using namespace JTxWorkGeomUtil;

namespace {

// Nothing refers to these objects again: constructing them during static initialisation is their
// whole effect. Each class can be built without arguments, as its constructor has a default for
// every parameter.
const ZPxRequestRegistration<JTxAxisFrom2Planes> twoPlanes{u"Create Axis From 2 Planes"};
const ZPxRequestRegistration<JTxAxisFrom2Points> twoPoints{u"Create Axis From 2 Points"};
const ZPxRequestRegistration<JTxAxisFromLinePlane> linePlane{u"Create Axis From Line and Plane"};
const ZPxRequestRegistration<JTxAxisFromLinePoint> linePoint{u"Create Axis From Line and Point"};
const ZPxRequestRegistration<JTxAxisFromPointPlane> pointPlane{u"Create Axis From Point and Plane"};
const ZPxRequestRegistration<JTxAxisFromNormalToSurface> normal{u"Create Axis From a Surface and a Point"};
const ZPxRequestRegistration<JTxAxisFromLineReq> onLine{u"Create Axis From Line"};
const ZPxRequestRegistration<JTxAxisFromAnalyticEdge> ofEdge{u"Create Axis From AnalyticEdge"};
const ZPxRequestRegistration<JTxAxisFromRevolvedFaceReq> ofFace{u"Create Axis From Revolved Face"};
const ZPxRequestRegistration<JTxFixedAxisReq> fixed{u"Create Fixed Axis"};

}  // namespace

JTxAxisFrom2Planes::JTxAxisFrom2Planes(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisFrom2Planes, kRedefineAxisFrom2Planes, kAxisFrom2PlanesFailed}, part, workFeature) {}

ZObRef<WNxLine3> JTxAxisFrom2Planes::Create(Plane first, Plane second) {
  return CreateAxisFrom2Planes(Target(), first, second);
}

JTxAxisFrom2Points::JTxAxisFrom2Points(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisFrom2Points, kRedefineAxisFrom2Points, kAxisFrom2PointsFailed}, part, workFeature) {}

ZObRef<WNxLine3> JTxAxisFrom2Points::Create(Point first, Point second) {
  return CreateAxisFrom2Points(Target(), first, second);
}

JTxAxisFromLinePlane::JTxAxisFromLinePlane(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisFromLinePlane, kRedefineAxisFromLinePlane, kAxisFromLinePlaneFailed}, part,
                     workFeature) {}

ZObRef<WNxLine3> JTxAxisFromLinePlane::Create(Line line, Plane plane) {
  return CreateAxisFromLinePlane(Target(), line, plane);
}

JTxAxisFromLinePoint::JTxAxisFromLinePoint(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisFromLinePoint, kRedefineAxisFromLinePoint, kAxisFromLinePointFailed}, part,
                     workFeature) {}

ZObRef<WNxLine3> JTxAxisFromLinePoint::Create(Line line, Point point) {
  return CreateAxisFromLinePoint(Target(), line, point);
}

// The identity for redefining is left empty, which agrees with the header, where `SetEditAxis` is
// private for this class.
JTxAxisFromPointPlane::JTxAxisFromPointPlane(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisFromPointPlane, {}, kAxisFromPointPlaneFailed}, part, workFeature) {}

ZObRef<WNxLine3> JTxAxisFromPointPlane::Create(Point point, Plane plane) {
  return CreateAxisFromPointPlane(Target(), point, plane);
}

JTxAxisFromNormalToSurface::JTxAxisFromNormalToSurface(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisNormalToSurface, kRedefineAxisNormalToSurface, kAxisNormalToSurfaceFailed}, part,
                     workFeature) {}

// Splits by the form of the surface. A work plane, a planar sketch or a planar face takes the
// base's route and ends in `Create`. A curved face cannot, since the role's `Make` would try to
// build a plane from it, so its axis is made here from the face itself.
HBxResult JTxAxisFromNormalToSurface::Define() {
  const WNxPickedFace* const face = Input<0>().As<WNxPickedFace>();
  if (!face || oqx::is_PlanarFace(face->entity)) return JTxAxisRequest::Define();
  // This path never calls `Make` on input 0, so the check that `Make` would do on the face has to
  // be done by hand.
  HBX_TRY(JTxIdentify(Component(), face->body, face->entity));
  ZObRef<WNxPoint3> point;
  // A point that gives no geometry is reported as `kPointInputMissing`, because the point role
  // sets `kUnresolved`; `Failure()` is only the fallback that the signature asks for.
  HBX_TRY(Input<1>().Resolve(Component(), point, Failure()));
  return Accept(CreateAxisNormalToSurface(Target(), *face, point));
}

// The arguments change places: the surface is input 0 here, but the function takes the point
// first. The definition is thus the same as that of `JTxAxisFromPointPlane`.
ZObRef<WNxLine3> JTxAxisFromNormalToSurface::Create(Plane plane, Point point) {
  return CreateAxisFromPointPlane(Target(), point, plane);
}

// Replaces the role's test for this form only; edges and lines of planar sketches keep the checks
// of `JTxLineRole`. A line outside any 3-D sketch is refused.
HBxResult JTxBareLineRole::Validate(Line line) {
  if (!line) return HBxError(kInputSketch3dLineMissing);
  return line->GetSketch3d() ? HBxResult() : HBxError(kInputLineNotInSketch3d);
}

JTxAxisFromLineReq::JTxAxisFromLineReq(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisFromLine, kRedefineAxisFromLine, kAxisFromLineFailed}, part, workFeature) {}

// Calls `Make` with the request's own target and not `Resolve`, so the geometry made from the line
// is the axis itself and no intermediate lies between. `Make` reads the form without testing that
// it is set, so `ValidateValues` must have passed. A line of another component is no error there:
// `axis` stays null and goes to `Accept` like that.
HBxResult JTxAxisFromLineReq::Define() {
  ZObRef<WNxLine3> axis;
  HBX_TRY(m_line.Make(Target(), axis));
  return Accept(axis);
}

// Only straight edges are refused. An edge on any other curve, circular or not, passes and is left
// to `CreateAxisFromAnalyticCurve`.
HBxResult JTxCurvedEdgeRole::Validate(const WNxPickedEdge& edge) {
  HBX_TRY(JTxCurveRole::Validate(edge));
  return oqx::is_LinearEdge(edge.entity) ? HBxError(kInputEdgeIsStraight) : HBxResult();
}

JTxAxisFromAnalyticEdge::JTxAxisFromAnalyticEdge(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxAxisRequest({kCreateAxisFromAnalyticEdge, kRedefineAxisFromAnalyticEdge, kAxisFromAnalyticEdgeFailed}, part,
                     workFeature) {}

ZObRef<WNxLine3> JTxAxisFromAnalyticEdge::Create(Curve curve) { return CreateAxisFromAnalyticCurve(Target(), curve); }

JTxAxisFromRevolvedFaceReq::JTxAxisFromRevolvedFaceReq(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body,
                                                       const OQxFACE& face, bool workFeature)
    : JTxAxisRequest({kCreateAxisFromRevolvedFace, kRedefineAxisFromRevolvedFace, kAxisFromRevolvedFaceFailed}, part,
                     workFeature) {
  // The input is set even when the defaults are used. Validating such a request therefore reports
  // `kInputBodyMissing`, from the empty body, and not the role's `kMissing`.
  Input<0>().Set(body, face);
}

ZObRef<WNxLine3> JTxAxisFromRevolvedFaceReq::Create(Surface surface) {
  return CreateAxisFromRevolvedFace(Target(), surface);
}

JTxFixedAxisReq::JTxFixedAxisReq(const ZObRef<WNxComponent>& component, const OgmPoint3d& point,
                                 const OgmVector3d& direction, bool workFeature)
    : JTxAxisRequest({kCreateFixedAxis, {}, kFixedAxisFailed}, component, workFeature),
      m_point(point),
      m_direction(direction) {}

// A zero vector gives the axis no direction. Unit length is not required: (0, 0, 5) passes and
// reaches `CreateFixedAxis` as it is.
HBxResult JTxFixedAxisReq::ValidateValues() const {
  return m_direction.isZeroLength() ? HBxError(kFixedAxisDirectionZero) : HBxResult();
}

ZObRef<WNxLine3> JTxFixedAxisReq::Create() {
  const auto axis = CreateFixedAxis(Target(), m_point, m_direction);
  // Needs the axis, so it follows the creation. No other `Create` here has such a second step.
  CreateAssyObjectsForWorkFeatures(axis);
  return axis;
}
