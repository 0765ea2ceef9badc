#pragma once

#include "host/Foundation/Selection/ZPxSelectionSet.h"

/// For commands that act on what a folder holds rather than on the folder itself.
class KQxFolderCmdUtil {
 public:
  /// Puts each selection of `in` into `out` in order, a user or building-design folder replaced by what it holds,
  /// with the folders inside it opened in turn.
  static void ConvertFolderSelectionsToChildSelections(const ZPxSelectionSet::Selections& in,
                                                       ZPxSelectionSet::Selections& out);
  /// The same for a set; without either set nothing happens.
  static void ConvertFolderSelectionsToChildSelections(const SmartPtr<ZPxSelectionSet>& in,
                                                       const SmartPtr<ZPxSelectionSet>& out);
};
