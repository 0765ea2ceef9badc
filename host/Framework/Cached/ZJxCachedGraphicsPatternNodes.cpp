/*
 * Registers the two node classes for component patterns as transient.
 */
#include "host/Framework/Cached/ZJxCachedGraphicsPatternNodes.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(ZJxCachedGraphicsPatternNode);
ZOB_DEFINE_TRANSIENT(ZJxCachedGraphicsPatternElementNode);
