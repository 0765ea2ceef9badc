#pragma once

#include <string>
#include <string_view>

#include "host/Foundation/Text/HBxLocale.h"

class ZPxSceneDoc;

/// The rules by which the columns of a bill of materials sort. Each comparison gives below 0 when `a` sorts first, 0
/// for a tie and above 0 otherwise; the forms without a result answer whether `a` sorts first. None fails: a text that
/// cannot be read falls back to a plainer rule.
namespace KQxBOMCompareUtil {

void CompareItemNumbers(std::u16string_view a, std::u16string_view b, std::u16string_view delimiter, int& result);
void CompareNumericValues(std::u16string_view a, std::u16string_view b, int& result);
void CompareTextValues(std::u16string_view a, std::u16string_view b, int& result, bool logical);
/// Nothing is written without a document.
void CompareUnitValues(std::u16string_view a, std::u16string_view b, ZPxSceneDoc* document, int& result,
                       bool massOrVolume);
void CompareEstimatedCost(std::u16string_view a, std::u16string_view b, int& result);

bool CompareItemNumbers(std::u16string_view a, std::u16string_view b, std::u16string_view delimiter);
bool CompareNumericValues(std::u16string_view a, std::u16string_view b);
bool CompareTextValues(std::u16string_view a, std::u16string_view b, bool logical);
bool CompareUnitValues(std::u16string_view a, std::u16string_view b, ZPxSceneDoc* document, bool massOrVolume);
bool CompareEstimatedCost(std::u16string_view a, std::u16string_view b);

/// Reads money as the locale writes it; an empty text is 0. False for a null or unreadable text, or one out of range.
bool StringToCurrency(const char16_t* text, CY* value);
/// Writes money as the locale does; zero is the empty text. False for a null or too small buffer.
bool CurrencyToString(const CY& value, char16_t* buffer, int size);

}  // namespace KQxBOMCompareUtil
