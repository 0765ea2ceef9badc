#pragma once

#include "host/Utility/HBxPrompter.h"
#include "host/Utility/HBxString.h"

class ZPxPrompter {
 public:
  /// Puts a question, its "{}" fields filled from `args`, to the user. Without a user the answer is `kOk`.
  static HBxPrompter::Answer PromptEx(std::u16string_view question, const auto&... args) {
    return HBxPrompter::Current().Ask(HBxFormat(question, args...), HBxPrompter::Answer::kOk);
  }
};
