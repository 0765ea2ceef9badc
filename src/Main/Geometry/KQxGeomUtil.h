#pragma once

#include "host/Database/ZObRef.h"

class WNxPlane;

/// Between selections and the geometry of a document. The sources are named by subject.
class KQxGeomUtil {
 public:
  // Editing work planes: KQxGeomUtilWorkPlanes.cpp.

  /// Whether a plane of a part lies at an offset from a healthy plane, or at an angle to one about a healthy line.
  static bool AreReferencesHealthyForPartWorkPlane(const ZObRef<WNxPlane>& plane);
  /// Whether a work plane has an offset or an angle that a handle in the view can drag.
  static bool IsWorkPlaneCanEditedInDMUI(const ZObRef<WNxPlane>& plane);
};
