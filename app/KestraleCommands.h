#pragma once

#include <filesystem>
#include <iosfwd>

/// What the `kestrale` program does. Each command answers its exit status.
class KestraleCommands {
 public:
  KestraleCommands(std::ostream& out, std::ostream& errors) : m_out(out), m_errors(errors) {}

  /// Opens `open` if given, replays, and then saves the active document as `save` or, without that, prints it.
  int Replay(const std::filesystem::path& transcript, const std::filesystem::path& open,
             const std::filesystem::path& save);
  int Dump(const std::filesystem::path& path);
  int ListRequests();

 private:
  bool Attempt(auto&& step);

  std::ostream& m_out;
  std::ostream& m_errors;
};
