/*
 * Solves for the direction of a line or the normal of a plane, turned round by a shared helper
 * when a flag, input or stored field, says so.
 */
#include "host/Kernel/Geometry/WNxVectorConstraints.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxLineVectorId);
ZOB_DEFINE(WNxLineToVectorAdapter);
ZOB_DEFINE(WNxPlaneVectorId);
ZOB_DEFINE(WNxPlaneToVectorAdapter);

namespace {

OgmVector3d Directed(const OgmVector3d& vector, bool reversed) { return reversed ? -vector : vector; }

}  // namespace

OgmVector3d WNxLineVectorId::Solve() const {
  // The input is optional, so it is tested before its value is read.
  return Directed(LineIn(0).direction(), GetReversed() && GetReversed()->GetValue());
}

OgmVector3d WNxLineToVectorAdapter::Solve() const {
  return Directed(LineIn(0).direction(), GetReversed() && GetReversed()->GetValue());
}

OgmVector3d WNxPlaneVectorId::Solve() const { return Directed(PlaneIn(0).normal(), m_flipped); }

OgmVector3d WNxPlaneToVectorAdapter::Solve() const { return Directed(PlaneIn(0).normal(), m_flipped); }
