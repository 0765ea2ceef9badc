/*
 * Holds the state of one assembly constraint while it is being defined: its type, up to three
 * selection sets, the chosen solutions, and the offset and limits as text. Reset puts all of this
 * to its defaults, and the constructor goes through it too. Most setters store their value and
 * then call OnConstraintChange, which does nothing here but return true. Picks are read as the
 * front selection of a set, and an index without a set or a selection reads as null.
 */
#include "src/Scene/Inference/KQxInferenceEngine.h"

#include <cstdio>
#include <cstring>

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using ConstrType = KQxInferenceEngine::ConstrType;

// Set returns a reference, so an index out of range needs a lasting null to refer to; a temporary
// would dangle.
const SmartPtr<ZPxSelectionSet> kNoSet;

/// Zero as the engine writes it when it has no units to write it in: with one decimal.
std::u16string ZeroText() {
  char text[8];
  std::snprintf(text, sizeof text, "%.1f", 0.0);
  // The characters are widened one by one, which is enough for plain digits and a point.
  return {text, text + std::strlen(text)};
}

std::u16string Written(const ZObRef<WNxUnitManager>& units, const WNxUnitComplex& unit, double coreValue) {
  // The result is empty then, and ResetModifier puts it in place of the "0.0" it began with.
  if (unit.IsEmpty()) return {};
  return unit.ReconstructString(WNxUnitContext(units), coreValue);
}

WNxUnitSystem SystemOf(const ZObRef<WNxUnitManager>& units) {
  return units ? units->CurrentUnitSystem() : WNxUnitSystem();
}

/// The flipped flag of the first kind of vector that the selection is, if any.
template <class Visit>
bool VisitVector(GJxSelection* selection, Visit visit) {
  // The comma runs the visitor and then returns true. The first cast that matches ends the search,
  // so the visitor is called at most once; underlay vectors are not among the kinds tried.
  if (auto* const part = SelectionCast<VYxVectorSelectionBase>(selection)) return visit(*part), true;
  if (auto* const work = SelectionCast<KQxWorkGeomVectorSelection>(selection)) return visit(*work), true;
  if (auto* const sketch = SelectionCast<KVxVectorSelection>(selection)) return visit(*sketch), true;
  if (auto* const mesh = SelectionCast<KQxMeshVectorSelectionBase>(selection)) return visit(*mesh), true;
  return false;
}

}  // namespace

KQxInferenceEngine::KQxInferenceEngine(ZPxSceneDoc* document) : m_document(document) {
  // The document has to be set before this, as Reset goes on to read its units; the initialiser
  // list sees to that.
  Reset(nullptr, nullptr, nullptr, ConstrType::kMate, nullptr);
}

KQxInferenceEngine::~KQxInferenceEngine() = default;

void KQxInferenceEngine::Reset(SetPtr first, SetPtr second, SetPtr third, ConstrType type,
                               ZObRef<WNxComponent> component) {
  // Stored first because ResetModifier, at the end, chooses the default text by the type.
  m_constraintType = type;
  m_sets = {std::move(first), std::move(second), std::move(third)};
  m_currentIndex = 0;
  m_vectorFlipped = {};
  m_mateOpposed = true;
  m_tangentOutside = true;
  m_insertOpposed = true;
  m_symmetryAligned = false;
  m_motionForward = true;
  m_biasAllowed = true;
  // With the reference vector as the solution, an angle constraint asks for a third selection; see
  // IsThirdSelectionEnabled.
  m_angleSolution = m_joinletSelectionEnabled ? KQxGeomUtil::kReferenceVector : KQxGeomUtil::kDirectedAngle;
  m_mateDirection = KQxGeomUtil::kMateAlongNormal;
  m_component = component;
  m_lockRotation = false;
  // Nothing is announced from here: unlike the setters, Reset does not call OnConstraintChange.
  ResetModifier();
}

void KQxInferenceEngine::ResetModifier() {
  // This text stands when there is no document, and for the types that the switch leaves alone.
  m_modifier = ZeroText();
  if (m_document) {
    const ZObRef<WNxUnitManager> units = m_document->GetUnitMgr();
    // Offsets and angles start from zero, the motion types from one, since a ratio of zero would
    // mean no motion at all.
    switch (m_constraintType) {
      case ConstrType::kMate:
      case ConstrType::kFlush:
      case ConstrType::kTangent:
      case ConstrType::kInsert:
        m_modifier = DefaultMateModifier(units);
        break;
      case ConstrType::kAngle:
        m_modifier = DefaultAngleModifier(units);
        break;
      case ConstrType::kRotationRotation:
      case ConstrType::kTranslationTranslation:
        m_modifier = DefaultRtnRtnModifier(units);
        break;
      case ConstrType::kRotationTranslation:
        m_modifier = DefaultRtnTrnModifier(units);
        break;
      default:
        break;  // a symmetry among them: it has no offset to show
    }
  }
  m_useNominal = m_useMinLimit = m_useMaxLimit = false;
  m_minLimit.clear();
  m_maxLimit.clear();
}

const KQxInferenceEngine::SetPtr& KQxInferenceEngine::Set(size_t index) const {
  return index < kSetCount ? m_sets[index] : kNoSet;
}

HBxResult KQxInferenceEngine::SetSelectionSet(size_t index, SetPtr set) {
  // An index out of range is ignored, and the result returned is the same as on success.
  if (index < kSetCount) m_sets[index] = std::move(set);
  return {};
}

void KQxInferenceEngine::RemoveSelectionSet(size_t index) {
  // Empties the set but leaves it in its slot, so whoever shares it sees it empty too.
  if (const auto& set = Set(index)) set->RemoveAll();
}

KQxInferenceEngine::SelPtr KQxInferenceEngine::GetFrontSelection(size_t index) const {
  const auto& set = Set(index);
  if (!set || set->IsEmpty()) return nullptr;
  // Only the first selection counts, and it must be a scene selection; otherwise the answer is
  // null.
  return SelectionCast<GJxSelection>(set->GetSelections().front());
}

KQxInferenceEngine::SelPtr KQxInferenceEngine::OtherPick(size_t index) const {
  // The second and the third slot both look to the first, and the first looks to the second.
  return GetFrontSelection(index == 0 ? 1 : 0);
}

KQxInferenceEngine::EFilterType KQxInferenceEngine::OtherKind(size_t index, ESelectionFromType mode) const {
  return GetSelectionType(OtherPick(index), mode);
}

bool KQxInferenceEngine::ShowRotation(size_t index) const {
  // In a rotation-translation pair only the first pick turns: index 0 shows the arrow, index 1
  // does not.
  return m_constraintType == ConstrType::kRotationRotation ||
         (m_constraintType == ConstrType::kRotationTranslation && index == 0);
}

bool KQxInferenceEngine::IsThirdSelectionEnabled() const {
  return m_constraintType == ConstrType::kSymmetry ||
         (m_constraintType == ConstrType::kAngle && m_angleSolution == KQxGeomUtil::kReferenceVector);
}

void KQxInferenceEngine::SetConstraintType(ConstrType type) {
  // Only the type changes. The selections, and a modifier written for the former type, stay until
  // ResetModifier or Reset is called.
  m_constraintType = type;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetAngleSolution(KQxGeomUtil::EAngleSolution solution) {
  m_angleSolution = solution;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetMateDirection(KQxGeomUtil::MateDirection direction) {
  m_mateDirection = direction;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetInsertOpposedSolution(bool opposed) {
  m_insertOpposed = opposed;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetSymmetryAlignedSolution(bool aligned) {
  m_symmetryAligned = aligned;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetTangentOutsideSolution(bool outside) {
  m_tangentOutside = outside;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetUseNominal(bool use) {
  m_useNominal = use;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetUseMinLimit(bool use) {
  m_useMinLimit = use;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetUseMaxLimit(bool use) {
  m_useMaxLimit = use;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetModifier(const std::u16string& modifier) {
  m_modifier = modifier;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetMinLimit(const std::u16string& limit) {
  m_minLimit = limit;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetMaxLimit(const std::u16string& limit) {
  m_maxLimit = limit;
  OnConstraintChange(false);
}

void KQxInferenceEngine::SetMotionForwardSolution(bool forward) {
  m_motionForward = forward;
  OnConstraintChange(false);
  // Comes after the change has been announced, so the new direction is already stored when the
  // selections are looked at again.
  RevalidateSelections();
}

void KQxInferenceEngine::SetLockRotation(bool lock, bool notify) {
  m_lockRotation = lock;
  // With notify off the value is stored silently, and announcing it is left to the caller.
  if (notify) OnConstraintChange(false);
}

void KQxInferenceEngine::SetMateOpposedSolution(bool opposed, bool checkSelections, bool notify) {
  if (checkSelections && !opposed) {
    // A flush needs planes; it may still wait for either of them.
    for (const size_t index : {0, 1}) {
      const EFilterType kind = GetSelectionType(GetFrontSelection(index), kAsSelf);
      // Leaving here keeps the old solution and sends no notice. A plane with a cylinder is
      // refused; a plane with a slot of kind kNoFilter goes through. A caller that must know has
      // to read the solution back.
      if (kind != kNoFilter && kind != kPlaneFilter) return;
    }
  }
  m_mateOpposed = opposed;
  if (notify) OnConstraintChange(false);
}

void KQxInferenceEngine::FlipVectorSelection(size_t index, bool flipped) {
  if (index >= kSetCount) return;
  // Remembered even when the slot holds no vector, so that IsVectorSelectionFlipped has an answer.
  m_vectorFlipped[index] = flipped;
  const SelPtr front = GetFrontSelection(index);
  const auto flip = [flipped](auto& vector) { vector.Flip(flipped); };
  // Flipping reaches an underlay vector too, though its flag is never read back.
  bool matched = VisitVector(front.Get(), flip);
  // Tried only when no other kind matched, so that one selection is not flipped twice.
  if (auto* const underlay = SelectionCast<KQxPlwnVectorSelection>(front.Get()); underlay && !matched) {
    flip(*underlay);
    matched = true;
  }
  // Announced only if a vector was really flipped, and with true, where the setters pass false.
  if (matched) OnConstraintChange(true);
}

bool KQxInferenceEngine::IsVectorSelectionFlipped(size_t index) {
  if (index >= kSetCount) return false;
  const SelPtr front = GetFrontSelection(index);
  // The selection's own flag wins and refreshes the stored one, which is why this method is not
  // const. Without a vector, or with an underlay vector, the value stored last is returned.
  VisitVector(front.Get(), [&](const auto& vector) { m_vectorFlipped[index] = vector.IsFlipped(); });
  return m_vectorFlipped[index];
}

bool KQxInferenceEngine::ConvertVectorSelection(SelPtr& selection, bool* flipped) {
  if (!selection) return false;
  SelPtr converted;
  bool wasFlipped = false;
  const auto& picked = *selection;
  const auto& type = typeid(picked);
  // typeid compares exact classes, so a class derived from one of these is not converted and must
  // be added here by name.
  if (type == typeid(VYxFaceNormalSelection) || type == typeid(VYxCachedFaceNormalSelection)) {
    auto* const normal = static_cast<VYxFaceNormalSelection*>(selection.Get());
    converted = MakeFaceSelection(normal);
    // Read now, because the assignment to the selection below may release the last hold on the
    // normal.
    wasFlipped = normal->IsFlipped();
  } else if (type == typeid(KQxWorkPlaneNormalSelection)) {
    auto* const normal = static_cast<KQxWorkPlaneNormalSelection*>(selection.Get());
    converted = MakeWorkPlaneSelection(normal);
    wasFlipped = normal->IsFlipped();
  } else if (type == typeid(KQxMeshFaceNormalSelection)) {
    auto* const normal = static_cast<KQxMeshFaceNormalSelection*>(selection.Get());
    converted = MakeMeshFaceSelection(normal);
    wasFlipped = normal->IsFlipped();
  } else {
    return false;
  }
  // Written only when the selection is of a convertible class; on a false return the caller's
  // value is untouched.
  if (flipped) *flipped = wasFlipped;
  // The maker may have given null, and true is returned all the same. Callers must test the
  // selection as well as the result.
  selection = converted;
  return true;
}

// The answers given here accept any pick at any index, and the notices below do nothing. The
// setters ignore what OnConstraintChange returns.
bool KQxInferenceEngine::IsEdgeSelectionForInsertConstraintValid(size_t, const SelPtr&) const { return true; }
bool KQxInferenceEngine::IsWorkGeometrySelectionValid(size_t, const SelPtr&) const { return true; }
bool KQxInferenceEngine::IsPlwnSelectionValid(size_t, const SelPtr&) const { return true; }
void KQxInferenceEngine::OnPreInferSelections(size_t, const SetPtr&) {}
void KQxInferenceEngine::OnPostInferSelections(size_t, const SetPtr&) {}
bool KQxInferenceEngine::OnConstraintChange(bool) { return true; }

std::u16string KQxInferenceEngine::DefaultMateModifier(const ZObRef<WNxUnitManager>& units) {
  return Written(units, SystemOf(units).InstanceLength(), 0.0);
}

std::u16string KQxInferenceEngine::DefaultAngleModifier(const ZObRef<WNxUnitManager>& units) {
  return Written(units, SystemOf(units).InstanceAngle(), 0.0);
}

std::u16string KQxInferenceEngine::DefaultRtnRtnModifier(const ZObRef<WNxUnitManager>& units) {
  // A ratio has no dimension, hence the constant unit with the value 1.0.
  return Written(units, WNxUnitComplex(WNxUnitConstant()), 1.0);
}

std::u16string KQxInferenceEngine::DefaultRtnTrnModifier(const ZObRef<WNxUnitManager>& units) {
  // One of the length unit that the document shows.
  const WNxUnitComplex length = SystemOf(units).InstanceLength();
  // Written takes a value in core units, so one displayed unit is converted first. If the core
  // unit were the centimetre and the document showed inches, 1.0 would become 2.54 and be written
  // as one inch; a bare 1.0 would come out as about 0.394.
  return Written(units, length, length.CoreEvaluate(1.0));
}
