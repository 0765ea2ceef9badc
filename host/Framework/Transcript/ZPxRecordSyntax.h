#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text of a record, as docs/transcripts.md describes it. A term is a bare word, a quoted text, or a list of terms
/// in square brackets.
namespace ZPxRecordSyntax {

std::u16string Quote(std::u16string_view text);
/// Quoted only if it has to be.
std::u16string Word(std::u16string_view text);
/// The text of a word or of a quoted text; nothing for a list or a malformed term.
std::optional<std::u16string> Unquote(std::u16string_view term);

std::u16string List(const std::vector<std::u16string>& terms);
/// Nothing for a term that is not a list. A comma may follow the last element.
std::optional<std::vector<std::u16string_view>> Elements(std::u16string_view term);

struct Head {
  /// Empty when the record names no document.
  std::u16string document;
  std::u16string request;
};

/// Nothing unless the line is one whole, well-formed record.
std::optional<Head> Parse(std::u16string_view line);
/// The term of the first argument with this key, in a record or in a piece of one.
std::optional<std::u16string_view> FindArgument(std::u16string_view line, std::u16string_view key);

}  // namespace ZPxRecordSyntax
