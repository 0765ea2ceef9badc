/*
 * Ties built work geometry to its inputs, in a way that depends on where it is edited: by a
 * directed constraint in a part, by adaptive assembly constraints when a part takes inputs from
 * outside, by grouped assembly constraints in an assembly, or by constraints of a 3D sketch.
 * `CommitWorkGeometry` reports whether the geometry could be defined, while
 * `MakeDefiningConstraints` creates the assembly and sketch constraints and returns the value that
 * drives the geometry, if there is one. A GUID shared by geometry and constraints lets a later
 * redefinition find and release what an adaptive one left behind.
 */
#include <numbers>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/OZxAssemblyConstraintFactory.h"
#include "host/Kernel/Assemblies/WNxAdaptiveWorkGeometryGuidAttr.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"

namespace {

using ConstraintType = KQxCGRequest::ConstraintType;

std::optional<WNxAssyConstraint::Type> AssemblyTypeOf(ConstraintType type) {
  using enum WNxAssyTypes::WNxAssyConstrType;
  // The value of a `ConstraintType` is the index here, so the order must follow that enumeration.
  // A type past the end has no assembly counterpart and gives nothing.
  constexpr std::array kTypes{kMate, kAngle, kFlush, kTangent, kSymmetry};
  const auto index = static_cast<size_t>(type);
  return index < kTypes.size() ? std::optional(kTypes[index]) : std::nullopt;
}

// Angles are in radians and are not wrapped: 0 and a full turn count as different.
bool IsSameAngle(double first, double second) {
  return std::abs(first - second) <= WNxGeomUtil::kTolerance.equalVector();
}

/// The inputs are picked on the finished part, where features may stand that are built on the geometry being
/// redefined. Their identifiers must look at the body as it was before those. False for a true cycle.
bool BreakCycle(const ZObRef<WNxDirectedConstraint>& constraint, const ZObRef<WNxGeometry3>& geometry) {
  // Suppose a fillet stands on the plane being redefined, and the new input is a face of the
  // finished body. The face's identifier then depends on the fillet and the fillet on the plane,
  // so binding the plane to the face would close a loop.
  const auto users = ZObOfKind<WNxFeature>(WNxFragment::GetAllDependents(geometry).Entries());
  WNxNodeSet upstream = WNxFragment::GetAllDependencies(constraint);
  upstream.Insert(constraint);
  for (const auto& id : ZObOfKind<WNxBrepId>(upstream.Entries())) {
    for (const auto& user : users) id->AnchorBefore(user);
  }
  // The test must follow the anchoring, which is what can open the loop. The output is bound only
  // if no cycle is left.
  return !WNxFragment::WouldCloseCycle(constraint, geometry) && !constraint->SetOutput(0, geometry).Failed();
}

/// Deletes the constraints by which the assembly around the part has moved the geometry so far.
void ReleaseFromAssembly(ZPxSceneDoc* doc, WNxGeometry3& geometry) {
  const auto mark = geometry.FindAttribute<WNxAdaptiveWorkGeometryGuidAttr>();
  if (!mark) return;
  if (const auto assembly = ZObRef<WNxAssembly>::DynamicCast(QHxDocUtil::GetEditingDocument(doc)->GetComponent())) {
    for (const auto& constraint : assembly->GetConstraints()) {
      const auto other = constraint->FindAttribute<WNxAdaptiveWorkGeometryGuidAttr>();
      if (other && other->GetGuid() == mark->GetGuid()) assembly->RemoveConstraint(constraint);
    }
  }
  // The mark goes last because its GUID is what the constraints are matched by. It is also dropped
  // when the editing document holds no assembly.
  geometry.DeleteAttribute(mark);
  geometry.SetAdaptive(false);
}

}  // namespace

HBxResult KQxCGRequest::CommitWorkGeometry(ZPxSceneDoc* doc, CGDirectedConstraintContext& context) {
  // In an assembly the geometry is held by assembly constraints alone, so there is no directed
  // constraint to commit.
  if (GetDesignAssembly(doc)) return {};
  if (CountOutsideInputs() != 0) {
    // Geometry that is no work feature passes without a constraint; a work feature fails if its
    // adaptive one cannot be had.
    return !m_isWorkFeature || GetAdaptiveDirectedConstraint(doc, context) ? HBxResult() : HBxError(kOperationFailed);
  }
  if (GetActiveSketch3d(doc) && !CreateDirectedConstraintForSketch3d()) {
    Reset3dSketchGeometry(doc);
    return {};
  }
  if (m_edit) EditResetGeometry(context);
  const auto constraint = GetDefaultDirectedConstraint(doc, context);
  // Only a sinker needs the geometry bound as its output here. For any other constraint, its
  // existence is enough.
  const bool defined = constraint && (!constraint->IsSinker() || BreakCycle(constraint, GetBuiltGeometry()));
  return defined ? HBxResult() : HBxError(kOperationFailed);
}

void KQxCGRequest::RemoveEditedWorkGeometryConstraints() const {
  const auto geometry = m_edit ? ZObRef<WNxGeometry3>::DynamicCast(m_edit->state) : nullptr;
  if (!geometry) return;
  WNxNodeSet doomed;
  // One source is used, the first that applies: the directed constraint, then the group in a 3D
  // sketch, then the explicit assembly constraints. The nodes are gathered first and disconnected
  // together at the end, so that the loops do not change what they walk.
  if (m_edit->constraint) {
    doomed.Insert(m_edit->constraint);
  } else if (const auto group = WNxSketchUtil3d::GetConstraintGroup(geometry)) {
    for (const auto& constraint : group->GetConstraints()) doomed.Insert(constraint);
    doomed.Insert(group);
  } else {
    for (const auto& constraint : WNxGeomUtil::GetExplicitAssyConstraintsForWorkGeom(geometry))
      doomed.Insert(constraint);
    WNxGeomUtil::RemoveAssyConstrGroupForWorkFeature(geometry);
  }
  WNxFeatureUtil::DisconnectNodes(doomed, {geometry});
}

ZObRef<WNxReal> KQxCGRequest::MakeDefiningConstraints(ZPxSceneDoc* doc) {
  if (!GetBuiltGeometry()) return nullptr;
  // Release comes before the choice below, so geometry that now takes its inputs from within the
  // part does not stay adaptive, and geometry that is adaptive again starts with a fresh GUID.
  ReleaseFromAssembly(doc, *GetBuiltGeometry());
  if (GetDesignPart(doc) && CountOutsideInputs() != 0) return m_isWorkFeature ? MakeAdaptiveConstraints(doc) : nullptr;
  if (const auto sketch = GetActiveSketch3d(doc)) {
    return CreateDirectedConstraintForSketch3d() ? nullptr : MakeSketch3dConstraints(doc, *sketch);
  }
  return GetDesignAssembly(doc) && m_isWorkFeature ? MakeAssemblyConstraints(doc) : nullptr;
}

ZObRef<WNxReal> KQxCGRequest::MakeAdaptiveConstraints(ZPxSceneDoc* doc) {
  // The geometry and its constraints carry the same GUID, by which `ReleaseFromAssembly` pairs
  // them later.
  const HBxGUID guid = HBxGUID::Random();
  GetBuiltGeometry()->SetAdaptive(true);
  GetBuiltGeometry()->AddAttribute<WNxAdaptiveWorkGeometryGuidAttr>(guid);
  ZObRef<WNxReal> value;
  for (size_t n = 0; n < CountOutsideInputs(); ++n) {
    const auto constraint = MakeAssemblyConstraint(doc, n, true);
    if (!constraint) continue;
    constraint->AddAttribute<WNxAdaptiveWorkGeometryGuidAttr>(guid);
    // The value is the offset of the first input's constraint. If that one cannot be made the
    // result is null, even when others are.
    if (n == 0) value = constraint->GetOffset();
  }
  return value;
}

ZObRef<WNxReal> KQxCGRequest::MakeAssemblyConstraints(ZPxSceneDoc* doc) {
  WNxAssyConstraints constraints;
  for (size_t n = 0; n < GetMaxNumConstraints(); ++n) {
    if (const auto constraint = MakeAssemblyConstraint(doc, n, false)) {
      constraint->SetInternallyCreated(true);
      constraints.push_back(constraint);
    }
  }
  if (constraints.empty()) return nullptr;
  WNxGeomUtil::CreateAssyConstrGroupForWorkFeature(GetBuiltGeometry(), constraints);
  // Unlike in the adaptive case, this is the first constraint that could be made: if n = 0 fails
  // and n = 1 succeeds, the offset is that of n = 1.
  return constraints.front()->GetOffset();
}

ZObRef<WNxAssyConstraint> KQxCGRequest::MakeAssemblyConstraint(ZPxSceneDoc* doc, size_t n, bool adaptive) const {
  const ConstraintType type = GetNthConstraintType(n);
  const auto assemblyType = AssemblyTypeOf(type);
  auto* const factory = GetStaticInterface<OZxAssemblyConstraintFactory>();
  if (!factory || !assemblyType) return nullptr;

  OZxAssemblyConstraintFactory::Definition definition{.type = *assemblyType};
  definition.first = GetWorkGeometrySelection(doc, type);
  // A composite request in a replay goes by the selection stored for n instead of deriving it from
  // the input.
  definition.second =
      m_replayed && IsCompositeRequest() ? GetStoredSelection(n) : GetNthRefSelection(n, KQxCGSelectAs::kGeometry);
  // An adaptive constraint gets a plain number, without equation, third selection or reversal.
  // Otherwise an equation takes precedence over the parameter, and both its value and its text are
  // passed on.
  const auto equation = adaptive ? std::nullopt : GetNthEquationAndValue(n, doc);
  definition.value = equation ? equation->value : GetNthRefParam(n, doc);
  if (equation) definition.equation = equation->text;
  if (!adaptive) {
    definition.third = GetConstraintThirdSelection(type);
    definition.reversed = GetNthConstraintOrientation(n);
  }
  return factory->CreateConstraint(definition);
}

ZObRef<WNxReal> KQxCGRequest::MakeSketch3dConstraints(ZPxSceneDoc* doc, WNxSketch3d& sketch) {
  ZObRefVect<WNxConstraint3> constraints;
  for (size_t n = 0; n < GetMaxNumConstraints(); ++n) {
    if (!GetNthRefGeometry(n)) continue;
    const auto equation = GetNthEquationAndValue(n, doc);
    // An equation calls for a dimension that can carry it; a bare value must be expressed by a
    // geometric constraint.
    const auto constraint = equation ? MakeSketch3dDimension(doc, sketch, n, equation->text)
                                     : MakeSketch3dConstraint(sketch, n, GetNthRefParam(n, doc));
    if (constraint) constraints.push_back(constraint);
  }
  if (constraints.empty()) return nullptr;
  WNxSketchUtil3d::CreateConstraintGroup(GetBuiltGeometry(), constraints);
  // Only a dimension has a value to drive. If the first constraint made is a geometric one, the
  // result is null although the group exists.
  const auto dimension = ZObRef<WNxDimension3>::DynamicCast(constraints.front());
  return dimension ? dimension->GetValue() : nullptr;
}

ZObRef<WNxConstraint3> KQxCGRequest::MakeSketch3dConstraint(WNxSketch3d& sketch, size_t n, double value) const {
  const auto built = GetBuiltGeometry();
  // Symmetry and projection relate the built geometry to two inputs, the one at index 0 and the
  // one at n.
  const auto first = GetNthRefGeometry(0);
  const auto input = GetNthRefGeometry(n);
  switch (GetNthConstraintType(n)) {
    case ConstraintType::Coincident:
      return sketch.Add<WNxCoincident3>(built, input);
    case ConstraintType::Angle: {
      // The angle is between directions, and that of a plane is its normal.
      const bool aligned = IsSameAngle(value, 0);
      // Without a dimension only 0 and a right angle can be expressed; 45 degrees gives no
      // constraint.
      if (!aligned && !IsSameAngle(value, std::numbers::pi / 2)) return nullptr;
      const bool alike = built->GetGeometryEnum() == input->GetGeometryEnum();
      // Two planes at 0 are aligned and alike, hence parallel. A line and a plane at a right angle
      // are neither, and the line, being square to the normal, is parallel to the plane too. If
      // just one holds, as for a line and a plane at 0, they are perpendicular.
      if (aligned == alike) return sketch.Add<WNxParallel3>(built, input);
      return sketch.Add<WNxPerpendicular3>(built, input);
    }
    case ConstraintType::Tangent:
      return sketch.Add<WNxTangent3>(built, input);
    case ConstraintType::Symmetry:
      return sketch.Add<WNxSymmetry3>(built, first, input);
    case ConstraintType::Project:
      if (!built.IsKindOf<WNxLine3>() || !first.IsKindOf<WNxLine3>() || !input.IsKindOf<WNxPlane>()) return nullptr;
      return sketch.Add<WNxProjectConstraint3>(built, first, input);
    default:
      return nullptr;
  }
}

ZObRef<WNxConstraint3> KQxCGRequest::MakeSketch3dDimension(ZPxSceneDoc* doc, WNxSketch3d& sketch, size_t n,
                                                           const std::u16string& equation) const {
  const ConstraintType type = GetNthConstraintType(n);
  if (type == ConstraintType::Angle) {
    const auto angle = WNxUnitUtil::CreateAngleAndEqn(equation, doc->GetUnitMgr(), sketch.GetFragment());
    if (angle) return sketch.Add<WNxAngleDimension3>(angle, GetBuiltGeometry(), GetNthRefGeometry(n));
  } else if (type == ConstraintType::Coincident || type == ConstraintType::Offset) {
    const auto distance = WNxUnitUtil::CreateDistanceAndEqn(equation, doc->GetUnitMgr(), sketch.GetFragment());
    if (distance) return sketch.Add<WNxDistanceDimension3>(distance, GetBuiltGeometry(), GetNthRefGeometry(n));
  }
  return nullptr;
}
