// What each pick stands for under the constraint type: a face becomes its normal or axis, an edge its vector, centre,
// end or midpoint.

#include <functional>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Geometry/OgmCurve3d.h"
#include "host/Kernel/Parts/SlotFeaturePointHelper.h"
#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Inference/KQxInferSelFactory.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Inference/KQxSelectionClass.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxCacheSketchSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxCacheWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

using Engine = KQxInferenceEngine;
using SelPtr = KQxInferenceEngine::SelPtr;
using ConstrType = KQxInferenceEngine::ConstrType;
using enum KQxInferenceEngine::EFilterType;

// A null selection is skipped, so a factory result can be passed in without a test.
void AddArrow(const SelPtr& selection) {
  if (selection) KQxSelDecoratorUtil::AddArrowDecorator(selection.Get());
}

// True when a substitute existed and the set took it. A null substitute leaves the pick where it
// was, so a failed factory call does not cost the user the pick.
bool Replace(const Engine::SetPtr& set, const SelPtr& pick, const SelPtr& by) { return by && set->Replace(pick, by); }

bool IsOneOf(Engine::EFilterType kind, std::initializer_list<Engine::EFilterType> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

/// What an arc, a circle or an ellipse gives: its centre, its axis and its normals.
struct KQxInferenceEngine::ArcForms {
  // The forms are callables so that InferArc builds them on demand for the constraint at hand.
  // They capture a raw pointer to the picked entity, so an ArcForms must not outlive the pick it
  // was made from.
  std::function<SelPtr()> center;
  std::function<SelPtr()> axis;
  std::function<SelPtr(bool flipped, bool showRotation)> normal;
};

/// The end point and the midpoint that a straight line offers, and where on it the pick lies.
struct KQxInferenceEngine::Candidates {
  // Left null when the pick is at the middle, so a null here is an ordinary case for
  // PlaceCandidates.
  SelPtr end;
  // Left null when the pick lies outside the 20 to 80 percent stretch of the line, or when the
  // factory could not make it.
  SelPtr middle;
  double length = 0;
  /// From the start to the pick.
  double distance = 0;
  // The pick point equals the midpoint within the tolerance of isEqualTo, which is a tighter test
  // than the distance bands.
  bool atMiddle = false;
};

// Trims the set, then hands each remaining pick to the handler for its class, which rewrites the
// set in place. The hooks run before and after that work. The result is a default one on both
// return paths, so it does not tell whether anything was inferred.
HBxResult Engine::InferSelections(size_t index, SetPtr set) {
  // A set that is not there has nothing to trim, and an index past the third names none of the engine's.
  if (set && m_selectionsToProcess >= 1 && set->Count() > size_t(m_selectionsToProcess)) {
    // The picks are held in a local because RemoveAll empties the set before the first ones go
    // back. With a limit of 1 and three picks, the first one stays.
    const auto kept = set->GetSelections();
    set->RemoveAll();
    for (size_t i = 0; i < size_t(m_selectionsToProcess); ++i) set->Add(kept[i]);
  }
  // This hook runs ahead of the checks below, so an override must cope with a null set and with an
  // index past the last one. It also still sees the previous value of m_currentIndex.
  OnPreInferSelections(index, set);
  m_currentIndex = index;
  // Leaving here also skips OnPostInferSelections.
  if (!set || index >= kSetCount) return {};

  // The handlers replace, insert and remove while this loop runs, so it walks a list taken
  // beforehand. What they add to the set is therefore not inferred again in the same pass.
  const auto picks = set->GetSelections();
  for (const auto& element : picks) {
    // The local pointer keeps the pick alive after a handler has taken it out of the set, since
    // handlers go on asking the factory about it.
    const SelPtr pick = SelectionCast<GJxSelection>(element);
    if (!pick) continue;
    // The first group that matches handles the pick. A pick that fits none of the groups stays in
    // the set as it is.
    if (IsExactly<VYxFaceSelection, VYxCacheFaceSelection, KQxMeshFaceSelection>(*pick)) {
      InferFaceSelections(index, pick, set);
    } else if (IsExactly<VYxEdgeSelection, VYxCacheEdgeSelection, KQxMeshEdgeSelection>(*pick)) {
      InferEdgeSelections(index, pick, set);
    } else if (IsExactly<KVxCurveSelection, KVxCacheCurveSelection>(*pick)) {
      InferSketchCurveSelections(index, pick, set);
    } else if (IsExactly<KQxWorkplaneSelection, KQxCacheWorkplaneSelection>(*pick)) {
      InferWorkPlaneSelections(index, pick, set);
    } else if (IsExactly<KQxWorkaxisSelection, KQxCacheWorkaxisSelection>(*pick)) {
      InferWorkAxisSelections(index, pick, set);
    } else if (IsExactly<KQxWorkpointSelection, KQxCacheWorkpointSelection>(*pick)) {
      InferWorkPointSelections(index, pick, set);
    } else if (IsExactly<VYxLoopSelection>(*pick)) {
      InferLoopSelections(index, pick, set);
    } else if (IsExactly<KQxPlwnEntityNodeSelection, KQxPlwnComplexEntitySegmentSelection>(*pick)) {
      InferPlwnEntitySelections(index, pick, set);
    } else if (IsExactly<KQxCompInterfaceSelection>(*pick)) {
      InferCompInterfaceSelections(index, pick, set);
    }
  }
  OnPostInferSelections(index, set);
  return {};
}

// Rebuilds the set to put the selection right beside the anchor. With {A, B}, anchor A and before
// false, S gives {A, S, B}. A null selection changes nothing, so callers pass factory results
// straight in.
void Engine::InsertSelection(const SetPtr& set, const SelPtr& anchor, const SelPtr& selection, bool before) {
  if (!set || !selection) return;
  const auto picks = set->GetSelections();
  // An anchor that is not in the set makes the call do nothing. PlaceCandidates relies on this
  // when its first candidate was not placed.
  if (std::ranges::find(picks, SmartPtr<ZPxSelection>(anchor)) == picks.end()) return;
  set->RemoveAll();
  for (const auto& pick : picks) {
    if (pick == anchor && before) set->Add(selection);
    set->Add(pick);
    if (pick == anchor && !before) set->Add(selection);
  }
}

bool Engine::IsMotion() const {
  return m_constraintType == ConstrType::kRotationRotation || m_constraintType == ConstrType::kRotationTranslation ||
         m_constraintType == ConstrType::kTranslationTranslation;
}

// Offers two alternatives in place of one pick, in order of preference: {P} becomes {first,
// second}. If just one of them could be made, that one stands alone, and if neither could, the
// pick stays.
void Engine::PlacePair(const SetPtr& set, const SelPtr& pick, const SelPtr& first, const SelPtr& second) const {
  // This has to come before the pick is replaced, because the pick is the anchor that fixes the
  // position.
  if (first) InsertSelection(set, pick, first, true);
  if (second) {
    set->Replace(pick, second);
  } else if (first) {
    set->Remove(pick);
  }
}

// For a mate the pick stays and the candidate follows it as an alternative. Otherwise the kind on
// the other side decides: with none yet, both stay, and against a point the candidate takes the
// pick's place. For other kinds nothing is placed, and the caller is not told.
void Engine::PlaceCandidate(size_t index, const SetPtr& set, const SelPtr& pick, const SelPtr& candidate,
                            EPlacement placement) const {
  if (!candidate) return;
  if (placement == EPlacement::kMate) {
    InsertSelection(set, pick, candidate, false);
    return;
  }
  switch (OtherKind(index)) {
    case kNoFilter:
      InsertSelection(set, pick, candidate, false);
      break;
    case kPointFilter:
      set->Replace(pick, candidate);
      break;
    default:
      break;
  }
}

// Ranks the end and the midpoint by where on the line the pick lies. For a mate on a line of
// length 10, a pick at distance 4.5 gives pick, middle, end; at 3 it gives pick, end, middle; at 1
// it gives pick, end. The bounds are strict, so exactly 4 falls into the second band and exactly 2
// into the last.
void Engine::PlaceCandidates(size_t index, const SetPtr& set, const SelPtr& pick, const Candidates& candidates,
                             EPlacement placement) const {
  const double L = candidates.length;
  const double d = candidates.distance;
  const SelPtr& V = candidates.end;
  const SelPtr& M = candidates.middle;
  // On the midpoint itself it is the sole candidate. Callers leave the end null in that case, so
  // if the midpoint is missing too, no branch below applies and the pick stays alone.
  if (candidates.atMiddle && M) {
    PlaceCandidate(index, set, pick, M, placement);
  } else if (0.4 * L < d && d < 0.6 * L && V && M) {
    PlaceCandidate(index, set, pick, M, placement);
    // Anchoring on the middle instead of the pick works whether the pick was kept or replaced. If
    // the middle was not placed, this does nothing.
    InsertSelection(set, M, V, false);
  } else if (0.2 * L < d && d < 0.8 * L && V && M) {
    PlaceCandidate(index, set, pick, V, placement);
    InsertSelection(set, V, M, false);
  } else if (V) {
    // Reached near either end of the line, and also when the midpoint could not be made.
    PlaceCandidate(index, set, pick, V, placement);
  }
}

void Engine::InferFaceSelections(size_t index, const SelPtr& pick, const SetPtr& set) {
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
  if (!factory) return;
  const EFilterType kind = GetSelectionType(pick, kAsSelf);
  const EFilterType other = OtherKind(index);
  const bool planar = kind == kPlaneFilter;
  const bool revolved = IsOneOf(kind, {kCylinderFilter, kTorusFilter, kConeFilter});
  // Switching on the integer lets the bare value 9 stand as a case label beside the named
  // constraint types.
  switch (static_cast<int32_t>(m_constraintType)) {
    case int32_t(ConstrType::kMate): {
      // Against these kinds the face is kept as picked. The break leaves just the switch, so the
      // check after it still removes a face of no known kind.
      if (IsOneOf(other, {kCylinderFilter, kConeFilter, kSphereFilter})) break;
      if (planar) {
        Replace(set, pick, factory->MakeFaceNormalSelection(pick.Get(), false, false));
        break;
      }
      // Without this flag a curved face stays as the face itself and no axis or centre is offered.
      if (!m_mateOpposed) break;
      // The centre goes in while the pick is still there to anchor it. When the axis then takes
      // the pick's place, a torus gives {axis, centre}.
      if (kind == kTorusFilter) InsertSelection(set, pick, factory->MakeCenterPointSelection(pick.Get()), false);
      if (const SelPtr axis = factory->MakeAxisSelection(pick.Get())) {
        AddArrow(axis);
        // While the other side is still open, the axis comes first but the face stays behind it as
        // an alternative: {axis, face}. Once the other side has a kind, the axis alone remains.
        if (other == kNoFilter && IsOneOf(kind, {kCylinderFilter, kConeFilter})) {
          InsertSelection(set, pick, axis, true);
        } else {
          set->Replace(pick, axis);
        }
      } else if (const SelPtr center = factory->MakeCenterPointSelection(pick.Get())) {
        // A sphere follows the same pattern through its centre: {centre, face} while the other
        // side is open, and just the centre afterwards.
        if (other == kNoFilter && kind == kSphereFilter) {
          InsertSelection(set, pick, center, true);
        } else {
          set->Replace(pick, center);
        }
      }
      break;
    }
    case int32_t(ConstrType::kAngle):
      if (planar) {
        // Both directions are offered. The one that Flip names for this index comes first, and its
        // opposite follows.
        PlacePair(set, pick, factory->MakeFaceNormalSelection(pick.Get(), Flip(index), false),
                  factory->MakeFaceNormalSelection(pick.Get(), !Flip(index), false));
      } else if (revolved) {
        PlacePair(set, pick, factory->MakeAxisVectorSelection(pick.Get(), Flip(index), false),
                  factory->MakeAxisVectorSelection(pick.Get(), !Flip(index), false));
      }
      break;
    case int32_t(ConstrType::kTangent):
      // A cylinder, cone, torus or sphere is left as the face itself here, and a face of no known
      // kind is dropped.
      if (planar || kind == kSplineSurfaceFilter) {
        Replace(set, pick, factory->MakeFaceNormalSelection(pick.Get(), false, false));
      } else if (kind == kNoFilter) {
        set->Remove(pick);
      }
      break;
    case int32_t(ConstrType::kInsert):
      InferFaceSelectionForInsertConstraint(index, pick, set, factory);
      break;
    case int32_t(ConstrType::kRotationRotation):
    case int32_t(ConstrType::kRotationTranslation):
    case int32_t(ConstrType::kTranslationTranslation): {
      SelPtr normal;
      if (planar) {
        normal = factory->MakeFaceNormalSelection(pick.Get(), false, ShowRotation(index));
      } else if (revolved) {
        normal = factory->MakeAxisVectorSelection(pick.Get(), false, ShowRotation(index));
      }
      // Without a vector the face stays as picked, and there is nothing to reverse.
      if (!normal) break;
      // The value is true just for kRotationRotation with m_motionForward off, and then for index
      // 1 alone. Turning one side and not the other is what changes their relative sense. Other
      // cases pass false explicitly.
      factory->SetVectorReversed(normal.Get(),
                                 m_constraintType == ConstrType::kRotationRotation && !m_motionForward && index == 1);
      set->Replace(pick, normal);
      break;
    }
    case 9: {
      if (SelectionCast<KQxMeshFaceSelection>(pick.Get())) {
        set->Remove(pick);
        break;
      }
      const auto* const face = SelectionCast<VYxFaceSelection>(pick.Get());
      // A face of a surface body offers its normal both ways, whatever the face kind, giving
      // {front, back}. Faces of other bodies get one normal, and that just for planes and spline
      // surfaces.
      if (face && face->GetBodyType() == WNxBody::Type::kSurface) {
        const SelPtr front = factory->MakeFaceNormalSelection(pick.Get(), false, false);
        const SelPtr back = factory->MakeFaceNormalSelection(pick.Get(), true, false);
        if (front) {
          set->Replace(pick, front);
          // The anchor is the front normal because the pick has already left the set.
          InsertSelection(set, front, back, false);
        } else {
          Replace(set, pick, back);
        }
      } else if (planar || kind == kSplineSurfaceFilter) {
        Replace(set, pick, factory->MakeFaceNormalSelection(pick.Get(), false, false));
      } else if (kind == kNoFilter) {
        set->Remove(pick);
      }
      break;
    }
    case int32_t(ConstrType::kSymmetry): {
      // From index 2 on the face stands for itself, so neither normal nor axis is made.
      if (index >= 2 || IsOneOf(other, {kCylinderFilter, kSphereFilter})) break;
      if (other == kNoFilter && kind == kTorusFilter) {
        // Inserted before the axis replaces the pick below, so that a torus ends as {axis,
        // centre}.
        InsertSelection(set, pick, factory->MakeCenterPointSelection(pick.Get()), false);
      }
      if (planar) {
        Replace(set, pick, factory->MakeFaceNormalSelection(pick.Get(), false, false));
        break;
      }
      const SelPtr axis = factory->MakeAxisSelection(pick.Get());
      // A point on the other side calls for a point here, so the centre is used even if the face
      // has an axis. The centre also serves a face for which no axis could be made.
      if (other == kPointFilter || !axis) {
        if (const SelPtr center = factory->MakeCenterPointSelection(pick.Get())) {
          if (other == kNoFilter && kind == kSphereFilter) {
            InsertSelection(set, pick, center, true);
          } else {
            set->Replace(pick, center);
          }
        }
      } else if (other == kNoFilter) {
        // A cylinder keeps its face behind the axis, while a torus or a cone is replaced by the
        // axis outright.
        if (kind == kCylinderFilter) {
          InsertSelection(set, pick, axis, true);
        } else if (kind == kTorusFilter || kind == kConeFilter) {
          set->Replace(pick, axis);
        }
      } else if (other == kLineFilter) {
        set->Replace(pick, axis);
      }
      break;
    }
    default:
      break;
  }
  // Stands after the switch so that it also covers the cases that broke out early, such as a mate
  // against a cylinder.
  const bool removesUnknown = m_constraintType == ConstrType::kMate || m_constraintType == ConstrType::kSymmetry;
  if (removesUnknown && kind == kNoFilter) set->Remove(pick);
}

// This is a test and places nothing itself. A null candidate, one the set already holds, or one
// not valid for insert gives false.
bool Engine::PlaceIfNew(size_t index, const SetPtr& set, const SelPtr& candidate) const {
  return candidate && !set->Contains(*candidate) && IsEdgeSelectionForInsertConstraintValid(index, candidate);
}

// Reduces a pick to one or two axis vectors. With both accepted, the pick becomes {default, slot};
// with one, just that one; with none, it is removed.
void Engine::InferInsert(size_t index, const SelPtr& pick, const SetPtr& set, const KQxInferSelFactory* factory,
                         bool tryDefault) const {
  // These are filled in by InferSlotFeaturePoint and handed on to the factory, and are used just
  // when that call returns true.
  int32_t slotType = 1;
  OgmPoint3d point;
  OgmVector3d vector;
  std::vector<OQxEDGE> edges;
  double value = 0;
  SelPtr placed;
  // On a slot, the axis of its round end takes the pick's place, and that of the pick's own circle goes before it.
  if (InferSlotFeaturePoint(pick, slotType, point, vector, edges, value)) {
    const SelPtr first = factory->MakeEdgeAxisVectorSelectionWithOptions(pick, slotType, point, vector, edges, value);
    // The slot axis counts as placed once the set has taken it. If Replace fails, placed stays
    // null and the default axis below can still take the pick's position.
    if (PlaceIfNew(index, set, first) && set->Replace(pick, first)) placed = first;
  }
  if (tryDefault) {
    const SelPtr second = factory->MakeEdgeAxisVectorSelectionDefault(pick);
    if (PlaceIfNew(index, set, second)) {
      // Once the slot axis is in, the pick is no longer there, so the default axis is positioned
      // against the slot axis.
      if (placed) {
        set->Insert(placed, second, true);
      } else {
        set->Replace(pick, second);
      }
      placed = second;
    }
  }
  // Unlike most other constraints, insert does not fall back to the raw pick when nothing could be
  // inferred.
  if (!placed) set->Remove(pick);
}

bool Engine::IsSlotFeaturePointInferred(const OQxEDGE& edge, const ZObRef<WNxComponent>& component, int32_t& type,
                                        OgmPoint3d& point, OgmVector3d& vector, std::vector<OQxEDGE>& edges,
                                        double& value) {
  const auto slot = SlotFeaturePointHelper::Create(edge, component);
  return slot && slot->InferSlotPoint(type, point, vector, edges, value);
}

// Needs a pick that has a component and is also a body node; otherwise the outputs stay untouched
// and the result is false. An edge is tried first, and a face is looked at when there is no edge.
bool Engine::InferSlotFeaturePoint(const SelPtr& pick, int32_t& type, OgmPoint3d& point, OgmVector3d& vector,
                                   std::vector<OQxEDGE>& edges, double& value) {
  const auto* const part = SelectionCast<VYxPartSelectionBase>(pick.Get());
  const auto* const body = dynamic_cast<const VYxBodyNodeSelection*>(pick.Get());
  const ZObRef<WNxComponent> component = part ? part->GetComponent() : nullptr;
  if (!component || !body) return false;
  std::unique_ptr<SlotFeaturePointHelper> slot;
  if (const OQxEDGE edge = body->Edge()) {
    slot = SlotFeaturePointHelper::Create(edge, component);
  } else if (const OQxFACE face = body->Face()) {
    // A face does not by itself say which place on it was meant, so the point of the pick goes
    // along.
    slot = SlotFeaturePointHelper::Create(face, body->ClosestPoint(), component);
  }
  return slot && slot->InferSlotPoint(type, point, vector, edges, value);
}

// Kinds outside this list return before InferInsert and so stay in the set. A plane has no axis of
// its own, so it tries the slot alone, and a planar face that yields no slot axis is removed.
void Engine::InferFaceSelectionForInsertConstraint(size_t index, const SelPtr& pick, const SetPtr& set,
                                                   const KQxInferSelFactory* factory) const {
  const EFilterType kind = GetSelectionType(pick, kAsSelf);
  if (!IsOneOf(kind, {kPlaneFilter, kCylinderFilter, kConeFilter})) return;
  InferInsert(index, pick, set, factory, kind != kPlaneFilter);
}

// A circle can fall back on its own axis. Edges of other kinds depend on the slot and are removed
// when it gives nothing.
void Engine::InferEdgeSelectionForInsertConstraint(size_t index, const SelPtr& pick, const SetPtr& set,
                                                   const KQxInferSelFactory* factory) {
  InferInsert(index, pick, set, factory, GetSelectionType(pick, kAsSelf) == kCircleFilter);
}

void Engine::InferEdgeSelections(size_t index, const SelPtr& pick, const SetPtr& set) {
  const KQxInferSelFactory* const factory = KQxInferSelFactory::GetFactoryFor(pick.Get());
  // A pick that the factory does not treat as an edge is left untouched.
  if (!factory || !factory->IsEdgeSelection(pick.Get())) return;
  const EFilterType kind = GetSelectionType(pick, kAsSelf);

  // The end and the middle of a straight edge, as candidates for a point.
  const auto placeCandidates = [&](EPlacement placement) {
    factory->UpdateForInferSelection(pick.Get());
    // For a mate the pick itself stays first among the alternatives, so the arrow goes on the
    // pick. It is added even if the curve turns out to be missing.
    if (placement == EPlacement::kMate) AddArrow(pick);
    const OgmCurve3d* const curve = factory->GetEdgeCurve(pick.Get());
    if (!curve) return;
    const OgmInterval range = curve->getInterval();
    const auto start = curve->hasStartPoint();
    if (!start) return;
    Candidates candidates;
    candidates.length = curve->length(range.lowerBound(), range.upperBound());
    // This is the straight distance from the start, which can be compared with the length because
    // the edge is a line.
    candidates.distance = start->distanceTo(pick->ClosestPoint());
    const OgmPoint3d middle = curve->evalPoint((range.lowerBound() + range.upperBound()) / 2);
    candidates.atMiddle = pick->ClosestPoint().isEqualTo(middle);
    if (!candidates.atMiddle) candidates.end = factory->MakeVertexSelection(pick.Get());
    // The same stretch as the wider band in PlaceCandidates, so no midpoint is built that could
    // not be used. On an edge of length 10, a pick at 1 skips it.
    if (0.2 * candidates.length < candidates.distance && candidates.distance < 0.8 * candidates.length) {
      candidates.middle = factory->MakeEdgeMidpointSelection(pick.Get());
    }
    PlaceCandidates(index, set, pick, candidates, placement);
  };

  switch (static_cast<int32_t>(m_constraintType)) {
    case int32_t(ConstrType::kMate):
      if (!m_mateOpposed) break;
      if (kind == kLineFilter) {
        placeCandidates(EPlacement::kMate);
      } else if (kind == kCircleFilter || kind == kOtherCurveFilter) {
        const SelPtr center = factory->MakeEdgeCenterPointSelection(pick.Get());
        // Without a centre the edge stays as picked. The centre must also be in the set before it
        // can anchor the insertion that follows.
        if (!Replace(set, pick, center)) break;
        if (factory->IsOpenEdge(pick.Get())) {
          InsertSelection(set, center, factory->MakeVertexSelectionAtPoint(pick.Get()), false);
        }
      }
      break;
    case int32_t(ConstrType::kAngle):
      if (kind == kLineFilter) {
        PlacePair(set, pick, factory->MakeEdgeVectorSelection(pick.Get(), Flip(index), false),
                  factory->MakeEdgeVectorSelection(pick.Get(), !Flip(index), false));
      } else if (kind == kCircleFilter) {
        set->Remove(pick);
      }
      break;
    case int32_t(ConstrType::kTangent):
      if (kind == kCircleFilter) set->Remove(pick);
      break;
    case int32_t(ConstrType::kInsert):
      InferEdgeSelectionForInsertConstraint(index, pick, set, factory);
      break;
    case int32_t(ConstrType::kRotationRotation):
    case int32_t(ConstrType::kRotationTranslation):
    case int32_t(ConstrType::kTranslationTranslation):
      if (kind == kLineFilter) {
        Replace(set, pick, factory->MakeEdgeVectorSelection(pick.Get(), false, ShowRotation(index)));
      } else if (kind == kCircleFilter) {
        set->Remove(pick);
      }
      break;
    case int32_t(ConstrType::kSymmetry): {
      const EFilterType other = OtherKind(index);
      // Against a line or another kind that is neither open nor a point, the edge is kept as it
      // is, since an end, a middle or a centre would be a point.
      if (index >= 2 || (other != kNoFilter && other != kPointFilter)) break;
      if (kind == kLineFilter) {
        placeCandidates(EPlacement::kSymmetry);
      } else if (kind == kCircleFilter || kind == kOtherCurveFilter) {
        const SelPtr center = factory->MakeEdgeCenterPointSelection(pick.Get());
        if (!Replace(set, pick, center)) break;
        if (!factory->IsOpenEdge(pick.Get())) {
          InsertSelection(set, center, factory->MakeVertexSelectionAtPoint(pick.Get()), false);
        }
      }
      break;
    }
    default:
      break;
  }
}

void Engine::InferSketchCurveSelections(size_t index, const SelPtr& pick, const SetPtr& set) {
  // Checked before the curve is examined, so insert drops sketch curves of every shape.
  if (m_constraintType == ConstrType::kInsert) {
    set->Remove(pick);
    return;
  }
  auto* const curve = SelectionCast<KVxCurveSelection>(pick.Get());
  if (!curve) return;
  const bool show = ShowRotation(index);
  const bool motion = IsMotion();
  if (ZObRef<WNxArc2>::DynamicCast(curve->GetCurve())) {
    // The callables are used just during this call, while the pick keeps the captured curve alive.
    InferArc(index, pick, set,
             {[curve] { return MakeSketchCenterPointSelection(curve); },
              [curve] { return MakeSketchCircleAxisSelection(curve); },
              [curve](bool flipped, bool shown) { return MakeSketchCircleNormalSelection(curve, flipped, shown); }});
    return;
  }
  // Curves that are neither arcs nor lines stay in the set unchanged.
  if (!ZObRef<WNxLine2>::DynamicCast(curve->GetCurve())) return;

  // The end and the middle of a straight sketch line, as candidates for a point.
  const auto placeCandidates = [&](EPlacement placement) {
    const auto shape = curve->AllocOgmRep();
    // The line points into the object that shape owns, so shape must stay in scope until the ends
    // have been read.
    const auto* const line = dynamic_cast<const OgmCurve3d*>(shape.get());
    if (!line) return false;
    const auto start = line->hasStartPoint();
    const auto end = line->hasEndPoint();
    if (!start || !end) return false;
    // Added after the ends are known, so a line without both ends gets no arrow.
    if (placement == EPlacement::kMate) AddArrow(pick);
    Candidates candidates;
    candidates.length = start->distanceTo(*end);
    candidates.distance = start->distanceTo(pick->ClosestPoint());
    // The midpoint is interpolated between the two ends, which holds because the curve is
    // straight.
    candidates.atMiddle = pick->ClosestPoint().isEqualTo(*start + (*end - *start) * 0.5);
    if (!candidates.atMiddle) candidates.end = MakeSketchPointSelection(curve);
    if (0.2 * candidates.length < candidates.distance && candidates.distance < 0.8 * candidates.length) {
      candidates.middle = MakeSketchMidpointSelection(curve);
    }
    PlaceCandidates(index, set, pick, candidates, placement);
    return true;
  };

  if (m_constraintType == ConstrType::kMate) {
    placeCandidates(EPlacement::kMate);
  } else if (m_constraintType == ConstrType::kAngle) {
    // Offers both directions of the line, with the one chosen by Flip first.
    PlacePair(set, pick, MakeSketchLineVectorSelection(curve, Flip(index), false),
              MakeSketchLineVectorSelection(curve, !Flip(index), false));
  } else if (motion) {
    Replace(set, pick, MakeSketchLineVectorSelection(curve, false, show));
  } else if (m_constraintType == ConstrType::kSymmetry) {
    const EFilterType other = OtherKind(index);
    if (index >= 2 || (other != kNoFilter && other != kPointFilter)) return;
    placeCandidates(EPlacement::kSymmetry);
  }
}

void Engine::InferPlwnEntitySelections(size_t index, const SelPtr& pick, const SetPtr& set) {
  auto* const entity = SelectionCast<KQxPlwnEntityNodeSelectionBase>(pick.Get());
  if (!entity) return;
  // An item that is not supported or not valid for this index is removed at once, whatever the
  // constraint type.
  if (!KQxPlwnUnderlayUtil::IsSupportedUnderlayItem(entity->GetItem(), false) || !IsPlwnSelectionValid(index, pick)) {
    set->Remove(pick);
    return;
  }
  const bool show = ShowRotation(index);
  const bool motion = IsMotion();
  if (m_constraintType == ConstrType::kInsert) {
    set->Remove(pick);
    return;
  }

  // The display list leaf decides the route: a line is handled here, and whatever else got this
  // far goes to InferArc as an arc form.
  if (entity->GetLeaf().IsKindOf<GJxDisplayListLine>()) {
    // The end and the middle of the line, as candidates for a point. The line is taken where the pick was made, in
    // the model, since that is where the pick point lies.
    const auto placeCandidates = [&](EPlacement placement) {
      const auto line =
          entity->MakeCurve(KQxMeasureableSelection::ECurveSubType::kLine, KQxCurveExtent::kBounded, KQxSpace::kWorld);
      // With no curve both ends become empty, so the single test below covers a missing curve as
      // well as a missing end.
      const auto start = line ? line->hasStartPoint() : std::nullopt;
      const auto end = line ? line->hasEndPoint() : std::nullopt;
      if (!start || !end) return;
      Candidates candidates;
      candidates.length = start->distanceTo(*end);
      candidates.distance = start->distanceTo(pick->ClosestPoint());
      candidates.atMiddle = pick->ClosestPoint().isEqualTo(*start + (*end - *start) * 0.5);
      if (!candidates.atMiddle) {
        // The end nearer to the pick is offered. On a line of length 10, a pick at 7 gives the end
        // and one at 3 gives the start.
        const bool nearEnd = candidates.distance > 0.5 * candidates.length;
        candidates.end = MakePlwnLinePointSelection(
            entity, nearEnd ? KQxPlwnLinePointSelection::kEnd : KQxPlwnLinePointSelection::kStart);
      }
      if (0.2 * candidates.length < candidates.distance && candidates.distance < 0.8 * candidates.length) {
        candidates.middle = MakePlwnLinePointSelection(entity, KQxPlwnLinePointSelection::kMiddle);
      }
      PlaceCandidates(index, set, pick, candidates, placement);
    };
    if (m_constraintType == ConstrType::kMate) {
      placeCandidates(EPlacement::kMate);
    } else if (m_constraintType == ConstrType::kAngle) {
      PlacePair(set, pick, MakePlwnLineVectorSelection(entity, Flip(index), false),
                MakePlwnLineVectorSelection(entity, !Flip(index), false));
    } else if (motion) {
      Replace(set, pick, MakePlwnLineVectorSelection(entity, false, show));
    } else if (m_constraintType == ConstrType::kSymmetry) {
      const EFilterType other = OtherKind(index);
      if (index < 2 && (other == kNoFilter || other == kPointFilter)) placeCandidates(EPlacement::kSymmetry);
    }
    return;
  }

  // An arc, circle, ellipse or elliptical arc.
  InferArc(index, pick, set,
           {[entity] { return MakePlwnEllipArcCenterPointSelection(entity); },
            [entity] { return MakePlwnEllipArcAxisSelection(entity); },
            [entity](bool flipped, bool shown) { return MakePlwnEllipArcNormalSelection(entity, flipped, shown); }});
}

// Shared by sketch arcs and underlay arcs, which differ in the callables they pass. Both callers
// drop the pick under insert beforehand. A constraint type without a branch here leaves the pick
// as it is.
void Engine::InferArc(size_t index, const SelPtr& pick, const SetPtr& set, const ArcForms& forms) {
  const bool motion = IsMotion();
  if (m_constraintType == ConstrType::kMate) {
    // The centre is inserted while the pick can still anchor it, and then the axis replaces the
    // pick: {P}, {P, C}, {A, C}. Without an axis the arc stays, followed by its centre.
    InsertSelection(set, pick, forms.center(), false);
    const SelPtr axis = forms.axis();
    if (Replace(set, pick, axis)) AddArrow(axis);
  } else if (m_constraintType == ConstrType::kAngle) {
    PlacePair(set, pick, forms.normal(Flip(index), false), forms.normal(!Flip(index), false));
  } else if (motion) {
    Replace(set, pick, forms.normal(false, ShowRotation(index)));
  } else if (m_constraintType == ConstrType::kSymmetry) {
    // The third pick is the plane of symmetry, which an arc is not.
    if (index >= 2) {
      set->Remove(pick);
      return;
    }
    const SelPtr center = forms.center();
    const SelPtr axis = forms.axis();
    bool replaced = false;
    switch (OtherKind(index)) {
      case kNoFilter:
        // Gives {axis, centre} while the other side is open. If no axis can be made, the arc is
        // removed below and the centre remains alone.
        InsertSelection(set, pick, center, false);
        replaced = Replace(set, pick, axis);
        break;
      case kPointFilter:
        replaced = Replace(set, pick, center);
        break;
      case kLineFilter:
        replaced = Replace(set, pick, axis);
        break;
      default:
        break;
    }
    // This also covers kinds on the other side without a case above: an arc that has no matching
    // form is dropped, not kept.
    if (!replaced) set->Remove(pick);
  }
}

void Engine::InferWorkPlaneSelections(size_t index, const SelPtr& pick, const SetPtr& set) {
  if (!IsWorkGeometrySelectionValid(index, pick)) {
    set->Remove(pick);
    return;
  }
  auto* const plane = SelectionCast<KQxWorkplaneSelection>(pick.Get());
  const bool planar = GetSelectionType(pick, kAsSelf) == kPlaneFilter;
  switch (static_cast<int32_t>(m_constraintType)) {
    case int32_t(ConstrType::kMate):
    case int32_t(ConstrType::kTangent):
      // If no normal can be made, the work plane itself stays in the set.
      if (planar) Replace(set, pick, MakeWorkPlaneNormalSelection(plane, false, false));
      break;
    case int32_t(ConstrType::kAngle):
      PlacePair(set, pick, MakeWorkPlaneNormalSelection(plane, Flip(index), false),
                MakeWorkPlaneNormalSelection(plane, !Flip(index), false));
      break;
    case int32_t(ConstrType::kInsert):
    case 9:
      set->Remove(pick);
      break;
    case int32_t(ConstrType::kRotationRotation):
    case int32_t(ConstrType::kRotationTranslation):
    case int32_t(ConstrType::kTranslationTranslation):
      if (planar) Replace(set, pick, MakeWorkPlaneNormalSelection(plane, false, ShowRotation(index)));
      break;
    case int32_t(ConstrType::kSymmetry):
      // The third pick is the plane of symmetry itself.
      if (planar && index < 2) Replace(set, pick, MakeWorkPlaneNormalSelection(plane, false, false));
      break;
    default:
      break;
  }
}

void Engine::InferWorkAxisSelections(size_t index, const SelPtr& pick, const SetPtr& set) {
  if (!IsWorkGeometrySelectionValid(index, pick)) {
    set->Remove(pick);
    return;
  }
  auto* const axis = SelectionCast<KQxWorkaxisSelection>(pick.Get());
  const bool line = GetSelectionType(pick, kAsSelf) == kLineFilter;
  switch (static_cast<int32_t>(m_constraintType)) {
    case int32_t(ConstrType::kMate):
      // The work axis is already the line a mate needs, so it stays and just gains the arrow.
      AddArrow(pick);
      break;
    case int32_t(ConstrType::kAngle):
      if (line) {
        PlacePair(set, pick, MakeWorkAxisVectorSelection(axis, Flip(index), false),
                  MakeWorkAxisVectorSelection(axis, !Flip(index), false));
      }
      break;
    case int32_t(ConstrType::kInsert):
      set->Remove(pick);
      break;
    case int32_t(ConstrType::kRotationRotation):
    case int32_t(ConstrType::kRotationTranslation):
    case int32_t(ConstrType::kTranslationTranslation):
      if (line) Replace(set, pick, MakeWorkAxisVectorSelection(axis, false, ShowRotation(index)));
      break;
    case int32_t(ConstrType::kSymmetry):
      // An axis cannot be paired with a point here, so it is removed. With other kinds on the
      // other side it stays as picked.
      if (index < 2 && OtherKind(index) == kPointFilter) set->Remove(pick);
      break;
    default:
      break;
  }
}

void Engine::InferWorkPointSelections(size_t index, const SelPtr& pick, const SetPtr& set) {
  // A work point is already a point, so no other selection is made from it: it either stays or is
  // removed.
  if (!IsWorkGeometrySelectionValid(index, pick) || m_constraintType == ConstrType::kInsert) set->Remove(pick);
}

void Engine::InferCompInterfaceSelections(size_t, const SelPtr& pick, const SetPtr& set) {
  // A picked interface goes first, before what was picked with it.
  if (set->Count() < 2) return;
  // A copy of the pointer, so it stays valid after this statement and after the set changes below.
  const SmartPtr<ZPxSelection> front = set->GetSelections().front();
  if (pick->IsEqual(*front)) return;
  set->Remove(pick);
  // {F, I} becomes {I, F}. With two interfaces each moves to the front in turn, so {F, I, J} ends
  // as {J, I, F}.
  set->Insert(front, pick, true);
}

void Engine::InferLoopSelections(size_t, const SelPtr& pick, const SetPtr& set) {
  if (!SelectionCast<VYxLoopSelection>(pick.Get())) return;
  // A loop goes last, after what was picked with it.
  set->Remove(pick);
  // Adding after the removal is what moves the loop to the end: {loop, F} becomes {F, loop}.
  set->Add(pick);
}
