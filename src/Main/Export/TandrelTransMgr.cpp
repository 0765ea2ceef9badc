#include "src/Main/Export/TandrelTransMgr.h"

#include <charconv>

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxUtil.h"

namespace {

constexpr std::u16string_view kManifestExtension = u".TDL";
constexpr size_t kFolderLengthLimit = 246;
constexpr int kMatrixDigits = 6;

const std::filesystem::path& ExportFolder() {
  static const std::filesystem::path folder = [] {
    const std::u16string chosen = HBxUtil::GetEnvVar(u"TANDREL_SAT_PATH").value_or(u"");
    std::error_code error;
    return chosen.empty() || chosen.size() >= kFolderLengthLimit ? std::filesystem::temp_directory_path(error)
                                                                 : HBxFile::PathOf(chosen);
  }();
  return folder;
}

}  // namespace

TandrelTransMgr::TandrelTransMgr(std::u16string_view path) {
  const std::filesystem::path file = HBxFile::PathOf(path);
  if (path.ends_with(kManifestExtension)) {
    if (LoadManifest(file)) m_manifestPath = file;
    return;
  }
  std::u16string name = file.filename().u16string();
  name = name.substr(0, name.rfind(u'.'));
  if (name.empty() || name == u"." || name == u"..") return;
  m_manifestPath = ExportFolder() / name / (name + std::u16string(kManifestExtension));
}

bool TandrelTransMgr::LoadManifest(const std::filesystem::path& path) {
  m_entries.clear();
  std::error_code error;
  std::string bytes;
  if (!std::filesystem::is_regular_file(path, error) || HBxFile::Read(path, bytes).Failed()) return false;

  // A carriage return ends a line too, alone or before a line feed: no value holds one, which could not be saved.
  Entries entries;
  for (const std::u16string& text : HBxString::Split(ToUtf16(bytes), u"\n")) {
    for (const std::u16string& line : HBxString::Split(text, u"\r")) {
      if (!line.empty() && !ParseManifestLine(line, entries.emplace_back())) return false;
    }
  }
  m_entries = std::move(entries);
  return !m_entries.empty();
}

bool TandrelTransMgr::ParseManifestLine(std::u16string_view line, Entry& entry) {
  entry.clear();
  if (!line.starts_with(u'<')) return false;
  while (!line.empty()) {
    const std::u16string_view item = line.substr(0, line.find(u'<', 1));
    const size_t keyEnd = item.find(u'>');
    if (keyEnd == item.npos || !entry.emplace(item.substr(0, keyEnd + 1), item.substr(keyEnd + 1)).second) return false;
    line.remove_prefix(item.size());
  }
  return true;
}

bool TandrelTransMgr::SaveManifest(const Entries& entries) const {
  if (entries.empty() || m_manifestPath.empty()) return false;
  std::u16string text;
  for (const Entry& entry : entries) {
    std::u16string line;
    for (const auto& [key, value] : entry) line += key + value;
    Entry parsed;
    if (line.find_first_of(u"\r\n") != line.npos || !ParseManifestLine(line, parsed) || parsed != entry) return false;
    text += line + u"\r\n";
  }
  return !HBxFile::Write(m_manifestPath, ToUtf8(text)).Failed();
}

std::u16string TandrelTransMgr::FormatTransformForManifest(const OgmMatrix3d& matrix) {
  std::vector<std::u16string> numbers;
  for (const auto& row : matrix.entry) {
    for (const double number : row) {
      char digits[32];
      const auto end = std::to_chars(digits, std::end(digits), number, std::chars_format::general, kMatrixDigits).ptr;
      numbers.push_back(ToUtf16({digits, end}));
    }
  }
  return HBxString::Join(numbers, u",");
}
