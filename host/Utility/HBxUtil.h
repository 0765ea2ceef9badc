#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "host/Utility/HBxMessageId.h"

/// How this process runs. A test changes a setting with `HBxScopedValue`.
struct HBxSettings {
  bool server = false;
  bool readOnlyServer = false;
  bool prompting = true;
  bool inApiCall = false;
  /// Spreadsheets are read by the file library; failing that by the engine client, or else through automation.
  bool useLibXL = true;
  bool useVomarel = false;
  std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;

  static HBxSettings& Get();
};

/// Questions about the running process.
class HBxUtil {
 public:
  static bool IsServer() { return HBxSettings::Get().server; }
  /// Whether this is the read-only server edition.
  static bool IsNovicor() { return HBxSettings::Get().readOnlyServer; }
  static bool IsPromptingEnabled() { return HBxSettings::Get().prompting; }
  static bool UseLibXL() { return HBxSettings::Get().useLibXL; }
  static bool UseVomarel() { return HBxSettings::Get().useVomarel; }
  static bool GetInAPICall() { return HBxSettings::Get().inApiCall; }
  static void SetInAPICall(bool inCall) { HBxSettings::Get().inApiCall = inCall; }
  static std::chrono::system_clock::time_point Now() { return HBxSettings::Get().clock(); }

  static std::u16string LoadHBxMessage(HBxMessageId id) { return id.Text(); }

  static std::optional<std::u16string> GetEnvVar(std::u16string_view name);

  /// Whether the file is a document of this application, as its extension says.
  static bool IsKestraleFile(std::u16string_view path);
  /// Each kind of document enters its extension, such as ".qpd", as it is defined.
  static void AddDocumentExtension(std::u16string extension);
  static bool IsEnvVarDefined(std::u16string_view name) { return GetEnvVar(name).has_value(); }
};
