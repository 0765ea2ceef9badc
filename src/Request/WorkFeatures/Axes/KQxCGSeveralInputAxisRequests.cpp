/*
 * Makes work axes from pairs of inputs: two points, two planes, a line and a plane, or a point
 * with a plane, a line or a surface. In the shared Execute2, FindLine computes a segment from the
 * inputs, a missing or zero-length one is refused, and the rest goes to PlaceAxis. Each request
 * also builds a constraint on the input nodes, so that the axis follows them. The point and
 * surface request keeps more state: its embedded request or a replay supplies a set of faces,
 * FindLine decides whether the point lies on the surface, the constraint uses either the surface
 * or the set, and Execute2 deletes the other.
 */
#include "src/Request/WorkFeatures/Axes/KQxCGSeveralInputAxisRequests.h"

#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Geometry/OgmSurface.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxFaceSet.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkGeomUtil.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"

namespace {

using Role = KQxCGInputRole;

// A name both registers its request and heads the record, so it must stay the same for existing
// records to replay.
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

// The position in a table is the index that FindLine and the constraints use, so swapping two rows
// would make GetInputPlane(1), for one, ask for the wrong input.
constexpr Role kTwoPoints[] = {{u"Point1", Role::kPoint}, {u"Point2", Role::kPoint}};
// The plane is selected as a direction because only its normal counts here. The line in the point
// and line table is treated likewise, whereas the line that is projected on a plane also needs its
// position.
constexpr Role kPointAndPlane[] = {{u"Point", Role::kPoint}, {u"Plane", Role::kPlane, KQxCGSelectAs::kDirection}};
constexpr Role kTwoPlanes[] = {{u"Plane1", Role::kPlane}, {u"Plane2", Role::kPlane}};
constexpr Role kLineAndPlane[] = {{u"Line", Role::kLine}, {u"Plane", Role::kPlane}};
constexpr Role kPointAndLine[] = {{u"Point", Role::kPoint}, {u"Line", Role::kLine, KQxCGSelectAs::kDirection}};
constexpr Role kPointAndSurface[] = {{u"Point", Role::kPoint}, {u"Surface", Role::kSurface}};

/// The set of faces that the request of a surface made beside it, which nothing uses yet.
ZObRef<WNxFaceSet> FaceSetBeside(const ZObRef<WNxSurface>& surface) {
  // The surface's own id node supplies the name to search by; a surface without one cannot be
  // matched to a set.
  const auto id = surface ? WNxFragment::GetFirstTypePredecessor<WNxFaceSurfaceId>(surface) : nullptr;
  if (!id) return nullptr;
  for (const auto& set : surface->GetFragment()->GetNodes<WNxFaceSet>()) {
    const auto bounded = WNxFragment::GetFirstTypePredecessor<WNxBoundedFaceId>(set);
    // A set matches when its id has the same name as the surface's and nothing depends on it yet.
    // A set of the same name that already drives another axis is passed over, so two axes do not
    // share one.
    if (bounded && bounded->GetName() == id->GetName() && WNxFragment::GetAllDependents(set).empty()) return set;
  }
  return nullptr;
}

/// A unit of the line from its point.
std::optional<OgmLineSeg3d> SegmentOf(const std::optional<OgmLine3d>& line) {
  if (!line) return std::nullopt;
  // A line with point (1,0,0) and direction (0,0,1) becomes the segment from (1,0,0) to (1,0,1).
  return OgmLineSeg3d(line->pointOnLine(), line->direction());
}

}  // namespace

HBxResult KQxCGTwoInputAxisRequest::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, m_name).Write(); }

ZObRef<WNxFragment> KQxCGTwoInputAxisRequest::FragmentOfInput(const ZObRef<WNxGeometry3>& input) {
  const auto fragment = input ? input->GetFragment() : nullptr;
  // Constraints built from this go into the part that owns the input. An input that is missing, or
  // that belongs to something other than a part, gives null and hence no constraint.
  return fragment && fragment->GetContainer().IsKindOf<WNxPart>() ? fragment : nullptr;
}

// Inputs that give no line are refused, rather than left to make an axis of the kernel's choosing.
HBxResult KQxCGTwoInputAxisRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGAxisRequest::Execute2(doc));
  const auto line = FindLine();
  // The requests for a point with a plane or with a line always return a segment, so for them the
  // zero-length test is the only refusal made here.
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
  // A design part is required, not just a fragment; without one the axis gets no constraint to the
  // points.
  const auto fragment = GetDesignPart(doc) ? GetDesignFragment(doc) : nullptr;
  if (!fragment) return nullptr;
  return fragment->New<WNxPointPointColinearLine>(Input<WNxPoint3>(0), Input<WNxPoint3>(1), GetAxis());
}

// A point and a plane.

PointPlaneAxisReq::PointPlaneAxisReq()
    : KQxCGTwoInputAxisRequest(kPointPlaneAxisIdentity, kPointPlaneName, kPointAndPlane, ConstraintType::Coincident,
                               ConstraintType::Angle) {}

std::optional<OgmLineSeg3d> PointPlaneAxisReq::FindLine() {
  // Only the direction of the plane matters, not its place: the point (1,2,3) and any plane with
  // normal (0,0,1) give (1,2,3) to (1,2,4).
  return OgmLineSeg3d(GetInputPoint(0), GetInputPlane(1).normal());
}

ZObRef<WNxDirectedConstraint> PointPlaneAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                              CGDirectedConstraintContext&) {
  // The point decides where the constraint lives; the plane's own fragment is not looked at.
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  return fragment->New<WNxPointPlaneNormalLine>(Input<WNxPoint3>(0), Input<WNxPlane>(1), GetAxis());
}

// Two planes.

TwoPlaneAxisReq::TwoPlaneAxisReq() : KQxCGTwoInputAxisRequest(kTwoPlaneAxisIdentity, kTwoPlanesName, kTwoPlanes) {}

// Parallel planes do not meet.
std::optional<OgmLineSeg3d> TwoPlaneAxisReq::FindLine() {
  // The planes z=0 and x=0 meet in the y axis. The planes z=0 and z=5 give no line, which
  // SegmentOf passes on as nothing and Execute2 turns into an error.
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
    : KQxCGTwoInputAxisRequest(kLinePlaneAxisIdentity, kLinePlaneName, kLineAndPlane, ConstraintType::None,
                               ConstraintType::Project) {}

// A line square to the plane has a point for its shadow, which is no axis.
std::optional<OgmLineSeg3d> LinePlaneAxisReq::FindLine() {
  // On the plane z=0, a line through (0,0,5) with direction (1,0,1) is projected to a line
  // parallel to x, while one with direction (0,0,1) gives no line and the request fails.
  return SegmentOf(WNxGeomUtil::Projection(GetInputLine(0), GetInputPlane(1)));
}

ZObRef<WNxDirectedConstraint> LinePlaneAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                             CGDirectedConstraintContext&) {
  // Here the line is input 0, so it is the line's part that receives the constraint.
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  return fragment->New<WNxLinePlaneProjectLine>(Input<WNxLine3>(0), Input<WNxPlane>(1), GetAxis());
}

// A point and a line.

PointLineAxisReq::PointLineAxisReq()
    : KQxCGTwoInputAxisRequest(kPointLineAxisIdentity, kPointLineName, kPointAndLine, ConstraintType::Coincident,
                               ConstraintType::Angle) {}

std::optional<OgmLineSeg3d> PointLineAxisReq::FindLine() {
  // The axis starts at the point and takes nothing but a direction from the line, so where the
  // line runs makes no difference.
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
    : KQxCGTwoInputAxisRequest(kPointSurfaceAxisIdentity, kPointSurfaceName, kPointAndSurface,
                               ConstraintType::Coincident, ConstraintType::Angle) {}

ZObRef<WNxPart> PointSurfaceAxisReq::PartOfPoint() const {
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  return fragment ? ZObRef<WNxPart>::DynamicCast(fragment->GetContainer()) : nullptr;
}

HBxResult PointSurfaceAxisReq::Script(ZPxSceneDoc* doc) {
  // The face is recorded only when it is needed to make the face set again: the point is off the
  // surface, a face and its set are known, and the point belongs to a part. Otherwise part is
  // null, and Part, Body and Face are all left out.
  const auto part = m_pointOnSurface || !m_face || !m_faceSet ? nullptr : PartOfPoint();
  return BeginRecord(doc, kPointSurfaceName)
      .Put(u"IsPointOnSurface", m_pointOnSurface)
      .PutIf(part.IsLoaded(), u"Part", part)
      .PutIf(part.IsLoaded(), u"Body", part ? part->GetBody(m_face) : nullptr)
      .With([&](auto& line) { return part ? ZPxEntityIds::PutENTITY(line, u"Face", m_face) : HBxResult(); })
      .Write();
}

HBxResult PointSurfaceAxisReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGTwoInputAxisRequest::InitFromTranscript(doc, line));
  // A record without this field counts as having its point on the surface, and so reads no face.
  m_pointOnSurface = true;
  ZPxRecordReader reader(line);
  HBX_TRY(reader.Optional(u"IsPointOnSurface", m_pointOnSurface).Result());
  // Off the surface but without a recorded face, m_face stays as it is, and a replay can then only
  // find an existing set.
  if (m_pointOnSurface || !reader.Has(u"Face")) return {};
  HBX_TRY(reader.Optional(u"Part", m_recordedPart).Optional(u"Body", m_recordedBody).Result());
  OQxENTITY face;
  // The face is searched for in the recorded part's bodies if there is a part, else in those of
  // the recorded body, else in an empty list. Part and Body must therefore be read before this.
  const std::vector<OQxBODY> bodies = m_recordedPart   ? KQxUtil::GetBodies(m_recordedPart, m_recordedBody)
                                      : m_recordedBody ? m_recordedBody->GetModelerBodies()
                                                       : std::vector<OQxBODY>();
  HBX_TRY(ZPxEntityIds::GetENTITY(line, u"Face", bodies, face));
  m_face = OQxFACE(face);
  return {};
}

// In a replay the request of the surface has run by itself, and has made the set of faces beside the surface; failing
// that, the set is made again from the face that the record names.
HBxResult PointSurfaceAxisReq::FireEmbeddedRequests(ZPxSceneDoc* doc) {
  // The embedded requests have to run first, because the face set fetched below comes from one of
  // them.
  HBX_TRY(KQxCGTwoInputAxisRequest::FireEmbeddedRequests(doc));
  if (const auto* const face = dynamic_cast<const FaceSurfaceReq*>(GetEmbeddedRequest(1).Get())) {
    m_face = face->GetFace();
    m_faceSet = face->GetFaceSet();
  } else if (IsReplayed() && !m_faceSet) {
    // The surface input is already resolved here, so a set left beside it can be found through its
    // id.
    m_faceSet = FaceSetBeside(Input<WNxSurface>(1));
    // This needs the face and the part from the record. When the record says that the point is on
    // the surface, InitFromTranscript returns before reading either, and no set is made.
    if (!m_faceSet && m_face && m_recordedPart) {
      m_faceSet =
          JTxWorkGeomUtil::MakeFaceSet(*m_recordedPart->GetFragment(), Picked(m_recordedPart->GetBody(m_face), m_face));
    }
  }
  return {};
}

bool PointSurfaceAxisReq::IsValid(ZPxSceneDoc* doc) const {
  const auto design = GetDesignComponent(doc);
  // Two inputs that both belong to the component being edited are accepted at once, whatever the
  // kind of surface.
  if (GetLogicalComponentOfPath(GetComponentPath(0)) == design &&
      GetLogicalComponentOfPath(GetComponentPath(1)) == design) {
    return true;
  }
  const auto surface = Input<WNxSurface>(1);
  // Once an input comes from elsewhere, a planar surface is refused.
  if (surface && dynamic_cast<const OgmPlanarEnt*>(surface->GetSurface().get())) return false;
  // In an assembly any remaining pair will do. In a part, the point must be the part's own:
  // editing part A, a point of A with a curved surface of B is accepted, but a point of B is not.
  return GetDesignAssembly(doc) || GetScenePathPart(GetComponentPath(0)) == GetDesignPart(doc);
}

// The input that the constraint does not use goes only now, so that the record still names it.
HBxResult PointSurfaceAxisReq::Execute2(ZPxSceneDoc* doc) {
  // The constraint step sets this during the call below. Clearing it first keeps a node from an
  // earlier run from being deleted when no constraint is made this time.
  m_unused = nullptr;
  HBX_TRY(KQxCGTwoInputAxisRequest::Execute2(doc));
  if (!m_unused) return {};
  // Whatever hangs on the unused id goes with it: the face set if the id is the set's, the surface
  // node if it is the surface's.
  WNxNodeSet doomed = WNxFragment::GetAllDependents(m_unused);
  doomed.Insert(m_unused);
  WNxFeatureUtil::DeleteNodes(doomed, false);
  if (m_pointOnSurface) {
    // The set was among the deleted nodes, so the reference to it is dropped.
    m_faceSet = nullptr;
  } else {
    // The surface node was deleted, so input 1 is set again from its request and path alone,
    // without the geometry.
    SetInput(1, {.request = GetEmbeddedRequest(1), .path = GetScenePath(1)});
  }
  m_unused = nullptr;
  return {};
}

// A surface without a normal at the foot of the point gives no axis. A replayed point, or one on a mesh, counts as on
// the surface within what a mesh is off it.
std::optional<OgmLineSeg3d> PointSurfaceAxisReq::FindLine() {
  const OgmPoint3d point = GetInputPoint(0);
  const auto surface = GetInputSurface(1);
  if (!surface) return std::nullopt;
  const bool coarse = IsReplayed() || dynamic_cast<const MeshFaceSurfaceReq*>(GetEmbeddedRequest(1).Get());
  // A picked point on a B-rep surface is held to ten times the modeler's resolution, so a
  // resolution of 1e-6 would allow 1e-5. Only the point tolerance is widened; the vector tolerance
  // stays the usual one.
  const OgmTol tolerance(coarse ? OQxMeshUtil::get_PointIsOnSurfaceTolerance() : 10 * oqx::get_resabs(),
                         WNxGeomUtil::kTolerance.equalVector());
  // This replaces the value read from a record. GetDefaultDirectedConstraint, Script and the
  // clean-up in Execute2 all depend on it, so FindLine has to run before the constraint is built.
  m_pointOnSurface = surface->isOn(point, tolerance);
  return SegmentOf(WNxGeomUtil::Normal(point, *surface));
}

ZObRef<WNxDirectedConstraint> PointSurfaceAxisReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                                CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfInput(Input<WNxGeometry3>(0));
  // Returning here leaves m_unused null, so Execute2 deletes nothing.
  if (!fragment) return nullptr;
  constexpr auto kFilter = WNxFeatureUtil::DependencyFilter;
  if (m_pointOnSurface || !m_faceSet) {
    // The axis will follow the surface node, so the id behind the face set becomes the unused one.
    // When there is no set, nothing is marked and nothing is deleted.
    m_unused = m_faceSet ? WNxFragment::GetFirstTypePredecessor<WNxBoundedFaceId>(m_faceSet, kFilter) : nullptr;
    return fragment->New<WNxPointSurfaceNormalLine>(Input<WNxPoint3>(0), Input<WNxSurface>(1), GetAxis());
  }
  // Off the surface the axis follows the set of faces instead, which leaves the id that defines
  // the surface node without a use.
  m_unused = WNxFragment::GetFirstTypePredecessor<WNxFaceSurfaceId>(Input<WNxSurface>(1), kFilter);
  return fragment->New<WNxPointSurfaceNormalLineEx>(Input<WNxPoint3>(0), m_faceSet, GetAxis());
}
