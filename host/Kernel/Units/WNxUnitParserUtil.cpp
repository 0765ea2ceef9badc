/*
 * Decides which words an expression may use and which characters form a name. Unit words come from
 * a map built once out of the unit and prefix tables, while constants and functions share one
 * lookup and differ by arity.
 */
#include "host/Kernel/Units/WNxUnitParserUtil.h"

#include <algorithm>
#include <map>

#include "host/Kernel/Units/WNxExprFunction.h"
#include "host/Kernel/Units/WNxUnitTable.h"
#include "host/Utility/HBxString.h"

namespace WNxUnitParserUtil {
namespace {

using UnitsByWord = std::map<std::u16string, WNxUnitSimple, std::less<>>;

UnitsByWord CollectUnitWords() {
  // These aliases go in first, and try_emplace keeps the first entry for a word. "um" is needed
  // because the table's symbol for micro is U+00B5.
  UnitsByWord words{{u"lb", WNxUnitLbMass()}, {u"feet", WNxUnitFoot()}, {u"um", WNxUnitMeter(1e-6)}};
  // The empty prefix comes first, so a unit's own symbol wins over one that a prefix would make.
  for (const auto& prefix : WNxUnitTable::Prefixes()) {
    for (const auto& entry : WNxUnitTable::Units()) {
      if (prefix.exponent != 0 && !entry.takesPrefix) continue;
      const WNxUnitSimple unit(static_cast<WNxUnitIndex>(entry.index), prefix.magnitude);
      for (const bool abbreviated : {true, false}) words.try_emplace(unit.UnitStr(abbreviated), unit);
    }
  }
  return words;
}

// A resource names the symbol and the next number the full name: 0x603502AC gives "in", 0x603502AD
// "inch". Entries must therefore lie at least two apart.
std::u16string_view TextOf(const auto& table, uint32_t resource) {
  for (const auto& entry : table) {
    if (resource == entry.resource) return entry.symbol;
    if (resource == entry.resource + 1) return entry.name;
  }
  return {};
}

}  // namespace

std::optional<WNxUnitSimple> IsValidUnitStr(std::u16string_view word) {
  // Built on the first call; std::less<> lets the search take a view without making a string.
  static const UnitsByWord words = CollectUnitWords();
  const auto found = words.find(word);
  return found == words.end() ? std::nullopt : std::optional(found->second);
}

bool IsValidConstantStr(std::u16string_view word) {
  const WNxExprFunction* function = WNxExprFunction::Find(word);
  return function && function->arity == 0;
}

bool IsValidFunctionStr(std::u16string_view word) {
  const WNxExprFunction* function = WNxExprFunction::Find(word);
  return function && function->arity > 0;
}

bool IsReservedWord(std::u16string_view word) { return IsValidUnitStr(word) || WNxExprFunction::Find(word); }

// The micro sign counts as a letter here, so that a prefixed unit can be read as one word.
bool IsNameStart(char16_t c) { return HBxString::IsLetter(c) || c == u'_' || c == u'\u00B5'; }

bool IsNameChar(char16_t c) { return IsNameStart(c) || HBxString::IsDigit(c) || c == u':'; }

bool InvalidNameCharsInStr(std::u16string_view name) {
  // The test for emptiness must come first, as front() needs a character.
  return name.empty() || !IsNameStart(name.front()) || !std::ranges::all_of(name, IsNameChar);
}

std::u16string LoadUnitString(HBxStringResource resource) {
  const std::u16string_view unit = TextOf(WNxUnitTable::Units(), resource.value);
  return std::u16string(unit.empty() ? TextOf(WNxUnitTable::Prefixes(), resource.value) : unit);
}

}  // namespace WNxUnitParserUtil
