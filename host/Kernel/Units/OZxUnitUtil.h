#pragma once

#include <string>

#include "host/Database/ZObInterface.h"
#include "host/Kernel/Parameters/WNxReal.h"

class PJDxRep;

inline constexpr HBxGUID HBxGuidForOZxUnitUtil = HBxGUID::FromName("OZxUnitUtil");

/// Writes values in the units of a document, and gives parameters their tolerances.
class OZxUnitUtil : public OZxInterfaceFor<HBxGuidForOZxUnitUtil> {
 public:
  enum class ValueKind : int32_t { kMass, kVolume, kArea, kDensity, kLength };
  static constexpr uint16_t kDocumentPrecision = 0xFFFF;

  /// From a value in the internal units; empty without a representation.
  virtual std::u16string GetValueString(const ZObRef<PJDxRep>& rep, ValueKind kind, double value,
                                        uint16_t precision) const = 0;

  struct Tolerance {
    WNxReal::EToleranceDisplayType type;
    /// Expressions in the unit of the real.
    std::u16string upper;
    std::u16string lower;
    std::u16string holeClass;
    std::u16string shaftClass;
  };
  /// Replaces the real's own tolerance. False, with nothing changed, for an unknown type or a text that is no number.
  virtual bool SetToleranceOverride(const ZObRef<WNxReal>& real, const Tolerance& tolerance) const = 0;
};
