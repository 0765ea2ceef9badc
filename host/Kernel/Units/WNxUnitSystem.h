#pragma once

#include <algorithm>

#include "host/Database/ZObField.h"
#include "host/Kernel/Units/WNxUnit.h"

/// The units in which a document shows lengths, angles, masses, times and temperatures, and reads bare numbers.
class WNxUnitSystem {
 public:
  static WNxUnitSystem Metric() { return {WNxUnitMeter(0.001), WNxUnitDegree(), WNxUnitGram(1000)}; }
  static WNxUnitSystem English() { return {WNxUnitInch(), WNxUnitDegree(), WNxUnitLbMass()}; }

  /// The internal units.
  WNxUnitSystem() : WNxUnitSystem(WNxUnitMeter(0.01), WNxUnitRadian(), WNxUnitGram()) {}
  WNxUnitSystem(const WNxUnitSimple& length, const WNxUnitSimple& angle, const WNxUnitSimple& mass)
      : m_units{length, angle, mass, WNxUnitSecond(), WNxUnitKelvin()} {}

  WNxUnitSimple Length() const { return m_units[0]; }
  WNxUnitSimple Angle() const { return m_units[1]; }
  WNxUnitSimple Mass() const { return m_units[2]; }
  WNxUnitSimple Time() const { return m_units[3]; }
  WNxUnitSimple Temperature() const { return m_units[4]; }

  WNxUnitComplex InstanceLength() const { return Length(); }
  WNxUnitComplex InstanceAngle() const { return Angle(); }
  WNxUnitComplex InstanceMass() const { return Mass(); }

  /// The unit for a generic index such as `kLength`.
  std::optional<WNxUnitSimple> Lookup(WNxUnitIndex baseIndex) const {
    const auto unit = std::ranges::find(m_units, baseIndex, &WNxUnitSimple::BaseRegisteredIndex);
    return unit == m_units.end() ? std::nullopt : std::optional(*unit);
  }
  /// Replaces the unit of the same quantity; false when it measures none of the five.
  bool SetUnit(const WNxUnitSimple& unit) {
    const auto old = std::ranges::find(m_units, unit.BaseRegisteredIndex(), &WNxUnitSimple::BaseRegisteredIndex);
    if (old != m_units.end()) *old = unit;
    return old != m_units.end();
  }

  friend bool operator==(const WNxUnitSystem&, const WNxUnitSystem&) = default;

 private:
  std::array<WNxUnitSimple, 5> m_units;
  ZOB_FIELDS(m_units);
};
