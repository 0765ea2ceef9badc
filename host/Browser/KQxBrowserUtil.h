#pragma once

#include "host/Browser/QLxFixedEntryType.h"

/// The icons that entries of several classes share.
class KQxBrowserUtil {
 public:
  static QLxIcon FolderIcon() { return QLxIcon::kFolder; }
  static QLxIcon OpenFolderIcon() { return QLxIcon::kOpenFolder; }
  static QLxIcon ErrorIcon() { return QLxIcon::kError; }
  static QLxIcon WarningIcon() { return QLxIcon::kWarning; }
  static QLxIcon RefdDocNeedsUpdateIcon() { return QLxIcon::kRefdDocNeedsUpdate; }
};
