#pragma once

#include "src/Request/Tolerances/RVECModifyToleranceReq.h"

/// What the user has entered for a parameter: the text of its value, and its tolerance.
class KQxToleranceValue {
 public:
  /// Without a real, one is yet to be made.
  explicit KQxToleranceValue(const ZObRef<WNxReal>& real = {}) { Bind(real); }
  /// The tolerance of a copy is that of the real, if there is one.
  KQxToleranceValue(const KQxToleranceValue& other) { *this = other; }
  KQxToleranceValue& operator=(const KQxToleranceValue& other) {
    if (&other == this) return *this;
    m_value = other.m_value;
    Bind(other.m_real);
    if (!m_real) *m_request = *other.m_request;
    return *this;
  }

  const std::u16string& GetValue() const { return m_value; }
  void SetValue(std::u16string text) { m_value = std::move(text); }
  bool IsValueSet() const { return !m_value.empty() || m_real; }

  const ZObRef<WNxReal>& GetReal() const { return m_real; }
  /// Another real brings its own tolerance.
  void ResetReal(const ZObRef<WNxReal>& real) {
    if (real != m_real) Bind(real);
  }
  RVECModifyToleranceReq* GetTolReq() const { return m_request.Get(); }

 private:
  void Bind(const ZObRef<WNxReal>& real) {
    m_real = real;
    m_request = MakeSmart<RVECModifyToleranceReq>(real);
  }

  std::u16string m_value;
  ZObRef<WNxReal> m_real;
  SmartPtr<RVECModifyToleranceReq> m_request;
};
