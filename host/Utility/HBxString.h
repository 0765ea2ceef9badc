#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The text type of the user-interface layer. It is a UTF-16 string like any other, but some overloads differ by it.
class CString : public std::u16string {
 public:
  CString() = default;
  explicit CString(std::u16string_view text) : std::u16string(text) {}
};

/// Malformed sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

/// One argument of `HBxFormat`: a number or a text. It does not own a text.
class HBxFormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, double, std::u16string_view>;

  HBxFormatArg(std::signed_integral auto number) : m_value(int64_t{number}) {}
  HBxFormatArg(std::unsigned_integral auto number) : m_value(uint64_t{number}) {}
  HBxFormatArg(double number) : m_value(number) {}
  HBxFormatArg(const std::convertible_to<std::u16string_view> auto& text) : m_value(std::u16string_view(text)) {}

  const Value& Get() const { return m_value; }

 private:
  Value m_value;
};

std::u16string HBxFormatList(std::u16string_view pattern, std::initializer_list<HBxFormatArg> args);

/// Fills the fields of `pattern` ("{}", "{1}", "{:.14g}", "{:08X}"), whatever the locale. "{}" writes a double so that
/// it reads back exactly. A field without an argument stays empty; "{{" and "}}" are the braces themselves.
std::u16string HBxFormat(std::u16string_view pattern, const auto&... args) {
  return HBxFormatList(pattern, {HBxFormatArg(args)...});
}

/// Operations on UTF-16 text. None depends on the locale.
namespace HBxString {

/// The whole text must be the number; a leading "+" is accepted, blanks are not.
std::optional<double> ToDouble(std::u16string_view text);
std::optional<int64_t> ToInt64(std::u16string_view text, int base = 10);
std::optional<uint64_t> ToUint64(std::u16string_view text, int base = 10);

std::u16string ToLower(std::u16string_view text);
std::u16string ToUpper(std::u16string_view text);
/// Negative, zero or positive, as `a` sorts before, with or after `b`.
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

bool IsSpace(char16_t c);
bool IsLetter(char16_t c);
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view Trim(std::u16string_view text);
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);
/// Keeps empty pieces; an empty text has none.
std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separator);
std::u16string Join(const std::vector<std::u16string>& pieces, std::u16string_view separator);

}  // namespace HBxString
