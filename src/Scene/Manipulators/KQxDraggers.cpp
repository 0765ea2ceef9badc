/*
 * Turns view rays into moves, turns, scale ratios and radii. Each dragger fixes a plane when it is
 * built and intersects the later rays with it; a drag call returns false when a ray misses or the
 * motion is too small to count. The axial move and rotate draggers add up the motion between the
 * previous and the current ray, so they must be given consecutive rays. The others ignore the
 * previous ray and measure from the point hit at the start or from a centre, so skipped motions do
 * no harm to them.
 */
#include "src/Scene/Manipulators/KQxDraggers.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "host/Graphics/HWxDrawTarget.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Main/Client/KQxQHxClientContext.h"

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

double Resabs() { return oqx::get_resabs(); }

OgmTol ResabsTol() { return OgmTol(Resabs(), Resabs()); }

/// The plane that holds the axis and faces the viewer along the ray as far as it can.
OgmPlane AxialDragPlane(const OgmVector3d& axis, const OgmLine3d& startRay, const std::optional<OgmPoint3d>& anchor) {
  // The double product is the part of the ray's direction that is perpendicular to the axis. For
  // axis (1, 0, 0) and direction (1, 0, -1) it is (0, 0, -1), so the plane contains the x
  // direction and is seen as squarely as possible.
  OgmVector3d normal = axis.crossProduct(startRay.direction()).crossProduct(axis);
  // A ray along the axis leaves no perpendicular part; the axis itself then serves, as a plane
  // needs a normal with some length.
  if (normal.isZeroLength()) normal = axis;
  OgmPoint3d origin;
  if (anchor) {
    origin = *anchor;
  } else if (auto hit = OgmPlane().intersectWith(startRay)) {
    // Without an anchor the plane passes through the point where the ray meets the default plane,
    // or through the default point if it misses that.
    origin = *hit;
  }
  return OgmPlane(origin, normal.normal());
}

/// Values below resabs become 0, the rest fall in [0, 2 pi).
double NormaliseAngle(double angle) {
  if (std::abs(angle) < Resabs()) return 0;
  if (angle >= kFullTurn) return std::fmod(angle, kFullTurn);
  // `fmod` keeps the sign of the angle, so a negative rest needs one full turn added: -1 becomes
  // about 5.283.
  if (angle < 0) return std::fmod(angle, kFullTurn) + kFullTurn;
  return angle;
}

/// The nearest point of the grid of the step; ties keep the point nearer zero. The quotient is truncated in double,
/// so coordinates far beyond a 32-bit count of steps still snap.
double SnapToGrid(double x, double step) {
  // With step 5, 7.6 lies between 5 and 10 and gives 10, -7.6 gives -10, and the tie 7.5 gives 5.
  // The step must not be zero, as it divides.
  const double r = step * std::trunc(x / step);
  const double next = x > 0 ? r + step : r - step;
  return std::abs(x - next) < std::abs(x - r) ? next : r;
}

std::optional<OgmPoint2d> HitInPlane(const OgmPlane& plane, const OgmLine3d& ray) {
  const auto hit = plane.intersectWith(ray);
  if (!hit) return std::nullopt;
  return hit->convert2d(plane);
}

/// The ratio that a model distance along a direction stands for on screen: each 20 pixels outward add one under the
/// square root, each 20 inward divide by 1.5. Without a view to measure in, 1.
double ScreenScaledRatio(double distance, const OgmVector3d& direction) {
  const KQxQHxClientContext* const client = KQxQHxClientContext::Get();
  const GJxGraphicsContext* const graphics = client ? client->GetActiveGraphicsContext() : nullptr;
  if (!graphics) return 1.0;
  const HWxDrawTarget& target = graphics->GetDrawTarget();
  const OgmPoint3d origin;
  const HWxDevicePoint from = target.WorldToDevice(origin);
  // Only the projected length matters, so the distance is laid off from the world origin rather
  // than from the picked point.
  const HWxDevicePoint to = target.WorldToDevice(origin + direction * distance);
  const double length = std::hypot(to.x - from.x, to.y - from.y) / 20;
  // The length on screen has no sign; it takes that of the distance along the direction.
  const double t = distance < 0 ? -length : length;
  // 60 pixels outward give t = 3 and a ratio of 2; 40 inward give t = -2 and about 0.444. Both
  // branches meet at 1 for no motion, and the ratio does not turn negative.
  const double ratio = t > 0 ? std::sqrt(1 + t) : std::pow(1.5, t);
  // Catches a power that has underflowed to zero and a result that is not a number, neither of
  // which can serve as a scale.
  return ratio > 0 ? ratio : 1.0;
}

/// One step of a scale drag, shared by the three scale draggers.
bool ScaleDrag(bool valid, const OgmPlane& plane, const OgmVector3d& axis, const OgmPoint3d& start,
               OgmPoint3d& current, double& ratio, const OgmLine3d& ray) {
  if (!valid) return false;
  const auto hit = plane.intersectWith(ray);
  if (!hit || hit->isEqualTo(current, ResabsTol())) return false;
  // Measured from the start of the drag and not from the last point, so errors do not build up and
  // a return to the start gives 1 again.
  ratio = ScreenScaledRatio((*hit - start).dotProduct(axis), axis);
  current = *hit;
  return true;
}

}  // namespace

KQxAxialMoveDragger::KQxAxialMoveDragger(double step, const OgmVector3d& axis, const OgmLine3d& startRay,
                                         const OgmMatrix3d& xform)
    : m_step(step), m_axis(axis), m_plane(AxialDragPlane(axis, startRay, std::nullopt)), m_xform(xform) {}

KQxAxialMoveDragger::KQxAxialMoveDragger(double step, const OgmVector3d& axis, const OgmLine3d& startRay,
                                         const OgmMatrix3d& xform, const OgmPoint3d& anchor)
    : m_step(step), m_axis(axis), m_plane(AxialDragPlane(axis, startRay, anchor)), m_xform(xform) {}

bool KQxAxialMoveDragger::SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay) {
  const auto previous = m_plane.intersectWith(previousRay);
  const auto current = m_plane.intersectWith(currentRay);
  if (!previous || !current) return false;
  // The axis must have unit length: the offset is measured with it here and multiplied by it in
  // `MoveTo`.
  const double delta = (*current - *previous).dotProduct(m_axis);
  if (std::abs(delta) < Resabs()) return false;
  // Summed before any snapping and kept even when false is returned, so slow motion still gets
  // there: with step 5, three motions of 2 reach 6, and the third one moves to 5.
  m_accumulated += delta;
  for (const double value : m_snapValues) {
    const double above = m_accumulated - value;
    // A snap value catches the drag from above, within half a step. With step 5 and a value of 12,
    // an offset of 13 goes to 12, while 11 falls to the multiple 10.
    if (above > 0 && above < m_step / 2) {
      MoveTo(value);
      return true;
    }
  }
  // Cuts toward zero: with step 5, 13 gives 10 and -13 gives -10.
  const double multiple = m_accumulated - std::fmod(m_accumulated, m_step);
  if (multiple == m_snappedOffset) return false;
  MoveTo(multiple);
  return true;
}

void KQxAxialMoveDragger::MoveTo(double offset) {
  // Adds only the difference from the last snapped offset, so the translation that the
  // transformation started with is kept.
  const OgmVector3d translation = m_xform.translation() + m_axis * (offset - m_snappedOffset);
  m_xform.setTranslation(translation);
  m_snappedOffset = offset;
  // The length of the whole translation, the starting one included, negative when it points
  // against the axis.
  m_signedOffset = translation.dotProduct(m_axis) < 0 ? -translation.length() : translation.length();
}

KQxAxialRotateDragger::KQxAxialRotateDragger(double step, const OgmVector3d& axis, const OgmPoint3d& centre,
                                             double initialAngle)
    : m_step(step), m_axis(axis), m_centre(centre), m_plane(centre, axis), m_accumulated(initialAngle) {}

bool KQxAxialRotateDragger::SnapDrag(const OgmLine3d& previousRay, const OgmLine3d& currentRay) {
  const auto previous = m_plane.intersectWith(previousRay);
  const auto current = m_plane.intersectWith(currentRay);
  if (!previous || !current || previous->distanceTo(*current) < Resabs()) return false;
  const OgmVector3d r0 = *previous - m_centre;
  const OgmVector3d r1 = *current - m_centre;
  // Arms that are too short have no direction. Parallel ones show either no turn or half a turn,
  // and for both the cross product below would be zero and give no sense of rotation.
  if (r0.length() < Resabs() || r1.length() < Resabs() || r0.isParallelTo(r1, ResabsTol())) return false;

  const double alpha = r0.angleTo(r1);
  // The angle between the arms does not tell which way they turned; the cross product does, by
  // pointing along the axis or against it. This needs an axis of unit length.
  const bool positive = r0.crossProduct(r1).normal().isEqualTo(m_axis, ResabsTol());
  // The value before wrapping is kept because the test for passing zero further down needs it.
  const double raw = m_accumulated + (positive ? alpha : -alpha);
  m_accumulated = NormaliseAngle(raw);

  std::optional<double> candidate;
  for (const double angle : m_specialAngles) {
    // The first special angle within half a step wins, in the order of the list, even if a later
    // one is nearer.
    if (std::abs(m_accumulated - angle) < m_step / 2) {
      candidate = angle;
      break;
    }
  }
  if (!candidate) {
    // The step follows the sense of this motion: turning forward rounds down, turning back rounds up, so a
    // handle turned back from zero stays at zero until it has moved a whole step.
    const double signedStep = positive ? m_step : -m_step;
    const double steps = m_accumulated / m_step;
    // In degrees with a step of 15, an accumulated 40 gives 30 when turning forward and 45 when
    // turning back.
    candidate = m_step * (signedStep > 0 ? std::floor(steps) : std::ceil(steps));
  }
  // Rounding up can reach a full turn, which has to read as zero: turning back to 350 with a step
  // of 15 gives 360, hence 0.
  const double snapped = NormaliseAngle(*candidate);

  // Records that the drag has gone backward through zero, until it comes forward through it again.
  // In degrees, from 10 back by 15 gives a raw -5 and sets the flag; the angle wraps to 355, and
  // going forward by 10 gives 365 and clears it. This comes before the test for an unchanged
  // angle, so a crossing within one step is not missed.
  if (!m_signFlipped && raw < 0) {
    m_signFlipped = true;
  } else if (m_signFlipped && raw > kFullTurn) {
    m_signFlipped = false;
  }
  if (snapped == m_snappedAngle) return false;
  m_snappedAngle = snapped;
  return true;
}

KQxAxialScaleDragger::KQxAxialScaleDragger(const OgmVector3d& axis, const OgmLine3d& startRay)
    : m_axis(axis), m_plane(AxialDragPlane(axis, startRay, std::nullopt)) {
  Start(startRay);
}

KQxAxialScaleDragger::KQxAxialScaleDragger(const OgmVector3d& axis, const OgmLine3d& startRay,
                                           const OgmPoint3d& planePoint)
    : m_axis(axis), m_plane(AxialDragPlane(axis, startRay, planePoint)) {
  Start(startRay);
}

void KQxAxialScaleDragger::Start(const OgmLine3d& startRay) {
  // Only a hit sets `m_valid`; until then `ScaleDrag` refuses each motion, as there is no start
  // point to measure from.
  if (const auto hit = m_plane.intersectWith(startRay)) {
    m_start = m_current = *hit;
    m_valid = true;
  }
}

bool KQxAxialScaleDragger::SnapDrag(const OgmLine3d&, const OgmLine3d& currentRay) {
  return ScaleDrag(m_valid, m_plane, m_axis, m_start, m_current, m_scaleRatio, currentRay);
}

KQxGlobalScaleDragger::KQxGlobalScaleDragger(const OgmLine3d& startRay, const OgmVector3d& direction)
    : m_axis(direction), m_plane(AxialDragPlane(direction, startRay, std::nullopt)) {
  if (const auto hit = m_plane.intersectWith(startRay)) {
    m_start = m_current = *hit;
    m_valid = true;
  }
}

bool KQxGlobalScaleDragger::SnapDrag(const OgmLine3d&, const OgmLine3d& currentRay) {
  return ScaleDrag(m_valid, m_plane, m_axis, m_start, m_current, m_scaleRatio, currentRay);
}

KQxPlanarScaleDragger::KQxPlanarScaleDragger(const OgmLine3d& startRay, const OgmPoint3d& origin,
                                             const OgmVector3d& uAxis, const OgmVector3d& vAxis)
    : m_axis((uAxis + vAxis).normal()), m_plane(origin, uAxis, vAxis) {
  if (const auto hit = m_plane.intersectWith(startRay)) {
    m_start = m_current = *hit;
    m_valid = true;
  }
}

bool KQxPlanarScaleDragger::SnapDrag(const OgmLine3d&, const OgmLine3d& currentRay) {
  return ScaleDrag(m_valid, m_plane, m_axis, m_start, m_current, m_scaleRatio, currentRay);
}

KQxPlanarMoveDragger::KQxPlanarMoveDragger(double step, const OgmPoint2d& anchor, const OgmLine3d& startRay,
                                           const OgmPoint3d& origin, const OgmVector3d& uAxis,
                                           const OgmVector3d& vAxis)
    : m_step(step), m_anchor(anchor), m_current(anchor), m_plane(origin, uAxis, vAxis) {
  if (const auto hit = HitInPlane(m_plane, startRay)) {
    m_startHit = m_lastHit = *hit;
    m_valid = true;
  }
}

bool KQxPlanarMoveDragger::SnapDrag(const OgmLine3d&, const OgmLine3d& currentRay) {
  if (!m_valid) return false;
  const auto hit = HitInPlane(m_plane, currentRay);
  if (!hit || hit->isEqualTo(m_lastHit, ResabsTol())) return false;
  // The whole motion since the start is added to the anchor, so snapping does not swallow small
  // motions.
  const OgmPoint2d raw = m_anchor + (*hit - m_startHit);
  // The position is snapped, not the motion: with step 5, anchor (2, 0) and motion (4, 1), the raw
  // (6, 1) becomes (5, 0), and the anchor's own offset from the grid disappears.
  const OgmPoint2d snapped(SnapToGrid(raw.x, m_step), SnapToGrid(raw.y, m_step));
  if (snapped.isEqualTo(m_current, ResabsTol())) return false;
  m_current = m_snapped = snapped;
  m_lastHit = *hit;
  return true;
}

KQxFreeMoveDragger::KQxFreeMoveDragger(const OgmPoint2d& anchor, const OgmLine3d& startRay,
                                       const OgmPoint3d& planePoint)
    : m_anchor(anchor), m_current(anchor), m_planePoint(planePoint), m_plane(planePoint, startRay.direction()) {
  if (const auto hit = HitInPlane(m_plane, startRay)) {
    m_startHit = m_lastHit = *hit;
    m_valid = true;
  }
}

bool KQxFreeMoveDragger::FreeDrag(const OgmLine3d&, const OgmLine3d& currentRay) {
  if (!m_valid) return false;
  const auto hit = HitInPlane(m_plane, currentRay);
  if (!hit || hit->isEqualTo(m_lastHit, ResabsTol())) return false;
  const OgmPoint2d moved = m_anchor + (*hit - m_startHit);
  if (moved.isEqualTo(m_current, ResabsTol())) return false;
  // Taken from the plane point to the moved point, so it includes the anchor and is not just the
  // motion since the start.
  const OgmVector3d translation = m_plane.evalPoint(moved) - m_planePoint;
  m_translation[0] = translation.x;
  m_translation[1] = translation.y;
  m_translation[2] = translation.z;
  m_current = moved;
  m_lastHit = *hit;
  return true;
}

KQxRadiusDragger::KQxRadiusDragger(double step, double radius, const OgmLine3d& startRay, const OgmPoint3d& centre,
                                   const OgmVector3d& uAxis, const OgmVector3d& vAxis)
    : m_plane(centre, uAxis, vAxis), m_step(step), m_radius(radius) {
  // Converted into the plane's own coordinates, since the hits it is compared with are
  // two-dimensional as well.
  m_centre = centre.convert2d(m_plane);
  // The starting hit itself is not kept, because the radius is the distance from the centre and
  // not from where the drag began.
  m_valid = m_plane.intersectWith(startRay).has_value();
}

bool KQxRadiusDragger::SnapDrag(const OgmLine3d&, const OgmLine3d& currentRay) {
  if (!m_valid) return false;
  const auto hit = HitInPlane(m_plane, currentRay);
  if (!hit) return false;
  const double r = hit->distanceTo(m_centre);
  double x = r - m_radius;
  if (std::abs(x) < Resabs()) return false;
  for (const double value : m_snapValues) {
    // Snap values are compared with the pointer's distance itself and catch it from both sides,
    // the first in the list winning.
    if (std::abs(r - value) < m_step / 2) {
      m_radius = value;
      return true;
    }
  }
  // Whole steps are counted from the current radius, not from zero. With radius 12 and step 5, a
  // distance of 18 gives a change of 6, cut to 5, and a radius of 17; a distance of 15 changes
  // nothing.
  x -= std::fmod(x, m_step);
  if (std::abs(x) <= Resabs()) return false;
  m_radius += x;
  return true;
}
