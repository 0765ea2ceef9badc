#pragma once

#include <vector>

#include "host/Database/ZObInterface.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Modeler/OQxThreadData.h"

inline constexpr HBxGUID HBxGuidForOZxThreadFactory = HBxGUID::FromName("OZxThreadFactory");

/// The threads that faces of solids carry.
class OZxThreadFactory : public OZxInterfaceFor<HBxGuidForOZxThreadFactory> {
 public:
  virtual bool IsThreaded(const OQxFACE& face) const = 0;
  /// In the order the face holds them; empty ones included.
  virtual std::vector<OQxThreadData> GetThreads(const OQxFACE& face) const = 0;
};
