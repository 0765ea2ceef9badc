#pragma once

#include <string_view>

namespace HBxLibrary {

/// Loads a shared library from the folder of the host's own, for the rest of the process. A name that leads to another
/// folder is refused.
bool LoadRunnable(std::u16string_view fileName);

}  // namespace HBxLibrary
