#pragma once

/// What the loading of an older work-feature node parks for "KQxWorkGeometryVisibilityMigrator": whether the node was
/// shown, which is now its geometry's to know.
struct KQxWorkGeometryVisibilityMigrationContext {
  bool visible;
};
