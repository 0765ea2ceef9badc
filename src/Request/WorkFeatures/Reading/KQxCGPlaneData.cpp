/*
 * Translates the kernel geometry behind a work plane's assembly constraint into scene selections,
 * and decides whether an angle plane is flipped. Operands pass through MakeSelection, which puts
 * the occurrence's path below the component's path and then looks for the source of the geometry.
 * QueryFlippedFlag reads the face, line, vector and parameter, and the reference vector and
 * constraint where there are any, so these must be set first. Its result, once stored with
 * SetFlipped, steers Get3rdSelection.
 */
#include "src/Request/WorkFeatures/Reading/KQxCGPlaneData.h"

#include <cmath>
#include <numbers>

#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Geometry/WNxVector3.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"
#include "src/Request/WorkFeatures/Reading/KQxDefiningSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

// Angles in radians that are whole turns apart count as equal: for 3π/2 and -π/2 the difference is
// 2π, and its remainder is 0.
bool IsSameAngle(double a, double b) { return std::abs(std::remainder(a - b, 2 * std::numbers::pi)) < 1e-6; }

}  // namespace

SmartPtr<GJxSelection> KQxCGPlaneData::DirectionOfOperand(size_t index) const {
  if (!m_component.IsKindOf<WNxAssembly>() || !m_constraint) return nullptr;
  if (m_constraint->GetType() != WNxAssyConstraint::Type::kAngle) return nullptr;
  return MakeSelection(ZObRef<WNxVector3>::DynamicCast(m_constraint->GetOperand(index).GetGeom()));
}

SmartPtr<GJxSelection> KQxCGPlaneData::Get3rdSelection() const {
  if (m_refVector) return m_refVector;
  // The line is reversed only when the plane's own normal is the second operand; with another
  // second operand a flipped plane keeps the line's direction.
  const bool reversed = m_flipped && IsInputWorkplaneSel(Get2ndSelection());
  return SelectionCast<GJxSelection>(KQxCGSelectUtil::MakeLineVectorSelection(m_line, reversed));
}

SmartPtr<GJxSelection> KQxCGPlaneData::MakeSelection(const ZObRef<WNxGeometry3>& geometry) const {
  if (!geometry) return nullptr;
  GJxScenePath path = m_componentPath;
  // A default occurrence means that the geometry is not inside a component of the assembly, so the
  // component path serves as it is.
  if (const WNxOccurrence& occurrence = geometry->GetOccurrence(); occurrence != WNxOccurrence()) {
    if (occurrence.IsDependencyUnresolved() || occurrence.IsSuppressed()) return nullptr;
    // Both paths have the node of the assembly.
    if (!path.IsEmpty()) path.Pop();
    // With a component path A/B and an occurrence path B/C, B is popped and then B and C are
    // pushed, which gives A/B/C and not A/B/B/C.
    const GJxScenePath below = GetStaticInterface<OZxAssemblyPathUtil>()->ToScenePath(occurrence.GetPath());
    for (const auto& node : below.GetStack()) path.Push(node);
  }
  if (auto source = MakeSelectionOfSource(geometry, path)) return source;
  // What no copy leads back from is found by the constraint that keeps the geometry on it.
  SmartPtr<GJxSelection> selection;
  KQxGeomUtil::MakeSelection(geometry->GetFragment(), geometry, selection, path);
  return selection;
}

bool KQxCGPlaneData::IsInputWorkplaneSel(const SmartPtr<GJxSelection>& selection) const {
  const auto* const normal = SelectionCast<KQxWorkPlaneNormalSelection>(selection);
  return normal && normal->GetWorkplane() == m_plane;
}

bool KQxCGPlaneData::QueryFlippedFlag() const {
  if (!m_component.IsKindOf<WNxAssembly>()) return false;
  const auto face = KQxCGRequestBuilder::RepInEditedPart<OgmPlanarEnt>(m_face);
  const auto line = KQxCGRequestBuilder::RepInEditedPart<OgmLinearEnt3d>(m_line);
  if (!face || !line) return false;

  const OgmVector3d hinge = line->direction();
  const double angle = m_parameter ? m_parameter->GetValue() : 0;
  // The two angles run opposite ways about the hinge. If the normal is π/6 from the vector one
  // way, it is 11π/6 the other way, so a parameter of π/6 fits one and -π/6 fits the other.
  const bool toNormal = IsSameAngle(m_vector.angleTo(face->normal(), hinge), angle);
  const bool fromNormal = IsSameAngle(face->normal().angleTo(m_vector, hinge), angle);
  if (toNormal != fromNormal) return toNormal;

  // No angle, or half a turn, is the same both ways: the constraint tells which was meant.
  bool opposed = false;
  if (m_refVector && m_constraint) {
    if (const auto reference = ZObRef<WNxVector3>::DynamicCast(m_constraint->GetOperand(2).GetGeom())) {
      opposed =
          !(m_constraint->IsReversed() ? -reference->GetVector() : reference->GetVector()).isCodirectionalTo(hinge);
    }
  }
  // The answer is inverted when the plane's own normal is the first operand: opposed directions
  // then give false, and agreeing ones give true.
  return opposed != IsInputWorkplaneSel(Get1stSelection());
}
