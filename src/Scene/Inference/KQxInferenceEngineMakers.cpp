// The selections that are derived from a pick: the face behind a normal, the axis of a face, the vector of an edge or
// a sketch line, the plane behind a work-plane normal.

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Engine = KQxInferenceEngine;
using SelPtr = KQxInferenceEngine::SelPtr;

// Takes the pick of the source and sets the box of its body on it. The part makers below start
// from this and swap the entity, ray or type where the new selection needs another.
VYxEntityPick Derived(const VYxBodyNodeSelection& source) { return source.GetPick().WithBox(source.GetBodyBBox()); }

/// The first face on the edge that turns about an axis, unless that is a sphere, which has no axis to give.
OQxFACE RevolvedFaceOf(const OQxEDGE& edge) {
  if (!edge) return {};
  // The order of the faces decides, as the first one that fits a test ends the search. With a
  // plane and then a cylinder on the edge, the plane fits none and is passed over, and the
  // cylinder is returned.
  for (const OQxFACE& face : oqx::get_ordered_faces_on_edge(edge)) {
    // A sphere ends the search instead of being skipped, so a cylinder that comes after it is not
    // found, while one that comes before it is.
    if (oqx::is_SphericalFace(face)) return {};
    if (oqx::is_CylindricalFace(face) || oqx::is_StronglyConicalFace(face) || oqx::is_ToroidalFace(face)) return face;
  }
  // An edge with only planes or other faces that do not turn ends here, and the callers take the
  // empty face as a reason to make nothing.
  return {};
}

/// A face selection on a face of the source's body, looking down at it.
SelPtr FaceOn(const VYxBodyNodeSelection& source, const OQxFACE& face) {
  // An empty face gives no selection, so callers can pass the result of a face search straight in.
  if (!face) return nullptr;
  // The ray of the source's pick is replaced along with the entity, so the new selection does not
  // depend on the direction of the original pick.
  return MakeSmart<VYxFaceSelection>(Derived(source).WithEntity(face).WithRay({}, -OgmVector3d::kZAxis));
}

/// What the sketch makers are made from: the sketch, the occurrence of the geometry and the path.
struct SketchSource {
  KVxSketchSelection::Sketch sketch;
  WNxSketchOccGeom geometry;
  // Held by reference and not copied, so a SketchSource must not outlive the path it was made
  // from. The makers use it up within one call.
  const GJxScenePath& path;
  OgmPoint3d point;
};

std::optional<SketchSource> SourceOf(const KVxSketchGeomSelection* source) {
  // A missing source and an occurrence without geometry both end as nullopt, which lets each
  // sketch maker cover the two cases with one test.
  if (!source) return std::nullopt;
  const WNxSketchOccGeom geometry = source->GetSketchGeomOccGeom();
  if (!geometry.GetGeometry()) return std::nullopt;
  return SketchSource{source->GetSketch(), geometry, source->GetPath(), source->ClosestPoint()};
}

/// The curve of the source in the part, where its vectors are given.
std::unique_ptr<OgmEntity3d> CurveInPart(const KVxSketchGeomSelection& source) { return source.AllocOgmRep(); }

}  // namespace

// The argument goes to the part model factory untested, null included. The same holds for the
// three makers that follow.
SelPtr Engine::MakeFaceSelection(VYxFaceNormalSelection* normal) {
  return KQxInferSelFactory::PartModel().MakeFaceSelection(normal);
}
SelPtr Engine::MakeAxisSelection(VYxFaceSelection* face) {
  return KQxInferSelFactory::PartModel().MakeAxisSelection(face);
}
SelPtr Engine::MakeCenterPointSelection(VYxFaceSelection* face) {
  return KQxInferSelFactory::PartModel().MakeCenterPointSelection(face);
}
SelPtr Engine::MakeEdgeCenterPointSelection(VYxEdgeSelection* edge) {
  return KQxInferSelFactory::PartModel().MakeEdgeCenterPointSelection(edge);
}

SelPtr Engine::MakeEdgeSelection(VYxEdgeVectorSelection* vector) {
  if (!vector || !vector->Edge()) return nullptr;
  // The entity is not swapped here: the vector was picked on the edge, so its pick serves the edge
  // selection as it is, with the box added.
  return MakeSmart<VYxEdgeSelection>(Derived(*vector));
}

SelPtr Engine::MakeEdgeSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* vector) {
  if (!vector || !vector->Edge()) return nullptr;
  return MakeSmart<VYxEdgeSelection>(Derived(*vector));
}

SelPtr Engine::MakeAxisSelectionFromAxisVector(VYxAxisVectorSelection* vector) {
  if (!vector) return nullptr;
  // The selection is returned even when the vector has no axis to give; SetAxis is then simply not
  // called.
  const auto axis = MakeSmart<VYxAxisSelection>(Derived(*vector));
  if (const auto line = vector->GetAxis()) axis->SetAxis(line->point, line->direction);
  return axis;
}

SelPtr Engine::MakeAxisSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* vector) {
  // Covers a null vector and an edge without a turning face in one go, as both leave the face
  // empty.
  const OQxFACE face = vector ? RevolvedFaceOf(vector->Edge()) : OQxFACE();
  if (!face) return nullptr;
  // An axis selection stands on a face, so the face found beside the edge takes the edge's place
  // in the pick.
  const auto axis = MakeSmart<VYxAxisSelection>(Derived(*vector).WithEntity(face));
  // Point and direction are copied from the vector and not worked out from the face, so the new
  // axis agrees with the one already shown by the source.
  if (const auto line = vector->GetAxis()) axis->SetAxis(line->point, line->direction);
  return axis;
}

SelPtr Engine::MakeAxisVectorSelectionFromAxis(VYxAxisSelection* axis, bool flipped, bool showRotation) {
  if (!axis) return nullptr;
  // The flip and the rotation display travel only in the options. The vector set below is the
  // plain direction of the axis, with no sign change made here.
  const auto vector = MakeSmart<VYxAxisVectorSelection>(Derived(*axis), VYxDirectionOptions{flipped, showRotation});
  if (const auto line = axis->GetAxis()) {
    vector->SetAxis(line->point, line->direction);
    vector->SetVector(line->direction);
  }
  return vector;
}

SelPtr Engine::MakeAxisVectorSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* source, bool flipped,
                                                         bool showRotation) {
  const OQxFACE face = source ? RevolvedFaceOf(source->Edge()) : OQxFACE();
  if (!face) return nullptr;
  VYxEntityPick pick = Derived(*source).WithEntity(face);
  // The pick began on an edge, so its type is set to that of the face; entity and type then
  // describe the same thing.
  pick.geomType = oqx::get_geometry_type(face);
  const auto vector = MakeSmart<VYxAxisVectorSelection>(pick, VYxDirectionOptions{flipped, showRotation});
  // Without an axis on the source the selection is still returned, with neither axis nor vector
  // set by this method.
  if (const auto line = source->GetAxis()) {
    vector->SetAxis(line->point, line->direction);
    vector->SetVector(line->direction);
  }
  return vector;
}

SelPtr Engine::MakeEdgeAxisVectorSelectionFromFace(VYxBodyNodeSelection* face) {
  if (!face || !face->Face()) return nullptr;
  // The factory is given a face selection made on the spot, so whatever kind of body node
  // selection came in, it only has to carry a face.
  return KQxInferSelFactory::PartModel().MakeEdgeAxisVectorSelection(MakeSmart<VYxFaceSelection>(Derived(*face)), {});
}

SelPtr Engine::MakeFaceSelectionFromBodyNode(VYxBodyNodeSelection* source) {
  // Works for a selection of any kind that has a face; FaceOn turns an empty face into null.
  return source ? FaceOn(*source, source->Face()) : nullptr;
}

SelPtr Engine::MakeFaceSelectionFromEdgeAxisVector(VYxEdgeAxisVectorSelection* vector) {
  return vector ? FaceOn(*vector, RevolvedFaceOf(vector->Edge())) : nullptr;
}

SelPtr Engine::MakeSketchCurveSelection(KVxSketchGeomSelection* source) {
  const auto from = SourceOf(source);
  return from ? MakeSmart<KVxCurveSelection>(from->sketch, from->geometry, from->path) : nullptr;
}

SelPtr Engine::MakeSketchCenterPointSelection(KVxSketchGeomSelection* curve) {
  const auto from = SourceOf(curve);
  // Only arcs have a centre to offer. For any other curve the cast gives null and so does the
  // maker.
  const auto arc = from ? ZObRef<WNxArc2>::DynamicCast(from->geometry.GetGeometry()) : nullptr;
  if (!arc || !arc->GetCenter()) return nullptr;
  // The centre is paired with the occurrence path of the arc, which keeps the new point in the
  // same occurrence of the sketch.
  const WNxSketchOccGeom center(from->geometry.GetSketchOccPath(), arc->GetCenter());
  return MakeSmart<KVxPointSelection>(from->sketch, center, from->path);
}

SelPtr Engine::MakeSketchMidpointSelection(KVxSketchGeomSelection* curve) {
  const auto from = SourceOf(curve);
  // There is no test for the kind of curve here; FormsOf asks for this only with a line under a
  // symmetry.
  return from ? MakeSmart<KVxMidPointSelection>(from->sketch, from->geometry, from->path, from->point) : nullptr;
}

SelPtr Engine::MakeSketchPointSelection(KVxSketchGeomSelection* curve) {
  const auto from = SourceOf(curve);
  const auto line = from ? ZObRef<WNxCurve2>::DynamicCast(from->geometry.GetGeometry()) : nullptr;
  // The shape owns the curve that the pointer below looks into, so it has to stay alive until the
  // distances are measured.
  const auto shape = line ? CurveInPart(*curve) : nullptr;
  const auto* const placed = dynamic_cast<const OgmCurve3d*>(shape.get());
  if (!placed) return nullptr;
  // A curve may lack an end, and without both there is no nearer one to choose, so nothing is
  // made.
  const auto start = placed->hasStartPoint();
  const auto end = placed->hasEndPoint();
  if (!start || !end) return nullptr;
  // Picks the end nearer to the pick. With the start at 0, the end at 10 and the pick at 3 along a
  // line, 7 is more than 3 and the start is taken; at 5 the distances are equal and the end is
  // taken.
  const bool endIsFarther = end->distanceTo(from->point) > start->distanceTo(from->point);
  // The distances come from the curve in the part but the point from the sketch curve, so both
  // must run the same way from start to end.
  const ZObRef<WNxPoint2> point = endIsFarther ? line->GetStartPoint() : line->GetEndPoint();
  if (!point) return nullptr;
  return MakeSmart<KVxPointSelection>(from->sketch, WNxSketchOccGeom(from->geometry.GetSketchOccPath(), point),
                                      from->path);
}

SelPtr Engine::MakeSketchLineVectorSelection(KVxSketchGeomSelection* curve, bool flipped, bool showRotation) {
  const auto from = SourceOf(curve);
  // The sketch geometry must be a line, and the test on the placed shape below must agree, since
  // the direction is read from the latter.
  if (!from || !ZObRef<WNxLine2>::DynamicCast(from->geometry.GetGeometry())) return nullptr;
  const auto shape = CurveInPart(*curve);
  const auto* const line = dynamic_cast<const OgmLineSeg3d*>(shape.get());
  if (!line) return nullptr;
  const auto vector = MakeSmart<KVxLineVectorSelection>(
      from->sketch, from->geometry, from->path, KVxVectorSelection::Options{flipped, showRotation}, from->point);
  // The direction is that of the line in the part, not of the two-dimensional sketch line; the
  // flip is left to the options.
  vector->SetVector(line->direction());
  return vector;
}

SelPtr Engine::MakeSketchCircleAxisSelection(KVxSketchGeomSelection* curve) {
  const auto from = SourceOf(curve);
  if (!from || !ZObRef<WNxArc2>::DynamicCast(from->geometry.GetGeometry())) return nullptr;
  // No placed shape is needed, as only the pick's closest point is handed on and no direction is
  // set.
  return MakeSmart<KVxCircleAxisSelection>(from->sketch, from->geometry, from->path, from->point);
}

SelPtr Engine::MakeSketchCircleNormalSelection(KVxSketchGeomSelection* curve, bool flipped, bool showRotation) {
  const auto from = SourceOf(curve);
  if (!from || !ZObRef<WNxArc2>::DynamicCast(from->geometry.GetGeometry())) return nullptr;
  const auto shape = CurveInPart(*curve);
  const auto* const arc = dynamic_cast<const OgmCircArc3d*>(shape.get());
  if (!arc) return nullptr;
  // The centre of the placed arc is passed as the point, where the line vector passes the closest
  // point of the pick.
  const auto normal = MakeSmart<KVxCircleNormalSelection>(
      from->sketch, from->geometry, from->path, KVxVectorSelection::Options{flipped, showRotation}, arc->center());
  normal->SetVector(arc->normal());
  return normal;
}

SelPtr Engine::MakeWorkAxisSelection(KQxWorkAxisVectorSelection* vector) {
  if (!vector || !vector->GetWorkaxis()) return nullptr;
  // The proxy is built anew from the component and the axis, and the flip of the vector is not
  // carried over. MakeWorkAxisVectorSelection goes the other way and takes the flip as an
  // argument.
  const auto proxy = MakeSmart<KQxWorkaxisProxy>(vector->GetComponent(), vector->GetWorkaxis());
  return MakeSmart<KQxWorkaxisSelection>(proxy, vector->GetPath(), vector->ClosestPoint());
}

SelPtr Engine::MakeWorkAxisVectorSelection(KQxWorkaxisSelection* axis, bool flipped, bool showRotation) {
  if (!axis || !axis->GetWorkaxis()) return nullptr;
  const auto proxy = MakeSmart<KQxWorkaxisProxy>(axis->GetComponent(), axis->GetWorkaxis());
  return MakeSmart<KQxWorkAxisVectorSelection>(proxy, axis->GetPath(), axis->ClosestPoint(),
                                               KQxWorkDirectionOptions{flipped, showRotation});
}

SelPtr Engine::MakeWorkPlaneSelection(KQxWorkPlaneNormalSelection* normal) {
  if (!normal || !normal->GetWorkplane()) return nullptr;
  // Path and closest point are kept, so the plane selection stays in the same occurrence and at
  // the same spot as its normal.
  const auto proxy = MakeSmart<KQxWorkplaneProxy>(normal->GetComponent(), normal->GetWorkplane());
  return MakeSmart<KQxWorkplaneSelection>(proxy, normal->GetPath(), normal->ClosestPoint());
}

SelPtr Engine::MakeWorkPlaneNormalSelection(KQxWorkplaneSelection* plane, bool flipped, bool showRotation) {
  if (!plane || !plane->GetWorkplane()) return nullptr;
  const auto proxy = MakeSmart<KQxWorkplaneProxy>(plane->GetComponent(), plane->GetWorkplane());
  return MakeSmart<KQxWorkPlaneNormalSelection>(proxy, plane->GetPath(), plane->ClosestPoint(),
                                                KQxWorkDirectionOptions{flipped, showRotation});
}

// Other instances.

bool Engine::MakeInstanceScenePath(const GJxScenePath& source, const ZObRef<WNxComponentInstance>& instance,
                                   GJxScenePath& result, ZObRef<KQxComponentNode>& parent) {
  // Rebuilds the source path so that it runs through another instance. The outputs are written
  // only at the end, so on a false return the result and the parent are as the caller left them.
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveDocument();
  const auto root = doc ? doc->GetSceneRoot() : nullptr;
  if (!root) return false;
  const GJxScenePath top{root};
  // A copy, as it is cut down to the part below the root here and shortened once more for the
  // parent.
  GJxScenePath relative = source;
  if (!relative.MakeRelativeTo(top)) return false;
  const auto node = instance ? GJxDataUtil::GetSceneTagMap().GetScene<ZJxComponentInstanceNode>(instance) : nullptr;
  if (!node) return false;

  GJxScenePath carried = top;
  bool replaced = false;
  // Only the first instance node is exchanged, what stands before it is dropped, and what follows
  // is kept. With A the first instance, A, B, F becomes the root, the new node, B, F.
  for (const auto& each : relative) {
    if (replaced) {
      carried.Push(each);
    } else if (each.IsKindOf<ZJxComponentInstanceNode>()) {
      carried.Push(node);
      replaced = true;
    }
  }
  // A path without any instance node has nothing to exchange, so it cannot be carried over.
  if (!replaced) return false;
  result = std::move(carried);
  relative.Pop();
  // The parent is the node above the last one of the source's own path, not of the new path. It
  // may be null when that node is no component, and the method still succeeds.
  parent = ZObRef<KQxComponentNode>::DynamicCast(relative.Top());
  return true;
}

SelPtr Engine::MakeCompInterfaceSelection(KQxCompInterfaceSelection* source,
                                          const ZObRef<WNxComponentInstance>& instance) {
  GJxScenePath path;
  ZObRef<KQxComponentNode> parent;
  WNxInterfaceId id;
  // The path is built before the identifier is asked for, and either failing means no selection.
  if (!source || !MakeInstanceScenePath(source->GetPath(), instance, path, parent) || !source->GetInterfaceId(id))
    return nullptr;
  // The path ends at the glyph, which the selection finds again by the identifier under its component.
  if (path.Top() == source->GetInterfaceNode()) path.Pop();
  return MakeSmart<KQxCompInterfaceSelection>(id, path, source->ClosestPoint());
}

SelPtr Engine::MakeMeshFaceSelection(KQxMeshFaceNormalSelection* normal) {
  return KQxInferSelFactory::Mesh().MakeFaceSelection(normal);
}

SelPtr Engine::MakeEdgeAxisVectorSelection(VYxEdgeAxisVectorSelection* source,
                                           const ZObRef<WNxComponentInstance>& instance) {
  GJxScenePath path;
  ZObRef<KQxComponentNode> parent;
  if (!source || !source->Edge() || !MakeInstanceScenePath(source->GetPath(), instance, path, parent)) return nullptr;
  SelPtr made;
  // The edge itself belongs to the source's occurrence, so it is named by its identifier and
  // looked up again under the given instance.
  const OgmGeomId id = ZPxEntityIds::GetShapeEntityId(source->Edge());
  if (!KQxTranscriptUtil::CreateEdgeAxisVectorSelectionFromEntityId(instance, id, path, source->ClosestPoint(),
                                                                    source->IsFlipped(), made)
           .IsOk()) {
    return nullptr;
  }
  // A circle of the slot point search is not the edge's own, so its axis goes with it.
  if (const auto& circle = source->GetCircle()) {
    // The cast is unchecked at run time and relies on the call above making this very type.
    auto* const vector = static_cast<VYxEdgeAxisVectorSelection*>(made.Get());
    vector->SetCircle(*circle);
    if (const auto axis = source->GetAxis()) vector->SetAxis(axis->point, axis->direction);
  }
  return made;
}

SelPtr Engine::MakePlwnEntityNodeSelection(KQxPlwnEntityNodeSelectionBase* source) {
  if (!source) return nullptr;
  // Accepts any selection derived from the base, so a point or vector on an entity can be turned
  // back into the entity as a whole.
  return MakeSmart<KQxPlwnEntityNodeSelection>(source->GetPlwnEntityNode(), source->GetItem(), nullptr,
                                               source->GetPath(), source->ClosestPoint());
}

SelPtr Engine::MakePlwnLinePointSelection(KQxPlwnEntityNodeSelectionBase* entity, uint32_t position) {
  // The bound has to be tested before the cast to the enumeration below. The number is unsigned,
  // so no lower test is needed.
  if (!entity || position > KQxPlwnLinePointSelection::kEnd) return nullptr;
  return MakeSmart<KQxPlwnLinePointSelection>(
      entity->GetPlwnEntityNode(), entity->GetItem(), nullptr, entity->GetPath(),
      static_cast<KQxPlwnLinePointSelection::ELinePointType>(position), entity->ClosestPoint());
}

SelPtr Engine::MakePlwnLineVectorSelection(KQxPlwnEntityNodeSelectionBase* entity, bool flipped, bool showRotation) {
  if (!entity) return nullptr;
  return MakeSmart<KQxPlwnLineVectorSelection>(entity->GetPlwnEntityNode(), entity->GetItem(), entity->GetPath(),
                                               flipped, showRotation, entity->ClosestPoint());
}

SelPtr Engine::MakePlwnEllipArcCenterPointSelection(KQxPlwnEntityNodeSelectionBase* source) {
  if (!source) return nullptr;
  // Whether the entity is an arc is not tested in this maker or the two after it. FormsOf looks at
  // the geometry first and calls them only for circular and elliptical arcs.
  return MakeSmart<KQxPlwnEllipArcCenterPointSelection>(source->GetPlwnEntityNode(), source->GetItem(),
                                                        source->GetPath(), source->ClosestPoint());
}

SelPtr Engine::MakePlwnEllipArcAxisSelection(KQxPlwnEntityNodeSelectionBase* source) {
  if (!source) return nullptr;
  return MakeSmart<KQxPlwnEllipArcAxisSelection>(source->GetPlwnEntityNode(), source->GetItem(), source->GetPath(),
                                                 source->ClosestPoint());
}

SelPtr Engine::MakePlwnEllipArcNormalSelection(KQxPlwnEntityNodeSelectionBase* source, bool flipped,
                                               bool showRotation) {
  if (!source) return nullptr;
  return MakeSmart<KQxPlwnEllipArcNormalSelection>(source->GetPlwnEntityNode(), source->GetItem(), source->GetPath(),
                                                   flipped, showRotation, source->ClosestPoint());
}
