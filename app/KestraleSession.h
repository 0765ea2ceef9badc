#pragma once

/// The running application. The command server is attached while it lives, and at its end all documents close.
class KestraleSession {
 public:
  KestraleSession();
  KestraleSession(const KestraleSession&) = delete;
  ~KestraleSession();
};
