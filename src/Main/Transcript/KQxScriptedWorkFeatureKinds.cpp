/*
 * Rebuilds selections of work planes, axes, points and coordinate systems from the parts of a
 * record. For a work feature, the recorded geometry is cast to the class its proxy expects,
 * wrapped with the component in a new proxy, and handed to the selection. A coordinate system is
 * instead taken from the node at the end of the path. Either way, null is returned when the object
 * is not there.
 */
#include "host/Kernel/Geometry/WNxUCS.h"
#include "host/Scene/WorkFeatures/KQxUCSNode.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxJointWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxUCSSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

// The selections of work features and of coordinate systems.

namespace {

using Type = KQxScriptedKind::Type;

template <class Selection, class Proxy>
SmartPtr<GJxSelection> Make(const KQxScriptedSelection& parts) {
  // The proxy class names the geometry it stands for, so a table entry need not repeat it. A
  // feature of another class ends here with null.
  const auto feature = ZObRef<typename Proxy::Geometry>::DynamicCast(parts.geometry);
  if (!feature) return nullptr;
  const auto proxy = MakeSmart<Proxy>(parts.component, feature);
  if constexpr (std::is_base_of_v<KQxWorkGeomVectorSelection, Selection>) {
    return MakeSmart<Selection>(proxy, parts.path, parts.point, KQxWorkDirectionOptions{.flipped = parts.flipped});
  } else if constexpr (std::is_base_of_v<KQxWorkpointSelection, Selection>) {
    // A point selection is placed where the feature says it is, not at the recorded pick point, so
    // it follows a work point that has moved.
    return MakeSmart<Selection>(proxy, parts.path, feature->GetPoint());
  } else {
    return MakeSmart<Selection>(proxy, parts.path, parts.point);
  }
}

template <class Selection, class Proxy>
KQxScriptedKind OnFeature(Type type) {
  return {type, typeid(Selection), Make<Selection, Proxy>};
}

/// Only in an assembly does the record lead the path to the system's node.
SmartPtr<GJxSelection> MakeUCS(const KQxScriptedSelection& parts) {
  // The path must end exactly at the system's node; a path that stops at the component gives null.
  const auto node = ZObRef<KQxUCSNode>::DynamicCast(parts.path.Top());
  if (!node || !node->GetUCS()) return nullptr;
  return MakeSmart<KQxUCSSelection>(MakeSmart<KQxUCSProxy>(parts.component, node->GetUCS()), parts.path, parts.point);
}

// A joint kind uses the same proxy as its plain kind: `kWorkPoint` and `kJointWorkPoint` differ
// only in the selection class that is made.
const KQxScriptedKind kinds[] = {
    OnFeature<KQxWorkPlaneNormalSelection, KQxWorkplaneProxy>(Type::kWorkPlaneNormal),
    OnFeature<KQxWorkAxisVectorSelection, KQxWorkaxisProxy>(Type::kWorkAxisVector),
    OnFeature<KQxWorkplaneSelection, KQxWorkplaneProxy>(Type::kWorkPlane),
    OnFeature<KQxWorkaxisSelection, KQxWorkaxisProxy>(Type::kWorkAxis),
    OnFeature<KQxWorkpointSelection, KQxWorkpointProxy>(Type::kWorkPoint),
    OnFeature<KQxJointWorkPlaneNormalSelection, KQxWorkplaneProxy>(Type::kJointWorkPlaneNormal),
    OnFeature<KQxJointWorkAxisVectorSelection, KQxWorkaxisProxy>(Type::kJointWorkAxisVector),
    OnFeature<KQxJointWorkPointSelection, KQxWorkpointProxy>(Type::kJointWorkPoint),
    {Type::kUCS, typeid(KQxUCSSelection), MakeUCS},
};

}  // namespace
