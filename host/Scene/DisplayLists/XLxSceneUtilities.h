#pragma once

#include "host/Scene/DisplayLists/GJxDisplayList.h"

class GJxDisplayListPoint;

/// Display items that drawings, annotations and sketch texts share.
namespace XLxSceneUtilities {

/// A grip at `point`: a filled square of constant screen size that the user can take hold of, drawn only while what it
/// belongs to is highlighted. It is added to the list with the identifier `itemId`. Null without a list.
ZObRef<GJxDisplayListPoint> GenItemHotPoint(const ZObRef<GJxDisplayList>& list, const OgmPoint3d& point,
                                            int32_t itemId);

}  // namespace XLxSceneUtilities
