/*
 * Makes, classifies, measures and draws the selections of points and curves in a 3-D sketch. Each
 * one keeps a single geometry, and works out its position, length or highlight from it when asked.
 * That geometry is read through a virtual getter that can give null or start a search, so the
 * methods test it before use. Shapes and points stay in the component's own coordinates until
 * ComponentXform takes them to the space asked for; AllocOgmRep and the drawing leave them
 * untransformed.
 */
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;
// Nothing here refers to this object by name, so its effect comes from its construction, before
// main runs. A kind of curve that is left out of the list gets no generator here.
const NZxSelectionGenerator curves{
    kModels,
    {WNxLine3::kSketchLineObjectType, WNxCircle3::kCircleObjectType, WNxCircle3::kArcObjectType,
     WNxEllipse3::kObjectType, WNxSpline3::kObjectType, WNxRefSpline3::kObjectType},
    K3xCurveSelection::GenerateFromTarget};
const NZxSelectionGenerator points{kModels, {WNxPoint3::kSketchPointObjectType}, K3xPointSelection::GenerateFromTarget};

// Needs a Selection whose constructor can do without a pick point, since a stored target has none.
template <class Selection, class Geometry>
SmartPtr<HBxSelection> Regenerate(const NZxPathedObject& target) {
  const auto geometry = ZObRef<Geometry>::DynamicCast(target.Referent());
  const GJxScenePath path = geometry ? Selection::SketchPathOf(target, geometry->GetSketch3d()) : GJxScenePath();
  // An empty path stands for both failures, a referent of another type and a sketch with no path,
  // so past this test the geometry is not null.
  return path.IsEmpty() ? nullptr : MakeSmart<Selection>(geometry->GetSketch3d(), geometry, path);
}

// The caller owns the result. A line is cut to its visible part when both ends of that are known;
// otherwise it is given whole, like the other curves.
std::unique_ptr<OgmCurve3d> VisiblePortionOf(const ZObRef<WNxCurve3>& curve) {
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(curve)) {
    const auto [start, end] = WNxSketchUtil3d::GetVisiblePortionOfLine(line);
    if (start && end) return std::make_unique<OgmLineSeg3d>(start->GetPoint(), end->GetPoint());
  }
  return curve ? curve->AllocOgmCurve3d() : nullptr;
}

}  // namespace

bool K3xSketch3dGeomSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<K3xSketch3dGeomSelection>(&selection);
  // The type is compared because a curve, its middle and its radius all store the same curve, and
  // would otherwise be equal.
  return other && other->GetSelectionType() == GetSelectionType() && GJxSelection::IsEqual(selection) &&
         other->GetSketch3d() == GetSketch3d() && other->GetGeometry() == GetGeometry();
}

bool K3xSketch3dGeomSelection::CanDelete() const {
  // The geometry is tested first, as it is handed to the kernel's own check at the end.
  return GetGeometry() && KQxSketchSelectionUtil::IsBeingEdited(GetSketch3d()) &&
         WNxSketchUtil3d::CanDelete(GetGeometry());
}

K3xCurveSelection::K3xCurveSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& curve, const GJxScenePath& path,
                                     const OgmPoint3d& pickPoint)
    : K3xSketch3dGeomSelection(sketch, curve, path, pickPoint) {
  // Virtual calls do not reach a derived class during construction, so each derived constructor
  // that classifies differently calls its own SetTypes afterwards.
  K3xCurveSelection::SetTypes();
}

K3xCurveSelection::K3xCurveSelection(const OgmPoint3d& pickPoint)
    : K3xSketch3dGeomSelection(nullptr, nullptr, GJxScenePath(), pickPoint) {
  // No curve is known yet, so SetTypes would find nothing to classify; these values put it off
  // until the types are asked for.
  SetMainType(EMainType::kOnDemand);
  SetSubType(ECurveSubType::kCurveOnDemand);
}

SmartPtr<HBxSelection> K3xCurveSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<K3xCurveSelection, WNxCurve3>(target);
}

void K3xCurveSelection::SetTypes() {
  using enum ECurveSubType;
  // Set before the kind is looked at, so that an unlisted kind, or a missing curve, still counts
  // as a curve.
  SetMainType(EMainType::kCurve);
  Set3dCurve(true);
  const auto curve = GetCurve();
  if (curve.IsKindOf<WNxLine3>()) {
    StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  } else if (curve.IsKindOf<WNxCircle3>()) {
    // Full circles and arcs share this class, so both are typed as arcs. For example, a closed
    // circle gets kArc with kCircle3.
    StoreTypes(EMainType::kCurve, kArc, GeomEnum::kCircle3);
  } else if (curve.IsKindOf<WNxSpline3>()) {
    StoreTypes(EMainType::kCurve, kSpline, GeomEnum::kSpline3);
  } else if (curve.IsKindOf<WNxEllipse3>()) {
    StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  } else if (curve.IsKindOf<WNxRefSpline3>()) {
    StoreTypes(EMainType::kCurve, kOtherCurve, GeomEnum::kRefSpline3);
  }
}

std::unique_ptr<OgmCurve3d> K3xCurveSelection::MakeCurve(ECurveSubType, KQxCurveExtent extent, KQxSpace space) const {
  // The curve is cut, then extended, and only then transformed, because the cut and the extent are
  // worked out in the component's coordinates. The result is null without a curve.
  auto curve = KQxSketchSelectionUtil::Extended(VisiblePortionOf(GetCurve()), extent);
  if (curve) curve->transformBy(ComponentXform(space));
  return curve;
}

std::unique_ptr<OgmEntity3d> K3xCurveSelection::AllocOgmRep() const {
  // The whole curve, not cut at bends as in MakeCurve.
  return GetCurve() ? GetCurve()->AllocOgmCurve3d() : nullptr;
}

void K3xCurveSelection::OnDraw(GJxGraphicsContext& context, bool) {
  const auto curve = GetCurve();
  const auto dotState = curve ? curve->FindAttribute<KQxShowCoincidentDotAttr>() : nullptr;
  const auto node = ZObRef<K3xSketch3dNode>::DynamicCast(GetPath().Top());
  const Item dot = dotState && dotState->IsShowTips() && node ? Item(node->LookUpCoincidentDot(curve)) : nullptr;
  // When the curve is set to show its coincidence tips and the node has a dot for it, that dot is
  // drawn in place of the curve's own item.
  KQxSketchSelectionUtil::DrawWithGlyphs(context, dot ? dot : GetDlItem());
}

void K3xCurveSelection::HighlightAssociatedConstraintBars(GJxGraphicsContext& context) {
  KQxSketchSelectionUtil::HighlightBarsOf(context, SceneOf<K3xSketch3dNode>(GetSketch3d()), GetGeometry());
}

K3xArcRadiusSelection::K3xArcRadiusSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& arc,
                                             const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : K3xCurveSelection(sketch, arc, path, pickPoint) {
  K3xArcRadiusSelection::SetTypes();
}

void K3xArcRadiusSelection::SetTypes() {
  // An unbounded curve is a full circle. A missing curve is typed like one too.
  const bool isArc = GetCurve() && GetCurve()->IsBounded();
  // The geometry kind is a line, because what is measured is the straight radius and not the arc
  // that is stored.
  StoreTypes(EMainType::kCurve, isArc ? ECurveSubType::kArcRadius : ECurveSubType::kCircleRadius, GeomEnum::kLine3);
}

std::unique_ptr<OgmCurve3d> K3xArcRadiusSelection::MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const {
  if (!GetCurve()) return nullptr;
  // The pick decides the direction of the radius, so two picks on one arc can give different lines
  // of the same length.
  const OgmLineSeg3d radius = KQxSketchSelectionUtil::RadiusThrough(*GetCurve()->GetCurve(), ClosestPoint());
  return std::make_unique<OgmLineSeg3d>(OgmTransformed(radius, ComponentXform(space)));
}

void K3xArcRadiusSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  // The base copes with a missing curve itself, so only the radius needs the test below.
  K3xCurveSelection::OnDraw(context, highlight);
  if (GetCurve()) KQxSketchSelectionUtil::DrawRadius(context.GetDrawTarget(), *GetCurve()->GetCurve(), ClosestPoint());
}

K3xCurveLoopSelection::K3xCurveLoopSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& picked, Links links,
                                             const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : K3xCurveSelection(sketch, picked, path, pickPoint), m_links(std::move(links)) {
  K3xCurveLoopSelection::SetTypes();
}

void K3xCurveLoopSelection::SetTypes() {
  K3xCurveSelection::SetTypes();
  // Has to follow the base's SetTypes, which sets the main type to kCurve. The subtype stays that
  // of the picked curve: a loop picked on a line is kLoop with kLine.
  SetMainType(EMainType::kLoop);
}

// Adds up the used stretch of each link. For example, a whole curve of length 3 and a curve of
// length 10 used between points that lie 2 and 6 along it give 3 + 4 = 7.
double K3xCurveLoopSelection::MakeValue() const {
  double length = 0;
  for (const Link& link : m_links) {
    const auto geometry = ZObRef<WNxCurve3>::DynamicCast(link.curve);
    // A link can hold geometry that is not a 3-D curve; it adds nothing.
    if (!geometry) continue;
    const auto curve = geometry->GetCurve();
    // With only one of the two points, the curve counts whole, just as with none.
    const auto stretch = link.start && link.end ? KQxSketchSelectionUtil::StretchBetween(*curve, link.start->GetPoint(),
                                                                                         link.end->GetPoint())
                                                : curve->getInterval();
    // An unbounded stretch has no finite length, and is skipped so that it cannot spoil the sum.
    if (stretch && stretch->isBounded()) length += curve->length(stretch->lowerBound(), stretch->upperBound());
  }
  return length;
}

void K3xCurveLoopSelection::OnDraw(GJxGraphicsContext& context, bool) {
  const float plainWidth = KQxHighlightUtil::ThickLineStyle().GetWidth();
  for (const Link& link : m_links) {
    // The node is looked up for each link, since the curves may belong to different sketches. A
    // curve whose sketch has no node is not drawn.
    if (const auto node = link.curve ? SceneOf<K3xSketch3dNode>(link.curve->GetSketch()) : nullptr)
      KQxSketchSelectionUtil::DrawElement(context, node->LookUp(link.curve), plainWidth);
  }
}

K3xPointSelection::K3xPointSelection(const Sketch& sketch, const ZObRef<WNxPoint3>& point, const GJxScenePath& path,
                                     const OgmPoint3d& pickPoint)
    : K3xSketch3dGeomSelection(sketch, point, path, pickPoint) {
  K3xPointSelection::SetTypes();
}

SmartPtr<HBxSelection> K3xPointSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<K3xPointSelection, WNxPoint3>(target);
}

OgmPoint3d K3xPointSelection::MakePoint(KQxSpace space) const {
  // Without a point, the place of the pick is given as it is, with no transform.
  return GetPoint() ? ComponentXform(space) * GetPoint()->GetPoint() : ClosestPoint();
}

std::unique_ptr<OgmEntity3d> K3xPointSelection::AllocOgmRep() const {
  return GetPoint() ? std::make_unique<OgmPosition3d>(GetPoint()->GetPoint()) : nullptr;
}

void K3xPointSelection::OnDraw(GJxGraphicsContext& context, bool) {
  const auto point = GetPoint();
  if (!point) return;
  // The marker replaces the point's own item, which is not drawn as well.
  if (m_inferCoincident) return context.GetDrawTarget().DrawMarker2D(point->GetPoint(), GJxMarkerStyle::kRingedDot);
  // A centre point is looked up differently from other points, and the place of the pick goes
  // along to help find its item.
  const bool isCenterMark = point->IsGeomFlagOn(WNxGeometry3::kCenterPoint3Flag);
  if (const Item item = KQxSketchSelectionUtil::PointItem(TopNode(), point, isCenterMark, ClosestPoint()))
    item->DrawInContext(context, context.GetPrimAttrCtx());
}

K3xMidPointSelection::K3xMidPointSelection(const Sketch& sketch, const ZObRef<WNxCurve3>& curve,
                                           const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : K3xSketch3dGeomSelection(sketch, curve, path, pickPoint) {
  K3xMidPointSelection::SetTypes();
}

SmartPtr<HBxSelection> K3xMidPointSelection::GenerateFromTarget(const NZxPathedObject& target) {
  // The generators above turn a stored curve into a K3xCurveSelection, so a middle comes back only
  // from a direct call of this.
  return Regenerate<K3xMidPointSelection, WNxCurve3>(target);
}

std::optional<OgmPoint3d> K3xMidPointSelection::GetMidPosition() const {
  // Callers must expect no value, both without a curve and for one that has no middle.
  return GetCurve() ? KQxSketchSelectionUtil::MiddleOf(*GetCurve()->GetCurve()) : std::nullopt;
}

OgmPoint3d K3xMidPointSelection::MakePoint(KQxSpace space) const {
  // The default point is transformed as well, so a missing middle gives the component's origin in
  // the space asked for.
  return ComponentXform(space) * GetMidPosition().value_or(OgmPoint3d());
}

std::unique_ptr<OgmEntity3d> K3xMidPointSelection::AllocOgmRep() const {
  const auto middle = GetMidPosition();
  // Null here tells a missing middle apart, which MakePoint cannot do.
  return middle ? std::make_unique<OgmPosition3d>(*middle) : nullptr;
}

void K3xMidPointSelection::OnDraw(GJxGraphicsContext& context, bool) {
  if (const auto middle = GetMidPosition()) KQxHighlightUtil::DrawMarker(context, *middle, GJxMarkerStyle::kRingedDot);
}

double K3xCurvePointSelection::GetLocalParam() const {
  // Without a curve the result is 0, the same as at the start, so it cannot show that the curve is
  // missing.
  return GetCurve() ? KQxSketchSelectionUtil::SnappedFraction(*GetCurve()->GetCurve(), ClosestPoint()) : 0;
}

bool K3xCurvePointSelection::IsSnapPoint() const {
  // The curve and its end points are tested first, or the 0 of a missing curve would pass for an
  // end. A pick that snaps to 0.5 on an open curve is a snap point; on a full circle without end
  // points it is not.
  const auto curve = GetCurve();
  return curve && curve->GetStartPoint() && curve->GetEndPoint() &&
         KQxSketchSelectionUtil::IsSnapFraction(GetLocalParam());
}

bool K3xCurvePointSelection::IsEqual(const ZPxSelection& other) const {
  // Two picks on one curve share their geometry, so the place has to match too.
  return other.ClosestPoint() == ClosestPoint() && K3xSketch3dGeomSelection::IsEqual(other);
}

std::unique_ptr<OgmEntity3d> K3xCurvePointSelection::AllocOgmRep() const {
  // The curve is only tested for; the position is that of the pick.
  return GetCurve() ? std::make_unique<OgmPosition3d>(ClosestPoint()) : nullptr;
}

void K3xCurvePointSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  // The curve goes first, so that the marker is drawn over it.
  if (m_showCurve) K3xSketch3dGeomSelection::OnDraw(context, highlight);
  KQxHighlightUtil::DrawMarker(context, ClosestPoint(), m_marker);
}
