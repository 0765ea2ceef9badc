#pragma once

// The readers and the writer behind `HBxWorkbook`. They are not for use outside this folder.

#include "host/Workbook/HBxWorkbook.h"

namespace HBxWorkbookFormats {

/// Thrown by a reader that cannot go on, from however deep in the file; `HBxWorkbook` turns it into an error.
struct Failure {
  HBxResultCode code;
  std::u16string detail;
};

[[noreturn]] inline void Damaged(std::u16string_view detail) {
  throw Failure{kWorkbookDamaged, std::u16string(detail)};
}

/// What is left of the limits while a file is read.
class Budget {
 public:
  explicit Budget(const HBxWorkbookLimits& limits) : m_left(limits) {}

  void SpendBytes(size_t count) { Spend(m_left.bytes, count); }
  void SpendCells(size_t count) { Spend(m_left.cells, count); }
  /// Pays for a cell and stores it. Its text counts too: one shared string can fill any number of cells.
  void Store(HBxWorksheet& sheet, HBxCellAddress address, HBxCell cell);

 private:
  static void Spend(size_t& left, size_t count) {
    if (count > left) throw Failure{kWorkbookTooLarge};
    left -= count;
  }

  HBxWorkbookLimits m_left;
};

HBxWorksheet& AddSheetOfFile(HBxWorkbook& book, std::u16string_view name, Budget& budget);

void ReadXlsx(std::string_view bytes, Budget& budget, HBxWorkbook& book);
void ReadXls(std::string_view bytes, Budget& budget, HBxWorkbook& book);
void ReadCsv(std::string_view bytes, Budget& budget, HBxWorksheet& sheet);

enum class XmlKind { kWorkbook, kMacroWorkbook, kMacroTemplate };
std::string WriteXlsx(const HBxWorkbook& book, XmlKind kind);

/// A stream in the root storage of a compound file.
std::optional<std::string> ReadCompoundStream(std::string_view file, std::u16string_view name);

/// A little-endian value at an offset that the file may have made up.
template <class T>
T ValueAt(std::string_view bytes, size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) Damaged(u"it ends too early");
  T value;
  bytes.copy(reinterpret_cast<char*>(&value), sizeof(T), offset);
  return value;
}

/// The character that `text` starts with, when it is written in the XML format's escape, as _x001F_.
std::optional<char16_t> LeadingEscape(std::u16string_view text);
inline constexpr size_t kEscapeLength = 7;

// The words of the XML format, in the order of the enumerations of `HBxCellFormat`.
inline constexpr std::u16string_view kAlignmentNames[] = {u"general", u"left", u"center", u"right"};
inline constexpr std::u16string_view kEdgeNames[] = {u"left", u"right", u"top", u"bottom"};
inline constexpr std::u16string_view kBorderNames[] = {u"none",
                                                       u"thin",
                                                       u"medium",
                                                       u"dashed",
                                                       u"dotted",
                                                       u"thick",
                                                       u"double",
                                                       u"hair",
                                                       u"mediumDashed",
                                                       u"dashDot",
                                                       u"mediumDashDot",
                                                       u"dashDotDot",
                                                       u"mediumDashDotDot",
                                                       u"slantDashDot"};

}  // namespace HBxWorkbookFormats
