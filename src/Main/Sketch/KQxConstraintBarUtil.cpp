/*
 * Tells whether the constraint glyphs of a planar sketch are all shown, or all hidden, from state
 * attributes kept on the sketch's objects. The entry point fixes the wanted state in a checker,
 * runs it over the reference geometries and then the constraints, and stops at the first mismatch.
 * Each constraint type is first sorted into a test, which decides whether its state is read from
 * the constraint, its geometries or its coincident point.
 */
#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"
#include "src/Main/Sketch/KQxSketchOperands.h"

namespace {

using namespace WNxConstraint2Type;

/// Only a state that the document keeps counts: one in the transient segment is as good as none.
template <class State>
bool IsPresent(const WNxObject& object) {
  const auto state = object.FindAttribute<State>();
  return state && &ZOb::SegmentOf(state) != &ZOb::TransientSegment();
}

enum class Test { kNone, kGeneral, kIntersection, kCoincidence, kConcentric, kDependent };

// A type that falls to the default fits either way, so a new type has no say in the answer until
// it is listed here.
Test TestOf(int32_t type) {
  switch (type) {
    case kGround: case kHorizontal: case kVertical: case kParallel: case kColinear: case kEqualLength:
    case kEqualRadius: case kEqualX: case kEqualY: case kSymmetry: case kEqualDistance: case kPattern:
      return Test::kGeneral;
    case kPerpendicular: case kTangent: case kNormal: case kSmooth: return Test::kIntersection;
    case kMidPoint: case kCoincident: return Test::kCoincidence;
    case kConcentric: return Test::kConcentric;
    case kDependent: return Test::kDependent;
    default: return Test::kNone;
  }
}

class StateCheck {
 public:
  explicit StateCheck(bool show) : m_show(show) {}

  /// False once a state is not as asked.
  template <class State>
  bool Fits(const WNxObject& object) const {
    // One comparison serves both questions: when asked for shown, a missing state fails; when
    // asked for hidden, a present one does.
    return IsPresent<State>(object) == m_show;
  }

  // Null geometries are passed over, and a constraint without geometries fits.
  bool GeneralFits(const WNxConstraint2& constraint) const {
    for (const auto& geometry : constraint.GetGeometries()) {
      if (!geometry) continue;
      // A pattern object among the geometries of its own constraint is not asked for a state.
      if (constraint.GetConstraintEnum() == kPattern && geometry.IsKindOf<WNxPattern2>()) continue;
      if (!Fits<KQxGeoConstraintStateAttr>(*geometry)) return false;
    }
    return true;
  }

  bool ConstraintFits(const ZObRef<WNxConstraint2>& constraint) const {
    switch (TestOf(constraint->GetConstraintEnum())) {
      case Test::kNone: return true;
      case Test::kGeneral: return GeneralFits(*constraint);
      case Test::kIntersection:
        // An intersected constraint carries the state itself; otherwise its geometries carry it.
        return KQxUtil::IsIntersectedConstraint(constraint) ? Fits<KQxGeoConstraintStateAttr>(*constraint)
                                                             : GeneralFits(*constraint);
      case Test::kCoincidence: {
        if (!KQxUtil::IsShowCoincident(constraint)) return true;
        const auto point = KQxPointAndCurve(*constraint).point;
        const auto shown = point ? point.FindGeomOrInstGeom() : nullptr;
        // With no point, or no geometry found for it, there is nothing to contradict the request.
        return !shown || Fits<KQxShowCoincidentDotAttr>(*shown);
      }
      case Test::kConcentric: {
        // A centre that lies on its own curve shows nothing of its own.
        const auto [point, curve] = KQxPointAndCurve(*constraint);
        if (point && curve) {
          const auto centers = point.Get()->GetCenterUses();
          if (std::ranges::find(centers, curve.Get()) != centers.end()) return true;
        }
        return GeneralFits(*constraint);
      }
      case Test::kDependent: {
        const auto geometries = constraint->GetGeometries();
        // Exactly two geometries, both curves, are needed for a dependent constraint to count.
        const bool bothCurves = geometries.size() == 2 && std::ranges::all_of(geometries, [](const auto& geometry) {
          return geometry.template IsKindOf<WNxCurve2>();
        });
        return !bothCurves || GeneralFits(*constraint);
      }
    }
    return true;
  }

 private:
  bool m_show;
};

}  // namespace

// A null sketch gives false for both values of `show`, so false for one does not imply true for
// the other.
bool KQxConstraintBarUtil::AllConstraintsShowHide(const ZObRef<WNxPlanarSketch>& sketch, bool show) {
  if (!sketch) return false;
  const StateCheck check(show);
  for (const auto& geometry : sketch->GetGeometries<WNxGeometry2>()) {
    if (geometry && geometry->IsReference() && !check.Fits<KQxShowConstraintBoxAttr>(*geometry)) return false;
  }
  for (const auto& constraint : sketch->GetConstraints<WNxConstraint2>()) {
    // Constraints still flagged as new cannot spoil the answer.
    if (constraint->IsFlagOn(WNxConstraint2::kNewFlag)) continue;
    if (!check.ConstraintFits(constraint)) return false;
  }
  if (!show) return true;
  // The node's own flag matters just for `show`; a sketch without a scene node is judged by its
  // attributes alone.
  const auto node = GJxSceneTagMap::Get().GetScene<KVxSketchNode>(sketch);
  return !node || node->GetShowAllConstraints();
}
