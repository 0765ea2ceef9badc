/*
 * Passes error notices on to the client's message box, and prompts with their three arguments to
 * the prompter, through one object at file scope.
 */
#include "host/Foundation/OZxErrorNotice.h"
#include "host/Framework/ZPxPrompter.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Client/KQxQHxClientContext.h"

namespace {

class KQxOZxErrorNotice : public ZObStaticInterface<OZxErrorNotice> {
 public:
  int32_t Notify(std::u16string_view message) const override {
    KQxQHxClientContext* const client = KQxQHxClientContext::Get();
    // Without a client, or with prompting off, nothing is shown and the answer is 0.
    if (!client || !HBxUtil::IsPromptingEnabled()) return 0;
    return client->ShowMessage(message, KQxQHxClientContext::kOkButton, KQxQHxClientContext::kNoHelpTopic);
  }

  HBxPrompter::Answer Prompt(std::u16string_view message, std::array<std::u16string_view, 3> arguments) const override {
    return ZPxPrompter::PromptEx(message, arguments[0], arguments[1], arguments[2]);
  }
};

KQxOZxErrorNotice service;

}  // namespace
