/*
 * Computes the coordinate frame of a joint origin. Define reads the picked point, settles the z
 * axis, then an x axis square to it, then shifts the point as the type asks, and stores the result
 * with SetFrame; each step needs the ones before. The static functions for default axes and mid
 * planes serve Define and outside callers alike. The slot code at the end is separate and works on
 * the edges of a B-rep loop.
 */
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxTopology.h"

ZOB_DEFINE(WNxJointOrigin);
ZOB_DEFINE(WNxJointOriginComposer);

namespace {

constexpr OgmTol kSlotTolerance{oqx::get_resabs(), oqx::get_resabs()};
constexpr size_t kSlotEdgeCount = 4;

bool IsSameLength(double a, double b) { return std::abs(a - b) <= kSlotTolerance.equalPoint(); }

/// The radius of an edge that is half a circle.
std::optional<double> CapRadius(const OQxEDGE& edge) {
  // Half a circle is as long as pi times its radius: 15.708 for radius 5. A full circle of that
  // radius, at 31.416, is turned down.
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

/// The direction of a geometry that has one of its own.
std::optional<OgmVector3d> OwnDirection(const ZObRef<WNxGeometry3>& geometry) {
  // Points are left to DirectionIn, since their direction depends on the origin. The vectors
  // returned here may have any length.
  if (const auto vector = ZObRef<WNxVector3>::DynamicCast(geometry)) return vector->GetVector();
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(geometry)) return line->GetDirection();
  if (const auto plane = ZObRef<WNxPlane>::DynamicCast(geometry)) return plane->GetPlane().normal();
  if (const auto surface = ZObRef<WNxSurface>::DynamicCast(geometry)) {
    if (const auto axis = WNxGeomUtil::RevolutionAxis(*surface->GetSurface())) return axis->direction();
  }
  if (const auto curve = ZObRef<WNxCurve3>::DynamicCast(geometry)) {
    if (const auto axis = WNxGeomUtil::CenterAxis(*curve->GetCurve())) return axis->direction();
  }
  return std::nullopt;
}

// Turns a vector too short to normalise into none, so that callers have a single case to test.
std::optional<OgmVector3d> Unit(const std::optional<OgmVector3d>& vector) {
  if (!vector || vector->isZeroLength(WNxGeomUtil::kTolerance)) return std::nullopt;
  return vector->normal();
}

}  // namespace

OgmPoint3d WNxJointOrigin::GetOrigin(WNxSpace space) const {
  const auto map = MapTo(space);
  return map ? *map * *m_origin : *m_origin;
}

// SetFrame and TransformBy store axes as they come, so unit length is restored on reading. The
// right angle between the axes is not: whoever calls SetFrame must supply it.
OgmVector3d WNxJointOrigin::GetZAxis(WNxSpace space) const {
  const auto map = MapTo(space);
  return (map ? *map * *m_zAxis : *m_zAxis).normal();
}

OgmVector3d WNxJointOrigin::GetXAxis(WNxSpace space) const {
  const auto map = MapTo(space);
  return (map ? *map * *m_xAxis : *m_xAxis).normal();
}

OgmMatrix3d WNxJointOrigin::GetFrame(WNxSpace space) const {
  return OgmMatrix3d::coordSystem(GetOrigin(space), GetXAxis(space), GetYAxis(space), GetZAxis(space));
}

void WNxJointOrigin::SetFrame(const OgmPoint3d& origin, const OgmVector3d& xAxis, const OgmVector3d& zAxis,
                              WNxSpace space) {
  const auto map = MapFrom(space);
  m_origin = map ? *map * origin : origin;
  m_xAxis = map ? *map * xAxis : xAxis;
  m_zAxis = map ? *map * zAxis : zAxis;
}

// The stored coordinates are native, so no map is needed. A shift by (0,0,5) moves the origin and
// leaves both axes as they are.
void WNxJointOrigin::TransformBy(const OgmMatrix3d& matrix) {
  m_origin = matrix * *m_origin;
  m_xAxis = matrix * *m_xAxis;
  m_zAxis = matrix * *m_zAxis;
}

HBxResult WNxJointOriginComposer::Define(WNxSpace space) {
  const OgmPoint3d picked = PointIn(kOrigin);
  // A centre, such as that of a sphere, gives no direction of its own: the component's z axis stands in.
  const bool hasZAxis = static_cast<bool>(Input<WNxGeometry3>(kZAxis));
  const auto zAxis = hasZAxis ? DirectionIn(kZAxis, picked) : std::optional(OgmVector3d::kZAxis);
  // Only an empty slot falls back to the component's axis. A pick without a direction, such as a
  // point that coincides with the origin, is an error.
  if (!zAxis) return HBxError(kNoSuchDirection);

  std::optional<OgmVector3d> xAxis = DirectionIn(kXAxis, picked);
  // With z (0,0,1), a pick along (0.6,0,0.8) is projected to (0.6,0,0) and becomes (1,0,0). A pick
  // parallel to z projects to nothing and, like an empty slot, gets the default axis.
  if (xAxis) xAxis = Unit(xAxis->orthoProject(*zAxis));
  if (!xAxis) xAxis = GetDefaultXAxisFromCompCoord(*zAxis, WNxGeomUtil::kTolerance);

  OgmPoint3d origin = picked;
  if (m_type == kOffset) {
    // Both axes are unit vectors, so offsets count as lengths: with x (1,0,0) and z (0,0,1),
    // offsets 3 and 2 move (0,0,0) to (3,2,0). An empty offset slot moves nothing.
    const OgmVector3d yAxis = zAxis->crossProduct(*xAxis);
    if (const auto x = Input<WNxReal>(kXOffset)) origin += *xAxis * x->GetValue();
    if (const auto y = Input<WNxReal>(kYOffset)) origin += yAxis * y->GetValue();
  } else if (m_type == kMidPlane) {
    const auto middle = OnMidPlane(picked);
    if (!middle) return HBxError(kNoSuchPlane);
    origin = *middle;
  }
  GetJointOrigin()->SetFrame(origin, *xAxis, *zAxis, space);
  return {};
}

std::optional<OgmVector3d> WNxJointOriginComposer::DirectionIn(size_t slot, const OgmPoint3d& origin) const {
  const auto geometry = Input<WNxGeometry3>(slot);
  if (!geometry) return std::nullopt;
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry)) return Unit(point->GetPoint() - origin);
  return Unit(OwnDirection(geometry));
}

std::optional<OgmPoint3d> WNxJointOriginComposer::OnMidPlane(const OgmPoint3d& origin) const {
  const auto first = Input<WNxPlane>(kRefGeom1), second = Input<WNxPlane>(kRefGeom2);
  if (!first || !second) return std::nullopt;
  const OgmPlane a = first->GetPlane(), b = second->GetPlane();
  // The planes' own points stand in for the face centres, and so decide which of two mid planes is
  // taken.
  const auto middle = CalculateMidplaneBetweenTwoPlanarFaces(a, b, origin, a.pointOnPlane(), b.pointOnPlane());
  return middle ? std::optional(middle->pointOnPlane()) : std::nullopt;
}

OgmVector3d WNxJointOriginComposer::GetDefaultXAxis(const OgmMatrix3d& frame, const OgmVector3d& zAxis,
                                                    const OgmTol& tol) {
  // An x axis parallel to z would project to zero, hence the change to y. Otherwise, with the
  // component's axes and z (0.6,0,0.8), x projects to (0.64,0,-0.48) and becomes (0.8,0,-0.6). A
  // zero z axis returns the candidate unprojected.
  const OgmVector3d candidate = frame.xAxis().isParallelTo(zAxis, tol) ? frame.yAxis() : frame.xAxis();
  return zAxis.isZeroLength(tol) ? candidate : candidate.orthoProject(zAxis.normal()).normal();
}

OgmVector3d WNxJointOriginComposer::GetDefaultXAxisFromCompCoord(const OgmVector3d& zAxis, const OgmTol& tol) {
  return GetDefaultXAxis({}, zAxis, tol);
}

OgmVector3d WNxJointOriginComposer::GetDefaultXAxisFromPlwnUnderlayCoord(
    const ZObRef<WNxPlwnUnderlayGenerator>& generator, const OgmVector3d& zAxis, const OgmTol& tol) {
  // A missing generator and a generator without a transform both lead to the component's axes.
  const auto transform = generator ? generator->GetTransform() : nullptr;
  return GetDefaultXAxis(transform ? transform->GetTransform() : OgmMatrix3d(), zAxis, tol);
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
  // The difference of the two distances changes linearly along this vector, so one step reaches
  // the mid plane exactly. Take planes z=0 facing up and z=10 facing down, with centres on the z
  // axis: the gradient is (0,0,2), a pick at (4,0,0) has excess -10, and the foot is (4,0,5).
  const OgmVector3d gradient = first.normal() * firstSide - second.normal() * secondSide;
  // The difference is then the same everywhere, and no single plane makes it zero.
  if (gradient.isZeroLength()) return std::nullopt;
  const double excess = firstSide * first.signedDistanceTo(pickPoint) - secondSide * second.signedDistanceTo(pickPoint);
  // The factor firstSide turns the normal to the side that the first plane faces.
  return OgmPlane(pickPoint - gradient * (excess / gradient.lengthSqrd()), gradient.normal() * firstSide);
}

std::optional<OgmPoint3d> SlotMidPointUtil::GetSlotMidPoint(const OQxLOOP& loop) {
  const std::vector<OQxEDGE> edges = oqx::get_all_edges(loop);
  if (edges.size() != kSlotEdgeCount) return std::nullopt;

  // The loop may start with a cap or a side, so caps are tried at 0 and 2, then at 1 and 3. This
  // relies on opposite edges being two places apart. Sides that are half circles too do not pass
  // for caps, as their radii differ by the width.
  for (const size_t cap : {0, 1}) {
    const auto radius = CapRadius(edges[cap]), otherRadius = CapRadius(edges[cap + 2]);
    const OQxEDGE &side = edges[1 - cap], &otherSide = edges[3 - cap];
    if (radius && otherRadius && IsSameLength(*radius, *otherRadius) && AreSlotSides(side, otherSide, 2 * *radius)) {
      // For concentric sides of radii 20 and 30 the mid positions lie on one ray, and their middle
      // at radius 25 is on the centre line.
      return MidPoint(oqx::edge_mid_position(side), oqx::edge_mid_position(otherSide));
    }
  }
  return std::nullopt;
}
