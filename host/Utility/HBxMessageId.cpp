#include "host/Utility/HBxMessageId.h"

#include <unordered_map>

namespace {

struct Catalogue {
  std::vector<HBxMessageCatalogue::Entry> entries;
  std::unordered_map<uint32_t, std::u16string_view> texts;
};

Catalogue& TheCatalogue() {
  static auto& catalogue = *new Catalogue;
  return catalogue;
}

}  // namespace

std::u16string HBxMessageId::Text() const {
  const auto& texts = TheCatalogue().texts;
  const auto found = texts.find(value);
  return found == texts.end() ? std::u16string() : std::u16string(found->second);
}

bool HBxMessageCatalogue::Add(const Entry& entry) {
  TheCatalogue().entries.push_back(entry);
  return TheCatalogue().texts.emplace(entry.id.value, entry.text).second;
}

const std::vector<HBxMessageCatalogue::Entry>& HBxMessageCatalogue::Entries() { return TheCatalogue().entries; }
