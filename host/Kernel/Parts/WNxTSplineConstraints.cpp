#include "host/Kernel/Parts/WNxTSplineConstraints.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxTSplineMiniDistanceConstraint);
ZOB_DEFINE(WNxTSplineMiniDistanceFolder);
