#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/Database/ZObIDed.h"
#include "host/Utility/HBxGUID.h"

class OZxInterfaceSet;

/// The root of the abstract services that are found by identifier. An interface derives from `OZxInterfaceFor`:
///
///     inline constexpr HBxGUID HBxGuidForOZxExport = HBxGUID::FromName("OZxExport");
///     class OZxExport : public OZxInterfaceFor<HBxGuidForOZxExport> { ... };
class OZxInterface {
 public:
  virtual ~OZxInterface() = default;

  virtual const HBxGUID& VirtualGuid() const = 0;
  /// The set that holds the service, or null.
  OZxInterfaceSet* InterfaceSet() const { return m_set; }

 private:
  friend OZxInterfaceSet;

  OZxInterfaceSet* m_set = nullptr;
};

template <const HBxGUID& kGuid>
class OZxInterfaceFor : public OZxInterface {
 public:
  static const HBxGUID& Guid() { return kGuid; }
  const HBxGUID& VirtualGuid() const final { return kGuid; }
};

/// Services by their identifiers.
class OZxInterfaceSet {
 public:
  OZxInterface* Find(const HBxGUID& guid) const;
  template <class Interface>
  Interface* Find() const {
    return static_cast<Interface*>(Find(Interface::Guid()));
  }

  /// Does not take ownership. The service hides an earlier one of its identifier until it is unregistered.
  void Register(OZxInterface& service);
  void Unregister(OZxInterface& service);

 private:
  std::unordered_map<HBxGUID, std::vector<OZxInterface*>> m_services;
};

/// The base of a process-wide service, which is registered for as long as it lives: define one at namespace scope.
template <class Interface>
class ZObStaticInterface : public Interface {
 public:
  ZObStaticInterface() { Interfaces().Register(*this); }
  ZObStaticInterface(const ZObStaticInterface&) = delete;
  ~ZObStaticInterface() override { Interfaces().Unregister(*this); }

  static OZxInterfaceSet& Interfaces() { return ZOb::StaticInterfaceSet(); }
};

/// The services of one database, which it owns.
class ZObDatabaseInterfaces : public OZxInterfaceSet {
 public:
  explicit ZObDatabaseInterfaces(ZObDatabase& database) : m_database(database) {}

  ZObDatabase& Database() const { return m_database; }

  template <class Service, class... Args>
  Service& Add(Args&&... args) {
    Service* const service = new Service(std::forward<Args>(args)...);
    m_owned.emplace_back(service);
    Register(*service);
    return *service;
  }
  /// Removes and destroys the service with this identifier.
  void Erase(const HBxGUID& guid);
  void Clear();

 private:
  ZObDatabase& m_database;
  std::vector<std::unique_ptr<OZxInterface>> m_owned;
};

/// The base of a service of one database, made by `ZObDatabaseInterfaces::Add`. It knows its database once added.
template <class Interface>
class ZObInterface : public Interface {
 public:
  ZObDatabaseInterfaces& DatabaseInterfaces() const {
    return static_cast<ZObDatabaseInterfaces&>(*this->InterfaceSet());
  }
  ZObDatabase& Database() const { return DatabaseInterfaces().Database(); }
};

/// A process-wide service, or null when no library has registered it.
template <class Interface>
Interface* GetStaticInterface() {
  return ZOb::StaticInterfaceSet().Find<Interface>();
}

/// A service of a database, or of the database of an object; null when there is no such database or service.
template <class Interface>
Interface* GetInterface(ZObDatabase* database) {
  const OZxInterfaceSet* const set = ZOb::InterfaceSet(database);
  return set ? set->Find<Interface>() : nullptr;
}
template <class Interface>
Interface* GetInterface(const ZObRefBase& object) {
  return GetInterface<Interface>(ZOb::DatabaseOf(object));
}
