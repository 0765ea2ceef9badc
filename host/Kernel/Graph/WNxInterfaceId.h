#pragma once

#include "host/Database/ZObField.h"
#include "host/Utility/HBxGUID.h"

/// Names an interface by which a component is joined to others.
struct WNxInterfaceId {
  HBxGUID guid;

  bool IsEmpty() const { return guid.IsNull(); }

  friend auto operator<=>(const WNxInterfaceId&, const WNxInterfaceId&) = default;
  ZOB_FIELDS(guid);
};
