#include "src/Main/KQxVirtualComponent.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(KQxVirtualComponent, .guid = "FC1A2F4B-483C-ADCC-AFDF-D1BE153F8181");
