/*
 * Supplies the out-of-class half of XLxEmblem's ZOB_CLASS declaration; its methods are inline.
 */
#include "host/Drawing/XLxEmblem.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(XLxEmblem);
