#pragma once

class ZObRefBase;
class ZObRestoreContext;
class ZObSegment;

// The migrators that give the nodes of older scenes the node ids of what they show are registered by name in the
// source: "KQxCacheNodeIdMigrator" for work geometry and underlays, "GJxSceneNodeIdMigrator" for sketches and blocks.

/// Has a representation folder entry that is being loaded checked for a parent afterwards. Only older parts left such
/// entries behind, so in other documents this does nothing.
void QueueLeakedRepresentationFolderEntry(const ZObRefBase& entry, const ZObSegment& segment,
                                          ZObRestoreContext& restore);
