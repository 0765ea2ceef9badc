/*
 * Ties the copies of a sketch pattern together through dependency links. A pattern holds its
 * directions as a flat row of inputs, in the order its constructor adds them, and GetDirection
 * reads them back by position. The originals and copies are not stored: they are found by walking
 * from each direction to the links that depend on it, and a link finds its pattern through its
 * direction.
 */
#include "host/Kernel/Sketch/WNxSketchPattern.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"

ZOB_DEFINE(WNxPattern2);
ZOB_DEFINE(WNxPatternDim2);
ZOB_DEFINE(WNx2dSketchPattern);
ZOB_DEFINE(WNx2dRectPattern);
ZOB_DEFINE(WNx2dCircularPattern);

namespace {
constexpr size_t kInputsPerDirection = 3;
}

WNxPattern2::WNxPattern2(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry2> reference)
    : WNxGeometry2(fragment), m_reference(reference) {
  AddDependency(reference).Ignore();
}

ZObRef<WNx2dSketchPattern> WNxPattern2::GetSketchPattern() const {
  return WNxFragment::GetImmediateKindOfSuccessor<WNx2dSketchPattern>(this);
}

ZObRef<WNx2dSketchPattern> WNxPatternDim2::GetPattern() const {
  return GetPatternObject() ? GetPatternObject()->GetSketchPattern() : nullptr;
}

WNx2dSketchPattern::WNx2dSketchPattern(ZObRef<WNxFragment> fragment, std::initializer_list<Direction> directions)
    : WNxConstraint(fragment, {}) {
  for (const auto& [object, count, dimension] : directions) {
    for (const auto& input : WNxNodes{object, count, dimension}) AddInput(input).Ignore();
  }
}

WNx2dSketchPattern::Direction WNx2dSketchPattern::GetDirection(size_t index) const {
  // Direction 1 starts at slot 3, with its count in slot 4 and its dimension in slot 5.
  const size_t slot = index * kInputsPerDirection;
  return {Input<WNxPattern2>(slot), Input<WNxScalar>(slot + 1), Input<WNxDimension2>(slot + 2)};
}

ZObRef<WNxPlanarSketch> WNx2dSketchPattern::GetSketch() const {
  const auto direction = GetDirection(0).object;
  return direction ? direction->GetPlanarSketch() : nullptr;
}

ZObRefVect<WNxGeometry2> WNx2dSketchPattern::GetGeometries() const {
  // A set, because a middle copy is operand 1 of one link and operand 0 of the next.
  WNxNodeSet members;
  for (const auto& direction : ZObOfKind<WNxPattern2>(Inputs())) {
    for (const auto& link : ZObOfKind<WNxPatternDim2>(direction->Dependents())) {
      members.InsertAll(std::array{link->GetOperand(0), link->GetOperand(1)});
    }
  }
  return ZObOfKind<WNxGeometry2>(members);
}
