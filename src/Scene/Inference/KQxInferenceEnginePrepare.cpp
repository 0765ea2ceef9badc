// Turning picks into the form that a constraint's request takes: a point, a line or a vector, as the geometry hint
// says, checked by the same rules as while picking.

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Inference/KQxSelectionClass.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Engine = KQxInferenceEngine;
using SelPtr = KQxInferenceEngine::SelPtr;
using ConstrType = KQxInferenceEngine::ConstrType;
using Hint = WNxAssyTypes::WNxAssyGeomTypeHint;
using EGeomType = OQxGeometryType;

/// One row of the conversions: what a pick gives for a point, a line and a vector.
struct Forms {
  // Each form is a function, so only the selection that is asked for gets built. An empty function
  // means that the pick has no such form.
  std::function<SelPtr()> point;
  std::function<SelPtr()> line;
  std::function<SelPtr()> vector;
  /// Nothing at all, not even the pick itself for the entity hint.
  bool refused = false;

  SelPtr For(Hint hint) const {
    // Hints other than these three, the entity hint among them, come out as an empty function and
    // give null. The caller then decides whether the pick itself will do.
    const auto& form = hint == Hint::kPoint       ? point
                       : hint == Hint::kAxis      ? line
                       : hint == Hint::kDirection ? vector
                                                  : nullptr;
    return form ? form() : nullptr;
  }
};

/// A sketch curve that another sketch projects or copies follows that one, and is not taken apart here.
bool HasProgenitor(const KVxCurveSelection& curve) {
  // A selection without a curve is counted here too, so the caller need not test for null before
  // looking at the kind of curve.
  const auto geometry = curve.GetCurve();
  return !geometry || (geometry->GetFragment() && geometry->GetFragment()->GetProgenitorNode());
}

// The selection must not be null. No value means that the pick has no known forms, which still
// lets the pick itself through for the entity hint; only refused shuts that out. Most of the
// functions hold plain pointers into the selection, so they must be called while it is alive.
std::optional<Forms> FormsOf(const SelPtr& selection, ConstrType type) {
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(selection.Get());
  GJxSelection* const pick = selection.Get();
  // Captures the smart pointer, for picks that already are the form asked for.
  const auto itself = [selection] { return selection; };

  if (auto* const plane = SelectionCast<KQxWorkplaneSelection>(pick)) {
    return Forms{{}, {}, [plane] { return Engine::MakeWorkPlaneNormalSelection(plane, false, false); }};
  }
  if (factory && IsExactly<VYxFaceSelection, VYxCacheFaceSelection>(*pick)) {
    const auto normal = [=] { return factory->MakeFaceNormalSelection(pick, false, false); };
    const auto axis = [=] { return factory->MakeAxisSelection(pick); };
    const auto axisVector = [=] { return factory->MakeAxisVectorSelection(pick, false, false); };
    const auto center = [=] { return factory->MakeCenterPointSelection(pick); };
    // The kind of surface decides what can be had: a plane has only a normal, a cylinder or cone
    // an axis but no point, a sphere only a centre, and a torus all three.
    switch (dynamic_cast<const VYxBodyNodeSelection&>(*pick).GetGeomType()) {
      case EGeomType::kPlane:
        return Forms{{}, {}, normal};
      case EGeomType::kCylinder:
      case EGeomType::kEllipticalCylinder:
      case EGeomType::kCone:
      case EGeomType::kEllipticalCone:
        return Forms{{}, axis, axisVector};
      case EGeomType::kSphere:
        return Forms{center, {}, {}};
      case EGeomType::kTorus:
        return Forms{center, axis, axisVector};
      default:
        return std::nullopt;
    }
  }
  if (factory && IsExactly<VYxEdgeSelection, VYxCacheEdgeSelection>(*pick)) {
    auto* const edge = dynamic_cast<VYxEdgeSelection*>(pick);
    const auto center = [=] { return factory->MakeEdgeCenterPointSelection(pick); };
    switch (edge->GetGeomType()) {
      case EGeomType::kLine:
        return Forms{[edge] { return SelPtr(KQxGeomUtil::MakeMidpointSelection(edge)); }, itself,
                     [=] { return factory->MakeEdgeVectorSelection(pick, false, false); }};
      case EGeomType::kCircle:
        // A circular edge has no line form, so an axis hint gives null and the request fails,
        // while a direction hint gives the axis vector.
        return Forms{center, {}, [=] { return factory->MakeEdgeAxisVectorSelectionDefault(selection); }};
      case EGeomType::kEllipse:
        // For an ellipse only the centre is offered, so both the axis and the direction hint come
        // back empty.
        return Forms{center, {}, {}};
      default:
        return std::nullopt;
    }
  }
  if (auto* const axis = SelectionCast<KQxWorkaxisSelection>(pick)) {
    return Forms{{}, itself, [axis] { return Engine::MakeWorkAxisVectorSelection(axis, false, false); }};
  }
  // A curve with a progenitor skips this whole block and ends at the last return without forms, so
  // it can serve only under the entity hint.
  if (auto* const curve = SelectionCast<KVxCurveSelection>(pick); curve && !HasProgenitor(*curve)) {
    if (ZObRef<WNxArc2>::DynamicCast(curve->GetCurve())) {
      return Forms{[curve] { return Engine::MakeSketchCenterPointSelection(curve); },
                   [curve] { return Engine::MakeSketchCircleAxisSelection(curve); },
                   [curve] { return Engine::MakeSketchCircleNormalSelection(curve, false, false); }};
    }
    if (ZObRef<WNxLine2>::DynamicCast(curve->GetCurve())) {
      // A symmetry takes the middle of the line; every other type takes the end nearer to the
      // pick. The choice is fixed here and captured by value.
      const bool middle = type == ConstrType::kSymmetry;
      return Forms{[curve, middle] {
                     return middle ? Engine::MakeSketchMidpointSelection(curve)
                                   : Engine::MakeSketchPointSelection(curve);
                   },
                   itself, [curve] { return Engine::MakeSketchLineVectorSelection(curve, false, false); }};
    }
    return std::nullopt;
  }
  if (IsExactly<KQxPlwnEntityNodeSelection, KQxPlwnComplexEntitySegmentSelection>(*pick)) {
    auto* const entity = dynamic_cast<KQxPlwnEntityNodeSelection*>(pick);
    // An entity whose item is gone, or was cut by a crop, is not taken over into a request.
    const auto& item = entity->GetItem();
    // Refused, unlike no value, also stops the fallback to the pick itself, so such an entity
    // yields nothing under any hint.
    if (!item || (item->GetFlags() & GJxDisplayListItem::kClipped)) return Forms{.refused = true};
    const auto geometry = entity->MakeOgmEntity(KQxSpace::kWorld);
    // An entity that gives no geometry is treated as a plain entity and falls to the default.
    switch (geometry ? geometry->type() : OgmKind::kEntity3d) {
      case OgmKind::kLineSeg3d:
        // The subtype of the entity is used as the position on the line, and the maker returns
        // null if it lies beyond the end position.
        return Forms{[entity] { return Engine::MakePlwnLinePointSelection(entity, entity->GetGeomSubType()); }, itself,
                     [entity] { return Engine::MakePlwnLineVectorSelection(entity, false, false); }};
      case OgmKind::kCircArc3d:
      case OgmKind::kEllipArc3d:
        return Forms{[entity] { return Engine::MakePlwnEllipArcCenterPointSelection(entity); },
                     [entity] { return Engine::MakePlwnEllipArcAxisSelection(entity); },
                     [entity] { return Engine::MakePlwnEllipArcNormalSelection(entity, false, false); }};
      default:
        return std::nullopt;
    }
  }
  if (IsExactly<VYxVertexSelection, VYxEdgeMidpointSelection>(*pick) ||
      pick->IsKindOf(KQxWorkpointSelection::SelectionTypeID())) {
    // These are points already, so the pick answers the point hint itself and has no line or
    // vector.
    return Forms{itself, {}, {}};
  }
  // An interface is handed on unchanged for all three hints.
  if (IsExactly<KQxCompInterfaceSelection>(*pick)) return Forms{itself, itself, itself};
  if (factory && IsExactly<KQxMeshFaceSelection>(*pick)) {
    switch (dynamic_cast<const KQxMeshFaceSelection&>(*pick).GetGeomType()) {
      case EGeomType::kPlane:
        return Forms{{}, {}, [=] { return factory->MakeFaceNormalSelection(pick, false, false); }};
      case EGeomType::kCylinder:
      // Elliptical cylinders and cones are not taken on a mesh, though they are on a part face;
      // they drop to the default.
      case EGeomType::kCone:
        return Forms{{},
                     [=] { return factory->MakeAxisSelection(pick); },
                     [=] { return factory->MakeAxisVectorSelection(pick, false, false); }};
      default:
        return std::nullopt;
    }
  }
  if (factory && IsExactly<KQxMeshEdgeSelection>(*pick)) {
    switch (dynamic_cast<const KQxMeshEdgeSelection&>(*pick).GetGeomType()) {
      case EGeomType::kLine:
        return Forms{[=] { return factory->MakeEdgeMidpointSelection(pick); }, itself,
                     [=] { return factory->MakeEdgeVectorSelection(pick, false, false); }};
      case EGeomType::kCircle:
        return Forms{[=] { return factory->MakeEdgeCenterPointSelection(pick); },
                     {},
                     [=] { return factory->MakeEdgeAxisVectorSelectionDefault(selection); }};
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

SelPtr ConvertSelectionForGeomTypeHint(const SelPtr& selection, Hint hint, ConstrType type, bool slotPoint) {
  if (!selection) return nullptr;
  // Tried before the ordinary forms and without a look at the hint: an insert on a slot gives an
  // edge axis vector whatever the hint says.
  if (type == ConstrType::kInsert && slotPoint) {
    int32_t slotType = 1;
    OgmPoint3d point;
    OgmVector3d vector;
    std::vector<OQxEDGE> edges;
    double value = 0;
    const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(selection.Get());
    // When there is no factory or no slot point is found, the pick goes on to the ordinary
    // conversion below.
    if (factory && Engine::InferSlotFeaturePoint(selection, slotType, point, vector, edges, value)) {
      return factory->MakeEdgeAxisVectorSelectionWithOptions(selection, slotType, point, vector, edges, value);
    }
  }
  const auto forms = FormsOf(selection, type);
  // Has to come before the entity fallback, which would otherwise hand out the refused pick.
  if (forms && forms->refused) return nullptr;
  SelPtr converted = forms ? forms->For(hint) : nullptr;
  // Only the entity hint falls back on the pick. A planar face under a point hint gives null, but
  // under the entity hint gives the face.
  if (!converted && hint == Hint::kEntity) converted = selection;
  return converted;
}

/// Gives a temporary engine the option that the solution flag stands for under the type.
void ApplySolution(Engine& engine, ConstrType type, bool solution, KQxGeomUtil::EAngleSolution angleSolution,
                   const std::array<bool, 3>& flips, size_t count) {
  // The flag does not have the same sense everywhere. With solution true, mate, tangent and insert
  // get true, while the motion types and the symmetry get false. An angle ignores it and uses
  // angleSolution.
  switch (type) {
    case ConstrType::kMate:
      engine.SetMateOpposedSolution(solution, false, true);
      break;
    case ConstrType::kAngle:
      engine.SetAngleSolution(angleSolution);
      // The flips count only for an angle; under other types they are not read. The loop stops at
      // count so that a third selection is not flipped when there is none.
      for (size_t index = 0; index < count; ++index) engine.FlipVectorSelection(index, flips[index]);
      break;
    case ConstrType::kTangent:
      engine.SetTangentOutsideSolution(solution);
      break;
    case ConstrType::kInsert:
      engine.SetInsertOpposedSolution(solution);
      break;
    case ConstrType::kRotationRotation:
    case ConstrType::kRotationTranslation:
    case ConstrType::kTranslationTranslation:
      engine.SetMotionForwardSolution(!solution);
      break;
    case ConstrType::kSymmetry:
      engine.SetSymmetryAlignedSolution(!solution);
      break;
    default:
      break;
  }
}

/// Mates, tangents and symmetries take faces and planes, and not their normals.
bool TurnsNormalsBack(ConstrType type) {
  const int32_t value = static_cast<int32_t>(type);
  return type == ConstrType::kMate || type == ConstrType::kTangent || value == 9 || type == ConstrType::kSymmetry;
}

void TurnBack(const SmartPtr<ZPxSelectionSet>& set, const SelPtr& front) {
  SelPtr converted = front;
  // Works on a copy, because the original is needed to find the entry to replace. If the
  // conversion fails, the set stays as it was.
  if (Engine::ConvertVectorSelection(converted, nullptr) && converted) set->Replace(front, converted);
}

}  // namespace

// Converts one pick and runs it through a temporary engine, so that it meets the rules of picking.
// The caller's selection is overwritten only on success.
bool Engine::PrepareSelectionForRequest(ConstrType type, bool solution, SelPtr& selection, GeomTypeHint hint,
                                        bool flipped, KQxGeomUtil::EAngleSolution angleSolution, bool slotPoint) {
  if (!selection) return false;
  const SelPtr prepared = ConvertSelectionForGeomTypeHint(selection, hint, type, slotPoint);
  if (!prepared) return false;
  const auto first = MakeSmart<ZPxSelectionSet>();
  const auto second = MakeSmart<ZPxSelectionSet>();
  KQxInferenceEngine engine;
  // The second set stays empty and there is no third, as only one pick is judged here.
  engine.Reset(first, second, nullptr, type, nullptr);
  // The options are set before the pick is added and revalidated, so the check runs under the
  // solution asked for. The one flip fills the first place and the other two become false.
  ApplySolution(engine, type, solution, angleSolution, {flipped}, 1);
  first->Add(prepared);
  engine.RevalidateSelections();
  // Null here means that the pick did not stand up to the revalidation.
  SelPtr front = engine.GetFrontSelection(0);
  if (!front) return false;
  if (TurnsNormalsBack(type)) {
    TurnBack(first, front);
    // Read again, since the set may now hold the converted selection in place of the old one.
    front = engine.GetFrontSelection(0);
    if (!front) return false;
  }
  selection = front;
  return true;
}

bool Engine::PrepareSelectionsForRequest(ConstrType type, bool solution, SelPtr& first, GeomTypeHint hint1,
                                         bool flipped1, SelPtr& second, GeomTypeHint hint2, bool flipped2,
                                         bool slotPoint1, bool slotPoint2, SelPtr third, GeomTypeHint hint3,
                                         bool flipped3, KQxGeomUtil::EAngleSolution angleSolution) {
  if (!first || !second) return false;
  // Only an angle measured with a reference vector needs a third pick. In every other case a third
  // one is ignored, even if it is given.
  const bool needsThird = type == ConstrType::kAngle && angleSolution == KQxGeomUtil::kReferenceVector;
  if (needsThird && !third) return false;
  // All picks are converted before the engine is set up, so one that cannot be converted ends the
  // call with the caller's selections unchanged. The third never goes through the slot search.
  const std::array prepared{ConvertSelectionForGeomTypeHint(first, hint1, type, slotPoint1),
                            ConvertSelectionForGeomTypeHint(second, hint2, type, slotPoint2),
                            needsThird ? ConvertSelectionForGeomTypeHint(third, hint3, type, false) : SelPtr()};
  const size_t count = needsThird ? 3 : 2;
  for (size_t index = 0; index < count; ++index) {
    if (!prepared[index]) return false;
  }
  // With two picks the third set stays null and is passed to the engine like that.
  std::array<SmartPtr<ZPxSelectionSet>, 3> sets;
  for (size_t index = 0; index < count; ++index) sets[index] = MakeSmart<ZPxSelectionSet>();
  KQxInferenceEngine engine;
  engine.Reset(sets[0], sets[1], sets[2], type, nullptr);
  ApplySolution(engine, type, solution, angleSolution, {flipped1, flipped2, flipped3}, count);
  for (size_t index = 0; index < count; ++index) sets[index]->Add(prepared[index]);
  engine.RevalidateSelections();
  // Every pick must still be in front after the check, the reference vector included.
  for (size_t index = 0; index < count; ++index) {
    if (!engine.GetFrontSelection(index)) return false;
  }
  if (TurnsNormalsBack(type)) {
    // Only the two picks being joined are turned back. None of these types uses a third.
    for (const size_t index : {0, 1}) TurnBack(sets[index], engine.GetFrontSelection(index));
  }
  // Both are assigned before the last tests, so after a false return they may already differ from
  // what was passed in. The third came in by value, and its prepared form is not handed back.
  first = engine.GetFrontSelection(0);
  second = engine.GetFrontSelection(1);
  if (!first || !second) return false;
  // The picks passed one by one above; this last test judges them together.
  return engine.AreFrontSelectionsValid();
}

bool KQxInferenceEngine::AreSelectionsFromSamePlwnUnderlay(const SmartPtr<ZPxSelection>& first,
                                                           const SmartPtr<ZPxSelection>& second) {
  const auto underlay = GetUnderlayOfSelection(first);
  // Two selections without an underlay do not count as being from the same one, hence the test for
  // null before the comparison.
  return underlay && underlay == GetUnderlayOfSelection(second);
}

ZObRef<WNxPlwnUnderlayGenerator> KQxInferenceEngine::GetUnderlayOfSelection(const SmartPtr<ZPxSelection>& selection) {
  if (!selection) return nullptr;
  // An entity of an underlay knows its generator directly, so it is answered here. Work features
  // and their vectors are instead traced through their geometry below.
  if (selection->IsKindOf(KQxPlwnEntityNodeSelectionBase::SelectionTypeID())) {
    if (const auto* const entity = dynamic_cast<const KQxPlwnEntityNodeSelectionBase*>(selection.Get())) {
      return entity->GetGenerator();
    }
  }
  ZObRef<WNxGeometry3> geometry;
  if (selection->IsKindOf(KQxWorkplaneSelection::SelectionTypeID()) ||
      selection->IsKindOf(KQxWorkaxisSelection::SelectionTypeID()) ||
      selection->IsKindOf(KQxWorkpointSelection::SelectionTypeID())) {
    if (const auto* const work = dynamic_cast<const KQxWorkFeatureSelection*>(selection.Get())) {
      geometry = work->GetGeometry();
    }
  } else if (selection->IsKindOf(KQxWorkPlaneNormalSelection::SelectionTypeID()) ||
             selection->IsKindOf(KQxWorkAxisVectorSelection::SelectionTypeID())) {
    // Normals and axis vectors have another base class than the work features, so the geometry is
    // fetched by a cast of its own.
    if (const auto* const vector = dynamic_cast<const KQxWorkGeomVectorSelection*>(selection.Get())) {
      geometry = vector->GetGeometry();
    }
  }
  // Geometry stays null for selections of any other kind, and work geometry that was not made from
  // an underlay also gives null.
  return geometry && geometry->IsPlwnGeometry() ? geometry->GetPlwnUnderlay() : nullptr;
}
