#include "host/Kernel/Geometry/WNxPointCloud.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFragment.h"

ZOB_DEFINE(WNxPointCloudHolder);
ZOB_DEFINE(WNxPointCloudPointId);

WNxPointCloudHolder::WNxPointCloudHolder(ZObRef<WNxFragment> fragment, const OgmMatrix3d& placement)
    : WNxNode(fragment) {
  AddDependency(fragment->New<WNxTransform>(placement)).Ignore();
}

ZObRef<WNxTransform> WNxPointCloudHolder::GetTransform() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxTransform>(this);
}
