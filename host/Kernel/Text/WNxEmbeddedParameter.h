#pragma once

#include <optional>
#include <string>
#include <variant>

#include "host/Database/ZObIDed.h"
#include "host/Kernel/Units/WNxUnit.h"

class WNxScalar;

struct WNxNumberFormat {
  int32_t precision = 2;
  bool comma = false;
  bool leadingZero = true;
  bool trailingZero = true;

  friend bool operator==(const WNxNumberFormat&, const WNxNumberFormat&) = default;
  ZOB_FIELDS(precision, comma, leadingZero, trailingZero);
};

/// A model parameter that is shown in a formatted string. It keeps the last value it saw, for the time when the
/// parameter's document is not open.
class WNxEmbeddedParameter : public ZObIDed {
  ZOB_CLASS(WNxEmbeddedParameter, ZObIDed);

 public:
  WNxEmbeddedParameter(const ZObRef<WNxScalar>& parameter, const WNxNumberFormat& format);

  ZObRef<WNxScalar> GetParameter() const { return m_parameter; }
  const WNxNumberFormat& GetFormat() const { return m_format; }
  bool HaveSameReference(const WNxEmbeddedParameter& other) const { return GetParameter() == other.GetParameter(); }

  /// Whether the parameter is in a document that is not open.
  bool IsCacheNeeded() const { return m_parameter.IsTargetUnresolved(); }
  void UpdateCachedValue();
  void CopyCachedValues(const WNxEmbeddedParameter& source) { m_cache = source.m_cache; }

  /// The value as it is shown, without its unit; none when there is no value, or it is a number that has no unit to be
  /// shown in. A length is shown in `lengthUnit` if that is a simple unit of length.
  std::optional<std::u16string> GetValueText(const WNxUnitSystem& system, const WNxUnitComplex& lengthUnit) const;
  /// What is shown in place of a value that cannot be had.
  static std::u16string GenerateErrorToken();

 private:
  struct Number {
    double value = 0;
    WNxUnitComplex unit;

    friend bool operator==(const Number&, const Number&) = default;
    ZOB_FIELDS(value, unit);
  };
  using Value = std::variant<std::monostate, bool, std::u16string, Number>;

  WNxEmbeddedParameter() = default;

  Value CurrentValue() const;

  ZObField<ZObRef<WNxScalar>> m_parameter;
  ZObField<WNxNumberFormat> m_format;
  ZObField<Value> m_cache;
  ZOB_FIELDS(m_parameter, m_format, m_cache);
};

struct WNxHyperlinkInfo {
  std::u16string visibleName;
  std::u16string destination;
  uint32_t type = 0;

  ZOB_FIELDS(visibleName, destination, type);
};

/// A hyperlink in a formatted string.
class WNxHyperlinkParameter : public ZObIDed {
  ZOB_CLASS(WNxHyperlinkParameter, ZObIDed);

 public:
  explicit WNxHyperlinkParameter(WNxHyperlinkInfo info = {}) : m_info(std::move(info)) {}

  const WNxHyperlinkInfo& GetInfo() const { return m_info; }
  const std::u16string& GetVisibleName() const { return m_info->visibleName; }
  const std::u16string& GetDestination() const { return m_info->destination; }
  uint32_t GetType() const { return m_info->type; }

 private:
  ZObField<WNxHyperlinkInfo> m_info;
  ZOB_FIELDS(m_info);
};
