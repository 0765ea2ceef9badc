#pragma once

#include <string_view>

namespace HBx {

/// Tells the user of a fault in the program itself, which the data or the steps that led to it can help to find.
/// `internal` marks a fault that no input should be able to cause; `detail`, when given, follows on a line of its own.
void BugAlertBox(std::u16string_view text, bool internal, std::u16string_view detail = {});

}  // namespace HBx
