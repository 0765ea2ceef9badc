#pragma once

#include <type_traits>
#include <utility>

/// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] HBxScopedValue {
 public:
  HBxScopedValue(T& variable, std::type_identity_t<T> value)
      : m_variable(variable), m_previous(std::exchange(variable, std::move(value))) {}
  HBxScopedValue(const HBxScopedValue&) = delete;
  ~HBxScopedValue() { m_variable = std::move(m_previous); }

 private:
  T& m_variable;
  T m_previous;
};

/// Calls a function at the end of the scope.
template <class Function>
class [[nodiscard]] HBxScopeExit {
 public:
  explicit HBxScopeExit(Function function) : m_function(std::move(function)) {}
  HBxScopeExit(const HBxScopeExit&) = delete;
  ~HBxScopeExit() { m_function(); }

 private:
  Function m_function;
};
