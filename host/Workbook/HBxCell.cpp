/*
 * Reads and writes cell addresses as text, tells the types of cells and formats, and rewrites
 * formulas for a copied cell. HBxCellAddress::Parse is the gate: it refuses whatever is not a cell
 * on the sheet, and both ranges and formula moves rely on that. HBxMoveFormula cuts a formula into
 * tokens and hands those that may be references to MoveReference, which leaves a word alone when
 * Parse refuses it.
 */
#include "host/Workbook/HBxCell.h"

#include <algorithm>
#include <map>

#include "host/Utility/HBxString.h"

namespace {

constexpr int kLetterCount = 26;

bool Skip(std::u16string_view& text, char16_t c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<int> LetterValue(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A' + 1;
  if (c >= u'a' && c <= u'z') return c - u'a' + 1;
  return std::nullopt;
}

/// The length of the quoted or bracketed run that `text` starts with; 0 when it starts with none.
size_t LiteralLength(std::u16string_view text) {
  // Reads the first character, so the text must not be empty. A run without its closing mark
  // reaches to the end.
  if (text[0] != u'"' && text[0] != u'\'' && text[0] != u'[') return 0;
  const size_t close = text.find(text[0] == u'[' ? u']' : text[0], 1);
  return close == text.npos ? text.size() : close + 1;
}

// Dots and underscores belong to a word, so that a name such as rate_A1 stays whole and its end is
// not taken for a reference.
bool IsWordCharacter(char16_t c) {
  return HBxString::IsLetter(c) || HBxString::IsDigit(c) || c == u'$' || c == u'_' || c == u'.';
}

std::u16string MoveReference(std::u16string_view word, int32_t rows, int32_t columns) {
  auto address = HBxCellAddress::Parse(word);
  if (!address) return std::u16string(word);
  const bool fixedColumn = word.starts_with(u'$');
  // Searching from 1 passes over the mark of the column: $B7 fixes the column only, B$7 the row
  // only.
  const bool fixedRow = word.find(u'$', 1) != word.npos;
  if (!fixedColumn) address->column += columns;
  if (!fixedRow) address->row += rows;
  // A1 moved one row up has no address left.
  if (!address->IsOnSheet()) return u"#REF!";
  return HBxFormat(u"{}{}{}{}", fixedColumn ? u"$" : u"", HBxCellAddress::ColumnName(address->column),
                   fixedRow ? u"$" : u"", address->row + 1);
}

}  // namespace

std::optional<HBxCellAddress> HBxCellAddress::Parse(std::u16string_view text) {
  Skip(text, u'$');
  int32_t column = 0;
  // Letters count as digits from 1 to 26: AB is 1 * 26 + 2 = 28, which is column 27 from 0.
  // Stopping beyond kColumnCount keeps a long word from overflowing, and the address is refused
  // either way.
  for (; !text.empty() && LetterValue(text[0]) && column <= kColumnCount; text.remove_prefix(1)) {
    column = column * kLetterCount + *LetterValue(text[0]);
  }
  Skip(text, u'$');
  const auto row = std::ranges::all_of(text, HBxString::IsDigit) ? HBxString::ToInt64(text) : std::nullopt;
  // Tested before the cast, so that a huge row cannot wrap into a valid one. Row 0 becomes -1,
  // which IsOnSheet refuses.
  if (!row || *row > kRowCount) return std::nullopt;
  const HBxCellAddress address{static_cast<int32_t>(*row) - 1, column - 1};
  return address.IsOnSheet() ? std::optional(address) : std::nullopt;
}

std::u16string HBxCellAddress::ColumnName(int32_t column) {
  std::u16string name;
  // No letter stands for zero, hence the - 1: column 27 gives B, then 27 / 26 - 1 = 0 gives A in
  // front, making AB.
  for (; column >= 0; column = column / kLetterCount - 1) name.insert(name.begin(), u'A' + column % kLetterCount);
  return name;
}

std::u16string HBxCellAddress::Text() const { return HBxFormat(u"{}{}", ColumnName(column), row + 1); }

std::optional<HBxCellRange> HBxCellRange::Parse(std::u16string_view text) {
  const size_t colon = text.find(u':');
  const auto a = HBxCellAddress::Parse(text.substr(0, colon));
  const auto b = colon == text.npos ? a : HBxCellAddress::Parse(text.substr(colon + 1));
  if (!a || !b) return std::nullopt;
  return Spanning(*a, *b);
}

// Takes each axis by itself, so B1 and A5 span A1:B5.
HBxCellRange HBxCellRange::Spanning(HBxCellAddress a, HBxCellAddress b) {
  return {{std::min(a.row, b.row), std::min(a.column, b.column)},
          {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

std::u16string HBxCellRange::Text() const { return first == last ? first.Text() : first.Text() + u":" + last.Text(); }

std::u16string_view HBxCellFormat::BuiltInNumberFormat(int id) {
  // The backslash in code 13 keeps two question marks and a slash from forming a trigraph.
  static const std::map<int, std::u16string_view> codes = {
      {1, u"0"},         {2, u"0.00"},        {3, u"#,##0"},
      {4, u"#,##0.00"},  {9, u"0%"},          {10, u"0.00%"},
      {11, u"0.00E+00"}, {12, u"# ?/?"},      {13, u"# ?\?/??"},
      {14, u"mm-dd-yy"}, {15, u"d-mmm-yy"},   {16, u"d-mmm"},
      {17, u"mmm-yy"},   {18, u"h:mm AM/PM"}, {19, u"h:mm:ss AM/PM"},
      {20, u"h:mm"},     {21, u"h:mm:ss"},    {22, u"m/d/yy h:mm"},
      {45, u"mm:ss"},    {46, u"[h]:mm:ss"},  {47, u"mmss.0"},
      {48, u"##0.0E+0"}, {49, u"@"}};
  const auto found = codes.find(id);
  return found == codes.end() ? u"" : found->second;
}

bool HBxCellFormat::IsDate() const {
  for (std::u16string_view rest = numberFormat; !rest.empty();) {
    if (std::u16string_view(u"dmyhsDMYHS").find(rest[0]) != rest.npos) return true;
    const bool escapesNext = rest[0] == u'\\' || rest[0] == u'_' || rest[0] == u'*';
    // Steps over literals, whose letters do not count: 0 "days" is no date. The clamp moves on by
    // at least one character and keeps a trailing backslash from reaching past the end.
    rest.remove_prefix(std::clamp<size_t>(escapesNext ? 2 : LiteralLength(rest), 1, rest.size()));
  }
  return false;
}

HBxCellType HBxCell::Type() const {
  // The types are declared in the order of the alternatives of a value.
  const auto type = static_cast<HBxCellType>(value.index());
  return type == HBxCellType::kEmpty && format ? HBxCellType::kBlank : type;
}

double HBxCell::Number() const {
  const auto* number = std::get_if<double>(&value);
  return number ? *number : 0.0;
}

std::u16string_view HBxCell::Text() const {
  const auto* text = std::get_if<std::u16string>(&value);
  return text ? *text : std::u16string_view();
}

std::u16string HBxMoveFormula(std::u16string_view formula, int32_t rows, int32_t columns) {
  std::u16string moved;
  while (!formula.empty()) {
    const size_t wordLength = std::ranges::find_if_not(formula, IsWordCharacter) - formula.begin();
    // A word, a literal or a single character, whichever is longest; the 1 keeps the loop moving
    // at operators. Moved one row and one column, A1+$B2*SUM(C$3) becomes B2+$B3*SUM(D$3).
    const auto token = formula.substr(0, std::max({wordLength, LiteralLength(formula), size_t{1}}));
    formula.remove_prefix(token.size());
    // LOG10( and AB1! name a function and a sheet.
    const bool mayBeReference = wordLength > 0 && !formula.starts_with(u'(') && !formula.starts_with(u'!');
    moved += mayBeReference ? MoveReference(token, rows, columns) : std::u16string(token);
  }
  return moved;
}
