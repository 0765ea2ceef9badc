#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxImportFileObjectCollector);
