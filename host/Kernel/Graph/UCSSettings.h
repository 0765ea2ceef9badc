#pragma once

#include <string>

#include "host/Database/ZObField.h"

/// What a new user coordinate system starts with.
struct UCSSettings {
  enum class EPlane : int32_t { kXY, kXZ, kYZ };

  /// Of its numbered name.
  std::u16string prefix = u"UCS";
  /// The plane that stands for the whole where a command wants one.
  EPlane defaultPlane = EPlane::kXY;
  bool visibilityTriad = true;
  bool visibilityPoint = true;
  bool visibilityXY = true;
  bool visibilityXZ = true;
  bool visibilityYZ = true;
  bool visibilityX = true;
  bool visibilityY = true;
  bool visibilityZ = true;

  ZOB_FIELDS(prefix, defaultPlane, visibilityTriad, visibilityPoint, visibilityXY, visibilityXZ, visibilityYZ,
             visibilityX, visibilityY, visibilityZ);
};
