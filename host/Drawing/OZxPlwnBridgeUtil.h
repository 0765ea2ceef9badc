#pragma once

#include "host/Database/ZObInterface.h"

inline constexpr HBxGUID HBxGuidForOZxPlwnBridgeUtil = HBxGUID::FromName("OZxPlwnBridgeUtil");

/// What the library that translates 2-D drawings registers when it is loaded. Its clients know the kind it really is.
class OZxPlwnBridgeUtil : public OZxInterfaceFor<HBxGuidForOZxPlwnBridgeUtil> {};
