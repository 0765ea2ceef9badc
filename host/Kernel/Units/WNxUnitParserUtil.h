#pragma once

#include <string_view>

#include "host/Kernel/Units/WNxUnit.h"
#include "host/Utility/HBxMessageId.h"

/// The vocabulary of expressions. Its words are case-sensitive.
namespace WNxUnitParserUtil {

/// The unit that a symbol or a full name stands for: "mm", "millimeter".
std::optional<WNxUnitSimple> IsValidUnitStr(std::u16string_view word);
bool IsValidConstantStr(std::u16string_view word);
bool IsValidFunctionStr(std::u16string_view word);
/// A unit, a constant or a function.
bool IsReservedWord(std::u16string_view word);

bool IsNameStart(char16_t c);
bool IsNameChar(char16_t c);
/// Whether an expression could not spell this as one name.
bool InvalidNameCharsInStr(std::u16string_view name);

/// The symbol of a unit or prefix by its resource, or its full name by the next; empty for any other.
std::u16string LoadUnitString(HBxStringResource resource);

}  // namespace WNxUnitParserUtil
