#pragma once

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmPoint3d.h"

class GJxGraphicsContext;
class WNxPlanarSketch;

/// Draws the grid and the axes of a planar sketch.
class KVxSketchPlaneUtil {
 public:
  /// The axes of the model that a sketch's x and y lie along; they give its axes their colours.
  enum class Alignment : uint32_t { kXY = 0, kZX = 1, kYZ = 2, kNone = 3 };

  /// Draws in the draw target's current coordinates, around the middle of the view and as far as the sketch's origin.
  /// The sketch only tells the document whose grid it is; without one, that is the active document.
  static void DrawSketchPlane(GJxGraphicsContext& graphics, bool highlighted, ZObRef<WNxPlanarSketch> sketch,
                              Alignment alignment);
  /// Half the size of a region around a point of the world that more than fills the view.
  static double ComputeSize(const GJxGraphicsContext& graphics, const OgmPoint3d& point);
};
