/*
 * Reads and builds zip archives in memory through libzip. ZipReader opens bytes that the caller
 * owns and unpacks entries in chunks, charging a budget as it goes; Zip packs entries into a
 * memory source and reads the finished bytes back from it. A source wrapper and the archive each
 * hold a reference of their own, so the wrapper can release its share on success and failure
 * alike.
 */
#include "host/Workbook/HBxZipArchive.h"

#include <zip.h>

namespace HBxWorkbookFormats {
namespace {

constexpr size_t kChunkSize = 16384;
// MS-DOS dates hold the day in the low five bits and the month above it: 1 * 32 + 1 = 0x21, with 0
// for the year 1980.
constexpr zip_uint16_t kFirstOfJanuary1980 = 0x21;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source SourceOf(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

/// The archive takes a reference of its own to the source.
zip_t* Open(const Source& source, int flags) {
  zip_t* archive = zip_open_from_source(source.get(), flags, nullptr);
  if (archive) zip_source_keep(source.get());
  return archive;
}

[[noreturn]] void NotPacked(std::string_view reason) { throw Failure{kWorkbookNotPacked, ToUtf16(reason)}; }

}  // namespace

ZipReader::ZipReader(std::string_view bytes, Budget& budget)
    : m_archive(Open(SourceOf(bytes), ZIP_RDONLY), zip_discard), m_budget(budget) {
  if (!m_archive) Damaged(u"it is not a whole archive");
}

std::optional<std::string> ZipReader::Read(std::u16string_view name) {
  const zip_int64_t index = zip_name_locate(m_archive.get(), ToUtf8(name).c_str(), ZIP_FL_NOCASE);
  if (index < 0) return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_archive.get(), index, 0), zip_fclose);
  std::string contents;
  for (char chunk[kChunkSize];;) {
    // An entry that cannot be opened takes the same path as a read error; zero marks the end of
    // the entry.
    const zip_int64_t size = file ? zip_fread(file.get(), chunk, sizeof chunk) : -1;
    if (size < 0) Damaged(HBxFormat(u"\"{}\" cannot be unpacked", name));
    if (size == 0) return contents;
    m_budget.SpendBytes(size);
    contents.append(chunk, size);
  }
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const Source target = SourceOf({});
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(Open(target, ZIP_TRUNCATE), zip_discard);
  if (!archive) NotPacked("no archive");
  for (const auto& [name, contents] : entries) {
    const Source source = SourceOf(contents);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), 0);
    if (index < 0) NotPacked(zip_strerror(archive.get()));
    // Adding takes over a reference only when it succeeds, so the extra one is taken after the
    // check. The contents are not copied and must stay in place until zip_close reads them.
    zip_source_keep(source.get());
    zip_file_set_dostime(archive.get(), index, 0, kFirstOfJanuary1980, 0);
  }
  if (zip_close(archive.get()) < 0) NotPacked(zip_strerror(archive.get()));
  std::ignore = archive.release();  // Closing has freed it.

  if (zip_source_open(target.get()) < 0) NotPacked("no contents");
  std::string bytes;
  char chunk[kChunkSize];
  for (zip_int64_t size; (size = zip_source_read(target.get(), chunk, sizeof chunk)) > 0;) bytes.append(chunk, size);
  zip_source_close(target.get());
  return bytes;
}

}  // namespace HBxWorkbookFormats
