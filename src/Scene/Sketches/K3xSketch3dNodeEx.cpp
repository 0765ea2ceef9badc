// Draws 3-D sketches: an item for each geometry, coloured by how far the solver has fixed it, and a sub-list that
// receives the dimensions.

#include "src/Scene/Sketches/K3xSketch3dNodeEx.h"

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/GJxConstraintBarDL.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/KQxUtil.h"
#include "src/Scene/Dimensions/KQxDimensionItems.h"
#include "src/Scene/Sketches/K3xDisplayListBuilder.h"
#include "src/Scene/Sketches/KQxDisplayListBuilder.h"

namespace {

constexpr uint32_t kControlPolygonFlag = 0x20;
constexpr uint32_t kDerivedFlag = 0x40;
constexpr uint32_t kSickDerivedFlags = 0x200 | 0x400;
constexpr uint32_t kShowDimensionsFlag = 0x800000;
constexpr uint32_t kShowAllDimensionsFlag = 0x1000000;

using Attr = SmartPtr<GJxPrimitiveAttr>;

Attr Colour(int32_t item) {
  return MakeSmart<GJxColorSchemeColorMaterialPrimAttr>(static_cast<ZPxColorScheme::EColorItem>(item), 1);
}

Attr LineStyle(HWxLineStyle::EPattern pattern, ZPxColorScheme::ELineItem item) {
  return MakeSmart<GJxColorSchemeLineStylePrimAttr>(
      HWxLineStyle(pattern, GJxColorSchemeLineStylePrimAttr::GetItemValue(item)), item, 1);
}

/// What many items of one build share, made once.
struct SharedAttributes {
  // Preferences and the sketch's graphics attribute are read once for each build, so a later
  // change of either shows only after the display list is built again.
  explicit SharedAttributes(const WNxSketch3d& sketch) {
    const auto construction =
        static_cast<HWxLineStyle::EPattern>(GJxDisplayPreferences::GetDisplayPreferences().GetConstructionLineFont());
    solid1 = LineStyle(HWxLineStyle::kSolid, ZPxColorScheme::kThinLine);
    solid2 = LineStyle(HWxLineStyle::kSolid, ZPxColorScheme::kThickLine);
    construction1 = LineStyle(construction, ZPxColorScheme::kThinLine);
    construction2 = LineStyle(construction, ZPxColorScheme::kThickLine);
    const auto graphics = sketch.FindAttribute<WNxGeom2GraphicsAttr>();
    // The sketch's own colour replaces all four sketch colours, but only while the sketch is not
    // active; an active one keeps the colours that tell the solver's verdicts apart. Construction
    // geometry of status 0, 1, 2 or 4 takes scheme colours that this choice does not touch.
    if (graphics && graphics->IsColorOn() && !sketch.IsActive()) {
      const HWxColor colour = graphics->GetColor();
      sketchA = sketchB = sketchC = sketchD = MakeSmart<GJxColorMaterialPrimAttr>(colour, 1);
    } else {
      sketchA = Colour(17);
      sketchB = Colour(16);
      sketchC = Colour(18);
      sketchD = Colour(44);
    }
  }

  Attr hidden = MakeSmart<GJxVisibilityPrimAttr>(false, 1);
  Attr solid1, solid2, construction1, construction2;
  Attr depth4 = MakeSmart<GJxDepthPriorityPrimAttr>(4, 1);
  Attr depth5 = MakeSmart<GJxDepthPriorityPrimAttr>(5, 1);
  Attr colour4 = Colour(4), colour7 = Colour(7), colour19 = Colour(19), colour20 = Colour(20), colour22 = Colour(22);
  Attr sketchA, sketchB, sketchC, sketchD;
};

/// The colour of the solver's verdict on a geometry, or null for a verdict it does not know.
Attr StatusColour(const SharedAttributes& shared, const WNxSketch3d& sketch, const WNxGeometry3& geometry) {
  const bool construction = geometry.IsGeomFlagOn(WNxGeometry3::kConstruction3Flag);
  // Construction geometry differs only for some verdicts. With status 1, an ordinary line gets
  // sketchB and a construction line colour19, or colour4 if its enum is 27; with status 3 or 5 the
  // construction flag makes no difference.
  switch (static_cast<int32_t>(sketch.GetGeometryStatus(ZObRef<WNxGeometry>(&geometry)))) {
    case 0:
    case 4:
      return construction ? shared.colour20 : shared.sketchA;
    case 1:
      if (!construction) return shared.sketchB;
      return static_cast<int32_t>(geometry.GetGeometryEnum()) == 27 ? shared.colour4 : shared.colour19;
    case 2:
      return construction ? shared.colour20 : shared.sketchC;
    case 3:
      return shared.sketchC;
    case 5:
      return shared.sketchB;
    default:
      // The caller then pushes no status colour, and the item falls back on sketchA, which
      // BuildDisplayList pushes on the whole list.
      return nullptr;
  }
}

// Makes the item of one geometry and reports through `hidden` whether it must stay invisible.
// `hidden` must be false on entry, since some paths never write it. A hidden point still gets its
// item, so it is entered in the node's map like the others.
ZObRef<GJxDisplayListItem> ItemOf(const ZObRef<GJxDisplayList>& list, const ZObRef<WNxGeometry3>& geometry,
                                  const SharedAttributes& shared, bool& hidden) {
  const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry);
  // Centre points leave before the tests below, so they are never hidden here. They take the thin
  // solid line because the list's default is the thick one.
  if (point && point->IsGeomFlagOn(WNxGeometry3::kCenterPoint3Flag)) {
    const auto item = K3xDisplayListBuilder::GenItemCenterPoint(list, point, true);
    if (item) item->PushAttribute(shared.solid1);
    return item;
  }
  if (!point) return K3xDisplayListBuilder::GenItem(list, geometry, true);
  const auto item = K3xDisplayListBuilder::GenItemPoint(list, point, true);
  if (!item) return nullptr;
  // A point that a bend drives, or one inside a curve that it only constrains, is not shown.
  if (!point->IsBendCorner() && !point->IsGeomFlagOn(kDerivedFlag)) {
    hidden = WNxFragment::GetImmediateTypePredecessor<WNxBendConstraint>(point).IsLoaded();
  } else if (point->IsGeomFlagOn(kDerivedFlag) && !point->IsBendCorner() && point->IsGeomFlagOn(0x800)) {
    // One curve is enough: a point that ends two lines but is neither the start nor the end of a
    // third curve that uses it is hidden.
    for (const auto& curve : point->GetCurveUses()) {
      if (curve->GetStartPoint() != point && curve->GetEndPoint() != point) hidden = true;
    }
  }
  if (hidden) {
    item->PushAttribute(shared.hidden);
  } else if (point->IsGeomFlagOn(kControlPolygonFlag)) {
    // The cast holds because GenItemPoint makes a GJxDisplayListPoint and returns it as a plain
    // item; a change of type there must be followed here. The scale of 1 replaces the 4 that the
    // builder set.
    auto& marker = static_cast<GJxDisplayListPoint&>(*item);
    marker.SetScaleFactor(1.0f);
    marker.SetMarkerSymbol(1);
    marker.SetMarkerColorable(true);
  }
  return item;
}

/// A member of a control polygon that is neither shown nor forced to be shows nothing, not even its glyph.
bool InHiddenControlPolygon(const ZObRef<WNxGeometry3>& geometry) {
  // Geometry that carries the flag but has no polygon to be found is not treated as hidden.
  if (!geometry->IsGeomFlagOn(kControlPolygonFlag)) return false;
  const auto polygon = WNxGeomUtil::GetControlPolygon3(geometry);
  return polygon && !polygon->IsVisible() && !KQxUtil::ForceControlPolygon3Visible(polygon);
}

/// The dot of a coincidence, once for each point or line that shows one. A constraint that was just made shows its
/// dot as the preference says, gives its geometry the state that keeps it so, and is no longer new.
void AddCoincidentDot(K3xSketch3dNode& node, const ZObRef<GJxDisplayList>& list,
                      const ZObRef<WNxConstraint3>& constraint) {
  const auto geometry = KQxUtil::IsShowCoincident(constraint);
  if (!geometry || !(geometry.IsKindOf<WNxPoint3>() || geometry.IsKindOf<WNxLine3>())) return;
  // Several constraints can lead to the same geometry. The map entry made at the end of this
  // function stops every later one, so the map has to be cleared with the list before each build.
  if (node.LookUpCoincidentDot(geometry)) return;
  const auto state = geometry->FindAttribute<KQxShowCoincidentDotAttr>();
  bool show = state && state->IsVisible();
  // For a new constraint the preference overrules a state that the geometry already has.
  // BuildDisplayList clears the flag right after this call, so the next build goes by the state
  // alone.
  if (constraint->IsFlagOn(WNxConstraint3::kNewFlag)) {
    show = GJxDisplayPreferences::GetDisplayPreferences().GetCoincidentDotVis();
    if (!state) ZObNew<KQxShowCoincidentDotAttr>(geometry->Segment(), geometry);
  }
  if (!show) return;
  if (const auto dot = K3xDisplayListBuilder::GenItemCoincidentDot(list, geometry, true))
    node.CoincidentDotMapSet(geometry, dot);
}

void AddGeometryItem(K3xSketch3dNode& node, const ZObRef<GJxDisplayList>& list, const WNxSketch3d& sketch,
                     const ZObRef<WNxGeometry3>& geometry, const SharedAttributes& shared) {
  // The tooltip does not depend on the item: it is made even when the geometry turns out to have
  // none.
  const auto tips = geometry->FindAttribute<KQxShowCoincidentDotAttr>();
  if (tips && tips->IsShowTips())
    K3xDisplayListBuilder::GenCoincidentDotTooltip(list, geometry, OgmMatrix3d(), true, OgmPoint3d());
  bool hidden = false;
  const auto item = ItemOf(list, geometry, shared, hidden);
  if (!item) return;
  // Only the status colour is left out for a hidden item; the depth, line style and override below
  // are still pushed.
  if (!hidden) {
    if (auto colour = StatusColour(shared, sketch, *geometry)) item->PushAttribute(std::move(colour));
  }
  // Derived geometry takes its second colour after the status colour, and its health is not asked:
  // the flags alone choose between colour7 and sketchD.
  if (geometry->IsGeomFlagOn(kDerivedFlag)) {
    item->PushAttribute(shared.depth4);
    item->PushAttribute(geometry->IsGeomFlagOn(kSickDerivedFlags) ? shared.colour7 : shared.sketchD);
  } else if (!geometry->IsHealthy()) {
    item->PushAttribute(shared.colour7);
  }
  // The control polygon is tested first, so a member that is also construction geometry gets the
  // thin construction line. Handles flagged as construction keep the solid line of the list.
  if (geometry->IsGeomFlagOn(kControlPolygonFlag)) {
    item->PushAttribute(shared.construction1);
  } else if (geometry->IsGeomFlagOn(WNxGeometry3::kConstruction3Flag) && !geometry.IsKindOf<WNxHandle3>()) {
    item->PushAttribute(shared.construction2);
  }
  // The override comes after the scheme colours and line styles so that it can win over them. The
  // suppressing attribute sits on the sketch and so switches the overrides off for all its
  // geometry at once.
  if (!sketch.FindAttribute<WNxGeomFormattingSuppressedAttribute>()) {
    KQxDisplayListBuilder::ApplyGraphicsOverride(*item, *geometry);
  }
  // SetSplineHandleVisibility finds the items of handles and their points through this map; an
  // item left out of it could not be shown or hidden later.
  node.GeomMapSet(geometry, item);
}

/// Whether a constraint is drawn as dimensions: a bend, an angle, a helix, a radius or a spline length, and a distance
/// unless it measures a handle while the sketch does not show all its dimensions.
bool IsDrawnAsDimension(const WNxSketch3d& sketch, const ZObRef<WNxConstraint3>& constraint) {
  // A distance that lists no geometries passes the test for handles and is drawn.
  if (constraint.IsKindOf<WNxDistanceDimension3>()) {
    return sketch.IsFlagOn(kShowAllDimensionsFlag) ||
           std::ranges::none_of(constraint->GetGeometries(),
                                [](const ZObRef<WNxGeometry3>& geometry) { return geometry.IsKindOf<WNxHandle3>(); });
  }
  return constraint.IsKindOf<WNxBendConstraint>() || constraint.IsKindOf<WNxAngleDimension3>() ||
         constraint.IsKindOf<WNxHelixConstraint3>() || constraint.IsKindOf<WNxRadiusDimension3>() ||
         constraint.IsKindOf<WNxSplineLengthDimension3>();
}

/// An item in the dimension sub-list for each dimension state that the constraint holds. The last is hidden when the
/// constraint is.
void AddDimensionItems(K3xSketch3dNode& node, const ZObRef<GJxDisplayList>& dimensions, const WNxSketch3d& sketch,
                       const ZObRef<WNxConstraint3>& constraint, const SharedAttributes& shared) {
  if (!IsDrawnAsDimension(sketch, constraint)) return;
  ZObRef<KQxConstraint3DimensionItem> last;
  for (WNxAttributeIterator<KQxFeatureDimensionStateAttr> state(constraint); state.Next();) {
    const auto item = ZObNew<KQxConstraint3DimensionItem>(node.Segment(), state.Current());
    item->PushAttribute(shared.colour22);
    item->PushAttribute(shared.solid1);
    dimensions->Add(item, KQxDisplayListBuilder::ItemIdentifier(dimensions, *constraint));
    item->BuildDisplayList(nullptr);
    // This walks the members that the item has at the time of the call, so it must follow
    // BuildDisplayList, which fills the item.
    K3xSketch3dNodeEx::EnableDimensionTextAs2D(*item);
    node.GeomMapSet(constraint, item);
    last = item;
  }
  // The attribute is made for this item alone instead of taking shared.hidden, because
  // SetItemVisibility flips the attribute it finds in place when the handles of a spline are shown
  // or hidden.
  if (last && !constraint->IsVisible()) last->PushAttribute(MakeSmart<GJxVisibilityPrimAttr>(false, 1));
}

/// Shows or hides an item through its visibility attribute, which it is given when it has none.
void SetItemVisibility(const ZObRef<GJxDisplayListItem>& item, bool visible) {
  // Null is accepted so that callers can pass the result of a look-up directly, also for entities
  // that were never given an item.
  if (!item) return;
  if (auto* const attribute = item->FindAttribute<GJxVisibilityPrimAttr>()) return attribute->SetVisible(visible);
  item->PushAttribute(MakeSmart<GJxVisibilityPrimAttr>(visible, 1));
}

}  // namespace

void K3xSketch3dNodeEx::OnInitialize(K3xSketch3dNode& node) {
  // A node without a sketch has nothing to tag or observe. OnTerminate makes the same test and
  // undoes both steps.
  if (!node.Logical()) return;
  GJxSceneTagMap::Get().AttachScene(node.Logical(), node);
  node.SetDeletePending(false);
  ZObNotifier::NotifyOnEventTo(node.Logical(), ZObEventSet::After(ZObEvent::kChanged), node);
}

void K3xSketch3dNodeEx::OnTerminate(K3xSketch3dNode& node) {
  if (!node.Logical()) return;
  GJxSceneTagMap::Get().DetachScene<K3xSketch3dNode>(node.Logical());
  ZObNotifier::EraseObserverOf(node.Logical(), node);
}

bool K3xSketch3dNodeEx::OnEvent(K3xSketch3dNode& node, const ZObEvent& event) {
  // A change also returns false below; only a deletion returns true. The node is merely marked
  // here, and Erased destroys it later.
  if (event.Event() == ZObEvent::kChanged) node.Invalidate(true, GJxSceneNode::kGeometryChanged);
  if (event.Event() != ZObEvent::kDeleted) return false;
  node.SetDeletePending(true);
  return true;
}

void K3xSketch3dNodeEx::Erased(K3xSketch3dNode& node) {
  if (!node.IsDeletePending()) return;
  // The document is fetched first, since it is reached through the node, which must not be used
  // after Destroy.
  ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(node.Logical());
  node.Destroy(true);
  KQxDesignViewUtil::RevDesignViewField(doc, 1);
}

// Rebuilds everything from the sketch: list-wide defaults, then the geometry with its constraint
// bars, then the dimension sub-list, and last the bars of intersected constraints. A node without
// a sketch, or a sketch without geometry, ends with an empty list and empty maps.
void K3xSketch3dNodeEx::BuildDisplayList(K3xSketch3dNode& node, GJxDisplayList& list) {
  list.RemoveAll();
  // The maps refer to items of the list just emptied, so they are cleared with it; stale entries
  // would lead look-ups to items no longer drawn and suppress new coincident dots.
  node.ClearItemMaps();
  const auto sketch = node.GetSketch3d();
  if (!sketch) return;
  const auto geometries = sketch->GetGeometries<WNxGeometry>();
  if (geometries.empty()) return;
  const SharedAttributes shared(*sketch);
  const ZObRef<GJxDisplayList> listRef(&list);

  list.SetAttributes(MakeSmart<GJxPrimAttrStack>());
  // Defaults for the whole list: thick solid lines, depth priority 5 and sketchA. Items push
  // attributes of their own only where they differ.
  list.PushAttribute(shared.solid2);
  list.PushAttribute(shared.depth5);
  list.PushAttribute(shared.sketchA);

  // Later geometry comes first, so that what was drawn last lies on top.
  for (auto it = geometries.rbegin(); it != geometries.rend(); ++it) {
    const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(*it);
    if (!geometry || InHiddenControlPolygon(geometry)) continue;
    // Work geometry gets no item, yet it can still show a constraint bar, so the loop goes on
    // instead of skipping it.
    if (!geometry->IsWorkGeometry()) AddGeometryItem(node, listRef, *sketch, geometry, shared);
    const auto state = geometry->FindAttribute<KQxGeoConstraint3StateAttr>();
    // The bar neither turns nor hovers, so the state keeps only where it stands.
    if (state && state->IsVisible()) {
      node.BoxMapSet(geometry, K3xDisplayListBuilder::GenItemGeoConstraint(listRef, geometry, OgmMatrix3d(), true,
                                                                           state->GetPt(), false));
    }
  }

  // Dimensions go into a list of their own with its own attribute stack, so that one attribute can
  // act on all of them together.
  const auto dimensions = ZObNew<GJxDisplayList>(list.Segment());
  list.Add(dimensions, K3xSketch3dNode::kConstraintsListId);
  dimensions->SetAttributes(MakeSmart<GJxPrimAttrStack>());
  if (sketch->IsFlagOn(kShowDimensionsFlag) && !sketch->IsFlagOn(kShowAllDimensionsFlag))
    dimensions->PushAttribute(shared.hidden);

  for (const auto& constraint : sketch->GetConstraints<WNxConstraint3>()) {
    AddCoincidentDot(node, listRef, constraint);
    // The flag must outlive AddCoincidentDot, which reads it, and must be gone before the next
    // build, or the preference would overrule the geometry's state again.
    if (constraint->IsFlagOn(WNxConstraint3::kNewFlag)) constraint->UnsetFlag(WNxConstraint3::kNewFlag);
    AddDimensionItems(node, dimensions, *sketch, constraint, shared);
  }

  // These bars go into the display list of a separate constraint-bar node, not into `list`, and
  // only while the sketch is active.
  if (sketch->IsActive()) {
    if (const auto bars = GJxConstraintBarDL::GetDLNode(node, true))
      K3xDisplayListBuilder::GenIntersectedConstraintBar(bars->GetDisplayList(), sketch);
  }
}

// An inactive sketch has no items for its handles, as GenItem refuses them; the look-ups then find
// nothing to change.
void K3xSketch3dNodeEx::SetSplineHandleVisibility(const K3xSketch3dNode& node, const ZObRef<WNxHandle3>& handle,
                                                  bool visible) {
  if (!handle) return;
  for (const ZObRefBase& shown :
       {ZObRefBase(handle), ZObRefBase(handle->GetStartPoint()), ZObRefBase(handle->GetEndPoint())}) {
    SetItemVisibility(node.LookUp(shown), visible);
  }
}

void K3xSketch3dNodeEx::AddSplineHandlesToDisplayList(K3xSketch3dNode& node, const ZObRef<WNxGeometry>& geometry) {
  const auto spline = ZObRef<WNxSpline3>::DynamicCast(geometry);
  // Look-ups rely on the maps that BuildDisplayList fills, so nothing is done while the display
  // list is not valid.
  if (!node.IsDisplayListValid() || !spline || !node.LookUp(spline)) return;
  for (const auto& handle : spline->GetHandles()) {
    SetSplineHandleVisibility(node, handle, true);
    if (const auto dimension = FindHandleDistanceDimension(handle)) SetItemVisibility(node.LookUp(dimension), true);
  }
}

void K3xSketch3dNodeEx::RemoveSplineHandlesFromDisplayList(K3xSketch3dNode& node) {
  bool hadHandles = false;
  // The map also holds constraints and other geometry, which the cast drops. The loop changes
  // attributes only and never the map, so the iteration stays valid.
  for (const auto& [entity, item] : node.GetGeomMap()) {
    const auto spline = ZObRef<WNxSpline3>::DynamicCast(entity);
    if (!spline) continue;
    for (const auto& handle : spline->GetHandles()) {
      hadHandles = true;
      SetSplineHandleVisibility(node, handle, false);
      if (const auto dimension = FindHandleDistanceDimension(handle)) SetItemVisibility(node.LookUp(dimension), false);
    }
  }
  // Only attributes have changed, so the reason given is kAttributesChanged and not the
  // kGeometryChanged that OnEvent gives for a changed sketch.
  if (hadHandles) node.Invalidate(true, GJxSceneNode::kAttributesChanged);
}

// Calls itself for nested lists, so texts at any depth are reached; members that are neither text
// nor list are left as they are.
void K3xSketch3dNodeEx::EnableDimensionTextAs2D(const GJxDisplayList& item) {
  for (const auto& member : item.GetItemList()) {
    if (const auto text = ZObRef<GJxDisplayListText>::DynamicCast(member)) {
      text->Enable2DComponent(true);
    } else if (const auto list = ZObRef<GJxDisplayList>::DynamicCast(member)) {
      EnableDimensionTextAs2D(*list);
    }
  }
}

ZObRef<WNxConstraint3> K3xSketch3dNodeEx::FindHandleDistanceDimension(const ZObRef<WNxLine3>& line) {
  const auto sketch = line ? WNxSketch::Of(line) : nullptr;
  if (!sketch) return nullptr;
  const auto first = [&](const ZObRef<WNxGeometry>& geometry) -> ZObRef<WNxConstraint3> {
    const auto related =
        geometry ? sketch->GetRelatedConstraints<WNxDistanceDimension3>(geometry) : ZObRefVect<WNxDistanceDimension3>();
    // A null geometry was given an empty vector above, so a missing end point simply counts as
    // having no distance.
    return related.empty() ? nullptr : ZObRef<WNxConstraint3>(related.front());
  };
  if (const auto own = first(line)) return own;
  const auto atStart = first(line->GetStartPoint()), atEnd = first(line->GetEndPoint());
  // With distances d1 and d2 on the start and d3 on the end, the result is d1; with none on the
  // end it is null.
  return atStart && atEnd ? atStart : nullptr;
}

namespace {

// One object can serve every node because the class has no fields: its methods get the node they
// work on as an argument.
K3xSketch3dNodeEx hook;

}  // namespace
