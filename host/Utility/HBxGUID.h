#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A 128-bit identifier; all zero by default.
struct HBxGUID {
  /// In memory order: the first field, the second and third fields, then the final eight bytes.
  std::array<uint32_t, 4> words{};

  constexpr HBxGUID() = default;
  /// From a literal such as "2760D8EE-46D0-B6BC-DAB9-8EA7517C7F3B", with or without braces.
  template <size_t N>
  consteval HBxGUID(const char (&text)[N]) : HBxGUID(ParseText(std::string_view(text)).value()) {}

  /// The identifier that stands for a name, the same in every build.
  static constexpr HBxGUID FromName(std::string_view name) {
    HBxGUID guid;
    uint64_t hash = 0xCBF29CE484222325;
    for (uint32_t& word : guid.words) {
      for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3;
      word = static_cast<uint32_t>(hash >> 32);
    }
    return guid;
  }
  static std::optional<HBxGUID> FromString(std::u16string_view text) { return ParseText(text); }
  static HBxGUID Random();

  void Randomize() { *this = Random(); }
  constexpr bool IsNull() const { return *this == HBxGUID(); }
  /// In capitals, between braces.
  std::u16string ToString() const;

  friend constexpr auto operator<=>(const HBxGUID&, const HBxGUID&) = default;

 private:
  /// Where each of the 16 bytes of the text lies in memory: the first three fields are little-endian.
  static constexpr std::array<int, 16> kByteOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  static constexpr std::string_view kLayout = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

  template <class Char>
  static constexpr std::optional<HBxGUID> ParseText(std::basic_string_view<Char> text) {
    if (text.starts_with('{') && text.ends_with('}')) text = text.substr(1, text.size() - 2);
    if (text.size() != kLayout.size()) return std::nullopt;
    HBxGUID guid;
    for (size_t i = 0, digit = 0; i < text.size(); ++i) {
      const int c = text[i], letter = c | 0x20;
      if ((kLayout[i] == '-') != (c == '-')) return std::nullopt;
      if (c == '-') continue;
      const int value = c >= '0' && c <= '9' ? c - '0' : letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : -1;
      if (value < 0) return std::nullopt;
      const int byte = kByteOrder[digit / 2];
      guid.words[byte / 4] |= static_cast<uint32_t>(value) << (byte % 4 * 8 + (digit++ % 2 ? 0 : 4));
    }
    return guid;
  }
};

template <>
struct std::hash<HBxGUID> {
  size_t operator()(const HBxGUID& guid) const {
    return (uint64_t{guid.words[0] ^ guid.words[2]} << 32) | (guid.words[1] ^ guid.words[3]);
  }
};

/// While it lives, random identifiers follow from its seed, so that two runs can be compared.
class HBxGUIDSequence {
 public:
  explicit HBxGUIDSequence(const HBxGUID& seed);
  HBxGUIDSequence(const HBxGUIDSequence&) = delete;
  ~HBxGUIDSequence();

 private:
  friend HBxGUID;

  HBxGUIDSequence* m_outer;
  HBxGUID m_last;
};
