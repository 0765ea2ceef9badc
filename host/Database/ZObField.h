#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/Database/ZObChange.h"
#include "host/Database/ZObRef.h"

class ZObStream;

/// Lists, once, the members that are saved, cloned and dumped: the fields that a database class adds to its base, or
/// the plain members of a value that such fields hold. A field left out of the list still undoes.
#define ZOB_FIELDS(...)                        \
  template <class Visitor>                     \
  void VisitFields(Visitor& visitor) {         \
    visitor.Fields(#__VA_ARGS__, __VA_ARGS__); \
  }                                            \
  friend ::ZObStream

/// A member of a database object that records its old value whenever it is written. It must lie in the object itself,
/// not in memory that the object points to.
template <class T>
class ZObField {
 public:
  using Value = T;

  ZObField() = default;
  explicit ZObField(T value) : m_value(std::move(value)) {}
  ZObField(const ZObField&) = default;

  ZObField& operator=(const ZObField& other) { return *this = other.m_value; }
  ZObField& operator=(T value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      if (value == m_value) return *this;
    }
    ZObChange::Replace(m_value, std::move(value));
    return *this;
  }

  const T& Get() const { return m_value; }
  operator const T&() const { return m_value; }
  const T& operator*() const { return m_value; }
  /// Reaches the members of the value or, when that is a pointer, of its target.
  decltype(auto) operator->() const {
    if constexpr (std::is_pointer_v<T> || requires { m_value.operator->(); }) {
      return (m_value);
    } else {
      return &m_value;
    }
  }

  /// Records a copy of the value and lets the caller change it in place. Do not keep the reference.
  T& Edit() {
    ZObChange::Remember(m_value);
    return m_value;
  }

 private:
  friend class ZObStream;

  T m_value{};
};

/// A field that holds a reference is that reference.
template <class Ref>
requires std::is_base_of_v<ZObRefBase, Ref>
class ZObField<Ref> : public Ref {
 public:
  using Value = Ref;

  ZObField() = default;
  explicit ZObField(Ref value) : Ref(value) {}
  ZObField(const ZObField&) = default;

  ZObField& operator=(const ZObField& other) { return *this = static_cast<const Ref&>(other); }
  ZObField& operator=(const Ref& value) {
    if (value.Word() != this->Word()) ZObChange::Replace(static_cast<Ref&>(*this), Ref(value));
    return *this;
  }
};

/// A list in a database object. It records the element that changes, not a copy of itself.
template <class T>
class ZObVector {
 public:
  using Value = std::vector<T>;
  using value_type = T;
  using const_iterator = typename Value::const_iterator;

  ZObVector() = default;
  explicit ZObVector(Value values) : m_value(std::move(values)) {}
  ZObVector(const ZObVector&) = default;

  ZObVector& operator=(const ZObVector& other) { return *this = other.m_value; }
  ZObVector& operator=(Value values) {
    ZObChange::Replace(m_value, std::move(values));
    return *this;
  }

  const Value& Get() const { return m_value; }
  operator const Value&() const { return m_value; }
  size_t size() const { return m_value.size(); }
  bool empty() const { return m_value.empty(); }
  const_iterator begin() const { return m_value.begin(); }
  const_iterator end() const { return m_value.end(); }
  decltype(auto) operator[](size_t index) const { return m_value.at(index); }
  decltype(auto) front() const { return m_value.at(0); }
  decltype(auto) back() const { return m_value.at(size() - 1); }

  std::optional<size_t> IndexOf(const auto& value) const {
    const auto found = std::find(begin(), end(), value);
    return found == end() ? std::nullopt : std::optional<size_t>(found - begin());
  }
  bool Contains(const auto& value) const { return IndexOf(value).has_value(); }

  void push_back(T value) { Insert(size(), std::move(value)); }
  void pop_back() { EraseAt(size() - 1); }
  void clear() {
    if (!empty()) *this = Value();
  }

  void Insert(size_t index, T value) { Apply({Step::kInsert, std::min(index, size()), std::move(value)}); }
  void Set(size_t index, T value) { Apply({Step::kSet, index, std::move(value)}); }
  void EraseAt(size_t index) { Apply({Step::kErase, index, std::nullopt}); }
  /// Removes the last element that equals `value`; false when there is none.
  bool Remove(const auto& value) {
    const auto found = std::find(m_value.rbegin(), m_value.rend(), value);
    if (found == m_value.rend()) return false;
    EraseAt(m_value.rend() - found - 1);
    return true;
  }

 private:
  friend class ZObStream;

  /// An edit that, once applied, has become its own inverse.
  struct Step {
    enum Kind { kInsert, kErase, kSet } kind;
    size_t index;
    std::optional<T> value;

    // An index can be stale when the list was also written outside the history.
    void operator()(Value& values) {
      if (kind == kInsert) {
        index = std::min(index, values.size());
        if (value) values.insert(values.begin() + index, *std::exchange(value, std::nullopt));
        kind = kErase;
      } else if (index < values.size()) {
        T old = std::move(values[index]);
        if (kind == kSet) {
          values[index] = std::move(*value);
        } else {
          values.erase(values.begin() + index);
          kind = kInsert;
        }
        value = std::move(old);
      }
    }
  };

  void Apply(Step step) { ZObChange::Apply(m_value, std::move(step)); }

  Value m_value;
};
