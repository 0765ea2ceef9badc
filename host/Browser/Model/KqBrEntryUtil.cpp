/*
 * Builds the shared folder type on first use and returns that same object from then on.
 */
#include "host/Browser/Model/KqBrEntryUtil.h"

const QLxFixedEntryType& KqBrEntryUtil::GetPartInterfaceFolderEntryType() {
  static const QLxFixedEntryType type(u"PartInterfaceFolder", {});
  return type;
}
