// Small changes to the constraints of a planar sketch, and what the user may delete.

#include "host/Database/ZObCloneCommander.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchOperands.h"

namespace {

using enum WNxConstraint2::Type;

// The search starts from the constraints of the point, and the first one whose geometries include
// the other wins; null when there is none. Duplicates are therefore found one per call.
template <class Constraint>
ZObRef<Constraint> ConstraintBetween(const WNxPlanarSketch& sketch, ZObRef<WNxPoint2> point,
                                     ZObRef<WNxGeometry2> other) {
  for (const auto& constraint : sketch.GetRelatedConstraints<Constraint>(point)) {
    if (std::ranges::count(constraint->GetGeometries(), other) > 0) return constraint;
  }
  return nullptr;
}

// Takes the constraint and the curve's use of the point away together, so that the curve does not
// go on listing a point that no longer holds to it. A null sketch or no match gives false and
// changes nothing.
template <class Constraint>
bool RemoveBetween(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve) {
  const auto constraint = sketch ? ConstraintBetween<Constraint>(*sketch, point, curve) : nullptr;
  if (!constraint) return false;
  sketch->RemoveConstraint(constraint);
  curve->RemoveUse(point);
  return true;
}

/// Whether at least two constraints of these kinds hold the point, so that one can go. Except among centres, those
/// between two points do not count.
bool IsHeldTwice(const WNxPlanarSketch& sketch, const WNxIPoint2& point,
                 std::initializer_list<WNxConstraint2::Type> kinds) {
  // The kind kConcentric in the list is what marks a question about centres; then a coincidence of
  // two points counts as a hold as well.
  const bool amongCenters = std::ranges::count(kinds, kConcentric) > 0;
  const auto holds = [&](const ZObRef<WNxConstraint2>& constraint) {
    const bool betweenPoints = WNxIPoint2(constraint->GetOperand(0)) && WNxIPoint2(constraint->GetOperand(1));
    return std::ranges::count(kinds, constraint->GetConstraintEnum()) > 0 && (amongCenters || !betweenPoints);
  };
  // The constraint that CanSpare asks about is counted too, so two are needed for one to remain
  // after it is gone.
  return std::ranges::count_if(sketch.GetRelatedConstraints<WNxConstraint2>(point.FindGeomOrInstGeom()), holds) >= 2;
}

/// For a constraint that has no glyph in any bar.
bool CanSpare(const WNxPlanarSketch& sketch, const WNxConstraint2& constraint) {
  const auto [point, curve] = KQxPointAndCurve(constraint);
  switch (constraint.GetConstraintEnum()) {
    case kMidPoint:
    case kCoincident:
      // The point may come loose unless it is the end of a bounded curve. There another hold must
      // remain: a line's end with a single coincidence counts 1 and keeps it, while a second
      // coincidence with another curve makes 2, and either can go.
      return !curve || !curve.IsBounded() || !curve.EndsAt(point) ||
             IsHeldTwice(sketch, point, {kMidPoint, kCoincident, kDependent});
    case kConcentric:
      return !point || IsHeldTwice(sketch, point, {kConcentric, kCoincident, kDependent});
    case kDependent:
      // A dependency matters here when it ties a point to a spline; without a point, or with
      // another first operand, it can go.
      if (!point || !WNxSketchView<WNxSpline2>(constraint.GetOperand(0))) return true;
      return curve.EndsAt(point) && IsHeldTwice(sketch, point, {kCoincident, kDependent});
    default:
      // Other kinds can be deleted through their glyph alone, which IsDeletableConstraint2 looks
      // for before it asks here.
      return false;
  }
}

/// Gives a copied real the expression of its source, over the copies of the variables where there are any.
HBxResult CopyEquation(const WNxReal& source, WNxReal& copy, const ZObCloneCommander& commander) {
  const auto equation = source.GetEquation();
  // Nothing is to be done for a plain value, nor when the equation was copied along with its
  // reals.
  if (!equation || commander.CloneOf(equation)) return {};
  // Cut loose before the variables are looked at, so that the early return in the loop leaves no
  // tie to the equation of the source.
  copy.RemoveDependency(equation);
  ZObRefVect<WNxReal> variables;
  for (const auto& variable : ZObOfKind<WNxReal>(equation->Inputs())) {
    const auto copied = commander.CloneOf(variable);
    // A variable that stayed behind in another document leaves the copy its plain value.
    if (!copied && ZOb::DatabaseOf(variable) != ZOb::DatabaseOf(&copy)) return {};
    // A variable of the same database that was not copied is shared: the copy then follows the
    // same variable as its source.
    variables.push_back(copied ? copied : variable);
  }
  return copy.SetExpression(source.GetRoot(), variables);
}

}  // namespace

// Null does not have to mean a failure: it is also the answer when the two coincide already, and
// then no use is added either, even with PointUse::kLink.
ZObRef<WNxConstraint2> KQxUtil::CreateCoincident2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point,
                                                  ZObRef<WNxGeometry2> geometry, PointUse use) {
  if (!sketch || !sketch->GetFragment() || !point || !geometry || geometry == point) return nullptr;
  if (ConstraintBetween<WNxCoincident2>(*sketch, point, geometry)) return nullptr;
  const auto coincidence = sketch->Add<WNxCoincident2>(geometry, point);
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  transcript.RegisterRef(transcript.GetNextRefRequestId(), 0, coincidence);
  // A use is recorded on curves alone, so a coincidence of two points leaves none whatever `use`
  // says.
  if (const auto curve = ZObRef<WNxCurve2>::DynamicCast(geometry); curve && use == PointUse::kLink)
    curve->AddUse(point);
  return coincidence;
}

bool KQxUtil::RemoveCoincident2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve) {
  return RemoveBetween<WNxCoincident2>(sketch, point, curve);
}

bool KQxUtil::RemoveConcentric2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve) {
  return RemoveBetween<WNxConcentric2>(sketch, point, curve);
}

bool KQxUtil::RemoveDependent2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve) {
  return RemoveBetween<WNxDependent2>(sketch, point, curve);
}

bool KQxUtil::RemoveMidPoint2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxPoint2> point, ZObRef<WNxCurve2> curve) {
  return RemoveBetween<WNxMidPoint2>(sketch, point, curve);
}

// Moves constraints from one point of a spline to another. For a spline by control points they are
// those of its control polygon; for an interpolated one, those of the handle at the old point.
// Other curves, and splines outside a planar sketch, are left alone.
void KQxUtil::ReplaceHandleAndControlPoint(ZObRef<WNxCurve2> curve, ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) {
  const auto spline = ZObRef<WNxSpline2>::DynamicCast(curve);
  const auto sketch = spline ? spline->GetPlanarSketch() : nullptr;
  if (!sketch) return;
  if (!spline->IsInterpolationSpline()) {
    if (const auto polygon = WNxGeomUtil::GetControlPolygon(spline)) sketch->ReplaceConstraintGeom(old, point, polygon);
    return;
  }
  const auto handle = spline->GetHandleAt(old);
  if (!handle) return;
  for (const auto& part : ZObOfKind<WNxCurve2>(WNxNodes{handle, handle->GetCounterpart()})) {
    // Constraints may sit on the handle's curve or on its start point, so both are searched.
    for (const auto& geometry : WNxGeometries{part, part->GetStartPoint()}) {
      for (const auto& constraint : sketch->GetRelatedConstraints<WNxConstraint2>(geometry)) {
        sketch->ReplaceConstraintGeom(old, point, constraint);
      }
    }
    // This comes last because the search above goes through the part's start point, which the
    // replacement may change.
    part->ReplacePoint(old, point);
  }
}

// Works from the recorded uses of the point, so a curve that merely coincides with it, without a
// use, is not found. Of the rest, lines and arcs that end at the point stay; a null point gives an
// empty list.
ZObRefVect<WNxCurve2> KQxUtil::GetEndCurves(ZObRef<WNxPoint2> point) {
  auto curves = point ? point->GetCurveUses() : ZObRefVect<WNxCurve2>();
  std::erase_if(curves, [&](const ZObRef<WNxCurve2>& curve) {
    return !(curve.IsKindOf<WNxLine2>() || curve.IsKindOf<WNxArc2>()) || !curve->EndsAt(point);
  });
  return curves;
}

bool KQxUtil::IsDeletableConstraint2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxConstraint2> constraint) {
  if (!sketch || !constraint || constraint->IsClonedDeselInterfaceSketchNode()) return false;
  // A link that has its pattern object is not to be deleted by itself.
  if (const auto link = ZObRef<WNxPatternDim2>::DynamicCast(constraint); link && link->GetPattern()) return false;
  const auto showsIt = [&](const ZObRef<WNxGeometry2>& operand) {
    const auto pairs = GetDisplayConstraints(sketch, operand, {.intersected = true, .patterns = true});
    return std::ranges::count(pairs, constraint, &KQxConstraintPair::constraint) > 0;
  };
  // One operand whose bar shows the constraint is enough. CanSpare is the second chance for
  // constraints without a glyph.
  return std::ranges::any_of(constraint->GetGeometries(), showsIt) || CanSpare(*sketch, *constraint);
}

// Goes through the pairs of source and clone and stops at the first error; the reals handled
// before it keep their changes.
HBxResult KQxUtil::CreateEquationsAndClearFlagsForReals(const ZObCloneCommander& commander) {
  for (const auto& [source, clone] : commander.Clones()) {
    const auto real = ZObRef<WNxReal>::DynamicCast(clone);
    if (!real) continue;
    real->UnsetFlag(WNxObject::kDerivedFlag);
    // The copy of a linked parameter becomes an ordinary one, neither linked nor the user's. A
    // user parameter that was not linked keeps its mark.
    if (real->IsLinkedParameter()) {
      real->SetLinkedParameter(false);
      real->SetUserParameter(false);
    }
    HBX_TRY(CopyEquation(*ZObRef<WNxReal>::DynamicCast(source), *real, commander));
  }
  return {};
}
