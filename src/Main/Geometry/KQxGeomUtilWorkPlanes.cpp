#include <algorithm>

#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "src/Main/Geometry/KQxGeomUtil.h"

namespace {

using Constraint = ZObRef<WNxAssyConstraint>;
using Type = WNxAssyConstraint::Type;

bool IsEditableInPart(const ZObRef<WNxPlane>& plane) {
  if (const auto definition = WNxFragment::GetImmediateKindOfPredecessor<WNxPlaneConstraint>(plane)) {
    return (definition.IsKindOf<WNxPlaneOffsetPlane>() || definition.IsKindOf<WNxLinePlaneAnglePlane>()) &&
           WNxFragment::GetImmediateKindOfPredecessor<WNxReal>(definition);
  }
  const auto group = plane->GetSketch3d() ? WNxSketchUtil3d::GetConstraintGroup(plane) : nullptr;
  return group && std::ranges::any_of(group->GetConstraints(), [](const ZObRef<WNxConstraint3>& constraint) {
           return constraint.IsKindOf<WNxDistanceDimension3>() || constraint.IsKindOf<WNxAngleDimension3>();
         });
}

bool References(const Constraint& constraint, const ZObRef<WNxPlane>& plane) {
  return std::ranges::any_of(
      std::array{constraint->GetOperand(0), constraint->GetOperand(1)}, [&](const auto& operand) {
        return !operand.GetInst() && WNxGeomUtil::FindReferenceWorkGeometry(operand.GetGeom()) == plane;
      });
}

/// Whether it is a mate or a flush of a plane with a `T`.
template <class T>
bool MatesPlaneWith(const Constraint& constraint) {
  if (constraint->GetType() != Type::kMate && constraint->GetType() != Type::kFlush) return false;
  const auto first = constraint->GetOperand(0).GetGeom();
  const auto second = constraint->GetOperand(1).GetGeom();
  return (first.IsKindOf<WNxPlane>() && second.IsKindOf<T>()) || (second.IsKindOf<WNxPlane>() && first.IsKindOf<T>());
}

bool IsEditableInAssembly(const ZObRef<WNxPlane>& plane) {
  const auto constraints = WNxGeomUtil::GetImplicitAssyConstraintsForWorkGeom(plane);
  if (!std::ranges::all_of(constraints, [&](const Constraint& each) { return References(each, plane); })) return false;
  if (constraints.size() == 1) return MatesPlaneWith<WNxPlane>(constraints[0]);
  return constraints.size() == 2 && std::ranges::any_of(constraints, MatesPlaneWith<WNxLine3>) &&
         std::ranges::any_of(constraints, [](const Constraint& each) { return each->GetType() == Type::kAngle; });
}

}  // namespace

bool KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(const ZObRef<WNxPlane>& plane) {
  // TODO(WNxGeometry3::IsPlwnGeometry): the plane of an underlay cannot be.
  if (!plane || !plane->IsWorkPlane()) return false;
  if (plane->GetOwner().IsKindOf<WNxPart>()) return IsEditableInPart(plane);
  return plane->GetOwner().IsKindOf<WNxAssembly>() && IsEditableInAssembly(plane);
}
