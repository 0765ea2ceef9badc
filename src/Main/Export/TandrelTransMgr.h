#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class OgmMatrix3d;

/// Owns the manifest of an export: where it lies, and its lines. A line is a run of keys, each in angle brackets and
/// followed directly by its value. The text is UTF-8.
class TandrelTransMgr {
 public:
  /// Keys keep their brackets.
  using Entry = std::map<std::u16string, std::u16string>;
  using Entries = std::vector<Entry>;

  /// Loads a path that ends in ".TDL". Any other is that of a document, whose manifest goes into a folder of its name
  /// under TANDREL_SAT_PATH, as that was when first asked, or else under the folder for temporary files.
  explicit TandrelTransMgr(std::u16string_view path);

  /// Empty for a manifest that did not load, and for a name that would lead out of the folder.
  const std::filesystem::path& GetManifestPath() const { return m_manifestPath; }
  const Entries& GetEntries() const { return m_entries; }

  /// True when there are lines, and all of them parse. Otherwise there are no entries.
  bool LoadManifest(const std::filesystem::path& path);
  /// False when any of the line would be lost.
  static bool ParseManifestLine(std::u16string_view line, Entry& entry);
  /// Refuses no entries, and any that would not load back as it is. The folder must exist.
  bool SaveManifest(const Entries& entries) const;
  /// Sixteen numbers of six digits, row by row.
  static std::u16string FormatTransformForManifest(const OgmMatrix3d& matrix);

 private:
  std::filesystem::path m_manifestPath;
  Entries m_entries;
};
