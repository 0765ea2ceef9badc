#include "host/Database/ZObInterface.h"

OZxInterface* OZxInterfaceSet::Find(const HBxGUID& guid) const {
  const auto found = m_services.find(guid);
  return found == m_services.end() || found->second.empty() ? nullptr : found->second.back();
}

void OZxInterfaceSet::Register(OZxInterface& service) {
  m_services[service.VirtualGuid()].push_back(&service);
  service.m_set = this;
}

void OZxInterfaceSet::Unregister(OZxInterface& service) { std::erase(m_services[service.VirtualGuid()], &service); }

void ZObDatabaseInterfaces::Erase(const HBxGUID& guid) {
  OZxInterface* const service = Find(guid);
  if (!service) return;
  Unregister(*service);
  std::erase_if(m_owned, [&](const auto& owned) { return owned.get() == service; });
}

void ZObDatabaseInterfaces::Clear() {
  while (!m_owned.empty()) {
    const std::unique_ptr<OZxInterface> last = std::move(m_owned.back());
    m_owned.pop_back();
    Unregister(*last);
  }
}
