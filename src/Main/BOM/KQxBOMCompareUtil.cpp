#include "src/Main/BOM/KQxBOMCompareUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitContext.h"

namespace KQxBOMCompareUtil {
namespace {

template <class T>
int Order(T a, T b) {
  if (a == b) return 0;
  return a < b ? -1 : 1;
}

int Lexical(std::u16string_view a, std::u16string_view b) { return Order(a.compare(b), 0); }

/// The value of a text that is wholly a number; NaN is none, for it would order nothing.
std::optional<double> WholeNumber(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  size_t count = 0;
  const double value = HBxLocale::ReadDouble(text, count);
  if (count != text.size() || std::isnan(value)) return std::nullopt;
  return value;
}

double LeadingNumber(std::u16string_view text) {
  size_t count = 0;
  const double value = HBxLocale::ReadDouble(text, count);
  return count == 0 || std::isnan(value) ? 0.0 : value;
}

size_t Count(std::u16string_view text, std::u16string_view delimiter) {
  size_t count = 0;
  for (size_t at = text.find(delimiter); at != text.npos; at = text.find(delimiter, at + 1)) ++count;
  return count;
}

/// The kind of a unit, for units that cannot be converted into each other; -1 when it is no simple unit.
int KindCode(const WNxUnitComplex& unit) {
  const auto simple = unit.IsSimpleUnit();
  return simple ? static_cast<int>(simple->BaseRegisteredIndex()) : -1;
}

}  // namespace

void CompareItemNumbers(std::u16string_view a, std::u16string_view b, std::u16string_view delimiter, int& result) {
  if (delimiter.empty()) {
    result = a.size() != b.size() ? Order(a.size(), b.size()) : Lexical(a, b);
    return;
  }
  const size_t levelsA = Count(a, delimiter), levelsB = Count(b, delimiter);
  if (levelsA != levelsB) {
    result = levelsA < levelsB ? -1 : 1;
    return;
  }
  result = 0;
  size_t startA = 0, startB = 0;
  while (true) {
    const size_t endA = std::min(a.find(delimiter, startA), a.size());
    const size_t endB = std::min(b.find(delimiter, startB), b.size());
    const auto segmentA = a.substr(startA, endA - startA), segmentB = b.substr(startB, endB - startB);
    if (segmentA.size() != segmentB.size()) {
      result = Order(segmentA.size(), segmentB.size());
      return;
    }
    if (const int r = Lexical(segmentA, segmentB); r != 0) {
      result = r;
      return;
    }
    if (endA == a.size() || endB == b.size()) return;
    startA = endA + 1;
    startB = endB + 1;
  }
}

void CompareNumericValues(std::u16string_view a, std::u16string_view b, int& result) {
  const auto x = WholeNumber(a), y = WholeNumber(b);
  if (x && y)
    result = Order(*x, *y);
  else if (x || y)
    result = x ? -1 : 1;
  else
    result = Lexical(a, b);
}

void CompareTextValues(std::u16string_view a, std::u16string_view b, int& result, bool logical) {
  result = logical ? HBxLocale::CompareLogical(a, b) : Lexical(a, b);
}

void CompareUnitValues(std::u16string_view a, std::u16string_view b, ZPxSceneDoc* document, int& result,
                       bool massOrVolume) {
  if (!document) return;
  const size_t blankA = a.find(u' '), blankB = b.find(u' ');
  if ((blankA == a.npos) != (blankB == b.npos)) {
    result = blankA == a.npos ? -1 : 1;
    return;
  }
  if (blankA == a.npos) {
    CompareNumericValues(a, b, result);
    return;
  }
  if (a.substr(blankA + 1) == b.substr(blankB + 1)) {
    result = Order(LeadingNumber(a), LeadingNumber(b));
    return;
  }
  WNxUnitContext context(document->GetUnitMgr());
  context.DisplaySettings().SetIgnoreDocDef(true);
  const auto evaluate = [&](std::u16string_view text) {
    auto parsed = WNxUnitUtil::IsValidEqn(text, context, nullptr, WNxUnitComplex());
    if (parsed.result.Failed()) parsed = {};
    return parsed;
  };
  const auto x = evaluate(a), y = evaluate(b);
  const bool unitA = !x.unit.IsEmpty(), unitB = !y.unit.IsEmpty();
  if (massOrVolume || (unitA && unitB && x.unit.IsCompatibleWith(y.unit))) {
    result = Order(x.value, y.value);
  } else if (unitA && unitB) {
    // Units of no common kind order by kind; two that cannot be told apart tie, so that the order stays strict.
    const int codeA = KindCode(x.unit), codeB = KindCode(y.unit);
    if (codeA < 0 || codeB < 0)
      result = codeA < 0 && codeB < 0 ? 0 : (codeA < 0 ? 1 : -1);
    else
      result = Order(codeA, codeB);
  } else if (unitA || unitB) {
    result = unitA ? 1 : -1;
  } else {
    CompareNumericValues(a, b, result);
  }
}

void CompareEstimatedCost(std::u16string_view a, std::u16string_view b, int& result) {
  const auto read = [](std::u16string_view text) {
    const std::u16string terminated(text);
    CY value;
    return StringToCurrency(terminated.c_str(), &value) ? value.int64 : int64_t{0};
  };
  result = Order(read(a), read(b));
}

bool CompareItemNumbers(std::u16string_view a, std::u16string_view b, std::u16string_view delimiter) {
  int result = 0;
  CompareItemNumbers(a, b, delimiter, result);
  return result < 0;
}

bool CompareNumericValues(std::u16string_view a, std::u16string_view b) {
  int result = 0;
  CompareNumericValues(a, b, result);
  return result < 0;
}

bool CompareTextValues(std::u16string_view a, std::u16string_view b, bool logical) {
  int result = 0;
  CompareTextValues(a, b, result, logical);
  return result < 0;
}

bool CompareUnitValues(std::u16string_view a, std::u16string_view b, ZPxSceneDoc* document, bool massOrVolume) {
  int result = 0;
  CompareUnitValues(a, b, document, result, massOrVolume);
  return result < 0;
}

bool CompareEstimatedCost(std::u16string_view a, std::u16string_view b) {
  int result = 0;
  CompareEstimatedCost(a, b, result);
  return result < 0;
}

bool StringToCurrency(const char16_t* text, CY* value) {
  if (!text || !value) return false;
  const std::u16string_view given(text);
  if (given.empty()) {
    value->int64 = 0;
    return true;
  }
  const auto separator = HBxLocale::MonetaryThousandsSeparator();
  const auto decimal = HBxLocale::DecimalSeparator();
  const auto minus = HBxLocale::NegativeSign();
  std::u16string plain;
  for (size_t i = 0; i < given.size(); ++i) {
    if (HBxLocale::StartsWithIgnoringForm(given.substr(i), separator)) {
      i += separator.size() - 1;
      continue;
    }
    plain += given[i];
  }
  bool negative = false;
  size_t at = 0;
  while (at < plain.size() && !(plain[at] >= u'0' && plain[at] <= u'9')) {
    const std::u16string_view here = std::u16string_view(plain).substr(at);
    if (HBxLocale::StartsWithIgnoringForm(here, decimal)) break;
    if (HBxLocale::StartsWithIgnoringForm(here, minus) || plain[at] == u'(') negative = true;
    ++at;
  }
  // The number is read with "." as its point, whatever the locale's separator.
  std::u16string number = plain.substr(at);
  if (decimal != u"." && HBxLocale::StartsWithIgnoringForm(number, decimal)) {
    number = u"." + number.substr(decimal.size());
  }
  size_t count = 0;
  double amount = HBxLocale::ReadDouble(number, count);
  if (count == 0 || std::isnan(amount)) return false;
  if (HBxLocale::StartsWithIgnoringForm(std::u16string_view(number).substr(count), minus)) negative = true;
  if (negative && amount > 0) amount = -amount;
  constexpr double kLimit = 922337203685477.6;
  if (!(amount > -kLimit && amount < kLimit)) return false;
  // Rounded, not truncated: the nearest double to 0.57 lies just below it.
  value->int64 = std::llround(amount * 10000.0);
  return true;
}

bool CurrencyToString(const CY& value, char16_t* buffer, int size) {
  if (!buffer || size <= 0) return false;
  if (value.int64 == 0) {
    buffer[0] = u'\0';
    return true;
  }
  char plain[64];
  const int length = std::snprintf(plain, sizeof plain, "%#f", static_cast<double>(value.int64) / 10000.0);
  if (length <= 0 || length >= static_cast<int>(sizeof plain)) return false;
  const auto money = HBxLocale::FormatCurrency(std::u16string(plain, plain + length));
  if (!money || money->size() >= static_cast<size_t>(size)) return false;
  std::copy(money->begin(), money->end(), buffer);
  buffer[money->size()] = u'\0';
  return true;
}

}  // namespace KQxBOMCompareUtil
