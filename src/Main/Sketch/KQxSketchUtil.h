#pragma once

#include <string_view>

/// Questions about sketches, and changes to them, that several commands share.
class KQxSketchUtil {
 public:
  /// An empty name is valid.
  static bool IsValidBlockName(std::u16string_view name) { return name.find_first_of(u"<>/\\\":;?*|,=`") == name.npos; }
};
