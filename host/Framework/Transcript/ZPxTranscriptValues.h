#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Framework/Transcript/ZPxRecordSyntax.h"
#include "host/Utility/HBxGUID.h"

class ZPxSceneDoc;

/// The text of a value in a record; nothing for a value that cannot be written.
using ZPxTerm = std::optional<std::u16string>;

/// How values of a type are written and read. Another type joins by specialising this, in a header of its own:
///
///     template <> struct ZPxTranscriptValue<T> {
///       static ZPxTerm Write(const T& value);
///       static std::optional<T> Read(std::u16string_view term);
///     };
template <class T>
struct ZPxTranscriptValue;

#define ZPX_TRANSCRIPT_VALUE(T)                             \
  template <>                                               \
  struct ZPxTranscriptValue<T> {                            \
    static ZPxTerm Write(T const& value);                   \
    static std::optional<T> Read(std::u16string_view term); \
  }

ZPX_TRANSCRIPT_VALUE(bool);
ZPX_TRANSCRIPT_VALUE(int64_t);
ZPX_TRANSCRIPT_VALUE(uint64_t);
ZPX_TRANSCRIPT_VALUE(float);
ZPX_TRANSCRIPT_VALUE(double);
ZPX_TRANSCRIPT_VALUE(std::u16string);
ZPX_TRANSCRIPT_VALUE(HBxGUID);
ZPX_TRANSCRIPT_VALUE(ZObRefBase);
ZPX_TRANSCRIPT_VALUE(ZPxSceneDoc*);

template <class T>
concept ZPxNarrowInteger = std::is_integral_v<T> && sizeof(T) < sizeof(int64_t) && !std::is_same_v<T, bool>;

template <ZPxNarrowInteger T>
struct ZPxTranscriptValue<T> {
  static ZPxTerm Write(T value) { return ZPxTranscriptValue<int64_t>::Write(value); }
  static std::optional<T> Read(std::u16string_view term) {
    const auto number = ZPxTranscriptValue<int64_t>::Read(term);
    return number && *number == static_cast<T>(*number) ? std::optional<T>(*number) : std::nullopt;
  }
};

/// Any number is read: it is for the request to refuse one that means nothing.
template <class T>
requires std::is_enum_v<T>
struct ZPxTranscriptValue<T> {
  using Number = std::underlying_type_t<T>;

  static ZPxTerm Write(T value) { return ZPxTranscriptValue<Number>::Write(static_cast<Number>(value)); }
  static std::optional<T> Read(std::u16string_view term) {
    const auto number = ZPxTranscriptValue<Number>::Read(term);
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
  }
};

/// Literals, views and `CString`.
template <class T>
requires std::is_convertible_v<const T&, std::u16string_view>
struct ZPxTranscriptValue<T> {
  static ZPxTerm Write(std::u16string_view text) { return ZPxRecordSyntax::Quote(text); }
  static auto Read(std::u16string_view term) {
    const auto text = ZPxRecordSyntax::Unquote(term);
    return text ? std::optional<T>(std::in_place, *text) : std::nullopt;
  }
};

/// An object of another class cannot be read.
template <class T>
struct ZPxTranscriptValue<ZObRef<T>> {
  static ZPxTerm Write(const ZObRefBase& ref) { return ZPxTranscriptValue<ZObRefBase>::Write(ref); }
  static std::optional<ZObRef<T>> Read(std::u16string_view term) {
    const auto ref = ZPxTranscriptValue<ZObRefBase>::Read(term);
    if (!ref || (*ref && !ref->template IsKindOf<T>())) return std::nullopt;
    return ZObRef<T>::DynamicCast(*ref);
  }
};

/// Vectors, and anything else that is appended to.
template <class List>
requires(!std::is_convertible_v<const List&, std::u16string_view>) && requires(List list) {
  list.push_back(*list.begin());
}
struct ZPxTranscriptValue<List> {
  using Element = ZPxTranscriptValue<typename List::value_type>;

  static ZPxTerm Write(const List& list) {
    std::vector<std::u16string> terms;
    for (const auto& element : list) {
      ZPxTerm term = Element::Write(element);
      if (!term) return std::nullopt;
      terms.push_back(*std::move(term));
    }
    return ZPxRecordSyntax::List(terms);
  }

  static std::optional<List> Read(std::u16string_view term) {
    const auto terms = ZPxRecordSyntax::Elements(term);
    if (!terms) return std::nullopt;
    List list;
    for (const std::u16string_view elementTerm : *terms) {
      auto element = Element::Read(elementTerm);
      if (!element) return std::nullopt;
      list.push_back(*std::move(element));
    }
    return list;
  }
};
