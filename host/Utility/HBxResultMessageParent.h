#pragma once

#include <vector>

#include "host/Utility/HBxResult.h"

/// A posted result, with its text filled in and the messages that explain it.
struct HBxMessage {
  HBxResult result;
  std::u16string text;
  std::source_location where;
  std::vector<HBxMessage> children;
};

/// A scope that collects the messages posted while it lives. Those still pending at its end pass to the scope around
/// it, and from the outermost to the user.
class HBxResultMessageParent {
 public:
  HBxResultMessageParent();
  HBxResultMessageParent(const HBxResultMessageParent&) = delete;
  ~HBxResultMessageParent();

  static HBxResultMessageParent* Innermost();
  static void Post(HBxMessage message);

  const std::vector<HBxMessage>& Messages() const { return m_messages; }
  bool HasPendingMessages() const { return !m_messages.empty(); }
  bool HasPending(HBxSeverity atLeast) const { return GravestResult().Severity() >= atLeast; }
  /// The first of the gravest pending results; success when there is none.
  HBxResult GravestResult() const;
  /// The latest pending message with this code, at any depth; null when there is none.
  const HBxMessage* Find(HBxResultCode code) const;
  /// What to tell a person about `result`: its pending message and those below it, else its catalogue text.
  std::u16string Describe(HBxResult result) const;

  void AbortMessages() { m_messages.clear(); }
  /// Puts the earlier messages under the one just posted: `return scope.Adopt(HBxError(kComputeFailed, name));`
  HBxResult Adopt(HBxResult posted);

 private:
  HBxResultMessageParent* m_outer;
  std::vector<HBxMessage> m_messages;
};

/// A scope whose messages never reach the user.
class HBxResultSuspendUserMessages : public HBxResultMessageParent {
 public:
  ~HBxResultSuspendUserMessages() { AbortMessages(); }
};
