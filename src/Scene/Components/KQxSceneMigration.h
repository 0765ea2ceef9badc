#pragma once

class ZObRefBase;
class ZObRestoreContext;
class ZObSegment;

/// Has a representation folder entry that is being loaded checked for a parent afterwards. Only older parts left such
/// entries behind, so in other documents this does nothing.
void QueueLeakedRepresentationFolderEntry(const ZObRefBase& entry, const ZObSegment& segment,
                                          ZObRestoreContext& restore);
