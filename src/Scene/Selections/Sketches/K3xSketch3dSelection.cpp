/*
 * Rebuilds selections in 3-D sketches from stored targets and decides when a sketch or a
 * constraint may be deleted. The generators table matches a document kind and object types to a
 * GenerateFromTarget function, which casts the target's referent, finds its sketch, builds a path
 * and returns null as soon as a step yields nothing. Selections that lie on a scene path and those
 * that lie on a browser path go through two separate templates. Drawing runs through one Draw in
 * the base, which prepares the target before OnDraw.
 */
#include "src/Scene/Selections/Sketches/K3xSketch3dSelection.h"

#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "src/Scene/Selections/Sketches/K3xDerivedCurveSelections.h"

namespace {

constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;
constexpr NZx::ObjectTypeEnum kCurveOnSurfaceObjectType = 0x05028600;
const std::vector<NZx::ObjectTypeEnum> kConstraintTypes{0x0500D800, 0x0500DA00, 0x0500DB00, 0x05011000,
                                                        0x05011100, 0x05013600, 0x05013700, 0x05013800,
                                                        0x05013900, 0x05015400, 0x05016600, 0x0501BD00};
/// Accepted when they are handed in, but not looked up.
constexpr NZx::ObjectTypeEnum kFurtherConstraintTypes[] = {0x05029700, 0x0502A700, 0x0502A800, 0x0502A900,
                                                           0x0502AA00, 0x0502AB00, 0x0502AC00, 0x0502AD00};

// Copies kConstraintTypes while the globals of this file are being initialized, so that vector has
// to stay defined above the table.
const NZxSelectionGenerator generators[] = {
    {kModels, {WNxSketch3d::kObjectType}, K3xSketch3dObjectSelection::GenerateFromTarget},
    {OZxDocument::kPart, kConstraintTypes, K3xGeoConstraintSelection::GenerateFromTarget},
    {kModels, {WNxSilhouette3DCurves::kObjectType}, K3xSilhouetteCurveSelection::GenerateFromTarget},
    {kModels, {WNxIntersectionCurve::kObjectType}, K3xIntersectionCurveSelection::GenerateFromTarget},
    {kModels, {kCurveOnSurfaceObjectType}, K3xCurveOnSurfaceSelection::GenerateFromTarget},
    {OZxDocument::kAssembly, {WNxOffsetCurve3::kObjectType}, K3xOffsetSelection::GenerateFromTarget},
};

// A kind missing from kKinds cannot be selected from a stored target: GenerateFromTarget of the
// constraint selection returns null for it.
bool IsSelectable(WNxConstraint3::Type kind) {
  using enum WNxConstraint3::Type;
  constexpr WNxConstraint3::Type kKinds[] = {kGround, kCoincident, kTangent, kParallel,       kPerpendicular, kColinear,
                                             kSmooth, kSpline,     kBend,    kCurveOnSurface, kMidPoint,      kEqual};
  return std::ranges::count(kKinds, kind) > 0;
}

// A referent of another class leaves the path empty, as does a sketch without a scene node or a
// component path, so a selection is built only with an object and a path that reaches its sketch.
template <class Selection, class Object>
SmartPtr<HBxSelection> RegenerateInScene(const NZxPathedObject& target) {
  const auto object = ZObRef<Object>::DynamicCast(target.Referent());
  const GJxScenePath path = object ? Selection::SketchPathOf(target, object->GetSketch3d()) : GJxScenePath();
  return path.IsEmpty() ? nullptr : MakeSmart<Selection>(object, path);
}

// The counterpart for selections known by their browser line. It tests IsValid, since
// BrowserPathOf returns an untouched default path when it finds no scene path.
// KQxSketchSelectionBase::GetPath can derive a scene path from the browser path later.
template <class Selection, class Object>
SmartPtr<HBxSelection> RegenerateInBrowser(const NZxPathedObject& target) {
  const auto object = ZObRef<Object>::DynamicCast(target.Referent());
  const QLxAbsPath path = object ? KQxSketchSelectionUtil::BrowserPathOf(target, object->GetSketch3d()) : QLxAbsPath();
  return path.IsValid() ? MakeSmart<Selection>(object, path) : nullptr;
}

}  // namespace

void K3xSketch3dSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  // Has to come before OnDraw, whose items are drawn with these depth settings. The constraint
  // bars come last, so with the depth test off they land on top of the sketch.
  KQxSketchSelectionUtil::ShowThrough(context.GetDrawTarget());
  OnDraw(context, highlight);
  HighlightAssociatedConstraintBars(context);
}

SmartPtr<HBxSelection> K3xSketch3dObjectSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const Sketch sketch = Sketch::DynamicCast(target.Referent());
  // The cast may have given null; SketchPathOf answers that with an empty path, so no separate
  // check is needed.
  const GJxScenePath path = SketchPathOf(target, sketch);
  return path.IsEmpty() ? nullptr : MakeSmart<K3xSketch3dObjectSelection>(sketch, path);
}

K3xSketch3dSelection::Sketch K3xSketch3dObjectSelection::GetSketch3d() const {
  // CanDelete fetches the sketch through this method, so merely asking whether the sketch can be
  // deleted activates the component too.
  ActivateComponent();
  return Group();
}

bool K3xSketch3dObjectSelection::CanDelete() const {
  const Sketch sketch = GetSketch3d();
  if (!sketch) return false;
  // A sketch that a collector holds goes with it, unless it came with an imported file, which it may leave also while
  // surface repair edits that very collector, or it is no dependent sketch and a derived part uses it.
  const auto collector = WNxBrowserUtil::GetBrowserCollectorParent(sketch);
  if (collector.IsKindOf<WNxImportFileObjectCollector>()) return IsSketchFreeToDelete(collector);
  // A sketch in an ordinary collector stops here with false, but if a WNxDerivedPart is among its
  // direct dependents it goes on to the general test below.
  if (collector && !KQxSketchSelectionUtil::IsSketchUsedByDerivedPart(sketch)) return false;
  return IsSketchFreeToDelete();
}

K3xGeoConstraintSelection::K3xGeoConstraintSelection(const Sketch& sketch, const ZObRef<WNxConstraint3>& constraint,
                                                     const GJxScenePath& path)
    : K3xSketch3dSelection(sketch, path, {}), m_constraint(constraint) {}

SmartPtr<HBxSelection> K3xGeoConstraintSelection::GenerateFromTarget(const NZxPathedObject& target) {
  if (!std::ranges::count(kConstraintTypes, target.Type()) &&
      !std::ranges::count(kFurtherConstraintTypes, target.Type()))
    return nullptr;
  const auto constraint = ZObRef<WNxConstraint3>::DynamicCast(target.Referent());
  // The check for empty geometries protects front() below, which supplies the sketch: the
  // constraint's first geometry stands for all of them.
  if (!constraint || !IsSelectable(constraint->GetConstraintEnum()) || constraint->GetGeometries().empty())
    return nullptr;
  const Sketch sketch = constraint->GetGeometries().front()->GetSketch3d();
  const GJxScenePath path = SketchPathOf(target, sketch);
  // Uses plain new because the constructor is private and this member can reach it.
  return path.IsEmpty() ? nullptr : new K3xGeoConstraintSelection(sketch, constraint, path);
}

NZxPathedObject K3xGeoConstraintSelection::OnTarget() const { return MakeObjectTarget(m_constraint); }

bool K3xGeoConstraintSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<K3xGeoConstraintSelection>(&selection);
  // Constraints of one sketch in one component share the same path, so the constraint itself has
  // to be compared to tell them apart.
  return other && GJxSelection::IsEqual(selection) && other->m_constraint == m_constraint;
}

bool K3xGeoConstraintSelection::CanDelete() const {
  // The reverse of deleting a whole sketch: a constraint can go only while its sketch is being
  // edited, whereas IsSketchFreeToDelete refuses while a sketch environment is active. The null
  // test comes first because the last condition dereferences the constraint.
  return m_constraint && KQxSketchSelectionUtil::IsBeingEdited(GetSketch3d()) &&
         !m_constraint->IsClonedDeselInterfaceSketchNode();
}

SmartPtr<HBxSelection> K3xOffsetSelection::GenerateFromTarget(const NZxPathedObject& target) {
  // Offsets and curves on a surface are rebuilt on a browser path; the equation, intersection and
  // silhouette curves below use a scene path.
  return RegenerateInBrowser<K3xOffsetSelection, WNxOffsetCurve3>(target);
}

SmartPtr<HBxSelection> K3xCurveOnSurfaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return RegenerateInBrowser<K3xCurveOnSurfaceSelection, WNxCurveOnSurface>(target);
}

SmartPtr<HBxSelection> K3xEquationCurve3Selection::GenerateFromTarget(const NZxPathedObject& target) {
  return RegenerateInScene<K3xEquationCurve3Selection, WNxEquationCurve3>(target);
}

SmartPtr<HBxSelection> K3xIntersectionCurveSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return RegenerateInScene<K3xIntersectionCurveSelection, WNxIntersectionCurve>(target);
}

SmartPtr<HBxSelection> K3xSilhouetteCurveSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return RegenerateInScene<K3xSilhouetteCurveSelection, WNxSilhouette3DCurves>(target);
}
