#pragma once

#include <string_view>

struct HBxMessage;

/// Where messages and questions for the user go. The newest living prompter gets them; the base is the one of a
/// session without a user, which shows nothing and takes the suggested answer.
class HBxPrompter {
 public:
  enum class Answer { kOk, kCancel, kYes, kNo };

  HBxPrompter();
  HBxPrompter(const HBxPrompter&) = delete;
  virtual ~HBxPrompter();

  static HBxPrompter& Current();

  virtual void ShowMessage(const HBxMessage&) {}
  virtual Answer Ask(std::u16string_view /*question*/, Answer suggested) { return suggested; }

 private:
  HBxPrompter* m_previous;
};
