/*
 * Computes points, curves, lines, vectors and planes in space from geometry of planar sketches and
 * their blocks. An occurrence is stored flat, as a list of input nodes, and Solve rebuilds it from
 * that list before placing the geometry. The functions that write the list and those that read it
 * must agree on its order. Where the source cannot be resolved, the occurrence-based solvers
 * return an empty optional, a null curve or a default vector.
 */
#include "host/Kernel/Sketch/WNxSketchCopies.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parameters/WNxScalar.h"

ZOB_DEFINE(WNxSketchPoint);
ZOB_DEFINE(WNxSketchMidpoint);
ZOB_DEFINE(WNxSketchCurve);
ZOB_DEFINE(WNxSketchCircleAxis);
ZOB_DEFINE(WNxSketchEllipseAxis);
ZOB_DEFINE(WNxSketchLineVector);
ZOB_DEFINE(WNxSketchCircleVector);
ZOB_DEFINE(WNxSketchGeomNormalVector);
ZOB_DEFINE(WNxSketchToVectorAdapter);
ZOB_DEFINE(WNxNormalTransformPlane);
ZOB_DEFINE(WNxSketchExtractor);

namespace {

// Normalised, so that a scale in the transform does not reach the result.
OgmVector3d NormalOf(const WNxSketchOccGeom& occurrence) {
  return occurrence ? occurrence.GetTransform().zAxis().normal() : OgmVector3d();
}

// Serves circles and ellipses alike; a curve without a centre has no axis.
std::optional<OgmLine3d> AxisOf(const WNxSketchOccGeom& occurrence) {
  const WNxICurve2 curve(occurrence);
  if (!curve || !curve.GetCenterSOG()) return std::nullopt;
  return OgmLine3d(WNxIPoint2(curve.GetCenterSOG()).GetPosition3d(), NormalOf(occurrence));
}

// The state must come last, because GetReversed looks only at the last input. A null state is left
// out, and the sketch is then last.
WNxNodes WithReversal(WNxNodes inputs, ZObRef<WNxBool> reversed) {
  if (reversed) inputs.push_back(reversed);
  return inputs;
}

}  // namespace

// Geometry first, then the instances in path order, then the sketch. Line L in sketch S, reached
// through instances A and B, gives L, A, B, S.
WNxNodes WNxInputsOf(const WNxSketchOccGeom& occurrence) {
  WNxNodes inputs{occurrence.GetGeometry()};
  std::ranges::copy(occurrence.GetSketchOccPath().Instances(), std::back_inserter(inputs));
  inputs.push_back(occurrence.GetPlanarSketch());
  return inputs;
}

WNxSketchOccGeom WNxOccurrenceAmong(const WNxNodes& inputs) {
  if (inputs.empty()) return {};
  // Picks the instances out by kind, so the sketch and a trailing true/false state do not disturb
  // the path. The geometry is taken from the front only.
  return {WNxSketchOccPath(ZObOfKind<WNxRigidSetInstance2>(inputs)), ZObRef<WNxGeometry2>::DynamicCast(inputs.front())};
}

std::optional<OgmPoint3d> WNxSketchPoint::Solve() const {
  const WNxIPoint2 point(GetSketchGeometry());
  return point ? std::optional(point.GetPosition3d()) : std::nullopt;
}

std::optional<OgmPoint3d> WNxSketchMidpoint::Solve() const {
  // The curve is placed in space first and its midpoint taken there.
  const auto curve = WNxICurve2(GetSketchGeometry()).AllocOgmCurve3d();
  return curve ? std::optional(curve->midPoint()) : std::nullopt;
}

std::unique_ptr<OgmCurve3d> WNxSketchCurve::Solve() const { return WNxICurve2(GetSketchGeometry()).AllocOgmCurve3d(); }

std::optional<OgmLine3d> WNxSketchCircleAxis::Solve() const { return AxisOf(GetSketchGeometry()); }

std::optional<OgmLine3d> WNxSketchEllipseAxis::Solve() const { return AxisOf(GetSketchGeometry()); }

WNxSketchLineVector::WNxSketchLineVector(ZObRef<WNxFragment> fragment, const WNxSketchOccGeom& source,
                                         ZObRef<WNxVector3> output, ZObRef<WNxBool> reversed)
    : WNxVectorConstraint(fragment, WithReversal(WNxInputsOf(source), reversed), output) {}

ZObRef<WNxBool> WNxSketchLineVector::GetReversed() const {
  const WNxNodes inputs = FindInputs();
  // Without a state the last input is the sketch, and the cast gives null.
  return inputs.empty() ? nullptr : ZObRef<WNxBool>::DynamicCast(inputs.back());
}

OgmVector3d WNxSketchLineVector::Solve() const {
  const auto line = WNxILine2(GetLine2()).AllocOgmCurve3d();
  if (!line) return {};
  const auto reversed = GetReversed();
  return line->tangentAt(0) * (reversed && reversed->GetValue() ? -1 : 1);
}

OgmVector3d WNxSketchCircleVector::Solve() const { return NormalOf(GetSketchGeometry()); }

OgmVector3d WNxSketchGeomNormalVector::Solve() const { return NormalOf(GetSketchGeometry()); }

ZOB_DEFINE(WNxLayoutLineVectorId);
ZOB_DEFINE(WNxLayoutPlaneCopyPlane);

// Same order as WNxInputsOf, but the first node is geometry in space and the sketch comes from the
// path.
WNxNodes WNxLayoutInputsOf(ZObRef<WNxGeometry3> reference, const WNxSketchOccPath& path) {
  WNxNodes inputs{reference};
  std::ranges::copy(path.Instances(), std::back_inserter(inputs));
  inputs.push_back(path.GetSketch());
  return inputs;
}

std::optional<OgmMatrix3d> WNxLayoutPlacement(const WNxSketchOccPath& path) {
  // NetTransform dereferences each instance without a check, so a lost one has to be caught before
  // it is called.
  const bool broken = std::ranges::any_of(path.Instances(), [](const auto& instance) { return !instance; });
  if (path.IsEmpty() || broken || !path.GetSketch()) return std::nullopt;
  // Read from the right: the instances take block coordinates to the layout sketch, then the
  // sketch's matrix takes those to the model.
  return path.GetSketch()->GetMatrix() * To3d(path.NetTransform());
}

OgmVector3d WNxLayoutLineVectorId::Solve() const {
  const OgmVector3d direction = LineIn(0).direction();
  const auto placement = Placement();
  return placement ? *placement * direction : OgmVector3d();
}

std::optional<OgmPlane> WNxLayoutPlaneCopyPlane::Solve() const {
  const OgmPlane plane = PlaneIn(0);
  const auto placement = Placement();
  return placement ? std::optional(OgmTransformed(plane, *placement)) : std::nullopt;
}
