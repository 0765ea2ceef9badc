#include "host/Scene/PointClouds/KQxPointCloudNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxDataUtil.h"

ZOB_DEFINE_TRANSIENT(KQxPointCloudBaseNode);
ZOB_DEFINE_TRANSIENT(KQxPointCloudNode);
ZOB_DEFINE_TRANSIENT(KQxPointCloudK2Node);

namespace {

/// A single scan is read by the engine that holds its data; a project of scans by the one that shifts its points.
constexpr int32_t kSingleScanFormat = 2;

const KQxSceneBuilder builder{WNxPointCloudHolder::_GetMeta(),
                              [](KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
                                const auto holder = ZObRef<WNxPointCloudHolder>::DynamicCast(node);
                                if (holder->GetFormatType() == kSingleScanFormat) {
                                  owner.AddChild(ZObNew<KQxPointCloudK2Node>(owner.Segment(), holder));
                                } else {
                                  owner.AddChild(ZObNew<KQxPointCloudNode>(owner.Segment(), holder, OgmVector3d()));
                                }
                              }};

/// Lets go of the data of an engine once the transaction that asked for it commits.
class EngineRelease : public ZObTxnBulletin {
 public:
  explicit EngineRelease(KQxPointCloudK2Node& node) : ZObTxnBulletin(ZOb::DatabaseOf(&node)), m_node(&node) {}

  void PreCommit() override {
    if (m_node) m_node->FreePointCloudK2Engine();
  }
  void Undo() override {}
  void Redo() override {}

 private:
  ZObRef<KQxPointCloudK2Node> m_node;
};

}  // namespace

ZObRef<WNxPointCloudHolder> KQxPointCloudBaseNode::GetHolder() const {
  return ZObRef<WNxPointCloudHolder>::DynamicCast(Logical());
}

void KQxPointCloudBaseNode::SetSelectionStatus(EPointCloudFilterType status, bool redraw) {
  m_status = status;
  if (redraw) Invalidate(false, kAttributesChanged);
}

void KQxPointCloudBaseNode::SelectPoint(const OgmPoint3d& point) {
  m_selected = point;
  SetSelectionStatus(kPoint, true);
}

void KQxPointCloudBaseNode::SetPlacement(const OgmMatrix3d& placement) {
  m_placement = placement;
  Invalidate(false, kTransformChanged);
}

void KQxPointCloudBaseNode::SetPoints(std::vector<OgmPoint3d> points) {
  m_points = std::move(points);
  Invalidate(false, kGeometryChanged);
}

void KQxPointCloudBaseNode::BuildDisplayList(GJxDisplayList& list) {
  list.RemoveAll();
  if (m_points.empty()) return;
  std::vector<OgmPoint3d> shown = m_points;
  const OgmVector3d offset = GetPointCloudDataOffset();
  // The engine keeps them less its offset, for precision far from the origin; the placement adds it again.
  for (OgmPoint3d& point : shown) point -= offset;
  list.AddNew<GJxDisplayListPointSet>(std::move(shown));
}

KQxPointCloudNode::KQxPointCloudNode(const ZObRef<WNxPointCloudHolder>& holder, const OgmVector3d& offset)
    : m_offset(offset) {
  Extra::Head().CtorInit(*this, holder);
  Initialize(holder);
}

KQxPointCloudK2Node::KQxPointCloudK2Node(const ZObRef<WNxPointCloudHolder>& holder) {
  Extra::Head().CtorInit(*this, holder);
  Initialize(holder);
}

void KQxPointCloudK2Node::FreePointCloudK2EngineInBulletin() {
  if (!ZObTxnMgr::IsOpen()) return FreePointCloudK2Engine();
  ZObTxnMgr::Post(std::make_unique<EngineRelease>(*this));
}

void KQxPointCloudK2Node::BuildDisplayList(GJxDisplayList& list) {
  // The engine reads the scan when it is first shown.
  m_engineLoaded = true;
  KQxPointCloudBaseNode::BuildDisplayList(list);
}

namespace KQxPointCloudUtil {

ZObRef<KQxPointCloudBaseNode> GetPointCloudBaseNode(const ZObRef<WNxPointCloudHolder>& holder) {
  return holder ? SceneOf<KQxPointCloudBaseNode>(holder) : nullptr;
}

}  // namespace KQxPointCloudUtil
