#pragma once

#include "host/Database/ZObRef.h"
#include "host/Utility/HBxSequentialSet.h"

/// References in the order of their first insertion.
using ZObRefIndexedSet = HBxSequentialSet<ZObRefBase>;
