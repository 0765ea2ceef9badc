#include "host/Utility/HBxUtil.h"

#include <cstdlib>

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
