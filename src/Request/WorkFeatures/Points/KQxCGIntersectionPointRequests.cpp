/*
 * Creates work points where three planes, two lines, or a curve and a surface cross. A request
 * finds its inputs by index in its role table; Execute2 runs the base step, computes the crossing
 * from the input geometry and passes it to PlacePoint, while GetDefaultDirectedConstraint builds a
 * constraint from the input objects and GetPoint(). The curve and surface requests share a base
 * class that also holds a pick point for choosing among several crossings. Script and the
 * registrations use the same name constants.
 */
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointRequests.h"

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/Points/KQxCGPointMessages.h"

namespace {

using Role = KQxCGInputRole;

constexpr std::u16string_view kThreePlanesName = u"Point From Three Planes";
constexpr std::u16string_view kTwoLinesName = u"Point From Two Lines";
constexpr std::u16string_view kCurvePlaneName = u"Point From Nonlinear Curve and Plane";
constexpr std::u16string_view kLineSurfaceName = u"Point From Line and Surface";
// The name given here is the one that Script writes at the head of the record, so both take it
// from one constant. The constants are constexpr and therefore ready before these registrations
// run during static initialization.
const ZPxRequestRegistration<ThreePlanePointReq> threePlanesRegistration{kThreePlanesName};
const ZPxRequestRegistration<TwoLinePointReq> twoLinesRegistration{kTwoLinesName};
const ZPxRequestRegistration<CurvePlanePointReq> curvePlaneRegistration{kCurvePlaneName};
const ZPxRequestRegistration<LineSurfacePointReq> lineSurfaceRegistration{kLineSurfaceName};

// The position in a table is the input index that the request reads back: GetInputPlane(2) is the
// entry Plane3. Reordering entries changes which input each index means.
constexpr Role kThreePlanes[] = {{u"Plane1", Role::kPlane}, {u"Plane2", Role::kPlane}, {u"Plane3", Role::kPlane}};
constexpr Role kTwoLines[] = {{u"Line1", Role::kLine}, {u"Line2", Role::kLine}};
// The order must match CurvePlanePointReq::EInput, with the curve at 0 and the plane at 1.
constexpr Role kCurveAndPlane[] = {{.key = u"Curve", .kind = Role::kCurve, .conversion = Role::kNever},
                                   {u"Plane", Role::kPlane}};
constexpr Role kSurfaceAndLine[] = {{u"Surface", Role::kSurface}, {u"Line", Role::kLine}};

/// Before it, a crossing was held by the parameters of the pick point on the surface.
constexpr uint32_t kCrossingByPointBuild = 6038000;

}  // namespace

// Three planes.

ThreePlanePointReq::ThreePlanePointReq() : KQxCGPointRequest(kThreePlanePointIdentity, kThreePlanes) {}

HBxResult ThreePlanePointReq::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, kThreePlanesName).Write(); }

HBxResult ThreePlanePointReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPointRequest::Execute2(doc));
  return PlacePoint(doc, WNxGeomUtil::Intersection(GetInputPlane(0), GetInputPlane(1), GetInputPlane(2)), {});
}

ZObRef<WNxDirectedConstraint> ThreePlanePointReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                               CGDirectedConstraintContext&) {
  // The constraint takes the plane objects, where Execute2 uses just their geometry. Inputs 0 to 2
  // keep the order of kThreePlanes.
  return GetDesignFragment(doc)->New<WNxPlanePlanePlaneIntersectionPoint>(Input<WNxPlane>(0), Input<WNxPlane>(1),
                                                                          Input<WNxPlane>(2), GetPoint());
}

void ThreePlanePointReq::RegisterBuilt() {
  // Transcripts count this request twice, and the numbers of all that follow depend on it.
  KQxCGPointRequest::RegisterBuilt();
  KQxCGPointRequest::RegisterBuilt();
}

// Two lines.

TwoLinePointReq::TwoLinePointReq() : KQxCGPointRequest(kTwoLinePointIdentity, kTwoLines) {}

HBxResult TwoLinePointReq::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, kTwoLinesName).Write(); }

HBxResult TwoLinePointReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPointRequest::Execute2(doc));
  return PlacePoint(doc, WNxGeomUtil::Intersection(GetInputLine(0), GetInputLine(1)), {});
}

ZObRef<WNxDirectedConstraint> TwoLinePointReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                            CGDirectedConstraintContext&) {
  return GetDesignFragment(doc)->New<WNxCurveCurveIntersectionPoint>(Input<WNxLine3>(0), Input<WNxLine3>(1),
                                                                     GetPoint());
}

// A curve and a surface.

HBxResult KQxCGCrossingPointRequest::Script(ZPxSceneDoc* doc) {
  // m_name is a view, not a copy. Both derived classes pass a constexpr name that views a literal,
  // so it stays valid as long as the request.
  return BeginRecord(doc, m_name).Put(u"Pick Point", m_pickPoint).Write();
}

// The base reads its part of the line first, and a failure there ends the call before the pick
// point is touched. The pick point is read as an optional value.
HBxResult KQxCGCrossingPointRequest::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  return ZPxRecordReader(line).Optional(u"Pick Point", m_pickPoint).Result();
}

bool KQxCGCrossingPointRequest::LiesInDesignComponent(const ZPxSceneDoc* doc, size_t n) const {
  return GetLogicalComponentOfPath(GetComponentPath(n)) == GetDesignComponent(doc);
}

HBxResult KQxCGCrossingPointRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPointRequest::Execute2(doc));
  const auto curve = GetInputCurve(m_curveInput);
  // With two inputs numbered 0 and 1, 1 - m_curveInput is the other one: a curve at 0 gives
  // surface 1, a line at 1 gives surface 0. This holds for tables of exactly two roles.
  const auto surface = GetInputSurface(1 - m_curveInput);
  return PlacePoint(doc, WNxGeomUtil::Intersection(*curve, *surface, m_pickPoint), {});
}

ZObRef<WNxDirectedConstraint> KQxCGCrossingPointRequest::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                      CGDirectedConstraintContext&) {
  // It gets the same pick point as the intersection in Execute2, so both choose among several
  // crossings by the same point.
  return GetDesignFragment(doc)->New<WNxCurveSurfaceIntersectionPoint>(
      Input<WNxCurve3>(m_curveInput), Input<WNxSurface>(1 - m_curveInput), m_pickPoint, GetPoint());
}

CurvePlanePointReq::CurvePlanePointReq(const OgmPoint3d& pickPoint)
    : KQxCGCrossingPointRequest(kCurvePlanePointIdentity, kCurvePlaneName, kCurveAndPlane, kCurve, pickPoint) {}

// With both inputs in the design component, even a straight curve passes. Otherwise the curve must
// not be a line, and unless an assembly is edited it must lie in the design component. So in a
// part, a spline of that part with a plane from elsewhere passes, but a line of that part with the
// same plane does not.
bool CurvePlanePointReq::IsValid(ZPxSceneDoc* doc) const {
  if (LiesInDesignComponent(doc, kCurve) && LiesInDesignComponent(doc, kPlane)) return true;
  return !Input<WNxLine3>(kCurve) && (GetDesignAssembly(doc) || LiesInDesignComponent(doc, kCurve));
}

LineSurfacePointReq::LineSurfacePointReq(const OgmPoint3d& pickPoint)
    : KQxCGCrossingPointRequest(kLineSurfacePointIdentity, kLineSurfaceName, kSurfaceAndLine, kLine, pickPoint) {}

// A plane passes wherever it and the line lie. Another surface must belong to the design
// component, and outside a part the line must too. For example, a cylinder of the edited part
// passes with a line from another component.
bool LineSurfacePointReq::IsValid(ZPxSceneDoc* doc) const {
  if (Input<WNxPlane>(kSurface)) return true;
  return LiesInDesignComponent(doc, kSurface) && (GetDesignPart(doc) || LiesInDesignComponent(doc, kLine));
}

ZObRef<WNxDirectedConstraint> LineSurfacePointReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                CGDirectedConstraintContext& context) {
  // Replayed records from before that build get a constraint made from surface parameters instead
  // of the pick point, so that they keep the form they were made with. All others take the base
  // class path.
  if (!IsReplayedFromBefore(kCrossingByPointBuild)) {
    return KQxCGCrossingPointRequest::GetDefaultDirectedConstraint(doc, context);
  }
  const auto surface = Input<WNxSurface>(kSurface);
  return GetDesignFragment(doc)->New<WNxCurveSurfaceIntersectionPoint>(
      Input<WNxLine3>(kLine), surface, surface->GetSurface()->paramOf(GetPickPoint()), GetPoint());
}
