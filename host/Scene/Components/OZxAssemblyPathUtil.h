#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Database/ZObInterface.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxScenePath.h"

inline constexpr HBxGUID HBxGuidForOZxAssemblyPathUtil = HBxGUID::FromName("OZxAssemblyPathUtil");

/// Converts among the scene, occurrence and browser paths of one place. What does not convert gives an empty path.
class OZxAssemblyPathUtil : public OZxInterfaceFor<HBxGuidForOZxAssemblyPathUtil> {
 public:
  /// From the node of the assembly that the occurrence starts in down to that of its component.
  virtual GJxScenePath ToScenePath(const WNxOccurrencePath& path) const = 0;
  /// Down to the node of the last entry that has one; for an instance, to that of its component.
  virtual GJxScenePath ToScenePath(const QLxAbsPath& path) const = 0;
  virtual WNxOccurrencePath ToOccurrencePath(const GJxScenePath& path) const = 0;
  virtual WNxOccurrencePath ToOccurrencePath(const QLxAbsPath& path) const = 0;
  virtual QLxAbsPath ToBrowserPath(const GJxScenePath& path) const = 0;
  virtual QLxAbsPath ToBrowserPath(const WNxOccurrencePath& path) const = 0;
};
