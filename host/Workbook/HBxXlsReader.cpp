// The legacy binary format: a sequence of records, first those of the workbook and then those of each sheet.

#include <algorithm>
#include <bit>
#include <utility>

#include "host/Workbook/HBxWorkbookFormats.h"

namespace HBxWorkbookFormats {
namespace {

enum RecordType : uint16_t {
  kFormula = 0x0006,
  kEnd = 0x000A,
  kSheetReferences = 0x0017,
  kName = 0x0018,
  kDateMode = 0x0022,
  kPassword = 0x002F,
  kContinuation = 0x003C,
  kWindow = 0x003D,
  kColumns = 0x007D,
  kSheet = 0x0085,
  kPackedNumbers = 0x00BD,
  kBlanks = 0x00BE,
  kCellFormat = 0x00E0,
  kMergedRanges = 0x00E5,
  kSharedStrings = 0x00FC,
  kSharedText = 0x00FD,
  kBlank = 0x0201,
  kNumber = 0x0203,
  kText = 0x0204,
  kBooleanOrError = 0x0205,
  kFormulaText = 0x0207,
  kRow = 0x0208,
  kPackedNumber = 0x027E,
  kNumberFormat = 0x041E,
  kBegin = 0x0809,
};

constexpr uint16_t kSupportedVersion = 0x0600;
constexpr size_t kRecordHeaderSize = 4;
/// The first formats of every file are the defaults of its styles, followed by the default of cells.
constexpr uint16_t kDefaultCellFormat = 15;

/// One record with its continuations, read from front to back.
class Record {
 public:
  /// Takes the record from the front of `stream`.
  explicit Record(std::string_view& stream) : m_type(ValueAt<uint16_t>(stream, 0)) {
    do {
      const size_t size = ValueAt<uint16_t>(stream, 2);
      if (stream.size() < kRecordHeaderSize + size) Damaged(u"a record is cut short");
      m_data += stream.substr(kRecordHeaderSize, size);
      m_pieceEnds.push_back(m_data.size());
      stream.remove_prefix(kRecordHeaderSize + size);
    } while (stream.size() >= kRecordHeaderSize && ValueAt<uint16_t>(stream, 0) == kContinuation);
  }

  uint16_t Type() const { return m_type; }
  size_t Left() const { return m_data.size() - std::min(m_position, m_data.size()); }
  void Skip(size_t size) { m_position += size; }

  template <class T>
  T Take() {
    return ValueAt<T>(m_data, std::exchange(m_position, m_position + sizeof(T)));
  }
  uint8_t Byte() { return Take<uint8_t>(); }
  uint16_t Word() { return Take<uint16_t>(); }
  HBxCellAddress Address() { return {Word(), Word()}; }
  HBxCellRange Range() {
    const int32_t bounds[] = {Word(), Word(), Word() & kColumnMask, Word() & kColumnMask};
    return HBxCellRange::Spanning({bounds[0], bounds[2]}, {bounds[1], bounds[3]});
  }

  std::u16string Text(size_t length) {
    uint8_t flags = Byte();
    const size_t runsSize = flags & kHasRuns ? Word() * kRunSize : 0;
    const size_t phoneticsSize = flags & kHasPhonetics ? Take<uint32_t>() : 0;
    std::u16string text;
    while (text.size() < length) {
      // A continuation says anew how wide its characters are.
      if (std::ranges::binary_search(m_pieceEnds, m_position)) flags = Byte();
      text += flags & kWide ? Word() : Byte();
    }
    Skip(runsSize + phoneticsSize);
    return text;
  }

 private:
  static constexpr uint8_t kWide = 0x01;
  static constexpr uint8_t kHasPhonetics = 0x04;
  static constexpr uint8_t kHasRuns = 0x08;
  static constexpr size_t kRunSize = 4;
  static constexpr uint16_t kColumnMask = 0x3FFF;

  uint16_t m_type;
  std::string m_data;
  std::vector<size_t> m_pieceEnds;
  size_t m_position = 0;
};

/// Thirty bits of an integer or of a double, perhaps in hundredths.
double Unpack(uint32_t packed) {
  constexpr uint32_t kHundredths = 1;
  constexpr uint32_t kInteger = 2;
  const double number = packed & kInteger ? static_cast<int32_t>(packed) >> 2
                                          : std::bit_cast<double>(uint64_t{packed & ~(kHundredths | kInteger)} << 32);
  return packed & kHundredths ? number / 100 : number;
}

HBxCellError ErrorOf(uint8_t code) {
  static const std::map<uint8_t, std::u16string> texts = {{0x00, u"#NULL!"}, {0x07, u"#DIV/0!"}, {0x0F, u"#VALUE!"},
                                                          {0x17, u"#REF!"},  {0x1D, u"#NAME?"},  {0x24, u"#NUM!"}};
  const auto found = texts.find(code);
  return {found == texts.end() ? u"#N/A" : found->second};
}

/// A result that is no number hides in a NaN. A text follows in a record of its own.
HBxCellValue FormulaResultOf(uint64_t bits) {
  constexpr uint8_t kBoolean = 1;
  constexpr uint8_t kError = 2;
  if (bits >> 48 != 0xFFFF) return std::bit_cast<double>(bits);
  const auto kind = static_cast<uint8_t>(bits);
  const auto value = static_cast<uint8_t>(bits >> 16);
  if (kind == kBoolean) return value != 0;
  if (kind == kError) return ErrorOf(value);
  return std::u16string();
}

class XlsReader {
 public:
  XlsReader(std::string_view stream, Budget& budget, HBxWorkbook& book)
      : m_stream(stream), m_budget(budget), m_book(book) {}

  void Read() {
    ReadSection(0, [&](Record& record) { ReadWorkbookRecord(record); });
    for (const auto& [offset, sheet] : m_sheets) {
      if (sheet) ReadSection(offset, [&](Record& record) { ReadSheetRecord(record, *sheet); });
    }
  }

 private:
  /// Visits the records of a section, but not those of the charts nested in it.
  void ReadSection(size_t offset, auto&& visit) {
    std::string_view rest = m_stream.substr(std::min(offset, m_stream.size()));
    Record begin(rest);
    if (begin.Type() != kBegin) Damaged(u"a sheet is missing");
    if (begin.Word() != kSupportedVersion) throw Failure{kWorkbookUnsupported};
    for (int depth = 1; depth > 0;) {
      Record record(rest);
      m_budget.SpendBytes(kRecordHeaderSize + record.Left());
      depth += (record.Type() == kBegin) - (record.Type() == kEnd);
      if (depth == 1) visit(record);
    }
  }

  void ReadWorkbookRecord(Record& record) {
    constexpr uint16_t kWindowHidden = 0x01;
    switch (record.Type()) {
      case kPassword:
        throw Failure{kWorkbookUnsupported};
      case kDateMode:
        m_book.datesFrom1904 = record.Word() != 0;
        break;
      case kWindow:
        record.Skip(8);  // Position and size.
        m_book.windowVisible = !(record.Word() & kWindowHidden);
        break;
      case kSheet:
        return ReadSheetEntry(record);
      case kNumberFormat: {
        const uint16_t id = record.Word();
        m_numberFormats[id] = record.Text(record.Word());
        break;
      }
      case kCellFormat:
        return ReadCellFormat(record);
      case kSharedStrings:
        record.Skip(8);  // Counts, which some writers get wrong.
        while (record.Left() > 0) {
          m_budget.SpendCells(1);
          m_strings.push_back(record.Text(record.Word()));
        }
        break;
      case kSheetReferences:
        for (int count = record.Word(); count > 0; --count) {
          record.Word();
          m_referencedSheets.push_back(record.Word());
          record.Word();
        }
        break;
      case kName:
        return ReadName(record);
    }
  }

  void ReadSheetEntry(Record& record) {
    constexpr uint8_t kWorksheet = 0;
    constexpr uint8_t kVisibilityMask = 0x03;
    const auto offset = record.Take<uint32_t>();
    const bool hidden = record.Byte() & kVisibilityMask;
    const bool isWorksheet = record.Byte() == kWorksheet;
    HBxWorksheet* sheet = isWorksheet ? &AddSheetOfFile(m_book, record.Text(record.Byte()), m_budget) : nullptr;
    if (sheet) sheet->hidden = hidden;
    m_sheets.emplace_back(offset, sheet);
  }

  /// Of a legacy format only the number format is kept: it is what makes a number a date.
  void ReadCellFormat(Record& record) {
    record.Word();  // The font.
    const uint16_t id = record.Word();
    const auto custom = m_numberFormats.find(id);
    HBxCellFormat format{custom != m_numberFormats.end() ? custom->second
                                                         : std::u16string(HBxCellFormat::BuiltInNumberFormat(id))};
    m_budget.SpendCells(1);
    m_budget.SpendBytes(format.numberFormat.size());
    m_formats.push_back(m_formats.size() <= kDefaultCellFormat ? nullptr : std::make_shared<HBxCellFormat>(format));
  }

  /// Keeps the names whose formula is just one cell or range.
  void ReadName(Record& record) {
    constexpr uint16_t kBuiltIn = 0x20;
    constexpr uint8_t kCellToken = 0x3A;
    constexpr uint8_t kRangeToken = 0x3B;
    constexpr uint16_t kCellFormulaSize = 7;
    constexpr uint16_t kRangeFormulaSize = 11;
    if (record.Word() & kBuiltIn) return;
    record.Byte();  // The shortcut key.
    const uint8_t length = record.Byte();
    const uint16_t formulaSize = record.Word();
    record.Skip(8);  // The scope and the lengths of help texts.
    const std::u16string name = record.Text(length);
    if (formulaSize != kCellFormulaSize && formulaSize != kRangeFormulaSize) return;
    const bool isCell = formulaSize == kCellFormulaSize;
    if (record.Byte() != (isCell ? kCellToken : kRangeToken)) return;
    const uint16_t reference = record.Word();
    if (reference >= m_referencedSheets.size() || m_referencedSheets[reference] >= m_sheets.size()) return;
    HBxWorksheet* sheet = m_sheets[m_referencedSheets[reference]].second;
    const HBxCellAddress cell = isCell ? record.Address() : HBxCellAddress();
    if (sheet && cell.IsOnSheet()) sheet->namedRanges[name] = isCell ? HBxCellRange{cell, cell} : record.Range();
  }

  void ReadSheetRecord(Record& record, HBxWorksheet& sheet) {
    switch (record.Type()) {
      case kBlank:
      case kNumber:
      case kPackedNumber:
      case kText:
      case kSharedText:
      case kBooleanOrError:
      case kFormula:
        m_lastCell = record.Address();
        return m_budget.Store(sheet, m_lastCell, TakeCell(record));
      case kBlanks:
      case kPackedNumbers:
        // The run ends with the number of its last column.
        for (auto address = record.Address(); record.Left() > sizeof(uint16_t); ++address.column) {
          m_budget.Store(sheet, address, TakeCell(record));
        }
        break;
      case kFormulaText: {
        HBxCell cell = sheet.Cell(m_lastCell);
        cell.value = record.Text(record.Word());
        return m_budget.Store(sheet, m_lastCell, std::move(cell));
      }
      case kMergedRanges:
        for (int count = record.Word(); count > 0; --count) sheet.mergedRanges.push_back(record.Range());
        break;
      case kColumns:
        return ReadColumns(record, sheet);
      case kRow:
        return ReadRow(record, sheet);
    }
  }

  HBxCell TakeCell(Record& record) {
    const uint16_t format = record.Word();
    HBxCell cell{.value = TakeValue(record), .format = format < m_formats.size() ? m_formats[format] : nullptr};
    if (record.Type() == kFormula) cell.formula.emplace();
    return cell;
  }

  HBxCellValue TakeValue(Record& record) {
    switch (record.Type()) {
      case kNumber:
        return record.Take<double>();
      case kPackedNumber:
      case kPackedNumbers:
        return Unpack(record.Take<uint32_t>());
      case kText:
        return record.Text(record.Word());
      case kSharedText:
        if (const auto index = record.Take<uint32_t>(); index < m_strings.size()) return m_strings[index];
        Damaged(u"a shared string is missing");
      case kBooleanOrError: {
        const uint8_t value = record.Byte();
        return record.Byte() ? HBxCellValue(ErrorOf(value)) : HBxCellValue(value != 0);
      }
      case kFormula:
        return FormulaResultOf(record.Take<uint64_t>());
      default:
        return {};
    }
  }

  void ReadColumns(Record& record, HBxWorksheet& sheet) {
    constexpr double kUnitsPerCharacter = 256;
    constexpr uint16_t kHidden = 0x01;
    const int32_t first = record.Word();
    const int32_t last = std::min<int32_t>(record.Word(), HBxCellAddress::kColumnCount - 1);
    const double width = record.Word() / kUnitsPerCharacter;
    record.Word();  // The format.
    const bool hidden = record.Word() & kHidden;
    for (int32_t column = first; column <= last; ++column) {
      m_budget.SpendCells(1);
      sheet.columns[column] = {width, hidden};
    }
  }

  void ReadRow(Record& record, HBxWorksheet& sheet) {
    constexpr double kUnitsPerPoint = 20;
    constexpr uint16_t kHidden = 0x20;
    constexpr uint16_t kCustomHeight = 0x40;
    const int32_t row = record.Word();
    record.Skip(4);  // The columns in use.
    const double height = record.Word() / kUnitsPerPoint;
    record.Skip(4);  // Reserved.
    const uint16_t flags = record.Word();
    if (!(flags & (kHidden | kCustomHeight))) return;
    m_budget.SpendCells(1);
    sheet.rows[row] = {flags & kCustomHeight ? std::optional(height) : std::nullopt, (flags & kHidden) != 0};
  }

  std::string_view m_stream;
  Budget& m_budget;
  HBxWorkbook& m_book;
  /// Where each sheet starts; the sheet is null for one that is no worksheet.
  std::vector<std::pair<size_t, HBxWorksheet*>> m_sheets;
  std::vector<uint16_t> m_referencedSheets;
  std::vector<std::u16string> m_strings;
  std::map<uint16_t, std::u16string> m_numberFormats;
  std::vector<std::shared_ptr<const HBxCellFormat>> m_formats;
  HBxCellAddress m_lastCell;
};

}  // namespace

void ReadXls(std::string_view bytes, Budget& budget, HBxWorkbook& book) {
  const auto stream = ReadCompoundStream(bytes, u"Workbook");
  if (!stream) throw Failure{kWorkbookUnsupported};
  XlsReader(*stream, budget, book).Read();
}

}  // namespace HBxWorkbookFormats
