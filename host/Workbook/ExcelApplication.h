#pragma once

// The automation interface: a spreadsheet application's object model, served from `HBxWorkbook`. Each class is a
// handle that tests false when it holds nothing, and every call on such a handle gives another. Items count from 1.

#include "host/Workbook/HBxWorkbook.h"

class ExcelRange {
 public:
  ExcelRange() = default;
  /// Holds nothing unless the whole range is on the sheet.
  ExcelRange(std::shared_ptr<HBxWorksheet> sheet, HBxCellRange range);
  explicit operator bool() const { return m_sheet != nullptr; }

  int32_t GetRow() const { return m_range.first.row + 1; }
  int32_t GetColumn() const { return m_range.first.column + 1; }
  ExcelRange GetOffset(int32_t rows, int32_t columns) const;
  ExcelRange GetResize(int32_t rows, int32_t columns) const;
  /// The values, row by row.
  std::vector<HBxCellValue> GetValue() const;
  bool SetItem(int32_t row, int32_t column, HBxCellValue value) const;

 private:
  std::shared_ptr<HBxWorksheet> m_sheet;
  HBxCellRange m_range;
};

class ExcelWorksheet {
 public:
  explicit ExcelWorksheet(std::shared_ptr<HBxWorksheet> sheet = nullptr) : m_sheet(std::move(sheet)) {}
  explicit operator bool() const { return m_sheet != nullptr; }

  /// Each corner is an address, a range or the name of one.
  ExcelRange GetRange(std::u16string_view corner, std::u16string_view oppositeCorner) const;

 private:
  std::shared_ptr<HBxWorksheet> m_sheet;
};

class ExcelWorksheets {
 public:
  explicit ExcelWorksheets(std::shared_ptr<HBxWorkbook> book) : m_book(std::move(book)) {}

  int32_t GetCount() const { return m_book ? static_cast<int32_t>(m_book->SheetCount()) : 0; }
  ExcelWorksheet GetItem(int32_t index) const;

 private:
  std::shared_ptr<HBxWorkbook> m_book;
};

/// The one window of a workbook.
class ExcelWindow {
 public:
  explicit ExcelWindow(std::shared_ptr<HBxWorkbook> book) : m_book(std::move(book)) {}
  explicit operator bool() const { return m_book != nullptr; }

  bool GetVisible() const { return m_book && m_book->windowVisible; }
  void SetVisible(bool visible) const;

 private:
  std::shared_ptr<HBxWorkbook> m_book;
};

class ExcelWorkbook {
 public:
  enum FileFormat { kCsv = 6, kXml = 51, kXmlWithMacros = 52, kLegacyBinary = 56 };

  ExcelWorkbook() = default;
  /// The workbook of an embedded object, which no application has open.
  explicit ExcelWorkbook(HBxWorkbook book);
  /// False once closed, through whichever handle.
  explicit operator bool() const { return m_book && *m_book; }

  ExcelWorksheets GetWorksheets() const { return ExcelWorksheets(Book()); }
  ExcelWindow GetWindow() const { return ExcelWindow(Book()); }
  /// Fails for a format that is not one of the two XML formats.
  HBxResult SaveAs(const std::filesystem::path& path, FileFormat format) const;
  /// Closes without saving.
  void Close() const;

 private:
  std::shared_ptr<HBxWorkbook> Book() const { return m_book ? *m_book : nullptr; }

  std::shared_ptr<std::shared_ptr<HBxWorkbook>> m_book;
};

class ExcelWorkbooks {
 public:
  explicit operator bool() const { return m_books != nullptr; }

  /// Posts the reason when it gives nothing. Fields of a ".csv" file that read as numbers become numbers.
  ExcelWorkbook Open(const std::filesystem::path& path) const;
  /// A new workbook with the sheet "Sheet1".
  ExcelWorkbook Add() const;
  /// Of those still open.
  int32_t GetCount() const;

 private:
  friend class ExcelApplication;
  ExcelWorkbook Keep(HBxWorkbook book) const;

  std::shared_ptr<std::vector<ExcelWorkbook>> m_books;
};

class ExcelApplication {
 public:
  static constexpr std::u16string_view kProgramId = u"Excel.Application";

  explicit operator bool() const { return static_cast<bool>(m_workbooks); }

  /// Starts the application; false for any identifier but its own.
  bool CreateDispatch(std::u16string_view programId);
  ExcelWorkbooks GetWorkbooks() const { return m_workbooks; }
  /// Closes every workbook without saving.
  void Quit();

 private:
  ExcelWorkbooks m_workbooks;
};
