#include "src/Request/WorkFeatures/Axes/KQxCGSeveralInputAxisRequests.h"

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Geometry/OgmSurface.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"

namespace {

using Role = KQxCGInputRole;

constexpr std::u16string_view kTwoPointsName = u"Axis From Two Points";
constexpr std::u16string_view kPointPlaneName = u"Axis From Point and Plane";
constexpr std::u16string_view kTwoPlanesName = u"Axis From Two Planes";
constexpr std::u16string_view kLinePlaneName = u"Axis From Line and Plane";
constexpr std::u16string_view kPointLineName = u"Point Line Axis";
constexpr std::u16string_view kPointSurfaceName = u"Axis From Point and Surface";
const ZPxRequestRegistration<TwoPointAxisReq> twoPointsRegistration{kTwoPointsName};
const ZPxRequestRegistration<PointPlaneAxisReq> pointPlaneRegistration{kPointPlaneName};
const ZPxRequestRegistration<TwoPlaneAxisReq> twoPlanesRegistration{kTwoPlanesName};
const ZPxRequestRegistration<LinePlaneAxisReq> linePlaneRegistration{kLinePlaneName};
const ZPxRequestRegistration<PointLineAxisReq> pointLineRegistration{kPointLineName};
const ZPxRequestRegistration<PointSurfaceAxisReq> pointSurfaceRegistration{kPointSurfaceName};

constexpr Role kTwoPoints[] = {{u"Point1", Role::kPoint}, {u"Point2", Role::kPoint}};
constexpr Role kPointAndPlane[] = {{u"Point", Role::kPoint}, {u"Plane", Role::kPlane, KQxCGSelectAs::kDirection}};
constexpr Role kTwoPlanes[] = {{u"Plane1", Role::kPlane}, {u"Plane2", Role::kPlane}};
constexpr Role kLineAndPlane[] = {{u"Line", Role::kLine}, {u"Plane", Role::kPlane}};
constexpr Role kPointAndLine[] = {{u"Point", Role::kPoint}, {u"Line", Role::kLine, KQxCGSelectAs::kDirection}};
constexpr Role kPointAndSurface[] = {{u"Point", Role::kPoint}, {u"Surface", Role::kSurface}};

/// A unit of the line from its point.
std::optional<OgmLineSeg3d> SegmentOf(const std::optional<OgmLine3d>& line) {
  if (!line) return std::nullopt;
  return OgmLineSeg3d(line->pointOnLine(), line->direction());
}

}  // namespace

HBxResult KQxCGTwoInputAxisRequest::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, m_name).Write(); }

ZObRef<WNxFragment> KQxCGTwoInputAxisRequest::FragmentOfInput(const ZObRef<WNxGeometry3>& input) {
  const auto fragment = input ? input->GetFragment() : nullptr;
  return fragment && fragment->GetContainer().IsKindOf<WNxPart>() ? fragment : nullptr;
}

// Inputs that give no line are refused, rather than left to make an axis of the kernel's choosing.
HBxResult KQxCGTwoInputAxisRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGAxisRequest::Execute2(doc));
  const auto line = FindLine();
  if (!line || line->direction().isZeroLength()) return HBxError(kOperationFailed);
  return PlaceAxis(doc, *line, {});
}

// Two points.

TwoPointAxisReq::TwoPointAxisReq() : KQxCGTwoInputAxisRequest(kTwoPointAxisIdentity, kTwoPointsName, kTwoPoints) {}

std::optional<OgmLineSeg3d> TwoPointAxisReq::FindLine() {
  return WNxGeomUtil::Colinear(GetInputPoint(0), GetInputPoint(1));
}

ZObRef<WNxDirectedConstraint> TwoPointAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                            CGDirectedConstraintContext&) {
  const auto fragment = GetDesignPart(doc) ? GetDesignFragment(doc) : nullptr;
  if (!fragment) return nullptr;
  return fragment->New<WNxPointPointColinearLine>(Input<WNxPoint3>(0), Input<WNxPoint3>(1), GetAxis());
}

// A point and a plane.

PointPlaneAxisReq::PointPlaneAxisReq()
    : KQxCGTwoInputAxisRequest(kPointPlaneAxisIdentity, kPointPlaneName, kPointAndPlane) {}

std::optional<OgmLineSeg3d> PointPlaneAxisReq::FindLine() {
  return OgmLineSeg3d(GetInputPoint(0), GetInputPlane(1).normal());
}

ZObRef<WNxDirectedConstraint> PointPlaneAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                              CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  return fragment->New<WNxPointPlaneNormalLine>(Input<WNxPoint3>(0), Input<WNxPlane>(1), GetAxis());
}

// Two planes.

TwoPlaneAxisReq::TwoPlaneAxisReq() : KQxCGTwoInputAxisRequest(kTwoPlaneAxisIdentity, kTwoPlanesName, kTwoPlanes) {}

// Parallel planes do not meet.
std::optional<OgmLineSeg3d> TwoPlaneAxisReq::FindLine() {
  return SegmentOf(WNxGeomUtil::Intersection(GetInputPlane(0), GetInputPlane(1)));
}

ZObRef<WNxDirectedConstraint> TwoPlaneAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                            CGDirectedConstraintContext&) {
  const auto fragment = GetDesignPart(doc) ? GetDesignFragment(doc) : nullptr;
  if (!fragment) return nullptr;
  return fragment->New<WNxPlanePlaneIntersectionLine>(Input<WNxPlane>(0), Input<WNxPlane>(1), GetAxis());
}

// A line and a plane.

LinePlaneAxisReq::LinePlaneAxisReq()
    : KQxCGTwoInputAxisRequest(kLinePlaneAxisIdentity, kLinePlaneName, kLineAndPlane) {}

// A line square to the plane has a point for its shadow, which is no axis.
std::optional<OgmLineSeg3d> LinePlaneAxisReq::FindLine() {
  return SegmentOf(WNxGeomUtil::Projection(GetInputLine(0), GetInputPlane(1)));
}

ZObRef<WNxDirectedConstraint> LinePlaneAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                             CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  return fragment->New<WNxLinePlaneProjectLine>(Input<WNxLine3>(0), Input<WNxPlane>(1), GetAxis());
}

// A point and a line.

PointLineAxisReq::PointLineAxisReq()
    : KQxCGTwoInputAxisRequest(kPointLineAxisIdentity, kPointLineName, kPointAndLine) {}

std::optional<OgmLineSeg3d> PointLineAxisReq::FindLine() {
  return OgmLineSeg3d(GetInputPoint(0), GetInputLine(1).direction().normal());
}

ZObRef<WNxDirectedConstraint> PointLineAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                             CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  return fragment->New<WNxPointLineNormalLine>(Input<WNxPoint3>(0), Input<WNxLine3>(1), GetAxis());
}

// A point and a surface.

PointSurfaceAxisReq::PointSurfaceAxisReq()
    : KQxCGTwoInputAxisRequest(kPointSurfaceAxisIdentity, kPointSurfaceName, kPointAndSurface) {}

HBxResult PointSurfaceAxisReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kPointSurfaceName).Put(u"IsPointOnSurface", m_pointOnSurface).Write();
}

HBxResult PointSurfaceAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGTwoInputAxisRequest::InitFromTranscript(doc, line));
  m_pointOnSurface = true;
  return ZPxRecordReader(line).Optional(u"IsPointOnSurface", m_pointOnSurface).Result();
}

// A surface without a normal at the foot of the point gives no axis.
std::optional<OgmLineSeg3d> PointSurfaceAxisReq::FindLine() {
  const OgmPoint3d point = GetInputPoint(0);
  const auto surface = GetInputSurface(1);
  if (!surface) return std::nullopt;
  m_pointOnSurface = surface->isOn(point, WNxGeomUtil::kTolerance);
  return SegmentOf(WNxGeomUtil::Normal(point, *surface));
}

ZObRef<WNxDirectedConstraint> PointSurfaceAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                                CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  return fragment->New<WNxPointSurfaceNormalLine>(Input<WNxPoint3>(0), Input<WNxSurface>(1), GetAxis());
}
