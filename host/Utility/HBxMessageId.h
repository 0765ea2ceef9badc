#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The identifier of a text in the message catalogue. The code of a result is one too; its top four bits then give the
/// severity: 0xE an error, 0xA a warning.
struct HBxMessageId {
  uint32_t value = 0;

  /// The English text, with its "{}" fields unfilled; empty for an identifier that the catalogue lacks.
  std::u16string Text() const;

  friend constexpr auto operator<=>(HBxMessageId, HBxMessageId) = default;
};

using HBxResultCode = HBxMessageId;
using HBxStringResource = HBxMessageId;
using HBxResTypeBase = HBxMessageId;

/// The texts of all loaded libraries.
class HBxMessageCatalogue {
 public:
  struct Entry {
    HBxMessageId id;
    std::string_view name;
    std::u16string_view text;
  };

  static bool Add(const Entry& entry);
  static const std::vector<Entry>& Entries();
};

/// Names an identifier and gives its text. It is used only in files named *Messages.h, which the build finds and
/// enters into the catalogue:
///
///     HBX_MESSAGE(kLabelTaken, 0xE04B29C1, u"The name \"{}\" is already in use.");
#ifdef HBX_REGISTER_MESSAGES
#define HBX_MESSAGE(name, code, text)       \
  inline constexpr HBxMessageId name{code}; \
  inline const bool name##IsInCatalogue = HBxMessageCatalogue::Add({name, #name, text})
#else
#define HBX_MESSAGE(name, code, text) \
  inline constexpr HBxMessageId name { code }
#endif
