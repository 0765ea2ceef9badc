#pragma once

#include <string>
#include <vector>

/// The session's log of faults in the program itself, which the user is not shown.
class QHxErrorLogger {
 public:
  static QHxErrorLogger& Get() {
    static QHxErrorLogger logger;
    return logger;
  }

  void LogError(std::u16string text) { m_errors.push_back(std::move(text)); }
  const std::vector<std::u16string>& GetErrors() const { return m_errors; }

 private:
  std::vector<std::u16string> m_errors;
};
