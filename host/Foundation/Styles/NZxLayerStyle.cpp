#include "host/Foundation/Styles/NZxLayerStyle.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(NZxLayerStyle);
