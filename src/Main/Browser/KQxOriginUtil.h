#pragma once

#include <array>
#include <set>

#include "src/Main/Browser/KQxOriginGeometryData.h"

class QLxFixedEntry;
class WNxFragment;
class WNxGeometry3;
class WNxLine3;
class ZPxSelection;

/// The origin of a part or an assembly: three planes, three axes and a centre point, which start hidden.
class KQxOriginUtil {
 public:
  /// Make the geometry in the component of the folder's database, and its entries in the folder. The
  /// scene gives it its nodes, as it does all work geometry.
  static void AddOriginNodes(QLxFixedEntry& folder);
  static void AddOriginAxes(QLxFixedEntry& folder);

  /// X, Y and Z; null for one that the fragment lacks.
  static std::array<ZObRef<WNxLine3>, 3> GetOriginAxes(const ZObRef<WNxFragment>& fragment);

  // Showing and hiding: KQxOriginUtilVisibility.cpp.

  /// Both answer true for the selection of any work plane, axis or point, whether or not it is of an origin.
  static bool IsOriginSelection(const ZPxSelection* selection, bool* visible = nullptr);
  static bool ChangeOriginVisibility(const ZPxSelection* selection, bool visible);

  static KQxOriginGeometryData GetOriginGeomData(const ZObRef<GJxSceneNode>& node);
  /// Empty unless the path ends in the node of a component.
  static std::vector<KQxOriginGeometryData> GetOriginGeometries(const GJxScenePath& path);
  /// Shows the origin of the occurrence `path` in front of the model and fitted to it; a second call, with false and
  /// the same data, puts all back. What is `selected` keeps its size.
  static void MakeOriginGeometriesVisible(bool visible, const std::vector<KQxOriginGeometryData>& origin,
                                          const std::set<ZObRef<WNxGeometry3>>& selected, const GJxScenePath& path);
};
