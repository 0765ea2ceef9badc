/*
 * Supplies fixed number and money signs and the text helpers that go with them. The functions
 * share no state. StartsWithIgnoringForm and CompareLogical both see characters through Fold,
 * while FormatCurrency and CompareLogical work on digits as text, so a long number cannot overflow
 * a numeric type.
 */
#include "host/Foundation/Text/HBxLocale.h"

#include <cstdlib>

namespace HBxLocale {

std::u16string_view DecimalSeparator() { return u"."; }
std::u16string_view NegativeSign() { return u"-"; }
std::u16string_view MonetaryThousandsSeparator() { return u","; }
std::u16string_view CurrencySymbol() { return u"$"; }

namespace {

// Full-width characters shift to ASCII and fold once more, so 0xFF21 becomes 0x41, A, and then a.
// Katakana shifts to hiragana: 0x30A1 gives 0x3041.
char16_t Fold(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A' + u'a';
  if (c >= 0xFF01 && c <= 0xFF5E) return Fold(static_cast<char16_t>(c - 0xFF01 + 0x21));  // full width
  if (c >= 0x30A1 && c <= 0x30F6) return static_cast<char16_t>(c - 0x60);                  // katakana
  return c;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool StartsWithIgnoringForm(std::u16string_view text, std::u16string_view prefix) {
  if (prefix.empty() || text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Fold(text[i]) != Fold(prefix[i])) return false;
  return true;
}

double ReadDouble(std::u16string_view text, size_t& count) {
  std::string narrow;
  narrow.reserve(text.size());
  // One byte per character keeps the count valid as an index into `text`. The byte 1 ends the
  // number, so "12é" gives 12 and a count of 2.
  for (const char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '\x01');
  char* end = nullptr;
  const double value = std::strtod(narrow.c_str(), &end);
  count = static_cast<size_t>(end - narrow.c_str());
  return value;
}

std::optional<std::u16string> FormatCurrency(std::u16string_view number) {
  bool negative = false;
  if (!number.empty() && number.front() == u'-') {
    negative = true;
    number.remove_prefix(1);
  }
  const size_t point = number.find(u'.');
  const std::u16string_view whole = number.substr(0, point);
  std::u16string_view fraction = point == number.npos ? std::u16string_view() : number.substr(point + 1);
  if (whole.empty()) return std::nullopt;
  for (const char16_t c : whole)
    if (!IsDigit(c)) return std::nullopt;
  for (const char16_t c : fraction)
    if (!IsDigit(c)) return std::nullopt;

  // Two decimals, rounded half away from zero, carrying into the whole part.
  std::u16string digits(whole);
  std::u16string cents = std::u16string(fraction.substr(0, 2));
  cents.resize(2, u'0');
  digits += cents;
  // The third decimal alone decides. A carry runs through nines: 999.995 starts as 99999, turns to
  // 00000 and gets a leading 1, giving 100000, or $1,000.00.
  if (fraction.size() > 2 && fraction[2] >= u'5') {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == u'9') digits[--i] = u'0';
    if (i == 0)
      digits.insert(digits.begin(), u'1');
    else
      ++digits[i - 1];
  }
  const std::u16string units = digits.substr(0, digits.size() - 2);
  std::u16string grouped;
  for (size_t i = 0; i < units.size(); ++i) {
    // A separator goes where the number of digits left is a multiple of three: in 1234567 before
    // the 2 and the 5.
    if (i > 0 && (units.size() - i) % 3 == 0) grouped += MonetaryThousandsSeparator();
    grouped += units[i];
  }
  std::u16string text = std::u16string(CurrencySymbol()) + grouped + u"." + digits.substr(digits.size() - 2);
  return negative ? u"(" + text + u")" : text;
}

int CompareLogical(std::u16string_view a, std::u16string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      size_t ei = i, ej = j;
      while (ei < a.size() && IsDigit(a[ei])) ++ei;
      while (ej < b.size() && IsDigit(b[ej])) ++ej;
      size_t si = i, sj = j;  // leading zeros do not count
      while (si + 1 < ei && a[si] == u'0') ++si;
      while (sj + 1 < ej && b[sj] == u'0') ++sj;
      // Without leading zeros the longer run is the larger number, and equal lengths compare as
      // text, so 2 comes before 10, and 007 equals 7.
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      const int digits = a.substr(si, ei - si).compare(b.substr(sj, ej - sj));
      if (digits != 0) return digits < 0 ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    const char16_t x = Fold(a[i]), y = Fold(b[j]);
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace HBxLocale
