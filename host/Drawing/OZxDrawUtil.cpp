#include "host/Drawing/OZxDrawUtil.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(XLxAnnotationInstance);
ZOB_DEFINE(XLxLocalBOM);
