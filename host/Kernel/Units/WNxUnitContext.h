#pragma once

#include <functional>

#include "host/Kernel/Units/WNxUnitDisplaySettings.h"
#include "host/Kernel/Units/WNxUnitSystem.h"

class WNxReal;
class WNxUnitManager;

/// What reading and writing quantities depends on. It holds copies: changing its settings changes no document.
class WNxUnitContext {
 public:
  using VariableLookup = std::function<ZObRef<WNxReal>(std::u16string_view name)>;

  /// In the internal units, as it is with a null manager.
  WNxUnitContext() = default;
  WNxUnitContext(const ZObRef<WNxUnitManager>& manager);
  WNxUnitContext(const ZObField<ZObRef<WNxUnitManager>>& manager) : WNxUnitContext(ZObRef<WNxUnitManager>(manager)) {}
  explicit WNxUnitContext(const WNxUnitSystem& system, const WNxUnitDisplaySettings& settings = {})
      : m_system(system), m_settings(settings) {}

  const WNxUnitSystem& CurrentUnitSystem() const { return m_system; }
  WNxUnitDisplaySettings& DisplaySettings() { return m_settings; }
  const WNxUnitDisplaySettings& DisplaySettings() const { return m_settings; }

  /// Resolves the names in expressions, in place of the parameter set.
  void SetVariableLookup(VariableLookup lookup) { m_lookup = std::move(lookup); }
  const VariableLookup& GetVariableLookup() const { return m_lookup; }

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
  VariableLookup m_lookup;
};
