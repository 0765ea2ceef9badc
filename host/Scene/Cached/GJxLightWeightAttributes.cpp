/*
 * Registers the attributes of light-weight scenes as transient classes.
 */
#include "host/Scene/Cached/GJxLightWeightAttributes.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(GJxLightWeightSceneAttr);
ZOB_DEFINE_TRANSIENT(GJxLightWeightVisibilityAttr);
