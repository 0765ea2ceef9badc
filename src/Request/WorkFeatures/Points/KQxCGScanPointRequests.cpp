/*
 * Creates work points from mesh vertices, midpoints of mesh edges, centers of mesh spheres and
 * points of point clouds. A request is filled either by its constructor or by InitFromTranscript,
 * which reads back the values that Script wrote. The vertex and midpoint requests supply a
 * position and an identifier to their base class, whereas the point cloud request places its point
 * and builds its constraint itself. GetNthRefSelection and SelectCenter rebuild a selection from
 * the stored values.
 */
#include "src/Request/WorkFeatures/Points/KQxCGScanPointRequests.h"

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"

namespace {

using Util = KQxTranscriptUtil;

constexpr std::u16string_view kVertexName = u"Point From Mesh Vertex";
constexpr std::u16string_view kMidpointName = u"Point From Midpoint of Mesh Edge";
constexpr std::u16string_view kSphereName = u"Point From Mesh Sphere Center";
constexpr std::u16string_view kCloudName = u"Point From Point Cloud";
// Script writes these same constants, so a record and the class registered for it stay matched.
const ZPxRequestRegistration<MeshVertexPointReq> vertexRegistration{kVertexName};
const ZPxRequestRegistration<MeshEdgeMidpointPointReq> midpointRegistration{kMidpointName};
const ZPxRequestRegistration<MeshSphereCenterPointReq> sphereRegistration{kSphereName};
const ZPxRequestRegistration<PointCloudPointReq> cloudRegistration{kCloudName};

}  // namespace

// Vertices of meshes.

std::optional<OgmPoint3d> MeshVertexPointReq::FindPosition() const {
  // A request without a part or a body gives no position, even though m_position always holds some
  // value, by default that of an empty point.
  return m_part && m_body ? std::optional(m_position) : std::nullopt;
}

bool MeshVertexPointReq::Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const {
  // The owner is tested first, so no identifier is created in a fragment whose container does not
  // own the mesh body. The body must not be null here, which is also a condition for FindPosition
  // to give a position.
  return m_body->GetOwner() == fragment.GetContainer() && fragment.New<WNxMeshVertexId>(point, m_position, m_body);
}

SmartPtr<ZPxSelection> MeshVertexPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const auto node = SceneOf<GJxMeshBodyNode>(m_body);
  return node ? MakeSmart<KQxMeshVertexSelection>(node, m_position, GetComponentPath(0), BBox()) : nullptr;
}

HBxResult MeshVertexPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kVertexName)
      .Put(u"Part", m_part)
      .Put(u"Mesh Body", m_body)
      .Put(u"Mesh Point", m_position)
      .Write();
}

// A record may lack the mesh body and still be read; FindPosition then returns nothing. The part
// and the point are read as required values.
HBxResult MeshVertexPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  return ZPxRecordReader(line)
      .Get(u"Part", m_part)
      .Optional(u"Mesh Body", m_body)
      .Get(u"Mesh Point", m_position)
      .Result();
}

// Midpoints of their edges.

std::optional<OgmPoint3d> MeshEdgeMidpointPointReq::FindPosition() const {
  // The position is derived from the curve each time and not stored. The middle parameter need not
  // be the middle of the length when the curve is unevenly parametrized.
  return m_part && m_body ? WNxMeshUtil::MiddleOf(m_curve) : std::nullopt;
}

bool MeshEdgeMidpointPointReq::Identify(WNxFragment& fragment, const ZObRef<WNxPoint3>& point) const {
  return m_body->GetOwner() == fragment.GetContainer() && fragment.New<WNxMeshEdgeMidpointId>(point, m_curve, m_body);
}

SmartPtr<MeshEdgeMidpointPointReq> MeshEdgeMidpointPointReq::From(const KQxMeshEdgeMidPointSelection& pick) {
  const auto& node = pick.GetBodyNode();
  std::unique_ptr<OgmCurve3d> curve = pick.MakeCurve();
  // Tested before the curve is moved into the request, since both the body and the curve are
  // needed to build it.
  if (!node || !curve) return nullptr;
  const auto request = MakeSmart<MeshEdgeMidpointPointReq>(
      pick.GetComponent(), node->GetMeshBody(), OgmShared<OgmCurve3d>(std::move(curve)),
      Edge{pick.GetSelectedMeshIndexVec(), pick.ClosestPoint(), pick.GetTol()});
  // Input 0 gets the path of the pick; it is the input whose component path GetNthRefSelection
  // asks for.
  request->SetScenePath(0, pick.GetPath());
  return request;
}

SmartPtr<ZPxSelection> MeshEdgeMidpointPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  // The curve is not passed to the selection, but its absence means that the stored facets gave no
  // edge, so there is no midpoint to select.
  const auto node = m_part && m_curve ? SceneOf<GJxMeshBodyNode>(m_body) : nullptr;
  if (!node) return nullptr;
  return MakeSmart<KQxMeshEdgeMidPointSelection>(node, m_edge.facets, GetComponentPath(0), m_edge.hitPoint,
                                                 m_edge.fitTolerance, BBox());
}

// The curve itself is not recorded. The facets, hit point and tolerance are enough for
// InitFromTranscript to fit it again.
HBxResult MeshEdgeMidpointPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kMidpointName)
      .Put(u"Part", m_part)
      .Put(u"Mesh Body", m_body)
      .With(
          [&](auto& line) { return Util::PutMeshEdgeParam(line, m_edge.facets, m_edge.hitPoint, m_edge.fitTolerance); })
      .Write();
}

HBxResult MeshEdgeMidpointPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  // The body and then the edge values must be read before the curve is made, because
  // MakeMeshEdgeCurve takes them all.
  HBX_TRY(ZPxRecordReader(line).Get(u"Part", m_part).Get(u"Mesh Body", m_body).Result());
  HBX_TRY(Util::GetMeshEdgeParam(line, m_edge.facets, m_edge.hitPoint, m_edge.fitTolerance));
  // The curve is that of the edge fitted to these facets again; without one there is no midpoint.
  m_curve = OgmShared<OgmCurve3d>(Util::MakeMeshEdgeCurve(m_body, m_edge.facets, m_edge.hitPoint, m_edge.fitTolerance));
  // Reading succeeds even if no curve could be fitted; the lack of one shows later, in
  // FindPosition and GetNthRefSelection.
  return {};
}

// Centres of their spheres.

SmartPtr<ZPxSelection> MeshSphereCenterPointReq::SelectCenter() const {
  const auto node = SceneOf<GJxMeshBodyNode>(m_body);
  if (!node) return nullptr;
  // The point and direction are constants, as Face keeps no such values. The facets, filter and
  // box are those stored in the request.
  return MakeSmart<KQxMeshCenterPointSelection>(node, m_face.facets, GetComponentPath(0), m_face.filterCenter,
                                                m_face.filterRadius, OgmPoint3d(), OgmVector3d(0, 0, -1), m_face.box);
}

HBxResult MeshSphereCenterPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kSphereName)
      .Put(u"Part", m_part)
      .Put(u"Mesh Body", m_body)
      .With([&](auto& line) {
        // GetMeshFaceParam reads these four values in the same order, so the two calls must change
        // together.
        return Util::PutMeshFaceParam(line, m_face.facets, m_face.filterCenter, m_face.filterRadius, m_face.box);
      })
      .Write();
}

// This restores just what the sphere was fitted to, and computes no center.
HBxResult MeshSphereCenterPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  HBX_TRY(ZPxRecordReader(line).Get(u"Part", m_part).Get(u"Mesh Body", m_body).Result());
  return Util::GetMeshFaceParam(line, m_face.facets, m_face.filterCenter, m_face.filterRadius, m_face.box);
}

// Point clouds.

HBxResult PointCloudPointReq::Execute2(ZPxSceneDoc* doc) {
  // m_position is in the space of the picked component, and the transform of input 0 brings it
  // into that of the edited one. For a component shifted by (10, 0, 0), the point (1, 2, 3)
  // becomes (11, 2, 3).
  PointRequestContext context(GetInputTransform(0) * m_position);
  // The point is requested last, so a missing component or cloud fails before one is created.
  if (!m_component || !m_cloud || !GetOrCreatePoint(GetDesignComponent(doc), context.point))
    return HBxError(kOperationFailed);
  return PlaceOnScan(doc, context);
}

ZObRef<WNxDirectedConstraint> PointCloudPointReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                               CGDirectedConstraintContext&) {
  const auto occurrence = GetScanOccurrence(doc, m_cloud);
  if (!occurrence) return nullptr;

  WNxFragment& fragment = *GetDesignFragment(doc);
  // This helper point keeps the untransformed position, and its occurrence accounts for the
  // placement. In the example of Execute2 it holds (1, 2, 3), while the work point is at (11, 2,
  // 3). Using the transformed position here would count the placement twice.
  const auto identified = fragment.New<WNxPoint3>(m_position);
  identified->SetOccurrence(WNxOccurrence(*occurrence));
  fragment.New<WNxPointCloudPointId>(m_cloud, m_position, identified);
  // The identifier belongs to the helper point, and the copy constraint links the work point to
  // it.
  return fragment.New<WNxPointCopyPoint>(identified, GetPoint());
}

SmartPtr<ZPxSelection> PointCloudPointReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(m_cloud);
  if (!node) return nullptr;
  // The path to the cloud is the component path of input 0 extended by the cloud's node.
  return MakeSmart<KQxPointCloudSelection>(m_cloud, GetComponentPath(0) + node, KQxPointCloudSelection::EFilter::kPoint,
                                           m_position, OgmPoint3d());
}

HBxResult PointCloudPointReq::Script(ZPxSceneDoc* doc) {
  return BeginRecord(doc, kCloudName)
      .Put(u"Part", m_component)
      .Put(u"PointCloud point", m_position)
      .Put(u"PointCloud", m_cloud)
      .Write();
}

// The cloud is optional in the record, but a request left without one fails in Execute2 with
// kOperationFailed. The position is read as it was written, before any transform, so Execute2 can
// apply the transform again.
HBxResult PointCloudPointReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPointRequest::InitFromTranscript(doc, line));
  return ZPxRecordReader(line)
      .Get(u"Part", m_component)
      .Get(u"PointCloud point", m_position)
      .Optional(u"PointCloud", m_cloud)
      .Result();
}
