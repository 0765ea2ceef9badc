#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "host/Utility/SmartPtr.h"

class CObject;

/// A class that can be created by its name.
class CRuntimeClass {
 public:
  /// The runtime class of `T`, which is known by name from the first call on.
  template <class T>
  static const CRuntimeClass& Of() {
    static const CRuntimeClass runtimeClass(typeid(T), []() -> CObject* { return new T; });
    return runtimeClass;
  }
  static const CRuntimeClass* Find(std::string_view name);
  static const CRuntimeClass* Find(const std::type_info& type);

  const std::string& Name() const { return m_name; }
  /// A default-constructed object, which the caller owns.
  CObject* CreateObject() const { return m_create(); }

 private:
  CRuntimeClass(const std::type_info& type, CObject* (*create)());

  std::string m_name;
  CObject* (*m_create)();
};

/// The base of classes that have a runtime class.
class CObject {
 public:
  virtual ~CObject() = default;

  /// Null for a class that was never registered.
  const CRuntimeClass* GetRuntimeClass() const { return CRuntimeClass::Find(typeid(*this)); }
};

/// A counted object with a runtime class.
class CountedCObj : public CObject, public CountedObj {};
