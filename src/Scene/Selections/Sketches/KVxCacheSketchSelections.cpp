#include "src/Scene/Selections/Sketches/KVxCacheSketchSelections.h"

#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Cached/KQxCachedGraphicsGeometrySceneNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Main/Scenes/KQxPathUtil.h"

namespace {

/// Light-weight points are marked with a symbol of their own.
constexpr auto kCachedPointMarker = GJxMarkerStyle::EMarkerStyle{10};

/// The first item of `list` whose proxy is a `Proxy` that answers `wanted`.
template <class Proxy, class Wanted>
const Proxy* FindProxy(const std::vector<ZObRef<GJxDisplayListItem>>& items, const Wanted& wanted) {
  for (const auto& item : items) {
    const auto* const proxy = item ? item->GetModelProxy<Proxy>() : nullptr;
    if (proxy && wanted(*proxy)) return proxy;
  }
  return nullptr;
}

bool HasNodeId(const ZObRefBase& object, uint32_t id) {
  const auto node = ZObRef<WNxNode>::DynamicCast(object);
  return node && node->GetNodeId() == id;
}

bool IsAt(const ZObRef<WNxPoint2>& point, const OgmPoint3d& position, double tolerance) {
  return point && To3d(point->GetPosition()).distanceTo(position) <= tolerance;
}

}  // namespace

template <class Base>
const GJxScenePath& KVxCacheSketchSelection<Base>::GetPath() const {
  if (!Base::GetPath().IsValid() && GetCachedPath().IsValid()) {
    GJxScenePath real;
    if (KQxPathUtil::CachePathToRealPath(GetCachedPath(), real)) {
      if (const auto node = ZObRef<KVxSketchNode>::DynamicCast(real.Top())) {
        this->SetPath(std::move(real));
        this->SetStoredSketch(node->GetSketch());
      }
    }
  }
  return Base::GetPath();
}

template <class Base>
ZObRef<KQxCachedGraphicsGeometrySceneNode> KVxCacheSketchSelection<Base>::GetCachedNode() const {
  return ZObRef<KQxCachedGraphicsGeometrySceneNode>::DynamicCast(GetCachedPath().Top());
}

template <class Base>
ZObRef<KVxSketchNode> KVxCacheSketchSelection<Base>::RealSketchNode() const {
  // TODO(KQxCachedGraphicsComponentNode::LoadDocument): first let the cached node's component open its document and
  // hand its display over, so that the real path can be made; until then it can be made only while the document is
  // open.
  if (!GetCachedNode()) return nullptr;
  return ZObRef<KVxSketchNode>::DynamicCast(GetPath().Top());
}

template <class Base>
BBox KVxCacheSketchSelection<Base>::BoundingBox() const {
  const auto node = GetCachedNode();
  BBox box = node ? node->BoundingBox() : GetRenderItem().BoundingBox();
  if (box.IsEmpty()) return Base::BoundingBox();
  return box.Transformed(GetNetXform());
}

template <class Base>
bool KVxCacheSketchSelection<Base>::IsSamePick(const ZPxSelection& other, const KQxCachedSelInterface*& cached) const {
  cached = dynamic_cast<const KQxCachedSelInterface*>(&other);
  return cached && other.GetSelectionType() == this->GetSelectionType() &&
         cached->GetCachedPath() == GetSelectedPath();
}

template class KVxCacheSketchSelection<KVxCurveSelection>;
template class KVxCacheSketchSelection<KVxPointSelection>;
template class KVxCacheSketchSelection<KVxDimensionSelection>;

ZObRef<WNxGeometry2> KVxCacheCurveSelection::GetGeometry() const {
  if (const auto found = KVxCurveSelection::GetGeometry()) return found;
  const auto node = RealSketchNode();
  if (!node) return nullptr;
  const uint32_t id = GetRenderItem().ObjectId();
  const auto* const proxy = FindProxy<KQxCurve2ModelProxy>(
      node->GetDisplayList()->GetItemList(), [id](const KQxCurve2ModelProxy& curve) {
        return HasNodeId(curve.GetCurve(), id);
      });
  if (proxy) SetGeometry(proxy->GetCurve());
  return KVxCurveSelection::GetGeometry();
}

bool KVxCacheCurveSelection::IsEqual(const ZPxSelection& other) const {
  const KQxCachedSelInterface* cached = nullptr;
  return IsSamePick(other, cached) && cached->GetRenderItem().IsSameItem(GetRenderItem());
}

void KVxCacheCurveSelection::SetTypes() {
  using enum ECurveSubType;
  Set2dCurve(true);
  if (GetRenderItem().GeomType() == OQxGeometryType::kLine) {
    return StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  }
  SetMainType(EMainType::kCurve);
  SetSubType(kArc);
  const auto curve = OgmCast<OgmCurve3d>(BuildOgmRep());
  if (!curve) return;
  const bool isCircle = curve->as<OgmCircArc3d>() && curve->isClosed();
  StoreTypes(EMainType::kCurve, isCircle ? kCircle : kArc, GeomEnum::kCircle3);
}

KVxCachePointSelection::KVxCachePointSelection(KQxCachedPick pick) : KVxCacheSketchSelection(pick) {
  pick.item.SetMarkerStyle(kCachedPointMarker);
  SetRenderItem(std::move(pick.item));
}

ZObRef<WNxGeometry2> KVxCachePointSelection::GetGeometry() const {
  if (const auto found = KVxPointSelection::GetGeometry()) return found;
  if (const auto node = RealSketchNode()) SetGeometry(FindPoint(node));
  return KVxPointSelection::GetGeometry();
}

ZObRef<WNxPoint2> KVxCachePointSelection::FindPoint(const ZObRef<KVxSketchNode>& node) const {
  const auto list = node->GetDisplayList();
  const auto id = static_cast<int32_t>(GetRenderItem().ObjectId());
  if (GetRenderItem().GeomType() == GJxCachedRenderItem::kPointType) {
    const auto item = list->FindItem(id);
    const auto* const proxy = item ? item->GetModelProxy<KQxPoint2ModelProxy>() : nullptr;
    return proxy ? ZObRef<WNxPoint2>::DynamicCast(proxy->GetZObRef()) : nullptr;
  }

  // An end of a curve item: the point of the item with the identifier, or else of a point item where the end lies.
  const auto picked = PickedPoint();
  if (!picked || picked->atMiddle) return nullptr;
  auto item = list->FindItem(id);
  if (!item) {
    for (const auto& point : list->GetItemsOfKind<GJxDisplayListPoint>()) {
      if (point->GetPoint().distanceTo(picked->point) <= oqx::get_resabs() &&
          point->GetModelProxy<KQxPoint2ModelProxy>()) {
        item = point;
        break;
      }
    }
  }
  if (!item) return nullptr;
  if (const auto* const proxy = item->GetModelProxy<KQxPoint2ModelProxy>()) {
    return ZObRef<WNxPoint2>::DynamicCast(proxy->GetZObRef());
  }
  const auto* const proxy = item->GetModelProxy<KQxCurve2ModelProxy>();
  const auto curve = proxy ? proxy->GetCurve() : nullptr;
  if (!curve) return nullptr;
  const ZObRefVect<WNxPoint2> points = curve->GetAllPointUses();
  for (const auto& point : points) {
    if (IsAt(point, picked->point, oqx::get_resfit())) return point;
  }
  return points.size() == 1 ? points.front() : nullptr;
}

bool KVxCachePointSelection::IsEqual(const ZPxSelection& other) const {
  const KQxCachedSelInterface* cached = nullptr;
  return IsSamePick(other, cached) &&
         (cached->GetRenderItem().IsSameItem(GetRenderItem()) || IsGeomPointEqual(*cached));
}

void KVxCachePointSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  const OQxGeometryType type = GetRenderItem().GeomType();
  if (type == OQxGeometryType::kUnknown || type == GJxCachedRenderItem::kPointType) {
    return KVxCacheSketchSelection::Draw(context, highlight);
  }
  const auto picked = PickedPoint();
  if (!picked) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, GetNetXform());
  context.UseDefaultMarkerStyles();
  target.DrawMarker2D(picked->point, GJxMarkerStyle::kRingedDot, 1.0F);
}

ZObRef<WNxConstraint2> KVxCacheDimensionSelection::GetConstraint() const {
  if (const auto found = KVxDimensionSelection::GetConstraint()) return found;
  const auto node = RealSketchNode();
  if (!node) return nullptr;
  // Each dimension is a list of its own, in a list of the node's.
  const uint32_t id = GetRenderItem().ObjectId();
  for (const auto& dimensions : node->GetDisplayList()->GetItemsOfKind<GJxDisplayList>()) {
    const auto* const proxy = FindProxy<KQxDimensionModelProxy>(
        dimensions->GetItemList(), [id](const KQxDimensionModelProxy& dimension) {
          return HasNodeId(dimension.GetZObRef(), id);
        });
    if (proxy) {
      SetConstraint(ZObRef<WNxConstraint2>::DynamicCast(proxy->GetZObRef()));
      break;
    }
  }
  return KVxDimensionSelection::GetConstraint();
}

bool KVxCacheDimensionSelection::IsEqual(const ZPxSelection& other) const {
  const KQxCachedSelInterface* cached = nullptr;
  return IsSamePick(other, cached) && cached->GetRenderItem().IsSameItem(GetRenderItem());
}
