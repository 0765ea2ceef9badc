#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "src/Main/Geometry/KQxGeomUtil.h"

namespace {

using ConstraintType = WNxAssyConstraint::Type;

template <class T>
size_t CountOf(const WNxNodes& nodes) {
  return ZObOfKind<T>(nodes).size();
}

ZObRefVect<WNxConstraint3> GroupedConstraints(const ZObRef<WNxGeometry3>& geometry) {
  const auto group = WNxSketchUtil3d::GetConstraintGroup(geometry);
  return group ? group->GetConstraints() : ZObRefVect<WNxConstraint3>();
}

/// The first distance or angle that holds a plane of a 3-D sketch; null without one.
ZObRef<WNxConstraint3> FindDimension(const ZObRef<WNxPlane>& plane) {
  if (!plane->GetSketch3d()) return nullptr;
  for (const auto& constraint : GroupedConstraints(plane)) {
    if (constraint.IsKindOf<WNxDistanceDimension3>() || constraint.IsKindOf<WNxAngleDimension3>()) return constraint;
  }
  return nullptr;
}

/// What the constraints of its group tie the geometry to.
WNxNodes TiedTo(const ZObRef<WNxGeometry3>& geometry) {
  WNxNodes others;
  for (const auto& constraint : GroupedConstraints(geometry)) {
    for (const auto& other : ZObOfKind<WNxGeometry3>(WNxSketch::GetRelatedGeometries(constraint))) {
      if (other != geometry) others.push_back(other);
    }
  }
  return others;
}

/// Geometry of the sketch that only helps to hold the plane stands for what holds it in turn.
WNxNodes SketchReferencesOf(const ZObRef<WNxPlane>& plane) {
  WNxNodes references;
  for (const auto& geometry : ZObOfKind<WNxGeometry3>(TiedTo(plane))) {
    const WNxNodes behind = geometry->IsWorkGeometry() || geometry.IsKindOf<WNxPlane>() ? WNxNodes() : TiedTo(geometry);
    if (behind.empty()) references.push_back(geometry);
    std::ranges::remove_copy(behind, std::back_inserter(references), ZObRef<WNxNode>(plane));
  }
  return references;
}

/// Null unless the plane is defined by an offset or by an angle.
ZObRef<WNxPlaneConstraint> FindValueDefinition(const ZObRef<WNxPlane>& plane) {
  const auto definition = WNxFragment::GetImmediateKindOfPredecessor<WNxPlaneConstraint>(plane);
  return definition.IsKindOf<WNxPlaneOffsetPlane>() || definition.IsKindOf<WNxLinePlaneAnglePlane>() ? definition
                                                                                                     : nullptr;
}

bool References(const WNxAssyConstraint& constraint, const ZObRef<WNxPlane>& plane) {
  for (size_t index = 0; index < constraint.NumOperands(); ++index) {
    const WNxAssyConstraintOperand operand = constraint.GetOperand(index);
    if (!operand.GetInst() && WNxGeomUtil::FindReferenceWorkGeometry(operand.GetGeom()) == plane) return true;
  }
  return false;
}

bool IsMateOrFlush(const WNxAssyConstraint& constraint) {
  return constraint.GetType() == ConstraintType::kMate || constraint.GetType() == ConstraintType::kFlush;
}

/// Mated to another plane; or mated to a line, and at an angle.
bool HasValueInAssembly(const ZObRef<WNxPlane>& plane) {
  WNxAssyConstraints constraints = WNxGeomUtil::GetImplicitAssyConstraintsForWorkGeom(plane);
  std::ranges::partition(constraints, [](const auto& constraint) { return IsMateOrFlush(*constraint); });
  if (constraints.empty() || !IsMateOrFlush(*constraints.front()) ||
      !std::ranges::all_of(constraints, [&](const auto& constraint) { return References(*constraint, plane); })) {
    return false;
  }
  const WNxNodes& operands = constraints.front()->Dependencies();
  if (constraints.size() == 1) return CountOf<WNxPlane>(operands) > 1;
  return constraints.size() == 2 && constraints.back()->GetType() == ConstraintType::kAngle &&
         CountOf<WNxPlane>(operands) > 0 && CountOf<WNxLine3>(operands) > 0;
}

}  // namespace

bool KQxGeomUtil::AreReferencesHealthyForPartWorkPlane(const ZObRef<WNxPlane>& plane) {
  if (!plane || !plane->GetOwner().IsKindOf<WNxPart>()) return false;
  WNxNodes references;
  bool atAngle = false;
  if (const auto definition = FindValueDefinition(plane)) {
    references = definition->Inputs();
    atAngle = definition.IsKindOf<WNxLinePlaneAnglePlane>();
  } else if (const auto dimension = FindDimension(plane)) {
    references = SketchReferencesOf(plane);
    atAngle = dimension.IsKindOf<WNxAngleDimension3>();
  }
  std::erase_if(references, [](const auto& reference) { return !reference || !reference->IsHealthy(); });
  return CountOf<WNxPlane>(references) > 0 && (!atAngle || CountOf<WNxLine3>(references) > 0);
}

bool KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(const ZObRef<WNxPlane>& plane) {
  // The plane of a drawing underlay has no handle.
  if (!plane || !plane->IsWorkPlane() || plane->IsPlwnGeometry()) return false;
  if (plane->GetOwner().IsKindOf<WNxAssembly>()) return HasValueInAssembly(plane);
  if (!plane->GetOwner().IsKindOf<WNxPart>()) return false;
  if (!WNxFragment::GetImmediateKindOfPredecessor<WNxPlaneConstraint>(plane)) return !FindDimension(plane).IsNull();
  const auto definition = FindValueDefinition(plane);
  return definition && CountOf<WNxReal>(definition->Dependencies()) > 0;
}
