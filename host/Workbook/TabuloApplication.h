#pragma once

// The engine-client interface, served from `HBxWorkbook`. Sheets, rows and columns count from 0.

#include <list>

#include "host/Workbook/HBxWorkbook.h"

namespace TabuloUtil {
constexpr bool IsNumberType(HBxCellType type) { return type == HBxCellType::kNumber; }
constexpr bool IsStringType(HBxCellType type) { return type == HBxCellType::kText; }
constexpr bool IsEmptyType(HBxCellType type) { return type == HBxCellType::kEmpty || type == HBxCellType::kBlank; }
}  // namespace TabuloUtil

/// A range of cells, with a cursor that starts at the first.
class TabuloCellRange {
 public:
  explicit TabuloCellRange(HBxCellRange range) : m_current(range.first) {}

  int32_t CurrentRow() const { return m_current.row; }
  int32_t CurrentCol() const { return m_current.column; }

 private:
  HBxCellAddress m_current;
};

/// A sheet, for as long as its workbook is open.
class TabuloWorksheet {
 public:
  explicit TabuloWorksheet(HBxWorksheet& sheet) : m_sheet(&sheet) {}

  std::optional<TabuloCellRange> GetRange(std::u16string_view corner, std::u16string_view oppositeCorner) const;
  HBxCellType GetCellType(int32_t row, int32_t column) const { return m_sheet->Cell({row, column}).Type(); }
  std::u16string GetStr(int32_t row, int32_t column) const {
    return std::u16string(m_sheet->Cell({row, column}).Text());
  }
  double GetNum(int32_t row, int32_t column) const { return m_sheet->Cell({row, column}).Number(); }

 private:
  HBxWorksheet* m_sheet;
};

class TabuloWorkbook {
 public:
  explicit TabuloWorkbook(HBxWorkbook book) : m_book(std::move(book)) {}

  /// The sheet to work on; nothing when there is none at that index.
  std::optional<TabuloWorksheet> SetActiveSheet(size_t index);

 private:
  HBxWorkbook m_book;
};

/// Owns the open workbooks.
class TabuloWorkbooks {
 public:
  /// Posts the reason when it gives null. Fields of a ".csv" file that read as numbers become numbers.
  TabuloWorkbook* Open(const std::filesystem::path& path);
  size_t Count() const { return m_books.size(); }

 private:
  friend class TabuloCleanupObj;
  std::list<TabuloWorkbook> m_books;
};

class TabuloApplication {
 public:
  static TabuloApplication* GetApp();
  TabuloWorkbooks& Workbooks() { return m_workbooks; }

 private:
  TabuloWorkbooks m_workbooks;
};

/// At the end of its scope, closes the workbooks opened since its start and deletes the file it was given.
class TabuloCleanupObj {
 public:
  explicit TabuloCleanupObj(TabuloApplication& application);
  TabuloCleanupObj(const TabuloCleanupObj&) = delete;
  ~TabuloCleanupObj();

  void SetTempFile(std::filesystem::path path) { m_tempFile = std::move(path); }

 private:
  TabuloWorkbooks& m_workbooks;
  size_t m_openAtStart;
  std::filesystem::path m_tempFile;
};
