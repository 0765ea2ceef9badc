#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxScenePath.h"

class GJxGroupNode;
class ZJxAssmNode;
class ZPxSceneDoc;

/// Converts among the ways of naming one place in an assembly. Each conversion answers whether it succeeded, and only
/// then is its output of use. Unless it says otherwise, it appends to the output.
class KQxPathUtil {
 public:
  /// Whether a scene path starts with the node of its assembly, or with a child of that.
  enum class Start : bool { kBelowAssembly, kAtAssembly };
  /// Whether a scene path ends at the node of its last instance, or at that of the instance's component.
  enum class End : bool { kAtInstance, kAtComponent };

  /// Whether the path runs through the light-weight scene.
  static bool IsCachePath(const GJxScenePath& path);
  /// To the nodes of the real scene that those of the light-weight one stand for. The root of the assembly is there
  /// only if the cache path starts with it.
  static bool CachePathToRealPath(const GJxScenePath& cachePath, GJxScenePath& realPath);
  /// To the light-weight scene of the document that the real path lies in, which must show it. The cache path starts
  /// with the real root when the real path does. Real nodes that have no cached counterpart of their own, such as the
  /// component node of an instance, are passed over; a work feature ends the path. `single` allows a path of one node.
  static bool RealPathToCachePath(const GJxScenePath& realPath, GJxScenePath& cachePath, bool single = false);
  /// To the cached instances of a passive path below a scene root, starting with the cached scene root, and with
  /// `withSceneRoot` with the scene root itself.
  static bool PathToCachePath(const WNxPassiveOccPath& occurrence, const ZObRef<GJxGroupNode>& sceneRoot,
                              GJxScenePath& cachePath, bool withSceneRoot);
  /// The same below a cached component node, which `withStart` puts first. True with nothing appended when `start` is
  /// no cached component node.
  static bool PathToPathCache(const WNxPassiveOccPath& occurrence, const ZObRef<GJxGroupNode>& start,
                              GJxScenePath& cachePath, bool withStart);
  /// Looks depth first below `group` for the cached instance node of an instance, and appends the way to it, the
  /// instance node and what it places.
  static bool FindCacheChildInstance(uint32_t instanceId, const ZObRef<GJxGroupNode>& group, GJxScenePath& path);

  static bool PathToPath(const WNxOccurrencePath& occurrence, GJxScenePath& path, Start start);
  /// True when the output is not empty afterwards.
  static bool PathToPath(const GJxScenePath& path, WNxOccurrencePath& occurrence);
  static bool PathToPath(const GJxScenePath& path, WNxPassiveOccPath& occurrence);
  /// Replaces the output.
  static bool PathToPath(const WNxPassiveOccPath& occurrence, const ZObRef<ZJxAssmNode>& assembly, GJxScenePath& path,
                         Start start, End end);
  /// To the scene of a node of the occurrence's component, or to that component when the node has none. Replaces the
  /// output.
  static bool PathToPath(const WNxPassiveOccPath& occurrence, uint32_t nodeId, const ZObRef<ZJxAssmNode>& assembly,
                         GJxScenePath& path, Start start);
  /// Replaces the output.
  static bool PathToPath(const ZPxSceneDoc& doc, const GJxScenePath& path, QLxAbsPath& browserPath);

  /// Appends the root of the document's scene, and its surrogate while it is a part that is rolled back.
  static void AppendRoot(const ZPxSceneDoc& doc, GJxScenePath& path);
};
