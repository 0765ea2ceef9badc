#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"
#include "host/Utility/HBxResult.h"

class WNxCompInterfaceDef;

inline constexpr HBxGUID HBxGuidForOZxManageCompInterface = HBxGUID::FromName("OZxManageCompInterface");

/// Changes the interfaces of a document's component, by their identifiers. A locked interface refuses every change.
// TODO(WNxInterfaceData): creating, editing, renaming and reordering interfaces, their match lists, values, limits and
// sequence numbers, once definitions carry those settings.
class OZxManageCompInterface : public OZxInterfaceFor<HBxGuidForOZxManageCompInterface> {
 public:
  /// Deletes the definition; the members of a composite one then stand by themselves.
  virtual HBxResult DeleteInterface(const WNxInterfaceId& id) = 0;
  /// With `recompute` the component is brought up to date afterwards.
  virtual HBxResult SetSuppressed(const WNxInterfaceId& id, bool suppressed, bool recompute) = 0;
  virtual HBxResult FindDefinition(ZObRef<WNxCompInterfaceDef>& definition, const WNxInterfaceId& id) const = 0;
  /// Moves the glyph of each interface that stands on a point to where that point now is; `moved` counts them.
  virtual HBxResult UpdateLocations(size_t& moved) = 0;
};
