// The display lists of planar sketches: one item per geometry and per dimension, coloured by how far the sketch's
// constraints determine it, and moved in place when the sketch changes.

#include "src/Main/Sketch/KVxSketchNodeEx.h"

#include <set>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "host/Scene/Spatial/CRTree.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Main/Sketch/ProjectionPreviewData.h"

namespace {

using Color = ZPxColorScheme::EColorItem;
using Status = WNxSketch::SolutionStatus;
using Item = ZObRef<GJxDisplayListItem>;

/// The identifier of the list, inside the node's own, that holds the dimensions.
constexpr int32_t kConstraintsListId = 1;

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
  if (const auto colour = StatusColour(sketch, geometry)) item.PushAttribute(shared.Colour(*colour));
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

/// The end points of lines and arcs are not drawn: the curves show them. Points that the sketch cannot solve are.
bool IsPointShown(const WNxPlanarSketch& sketch, const WNxPoint2& point) {
  bool shown = true;
  for (const auto& curve : point.GetCurveUses()) {
    if (!curve->EndsAt(ZObRef<WNxPoint2>(&point))) continue;
    shown = point.IsGeomFlagOn(WNxGeometry::kControlPolygonFlag);
    break;
  }
  const Status status = sketch.GetGeometryStatus(ZObRef<WNxGeometry>(&point));
  return shown || status == Status::kOverConstrained || status == Status::kInconsistent;
}

Item MakeCurveItem(GJxDisplayList& list, const WNxCurve2& curve) {
  if (const auto* line = dynamic_cast<const WNxLine2*>(&curve)) {
    if (!line->IsBounded()) return nullptr;
    return GJxDisplayListBuilder::GenItemLine(list, To3d(line->GetStartPoint()->GetPosition()),
                                              To3d(line->GetEndPoint()->GetPosition()));
  }
  if (const auto* arc = dynamic_cast<const WNxArc2*>(&curve)) {
    const auto shape = arc->GetArc();
    return shape ? list.AddNew<GJxDisplayListArc2>(*shape) : nullptr;
  }
  const auto shape = curve.AllocOgmCurve2d();
  return shape ? GJxDisplayListBuilder::GenItem(list, shape->curve3d()) : nullptr;
}

Item MakeGeometryItem(const WNxPlanarSketch& sketch, GJxDisplayList& list, WNxGeometry2& geometry,
                      SharedAttributes& shared) {
  if (auto* curve = dynamic_cast<WNxCurve2*>(&geometry)) {
    const Item item = MakeCurveItem(list, *curve);
    if (item) item->BindModelProxy(MakeSmart<KQxCurve2ModelProxy>(ZObRef<WNxCurve2>(curve)));
    return item;
  }
  auto* point = dynamic_cast<WNxPoint2*>(&geometry);
  if (!point) return nullptr;
  const Item item = GJxDisplayListBuilder::GenItemPoint(list, To3d(point->GetPosition()));
  item->BindModelProxy(MakeSmart<KQxPoint2ModelProxy>(ZObRef<WNxGeometry2>(point)));
  if (point->IsGeomFlagOn(WNxGeometry2::kCenterPointFlag)) {
    item->PushAttribute(shared.solid1);
  } else if (!IsPointShown(sketch, *point) &&
             !point->IsGeomFlagOn(WNxGeometry::kSourceLostFlag | WNxGeometry::kSourceUnreachableFlag)) {
    item->PushAttribute(shared.hidden);
  }
  return item;
}

/// The two places that a dimension measures between: its points, or the ends of its line.
std::optional<std::pair<OgmPoint2d, OgmPoint2d>> MeasuredPlaces(const WNxDimension2& dimension) {
  std::vector<OgmPoint2d> places;
  for (const auto& geometry : WNxSketch::GetRelatedGeometries(ZObRef<WNxConstraint>(&dimension))) {
    if (const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry)) places.push_back(point->GetPosition());
    if (const auto curve = ZObRef<WNxCurve2>::DynamicCast(geometry); curve && curve->IsBounded()) {
      places.push_back(curve->GetStartPoint()->GetPosition());
      places.push_back(curve->GetEndPoint()->GetPosition());
    }
  }
  if (places.size() < 2) return std::nullopt;
  return std::pair(places[0], places[1]);
}

/// A dimension is drawn as its dimension line through the text point, parallel to what it measures, and the two
/// extension lines that lead to it.
void FillDimension(GJxDisplayList& item, const WNxDimension2& dimension) {
  item.RemoveAll();
  const auto places = MeasuredPlaces(dimension);
  if (!places) return;
  const auto [from, to] = *places;
  const OgmVector2d along = to - from;
  const double length = along.length();
  OgmVector2d offset;
  if (length > 0) {
    const OgmVector2d normal = OgmVector2d(-along.y, along.x) / length;
    offset = normal * (normal.dotProduct(dimension.GetTextPoint() - from));
  }
  GJxDisplayListBuilder::GenItemLine(item, To3d(from + offset), To3d(to + offset));
  GJxDisplayListBuilder::GenItemLine(item, To3d(from), To3d(from + offset));
  GJxDisplayListBuilder::GenItemLine(item, To3d(to), To3d(to + offset));
}

void PushDimensionColour(const WNxPlanarSketch& sketch, const WNxDimension2& dimension, GJxDisplayListItem& item,
                         SharedAttributes& shared) {
  const Status status = sketch.GetConstraintStatus(ZObRef<WNxConstraint>(&dimension));
  const bool sick = !dimension.IsHealthy() || status == Status::kOverConstrained || status == Status::kInconsistent;
  item.PushAttribute(shared.Colour(sick ? ZPxColorScheme::kSick : ZPxColorScheme::kDimension));
}

void Enter(CRTree& index, const Item& item) { index.InsertItem(item->BoundingBox(), item.Get()); }

/// Appends an item for every entity that has none, and enters the new ones into the index when asked to. Gives the
/// items it made.
std::vector<Item> AddToDisplayList(KVxSketchNode& node, const WNxGeometries& geometries,
                                   const WNxConstraints& constraints, bool addToIndex) {
  std::vector<Item> made;
  const auto sketch = node.GetSketch();
  if (!sketch) return made;
  GJxDisplayList& list = *node.GetDisplayList();
  NodeState& state = StateOf(node);
  SharedAttributes shared;

  // The commonest geometry, fully constrained and not for construction, pushes nothing of its own.
  if (list.GetAttributes() && !list.GetAttributes()->GetAttrs().empty()) list.SetAttributes(nullptr);
  list.PushAttribute(shared.solid2);
  list.PushAttribute(shared.Colour(ZPxColorScheme::kSketchCurve));
  list.PushAttribute(shared.depth3);

  for (auto it = geometries.rbegin(); it != geometries.rend(); ++it) {
    const auto geometry = ZObRef<WNxGeometry2>::DynamicCast(*it);
    if (!geometry) continue;
    ClearStale(*geometry);
    if (node.LookUp(geometry)) continue;
    if (const auto suppressed = geometry->FindAttribute<WNxSuppressedGeometryAttr>(); suppressed && !suppressed->IsVisible()) {
      continue;
    }
    const Item item = MakeGeometryItem(*sketch, list, *geometry, shared);
    if (!item) continue;
    if (geometry->IsGeomFlagOn(WNxGeometry::kReferenceFlag)) item->PushAttribute(shared.depth2);
    PushLineStyle(*geometry, *item, shared);
    PushColour(*sketch, *geometry, *item, shared);
    node.GeomMapSet(geometry, item);
    made.push_back(item);
    if (addToIndex) Enter(node.GetSpatialDB(), item);
  }

  if (!state.constraints || state.constraints->GetParent() != ZObRef<GJxDisplayList>(&list)) {
    state.constraints = ZObNew<GJxDisplayList>(list.Segment());
    list.Add(state.constraints, kConstraintsListId);
  }
  for (const auto& constraint : constraints) {
    ClearStale(*constraint);
    const auto dimension = ZObRef<WNxDimension2>::DynamicCast(constraint);
    if (!dimension || node.LookUp(dimension)) continue;
    const auto item = state.constraints->AddNew<GJxDisplayList>();
    FillDimension(*item, *dimension);
    PushDimensionColour(*sketch, *dimension, *item, shared);
    item->PushAttribute(shared.solid1);
    if (!dimension->IsVisible()) item->PushAttribute(shared.hidden);
    node.GeomMapSet(dimension, item);
    made.push_back(item);
    if (addToIndex) Enter(node.GetSpatialDB(), item);
  }
  return made;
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
  } else if (const auto* point = dynamic_cast<const WNxPoint2*>(&geometry)) {
    if (auto* shown = dynamic_cast<GJxDisplayListPoint*>(&item)) shown->SetPoint(To3d(point->GetPosition()));
  }
}

/// Brings the child nodes of the sketch's block instances in line with its geometry: the nodes of instances that are
/// gone leave, also when no instance is left, and new instances get nodes.
void SyncBlockInstanceNodes(KVxSketchNode& node, const WNxGeometries& geometries) {
  std::set<ZObRef<WNxRigidSetInstance2>> instances;
  for (const auto& instance : ZObOfKind<WNxRigidSetInstance2>(geometries)) instances.insert(instance);
  std::set<ZObRef<WNxRigidSetInstance2>> shown;
  for (const auto& child : node.GetChildrenOfKind<KVxRigidSetInstanceNode>()) {
    if (instances.contains(child->GetLogical())) {
      shown.insert(child->GetLogical());
    } else {
      node.RemoveChild(child);
    }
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
  if (auto* const preview = ProjectionPreviewData::GetProjectionPreviewData(node)) {
    preview->DoProjectionPreviewForAllSketchGeometry(node);
  }
  if (geometries.empty() && constraints.empty() && sketch->GetPictures().empty()) {
    SyncBlockInstanceNodes(node, geometries);
    return;
  }
  // The full build leaves the index alone while it adds, then enters what it made; older items are there already.
  const std::vector<Item> made = AddToDisplayList(node, geometries, constraints, false);
  SyncBlockInstanceNodes(node, geometries);
  CRTree& index = node.GetSpatialDB();
  for (const Item& item : made) Enter(index, item);
}

void KVxSketchNodeEx::OnTerminate(KVxSketchNode& node) {
  ProjectionPreviewData::DestroyProjectionPreviewData(node);
  States().erase(&node);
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
  CRTree& index = node.GetSpatialDB();

  // Every dimension follows its geometry, changed or not.
  for (const auto& dimension : sketch->GetConstraints<WNxDimension2>()) {
    const auto item = ZObRef<GJxDisplayList>::DynamicCast(node.LookUp(dimension));
    if (!item) continue;
    index.Remove(item.Get());
    FillDimension(*item, *dimension);
    Enter(index, item);
  }

  SmartPtr<GJxPrimitiveAttr> previewColour;
  WNxGeometries added;
  std::vector<WNxSketchOccGeom> changed;
  for (const auto& member : geometries) {
    const auto geometry = ZObRef<WNxGeometry2>::DynamicCast(member);
    if (!geometry || !(IsStale(*geometry) || geometry->IsFlagOn(WNxGeometry2::kPreviewFlags))) continue;
    const Item item = node.LookUp(geometry);
    if (!item) {
      if (!geometry->IsKindOf<WNxRigidSetInstanceGeom2>() && !geometry->IsKindOf<WNxRigidSetInstance2>()) {
        added.push_back(geometry);
        changed.emplace_back(WNxSketchOccPath(), geometry);
      }
      continue;
    }
    if (geometry->IsKindOf<WNxCurve2>() || geometry->IsKindOf<WNxPoint2>()) {
      changed.emplace_back(WNxSketchOccPath(), geometry);
    }
    ClearStale(*geometry);
    index.Remove(item.Get());
    if (geometry->IsFlagOn(WNxGeometry2::kPreviewFlags)) {
      if (!previewColour) previewColour = new GJxColorSchemeColorMaterialPrimAttr(ZPxColorScheme::kReticle);
      item->PushAttribute(previewColour);
    }
    Reshape(*item, *geometry);
    Enter(index, item);
  }

  WNxConstraints constraints;
  for (const auto& constraint : sketch->GetConstraints()) {
    if (IsStale(*constraint)) constraints.push_back(constraint);
  }
  for (const auto& picture : sketch->GetPictures()) ClearStale(*picture);
  if (!added.empty() || !constraints.empty()) AddToDisplayList(node, added, constraints, true);
  ProjectionPreviewData::ProjectionPreviewIncrementalUpdate(node, changed);
}

namespace {
KVxSketchNodeEx sketchNodeHook;
}  // namespace
