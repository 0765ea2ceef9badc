/*
 * Keeps copies of the display items of a sketch or work geometry node and tells what a pick of one
 * of them stands for. The constructor clones the source's list once, and each build of the node's
 * own list clones the kept items again, so the source is not needed after construction.
 */
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxSelectionContextBase.h"

ZOB_DEFINE_TRANSIENT(KQxCachedGraphicsGeometrySceneNode);

namespace {

OQxGeometryType KindOf(const OgmCurve3d& curve) {
  using enum OQxGeometryType;
  if (curve.as<OgmLinearEnt3d>()) return kLine;
  if (curve.as<OgmCircArc3d>()) return kCircle;
  if (curve.as<OgmEllipArc3d>()) return kEllipse;
  // Whatever is no line, circle or ellipse counts as a spline.
  return kSplineCurve;
}

}  // namespace

KQxCachedGraphicsGeometrySceneNode::KQxCachedGraphicsGeometrySceneNode(const GJxDisplayListNode& source)
    : m_type(source.NodeType()),
      m_matrix(source.Matrix()),
      m_kept(KeepItems(source, this)) {
  SetNodeId(source.GetNodeId());
}

KQxCachedGraphicsGeometrySceneNode::~KQxCachedGraphicsGeometrySceneNode() { ZOb::Delete(m_kept); }

void KQxCachedGraphicsGeometrySceneNode::BuildDisplayList(GJxDisplayList& list) { CopyKeptItems(m_kept, list); }

// The segment of the clone is chosen by the keeper and not by the source.
ZObRef<GJxDisplayList> KQxCachedGraphicsGeometrySceneNode::KeepItems(const GJxDisplayListNode& source,
                                                                     const ZObRefBase& keeper) {
  return ZObRef<GJxDisplayList>::DynamicCast(source.GetDisplayList()->Clone(GJxDisplayList::SegmentFor(keeper)));
}

void KQxCachedGraphicsGeometrySceneNode::CopyKeptItems(const ZObRef<GJxDisplayList>& kept, GJxDisplayList& list) {
  // Clearing first makes a rebuild replace the items instead of doubling them.
  list.RemoveAll();
  if (!kept) return;
  for (const auto& item : kept->GetItemList()) {
    // The clone is added under the old identifier, because SubjectOf names a picked item by it.
    if (item) list.Add(item->Clone(list.Segment()), item->GetItemID());
  }
}

GJxCachedRenderItem::Subject KQxCachedGraphicsGeometrySceneNode::SubjectOf(const GJxDisplayListItem& item) {
  const auto id = static_cast<uint32_t>(item.GetItemID());
  // Curves and points are stored in the item's own coordinates. A point at (1, 0, 0) in an item
  // moved by (0, 2, 0) gives the position (1, 2, 0).
  const OgmMatrix3d toNode = item.GetNetXform();
  if (const auto* const curve = dynamic_cast<const GJxDisplayListCurve*>(&item)) {
    return {id, KindOf(curve->GetCurve()), OgmShared<OgmEntity3d>(OgmTransformed(curve->GetCurve(), toNode))};
  }
  if (const auto* const point = dynamic_cast<const GJxDisplayListPoint*>(&item)) {
    return {id, GJxCachedRenderItem::kPointType, std::make_shared<OgmPosition3d>(toNode * point->GetPoint())};
  }
  return {};
}

// A hit without an item still gives a render item, with identifier 0 and no geometry.
GJxCachedRenderItem KQxCachedGraphicsGeometrySceneNode::RenderItemOf(const GJxPickHit& hit) {
  return GJxCachedRenderItem(hit, hit.item ? SubjectOf(*hit.item) : GJxCachedRenderItem::Subject());
}
