#include "host/Utility/HBxLibrary.h"

#include <dlfcn.h>

#include "host/Utility/HBxFile.h"

bool HBxLibrary::LoadRunnable(std::u16string_view fileName) {
  const std::filesystem::path name = HBxFile::PathOf(fileName);
  Dl_info self{};
  if (name.empty() || name.has_parent_path() || !dladdr(reinterpret_cast<void*>(&LoadRunnable), &self)) return false;
  return dlopen(std::filesystem::absolute(self.dli_fname).replace_filename(name).c_str(), RTLD_NOW) != nullptr;
}
