/*
 * Works out what a dimension measures on the geometry as it stands now. A Measure method turns its
 * operands into points, lines, arcs or copies of curves, and gives nothing when one of them is not
 * of the kind it needs, so a caller has to test the result. Distances come out without a sign. The
 * value that the dimension holds is not read here, so a measurement says nothing of whether the
 * constraint is met.
 */
#include "host/Kernel/Sketch/WNxDimension2.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Kernel/Sketch/WNxSpline2.h"

ZOB_DEFINE(WNxDimension2);
ZOB_DEFINE(WNxDistance2);
ZOB_DEFINE(WNxAngle2);
ZOB_DEFINE(WNxAngle3Points2);
ZOB_DEFINE(WNxRadius2);
ZOB_DEFINE(WNxDiameter2);
ZOB_DEFINE(WNxMajorRadius2);
ZOB_DEFINE(WNxMinorRadius2);
ZOB_DEFINE(WNxOffsetDistance2);
ZOB_DEFINE(WNxArcLength2);
ZOB_DEFINE(WNxDistanceDimension2);
ZOB_DEFINE(WNxDirectedDistance2);
ZOB_DEFINE(WNxEqualX2);
ZOB_DEFINE(WNxEqualY2);

namespace {

/// A point, the centre of an arc, or the start of any other curve.
std::optional<OgmPoint2d> AnchorOf(const WNxSketchOccGeom& operand) {
  const WNxICurve2 curve(operand);
  // A centre wins over a start point, so two circles are measured from centre to centre. An
  // operand that is no curve is tried as a point itself.
  const WNxIPoint2 point(!curve ? operand : curve.GetCenterSOG() ? curve.GetCenterSOG() : curve.GetStartPointSOG());
  return point ? std::optional(point.GetPosition()) : std::nullopt;
}

template <class Curve>
std::optional<Curve> CurveOf(const WNxSketchOccGeom& operand) {
  // The allocated curve dies with this function, so the result has to be a copy and not a pointer
  // into it.
  const auto curve = WNxICurve2(operand).AllocOgmCurve2d();
  return curve && curve->as<Curve>() ? std::optional(*curve->as<Curve>()) : std::nullopt;
}

}  // namespace

WNxDimension2::WNxDimension2(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> value, WNxNodes operands)
    : WNxConstraint2(fragment, operands) {
  // Has to come after the operands, since GetValue takes the last input for the value.
  AddInput(value).Ignore();
}

std::optional<double> WNxDistance2::Measure() const {
  const auto first = AnchorOf(GetOperand(0));
  const auto second = AnchorOf(GetOperand(1));
  if (!first || !second) return std::nullopt;
  for (const auto& operand : GetGeometries()) {
    // The first line found makes this a distance square to that line. With direction (1, 0) and
    // anchors (3, 4) apart it is |1 * 4 - 0 * 3| = 4, not the 5 between the points.
    if (const WNxILine2 line(operand); line) return std::abs(line.GetDirection().crossProduct(*second - *first));
  }
  return first->distanceTo(*second);
}

std::optional<double> WNxDirectedDistance2::Measure() const {
  const auto first = AnchorOf(GetOperand(0));
  const auto second = AnchorOf(GetOperand(1));
  if (!first || !second) return std::nullopt;
  // From (1, 2) to (4, 6) this is 3 along x and 4 along y, and the same with the operands
  // exchanged.
  return std::abs(GetDirection().dotProduct(*second - *first));
}

std::optional<double> WNxAngle2::Measure() const {
  const WNxILine2 first(GetOperand(0));
  const WNxILine2 second(GetOperand(1));
  if (!first || !second) return std::nullopt;
  // The way a line runs counts: turning one of them round makes 30 degrees into 150.
  return first.GetDirection().angleTo(second.GetDirection());
}

std::optional<double> WNxAngle3Points2::Measure() const {
  const auto from = AnchorOf(GetOperand(0));
  const auto apex = AnchorOf(GetOperand(1));
  const auto to = AnchorOf(GetOperand(2));
  if (!from || !apex || !to) return std::nullopt;
  // Both rays leave the second operand, so the order of operands matters: the apex has to stay in
  // the middle.
  return (*from - *apex).angleTo(*to - *apex);
}

std::optional<double> WNxRadius2::Measure() const {
  const WNxIArc2 arc(GetOperand(0));
  return arc ? std::optional(arc.GetRadius()) : std::nullopt;
}

std::optional<double> WNxDiameter2::Measure() const {
  const WNxIArc2 arc(GetOperand(0));
  return arc ? std::optional(2 * arc.GetRadius()) : std::nullopt;
}

std::optional<double> WNxMajorRadius2::Measure() const {
  const auto ellipse = CurveOf<OgmEllipArc2d>(GetOperand(0));
  return ellipse ? std::optional(ellipse->majorRadius()) : std::nullopt;
}

std::optional<double> WNxMinorRadius2::Measure() const {
  const auto ellipse = CurveOf<OgmEllipArc2d>(GetOperand(0));
  return ellipse ? std::optional(ellipse->minorRadius()) : std::nullopt;
}

std::optional<double> WNxOffsetDistance2::Measure() const {
  // The distance belongs to the offset node and not to a curve, so the input is read as that node.
  // A distance of -2 measures as 2.
  const auto offset = Input<WNxOffsetCurve2>(0);
  return offset ? std::optional(std::abs(offset->GetDistance())) : std::nullopt;
}

std::optional<double> WNxArcLength2::Measure() const {
  const auto curve = WNxICurve2(GetOperand(0)).AllocOgmCurve2d();
  return curve ? std::optional(curve->length()) : std::nullopt;
}
