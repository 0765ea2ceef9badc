/*
 * Expands `ZOB_DEFINE` once for each of the two test classes.
 */
#include "tests/Support/Gadget.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(Paint);
ZOB_DEFINE(Gadget);
