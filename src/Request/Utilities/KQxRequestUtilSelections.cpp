/*
 * Leads from geometry of a part back to a selection of what it was made from.
 * `MakeReferenceSelection` fetches the defining constraint and hands it, by its exact class, to
 * one of the `MakeSelectionFrom` functions. Faces, edges and vertices are matched by name again in
 * the node's present bodies, while sketch and work geometry is reached through the references that
 * the constraint holds. The path passed in is extended by the body or work feature node; sketch
 * selections take it as it is. A step that finds nothing makes the result null.
 */
#include "host/Kernel/Geometry/WNxLineConstraints.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Selection = KQxRequestUtil::Selection;
using Definition = KQxRequestUtil::Definition;

// Tests for the exact class, so a class derived from a listed one does not match and has to be
// listed itself.
template <class... Classes>
bool IsOneOf(Definition constraint) {
  return (constraint.IsExactly<Classes>() || ...);
}

/// The entity of an identifier, if it is of that type, in the body that holds it now.
std::optional<VYxEntityPick> PickOf(Definition constraint, OQxEntityType type, const ZObRef<VYxPartNode>& node,
                                    const GJxScenePath& path) {
  const auto id = ZObRef<WNxBrepId>::DynamicCast(constraint);
  if (!id || !node) return std::nullopt;
  // Vertices take the edge lookup as well. Both lookups go by the name alone, and the type is
  // checked further down.
  const auto bodyNode =
      node->GetBodyNode(type == OQxEntityType::kFace ? KQxRequestUtil::GetBodyIdForFace(id, id->GetName(), node)
                                                     : KQxRequestUtil::GetBodyIdForEdge(id, id->GetName(), node));
  const auto entities = bodyNode ? id->GetName().Match(bodyNode->GetModelerBody()) : std::vector<OQxENTITY>();
  // Only the first match counts: if a name matches several pieces the first is picked, and if that
  // is of another type there is no pick.
  if (entities.empty() || entities.front().Type() != type) return std::nullopt;
  // No mouse ray stands behind this pick, so it is given a fixed one that looks along negative Z.
  return VYxEntityPick::OnBodyNode(bodyNode, entities.front(), path + bodyNode).WithRay({}, -OgmVector3d::kZAxis);
}

// Shared by work axes and the normals of work planes. `Proxy` wraps the work feature and supplies
// its scene node, and `Direction` is the selection class to make. Neither can be deduced from the
// arguments, so callers name both.
template <class Direction, class Proxy>
Selection MakeDirection(const ZObRef<typename Proxy::Geometry>& feature, bool flipped, Definition constraint,
                        const GJxScenePath& path) {
  if (!feature) return nullptr;
  const auto proxy = MakeSmart<Proxy>(ZObRef<WNxComponent>::DynamicCast(feature->GetOwner()), feature);
  // The node is needed to complete the path, so a feature that has none in the scene cannot be
  // selected.
  if (!proxy->GetSceneNode()) return nullptr;
  const auto selection = MakeSmart<Direction>(proxy, path + proxy->GetSceneNode(), OgmPoint3d(),
                                              KQxWorkDirectionOptions{.flipped = flipped});
  // The vector made by this constraint, if there is one, sets the direction. Otherwise the
  // selection keeps what it was constructed with.
  if (const auto vector = WNxFragment::GetImmediateKindOfSuccessor<WNxVector3>(constraint)) {
    selection->SetVector(vector->GetVector());
  }
  return selection;
}

}  // namespace

ZObRef<WNxDirectedConstraint> KQxRequestUtil::GetDependency(const ZObRef<WNxGeometry3>& geometry) {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxDirectedConstraint>(geometry);
}

Selection KQxRequestUtil::MakeReferenceSelection(const Geometry& geometry, PartNode node, const GJxScenePath& path) {
  const auto definition = GetDependency(geometry);
  if (!definition || !node) return nullptr;
  // These three need the position of the point as well as the edge, so they do not go to
  // `MakeSelectionFromEdgeId`. The order of the tests does not matter, since each class is matched
  // exactly and listed once.
  if (IsOneOf<WNxEdgePointId, WNxEdgeCenterPointId, WNxEdgeMidPointId>(definition)) {
    return MakeSelectionFromPointId(definition, node, path);
  }
  if (IsOneOf<WNxVertexPointId>(definition)) return MakeSelectionFromVertexId(definition, node, path);
  if (IsOneOf<WNxEdgeLineId, WNxEdgeCurveId>(definition)) return MakeSelectionFromEdgeId(definition, node, path);
  if (IsOneOf<WNxFacePlaneId, WNxFaceSphereId, WNxFaceCylinderId, WNxFaceTorusId, WNxFaceConeId, WNxFaceGenConeId,
              WNxFaceNurbSurfaceId, WNxFaceSurfaceId, WNxFaceVectorId, WNxFaceLineId>(definition)) {
    return MakeSelectionFromFaceId(definition, node, path);
  }
  if (IsOneOf<WNxSketchPoint, WNxSketchMidpoint, WNxSketchCurve>(definition)) {
    return MakeSelectionFromSketchConstraint(definition, path);
  }
  if (IsOneOf<WNxLineVectorId, WNxPlaneVectorId, WNxPlaneCopyPlane, WNxLineCopyLine, WNxPointCopyPoint>(definition)) {
    return MakeSelectionFromWorkGeometryConstraint(definition, path);
  }
  // A constraint class in none of the lists ends here. To support another, add it to the list of a
  // function that can read it.
  return nullptr;
}

Selection KQxRequestUtil::MakeSelectionFromFaceId(Definition id, PartNode node, const GJxScenePath& path) {
  const auto pick = PickOf(id, OQxEntityType::kFace, node, path);
  return pick ? MakeSmart<VYxFaceSelection>(*pick) : nullptr;
}

Selection KQxRequestUtil::MakeSelectionFromEdgeId(Definition id, PartNode node, const GJxScenePath& path) {
  const auto pick = PickOf(id, OQxEntityType::kEdge, node, path);
  return pick ? MakeSmart<VYxEdgeSelection>(*pick) : nullptr;
}

Selection KQxRequestUtil::MakeSelectionFromVertexId(Definition id, PartNode node, const GJxScenePath& path) {
  const auto pick = PickOf(id, OQxEntityType::kVertex, node, path);
  return pick ? MakeSmart<VYxVertexSelection>(*pick) : nullptr;
}

Selection KQxRequestUtil::MakeSelectionFromPointId(Definition id, PartNode node, const GJxScenePath& path) {
  const auto edgePick = PickOf(id, OQxEntityType::kEdge, node, path);
  const auto output = WNxFragment::GetImmediateKindOfSuccessor<WNxPoint3>(id);
  if (!edgePick || !output) return nullptr;
  // The pick is moved to the point that the constraint made, because the distances below are
  // measured from there.
  const VYxEntityPick pick = edgePick->WithPoint(output->GetPoint());
  // This comes before the test for a straight edge, so a midpoint identifier works on curved edges
  // too.
  if (id.IsKindOf<WNxEdgeMidPointId>()) return MakeSmart<VYxEdgeMidpointSelection>(pick);

  const OQxEDGE edge(pick.entity.Entity());
  if (!oqx::is_LinearEdge(edge)) return nullptr;
  const double toStart = pick.point.distanceTo(oqx::edge_start_position(edge));
  const double toEnd = pick.point.distanceTo(oqx::edge_end_position(edge));
  // On an edge of length 10, a point at 4 is 1 from the middle and 4 from the start, which gives
  // the middle. At 2 it is 3 from the middle and 2 from the start, which gives the start. The tie
  // at 2.5 goes to the middle.
  if (pick.point.distanceTo(oqx::edge_mid_position(edge)) <= std::min(toStart, toEnd)) {
    return MakeSmart<VYxEdgeMidpointSelection>(pick);
  }
  using enum VYxVertexSelection::EWhichVertex;
  return MakeSmart<VYxVertexSelection>(pick, toStart > toEnd ? kEnd : kStart);
}

Selection KQxRequestUtil::MakeSelectionFromSketchConstraint(Definition copy, const GJxScenePath& path) {
  // Stays empty when the constraint is of none of the three classes or its reference is empty, so
  // one test below covers both.
  WNxSketchOccGeom source;
  if (const auto point = ZObRef<WNxSketchPoint>::DynamicCast(copy)) source = point->GetRefPoint2();
  if (const auto middle = ZObRef<WNxSketchMidpoint>::DynamicCast(copy)) source = middle->GetRefCurve2();
  if (const auto curve = ZObRef<WNxSketchCurve>::DynamicCast(copy)) source = curve->GetRefCurve2();
  if (!source) return nullptr;

  const auto sketch = source.GetPlanarSketch();
  // The class has to be asked again, because `source` is a curve both for a midpoint and for the
  // curve itself.
  if (copy.IsKindOf<WNxSketchPoint>()) return MakeSmart<KVxPointSelection>(sketch, source, path);
  if (copy.IsKindOf<WNxSketchMidpoint>()) return MakeSmart<KVxMidPointSelection>(sketch, source, path);
  // The constraint is the same for every curve, so an ellipse can be told only from the geometry
  // it refers to.
  if (source.GetGeometry().IsKindOf<WNxEllipticArc2>()) return MakeSmart<KVxEllipseSelection>(sketch, source, path);
  return MakeSmart<KVxCurveSelection>(sketch, source, path);
}

Selection KQxRequestUtil::MakeSelectionFromWorkGeometryConstraint(Definition copy, const GJxScenePath& path) {
  if (const auto along = ZObRef<WNxLineVectorId>::DynamicCast(copy)) {
    // The flag is a separate scalar that may be missing, which means not reversed.
    const bool reversed = along->GetReversed() && along->GetReversed()->GetValue();
    return MakeDirection<KQxWorkAxisVectorSelection, KQxWorkaxisProxy>(along->GetRefLine(), reversed, copy, path);
  }
  if (const auto normal = ZObRef<WNxPlaneVectorId>::DynamicCast(copy)) {
    return MakeDirection<KQxWorkPlaneNormalSelection, KQxWorkplaneProxy>(normal->GetRefPlane(), normal->GetFlipped(),
                                                                         copy, path);
  }
  // What remains are the copies of a plane, line or point. Their source is the geometry one step
  // before the constraint, as the constraint is one step before the copy.
  const auto selection =
      KQxWorkFeatureSelection::Make(WNxFragment::GetImmediateKindOfPredecessor<WNxGeometry3>(copy), path);
  // As with directions, a work feature without a scene node gives no selection.
  return selection && selection->GetSceneNode() ? selection : nullptr;
}
