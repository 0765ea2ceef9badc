/*
 * Registers the classes of picks on a body's faces and edges while static objects are initialised,
 * tying each class to the type it is written under. On reading, CreateSelection looks up the maker
 * for the record's type, and the maker asks FindPick to turn the written entity id back into a
 * face or edge. A maker returns null when there is no such pick, and for these types
 * CreateSelection reports that as an error.
 */
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

// The selections on faces and edges. Those that a cache holds are written as the plain ones, and come back as those.
// A joint or an origin is made without its points, which are given to it afterwards.

namespace {

using Type = KQxScriptedKind::Type;

// For a class built from the pick alone. The type's traits in kTraits must suit the class, because
// FindPick checks the entity against them: kAxis has kOnFace, so an edge id gives no pick and the
// maker returns null.
template <class Selection>
KQxScriptedKind OnEntity(Type type) {
  return {type, typeid(Selection), [](const KQxScriptedSelection& parts) -> SmartPtr<GJxSelection> {
            const auto pick = parts.FindPick();
            return pick ? MakeSmart<Selection>(*pick) : nullptr;
          }};
}

// Like OnEntity, but the record's flipped flag goes along with the pick.
template <class Selection>
KQxScriptedKind AlongEntity(Type type) {
  return {type, typeid(Selection), [](const KQxScriptedSelection& parts) -> SmartPtr<GJxSelection> {
            const auto pick = parts.FindPick();
            return pick ? MakeSmart<Selection>(*pick, VYxDirectionOptions{.flipped = parts.flipped}) : nullptr;
          }};
}

// kVertex has the kOnEdge trait, so FindPick accepts only an edge here, and vertexEnd goes with it
// to tell which vertex is meant.
SmartPtr<GJxSelection> MakeVertex(const KQxScriptedSelection& parts) {
  const auto pick = parts.FindPick();
  return pick ? MakeSmart<VYxVertexSelection>(*pick, parts.vertexEnd) : nullptr;
}

// An entry without a maker only lets Of name the type when writing. The cache classes share the
// types of the plain ones: a VYxCacheFaceSelection is written as kFace, and the maker of
// VYxFaceSelection reads it back.
const KQxScriptedKind kinds[] = {
    OnEntity<VYxFaceSelection>(Type::kFace),
    OnEntity<VYxEdgeSelection>(Type::kEdge),
    OnEntity<VYxAxisSelection>(Type::kAxis),
    {Type::kVertex, typeid(VYxVertexSelection), MakeVertex},
    OnEntity<VYxCenterPointSelection>(Type::kCenterPoint),
    OnEntity<VYxEdgeCenterPointSelection>(Type::kEdgeCenterPoint),
    OnEntity<VYxEdgeCircleAxisSelection>(Type::kEdgeCircleAxis),
    OnEntity<VYxEdgeMidpointSelection>(Type::kEdgeMidpoint),
    AlongEntity<VYxFaceNormalSelection>(Type::kFaceNormal),
    AlongEntity<VYxEdgeVectorSelection>(Type::kEdgeVector),
    AlongEntity<VYxAxisVectorSelection>(Type::kAxisVector),
    AlongEntity<VYxEdgeAxisVectorSelection>(Type::kEdgeAxisVector),
    {Type::kLoop, typeid(VYxLoopSelection)},
    OnEntity<KQxJointFaceSelection>(Type::kJointFace),
    OnEntity<KQxJointEdgeSelection>(Type::kJointEdge),
    OnEntity<KQxOriginFaceSelection>(Type::kOriginFace),
    OnEntity<KQxOriginEdgeSelection>(Type::kOriginEdge),
    {Type::kFace, typeid(VYxCacheFaceSelection)},
    {Type::kEdge, typeid(VYxCacheEdgeSelection)},
    {Type::kVertex, typeid(VYxCacheVertexSelection)},
    {Type::kFaceNormal, typeid(VYxCachedFaceNormalSelection)},
    {Type::kEdgeVector, typeid(VYxCachedEdgeVectorSelection)},
    {Type::kEdgeMidpoint, typeid(VYxCacheEdgeMidpointSelection)},
};

}  // namespace
