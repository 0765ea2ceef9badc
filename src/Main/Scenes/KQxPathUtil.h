#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxScenePath.h"

class ZJxAssmNode;
class ZPxSceneDoc;

/// Converts among the ways of naming one place in an assembly. Each conversion answers whether it succeeded, and only
/// then is its output of use. Unless it says otherwise, it appends to the output.
// TODO(ZJxCachedGraphicsInstanceNode): RealPathToCachePath, PathToCachePath, PathToPathCache and
// FindCacheChildInstance convert to and from the light-weight scene.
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
