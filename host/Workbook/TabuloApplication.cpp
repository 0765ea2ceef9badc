/*
 * Serves workbooks to engine clients as thin handles over HBxWorkbook. Opened books live in the
 * list of the one application, worksheets point into them, and a cleanup object closes those added
 * during its lifetime.
 */
#include "host/Workbook/TabuloApplication.h"

std::optional<TabuloCellRange> TabuloWorksheet::GetRange(std::u16string_view corner,
                                                         std::u16string_view oppositeCorner) const {
  const auto range = m_sheet->FindRange(corner, oppositeCorner);
  return range ? std::optional(TabuloCellRange(*range)) : std::nullopt;
}

std::optional<TabuloWorksheet> TabuloWorkbook::SetActiveSheet(size_t index) {
  HBxWorksheet* sheet = m_book.Sheet(index);
  return sheet ? std::optional(TabuloWorksheet(*sheet)) : std::nullopt;
}

TabuloWorkbook* TabuloWorkbooks::Open(const std::filesystem::path& path) {
  HBxWorkbook book;
  if (book.Load(path).Failed()) return nullptr;
  book.RecognizeCsvNumbers();
  // A list keeps its earlier elements in place, so pointers given out stay valid while their
  // workbook is open.
  return &m_books.emplace_back(std::move(book));
}

TabuloApplication* TabuloApplication::GetApp() {
  static TabuloApplication application;
  return &application;
}

TabuloCleanupObj::TabuloCleanupObj(TabuloApplication& application)
    : m_workbooks(application.Workbooks()), m_openAtStart(m_workbooks.Count()) {}

TabuloCleanupObj::~TabuloCleanupObj() {
  while (m_workbooks.Count() > m_openAtStart) m_workbooks.m_books.pop_back();
  // This overload reports a failed removal through the code instead of throwing out of the
  // destructor.
  std::error_code ignored;
  if (!m_tempFile.empty()) std::filesystem::remove(m_tempFile, ignored);
}
