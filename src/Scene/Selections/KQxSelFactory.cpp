/*
 * Derives one selection from another, and builds selections for picks in a light-weight scene.
 * `Infer` sends a sketch line vector to the inference engine and the other kinds to a helper that
 * needs a source on a body node. These helpers look for a cached source and pass its cached pick
 * and currency on; otherwise they copy the source's pick with a new point and box. The `Create`
 * functions start from a render item instead, reading its object id before the item is moved into
 * the cached pick.
 */
#include "src/Scene/Selections/KQxSelFactory.h"

#include <limits>

#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"

namespace {

using EWhichVertex = VYxVertexSelection::EWhichVertex;

// The context reads the item's transform, so it has to be made before the item is moved into the
// result.
KQxCachedPick PickOf(GJxCachedRenderItem item, const GJxSelectionContextBase& pick) {
  VYxCacheSelectionContext context(pick, item.NetXform());
  return {std::move(item), std::move(context), pick.Path()};
}

OQxDualCurrency EntityOf(const GJxCachedRenderItem& item, OQxEntityType type) { return {type, item.ObjectId()}; }

/// The end of the curve nearest to `point`, the start on a tie; neither, at the origin, for a curve without ends.
std::pair<EWhichVertex, OgmPoint3d> NearestEnd(const OgmCurve3d& curve, const OgmPoint3d& point) {
  std::pair result{EWhichVertex::kNeither, OgmPoint3d()};
  // Starting from the largest double lets an existing start win the first comparison. The
  // comparison with the end is strict too: with both ends 3 away, the start has set `best` to 3
  // and the end fails 3 < 3.
  double best = std::numeric_limits<double>::max();
  if (const auto start = curve.hasStartPoint(); start && start->distanceTo(point) < best) {
    result = {EWhichVertex::kStart, *start};
    best = start->distanceTo(point);
  }
  if (const auto end = curve.hasEndPoint(); end && end->distanceTo(point) < best) result = {EWhichVertex::kEnd, *end};
  return result;
}

/// The point of the axis nearest to `point`.
OgmPoint3d OnAxis(const OQxAxis& axis, const OgmPoint3d& point) {
  // For an axis through the origin along z, the point (5, 0, 3) gives (0, 0, 3).
  return OgmLine3d(axis.point, axis.direction).closestPointTo(point);
}

// Works from the edge's curve, for cached edges too, so a source without one gives null. A curve
// without ends still gives a selection, marked `kNeither`.
SmartPtr<GJxSelection> InferVertex(const VYxBodyNodeSelection& source) {
  const auto* const edge = SelectionCast<VYxEdgeSelection>(&source);
  const auto* const curve = edge ? edge->GetOgmRep<OgmCurve3d>() : nullptr;
  if (!curve) return nullptr;
  const auto [which, point] = NearestEnd(*curve, source.ClosestPoint());
  if (const auto* const cached = SelectionCast<VYxCacheEdgeSelection>(&source)) {
    // The cached vertex is named by its edge and which end it is; the point found above is not
    // handed over.
    return MakeSmart<VYxCacheVertexSelection>(cached->GetCachedPick(), cached->Currency(), which);
  }
  return MakeSmart<VYxVertexSelection>(source.GetPick().WithPoint(point).WithBox(source.GetBoundingBox()), which);
}

SmartPtr<GJxSelection> InferEdgeMidpoint(const VYxBodyNodeSelection& source) {
  // The cached case is settled first, so the modeler edge is asked for only when the source is not
  // a cached edge.
  if (const auto* const cached = SelectionCast<VYxCacheEdgeSelection>(&source)) {
    return MakeSmart<VYxCacheEdgeMidpointSelection>(cached->GetCachedPick(), cached->Currency());
  }
  if (!SelectionCast<VYxEdgeSelection>(&source) || !source.Edge()) return nullptr;
  // The pick point is replaced by the middle of the edge, so the new selection does not keep the
  // place that was picked.
  return MakeSmart<VYxEdgeMidpointSelection>(
      source.GetPick().WithPoint(oqx::edge_mid_position(source.Edge())).WithBox(source.GetBoundingBox()));
}

SmartPtr<GJxSelection> InferEdgeVector(const VYxBodyNodeSelection& source) {
  if (const auto* const cached = SelectionCast<VYxCacheEdgeSelection>(&source)) {
    return MakeSmart<VYxCachedEdgeVectorSelection>(cached->GetCachedPick(), cached->Currency(), false, false);
  }
  // Unlike the midpoint, the direction keeps the point that was picked.
  return MakeSmart<VYxEdgeVectorSelection>(
      source.GetPick().WithPoint(source.ClosestPoint()).WithBox(source.GetBoundingBox()));
}

// A planar face gives its plane normal at the picked point. A face with an axis gives the axis
// direction, at the point of the axis nearest to the pick. Other faces give null, in both scenes.
SmartPtr<GJxSelection> InferFaceNormal(const VYxBodyNodeSelection& source) {
  if (const auto* const cached = SelectionCast<VYxCacheFaceSelection>(&source)) {
    const auto normal =
        MakeSmart<VYxCachedFaceNormalSelection>(cached->GetCachedPick(), cached->Currency(), false, false);
    // For a plane, the vector that the cached selection was constructed with is kept as it is.
    if (source.GetGeomType() == OQxGeometryType::kPlane) return normal;
    // A face of revolution points along its axis; a face that has none has no normal to give.
    const auto axis = oqx::get_face_axis(source.Face());
    if (!axis) return nullptr;
    normal->SetClosestPoint(OnAxis(*axis, normal->ClosestPoint()));
    // The flipped state belongs to the new selection, so it has to exist before the sign can be
    // chosen. An axis along (0, 0, 1) is stored as (0, 0, -1) when flipped.
    normal->SetVector(normal->IsFlipped() ? -axis->direction : axis->direction);
    return normal;
  }

  const OQxFACE face = source.Face();
  if (!face || !source.GetBodyNode()) return nullptr;
  OgmPoint3d point = source.ClosestPoint();
  OgmVector3d direction;
  // The plane test comes first, so a planar face keeps the picked point and is not moved to an
  // axis.
  if (oqx::is_PlanarFace(face)) {
    direction = oqx::plane_normal(face);
  } else if (const auto axis = oqx::get_face_axis(face)) {
    point = OnAxis(*axis, point);
    direction = axis->direction;
  } else {
    return nullptr;
  }
  const auto normal =
      MakeSmart<VYxFaceNormalSelection>(source.GetPick().WithPoint(point).WithBox(source.GetBoundingBox()));
  normal->SetVector(normal->IsFlipped() ? -direction : direction);
  return normal;
}

SmartPtr<GJxSelection> InferFace(const VYxBodyNodeSelection& source) {
  // The test is for the cached interface, not for one selection class, so other cached selections
  // than faces can serve as a source.
  if (const auto* const cached = dynamic_cast<const KQxCachedSelInterface*>(&source)) {
    return MakeSmart<VYxCacheFaceSelection>(cached->GetCachedPick(), source.Currency(), OgmPoint3d(),
                                            -OgmVector3d::kZAxis);
  }
  // The ray of the original pick is not kept: it is replaced by one along negative z, matching the
  // direction given to the cached face above.
  return MakeSmart<VYxFaceSelection>(source.GetPick()
                                         .WithPoint(source.ClosestPoint())
                                         .WithRay({}, -OgmVector3d::kZAxis)
                                         .WithBox(source.GetBoundingBox()));
}

}  // namespace

SmartPtr<GJxSelection> KQxSelFactory::Infer(SelType type) const {
  // Handled before the cast below, because its source is a sketch curve and not a selection on a
  // body node.
  if (type == SelType::kSketchLineVector) {
    // Only a sketch curve has a line to give; any other source gives nothing.
    auto* const curve = SelectionCast<KVxCurveSelection>(const_cast<GJxSelection*>(m_source));
    SmartPtr<GJxSelection> made = KQxInferenceEngine::MakeSketchLineVectorSelection(curve, false, false);
    // The mid-plane setting is turned off on the finished selection, and only when that is a
    // `KVxVectorSelection`; another result is returned as it was made.
    if (auto* const vector = SelectionCast<KVxVectorSelection>(made.Get())) vector->MidPlane(false);
    return made;
  }

  // The remaining kinds are derived from an edge or face of a body, so a source of another family
  // ends here with null.
  const auto* const source = SelectionCast<VYxBodyNodeSelection>(m_source);
  if (!source) return nullptr;
  switch (type) {
    case SelType::kVertex:
      return InferVertex(*source);
    case SelType::kEdgeMidpoint:
      return InferEdgeMidpoint(*source);
    case SelType::kEdgeVector:
      return InferEdgeVector(*source);
    case SelType::kFaceNormal:
      return InferFaceNormal(*source);
    case SelType::kFace:
      return InferFace(*source);
    default:
      return nullptr;
  }
}

SmartPtr<VYxCacheEdgeSelection> KQxSelCGFactory::CreateEdge(GJxCachedRenderItem item,
                                                            const GJxSelectionContextBase& pick) {
  // Read before `PickOf` takes the item: inside a single call the order of evaluating arguments is
  // not fixed, and the id could be read from a moved-from item.
  const OQxDualCurrency edge = EntityOf(item, OQxEntityType::kEdge);
  return MakeSmart<VYxCacheEdgeSelection>(PickOf(std::move(item), pick), edge);
}

SmartPtr<VYxCacheEdgeMidpointSelection> KQxSelCGFactory::CreateEdgeMidpoint(GJxCachedRenderItem item,
                                                                            const GJxSelectionContextBase& pick) {
  // A midpoint is identified by its edge, so the currency has the edge type and not one of its
  // own.
  const OQxDualCurrency edge = EntityOf(item, OQxEntityType::kEdge);
  return MakeSmart<VYxCacheEdgeMidpointSelection>(PickOf(std::move(item), pick), edge);
}

SmartPtr<VYxCacheFaceSelection> KQxSelCGFactory::CreateFace(GJxCachedRenderItem item,
                                                            const GJxSelectionContextBase& pick) {
  // Same order as for edges, with the id read as that of a face.
  const OQxDualCurrency face = EntityOf(item, OQxEntityType::kFace);
  return MakeSmart<VYxCacheFaceSelection>(PickOf(std::move(item), pick), face);
}

SmartPtr<VYxCacheVertexSelection> KQxSelCGFactory::CreateVertex(bool atStart, GJxCachedRenderItem item,
                                                                const GJxSelectionContextBase& pick) {
  // The item is that of the edge, not of the vertex; `atStart` then tells which end is meant.
  const OQxDualCurrency edge = EntityOf(item, OQxEntityType::kEdge);
  return MakeSmart<VYxCacheVertexSelection>(PickOf(std::move(item), pick), edge,
                                            atStart ? EWhichVertex::kStart : EWhichVertex::kEnd);
}
