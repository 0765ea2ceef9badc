/*
 * Leads from an item picked in cached graphics to the real sketch object, and to a target that can
 * be stored without it. The getters share one pattern: ask the base class for what it already
 * holds, else search the display list of the real sketch node, store the find through the base's
 * setter and return the base's answer. Targets go the other way and are built from the selected
 * path, the item's identifier and a type code, with the base class's target as the fallback. Curve
 * types are read from the cached shape alone, so they need no real node.
 */
#include "src/Scene/Selections/Sketches/KVxCacheSketchSelections.h"

#include <optional>

#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"

namespace {

/// The first item of `items` whose proxy is a `Proxy` that answers `wanted`.
template <class Proxy, class Wanted>
const Proxy* FindProxy(const std::vector<ZObRef<GJxDisplayListItem>>& items, const Wanted& wanted) {
  for (const auto& item : items) {
    // An empty entry in the list is passed over, as is an item whose model proxy is of another
    // kind.
    const auto* const proxy = item ? item->GetModelProxy<Proxy>() : nullptr;
    if (proxy && wanted(*proxy)) return proxy;
  }
  return nullptr;
}

/// The code under which a closed curve of the cached graphics is stored. It is not that of a circle, but comes back as
/// a curve all the same, and stored targets hold it.
constexpr NZx::ObjectTypeEnum kClosedCachedCurveType = 0x05003500;

// An object that is no WNxNode matches no identifier, not even 0.
bool HasNodeId(const ZObRefBase& object, uint32_t id) {
  const auto node = ZObRef<WNxNode>::DynamicCast(object);
  return node && node->GetNodeId() == id;
}

}  // namespace

// A search that finds nothing stores nothing, so the next call searches again. That matters while
// there is no real node yet: the answer can change from null to a curve later.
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

NZxPathedObject KVxCacheCurveSelection::OnTarget() const {
  const GJxCachedRenderItem& item = GetRenderItem();
  // Stays empty for an item that is neither line nor circle, and for a circle item that yields no
  // curve. The target then comes from the base class, as it does within a block or when the
  // passive object is null.
  std::optional<NZx::ObjectTypeEnum> type;
  if (item.GeomType() == OQxGeometryType::kLine) {
    type = WNxLine2::kObjectType;
  } else if (item.GeomType() == OQxGeometryType::kCircle) {
    const auto curve = OgmCast<OgmCurve3d>(BuildOgmRep());
    // Only closedness counts here. A closed curve that is no circular arc also gets 0x05003500,
    // although SetTypes gives it the subtype kArc.
    if (curve) type = curve->isClosed() ? kClosedCachedCurveType : WNxArc2::kArcObjectType;
  }
  NZxPathedObject passive = type && !IsInBlock()
                                ? KQxCachedGraphicsUtil::GetPassiveNZxObject(GetSelectedPath(), item.ObjectId(), *type)
                                : NZxPathedObject();
  return passive.IsNull() ? KVxCurveSelection::OnTarget() : passive;
}

void KVxCacheCurveSelection::SetTypes() {
  using enum ECurveSubType;
  Set2dCurve(true);
  if (GetRenderItem().GeomType() == OQxGeometryType::kLine) {
    return StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  }
  // Set before the curve is built, so that a circle item that yields none is still a curve of
  // subtype kArc when the method returns early.
  SetMainType(EMainType::kCurve);
  SetSubType(kArc);
  const auto curve = OgmCast<OgmCurve3d>(BuildOgmRep());
  if (!curve) return;
  const bool isCircle = curve->as<OgmCircArc3d>() && curve->isClosed();
  StoreTypes(EMainType::kCurve, isCircle ? kCircle : kArc, GeomEnum::kCircle3);
}

// The base is given `pick` without a move, so its item is still intact when the marker style is
// set on it. The styled item then replaces the one the base has taken.
KVxCachePointSelection::KVxCachePointSelection(KQxCachedPick pick) : KQxCacheSketchSelection(pick) {
  pick.item.SetMarkerStyle(KQxCacheSketchSelectionUtil::kCachedPointMarker);
  SetRenderItem(std::move(pick.item));
}

NZxPathedObject KVxCachePointSelection::OnTarget() const {
  const GJxCachedRenderItem& item = GetRenderItem();
  NZxPathedObject passive =
      item.GeomType() == GJxCachedRenderItem::kPointType && !IsInBlock()
          ? KQxCachedGraphicsUtil::GetPassiveNZxObject(GetSelectedPath(), item.ObjectId(), WNxPoint2::kObjectType)
          : NZxPathedObject();
  return passive.IsNull() ? KVxPointSelection::OnTarget() : passive;
}

ZObRef<WNxGeometry2> KVxCachePointSelection::GetGeometry() const {
  if (const auto found = KVxPointSelection::GetGeometry()) return found;
  if (const auto node = RealSketchNode()) {
    // Gives FindPoint the planar position as a 3-D point. Both point and curve proxies are named
    // in the call because the pick may be a point item or an end of a curve item.
    const auto inSketch = [](const WNxPoint2& point) { return To3d(point.GetPosition()); };
    SetGeometry(FindPoint<WNxPoint2, KQxPoint2ModelProxy, WNxCurve2, KQxCurve2ModelProxy>(node, inSketch, true));
  }
  return KVxPointSelection::GetGeometry();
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
      // The search ends at the first dimension with the identifier, even if what its proxy refers
      // to is no WNxConstraint2; the result is then null.
      SetConstraint(ZObRef<WNxConstraint2>::DynamicCast(proxy->GetZObRef()));
      break;
    }
  }
  return KVxDimensionSelection::GetConstraint();
}
