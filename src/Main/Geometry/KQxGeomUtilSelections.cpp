/*
 * Turns stored geometry into a selection, and that selection into the target and hint of an
 * assembly constraint. The outermost method builds the scene path, the next collects the part
 * node, the component and the constraint that defines the geometry, and the innermost chooses a
 * builder by the class of that constraint. A selection of a point, an axis or a direction is then
 * traded for the face, edge, curve or work feature it came from, while the hint records which
 * aspect was meant. Most steps can fail, and the target and hint are written once everything has
 * succeeded.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxGeometryCopy.h"
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Main/Geometry/KQxRebuiltSelections.h"
#include "src/Main/Geometry/KQxSketchSource.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxPartSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxGroupSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Selection = KQxGeomUtil::Selection;
using Hint = WNxAssyTypes::WNxAssyGeomTypeHint;
using Constraint = ZObRef<WNxDirectedConstraint>;

// True when the constraint's class is exactly one of those listed; derived classes do not count.
template <class... Classes>
bool IsOneOf(const Constraint& constraint) {
  return (constraint.IsExactly<Classes>() || ...);
}

/// Of the kinds that a stored target is kept for.
bool HasTarget(const GJxSelection& selection) {
  for (const uint32_t kind :
       {KVxCurveSelection::SelectionTypeID(), VYxEdgeSelection::SelectionTypeID(), VYxFaceSelection::SelectionTypeID(),
        VYxVertexSelection::SelectionTypeID(), VYxEdgeMidpointSelection::SelectionTypeID(),
        KQxWorkaxisSelection::SelectionTypeID(), KQxWorkplaneSelection::SelectionTypeID(),
        KQxWorkpointSelection::SelectionTypeID(), KVxPointSelection::SelectionTypeID(),
        KVxMidPointSelection::SelectionTypeID(), KQxPlwnEntityNodeSelection::SelectionTypeID()}) {
    if (selection.IsKindOf(kind)) return true;
  }
  return false;
}

template <class T>
T* As(const Selection& selection) {
  return SelectionCast<T>(selection.Get());
}

/// The selection of what a selection of a point, an axis or a direction was taken from, and what of it that was.
/// Nothing for a selection that no stored geometry stands for.
std::optional<std::pair<Selection, Hint>> EntityOf(const Selection& selection, WNxAssyTypes::WNxAssyConstrType type) {
  using enum Hint;
  using Engine = KQxInferenceEngine;
  // A face or plane normal is a direction for an angle constraint. For other types the face or
  // plane itself is meant: the same face normal gives kDirection under kAngle and kEntity under
  // kMate.
  const Hint directionOrEntity = type == WNxAssyTypes::WNxAssyConstrType::kAngle ? kDirection : kEntity;
  // The cast inside runs when the helper is called, which happens after one of the tests below has
  // found a selection on a body.
  const auto face = [&](Hint hint) {
    return std::pair(Engine::MakeFaceSelectionFromBodyNode(As<VYxBodyNodeSelection>(selection)), hint);
  };
  if (As<VYxAxisSelection>(selection)) return face(kAxis);
  if (As<VYxAxisVectorSelection>(selection)) return face(kDirection);
  if (As<VYxCenterPointSelection>(selection)) return face(kPoint);
  if (auto* const axis = As<VYxEdgeAxisVectorSelection>(selection)) {
    return std::pair(Engine::MakeEdgeSelectionFromEdgeAxisVector(axis), kDirection);
  }
  // The center is traded for the edge it belongs to, made from the same pick, and the point hint
  // keeps the fact that its center was meant.
  if (const auto* const center = As<VYxEdgeCenterPointSelection>(selection)) {
    return std::pair(Selection(MakeSmart<VYxEdgeSelection>(center->GetPick())), kPoint);
  }
  if (auto* const vector = As<VYxEdgeVectorSelection>(selection)) {
    return std::pair(Engine::MakeEdgeSelection(vector), kDirection);
  }
  if (auto* const normal = As<VYxFaceNormalSelection>(selection)) {
    return std::pair(Engine::MakeFaceSelection(normal), directionOrEntity);
  }
  const auto curve = [&](Hint hint) {
    return std::pair(Engine::MakeSketchCurveSelection(As<KVxSketchGeomSelection>(selection)), hint);
  };
  if (As<KVxCircleAxisSelection>(selection)) return curve(kAxis);
  if (As<KVxCircleNormalSelection>(selection)) return curve(kDirection);
  // A curve is already an entity and goes through unchanged; the circle axis and normal and the
  // line direction are traded for their curve.
  if (As<KVxCurveSelection>(selection)) return std::pair(selection, kEntity);
  if (As<KVxLineVectorSelection>(selection)) return curve(kDirection);
  const auto entity = [&](Hint hint) {
    return std::pair(Engine::MakePlwnEntityNodeSelection(As<KQxPlwnEntityNodeSelectionBase>(selection)), hint);
  };
  if (As<KQxPlwnLinePointSelection>(selection)) return entity(kPoint);
  if (As<KQxPlwnLineVectorSelection>(selection)) return entity(kDirection);
  if (As<KQxPlwnEllipArcCenterPointSelection>(selection)) return entity(kPoint);
  if (As<KQxPlwnEllipArcAxisSelection>(selection)) return entity(kAxis);
  if (As<KQxPlwnEllipArcNormalSelection>(selection)) return entity(kDirection);
  if (As<KQxPlwnEntityNodeSelection>(selection)) return std::pair(selection, kEntity);
  // A sketch point is an entity of its own, hence the entity hint and not the point hint.
  if (As<KVxPointSelection>(selection)) return std::pair(selection, kEntity);
  if (auto* const axis = As<KQxWorkAxisVectorSelection>(selection)) {
    return std::pair(Engine::MakeWorkAxisSelection(axis), kDirection);
  }
  if (auto* const normal = As<KQxWorkPlaneNormalSelection>(selection)) {
    return std::pair(Engine::MakeWorkPlaneSelection(normal), directionOrEntity);
  }
  for (const uint32_t kind : {VYxEdgeSelection::SelectionTypeID(), VYxFaceSelection::SelectionTypeID(),
                              VYxVertexSelection::SelectionTypeID()}) {
    if (selection->IsKindOf(kind)) return std::pair(selection, kEntity);
  }
  // Unlike the center point, a midpoint is not traded for its edge. It is among the kinds that can
  // be a target, so it stays as it is and gets the point hint.
  if (As<VYxEdgeMidpointSelection>(selection)) return std::pair(selection, kPoint);
  for (const uint32_t kind : {KQxWorkaxisSelection::SelectionTypeID(), KQxWorkplaneSelection::SelectionTypeID(),
                              KQxWorkpointSelection::SelectionTypeID()}) {
    if (selection->IsKindOf(kind)) return std::pair(selection, kEntity);
  }
  // Reached by a selection of none of the kinds above; the caller then makes no target.
  return std::nullopt;
}

/// The axis, the normal or the direction of a curve of a sketch; null when the curve is gone or not of that kind.
Selection SketchDirectionOf(const Constraint& constraint, const GJxScenePath& path) {
  const WNxSketchOccGeom curve = KQxSketchSourceOf(constraint);
  const auto sketch = curve ? curve.GetPlanarSketch() : nullptr;
  // The sketch must also have a node in the scene, since a selection on one that is not shown
  // could not be displayed.
  if (!sketch || !GJxDataUtil::GetSceneTagMap().GetScene<KVxSketchNode>(sketch)) return nullptr;
  // The axis needs no vector of its own, so it is made before the shape of the curve is looked at.
  if (constraint.IsExactly<WNxSketchCircleAxis>()) return MakeSmart<KVxCircleAxisSelection>(sketch, curve, path);
  const auto shape = WNxICurve2(curve).AllocOgmCurve3d();
  if (const auto line = ZObRef<WNxSketchLineVector>::DynamicCast(constraint)) {
    const auto* const straight = shape ? shape->as<OgmLinearEnt3d>() : nullptr;
    if (!straight) return nullptr;
    // A missing flag counts as false. For a line along (1, 0, 0) the vector becomes (-1, 0, 0)
    // when this is false and (1, 0, 0) when it is true.
    const bool reversed = line->GetReversed() && line->GetReversed()->GetValue();
    const auto selection =
        MakeSmart<KVxLineVectorSelection>(sketch, curve, path, KVxVectorSelection::Options{reversed, false});
    // Unreversed, the arrow points against the line.
    selection->SetVector(reversed ? straight->direction() : -straight->direction());
    return selection;
  }
  // The caller sends three classes here, and the circle vector is the one left at this point. A
  // curve that is no longer a circular arc has no normal to offer and gives null.
  const auto* const circle = shape && shape->isKindOf(OgmKind::kCircArc3d) ? shape->as<OgmCircArc3d>() : nullptr;
  if (!circle) return nullptr;
  const auto selection =
      MakeSmart<KVxCircleNormalSelection>(sketch, curve, path, KVxVectorSelection::Options{false, false});
  selection->SetVector(circle->normal());
  return selection;
}

/// The placed block that a plane or a direction of a layout was taken from, as it is picked.
Selection PlacedBlockOf(const Constraint& constraint, const GJxScenePath& path) {
  // The caller lets exactly two classes through, so a constraint that is not the plane has to be
  // the line vector. The second cast is used without a test for that reason; a further class needs
  // its own branch.
  const auto plane = ZObRef<WNxLayoutPlaneCopyPlane>::DynamicCast(constraint);
  const WNxSketchOccPath instances =
      plane ? plane->GetSketchOccPath() : ZObRef<WNxLayoutLineVectorId>::DynamicCast(constraint)->GetSketchOccPath();
  if (instances.IsEmpty()) return nullptr;
  // The selection wants the component as an occurrence path, so the scene path is converted back.
  const WNxOccurrencePath occurrence = GetStaticInterface<OZxAssemblyPathUtil>()->ToOccurrencePath(path);
  return MakeSmart<KQxSketchRigidSetInstSelection>(occurrence, instances);
}

WNxAssyTypes::WNxAssyConstrType ConstraintTypeOn(const ZObRef<WNxGeometry3>& geometry) {
  const auto constraint = WNxFragment::GetImmediateKindOfSuccessor<WNxAssyConstraint>(geometry);
  // Geometry that no constraint uses yet is treated as a mate, which gives normals the entity
  // hint.
  return constraint ? constraint->GetType() : WNxAssyTypes::WNxAssyConstrType::kMate;
}

}  // namespace

// Appends the nodes from the top of the scene down to the component that holds the geometry. The
// path is not cleared first, so callers should pass an empty one.
bool KQxGeomUtil::GetScenePathToComponent(const ZObRef<WNxGeometry3>& geometry, ZPxSceneDoc* active, ZPxSceneDoc* owner,
                                          GJxScenePath& path) {
  if (!geometry || !active || !owner) return false;
  const ZPxInPlaceEditor* const editor = owner->GetInPlaceEditor();
  const bool inPlace = editor && editor->IsConnected();
  // An occurrence equal to a default one means that the geometry lies in the document itself and
  // not in a placed component.
  if (const WNxOccurrence& occurrence = geometry->GetOccurrence(); occurrence != WNxOccurrence()) {
    WNxOccurrencePath full;
    // While the owner is edited in place from another document, its occurrences start at the
    // owner. The steps that lead to the owner are put in front: a context of A, B and an
    // occurrence of C give A, B, C.
    if (inPlace && active != owner) full = owner->GetEditContext()->GetOccurrencePath();
    for (const auto& step : occurrence.GetPath()) full.push_back(step);
    const GJxScenePath below = GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath(full);
    for (const auto& node : below.GetStack()) path.Push(node);
    return !path.IsEmpty();
  }
  const auto root = active->GetSceneRoot();
  if (!root) return false;
  path.Push(root);
  // In a part the root is the node of the part itself.
  if (const auto part = ZObRef<WNxPart>::DynamicCast(owner->GetDesignUnit())) {
    const auto node = GJxDataUtil::GetSceneTagMap().GetScene<VYxPartNode>(part);
    // The part node is added only when it differs from the root, so that it does not stand in the
    // path twice.
    if (node && node != ZObRef<GJxSceneNode>(root)) path.Push(node);
  }
  return !path.IsEmpty();
}

// A true result promises only that the geometry could be looked at. The nodes, the component and
// the constraint may still be null, so what is needed must be tested by the user of it. The
// fragment is merely required to be set.
bool KQxGeomUtil::PrepareSelectionData(const ZObRef<WNxFragment>& fragment, const ZObRef<WNxGeometry3>& geometry,
                                       ZObRef<VYxPartNode>& partNode, ZObRef<KQxComponentNode>& componentNode,
                                       ZObRef<WNxComponent>& component, ZObRef<WNxDirectedConstraint>& constraint) {
  if (!fragment || !geometry) return false;
  if (const WNxOccurrence& occurrence = geometry->GetOccurrence(); occurrence != WNxOccurrence()) {
    // Geometry in a suppressed or unresolved occurrence is refused before its node is looked up.
    if (occurrence.IsDependencyUnresolved() || occurrence.IsSuppressed()) return false;
    componentNode = GJxDataUtil::GetSceneTagMap().GetScene<KQxComponentNode>(occurrence.GetComponent());
    // This stays null for a component whose node is not a part node, such as a subassembly.
    partNode = ZObRef<VYxPartNode>::DynamicCast(componentNode);
    if (componentNode) component = componentNode->GetLogicalComponent();
  } else {
    // Without an occurrence the component is the design unit of the geometry's own document.
    ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(geometry);
    component = doc ? ZObRef<WNxComponent>::DynamicCast(doc->GetDesignUnit()) : nullptr;
    partNode = component ? GJxDataUtil::GetSceneTagMap().GetScene<VYxPartNode>(component) : nullptr;
  }
  constraint = KQxRequestUtil::GetDependency(geometry);
  return true;
}

bool KQxGeomUtil::MakeSelection(const ZObRef<WNxFragment>& fragment, const ZObRef<WNxGeometry3>& geometry,
                                Selection& selection, const GJxScenePath& path) {
  // The builders place their selections on this path, so an empty one is refused before anything
  // is looked up.
  if (path.IsEmpty()) return false;
  ZObRef<VYxPartNode> partNode;
  ZObRef<KQxComponentNode> componentNode;
  ZObRef<WNxComponent> component;
  ZObRef<WNxDirectedConstraint> constraint;
  if (!PrepareSelectionData(fragment, geometry, partNode, componentNode, component, constraint)) return false;
  return MakeSelection(selection, geometry, partNode, component, path, constraint);
}

bool KQxGeomUtil::MakeSelection(Selection& selection, const ZObRef<WNxGeometry3>& /*geometry*/,
                                const ZObRef<VYxPartNode>& partNode, const ZObRef<WNxComponent>& component,
                                const GJxScenePath& path, ZObRef<WNxDirectedConstraint> constraint) {
  if (!constraint) return false;
  // The constraint is taken by value, so unwrapping it does not touch the caller's handle. A
  // wrapper may hold no id, which is why the null test is repeated after it.
  if (const auto wrapper = ZObRef<WNxBrepIdWrapper>::DynamicCast(constraint)) constraint = wrapper->GetBrepId();
  if (!constraint) return false;

  Selection made;
  // Brep ids are taken by cast, so derived ids are included, while most of the branches below ask
  // for exact classes. Their builder reports failure by its result and not by a null selection
  // alone.
  if (const auto id = ZObRef<WNxBrepId>::DynamicCast(constraint)) {
    if (!MakeBrepSelection(made, partNode, component, path, id)) return false;
  } else if (IsOneOf<WNxLineVectorId, WNxPlaneVectorId, WNxPlaneCopyPlane, WNxLineCopyLine, WNxPointCopyPoint>(
                 constraint)) {
    made = KQxRequestUtil::MakeSelectionFromWorkGeometryConstraint(constraint, path);
  } else if (IsOneOf<WNxSketchPoint, WNxSketchMidpoint, WNxSketchCurve>(constraint)) {
    made = KQxRequestUtil::MakeSelectionFromSketchConstraint(constraint, path);
  } else if (IsOneOf<WNxSketchLineVector, WNxSketchCircleVector, WNxSketchCircleAxis>(constraint)) {
    made = SketchDirectionOf(constraint, path);
  } else if (IsOneOf<WNxLayoutPlaneCopyPlane, WNxLayoutLineVectorId>(constraint)) {
    made = PlacedBlockOf(constraint, path);
  } else if (const auto copy = ZObRef<WNxInterfaceCopyGeometry>::DynamicCast(constraint);
             copy && IsOneOf<WNxInterfaceCopyGeometry>(constraint)) {
    // A copied interface without an id cannot be named by a glyph, so nothing is made.
    if (copy->GetInterfaceId().IsEmpty()) return false;
    made = MakeSmart<KQxCompInterfaceSelection>(copy->GetInterfaceId(), path, OgmPoint3d());
  } else if (IsOneOf<WNxFaceExtractor, WNxSketchExtractor>(constraint)) {
    // What was taken out of the body as it stood can only be shown as the whole part.
    if (partNode) selection = MakeSmart<VYxPartSelection>(partNode, path);
    // This is the one failure that may still fill the selection. The result stays false because
    // the part does not stand for the geometry itself; a caller content with the whole part has to
    // look at the selection after a false result.
    return false;
  } else if (ZObRef<WNxPlwnUnderlayGeometryId>::DynamicCast(constraint) ||
             ZObRef<WNxMeshObjectId>::DynamicCast(constraint)) {
    made = KQxRebuiltSelectionOf(constraint, path);
  } else {
    return false;
  }
  // A selection on a body is dropped when it has no display list entity, even though the object
  // itself was made.
  if (const auto* const onBody = SelectionCast<VYxBodyNodeSelection>(made); onBody && !onBody->GetDLEntity()) {
    return false;
  }
  // The builders above give null when the object is gone or not shown, and this test catches that
  // for all of them. The caller's selection is assigned after it, so such a failure leaves the old
  // one in place.
  if (!made) return false;
  selection = made;
  return true;
}

bool KQxGeomUtil::MakeSelection(const ZObRef<WNxGeometry3>& geometry, ZPxSceneDoc* active, ZPxSceneDoc* owner,
                                NZxPathedObject& target, WNxAssyTypes::WNxAssyGeomTypeHint& hint) {
  if (!geometry || !active || !owner) return false;
  const auto root = geometry->GetFragment()->GetRootFragment();
  GJxScenePath path;
  // The path has to come first, since the selection step refuses an empty one.
  if (!GetScenePathToComponent(geometry, active, owner, path)) return false;
  Selection selection;
  // The result has to be tested along with the selection: for extracted geometry the selection may
  // hold the whole part while the result is false, and that must not become a target.
  if (!MakeSelection(root, geometry, selection, path) || !selection) return false;
  // The glyph of an interface stands for the geometry that the interface is on.
  if (const auto* const glyph = SelectionCast<KQxCompInterfaceSelection>(selection)) {
    selection = glyph->MakeGeometrySelection(owner);
    if (!selection) return false;
  }
  // The constraint that uses the geometry decides whether a normal counts as a direction or as its
  // face or plane.
  const auto entity = EntityOf(selection, ConstraintTypeOn(geometry));
  // Three things can be missing: a rule for the selection, the entity made from it, and a kind
  // that can be stored as a target. The entity is tested for null before its kind is asked for.
  if (!entity || !entity->first || !HasTarget(*entity->first)) return false;
  // Both outputs are written here, after the last test, so a false result leaves the caller's
  // target and hint as they were.
  hint = entity->second;
  target = entity->first->OnTarget();
  return true;
}
