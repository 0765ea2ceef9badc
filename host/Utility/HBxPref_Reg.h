#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

/// A key in the tree of the session's preferences, which holds named values. Names ignore case.
class HBxPref_Reg {
 public:
  using Value = std::variant<uint32_t, double, std::u16string>;

  /// The root of the tree.
  HBxPref_Reg() = default;
  HBxPref_Reg OpenKey(std::u16string_view name) const;

  /// False, with `value` unchanged, when the key has no such value or has it with another type.
  template <class T>
  bool Read(std::u16string_view name, T& value) const {
    const T* stored = std::get_if<T>(Find(name));
    if (stored) value = *stored;
    return stored != nullptr;
  }
  void Write(std::u16string_view name, Value value) const;
  void Erase(std::u16string_view name) const;

 private:
  const Value* Find(std::u16string_view name) const;

  std::u16string m_path;
};
