#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <utility>

/// The base of objects that live while a `SmartPtr` holds them. One on the stack must not be given to a `SmartPtr`,
/// unless its owner has called `AddRef` first.
class CountedObj {
 public:
  CountedObj() = default;
  CountedObj(const CountedObj&) {}
  CountedObj& operator=(const CountedObj&) { return *this; }
  virtual ~CountedObj() = default;

  void AddRef() const { ++m_count; }
  void Release() const;
  uint32_t RefCount() const { return m_count; }

 private:
  mutable uint32_t m_count = 0;
};

/// An intrusive counted pointer to anything with `AddRef` and `Release`.
template <class T>
class SmartPtr {
 public:
  SmartPtr() = default;
  SmartPtr(T* object) : m_object(object) {
    if (m_object) m_object->AddRef();
  }
  SmartPtr(const SmartPtr& other) : SmartPtr(other.m_object) {}
  SmartPtr(SmartPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  template <class U, class = decltype(std::declval<T*&>() = std::declval<U*>())>
  SmartPtr(const SmartPtr<U>& other) : SmartPtr(other.Get()) {}
  ~SmartPtr() {
    if (m_object) m_object->Release();
  }

  /// Holds the new object before it releases the old one, which may be the new one's only other holder.
  SmartPtr& operator=(SmartPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  T* Get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }

  bool operator==(const SmartPtr&) const = default;
  bool operator==(const T* object) const { return m_object == object; }

 private:
  T* m_object = nullptr;
};

template <class T, class... Args>
SmartPtr<T> MakeSmart(Args&&... args) {
  return new T(std::forward<Args>(args)...);
}

/// A pointer that may or may not own its object.
template <class T>
class OwnedPtr {
 public:
  OwnedPtr() = default;
  OwnedPtr(T* object, bool owned) : m_object(object), m_owned(owned) {}
  OwnedPtr(OwnedPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)), m_owned(other.m_owned) {}
  ~OwnedPtr() {
    if (m_owned) delete m_object;
  }

  OwnedPtr& operator=(OwnedPtr other) noexcept {
    std::swap(m_object, other.m_object);
    std::swap(m_owned, other.m_owned);
    return *this;
  }

  T* Get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  bool IsOwned() const { return m_owned; }

 private:
  T* m_object = nullptr;
  bool m_owned = false;
};
