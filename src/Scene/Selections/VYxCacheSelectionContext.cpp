/*
 * Turns a pick in the scene into a ray, an eye point and a tolerance in the coordinates of the
 * picked item. The constructor fixes the ray and the eye, and the tolerance at a point is later
 * scaled by distances measured from that eye.
 */
#include "src/Scene/Selections/VYxCacheSelectionContext.h"

#include "host/Scene/GJxSelectionContextBase.h"

namespace {

constexpr double kNoLength = 1e-6;
/// For a view whose depth limits coincide.
constexpr double kFallbackDepth = 0.111;

}  // namespace

VYxCacheSelectionContext::VYxCacheSelectionContext(const GJxSelectionContextBase& pick, const OgmMatrix3d& itemToWorld)
    : m_tolerance(pick.GetSelectionTol()) {
  const HWxWorldCamera& camera = pick.Graphics().GetCamera();
  const auto [front, back] = camera.GetDepthLimits();
  const double depth = std::abs(front - back) < kNoLength ? kFallbackDepth : std::abs(front - back);

  const OgmMatrix3d toItem = itemToWorld.inverse();
  const OgmPoint3d point = toItem * pick.GetPickPoint();
  const OgmVector3d reach = toItem * pick.GetViewDirection() * (2 * depth);
  m_perspective = camera.IsPerspective();
  // Set before the eye, which in a parallel view is the start of this ray.
  m_boundedRay.set(m_perspective ? point : point - reach, point + reach);
  m_eyePoint = m_perspective ? toItem * camera.GetPosition() : m_boundedRay.startPoint();
}

double VYxCacheSelectionContext::GetSelectionTol() const {
  return m_intersectPoints.empty() ? m_tolerance : GetSelectionTol(m_intersectPoints.front());
}

double VYxCacheSelectionContext::GetSelectionTol(const OgmPoint3d& point) const {
  const double pickDistance = m_boundedRay.startPoint().distanceTo(m_eyePoint);
  if (!m_perspective || pickDistance <= kNoLength) return m_tolerance;
  // With a tolerance of 2 and a pick point 10 from the eye, a point 25 away gets 5.
  return m_tolerance * point.distanceTo(m_eyePoint) / pickDistance;
}
