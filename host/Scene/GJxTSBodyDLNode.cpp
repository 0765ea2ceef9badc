/*
 * Defines the T-spline body node as a transient class.
 */
#include "host/Scene/GJxTSBodyDLNode.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(GJxTSBodyDLNode);
