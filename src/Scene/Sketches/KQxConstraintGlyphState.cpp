/*
 * Removes the glyph-state attributes that a planar constraint leaves on itself or on its
 * geometries. An intersected constraint loses only its own state; for any other, each geometry is
 * asked which constraints it still displays, and its state goes only when none remain.
 */
#include "src/Scene/Sketches/KQxConstraintGlyphState.h"

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchOperands.h"

namespace {

constexpr KQxConstraintListing kBarListing{.intersected = false, .coincidences = false, .patterns = true,
                                           .referenceEntry = true};

template <class State>
void DeleteState(const WNxObject& object) {
  if (const auto state = object.FindAttribute<State>()) ZOb::Delete(state);
}

}  // namespace

void ClearConstraintGlyphState(const ZObRef<WNxPlanarSketch>& sketch, const ZObRef<WNxConstraint>& any,
                               bool markGeometry) {
  const auto constraint = ZObRef<WNxConstraint2>::DynamicCast(any);
  if (!sketch || !constraint) return;
  if (KQxUtil::IsIntersectedConstraint(constraint)) {
    DeleteState<KQxGeoConstraintStateAttr>(*constraint);
    return;
  }
  constraint->UnsetFlag(WNxConstraint2::kGlyphShownFlag);
  for (const auto& geometry : constraint->GetGeometries()) {
    if (!geometry) continue;
    auto shown = KQxUtil::GetDisplayConstraints(sketch, geometry, kBarListing);
    KQxRemoveHiddenGlyphs(shown, *geometry);
    // A geometry that still shows another glyph keeps its state and is not marked as stale either.
    if (!shown.empty()) continue;
    const bool isPoint = static_cast<bool>(WNxIPoint2(geometry));
    if (isPoint && KQxUtil::IsShowCoincident(constraint)) {
      DeleteState<KQxShowCoincidentDotAttr>(*geometry);
    } else if (constraint->GetConstraintEnum() != WNxConstraint2Type::kCoincident) {
      // A coincidence that shows no dot, or whose geometry is not a point, deletes nothing, though
      // the geometry can still be marked below.
      DeleteState<KQxGeoConstraintStateAttr>(*geometry);
    }
    if (markGeometry && (isPoint || geometry.IsKindOf<WNxCurve2>())) geometry->SetFlag(WNxObject::kDisplayStaleFlag);
  }
}
