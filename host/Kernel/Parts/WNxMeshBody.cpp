/*
 * Supplies the database class definition for a body of triangles.
 */
#include "host/Kernel/Parts/WNxMeshBody.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxMeshBody);
