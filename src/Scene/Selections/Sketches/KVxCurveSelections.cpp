/*
 * Creates, classifies, measures and draws the selections that stand for a sketch curve or for
 * something derived from it: a radius, an axis, a direction, or a closed chain with its length or
 * area. Requests for a shape start at FlatCurve in sketch coordinates, and Placed then moves the
 * result to local or world space. AllocOgmRep gives the curve in part coordinates instead, so the
 * drawing code uses NetXform for sketch coordinates and ComponentXform for part coordinates. The
 * base constructor first sets the types of a plain curve, and classes with their own SetTypes then
 * replace them.
 */
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"

#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

namespace {

constexpr uint32_t kModels = OZxDocument::kPart | OZxDocument::kAssembly;

// Ellipses and elliptical arcs are absent from this list because the generator below makes a
// different class for them.
const NZxSelectionGenerator curves{kModels,
                                   {WNxLine2::kObjectType, WNxArc2::kArcObjectType, WNxArc2::kCircleObjectType,
                                    WNxSpline2::kObjectType, WNxRefSpline::kObjectType},
                                   KVxCurveSelection::GenerateFromTarget};
const NZxSelectionGenerator ellipses{kModels,
                                     {WNxEllipticArc2::kEllipseObjectType, WNxEllipticArc2::kArcObjectType},
                                     KVxEllipseSelection::GenerateFromTarget};

HWxLineStyle ThinLineStyle(HWxLineStyle::EPattern pattern) {
  return {pattern, GJxColorSchemeLineStylePrimAttr::GetItemValue(ZPxColorScheme::kThinLine)};
}

}  // namespace

KVxCurveSelection::KVxCurveSelection(const Sketch& sketch, const WNxSketchOccGeom& curve, const GJxScenePath& path,
                                     const OgmPoint3d& pickPoint)
    : KVxSketchGeomSelection(sketch, WNxICurve2(curve), path, pickPoint) {
  // A virtual call in a constructor does not reach a derived override, so each derived class with
  // its own SetTypes calls it again in its own constructor. The last call wins: a radius selection
  // is typed as an arc here and as a radius afterwards.
  KVxCurveSelection::SetTypes();
}

SmartPtr<HBxSelection> KVxCurveSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KVxCurveSelection, WNxCurve2>(target);
}

// The main type and the 2D flag are set before the kind is examined, so a curve of none of the
// kinds below still counts as a 2D curve.
void KVxCurveSelection::SetTypes() {
  using enum ECurveSubType;
  SetMainType(EMainType::kCurve);
  Set2dCurve(true);
  const auto curve = GetCurve();
  if (curve.IsKindOf<WNxLine2>()) {
    StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
  } else if (const auto arc = ZObRef<WNxArc2>::DynamicCast(curve)) {
    // A full circle and an arc share one geometry type, so the subtype alone tells them apart.
    StoreTypes(EMainType::kCurve, arc->IsCircle() ? kCircle : kArc, GeomEnum::kCircle3);
  } else if (curve.IsKindOf<WNxSpline2>()) {
    StoreTypes(EMainType::kCurve, kSpline, GeomEnum::kSpline3);
  } else if (curve.IsKindOf<WNxEllipticArc2>()) {
    StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
  }
}

// The 3D form is copied out of the temporary 2D object, so the caller owns the result and Placed
// may change it in place.
std::unique_ptr<OgmCurve3d> KVxCurveSelection::FlatCurve() const {
  const auto curve = GetCurve() ? GetCurve()->AllocOgmCurve2d() : nullptr;
  return curve ? OgmCopy(curve->curve3d()) : nullptr;
}

// Takes over the curve, transforms it in place and hands it back; null passes straight through.
// The null test also covers GetCurve, because FlatCurve gives a shape only while the curve exists.
// A space other than kLocal is treated as world.
std::unique_ptr<OgmCurve3d> KVxCurveSelection::Placed(KQxSpace space, std::unique_ptr<OgmCurve3d> flat) const {
  if (flat) flat->transformBy(space == KQxSpace::kLocal ? GetCurve()->GetTransform() : GeometryToWorld());
  return flat;
}

// The extent is applied before placing, so Extended works in sketch coordinates whichever space is
// asked for. The subtype is ignored.
std::unique_ptr<OgmCurve3d> KVxCurveSelection::MakeCurve(ECurveSubType, KQxCurveExtent extent, KQxSpace space) const {
  return Placed(space, KQxSketchSelectionUtil::Extended(FlatCurve(), extent));
}

std::unique_ptr<OgmEntity3d> KVxCurveSelection::AllocOgmRep() const {
  return WNxICurve2(GetSketchGeomOccGeom()).AllocOgmCurve3d();
}

// Only a straight segment gets an arrow. The component matrix fits because the representation is
// in part coordinates, and it stays set on return since no state scope is opened here.
void KVxCurveSelection::DrawDirectionArrow(HWxDrawTarget& target) const {
  target.SetModelingMatrix(ComponentXform());
  if (const auto* const segment = GetOgmRep<OgmLineSeg3d>()) DrawSelectionCurveGlyph(target, *segment);
}

SmartPtr<HBxSelection> KVxEllipseSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KVxEllipseSelection, WNxEllipticArc2>(target);
}

// Compares how far the pick lies from the center along each axis; the radii play no part. With the
// major axis along X, an offset of (1, 3) gives 3 against 1 and picks the minor axis, while (3, 1)
// picks the major one. A tie such as (2, 2) goes to the minor axis, but a pick at the center goes
// to the major axis because `across` must exceed zero. A missing ellipse also answers major.
KVxEllipseSelection::AxisType KVxEllipseSelection::GetSelectedAxis() const {
  const auto ellipse = OgmCast<OgmEllipArc3d>(FlatCurve());
  if (!ellipse) return AxisType::kMajor;
  const OgmVector3d toPick = ClosestPoint() - ellipse->center();
  const double across = std::abs(toPick.dotProduct(ellipse->minorAxis()));
  return across > 0 && across >= std::abs(toPick.dotProduct(ellipse->majorAxis())) ? AxisType::kMinor
                                                                                   : AxisType::kMajor;
}

bool KVxEllipseSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<KVxEllipseSelection>(&selection);
  // The axes matter only while this selection shows its own. Otherwise two picks on one ellipse
  // can be equal even if they lie nearer different axes.
  return other && (!m_showAxis || other->GetSelectedAxis() == GetSelectedAxis()) &&
         KVxCurveSelection::IsEqual(selection);
}

void KVxEllipseSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  const auto ellipse = OgmCast<OgmEllipArc3d>(FlatCurve());
  // Returns before the base class draws, so without a shape or a display item not even the curve
  // appears.
  if (!ellipse || !GetDlItem()) return;
  KVxCurveSelection::OnDraw(context, highlight);
  if (!m_showAxis) return;

  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target);
  UseMarkDepth(target);
  // Reaches from the center to one end of the axis. With center (1, 0) and a major radius of 5
  // along X, the line runs from (-4, 0) to (6, 0).
  const OgmVector3d half = GetSelectedAxis() == AxisType::kMinor ? ellipse->minorAxis() * ellipse->minorRadius()
                                                                 : ellipse->majorAxis() * ellipse->majorRadius();
  target.SetLineStyle(ThinLineStyle(HWxLineStyle::kCenterLine));
  target.DrawLine(ellipse->center() - half, ellipse->center() + half);
}

KVxArcRadiusSelection::KVxArcRadiusSelection(const Sketch& sketch, const WNxSketchOccGeom& arc,
                                             const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : KVxCurveSelection(sketch, arc, path, pickPoint) {
  KVxArcRadiusSelection::SetTypes();
}

// Only the types are replaced; the 2D flag set by the base constructor stays. The geometry type is
// a line because MakeCurve returns a segment, and a curve that is not a circle falls to
// kArcRadius.
void KVxArcRadiusSelection::SetTypes() {
  const auto arc = ZObRef<WNxArc2>::DynamicCast(GetCurve());
  StoreTypes(EMainType::kCurve, arc && arc->IsCircle() ? ECurveSubType::kCircleRadius : ECurveSubType::kArcRadius,
             GeomEnum::kLine3);
}

std::unique_ptr<OgmCurve3d> KVxArcRadiusSelection::MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const {
  const auto arc = FlatCurve();
  if (!arc) return nullptr;
  // The segment is built in sketch coordinates, where the arc and the pick are compared, and only
  // then placed. Placing the arc first would leave ClosestPoint in a different space.
  return Placed(space, std::make_unique<OgmLineSeg3d>(KQxSketchSelectionUtil::RadiusThrough(*arc, ClosestPoint())));
}

void KVxArcRadiusSelection::OnDraw(GJxGraphicsContext& context, bool highlight) {
  KVxCurveSelection::OnDraw(context, highlight);
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target);
  UseMarkDepth(target);
  if (const auto arc = FlatCurve()) KQxSketchSelectionUtil::DrawRadius(target, *arc, ClosestPoint());
}

KVxCircleAxisSelection::KVxCircleAxisSelection(const Sketch& sketch, const WNxSketchOccGeom& circle,
                                               const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : KVxCurveSelection(sketch, circle, path, pickPoint) {
  KVxCircleAxisSelection::SetTypes();
}

std::unique_ptr<OgmCurve3d> KVxCircleAxisSelection::MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const {
  // The circle is placed before its center and normal are read, so the axis comes out in the
  // requested space without a transform of its own. A curve that is not circular gives null.
  const auto circle = OgmCast<OgmCircArc3d>(Placed(space, FlatCurve()));
  return circle ? std::make_unique<OgmLine3d>(circle->center(), circle->normal()) : nullptr;
}

void KVxCircleAxisSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  constexpr double kHalfLengthInRadii = 4;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  ShowThrough(target);
  // The circle is drawn first under the net matrix. If the shape turns out not to be circular, the
  // early return below skips both the axis and the decoration.
  OnDraw(context, highlight);
  const auto circle = OgmCast<OgmCircArc3d>(FlatCurve());
  if (!circle) return;
  const OgmVector3d half = circle->normal() * (kHalfLengthInRadii * circle->radius());
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle(HWxLineStyle::kCenterLine));
  target.DrawLine(circle->center() + half, circle->center() - half);
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void KVxCircleAxisSelection::DrawDirectionArrow(HWxDrawTarget& target) const {
  target.SetModelingMatrix(ComponentXform());
  if (const auto* const circle = GetOgmRep<OgmCircArc3d>()) DrawSelectionCurveGlyph(target, *circle, {.cross = true});
}

// Goes past the nearer base classes straight to GJxSelection. Flipping, the rotation option and
// the stored vector do not affect equality, and HashKey depends on the class alone, so changing
// them leaves the hash as it was.
bool KVxVectorSelection::IsEqual(const ZPxSelection& other) const {
  return other.IsKindOf(GetSelectionType()) && GJxSelection::IsEqual(other) && other.ClosestPoint() == ClosestPoint();
}

void KVxVectorSelection::DrawArrow(HWxDrawTarget& target, const OgmPoint3d& root, const OgmVector3d& direction) const {
  // The scope puts the caller's net matrix back on return, which the callers rely on when they
  // draw the curve itself after the arrow.
  const HWxStateScope state(target, ComponentXform());
  DrawSelectionVectorGlyph(target, root, direction,
                           {.showRotation = m_options.showRotation, .smallRotationHead = true});
}

KVxLineVectorSelection::KVxLineVectorSelection(const Sketch& sketch, const WNxSketchOccGeom& line,
                                               const GJxScenePath& path, Options options, const OgmPoint3d& pickPoint)
    : KVxVectorSelection(sketch, line, path, options, pickPoint) {
  KVxLineVectorSelection::SetTypes();
}

void KVxLineVectorSelection::Draw(GJxGraphicsContext& context, bool) {
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  ShowThrough(target);
  if (auto segment = OgmCast<OgmLineSeg3d>(AllocOgmRep())) {
    // Reversing the segment moves the arrow to the other end as well as turning it. A line from
    // (0, 0) to (4, 0) has its arrow at (4, 0) pointing along +X, or when flipped at (0, 0)
    // pointing along -X.
    if (IsFlipped()) segment->reverseParam();
    DrawArrow(target, segment->endPoint(), segment->span());
  } else {
    // Without a segment, the pick point and the vector from SetVector are used as they stand, with
    // no regard to the flip.
    DrawArrow(target, GetRoot(), Vector());
  }

  const Item item = GetDlItem();
  if (!item) return;
  const auto* const own = item->FindAttribute<GJxLineStylePrimAttr>();
  // The item's own line style is kept when it has one, with a thin solid line as the fallback. The
  // override priority lets it prevail over styles of lower priority.
  const GJxLineStylePrimAttr style(own ? own->GetLineStyle() : ThinLineStyle(HWxLineStyle::kSolid),
                                   GJxPrimitiveAttr::kOverridePriority);
  const GJxPrimAttrScope styled(style, target, context.GetPrimAttrCtx());
  item->DrawInContext(context, context.GetPrimAttrCtx());
}

KVxCircleNormalSelection::KVxCircleNormalSelection(const Sketch& sketch, const WNxSketchOccGeom& circle,
                                                   const GJxScenePath& path, Options options,
                                                   const OgmPoint3d& pickPoint)
    : KVxVectorSelection(sketch, circle, path, options, pickPoint) {
  KVxCircleNormalSelection::SetTypes();
}

void KVxCircleNormalSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  ShowThrough(target);
  // A curve that is not circular gets no arrow but is still drawn below.
  if (const auto circle = OgmCast<OgmCircArc3d>(AllocOgmRep()))
    DrawArrow(target, circle->center(), IsFlipped() ? -circle->normal() : circle->normal());
  OnDraw(context, highlight);
}

// The chain class has no ZPX_SELECTION entry, hence the plain dynamic_cast, which accepts loops
// and areas alike. Links are compared in order, so the same loop listed from another starting
// curve is not equal.
bool KVxCurveChainSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = dynamic_cast<const KVxCurveChainSelection*>(&selection);
  return other && other->m_links == m_links && KVxCurveSelection::IsEqual(selection);
}

// Curves come from their occurrences in part coordinates, to match the link points. A link without
// a shape or a usable stretch is skipped, so it is neither drawn nor added to the length.
void KVxCurveChainSelection::ForEachStretch(const std::function<void(const OgmCurve3d&, OgmInterval)>& visit) const {
  for (const Link& link : m_links) {
    const auto curve = WNxICurve2(link.curve).AllocOgmCurve3d();
    if (!curve) continue;
    if (const auto stretch = KQxSketchSelectionUtil::StretchBetween(*curve, link.start, link.end))
      visit(*curve, *stretch);
  }
}

void KVxCurveChainSelection::OnDraw(GJxGraphicsContext& context, bool) {
  constexpr double kChordPixels = 0.5;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, ComponentXform());
  target.EnableTransparency(false);
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  UseMarkDepth(target);
  // Half a pixel in model units, read once the matrix is set. If a pixel spans 0.2 units, the
  // strip may stray 0.1 from the true curve, so curves look smooth at the current zoom.
  const double chordHeight = target.DeviceToModel(kChordPixels);
  ForEachStretch([&](const OgmCurve3d& curve, OgmInterval stretch) {
    target.DrawLineStrip(curve.getSamplePoints(stretch.lowerBound(), stretch.upperBound(), chordHeight));
  });
}

KVxCurveLoopSelection::KVxCurveLoopSelection(const Sketch& sketch, const WNxSketchOccGeom& picked, Links links,
                                             const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : KVxCurveChainSelection(sketch, picked, std::move(links), path, pickPoint) {
  KVxCurveLoopSelection::SetTypes();
}

// Adds up only the parts in use: a line of length 5 used from 1 to 4 contributes 3, and a full 3
// by 2 rectangle gives 10.
double KVxCurveLoopSelection::MakeValue() const {
  double length = 0;
  ForEachStretch([&](const OgmCurve3d& curve, OgmInterval stretch) {
    length += curve.length(stretch.lowerBound(), stretch.upperBound());
  });
  return length;
}

KVxCurveAreaSelection::KVxCurveAreaSelection(const Sketch& sketch, const WNxSketchOccGeom& picked, Links links,
                                             const ZObRef<WNxLoop>& loop, const GJxScenePath& path,
                                             const OgmPoint3d& pickPoint)
    : KVxCurveChainSelection(sketch, picked, std::move(links), path, pickPoint), m_loop(loop) {
  KVxCurveAreaSelection::SetTypes();
}

double KVxCurveAreaSelection::MakeValue() const {
  // The sheet is a throwaway body, so the scratch partition is made active until return to keep it
  // out of the model's own partition.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  const HBxResultSuspendUserMessages quiet;
  OQxBODY sheet;
  // A missing loop or a failed sheet measures as zero, and the suspended messages keep that
  // failure from reaching the user.
  if (!m_loop || WNxProfileUtil::MakeSheetFromProfileLoop(m_loop, sheet).Failed()) return 0;
  const std::vector<OQxFACE> faces = oqx::get_all_faces(sheet);
  return faces.empty() ? 0 : oqx::entity_area(faces.front());
}
