#include "host/Utility/CObject.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>

namespace {

auto& Registry() {
  static std::map<std::string, const CRuntimeClass*, std::less<>> classes;
  return classes;
}

std::string NameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

}  // namespace

CRuntimeClass::CRuntimeClass(const std::type_info& type, CObject* (*create)())
    : m_name(NameOf(type)), m_create(create) {
  Registry().emplace(m_name, this);
}

const CRuntimeClass* CRuntimeClass::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

const CRuntimeClass* CRuntimeClass::Find(const std::type_info& type) { return Find(NameOf(type)); }
