#pragma once

#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"

/// What `KQxUtil::CopySketch` is to copy, and how.
struct KQxSketchCopy {
  ZObRef<WNxSketch3d> source;
  ZObRef<WNxSketch3d> target;
  /// Points and curves of the source. A curve brings its points along.
  WNxNodes nodes;
  OgmMatrix3d transform;
  /// Given when the transform is a mirror. Then what lies in the plane is shared and not copied, unless it belongs to a
  /// chain of curves that leaves the plane, and only the constraints that a mirror image needs are copied.
  std::optional<OgmPlane> mirrorPlane;
  /// Geometry that is not copied, because something else stands for it in the target.
  std::map<ZObRef<WNxNode>, ZObRef<WNxNode>> references;
};
