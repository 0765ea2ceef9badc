// What the engine derives from a face or an edge fitted to a mesh body.

#include "host/Geometry/OgmCurve3d.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"

namespace {

using SelPtr = KQxInferSelFactory::SelPtr;
using EGeomType = OQxGeometryType;

/// A pick made with a curve makes what it derives with that curve; one made from facets, with its seeds.
template <class T, class... Args>
SelPtr FromEdge(const KQxMeshEdgeSelection& edge, const OgmPoint3d& point, const Args&... rest) {
  if (const OgmCurve3d* const curve = edge.GetCurve()) {
    return MakeSmart<T>(edge.GetBodyNode(), *curve, edge.GetPath(), point, rest...);
  }
  return MakeSmart<T>(edge.GetBodyNode(), edge.GetSelectedMeshIndexVec(), edge.GetPath(), point, edge.GetTol(),
                      rest...);
}

}  // namespace

// TODO(KQxMeshFaceNormalSelection): the normal of a planar mesh face, made with the face's mesh data and centre or
// with its seeds, its vector the face's normal, negated when flipped.
SelPtr KQxMeshInferSelFactory::MakeFaceNormalSelection(GJxSelection*, bool, bool) const { return nullptr; }

// TODO(KQxMeshFaceNormalSelection): the mesh face behind a normal: with the normal's mesh data and the plane through
// its centre along its vector, or with its seeds; the face takes the normal's vector as its own.
SelPtr KQxMeshInferSelFactory::MakeFaceSelection(GJxSelection*) const { return nullptr; }

// TODO(KQxMeshAxisSelection): the axis of a mesh face that is neither planar, spherical, spline nor unknown.
SelPtr KQxMeshInferSelFactory::MakeAxisSelection(GJxSelection*) const { return nullptr; }

// TODO(KQxMeshAxisVectorSelection): the axis vector of such a face; none when its axis has no length.
SelPtr KQxMeshInferSelFactory::MakeAxisVectorSelection(GJxSelection*, bool, bool) const { return nullptr; }

// TODO(KQxMeshEdgeAxisVectorSelection): about the given edge of a planar, cylindrical or conical mesh face.
SelPtr KQxMeshInferSelFactory::MakeEdgeAxisVectorSelection(const SelPtr&, const OQxEDGE&) const { return nullptr; }

// TODO(KQxMeshEdgeAxisVectorSelection): about the round edge of a cylindrical or conical mesh face nearest to the
// pick point, or about a circular mesh edge.
SelPtr KQxMeshInferSelFactory::MakeEdgeAxisVectorSelectionDefault(const SelPtr&) const { return nullptr; }

SelPtr KQxMeshInferSelFactory::MakeEdgeCenterPointSelection(GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  if (!edge || (edge->GetGeomType() != EGeomType::kCircle && edge->GetGeomType() != EGeomType::kEllipse)) {
    return nullptr;
  }
  return FromEdge<KQxMeshEdgeCenterPointSelection>(*edge, edge->ClosestPoint(), edge->GetBoundingBox());
}

// TODO(KQxMeshEdgeVectorSelection): the vector along a straight mesh edge, with the edge's curve or its seeds.
SelPtr KQxMeshInferSelFactory::MakeEdgeVectorSelection(GJxSelection*, bool, bool) const { return nullptr; }

bool KQxMeshInferSelFactory::IsEdgeSelection(const GJxSelection* pick) const {
  return dynamic_cast<const KQxMeshEdgeSelection*>(pick) != nullptr;
}

const OgmCurve3d* KQxMeshInferSelFactory::GetEdgeCurve(const GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  return edge ? edge->GetOgmRep<OgmCurve3d>() : nullptr;
}

bool KQxMeshInferSelFactory::IsOpenEdge(const GJxSelection* pick) const {
  const auto* const mesh = dynamic_cast<const KQxMeshBodyNodeSelection*>(pick);
  const OQxEDGE edge = mesh ? mesh->Edge() : OQxEDGE();
  return edge && !oqx::edge_start_position(edge).isEqualTo(oqx::edge_end_position(edge));
}

// TODO(KQxMeshVectorSelectionBase): the rotation arrow of a mesh vector, reversed; the vector, or null for another.
GJxSelection* KQxMeshInferSelFactory::SetVectorReversed(GJxSelection*, bool) const { return nullptr; }

SelPtr KQxMeshInferSelFactory::MakeVertexSelection(GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  const OgmCurve3d* const curve = edge ? edge->GetOgmRep<OgmCurve3d>() : nullptr;
  if (!curve) return nullptr;
  const auto start = curve->hasStartPoint();
  const auto end = curve->hasEndPoint();
  if (!start && !end) return nullptr;
  const OgmPoint3d& picked = edge->ClosestPoint();
  const OgmPoint3d point = start && (!end || start->distanceTo(picked) <= end->distanceTo(picked)) ? *start : *end;
  if (edge->GetCurve()) {
    return MakeSmart<KQxMeshVertexSelection>(edge->GetBodyNode(), point, edge->GetPath(), edge->GetBoundingBox());
  }
  return MakeSmart<KQxMeshVertexSelection>(edge->GetBodyNode(), edge->GetSelectedMeshIndexVec(), edge->GetPath(), point,
                                           edge->GetTol(), edge->GetBoundingBox());
}

SelPtr KQxMeshInferSelFactory::MakeEdgeMidpointSelection(GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  if (!edge) return nullptr;
  if (const OgmCurve3d* const curve = edge->GetCurve()) {
    return MakeSmart<KQxMeshEdgeMidPointSelection>(edge->GetBodyNode(), *curve, edge->GetPath());
  }
  const OQxEDGE fitted = edge->Edge();
  if (!fitted) return nullptr;
  return MakeSmart<KQxMeshEdgeMidPointSelection>(edge->GetBodyNode(), edge->GetSelectedMeshIndexVec(), edge->GetPath(),
                                                 oqx::edge_mid_position(fitted), edge->GetTol(),
                                                 edge->GetBoundingBox());
}
