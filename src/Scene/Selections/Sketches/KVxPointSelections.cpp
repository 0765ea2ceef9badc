/*
 * Covers selections of single places in a sketch: sketch points, spots along a curve and the
 * middle of a curve. Positions begin in the sketch's own coordinates and are carried outward by
 * GeometryToWorld or by the transform of the picked occurrence, depending on the method. The
 * middle is worked out from the curve on each request, so it follows edits to the curve. Drawing
 * leaves the modeling matrix alone and expects it to be set for the sketch already.
 */
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"

#include "host/Drawing/Styles/WNxObjectStyleAttribute.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Text/WNxString.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"

namespace {

const NZxSelectionGenerator generator{OZxDocument::kPart | OZxDocument::kAssembly | OZxDocument::kDrawing,
                                      {WNxPoint2::kObjectType},
                                      KVxPointSelection::GenerateFromTarget};

}  // namespace

KVxPointSelection::KVxPointSelection(const Sketch& sketch, const WNxSketchOccGeom& point, const GJxScenePath& path,
                                     const OgmPoint3d& pickPoint)
    : KVxSketchGeomSelection(sketch, WNxIPoint2(point), path, pickPoint) {
  KVxPointSelection::SetTypes();
}

SmartPtr<HBxSelection> KVxPointSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KVxPointSelection, WNxPoint2>(target);
}

// Without a sketch point, the closest point stands in. It is passed through 2D and back so that it
// lies in the sketch's plane like a real point would.
OgmPoint3d KVxPointSelection::MakePoint(KQxSpace space) const {
  const OgmPoint3d position = To3d(GetPoint() ? GetPoint()->GetPosition() : To2d(ClosestPoint()));
  return space == KQxSpace::kLocal ? position : GeometryToWorld() * position;
}

std::unique_ptr<OgmEntity3d> KVxPointSelection::AllocOgmRep() const {
  // Goes through the occurrence, so a point inside a block is reported where its instance shows it
  // and not where the definition has it.
  const WNxIPoint2 point(GetSketchGeomOccGeom());
  return point ? std::make_unique<OgmPosition3d>(point.GetPosition3d()) : nullptr;
}

// A point with a style of its own is its own owner. Otherwise the first curve that uses it as
// centre answers for it, and after that the text it anchors. Null is returned if none of these
// apply, so callers must be ready for it.
ZObRef<WNxObject> KVxPointSelection::GetLayerOwner() const {
  const auto point = GetPoint();
  if (!point || WNxObjectStyleAttribute::Find(point)) return point;
  if (const auto curves = point->GetCenterUses(); !curves.empty()) return curves.front();
  const auto anchor = WNxFragment::GetImmediateKindOfSuccessor<WNxTextPointConstraint>(point);
  return anchor ? anchor->GetString() : nullptr;
}

void KVxPointSelection::OnDraw(GJxGraphicsContext& context, bool) {
  const auto point = GetPoint();
  const bool isCenterMark = point && point->IsGeomFlagOn(WNxGeometry2::kCenterPointFlag);
  const Item item = KQxSketchSelectionUtil::PointItem(TopNode(), point, isCenterMark, ClosestPoint());
  if (!item) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  // The visibility is forced on at highlight priority so that the point shows even where lesser
  // attributes would hide it. The scope has to stay open until the item has been drawn.
  const GJxVisibilityPrimAttr visible(true, GJxPrimitiveAttr::kHighlightPriority);
  const GJxPrimAttrScope shown(visible, target, context.GetPrimAttrCtx());
  UseMarkDepth(target);
  item->Draw(context);
}

NZxPathedObject KVxPointOnCurveSelection::OnTarget() const {
  // Without its instances, a curve of a block would come back at the place of the block's definition.
  return GetSketchOccPath().IsEmpty() ? MakeObjectTarget(GetCurve()) : MakeOccurrenceTarget();
}

void KVxPointOnCurveSelection::DrawMarker(GJxGraphicsContext& context, const OgmPoint3d& point,
                                          GJxMarkerStyle::EMarkerStyle style, float scale) const {
  HWxDrawTarget& target = context.GetDrawTarget();
  // Confines the change of depth to this one marker.
  const HWxStateScope state(target);
  UseMarkDepth(target);
  context.UseDefaultMarkerStyles();
  target.DrawMarker2D(point, style, scale);
}

// The result is a mid point selection, which finds its place from the curve alone, so no pick
// point is passed. A target without a usable curve or path gives null.
SmartPtr<HBxSelection> KVxCurvePointSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const WNxICurve2 curve(OccurrenceOf(target));
  const GJxScenePath path = curve ? SketchPathOf(target, curve.GetPlanarSketch()) : GJxScenePath();
  return path.IsEmpty() ? nullptr : MakeSmart<KVxMidPointSelection>(curve.GetPlanarSketch(), curve, path);
}

// The closest point is in the coordinates of the curve's sketch or block, and the occurrence's
// transform brings it to where the curve shows. Without a curve it is returned unchanged.
OgmPoint3d KVxCurvePointSelection::GetPoint() const {
  if (!GetCurve()) return ClosestPoint();
  return WNxSketchOccGeom(GetSketchOccPath(), GetCurve()).GetTransform() * ClosestPoint();
}

// Measured on the untransformed curve, because the closest point is in those same coordinates.
// Zero is also the answer when there is no curve, so a caller that must tell the cases apart has
// to ask for the curve first, as IsSnapPoint does.
double KVxCurvePointSelection::GetLocalParam() const {
  const auto curve = GetCurve() ? GetCurve()->AllocOgmCurve2d() : nullptr;
  return curve ? KQxSketchSelectionUtil::SnappedFraction(curve->curve3d(), ClosestPoint()) : 0;
}

bool KVxCurvePointSelection::IsSnapPoint() const {
  // An unbounded curve has no ends to take a fraction between, so it is ruled out before the
  // parameter is computed.
  return GetCurve() && GetCurve()->IsBounded() && KQxSketchSelectionUtil::IsSnapFraction(GetLocalParam());
}

bool KVxCurvePointSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SelectionCast<KVxCurvePointSelection>(&selection);
  return other && other->ClosestPoint() == ClosestPoint() && other->GetCurve() == GetCurve();
}

std::unique_ptr<OgmEntity3d> KVxCurvePointSelection::AllocOgmRep() const {
  return GetCurve() ? std::make_unique<OgmPosition3d>(GetPoint()) : nullptr;
}

KVxMidPointSelection::KVxMidPointSelection(const Sketch& sketch, const WNxSketchOccGeom& curve,
                                           const GJxScenePath& path, const OgmPoint3d& pickPoint)
    : KVxPointOnCurveSelection(sketch, curve, path, pickPoint) {
  KVxMidPointSelection::SetTypes();
}

// Empty both when there is no curve and when the curve has no middle to offer. The point is in
// sketch coordinates.
std::optional<OgmPoint3d> KVxMidPointSelection::Middle() const {
  const auto curve = GetCurve() ? GetCurve()->AllocOgmCurve2d() : nullptr;
  return curve ? KQxSketchSelectionUtil::MiddleOf(curve->curve3d()) : std::nullopt;
}

// A missing middle turns into a default point here, whereas AllocOgmRep returns null for it. Use
// the latter where the difference matters.
OgmPoint3d KVxMidPointSelection::MakePoint(KQxSpace space) const {
  const OgmPoint3d middle = Middle().value_or(OgmPoint3d());
  return space == KQxSpace::kLocal ? middle : GeometryToWorld() * middle;
}

std::unique_ptr<OgmEntity3d> KVxMidPointSelection::AllocOgmRep() const {
  const WNxSketchOccGeom curve = GetSketchGeomOccGeom();
  const auto middle = Middle();
  return curve && middle ? std::make_unique<OgmPosition3d>(curve.GetTransform() * *middle) : nullptr;
}

void KVxMidPointSelection::OnDraw(GJxGraphicsContext& context, bool) {
  const auto scale = static_cast<float>(GJxDisplayPreferences::GetDisplayPreferences().GetAppOptionScreenSpaceScale());
  // The marker is given in sketch coordinates, and is left out if the curve has no middle.
  if (const auto middle = Middle()) DrawMarker(context, *middle, GJxMarkerStyle::kRingedDot, scale);
}
