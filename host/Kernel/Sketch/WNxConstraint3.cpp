#include "host/Kernel/Sketch/WNxConstraint3.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Sketch/OZxSketchDimensionStates.h"

ZOB_DEFINE(WNxConstraint3);
ZOB_DEFINE(WNxCoincident3);
ZOB_DEFINE(WNxTangent3);
ZOB_DEFINE(WNxSmooth3);
ZOB_DEFINE(WNxParallel3);
ZOB_DEFINE(WNxPerpendicular3);
ZOB_DEFINE(WNxColinear3);
ZOB_DEFINE(WNxMidPoint3);
ZOB_DEFINE(WNxConcentric3);
ZOB_DEFINE(WNxEqual3);
ZOB_DEFINE(WNxSymmetry3);
ZOB_DEFINE(WNxProjectConstraint3);
ZOB_DEFINE(WNxHandleConstraint3);
ZOB_DEFINE(WNxSuppressSolveConstraint3);
ZOB_DEFINE(WNxHelixConstraint3);
ZOB_DEFINE(WNxEquationCurveConstraint3);
ZOB_DEFINE(WNxGround3);
ZOB_DEFINE(WNxSplineConstraint3);
ZOB_DEFINE(WNxCurveOnSurface);
ZOB_DEFINE(WNxControlPolygon3);
ZOB_DEFINE(WNxDimension3);
ZOB_DEFINE(WNxDistanceDimension3);
ZOB_DEFINE(WNxAngleDimension3);
ZOB_DEFINE(WNxRadiusDimension3);
ZOB_DEFINE(WNxSplineLengthDimension3);
ZOB_DEFINE(WNxBendConstraint);
ZOB_DEFINE(WNxConstraintGroup3);

namespace {

using enum WNxConstraint3::Type;

constexpr std::pair<WNxConstraint3::Type, uint32_t> kObjectTypes[] = {
    {kGround, 0x0500D800},         {kCoincident, 0x0500DA00}, {kTangent, 0x0500DB00},       {kSpline, 0x05011000},
    {kBend, 0x05011100},           {kParallel, 0x05013600},   {kPerpendicular, 0x05013700}, {kColinear, 0x05013800},
    {kSmooth, 0x05013900},         {kMidPoint, 0x05015400},   {kEqual, 0x05016600},         {kSymmetry, 0x0501BD00},
    {kCurveOnSurface, 0x05028600},
};

/// A point, a line or a plane, as what distances and angles are measured from.
struct Flat {
  OgmPoint3d point;
  /// The direction of a line, the normal of a plane.
  OgmVector3d axis;
  int dimensions = 0;
};

std::optional<Flat> FlatOf(const WNxConstraint3::Operand& operand) {
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(operand)) return Flat{point->GetPoint(), {}, 0};
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(operand))
    return Flat{line->GetRootPosition(), line->GetDirection(), 1};
  if (const auto plane = ZObRef<WNxPlane>::DynamicCast(operand)) {
    return Flat{plane->GetPlane().pointOnPlane(), plane->GetPlane().normal(), 2};
  }
  return std::nullopt;
}

}  // namespace

WNxConstraint3::WNxConstraint3(ZObRef<WNxFragment> fragment, const WNxNodes& inputs)
    : WNxUndirectedConstraint(fragment, inputs) {
  SetFlag(kNewFlag);
}

uint32_t WNxConstraint3::GetObjectType() const {
  const auto* entry = std::ranges::find(kObjectTypes, GetConstraintEnum(), [](const auto& pair) { return pair.first; });
  return entry == std::end(kObjectTypes) ? WNxUndirectedConstraint::GetObjectType() : entry->second;
}

WNxControlPolygon3::WNxControlPolygon3(ZObRef<WNxFragment> fragment, ZObRef<WNxSpline3> spline,
                                       const ZObRefVect<WNxGeometry3>& polygon)
    : WNxConstraint3(fragment, spline, polygon) {
  for (const auto& member : polygon) member->SetGeomFlag(WNxGeometry::kControlPolygonFlag);
}

WNxDimension3::WNxDimension3(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> value, const WNxNodes& operands)
    : WNxConstraint3(fragment, operands) {
  AddInput(value).Ignore();
}

void WNxDimension3::Flip() {
  m_flipped = !m_flipped;
  MarkEdited();
}

HBxResult WNxDimension3::Compute(WNxComputeContext&) {
  // The drawing library keeps the state on the dimension; it follows the geometry when that moves.
  if (const auto* const states = GetStaticInterface<OZxSketchDimensionStates>()) states->AttachState(this);
  return {};
}

std::optional<double> WNxDistanceDimension3::Measure() const {
  const auto first = FlatOf(GetOperand(0));
  const auto second = FlatOf(GetOperand(1));
  if (!first || !second) return std::nullopt;
  const OgmVector3d gap = second->point - first->point;
  const Flat& larger = first->dimensions > second->dimensions ? *first : *second;
  if (larger.dimensions == 0) return gap.length();
  if (larger.dimensions == 2) return std::abs(gap.dotProduct(larger.axis));
  const OgmVector3d across = first->axis.crossProduct(second->axis);
  return across.isZeroLength() ? gap.crossProduct(larger.axis).length() : std::abs(gap.dotProduct(across.normal()));
}

std::optional<double> WNxAngleDimension3::Measure() const {
  const auto first = FlatOf(GetOperand(0));
  const auto second = FlatOf(GetOperand(1));
  if (!first || !second || first->dimensions == 0 || second->dimensions == 0) return std::nullopt;
  const double angle = first->axis.angleTo(second->axis);
  return first->dimensions == second->dimensions ? angle : std::abs(kHalfPi - angle);
}

std::optional<double> WNxRadiusDimension3::Measure() const {
  const auto circle = Input<WNxCircle3>(0);
  return circle ? std::optional(circle->GetRadius()) : std::nullopt;
}

std::optional<double> WNxSplineLengthDimension3::Measure() const {
  const auto curve = Input<WNxCurve3>(0);
  return curve ? std::optional(curve->GetCurve()->length()) : std::nullopt;
}

WNxBendConstraint::WNxBendConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> radius, ZObRef<WNxLine3> first,
                                     ZObRef<WNxLine3> second, ZObRef<WNxCircle3> arc, ZObRef<WNxPoint3> corner)
    : WNxDimension3(fragment, radius, {first, second, arc, corner, arc->GetStartPoint(), arc->GetEndPoint()}) {
  first->AddUse(arc->GetStartPoint());
  second->AddUse(arc->GetEndPoint());
  corner->SetGeomFlag(WNxGeometry3::kBendCornerFlag);
}

std::optional<double> WNxBendConstraint::Measure() const {
  return GetArc() ? std::optional(GetArc()->GetRadius()) : std::nullopt;
}

WNxConstraintGroup3::WNxConstraintGroup3(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> geometry,
                                         const ZObRefVect<WNxConstraint3>& constraints)
    : WNxConstraint(fragment, {geometry}) {
  for (const auto& constraint : constraints) AddInput(constraint).Ignore();
}
