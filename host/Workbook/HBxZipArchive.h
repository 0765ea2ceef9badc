#pragma once

#include "host/Workbook/HBxWorkbookFormats.h"

struct zip;

namespace HBxWorkbookFormats {

/// A zip archive in memory, open for reading. It does not own its bytes.
class ZipReader {
 public:
  ZipReader(std::string_view bytes, Budget& budget);

  /// Nothing when the archive has no such entry. What is unpacked is paid for as it comes, whatever size it declares.
  std::optional<std::string> Read(std::u16string_view name);

 private:
  std::unique_ptr<zip, void (*)(zip*)> m_archive;
  Budget& m_budget;
};

/// The archive of these names and contents. Equal entries give equal bytes.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace HBxWorkbookFormats
