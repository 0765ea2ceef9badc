#include "host/Utility/HBxBugAlert.h"

#include "host/Utility/HBxBugAlertMessages.h"

#include "host/Utility/HBxPrompter.h"
#include "host/Utility/HBxResult.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace HBx {

void BugAlertBox(std::u16string_view text, bool internal, std::u16string_view detail) {
  std::u16string shown(text);
  if (!detail.empty()) shown.append(u"\n").append(detail);
  const HBxResult result(internal ? kInternalFault : kProgramFault);
  HBxPrompter::Current().ShowMessage({.result = result, .text = std::move(shown)});
}

}  // namespace HBx
