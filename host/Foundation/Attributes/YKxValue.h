/*
 * Holds one value that is empty, an integer, a real number, a text or bytes, and tells its type
 * from the position in the variant. The getters share Get, which never converts: an integer 3
 * gives nothing to GetDouble.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "host/Database/ZObField.h"

/// The value of an attribute.
class YKxValue {
 public:
  // Must list the types in the order of the variant's alternatives, because Type adds the index to
  // kEmpty: a double has index 2 and gives 0x3902.
  enum class EType : uint32_t {
    kEmpty = 0x3900,
    kInteger = 0x3901,
    kDouble = 0x3902,
    kString = 0x3903,
    kBytes = 0x3904
  };
  using Bytes = std::vector<uint8_t>;

  YKxValue() = default;
  YKxValue(int32_t value) : m_value(value) {}
  YKxValue(double value) : m_value(value) {}
  YKxValue(std::u16string value) : m_value(std::move(value)) {}
  // Lets a literal convert implicitly; the pointer must not be null.
  YKxValue(const char16_t* value) : m_value(value) {}
  YKxValue(Bytes value) : m_value(std::move(value)) {}

  EType Type() const { return static_cast<EType>(static_cast<size_t>(EType::kEmpty) + m_value.index()); }
  /// Nothing for a value of another type.
  std::optional<int32_t> GetInteger() const { return Get<int32_t>(); }
  std::optional<double> GetDouble() const { return Get<double>(); }
  std::optional<std::u16string> GetString() const { return Get<std::u16string>(); }
  std::optional<Bytes> GetBytes() const { return Get<Bytes>(); }

  bool operator==(const YKxValue&) const = default;

 private:
  template <class T>
  std::optional<T> Get() const {
    const T* const value = std::get_if<T>(&m_value);
    return value ? std::optional(*value) : std::nullopt;
  }

  /// In the order of the types.
  std::variant<std::monostate, int32_t, double, std::u16string, Bytes> m_value;
  ZOB_FIELDS(m_value);
};
