#pragma once

#include <string>

#include "host/Database/ZObInterface.h"

class PJDxRep;

inline constexpr HBxGUID HBxGuidForOZxUnitUtil = HBxGUID::FromName("OZxUnitUtil");

/// Writes values in the units of a document.
class OZxUnitUtil : public OZxInterfaceFor<HBxGuidForOZxUnitUtil> {
 public:
  enum class ValueKind : int32_t { kMass, kVolume, kArea, kDensity, kLength };
  static constexpr uint16_t kDocumentPrecision = 0xFFFF;

  /// From a value in the internal units; empty without a representation.
  virtual std::u16string GetValueString(const ZObRef<PJDxRep>& rep, ValueKind kind, double value,
                                        uint16_t precision) const = 0;
};
