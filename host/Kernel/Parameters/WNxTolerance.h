#pragma once

#include "host/Kernel/Parameters/WNxReal.h"

/// A real's own tolerance, in place of the document's standard one.
class WNxToleranceOverrideAttr : public WNxAttribute {
  ZOB_CLASS(WNxToleranceOverrideAttr, WNxAttribute);

 public:
  using DisplayType = WNxReal::EToleranceDisplayType;

  /// The symbols are fit classes such as "H7" and "g6", or empty. The deviations are signed.
  WNxToleranceOverrideAttr(ZObRef<WNxObject> real, DisplayType type, std::u16string holeSymbol,
                           std::u16string shaftSymbol, const WNxExprNumeric& lower, const WNxExprNumeric& upper);

  DisplayType GetDisplayType() const { return m_type; }
  const std::u16string& GetHoleSymbol() const { return m_holeSymbol; }
  const std::u16string& GetShaftSymbol() const { return m_shaftSymbol; }

  const WNxExprNumeric& GetLowerExpr() const { return m_lower; }
  const WNxExprNumeric& GetUpperExpr() const { return m_upper; }
  /// A symmetric tolerance has only its upper deviation given.
  double GetLowerTolerance() const {
    return m_type == DisplayType::kSymmetric ? -GetUpperTolerance() : m_lower->CoreValue();
  }
  double GetUpperTolerance() const { return m_upper->CoreValue(); }

 private:
  WNxToleranceOverrideAttr() = default;

  ZObField<DisplayType> m_type;
  ZObField<std::u16string> m_holeSymbol;
  ZObField<std::u16string> m_shaftSymbol;
  ZObField<WNxExprNumeric> m_lower;
  ZObField<WNxExprNumeric> m_upper;
  ZOB_FIELDS(m_type, m_holeSymbol, m_shaftSymbol, m_lower, m_upper);
};

/// A standard tolerance: lengths, or angles, that are shown with this precision may deviate by so much either way.
class WNxToleranceSetting : public ZObIDed {
  ZOB_CLASS(WNxToleranceSetting, ZObIDed);

 public:
  enum class eValueType : int32_t { kAngular, kLinear };

  WNxToleranceSetting(eValueType type, int precision, const WNxExprNumeric& tolerance)
      : m_type(type), m_precision(precision), m_tolerance(tolerance) {}

  eValueType GetValueType() const { return m_type; }
  int GetPrecision() const { return m_precision; }
  void SetPrecision(int precision) { m_precision = precision; }
  const WNxExprNumeric& GetToleranceExpr() const { return m_tolerance; }
  void SetToleranceExpr(const WNxExprNumeric& tolerance) { m_tolerance = tolerance; }
  /// With all its digits.
  std::u16string GetToleranceString(WNxUnitContext context) const;

 private:
  WNxToleranceSetting() = default;

  ZObField<eValueType> m_type;
  ZObField<int32_t> m_precision;
  ZObField<WNxExprNumeric> m_tolerance;
  ZOB_FIELDS(m_type, m_precision, m_tolerance);
};

/// The standard tolerances of a design unit.
class WNxToleranceMgr : public ZObIDed {
  ZOB_CLASS(WNxToleranceMgr, ZObIDed);

 public:
  /// Takes the deviations of a real's fit from the standard tables again: the shaft's if it has both classes.
  static void UpdateLimitFitTolerance(WNxReal& real);

  bool GetUseTolerance() const { return m_use; }
  void SetUseTolerance(bool use) { m_use = use; }
  /// Whether the standard tolerances are published as properties.
  bool GetExportParams() const { return m_export; }
  void SetExportParams(bool on) { m_export = on; }

  const std::vector<ZObOwnedRef<WNxToleranceSetting>>& GetSettings() const { return m_settings; }
  /// The first that fits, or null.
  ZObRef<WNxToleranceSetting> FindSetting(WNxToleranceSetting::eValueType type, int precision) const;
  void AddSetting(ZObRef<WNxToleranceSetting> setting) { m_settings.push_back(setting); }
  /// Deletes it too.
  void RemoveSetting(ZObRef<WNxToleranceSetting> setting);

 private:
  ZObField<bool> m_use;
  ZObField<bool> m_export;
  ZObVector<ZObOwnedRef<WNxToleranceSetting>> m_settings;
  ZOB_FIELDS(m_use, m_export, m_settings);
};
