#pragma once

#include "host/Database/ZObRef.h"

class KQxDVBodiesColorModifier;
class KQxDVBodiesVisibilityModifier;
class KQxDVNodeColorModifier;
class KQxDVNodeVisibilityModifier;
class ZPxDesignView;
class ZPxDesignViewModifier;

/// Older files show and colour a mesh feature or a mesh folder through a node override; these become overrides of
/// the mesh bodies that the node makes.
class KQxMeshDesignViewMigrator {
 public:
  /// Whether the modifier is a node override whose node may be one of the mesh features of its part.
  static bool IfNeedMigrateDVNodeModifierForMesh(const ZObRef<ZPxDesignViewModifier>& modifier);
  /// Puts bodies overrides in the place of the view's node overrides of mesh features and folders.
  static void MigrateDVNodeModifierForMesh(const ZObRef<ZPxDesignView>& view);
  /// The bodies colour of a node colour on a mesh feature, made beside it; null for any other node.
  static void MigrateDVNodeColorModifier(const ZObRef<ZPxDesignView>& view,
                                         const ZObRef<KQxDVNodeColorModifier>& modifier,
                                         ZObRef<KQxDVBodiesColorModifier>& bodies);

 private:
  static void MigrateDVNodeVisibilityModifier(const ZObRef<ZPxDesignView>& view,
                                              const ZObRef<KQxDVNodeVisibilityModifier>& modifier,
                                              ZObRef<KQxDVBodiesVisibilityModifier>& bodies);
};
