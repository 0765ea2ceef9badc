#include "host/Kernel/Parts/WNxBaseSolidCollector.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxBaseSolidCollector);
