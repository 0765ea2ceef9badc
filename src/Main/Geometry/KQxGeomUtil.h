#pragma once

#include "host/Database/ZObRef.h"

class WNxPlane;

class KQxGeomUtil {
 public:
  /// Whether the plane is defined by an offset or an angle that can be dragged.
  static bool IsWorkPlaneCanEditedInDMUI(const ZObRef<WNxPlane>& plane);
};
