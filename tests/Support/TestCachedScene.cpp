#include "tests/Support/TestCachedScene.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(TestCachedInstance);
ZOB_DEFINE_TRANSIENT(TestCachedComponent);
