#pragma once

#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxScenePath.h"

class NZxPathedObject;

/// Between scene paths and the passive and stored paths of the same occurrences.
namespace KqSmPathUtil {

/// The identifiers of the instances that the path passes through.
WNxPassiveOccPath PathToPath(const GJxScenePath& path);
/// From the root of the top document's scene down to the node of the component that a stored path ends in. Empty when
/// an occurrence on the way is gone.
GJxScenePath PathToPath(const NZxPath& path);
/// The same for the path of an object; without one, the root of the scene of the object's document.
GJxScenePath ComponentPathOf(const NZxPathedObject& target);

}  // namespace KqSmPathUtil
