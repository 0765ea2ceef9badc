#pragma once

#include "host/Scene/DisplayLists/GJxDisplayList.h"

/// Appends a solid arrowhead to `list`: a cone whose apex is `tip`, pointing along `direction`, `length` long and
/// `width` across its base.
ZObRef<GJxDisplayListItem> GJxGenArrowhead(GJxDisplayList& list, const OgmPoint3d& tip, const OgmVector3d& direction,
                                           double length, double width);
