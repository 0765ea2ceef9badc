// Which constraints of a planar sketch are shown, and where.

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxSketchOperands.h"

namespace {

using enum WNxConstraint2::Type;
using GeomEnum = WNxGeometry::GeomEnum;

// Decides which constraints of a planar sketch are listed on a geometry, which coincidences earn a
// dot, and whether a control polygon has to stay visible because glyphs hang on it.
// GetDisplayConstraints builds the list through ShowCon2, which for perpendicular, tangent and
// smooth asks IsIntersectedConstraint whether the curves meet. FilterOutInvisibleConstraint works
// on a finished list, so HasVisibleConstraintGlyph2 calls it second. IsShowCoincident answers for
// dots on its own path, with IsJoint weighing what else uses the point. IsSplineHandleConstraint
// serves both paths and holds back what merely ties a spline to its own handles.
constexpr OgmTol kIntersectionTolerance{1e-4, 1e-8};
// The comparison with this value is strict, and it is made against curve parameters, not
// distances.
constexpr double kHelpParameterTolerance = 0.001;

/// The first of two operands that is a `T` and passes the test.
template <class T>
ZObRef<T> FirstOf(const WNxConstraint2& constraint, bool (*test)(const T&) = nullptr) {
  // When both operands qualify, the one stored first wins. An operand of another type gives a null
  // view, which is why `typed` is tested before it is dereferenced.
  for (const auto& operand : constraint.GetGeometries()) {
    const auto typed = WNxSketchView<T>(operand).Get();
    if (typed && (!test || test(*typed))) return typed;
  }
  return nullptr;
}

bool BelongsToSpline(const WNxPoint2& point) { return point.IsSplinePoint() || point.IsSplineHandleTip(); }

/// The concentric constraint that only gives an arc its own centre says nothing to the user.
bool IsAwayFromCenter(const WNxConstraint2& concentric, const WNxSketchOccGeom& geometry) {
  const WNxICurve2 curve(geometry);
  // A geometry that is no curve is taken as the centre itself, so the same test works when the
  // list is asked for on the centre point.
  const WNxIPoint2 center(curve ? curve.GetCenterSOG() : geometry);
  const WNxIPoint2 point = KQxPointAndCurve(concentric).point;
  // Without a point among the operands the constraint is shown. If no centre can be had, the point
  // is compared with the sketch origin instead.
  return !point || !point.GetPosition().isEqualTo(center ? center.GetPosition() : OgmPoint2d::kOrigin);
}

/// `listedPatterns` keeps a pattern from showing on its reference geometry once for each of its copies.
bool ShowCon2(ZObRef<WNxGeometry2> geometry, ZObRef<WNxConstraint2> constraint, WNxNodeSet& listedPatterns,
              const KQxConstraintListing& listing) {
  switch (constraint->GetConstraintEnum()) {
    case kGround:
    case kHorizontal:
    case kVertical:
    case kParallel:
    case kColinear:
    case kEqualLength:
    case kEqualRadius:
    case kEqualX:
    case kEqualY:
    case kSymmetry:
    case kEqualDistance:
    case kNormal:
      return true;
    case kPerpendicular:
    case kTangent:
    case kSmooth:
      // Curves that meet are left out unless the listing asks for them. Here the optional point is
      // used only as a yes or no.
      return listing.intersected || !KQxUtil::IsIntersectedConstraint(constraint);
    case kConcentric:
      return IsAwayFromCenter(*constraint, geometry);
    case kDependent:
      // A dependency between a point and a curve is not listed here, but IsShowCoincident may
      // still give it a dot.
      return WNxICurve2(constraint->GetOperand(0)) && WNxICurve2(constraint->GetOperand(1));
    case kPattern: {
      const auto direction = ZObRef<WNxPatternDim2>::DynamicCast(constraint)->GetPatternObject();
      // The order of these tests matters because Insert changes the set: a direction is recorded
      // only while patterns are listed and the geometry is its reference. With three constraints
      // sharing one direction, the reference geometry lists the first and drops two, while any
      // other geometry lists all three.
      return listing.patterns &&
             (!direction || direction->GetRefGeom() != geometry || listedPatterns.Insert(direction).second);
    }
    default:
      return false;
  }
}

/// Whether the point is more to the curve than one of its own, given what else uses the point.
bool IsJoint(const WNxIPoint2& point, const WNxICurve2& curve) {
  const auto uses = point.Get()->GetCurveUses();
  // With a single user, a curve's end or a point that shapes or fits a spline is part of that
  // curve and no joint.
  if (uses.size() == 1) {
    return !curve.EndsAt(point) && !point.Get()->IsSplineShapePoint() && !point.Get()->IsSplineFitPoint();
  }
  if (uses.size() == 2) {
    const auto spline = ZObRef<WNxSpline2>::DynamicCast(curve.Get());
    if (spline && !spline->IsInterpolationSpline()) return !curve.EndsAt(point);
    // Where one polygon side ends and the next starts, the point is a joint for the starting side
    // only, so the two coincidences at the corner do not both ask for a dot.
    const bool isPolygonSide =
        curve.GetGeometryEnum() == GeomEnum::kLine2 && curve.Get()->IsGeomFlagOn(WNxGeometry::kControlPolygonFlag);
    return !isPolygonSide || point != curve.GetEndPointSOG();
  }
  // A fit point with both its handles.
  constexpr GeomEnum kHandledFitPoint[] = {GeomEnum::kSpline2, GeomEnum::kHandle2, GeomEnum::kArcHandle2};
  // Order does not matter, but number and kinds must match exactly. A fourth curve makes the point
  // a joint, and so does a point without any curve uses, since an empty list is no permutation of
  // three.
  return !std::ranges::is_permutation(uses, kHandledFitPoint, {}, [](auto& use) { return use->GetGeometryEnum(); });
}

bool HasVisibleConstraintGlyph2(ZObRef<WNxPlanarSketch> sketch, ZObRef<WNxGeometry2> geometry) {
  if (!KQxShowStateAttr::IsOn<KQxGeoConstraintStateAttr>(*geometry) &&
      !KQxShowStateAttr::IsOn<KQxShowCoincidentDotAttr>(*geometry)) {
    return false;
  }
  auto pairs = KQxUtil::GetDisplayConstraints(sketch, geometry, KQxConstraintListing::All());
  // Coincidences and mid-points settle the answer before the filter runs, so its verdict on hidden
  // glyphs does not touch them.
  if (std::ranges::any_of(pairs, [](auto& pair) { return pair.kind == kMidPoint || pair.kind == kCoincident; }))
    return true;
  KQxUtil::FilterOutInvisibleConstraint(pairs, geometry);
  return !pairs.empty();
}

}  // namespace

std::vector<KQxConstraintPair> KQxUtil::GetDisplayConstraints(ZObRef<WNxPlanarSketch> sketch,
                                                              ZObRef<WNxGeometry2> geometry,
                                                              const KQxConstraintListing& listing) {
  if (!sketch || !geometry) return {};
  std::vector<KQxConstraintPair> pairs;
  // The set lives for one call, so a pattern direction is held back only within the list of one
  // geometry.
  WNxNodeSet listedPatterns;
  for (const auto& constraint : sketch->GetRelatedConstraints<WNxConstraint2>(geometry)) {
    // A listed coincidence skips the spline handle test, which applies only to what ShowCon2
    // accepts. ShowCon2 has no case for kCoincident, so that kind depends on this flag.
    if ((listing.coincidences && constraint.IsKindOf<WNxCoincident2>()) ||
        (ShowCon2(geometry, constraint, listedPatterns, listing) && !IsSplineHandleConstraint(constraint))) {
      pairs.push_back(KQxConstraintPair::Of(constraint));
    }
  }
  if (listing.referenceEntry && geometry->IsReference()) pairs.push_back(KQxConstraintPair::Reference());
  return pairs;
}

// Gives the point where the two constrained curves meet, or nothing if the kind does not qualify,
// an operand is no curve, or no crossing fits.
std::optional<OgmPoint2d> KQxUtil::IsIntersectedConstraint(ZObRef<WNxConstraint2> constraint) {
  constexpr WNxConstraint2::Type kMeetingKinds[] = {kPerpendicular, kTangent, kDependent, kNormal, kSmooth};
  if (!constraint || !std::ranges::count(kMeetingKinds, constraint->GetConstraintEnum())) return std::nullopt;
  const auto first = WNxICurve2(constraint->GetOperand(0)).AllocOgmCurve2d();
  const auto second = WNxICurve2(constraint->GetOperand(1)).AllocOgmCurve2d();
  if (!first || !second) return std::nullopt;

  const OgmCurveCurveInt2d crossings(*first, *second, kIntersectionTolerance);
  // An operand without a stored help parameter can never match.
  const auto isMeant = [&](size_t operand, double param) {
    const auto help = constraint->GetHelpParameter(operand);
    return help && std::abs(*help - param) < kHelpParameterTolerance;
  };
  for (int i = 0; i < crossings.numIntPoints(); ++i) {
    // A single crossing is accepted without looking at help parameters. Among several, a match on
    // either curve is enough and the first one wins: with crossings at 0.25 and 0.75 on the first
    // curve and a help parameter of 0.7504, the first is off by 0.5004 and the second by 0.0004,
    // so the second is returned if the other curve matches neither.
    if (crossings.numIntPoints() == 1 || isMeant(0, crossings.firstParam(i)) || isMeant(1, crossings.secondParam(i))) {
      return crossings.intPoint(i);
    }
  }
  return std::nullopt;
}

bool KQxUtil::IsSplineHandleConstraint(ZObRef<WNxConstraint2> constraint) {
  if (constraint.IsKindOf<WNxEqualDistance2>()) {
    const WNxIPoint2 first(constraint->GetOperand(0));
    const WNxIPoint2 second(constraint->GetOperand(1));
    // Both ends must belong to a spline; one ordinary point makes this an equal distance of the
    // user's.
    return first && second && BelongsToSpline(*first.Get()) && BelongsToSpline(*second.Get());
  }
  if (!constraint || constraint->GetGeometries().size() != 2) return false;
  // This point is restricted to spline points and handle tips. The concentric case below looks up
  // its point again without that restriction, since an arc handle's centre need not be either.
  const auto point = FirstOf<WNxPoint2>(*constraint, BelongsToSpline);
  const auto handle = FirstOf<WNxHandle2>(*constraint);
  const auto arcHandle = FirstOf<WNxArcHandle2>(*constraint);
  switch (constraint->GetConstraintEnum()) {
    case kMidPoint:
      return handle && point && handle->GetTangentPoint() == point;
    case kConcentric:
      return arcHandle && arcHandle->GetCenter() && arcHandle->GetCenter() == FirstOf<WNxPoint2>(*constraint);
    case kTangent:
      return arcHandle && handle && arcHandle->GetTangentPoint() == handle->GetTangentPoint();
    case kCoincident:
      // Any spline point or tip on any handle counts; whether the handle belongs to that point is
      // not checked.
      return point && (arcHandle || handle);
    case kDependent:
      return handle && handle->GetOwnerSpline() && handle->GetOwnerSpline() == FirstOf<WNxSpline2>(*constraint);
    default:
      return false;
  }
}

bool KQxUtil::IsShowCoincident(ZObRef<WNxConstraint2> constraint) {
  // This comes before the mid-point test because a handle's own mid-point constraint must not
  // produce a dot either.
  if (IsSplineHandleConstraint(constraint)) return false;
  if (constraint.IsKindOf<WNxMidPoint2>()) return true;
  if (!constraint.IsKindOf<WNxCoincident2>() && !constraint.IsKindOf<WNxDependent2>()) return false;
  const auto [point, curve] = KQxPointAndCurve(*constraint);
  if (!point || point.Get()->IsFlagOn(WNxGeometry2::kNoCoincidentDotFlag)) return false;
  // A point tied to no curve gets its dot at once, and so does one reached through an occurrence
  // path. IsJoint is consulted only for the rest.
  return !curve || !point.GetSketchOccPath().IsEmpty() || IsJoint(point, curve);
}

void KQxUtil::FilterOutInvisibleConstraint(std::vector<KQxConstraintPair>& pairs, ZObRef<WNxGeometry2> geometry) {
  KQxRemoveHiddenGlyphs(pairs, *geometry);
}

WNxGeometries KQxUtil::GetReferenceGeometries(ZObRef<WNxGeometry2> geometry) {
  const auto curve = ZObRef<WNxCurve2>::DynamicCast(geometry);
  return curve ? KQxReferencesAtEnds(*curve) : WNxGeometries();
}

bool KQxUtil::ForceControlPolygonVisible(ZObRef<WNxControlPolygon2> polygon) {
  const auto sketch = polygon ? polygon->GetPlanarSketch() : nullptr;
  // Every kind of constraint is admitted here, so the decision rests on whether a geometry has a
  // visible glyph.
  return sketch && KQxGlyphsHangOn<WNxConstraint2, KQxGeoConstraintStateAttr>(
                       *sketch, *polygon, [](const WNxConstraint2&) { return true; },
                       [&](ZObRef<WNxGeometry2> geometry) { return HasVisibleConstraintGlyph2(sketch, geometry); });
}
