#pragma once

#include "host/Database/ZObField.h"
#include "host/Kernel/Units/WNxUnit.h"

/// How numbers and units are written.
class WNxUnitDisplaySettings {
 public:
  /// Decimals of everything but angles.
  int GetGeneralPrecision() const { return m_generalPrecision; }
  void SetGeneralPrecision(int decimals) { m_generalPrecision = decimals; }
  int GetAngularPrecision() const { return m_angularPrecision; }
  void SetAngularPrecision(int decimals) { m_angularPrecision = decimals; }
  /// What the measure tool shows.
  int GetMeasureLenPrecision() const { return m_measureLenPrecision; }
  void SetMeasureLenPrecision(int decimals) { m_measureLenPrecision = decimals; }
  int GetMeasureAngPrecision() const { return m_measureAngPrecision; }
  void SetMeasureAngPrecision(int decimals) { m_measureAngPrecision = decimals; }
  int GetMeasureDualUnit() const { return m_measureDualUnit; }
  void SetMeasureDualUnit(int unit) { m_measureDualUnit = unit; }

  WNxUnit::EnglishLengthDisplay GetEnglishLengthDisplay() const { return m_englishLengthDisplay; }
  void SetEnglishLengthDisplay(WNxUnit::EnglishLengthDisplay display) { m_englishLengthDisplay = display; }
  /// Fractions are rounded to one part in two to this power.
  int GetFractionalPowerOfTwo() const { return m_fractionalPowerOfTwo; }
  void SetFractionalPowerOfTwo(int power) { m_fractionalPowerOfTwo = power; }
  WNxUnit::DegreeDisplay GetDegreeDisplay() const { return m_degreeDisplay; }
  void SetDegreeDisplay(WNxUnit::DegreeDisplay display) { m_degreeDisplay = display; }

  bool GetLeadingZero() const { return m_leadingZero; }
  void SetLeadingZero(bool on) { m_leadingZero = on; }
  bool GetTrailingZero() const { return m_trailingZero; }
  void SetTrailingZero(bool on) { m_trailingZero = on; }
  /// True for a decimal point. With a comma, semicolons separate the arguments of functions.
  bool GetDecimalVsComma() const { return m_decimalVsComma; }
  void SetDecimalVsComma(bool on) { m_decimalVsComma = on; }
  bool GetDisplayAbbreviated() const { return m_displayAbbreviated; }
  void SetDisplayAbbreviated(bool on) { m_displayAbbreviated = on; }
  /// mm^2 in place of mm*mm.
  bool GetCompressUnits() const { return m_compressUnits; }
  void SetCompressUnits(bool on) { m_compressUnits = on; }
  bool GetForceScientific() const { return m_forceScientific; }
  void SetForceScientific(bool on) { m_forceScientific = on; }
  /// The numbers of an expression keep all their digits, and no number is padded with zeros.
  bool GetReuseInitialPrecision() const { return m_reuseInitialPrecision; }
  void SetReuseInitialPrecision(bool on) { m_reuseInitialPrecision = on; }
  /// Generic units and bare numbers are in the internal units, not the document's.
  bool GetIgnoreDocDef() const { return m_ignoreDocDef; }
  void SetIgnoreDocDef(bool on) { m_ignoreDocDef = on; }

  friend bool operator==(const WNxUnitDisplaySettings&, const WNxUnitDisplaySettings&) = default;

 private:
  int m_generalPrecision = 3;
  int m_angularPrecision = 2;
  int m_measureLenPrecision = 3;
  int m_measureAngPrecision = 2;
  int m_measureDualUnit = 0;
  WNxUnit::EnglishLengthDisplay m_englishLengthDisplay = WNxUnit::EnglishLengthDisplay::kDecimal;
  int m_fractionalPowerOfTwo = 6;
  WNxUnit::DegreeDisplay m_degreeDisplay = WNxUnit::DegreeDisplay::kDecimal;
  bool m_leadingZero = true;
  bool m_trailingZero = true;
  bool m_decimalVsComma = true;
  bool m_displayAbbreviated = true;
  bool m_compressUnits = false;
  bool m_forceScientific = false;
  bool m_reuseInitialPrecision = false;
  bool m_ignoreDocDef = false;
  ZOB_FIELDS(m_generalPrecision, m_angularPrecision, m_measureLenPrecision, m_measureAngPrecision, m_measureDualUnit,
             m_englishLengthDisplay, m_fractionalPowerOfTwo, m_degreeDisplay, m_leadingZero, m_trailingZero,
             m_decimalVsComma, m_displayAbbreviated, m_compressUnits, m_forceScientific, m_reuseInitialPrecision,
             m_ignoreDocDef);
};
