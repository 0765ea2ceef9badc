/*
 * Describes a view by position, target, up vector, field and depth limits, and converts between
 * view space and a picture that runs from -1 to 1, with depth from 0 to 1. Project and Unproject
 * must stay inverses of each other, so both take their distances from UsableDistances and their
 * size from WindowScaleAt. GetRay builds on Unproject and ViewToWorld.
 */
#include "host/Graphics/HWxWorldCamera.h"

#include <algorithm>

namespace {

constexpr double kSmallestLength = 1e-6;
/// In perspective nothing is seen closer to the eye than this share of the back limit.
constexpr double kNearestShare = 1e-4;
constexpr double kFitMargin = 1.1;
/// How far a fitted camera stands from the centre, in diagonals of the box.
constexpr double kFitDistance = 3;

}  // namespace

HWxWorldCamera::HWxWorldCamera(double width, double height) { SetNominalFieldOfView(width, height); }

void HWxWorldCamera::SetPositionTargetUpVector(const OgmPoint3d& position, const OgmPoint3d& target,
                                               const OgmVector3d& up) {
  m_position = position;
  m_target = target;
  m_up = up;
}

OgmVector3d HWxWorldCamera::GetViewDirection() const {
  return GetTargetDistance() > kSmallestLength ? (m_target - m_position).normal() : -OgmVector3d::kZAxis;
}

void HWxWorldCamera::SetAspectRatio(double aspect) {
  // Written this way round, the test turns away NaN as well.
  if (!(aspect > 0)) return;
  // The nominal field stays visible whole: 100 by 100 becomes 200 by 100 at aspect 2, and 100 by
  // 200 at 0.5.
  const double height = std::max(m_nominalField.height, m_nominalField.width / aspect);
  m_field = {height * aspect, height};
}

void HWxWorldCamera::Fit(const BBox& box) {
  if (box.IsEmpty()) return;
  const double diagonal = box.Diagonal().length();
  const double size = (diagonal > kSmallestLength ? diagonal : 1) * kFitMargin;
  const double aspect = GetAspectRatio();
  // The direction depends on the old position and target, so it must be read before either is
  // replaced.
  m_position = box.Center() - GetViewDirection() * (kFitDistance * size);
  m_target = box.Center();
  SetNominalFieldOfView(size, size);
  SetAspectRatio(aspect);
  SetDepthLimits(-(kFitDistance - 1) * size, -(kFitDistance + 1) * size);
}

OgmMatrix3d HWxWorldCamera::ViewToWorld() const {
  const OgmVector3d z = -GetViewDirection();
  const OgmVector3d right = m_up.crossProduct(z);
  // An up vector along the line of sight gives no right side; any perpendicular then serves.
  const OgmVector3d x = (right.length() > kSmallestLength ? right : z.perpVector()).normal();
  return OgmMatrix3d::coordSystem(m_position, x, z.crossProduct(x), z);
}

HWxWorldCamera::DepthLimits HWxWorldCamera::UsableDistances() const {
  double front = -m_depthLimits.front;
  // Perspective divides by distances, so the front must stay above zero.
  if (IsPerspective()) front = std::max({front, -m_depthLimits.back * kNearestShare, kSmallestLength});
  return {front, std::max(-m_depthLimits.back, front + kSmallestLength)};
}

double HWxWorldCamera::WindowScaleAt(double distance) const {
  return IsPerspective() ? distance / std::max(GetTargetDistance(), kSmallestLength) : 1;
}

// With limits 1 and 100, a perspective distance of 2 gives 1 / 99 * 50 = 0.505.
OgmPoint3d HWxWorldCamera::Project(const OgmPoint3d& viewPoint) const {
  const auto [front, back] = UsableDistances();
  const double distance = -viewPoint.z;
  const double halfScale = WindowScaleAt(distance) / 2;
  // In perspective it is the reciprocal of the distance that varies evenly across the picture.
  const double depth = (distance - front) / (back - front) * (IsPerspective() ? back / distance : 1);
  return {viewPoint.x / (std::max(m_field.width, kSmallestLength) * halfScale),
          viewPoint.y / (std::max(m_field.height, kSmallestLength) * halfScale), depth};
}

OgmPoint3d HWxWorldCamera::Unproject(const OgmPoint3d& projected) const {
  const auto [front, back] = UsableDistances();
  const double behindFront = projected.z * (back - front);
  // Solves the depth formula of Project for the distance.
  const double distance = IsPerspective() ? front * back / (back - behindFront) : front + behindFront;
  const double halfScale = WindowScaleAt(distance) / 2;
  return {projected.x * m_field.width * halfScale, projected.y * m_field.height * halfScale, -distance};
}

HWxWorldCamera::Ray HWxWorldCamera::GetRay(double x, double y) const {
  const OgmMatrix3d toWorld = ViewToWorld();
  const OgmPoint3d front = toWorld * Unproject({x, y, 0});
  // Rays start on the front limit; in perspective they spread, otherwise all run parallel.
  return {front, IsPerspective() ? (toWorld * Unproject({x, y, 1}) - front).normal() : GetViewDirection()};
}
