// Which constraints of a 3-D sketch are shown, and where.

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchReferences.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchOperands.h"

namespace {

using enum WNxConstraint3::Type;

// Decides for 3-D sketches which constraints are listed on a geometry, where a coincidence dot
// goes, and which constraints may be deleted. GetDisplayConstraints filters the related
// constraints with ShowCon, then drops coincidences that merely tie a curve to a point defining
// it. IsShowCoincident takes a separate route through ShowsDot, but both rely on
// IsCoincidentBetweenCurveAndDefiningPoint, so a change there moves lists and dots together.
// IsDeletableConstraint3 reads the same list, which means that hiding a constraint also makes it
// undeletable. The sketch's attribute of visible kinds is applied outside the list, by the dot and
// polygon checks.
constexpr OgmTol kIntersectionTolerance{1e-6, 1e-8};
// Compared inclusively, and only with parameters on the first curve.
constexpr double kHelpParameterTolerance = 1e-5;

template <class T>
ZObRef<T> FirstOf(const WNxConstraint3& constraint) {
  // Only operands 0 and 1 are looked at, and operand 0 wins if both are a `T`.
  const auto first = constraint.Input<T>(0);
  return first ? first : constraint.Input<T>(1);
}

template <class Constraint>
ZObRef<Constraint> ConstraintOn(ZObRef<WNxGeometry3> geometry) {
  return WNxFragment::GetImmediateKindOfSuccessor<Constraint>(geometry);
}

/// Whether a spline, free or on a surface, was drawn through the point.
bool IsDrawnThrough(ZObRef<WNxCurve3> curve, ZObRef<WNxPoint3> point) {
  // A spline with a constraint of its own is judged by that constraint's points alone; the surface
  // test below is not tried as well.
  if (const auto spline = ZObRef<WNxSpline3>::DynamicCast(curve); spline && spline->GetSplineConstraint()) {
    return std::ranges::count(spline->GetSplineConstraint()->GetPoints(), point) > 0;
  }
  const auto onSurface = curve.IsKindOf<WNxRefSpline3>() ? ConstraintOn<WNxCurveOnSurface>(curve) : nullptr;
  // Only sub-type 0 is read as having input points the curve was drawn through. For other
  // sub-types the answer is no.
  return onSurface && onSurface->GetConstraintSubType() == 0 &&
         std::ranges::count(onSurface->GetInputPoints(), point) > 0;
}

/// A reference spline that only came with something else has no constraints of the user's.
bool ShowsCoincidences(ZObRef<WNxGeometry3> geometry) {
  return !geometry.IsKindOf<WNxRefSpline3>() || geometry->IsReference() ||
         ConstraintOn<WNxSplineConstraint3>(geometry) || ConstraintOn<WNxCurveOnSurface>(geometry) ||
         ConstraintOn<WNxEquationCurveConstraint3>(geometry) || ConstraintOn<WNxHelixConstraint3>(geometry);
}

/// Whether another curve, that is no handle of the curve itself, joins it at one of its own points.
bool IsJoinedAt(ZObRef<WNxGeometry3> curve, ZObRef<WNxPoint3> point) {
  const auto uses = point->GetAllCurveUses();
  if (uses.size() < 2 || curve.IsKindOf<WNxHandle3>()) return false;
  const auto spline = ZObRef<WNxSpline3>::DynamicCast(curve);
  // Handles are subtracted from the users of the point. A spline with one handle there gives 2 - 1
  // = 1, the spline alone, so nothing joins it; a line ending there too gives 3 - 1 = 2, a joint.
  return !spline || !spline->GetHandleAt(point) || uses.size() - ZObOfKind<WNxHandle3>(uses).size() != 1;
}

bool IsLoneReferencePoint(const WNxPoint3& point) {
  return point.IsReference() &&
         std::ranges::none_of(point.GetCurveUses(), [](auto& use) { return use->IsReference(); });
}

bool FollowsAnotherPoint(const WNxPoint3& point) {
  // Only the first dependency is examined, so a point constraint further down the list does not
  // count.
  const auto source = point.Dependencies().empty() ? nullptr : point.Dependencies().front();
  return point.IsReference() && (source.IsKindOf<WNxPointConstraint>() || source.IsKindOf<WNxReferenceSketchGeomId3>());
}

bool ShowsDot(ZObRef<WNxConstraint3> coincidence, ZObRef<WNxPoint3> point, ZObRef<WNxCurve3> curve) {
  const auto handle = ZObRef<WNxHandle3>::DynamicCast(curve);
  if (handle && handle->GetTangentPoint() == point) return false;
  // A point that does not define the curve was put on it by the constraint, and that always earns
  // a dot. A missing curve also ends here, which covers a point on a point.
  if (!KQxUtil::IsCoincidentBetweenCurveAndDefiningPoint(coincidence)) return true;
  int curves = KQxUtil::GetNumberOfCurvesUsingPointForShape(point);
  if (const auto spline = ZObRef<WNxSpline3>::DynamicCast(curve)) {
    // The two flags are subtracted as 0 or 1. For a handle tangent point on a spline without
    // control polygon, a count of 2 becomes 1 and gives no dot by itself, while 3 becomes 2 and
    // does.
    curves -= point->IsSplineHandleTangentPoint() + spline->IsControlPolygonSpline();
  }
  // One remaining curve means the point is just part of that curve's shape, so a dot is due only
  // if the point follows another one.
  return curves != 1 || FollowsAnotherPoint(*point);
}

bool HasVisibleConstraintGlyph3(ZObRef<WNxSketch3d> sketch, ZObRef<WNxGeometry3> geometry,
                                const WNxSketch3dVisConsAttr& visibleKinds) {
  if (!KQxShowStateAttr::IsOn<KQxGeoConstraint3StateAttr>(*geometry) &&
      !KQxShowStateAttr::IsOn<KQxShowCoincidentDotAttr>(*geometry)) {
    return false;
  }
  auto pairs = KQxUtil::GetDisplayConstraints(sketch, geometry, KQxConstraintListing::All());
  // Kinds switched off for the sketch go first; otherwise a hidden coincidence would satisfy the
  // test that follows.
  std::erase_if(pairs, [&](auto& pair) { return !visibleKinds.Shows(pair.kind); });
  if (std::ranges::any_of(pairs, [](auto& pair) { return pair.kind == kCoincident || pair.kind == kMidPoint; }))
    return true;
  KQxUtil::FilterOutInvisibleConstraint(pairs, geometry);
  return !pairs.empty();
}

}  // namespace

std::vector<KQxConstraint3Pair> KQxUtil::GetDisplayConstraints(ZObRef<WNxSketch3d> sketch,
                                                               ZObRef<WNxGeometry3> geometry,
                                                               const KQxConstraintListing& listing) {
  if (!geometry) return {};
  // Without a sketch no constraints are found, but a reference geometry can still get its
  // reference entry below.
  auto shown = sketch ? sketch->GetRelatedConstraints<WNxConstraint3>(geometry) : ZObRefVect<WNxConstraint3>();
  std::erase_if(shown, [&](const auto& constraint) { return !ShowCon(constraint, geometry, listing); });

  std::vector<KQxConstraint3Pair> pairs;
  const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry);
  // For a point, the loop below skips coincidences with curves it defines. A lone reference point
  // therefore gets its first coincidence here, so that it has something to show.
  if (const auto coincidences = ZObOfKind<WNxCoincident3>(shown);
      point && IsLoneReferencePoint(*point) && !coincidences.empty()) {
    pairs.push_back(KQxConstraint3Pair::Of(coincidences.front()));
  }
  for (const auto& constraint : shown) {
    // A point never lists these. A curve lists one only when another curve joins it at that point,
    // except that with coincidences off it keeps whatever ShowCon has let through.
    if (IsCoincidentBetweenCurveAndDefiningPoint(constraint) &&
        (point || (listing.coincidences && !IsJoinedAt(geometry, FirstOf<WNxPoint3>(*constraint))))) {
      continue;
    }
    pairs.push_back(KQxConstraint3Pair::Of(constraint));
  }
  if (listing.referenceEntry && geometry->IsReference()) pairs.push_back(KQxConstraint3Pair::Reference());
  return pairs;
}

bool KQxUtil::ShowCon(ZObRef<WNxConstraint3> constraint, ZObRef<WNxGeometry3> geometry,
                      const KQxConstraintListing& listing) {
  // Members of a constraint group are rejected before anything else, curve-on-surface constraints
  // included.
  if (WNxSketchUtil3d::GetOwningConstraintGroup(constraint)) return false;
  const auto kind = constraint->GetConstraintEnum();
  // Answered before the sketch checks, so neither another sketch nor suppressed solving hides this
  // kind.
  if (kind == kCurveOnSurface) return true;
  const auto sketch = constraint->GetSketch3d();
  if (!sketch || geometry->GetSketch3d() != sketch || geometry->IsWorkGeometry()) return false;
  for (const auto& operand : constraint->GetGeometries()) {
    // One suppressed operand hides the constraint on all of its geometries, not just on that
    // operand.
    if (!sketch->GetRelatedConstraints<WNxSuppressSolveConstraint3>(operand).empty()) return false;
  }

  switch (kind) {
    case kGround:
      return ShowsCoincidences(geometry);
    case kCoincident:
    case kMidPoint:
      // With coincidences off, a coincidence survives only with the on-face sub-type, and a
      // mid-point not at all.
      if (listing.coincidences) return ShowsCoincidences(geometry);
      return kind == kCoincident && constraint->GetConstraintSubType() == WNxConstraint3::kOnFaceSubType;
    case kTangent:
    case kPerpendicular:
      return listing.intersected || !IsIntersectedConstraint(constraint);
    case kParallel:
    case kColinear:
    case kSmooth:
    case kEqual:
      return true;
    case kSymmetry:
      // A symmetry is listed on its points, not on the plane or on the curves that use those
      // points.
      return geometry.IsKindOf<WNxPoint3>();
    default:
      return false;
  }
}

std::optional<OgmPoint3d> KQxUtil::IsIntersectedConstraint(ZObRef<WNxConstraint3> constraint) {
  if (!constraint.IsKindOf<WNxTangent3>() && !constraint.IsKindOf<WNxPerpendicular3>()) return std::nullopt;
  const auto first = constraint->Input<WNxCurve3>(0);
  const auto second = constraint->Input<WNxCurve3>(1);
  // A constraint with an operand that is no curve, such as a plane, has no meeting point, so
  // ShowCon lists it even when intersected ones are left out.
  if (!first || !second) return std::nullopt;

  const OgmCurveCurveInt3d crossings(*first->GetCurve(), *second->GetCurve(), kIntersectionTolerance);
  if (crossings.numIntPoints() == 1) return crossings.intPoint(0);
  const auto help = constraint->GetHelpParameter(0);
  // Both help parameters must exist, although only the first is compared. The planar counterpart
  // is satisfied with either one.
  if (!help || !constraint->GetHelpParameter(1)) return std::nullopt;
  for (int i = 0; i < crossings.numIntPoints(); ++i) {
    // With a help parameter of 0.5, a crossing at 0.500004 is accepted and one at 0.50002 is not.
    // The first match is returned.
    if (std::abs(crossings.firstParam(i) - *help) <= kHelpParameterTolerance) return crossings.intPoint(i);
  }
  return std::nullopt;
}

// Answers with the geometry that carries the dot, or null for no dot.
ZObRef<WNxGeometry3> KQxUtil::IsShowCoincident(ZObRef<WNxConstraint3> constraint) {
  if (!constraint) return nullptr;
  const auto visibleKinds = WNxSketch3dVisConsAttr::GetVisConsAttr(constraint->GetSketch3d());
  // The coincidence switch governs mid-points as well, since it is tested before them. A sketch
  // without the attribute hides nothing here.
  if (visibleKinds && !visibleKinds->Shows(kCoincident)) return nullptr;
  if (constraint.IsKindOf<WNxMidPoint3>()) return constraint->GetOperand(0);
  if (!constraint.IsKindOf<WNxCoincident3>()) return nullptr;

  const auto curve = FirstOf<WNxCurve3>(*constraint);
  auto point = FirstOf<WNxPoint3>(*constraint);
  // A curve lying on a surface has no point to carry the dot, so the curve itself is returned.
  if (!point) return FirstOf<WNxSurface>(*constraint) ? curve : nullptr;
  // A work point has a marker of its own.
  if (const auto second = constraint->Input<WNxPoint3>(1); second && point->IsWorkPoint() && !second->IsWorkPoint()) {
    point = second;
  }
  return ShowsDot(constraint, point, curve) ? point : nullptr;
}

bool KQxUtil::IsCoincidentBetweenCurveAndDefiningPoint(ZObRef<WNxConstraint3> constraint) {
  if (!constraint.IsKindOf<WNxCoincident3>()) return false;
  const auto point = FirstOf<WNxPoint3>(*constraint);
  const auto curve = FirstOf<WNxCurve3>(*constraint);
  if (!point || !curve) return false;
  const auto handle = ZObRef<WNxHandle3>::DynamicCast(curve);
  // A handle's tangent point counts as defining here but not in IsCurveDefiningPoint, which counts
  // the centre of a circle instead. The two tests are not interchangeable.
  return curve->EndsAt(point) || IsDrawnThrough(curve, point) || (handle && handle->GetTangentPoint() == point);
}

bool KQxUtil::IsCurveDefiningPoint(ZObRef<WNxPoint3> point, ZObRef<WNxCurve3> curve) {
  if (!point || !curve) return false;
  return curve->EndsAt(point) || (curve.IsKindOf<WNxCircle3>() && curve->GetCenter() == point) ||
         IsDrawnThrough(curve, point);
}

int KQxUtil::GetNumberOfCurvesUsingPointForShape(ZObRef<WNxPoint3> point) {
  if (!point) return 0;
  return std::ranges::count_if(point->GetAllCurveUses(),
                               [&](auto& curve) { return IsCurveDefiningPoint(point, curve); });
}

void KQxUtil::FilterOutInvisibleConstraint(std::vector<KQxConstraint3Pair>& pairs, ZObRef<WNxGeometry3> geometry) {
  KQxRemoveHiddenGlyphs(pairs, *geometry);
}

WNxGeometries KQxUtil::GetReferenceGeometries(ZObRef<WNxGeometry3> geometry) {
  const auto curve = ZObRef<WNxCurve3>::DynamicCast(geometry);
  // Both end points must exist before the ends are searched, so a curve without them yields an
  // empty result.
  return curve && curve->GetStartPoint() && curve->GetEndPoint() ? KQxReferencesAtEnds(*curve) : WNxGeometries();
}

// True if each point that needs a partner has a symmetry about this plane, and at least one point
// needed it.
bool KQxUtil::IsCurveMirroredAgainstPlane(ZObRef<WNxCurve3> curve, ZObRef<WNxPlane> plane) {
  if (!curve || !plane || !curve->GetSketch()) return false;
  const auto spline = ZObRef<WNxSpline3>::DynamicCast(curve);
  // A control polygon spline is judged by the points of its polygon rather than by its own.
  const auto polygon = spline && spline->IsControlPolygonSpline() ? WNxGeomUtil::GetControlPolygon3(spline) : nullptr;
  bool tested = false;
  for (auto point : polygon ? ZObOfKind<WNxPoint3>(polygon->Inputs()) : curve->GetAllPointUses()) {
    if (plane->GetPlane().distanceTo(point->GetPoint()) <= oqx::get_resabs()) {
      // A point in the plane mirrors onto itself and needs no symmetry. If a spline has a handle
      // there, the handle's start point must be symmetric instead.
      const auto handle = spline && !polygon ? spline->GetHandleAt(point) : nullptr;
      if (!handle) continue;
      point = handle->GetStartPoint();
    }
    const auto symmetries = curve->GetSketch()->GetRelatedConstraints<WNxSymmetry3>(point);
    if (std::ranges::none_of(symmetries, [&](auto& symmetry) { return symmetry->GetOperand(2) == plane; }))
      return false;
    tested = true;
  }
  // A line from the plane to a point 5 away skips the near end and tests the far one, so a
  // symmetry there gives true. A curve lying wholly in the plane tests nothing and gives false.
  return tested;
}

bool KQxUtil::IsDeletableConstraint3(ZObRef<WNxSketch3d> sketch, ZObRef<WNxConstraint3> constraint) {
  if (!constraint || constraint->IsClonedDeselInterfaceSketchNode()) return false;
  return std::ranges::any_of(constraint->GetGeometries(), [&](const auto& operand) {
    // Being listed on one operand is enough, even if the other operands do not show the
    // constraint.
    return std::ranges::count(GetDisplayConstraints(sketch, operand, KQxConstraintListing::All()), constraint,
                              &KQxConstraint3Pair::constraint) > 0;
  });
}

bool KQxUtil::ForceControlPolygon3Visible(ZObRef<WNxControlPolygon3> polygon) {
  const auto sketch = polygon ? polygon->GetSketch3d() : nullptr;
  const auto visibleKinds = WNxSketch3dVisConsAttr::GetVisConsAttr(sketch);
  // A sketch without the attribute gives false here, whereas IsShowCoincident treats a missing
  // attribute as no restriction.
  return visibleKinds &&
         KQxGlyphsHangOn<WNxConstraint3, KQxGeoConstraint3StateAttr>(
             *sketch, *polygon,
             [&](const WNxConstraint3& other) { return visibleKinds->Shows(other.GetConstraintEnum()); },
             [&](ZObRef<WNxGeometry3> geometry) {
               return HasVisibleConstraintGlyph3(sketch, geometry, *visibleKinds);
             });
}
