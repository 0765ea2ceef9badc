/*
 * Makes work planes from picked points, lines, curves, planes and surfaces. Execute2 runs the base
 * step first, since the inputs are used right after it, then works the plane out anew and passes
 * it to PlacePlane. GetDefaultDirectedConstraint builds the constraint that holds the same plane
 * to the same inputs, so both must agree on facing and on which solution was chosen. Script and
 * InitFromTranscript carry a request through a record, and the build number of a replayed record
 * decides which keys are read and whether the plane is turned round.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGSelectUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Request/WorkFeatures/Planes/KQxCGFaceSurfaceRequests.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

namespace {

using Role = KQxCGInputRole;

// A name here serves both the registration and the record that Script writes. The two uses must
// stay equal, or a written record would no longer lead to its request.
constexpr std::u16string_view kThreePointsName = u"Plane From Three Points";
constexpr std::u16string_view kTwoLinesName = u"Plane From Two Lines";
constexpr std::u16string_view kBisectingName = u"Plane Bisecting Two Parallel Planes";
constexpr std::u16string_view kParallelTangentName = u"Plane Parallel to Plane and Tangent to Surface";
const ZPxRequestRegistration<ThreePointPlaneReq> threePointsRegistration{kThreePointsName};
const ZPxRequestRegistration<TwoLinePlaneReq> twoLinesRegistration{kTwoLinesName};
const ZPxRequestRegistration<TwoPlanePlaneReq> bisectingRegistration{kBisectingName};
const ZPxRequestRegistration<PlaneSurfacePlaneReq> parallelTangentRegistration{kParallelTangentName};

// The position in a role table is the index by which the methods ask for that input, so the first
// role is input 0. Reordering a table changes what GetInputPoint(0) and its like return.
constexpr Role kThreePoints[] = {{u"Point1", Role::kPoint}, {u"Point2", Role::kPoint}, {u"Point3", Role::kPoint}};
constexpr Role kTwoLines[] = {{u"Line1", Role::kLine}, {u"Line2", Role::kLine}};
constexpr Role kTwoPlanes[] = {{u"Plane1", Role::kPlane}, {u"Plane2", Role::kPlane}};
// The order has to agree with kRefPlane and kSurface, by which the request asks for these inputs.
constexpr Role kPlaneAndSurface[] = {
    {.key = u"Ref Plane",
     .kind = Role::kPlane,
     .selectAs = KQxCGSelectAs::kDirection,
     .conversion = Role::kPendingOnly,
     .nameKey = u"Ref Plane"},
    {.key = u"Surface", .kind = Role::kSurface, .conversion = Role::kPendingOnly, .nameKey = u"Surface"}};

/// Before it, records had no pick point.
constexpr uint32_t kPickPointBuild = 186;
/// Up to it, records of planes parallel to a plane and tangent to a surface held no selections of their inputs.
constexpr uint32_t kLastPlainTangentBuild = 110296100;
/// Records of builds before these hold planes that face away from what their inputs now give.
constexpr uint32_t kFacingBuild = 6025000;
// Only the plane through a line and tangent to a surface goes by this later limit. A record of
// build 50000000 therefore has that plane turned, while planes that go by kFacingBuild keep the
// new facing.
constexpr uint32_t kTangentFacingBuild = 110254000;

// An empty plane passes through untouched, so a construction that found nothing still reaches
// PlacePlane as empty. The plane is taken by value, which leaves the caller's own copy unturned.
std::optional<OgmPlane> Facing(std::optional<OgmPlane> plane, bool reversed) {
  if (plane && reversed) plane->reverseNormal();
  return plane;
}

/// The constraint keeps the plane facing as `Facing` gave it.
ZObRef<WNxDirectedConstraint> Facing(const ZObRef<WNxPlaneConstraint>& constraint, bool reversed) {
  // The condition must be the one used for the plane in Execute2. If only one of the two were
  // turned, the constraint and the plane would disagree about the side the normal points to. A
  // null constraint stays null.
  if (constraint && reversed) constraint->Flip();
  return constraint;
}

/// A plane that touches a surface is made in a part only on a surface of that part.
bool IsSurfaceInReach(const ZPxSceneDoc* doc, const KQxCGRequest& request, size_t surface) {
  // An assembly takes a surface from whichever component it lies in. Elsewhere the component at
  // the end of the surface's path must be the very one being edited.
  return doc->GetComponent().IsKindOf<WNxAssembly>() ||
         GetScenePathPart(request.GetComponentPath(surface)) == doc->GetComponent();
}

/// The constraint that holds a plane on inputs of the edited part lives where its first input does.
ZObRef<WNxFragment> FragmentOfPart(const ZObRef<WNxGeometry3>& input) {
  // The result is null for a missing input, for an input without a fragment and for one whose
  // fragment belongs to something other than a part. Callers test for that and then make no
  // constraint.
  const auto fragment = input ? input->GetFragment() : nullptr;
  return fragment && fragment->GetContainer().IsKindOf<WNxPart>() ? fragment : nullptr;
}

}  // namespace

// Three points.

ThreePointPlaneReq::ThreePointPlaneReq() : KQxCGPlaneRequest(kThreePointPlaneIdentity, kThreePoints) {}

HBxStringResource ThreePointPlaneReq::GetWorkFeatureIdentity() { return kThreePointPlaneName; }

HBxResult ThreePointPlaneReq::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, kThreePointsName).Write(); }

// Three points in a row give no plane, which the request reports rather than making one of its own choosing.
HBxResult ThreePointPlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  // The normal is turned only for old records, so that their planes keep the side they had when
  // recorded and whatever was built on them stays where it was.
  return PlacePlane(doc,
                    Facing(WNxGeomUtil::Coplanar(GetInputPoint(0), GetInputPoint(1), GetInputPoint(2)),
                           IsReplayedFromBefore(kFacingBuild)),
                    {});
}

ZObRef<WNxDirectedConstraint> ThreePointPlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  // Only the first point is asked where the constraint should live. The result is null when that
  // point is missing or is not held by a part.
  const auto fragment = FragmentOfPart(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  return Facing(fragment->New<WNxPointPointPointCoplanarPlane>(Input<WNxPoint3>(0), Input<WNxPoint3>(1),
                                                               Input<WNxPoint3>(2), GetPlane()),
                IsReplayedFromBefore(kFacingBuild));
}

BBox ThreePointPlaneReq::GetCorners(ZPxSceneDoc*) const {
  // The points are taken into the plane's own coordinates before the box is made, so the box lies
  // flat in the plane. Three points at height 5 on the plane z = 5 all come out with z = 0. The
  // work plane must exist by now, since its current position is what defines these coordinates.
  const OgmMatrix3d toPlane = OgmMatrix3d::worldToPlane(GetPlane()->GetPlane());
  std::array<OgmPoint3d, 3> corners;
  for (size_t n = 0; n < corners.size(); ++n) corners[n] = Input<WNxPoint3>(n)->GetPoint().transformBy(toPlane);
  return KQxCGUtil::RescaleBoundingBox(BBox::Around(corners), 0.1);
}

// Two lines.

TwoLinePlaneReq::TwoLinePlaneReq() : KQxCGPlaneRequest(kTwoLinePlaneIdentity, kTwoLines) {}

HBxStringResource TwoLinePlaneReq::GetWorkFeatureIdentity() { return kTwoLinePlaneName; }

HBxResult TwoLinePlaneReq::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, kTwoLinesName).Write(); }

// Skew lines give no plane.
HBxResult TwoLinePlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  // Lines that share no plane make Coplanar return nothing, and Facing hands that on unchanged.
  // The turning for old records is the same as for three points.
  return PlacePlane(
      doc, Facing(WNxGeomUtil::Coplanar(GetInputLine(0), GetInputLine(1)), IsReplayedFromBefore(kFacingBuild)), {});
}

ZObRef<WNxDirectedConstraint> TwoLinePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                            CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfPart(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  // The turning repeats the condition of Execute2, so that the constraint holds the plane facing
  // the way it was placed.
  return Facing(fragment->New<WNxLineLineCoplanarPlane>(Input<WNxLine3>(0), Input<WNxLine3>(1), GetPlane()),
                IsReplayedFromBefore(kFacingBuild));
}

BBox TwoLinePlaneReq::GetCorners(ZPxSceneDoc* doc) const {
  BBox box;
  // In a part the plane is sized to the whole part, however short the two lines are. Elsewhere the
  // box starts empty and grows over the four end points. Both boxes are in model coordinates, so
  // the conversion to the plane is left to BBoxToWorkPlane.
  if (const auto part = GetDesignPart(doc)) {
    box = KQxCGUtil::GetPartBoundingBox(part);
  } else {
    for (size_t n = 0; n < 2; ++n) {
      const OgmLineSeg3d line = GetInputLine(n);
      box.Extend(line.startPoint());
      box.Extend(line.endPoint());
    }
  }
  return KQxCGUtil::BBoxToWorkPlane(box, GetPlane()->GetPlane(), 0.1);
}

// Two planes.

TwoPlanePlaneReq::TwoPlanePlaneReq() : KQxCGPlaneRequest(kBisectingPlaneIdentity, kTwoPlanes) {}

// An index past the two inputs is ignored without a report. The whole entry is replaced, so a mesh
// face picked earlier for this input is dropped along with the old face.
void TwoPlanePlaneReq::SetFaceInput(size_t n, const OQxFACE& face, const GJxScenePath& path) {
  if (n >= m_picked.size()) return;
  m_picked[n] = {.face = face};
  SetScenePath(n, path);
}

void TwoPlanePlaneReq::SetMeshFaceInput(size_t n, const ZObRef<WNxMeshBody>& body, std::vector<uint32_t> facets,
                                        const BBox& box, const OgmPoint3d& filterCenter, double filterRadius,
                                        const GJxScenePath& path) {
  if (n >= m_picked.size()) return;
  // The entry is replaced with its modeler face left empty. That matters because the other methods
  // look at the face first and would never get to the mesh.
  m_picked[n] = {.mesh = KQxCGMeshFace(body, {}, std::move(facets), filterCenter, filterRadius, box)};
  SetScenePath(n, path);
}

// One input or embedded request is enough to make the request composite. Script then writes the
// inputs in the common form, and the picked faces are left out of the record.
bool TwoPlanePlaneReq::IsCompositeRequest() const {
  return Input<WNxGeometry3>(0) || Input<WNxGeometry3>(1) || GetEmbeddedRequest(0) || GetEmbeddedRequest(1);
}

// The result is null unless the path ends in a work plane node, so a path that leads to a body
// falls through to the picked faces.
ZObRef<WNxPlane> TwoPlanePlaneReq::GetWorkplaneOfPath(size_t n) const {
  const auto node = ZObRef<KQxWorkplaneNode>::DynamicCast(GetScenePath(n).Top());
  return node ? node->GetPlane() : nullptr;
}

// A work plane at the end of the path comes before a picked face, and a modeler face before a mesh
// face. A face that is missing or not planar gives nothing, so a cylinder is never taken for a
// plane. The result has not yet been moved by the input's transform; GetInputPlaneOf does that.
std::optional<OgmPlane> TwoPlanePlaneReq::GetPickedPlane(size_t n) const {
  if (const auto plane = GetWorkplaneOfPath(n)) return plane->GetPlane();
  const Picked& picked = m_picked.at(n);
  const OQxFACE face = picked.face ? picked.face : picked.mesh.GetFace();
  if (!face || !oqx::is_PlanarFace(face)) return std::nullopt;
  return OgmPlane(oqx::plane_point(face), oqx::plane_normal(face));
}

// Planes given as inputs are taken in an assembly too, as the builder still gives them there.
std::optional<OgmPlane> TwoPlanePlaneReq::GetInputPlaneOf(const ZPxSceneDoc* doc, size_t n) const {
  if (Input<WNxPlane>(n)) return GetInputPlane(n);
  // Outside an assembly a picked face is no substitute for a plane input, so a missing input gives
  // nothing there.
  if (!GetDesignAssembly(doc)) return std::nullopt;
  const auto picked = GetPickedPlane(n);
  // The picked plane is moved by the transform of its own input, so that two faces from
  // differently placed components can be compared and bisected in one space.
  return picked ? std::optional(OgmTransformed(*picked, GetInputTransform(n))) : std::nullopt;
}

SmartPtr<ZPxSelection> TwoPlanePlaneReq::GetNthRefSelection(size_t n, KQxCGSelectAs as) const {
  if (n >= m_picked.size()) return nullptr;
  const Picked& picked = m_picked[n];
  // The sources are tried in a fixed order: modeler face, mesh face, work plane on the path, and
  // last the base class, which covers inputs given in the common way. A face whose pick or node
  // cannot be found ends the search with null instead of falling to the next source.
  if (picked.face) {
    const auto pick = KQxCGSelectUtil::GetInputPick(*this, n, picked.face);
    if (!pick) return nullptr;
    if (IsReplayedInAssembly()) pick->bodyNode->Activate();
    // The ray is a fixed one along minus z, not the ray of the original pick.
    return MakeSmart<VYxFaceSelection>(pick->WithRay({}, -OgmVector3d::kZAxis));
  }
  if (picked.mesh.GetFace()) {
    const auto node = SceneOf<GJxMeshBodyNode>(picked.mesh.GetBody());
    if (!node) return nullptr;
    const BBox& box = picked.mesh.GetBox();
    // The centre of the box is passed as the point of the selection; the filter centre is not used
    // here, though the record keeps it.
    return MakeSmart<KQxMeshFaceSelection>(node, picked.mesh.GetFacets(), GetScenePath(n), box.Center(),
                                           picked.mesh.GetFilterRadius(), OgmPoint3d(), -OgmVector3d::kZAxis, box);
  }
  if (const auto plane = GetWorkplaneOfPath(n)) {
    return KQxCGSelectUtil::MakeWorkGeometrySelection(plane, GetComponentPath(n), as);
  }
  return KQxCGPlaneRequest::GetNthRefSelection(n, as);
}

HBxResult TwoPlanePlaneReq::Script(ZPxSceneDoc* doc) {
  // The record is built by hand because its middle part has two forms: the common inputs for a
  // composite request, the picked faces otherwise. A failure in one of the steps inside With ends
  // that step at once and is returned from it.
  return ZPxRecordWriter(doc, kBisectingName)
      .With([&](std::u16string& line) {
        HBX_TRY(ScriptParent(doc, line));
        HBX_TRY(ScriptEditInfo(line));
        return IsCompositeRequest() ? ScriptInputs(doc, line) : ScriptPicked(line);
      })
      .Put(u"NormalsOpposed", m_normalsOpposed)
      .Write();
}

// An entry with neither kind of face adds nothing to the record. That is the case for a picked
// work plane, which is known by its scene path.
HBxResult TwoPlanePlaneReq::ScriptPicked(std::u16string& line) const {
  for (size_t n = 0; n < m_picked.size(); ++n) {
    const Picked& picked = m_picked[n];
    if (picked.face) {
      // The first key has no number and the second is Face2, while mesh data is told apart by the
      // index 0 or 1. InitPickedFromTranscript expects the same scheme.
      HBX_TRY(ZPxEntityIds::PutENTITY(line, n == 0 ? u"Face" : u"Face2", picked.face));
    } else if (const KQxCGMeshFace& mesh = picked.mesh; mesh.GetFace()) {
      HBX_TRY(KQxTranscriptUtil::PutMeshFaceData(line, mesh.GetBody(), mesh.GetFacets(), mesh.GetFilterCenter(),
                                                 mesh.GetFilterRadius(), mesh.GetBox(), static_cast<int32_t>(n)));
    }
  }
  return {};
}

// The planes are read first: they make the request a composite one, whose record says more after its paths.
HBxResult TwoPlanePlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  const ZPxRecordReader reader(line);
  // In a part the inputs are always planes. Elsewhere the key Plane1Str shows that the record was
  // written with inputs and not with picked faces.
  const bool planes = GetDesignPart(doc) || reader.Has(u"Plane1Str");
  if (planes) HBX_TRY(InitInputsFromTranscript(line));
  // The call goes to KQxCGRequest directly, past KQxCGPlaneRequest, because this method reads the
  // inputs and the edit information itself, in an order of its own.
  HBX_TRY(KQxCGRequest::InitFromTranscript(doc, line));
  HBX_TRY(InitEditInfoFromTranscript(line));
  // The picked faces come after the common part of the record, because finding a face needs the
  // scene path of its input.
  if (!planes) HBX_TRY(InitPickedFromTranscript(line));
  // A record that states the choice of bisector is taken at its word. The rest of the method is
  // for records without the key and works the choice out from the planes.
  if (reader.Has(u"NormalsOpposed")) return ZPxRecordReader(line).Get(u"NormalsOpposed", m_normalsOpposed).Result();

  std::optional<OgmPlane> first, second;
  if (planes) {
    if (Input<WNxPlane>(0) && Input<WNxPlane>(1)) {
      first = Input<WNxPlane>(0)->GetPlane();
      second = Input<WNxPlane>(1)->GetPlane();
    }
  } else {
    first = GetInputPlaneOf(doc, 0);
    second = GetInputPlaneOf(doc, 1);
  }
  // Only normals that point the same way within tolerance count as not opposed. Two normals of
  // (0,0,1) give false; (0,0,1) with (0,0,-1) gives true, and so does (0,0,1) with (1,0,0). If
  // either plane is missing, the flag keeps the value it had.
  if (first && second) m_normalsOpposed = !first->normal().isCodirectionalTo(second->normal(), OgmContext::gTol);
  return {};
}

// A face is found again among the bodies that the node at the end of its path shows.
HBxResult TwoPlanePlaneReq::InitPickedFromTranscript(const std::u16string& line) {
  for (size_t n = 0; n < m_picked.size(); ++n) {
    const std::u16string_view key = n == 0 ? u"Face" : u"Face2";
    Picked& picked = m_picked[n];
    // The entry is emptied first, so that nothing picked before the reading survives in it. The
    // filter radius below then starts from the default of a new entry.
    picked = {};
    if (ZPxRecordReader(line).Has(key)) {
      const auto node = ZObRef<VYxBodyNode>::DynamicCast(GetScenePath(n).Top());
      // A face is looked up among the bodies of this node, so a recorded face without the node
      // fails the whole reading. Going on would leave an empty entry that looks like no pick at
      // all.
      if (!node) return HBxError(kTranscriptFailed);
      OQxENTITY face;
      HBX_TRY(ZPxEntityIds::GetENTITY(line, key, node->GetModelerBodies(), face));
      picked.face = OQxFACE(face);
      // A modeler face settles this input, and the mesh data is not looked for.
      continue;
    }
    ZObRef<WNxMeshBody> body;
    std::vector<uint32_t> facets;
    OgmPoint3d center;
    double radius = picked.mesh.GetFilterRadius();
    BBox box;
    HBX_TRY(KQxTranscriptUtil::GetMeshFaceData(line, body, facets, center, radius, box, static_cast<int32_t>(n)));
    picked.mesh = KQxCGMeshFace(body, {}, std::move(facets), center, radius, box);
  }
  return {};
}

// Crossing planes give the bisector that the normals choose; two planes in one give nothing. In an assembly an input
// that is neither a work plane nor a planar face is refused, rather than taken for a default plane.
HBxResult TwoPlanePlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  const auto first = GetInputPlaneOf(doc, 0);
  const auto second = GetInputPlaneOf(doc, 1);
  if (!first || !second) return HBxError(kOperationFailed);
  // For parallel planes the bisector lies midway: z = 0 and z = 4 give z = 2. For crossing planes
  // there are two bisectors, and the flag chooses between them.
  return PlacePlane(doc, WNxGeomUtil::Bisect(*first, *second, m_normalsOpposed), {});
}

ZObRef<WNxDirectedConstraint> TwoPlanePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                             CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfPart(Input<WNxGeometry3>(0));
  if (!fragment) return nullptr;
  // The constraint gets the same flag as Bisect did. With the other value it would hold the plane
  // to the other bisector of two crossing planes.
  return fragment->New<WNxPlanePlaneBisectingPlane>(Input<WNxPlane>(0), Input<WNxPlane>(1), m_normalsOpposed,
                                                    GetPlane());
}

// A plane and a surface.

PlaneSurfacePlaneReq::PlaneSurfacePlaneReq() : KQxCGPlaneRequest(kParallelTangentPlaneIdentity, kPlaneAndSurface) {}

// Of these values, Execute2 reads only the pick point. The preview is overwritten there with the
// plane that was worked out, and the side is carried into the record.
void PlaneSurfacePlaneReq::SetPick(const OgmPoint3d& pickPoint, const OgmPlane& preview, bool rightHandSide) {
  m_pickPoint = pickPoint;
  m_preview = preview;
  m_rightHandSide = rightHandSide;
}

bool PlaneSurfacePlaneReq::IsValid(ZPxSceneDoc* doc) const { return IsSurfaceInReach(doc, *this, kSurface); }

bool PlaneSurfacePlaneReq::IsCompositeRequest() const {
  // A request that is not being replayed is composite. In a replay it depends on the build:
  // 110296100 still counts as plain and 110296101 as composite. A build number of 0 is treated
  // like a new one.
  if (!IsReplayed()) return true;
  const uint32_t build = QHxUtil::GetTranscriptMgr().GetReplayTranscriptBuildNumber();
  return build == 0 || build > kLastPlainTangentBuild;
}

HBxResult PlaneSurfacePlaneReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kParallelTangentName)
      .Put(u"Pick Point", m_pickPoint)
      .With([&](auto& line) { return KQxTranscriptUtil::PutOgmPlane(line, u"Preview Plane", m_preview); })
      .Put(u"RHS", m_rightHandSide)
      .Write();
}

HBxResult PlaneSurfacePlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPlaneRequest::InitFromTranscript(doc, line));
  ZPxRecordReader reader(line);
  // Asking an older record for the key would fail the reading, so below build 186 the pick point
  // keeps its initial value. The preview and the side are read only if present.
  if (QHxUtil::GetTranscriptMgr().GetReplayTranscriptBuildNumber() >= kPickPointBuild) {
    HBX_TRY(reader.Get(u"Pick Point", m_pickPoint).Result());
  }
  if (reader.Has(u"Preview Plane")) HBX_TRY(KQxTranscriptUtil::GetOgmPlane(line, u"Preview Plane", m_preview));
  return reader.Optional(u"RHS", m_rightHandSide).Result();
}

// The plane is worked out again from the inputs, so that a surface without a tangent plane of that direction near
// the pick point is refused rather than left with the preview.
HBxResult PlaneSurfacePlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  // Only a composite request has had its inputs checked.
  if (!Input<WNxPlane>(kRefPlane) || !Input<WNxSurface>(kSurface)) return HBxError(kOperationFailed);
  const auto surface = GetInputSurface(kSurface);
  if (!surface) return HBxError(kOperationFailed);
  // A surface can have several tangent planes of one direction, and the pick point decides. A
  // sphere of radius 1 about the origin touches both z = 1 and z = -1; a pick near (0,0,1) gives
  // the first.
  const auto tangent =
      WNxGeomUtil::MakePlaneByParallelPlaneTangentSurface(GetInputPlane(kRefPlane), *surface, m_pickPoint);
  if (!tangent) return HBxError(kOperationFailed);
  // The preview is brought up to date so that a record written after this run holds the plane that
  // was made.
  m_preview = tangent->plane;
  return PlacePlane(doc, tangent->plane, {});
}

ZObRef<WNxDirectedConstraint> PlaneSurfacePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                 CGDirectedConstraintContext&) {
  const auto fragment = GetDesignFragment(doc);
  const auto surface = Input<WNxSurface>(kSurface);
  if (!fragment || !surface) return nullptr;
  // The constraint takes the pick as parameters on the surface and not as a point in space. It
  // thus starts from the same spot that chose the tangent plane in Execute2.
  const OgmPoint2d pick = surface->GetSurface()->paramOf(m_pickPoint);
  return fragment->New<WNxPlaneParallelSurfaceTangentPlane>(Input<WNxPlane>(kRefPlane), surface, pick, GetPlane());
}

// Through a point.

namespace {

constexpr std::u16string_view kPointLineName = u"Plane From Point and Line";
constexpr std::u16string_view kPointPlaneName = u"Plane From Point and Plane";
constexpr std::u16string_view kPointSurfaceName = u"Plane From Point and Tangent to Surface";
constexpr std::u16string_view kPointCurveName = u"Plane From Point and Nonlinear Curve";
const ZPxRequestRegistration<PointLinePlaneReq> pointLineRegistration{kPointLineName};
const ZPxRequestRegistration<PointPlanePlaneReq> pointPlaneRegistration{kPointPlaneName};
const ZPxRequestRegistration<PointSurfacePlaneReq> pointSurfaceRegistration{kPointSurfaceName};
const ZPxRequestRegistration<PointCurvePlaneReq> pointCurveRegistration{kPointCurveName};

constexpr Role kPointAndLine[] = {{u"Point1", Role::kPoint},
                                  {u"Line1", Role::kLine, KQxCGSelectAs::kDirection, Role::kPendingOnly}};
// The name of the plane is kept under Ref Plane String here, but under Ref Plane for the plane
// tangent to a surface. The keys belong to the record format, so the two cannot be made alike
// without losing old records.
constexpr Role kPointAndPlane[] = {
    {u"Point1", Role::kPoint},
    {.key = u"Ref Plane", .kind = Role::kPlane, .selectAs = KQxCGSelectAs::kDirection, .nameKey = u"Ref Plane String"}};
constexpr Role kPointAndSurface[] = {{u"Point", Role::kPoint}, {u"Surface", Role::kSurface}};
constexpr Role kPointAndCurve[] = {{u"Point", Role::kPoint},
                                   {.key = u"Curve", .kind = Role::kCurve, .conversion = Role::kPendingOnly}};

}  // namespace

// The derived class hands its record name to the constructor, so one Script serves the four
// requests through a point.
HBxResult KQxCGPointPlaneRequest::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, m_name).Write(); }

// This relies on the point being the first role in all four tables of this group.
ZObRef<WNxFragment> KQxCGPointPlaneRequest::FragmentOfPoint() const { return FragmentOfPart(Input<WNxGeometry3>(0)); }

// The axes are brought to unit length, so the size does not depend on how long the plane's own u
// and v are. For the plane z = 0 with its origin at zero, the corners are (-1,-1,0) and (1,1,0).
BBox KQxCGPointPlaneRequest::SquareAboutOrigin() const {
  OgmPoint3d origin;
  OgmVector3d u, v;
  GetPlane()->GetPlane().getCoordSystem(origin, u, v);
  return KQxCGUtil::BBoxToWorkPlane(
      BBox::Around(std::array{origin - u.normal() - v.normal(), origin + u.normal() + v.normal()}),
      GetPlane()->GetPlane());
}

HBxResult KQxCGPointPlaneRequest::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  // FindPlane is the step that differs between the derived requests. It may read the inputs freely
  // because the base step has run, and it reports failure by returning nothing.
  return PlacePlane(doc, FindPlane(), {});
}

PointLinePlaneReq::PointLinePlaneReq()
    : KQxCGPointPlaneRequest(kPointLinePlaneIdentity, kPointLineName, kPointAndLine, ConstraintType::Angle) {}

HBxStringResource PointLinePlaneReq::GetWorkFeatureIdentity() { return kPointLinePlaneName; }

std::optional<OgmPlane> PointLinePlaneReq::FindPlane() const {
  // The line gives the normal and the point gives the position. A line along z with the point
  // (3,0,5) gives the plane z = 5, wherever the line itself lies.
  return WNxGeomUtil::Normal(GetInputPoint(0), GetInputLine(1));
}

BBox PointLinePlaneReq::GetCorners(ZPxSceneDoc* doc) const {
  // A part gets the fixed square about the plane's origin. Elsewhere the box covers the whole line
  // and the point, so the plane reaches what it was made from even if the point is far from the
  // line.
  if (GetDesignPart(doc)) return SquareAboutOrigin();
  const OgmLineSeg3d line = GetInputLine(1);
  return KQxCGUtil::BBoxToWorkPlane(BBox::Around(std::array{line.startPoint(), line.endPoint(), GetInputPoint(0)}),
                                    GetPlane()->GetPlane());
}

ZObRef<WNxDirectedConstraint> PointLinePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                              CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfPoint();
  if (!fragment) return nullptr;
  return fragment->New<WNxPointLineNormalPlane>(Input<WNxPoint3>(0), Input<WNxLine3>(1), GetPlane());
}

PointPlanePlaneReq::PointPlanePlaneReq()
    : KQxCGPointPlaneRequest(kPointPlanePlaneIdentity, kPointPlaneName, kPointAndPlane, ConstraintType::Angle) {}

HBxStringResource PointPlanePlaneReq::GetWorkFeatureIdentity() { return kPointPlanePlaneName; }

std::optional<OgmPlane> PointPlanePlaneReq::FindPlane() const {
  // The plane takes its normal from the reference plane, and old records have it reversed. The
  // constraint below repeats the same condition, and the two must be changed together.
  return Facing(WNxGeomUtil::Parallel(GetInputPoint(0), GetInputPlane(1)), IsReplayedFromBefore(kFacingBuild));
}

ZObRef<WNxDirectedConstraint> PointPlanePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfPoint();
  if (!fragment) return nullptr;
  return Facing(fragment->New<WNxPointPlaneParallelPlane>(Input<WNxPoint3>(0), Input<WNxPlane>(1), GetPlane()),
                IsReplayedFromBefore(kFacingBuild));
}

PointSurfacePlaneReq::PointSurfacePlaneReq()
    : KQxCGPointPlaneRequest(kPointSurfacePlaneIdentity, kPointSurfaceName, kPointAndSurface, ConstraintType::Tangent) {
}

// A surface without a tangent plane at the foot of the point gives none.
std::optional<OgmPlane> PointSurfacePlaneReq::FindPlane() const {
  const auto surface = GetInputSurface(1);
  // The surface is tested before it is dereferenced, so an input that yields no geometry counts as
  // no plane.
  return surface ? WNxGeomUtil::Tangent(GetInputPoint(0), *surface) : std::nullopt;
}

BBox PointSurfacePlaneReq::GetCorners(ZPxSceneDoc* doc) const {
  // Outside a part no extent is measured, and BBoxToWorkPlane is given an empty box to work from.
  return GetDesignPart(doc) ? SquareAboutOrigin() : KQxCGUtil::BBoxToWorkPlane(BBox(), GetPlane()->GetPlane());
}

ZObRef<WNxDirectedConstraint> PointSurfacePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                                 CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfPoint();
  if (!fragment) return nullptr;
  return fragment->New<WNxPointSurfaceTangentPlane>(Input<WNxPoint3>(0), Input<WNxSurface>(1), GetPlane());
}

PointCurvePlaneReq::PointCurvePlaneReq()
    : KQxCGPointPlaneRequest(kPointCurvePlaneIdentity, kPointCurveName, kPointAndCurve, ConstraintType::Angle) {}

// A point from which no normal reaches the curve gives no plane.
std::optional<OgmPlane> PointCurvePlaneReq::FindPlane() const {
  const auto curve = GetInputCurve(1);
  // As with the surface, a missing curve gives no plane and is never dereferenced.
  return curve ? WNxGeomUtil::Normal(GetInputPoint(0), *curve) : std::nullopt;
}

ZObRef<WNxDirectedConstraint> PointCurvePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                               CGDirectedConstraintContext&) {
  const auto fragment = FragmentOfPoint();
  if (!fragment) return nullptr;
  // The roles fix the indexes: 0 is the point and 1 the curve. The constraint is made only if the
  // point lives in a part.
  return fragment->New<WNxPointCurveNormalPlane>(Input<WNxPoint3>(0), Input<WNxCurve3>(1), GetPlane());
}

BBox PointCurvePlaneReq::GetCorners(ZPxSceneDoc* doc) const {
  return GetDesignPart(doc) ? SquareAboutOrigin() : KQxCGUtil::BBoxToWorkPlane(BBox(), GetPlane()->GetPlane());
}

// A line and a plane at an angle.

namespace {

constexpr std::u16string_view kLinePlaneName = u"Plane From Line and Plane";
const ZPxRequestRegistration<LinePlanePlaneReq> linePlaneRegistration{kLinePlaneName};

constexpr Role kLineAndPlane[] = {
    {u"Line1", Role::kLine},
    {.key = u"Ref Plane", .kind = Role::kPlane, .selectAs = KQxCGSelectAs::kDirection, .nameKey = u"Ref Plane String"}};

}  // namespace

LinePlanePlaneReq::LinePlanePlaneReq() : KQxCGPlaneRequest(kLinePlanePlaneIdentity, kLineAndPlane) {}

HBxResult LinePlanePlaneReq::Script(ZPxSceneDoc* doc) {
  // The angle is stored under the key Offset, which InitFromTranscript reads back. The reference
  // vector flag is written too, because a replay in an assembly depends on it.
  return BeginRecord(doc, kLinePlaneName).Put(u"Offset", m_angle).Put(u"Has Ref Vector", m_hasRefVector).Write();
}

HBxResult LinePlanePlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPlaneRequest::InitFromTranscript(doc, line));
  // The angle must be in the record, but the flag may be missing and then keeps its initial value.
  return ZPxRecordReader(line).Get(u"Offset", m_angle).Optional(u"Has Ref Vector", m_hasRefVector).Result();
}

// The text is evaluated as an expression in the design fragment, with the angle unit of the
// current unit system. No fragment or a failed parse gives an empty result, which keeps a bad text
// apart from a valid angle of 0.
std::optional<double> LinePlanePlaneReq::EvaluateAngle(ZPxSceneDoc* doc) const {
  const auto fragment = GetDesignFragment(doc);
  if (!fragment) return std::nullopt;
  const WNxParsedExpression parsed = WNxUnitUtil::IsValidEqn(AngleText(), doc->GetUnitMgr(), fragment,
                                                             doc->GetUnitMgr()->CurrentUnitSystem().InstanceAngle());
  return parsed.result.Failed() ? std::nullopt : std::optional(parsed.value);
}

// A text that is no angle is refused, rather than taken for none.
HBxResult LinePlanePlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  // The angle is evaluated before the plane is worked out, so a bad text ends the request with
  // nothing placed.
  const auto angle = EvaluateAngle(doc);
  if (!angle) return HBxError(kOperationFailed);
  return PlacePlane(doc,
                    Facing(WNxGeomUtil::AtAngle(GetInputLine(kLine), GetInputPlane(kRefPlane), *angle),
                           IsReplayedFromBefore(kFacingBuild)),
                    {});
}

ZObRef<WNxDirectedConstraint> LinePlanePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                              CGDirectedConstraintContext&) {
  const auto fragment = GetDesignFragment(doc);
  // The constraint gets a parameter made from the same text that Execute2 evaluated, so the two
  // start from the same angle. The member is overwritten on each call, and without a fragment it
  // becomes null.
  m_madeAngle = fragment ? WNxUnitUtil::CreateAngleAndEqn(AngleText(), doc->GetUnitMgr(), fragment) : nullptr;
  if (!m_madeAngle) return nullptr;
  return Facing(fragment->New<WNxLinePlaneAnglePlane>(Input<WNxLine3>(kLine), Input<WNxPlane>(kRefPlane), m_madeAngle,
                                                      GetPlane()),
                IsReplayedFromBefore(kFacingBuild));
}

// The constraints of an assembly or a 3-D sketch get the same angle as the plane.
std::optional<KQxCGRequest::Equation> LinePlanePlaneReq::GetNthEquationAndValue(size_t n, ZPxSceneDoc* doc) const {
  // Index 0 is left to the base class; a higher index gets the text of the angle together with its
  // value. The text goes along so that the equation keeps its expression and not just a number.
  if (n == 0) return KQxCGPlaneRequest::GetNthEquationAndValue(n, doc);
  const auto angle = EvaluateAngle(doc);
  if (!angle) return std::nullopt;
  return Equation{std::u16string(AngleText()), *angle};
}

// Only an angle constraint has a third selection, the direction of the line about which the angle
// is measured. It comes from the request that makes the line, from the stored selections in an
// assembly replay, or from the line input itself.
SmartPtr<ZPxSelection> LinePlanePlaneReq::GetConstraintThirdSelection(ConstraintType type) const {
  if (type != ConstraintType::Angle) return nullptr;
  SmartPtr<ZPxSelection> about;
  if (const auto& line = GetEmbeddedRequest(kLine)) {
    about = line->GetNthRefSelection(0, KQxCGSelectAs::kDirection);
  } else if (IsReplayedInAssembly()) {
    // The flag read from the record decides here. A record that was made without a reference
    // vector must be replayed without one, so the result stays null.
    if (m_hasRefVector) about = KQxCGSelectUtil::MakeLineVectorSelection(GetStoredSelection(kLine), false);
  } else {
    about = KQxCGSelectUtil::MakeWorkGeometrySelection(Input<WNxLine3>(kLine), GetComponentPath(kLine),
                                                       KQxCGSelectAs::kDirection);
  }
  // The flag is set even though the method is const, because Script writes it. A record written
  // after this call then tells a replay to ask for the vector again.
  if (about) m_hasRefVector = true;
  return about;
}

// The mid-plane of a torus.

namespace {

constexpr std::u16string_view kTorusName = u"Plane From the center point and center axis to a Torus";
const ZPxRequestRegistration<TorusMidPlaneReq> torusRegistration{kTorusName};

constexpr Role kTorus[] = {{u"Surface", Role::kSurface}};

}  // namespace

TorusMidPlaneReq::TorusMidPlaneReq() : KQxCGPlaneRequest(kTorusMidPlaneIdentity, kTorus) {}

HBxResult TorusMidPlaneReq::Script(ZPxSceneDoc* doc) { return BeginRecord(doc, kTorusName).Write(); }

// A surface that is no torus has no mid-plane.
HBxResult TorusMidPlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  // The type of the input is checked first, since the role admits surfaces of other kinds as well.
  if (!Input<WNxTorus>(0)) return HBxError(kOperationFailed);
  const auto surface = GetInputSurface(0);
  const auto axis = surface ? WNxGeomUtil::GetCenterPointAndAxisFromTorus(*surface) : std::nullopt;
  if (!axis) return HBxError(kOperationFailed);
  // Both constraints are to the torus. A record numbers the keys of the second one's selection as those of the
  // second path, which must therefore lead to the torus too.
  SetScenePath(1, GetScenePath(0));
  // The axis passes through the centre of the torus, so its point and direction give the mid-plane
  // directly. A torus about the z axis with its centre at (0,0,2) gives z = 2.
  return PlacePlane(doc, OgmPlane(axis->pointOnLine(), axis->direction()), {});
}

BBox TorusMidPlaneReq::GetCorners(ZPxSceneDoc*) const {
  const auto surface = GetInputSurface(0);
  // The cast gives null both for a missing surface and for one that is no torus, so one test
  // covers the two cases.
  const auto* const torus = dynamic_cast<const OgmTorus*>(surface.get());
  const OgmPlane plane = GetPlane()->GetPlane();
  if (!torus) return KQxCGUtil::BBoxToWorkPlane(BBox(), plane);
  // Half the side of the square is the outer radius of the torus plus a tenth: radii 10 and 2 give
  // 13.2. The absolute values keep a negative radius from shrinking it.
  const double reach = 1.1 * (std::abs(torus->majorRadius()) + std::abs(torus->minorRadius()));
  OgmPoint3d origin;
  OgmVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  const OgmVector3d corner = reach * (u.normal() + v.normal());
  return KQxCGUtil::BBoxToWorkPlane(BBox::Around(std::array{origin - corner, origin + corner}), plane);
}

void TorusMidPlaneReq::ConvertToWorkGeometryRequests() {
  const auto& surface = GetEmbeddedRequest(0);
  // A surface that is not made by an embedded request, or that does not come from outside, keeps
  // its path and its request as they are.
  if (!surface || !surface->IsOutside(0)) return;
  surface->SetWorkfeatureRequest(false);
  SetScenePath(0, GetActiveEditScenePath());
}

// The face is known from the request that made its surface; a replay in an assembly has the selections it stored.
SmartPtr<ZPxSelection> TorusMidPlaneReq::GetNthRefSelection(size_t n, KQxCGSelectAs as) const {
  const auto* const made = dynamic_cast<const FaceSurfaceReq*>(GetEmbeddedRequest(0).Get());
  // Without the request that made the surface there is no face to select from. The index is capped
  // at 1 for a replay, because the torus has only two selections; 2 gives the second one again.
  if (!made)
    return IsReplayedInAssembly() ? GetStoredSelection(std::min<size_t>(n, 1))
                                  : KQxCGPlaneRequest::GetNthRefSelection(n, as);
  const OQxFACE face = made->GetFace();
  const auto pick = KQxCGSelectUtil::GetInputPick(*this, 0, face);
  const auto surface = face ? oqx::make_surface(face) : nullptr;
  const auto axis = surface ? WNxGeomUtil::GetCenterPointAndAxisFromTorus(*surface) : std::nullopt;
  if (!pick || !axis) return nullptr;
  // The pick is moved to the centre of the torus, so both selections refer to that point and not
  // to where the face was picked. The first gives the direction of the axis and the others the
  // centre, which together fix the mid-plane.
  const VYxEntityPick atCenter = pick->WithPoint(axis->pointOnLine());
  if (n == 0) return MakeSmart<VYxFaceNormalSelection>(atCenter);
  return MakeSmart<VYxCenterPointSelection>(atCenter);
}

ZObRef<WNxDirectedConstraint> TorusMidPlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc*,
                                                                             CGDirectedConstraintContext&) {
  const auto torus = Input<WNxTorus>(0);
  // A null torus needs no test of its own here, because FragmentOfPart returns null for it.
  const auto fragment = FragmentOfPart(torus);
  if (!fragment) return nullptr;
  return fragment->New<WNxTorusMidPlane>(torus, GetPlane());
}

// A line and a surface.

namespace {

constexpr std::u16string_view kLineSurfaceName = u"Plane From Edge and Tangent to Surface";
const ZPxRequestRegistration<LineSurfacePlaneReq> lineSurfaceRegistration{kLineSurfaceName};

// The surface comes before the line, although the name of the request puts the edge first. The
// order must agree with kSurface and kLine.
constexpr Role kSurfaceAndLine[] = {
    {.key = u"Surface", .kind = Role::kSurface, .conversion = Role::kNever, .nameKey = u"Surface"},
    {.key = u"Line", .kind = Role::kLine, .conversion = Role::kNever, .nameKey = u"Line"}};

}  // namespace

LineSurfacePlaneReq::LineSurfacePlaneReq() : KQxCGPlaneRequest(kLineSurfacePlaneIdentity, kSurfaceAndLine) {}

bool LineSurfacePlaneReq::IsValid(ZPxSceneDoc* doc) const { return IsSurfaceInReach(doc, *this, kSurface); }

void LineSurfacePlaneReq::SetPick(const OgmPoint3d& pickPoint, const OgmPlane& preview) {
  m_pickPoint = pickPoint;
  m_preview = preview;
}

HBxResult LineSurfacePlaneReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kLineSurfaceName)
      .Put(u"Pick Point", m_pickPoint)
      .With([&](auto& line) { return KQxTranscriptUtil::PutOgmPlane(line, u"Preview Plane", m_preview); })
      .Write();
}

HBxResult LineSurfacePlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPlaneRequest::InitFromTranscript(doc, line));
  // The pick point is required whatever the build of the record, unlike for the plane parallel to
  // a plane. Only the preview may be missing.
  HBX_TRY(ZPxRecordReader(line).Get(u"Pick Point", m_pickPoint).Result());
  if (ZPxRecordReader(line).Has(u"Preview Plane")) {
    HBX_TRY(KQxTranscriptUtil::GetOgmPlane(line, u"Preview Plane", m_preview));
  }
  return {};
}

// As for the plane parallel to a plane, the plane is worked out again, so that a line that cannot touch the surface is
// refused.
HBxResult LineSurfacePlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  const auto surface = GetInputSurface(kSurface);
  // A line beside a curved surface can have a tangent plane on either side, and the pick point
  // chooses. For a cylinder of radius 1 about the z axis and a line parallel to it at x = 2, the
  // contacts lie at 60 and -60 degrees.
  const auto tangent = surface ? WNxGeomUtil::Tangent(GetInputLine(kLine), *surface, m_pickPoint) : std::nullopt;
  if (!tangent) return HBxError(kOperationFailed);
  m_preview = *tangent;
  // The preview above keeps the plane as it was worked out. Only the plane that is placed is
  // turned for old records.
  return PlacePlane(doc, Facing(tangent, IsReplayedFromBefore(kTangentFacingBuild)), {});
}

ZObRef<WNxDirectedConstraint> LineSurfacePlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                                CGDirectedConstraintContext&) {
  const auto fragment = GetDesignFragment(doc);
  const auto surface = Input<WNxSurface>(kSurface);
  if (!fragment || !surface) return nullptr;
  // The pick is again given as surface parameters. The turning must use kTangentFacingBuild as in
  // Execute2, since kFacingBuild would leave the constraints of many old records facing the wrong
  // way.
  return Facing(fragment->New<WNxLineSurfaceTangentPlane>(Input<WNxLine3>(kLine), surface,
                                                          surface->GetSurface()->paramOf(m_pickPoint), GetPlane()),
                IsReplayedFromBefore(kTangentFacingBuild));
}
