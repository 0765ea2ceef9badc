/*
 * Registers the node that shows a welding symbol as a transient class.
 */
#include "host/Scene/Annotations/KQxWeldSymbolNode.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(KQxWeldSymbolNode);
