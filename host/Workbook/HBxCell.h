#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The place of a cell; rows and columns count from 0. Addresses sort in reading order.
struct HBxCellAddress {
  static constexpr int32_t kRowCount = 1048576;
  static constexpr int32_t kColumnCount = 16384;

  int32_t row = 0;
  int32_t column = 0;

  /// Reads "B7", "b7" or "$B$7"; nothing for a cell outside the sheet.
  static std::optional<HBxCellAddress> Parse(std::u16string_view text);
  static std::u16string ColumnName(int32_t column);
  std::u16string Text() const;
  bool IsOnSheet() const { return row >= 0 && row < kRowCount && column >= 0 && column < kColumnCount; }

  friend auto operator<=>(const HBxCellAddress&, const HBxCellAddress&) = default;
};

/// A rectangle of cells, both corners included.
struct HBxCellRange {
  HBxCellAddress first;
  HBxCellAddress last;

  /// Reads "A1:C3" or a single address.
  static std::optional<HBxCellRange> Parse(std::u16string_view text);
  static HBxCellRange Spanning(HBxCellAddress a, HBxCellAddress b);
  std::u16string Text() const;
  int32_t RowCount() const { return last.row - first.row + 1; }
  int32_t ColumnCount() const { return last.column - first.column + 1; }

  friend bool operator==(const HBxCellRange&, const HBxCellRange&) = default;
};

/// How a cell looks.
struct HBxCellFormat {
  enum class Alignment { kGeneral, kLeft, kCenter, kRight };
  enum Edge { kLeft, kRight, kTop, kBottom, kEdgeCount };
  enum class Border {
    kNone,
    kThin,
    kMedium,
    kDashed,
    kDotted,
    kThick,
    kDouble,
    kHair,
    kMediumDashed,
    kDashDot,
    kMediumDashDot,
    kDashDotDot,
    kMediumDashDotDot,
    kSlantDashDot,
  };

  /// A code such as "0.00E+00"; empty for the general format.
  std::u16string numberFormat;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool wrapText = false;
  Alignment alignment = Alignment::kGeneral;
  std::array<Border, kEdgeCount> borders{};

  /// The code of a number format that files name by its number only.
  static std::u16string_view BuiltInNumberFormat(int id);
  /// Whether numbers show as dates or times.
  bool IsDate() const;

  friend auto operator<=>(const HBxCellFormat&, const HBxCellFormat&) = default;
};

/// A value such as "#DIV/0!".
struct HBxCellError {
  std::u16string text;
  friend bool operator==(const HBxCellError&, const HBxCellError&) = default;
};

using HBxCellValue = std::variant<std::monostate, double, std::u16string, bool, HBxCellError>;

/// A blank cell has a format but no value; an empty one has neither.
enum class HBxCellType { kEmpty, kNumber, kText, kBoolean, kError, kBlank };

struct HBxCell {
  /// For a formula, its result when it was last calculated. Formulas are never calculated here.
  HBxCellValue value;
  /// Without the leading "=". Of a formula in a legacy file only the result is read, and the text is empty.
  std::optional<std::u16string> formula;
  /// Null for the default format.
  std::shared_ptr<const HBxCellFormat> format;

  HBxCellType Type() const;
  /// 0 unless the cell holds a number.
  double Number() const;
  /// Empty unless the cell holds text.
  std::u16string_view Text() const;
  bool IsDate() const { return Type() == HBxCellType::kNumber && format && format->IsDate(); }
};

/// A formula as it reads when copied that many rows down and columns right: its relative references move along.
std::u16string HBxMoveFormula(std::u16string_view formula, int32_t rows, int32_t columns);
