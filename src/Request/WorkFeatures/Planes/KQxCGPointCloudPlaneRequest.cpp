/*
 * Makes a work plane from a plane that was fitted to the points of a scan. The fitted plane is
 * kept in scan coordinates and mapped through the cloud's current transform whenever it is needed,
 * so a moved cloud carries the plane along. Execute2 maps it on into the design and places it, and
 * the default constraint ties it to the cloud through a hidden plane. Script and
 * InitFromTranscript share one set of keys, which must stay the same in both.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGPointCloudPlaneRequest.h"

#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"

namespace {

constexpr std::u16string_view kName = u"Plane From Point Cloud";
const ZPxRequestRegistration<PointCloudPlaneReq> registration{kName};

}  // namespace

PointCloudPlaneReq::PointCloudPlaneReq()
    : KQxCGPlaneRequest(kPointCloudPlaneIdentity), m_box(OgmPoint3d(), OgmPoint3d(1, 1, 1)) {}

PointCloudPlaneReq::PointCloudPlaneReq(const OgmPlane& plane, const BBox& box, const ZObRef<WNxComponent>& component,
                                       const ZObRef<WNxPointCloudHolder>& cloud)
    : KQxCGPlaneRequest(kPointCloudPlaneIdentity), m_component(component), m_cloud(cloud), m_plane(plane), m_box(box) {}

HBxStringResource PointCloudPlaneReq::GetWorkFeatureIdentity() { return kPointCloudPlaneName; }

OgmMatrix3d PointCloudPlaneReq::CloudTransform() const { return m_cloud->GetTransform()->GetTransform(); }

// The member stays in the coordinates of the scan, so that running the request again, or replaying its record, does
// not move the plane twice.
HBxResult PointCloudPlaneReq::Execute2(ZPxSceneDoc* doc) {
  HBX_TRY(KQxCGPlaneRequest::Execute2(doc));
  // The cloud has to be checked before CloudTransform runs, because that dereferences it at once.
  if (!m_component || !m_cloud || !GetDesignFragment(doc)) return HBxError(kOperationFailed);
  // The right-hand matrix acts first: scan to component by the cloud's transform, then on by that
  // of the input.
  PlaneRequestContext context(OgmTransformed(m_plane, GetInputTransform(0) * CloudTransform()));
  if (!GetOrCreatePlane(GetDesignComponent(doc), context.plane)) return HBxError(kOperationFailed);
  return PlaceOnScan(doc, context);
}

// A hidden plane in the cloud's component is kept on the scan, and the work plane copies it.
ZObRef<WNxDirectedConstraint> PointCloudPlaneReq::GetDefaultDirectedConstraint(ZPxSceneDoc* doc,
                                                                               CGDirectedConstraintContext&) {
  const auto occurrence = GetScanOccurrence(doc, m_cloud);
  if (!occurrence) return nullptr;

  WNxFragment& fragment = *GetDesignFragment(doc);
  // The input transform is left out here, unlike in Execute2. The hidden plane stays in the
  // component's coordinates and is given the occurrence instead.
  const auto onCloud = fragment.New<WNxPlane>(OgmTransformed(m_plane, CloudTransform()));
  onCloud->SetOccurrence(WNxOccurrence(*occurrence));
  fragment.New<WNxPointCloudPlaneId>(m_cloud, m_cloud->GetTransform(), m_plane, onCloud);
  return fragment.New<WNxPlaneCopyPlane>(onCloud, GetPlane());
}

BBox PointCloudPlaneReq::GetCorners(ZPxSceneDoc*) const {
  OgmPoint3d origin;
  OgmVector3d u, v;
  m_plane.getCoordSystem(origin, u, v);
  const OgmVector3d normal = u.crossProduct(v);
  const OgmMatrix3d toCloud = CloudTransform();
  // The box is in the plane's own axes, so it goes from plane to scan and then through the cloud's
  // transform. An empty box becomes the single point at the plane's origin. The second axis is
  // rebuilt as normal x u, which is square to u even if v is not: u = (1,0,0) and normal = (0,0,1)
  // give (0,1,0).
  const BBox points = (m_box.IsEmpty() ? BBox(OgmPoint3d()) : m_box)
                          .Transformed(toCloud * OgmMatrix3d::coordSystem(origin, u, normal.crossProduct(u), normal));
  return KQxCGUtil::BBoxToWorkPlane(points, OgmTransformed(m_plane, toCloud), 0);
}

SmartPtr<ZPxSelection> PointCloudPlaneReq::GetNthRefSelection(size_t, KQxCGSelectAs) const {
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(m_cloud);
  if (!node) return nullptr;
  return MakeSmart<KQxPointCloudSelection>(m_cloud, GetComponentPath(0) + node, m_plane, BBox(), OgmPoint3d());
}

HBxResult PointCloudPlaneReq::Script(ZPxSceneDoc* doc) {
  const BBox box = m_box.IsEmpty() ? BBox(OgmPoint3d()) : m_box;
  return BeginRecord(doc, kName)
      .Put(u"Part", m_component)
      .Put(u"PointCloud", m_cloud)
      .With([&](auto& line) { return KQxTranscriptUtil::PutOgmPlane(line, u"PointCloud Plane", m_plane); })
      .Put(u"PointCloud Box MinPoint", box.min)
      .Put(u"PointCloud Box MaxPoint", box.max)
      .Write();
}

HBxResult PointCloudPlaneReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  HBX_TRY(KQxCGPlaneRequest::InitFromTranscript(doc, line));
  // The cloud is optional in a record, so reading can succeed without one. Execute2 then refuses
  // the request.
  HBX_TRY(ZPxRecordReader(line).Get(u"Part", m_component).Optional(u"PointCloud", m_cloud).Result());
  HBX_TRY(KQxTranscriptUtil::GetOgmPlane(line, u"PointCloud Plane", m_plane));
  HBX_TRY(ZPxRecordReader(line)
              .Get(u"PointCloud Box MinPoint", m_box.min)
              .Get(u"PointCloud Box MaxPoint", m_box.max)
              .Result());
  m_box.Normalize();
  return {};
}
