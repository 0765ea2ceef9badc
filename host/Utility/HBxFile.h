#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/Utility/HBxResult.h"

/// Whole files, and the paths that name them.
namespace HBxFile {

/// Accepts both separators.
std::filesystem::path PathOf(std::u16string_view text);

HBxResult Read(const std::filesystem::path& path, std::string& bytes);
/// Writes under a temporary name, syncs and renames: whatever happens, `path` is either the old file or the new one.
HBxResult Write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace HBxFile

/// A new, empty folder that is removed, with all it holds, at the end of the scope.
class HBxTemporaryFolder {
 public:
  HBxTemporaryFolder();
  HBxTemporaryFolder(const HBxTemporaryFolder&) = delete;
  ~HBxTemporaryFolder();

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};
