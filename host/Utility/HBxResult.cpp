#include "host/Utility/HBxResult.h"

#include <ostream>

#include "host/Utility/HBxResultMessageParent.h"

HBxResult HBxResult::GetCurrentResult() {
  const auto* scope = HBxResultMessageParent::Innermost();
  return scope ? scope->GravestResult() : HBxResult();
}

std::ostream& operator<<(std::ostream& out, HBxResult result) { return out << result.Code(); }

std::ostream& operator<<(std::ostream& out, HBxMessageId id) {
  return out << ToUtf8(HBxFormat(u"0x{:08X} {}", id.value, id.Text()));
}

HBxResult HBxPostResult(const HBxRaisedCode& raised, std::initializer_list<HBxFormatArg> args) {
  const HBxResult result(raised.code);
  HBxResultMessageParent::Post({result, HBxFormatList(raised.code.Text(), args), raised.where});
  return result;
}

HBxResult HBxResultOfCurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    return HBxError(kUnexpectedException, ToUtf16(exception.what()));
  } catch (...) {
    return HBxError(kUnexpectedException, u"unknown exception");
  }
}
