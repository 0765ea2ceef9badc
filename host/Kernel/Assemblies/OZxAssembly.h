#pragma once

#include "host/Database/ZObInterface.h"

inline constexpr HBxGUID HBxGuidForOZxAssembly = HBxGUID::FromName("OZxAssembly");

/// The service of an assembly that has configurations.
class OZxAssembly : public OZxInterfaceFor<HBxGuidForOZxAssembly> {
 public:
  /// Null in the seed configuration.
  virtual HBxGUID GetCurrentConfigurationId() const = 0;
};
