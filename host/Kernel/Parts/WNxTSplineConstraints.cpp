#include "host/Kernel/Parts/WNxTSplineConstraints.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxTSplineMiniDistanceConstraint);
ZOB_DEFINE(WNxTSplineMiniDistanceFolder);
ZOB_DEFINE(WNxTSplineMatchSegment);
ZOB_DEFINE(WNxTSplineMatchSegmentCoedge);
ZOB_DEFINE(WNxTSplineMatchSegmentCurve);
ZOB_DEFINE(WNxTSplineMatchEdgeConstraint);
ZOB_DEFINE(WNxTSplineMatchEdgeFolder);
