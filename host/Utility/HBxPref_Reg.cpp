#include "host/Utility/HBxPref_Reg.h"

#include <map>

#include "host/Utility/HBxString.h"

namespace {

auto& Values() {
  static std::map<std::u16string, HBxPref_Reg::Value> values;
  return values;
}

}  // namespace

HBxPref_Reg HBxPref_Reg::OpenKey(std::u16string_view name) const {
  HBxPref_Reg key;
  key.m_path = m_path + u'\\' + HBxString::ToLower(name);
  return key;
}

void HBxPref_Reg::Write(std::u16string_view name, Value value) const {
  Values().insert_or_assign(OpenKey(name).m_path, std::move(value));
}

void HBxPref_Reg::Erase(std::u16string_view name) const { Values().erase(OpenKey(name).m_path); }

const HBxPref_Reg::Value* HBxPref_Reg::Find(std::u16string_view name) const {
  const auto found = Values().find(OpenKey(name).m_path);
  return found == Values().end() ? nullptr : &found->second;
}
