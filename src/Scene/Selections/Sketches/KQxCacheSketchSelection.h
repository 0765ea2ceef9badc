#pragma once

#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KVxCachedGraphicsSketchNodes.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"
#include "src/Scene/Selections/Sketches/KQxSketchSelectionBase.h"

namespace KQxCacheSketchSelectionUtil {

/// Light-weight points are marked with a symbol of their own.
constexpr auto kCachedPointMarker = GJxMarkerStyle::EMarkerStyle{10};

}  // namespace KQxCacheSketchSelectionUtil

/// What the selections of the geometry of a sketch share when they were picked in a light-weight scene, where a
/// planar sketch draws through the display-list node of its cached node, also where a block placed in a sketch shows
/// it, and a 3-D sketch through a `KQxCachedGraphicsGeometrySceneNode`. They draw and compare through the cached
/// graphics. The real path, to a `Node`, and the sketch are found the first time a command asks for them, and kept;
/// until then the selection has only its pick. The sketch is the one picked in: for geometry of a block, the sketch
/// that the block is placed in.
template <class Base, class Node>
class KQxCacheSketchSelection : public Base, public KQxCachedSelInterface {
 public:
  const GJxScenePath& GetSelectedPath() const override { return GetCachedPath(); }
  /// The real path, once it leads to the sketch's node; empty before.
  const GJxScenePath& GetPath() const override {
    if (!Base::GetPath().IsValid() && GetCachedPath().IsValid()) {
      GJxScenePath real;
      const auto node = KQxPathUtil::CachePathToRealPath(GetCachedPath(), real) ? ZObRef<Node>::DynamicCast(real.Top())
                                                                                 : nullptr;
      if (node) {
        const auto outermost = std::ranges::find_if(real, [](const auto& on) { return on.template IsKindOf<Node>(); });
        this->SetStoredSketch(ZObRef<WNxSketch>::DynamicCast((*outermost)->Logical()));
        this->SetPath(std::move(real));
      }
    }
    return Base::GetPath();
  }
  /// Only the scene path; null while it cannot be made.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    if (type != typeid(GJxScenePath)) return nullptr;
    const GJxScenePath& path = GetPath();
    return path.IsValid() ? &path : nullptr;
  }
  OgmMatrix3d NetXform() const override { return GetNetXform(); }
  ZPxSceneDoc* GetDocument() const override { return ZPxSceneDoc::Of(GetNonBodyRep()); }

  /// That of all that the cached node shows or, without one, of the cached graphics; when they have none, that of
  /// the real item.
  BBox BoundingBox() const override {
    const auto node = GetCachedNode();
    const BBox box = node ? node->BoundingBox() : GetRenderItem().BoundingBox();
    return box.IsEmpty() ? Base::BoundingBox() : box.Transformed(GetNetXform());
  }
  void Draw(GJxGraphicsContext& context, bool highlight) override {
    KQxCachedSelInterface::Draw(context, highlight && !this->IsPrivateFlagOn(GJxSelection::kKeepColors));
  }
  /// The same for every pick of its class: picks of different items may be equal.
  uint32_t HashKey() const override { return this->GetSelectionType(); }

 protected:
  explicit KQxCacheSketchSelection(KQxCachedPick pick) : Base(pick.item.IntersectPt()), KQxCachedSelInterface(pick) {}

  /// The node that the pick met, when it is a light-weight node that draws a sketch.
  ZObRef<GJxDisplayListNode> GetCachedNode() const {
    const auto& top = GetCachedPath().Top();
    return top && top->IsCachedNode() ? ZObRef<GJxDisplayListNode>::DynamicCast(top) : nullptr;
  }
  /// Whether the pick met the geometry of a block placed in the sketch. Its node id alone then does not tell which
  /// placement of the geometry was meant.
  bool IsInBlock() const {
    return std::ranges::any_of(GetCachedPath(), [](const auto& node) {
      return node.template IsKindOf<KVxCachedGraphicsSketchRigidInstanceNode>();
    });
  }
  /// The real node of the sketch, once the path leads there; null while it cannot be reached.
  ZObRef<Node> RealSketchNode() const {
    if (!GetCachedNode()) return nullptr;
    // The real path needs the document of the component that the cached node lies in.
    if (const auto component = GetCachedPath().template FindLast<KQxCachedGraphicsComponentNode>())
      component->LoadDocument(false);
    return ZObRef<Node>::DynamicCast(GetPath().Top());
  }
  /// Whether the other is of the same class and was picked on the same path; `cached` is then its pick.
  bool IsSamePick(const ZPxSelection& other, const KQxCachedSelInterface*& cached) const {
    cached = dynamic_cast<const KQxCachedSelInterface*>(&other);
    return cached && other.GetSelectionType() == this->GetSelectionType() &&
           cached->GetCachedPath() == GetSelectedPath();
  }
  /// The same item, or for points also the same place.
  bool IsSameItem(const ZPxSelection& other, bool orSamePoint) const {
    const KQxCachedSelInterface* cached = nullptr;
    if (!IsSamePick(other, cached)) return false;
    return cached->GetRenderItem().IsSameItem(GetRenderItem()) || (orSamePoint && IsGeomPointEqual(*cached));
  }

  /// The highlight of a point: a marker where the pick near an end of a curve item lies, or else the cached graphics.
  void DrawPoint(GJxGraphicsContext& context, bool highlight) {
    const OQxGeometryType type = GetRenderItem().GeomType();
    if (type == OQxGeometryType::kUnknown || type == GJxCachedRenderItem::kPointType) {
      return KQxCacheSketchSelection::Draw(context, highlight);
    }
    const auto picked = ApproxPoint(GetRenderItem(), this->ClosestPoint());
    if (!picked) return;
    HWxDrawTarget& target = context.GetDrawTarget();
    const HWxStateScope state(target, GetNetXform());
    context.UseDefaultMarkerStyles();
    target.DrawMarker2D(picked->point, GJxMarkerStyle::kRingedDot, 1.0F);
  }

  /// The point of the real node's list that the pick stands for: that of the point item with the render item's
  /// identifier or, for a pick near an end of a curve item, the point of the sketch that lies there. `positionOf`
  /// gives where a point lies in the node's coordinates. When no point of a curve lies at the pick, a curve that has
  /// only one point gives that one if `soleUse`.
  template <class Point, class PointProxy, class Curve, class CurveProxy, class PositionOf>
  ZObRef<Point> FindPoint(const ZObRef<Node>& node, PositionOf positionOf, bool soleUse) const {
    const auto pointOf = [](const GJxDisplayListItem& item) {
      const auto* const proxy = item.GetModelProxy<PointProxy>();
      return proxy ? ZObRef<Point>::DynamicCast(proxy->GetZObRef()) : nullptr;
    };
    const auto list = node->GetDisplayList();
    const auto id = static_cast<int32_t>(GetRenderItem().ObjectId());
    if (GetRenderItem().GeomType() == GJxCachedRenderItem::kPointType) {
      const auto item = list->FindItem(id);
      return item ? pointOf(*item) : nullptr;
    }

    const auto picked = ApproxPoint(GetRenderItem(), this->ClosestPoint());
    if (!picked || picked->atMiddle) return nullptr;
    auto item = list->FindItem(id);
    if (!item) {
      for (const auto& point : list->template GetItemsOfKind<GJxDisplayListPoint>()) {
        if (point->GetPoint().distanceTo(picked->point) <= oqx::get_resabs() && pointOf(*point)) return pointOf(*point);
      }
      return nullptr;
    }
    if (const auto point = pointOf(*item)) return point;
    const auto* const proxy = item->template GetModelProxy<CurveProxy>();
    const auto curve = proxy ? ZObRef<Curve>::DynamicCast(proxy->GetZObRef()) : nullptr;
    if (!curve) return nullptr;
    const auto points = curve->GetAllPointUses();
    for (const auto& point : points) {
      if (point && positionOf(*point).distanceTo(picked->point) <= oqx::get_resfit()) return point;
    }
    return soleUse && points.size() == 1 ? points.front() : nullptr;
  }
};
