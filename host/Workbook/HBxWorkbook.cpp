/*
 * Loads, edits and saves a workbook and the cells of its sheets. Load picks the way in: a .csv
 * name leads to ReadCsv, and other files go to LoadBytes, which judges by the first bytes and not
 * by the extension. Trouble on the way is thrown as a Failure, which Attempt turns into a result.
 * The readers fill a fresh workbook under a Budget, and it replaces this one only at the end, so a
 * failed load changes nothing.
 */
#include "host/Workbook/HBxWorkbook.h"

#include <algorithm>
#include <cmath>

#include "host/Utility/HBxFile.h"
#include "host/Workbook/HBxWorkbookFormats.h"

using namespace HBxWorkbookFormats;

namespace {

constexpr std::string_view kZipSignature = "PK";
constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::u16string_view kNotInSheetNames = u"[]:*?/\\";

HBxResult Attempt(auto&& step) {
  try {
    step();
    return {};
  } catch (const Failure& failure) {
    return HBxError(failure.code, failure.detail);
  }
}

std::u16string SheetNameOf(const std::filesystem::path& path) {
  std::u16string name = ToUtf16(path.stem().string());
  // InsertSheet refuses these characters, but a file name may hold them: a[1].csv gives the sheet
  // name a_1_.
  std::ranges::replace_if(
      name, [](char16_t c) { return kNotInSheetNames.find(c) != kNotInSheetNames.npos; }, u'_');
  return name;
}

}  // namespace

void Budget::Store(HBxWorksheet& sheet, HBxCellAddress address, HBxCell cell) {
  SpendCells(1);
  SpendBytes(cell.Text().size() + (cell.formula ? cell.formula->size() : 0));
  if (!sheet.SetCell(address, std::move(cell))) Damaged(u"a cell lies outside its sheet");
}

// For a file of 1000 sheets the charge adds up to 0 + 1 + ... + 999 = 499500 cells.
HBxWorksheet& HBxWorkbookFormats::AddSheetOfFile(HBxWorkbook& book, std::u16string_view name, Budget& budget) {
  budget.SpendCells(book.SheetCount());  // Each name is compared with all before it.
  HBxWorksheet* sheet = book.AddSheet(name);
  if (!sheet) Damaged(HBxFormat(u"\"{}\" cannot name a sheet", name));
  return *sheet;
}

const HBxCell& HBxWorksheet::Cell(HBxCellAddress address) const {
  // One shared empty cell stands for those the map lacks, so reading adds no entry.
  static const HBxCell empty;
  const auto found = m_cells.find(address);
  return found == m_cells.end() ? empty : found->second;
}

bool HBxWorksheet::SetCell(HBxCellAddress address, HBxCell cell) {
  if (!address.IsOnSheet()) return false;
  // A cell with nothing but a format has the type kBlank and is kept.
  if (cell.Type() == HBxCellType::kEmpty && !cell.formula) {
    m_cells.erase(address);
  } else {
    // The hint makes storing cheap when cells arrive in reading order; any other order costs a
    // search.
    m_cells.insert_or_assign(m_cells.end(), address, std::move(cell));
  }
  return true;
}

bool HBxWorksheet::SetValue(HBxCellAddress address, HBxCellValue value) {
  // Keeps the format but drops a formula, since the new value is not its result.
  return SetCell(address, {.value = std::move(value), .format = Cell(address).format});
}

std::optional<HBxCellRange> HBxWorksheet::UsedRange() const {
  if (m_cells.empty()) return std::nullopt;
  // The map sorts by row first, so its two ends give the rows, but the columns need the loop.
  // Cells B1, D2 and A3 start as A1:B3 and widen to A1:D3.
  auto used = HBxCellRange::Spanning(m_cells.begin()->first, m_cells.rbegin()->first);
  for (const auto& [address, cell] : m_cells) {
    used.first.column = std::min(used.first.column, address.column);
    used.last.column = std::max(used.last.column, address.column);
  }
  return used;
}

std::optional<HBxCellRange> HBxWorksheet::FindRange(std::u16string_view corner,
                                                    std::u16string_view oppositeCorner) const {
  const auto find = [&](std::u16string_view text) -> std::optional<HBxCellRange> {
    // Names are tried before addresses, so a range named like a cell hides that cell.
    for (const auto& [name, range] : namedRanges) {
      if (HBxString::EqualsNoCase(name, text)) return range;
    }
    return HBxCellRange::Parse(text);
  };
  const auto a = find(corner);
  const auto b = find(oppositeCorner);
  if (!a || !b) return std::nullopt;
  // Covers both ranges whole: B2:C3 and A4 give A2:C4.
  return HBxCellRange{HBxCellRange::Spanning(a->first, b->first).first, HBxCellRange::Spanning(a->last, b->last).last};
}

std::optional<HBxWorkbook::Format> HBxWorkbook::FormatOf(const std::filesystem::path& path) {
  const std::u16string name = HBxString::ToLower(ToUtf16(path.filename().string()));
  if (name.ends_with(u".xlsx") || name.ends_with(u".xlsm") || name.ends_with(u".xltm")) return Format::kXml;
  if (name.ends_with(u".xls") || name.ends_with(u".xlt")) return Format::kBinary;
  if (name.ends_with(u".csv")) return Format::kCsv;
  return std::nullopt;
}

HBxResult HBxWorkbook::Load(const std::filesystem::path& path, const HBxWorkbookLimits& limits) {
  std::error_code error;
  // Spares reading a file that is too large. When the size cannot be had, the read goes ahead and
  // its result decides.
  if (const auto size = std::filesystem::file_size(path, error); !error && size > limits.bytes) {
    return HBxError(kWorkbookTooLarge);
  }
  std::string bytes;
  HBX_TRY(HBxFile::Read(path, bytes));
  if (FormatOf(path) != Format::kCsv) return LoadBytes(bytes, limits);
  return Attempt([&] {
    Budget budget(limits);
    HBxWorkbook book;
    book.m_sourceFormat = Format::kCsv;
    ReadCsv(bytes, budget, AddSheetOfFile(book, SheetNameOf(path), budget));
    *this = std::move(book);
  });
}

HBxResult HBxWorkbook::LoadBytes(std::string_view bytes, const HBxWorkbookLimits& limits) {
  if (bytes.size() > limits.bytes) return HBxError(kWorkbookTooLarge);
  return Attempt([&] {
    Budget budget(limits);
    HBxWorkbook book;
    if (bytes.starts_with(kZipSignature)) {
      ReadXlsx(bytes, budget, book);
    } else if (bytes.starts_with(kCompoundFileSignature)) {
      book.m_sourceFormat = Format::kBinary;
      ReadXls(bytes, budget, book);
    } else {
      throw Failure{kWorkbookUnsupported};
    }
    *this = std::move(book);
  });
}

HBxResult HBxWorkbook::Save(const std::filesystem::path& path) const {
  if (FormatOf(path) != Format::kXml) return HBxError(kWorkbookFormatNotWritable, ToUtf16(path.string()));
  if (m_sheets.empty()) return HBxError(kWorkbookHasNoSheet);
  // A spreadsheet application refuses a file whose declared kind is not the one its extension promises.
  const std::u16string extension = HBxString::ToLower(ToUtf16(path.extension().string()));
  const XmlKind kind = extension == u".xlsm"   ? XmlKind::kMacroWorkbook
                       : extension == u".xltm" ? XmlKind::kMacroTemplate
                                               : XmlKind::kWorkbook;
  std::string bytes;
  // The whole file is built in memory first, so a failure here leaves the one at the path
  // untouched.
  HBX_TRY(Attempt([&] { bytes = WriteXlsx(*this, kind); }));
  return HBxFile::Write(path, bytes);
}

HBxResult HBxWorkbook::SaveBytes(std::string& bytes) const {
  if (m_sheets.empty()) return HBxError(kWorkbookHasNoSheet);
  return Attempt([&] { bytes = WriteXlsx(*this, XmlKind::kWorkbook); });
}

void HBxWorkbook::RecognizeCsvNumbers() {
  if (m_sourceFormat != Format::kCsv) return;
  // The address is already in the map and a number is never empty, so SetValue overwrites the
  // entry and erases nothing under the loop.
  for (const auto& [address, cell] : m_sheets[0]->Cells()) {
    const auto number = HBxString::ToDouble(HBxString::Trim(cell.Text()));
    // Text that reads as infinity or not-a-number stays text.
    if (number && std::isfinite(*number)) m_sheets[0]->SetValue(address, *number);
  }
}

HBxWorksheet* HBxWorkbook::FindSheet(std::u16string_view name) {
  const auto found =
      std::ranges::find_if(m_sheets, [&](const auto& sheet) { return HBxString::EqualsNoCase(sheet->Name(), name); });
  return found == m_sheets.end() ? nullptr : found->get();
}

HBxWorksheet* HBxWorkbook::InsertSheet(size_t index, std::u16string_view name) {
  // Gives null for an empty name, a forbidden character or a name already taken, whatever its
  // case.
  if (name.empty() || name.find_first_of(kNotInSheetNames) != name.npos || FindSheet(name)) return nullptr;
  // An index past the end appends. Sheets are held by pointer, so pointers handed out earlier stay
  // valid while the others shift.
  const auto position = m_sheets.begin() + std::min(index, m_sheets.size());
  return m_sheets.insert(position, std::make_unique<HBxWorksheet>(name))->get();
}
