/*
 * Derives one selection from another, such as an axis from a cylindrical face or a vector from a
 * straight edge. GetFactoryFor chooses the factory by the class of the pick. A typical maker casts
 * the pick, tests its geometry type, refreshes it if it comes from a light-weight scene, builds
 * the result itself or through KQxSelFactory, and records the originator. The refresh has to come
 * before the face, edge, axis or body node is read. Null is the ordinary answer for a pick that a
 * maker does not serve, and the part factory keeps no state between calls.
 */
#include "src/Scene/Inference/KQxInferSelFactory.h"

#include <limits>

#include "host/Geometry/OgmArc3d.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Inference/KQxSelectionClass.h"
#include "src/Scene/Selections/KQxSelFactory.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

namespace {

using SelPtr = KQxInferSelFactory::SelPtr;
using EGeomType = OQxGeometryType;
using SelType = KQxSelFactory::SelType;

bool IsOneOf(EGeomType type, std::initializer_list<EGeomType> types) {
  return std::ranges::find(types, type) != types.end();
}

/// A pick in a light-weight scene finds its geometry first.
void Refresh(GJxSelection* pick) {
  // A pick that is neither kind of cached selection is left as it is, so makers can call this
  // without testing first.
  if (auto* const face = SelectionCast<VYxCacheFaceSelection>(pick)) face->UpdateForInferSelection();
  if (auto* const edge = SelectionCast<VYxCacheEdgeSelection>(pick)) edge->UpdateForInferSelection();
}

/// What a made selection remembers: a cached pick itself, else what the pick came from.
GJxSelection* OriginatorOf(VYxBodyNodeSelection& pick) {
  if (SelectionCast<VYxCacheFaceSelection>(&pick) || SelectionCast<VYxCacheEdgeSelection>(&pick) ||
      SelectionCast<VYxCachedFaceNormalSelection>(&pick)) {
    return &pick;
  }
  return pick.GetOriginator();
}

template <class T>
SmartPtr<T> WithOriginator(SmartPtr<T> made, VYxBodyNodeSelection& pick) {
  // Null passes straight through, which lets callers hand over the result of Infer or HeldAs
  // unchecked.
  if (made) made->SetOriginator(OriginatorOf(pick));
  return made;
}

/// The pick as it is made again on another entity or at another place, with the box of the body's graphics.
VYxEntityPick Derived(const VYxBodyNodeSelection& pick) { return pick.GetPick().WithBox(pick.GetBodyBBox()); }

/// Gives a vector made by the selection factory the flags asked for.
void SetDirection(VYxVectorSelectionBase& vector, bool flipped, bool showRotation) {
  vector.ShowRotation(showRotation, false);
  // The flag and the vector change together, and only when the flag differs from the one asked
  // for. With flipped true, an unflipped (0, 0, 1) becomes (0, 0, -1), while a vector that arrives
  // flipped keeps its direction and is not turned back.
  if (vector.IsFlipped() != flipped) {
    vector.Flip(flipped);
    vector.SetVector(-vector.Vector());
  }
}

/// The slot point search's circle, when it found one.
struct SlotCircle {
  int32_t type;
  OgmPoint3d point;
  OgmVector3d vector;
  // Borrowed from the caller of the maker, so a SlotCircle must not be kept beyond that call.
  const std::vector<OQxEDGE>& edges;
  // Becomes the radius of the circle in MakeAboutCircle.
  double value;
};

SelPtr MakeAboutCircle(VYxBodyNodeSelection& pick, const SlotCircle& slot) {
  if (slot.edges.empty()) return nullptr;
  VYxEdgeAxisVectorSelection::Circle circle{.edges = slot.edges, .radius = slot.value};
  // The first edge stands for the whole circle as the entity of the new pick, while the circle
  // carries all the edges. This is why an empty list has to be turned away above.
  const auto vector = MakeSmart<VYxEdgeAxisVectorSelection>(Derived(pick).WithEntity(slot.edges.front()), circle);
  // The axis fixes the place as well as the direction; the vector selection is given the direction
  // separately.
  vector->SetAxis(slot.point, slot.vector);
  vector->SetVector(slot.vector);
  return vector;
}

SmartPtr<VYxEdgeAxisVectorSelection> Finish(SmartPtr<VYxEdgeAxisVectorSelection> vector, VYxBodyNodeSelection& pick) {
  if (!vector) return nullptr;
  // An inverted normal is carried over as the flipped flag, for all the ways of making an edge
  // axis.
  if (vector->IsNormalInverted()) vector->Flip(true);
  return WithOriginator(std::move(vector), pick);
}

/// About a round edge of a planar, cylindrical or conical face: the one given, or the nearest to the pick point.
SelPtr FaceEdgeAxis(VYxFaceSelection& face, const OQxEDGE& given, const SlotCircle* slot) {
  if (!IsOneOf(face.GetGeomType(), {EGeomType::kPlane, EGeomType::kCylinder, EGeomType::kCone})) return nullptr;
  Refresh(&face);
  // Asked only after the refresh, since a cached pick finds its geometry there.
  if (!face.GetBodyNode()) return nullptr;
  // A slot circle takes precedence: the given edge is not looked at and no nearest edge is
  // searched for.
  if (slot) return Finish(HeldAs<VYxEdgeAxisVectorSelection>(MakeAboutCircle(face, *slot)), face);
  // An empty edge is no error; it asks for the search, which itself comes back empty when the face
  // has no round edge.
  const OQxEDGE edge = given ? given : KQxInferSelFactory::NearestCircularEdge(face.Face(), face.ClosestPoint());
  if (!edge) return nullptr;
  auto vector = MakeSmart<VYxEdgeAxisVectorSelection>(Derived(face).WithEntity(edge));
  return Finish(vector, face);
}

/// About a round edge, or about the circle of the slot point search through a straight one.
SelPtr EdgeEdgeAxis(VYxEdgeSelection& edge, const SlotCircle* slot) {
  const EGeomType type = edge.GetGeomType();
  // A circular edge passes with or without a slot. A straight one passes only with a slot, since
  // it has no axis of its own.
  if (type != EGeomType::kCircle && !(slot && type == EGeomType::kLine)) return nullptr;
  Refresh(&edge);
  if (!edge.GetBodyNode()) return nullptr;
  if (slot) return Finish(HeldAs<VYxEdgeAxisVectorSelection>(MakeAboutCircle(edge, *slot)), edge);
  return Finish(MakeSmart<VYxEdgeAxisVectorSelection>(Derived(edge)), edge);
}

}  // namespace

// Looks at every edge of the face in turn and keeps the best so far, so the cost grows with the
// number of edges. A null face gives an empty edge.
OQxEDGE KQxInferSelFactory::NearestCircularEdge(const OQxFACE& face, const OgmPoint3d& point) {
  OQxEDGE nearest;
  double best = std::numeric_limits<double>::max();
  if (!face) return {};
  for (const OQxEDGE& edge : oqx::get_all_edges(face)) {
    if (!oqx::is_CircularEdge(edge)) continue;
    const auto curve = oqx::make_curve3d(edge);
    // The curve has to be a circular arc by class as well, because the full circle is taken from
    // it; an edge with any other curve is skipped.
    const auto* const arc = dynamic_cast<const OgmCircArc3d*>(curve.get());
    if (!arc) continue;
    // Measured to the full circle, not to the part that the edge covers. For a quarter arc of
    // radius 5 about the origin, from (5, 0, 0) to (0, 5, 0), the point (-6, 0, 0) is at distance
    // 1, though it lies more than 7 from the arc itself.
    const double distance = arc->fullCircle().distanceTo(point);
    if (distance < best) {
      best = distance;
      nearest = edge;
    }
  }
  return nearest;
}

const KQxInferSelFactory& KQxInferSelFactory::PartModel() {
  // Made at the first call and kept until the program ends, so pointers and references to it may
  // be stored but must not be deleted.
  static const KQxPmInferSelFactory factory;
  return factory;
}

const KQxInferSelFactory& KQxInferSelFactory::Mesh() {
  static const KQxMeshInferSelFactory factory;
  return factory;
}

// A null pick fails both casts and so gets no factory.
const KQxInferSelFactory* KQxInferSelFactory::GetFactoryFor(const GJxSelection* pick) {
  if (dynamic_cast<const VYxBodyNodeSelection*>(pick)) return &PartModel();
  if (dynamic_cast<const KQxMeshBodyNodeSelection*>(pick)) return &Mesh();
  return nullptr;
}

// Planes and spline surfaces take the normal that KQxSelFactory infers, whatever the body. Other
// curved faces are served only on a surface body: a cylinder picked on a solid gives null, the
// same cylinder on a surface body gives its normal at the pick.
SelPtr KQxPmInferSelFactory::MakeFaceNormalSelection(GJxSelection* pick, bool flipped, bool showRotation) const {
  auto* const face = dynamic_cast<VYxFaceSelection*>(pick);
  if (!face) return nullptr;
  Refresh(face);
  const EGeomType type = face->GetGeomType();
  if (type == EGeomType::kPlane || type == EGeomType::kSplineSurface) {
    const auto normal = HeldAs<VYxVectorSelectionBase>(KQxSelFactory(face).Infer(SelType::kFaceNormal));
    if (!normal) return nullptr;
    SetDirection(*normal, flipped, showRotation);
    return WithOriginator(normal, *face);
  }
  // Of a curved face of a surface body, the normal where it was picked.
  if (face->GetBodyType() != WNxBody::Type::kSurface || !face->Face()) return nullptr;
  const auto normal = MakeSmart<VYxFaceNormalSelection>(Derived(*face), VYxDirectionOptions{flipped, showRotation});
  // The vector set is the face's own normal at the point closest to the pick; the wish to flip it
  // travels in the direction options.
  normal->SetVector(oqx::face_normal(face->Face(), face->ClosestPoint()));
  return WithOriginator(normal, *face);
}

SelPtr KQxPmInferSelFactory::MakeFaceSelection(GJxSelection* pick) const {
  auto* const normal = dynamic_cast<VYxFaceNormalSelection*>(pick);
  if (!normal) return nullptr;
  const auto face = HeldAs<VYxFaceSelection>(KQxSelFactory(normal).Infer(SelType::kFace));
  if (!face) return nullptr;
  // The face keeps the direction of the normal it came from, which would otherwise be lost in the
  // conversion.
  face->SetNormal(normal->Vector());
  // The same rule as in OriginatorOf: a cached normal is remembered itself, any other hands on
  // what it came from.
  face->SetOriginator(SelectionCast<VYxCachedFaceNormalSelection>(normal) ? normal : normal->GetOriginator());
  return face;
}

SelPtr KQxPmInferSelFactory::MakeCenterPointSelection(GJxSelection* pick) const {
  auto* const face = dynamic_cast<VYxFaceSelection*>(pick);
  if (!face || !IsOneOf(face->GetGeomType(), {EGeomType::kSphere, EGeomType::kTorus})) return nullptr;
  Refresh(face);
  const auto center = MakeSmart<VYxCenterPointSelection>(face->GetPick());
  // The centre is optional. Without one the selection is still returned, with its centre not set
  // here.
  if (const auto point = face->GetCenter()) center->SetCenter(*point);
  return WithOriginator(center, *face);
}

SelPtr KQxPmInferSelFactory::MakeAxisSelection(GJxSelection* pick) const {
  auto* const face = dynamic_cast<VYxFaceSelection*>(pick);
  if (!face) return nullptr;
  const EGeomType type = face->GetGeomType();
  // This names the types that are refused, so a type not listed goes on, and GetAxis decides
  // whether there is an axis to set.
  if (IsOneOf(type, {EGeomType::kUnknown, EGeomType::kPlane, EGeomType::kSphere, EGeomType::kSplineSurface})) {
    return nullptr;
  }
  Refresh(face);
  const auto axis = MakeSmart<VYxAxisSelection>(Derived(*face));
  if (const auto faceAxis = face->GetAxis()) axis->SetAxis(faceAxis->point, faceAxis->direction);
  return WithOriginator(axis, *face);
}

SelPtr KQxPmInferSelFactory::MakeAxisVectorSelection(GJxSelection* pick, bool flipped, bool showRotation) const {
  auto* const face = dynamic_cast<VYxFaceSelection*>(pick);
  if (!face) return nullptr;
  const EGeomType type = face->GetGeomType();
  if (IsOneOf(type, {EGeomType::kUnknown, EGeomType::kPlane, EGeomType::kSphere, EGeomType::kSplineSurface})) {
    return nullptr;
  }
  Refresh(face);
  const auto axis = face->GetAxis();
  // A direction of length zero cannot serve as a vector, so this maker gives null where
  // MakeAxisSelection would still return a selection.
  if (!axis || axis->direction.length() == 0) return nullptr;
  const auto vector = MakeSmart<VYxAxisVectorSelection>(Derived(*face), VYxDirectionOptions{flipped, showRotation});
  vector->SetAxis(axis->point, axis->direction);
  vector->SetVector(axis->direction);
  return WithOriginator(vector, *face);
}

SelPtr KQxPmInferSelFactory::MakeEdgeAxisVectorSelection(const SelPtr& pick, const OQxEDGE& edge) const {
  auto* const face = SelectionCast<VYxFaceSelection>(pick.Get());
  // An empty edge makes this the same as MakeEdgeAxisVectorSelectionDefault on a face: the nearest
  // round edge is taken.
  return face ? FaceEdgeAxis(*face, edge, nullptr) : nullptr;
}

SelPtr KQxPmInferSelFactory::MakeEdgeAxisVectorSelectionWithOptions(const SelPtr& pick, int32_t slotPointType,
                                                                    const OgmPoint3d& point, const OgmVector3d& vector,
                                                                    const std::vector<OQxEDGE>& edges,
                                                                    double value) const {
  const SlotCircle slot{slotPointType, point, vector, edges, value};
  // No edge is given along with the slot, as the slot brings its own.
  if (auto* const face = SelectionCast<VYxFaceSelection>(pick.Get())) return FaceEdgeAxis(*face, {}, &slot);
  if (auto* const edge = SelectionCast<VYxEdgeSelection>(pick.Get())) return EdgeEdgeAxis(*edge, &slot);
  return nullptr;
}

SelPtr KQxPmInferSelFactory::MakeEdgeAxisVectorSelectionDefault(const SelPtr& pick) const {
  if (auto* const face = SelectionCast<VYxFaceSelection>(pick.Get())) return FaceEdgeAxis(*face, {}, nullptr);
  if (auto* const edge = SelectionCast<VYxEdgeSelection>(pick.Get())) return EdgeEdgeAxis(*edge, nullptr);
  return nullptr;
}

SelPtr KQxPmInferSelFactory::MakeEdgeCenterPointSelection(GJxSelection* pick) const {
  auto* const edge = dynamic_cast<VYxEdgeSelection*>(pick);
  // Other types of edge, a line among them, are refused before the pick is refreshed.
  if (!edge || !IsOneOf(edge->GetGeomType(), {EGeomType::kCircle, EGeomType::kEllipse, EGeomType::kSplineCurve})) {
    return nullptr;
  }
  Refresh(edge);
  if (!edge->GetBodyNode()) return nullptr;
  return WithOriginator(MakeSmart<VYxEdgeCenterPointSelection>(Derived(*edge)), *edge);
}

SelPtr KQxPmInferSelFactory::MakeEdgeVectorSelection(GJxSelection* pick, bool flipped, bool showRotation) const {
  auto* const edge = dynamic_cast<VYxEdgeSelection*>(pick);
  if (!edge || edge->GetGeomType() != EGeomType::kLine) return nullptr;
  Refresh(edge);
  const auto vector = HeldAs<VYxVectorSelectionBase>(KQxSelFactory(edge).Infer(SelType::kEdgeVector));
  // Infer may find nothing, and SetDirection needs a vector to work on.
  if (!vector) return nullptr;
  SetDirection(*vector, flipped, showRotation);
  return WithOriginator(vector, *edge);
}

void KQxPmInferSelFactory::UpdateForInferSelection(GJxSelection* pick) const {
  // The null test must come first, because typeid of a dereferenced null pointer throws
  // std::bad_typeid. The comparison takes this exact class only; a class derived from it is passed
  // over, and so are cached faces, which Refresh does handle.
  if (pick && typeid(*pick) == typeid(VYxCacheEdgeSelection))
    static_cast<VYxCacheEdgeSelection*>(pick)->UpdateForInferSelection();
}

bool KQxPmInferSelFactory::IsEdgeSelection(const GJxSelection* pick) const {
  return dynamic_cast<const VYxEdgeSelection*>(pick) != nullptr;
}

const OgmCurve3d* KQxPmInferSelFactory::GetEdgeCurve(const GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const VYxEdgeSelection*>(pick);
  return edge ? edge->GetOgmRep<OgmCurve3d>() : nullptr;
}

bool KQxPmInferSelFactory::IsOpenEdge(const GJxSelection* pick) const {
  const auto* const edge = dynamic_cast<const VYxBodyNodeSelection*>(pick);
  if (!edge || !edge->Edge()) return false;
  // A full circle starts and ends at the same point and so is not open. False also comes back for
  // a pick without an edge, so it does not prove that the edge is closed.
  return !oqx::edge_start_position(edge->Edge()).isEqualTo(oqx::edge_end_position(edge->Edge()));
}

GJxSelection* KQxPmInferSelFactory::SetVectorReversed(GJxSelection* pick, bool reversed) const {
  auto* const vector = dynamic_cast<VYxVectorSelectionBase*>(pick);
  // Changes the pick in place; what is returned is the same object and not a new selection.
  if (vector) vector->ReverseRotation(reversed);
  return vector;
}

SelPtr KQxPmInferSelFactory::MakeVertexSelection(GJxSelection* pick) const {
  auto* const edge = dynamic_cast<VYxEdgeSelection*>(pick);
  if (!edge) return nullptr;
  // Which vertex is meant is settled by Infer; HeldAs narrows its result for WithOriginator, which
  // lets a null through.
  return WithOriginator(HeldAs<VYxBodyNodeSelection>(KQxSelFactory(edge).Infer(SelType::kVertex)), *edge);
}

SelPtr KQxPmInferSelFactory::MakeEdgeMidpointSelection(GJxSelection* pick) const {
  auto* const edge = dynamic_cast<VYxEdgeSelection*>(pick);
  if (!edge) return nullptr;
  return WithOriginator(HeldAs<VYxBodyNodeSelection>(KQxSelFactory(edge).Infer(SelType::kEdgeMidpoint)), *edge);
}

SelPtr KQxPmInferSelFactory::MakeVertexSelectionAtPoint(GJxSelection* pick) const {
  // A pick that is no edge reaches the utility as null. The result is returned as it comes,
  // without WithOriginator.
  return KQxGeomUtil::MakeVertexSelection(dynamic_cast<VYxEdgeSelection*>(pick));
}
