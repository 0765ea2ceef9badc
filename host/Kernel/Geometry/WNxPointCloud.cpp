/*
 * Stores a scan's points, source and display density, and solves planes that were fitted to it. A
 * holder's placement is a separate transform node. A plane constraint keeps its plane in scan
 * coordinates and applies the transform at each solve, so the plane follows a moved cloud.
 */
#include "host/Kernel/Geometry/WNxPointCloud.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFragment.h"

ZOB_DEFINE(WNxPointCloudHolder, .revision = 1);
ZOB_DEFINE(WNxPointCloudFolder);
ZOB_DEFINE(WNxPointCloudPointId);
ZOB_DEFINE(WNxPointCloudPlaneId);

WNxPointCloudHolder::WNxPointCloudHolder(ZObRef<WNxFragment> fragment, const OgmMatrix3d& placement)
    : WNxNode(fragment) {
  // GetTransform looks for this node among the predecessors, so the holder must depend on it from
  // the start.
  AddDependency(fragment->New<WNxTransform>(placement)).Ignore();
}

ZObRef<WNxTransform> WNxPointCloudHolder::GetTransform() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxTransform>(this);
}

void WNxPointCloudHolder::SetPoints(std::vector<OgmPoint3d> points) {
  m_points.clear();
  for (const OgmPoint3d& point : points) m_points.push_back(point);
  MarkEdited();
}

void WNxPointCloudHolder::SetSource(std::u16string fileName, uint32_t fileId) {
  m_fileName = std::move(fileName);
  m_fileId = fileId;
  MarkEdited();
}

void WNxPointCloudHolder::SetDensity(bool force, double density) {
  m_forceDensity = force;
  m_density = density;
  MarkEdited();
}

// The plane is split into an origin and two axes, from which GetPlaneInScan builds it again.
WNxPointCloudPlaneId::WNxPointCloudPlaneId(ZObRef<WNxFragment> fragment, ZObRef<WNxPointCloudHolder> cloud,
                                           ZObRef<WNxTransform> transform, const OgmPlane& inScan,
                                           ZObRef<WNxPlane> plane)
    : WNxPlaneConstraint(fragment, {cloud, transform}, plane),
      m_origin(inScan.pointOnPlane()),
      m_uAxis(inScan.uAxis()),
      m_vAxis(inScan.vAxis()) {}

std::optional<OgmPlane> WNxPointCloudPlaneId::Solve() const {
  // Only input 1 is used here; input 0 serves GetPointCloud.
  return OgmTransformed(GetPlaneInScan(), Required<WNxTransform>(1).GetTransform());
}
