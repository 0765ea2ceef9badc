// The rows of constraint glyphs of planar sketches: the bar beside a geometry, the coincident dot and its tooltip, and
// the bars of the constraints that stand where their curves meet.

#include <algorithm>
#include <numbers>

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/GJxConstraintBarDL.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"
#include "src/Main/Sketch/KQxSketchOperands.h"
#include "src/Scene/Sketches/KQxDisplayListBuilder.h"

namespace KQxDisplayListBuilder {

namespace {

using Type2 = WNxConstraint2::Type;

/// What a bar lists of its geometry: the patterns and the reference entry, but neither what stands where curves meet
/// nor the coincidences, which have places of their own.
constexpr KQxConstraintListing kBarListing{.intersected = false, .coincidences = false, .patterns = true,
                                           .referenceEntry = true};
// The bar, the tooltip and the previews all pass this same value to GetConstraintGlyphImage, so a
// change here reaches each of them.
constexpr int32_t kNormalGlyph = 0;
constexpr int32_t kDotDepthPriority = 4;
constexpr int32_t kBracketDepthPriority = 6;
constexpr double kDotPixels = 8.0;
/// Sorts after every angle.
constexpr double kNoCurveKey = 10.0;
// A step in the curve's parameter, not a length, so how far off the sampled point lies depends on
// the curve.
constexpr double kKeyStep = 0.1;
// The middle of the unit cell that a glyph fills before it is moved. Turning about this point
// keeps the glyph in its place in the row, while a turn about the cell's corner would swing it
// out.
constexpr OgmPoint3d kCellMiddle{0.5, 0.5, 0};
const OgmVector3d kZAxis{0, 0, 1};

OgmMatrix3d Translation(double x, double y) { return OgmMatrix3d::translation({x, y, 0}); }

const GlyphImageIndexMaps& Maps() { return GlyphImageIndexMaps::Get(); }

SmartPtr<GJxDLModelProxy> GlyphProxy(const ZObRef<WNxPlanarSketch>& sketch, const ZObRef<WNxConstraint2>& constraint,
                                     const ZObRef<WNxGeometry2>& geometry, Type2 kind, size_t count) {
  // `count` is the length of the whole row, not the index of this glyph. The bars of meeting
  // curves pass a null geometry.
  return MakeSmart<KQxGeoConstraintModelProxy>(sketch, constraint, geometry, kind, count);
}

/// Eight bracket lines around the unit cell moved by `offset`, in the relax-mode border colour.
void AddBrackets(GJxDisplayList& list, const OgmVector3d& offset, int32_t id) {
  const auto points = KQxConstraintBarUtil::GetHighlightBorderPoints();
  const HWxColor color = KQxConstraintBarUtil::GetRelaxModeBorderColor();
  // The points come in pairs, start and then end: 0 and 1 make the first line, 2 and 3 the second.
  // Testing i + 1 leaves out an unpaired last point and also holds for an empty array, where
  // size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < points.size(); i += 2) {
    const auto line = ZObNew<GJxDisplayListLine>(list.Segment(), points[i] + offset, points[i + 1] + offset);
    line->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(color, 1));
    line->PushAttribute(MakeSmart<GJxDepthPriorityPrimAttr>(kBracketDepthPriority, 1));
    list.Add(line, id);
  }
}

/// A reference point that is an end of a reference curve and shows nothing but its reference entry.
bool IsBareReferenceEnd(const ZObRef<WNxGeometry2>& geometry, size_t entries) {
  // The listing asks for the reference entry, so the single entry of a reference geometry is taken
  // to be that one. A second entry means that there is something else to show.
  if (entries != 1 || !geometry->IsReference()) return false;
  const WNxIPoint2 point(geometry);
  if (!point) return false;
  return std::ranges::any_of(point.GetAllCurveUses(), [&](const WNxSketchOccGeom& use) {
    const WNxICurve2 curve(use);
    return curve && curve.Get()->IsReference() &&
           (curve.Get()->GetStartPoint() == geometry || curve.Get()->GetEndPoint() == geometry);
  });
}

// The transform carries the bar to the geometry's place plus the offset stored in its state
// attribute, and the cells are laid out in the bar's own axes. It is set before the early returns,
// so a bar left without cells still has its place. A manually shown bar is neither turned nor
// centred: its first cell starts at the bar's origin.
void BuildGeoConstraintBar(GJxDisplayList& bar, const ZObRef<WNxGeometry2>& geometry, bool pickable, bool manualShow) {
  const auto state = geometry->FindAttribute<KQxGeoConstraintStateAttr>();
  const WNxGeomUtil::BarPlacement placement = WNxGeomUtil::GetBarPosAndAngle(geometry);
  const OgmPoint2d position = placement.position + (state ? state->GetVector() : OgmVector2d());
  OgmMatrix3d transform = Translation(position.x, position.y);
  // The right-hand factor acts first: the cells turn about the bar's origin and then move to the
  // position. Swapped, the position itself would swing about the sketch's origin.
  if (!manualShow) transform = transform * OgmMatrix3d::rotation(placement.angle, kZAxis);
  bar.SetTransform(transform);

  const auto sketch = geometry->GetPlanarSketch();
  auto entries = KQxUtil::GetDisplayConstraints(sketch, geometry, kBarListing);
  // Tested on the full listing, before the invisible constraints are filtered out, so a reference
  // end whose other constraints are merely hidden does not count as bare.
  if (IsBareReferenceEnd(geometry, entries.size())) return;
  KQxUtil::FilterOutInvisibleConstraint(entries, geometry);
  const size_t count = entries.size();
  if (count == 0) return;

  // Centres the row on the bar's origin and puts the middles of the glyphs at y =
  // -placement.distance. With three entries and a distance of 2 the origin is (1.5, 2.5), so the
  // cells start at x -1.5, -0.5 and 0.5 and at y -2.5, with their middles at y -2.
  const double originX = manualShow ? 0 : count * 0.5;
  const double originY = manualShow ? 0 : placement.distance + 0.5;
  for (size_t i = 0; i < count; ++i) {
    OgmMatrix3d cell = Translation(static_cast<double>(i) - originX, -originY);
    // The bar turns with its geometry, and each cell turns back, so that every glyph stays upright in the sketch.
    if (!manualShow) cell = cell * OgmMatrix3d::rotation(-placement.angle, kZAxis, kCellMiddle);
    const auto& [constraint, kind] = entries[i];
    // The id is the index in the filtered row, so it shifts when an entry before it is hidden.
    AddGlyphCell(bar, cell, !manualShow, GetConstraintGlyphImage(Maps(), kind, kNormalGlyph), static_cast<int32_t>(i),
                 pickable ? GlyphProxy(sketch, constraint, geometry, kind, count) : nullptr);
  }
}

}  // namespace

// The bar joins the parent even when it has no cells, so UpdateItemGeoConstraint can fill it
// later. A null result means that the parent or the geometry was missing.
List GenItemGeoConstraint(const List& parent, const ZObRef<WNxGeometry2>& geometry, const OgmMatrix3d&, bool pickable,
                          const OgmPoint2d&, bool, bool manualShow) {
  if (!parent || !geometry) return nullptr;
  const auto bar = ZObNew<GJxDisplayList>(parent->Segment());
  EnsureConstraintMarkerStyle();
  PushGlyphListAttributes(*bar);
  BuildGeoConstraintBar(*bar, geometry, pickable, manualShow);
  parent->Add(bar, 0);
  return bar;
}

// Previews those of the geometry's entries that are in `constraints`. Neither the stored offset
// nor the visibility filter applies here, and the cells carry no proxy. The list is added even
// when no entry matches, but an empty set gives nullptr.
List GenItemGeoConstraint(const List& parent, const ZObRef<WNxGeometry2>& geometry, const ConstraintSet& constraints) {
  if (!parent || !geometry || constraints.empty()) return nullptr;
  const auto bar = ZObNew<GJxDisplayList>(parent->Segment());
  EnsureConstraintMarkerStyle();
  PushGlyphListAttributesPreview(*bar);
  const WNxGeomUtil::BarPlacement placement = WNxGeomUtil::GetBarPosAndAngle(geometry);
  // The preview stands on the other side of the geometry than the bar itself.
  const double distance = -placement.distance;
  bar->SetTransform(Translation(placement.position.x, placement.position.y) *
                    OgmMatrix3d::rotation(placement.angle, kZAxis));
  const auto sketch = geometry->GetPlanarSketch();
  const auto entries = KQxUtil::GetDisplayConstraints(sketch, geometry, kBarListing);
  // A placement distance of 2 gives an origin y of -1.5 here, so the middles of the glyphs lie at
  // y 2, where the bar has them at -2.
  const OgmVector3d origin(entries.size() * 0.5, distance + 0.5, 0);
  double x = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& [constraint, kind] = entries[i];
    if (!constraints.contains(constraint)) continue;
    const OgmMatrix3d cell =
        Translation(x - origin.x, -origin.y) * OgmMatrix3d::rotation(-placement.angle, kZAxis, kCellMiddle);
    // Glyph and brackets share the entry's index in the full listing as their id, so the ids have
    // gaps where entries were skipped.
    AddGlyphCell(*bar, cell, true, GetConstraintGlyphImage(Maps(), kind, kNormalGlyph), static_cast<int32_t>(i),
                 nullptr);
    AddBrackets(*bar, OgmVector3d(x, 0, 0) - origin, static_cast<int32_t>(i));
    x += 1;
  }
  parent->Add(bar, 0);
  return bar;
}

// Rebuilds the bar inside the same list object, so references to it stay valid. Items and
// attributes are both cleared first, because the build pushes the attributes anew. Without a
// geometry or a state attribute the bar stays empty. The rebuilt bar is pickable whatever
// GenItemGeoConstraint was told.
void UpdateItemGeoConstraint(const Item& item, const ZObRef<WNxGeometry2>& geometry) {
  const auto bar = ZObRef<GJxDisplayList>::DynamicCast(item);
  if (!bar) return;
  bar->RemoveAll();
  bar->SetAttributes(nullptr);
  const auto state = geometry ? geometry->FindAttribute<KQxGeoConstraintStateAttr>() : nullptr;
  if (!state) return;
  PushGlyphListAttributes(*bar);
  BuildGeoConstraintBar(*bar, geometry, true, state->IsManualShow());
}

// Coincident dots and their tooltips.

namespace {

/// A unit square about the point with its corners cut by 0.1.
const std::vector<OgmPoint3d> kOctagon = {{0.4, -0.5, 0},  {0.5, -0.4, 0}, {0.5, 0.4, 0},   {0.4, 0.5, 0},
                                          {-0.4, 0.5, 0}, {-0.5, 0.4, 0}, {-0.5, -0.4, 0}, {-0.4, -0.5, 0}};

// Fill and border both hang on this test, so they change colour together. The mode must be on and
// the lowest bit of the constraint types set: with types 6, binary 110, the dot keeps its usual
// colours.
bool IsRelaxing() {
  const ZPxSketchPreferences& preferences = ZPxSketchPreferences::Get();
  return preferences.GetRelaxMode() && (preferences.GetRelaxConstraintTyles() & 1);
}

HWxColor CoincidentDotFillColor() {
  // Channels run from 0 to 1, so 204 of 255 becomes 0.8. The f suffix keeps the division out of
  // integers, where it would give 0.
  return IsRelaxing() ? HWxColor{71 / 255.f, 185 / 255.f, 17 / 255.f, 1} : HWxColor{1, 204 / 255.f, 0, 1};
}

HWxColor CoincidentDotBorderColor() {
  return IsRelaxing() ? HWxColor{53 / 255.f, 136 / 255.f, 13 / 255.f, 1} : HWxColor{85 / 255.f, 85 / 255.f, 85 / 255.f, 1};
}

// The shape is drawn about the list's origin and the transform puts it on the point. Only the fill
// gets the proxy, not the border. A geometry that is no point leaves the list empty.
void BuildCoincidentDot(GJxDisplayList& dot, const ZObRef<WNxGeometry2>& geometry, bool pickable) {
  const WNxIPoint2 point(geometry);
  if (!point) return;
  const OgmPoint2d position = point.GetPosition();
  dot.PushAttribute(MakeSmart<GJxDepthPriorityPrimAttr>(kDotDepthPriority, 1));
  dot.SetTransform(Translation(position.x, position.y));
  const auto fill = AddCoincidentDotShape(dot);
  if (pickable) fill->BindModelProxy(MakeSmart<KQxPoint2ModelProxy>(geometry));
}

/// Whether the curve leaves the point in no direction that would order it: a handle only steers its spline.
bool HasNoDirection(const WNxICurve2& curve) {
  return curve.Get().IsKindOf<WNxHandle2>() || curve.Get().IsKindOf<WNxArcHandle2>();
}

// Lists the coincidences that IsShowCoincident accepts, ordered by the angle at which their curves
// leave the point, so that the row follows the curves around it. Each key is stored beside its
// pair and thus computed once, not at every comparison.
void BuildCoincidentTooltip(GJxDisplayList& tooltip, const ZObRef<WNxGeometry2>& geometry, bool pickable) {
  const WNxIPoint2 point(geometry);
  if (!point) return;
  const OgmPoint2d position = point.GetPosition();
  tooltip.SetTransform(Translation(position.x, position.y));
  const auto sketch = geometry->GetPlanarSketch();
  if (!sketch) return;
  std::vector<std::pair<double, KQxConstraintPair>> entries;
  for (const auto& constraint : sketch->GetRelatedConstraints<WNxConstraint2>(geometry)) {
    if (KQxUtil::IsShowCoincident(constraint)) {
      entries.emplace_back(CoincidenceSortKey(constraint), KQxConstraintPair::Of(constraint));
    }
  }
  // The sort is stable because the constraints without a direction share one key and should stay
  // in the order in which the sketch lists them.
  std::ranges::stable_sort(entries, {}, &std::pair<double, KQxConstraintPair>::first);
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    const auto& [constraint, kind] = entries[i].second;
    // The tooltip names every coincidence alike, even one that ties a point to the curve that it depends on.
    const Type2 shown = kind == Type2::kDependent ? Type2::kCoincident : kind;
    // The row ends at the point: three cells start at x -3, -2 and -1. Both terms become doubles
    // before the subtraction, as an unsigned 0 - 3 would wrap around. The proxy keeps the real
    // kind; only the image uses `shown`.
    AddGlyphCell(tooltip, Translation(static_cast<double>(i) - static_cast<double>(count), 0), true,
                 GetConstraintGlyphImage(Maps(), shown, kNormalGlyph), static_cast<int32_t>(i),
                 pickable ? GlyphProxy(sketch, constraint, geometry, kind, count) : nullptr);
  }
}

}  // namespace

// Returns the fill, so that the caller can bind a proxy to it. Placing the dot is left to the
// caller, through the list's transform.
ZObRef<GJxDisplayListMesh> AddCoincidentDotShape(GJxDisplayList& dot) {
  const auto fill = ZObNew<GJxDisplayListMesh>(
      dot.Segment(), GJxDisplayListMesh::Data{.points = kOctagon, .style = GJxDisplayListMesh::kTriangleFan});
  fill->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(CoincidentDotFillColor(), 1));
  dot.Add(fill, 0);
  std::vector<OgmPoint3d> outline = kOctagon;
  // The first corner is repeated to close the border: nine points make eight sides.
  outline.push_back(kOctagon.front());
  const auto border = ZObNew<GJxDisplayListPolyLine>(dot.Segment(), std::move(outline));
  border->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(CoincidentDotBorderColor(), 1));
  dot.Add(border, 0);
  // Set on the list rather than on the items, so that fill and border are sized together.
  dot.PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kDotPixels, OgmPoint3d(), 1.0, 1));
  return fill;
}

Item GenItemCoincidentDot(const List& parent, const ZObRef<WNxGeometry2>& point, bool pickable) {
  if (!parent || !point) return nullptr;
  const auto dot = ZObNew<GJxDisplayList>(parent->Segment());
  const auto state = point->FindAttribute<KQxShowCoincidentDotAttr>();
  if (state && state->IsBillboard()) dot->PushAttribute(MakeSmart<GJxBillboardPrimAttr>(OgmPoint3d(), 1));
  BuildCoincidentDot(*dot, point, pickable);
  parent->Add(dot, 0);
  return dot;
}

void UpdateItemCoincidentDot(const Item& item, const ZObRef<WNxGeometry2>& point, bool pickable) {
  const auto dot = ZObRef<GJxDisplayList>::DynamicCast(item);
  if (!dot || !point) return;
  dot->RemoveAll();
  dot->SetAttributes(nullptr);
  BuildCoincidentDot(*dot, point, pickable);
}

// The tooltip is filled before it joins the parent, and joins it even if there is no coincidence
// to list.
void GenCoincidentDotTooltip(const List& parent, const ZObRef<WNxGeometry2>& point, const OgmMatrix3d&, bool pickable,
                             const OgmPoint2d&, bool) {
  if (!parent || !point) return;
  const auto tooltip = ZObNew<GJxDisplayList>(parent->Segment());
  EnsureConstraintMarkerStyle();
  PushGlyphListAttributes(*tooltip);
  BuildCoincidentTooltip(*tooltip, point, pickable);
  parent->Add(tooltip, 0);
}

// Samples the curve a little way from the point and takes the angle of the line between them, so
// the result is approximate on a bent curve. Every case without such an angle gives kNoCurveKey: a
// missing constraint, operands that are not a point and a curve, a handle, or no curve to
// evaluate.
double CoincidenceSortKey(const ZObRef<WNxConstraint2>& constraint) {
  if (!constraint) return kNoCurveKey;
  const KQxPointAndCurve operands(*constraint);
  if (!operands.point || !operands.curve || HasNoDirection(operands.curve)) return kNoCurveKey;
  const std::unique_ptr<OgmCurve2d> curve = operands.curve.AllocOgmCurve2d();
  if (!curve) return kNoCurveKey;
  const OgmPoint2d position = operands.point.GetPosition();
  const double at = curve->paramOf(position);
  // Steps towards the middle of the range: a point at 0 looks at 0.1, one at 1 looks back at 0.9
  // and one at 0.5 at 0.4. Going forward from 1 would leave a curve that ends there.
  const double beside = at < 0.5 ? at + kKeyStep : at - kKeyStep;
  return (curve->evalPoint(beside) - position).angle();
}

// Constraints shown where their curves meet.

bool IntersectionPointLess::operator()(const OgmPoint2d& a, const OgmPoint2d& b) const {
  // Orders by x and then by y, so (1, 5) comes after (1, 2) and before (2, 0). The comparison is
  // exact, without a tolerance.
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// When the constraint has no meeting point to stand at, the result is false and the groups stay as
// they are.
bool AddIntersectedConstraint(IntersectionGroups& groups, const ZObRef<WNxConstraint2>& constraint) {
  const auto point = KQxUtil::IsIntersectedConstraint(constraint);
  if (!point) return false;
  JoinNearestGroup(groups, *point, constraint);
  return true;
}

namespace {

void SortByPoint(IntersectionGroups& groups) {
  std::ranges::stable_sort(groups, IntersectionPointLess(), &IntersectionGroup::point);
}

// The bar stands at the group's point moved by the sum of the stored offsets: (1, 0) and (0, 2)
// shift it by (1, 2). The sum is known only after the loop, so the transform comes last. One
// manually shown constraint makes the whole bar a billboard.
void BuildIntersectedBar(GJxDisplayList& bar, const ZObRef<WNxPlanarSketch>& sketch, const IntersectionGroup& group) {
  const size_t count = group.constraints.size();
  OgmVector2d offset;
  bool manual = false;
  size_t i = 0;
  for (const auto& constraint : group.constraints) {
    if (const auto state = constraint->FindAttribute<KQxGeoConstraintStateAttr>()) {
      offset += state->GetVector();
      manual = manual || state->IsManualShow();
    }
    const Type2 kind = constraint->GetConstraintEnum();
    AddGlyphCell(bar, Translation(static_cast<double>(i), 0), true, GetConstraintGlyphImage(Maps(), kind, kNormalGlyph),
                 static_cast<int32_t>(i), GlyphProxy(sketch, constraint, nullptr, kind, count));
    ++i;
  }
  bar.SetTransform(Translation(group.point.x + offset.x, group.point.y + offset.y));
  if (manual) bar.PushAttribute(MakeSmart<GJxBillboardPrimAttr>(OgmPoint3d(), 1));
}

}  // namespace

// Takes only constraints whose show state is on, whereas the preview takes whatever set it is
// given. Sorting waits until every constraint has joined its group.
IntersectionGroups CollectIntersectedConstraints(const ZObRef<WNxPlanarSketch>& sketch) {
  IntersectionGroups groups;
  if (!sketch) return groups;
  for (const auto& constraint : sketch->GetConstraints<WNxConstraint2>()) {
    if (KQxShowStateAttr::IsOn<KQxGeoConstraintStateAttr>(*constraint)) AddIntersectedConstraint(groups, constraint);
  }
  SortByPoint(groups);
  return groups;
}

void GenIntersectedConstraintBar(List list, const ZObRef<WNxPlanarSketch>& sketch) {
  const auto node = sketch ? GJxSceneTagMap::Get().GetScene<KVxSketchNode>(sketch) : nullptr;
  if (!node) return;
  EnsureConstraintMarkerStyle();
  const IntersectionGroups groups = CollectIntersectedConstraints(sketch);
  // The node's list is fetched only when there is something to put in it. A list that was passed
  // in is emptied below even if no group is left, which clears out bars that no longer apply.
  if (!list && !groups.empty()) list = GJxConstraintBarDL::GetDLNode(*node, true)->GetDisplayList();
  if (!list) return;
  list->RemoveAll();
  for (const IntersectionGroup& group : groups) {
    const auto bar = ZObNew<GJxDisplayList>(list->Segment());
    list->Add(bar, 0);
    PushGlyphListAttributes(*bar);
    BuildIntersectedBar(*bar, sketch, group);
  }
}

// Unlike the overload for a sketch, this one adds to the list without clearing it, ignores stored
// offsets and gives its glyphs no proxy.
void GenIntersectedConstraintBar(const List& list, const ConstraintSet& constraints) {
  if (!list || constraints.empty()) return;
  EnsureConstraintMarkerStyle();
  IntersectionGroups groups;
  for (const auto& constraint : constraints) AddIntersectedConstraint(groups, constraint);
  SortByPoint(groups);
  for (const IntersectionGroup& group : groups) {
    const auto bar = ZObNew<GJxDisplayList>(list->Segment());
    list->Add(bar, 0);
    PushGlyphListAttributesPreview(*bar);
    int32_t i = 0;
    for (const auto& constraint : group.constraints) {
      AddGlyphCell(*bar, Translation(i, 0), true,
                   GetConstraintGlyphImage(Maps(), constraint->GetConstraintEnum(), kNormalGlyph), i, nullptr);
      // Each glyph is framed where it stands, as in the preview of a geometry's bar.
      AddBrackets(*bar, OgmVector3d(i, 0, 0), i);
      ++i;
    }
    bar->SetTransform(Translation(group.point.x, group.point.y));
  }
}

}  // namespace KQxDisplayListBuilder
