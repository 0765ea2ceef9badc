#pragma once

#include "host/Database/ZObIDed.h"
#include "host/Kernel/Units/WNxUnitContext.h"

class NZxPropertyManager;
class WNxObject;

/// The unit settings of a document. Wherever a `WNxUnitContext` is asked for, a reference to a manager will do.
class WNxUnitManager : public ZObIDed {
  ZOB_CLASS(WNxUnitManager, ZObIDed);

 public:
  using LookupFunction = ZObRef<WNxUnitManager> (*)(const ZObRef<WNxObject>&);

  /// Gives a new database its manager.
  static ZObRef<WNxUnitManager> Install(ZObDatabase& database, const WNxUnitSystem& system = WNxUnitSystem::Metric());

  /// The manager that governs an object, or null. Unless overridden, it is that of the object's database.
  static ZObRef<WNxUnitManager> LookupUnitManager(const ZObRef<WNxObject>& object);
  /// Null restores the kernel's own rule.
  static void OverrideLookupFunction(LookupFunction function);

  const WNxUnitSystem& CurrentUnitSystem() const { return m_system; }
  void SetCurrentUnitSystem(const WNxUnitSystem& system) { m_system = system; }

  const WNxUnitDisplaySettings& DisplaySettings() const { return m_settings; }
  WNxUnitDisplaySettings& EditDisplaySettings() { return m_settings.Edit(); }

  /// Enters the length, angle and mass units and the general precision, for readers of the closed file.
  void WriteTo(NZxPropertyManager& properties) const;
  /// What `WriteTo` entered for `kLength`, `kAngle` or `kMass`. Only the common units can be told in this way.
  static std::optional<WNxUnitSimple> ReadUnit(const NZxPropertyManager& properties, WNxUnitIndex baseIndex);
  static std::optional<int> ReadGeneralPrecision(const NZxPropertyManager& properties);

 private:
  ZObField<WNxUnitSystem> m_system;
  ZObField<WNxUnitDisplaySettings> m_settings;
  ZOB_FIELDS(m_system, m_settings);
};
