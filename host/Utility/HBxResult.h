#pragma once

#include <iosfwd>
#include <source_location>

#include "host/Utility/HBxMessageId.h"
#include "host/Utility/HBxMessages.h"
#include "host/Utility/HBxString.h"

enum class HBxSeverity { kNone, kInformation, kWarning, kError };

/// The outcome of an operation that can fail: a 32-bit code, 0 for success. What the user is to read about it travels
/// apart, as a message in the innermost `HBxResultMessageParent`.
class [[nodiscard]] HBxResult {
 public:
  constexpr HBxResult() = default;
  /// A result without a message. `HBxError` makes one with.
  constexpr explicit HBxResult(HBxResultCode code) : m_code(code) {}

  constexpr HBxResultCode Code() const { return m_code; }
  constexpr HBxSeverity Severity() const {
    switch (m_code.value >> 28) {
      case 0xE:
        return HBxSeverity::kError;
      case 0xA:
        return HBxSeverity::kWarning;
      default:
        return IsOk() ? HBxSeverity::kNone : HBxSeverity::kInformation;
    }
  }

  constexpr bool IsOk() const { return m_code.value == 0; }
  constexpr bool IsError() const { return Severity() == HBxSeverity::kError; }
  constexpr bool IsWarning() const { return Severity() == HBxSeverity::kWarning; }
  /// An error or a cancellation: what aborts a request. A warning has not failed.
  constexpr bool Failed() const { return IsError() || m_code == kCancelled; }

  /// Says that the outcome does not matter to the caller.
  constexpr void Ignore() const {}

  static std::u16string GetStringFromId(HBxMessageId id) { return id.Text(); }
  /// The gravest result pending in the innermost message scope; success when there is none.
  static HBxResult GetCurrentResult();
  static bool IsPending(HBxSeverity atLeast) { return GetCurrentResult().Severity() >= atLeast; }

  friend constexpr bool operator==(HBxResult, HBxResult) = default;
  friend constexpr bool operator==(HBxResult result, HBxResultCode code) { return result.m_code == code; }

 private:
  HBxResultCode m_code;
};

/// Writes the code and its catalogue text.
std::ostream& operator<<(std::ostream& out, HBxResult result);
std::ostream& operator<<(std::ostream& out, HBxMessageId id);

/// A code and the place in the source that names it.
struct HBxRaisedCode {
  HBxRaisedCode(HBxResultCode code, std::source_location where = std::source_location::current())
      : code(code), where(where) {}

  HBxResultCode code;
  std::source_location where;
};

HBxResult HBxPostResult(const HBxRaisedCode& raised, std::initializer_list<HBxFormatArg> args);

/// Posts the message of a code, its fields filled from `args`, and returns the code as a result.
HBxResult HBxError(const HBxRaisedCode& raised, const auto&... args) {
  return HBxPostResult(raised, {HBxFormatArg(args)...});
}
/// The same, for a code of warning severity.
HBxResult HBxWarning(const HBxRaisedCode& raised, const auto&... args) { return HBxError(raised, args...); }

/// Returns the result of `step` from the calling function when it has failed. A warning goes on.
#define HBX_TRY(...)                                                                  \
  do {                                                                                \
    if (const HBxResult hbx_step = (__VA_ARGS__); hbx_step.Failed()) return hbx_step; \
  } while (false)

/// Posts the exception being handled as an error.
HBxResult HBxResultOfCurrentException();

/// Runs `step`, turning an exception that escapes from it into an error.
HBxResult HBxCatch(auto&& step) {
  try {
    return step();
  } catch (...) {
    return HBxResultOfCurrentException();
  }
}
