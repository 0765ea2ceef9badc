// What the engine derives from a face or an edge fitted to a mesh body.

#include "host/Geometry/OgmPlane.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Inference/KQxSelectionClass.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"

namespace {

using SelPtr = KQxInferSelFactory::SelPtr;
using EGeomType = OQxGeometryType;

/// A pick made with a curve makes what it derives with that curve; one made from facets, with its seeds.
template <class T, class... Args>
SelPtr FromEdge(const KQxMeshEdgeSelection& edge, const OgmPoint3d& point, const Args&... rest) {
  if (const OgmCurve3d* const curve = edge.GetCurve()) {
    return MakeSmart<T>(edge.GetBodyNode(), *curve, edge.GetPath(), point, rest...);
  }
  // The tolerance goes with the seeds alone. `rest` follows in the same order in both forms, so
  // `T` must have a constructor of each shape.
  return MakeSmart<T>(edge.GetBodyNode(), edge.GetSelectedMeshIndexVec(), edge.GetPath(), point, edge.GetTol(),
                      rest...);
}

bool HasAxis(EGeomType type) {
  // Works by exclusion: a type that is not named here counts as having an axis, so a new type
  // without one must be added to the list. A cylinder passes all four tests and gives true; a
  // sphere fails the third.
  return type != EGeomType::kUnknown && type != EGeomType::kPlane && type != EGeomType::kSphere &&
         type != EGeomType::kSplineSurface;
}

/// Where the normal of a face made with mesh data stands: the face's centre when it has one, else where it was
/// picked, which lies on it too.
OgmPoint3d CenterOf(const KQxMeshFaceSelection& face) {
  OgmPoint3d center;
  // The condition is evaluated before `center` is read, so the value that GetCenter fills in is
  // the one returned.
  return face.GetCenter(center) ? center : face.ClosestPoint();
}

/// About a round edge of a mesh face: for a cylinder or a cone the one given or the nearest to the pick point; for a
/// plane only the one given.
SelPtr FaceEdgeAxis(const KQxMeshFaceSelection& face, const OQxEDGE& given) {
  // This is the type of the face. It decides whether an edge may be searched for, and it is also
  // what the new selection is given as its type.
  const EGeomType type = face.GetGeomType();
  OQxEDGE edge = given;
  if (type == EGeomType::kCylinder || type == EGeomType::kCone) {
    // The search runs only when no edge was given, so a caller's choice is never replaced by a
    // nearer edge.
    if (!edge) edge = KQxInferSelFactory::NearestCircularEdge(face.Face(), face.ClosestPoint());
  } else if (type != EGeomType::kPlane) {
    return nullptr;
  }
  // Still empty for a plane without a given edge, or when the search on a cylinder or cone found
  // nothing.
  if (!edge) return nullptr;
  return MakeSmart<KQxMeshEdgeAxisVectorSelection>(face.GetBodyNode(), edge, face.GetSelectedMeshIndexVec(),
                                                   face.GetPath(), face.ClosestPoint(), face.GetTol(),
                                                   face.GetBoundingBox(), type);
}

}  // namespace

SelPtr KQxMeshInferSelFactory::MakeFaceNormalSelection(GJxSelection* pick, bool flipped, bool showRotation) const {
  const auto* const face = dynamic_cast<const KQxMeshFaceSelection*>(pick);
  OgmVector3d normal;
  // The tests run left to right: a null pick or one of another class fails the cast, and the
  // normal is asked for only on a plane. A plane that yields no normal makes nothing.
  if (!face || face->GetGeomType() != EGeomType::kPlane || !face->GetNormal(normal)) return nullptr;
  const KQxMeshDirectionOptions options{.flipped = flipped, .showRotation = showRotation};
  SmartPtr<KQxMeshFaceNormalSelection> made;
  // A face with mesh data hands that data on, along with a centre; one without is described by its
  // seed facets and tolerance instead.
  if (const OQxMeshData* const mesh = face->GetMeshData()) {
    made = MakeSmart<KQxMeshFaceNormalSelection>(face->GetBodyNode(), *mesh, face->GetPath(), face->ClosestPoint(),
                                                 face->GetBoundingBox(), CenterOf(*face), EGeomType::kPlane, options);
  } else {
    made = MakeSmart<KQxMeshFaceNormalSelection>(face->GetBodyNode(), face->GetSelectedMeshIndexVec(), face->GetPath(),
                                                 face->ClosestPoint(), face->GetTol(), face->GetBoundingBox(),
                                                 EGeomType::kPlane, options);
  }
  // Both forms get their vector here, after construction. With `flipped`, a face normal of (0, 0,
  // 1) is set as (0, 0, -1), while the options carry the flag too.
  made->SetVector(flipped ? -normal : normal);
  return made;
}

// Goes the opposite way to MakeFaceNormalSelection: from a normal back to the face it stands on,
// again with mesh data or with seeds, whichever the normal holds.
SelPtr KQxMeshInferSelFactory::MakeFaceSelection(GJxSelection* pick) const {
  const auto* const normal = dynamic_cast<const KQxMeshFaceNormalSelection*>(pick);
  if (!normal) return nullptr;
  SmartPtr<KQxMeshFaceSelection> face;
  if (const OQxMeshData* const mesh = normal->GetMeshData()) {
    // The plane is rebuilt from the centre and the vector. It is a local object that is passed by
    // address, so it has to live until the constructor call below is done.
    const OgmPlane plane(normal->GetCenter(), normal->Vector());
    // Both forms get a fixed pick ray, from the origin along negative z, where MakeAxisSelection
    // passes on the ray of the picked face.
    face =
        MakeSmart<KQxMeshFaceSelection>(normal->GetBodyNode(), *mesh, &plane, normal->GetPath(), normal->ClosestPoint(),
                                        OgmPoint3d::kOrigin, -OgmVector3d::kZAxis, normal->GetBoundingBox());
  } else {
    face = MakeSmart<KQxMeshFaceSelection>(normal->GetBodyNode(), normal->GetSelectedMeshIndexVec(), normal->GetPath(),
                                           normal->ClosestPoint(), normal->GetTol(), OgmPoint3d::kOrigin,
                                           -OgmVector3d::kZAxis, normal->GetBoundingBox());
  }
  // The vector is taken as the normal selection reports it, with no regard here to whether that
  // selection was made flipped.
  face->SetNormal(normal->Vector());
  return face;
}

SelPtr KQxMeshInferSelFactory::MakeAxisSelection(GJxSelection* pick) const {
  const auto* const face = dynamic_cast<const KQxMeshFaceSelection*>(pick);
  if (!face || !HasAxis(face->GetGeomType())) return nullptr;
  if (const OQxMeshData* const mesh = face->GetMeshData()) {
    OgmPoint3d point;
    OgmVector3d direction;
    face->GetAxis(point, direction);
    // The mesh data form is told the axis and the surface type outright, while the seeds form
    // below receives neither. Note the order of the arguments: direction first, then point.
    return MakeSmart<KQxMeshAxisSelection>(face->GetBodyNode(), *mesh, face->GetPath(), face->ClosestPoint(),
                                           face->GetPickRayPt(), face->GetPickRayDir(), face->GetBoundingBox(),
                                           direction, point, face->GetGeomType());
  }
  return MakeSmart<KQxMeshAxisSelection>(face->GetBodyNode(), face->GetSelectedMeshIndexVec(), face->GetPath(),
                                         face->ClosestPoint(), face->GetTol(), face->GetPickRayPt(),
                                         face->GetPickRayDir(), face->GetBoundingBox());
}

SelPtr KQxMeshInferSelFactory::MakeAxisVectorSelection(GJxSelection* pick, bool flipped, bool showRotation) const {
  const auto* const face = dynamic_cast<const KQxMeshFaceSelection*>(pick);
  if (!face || !HasAxis(face->GetGeomType())) return nullptr;
  OgmPoint3d point;
  OgmVector3d direction;
  face->GetAxis(point, direction);
  // An axis of zero length points nowhere, so no vector can be made from it.
  if (direction.length() == 0) return nullptr;
  const KQxMeshDirectionOptions options{.flipped = flipped, .showRotation = showRotation};
  SmartPtr<KQxMeshAxisVectorSelection> made;
  if (const OQxMeshData* const mesh = face->GetMeshData()) {
    made = MakeSmart<KQxMeshAxisVectorSelection>(face->GetBodyNode(), *mesh, face->GetPath(), face->ClosestPoint(),
                                                 face->GetBoundingBox(), face->GetGeomType(), options);
  } else {
    made = MakeSmart<KQxMeshAxisVectorSelection>(face->GetBodyNode(), face->GetSelectedMeshIndexVec(), face->GetPath(),
                                                 face->ClosestPoint(), face->GetTol(), face->GetBoundingBox(),
                                                 face->GetGeomType(), options);
  }
  // Set after construction for both forms, so the selection holds the same axis that passed the
  // length test. The direction is not negated here; the flip travels in the options.
  made->SetAxis(point, direction);
  return made;
}

SelPtr KQxMeshInferSelFactory::MakeEdgeAxisVectorSelection(const SelPtr& pick, const OQxEDGE& edge) const {
  const auto* const face = SelectionCast<KQxMeshFaceSelection>(pick.Get());
  // An empty `edge` is allowed: FaceEdgeAxis then looks for the nearest round edge on a cylinder
  // or cone, and returns null for a plane.
  return face ? FaceEdgeAxis(*face, edge) : nullptr;
}

SelPtr KQxMeshInferSelFactory::MakeEdgeAxisVectorSelectionDefault(const SelPtr& pick) const {
  // A face is settled here even when the result is null; it does not go on to the edge case. The
  // empty edge makes FaceEdgeAxis search, so a plane gives nothing by this route.
  if (const auto* const face = SelectionCast<KQxMeshFaceSelection>(pick.Get())) return FaceEdgeAxis(*face, {});
  const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(pick.Get());
  // Only a circle will do here, although MakeEdgeCenterPointSelection also accepts an ellipse.
  if (!edge || edge->GetGeomType() != EGeomType::kCircle) return nullptr;
  if (const OgmCurve3d* const curve = edge->GetCurve()) {
    return MakeSmart<KQxMeshEdgeAxisVectorSelection>(edge->GetBodyNode(), *curve, edge->GetPath(), edge->ClosestPoint(),
                                                     edge->GetBoundingBox(), EGeomType::kCircle);
  }
  // Without a curve the fitted edge itself goes along with the seeds and the tolerance, which is
  // why FromEdge, which passes no edge, does not serve here.
  return MakeSmart<KQxMeshEdgeAxisVectorSelection>(edge->GetBodyNode(), edge->Edge(), edge->GetSelectedMeshIndexVec(),
                                                   edge->GetPath(), edge->ClosestPoint(), edge->GetTol(),
                                                   edge->GetBoundingBox(), EGeomType::kCircle);
}

SelPtr KQxMeshInferSelFactory::MakeEdgeCenterPointSelection(GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  if (!edge || (edge->GetGeomType() != EGeomType::kCircle && edge->GetGeomType() != EGeomType::kEllipse)) {
    return nullptr;
  }
  // The bounding box is the one extra argument, and comes last in either form.
  return FromEdge<KQxMeshEdgeCenterPointSelection>(*edge, edge->ClosestPoint(), edge->GetBoundingBox());
}

SelPtr KQxMeshInferSelFactory::MakeEdgeVectorSelection(GJxSelection* pick, bool flipped, bool showRotation) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  // Only a straight edge has one direction along its whole length; arcs and other curves are
  // refused.
  if (!edge || edge->GetGeomType() != EGeomType::kLine) return nullptr;
  // The vector runs along the edge, or back when flipped, from the start.
  const KQxMeshDirectionOptions options{.flipped = flipped, .showRotation = showRotation};
  if (const OgmCurve3d* const curve = edge->GetCurve()) {
    return MakeSmart<KQxMeshEdgeVectorSelection>(edge->GetBodyNode(), *curve, edge->GetPath(), edge->ClosestPoint(),
                                                 edge->GetBoundingBox(), EGeomType::kLine, options);
  }
  return MakeSmart<KQxMeshEdgeVectorSelection>(edge->GetBodyNode(), edge->Edge(), edge->GetSelectedMeshIndexVec(),
                                               edge->GetPath(), edge->ClosestPoint(), edge->GetTol(),
                                               edge->GetBoundingBox(), EGeomType::kLine, options);
}

bool KQxMeshInferSelFactory::IsEdgeSelection(const GJxSelection* pick) const {
  // A null pick casts to null and so gives false.
  return dynamic_cast<const KQxMeshEdgeSelection*>(pick) != nullptr;
}

const OgmCurve3d* KQxMeshInferSelFactory::GetEdgeCurve(const GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  // Asks for GetOgmRep and not GetCurve. MakeVertexSelection handles an edge that has the first
  // without the second, so the two must not be taken for the same test.
  return edge ? edge->GetOgmRep<OgmCurve3d>() : nullptr;
}

bool KQxMeshInferSelFactory::IsOpenEdge(const GJxSelection* pick) const {
  // The cast is to the body node selection and not to the edge selection, so what counts is
  // whether the pick has an edge.
  const auto* const mesh = dynamic_cast<const KQxMeshBodyNodeSelection*>(pick);
  const OQxEDGE edge = mesh ? mesh->Edge() : OQxEDGE();
  // A line from (0, 0, 0) to (5, 0, 0) is open. A full circle ends where it starts and is not, and
  // neither is a pick without an edge.
  return edge && !oqx::edge_start_position(edge).isEqualTo(oqx::edge_end_position(edge));
}

GJxSelection* KQxMeshInferSelFactory::SetVectorReversed(GJxSelection* pick, bool reversed) const {
  auto* const vector = dynamic_cast<KQxMeshVectorSelectionBase*>(pick);
  // Changes the pick in place and returns that same object, not a copy; a pick of another class is
  // left alone and gives null.
  if (vector) vector->ReverseRotation(reversed);
  return vector;
}

SelPtr KQxMeshInferSelFactory::MakeVertexSelection(GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const KQxMeshEdgeSelection*>(pick);
  const OgmCurve3d* const curve = edge ? edge->GetOgmRep<OgmCurve3d>() : nullptr;
  if (!curve) return nullptr;
  const auto start = curve->hasStartPoint();
  const auto end = curve->hasEndPoint();
  // A curve may lack one end or both. Past this line at least one exists, which the choice below
  // relies on.
  if (!start && !end) return nullptr;
  const OgmPoint3d& picked = edge->ClosestPoint();
  // The nearer end wins, and the start wins a tie. On a line from x = 0 to x = 10, a pick at 4
  // gives the start (4 against 6), at 5 the start again, and at 7 the end (7 against 3). If only
  // one end exists, it is taken whatever the distance.
  const OgmPoint3d point = start && (!end || start->distanceTo(picked) <= end->distanceTo(picked)) ? *start : *end;
  // The end point came from the curve representation, but the form of the result still depends on
  // how the edge was picked.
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
    // This form takes no point, box or tolerance; the curve is all it gets to place the midpoint
    // by.
    return MakeSmart<KQxMeshEdgeMidPointSelection>(edge->GetBodyNode(), *curve, edge->GetPath());
  }
  const OQxEDGE fitted = edge->Edge();
  // The midpoint is computed from the fitted edge, so seeds alone are not enough.
  if (!fitted) return nullptr;
  return MakeSmart<KQxMeshEdgeMidPointSelection>(edge->GetBodyNode(), edge->GetSelectedMeshIndexVec(), edge->GetPath(),
                                                 oqx::edge_mid_position(fitted), edge->GetTol(),
                                                 edge->GetBoundingBox());
}
