#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Geometry/WNxGeometry.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"

class WNxGeometry3;

inline constexpr HBxGUID HBxGuidForOZxQueryCompInterface = HBxGUID::FromName("OZxQueryCompInterface");

/// What a document says of the interfaces of its component, by their identifiers.
class OZxQueryCompInterface : public OZxInterfaceFor<HBxGuidForOZxQueryCompInterface> {
 public:
  /// The identifier of the interface that `object` is; false for anything else.
  virtual bool GetInterfaceId(const ZObRefBase& object, WNxInterfaceId& id) const = 0;
  /// The object of the interface; null when there is none of that identifier.
  virtual ZObRefBase GetInterfaceObject(const WNxInterfaceId& id) const = 0;
  /// What the user calls the interface; empty when there is none of that identifier.
  virtual std::u16string GetInterfaceName(const WNxInterfaceId& id) const = 0;
  /// Of the geometry that the interface stands on; `kUnclassified` without one.
  virtual WNxGeometry::GeomEnum GetGeometryEnum(const WNxInterfaceId& id) const = 0;
  virtual bool IsFlipped(const WNxInterfaceId& id) const = 0;
  virtual bool IsSuppressed(const WNxInterfaceId& id) const = 0;
  /// Whether the interface may be neither deleted, renamed nor edited.
  virtual bool IsVetoed(const WNxInterfaceId& id) const = 0;
  virtual ZObRef<WNxGeometry3> GetGeometry(const WNxInterfaceId& id) const = 0;
  virtual size_t GetInterfaceCount() const = 0;
  /// Where the glyph of the interface stands, in the coordinates of the component; false without such an interface.
  virtual bool GetPosition(const WNxInterfaceId& id, OgmPoint3d& position) const = 0;
};
