#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnOriginSelections.h"

// The picks on entities of underlays. Only in an assembly does the record lead the path to the underlay's node; the
// entity is found again there by its path in the drawing.

namespace {

using Type = KQxScriptedKind::Type;
using Item = KQxPlwnUnderlayUtil::Item;

template <class Selection>
SmartPtr<GJxSelection> Make(const ZObRef<KQxPlwnEntityNode>& node, const Item& item,
                            const KQxScriptedSelection& parts) {
  if constexpr (std::is_same_v<Selection, KQxPlwnLinePointSelection>) {
    return MakeSmart<Selection>(node, item, item, parts.path, KQxPlwnLinePointSelection::kStart, parts.point);
  } else if constexpr (std::is_base_of_v<KQxPlwnVectorSelection, Selection>) {
    return MakeSmart<Selection>(node, item, parts.path, parts.flipped, parts.showRotation, parts.point);
  } else if constexpr (std::is_constructible_v<Selection, ZObRef<KQxPlwnEntityNode>, Item, GJxScenePath, OgmPoint3d>) {
    // A joint's origin without points of its own; those that were read are given to it afterwards.
    return MakeSmart<Selection>(node, item, parts.path, parts.point);
  } else {
    return MakeSmart<Selection>(node, item, item, parts.path, parts.point);
  }
}

template <class Selection>
SmartPtr<GJxSelection> MakeOnEntity(const KQxScriptedSelection& parts) {
  const auto node = ZObRef<KQxPlwnEntityNode>::DynamicCast(parts.path.Top());
  const auto generator = node ? node->GetGenerator() : nullptr;
  if (!generator) return nullptr;
  const Item item =
      KQxPlwnUnderlayUtil::GetDisplayListItem(generator, parts.underlayPath, int32_t(parts.underlayItemIndex)).item;
  if (!item || !KQxPlwnUnderlayUtil::GeometryProxyOf(item)) return nullptr;
  return Make<Selection>(node, item, parts);
}

template <class Selection>
KQxScriptedKind OnEntity(Type type) {
  return {type, typeid(Selection), MakeOnEntity<Selection>};
}

const KQxScriptedKind kinds[] = {
    OnEntity<KQxJointPlwnEntityNodeSelection>(Type::kJointUnderlay),
    OnEntity<KQxPlwnEntityNodeSelection>(Type::kUnderlayEntity),
    OnEntity<KQxPlwnLinePointSelection>(Type::kUnderlayLinePoint),
    OnEntity<KQxPlwnLineVectorSelection>(Type::kUnderlayLineVector),
    OnEntity<KQxPlwnEllipArcCenterPointSelection>(Type::kUnderlayArcCenter),
    OnEntity<KQxPlwnEllipArcAxisSelection>(Type::kUnderlayArcAxis),
    OnEntity<KQxPlwnEllipArcNormalSelection>(Type::kUnderlayArcNormal),
    OnEntity<KQxPlwnComplexEntitySegmentSelection>(Type::kUnderlaySegment),
};

}  // namespace
