#include "host/Utility/HBxResultMessageParent.h"

#include "host/Utility/HBxPrompter.h"

namespace {

constinit HBxResultMessageParent* innermost = nullptr;

const HBxMessage* FindIn(const std::vector<HBxMessage>& messages, HBxResultCode code) {
  for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
    if (message->result == code) return &*message;
    if (const auto* child = FindIn(message->children, code)) return child;
  }
  return nullptr;
}

std::u16string TextWithChildren(const HBxMessage& message) {
  std::u16string text = message.text;
  for (const auto& child : message.children) text += u' ' + TextWithChildren(child);
  return text;
}

}  // namespace

HBxResultMessageParent::HBxResultMessageParent() : m_outer(innermost) { innermost = this; }

HBxResultMessageParent::~HBxResultMessageParent() {
  innermost = m_outer;
  for (auto& message : m_messages) Post(std::move(message));
}

HBxResultMessageParent* HBxResultMessageParent::Innermost() { return innermost; }

void HBxResultMessageParent::Post(HBxMessage message) {
  if (innermost) {
    innermost->m_messages.push_back(std::move(message));
  } else {
    HBxPrompter::Current().ShowMessage(message);
  }
}

HBxResult HBxResultMessageParent::GravestResult() const {
  HBxResult gravest;
  for (const auto& message : m_messages) {
    if (message.result.Severity() > gravest.Severity()) gravest = message.result;
  }
  return gravest;
}

const HBxMessage* HBxResultMessageParent::Find(HBxResultCode code) const { return FindIn(m_messages, code); }

std::u16string HBxResultMessageParent::Describe(HBxResult result) const {
  const auto* message = Find(result.Code());
  return message ? TextWithChildren(*message) : HBxFormat(result.Code().Text());
}

HBxResult HBxResultMessageParent::Adopt(HBxResult posted) {
  if (m_messages.empty() || m_messages.back().result != posted) return posted;
  HBxMessage parent = std::move(m_messages.back());
  m_messages.pop_back();
  parent.children.swap(m_messages);
  m_messages = {std::move(parent)};
  return posted;
}
