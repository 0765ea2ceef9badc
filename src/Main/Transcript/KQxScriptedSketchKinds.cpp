/*
 * Rebuilds selections in planar and 3-D sketches from the parts read out of a record. Each entry
 * of the table at the end joins a recorded kind to a selection class and to the maker that
 * constructs it. A maker first checks that the sketch object it needs was found, and gives null if
 * not. The makers pass on the path from `ComponentPath()`, cut off at the component's node, rather
 * than `path` itself.
 */
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/Main/Transcript/KQxScriptedSelection.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxOriginSketchGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"

// The selections in sketches. Each leads the path on from the component by itself.

namespace {

using Type = KQxScriptedKind::Type;

template <class Selection, class Geometry>
SmartPtr<GJxSelection> MakeOnGeometry(const KQxScriptedSelection& parts) {
  const WNxSketchView<Geometry> geometry(parts.sketchGeometry);
  if (!geometry) return nullptr;
  // Decided at compile time, because the constructors differ: a vector class takes its options
  // between the path and the pick point. Only `flipped` comes from the record here;
  // `parts.showRotation` is not used.
  if constexpr (std::is_base_of_v<KVxVectorSelection, Selection>) {
    const KVxVectorSelection::Options options{.flipped = parts.flipped, .showRotation = false};
    return MakeSmart<Selection>(geometry.GetPlanarSketch(), geometry, parts.ComponentPath(), options, parts.point);
  } else {
    return MakeSmart<Selection>(geometry.GetPlanarSketch(), geometry, parts.ComponentPath(), parts.point);
  }
}

// `Selection` gives both the class that is written and the class that is made, so the two cannot
// drift apart.
template <class Selection, class Geometry>
KQxScriptedKind OnGeometry(Type type) {
  return {type, typeid(Selection), MakeOnGeometry<Selection, Geometry>};
}

SmartPtr<GJxSelection> MakePlanarSketch(const KQxScriptedSelection& parts) {
  if (!parts.planarSketch) return nullptr;
  return MakeSmart<KVxSketchObjectSelection>(parts.planarSketch, parts.ComponentPath(), parts.point);
}

SmartPtr<GJxSelection> MakeSketch3d(const KQxScriptedSelection& parts) {
  if (!parts.sketch3d) return nullptr;
  return MakeSmart<K3xSketch3dObjectSelection>(parts.sketch3d, parts.ComponentPath(), parts.point);
}

SmartPtr<GJxSelection> MakePoint3d(const KQxScriptedSelection& parts) {
  // `geometry` can also hold a work feature, hence the cast. The sketch is taken from the point
  // itself, not from `parts.sketch3d`, and the recorded pick point is not used.
  const auto point = ZObRef<WNxPoint3>::DynamicCast(parts.geometry);
  if (!point || !point->GetSketch3d()) return nullptr;
  return MakeSmart<K3xPointSelection>(point->GetSketch3d(), point, parts.ComponentPath());
}

SmartPtr<GJxSelection> MakeJoint(const KQxScriptedSelection& parts) {
  if (!parts.sketchGeometry) return nullptr;
  return MakeSmart<KVxJointSelection>(parts.sketchGeometry, parts.ComponentPath(), parts.point);
}

// Four kinds share `WNxCurve2`, so the recorded kind, not the geometry, tells a curve from its
// midpoint or its circle's axis.
const KQxScriptedKind kinds[] = {
    OnGeometry<KVxPointSelection, WNxPoint2>(Type::kSketchPoint),
    OnGeometry<KVxCurveSelection, WNxCurve2>(Type::kSketchCurve),
    OnGeometry<KVxLineVectorSelection, WNxLine2>(Type::kSketchLineVector),
    OnGeometry<KVxCircleNormalSelection, WNxCurve2>(Type::kSketchCircleNormal),
    OnGeometry<KVxCircleAxisSelection, WNxCurve2>(Type::kSketchCircleAxis),
    OnGeometry<KVxMidPointSelection, WNxCurve2>(Type::kSketchMidpoint),
    {Type::kPlanarSketch, typeid(KVxSketchObjectSelection), MakePlanarSketch},
    {Type::kSketch3d, typeid(K3xSketch3dObjectSelection), MakeSketch3d},
    {Type::kSketch3dPoint, typeid(K3xPointSelection), MakePoint3d},
    {Type::kJointSketch, typeid(KVxJointSelection), MakeJoint},
};

}  // namespace
