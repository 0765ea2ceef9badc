/*
 * Places component instances, or moves a work feature, so that two pieces of geometry meet as a
 * mate or flush asks. Compute calls Solve, which either hands over to MoveWorkFeature or works out
 * one motion from two planes and applies it to an instance; both take the motion from a MotionOnto
 * overload, and identity means nothing is left to move. Operands and offset live in the node's
 * inputs, whose slot order the constructor sets and GetOperand and GetOffset rely on.
 */
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"

#include <algorithm>

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAdaptiveWorkGeometryGuidAttr.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssemblyMessages.h"
#include "host/Kernel/Assemblies/WNxInterfaceEvents.h"
#include "host/Kernel/Assemblies/WNxInterfaces.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parameters/WNxReal.h"

ZOB_DEFINE(WNxAssyConstraint, .revision = 1);
ZOB_DEFINE(WNxAdaptiveWorkGeometryGuidAttr);

namespace {

using Type = WNxAssyConstraint::Type;

// The constructor lists the inputs as first, second, offset, so a third operand comes after the
// offset, in slot 3.
constexpr size_t kOffsetSlot = 2;

HBxMessageId LabelOf(Type type) {
  if (type == Type::kMate) return kMateLabel;
  return type == Type::kFlush ? kFlushLabel : kAssyConstraintLabel;
}

/// The least motion that gives `moving` the normal `wanted`, and puts it `offset` above `base`.
OgmMatrix3d MotionOnto(const OgmPlane& moving, const OgmVector3d& wanted, const OgmPlane& base, double offset) {
  const OgmVector3d pivot = moving.pointOnPlane().asVector();
  const double height = (moving.pointOnPlane() - base.pointOnPlane()).dotProduct(base.normal());
  // Read from the right: the pivot goes to the origin, the normal is turned there, and the pivot
  // returns shifted along the base normal only. With a height of 5 and an offset of 2 the shift is
  // -3.
  return OgmMatrix3d::translation(pivot + base.normal() * (offset - height)) * moving.normal().rotateTo(wanted) *
         OgmMatrix3d::translation(-pivot);
}

/// The least motion that lays a point, a line or a plane on another of its kind, or a point on a line or a plane; none
/// for other pairs. A line or a plane keeps to the way it faces.
OgmMatrix3d MotionOnto(const WNxGeometry3& moving, const WNxGeometry3& base, double offset) {
  // A point also goes onto a line or into a plane, as a work point built on them does.
  if (const auto* const point = ZObDynamicCast<WNxPoint3>(&moving)) {
    const OgmPoint3d from = point->GetPoint();
    if (const auto* const target = ZObDynamicCast<WNxPoint3>(&base))
      return OgmMatrix3d::translation(target->GetPoint() - from);
    if (const auto* const line = ZObDynamicCast<WNxLine3>(&base)) {
      return OgmMatrix3d::translation(line->GetLine3().getLine().closestPointTo(from) - from);
    }
    // Only here does a point use the offset: at a signed distance of 5 with an offset of 2 it
    // moves by -3 along the normal.
    if (const auto* const plane = ZObDynamicCast<WNxPlane>(&base)) {
      const OgmPlane target = plane->GetPlane();
      return OgmMatrix3d::translation(target.normal() * (offset - target.signedDistanceTo(from)));
    }
    return {};
  }
  if (moving.GetGeometryEnum() != base.GetGeometryEnum()) return {};
  // Flips the target direction when it points against the moving one, so a line along +z laid on
  // one along -z is shifted without a half turn.
  const auto facing = [](const OgmVector3d& own, const OgmVector3d& other) {
    return own.dotProduct(other) < 0 ? -other : other;
  };
  if (const auto* const line = ZObDynamicCast<WNxLine3>(&moving)) {
    const OgmLine3d target = ZObDynamicCast<WNxLine3>(&base)->GetLine3().getLine();
    const OgmPoint3d pivot = line->GetRootPosition();
    return OgmMatrix3d::translation(target.closestPointTo(pivot).asVector()) *
           line->GetDirection().rotateTo(facing(line->GetDirection(), target.direction())) *
           OgmMatrix3d::translation(-pivot.asVector());
  }
  const auto* const plane = ZObDynamicCast<WNxPlane>(&moving);
  if (!plane) return {};
  const OgmPlane target = ZObDynamicCast<WNxPlane>(&base)->GetPlane();
  return MotionOnto(plane->GetPlane(), facing(plane->GetPlane().normal(), target.normal()), target, offset);
}

// A copy in a pattern is placed by the pattern's Compute, so it does not count as free here.
bool CanMove(const ZObRef<WNxComponentInstance>& instance) {
  return instance && !instance->IsGrounded() && !instance->IsPatternInstance();
}

}  // namespace

ZObRef<WNxComponentInstance> WNxAssyConstraintOperand::GetInst() const {
  const WNxOccurrencePath path = m_geometry ? m_geometry->GetOccurrence().GetPath() : WNxOccurrencePath();
  return path.empty() ? nullptr : path.front();
}

WNxAssyConstraint::WNxAssyConstraint(ZObRef<WNxFragment> fragment, Type type, ZObRef<WNxGeometry3> first,
                                     ZObRef<WNxGeometry3> second, ZObRef<WNxReal> offset)
    : WNxUndirectedConstraint(fragment, {first, second, offset}), m_type(type) {
  // These dependencies make the constraint a successor of its instances, which is how OnDelete
  // finds the others that share them.
  for (size_t i = 0; i < NumOperands(); ++i) AddDependency(GetOperand(i).GetInst()).Ignore();
  SetBrowserLabel(WNxBrowserUtil::MakeUniqueLabel(fragment, LabelOf(type).Text()));
  WNxBrowserUtil::MakeBrowserVisible(this);
}

WNxAssyConstraintOperand WNxAssyConstraint::GetOperand(size_t index) const {
  // Skips the offset's slot: indexes 0 and 1 map to themselves, index 2 to input 3.
  return WNxAssyConstraintOperand(Input<WNxGeometry3>(index < kOffsetSlot ? index : index + 1));
}

ZObRef<WNxReal> WNxAssyConstraint::GetOffset() const { return Input<WNxReal>(kOffsetSlot); }

bool WNxAssyConstraint::IsJoint() const {
  return ZObRef<WNxJointOrigin>::DynamicCast(GetOperand(0).GetGeom()) &&
         ZObRef<WNxJointOrigin>::DynamicCast(GetOperand(1).GetGeom());
}

bool WNxAssyConstraint::IsSupportRotationPosition() const {
  const JointType type = m_jointType;
  return IsJoint() && (type == JointType::kRotational || type == JointType::kCylindrical ||
                       type == JointType::kPlanar || type == JointType::kBall);
}

bool WNxAssyConstraint::IsSupportLinearPosition() const {
  const JointType type = m_jointType;
  return IsJoint() && (type == JointType::kSlider || type == JointType::kCylindrical || type == JointType::kPlanar);
}

void WNxAssyConstraint::MoveWorkFeature() {
  const auto operand = GetOperand(0).GetGeom();
  const auto base = GetOperand(1).GetGeom();
  if (!operand || !base || (m_type != Type::kMate && m_type != Type::kFlush)) return;
  const OgmMatrix3d motion = MotionOnto(*operand, *base, GetOffset() ? GetOffset()->GetValue() : 0);
  const auto feature = m_internallyCreated ? operand : WNxGeomUtil::FindReferenceGeometryForCopy(operand);
  if (motion.isIdentity() || !feature || !(m_internallyCreated || feature->IsAdaptive())) return;

  const OgmMatrix3d placement = operand->GetOccurrence().GetNetTransform();
  // The motion is in assembly space, but the feature is moved in its own part's space. Solving
  // placement * native = motion * placement for the native motion gives this product.
  const OgmMatrix3d nativeMotion = placement.inverse() * motion * placement;
  // The operand is a separate object from the feature here, so it takes the same motion to stay in
  // step.
  if (operand != feature) operand->TransformBy(nativeMotion);
  feature->TransformBy(nativeMotion);
  feature->MarkEdited();
}

bool WNxAssyConstraint::IsInterfaceResult() const {
  return std::ranges::any_of(GetFragment()->GetNodes<WNxAtomicInterfaceArbitrator>(),
                             [&](const auto& match) { return match->GetAssyConstraint().Get() == this; });
}

void WNxAssyConstraint::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_type);
  stream.Read(m_reversed);
  stream.Read(m_internallyCreated);
}

HBxResult WNxAssyConstraint::Compute(WNxComputeContext&) {
  // The result is held until the matches are notified, so observers hear of a failed solve too.
  const HBxResult result = Solve();
  // The glyphs of the interfaces that it joins are to show the match.
  const auto owner = GetOwner();
  for (const auto& match : owner ? GetFragment()->GetNodes<WNxAtomicInterfaceArbitrator>()
                                 : ZObRefVect<WNxAtomicInterfaceArbitrator>()) {
    if (match->GetAssyConstraint().Get() != this) continue;
    ZObNotifier::NotifyOf(WNxAssyConstraintEvent(owner, WNxInterfaceEventCode::kConstraintComputed, this, match));
  }
  return result;
}

HBxResult WNxAssyConstraint::Solve() {
  if (m_internallyCreated || FindAttribute<WNxAdaptiveWorkGeometryGuidAttr>()) {
    MoveWorkFeature();
    return {};
  }
  const auto assembly = ZObRef<WNxAssembly>::DynamicCast(GetOwner());
  const auto firstPlane = Input<WNxPlane>(0);
  const auto secondPlane = Input<WNxPlane>(1);
  if (!assembly || !firstPlane || !secondPlane || (m_type != Type::kMate && m_type != Type::kFlush)) return {};

  const OgmPlane base = secondPlane->GetPlane();
  // A mate makes the planes face each other, so the wanted normal is the reverse of the base's; a
  // flush makes them face alike. The offset runs along the second plane's own normal in both
  // cases.
  const OgmMatrix3d motion = MotionOnto(firstPlane->GetPlane(), m_type == Type::kMate ? -base.normal() : base.normal(),
                                        base, GetOffset() ? GetOffset()->GetValue() : 0);
  if (motion.isIdentity()) return {};

  const auto first = GetOperand(0).GetInst();
  const auto second = GetOperand(1).GetInst();
  // Two planes of one instance move together, so no placement could close the gap between them. An
  // assembly at rest takes no move either, and the mismatch is reported instead.
  if (assembly->m_atRest || first == second || !(CanMove(first) || CanMove(second))) {
    return HBxError(kAssyConstraintUnmet, GetBrowserLabel());
  }
  if (CanMove(first)) {
    first->SetPosition(motion * first->GetPosition());
  } else {
    // The inverse on the second gives the same relation as the motion on the first: instead of the
    // first going up by 3, the second goes down by 3.
    second->SetPosition(motion.inverse() * second->GetPosition());
  }
  return {};
}

void WNxAssyConstraint::OnDelete() {
  // Those that it was in conflict with get another chance.
  for (size_t i = 0; i < NumOperands(); ++i) {
    for (const auto& other : WNxFragment::GetImmediateKindOfSuccessors<WNxAssyConstraint>(GetOperand(i).GetInst())) {
      if (other->IsSick()) other->MarkBehind();
    }
  }
  WNxUndirectedConstraint::OnDelete();
}
