#include "host/Utility/HBxResourceModule.h"

#include <memory>

void HBxResourceModule::Add(std::u16string_view type, int32_t id, std::string bytes) {
  m_resources[{std::u16string(type), id}] = std::move(bytes);
}

const std::string* HBxResourceModule::Find(std::u16string_view type, int32_t id) const {
  const auto found = m_resources.find(std::pair(std::u16string(type), id));
  return found == m_resources.end() ? nullptr : &found->second;
}

HBxResourceModule* HBx::GetFacilityHInst(int32_t facility) {
  // Pictures register themselves while the host loads, so the table must exist before any other static.
  static std::map<int32_t, std::unique_ptr<HBxResourceModule>> modules;
  auto& module = modules[facility];
  if (!module) module = std::make_unique<HBxResourceModule>();
  return module.get();
}
