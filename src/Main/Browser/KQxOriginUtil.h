#pragma once

#include <array>

#include "host/Database/ZObRef.h"

class QLxFixedEntry;
class WNxFragment;
class WNxLine3;

/// The origin of a part or an assembly: three planes, three axes and a centre point, which start hidden.
class KQxOriginUtil {
 public:
  /// Make the geometry in the component of the folder's database, and its entries in the folder.
  static void AddOriginNodes(QLxFixedEntry& folder);
  static void AddOriginAxes(QLxFixedEntry& folder);

  /// X, Y and Z; null for one that the fragment lacks.
  static std::array<ZObRef<WNxLine3>, 3> GetOriginAxes(const ZObRef<WNxFragment>& fragment);

  // TODO(KQxWorkplaneNode): give the origin hidden scene nodes; GetOriginGeomData, GetOriginGeometries and
  // MakeOriginGeometriesVisible, which show those nodes for a while and restore them.
  // TODO(KQxWorkplaneSelection): IsOriginSelection and ChangeOriginVisibility.
};
