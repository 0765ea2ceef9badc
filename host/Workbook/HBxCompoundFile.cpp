// The container of legacy workbooks: a file system in a file, with streams as chains of sectors.

#include "host/Workbook/HBxWorkbookFormats.h"

namespace HBxWorkbookFormats {
namespace {

// Offsets in the header.
constexpr size_t kSectorShift = 0x1E;
constexpr size_t kTableSectorCount = 0x2C;
constexpr size_t kDirectoryStart = 0x30;
constexpr size_t kSmallTableStart = 0x3C;
constexpr size_t kTableListStart = 0x44;
constexpr size_t kTableListInHeader = 0x4C;
constexpr size_t kHeaderSize = 512;

// Offsets in a directory entry.
constexpr size_t kEntryNameSize = 0x40;
constexpr size_t kEntryLeft = 0x44;
constexpr size_t kEntryRight = 0x48;
constexpr size_t kEntryChild = 0x4C;
constexpr size_t kEntryStart = 0x74;
constexpr size_t kEntryStreamSize = 0x78;
constexpr size_t kEntrySize = 128;

constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;
/// Shorter streams are kept in small sectors, inside the stream of the root entry.
constexpr size_t kSmallStreamLimit = 4096;
constexpr size_t kSmallSectorSize = 64;

/// Sectors of one size, and the table that names the successor of each.
struct Sectors {
  std::string_view bytes;
  size_t size = 0;
  std::string table;

  std::string_view At(uint32_t index) const {
    if (index * size >= bytes.size()) Damaged(u"a sector is missing");
    return bytes.substr(index * size, size);
  }

  std::string Chain(uint32_t index) const {
    std::string chain;
    for (; index != kEndOfChain; index = ValueAt<uint32_t>(table, index * sizeof(uint32_t))) {
      chain += At(index);
      if (chain.size() > bytes.size()) Damaged(u"a chain of sectors has no end");
    }
    return chain;
  }
};

Sectors SectorsOf(std::string_view file) {
  const auto shift = ValueAt<uint16_t>(file, kSectorShift);
  if ((shift != 9 && shift != 12) || file.size() >> shift == 0) Damaged(u"its header is wrong");
  Sectors sectors{file.substr(size_t{1} << shift), size_t{1} << shift};

  // The list of the table's sectors starts in the header; each further piece ends with the place of the next.
  std::string_view list = file.substr(kTableListInHeader, kHeaderSize - kTableListInHeader);
  auto nextPiece = ValueAt<uint32_t>(file, kTableListStart);
  for (auto count = ValueAt<uint32_t>(file, kTableSectorCount); count > 0; --count) {
    if (list.empty()) {
      list = sectors.At(nextPiece);
      nextPiece = ValueAt<uint32_t>(list, sectors.size - sizeof(uint32_t));
      list.remove_suffix(sizeof(uint32_t));
    }
    sectors.table += sectors.At(ValueAt<uint32_t>(list, 0));
    list.remove_prefix(sizeof(uint32_t));
    if (sectors.table.size() > file.size()) Damaged(u"its table of sectors has no end");
  }
  return sectors;
}

std::u16string NameOf(std::string_view entry) {
  const size_t size = std::min<size_t>(ValueAt<uint16_t>(entry, kEntryNameSize), kEntryNameSize);
  std::u16string name;
  for (size_t i = 0; i + 2 < size; i += 2) name += ValueAt<char16_t>(entry, i);
  return name;
}

/// Looks only among the children of the root: an embedded workbook has a stream of the same name further down.
std::optional<std::string_view> FindEntry(std::string_view directory, std::u16string_view name) {
  const size_t count = directory.size() / kEntrySize;
  std::vector<uint32_t> pending{ValueAt<uint32_t>(directory, kEntryChild)};
  for (size_t visited = 0; !pending.empty();) {
    const uint32_t index = pending.back();
    pending.pop_back();
    if (index == kNoEntry) continue;
    if (index >= count || ++visited > count) Damaged(u"its directory is wrong");
    const auto entry = directory.substr(index * kEntrySize, kEntrySize);
    if (HBxString::EqualsNoCase(NameOf(entry), name)) return entry;
    pending.insert(pending.end(), {ValueAt<uint32_t>(entry, kEntryLeft), ValueAt<uint32_t>(entry, kEntryRight)});
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadCompoundStream(std::string_view file, std::u16string_view name) {
  const Sectors sectors = SectorsOf(file);
  const std::string directory = sectors.Chain(ValueAt<uint32_t>(file, kDirectoryStart));
  const auto entry = FindEntry(directory, name);
  if (!entry) return std::nullopt;

  const auto start = ValueAt<uint32_t>(*entry, kEntryStart);
  const auto size = ValueAt<uint32_t>(*entry, kEntryStreamSize);
  std::string stream;
  if (size >= kSmallStreamLimit) {
    stream = sectors.Chain(start);
  } else {
    const std::string root = sectors.Chain(ValueAt<uint32_t>(directory, kEntryStart));
    stream = Sectors{root, kSmallSectorSize, sectors.Chain(ValueAt<uint32_t>(file, kSmallTableStart))}.Chain(start);
  }
  if (stream.size() < size) Damaged(u"a stream is cut short");
  stream.resize(size);
  return stream;
}

}  // namespace HBxWorkbookFormats
