#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ZObIDed;
class ZObMetaType;

/// An untyped reference to a database object: one word that stays safe to test whatever becomes of its target.
/// References sort in the order in which their targets came into memory.
class ZObRefBase {
 public:
  constexpr ZObRefBase() = default;
  constexpr ZObRefBase(std::nullptr_t) {}
  ZObRefBase(const ZObIDed* object);

  /// Null unless the target is loaded and not deleted.
  ZObIDed* GetTarget() const;
  explicit operator bool() const { return GetTarget() != nullptr; }

  bool IsNull() const { return m_word == 0; }
  bool IsLoaded() const { return GetTarget() != nullptr; }
  /// Deleted, or its creation undone. Undo or redo may bring it back.
  bool IsTargetDeleted() const;
  /// In a document that is not open. Opening that document brings it back.
  bool IsTargetUnresolved() const;

  /// Whether there is a target, and it is a `T` or of a class derived from it.
  template <class T>
  bool IsKindOf() const {
    return TargetOfKind(T::_GetMeta()) != nullptr;
  }
  /// Whether there is a target, and it is exactly a `T`.
  template <class T>
  bool IsExactly() const {
    return HasType(T::_GetMeta());
  }

  uint64_t Word() const { return m_word; }

  friend bool operator==(const ZObRefBase&, const ZObRefBase&) = default;
  friend auto operator<=>(const ZObRefBase&, const ZObRefBase&) = default;

 protected:
  ZObIDed* TargetOfKind(const ZObMetaType& type) const;
  /// Throws when there is no target.
  ZObIDed* RequireTarget() const;

 private:
  friend class ZObHandles;

  bool HasType(const ZObMetaType& type) const;

  uint64_t m_word = 0;
};

/// A reference to a `T`. It converts as a pointer does; `T` need not be complete until the reference is followed.
template <class T>
class ZObRef : public ZObRefBase {
 public:
  using Target = T;

  constexpr ZObRef() = default;
  constexpr ZObRef(std::nullptr_t) {}
  ZObRef(const T* object) : ZObRefBase(object) {}
  template <class U, class = decltype(std::declval<T*&>() = std::declval<U*>())>
  ZObRef(const ZObRef<U>& other) : ZObRefBase(other) {}

  static ZObRef FromObject(const T* object) { return object; }
  /// Null unless the source has a target that is a `T`.
  static ZObRef DynamicCast(const ZObRefBase& source) {
    return source.IsKindOf<T>() ? ZObRef(source, Unchecked()) : ZObRef();
  }

  /// Null when there is no target.
  T* Get() const { return static_cast<T*>(GetTarget()); }
  /// Following a reference that has no target throws, which aborts the running request.
  T* operator->() const { return static_cast<T*>(RequireTarget()); }
  T& operator*() const { return *operator->(); }

 private:
  struct Unchecked {};
  ZObRef(const ZObRefBase& source, Unchecked) : ZObRefBase(source) {}
};

/// In a listed field, alone or in a container: a reference whose target is deleted and cloned with the holder.
template <class T>
class ZObOwnedRef : public ZObRef<T> {
 public:
  using ZObRef<T>::ZObRef;
  ZObOwnedRef(const ZObRef<T>& target) : ZObRef<T>(target) {}
};

template <class T>
using ZObRefVect = std::vector<ZObRef<T>>;

template <>
struct std::hash<ZObRefBase> {
  size_t operator()(const ZObRefBase& ref) const { return ref.Word(); }
};
template <class T>
struct std::hash<ZObRef<T>> : std::hash<ZObRefBase> {};
template <class T>
struct std::hash<ZObOwnedRef<T>> : std::hash<ZObRefBase> {};
