/*
 * Reads separated text into one sheet, storing each non-empty field as a text cell. ReadCsv
 * decodes the bytes, picks the separator and walks the text: TakeField cuts a field off the front,
 * and the character left behind it decides the next address. The walk uses a view, so the decoded
 * string must live until the end.
 */
#include <algorithm>

#include "host/Workbook/HBxWorkbookFormats.h"

namespace HBxWorkbookFormats {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

/// UTF-16 when it says so, UTF-8 when it is, and otherwise Latin-1.
std::u16string Decode(std::string_view bytes) {
  std::u16string text;
  if (bytes.starts_with(kUtf16Mark)) {
    for (size_t i = kUtf16Mark.size(); i < bytes.size(); i += 2) text += ValueAt<char16_t>(bytes, i);
    return text;
  }
  if (bytes.starts_with(kUtf8Mark)) return ToUtf16(bytes.substr(kUtf8Mark.size()));
  text = ToUtf16(bytes);
  // Bytes that come back unchanged from the round trip were UTF-8.
  if (ToUtf8(text) == bytes) return text;
  text.clear();
  for (const unsigned char byte : bytes) text += byte;
  return text;
}

/// Files from countries with a decimal comma are separated by semicolons; the first line tells.
char16_t SeparatorOf(std::u16string_view text) {
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  for (const char16_t c : text) {
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    if (c == u'\r' || c == u'\n') break;
    commas += c == u',';
    semicolons += c == u';';
  }
  return semicolons > 0 && semicolons >= commas ? u';' : u',';
}

/// Takes a field from the front of `text`, leaving what ends it.
std::u16string TakeField(std::u16string_view& text, char16_t separator) {
  std::u16string field;
  for (bool first = true; text.starts_with(u'"'); first = false) {
    const size_t close = text.find(u'"', 1);
    if (close == text.npos) Damaged(u"a quoted field is not closed");
    // A quote right after a closing one stands for a quote inside the field: "a""b" gives a"b.
    if (!first) field += u'"';
    field += text.substr(1, close - 1);
    text.remove_prefix(close + 1);
  }
  // The 0 ends the list, because find_first_of takes it as a string.
  const char16_t ends[] = {separator, u'\r', u'\n', 0};
  const auto plain = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(plain.size());
  return field.append(plain);
}

}  // namespace

void ReadCsv(std::string_view bytes, Budget& budget, HBxWorksheet& sheet) {
  const std::u16string decoded = Decode(bytes);
  std::u16string_view text = decoded;
  const char16_t separator = SeparatorOf(text);
  for (HBxCellAddress address; !text.empty();) {
    if (std::u16string field = TakeField(text, separator); !field.empty()) {
      // Tested for filled fields only, so empty ones may trail past the last column.
      if (!address.IsOnSheet()) throw Failure{kWorkbookTooLarge};
      budget.Store(sheet, address, {std::move(field)});
    }
    address = text.starts_with(separator) ? HBxCellAddress{address.row, address.column + 1}
                                          : HBxCellAddress{address.row + 1, 0};
    // A carriage return and its line feed end one row, not two. Behind the last field nothing is
    // left, and the minimum removes nothing.
    text.remove_prefix(std::min<size_t>(text.starts_with(u"\r\n") ? 2 : 1, text.size()));
  }
}

}  // namespace HBxWorkbookFormats
