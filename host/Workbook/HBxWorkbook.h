#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "host/Utility/HBxResult.h"
#include "host/Workbook/HBxCell.h"
#include "host/Workbook/HBxWorkbookMessages.h"

/// One sheet of a workbook. Only cells in use take memory.
class HBxWorksheet {
 public:
  /// The height of a row in points, or the width of a column in characters.
  struct Extent {
    std::optional<double> size;
    bool hidden = false;
    friend bool operator==(const Extent&, const Extent&) = default;
  };

  explicit HBxWorksheet(std::u16string_view name) : m_name(name) {}

  const std::u16string& Name() const { return m_name; }

  /// An empty cell for any address that is not in use, on the sheet or off it.
  const HBxCell& Cell(HBxCellAddress address) const;
  const std::map<HBxCellAddress, HBxCell>& Cells() const { return m_cells; }
  /// False for an address off the sheet.
  bool SetCell(HBxCellAddress address, HBxCell cell);
  /// Replaces value and formula; the format stays.
  bool SetValue(HBxCellAddress address, HBxCellValue value);
  /// The smallest range that holds every cell in use; nothing for an empty sheet.
  std::optional<HBxCellRange> UsedRange() const;
  /// The range that spans both corners, each an address, a range or the name of one.
  std::optional<HBxCellRange> FindRange(std::u16string_view corner, std::u16string_view oppositeCorner) const;

  bool hidden = false;
  std::map<int32_t, Extent> rows;
  std::map<int32_t, Extent> columns;
  std::vector<HBxCellRange> mergedRanges;
  std::map<std::u16string, HBxCellRange> namedRanges;

 private:
  std::u16string m_name;
  std::map<HBxCellAddress, HBxCell> m_cells;
};

/// What a file may ask for before it is refused as too large.
struct HBxWorkbookLimits {
  /// For the file, and again for everything unpacked from it.
  size_t bytes = size_t{128} << 20;
  /// Cells, and rows and columns with a size of their own.
  size_t cells = 4'000'000;
};

/// A spreadsheet file in memory: its worksheets in order. Chart sheets, pictures and macros are not kept.
class HBxWorkbook {
 public:
  enum class Format { kXml, kBinary, kCsv };
  static constexpr std::u16string_view kFirstSheetName = u"Sheet1";

  /// By the extension, without regard to case; nothing for a file that is no workbook.
  static std::optional<Format> FormatOf(const std::filesystem::path& path);

  /// Reads ".xlsx", ".xls" (from the 1997 format on) or ".csv". The last gives one sheet, named after the file, of text
  /// cells. A failure leaves the workbook as it was.
  HBxResult Load(const std::filesystem::path& path, const HBxWorkbookLimits& limits = {});
  /// Reads the contents of an XML or binary file; they tell which they are.
  HBxResult LoadBytes(std::string_view bytes, const HBxWorkbookLimits& limits = {});
  /// Only the XML format is written; a path whose extension asks for another gives an error.
  HBxResult Save(const std::filesystem::path& path) const;
  HBxResult SaveBytes(std::string& bytes) const;

  /// The format that was read; XML for a new workbook.
  Format SourceFormat() const { return m_sourceFormat; }
  /// When read from a ".csv" file, turns the fields that read as numbers into numbers, as an application would.
  void RecognizeCsvNumbers();

  size_t SheetCount() const { return m_sheets.size(); }
  /// Null past the last sheet. Sheets keep their addresses when others are added.
  HBxWorksheet* Sheet(size_t index) { return index < m_sheets.size() ? m_sheets[index].get() : nullptr; }
  const HBxWorksheet* Sheet(size_t index) const { return index < m_sheets.size() ? m_sheets[index].get() : nullptr; }
  /// Without regard to case.
  HBxWorksheet* FindSheet(std::u16string_view name);
  /// Null for a name that is empty or taken, or holds one of []:*?/\ .
  HBxWorksheet* InsertSheet(size_t index, std::u16string_view name);
  HBxWorksheet* AddSheet(std::u16string_view name) { return InsertSheet(m_sheets.size(), name); }

  /// Day numbers count from 1904, not from 1900.
  bool datesFrom1904 = false;
  bool windowVisible = true;

 private:
  std::vector<std::unique_ptr<HBxWorksheet>> m_sheets;
  Format m_sourceFormat = Format::kXml;
};

/// The file-library interface works on the model itself.
namespace libxl {
using IBookT = HBxWorkbook;
using ISheetT = HBxWorksheet;
}  // namespace libxl
