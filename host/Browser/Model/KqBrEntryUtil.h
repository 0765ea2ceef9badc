#pragma once

#include "host/Browser/QLxFixedEntryType.h"

/// The fixed entry types that the model's own browser entries share.
class KqBrEntryUtil {
 public:
  /// Folders of what a part offers beside its history, such as its analyses, and the entries in them.
  static const QLxFixedEntryType& GetPartInterfaceFolderEntryType();
};
