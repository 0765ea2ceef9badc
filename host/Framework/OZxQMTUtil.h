#pragma once

#include <string>
#include <vector>

#include "host/Database/ZObInterface.h"

class ZPxChangeRequest;

inline constexpr HBxGUID HBxGuidForOZxQMTUtil = HBxGUID::FromName("OZxQMTUtil");

/// Usage analytics, which an interactive host may supply.
class OZxQMTUtil : public OZxInterfaceFor<HBxGuidForOZxQMTUtil> {
 public:
  using CustomData = std::vector<std::pair<std::u16string, std::u16string>>;

  virtual bool IsEnabled() const = 0;
  /// What a request did as a step of another one; both are given by the names of their classes.
  virtual void SendCustomData(std::string_view request, std::string_view outerRequest, const CustomData& data) = 0;
};

/// The outermost request that is running, or null.
const ZPxChangeRequest* ZPxExecutingRequest();
