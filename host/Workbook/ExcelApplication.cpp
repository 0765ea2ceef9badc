/*
 * Turns calls on the object model into calls on HBxWorkbook and its sheets. CreateDispatch must
 * come first, since it makes the list that Open and Add put workbooks in. A workbook handle points
 * to a shared pointer to the book, so resetting the inner pointer closes the book for each copy of
 * the handle. Window and sheet handles hold the book itself and keep it alive after that.
 */
#include "host/Workbook/ExcelApplication.h"

#include <algorithm>

ExcelRange::ExcelRange(std::shared_ptr<HBxWorksheet> sheet, HBxCellRange range) : m_range(range) {
  if (range.first.IsOnSheet() && range.last.IsOnSheet() && range.RowCount() > 0 && range.ColumnCount() > 0) {
    m_sheet = std::move(sheet);
  }
}

ExcelRange ExcelRange::GetOffset(int32_t rows, int32_t columns) const {
  const auto& [first, last] = m_range;
  return {m_sheet, {{first.row + rows, first.column + columns}, {last.row + rows, last.column + columns}}};
}

ExcelRange ExcelRange::GetResize(int32_t rows, int32_t columns) const {
  // Both corners are included, hence the - 1: two rows from row 4 end at row 5. Zero rows give a
  // RowCount of 0, which the constructor refuses.
  return {m_sheet, {m_range.first, {m_range.first.row + rows - 1, m_range.first.column + columns - 1}}};
}

std::vector<HBxCellValue> ExcelRange::GetValue() const {
  std::vector<HBxCellValue> values;
  for (int32_t row = m_range.first.row; m_sheet && row <= m_range.last.row; ++row) {
    for (int32_t column = m_range.first.column; column <= m_range.last.column; ++column) {
      values.push_back(m_sheet->Cell({row, column}).value);
    }
  }
  return values;
}

bool ExcelRange::SetItem(int32_t row, int32_t column, HBxCellValue value) const {
  // Row and column count from 1 at the first cell of the range and may pass its last; the edge of
  // the sheet stops them.
  return m_sheet &&
         m_sheet->SetValue({m_range.first.row + row - 1, m_range.first.column + column - 1}, std::move(value));
}

ExcelRange ExcelWorksheet::GetRange(std::u16string_view corner, std::u16string_view oppositeCorner) const {
  const auto range = m_sheet ? m_sheet->FindRange(corner, oppositeCorner) : std::nullopt;
  return range ? ExcelRange(m_sheet, *range) : ExcelRange();
}

ExcelWorksheet ExcelWorksheets::GetItem(int32_t index) const {
  if (index < 1 || index > GetCount()) return ExcelWorksheet();
  // Shares ownership of the whole book while pointing at one sheet, so the sheet cannot go before
  // its handle.
  return ExcelWorksheet({m_book, m_book->Sheet(index - 1)});
}

void ExcelWindow::SetVisible(bool visible) const {
  if (m_book) m_book->windowVisible = visible;
}

ExcelWorkbook::ExcelWorkbook(HBxWorkbook book)
    : m_book(std::make_shared<std::shared_ptr<HBxWorkbook>>(std::make_shared<HBxWorkbook>(std::move(book)))) {}

HBxResult ExcelWorkbook::SaveAs(const std::filesystem::path& path, FileFormat format) const {
  if (!*this) return HBxError(kWorkbookNotOpen);
  if (format != kXml && format != kXmlWithMacros) return HBxError(kWorkbookFormatNotWritable, ToUtf16(path.string()));
  return Book()->Save(path);
}

void ExcelWorkbook::Close() const {
  if (m_book) m_book->reset();
}

ExcelWorkbook ExcelWorkbooks::Open(const std::filesystem::path& path) const {
  HBxWorkbook book;
  if (!m_books || book.Load(path).Failed()) return {};
  book.RecognizeCsvNumbers();
  return Keep(std::move(book));
}

ExcelWorkbook ExcelWorkbooks::Add() const {
  HBxWorkbook book;
  book.AddSheet(HBxWorkbook::kFirstSheetName);
  return m_books ? Keep(std::move(book)) : ExcelWorkbook();
}

int32_t ExcelWorkbooks::GetCount() const {
  return m_books ? std::ranges::count_if(*m_books, &ExcelWorkbook::operator bool) : 0;
}

// Gives a copy of the listed handle. A closed workbook stays in the list, and GetCount passes over
// it.
ExcelWorkbook ExcelWorkbooks::Keep(HBxWorkbook book) const { return m_books->emplace_back(std::move(book)); }

bool ExcelApplication::CreateDispatch(std::u16string_view programId) {
  if (programId != kProgramId) return false;
  m_workbooks.m_books = std::make_shared<std::vector<ExcelWorkbook>>();
  return true;
}

void ExcelApplication::Quit() {
  if (!m_workbooks) return;
  // Handles given out earlier outlive the list, so the books are closed before the list is
  // dropped.
  for (const ExcelWorkbook& book : *m_workbooks.m_books) book.Close();
  m_workbooks = {};
}
