#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/PointClouds/KQxPointCloudSelection.h"

// A point cloud picked whole. Only in an assembly does the record lead the path to the cloud's node.

namespace {

SmartPtr<GJxSelection> MakeWhole(const KQxScriptedSelection& parts) {
  const auto node = ZObRef<KQxPointCloudBaseNode>::DynamicCast(parts.path.Top());
  if (!node || !node->GetHolder()) return nullptr;
  return MakeSmart<KQxPointCloudSelection>(node->GetHolder(), parts.path, KQxPointCloudSelection::EFilter::kWhole,
                                           parts.point, OgmPoint3d());
}

const KQxScriptedKind kind{KQxScriptedKind::Type::kPointCloud, typeid(KQxPointCloudSelection), MakeWhole};

}  // namespace
