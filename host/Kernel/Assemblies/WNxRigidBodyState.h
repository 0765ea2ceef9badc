#pragma once

#include "host/Database/ZObField.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Geometry/OgmVector3d.h"

/// What the constraints of an assembly leave one instance free to do: how many rotations and translations, about and
/// along what. The default is an instance that nothing holds.
struct WNxRigidBodyState {
  /// 0 to 3. With one, `rotationAxisA` is its axis; with two, `rotationAxisA` and `rotationAxisB`.
  uint8_t rotationCount = 3;
  /// 0 to 3. With one, `translation` is its direction; with two, the normal of the plane they span.
  uint8_t translationCount = 3;
  OgmVector3d rotationAxisA;
  OgmVector3d rotationAxisB;
  /// What the rotations turn about, in the space of the assembly.
  OgmPoint3d rotationCenter;
  OgmVector3d translation;
  /// The order number of the instance that the motion is relative to; 0 for none.
  uint32_t relativeId = 0;

  bool operator==(const WNxRigidBodyState&) const = default;
  ZOB_FIELDS(rotationCount, translationCount, rotationAxisA, rotationAxisB, rotationCenter, translation, relativeId);
};
