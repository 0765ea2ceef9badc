#include "host/Utility/HBxUtil.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "host/Utility/HBxString.h"

HBxSettings& HBxSettings::Get() {
  static HBxSettings settings;
  return settings;
}

std::optional<std::u16string> HBxUtil::GetEnvVar(std::u16string_view name) {
  const char* value = std::getenv(ToUtf8(name).c_str());
  if (!value) return std::nullopt;
  return ToUtf16(value);
}

namespace {

std::vector<std::u16string>& DocumentExtensions() {
  static std::vector<std::u16string> extensions;
  return extensions;
}

}  // namespace

bool HBxUtil::IsKestraleFile(std::u16string_view path) {
  const std::u16string extension = std::filesystem::path(path).extension().u16string();
  return !extension.empty() && std::ranges::any_of(DocumentExtensions(), [&](const std::u16string& known) {
    return HBxString::EqualsNoCase(known, extension);
  });
}

void HBxUtil::AddDocumentExtension(std::u16string extension) { DocumentExtensions().push_back(std::move(extension)); }
