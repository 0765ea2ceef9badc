#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxScenePath.h"

class NZxPathedObject;

namespace KqSmPathUtil {

/// The identifiers of the instances that the path passes through.
WNxPassiveOccPath PathToPath(const GJxScenePath& path);
/// From the root of the top document's scene down to the node of the component that holds a stored target. Empty when
/// an occurrence on the way is gone.
GJxScenePath ComponentPathOf(const NZxPathedObject& target);

}  // namespace KqSmPathUtil
