#pragma once

#include "host/Kernel/Units/WNxUnitDisplaySettings.h"
#include "host/Kernel/Units/WNxUnitSystem.h"

/// What reading and writing quantities depends on. It holds copies: changing its settings changes no document.
class WNxUnitContext {
 public:
  /// In the internal units.
  WNxUnitContext() = default;
  explicit WNxUnitContext(const WNxUnitSystem& system, const WNxUnitDisplaySettings& settings = {})
      : m_system(system), m_settings(settings) {}

  const WNxUnitSystem& CurrentUnitSystem() const { return m_system; }
  WNxUnitDisplaySettings& DisplaySettings() { return m_settings; }
  const WNxUnitDisplaySettings& DisplaySettings() const { return m_settings; }

  /// `unit` with its generic units filled in.
  WNxUnitComplex Instance(const WNxUnitComplex& unit) const {
    return unit.InstanceAllDefaults(m_settings.GetIgnoreDocDef() ? WNxUnitSystem() : m_system);
  }
  int PrecisionOf(const WNxUnitComplex& unit) const {
    return unit.Dimension().Is(WNxUnitDimension::kAngle) ? m_settings.GetAngularPrecision()
                                                         : m_settings.GetGeneralPrecision();
  }

 private:
  WNxUnitSystem m_system;
  WNxUnitDisplaySettings m_settings;
};
