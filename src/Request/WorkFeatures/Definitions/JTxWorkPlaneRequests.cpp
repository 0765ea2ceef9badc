/*
 * Implements the requests that create or redefine a plane, each from its own inputs. A constructor
 * gives the base class its create, redefine and failure identifiers, the owner and the work
 * feature flag, and for curved faces it also fills the face input. Geometry then reaches Create,
 * which passes it with Target() to the matching builder in JTxWorkGeomUtil. The request for two
 * planes overrides Define instead, because it has to examine both planes before it can choose a
 * result.
 */
#include "src/Request/WorkFeatures/Definitions/JTxWorkPlaneRequests.h"

using namespace JTxWorkGeomUtil;

namespace {

// Each constant ties a request class to a text name when it is constructed during static
// initialization. The name is a literal of its own, so renaming a class leaves it unchanged.
const ZPxRequestRegistration<JTxOffsetPlane> atOffset{u"Create Offset Plane"};
const ZPxRequestRegistration<JTxPlaneFromLinePlaneAngleReq> atAngle{u"Create Plane From Line, Plane, and Angle"};
const ZPxRequestRegistration<JTxPlaneFrom2Lines> twoLines{u"Create Plane From 2 Lines"};
const ZPxRequestRegistration<JTxPlaneFrom2Planes> twoPlanes{u"Create Plane From 2 Planes"};
const ZPxRequestRegistration<JTxPlaneFrom3Points> threePoints{u"Create Plane From 3 Points"};
const ZPxRequestRegistration<JTxPlaneFromPointCurve> pointCurve{u"Create Plane From Point and Curve"};
const ZPxRequestRegistration<JTxPlaneFromPointLine> pointLine{u"Create Plane From Point and Line"};
const ZPxRequestRegistration<JTxPlaneFromPointPlane> pointPlane{u"Create Plane From Point and Plane"};
const ZPxRequestRegistration<JTxPlaneFromLineSurface> lineSurface{u"Create Plane From Line and Surface"};
const ZPxRequestRegistration<JTxPlaneFromPlaneSurface> planeSurface{u"Create Plane From Plane and Surface"};
const ZPxRequestRegistration<JTxPlaneFromPointSurface> pointSurface{u"Create Plane From Point and Surface"};
const ZPxRequestRegistration<JTxPlaneFromTorusMidPlane> midTorus{u"Create Plane at the mid-plane of the torus"};
const ZPxRequestRegistration<JTxFixedPlaneReq> fixed{u"Create Fixed Plane"};

}  // namespace

// The offset stays as text here and is not evaluated. ValidateValues in the class refuses an empty
// string.
JTxOffsetPlane::JTxOffsetPlane(const ZObRef<WNxPart>& part, std::u16string offset, bool workFeature)
    : JTxPlaneRequest({kCreateOffsetPlane, kRedefineOffsetPlane, kOffsetPlaneFailed}, part, workFeature),
      m_offset(std::move(offset)) {}

ZObRef<WNxPlane> JTxOffsetPlane::Create(Plane base) { return CreateOffsetPlane(Target(), base, m_offset); }

JTxPlaneFromLinePlaneAngleReq::JTxPlaneFromLinePlaneAngleReq(const ZObRef<WNxPart>& part, std::u16string angle,
                                                             bool workFeature)
    : JTxPlaneRequest(
          {kCreatePlaneFromLinePlaneAngle, kRedefinePlaneFromLinePlaneAngle, kPlaneFromLinePlaneAngleFailed}, part,
          workFeature),
      m_angle(std::move(angle)) {}

// The parameters follow the input slots, plane in 0 and line in 1, while the builder takes the
// line first.
ZObRef<WNxPlane> JTxPlaneFromLinePlaneAngleReq::Create(Plane base, Line line) {
  return CreatePlaneFromLinePlaneAngle(Target(), line, base, m_angle);
}

JTxPlaneFrom2Lines::JTxPlaneFrom2Lines(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFrom2Lines, kRedefinePlaneFrom2Lines, kPlaneFrom2LinesFailed}, part, workFeature) {}

ZObRef<WNxPlane> JTxPlaneFrom2Lines::Create(Line first, Line second) {
  return CreatePlaneFrom2Lines(Target(), first, second);
}

JTxPlaneFrom2Planes::JTxPlaneFrom2Planes(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFrom2Planes, kRedefinePlaneFrom2Planes, kPlaneFrom2PlanesFailed}, part,
                      workFeature) {}

// Parallel planes have a single mid-plane, but planes that cross have two bisecting planes. The
// normals settle the first case and the pick point the second, and both come down to one flag for
// the builder.
HBxResult JTxPlaneFrom2Planes::Define() {
  std::pair<ZObRef<WNxPlane>, ZObRef<WNxPlane>> planes;
  // Fills the pair in slot order. A failure leaves the method here, so the planes are read only
  // after both have been resolved.
  HBX_TRY(Resolve(planes));
  const OgmPlane first = planes.first->GetPlane();
  const OgmPlane second = planes.second->GetPlane();
  // This value stands only for parallel planes: normals (0,0,1) and (0,0,1) give false, (0,0,1)
  // and (0,0,-1) give true. Planes that cross replace it below.
  bool normalsOpposed = !first.normal().isCodirectionalTo(second.normal());
  if (!first.isParallelTo(second)) {
    if (!m_pickPoint) return HBxError(Failure());
    // A point on either plane lies on the border between two wedges and cannot select one, so it
    // is reported as if no pick had been given.
    if (first.isOn(*m_pickPoint) || second.isOn(*m_pickPoint)) return HBxError(kPointInputMissing);
    // The flag is true when the pick is on the same side of both planes. Take x = 0 and y = 0 with
    // normals (1,0,0) and (0,1,0). A pick at (1,1,0) has distances 1 and 1 and gives true; its
    // wedge is halved by x = y, whose normal is the difference of the two normals, just as for
    // parallel planes with opposed normals. A pick at (1,-1,0) has distances 1 and -1 and gives
    // false.
    normalsOpposed = (first.signedDistanceTo(*m_pickPoint) < 0) == (second.signedDistanceTo(*m_pickPoint) < 0);
  }
  return Accept(CreatePlaneFrom2Planes(Target(), planes.first, planes.second, normalsOpposed));
}

JTxPlaneFrom3Points::JTxPlaneFrom3Points(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFrom3Points, kRedefinePlaneFrom3Points, kPlaneFrom3PointsFailed}, part,
                      workFeature) {}

ZObRef<WNxPlane> JTxPlaneFrom3Points::Create(Point first, Point second, Point third) {
  return CreatePlaneFrom3Points(Target(), first, second, third);
}

JTxPlaneFromPointCurve::JTxPlaneFromPointCurve(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFromPointCurve, kRedefinePlaneFromPointCurve, kPlaneFromPointCurveFailed}, part,
                      workFeature) {}

ZObRef<WNxPlane> JTxPlaneFromPointCurve::Create(Point point, Curve curve) {
  return CreatePlaneFromPointCurve(Target(), point, curve);
}

JTxPlaneFromPointLine::JTxPlaneFromPointLine(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFromPointLine, kRedefinePlaneFromPointLine, kPlaneFromPointLineFailed}, part,
                      workFeature) {}

ZObRef<WNxPlane> JTxPlaneFromPointLine::Create(Point point, Line line) {
  return CreatePlaneFromPointLine(Target(), point, line);
}

JTxPlaneFromPointPlane::JTxPlaneFromPointPlane(const ZObRef<WNxPart>& part, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFromPointPlane, kRedefinePlaneFromPointPlane, kPlaneFromPointPlaneFailed}, part,
                      workFeature) {}

ZObRef<WNxPlane> JTxPlaneFromPointPlane::Create(Point point, Plane plane) {
  return CreatePlaneFromPointPlane(Target(), point, plane);
}

JTxPlaneFromLineSurface::JTxPlaneFromLineSurface(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body,
                                                 const OQxFACE& face, const OgmPoint3d& pickPoint, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFromLineSurface, kRedefinePlaneFromLineSurface, kPlaneFromLineSurfaceFailed}, part,
                      workFeature),
      m_pickPoint(pickPoint) {
  // The face is given with its body through the constructor, as this class has a setter only for
  // the line in slot 0.
  Input<1>().Set(body, face);
}

// A line outside a cylinder and parallel to its axis has two tangent planes through it, so the
// stored pick point goes along to tell them apart.
ZObRef<WNxPlane> JTxPlaneFromLineSurface::Create(Line line, Surface surface) {
  return CreatePlaneFromLineSurface(Target(), line, surface, m_pickPoint);
}

JTxPlaneFromPlaneSurface::JTxPlaneFromPlaneSurface(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body,
                                                   const OQxFACE& face, const OgmPoint3d& pickPoint, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFromPlaneSurface, kRedefinePlaneFromPlaneSurface, kPlaneFromPlaneSurfaceFailed},
                      part, workFeature),
      m_pickPoint(pickPoint) {
  Input<1>().Set(body, face);
}

// A sphere of radius 5 about the origin has two tangent planes parallel to z = 0, at z = 5 and z =
// -5. The pick point decides between such results.
ZObRef<WNxPlane> JTxPlaneFromPlaneSurface::Create(Plane plane, Surface surface) {
  return CreatePlaneFromPlaneSurface(Target(), plane, surface, m_pickPoint);
}

// Takes no pick point, unlike the other two tangent requests: the input point already fixes where
// the plane touches the face.
JTxPlaneFromPointSurface::JTxPlaneFromPointSurface(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body,
                                                   const OQxFACE& face, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFromPointSurface, kRedefinePlaneFromPointSurface, kPlaneFromPointSurfaceFailed},
                      part, workFeature) {
  Input<1>().Set(body, face);
}

ZObRef<WNxPlane> JTxPlaneFromPointSurface::Create(Point point, Surface surface) {
  return CreatePlaneFromPointSurface(Target(), point, surface);
}

JTxPlaneFromTorusMidPlane::JTxPlaneFromTorusMidPlane(const ZObRef<WNxPart>& part, const ZObRef<WNxBody>& body,
                                                     const OQxFACE& face, bool workFeature)
    : JTxPlaneRequest({kCreatePlaneFromTorus, kRedefinePlaneFromTorus, kPlaneFromTorusFailed}, part, workFeature) {
  // The face is the sole input, and the class declares no setter for it.
  Input<0>().Set(body, face);
}

ZObRef<WNxPlane> JTxPlaneFromTorusMidPlane::Create(Surface torus) {
  return CreatePlaneFromTorusMidPlane(Target(), torus);
}

// Takes a component instead of a part, so an assembly can own the plane. The redefine entry is
// empty, in keeping with the class making SetEditPlane private.
JTxFixedPlaneReq::JTxFixedPlaneReq(const ZObRef<WNxComponent>& component, const OgmPoint3d& origin,
                                   const OgmVector3d& uAxis, const OgmVector3d& vAxis, bool workFeature)
    : JTxPlaneRequest({kCreateFixedPlane, {}, kFixedPlaneFailed}, component, workFeature),
      m_origin(origin),
      m_uAxis(uAxis),
      m_vAxis(vAxis) {}

// The zero-length tests come first because a vector without length has no direction to compare.
// The axes need not be unit vectors: (1,0,0) with (0,2,0) passes, while (1,0,0) with (1,1,0) fails
// because their dot product is 1.
HBxResult JTxFixedPlaneReq::ValidateValues() const {
  const bool valid = !m_uAxis.isZeroLength() && !m_vAxis.isZeroLength() && m_uAxis.isPerpendicularTo(m_vAxis);
  return valid ? HBxResult() : HBxError(kFixedPlaneAxesInvalid);
}

ZObRef<WNxPlane> JTxFixedPlaneReq::Create() {
  const auto plane = CreateFixedPlane(Target(), {m_origin, m_uAxis, m_vAxis});
  // Needs the finished plane, so it follows the builder. The requests bound to a part have no such
  // step.
  CreateAssyObjectsForWorkFeatures(plane);
  return plane;
}
