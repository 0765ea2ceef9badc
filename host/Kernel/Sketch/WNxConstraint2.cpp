#include "host/Kernel/Sketch/WNxConstraint2.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"

ZOB_DEFINE(WNxConstraint2);
ZOB_DEFINE(WNxHorizontal2);
ZOB_DEFINE(WNxVertical2);
ZOB_DEFINE(WNxParallel2);
ZOB_DEFINE(WNxPerpendicular2);
ZOB_DEFINE(WNxColinear2);
ZOB_DEFINE(WNxTangent2);
ZOB_DEFINE(WNxSmooth2);
ZOB_DEFINE(WNxNormal2);
ZOB_DEFINE(WNxEqualLength2);
ZOB_DEFINE(WNxEqualRadius2);
ZOB_DEFINE(WNxCoincident2);
ZOB_DEFINE(WNxMidPoint2);
ZOB_DEFINE(WNxConcentric2);
ZOB_DEFINE(WNxDependent2);
ZOB_DEFINE(WNxSymmetry2);
ZOB_DEFINE(WNxEqualDistance2);
ZOB_DEFINE(WNxEquationCurveConstraint2);
ZOB_DEFINE(WNxGround2);
ZOB_DEFINE(WNxControlPolygon2);
ZOB_DEFINE(WNxRigidBox2);

namespace {

using enum WNxConstraint2::Type;

/// The kinds from `kGround` to `kEqualDistance` have object types that follow one another.
constexpr uint32_t kGroundObjectType = 0x05003600;
constexpr uint32_t kObjectTypeStep = 0x100;
constexpr std::pair<WNxConstraint2::Type, uint32_t> kOtherObjectTypes[] = {
    {kDistance, 0x05004C00},         {kOffsetDistance, 0x05004C00}, {kHorizontalDistance, 0x05004D00},
    {kVerticalDistance, 0x05004D00}, {kAngle, 0x05004E00},          {kAngle3Points, 0x05004F00},
    {kRadius, 0x05005000},           {kDiameter, 0x05005100},       {kMajorRadius, 0x05005200},
    {kMinorRadius, 0x05005200},      {kArcLength, 0x0501F500},      {kNormal, 0x05004A00},
    {kSmooth, 0x05004B00},           {kPattern, 0x05009500},
};

}  // namespace

WNxConstraint2::WNxConstraint2(ZObRef<WNxFragment> fragment, const WNxNodes& inputs)
    : WNxUndirectedConstraint(fragment, inputs) {
  SetFlag(kNewFlag);
}

uint32_t WNxConstraint2::GetObjectType() const {
  const Type kind = GetConstraintEnum();
  if (kind >= kGround && kind <= kEqualDistance) return kGroundObjectType + (kind - kGround) * kObjectTypeStep;
  for (const auto& [otherKind, objectType] : kOtherObjectTypes) {
    if (otherKind == kind) return objectType;
  }
  return WNxUndirectedConstraint::GetObjectType();
}

ZObRef<WNxPlanarSketch> WNxConstraint2::GetPlanarSketch() const {
  return ZObRef<WNxPlanarSketch>::DynamicCast(WNxSketch::Of(this));
}

template <class Member, class Value>
void WNxConstraint2::SetHint(size_t operand, Member Hint::*member, const Value& value) {
  Hint hint = m_hints.ValueOf(operand);
  hint.*member = value;
  m_hints.Set(operand, hint);
}

void WNxConstraint2::SetHelpParameter(size_t operand, double parameter) {
  SetHint(operand, &Hint::parameter, parameter);
}

void WNxConstraint2::UpdateHelpPoint(size_t operand, const OgmPoint2d& point) { SetHint(operand, &Hint::point, point); }

void WNxConstraint2::SetAxis(size_t operand, AxisType axis) { SetHint(operand, &Hint::axis, axis); }

WNxControlPolygon2::WNxControlPolygon2(ZObRef<WNxFragment> fragment, Operand spline,
                                       const ZObRefVect<WNxGeometry2>& polygon)
    : WNxConstraint2(fragment, {spline}) {
  for (const auto& member : polygon) {
    member->SetGeomFlag(WNxGeometry::kControlPolygonFlag);
    AddInput(member).Ignore();
  }
}
