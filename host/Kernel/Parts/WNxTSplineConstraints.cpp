/*
 * Defines the T-spline constraint classes and reads older minimum-distance constraints.
 */
#include "host/Kernel/Parts/WNxTSplineConstraints.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObStream.h"

ZOB_DEFINE(WNxTSplineMiniDistanceConstraint, .revision = 1);
ZOB_DEFINE(WNxTSplineMiniDistanceFolder);
ZOB_DEFINE(WNxTSplineMatchSegment);
ZOB_DEFINE(WNxTSplineMatchSegmentCoedge);
ZOB_DEFINE(WNxTSplineMatchSegmentCurve);
ZOB_DEFINE(WNxTSplineMatchEdgeConstraint);
ZOB_DEFINE(WNxTSplineMatchEdgeFolder);

// The reads must keep this order, as it is the order of the stored data. The face is not read and
// keeps its default.
void WNxTSplineMiniDistanceConstraint::LoadMigrate(ZObStream& stream, uint32_t) {
  stream.Read(m_owner);
  stream.Read(m_plane);
  stream.Read(m_entityType);
  stream.Read(m_entity);
  stream.Read(m_distance);
}
