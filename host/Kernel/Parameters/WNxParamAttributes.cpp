#include "host/Kernel/Parameters/WNxParamAttributes.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxStringAttribute);
ZOB_DEFINE(WNxRealCommentAttribute);
ZOB_DEFINE(APICreatedParamAttr);
ZOB_DEFINE(WNxUserActionRestrictionsAttr);
ZOB_DEFINE(WNxCustomFolderParamAttr);
ZOB_DEFINE(WNxFormatExportParamAttribute);
