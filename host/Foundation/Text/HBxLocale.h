#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A currency value: the amount times 10000, as a whole number.
struct CY {
  int64_t int64 = 0;
};

/// The user's default locale, as far as numbers and money are written in it.
namespace HBxLocale {

std::u16string_view DecimalSeparator();
std::u16string_view NegativeSign();
std::u16string_view MonetaryThousandsSeparator();
std::u16string_view CurrencySymbol();

/// Whether `text` starts with `prefix`, ignoring letter case, kana type and width.
bool StartsWithIgnoringForm(std::u16string_view text, std::u16string_view prefix);

/// A plain number ("-1234.5", "." as decimal point) written as money in the locale: "$1,234.50", negative in
/// parentheses. Nothing when the text is no such number.
std::optional<std::u16string> FormatCurrency(std::u16string_view number);

/// Natural order: runs of digits compare by their value, letters without regard to case. Below 0 when `a` comes first.
int CompareLogical(std::u16string_view a, std::u16string_view b);

/// Reads a decimal number as `wcstod` would from the start of `text`; the count of characters read is 0 when none
/// could be.
double ReadDouble(std::u16string_view text, size_t& count);

}  // namespace HBxLocale
