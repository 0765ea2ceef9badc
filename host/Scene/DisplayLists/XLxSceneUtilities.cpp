/*
 * Creates grip points in the segment of a display list and adds them to it.
 */
#include "host/Scene/DisplayLists/XLxSceneUtilities.h"

#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

namespace XLxSceneUtilities {

ZObRef<GJxDisplayListPoint> GenItemHotPoint(const ZObRef<GJxDisplayList>& list, const OgmPoint3d& point,
                                            int32_t itemId) {
  if (!list) return nullptr;
  const auto grip = ZObNew<GJxDisplayListPoint>(list->Segment(), point, GJxMarkerStyle::kFilledSquare);
  // The attribute sits on the grip alone, so the list's other items keep their visibility.
  grip->Attributes().PushNew<GJxVisibilityPrimAttr>(false);
  list->Add(grip, itemId);
  return grip;
}

}  // namespace XLxSceneUtilities
