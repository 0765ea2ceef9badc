/*
 * Applies `ZOB_DEFINE` once to each attribute class that the header declares, the base class
 * included.
 */
#include "host/Drawing/Constraints/KQxConstraintStateAttrs.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(KQxShowStateAttr);
ZOB_DEFINE(KQxGeoConstraintStateAttr);
ZOB_DEFINE(KQxGeoConstraint3StateAttr);
ZOB_DEFINE(KQxShowCoincidentDotAttr);
ZOB_DEFINE(KQxShowConstraintBoxAttr);
ZOB_DEFINE(KVxShowDOFAttr);
