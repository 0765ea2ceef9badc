/*
 * Defines both solving attributes as transient classes of the object database.
 */
#include "host/Kernel/Assemblies/WNxSolvingAttributes.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(WNxConstraintSolvingAttrib);
ZOB_DEFINE_TRANSIENT(WNxAssemblyDrivingConstraintAttribute);
