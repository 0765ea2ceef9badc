/*
 * Writes and reads the text of records: quoting, lists, the head of a line and its arguments. All
 * splitting is done by `Scanner`, which takes terms and marks from the front of a view and skips
 * blanks before each. It finds only where a term ends; `Unquote` and `Elements` then decode its
 * content. Terms and elements are views into the text that was passed in, so that text must
 * outlive them.
 */
#include "host/Framework/Transcript/ZPxRecordSyntax.h"

#include <algorithm>

#include "host/Utility/HBxString.h"

namespace {

constexpr size_t kHexDigits = 4;

bool IsWordCharacter(char16_t c) {
  // The excluded characters are those that end a bare word: blanks, control characters, quotes and
  // the marks of the syntax. A backslash is allowed, since it escapes nothing outside quotes.
  return c > u' ' && c != u'"' && c != u'=' && c != u':' && c != u',' && c != u'[' && c != u']';
}

/// Takes terms and marks from the front of a text.
class Scanner {
 public:
  explicit Scanner(std::u16string_view text) : m_rest(text) {}

  bool AtEnd() {
    SkipBlanks();
    return m_rest.empty();
  }

  bool Take(char16_t mark) {
    if (AtEnd() || m_rest.front() != mark) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  /// Empty when no whole term follows.
  std::u16string_view TakeTerm() {
    if (AtEnd()) return {};
    // Each of these returns 0 when no whole term is there. The term is then empty and nothing is
    // removed from the text.
    const size_t length = m_rest.front() == u'"' ? EndOfQuoted(0) : m_rest.front() == u'[' ? EndOfList() : EndOfWord();
    const auto term = m_rest.substr(0, length);
    m_rest.remove_prefix(length);
    return term;
  }

 private:
  void SkipBlanks() {
    while (!m_rest.empty() && m_rest.front() <= u' ') m_rest.remove_prefix(1);
  }

  size_t EndOfWord() const { return std::ranges::find_if_not(m_rest, IsWordCharacter) - m_rest.begin(); }

  size_t EndOfQuoted(size_t start) const {
    for (size_t i = start + 1; i < m_rest.size(); ++i) {
      if (m_rest[i] == u'"') return i + 1;
      // Skips the escaped character, so that an escaped quote does not end the text.
      if (m_rest[i] == u'\\') ++i;
    }
    return 0;
  }

  size_t EndOfList() const {
    for (size_t i = 0, depth = 0; i < m_rest.size();) {
      const char16_t c = m_rest[i];
      // A quoted element is stepped over whole, so brackets inside it do not count: ["]",a] ends
      // at its last bracket.
      i = c == u'"' ? EndOfQuoted(i) : i + 1;
      // Zero means an unclosed quote; going on would start the scan again from the front without
      // end.
      if (i == 0) break;
      if (c == u'[') ++depth;
      if (c == u']' && --depth == 0) return i;
    }
    return 0;
  }

  std::u16string_view m_rest;
};

}  // namespace

namespace ZPxRecordSyntax {

std::u16string Quote(std::u16string_view text) {
  std::u16string quoted = u"\"";
  for (const char16_t c : text) {
    if (c == u'"' || c == u'\\') {
      quoted += {u'\\', c};
    } else if (c == u'\n') {
      quoted += u"\\n";
    } else if (c < u' ' || (c >= 0xD800 && c < 0xE000)) {  // Half a surrogate pair has no form in UTF-8.
      quoted += HBxFormat(u"\\u{:04X}", uint32_t{c});
    } else {
      quoted += c;
    }
  }
  return quoted + u'"';
}

std::u16string Word(std::u16string_view text) {
  // An empty text needs quotes to be a term at all. A leading brace is quoted so that a record
  // cannot look like the group lines of `WriteRecords`.
  const bool plain = !text.empty() && text.front() != u'#' && text.front() != u'{' && text.front() != u'}' &&
                     std::ranges::all_of(text, [](char16_t c) { return IsWordCharacter(c) && c < 0xD800; });
  return plain ? std::u16string(text) : Quote(text);
}

std::optional<std::u16string> Unquote(std::u16string_view term) {
  if (term.empty() || term.front() == u'[') return std::nullopt;
  if (term.front() != u'"') return std::u16string(term);

  std::u16string text;
  // The bounds leave out the opening and closing quotes.
  for (size_t i = 1; i + 1 < term.size(); ++i) {
    if (term[i] != u'\\') {
      text += term[i];
    } else if (const char16_t escaped = term[++i]; escaped == u'u') {
      const auto unit = HBxString::ToUint64(term.substr(i + 1, kHexDigits), 16);
      if (!unit) return std::nullopt;
      text += static_cast<char16_t>(*unit);
      i += kHexDigits;
    } else if (escaped == u'n' || escaped == u'"' || escaped == u'\\') {
      text += escaped == u'n' ? u'\n' : escaped;
    } else {
      return std::nullopt;
    }
  }
  return text;
}

std::u16string List(const std::vector<std::u16string>& terms) { return u'[' + HBxString::Join(terms, u",") + u']'; }

std::optional<std::vector<std::u16string_view>> Elements(std::u16string_view term) {
  Scanner scanner(term);
  if (!scanner.Take(u'[')) return std::nullopt;
  std::vector<std::u16string_view> elements;
  // `separated` starts true for the first element and afterwards tells whether a comma was taken.
  // So [] and [a,] are accepted, while [a b] and [,] are not.
  for (bool separated = true; !scanner.Take(u']'); separated = scanner.Take(u',')) {
    if (!separated || elements.emplace_back(scanner.TakeTerm()).empty()) return std::nullopt;
  }
  return elements;
}

std::optional<Head> Parse(std::u16string_view line) {
  Scanner scanner(line);
  std::optional<std::u16string> document = u"", request = Unquote(scanner.TakeTerm());
  // The first term is taken for the request until a colon shows that it named the document; it
  // then moves over, and the next term is the request.
  if (scanner.Take(u':')) document = std::exchange(request, Unquote(scanner.TakeTerm()));
  if (!document || !request) return std::nullopt;
  while (!scanner.AtEnd()) {
    // Every argument must be a key, an equals sign and a value. Only the extent of the value is
    // checked here; its content is left to whoever reads it.
    if (!Unquote(scanner.TakeTerm()) || !scanner.Take(u'=') || scanner.TakeTerm().empty()) return std::nullopt;
  }
  return Head{*document, *request};
}

std::optional<std::u16string_view> FindArgument(std::u16string_view line, std::u16string_view key) {
  Scanner scanner(line);
  for (auto term = scanner.TakeTerm(); !term.empty(); term = scanner.TakeTerm()) {
    // Passes over the document and the request name, neither of which is followed by an equals
    // sign. In "Doc: Req a=1 b=2" the search for b skips Doc and Req, then takes a with its value,
    // then matches b.
    if (scanner.Take(u':') || !scanner.Take(u'=')) continue;
    const auto value = scanner.TakeTerm();
    if (term.front() == u'"' ? Unquote(term) == key : term == key) return value;
  }
  return std::nullopt;
}

}  // namespace ZPxRecordSyntax
