/*
 * Registers the browser collector features and their child attributes with the object database.
 */
#include "host/Kernel/Graph/WNxCollectorFeatures.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxBrowserCollectorChildAttribute);
ZOB_DEFINE(WNxDirectFeature);
ZOB_DEFINE(WNxDirectFeatureChildAttr);
ZOB_DEFINE(WNxPartitionFeature);
ZOB_DEFINE(WNxPartitionFeatureChildAttr);
