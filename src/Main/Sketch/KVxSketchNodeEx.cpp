// The display lists of planar sketches: one item per geometry, dimension and text, coloured by how far the sketch's
// constraints determine it, with the glyph bars and coincident dots of its constraints, moved in place when the
// sketch changes.

#include "src/Main/Sketch/KVxSketchNodeEx.h"

#include <set>
#include <unordered_set>

#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"
#include "host/Drawing/Dimensions/KQxSketchDimensionStateAttrs.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxPrimaryGUIDAttribute.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Framework/Text/QTVxStringUtil.h"
#include "host/Kernel/Text/WNxString.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/DisplayLists/KQxSketchDimensionItems.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Scene/Sketches/GJxConstraintBarDL.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "host/Scene/Sketches/KVxInactiveSplineHandle.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Spatial/CRTree.h"
#include "host/Text/GJxTextStyleManager.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/KQxUtil.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Sketch/ProjectionPreviewData.h"
#include "src/Main/Text/KQxStringUtil.h"
#include "src/Scene/Sketches/KQxConstraintGlyphState.h"
#include "src/Scene/Sketches/K3xSketch3dNodeEx.h"
#include "src/Scene/Sketches/KQxDisplayListBuilder.h"
#include "src/Scene/Sketches/KQxSceneUtilities.h"
#include "src/Scene/Sketches/KVxShowDOFDLUtil.h"

namespace {

using Color = ZPxColorScheme::EColorItem;
using Status = WNxSketch::SolutionStatus;
using Item = ZObRef<GJxDisplayListItem>;

/// The identifier of the list, inside the node's own, that holds the dimensions.
constexpr int32_t kConstraintsListId = 1;

/// The events of a sketch that its node follows: a change, and its falling asleep or waking again.
constexpr uint32_t kComatoseEvent = 1;
constexpr uint32_t kAwakeEvent = 2;
constexpr ZObEventSet kSketchEvents =
    ZObEventSet::After(WNxSketch::kChangedEvent) | ZObEventSet::After(kComatoseEvent) | ZObEventSet::After(kAwakeEvent);

/// Takes from the node of the document's design unit the visibility that it gives the node of a block's definition
/// alone, which is going.
void ForgetDefinitionVisibility(KVxSketchNode& node) {
  const ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(node.Logical());
  const auto unit = doc ? ZObRef<WNxComponent>::DynamicCast(doc->GetDesignUnit()) : nullptr;
  const auto unitNode = unit ? GJxSceneTagMap::Get().GetScene<KQxComponentNode>(unit) : nullptr;
  if (!unitNode || !unitNode->GetAttributeStack()) return;
  SmartPtr<GJxAttributeStack> stack = unitNode->GetAttributeStack();
  const GJxScenePath alone{ZObRef<GJxSceneNode>(&node)};
  stack->RemoveIf<GJxSceneVisibilityAttr>(
      [&](const GJxSceneVisibilityAttr& attribute) { return attribute.GetOccurrencePath() == alone; });
  unitNode->SetAttributeStack(stack);
}

/// The attributes that many items share, made once for each build or update.
struct SharedAttributes {
  static SmartPtr<GJxPrimitiveAttr> LineStyle(HWxLineStyle::EPattern pattern, ZPxColorScheme::ELineItem item) {
    return new GJxColorSchemeLineStylePrimAttr({pattern, 1}, item);
  }

  SmartPtr<GJxPrimitiveAttr> Colour(Color item) {
    auto& colour = colours[item];
    if (!colour) colour = new GJxColorSchemeColorMaterialPrimAttr(item);
    return colour;
  }

  SmartPtr<GJxPrimitiveAttr> hidden = new GJxVisibilityPrimAttr(false);
  SmartPtr<GJxPrimitiveAttr> solid1 = LineStyle(HWxLineStyle::kSolid, ZPxColorScheme::kThinLine);
  SmartPtr<GJxPrimitiveAttr> pattern3 = LineStyle(HWxLineStyle::kDotted, ZPxColorScheme::kThinLine);
  SmartPtr<GJxPrimitiveAttr> solid2 = LineStyle(HWxLineStyle::kSolid, ZPxColorScheme::kThickLine);
  SmartPtr<GJxPrimitiveAttr> pattern5Item1 = LineStyle(HWxLineStyle::kCenterLine, ZPxColorScheme::kThinLine);
  SmartPtr<GJxPrimitiveAttr> pattern5Item2 = LineStyle(HWxLineStyle::kCenterLine, ZPxColorScheme::kThickLine);
  SmartPtr<GJxPrimitiveAttr> construction = LineStyle(HWxLineStyle::kDashed, ZPxColorScheme::kThinLine);
  SmartPtr<GJxPrimitiveAttr> depth2 = new GJxDepthPriorityPrimAttr(2);
  SmartPtr<GJxPrimitiveAttr> depth3 = new GJxDepthPriorityPrimAttr(3);
  SmartPtr<GJxPrimitiveAttr> depth4 = new GJxDepthPriorityPrimAttr(4);
  SmartPtr<GJxPrimitiveAttr> notSelectable = new GJxSelectablePrimAttr(false);
  SmartPtr<GJxPrimitiveAttr> colour10 = new GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::kInactiveForeground, 2);
  std::unordered_map<Color, SmartPtr<GJxPrimitiveAttr>> colours;
};

struct NodeState {
  ZObRef<GJxDisplayList> constraints;
};

std::unordered_map<const KVxSketchNode*, NodeState>& States() {
  static std::unordered_map<const KVxSketchNode*, NodeState> states;
  return states;
}

NodeState& StateOf(const KVxSketchNode& node) { return States()[&node]; }

bool IsStale(const WNxObject& object) { return object.IsFlagOn(WNxObject::kDisplayStaleFlag); }
void ClearStale(WNxObject& object) { object.UnsetFlag(WNxObject::kDisplayStaleFlag); }

bool IsUnderConstrained(Status status) { return status == Status::kUnderConstrained || status == Status::kUnknown; }
bool IsFullyConstrained(Status status) { return status == Status::kFullyConstrained || status == Status::kFixed; }

bool IsInactiveBlockDefinition(const WNxPlanarSketch& sketch) {
  return sketch.IsKindOf<WNxSketchRigidSetDef>() && !sketch.IsActive();
}

/// The colour by the constraint status, for geometry that is neither a reference nor previewed.
std::optional<Color> StatusColour(const WNxPlanarSketch& sketch, const WNxGeometry2& geometry) {
  const Status status = sketch.GetGeometryStatus(ZObRef<WNxGeometry>(&geometry));
  const bool construction = geometry.IsGeomFlagOn(WNxGeometry2::kConstruction2Flag);
  const bool handle = geometry.IsKindOf<WNxHandle2>() ||
                      (geometry.IsKindOf<WNxArcHandle2>() && geometry.IsGeomFlagOn(WNxGeometry2::kActiveHandleFlag));
  if (IsUnderConstrained(status)) {
    if (construction) return IsInactiveBlockDefinition(sketch) ? ZPxColorScheme::kSketchPoint
                                                               : ZPxColorScheme::kFullConstrainPoint;
    if (geometry.IsGeomFlagOn(WNxGeometry2::kSketchOnlyFlag)) return ZPxColorScheme::kFullConstrainPoint;
    if (IsInactiveBlockDefinition(sketch)) return std::nullopt;
    return ZPxColorScheme::kFullConstrainCurve;
  }
  if (IsFullyConstrained(status)) {
    if (!construction) return std::nullopt;
    return handle ? ZPxColorScheme::kSplineHandle : ZPxColorScheme::kSketchPoint;
  }
  if (status == Status::kOverConstrained) {
    return construction ? ZPxColorScheme::kOverConstrainPoint : ZPxColorScheme::kOverConstrainCurve;
  }
  if (status == Status::kInconsistent) return ZPxColorScheme::kSick;
  return std::nullopt;
}

void PushColour(const WNxPlanarSketch& sketch, const WNxGeometry2& geometry, GJxDisplayListItem& item,
                SharedAttributes& shared) {
  if (geometry.IsGeomFlagOn(WNxGeometry::kReferenceFlag)) {
    const bool lost = geometry.IsGeomFlagOn(WNxGeometry::kSourceLostFlag | WNxGeometry::kSourceUnreachableFlag);
    item.PushAttribute(shared.Colour(lost ? ZPxColorScheme::kSick : ZPxColorScheme::kReferenceCurve));
    return;
  }
  if (geometry.IsFlagOn(WNxGeometry2::kPreviewFlags)) {
    item.PushAttribute(shared.Colour(ZPxColorScheme::kReticle));
    return;
  }
  if (const auto* spline = dynamic_cast<const WNxRefSpline*>(&geometry); spline && !spline->IsHealthy()) {
    const auto equation = spline->GetEquationCurveConstraint();
    if (equation && !equation->IsHealthy()) item.PushAttribute(shared.Colour(ZPxColorScheme::kSick));
  }
  if (const auto colour = StatusColour(sketch, geometry)) item.PushAttribute(shared.Colour(*colour));
  // Under-constrained spline points stand in front of the spline.
  const auto* point = dynamic_cast<const WNxPoint2*>(&geometry);
  if (point && point->IsSplinePoint() && IsUnderConstrained(sketch.GetGeometryStatus(ZObRef<WNxGeometry>(point)))) {
    item.PushAttribute(shared.depth4);
  }
}

void PushLineStyle(const WNxGeometry2& geometry, GJxDisplayListItem& item, SharedAttributes& shared) {
  const bool construction = geometry.IsGeomFlagOn(WNxGeometry2::kConstruction2Flag);
  const bool dotted = geometry.IsGeomFlagOn(WNxGeometry2::kSketchOnlyFlag);
  const bool centreLine = geometry.IsGeomFlagOn(WNxGeometry2::kCenterLineFlag);
  if (!construction || dotted) {
    if (centreLine) {
      item.PushAttribute(shared.pattern5Item2);
    } else if (dotted) {
      item.PushAttribute(shared.pattern3);
      item.PushAttribute(shared.colour10);
    }
    return;
  }
  if (centreLine) {
    item.PushAttribute(shared.pattern5Item1);
  } else if (geometry.IsKindOf<WNxHandle2>()) {
    item.PushAttribute(shared.solid2);
  } else if (geometry.IsKindOf<WNxArcHandle2>()) {
    item.PushAttribute(shared.solid2);
    if (!geometry.IsGeomFlagOn(WNxGeometry2::kActiveHandleFlag)) item.PushAttribute(shared.notSelectable);
  } else {
    item.PushAttribute(shared.construction);
  }
}

/// How the item of point P shows it: curves draw their own ends, so those are hidden unless the point marks a control
/// polygon, needs attention or cannot be solved; spline points and the ends of handles and interpolating splines show.
void ApplyPointRules(const WNxPlanarSketch& sketch, const WNxPoint2& point, GJxDisplayListPoint& item,
                     SharedAttributes& shared) {
  if (point.IsSplineShapePoint()) {
    item.SetMarkerSymbol(6);
    item.SetScaleFactor(1.0f);
    item.SetMarkerColorable(true);
    return;
  }
  bool visible = true;
  const auto uses = point.GetCurveUses();
  for (const auto& use : uses) {
    if (!use) continue;
    if (uses.size() >= 2 && (use.IsKindOf<WNxHandle2>() || use.IsKindOf<WNxArcHandle2>())) continue;
    using Kind = WNxGeometry::GeomEnum;
    const Kind kind = use->GetGeometryEnum();
    if (use->EndsAt(ZObRef<WNxPoint2>(&point))) {
      if (kind == Kind::kSpline2) {
        const auto spline = ZObRef<WNxSpline2>::DynamicCast(use);
        if (spline && spline->IsInterpolationSpline()) {
          item.SetScaleFactor(8.0f);
        } else {
          visible = false;
        }
      } else if (kind == Kind::kHandle2 || kind == Kind::kArcHandle2) {
        item.SetScaleFactor(8.0f);
      } else if (point.IsGeomFlagOn(WNxGeometry::kControlPolygonFlag)) {
        item.SetScaleFactor(1.0f);
        item.SetMarkerSymbol(1);
        item.SetMarkerColorable(true);
      } else {
        visible = false;
      }
      break;
    }
    if (kind == Kind::kSpline2 && point.IsSplinePoint()) {
      item.SetScaleFactor(1.0f);
      item.SetMarkerSymbol(6);
      item.SetMarkerColorable(true);
      break;
    }
  }
  const Status status = sketch.GetGeometryStatus(ZObRef<WNxGeometry>(&point));
  if (status == Status::kOverConstrained || status == Status::kInconsistent) visible = true;
  if (!visible && !point.IsGeomFlagOn(WNxGeometry::kSourceLostFlag | WNxGeometry::kSourceUnreachableFlag)) {
    item.PushAttribute(shared.hidden);
  }
}

/// What a build needs to know besides its node and what it adds.
struct BuildState {
  WNxPlanarSketch& sketch;
  GJxDisplayList& list;
  SharedAttributes shared;
  bool showAll = false;
  bool constraintVisible = false;
  bool dotsVisible = false;
  /// The sketch lies in a drawing.
  bool inDrawing = false;
  /// Of a block definition, whose insert point is drawn apart.
  ZObRef<WNxPoint2> insertPoint;
  /// The sketch is an interface sketch of a cloned part.
  bool clonedInterface = false;
};

/// An interface sketch that came into a part with the rest of a part that it was cloned from.
bool IsClonedInterfaceSketch(const WNxPlanarSketch& sketch) {
  if (!sketch.IsClonedDeselInterfaceSketchNode()) return false;
  const auto fragment = sketch.GetFragment();
  const auto part = fragment ? ZObRef<WNxPart>::DynamicCast(fragment->GetContainer()) : nullptr;
  return part && part->FindAttribute<WNxPrimaryGUIDAttribute>();
}

/// A dimension that the clone took over from its original to drive an internal parameter, which the user of the clone
/// has no say over.
bool IsClonedInternalDimension(const BuildState& build, const WNxDimension2& dimension) {
  if (!build.clonedInterface || !dimension.IsClonedDeselInterfaceSketchNode()) return false;
  const auto value = dimension.GetValue();
  return value && value->IsInternalParameter();
}

Item MakeGeometryItem(BuildState& build, const ZObRef<WNxGeometry2>& geometry) {
  const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry);
  if (!point) return KQxDisplayListBuilder::GenItem(&build.list, geometry, true);
  if (point->IsGeomFlagOn(WNxGeometry2::kCenterPointFlag)) {
    const Item item = KQxDisplayListBuilder::GenItemCenterPoint(&build.list, point, true);
    if (!item) return item;
    if (point != build.insertPoint) {
      item->PushAttribute(build.shared.solid1);
    } else if (!point->IsVisible()) {
      item->PushAttribute(build.shared.hidden);
    } else {
      item->PushAttribute(new GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::kSplineHandle, 7));
      const HWxLineStyle style(HWxLineStyle::kSolid,
                               GJxColorSchemeLineStylePrimAttr::GetItemValue(ZPxColorScheme::kThinLine));
      item->PushAttribute(new GJxLineStylePrimAttr(style, 7));
    }
    return item;
  }
  if (point->GetPointType() == WNxPoint2::PointType::kNeverShown) return nullptr;
  const Item item = KQxDisplayListBuilder::GenItemPoint(&build.list, point, true);
  if (auto* const shown = dynamic_cast<GJxDisplayListPoint*>(item.Get())) {
    ApplyPointRules(build.sketch, *point, *shown, build.shared);
  }
  return item;
}

/// The item of a dimension that carries the state of `Attr`, that state's geometry slots set first; null without one.
template <class DimensionItem, class Attr, class Constraint>
ZObRef<KQxBaseStateDimensionItem> StatedItem(ZObSegment& segment, const ZObRef<WNxDimension2>& dimension,
                                             std::initializer_list<std::pair<size_t, ZObRef<WNxGeometry2>>> slots) {
  const auto attribute = dimension->FindAttribute<Attr>();
  if (!attribute) return nullptr;
  for (const auto& [index, geometry] : slots) attribute->ReplaceIndexedGeom(index, geometry);
  return ZObNew<DimensionItem>(segment, ZObRef<Constraint>::DynamicCast(dimension));
}

bool IsInInactiveSketch(const ZObRef<WNxGeometry2>& geometry) {
  const auto sketch = geometry ? WNxSketch::Of(geometry) : nullptr;
  return sketch && !sketch->IsActive();
}

bool IsSplineHandleTip(const ZObRef<WNxGeometry2>& geometry) {
  const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry);
  return point && point->IsSplineHandleTip();
}

/// The item that draws a dimension, of the class of its kind; the kinds are tried in this order, and the first that
/// matches decides. Null for a kind that is not drawn, for a dimension without the state of its kind, and for the
/// dimensions of handles in a sketch that is not being edited.
ZObRef<KQxBaseStateDimensionItem> NewDimensionItem(ZObSegment& segment, const ZObRef<WNxDimension2>& dimension) {
  const ZObRefVect<WNxGeometry2> operands = dimension->GetGeometries();
  const auto g = [&](size_t i) { return i < operands.size() ? operands[i] : nullptr; };
  if (dimension.IsKindOf<WNxDistanceDimension2>()) {
    if (IsSplineHandleTip(g(0)) && IsSplineHandleTip(g(1)) && IsInInactiveSketch(g(0))) return nullptr;
    return StatedItem<KQxLinearDimensionItem, KQxLinearDimensionStateAttr, WNxDistance2>(segment, dimension,
                                                                                         {{1, g(0)}, {2, g(1)}});
  }
  if (dimension.IsKindOf<WNxMajorRadius2>()) {
    return StatedItem<KQxMajorRadiusDimensionItem, KQxLinearDimensionStateAttr, WNxMajorRadius2>(segment, dimension,
                                                                                                 {{1, g(0)}});
  }
  if (dimension.IsKindOf<WNxMinorRadius2>()) {
    return StatedItem<KQxMinorRadiusDimensionItem, KQxLinearDimensionStateAttr, WNxMinorRadius2>(segment, dimension,
                                                                                                 {{1, g(0)}});
  }
  if (dimension.IsKindOf<WNxDiameter2>()) {
    return StatedItem<KQxDiameterDimensionItem, KQxDiameterDimensionStateAttr, WNxDiameter2>(segment, dimension,
                                                                                             {{1, g(0)}});
  }
  if (dimension.IsKindOf<WNxAngle2>()) {
    return StatedItem<KQxAngularDimensionItem, KQxAngularDimensionStateAttr, WNxAngle2>(segment, dimension,
                                                                                        {{1, g(0)}, {2, g(1)}});
  }
  if (dimension.IsKindOf<WNxAngle3Points2>()) {
    return StatedItem<KQx3PtAngularDimensionItem, KQx3PtAngularDimensionStateAttr, WNxAngle3Points2>(
        segment, dimension, {{2, g(0)}, {1, g(1)}, {3, g(2)}});
  }
  if (dimension.IsKindOf<WNxRadius2>()) {
    if (g(0).IsKindOf<WNxArcHandle2>() && IsInInactiveSketch(g(0))) return nullptr;
    return StatedItem<KQxRadialDimensionItem, KQxRadialDimensionStateAttr, WNxRadius2>(segment, dimension,
                                                                                       {{1, g(0)}});
  }
  if (dimension.IsKindOf<WNxDirectedDistance2>()) {
    if (dimension.IsKindOf<WNxEqualX2>() || dimension.IsKindOf<WNxEqualY2>()) return nullptr;
    return StatedItem<KQxDirectedDimensionItem, KQxLinearDimensionStateAttr, WNxDirectedDistance2>(
        segment, dimension, {{1, g(0)}, {2, g(1)}});
  }
  if (dimension.IsKindOf<WNxOffsetDistance2>()) {
    const WNxIOffsetCurve2 offset{WNxSketchOccGeom(g(0))};
    const ZObRef<WNxGeometry2> parent = offset ? offset.GetParentCurveSOG().FindGeomOrInstGeom() : nullptr;
    return StatedItem<KQxOffsetDimensionItem, KQxLinearDimensionStateAttr, WNxOffsetDistance2>(
        segment, dimension, {{1, g(0)}, {2, parent}});
  }
  if (dimension.IsKindOf<WNxArcLength2>()) {
    return StatedItem<KQxArcLengthDimensionItem, KQxArcLengthDimensionStateAttr, WNxArcLength2>(segment, dimension,
                                                                                                {{1, g(0)}});
  }
  return nullptr;
}

void PushDimensionColour(const WNxPlanarSketch& sketch, const WNxDimension2& dimension, GJxDisplayListItem& item,
                         SharedAttributes& shared) {
  const Status status = sketch.GetConstraintStatus(ZObRef<WNxConstraint>(&dimension));
  const bool sick = !dimension.IsHealthy() || status == Status::kOverConstrained || status == Status::kInconsistent;
  item.PushAttribute(shared.Colour(sick ? ZPxColorScheme::kSick : ZPxColorScheme::kDimension));
}

/// Colours the item of a dimension, puts it among the sketch's dimensions under the dimension's identifier, builds
/// it with its texts kept flat on the screen, and maps the dimension to it.
void AddDimensionItem(KVxSketchNode& node, const ZObRef<GJxDisplayList>& constraints, const WNxPlanarSketch& sketch,
                      const ZObRef<WNxDimension2>& dimension, const ZObRef<KQxBaseStateDimensionItem>& item,
                      SharedAttributes& shared) {
  PushDimensionColour(sketch, *dimension, *item, shared);
  item->PushAttribute(shared.solid1);
  constraints->Add(item, KQxDisplayListBuilder::ItemIdentifier(constraints, *dimension));
  item->BuildDisplayList(nullptr);
  K3xSketch3dNodeEx::EnableDimensionTextAs2D(*item);
  node.GeomMapSet(dimension, item);
}

void Enter(CRTree& index, const Item& item) { index.InsertItem(item->BoundingBox(), item.Get()); }

/// The bars of intersected constraints of an edited sketch are made again, in the node's bar node once there is one.
void RefreshIntersectedBars(KVxSketchNode& node, const ZObRef<WNxPlanarSketch>& sketch) {
  if (!sketch->IsActive()) return;
  const auto bars = GJxConstraintBarDL::GetDLNode(node, false);
  KQxDisplayListBuilder::GenIntersectedConstraintBar(bars ? bars->GetDisplayList() : nullptr, sketch);
}

/// The geometry whose glyph bars are to show. A set, since every geometry of a large new sketch may be in it.
using GeometrySet = std::unordered_set<ZObRefBase>;

/// Gives glyph states to new constraints that are to show their glyphs, and takes them from those whose glyphs were
/// only shown while they were new. Gives the geometry whose glyph bars are to show.
GeometrySet PrepareGlyphStates(KVxSketchNode& node, BuildState& build, const WNxConstraints& constraints) {
  GeometrySet shown;
  const bool quiet = node.SkipOnCreationFlag() || node.IsFlagOn(KVxSketchNode::kNoNewGlyphsFlag);
  for (const auto& member : constraints) {
    const auto constraint = ZObRef<WNxConstraint2>::DynamicCast(member);
    if (!constraint) continue;
    const bool shownOnCreation = constraint->IsFlagOn(WNxConstraint2::kShownOnCreationFlag);
    if (constraint->IsFlagOn(WNxConstraint2::kNewFlag) && build.constraintVisible && !quiet &&
        (!shownOnCreation || build.showAll)) {
      if (KQxUtil::IsIntersectedConstraint(constraint)) {
        if (!constraint->FindAttribute<KQxGeoConstraintStateAttr>()) {
          ZObNew<KQxGeoConstraintStateAttr>(constraint->Segment(), constraint);
        }
      } else {
        constraint->SetFlag(WNxConstraint2::kGlyphShownFlag);
      }
      for (const auto& operand : WNxSketch::GetRelatedGeometries(constraint)) {
        const WNxSketchOccGeom occurrence(operand);
        if (!WNxIPoint2(occurrence) && !WNxICurve2(occurrence)) continue;
        if (operand.IsKindOf<WNxGeometry2>()) shown.insert(operand);
      }
    }
    if (shownOnCreation && !node.IsFlagOn(KVxSketchNode::kJustActivatedFlag)) {
      constraint->UnsetFlag(WNxConstraint2::kShownOnCreationFlag);
      const bool dot = build.dotsVisible && constraint->GetConstraintEnum() == WNxConstraint2::Type::kCoincident;
      if (!dot && !build.showAll) ClearConstraintGlyphState(&build.sketch, constraint, false);
    }
  }
  return shown;
}

/// A spline whose control polygon is hidden draws nothing of it.
bool IsInHiddenPolygon(const ZObRef<WNxGeometry2>& geometry) {
  if (!geometry->IsGeomFlagOn(WNxGeometry::kControlPolygonFlag)) return false;
  const auto polygon = WNxGeomUtil::GetControlPolygon(geometry);
  return polygon && !polygon->IsVisible() && !KQxUtil::ForceControlPolygonVisible(polygon);
}

/// The glyph bar and the coincidence tooltip that go with a geometry's own item.
void AddGlyphs(KVxSketchNode& node, BuildState& build, const ZObRef<WNxGeometry2>& geometry) {
  if (const auto state = geometry->FindAttribute<KQxGeoConstraintStateAttr>(); state && state->IsVisible()) {
    const OgmVector2d offset = state->GetVector();
    const auto bar = KQxDisplayListBuilder::GenItemGeoConstraint(&build.list, geometry, OgmMatrix3d(), true,
                                                                 OgmPoint2d(offset.x, offset.y), false,
                                                                 state->IsManualShow());
    if (bar) node.BoxMapSet(geometry, bar);
  }
  if (!node.IsGeometryInDOFMap(geometry) && KQxShowStateAttr::IsOn<KVxShowDOFAttr>(*geometry)) {
    const auto dofNode = KVxDOFDLNode::GetDOFDLNode(ZObRef<KVxSketchNode>(&node), true);
    const auto dofs = ZObNew<GJxDisplayList>(dofNode->Segment());
    dofNode->GetDisplayList()->Add(dofs, 0);
    KVxShowDOFDLUtil::DisplayDOFInfo(geometry, dofs, ZObRef<WNxPlanarSketch>(&build.sketch));
    node.DOFMapSet(geometry, dofs);
  }
  if (!geometry.IsKindOf<WNxPoint2>()) return;
  if (const auto dot = geometry->FindAttribute<KQxShowCoincidentDotAttr>(); dot && dot->IsShowTips()) {
    KQxDisplayListBuilder::GenCoincidentDotTooltip(&build.list, geometry, OgmMatrix3d(), true, OgmPoint2d(), false);
  }
}

void AddGeometry(KVxSketchNode& node, BuildState& build, const WNxGeometries& geometries,
                 const GeometrySet& glyphGeometry, std::vector<Item>& made) {
  SharedAttributes& shared = build.shared;
  ZObRefVect<WNxSpline2> splines;
  for (auto it = geometries.rbegin(); it != geometries.rend(); ++it) {
    const auto geometry = ZObRef<WNxGeometry2>::DynamicCast(*it);
    if (!geometry) continue;
    ClearStale(*geometry);
    if (node.LookUp(geometry)) continue;
    if (build.constraintVisible && glyphGeometry.contains(geometry) &&
        !geometry->FindAttribute<KQxGeoConstraintStateAttr>()) {
      const auto state = ZObNew<KQxGeoConstraintStateAttr>(geometry->Segment(), geometry);
      if (!build.sketch.IsActive()) state->SetVisibility(false);
    }
    if (IsInHiddenPolygon(geometry)) continue;
    if (const auto suppressed = geometry->FindAttribute<WNxSuppressedGeometryAttr>(); suppressed && !suppressed->IsVisible()) {
      continue;
    }
    AddGlyphs(node, build, geometry);
    const Item item = MakeGeometryItem(build, geometry);
    if (!item) continue;
    if (geometry->IsGeomFlagOn(WNxGeometry::kReferenceFlag)) {
      item->PushAttribute(shared.depth2);
      // In a drawing, reference geometry is drawn in front of the views.
      if (build.inDrawing) item->PushAttribute(new GJxDepthRangePrimAttr({0.0, static_cast<double>(0.05f)}));
    }
    PushLineStyle(*geometry, *item, shared);
    PushColour(build.sketch, *geometry, *item, shared);
    // TODO(XLxSceneUtil::DLItemSetLayerStyle): in a drawing the item takes the layer of its geometry's style owner,
    // that of the owner's style reference after the colours when the reference overrides it.
    if (!build.sketch.FindAttribute<WNxGeomFormattingSuppressedAttribute>()) {
      KQxDisplayListBuilder::ApplyGraphicsOverride(*item, *geometry);
    }
    node.GeomMapSet(geometry, item);
    made.push_back(item);
    if (const auto spline = ZObRef<WNxSpline2>::DynamicCast(geometry)) splines.push_back(spline);
  }
  for (const auto& spline : splines) KVxSketchNodeEx::ModifyDLOfFitPointsUsedByMoreThanOneCurve(node, spline);
}

/// Coincident dots on the points of a constraint that shows them, made once for each point.
void AddCoincidentDots(KVxSketchNode& node, BuildState& build, const ZObRef<WNxConstraint2>& constraint) {
  if (!build.sketch.IsActive() || !KQxUtil::IsShowCoincident(constraint)) return;
  const bool isNew = constraint->IsFlagOn(WNxConstraint2::kNewFlag);
  if (isNew && (!(build.constraintVisible || build.dotsVisible) || node.SkipOnCreationFlag() ||
                node.IsFlagOn(KVxSketchNode::kNoNewGlyphsFlag))) {
    return;
  }
  for (const auto& operand : WNxSketch::GetRelatedGeometries(constraint)) {
    const WNxIPoint2 occurrence{WNxSketchOccGeom(operand)};
    if (!occurrence) continue;
    const auto point = occurrence.FindGeomOrInstGeom();
    if (!point || node.LookUpCoincidentDot(point)) continue;
    const auto state = point->FindAttribute<KQxShowCoincidentDotAttr>();
    if (!isNew && !(state && state->IsVisible())) continue;
    if (const auto dot = KQxDisplayListBuilder::GenItemCoincidentDot(&build.list, point, true)) {
      node.CoincidentDotMapSet(point, ZObRef<GJxDisplayList>::DynamicCast(dot));
    }
    if (isNew && !state) ZObNew<KQxShowCoincidentDotAttr>(point->Segment(), point);
  }
}

/// A new constraint is new no longer, and remembers whether its glyph was shown as it came.
void SettleCreationFlags(const KVxSketchNode& node, const BuildState& build, WNxConstraint2& constraint) {
  if (!constraint.IsFlagOn(WNxConstraint2::kNewFlag) || node.IsFlagOn(KVxSketchNode::kNoNewGlyphsFlag)) return;
  constraint.UnsetFlag(WNxConstraint2::kNewFlag);
  if (constraint.IsFlagOn(WNxConstraint2::kShownOnCreationFlag)) {
    constraint.UnsetFlag(WNxConstraint2::kShownOnCreationFlag);
  } else if (build.constraintVisible && !node.SkipOnCreationFlag()) {
    constraint.SetFlag(WNxConstraint2::kShownOnCreationFlag);
  }
}

/// While a sketch placed at another scale draws its text, the text's fonts are scaled back so that it keeps its size on
/// screen; its value, paragraph value and font are given back afterwards.
class CompensatedFonts {
 public:
  CompensatedFonts(const ZObRef<WNxString>& text, double scale, ZPxSceneDoc* doc)
      : m_text(text),
        m_scaled(std::abs(scale - 1.0) > kFontScaleTolerance && scale != 0),
        m_value(text->GetOriginalValue()),
        m_paraValue(text->GetParaValue()),
        m_paraValid(text->IsParaStringValid()),
        m_font(text->GetFont()) {
    if (m_scaled) QTVxStringUtil::ScaleFonts(text, static_cast<float>(1.0 / scale), doc);
  }
  ~CompensatedFonts() {
    if (!m_scaled) return;
    m_text->SetFormattedValue(m_value);
    m_text->SetParaValue(m_paraValue);
    m_text->SetParaStringValid(m_paraValid);
    m_text->SetFont(m_font);
  }
  CompensatedFonts(const CompensatedFonts&) = delete;
  CompensatedFonts& operator=(const CompensatedFonts&) = delete;

 private:
  /// A scale this close to 1 leaves the fonts as they are.
  static constexpr double kFontScaleTolerance = 0.0001;
  ZObRef<WNxString> m_text;
  bool m_scaled;
  std::u16string m_value;
  std::u16string m_paraValue;
  bool m_paraValid;
  int32_t m_font;
};

/// The item of a text of the sketch: boxed and point texts laid out in their box, with their grips unless sketch geometry
/// frames them, and geometry texts along their arc. Null for a text of another kind. A boxed text's background lies in
/// its item, and so goes with it.
Item GenTextItem(GJxDisplayList& list, const WNxPlanarSketch& sketch, const ZObRef<WNxString>& text, bool inDrawing) {
  ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(text);
  if (inDrawing && !text->GetTextParameters().empty()) {
    text->SetParaStringValid(false);
    KQxStringUtil::RebuildParaString(text, doc);
  }
  const CompensatedFonts fonts(text, sketch.GetMatrix().scale(), doc);
  const OgmPoint3d lowerLeft = text->GetBoxLL();
  const OgmPoint3d upperRight = text->GetBoxUR();
  switch (text->GetTextType()) {
    case WNxString::kBoxedText:
    case WNxString::kPointText: {
      const Item item = KQxSceneUtilities::GenItemText(&list, text, lowerLeft, upperRight, doc);
      // TODO(XLxSceneUtil::DLItemSetLayerStyle): in a drawing a text with a style takes the layer of that style.
      if (!text->HasTextBoxGeom()) {
        KQxSceneUtilities::GenTextHotPoints(ZObRef<GJxDisplayList>::DynamicCast(item), text, lowerLeft, upperRight,
                                            doc);
      }
      return item;
    }
    case WNxString::kGeometryText:
      return KQxSceneUtilities::GenItemText(&list, text, doc);
  }
  return nullptr;
}

/// Appends an item for every entity that has none, and enters the new ones into the index when asked to. Gives the
/// items it made.
std::vector<Item> AddToDisplayList(KVxSketchNode& node, const WNxGeometries& geometries,
                                   const WNxConstraints& constraints, const ZObRefVect<WNxString>& texts,
                                   bool addToIndex) {
  std::vector<Item> made;
  const auto sketch = node.GetSketch();
  if (!sketch) return made;
  GJxDisplayList& list = *node.GetDisplayList();
  NodeState& state = StateOf(node);
  BuildState build{*sketch, list};
  SharedAttributes& shared = build.shared;
  if (const auto definition = ZObRef<WNxSketchRigidSetDef>::DynamicCast(sketch)) {
    build.insertPoint = definition->GetInsertPoint();
  }
  build.inDrawing = KQxDisplayListBuilder::IsDocumentOfType4(sketch);
  build.clonedInterface = IsClonedInterfaceSketch(*sketch);
  build.showAll = node.GetLastShowAllConstraints();
  if (!node.IsFlagOn(KVxSketchNode::kJustActivatedFlag)) {
    node.SetLastShowAllConstraints(KQxConstraintBarUtil::AllConstraintsShowHide(sketch, true));
  }

  // The commonest geometry, fully constrained and not for construction, pushes nothing of its own.
  if (list.GetAttributes() && !list.GetAttributes()->GetAttrs().empty()) list.SetAttributes(nullptr);
  list.PushAttribute(shared.solid2);
  list.PushAttribute(shared.Colour(ZPxColorScheme::kSketchCurve));
  list.PushAttribute(shared.depth3);
  const GJxDisplayPreferences& preferences = GJxDisplayPreferences::GetDisplayPreferences();
  build.dotsVisible = preferences.GetCoincidentDotVis();
  build.constraintVisible = preferences.GetConstraintVis();

  const GeometrySet glyphGeometry = PrepareGlyphStates(node, build, constraints);
  AddGeometry(node, build, geometries, glyphGeometry, made);

  KQxUtil::HighlightInferScopeGeoms(sketch);
  if (!state.constraints || state.constraints->GetParent() != ZObRef<GJxDisplayList>(&list)) {
    state.constraints = ZObNew<GJxDisplayList>(list.Segment());
    list.Add(state.constraints, kConstraintsListId);
  }
  // Dimensions that the user hid stay hidden however often the sketch is drawn anew, unless they are forced to show.
  state.constraints->SetAttributes(MakeSmart<GJxPrimAttrStack>());
  if (sketch->IsFlagOn(WNxSketch::kDimensionsHiddenFlag) && !sketch->IsFlagOn(WNxSketch::kDimensionsForcedFlag)) {
    state.constraints->PushAttribute(shared.hidden);
  }
  for (const auto& member : constraints) {
    ClearStale(*member);
    const auto constraint = ZObRef<WNxConstraint2>::DynamicCast(member);
    if (!constraint) continue;
    AddCoincidentDots(node, build, constraint);
    SettleCreationFlags(node, build, *constraint);
    const auto dimension = ZObRef<WNxDimension2>::DynamicCast(constraint);
    if (!dimension || node.LookUp(dimension) || IsClonedInternalDimension(build, *dimension)) continue;
    const auto item = NewDimensionItem(list.Segment(), dimension);
    if (!item) continue;
    AddDimensionItem(node, state.constraints, *sketch, dimension, item, shared);
    if (!dimension->IsVisible()) item->PushAttribute(shared.hidden);
    made.push_back(item);
  }
  node.ClearFlag(KVxSketchNode::kJustActivatedFlag);
  node.SetSkipOnCreationFlag(false);

  for (const auto& text : texts) {
    ClearStale(*text);
    if (node.LookUp(text)) continue;
    if (const Item item = GenTextItem(list, *sketch, text, build.inDrawing)) {
      node.GeomMapSet(text, item);
      made.push_back(item);
    }
  }
  // A picture without a node gets one, which places itself as it is drawn; one that has a node moves it.
  for (const auto& picture : sketch->GetPictures()) {
    auto image = KVxImageNode::BuildSceneNode(picture, nullptr, true);
    if (image) {
      image->SetMatrix(picture->GetAlignment());
    } else if (ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(picture)) {
      KVxImageNode::BuildSceneNode(picture, doc, false);
      image = KVxImageNode::BuildSceneNode(picture, doc, true);
    }
    if (image) image->Invalidate(false, GJxSceneNode::kGeometryChanged);
  }
  RefreshIntersectedBars(node, sketch);
  if (addToIndex) {
    for (const Item& item : made) Enter(node.GetSpatialDB(), item);
  }
  return made;
}

/// Moves a centre mark to the point: every polyline of the set moves by the step from the middle of the mark to it, and
/// the mark keeps its screen size about its new place.
void MoveCentreMark(GJxDisplayListPolyLineSet& mark, const OgmPoint2d& to) {
  BBox box;
  for (const auto& polyline : mark.GetPolylines()) {
    for (const OgmPoint3d& point : polyline) box.Extend(point);
  }
  const OgmPoint3d centre = box.Center();
  const OgmVector3d step(to.x - centre.x, to.y - centre.y, 0);
  GJxDisplayListPolyLineSet::Polylines moved = mark.GetPolylines();
  for (auto& polyline : moved) {
    for (OgmPoint3d& point : polyline) point += step;
  }
  mark.SetPolylines(std::move(moved));
  if (auto* const fixed = mark.FindAttribute<GJxNonScalablePrimAttr>()) fixed->SetOrigin(To3d(to));
}

/// Gives the item of a changed curve or point the shape that its geometry has now.
void Reshape(GJxDisplayListItem& item, const WNxGeometry2& geometry) {
  if (const auto* line = dynamic_cast<const WNxLine2*>(&geometry)) {
    auto* shown = dynamic_cast<GJxDisplayListLine*>(&item);
    if (shown && line->IsBounded()) {
      shown->SetLine({To3d(line->GetStartPoint()->GetPosition()), To3d(line->GetEndPoint()->GetPosition())});
    }
  } else if (const auto* arc = dynamic_cast<const WNxArc2*>(&geometry)) {
    auto* shown = dynamic_cast<GJxDisplayListArc2*>(&item);
    if (const auto shape = arc->GetArc(); shown && shape) shown->SetArc(*shape);
  } else if (const auto* ellipse = dynamic_cast<const WNxEllipticArc2*>(&geometry)) {
    auto* shown = dynamic_cast<GJxDisplayListEllipArc2*>(&item);
    if (const auto shape = ellipse->GetEllipArc(); shown && shape) shown->SetArc(*shape);
  } else if (const auto* spline = dynamic_cast<const WNxSpline2*>(&geometry)) {
    auto* shown = dynamic_cast<GJxDisplayListSpline2d*>(&item);
    if (const auto shape = spline->GetNurb(); shown && shape) shown->SetSpline(*shape);
  } else if (const auto* reference = dynamic_cast<const WNxRefSpline*>(&geometry)) {
    if (auto* shown = dynamic_cast<GJxDisplayListSpline2d*>(&item)) shown->SetSpline(reference->GetNurb());
  } else if (const auto* offset = dynamic_cast<const WNxOffsetCurve2*>(&geometry)) {
    auto* shown = dynamic_cast<GJxDisplayListSpline2d*>(&item);
    if (const auto shape = offset->GetNurb(); shown && shape) shown->SetSpline(*shape);
  } else if (const auto* point = dynamic_cast<const WNxPoint2*>(&geometry)) {
    if (auto* shown = dynamic_cast<GJxDisplayListPoint*>(&item)) shown->SetPoint(To3d(point->GetPosition()));
    if (auto* mark = dynamic_cast<GJxDisplayListPolyLineSet*>(&item)) MoveCentreMark(*mark, point->GetPosition());
  }
}

/// Takes an item out of the index before it is deleted, so that the index never holds a deleted item.
void RemoveItem(KVxSketchNode& node, const ZObRefBase& entity) {
  const Item item = node.LookUp(entity);
  if (!item) return;
  node.GetSpatialDB().Remove(item.Get());
  const auto holder = item->GetParent();
  if (holder) holder->Remove(item);
  node.GeomMapSet(entity, nullptr);
}

/// The inactive handles of a changed spline turn with its tangents.
void MoveInactiveHandles(KVxSketchNode& node, const WNxSpline2& spline) {
  const size_t fitPoints = spline.GetNumFitPoints() - (spline.IsClosed() ? 1 : 0);
  std::vector<OgmVector2d> tangents;
  for (size_t i = 0; i < fitPoints; ++i) {
    const auto handle = ZObRef<KVxInactiveSplineHandle>::DynamicCast(
        node.LookUpHandle(spline.GetAssociatedPoint(i), ZObRef<WNxSpline2>(&spline)));
    if (!handle) continue;
    if (tangents.empty()) tangents = spline.GetTangents();
    if (i >= tangents.size()) break;
    const auto handleList = handle->GetDisplayList();
    node.GetSpatialDB().Remove(handleList.Get());
    handle->UpdateDisplayList(tangents[i]);
    Enter(node.GetSpatialDB(), handleList);
  }
}

/// The texts anchored to a point that moved are made again where the point now is.
void RemakeAnchoredTexts(KVxSketchNode& node, GJxDisplayList& list, const WNxPoint2& point) {
  for (const auto& dependent : WNxFragment::GetImmediateDependents(ZObRef<WNxNode>(&point))) {
    const auto anchor = ZObRef<WNxTextPointConstraint>::DynamicCast(dependent);
    const auto text = anchor ? anchor->GetString() : nullptr;
    if (!text || !node.LookUp(text)) continue;
    RemoveItem(node, text);
    const auto sketch = node.GetSketch();
    if (const Item item = sketch ? GenTextItem(list, *sketch, text, KQxDisplayListBuilder::IsDocumentOfType4(sketch))
                                 : nullptr) {
      node.GeomMapSet(text, item);
      Enter(node.GetSpatialDB(), item);
    }
    node.Invalidate(false, GJxSceneNode::kGeometryChanged);
  }
}

/// The instance of a block through which the user edits, if any.
ZObRef<WNxRigidSetInstance2> EditedInstance() {
  const ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  const KQxCommandCtx* const context = active ? active->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch) : nullptr;
  return context ? context->GetRigidSetInst() : nullptr;
}

/// The look that an instance lends all it shows: fully constrained or reference colour, the dotted look of sketch-only
/// geometry, and the instance's own graphics.
void ChooseInstanceLook(const WNxPlanarSketch& sketch, const WNxRigidSetInstance2& instance, bool inDrawing,
                        KQxOccGraphicsAttribute& look) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  if (sketch.IsActive() || !instance.IsUnderConstrained()) {
    look.SetColor(inDrawing ? scheme.GetDraftFullConstrainCurveColor() : scheme.GetFullConstrainCurveColor());
  } else if (instance.IsGeomFlagOn(WNxGeometry::kReferenceFlag) && !instance.IsGeomFlagOn(WNxGeometry::kLinkedFlag)) {
    look.SetColor(inDrawing ? scheme.GetDraftReferenceCurveColor() : scheme.GetReferenceCurveColor());
  }
  if (instance.IsGeomFlagOn(WNxGeometry2::kSketchOnlyFlag)) {
    look.SetLineStyle({HWxLineStyle::kDotted, 1}, KQxOccGraphicsAttribute::kPattern | KQxOccGraphicsAttribute::kWeight);
    look.SetColor(HWxColor{10.0f / 255, 0, 0, 1});
  }
  const auto own = instance.FindAttribute<WNxGeom2GraphicsAttr>();
  const auto owner = instance.GetPlanarSketch();
  if (!own || (owner && owner->FindAttribute<WNxGeomFormattingSuppressedAttribute>())) return;
  if (own->IsColorOn()) look.SetColor(own->GetColor());
  const uint32_t aspects = own->IsLinePatternOn() * KQxOccGraphicsAttribute::kPattern |
                           own->IsLineWeightOn() * KQxOccGraphicsAttribute::kWeight |
                           own->IsLineScaleOn() * KQxOccGraphicsAttribute::kScale;
  if (aspects == 0) return;
  look.SetLineStyle(own->GetLinestyle(), aspects);
  look.SetClientId(own->GetClientId());
}

/// Gives an instance node a fresh look, keeping whether it is in the scope of constraint inference; the instance that
/// is edited through shows its own look.
void Recolour(KVxRigidSetInstanceNode& child, const WNxPlanarSketch& sketch, const WNxRigidSetInstance2& instance,
              bool edited, bool inDrawing) {
  GJxAttributeStack& stack = child.EnsureAttributeStack();
  const auto old = stack.Find<KQxOccGraphicsAttribute>();
  const bool inScope = old && old->InConstraintInferenceScope();
  if (old) child.RemoveAttribute(old);
  if (edited) return;
  const auto look = ZObNew<KQxOccGraphicsAttribute>(child.Segment());
  look->EnableConstraintInferenceScope(inScope);
  ChooseInstanceLook(sketch, instance, inDrawing, *look);
  if (look->IsColorOn() || look->IsLinePatternOn() || look->IsLineWeightOn() || look->IsLineScaleOn() || inScope) {
    child.PushAttribute(look);
  }
}

/// Brings the child nodes of the sketch's block instances in line with its geometry: the nodes of instances that are
/// gone leave, also when no instance is left, those that stay are given their look again, and new instances get
/// nodes.
void SyncBlockInstanceNodes(KVxSketchNode& node, const WNxGeometries& geometries) {
  std::set<ZObRef<WNxRigidSetInstance2>> instances;
  for (const auto& instance : ZObOfKind<WNxRigidSetInstance2>(geometries)) instances.insert(instance);
  const auto sketch = node.GetSketch();
  const bool inDrawing = KQxDisplayListBuilder::IsDocumentOfType4(node.GetDisplayList());
  const auto edited = instances.empty() ? nullptr : EditedInstance();
  std::set<ZObRef<WNxRigidSetInstance2>> shown;
  for (const auto& child : node.GetChildrenOfKind<KVxRigidSetInstanceNode>()) {
    const auto instance = child->GetLogical();
    if (!instances.contains(instance)) {
      node.RemoveChild(child);
      continue;
    }
    shown.insert(instance);
    Recolour(*child, *sketch, *instance, instance == edited, inDrawing);
  }
  for (const auto& instance : instances) {
    if (!shown.contains(instance)) KQxSketchUtil::AddRigidSetInstanceGraphics(ZObRef<KVxSketchNode>(&node), instance);
  }
}

}  // namespace

void KVxSketchNodeEx::BuildDisplayList(KVxSketchNode& node, GJxDisplayList&) {
  const auto sketch = node.GetSketch();
  if (!sketch) return;
  const WNxGeometries geometries = sketch->GetGeometries();
  const WNxConstraints constraints = sketch->GetConstraints();
  const ZObRefVect<WNxString> texts = sketch->GetText();
  if (auto* const preview = ProjectionPreviewData::GetProjectionPreviewData(node)) {
    preview->DoProjectionPreviewForAllSketchGeometry(node);
  }
  if (geometries.empty() && constraints.empty() && texts.empty() && sketch->GetPictures().empty()) {
    SyncBlockInstanceNodes(node, geometries);
    return;
  }
  // The full build leaves the index alone while it adds, then enters what it made; older items are there already.
  const std::vector<Item> made = AddToDisplayList(node, geometries, constraints, texts, false);
  SyncBlockInstanceNodes(node, geometries);
  CRTree& index = node.GetSpatialDB();
  for (const Item& item : made) Enter(index, item);
}

void KVxSketchNodeEx::OnInitialize(KVxSketchNode& node) {
  const ZObRefBase& logical = node.Logical();
  if (!logical) return;
  GJxSceneTagMap::Get().AttachScene(logical, node);
  node.SetDeletePending(false);
  node.SetObserverRegistered(ZObNotifier::NotifyOnEventTo(logical, kSketchEvents, node));
  // The keys are collected first: erasing while the map is walked would lose the walk's place.
  std::vector<ZObRefBase> gone;
  for (const auto& [entity, item] : node.GetGeomMap()) {
    if (entity.IsTargetDeleted()) gone.push_back(entity);
  }
  for (const ZObRefBase& entity : gone) node.GeomMapErase(entity);
  InitializeNode(node);
}

void KVxSketchNodeEx::InitializeNode(KVxSketchNode& node) {
  const auto object = ZObRef<WNxNode>::DynamicCast(node.Logical());
  if (!object) return;
  if (node.GetNodeId() == 0) node.SetNodeId(object->GetNodeId());
  if (object.IsKindOf<WNxSketchRigidSetDef>()) node.SetFlag(KVxSketchNode::kBlockDefinitionFlag);
}

void KVxSketchNodeEx::OnTerminate(KVxSketchNode& node) {
  ProjectionPreviewData::DestroyProjectionPreviewData(node);
  States().erase(&node);
  const ZObRefBase& logical = node.Logical();
  if (logical.IsNull()) return;
  GJxSceneTagMap::Get().DetachScene<KVxSketchNode>(logical);
  if (node.IsObserverRegistered()) {
    ZObNotifier::EraseObserverOf(logical, node);
    node.SetObserverRegistered(false);
  }
}

bool KVxSketchNodeEx::OnEvent(KVxSketchNode& node, const ZObEvent& event) {
  const auto sketch = node.GetSketch();
  switch (event.Event()) {
    case WNxSketch::kChangedEvent: {
      if (!sketch) return false;
      const bool active = sketch->IsActive();
      if (active) node.SetFlag(KVxSketchNode::kJustActivatedFlag);
      node.Invalidate(true, GJxSceneNode::kGeometryChanged);
      node.Invalidate(true, GJxSceneNode::kAttributesChanged);
      // An inactive sketch is not drawn again as the user works, so it is drawn now.
      if (!active && !sketch->IsDeferUpdate()) node.RebuildDisplayListIfNecessary();
      return false;
    }
    case kComatoseEvent:
    case kAwakeEvent: {
      if (!sketch || sketch->IsComatose() != (event.Event() == kComatoseEvent)) return false;
      KQxSceneNodeUtil::OnNodeEdited(ZObRef<GJxSceneNode>(&node), sketch);
      return false;
    }
    case ZObEvent::kDeleted: {
      if (node.Logical().IsKindOf<WNxSketchRigidSetDef>() || node.IsFlagOn(KVxSketchNode::kBlockDefinitionFlag)) {
        ForgetDefinitionVisibility(node);
      }
      node.SetDeletePending(true);
      return true;
    }
    default: return false;
  }
}

void KVxSketchNodeEx::Erased(KVxSketchNode& node) {
  node.SetObserverRegistered(false);
  if (!node.IsDeletePending()) return;
  ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(node.Logical());
  node.Destroy(true);
  KQxDesignViewUtil::RevDesignViewField(doc, 1);
}

void KVxSketchNodeEx::SetMatrix(KVxSketchNode& node) {
  const auto sketch = node.GetSketch();
  node.SetCachedMatrix(sketch ? sketch->GetMatrix() : OgmMatrix3d());
}

void KVxSketchNodeEx::UpdateSketchCache(KVxSketchNode& node) {
  if (const auto object = ZObRef<WNxNode>::DynamicCast(node.Logical())) node.SetSceneVisibleCached(object->IsSceneVisible());
  SetMatrix(node);
}

void KVxSketchNodeEx::SetUpTextStyleManager(KVxSketchNode& node, const ZObRef<WNxPlanarSketch>& sketch) {
  GJxAttributeStack& stack = node.EnsureAttributeStack();
  if (stack.FindByType<KQxTextStyleMgrAttribute>()) return;
  node.PushAttribute(ZObNew<KQxTextStyleMgrAttribute>(node.Segment(), sketch));
}

bool KVxSketchNodeEx::IsSketchActive(const KVxSketchNode& node) {
  const auto sketch = ZObRef<WNxSketch>::DynamicCast(node.Logical());
  return sketch && sketch->IsActive();
}

ZObRef<GJxDisplayList> KVxSketchNodeEx::GetConstraintsDL(const KVxSketchNode& node) {
  const auto found = States().find(&node);
  return found == States().end() ? nullptr : found->second.constraints;
}

void KVxSketchNodeEx::UpdateNodes(KVxSketchNode& node) {
  const auto sketch = node.GetSketch();
  if (!sketch) return;
  const WNxGeometries geometries = sketch->GetGeometries();
  // A moved point moves the curves that use it.
  for (const auto& point : ZObOfKind<WNxPoint2>(geometries)) {
    if (!IsStale(*point)) continue;
    for (const auto& curve : point->GetAllCurveUses()) curve->SetFlag(WNxObject::kDisplayStaleFlag);
  }
  GJxDisplayList& list = *node.GetDisplayList();
  CRTree& index = node.GetSpatialDB();

  // Every dimension is built again, changed or not, and follows its geometry in the index.
  if (const auto constraints = KVxSketchNodeEx::GetConstraintsDL(node)) {
    for (const Item& item : std::vector<Item>(constraints->GetItemList())) {
      const auto dimension = ZObRef<KQxBaseStateDimensionItem>::DynamicCast(item);
      if (!dimension) continue;
      index.Remove(dimension.Get());
      dimension->BuildDisplayList(nullptr);
      Enter(index, dimension);
    }
  }
  for (const auto& instance : ZObOfKind<WNxRigidSetInstanceGeom2>(geometries)) {
    if (const auto dot = node.LookUpCoincidentDot(instance)) {
      KQxDisplayListBuilder::UpdateItemCoincidentDot(dot, instance, true);
    }
    const auto bar = node.LookUpGeometry(instance);
    if (bar && KQxShowStateAttr::IsOn<KQxGeoConstraintStateAttr>(*instance)) {
      KQxDisplayListBuilder::UpdateItemGeoConstraint(bar, instance);
    }
  }
  // The glyphs that showed only while their constraints were new go.
  const bool showAll = KQxConstraintBarUtil::AllConstraintsShowHide(sketch, true);
  const bool dotsVisible = GJxDisplayPreferences::GetDisplayPreferences().GetCoincidentDotVis();
  for (const auto& constraint : sketch->GetConstraints<WNxConstraint2>()) {
    if (!constraint->IsFlagOn(WNxConstraint2::kShownOnCreationFlag) ||
        node.IsFlagOn(KVxSketchNode::kJustActivatedFlag)) {
      continue;
    }
    constraint->UnsetFlag(WNxConstraint2::kShownOnCreationFlag);
    const bool dot = dotsVisible && constraint->GetConstraintEnum() == WNxConstraint2::Type::kCoincident;
    if (!dot && !showAll) ClearConstraintGlyphState(sketch, constraint, true);
  }

  SmartPtr<GJxPrimitiveAttr> previewColour;
  WNxGeometries added;
  std::vector<WNxSketchOccGeom> changed;
  for (const auto& member : geometries) {
    const auto geometry = ZObRef<WNxGeometry2>::DynamicCast(member);
    if (!geometry) continue;
    const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry);
    if (const auto dot = point ? node.LookUpCoincidentDot(point) : nullptr) {
      if (point->FindAttribute<KQxShowCoincidentDotAttr>()) {
        KQxDisplayListBuilder::UpdateItemCoincidentDot(dot, point, true);
      } else {
        dot->RemoveAll();
      }
    }
    if (!(IsStale(*geometry) || geometry->IsFlagOn(WNxGeometry2::kPreviewFlags))) continue;
    const Item item = node.LookUp(geometry);
    if (!item) {
      if (!geometry->IsKindOf<WNxRigidSetInstanceGeom2>() && !geometry->IsKindOf<WNxRigidSetInstance2>()) {
        added.push_back(geometry);
        changed.emplace_back(WNxSketchOccPath(), geometry);
      }
      continue;
    }
    ClearStale(*geometry);
    index.Remove(item.Get());
    if (geometry->IsFlagOn(WNxGeometry2::kPreviewFlags)) {
      if (!previewColour) previewColour = new GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::kReticle);
      item->PushAttribute(previewColour);
    }
    if (geometry->IsKindOf<WNxCurve2>() || point) changed.emplace_back(WNxSketchOccPath(), geometry);
    Reshape(*item, *geometry);
    if (const auto spline = ZObRef<WNxSpline2>::DynamicCast(geometry)) MoveInactiveHandles(node, *spline);
    if (point) RemakeAnchoredTexts(node, list, *point);
    if (const auto bar = node.LookUpGeometry(geometry)) KQxDisplayListBuilder::UpdateItemGeoConstraint(bar, geometry);
    if (const auto dofs = node.LookUpDOF(geometry); dofs && KQxShowStateAttr::IsOn<KVxShowDOFAttr>(*geometry)) {
      KQxDisplayListBuilder::UpdatePreviewDOFInfo(dofs, geometry);
    }
    Enter(index, item);
  }

  WNxConstraints constraints;
  for (const auto& constraint : sketch->GetConstraints()) {
    if (!IsStale(*constraint)) continue;
    ClearStale(*constraint);
    constraints.push_back(constraint);
    if (constraint.IsKindOf<WNxDimension2>()) continue;
    // A constraint without a value changes the glyph bars of its geometry, and of the curves on its points.
    for (const auto& operand : WNxSketch::GetRelatedGeometries(constraint)) {
      const auto geometry = ZObRef<WNxGeometry2>::DynamicCast(operand);
      if (!geometry) continue;
      if (const auto bar = node.LookUpGeometry(geometry)) KQxDisplayListBuilder::UpdateItemGeoConstraint(bar, geometry);
      const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry);
      for (const auto& curve : point ? point->GetAllCurveUses() : ZObRefVect<WNxCurve2>()) {
        if (const auto bar = node.LookUpGeometry(curve)) KQxDisplayListBuilder::UpdateItemGeoConstraint(bar, curve);
      }
    }
  }
  ZObRefVect<WNxString> texts;
  for (const auto& text : sketch->GetText()) {
    if (!IsStale(*text)) continue;
    ClearStale(*text);
    texts.push_back(text);
    if (!node.LookUp(text)) continue;
    RemoveItem(node, text);
    node.Invalidate(false, GJxSceneNode::kGeometryChanged);
  }
  for (const auto& picture : sketch->GetPictures()) ClearStale(*picture);
  RefreshIntersectedBars(node, sketch);
  if (!added.empty() || !constraints.empty() || !texts.empty()) {
    AddToDisplayList(node, added, constraints, texts, true);
  }
  ProjectionPreviewData::ProjectionPreviewIncrementalUpdate(node, changed);
  // Items moved in place, and every dimension was built again: the node's extents and its observers are told.
  node.Invalidate(false, GJxSceneNode::kTransformChanged);
}

namespace {

/// Whether the list has an item whose proxy of kind `Proxy` stands for `entity`. Notes the last empty slot it passes,
/// for a new item to take.
template <class Proxy>
bool IsDrawn(const GJxDisplayList& list, const ZObRefBase& entity, std::optional<size_t>& emptySlot) {
  for (size_t i = 0; i < list.Size(); ++i) {
    const Item item = list.GetItem(i);
    if (!item) {
      emptySlot = i;
      continue;
    }
    const auto* const proxy = item->GetModelProxy<Proxy>();
    if (proxy && proxy->GetZObRef() == entity) return true;
  }
  return false;
}

void Place(GJxDisplayList& list, const Item& item, std::optional<size_t> emptySlot) {
  if (emptySlot) {
    list.SetItem(*emptySlot, item);
  } else {
    list.Add(item);
  }
}

/// The attributes of the handles of one call.
struct HandleAttributes {
  explicit HandleAttributes(bool inDrawing) {
    const ZPxColorScheme& scheme = CurrentColorScheme();
    const HWxColor screen = scheme.GetScreenColor();
    const HWxColor grid = scheme.GetColor(inDrawing ? ZPxColorScheme::kDraftGrid : ZPxColorScheme::kGrid);
    blend = new GJxColorMaterialPrimAttr(HWxColor{(screen.red + grid.red) / 2, (screen.green + grid.green) / 2,
                                                  (screen.blue + grid.blue) / 2, grid.alpha});
  }

  SmartPtr<GJxPrimitiveAttr> thick = SharedAttributes::LineStyle(HWxLineStyle::kSolid, ZPxColorScheme::kThickLine);
  SmartPtr<GJxPrimitiveAttr> thin = SharedAttributes::LineStyle(HWxLineStyle::kSolid, ZPxColorScheme::kThinLine);
  SmartPtr<GJxPrimitiveAttr> colour4 = new GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::kSplineHandle);
  SmartPtr<GJxPrimitiveAttr> colour19 = new GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::kSketchPoint);
  SmartPtr<GJxPrimitiveAttr> blend;
  SmartPtr<GJxPrimitiveAttr> notSelectable = new GJxSelectablePrimAttr(false);
  SmartPtr<GJxPrimitiveAttr> depth2 = new GJxDepthPriorityPrimAttr(2);
};

/// The dimension of a handle, drawn among the sketch's dimensions: a length between the handle's two points, or the
/// radius of an arc handle. Gives whether it made one.
bool AddHandleDimension(KVxSketchNode& node, const ZObRef<WNxConstraint2>& constraint) {
  const auto dimension = ZObRef<WNxDimension2>::DynamicCast(constraint);
  const auto constraints = KVxSketchNodeEx::GetConstraintsDL(node);
  if (!dimension || !constraints || node.LookUp(dimension)) return false;
  const ZObRefVect<WNxGeometry2> operands = dimension->GetGeometries();
  const auto g = [&](size_t i) { return i < operands.size() ? operands[i] : nullptr; };
  ZObRef<KQxBaseStateDimensionItem> item;
  if (const auto length = ZObRef<WNxDistance2>::DynamicCast(dimension)) {
    item = StatedItem<KQxLinearDimensionItem, KQxLinearDimensionStateAttr, WNxDistance2>(constraints->Segment(),
                                                                                         dimension, {{1, g(0)}, {2, g(1)}});
  } else if (const auto radius = ZObRef<WNxRadius2>::DynamicCast(dimension)) {
    item = StatedItem<KQxRadialDimensionItem, KQxRadialDimensionStateAttr, WNxRadius2>(constraints->Segment(),
                                                                                       dimension, {{1, g(0)}});
  }
  if (!item) return false;
  SharedAttributes shared;
  AddDimensionItem(node, constraints, *node.GetSketch(), dimension, item, shared);
  Enter(node.GetSpatialDB(), item);
  return true;
}

/// The windows on the document being worked in draw again, once handle graphics came or went.
void RedrawActiveViews() {
  if (ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument()) active->UpdateAllViews();
}

/// Takes an item that the node maps out of the index and of its list, and forgets it.
void DropMapped(KVxSketchNode& node, const ZObRefBase& entity) {
  const Item item = node.LookUp(entity);
  if (!item) return;
  node.GetSpatialDB().Remove(item.Get());
  if (const auto holder = item->GetParent()) holder->Remove(item);
  node.GeomMapErase(entity);
}

}  // namespace

void KVxSketchNodeEx::AddSplineHandlesToDisplayList(KVxSketchNode& node, const ZObRef<WNxSpline2>& spline,
                                                    bool showInactive) {
  if (!spline || !node.GetSketch()) return;
  GJxDisplayList& list = *node.GetDisplayList();
  std::optional<size_t> slot;
  if (!IsDrawn<KQxCurve2ModelProxy>(list, spline, slot)) return;
  CRTree& index = node.GetSpatialDB();
  const bool inDrawing = KQxDisplayListBuilder::IsDocumentOfType4(&list);
  size_t added = 0;
  const auto enter = [&](const Item& item, const ZObRefBase& entity, auto proxy, std::optional<size_t> at) {
    Place(list, item, at);
    item->BindModelProxy(proxy);
    node.GeomMapSet(entity, item);
    Enter(index, item);
    ++added;
  };

  for (const auto& point : spline->GetSplinePoints()) {
    slot.reset();
    if (IsDrawn<KQxPoint2ModelProxy>(list, point, slot)) continue;
    // TODO(XLxSceneUtil::DLItemSetLayerStyle): in a drawing the marker takes the layer of its point's style owner.
    const auto item = ZObNew<GJxDisplayListPoint>(list.Segment(), To3d(point->GetPosition()), -1);
    item->SetScaleFactor(point->IsSplineHandleTip() ? 8.0f : 4.0f);
    enter(item, point, MakeSmart<KQxPoint2ModelProxy>(ZObRef<WNxGeometry2>(point)), slot);
  }

  if (spline->GetFitMethod() != WNxFitMethod::kPlain && spline->IsInterpolationSpline() &&
      !spline->IsGeomFlagOn(WNxGeometry::kReferenceFlag)) {
    const HandleAttributes attributes(inDrawing);
    const size_t fitPoints = spline->GetNumFitPoints() - (spline->IsClosed() ? 1 : 0);
    const bool inactive = showInactive &&
                          fitPoints <= ZPxSketchPreferences::Get().GetMaxInactiveSplineHandles() &&
                          !WNxGeomUtil::IsPatternElement(spline);
    std::vector<OgmVector2d> tangents;
    for (size_t i = 0; i < fitPoints; ++i) {
      const auto point = spline->GetAssociatedPoint(i);
      if (!point) continue;
      if (const auto handle = spline->GetHandleAt(point)) {
        slot.reset();
        if (IsDrawn<KQxCurve2ModelProxy>(list, handle, slot) || !handle->IsBounded()) continue;
        const auto line = ZObNew<GJxDisplayListLine>(list.Segment(), To3d(handle->GetStartPoint()->GetPosition()),
                                                     To3d(handle->GetEndPoint()->GetPosition()));
        line->PushAttribute(attributes.thick);
        line->PushAttribute(attributes.colour4);
        enter(line, handle, MakeSmart<KQxCurve2ModelProxy>(ZObRef<WNxCurve2>(handle)), slot);
        AddHandleDimension(node, KQxDisplayListBuilder::FindHandleDistanceDimension2(handle));
        continue;
      }
      if (!inactive || node.LookUpHandle(point, spline)) continue;
      using Continuity = WNxSpline2::Continuity;
      if (point == spline->GetStartPoint() && spline->GetStartContinuity() != Continuity::kFree) continue;
      if (point == spline->GetEndPoint() && spline->GetEndContinuity() != Continuity::kFree) continue;
      if (tangents.empty()) tangents = spline->GetTangents();
      if (i >= tangents.size()) continue;
      const auto shown = ZObNew<KVxInactiveSplineHandle>(node.Segment(), spline, point);
      if (KQxQHxClientContext* const client = KQxQHxClientContext::Get()) client->OnInactiveSplineHandleCreated(*shown);
      node.AddChild(shown);
      shown->BuildDisplayList(tangents[i]);
      node.HandleMapSet(point, spline, shown);
      const auto handleList = shown->GetDisplayList();
      handleList->PushAttribute(attributes.blend);
      handleList->PushAttribute(attributes.thick);
      handleList->PushAttribute(attributes.depth2);
      Enter(index, handleList);
      ++added;
    }
    for (const auto& arc : spline->GetArcHandles()) {
      slot.reset();
      if (IsDrawn<KQxCurve2ModelProxy>(list, arc, slot)) continue;
      const auto shape = arc->GetArc();
      if (!shape) continue;
      const auto item = ZObNew<GJxDisplayListArc2>(list.Segment(), *shape);
      item->PushAttribute(attributes.thick);
      if (arc->IsGeomFlagOn(WNxGeometry2::kActiveHandleFlag)) {
        item->PushAttribute(attributes.colour4);
      } else {
        item->PushAttribute(attributes.colour19);
        item->PushAttribute(attributes.notSelectable);
      }
      enter(item, arc, MakeSmart<KQxCurve2ModelProxy>(ZObRef<WNxCurve2>(arc)), slot);
      AddHandleDimension(node, KQxDisplayListBuilder::FindRadiusDimension2(arc));
    }
  }
  if (added == 0) return;
  node.Invalidate(true, GJxSceneNode::kItemsAdded);
  RedrawActiveViews();
}

void KVxSketchNodeEx::RemoveSplineHandlesFromDisplayList(KVxSketchNode& node) {
  // Items leave the index, and handle dimensions the constraint map, before they are deleted.
  std::vector<ZObRefBase> dropped;
  for (const auto& [entity, item] : node.GetGeomMap()) {
    if (const auto point = ZObRef<WNxPoint2>::DynamicCast(entity)) {
      if (!point->IsGeomFlagOn(WNxGeometry2::kCenterPointFlag) && point->IsSplineHandleTip()) dropped.push_back(entity);
    } else if (const auto handle = ZObRef<WNxHandle2>::DynamicCast(entity)) {
      dropped.push_back(entity);
      if (const auto dimension = KQxDisplayListBuilder::FindHandleDistanceDimension2(handle)) {
        dropped.push_back(dimension);
      }
    } else if (const auto arc = ZObRef<WNxArcHandle2>::DynamicCast(entity)) {
      dropped.push_back(entity);
      if (const auto dimension = KQxDisplayListBuilder::FindRadiusDimension2(arc)) dropped.push_back(dimension);
    }
  }
  for (const auto& entity : dropped) DropMapped(node, entity);
  const bool hadHandles = !node.GetHandleMap().empty();
  for (const auto& [key, handle] : node.GetHandleMap()) {
    if (!handle) continue;
    node.GetSpatialDB().Remove(handle->GetDisplayList().Get());
    node.RemoveChild(handle);
    handle->Destroy(false);
  }
  node.ClearHandleMap();
  if (!hadHandles && dropped.empty()) return;
  node.Invalidate(true, GJxSceneNode::kItemsRemoved);
  RedrawActiveViews();
}

void KVxSketchNodeEx::ModifyDLOfFitPointsUsedByMoreThanOneCurve(KVxSketchNode& node, const ZObRef<WNxSpline2>& spline) {
  if (!spline || !spline->IsInterpolationSpline() || !node.LookUp(spline)) return;
  for (const auto& point : spline->GetSplinePoints()) {
    if (!spline->IsFitPoint(point) || point->GetAllCurveUses().size() < 2) continue;
    const auto item = ZObRef<GJxDisplayListPoint>::DynamicCast(node.LookUp(point));
    if (!item) continue;
    const auto uses = point->GetCurveUses();
    const bool anEnd = std::ranges::any_of(uses, [&](const auto& curve) { return curve->EndsAt(point); });
    if (anEnd) {
      item->SetScaleFactor(8.0f);
      item->SetMarkerSymbol(-1);
    } else {
      item->SetScaleFactor(1.0f);
      item->SetMarkerSymbol(6);
      item->SetMarkerColorable(true);
    }
    if (const auto* const visibility = item->FindAttribute<GJxVisibilityPrimAttr>()) {
      item->Attributes().Remove(visibility);
    }
  }
}

namespace {
KVxSketchNodeEx sketchNodeHook;
}  // namespace
