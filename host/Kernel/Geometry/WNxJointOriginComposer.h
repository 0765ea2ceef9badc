#pragma once

#include <optional>

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmPlane.h"

class OQxLOOP;
class WNxPlanarSketch;

/// How a joint origin gets what the user did not pick. Previews and the model must agree on these.
// TODO(WNxJointOrigin): this becomes the constraint that computes one.
class WNxJointOriginComposer {
 public:
  /// The component's x axis, or its y axis when `zAxis` runs along that, made perpendicular to `zAxis`.
  static OgmVector3d GetDefaultXAxisFromCompCoord(const OgmVector3d& zAxis, const OgmTol& tol);
  /// The same with the axes of a sketch.
  static OgmVector3d GetDefaultXAxisFromSketchCoord(const ZObRef<WNxPlanarSketch>& sketch, const OgmVector3d& zAxis,
                                                    const OgmTol& tol);
  /// The same with the axes of any frame.
  static OgmVector3d GetDefaultXAxis(const OgmMatrix3d& frame, const OgmVector3d& zAxis, const OgmTol& tol);

  /// The plane halfway between two faces, facing as the first does, with its origin at the foot of `pickPoint`. Planes
  /// that meet have two such; the centres of the faces say which is meant. Nothing for faces in one plane.
  static std::optional<OgmPlane> CalculateMidplaneBetweenTwoPlanarFaces(const OgmPlane& first, const OgmPlane& second,
                                                                        const OgmPoint3d& pickPoint,
                                                                        const OgmPoint3d& firstCenter,
                                                                        const OgmPoint3d& secondCenter);
};

namespace SlotMidPointUtil {

/// The middle of the centre line of a slot: two straight or concentric sides, joined by two half circles. Nothing for
/// any other loop.
std::optional<OgmPoint3d> GetSlotMidPoint(const OQxLOOP& loop);

}  // namespace SlotMidPointUtil
