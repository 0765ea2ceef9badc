#include "host/Utility/HBxString.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cwctype>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsLeadSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsTrailSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }

// Unicode's own character classes, not those of the user's locale.
locale_t Unicode() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

char16_t Lower(char16_t c) { return static_cast<char16_t>(towlower_l(c, Unicode())); }
char16_t Upper(char16_t c) { return static_cast<char16_t>(towupper_l(c, Unicode())); }

std::u16string FormatField(const HBxFormatArg& arg, std::u16string_view format) {
  const auto* text = std::get_if<std::u16string_view>(&arg.Get());
  if (text && format.empty()) return std::u16string(*text);

  const std::string field = "{" + ToUtf8(format) + "}";
  const auto write = [&]<class T>(T value) {
    if constexpr (std::is_arithmetic_v<T>) {
      return fmt::format(fmt::runtime(field), value);
    } else {
      return fmt::format(fmt::runtime(field), ToUtf8(value));
    }
  };
  return ToUtf16(std::visit(write, arg.Get()));
}

template <class Number>
std::optional<Number> Parse(std::u16string_view text, auto... base) {
  if (text.starts_with(u'+') && !text.starts_with(u"+-")) text.remove_prefix(1);
  const std::string digits = ToUtf8(text);
  const char* const end = digits.data() + digits.size();
  Number number{};
  const auto [stop, error] = std::from_chars(digits.data(), end, number, base...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string text;
  text.reserve(utf8.size());
  while (true) {
    const auto valid_end = utf8::find_invalid(utf8.begin(), utf8.end());
    utf8::unchecked::utf8to16(utf8.begin(), valid_end, std::back_inserter(text));
    if (valid_end == utf8.end()) return text;
    text += static_cast<char16_t>(kReplacementCharacter);
    utf8 = {valid_end + 1, utf8.end()};
  }
}

std::string ToUtf8(std::u16string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsLeadSurrogate(c) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsLeadSurrogate(c) || IsTrailSurrogate(c)) {
      c = kReplacementCharacter;
    }
    utf8::unchecked::append(c, std::back_inserter(utf8));
  }
  return utf8;
}

std::u16string HBxFormatList(std::u16string_view pattern, std::initializer_list<HBxFormatArg> args) {
  std::u16string text;
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    const bool doubled = (c == u'{' || c == u'}') && i + 1 < pattern.size() && pattern[i + 1] == c;
    const size_t close = c == u'{' && !doubled ? pattern.find(u'}', i) : pattern.npos;
    if (close == pattern.npos) {
      text += c;
      i += doubled;
      continue;
    }
    const auto field = pattern.substr(i + 1, close - i - 1);
    const size_t colon = std::min(field.find(u':'), field.size());
    const size_t index = colon == 0 ? next++ : HBxString::ToUint64(field.substr(0, colon)).value_or(args.size());
    if (index < args.size()) text += FormatField(args.begin()[index], field.substr(colon));
    i = close;
  }
  return text;
}

namespace HBxString {

std::optional<double> ToDouble(std::u16string_view text) { return Parse<double>(text); }
std::optional<int64_t> ToInt64(std::u16string_view text, int base) { return Parse<int64_t>(text, base); }
std::optional<uint64_t> ToUint64(std::u16string_view text, int base) { return Parse<uint64_t>(text, base); }

std::u16string ToLower(std::u16string_view text) {
  std::u16string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::u16string ToUpper(std::u16string_view text) {
  std::u16string upper(text);
  std::ranges::transform(upper, upper.begin(), Upper);
  return upper;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  const auto [left, right] = std::ranges::mismatch(a, b, {}, Lower, Lower);
  if (left == a.end() || right == b.end()) return (left != a.end()) - (right != b.end());
  return Lower(*left) < Lower(*right) ? -1 : 1;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool IsSpace(char16_t c) { return iswspace_l(c, Unicode()); }
bool IsLetter(char16_t c) { return iswalpha_l(c, Unicode()); }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
  return Join(Split(text, from), to);
}

std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separator) {
  std::vector<std::u16string> pieces;
  if (text.empty()) return pieces;
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::u16string Join(const std::vector<std::u16string>& pieces, std::u16string_view separator) {
  std::u16string text;
  for (const auto& piece : pieces) {
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

}  // namespace HBxString
