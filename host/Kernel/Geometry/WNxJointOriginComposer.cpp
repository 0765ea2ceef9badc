#include "host/Kernel/Geometry/WNxJointOriginComposer.h"

#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxTopology.h"

namespace {

constexpr OgmTol kSlotTolerance{oqx::get_resabs(), oqx::get_resabs()};
constexpr size_t kSlotEdgeCount = 4;

bool IsSameLength(double a, double b) { return std::abs(a - b) <= kSlotTolerance.equalPoint(); }

/// The radius of an edge that is half a circle.
std::optional<double> CapRadius(const OQxEDGE& edge) {
  const auto arc = oqx::make_cirarc(edge);
  return arc && IsSameLength(arc->length(), kPi * arc->radius()) ? std::optional(arc->radius()) : std::nullopt;
}

bool AreSlotSides(const OQxEDGE& first, const OQxEDGE& second, double width) {
  const auto firstArc = oqx::make_cirarc(first), secondArc = oqx::make_cirarc(second);
  if (firstArc && secondArc) {
    return firstArc->center().isEqualTo(secondArc->center(), kSlotTolerance) &&
           IsSameLength(std::abs(firstArc->radius() - secondArc->radius()), width);
  }
  const auto firstLine = oqx::make_line(first), secondLine = oqx::make_line(second);
  return firstLine && secondLine && firstLine->isParallelTo(*secondLine, kSlotTolerance) &&
         IsSameLength(firstLine->distanceTo(secondLine->pointOnLine()), width);
}

}  // namespace

OgmVector3d WNxJointOriginComposer::GetDefaultXAxis(const OgmMatrix3d& frame, const OgmVector3d& zAxis,
                                                    const OgmTol& tol) {
  const OgmVector3d candidate = frame.xAxis().isParallelTo(zAxis, tol) ? frame.yAxis() : frame.xAxis();
  return zAxis.isZeroLength(tol) ? candidate : candidate.orthoProject(zAxis.normal()).normal();
}

OgmVector3d WNxJointOriginComposer::GetDefaultXAxisFromCompCoord(const OgmVector3d& zAxis, const OgmTol& tol) {
  return GetDefaultXAxis({}, zAxis, tol);
}

OgmVector3d WNxJointOriginComposer::GetDefaultXAxisFromSketchCoord(const ZObRef<WNxPlanarSketch>& sketch,
                                                                   const OgmVector3d& zAxis, const OgmTol& tol) {
  return GetDefaultXAxis(sketch ? sketch->GetMatrix() : OgmMatrix3d(), zAxis, tol);
}

std::optional<OgmPlane> WNxJointOriginComposer::CalculateMidplaneBetweenTwoPlanarFaces(const OgmPlane& first,
                                                                                       const OgmPlane& second,
                                                                                       const OgmPoint3d& pickPoint,
                                                                                       const OgmPoint3d& firstCenter,
                                                                                       const OgmPoint3d& secondCenter) {
  if (first.isCoplanarTo(second)) return std::nullopt;

  // Each distance counts as positive towards the other face. They are equal on the mid plane.
  const double firstSide = Sign(first.signedDistanceTo(secondCenter));
  const double secondSide = Sign(second.signedDistanceTo(firstCenter));
  const OgmVector3d gradient = first.normal() * firstSide - second.normal() * secondSide;
  if (gradient.isZeroLength()) return std::nullopt;
  const double excess = firstSide * first.signedDistanceTo(pickPoint) - secondSide * second.signedDistanceTo(pickPoint);
  return OgmPlane(pickPoint - gradient * (excess / gradient.lengthSqrd()), gradient.normal() * firstSide);
}

std::optional<OgmPoint3d> SlotMidPointUtil::GetSlotMidPoint(const OQxLOOP& loop) {
  const std::vector<OQxEDGE> edges = oqx::get_all_edges(loop);
  if (edges.size() != kSlotEdgeCount) return std::nullopt;

  for (const size_t cap : {0, 1}) {
    const auto radius = CapRadius(edges[cap]), otherRadius = CapRadius(edges[cap + 2]);
    const OQxEDGE &side = edges[1 - cap], &otherSide = edges[3 - cap];
    if (radius && otherRadius && IsSameLength(*radius, *otherRadius) && AreSlotSides(side, otherSide, 2 * *radius)) {
      return MidPoint(oqx::edge_mid_position(side), oqx::edge_mid_position(otherSide));
    }
  }
  return std::nullopt;
}
