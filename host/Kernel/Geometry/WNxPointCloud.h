#pragma once

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Geometry/WNxTransform.h"

/// A scan that is attached to a component.
class WNxPointCloudHolder : public WNxNode {
  ZOB_CLASS(WNxPointCloudHolder, WNxNode);

 public:
  WNxPointCloudHolder(ZObRef<WNxFragment> fragment, const OgmMatrix3d& placement);

  /// From the coordinates of the scan to those of the component.
  ZObRef<WNxTransform> GetTransform() const;
  bool IsKeptWhenUnused() const override { return true; }

 private:
  WNxPointCloudHolder() = default;
};

/// Keeps a point on one of a cloud's, when the cloud is moved.
class WNxPointCloudPointId : public WNxPointConstraint {
  ZOB_CLASS(WNxPointCloudPointId, WNxPointConstraint);

 public:
  /// `position` is in the space of the cloud's component.
  WNxPointCloudPointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPointCloudHolder> cloud, const OgmPoint3d& position,
                       ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {cloud, cloud->GetTransform()}, point),
        m_inScan(cloud->GetTransform()->GetTransform().inverse() * position) {}

  ZObRef<WNxPointCloudHolder> GetPointCloud() const { return Input<WNxPointCloudHolder>(0); }

 private:
  WNxPointCloudPointId() = default;
  std::optional<OgmPoint3d> Solve() const override { return Required<WNxTransform>(1).GetTransform() * *m_inScan; }

  ZObField<OgmPoint3d> m_inScan;
  ZOB_FIELDS(m_inScan);
};
