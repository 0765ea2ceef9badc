/*
 * Supplies the attribute's ZOB_DEFINE entry; its behaviour is inline in the header.
 */
#include "host/Kernel/Parts/WNxPrimaryGUIDAttribute.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxPrimaryGUIDAttribute);
