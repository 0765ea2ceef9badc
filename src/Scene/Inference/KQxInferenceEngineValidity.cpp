// Whether the held picks fit the constraint type, and turning each valid one into the form that the settings ask.

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Scene/Interfaces/KQxInterfaceGlyphs.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Inference/KQxSelectionClass.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Engine = KQxInferenceEngine;
using SelPtr = KQxInferenceEngine::SelPtr;
using ConstrType = KQxInferenceEngine::ConstrType;
using enum KQxInferenceEngine::EFilterType;

// IsCurvedGeometry casts a pick that passes this test, or IsPartEdge or IsPartFaceNormal, to
// VYxBodyNodeSelection by reference. A type added to one of these lists must therefore derive from
// that base, or the cast throws std::bad_cast.
bool IsPartFace(const GJxSelection& pick) { return IsExactly<VYxFaceSelection, VYxCacheFaceSelection>(pick); }
/// A part face, or a face fitted to a mesh.
bool IsFace(const GJxSelection& pick) { return IsPartFace(pick) || IsExactly<KQxMeshFaceSelection>(pick); }
bool IsPartEdge(const GJxSelection& pick) { return IsExactly<VYxEdgeSelection, VYxCacheEdgeSelection>(pick); }
/// A part edge, or an edge fitted to a mesh.
bool IsEdge(const GJxSelection& pick) { return IsPartEdge(pick) || IsExactly<KQxMeshEdgeSelection>(pick); }
// IsTangentSelectionValid also relies on these types deriving from VYxBodyNodeSelection: it reads
// the geometry type through that base without testing the cast for null.
bool IsPartFaceNormal(const GJxSelection& pick) {
  return IsExactly<VYxFaceNormalSelection, VYxCachedFaceNormalSelection>(pick);
}
bool IsKind(const GJxSelection& pick, uint32_t id) { return pick.IsKindOf(id); }
// Vectors and circle axes of a sketch can pass this test too. Checks that treat those differently
// either test their exact types first, as the mate check does, or exclude them beside this call,
// as the angle and motion checks do.
bool IsSketchCurve(const GJxSelection& pick) {
  return IsKind(pick, KVxCurveSelection::SelectionTypeID()) && dynamic_cast<const KVxCurveSelection*>(&pick);
}

template <class T>
T* As(const SelPtr& pick) {
  // The result is null when the pick is null or is not a T. It is a borrowed pointer that adds no
  // ownership, so the SelPtr has to outlive its use.
  return dynamic_cast<T*>(pick.Get());
}

/// A whole entity of an underlay, or a segment of a complex one.
bool IsPlwnEntity(const GJxSelection& pick) {
  return IsExactly<KQxPlwnEntityNodeSelection, KQxPlwnComplexEntitySegmentSelection>(pick);
}

/// What the geometry of an underlay entity is, for the checks that tell lines from arcs.
enum class PlwnShape { kNone, kLine, kArc };

// The cast is by reference and throws on any other selection, so callers test IsPlwnEntity first.
// Missing geometry and geometry that is neither a line segment nor an arc both give kNone, which
// the checks treat as not valid.
PlwnShape PlwnShapeOf(const GJxSelection& pick) {
  const auto geometry = dynamic_cast<const KQxPlwnEntityNodeSelectionBase&>(pick).MakeOgmEntity(KQxSpace::kWorld);
  if (!geometry) return PlwnShape::kNone;
  switch (geometry->type()) {
    case OgmKind::kLineSeg3d:
      return PlwnShape::kLine;
    case OgmKind::kCircArc3d:
    case OgmKind::kEllipArc3d:
      return PlwnShape::kArc;
    default:
      return PlwnShape::kNone;
  }
}

/// Gives a vector the flags that the check asks for: flipped, rotation shown and, for a part vector, reversed.
void ResetVector(GJxSelection& pick, bool flipped, bool showRotation, bool reversed = false) {
  // This changes the selection object itself, so a pick that sits in a set is altered in place.
  // The first matching branch wins, and a pick that matches no branch is left as it was.
  if (auto* const part = dynamic_cast<VYxVectorSelectionBase*>(&pick)) {
    part->Flip(flipped);
    part->ShowRotation(showRotation, reversed);
    // A part vector receives the reversal twice, as an argument of ShowRotation and through
    // ReverseRotation. A mesh vector gets it through ShowRotation alone, and the work, sketch and
    // underlay branches ignore it.
    part->ReverseRotation(reversed);
  } else if (auto* const work = dynamic_cast<KQxWorkGeomVectorSelection*>(&pick)) {
    work->Flip(flipped);
    work->ShowRotation(showRotation);
  } else if (auto* const sketch = dynamic_cast<KVxVectorSelection*>(&pick)) {
    sketch->Flip(flipped);
    sketch->ShowRotation(showRotation);
  } else if (auto* const underlay = dynamic_cast<KQxPlwnVectorSelection*>(&pick)) {
    underlay->Flip(flipped);
    underlay->ShowRotation(showRotation);
  } else if (auto* const mesh = dynamic_cast<KQxMeshVectorSelectionBase*>(&pick)) {
    mesh->Flip(flipped);
    mesh->ShowRotation(showRotation, reversed);
  }
}

/// A check whose result is the replacement it made.
bool Made(SelPtr& replacement, SelPtr made) {
  // A failed conversion leaves the replacement null and yields false, so the calling check rejects
  // the pick instead of keeping it in its old form.
  replacement = std::move(made);
  return static_cast<bool>(replacement);
}

/// The pick is valid as it is, with its flags reset.
bool Itself(const SelPtr& pick, SelPtr& replacement, bool flipped, bool showRotation, bool reversed = false) {
  // Returning the pick as its own replacement means RevalidateSelections sees no difference and
  // does not call Replace; the new flags are already on the held object. The result is true
  // without any test, so callers must settle validity before they come here.
  ResetVector(*pick, flipped, showRotation, reversed);
  replacement = pick;
  return true;
}

KQxPlwnEntityNodeSelectionBase* AsPlwn(const SelPtr& pick) { return As<KQxPlwnEntityNodeSelectionBase>(pick); }

/// The vector of an underlay entity, along a line or normal to an arc; null for other geometry.
SelPtr PlwnVectorOf(const SelPtr& pick, bool flipped, bool showRotation) {
  // The pick must be a non-null underlay entity, because PlwnShapeOf is given its dereferenced
  // value. A null result passes through Made at the callers and rejects the pick.
  switch (PlwnShapeOf(*pick)) {
    case PlwnShape::kLine:
      return Engine::MakePlwnLineVectorSelection(AsPlwn(pick), flipped, showRotation);
    case PlwnShape::kArc:
      return Engine::MakePlwnEllipArcNormalSelection(AsPlwn(pick), flipped, showRotation);
    default:
      return nullptr;
  }
}

/// Whether the pick is a component interface of one of these constraint types (0 mate, 1 flush, 2 angle, 3 tangent,
/// 4 insert, 5 to 7 the motions). One without its node fits none.
bool IsInterfaceOf(const GJxSelection& pick, std::initializer_list<int32_t> types) {
  const auto* const selection = dynamic_cast<const KQxCompInterfaceSelection*>(&pick);
  // The const reference keeps the temporary empty handle alive when the pick is not an interface,
  // so the test below can treat a wrong type and a missing node alike.
  const auto& node = selection ? selection->GetInterfaceNode() : ZObRef<KQxCompInterfaceNode>();
  return node && std::ranges::find(types, node->GetConstraintType()) != types.end();
}

bool IsOneOf(Engine::EFilterType kind, std::initializer_list<Engine::EFilterType> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

WNxAssyConstraint::EGeomType GeomTypeOf(Engine::EFilterType kind) {
  switch (kind) {
    case kPointFilter:
    case kLineFilter:
    case kCircleFilter:
    case kPlaneFilter:
    case kCylinderFilter:
    case kConeFilter:
    case kSphereFilter:
    case kTorusFilter:
    case kSplineSurfaceFilter:
    case kJoinletFilter:
      // The number is carried over unchanged, so the two enums must agree on the values of the
      // kinds listed above. A new filter kind has to be added here as well, or it counts as
      // kNoGeom.
      return static_cast<WNxAssyConstraint::EGeomType>(kind);
    default:
      return WNxAssyConstraint::kNoGeom;
  }
}

}  // namespace

// Callers read an empty result differently. RevalidateSelections removes the picks of such a type,
// except for type 12, while AreSelectionsValidForConstraintType accepts them. A type added without
// a case here therefore loses its picks on revalidation.
std::optional<Engine::Check> Engine::CheckOf(ConstrType type) {
  // Switching on the integer lets the bare value 9 stand beside the named types. Flush needs no
  // case for the engine's own state, because that is held as kMate with m_mateOpposed false and so
  // runs through the mate check.
  switch (static_cast<int32_t>(type)) {
    case int32_t(ConstrType::kMate):
      return &Engine::IsMateSelectionValid;
    case int32_t(ConstrType::kAngle):
      return &Engine::IsAngleSelectionValid;
    case int32_t(ConstrType::kTangent):
      return &Engine::IsTangentSelectionValid;
    case int32_t(ConstrType::kInsert):
      return &Engine::IsInsertSelectionValid;
    case int32_t(ConstrType::kRotationRotation):
    case int32_t(ConstrType::kRotationTranslation):
    case int32_t(ConstrType::kTranslationTranslation):
      return &Engine::IsMotionSelectionValid;
    case 9:
      return &Engine::IsConstraintType9SelectionValid;
    case int32_t(ConstrType::kSymmetry):
      return &Engine::IsSymmetrySelectionValid;
    default:
      return std::nullopt;
  }
}

void Engine::RevalidateSelections() {
  const std::optional<Check> check = CheckOf(m_constraintType);
  // Type 12 has no rule, and so keeps every pick; any other type without one keeps none.
  const bool keepsAll = static_cast<int32_t>(m_constraintType) == 12;
  // The comparison uses the value before the decrement, so the unsigned index never wraps inside
  // the body: with three sets it runs 2, 1, 0. Going down also means that the higher sets already
  // hold their revalidated picks when a lower one is checked.
  for (size_t index = kSetCount; index-- > 0;) {
    const SetPtr& set = m_sets[index];
    if (!set || set->IsEmpty()) continue;
    // This comes before the pick loop, so a disabled third set is emptied for every constraint
    // type, even for type 12, which otherwise keeps its picks.
    if (index == 2 && !IsThirdSelectionEnabled()) {
      set->RemoveAll();
      continue;
    }
    // The loop walks a local copy of the list, because Remove and Replace change the set while the
    // picks are being visited.
    const auto picks = set->GetSelections();
    for (const auto& element : picks) {
      const SelPtr pick = SelectionCast<GJxSelection>(element);
      // An element that is not a GJxSelection casts to null and stays in the set untouched.
      if (!pick || keepsAll) continue;
      SelPtr replacement;
      // The inner star unwraps the optional and the outer operator calls the member function on
      // this engine. Testing the optional first is what makes that unwrapping valid for types
      // without a check.
      if (!check || !(this->**check)(index, pick, replacement)) {
        set->Remove(pick);
      } else if (replacement && replacement != pick) {
        // A check has three outcomes: false removes the pick, true with a null or identical
        // replacement keeps it, and true with a different replacement swaps it. A planar face
        // under the angle type, for example, normally comes back as a face normal and is swapped
        // here.
        set->Replace(pick, replacement);
      }
    }
  }
}

bool Engine::AreSelectionsValidForConstraintType(ConstrType type) {
  const std::optional<Check> check = CheckOf(type);
  // With no check for the type there is nothing to violate, so the answer is yes whatever the sets
  // hold.
  if (!check) return true;
  for (size_t index = kSetCount; index-- > 0;) {
    // The front pick of each set stands for the whole set, and an empty set does not count against
    // the type.
    const SelPtr front = GetFrontSelection(index);
    SelPtr replacement;
    // The replacement is dropped, so no set gains or loses a pick. The check can still act on the
    // held pick itself, since Itself resets its flags in place. The checks also read the engine's
    // current options, such as m_mateOpposed, and not options that belong to the type passed in.
    if (front && !(this->**check)(index, front, replacement)) return false;
  }
  return true;
}

bool Engine::AreSelectionsValid(ConstrType type, const std::list<SmartPtr<ZPxSelection>>& selections) {
  // A constraint joins at least two picks, so an empty list or a single pick fails before any
  // geometry is looked at.
  if (selections.size() < 2) return false;
  std::vector<WNxAssyConstraint::EGeomType> types;
  for (const auto& selection : selections) {
    // The types keep the order of the selections. A pick whose filter kind has no counterpart is
    // still entered, as kNoGeom, so the positions stay aligned with the list.
    types.push_back(GeomTypeOf(GetSelectionType(SelectionCast<GJxSelection>(selection), kAsSelf)));
  }
  return WNxAssyConstraint::AreGeomTypesValid(type, types);
}

bool Engine::AreFrontSelectionsValid() const {
  // Both fronts go in even when a set is empty, so the size test in AreSelectionsValid passes here
  // and the verdict rests on the geometry types.
  std::list<SmartPtr<ZPxSelection>> fronts{GetFrontSelection(0), GetFrontSelection(1)};
  if (IsThirdSelectionEnabled()) fronts.push_back(GetFrontSelection(2));
  // Flush has no stored type of its own in this state: it is mate with m_mateOpposed false. It has
  // to be translated here because the geometry rules are looked up by the real constraint type.
  const ConstrType type =
      m_constraintType == ConstrType::kMate && !m_mateOpposed ? ConstrType::kFlush : m_constraintType;
  return AreSelectionsValid(type, fronts);
}

bool Engine::IsMateSelectionValid(size_t index, SelPtr pick, SelPtr& replacement) {
  const GJxSelection& p = *pick;
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
  const EFilterType kind = GetSelectionType(pick, kAsSelf);
  // With m_mateOpposed false, which is flush, what can still pass is planar faces, work planes,
  // face and work plane normals, and interfaces. The branches for edges, points, axes and curves
  // each require the opposed form.
  bool valid = false;
  if (IsFace(p)) {
    if (kind == kPlaneFilter) {
      // A planar face is valid even when no factory or no normal is available. The null
      // replacement then leaves the face itself in the set.
      replacement = factory ? factory->MakeFaceNormalSelection(pick.Get(), false, false) : nullptr;
      valid = true;
    } else if (IsOneOf(kind, {kCylinderFilter, kConeFilter, kSphereFilter}) && m_mateOpposed) {
      const SelPtr other = OtherPick(index);
      // A curved face mates only with its own kind. A cylinder is accepted when the other side is
      // empty or holds another cylinder, but is refused against a sphere. The other pick must also
      // be exactly one of the two listed selection types.
      valid = !other || (IsExactly<VYxFaceSelection, KQxCompInterfaceSelection>(*other) &&
                         GetSelectionType(other, kAsSelf) == kind);
    }
  } else if (IsEdge(p) ||
             IsExactly<VYxVertexSelection, KQxMeshVertexSelection, VYxEdgeMidpointSelection,
                       KQxMeshEdgeMidPointSelection, VYxEdgeCenterPointSelection, KQxMeshEdgeCenterPointSelection,
                       VYxAxisSelection, KQxMeshAxisSelection, VYxCenterPointSelection, KQxMeshCenterPointSelection>(
                 p)) {
    valid = m_mateOpposed;
  } else if (IsKind(p, KQxWorkplaneSelection::SelectionTypeID())) {
    valid = Made(replacement, MakeWorkPlaneNormalSelection(As<KQxWorkplaneSelection>(pick), false, false));
  } else if (IsKind(p, KQxWorkaxisSelection::SelectionTypeID()) ||
             IsKind(p, KQxWorkpointSelection::SelectionTypeID())) {
    valid = m_mateOpposed;
  } else if (IsPartFaceNormal(p) || IsExactly<KQxWorkPlaneNormalSelection>(p)) {
    valid = Itself(pick, replacement, false, false);
  } else if (IsExactly<VYxEdgeVectorSelection>(p)) {
    // Vectors left from a type that shows directions, such as angle, are turned back into the
    // plain edge or axis here. The option is tested first, so nothing is built for a flush that
    // would refuse the pick anyway.
    valid = m_mateOpposed && Made(replacement, MakeEdgeSelection(As<VYxEdgeVectorSelection>(pick)));
  } else if (IsExactly<VYxAxisVectorSelection>(p)) {
    valid = m_mateOpposed && Made(replacement, MakeAxisSelectionFromAxisVector(As<VYxAxisVectorSelection>(pick)));
  } else if (IsExactly<VYxEdgeAxisVectorSelection>(p)) {
    valid =
        m_mateOpposed && Made(replacement, MakeAxisSelectionFromEdgeAxisVector(As<VYxEdgeAxisVectorSelection>(pick)));
  } else if (IsExactly<KQxWorkAxisVectorSelection>(p)) {
    valid = m_mateOpposed && Made(replacement, MakeWorkAxisSelection(As<KQxWorkAxisVectorSelection>(pick)));
  } else if (IsExactly<KVxPointSelection, KVxMidPointSelection, KVxCircleAxisSelection, KQxPlwnLinePointSelection,
                       VYxEdgeCircleAxisSelection, KQxMeshEdgeCircleAxisSelection, VYxLoopSelection>(p)) {
    valid = m_mateOpposed;
  } else if (IsExactly<KQxPlwnLineVectorSelection>(p)) {
    valid = m_mateOpposed && Made(replacement, MakePlwnEntityNodeSelection(AsPlwn(pick)));
  } else if (IsExactly<KQxPlwnEllipArcCenterPointSelection, KQxPlwnEllipArcAxisSelection>(p)) {
    valid = m_mateOpposed;
  } else if (IsExactly<KQxPlwnEllipArcNormalSelection>(p)) {
    valid = m_mateOpposed && Made(replacement, MakePlwnEllipArcAxisSelection(AsPlwn(pick)));
  } else if (IsPlwnEntity(p)) {
    // Forcing kNone for flush makes both tests below fail without reading the geometry. A line
    // stays as it is, while an arc is swapped for its axis and is valid only if that axis can be
    // made.
    const PlwnShape shape = m_mateOpposed ? PlwnShapeOf(p) : PlwnShape::kNone;
    valid = shape == PlwnShape::kLine ||
            (shape == PlwnShape::kArc && Made(replacement, MakePlwnEllipArcAxisSelection(AsPlwn(pick))));
  } else if (IsExactly<KVxLineVectorSelection>(p)) {
    valid = m_mateOpposed && Made(replacement, MakeSketchCurveSelection(As<KVxSketchGeomSelection>(pick)));
  } else if (IsExactly<KVxCircleNormalSelection>(p)) {
    valid = m_mateOpposed && Made(replacement, MakeSketchCircleAxisSelection(As<KVxSketchGeomSelection>(pick)));
  } else if (IsSketchCurve(p)) {
    valid = m_mateOpposed && kind == kLineFilter;
  } else if (IsExactly<KQxCompInterfaceSelection>(p)) {
    // Mate and flush interfaces are both accepted, whichever way m_mateOpposed is set.
    valid = IsInterfaceOf(p, {0, 1});
  } else if (IsExactly<KQxMeshFaceNormalSelection>(p)) {
    // Unlike the part normals, a mesh normal is kept without a call to ResetVector, so its flip
    // and rotation flags stay as they were.
    replacement = pick;
    valid = true;
  }
  if (valid && m_mateOpposed) {
    // The arrow must go on the object that will end up in the set, which is the replacement if
    // there is one. When the pick itself is decorated it is also returned as the replacement, and
    // RevalidateSelections then leaves it in place.
    const SelPtr& decorated = replacement ? replacement : pick;
    if (KQxSelDecoratorUtil::AddArrowDecorator(decorated.Get()) && !replacement) replacement = pick;
  }
  return valid;
}

bool Engine::IsAngleSelectionValid(size_t index, SelPtr pick, SelPtr& replacement) {
  const GJxSelection& p = *pick;
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
  const EFilterType kind = GetSelectionType(pick, kAsSelf);
  // The flip belongs to the set and not to the pick, so it is read once and given to every vector
  // made or reset below.
  const bool flip = Flip(index);
  if (IsFace(p)) {
    if (kind != kPlaneFilter) return false;
    // For faces and edges the verdict depends on the kind alone. If no vector can be made, the
    // null replacement keeps the original pick.
    replacement = factory ? factory->MakeFaceNormalSelection(pick.Get(), flip, false) : nullptr;
    return true;
  }
  if (IsEdge(p)) {
    if (kind != kLineFilter) return false;
    replacement = factory ? factory->MakeEdgeVectorSelection(pick.Get(), flip, false) : nullptr;
    return true;
  }
  // Sketch vectors and circle axes are excluded because they have branches of their own further
  // down. Without that, a circle axis could be refused here for not being a line before its normal
  // is tried.
  if (IsSketchCurve(p) && !dynamic_cast<const KVxVectorSelection*>(&p) && !IsExactly<KVxCircleAxisSelection>(p)) {
    if (kind != kLineFilter) return false;
    replacement = MakeSketchLineVectorSelection(As<KVxSketchGeomSelection>(pick), flip, false);
    return true;
  }
  if (IsExactly<VYxAxisSelection>(p)) {
    return Made(replacement, MakeAxisVectorSelectionFromAxis(As<VYxAxisSelection>(pick), flip, false));
  }
  if (IsExactly<VYxEdgeAxisVectorSelection>(p)) {
    return Made(replacement,
                MakeAxisVectorSelectionFromEdgeAxisVector(As<VYxEdgeAxisVectorSelection>(pick), flip, false));
  }
  if (IsKind(p, KQxWorkplaneSelection::SelectionTypeID())) {
    return Made(replacement, MakeWorkPlaneNormalSelection(As<KQxWorkplaneSelection>(pick), flip, false));
  }
  if (IsKind(p, KQxWorkaxisSelection::SelectionTypeID())) {
    return Made(replacement, MakeWorkAxisVectorSelection(As<KQxWorkaxisSelection>(pick), flip, false));
  }
  if (IsPartFaceNormal(p) || IsExactly<KQxMeshFaceNormalSelection>(p)) {
    // A normal is accepted on more kinds than a face: a cylindrical face is refused above, yet a
    // normal that reports kCylinderFilter passes. Sphere and spline surface normals are refused.
    if (!IsOneOf(kind, {kPlaneFilter, kCylinderFilter, kConeFilter, kTorusFilter})) return false;
    return Itself(pick, replacement, flip, false);
  }
  if (IsExactly<VYxEdgeVectorSelection, KQxMeshEdgeVectorSelection, VYxAxisVectorSelection, KQxMeshAxisVectorSelection,
                KQxWorkPlaneNormalSelection, KQxWorkAxisVectorSelection, KVxLineVectorSelection,
                KVxCircleNormalSelection, KQxPlwnLineVectorSelection, KQxPlwnEllipArcNormalSelection>(p)) {
    // These picks already have a direction, so they are not rebuilt; only the flip is brought in
    // line with the set and the rotation display turned off.
    return Itself(pick, replacement, flip, false);
  }
  if (IsExactly<KVxCircleAxisSelection>(p)) {
    return Made(replacement, MakeSketchCircleNormalSelection(As<KVxSketchGeomSelection>(pick), flip, false));
  }
  if (IsExactly<KQxPlwnEllipArcAxisSelection>(p)) {
    return Made(replacement, MakePlwnEllipArcNormalSelection(AsPlwn(pick), flip, false));
  }
  if (IsPlwnEntity(p)) return Made(replacement, PlwnVectorOf(pick, flip, false));
  if (IsExactly<KQxCompInterfaceSelection>(p)) return IsInterfaceOf(p, {2});
  return false;
}

bool Engine::IsTangentSelectionValid(size_t index, SelPtr pick, SelPtr& replacement) {
  const GJxSelection& p = *pick;
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
  const EFilterType kind = GetSelectionType(pick, kAsSelf);
  const EFilterType other = OtherKind(index);
  // This is false when the other side is empty, so the first pick is not refused for lacking a
  // curved partner.
  const bool uncurvedOther = IsOtherSelectionUncurved(index);
  const bool otherIsCurvedSurface = IsOneOf(other, {kConeFilter, kSphereFilter, kTorusFilter, kSplineSurfaceFilter});
  // A lambda delays the work until a branch needs the normal. It gives null without a factory,
  // which rejects a plane but not the curved surfaces below.
  const auto normal = [&] { return factory ? factory->MakeFaceNormalSelection(pick.Get(), false, false) : nullptr; };
  if (IsFace(p)) {
    switch (kind) {
      case kPlaneFilter:
        // Two flat things cannot be tangent, so a plane is refused against another plane or a
        // straight edge, but accepted against a cylinder or an empty side.
        return !uncurvedOther && Made(replacement, normal());
      case kCylinderFilter:
        return true;
      case kConeFilter:
      case kSphereFilter:
      case kTorusFilter:
      case kSplineSurfaceFilter:
        // The replacement is set before the verdict and may be null without harm: the surface then
        // stays in its own form. If the other pick is a line or circle, the false result makes the
        // caller ignore the replacement.
        replacement = normal();
        return other != kLineFilter && other != kCircleFilter;
      default:
        return false;
    }
  }
  // Sketch vectors are left out so that they reach their own branch below, where they are turned
  // back into curves.
  const bool isCurve = IsEdge(p) || (IsSketchCurve(p) && !dynamic_cast<const KVxVectorSelection*>(&p)) ||
                       IsPlwnEntity(p) || IsKind(p, KQxWorkaxisSelection::SelectionTypeID());
  if (isCurve) {
    // A line needs a curved partner outside the cone, sphere, torus and spline group. Against a
    // cylinder both conditions hold and it passes; against a plane the first fails, and against a
    // sphere the second.
    if (kind == kLineFilter) return !uncurvedOther && !otherIsCurvedSurface;
    // A circle is curved itself, so a flat partner such as a plane is allowed.
    if (kind == kCircleFilter) return !otherIsCurvedSurface;
    return false;
  }
  if (IsExactly<VYxEdgeAxisVectorSelection>(p)) {
    return Made(replacement, MakeFaceSelectionFromEdgeAxisVector(As<VYxEdgeAxisVectorSelection>(pick)));
  }
  if (IsKind(p, KQxWorkplaneSelection::SelectionTypeID())) {
    return !uncurvedOther &&
           Made(replacement, MakeWorkPlaneNormalSelection(As<KQxWorkplaneSelection>(pick), false, false));
  }
  if (IsPartFaceNormal(p)) {
    // A normal keeps the geometry type of its face, so the rule for planar faces is repeated here.
    // Without it, a plane already converted to a normal would escape the flat against flat test.
    if (As<VYxBodyNodeSelection>(pick)->GetGeomType() == OQxGeometryType::kPlane && uncurvedOther) return false;
    return Itself(pick, replacement, false, false);
  }
  if (IsExactly<KQxWorkPlaneNormalSelection>(p)) return !uncurvedOther && Itself(pick, replacement, false, false);
  if (IsExactly<KVxLineVectorSelection, KVxCircleNormalSelection>(p)) {
    // The sketch and underlay vectors follow the mate option here, and not the tangent one.
    return m_mateOpposed && Made(replacement, MakeSketchCurveSelection(As<KVxSketchGeomSelection>(pick)));
  }
  if (IsExactly<KQxPlwnLineVectorSelection, KQxPlwnEllipArcNormalSelection>(p)) {
    return m_mateOpposed && Made(replacement, MakePlwnEntityNodeSelection(AsPlwn(pick)));
  }
  if (IsExactly<KQxCompInterfaceSelection>(p)) return IsInterfaceOf(p, {3});
  if (IsExactly<KQxMeshFaceNormalSelection>(p)) {
    if (As<KQxMeshFaceNormalSelection>(pick)->GetGeomType() == OQxGeometryType::kPlane && uncurvedOther) return false;
    return Itself(pick, replacement, false, false);
  }
  return false;
}

bool Engine::IsInsertSelectionValid(size_t, SelPtr pick, SelPtr& replacement) {
  const GJxSelection& p = *pick;
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
  if (IsFace(p)) {
    const EFilterType kind = GetSelectionType(pick, kAsSelf);
    // The factory is required here, in contrast to the angle check, because a bare face is not a
    // form that insert can keep. Spheres and spline surfaces are refused.
    if (!IsOneOf(kind, {kPlaneFilter, kCylinderFilter, kConeFilter, kTorusFilter}) || !factory) return false;
    return Made(replacement, factory->MakeEdgeAxisVectorSelectionDefault(pick));
  }
  if (IsPartFaceNormal(p) || IsExactly<VYxAxisSelection, VYxAxisVectorSelection>(p)) {
    return Made(replacement, MakeEdgeAxisVectorSelectionFromFace(As<VYxBodyNodeSelection>(pick)));
  }
  if (IsExactly<KQxCompInterfaceSelection>(p)) return IsInterfaceOf(p, {4});
  // These two are already in the form that insert asks for, so they stay without a replacement.
  // Everything not handled above is refused.
  return IsExactly<VYxEdgeAxisVectorSelection, KQxMeshEdgeAxisVectorSelection>(p);
}

bool Engine::IsMotionSelectionValid(size_t index, SelPtr pick, SelPtr& replacement) {
  const GJxSelection& p = *pick;
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
  const EFilterType kind = GetSelectionType(pick, kAsSelf);
  const bool show = ShowRotation(index);
  // The reversal concerns the second pick of a rotation-rotation pair that turns backward: index 1
  // with m_motionForward false gives true, index 0 gives false. It is applied in the branch for
  // picks that are already normals or axis vectors.
  const bool reversed = index == 1 && m_constraintType == ConstrType::kRotationRotation && !m_motionForward;
  if (IsFace(p)) {
    if (!factory) return false;
    if (kind == kPlaneFilter) {
      replacement = factory->MakeFaceNormalSelection(pick.Get(), false, show);
      return true;
    }
    // A cylinder is valid only if its axis vector can be made, whereas a planar face stays valid
    // without its normal.
    return kind == kCylinderFilter && Made(replacement, factory->MakeAxisVectorSelection(pick.Get(), false, show));
  }
  if (IsEdge(p)) {
    if (kind != kLineFilter) return false;
    replacement = factory ? factory->MakeEdgeVectorSelection(pick.Get(), false, show) : nullptr;
    return true;
  }
  if (IsSketchCurve(p) && !dynamic_cast<const KVxVectorSelection*>(&p) && !IsExactly<KVxCircleAxisSelection>(p)) {
    if (kind != kLineFilter) return false;
    replacement = MakeSketchLineVectorSelection(As<KVxSketchGeomSelection>(pick), false, show);
    return true;
  }
  if (IsExactly<VYxAxisSelection>(p)) {
    return Made(replacement, MakeAxisVectorSelectionFromAxis(As<VYxAxisSelection>(pick), false, show));
  }
  if (IsExactly<VYxEdgeAxisVectorSelection>(p)) {
    return Made(replacement,
                MakeAxisVectorSelectionFromEdgeAxisVector(As<VYxEdgeAxisVectorSelection>(pick), false, show));
  }
  if (IsKind(p, KQxWorkplaneSelection::SelectionTypeID())) {
    return Made(replacement, MakeWorkPlaneNormalSelection(As<KQxWorkplaneSelection>(pick), false, show));
  }
  if (IsKind(p, KQxWorkaxisSelection::SelectionTypeID())) {
    return Made(replacement, MakeWorkAxisVectorSelection(As<KQxWorkaxisSelection>(pick), false, show));
  }
  if (IsPartFaceNormal(p) ||
      IsExactly<VYxAxisVectorSelection, KQxMeshFaceNormalSelection, KQxMeshAxisVectorSelection>(p)) {
    return Itself(pick, replacement, false, show, reversed);
  }
  if (IsExactly<VYxEdgeVectorSelection, KQxMeshEdgeVectorSelection>(p)) {
    // The false is passed on so that a reversal set earlier on an edge vector is cleared.
    return Itself(pick, replacement, false, show, false);
  }
  if (IsExactly<KQxWorkPlaneNormalSelection, KQxWorkAxisVectorSelection, KVxLineVectorSelection,
                KVxCircleNormalSelection>(p)) {
    return Itself(pick, replacement, false, show);
  }
  if (IsExactly<KVxCircleAxisSelection>(p)) {
    return Made(replacement, MakeSketchCircleNormalSelection(As<KVxSketchGeomSelection>(pick), false, show));
  }
  // The underlay vectors keep the flip of their set and never show the rotation.
  const bool flip = Flip(index);
  if (IsExactly<KQxPlwnLineVectorSelection, KQxPlwnEllipArcNormalSelection>(p)) {
    return Itself(pick, replacement, flip, false);
  }
  if (IsExactly<KQxPlwnEllipArcAxisSelection>(p)) {
    return Made(replacement, MakePlwnEllipArcNormalSelection(AsPlwn(pick), flip, false));
  }
  // Reading the flip late, after the other branches have returned, keeps it away from them: they
  // pass false and show the rotation instead.
  if (IsPlwnEntity(p)) return Made(replacement, PlwnVectorOf(pick, flip, false));
  if (IsExactly<KQxCompInterfaceSelection>(p)) return IsInterfaceOf(p, {5, 6, 7});
  return false;
}

bool Engine::IsConstraintType9SelectionValid(size_t, SelPtr pick, SelPtr& replacement) {
  // The nominal test runs before any conversion, so a refused pick is neither replaced nor has its
  // flags reset.
  if (!IsNominalGeometry(pick)) return false;
  const GJxSelection& p = *pick;
  if (IsPartFace(p)) {
    const EFilterType kind = GetSelectionType(pick, kAsSelf);
    if (kind == kPlaneFilter) {
      const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
      // A plane must yield its normal to count. The curved kinds below stay as faces, and are
      // valid without a replacement.
      return factory && Made(replacement, factory->MakeFaceNormalSelection(pick.Get(), false, false));
    }
    return IsOneOf(kind, {kCylinderFilter, kConeFilter, kSphereFilter, kTorusFilter, kSplineSurfaceFilter});
  }
  if (IsExactly<VYxEdgeAxisVectorSelection>(p)) {
    return Made(replacement, MakeFaceSelectionFromEdgeAxisVector(As<VYxEdgeAxisVectorSelection>(pick)));
  }
  if (IsPartFaceNormal(p)) return Itself(pick, replacement, false, false);
  // A mesh has no edges for this type.
  return IsPartEdge(p);
}

bool Engine::IsSymmetrySelectionValid(size_t index, SelPtr pick, SelPtr& replacement) {
  const GJxSelection& p = *pick;
  const EFilterType kind = GetSelectionType(pick, kAsSelf);
  const SelPtr other = OtherPick(index);
  const EFilterType otherKind = GetSelectionType(other, kAsSelf);
  // The two mirrored picks must be of the same filter kind, so a plane pairs with a plane but not
  // with a cylinder. An empty other side counts as a match, which lets the first pick in.
  const bool sameKind = !other || otherKind == kind;
  // Index 2 holds the plane of symmetry, while 0 and 1 hold the mirrored picks. Most branches
  // below refuse a pick at index 2 because it cannot serve as a plane.
  const bool plane = index >= 2;
  // A derived pick that is valid when it is made back into what it came from.
  const auto back = [&](SelPtr made) { return !plane && sameKind && Made(replacement, std::move(made)); };

  if (IsExactly<VYxFaceSelection, KQxMeshFaceSelection>(p) || IsKind(p, KQxWorkplaneSelection::SelectionTypeID())) {
    if (kind != kPlaneFilter && kind != kCylinderFilter) return false;
    // The plane of symmetry stays a face or work plane. The mirrored sides, in contrast, have
    // planes turned into normals further down.
    if (plane) return kind == kPlaneFilter;
    if (kind == kCylinderFilter) return sameKind;
    if (!sameKind) return false;
    // Both faces and work planes reach this branch, and they get their normals in different ways.
    // The extra conditions send anything that is also a kind of face to the factory.
    if (IsKind(p, KQxWorkplaneSelection::SelectionTypeID()) && !IsKind(p, VYxFaceSelection::SelectionTypeID()) &&
        !IsKind(p, KQxMeshFaceSelection::SelectionTypeID())) {
      return Made(replacement, MakeWorkPlaneNormalSelection(As<KQxWorkplaneSelection>(pick), false, false));
    }
    const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
    return factory && Made(replacement, factory->MakeFaceNormalSelection(pick.Get(), false, false));
  }
  if (IsPartFaceNormal(p) || IsExactly<KQxMeshFaceNormalSelection>(p)) {
    // On a mirrored side a normal is already the wanted form. As the plane of symmetry it must go
    // back to being a face, so moving the same pick between sets changes its form.
    if (!plane) return sameKind;
    const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
    return factory && Made(replacement, factory->MakeFaceSelection(pick.Get()));
  }
  if (IsExactly<KQxWorkPlaneNormalSelection>(p)) {
    return plane ? Made(replacement, MakeWorkPlaneSelection(As<KQxWorkPlaneNormalSelection>(pick))) : sameKind;
  }
  if (IsExactly<VYxEdgeSelection, VYxAxisSelection, VYxVertexSelection, VYxEdgeMidpointSelection,
                VYxEdgeCenterPointSelection, VYxCenterPointSelection, KVxPointSelection, KVxMidPointSelection,
                KVxCircleAxisSelection, VYxEdgeCircleAxisSelection, KQxMeshEdgeSelection, KQxMeshAxisSelection,
                KQxMeshEdgeCenterPointSelection, KQxMeshEdgeCircleAxisSelection>(p) ||
      IsKind(p, KQxWorkaxisSelection::SelectionTypeID()) || IsKind(p, KQxWorkpointSelection::SelectionTypeID())) {
    return !plane && sameKind;
  }
  if (IsExactly<VYxEdgeVectorSelection>(p)) return back(MakeEdgeSelection(As<VYxEdgeVectorSelection>(pick)));
  if (IsExactly<VYxAxisVectorSelection>(p)) {
    return back(MakeAxisSelectionFromAxisVector(As<VYxAxisVectorSelection>(pick)));
  }
  if (IsExactly<VYxEdgeAxisVectorSelection>(p)) {
    return back(MakeAxisSelectionFromEdgeAxisVector(As<VYxEdgeAxisVectorSelection>(pick)));
  }
  if (IsExactly<KQxWorkAxisVectorSelection>(p)) {
    return back(MakeWorkAxisSelection(As<KQxWorkAxisVectorSelection>(pick)));
  }
  if (IsExactly<KVxLineVectorSelection>(p)) return back(MakeSketchCurveSelection(As<KVxSketchGeomSelection>(pick)));
  if (IsExactly<KVxCircleNormalSelection>(p)) {
    return back(MakeSketchCircleAxisSelection(As<KVxSketchGeomSelection>(pick)));
  }
  if (IsSketchCurve(p) || IsPlwnEntity(p)) {
    // Only straight curves can be mirrored here. A sketch circle is refused even when the other
    // pick is a circle too.
    return !plane && kind == kLineFilter && (!other || otherKind == kLineFilter);
  }
  if (IsExactly<KQxPlwnLinePointSelection, KQxPlwnEllipArcCenterPointSelection, KQxPlwnEllipArcAxisSelection>(p)) {
    return !plane && sameKind;
  }
  if (IsExactly<KQxPlwnLineVectorSelection>(p)) return back(MakePlwnEntityNodeSelection(AsPlwn(pick)));
  if (IsExactly<KQxPlwnEllipArcNormalSelection>(p)) return back(MakePlwnEllipArcAxisSelection(AsPlwn(pick)));
  return false;
}

bool Engine::IsNominalGeometry(const SelPtr&) const {
  // TODO(AssemblyFeatureUtils::IsNominalFace): whether the face behind the pick is nominal for the component. The
  // kernel has no such test yet, so every pick counts as nominal, as one without a face does.
  return true;
}

// Anything not recognised below, such as a work plane, a work axis or a vertex, counts as not
// curved, and so does null. IsOtherSelectionUncurved has to tell the null case apart itself.
bool Engine::IsCurvedGeometry(const SelPtr& selection) {
  if (!selection) return false;
  const GJxSelection& p = *selection;
  if (IsPartFace(p) || IsPartFaceNormal(p)) {
    // A normal is judged by the face type it reports, so the answer does not change when a check
    // has swapped a face for its normal.
    return dynamic_cast<const VYxBodyNodeSelection&>(p).GetGeomType() != OQxGeometryType::kPlane;
  }
  if (IsExactly<KQxMeshFaceSelection, KQxMeshFaceNormalSelection>(p)) {
    return dynamic_cast<const KQxMeshBodyNodeSelection&>(p).GetGeomType() != OQxGeometryType::kPlane;
  }
  if (IsPartEdge(p)) return dynamic_cast<const VYxBodyNodeSelection&>(p).GetGeomType() != OQxGeometryType::kLine;
  if (IsExactly<KQxMeshEdgeSelection>(p)) {
    return dynamic_cast<const KQxMeshEdgeSelection&>(p).GetGeomType() != OQxGeometryType::kLine;
  }
  // Curves of a sketch or underlay count as curved only when they report kCircleFilter; any other
  // kind counts as uncurved.
  if (IsSketchCurve(p) || IsPlwnEntity(p)) return GetSelectionType(selection, kAsSelf) == kCircleFilter;
  if (const auto* const interface = dynamic_cast<const KQxCompInterfaceSelection*>(&p)) {
    WNxGeometry::GeomEnum geometry;
    // The value is uninitialised until GetGeomEnum succeeds, so a failure must return before the
    // search below reads it.
    if (!IsExactly<KQxCompInterfaceSelection>(p) || !interface->GetGeomEnum(&geometry)) return false;
    constexpr int32_t kCurved[] = {2, 3, 4, 9, 10, 11, 14, 15, 16, 17, 18, 21};
    // Only membership matters: a value of 3 is found and counts as curved, 5 is not and counts as
    // uncurved. A change to the numbering of GeomEnum has to be matched in this list.
    return std::ranges::find(kCurved, static_cast<int32_t>(geometry)) != std::end(kCurved);
  }
  return false;
}

bool Engine::IsOtherSelectionUncurved(size_t index) const {
  const SelPtr other = OtherPick(index);
  // This is not simply the opposite of IsCurvedGeometry. With no other pick both that function and
  // this one give false, so the tangent rules stay open until a second pick exists.
  return other && !IsCurvedGeometry(other);
}
