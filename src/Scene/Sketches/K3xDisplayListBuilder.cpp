/*
 * Builds the display lists that show the constraints of a 3-D sketch as rows of glyphs, and the
 * dots that mark coincidences. The public functions create a list, place it and give it its
 * attributes, while the helpers in the unnamed namespace choose the constraints and add one glyph
 * cell for each. Bars and tooltips belong to one geometry; intersected constraints are first
 * grouped by the point where they meet, and each group then gets a bar there. Which kinds appear
 * in the bars depends on the visibility attribute of the sketch, without which they stay empty.
 */
#include "src/Scene/Sketches/K3xDisplayListBuilder.h"

#include <algorithm>

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"
#include "src/Main/Sketch/KQxConstraintPair.h"
#include "src/Scene/Sketches/KQxDisplayListBuilder.h"

namespace K3xDisplayListBuilder {

namespace {

using Type3 = WNxConstraint3::Type;

constexpr int32_t kNormalGlyph = 0;
constexpr double kGlyphPixels = 32;

OgmMatrix3d Translation(const OgmPoint3d& point) { return OgmMatrix3d::translation(point.asVector()); }

/// Where a dot or a tooltip of the geometry stands: on a point, or in the middle of a line.
std::optional<OgmPoint3d> AnchorOf(const ZObRef<WNxGeometry3>& geometry) {
  // A line that lacks either end point has no middle and gives no anchor, and neither does
  // geometry of other kinds, such as a circle. Callers then leave their list empty.
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) return point->GetPoint();
  const auto line = ZObRef<WNxLine3>::DynamicCast(geometry);
  if (!line || !line->GetStartPoint() || !line->GetEndPoint()) return std::nullopt;
  return MidPoint(line->GetStartPoint()->GetPoint(), line->GetEndPoint()->GetPoint());
}

// Entries may have no constraint, such as the `kOnReference` one of a tooltip; these use sub-kind
// 0.
int32_t SubKindOf(const ZObRef<WNxConstraint3>& constraint) {
  return constraint ? static_cast<int32_t>(constraint->GetConstraintSubType()) : 0;
}

SmartPtr<GJxDLModelProxy> GlyphProxy(const ZObRef<WNxSketch3d>& sketch, const ZObRef<WNxConstraint3>& constraint,
                                     const ZObRef<WNxGeometry3>& geometry, Type3 kind, size_t count) {
  return MakeSmart<KQxGeoConstraint3ModelProxy>(sketch, constraint, geometry, kind, count);
}

void BuildCoincidentTooltip3(GJxDisplayList& list, const ZObRef<WNxGeometry3>& geometry, bool pickable) {
  const auto sketch = geometry->GetSketch3d();
  if (!sketch) return;
  std::vector<KQxConstraint3Pair> entries;
  for (const auto& constraint : sketch->GetRelatedConstraints<WNxConstraint3>(geometry)) {
    // A coincidence is listed only when this geometry is the one chosen to show it, so the tooltip
    // of its other geometry does not repeat it.
    if (KQxUtil::IsShowCoincident(constraint) == geometry) entries.push_back(KQxConstraint3Pair::Of(constraint));
  }
  // A reference point placed by a point constraint shows that constraint in place of a lone coincidence.
  const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry);
  if (point && point->IsReference()) {
    const auto dependencies = WNxFragment::GetImmediateDependencies(point);
    if (!dependencies.empty() && dependencies.front().IsKindOf<WNxPointConstraint>()) {
      // One coincidence is replaced, but two or more are kept and the new entry is added after
      // them: one entry stays one, while two become three.
      if (entries.size() == 1) entries.clear();
      entries.push_back({nullptr, Type3::kOnReference});
    }
  }
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    const auto& [constraint, kind] = entries[i];
    // The row ends at the origin's left: three cells stand at x = -3, -2 and -1. Both operands are
    // converted before the subtraction, because an unsigned `i - count` would wrap around.
    AddGlyphCell(list, OgmMatrix3d::translation({static_cast<double>(i) - static_cast<double>(count), 0, 0}), false,
                 GetConstraint3GlyphImage(GlyphImageIndexMaps::Get(), kind, kNormalGlyph, SubKindOf(constraint)),
                 static_cast<int32_t>(i), pickable ? GlyphProxy(sketch, constraint, geometry, kind, count) : nullptr);
  }
}

constexpr int32_t kCurveDefiningCoincidenceGlyph = 4959;
// Intersected constraints and coincidences are not asked for here, as they have displays of their
// own: the bars of `GenIntersectedConstraintBar`, and the dots with their tooltips.
constexpr KQxConstraintListing kBarListing{
    .intersected = false, .coincidences = false, .patterns = true, .referenceEntry = true};

/// The glyphs of the constraints that the geometry shows, in a row from the list's origin.
void BuildGeoConstraint3Bar(GJxDisplayList& list, const ZObRef<WNxGeometry3>& geometry, bool pickable) {
  const auto sketch = geometry->GetSketch3d();
  auto entries = KQxUtil::GetDisplayConstraints(sketch, geometry, kBarListing);
  // Counted before any filtering, because the test for a lone entry on a reference point below
  // must not depend on which kinds are visible. With two entries of which one kind is hidden, that
  // test still sees two.
  const size_t listed = entries.size();
  const auto visible = WNxSketch3dVisConsAttr::GetVisConsAttr(sketch);
  if (!visible) return;
  const auto& kinds = visible->GetVisConstraintTypeVec();
  // Drops the entries whose kind is not among the visible types of the sketch. An empty type list
  // therefore leaves no glyphs.
  std::erase_if(entries, [&](const KQxConstraint3Pair& entry) {
    return std::ranges::find(kinds, static_cast<int32_t>(entry.kind)) == kinds.end();
  });
  const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry);
  // A reference point that only defines a reference curve shows nothing of its own.
  if (point && point->IsReference() && listed == 1) {
    for (const auto& curve : point->GetAllCurveUses()) {
      if (curve->IsReference() && KQxUtil::IsCurveDefiningPoint(point, curve)) return;
    }
  }
  KQxUtil::FilterOutInvisibleConstraint(entries, geometry);
  // Taken after the last filter, so that the cells have no gaps and each proxy is given the number
  // of glyphs really in the row.
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    const auto& [constraint, kind] = entries[i];
    // On the bar of a point, a coincidence with a curve that the point defines gets a glyph of its
    // own instead of the one for its kind. An entry without a constraint is not tested.
    const bool definingCoincidence =
        point && constraint && KQxUtil::IsCoincidentBetweenCurveAndDefiningPoint(constraint);
    const int32_t image =
        definingCoincidence
            ? FindGlyph3ImageIndex(GlyphImageIndexMaps::Get(), kCurveDefiningCoincidenceGlyph)
            : GetConstraint3GlyphImage(GlyphImageIndexMaps::Get(), kind, kNormalGlyph, SubKindOf(constraint));
    AddGlyphCell(list, OgmMatrix3d::translation({static_cast<double>(i), 0, 0}), false, image, static_cast<int32_t>(i),
                 pickable ? GlyphProxy(sketch, constraint, geometry, kind, count) : nullptr);
  }
}

// Fills the bar of one group. Constraints of hidden kinds are left out, and if none remains the
// bar is left without content or transform.
void BuildIntersectedBar3(GJxDisplayList& bar, const ZObRef<WNxSketch3d>& sketch, const IntersectionGroup3& group) {
  const auto visible = WNxSketch3dVisConsAttr::GetVisConsAttr(sketch);
  if (!visible) return;
  std::vector<ZObRef<WNxConstraint3>> shown;
  for (const auto& constraint : group.constraints) {
    if (std::ranges::find(visible->GetVisConstraintTypeVec(), int32_t{constraint->GetConstraintEnum()}) !=
        visible->GetVisConstraintTypeVec().end()) {
      shown.push_back(constraint);
    }
  }
  if (shown.empty()) return;
  const auto inner = ZObNew<GJxDisplayList>(bar.Segment());
  OgmVector3d offset;
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto& constraint = shown[i];
    // The stored displacements of the shown constraints add up and move the row as a whole: (1, 0,
    // 0) and (0, 2, 0) shift it by (1, 2, 0). Constraints without the attribute, or of a hidden
    // kind, add nothing.
    if (const auto state = constraint->FindAttribute<KQxGeoConstraint3StateAttr>()) offset += state->GetPt().asVector();
    const Type3 kind = constraint->GetConstraintEnum();
    AddGlyphCell(*inner, OgmMatrix3d::translation({static_cast<double>(i), 0, 0}), false,
                 GetConstraint3GlyphImage(GlyphImageIndexMaps::Get(), kind, kNormalGlyph, SubKindOf(constraint)),
                 static_cast<int32_t>(i), GlyphProxy(sketch, constraint, nullptr, kind, shown.size()));
  }
  // Two levels keep the placements apart: the outer list stands at the meeting point and faces the
  // viewer, and the inner one carries the displacement relative to it.
  bar.SetTransform(Translation(group.point));
  inner->SetTransform(OgmMatrix3d::translation(offset));
  bar.Add(inner, 0);
  bar.PushAttribute(MakeSmart<GJxBillboardPrimAttr>(OgmPoint3d(), 1));
}

}  // namespace

// Returns null only for a null argument. Geometry without an anchor still gets a list, added to
// the parent but with no shape in it.
List GenItemCoincidentDot(const List& parent, const ZObRef<WNxGeometry3>& geometry, bool pickable) {
  if (!parent || !geometry) return nullptr;
  const auto dot = ZObNew<GJxDisplayList>(parent->Segment());
  dot->PushAttribute(MakeSmart<GJxBillboardPrimAttr>(OgmPoint3d(), 1));
  if (const auto anchor = AnchorOf(geometry)) {
    dot->SetTransform(Translation(*anchor));
    const auto fill = KQxDisplayListBuilder::AddCoincidentDotShape(*dot);
    if (pickable) {
      if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) {
        fill->BindModelProxy(MakeSmart<K3xPoint3ModelProxy>(point));
      } else {
        // An anchor exists only for points and lines, so what is not a point here is a line and
        // can be bound as a curve.
        fill->BindModelProxy(MakeSmart<K3xCurve3ModelProxy>(ZObRef<WNxCurve3>::DynamicCast(geometry)));
      }
    }
  }
  parent->Add(dot, KQxDisplayListBuilder::ItemIdentifier(parent, *geometry));
  return dot;
}

// The bar is added and returned even when no glyph passed the filters, so a non-null result does
// not mean that something is visible.
List GenItemGeoConstraint(const List& parent, const ZObRef<WNxGeometry3>& geometry, const OgmMatrix3d&, bool pickable,
                          const OgmPoint3d& point, bool) {
  if (!parent || !geometry) return nullptr;
  const auto bar = ZObNew<GJxDisplayList>(parent->Segment());
  EnsureConstraint3MarkerStyle();
  PushGlyph3ListAttributes(*bar, geometry, point);
  if (const auto sketchPoint = ZObRef<WNxPoint3>::DynamicCast(geometry)) {
    // The state of a point moves its bar away from it.
    const auto inner = ZObNew<GJxDisplayList>(parent->Segment());
    inner->SetTransform(Translation(point));
    BuildGeoConstraint3Bar(*inner, geometry, pickable);
    bar->Add(inner, KQxDisplayListBuilder::ItemIdentifier(parent, *sketchPoint));
  } else {
    BuildGeoConstraint3Bar(*bar, geometry, pickable);
  }
  parent->Add(bar, 0);
  return bar;
}

void GenCoincidentDotTooltip(const List& parent, const ZObRef<WNxGeometry3>& geometry, const OgmMatrix3d&,
                             bool pickable, const OgmPoint3d& offset) {
  if (!parent || !geometry) return;
  const auto tip = ZObNew<GJxDisplayList>(parent->Segment());
  EnsureConstraint3MarkerStyle();
  tip->PushAttribute(MakeSmart<GJxMarkerStylePrimAttr>(kConstraint3MarkerStyle, 1));
  tip->PushAttribute(MakeSmart<GJxBillboardPrimAttr>(OgmPoint3d(), 1));
  const auto anchor = AnchorOf(geometry);
  // For a point, the outer list goes to the point and the inner one applies the offset from there.
  // The branch for lines ignores `offset` and puts the glyphs straight into the tip.
  if (anchor && geometry.IsKindOf<WNxPoint3>()) {
    tip->SetTransform(Translation(*anchor));
    const auto inner = ZObNew<GJxDisplayList>(parent->Segment());
    inner->SetTransform(Translation(offset));
    BuildCoincidentTooltip3(*inner, geometry, pickable);
    tip->Add(inner, 0);
  } else if (anchor) {
    tip->SetTransform(Translation(*anchor));
    BuildCoincidentTooltip3(*tip, geometry, pickable);
  }
  tip->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kGlyphPixels, OgmPoint3d(), 1.0, 1));
  parent->Add(tip, 0);
}

bool IntersectionPoint3Less::operator()(const OgmPoint3d& a, const OgmPoint3d& b) const {
  // The comparison is exact because a tolerance would break the strict weak ordering that sorting
  // needs. (1, 2, 9) comes before (1, 3, 0), as z counts only when x and y are equal.
  return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// When the constraint has no meeting point, the groups stay unchanged and the result is false.
bool AddIntersectedConstraint3(IntersectionGroups3& groups, const ZObRef<WNxConstraint3>& constraint) {
  const auto point = KQxUtil::IsIntersectedConstraint(constraint);
  if (!point) return false;
  KQxDisplayListBuilder::JoinNearestGroup(groups, *point, constraint);
  return true;
}

IntersectionGroups3 CollectIntersectedConstraints3(const ZObRef<WNxSketch3d>& sketch) {
  IntersectionGroups3 groups;
  if (!sketch) return groups;
  for (const auto& constraint : sketch->GetConstraints<WNxConstraint3>()) {
    // The result is ignored on purpose: constraints that are switched on but not intersected
    // simply join no group.
    if (KQxShowStateAttr::IsOn<KQxGeoConstraint3StateAttr>(*constraint)) AddIntersectedConstraint3(groups, constraint);
  }
  // Sorting waits until grouping is done, since a constraint joins the first group near enough and
  // reordering in between could change which one that is. Being stable, it keeps groups at equal
  // points in the order they were found.
  std::ranges::stable_sort(groups, IntersectionPoint3Less(), &IntersectionGroup3::point);
  return groups;
}

void GenIntersectedConstraintBar(const List& list, const ZObRef<WNxSketch3d>& sketch) {
  if (!list) return;
  // Emptying the list first lets this be called again without piling up old bars. With a null
  // sketch there are no groups, so the list just ends up empty.
  list->RemoveAll();
  EnsureConstraint3MarkerStyle();
  for (const IntersectionGroup3& group : CollectIntersectedConstraints3(sketch)) {
    const auto bar = ZObNew<GJxDisplayList>(list->Segment());
    // The bar is added before it is filled, so a group whose kinds are all hidden still leaves an
    // empty bar in the list.
    list->Add(bar, 0);
    PushGlyph3ListAttributes(*bar, nullptr, OgmPoint3d());
    BuildIntersectedBar3(*bar, sketch, group);
  }
}

}  // namespace K3xDisplayListBuilder
