#pragma once

#include <string>
#include <vector>

#include "host/Database/ZObInterface.h"

/// One row of a catalogue of fasteners. Numbers are the catalogue's own texts.
struct OZxFastenerRecord {
  static constexpr int32_t kMetric = 1;

  std::u16string table, type, size;
  std::u16string closeShaftDiameter, normalShaftDiameter, looseShaftDiameter;
  std::u16string headDiameter, headDepthOrAngle, headType;
  int32_t unitCode = 0;
};

inline constexpr HBxGUID HBxGuidForOZxFastenerDatabase = HBxGUID::FromName("OZxFastenerDatabase");

/// The catalogues of fasteners, which an installation may supply.
class OZxFastenerDatabase : public OZxInterfaceFor<HBxGuidForOZxFastenerDatabase> {
 public:
  /// Whether the catalogues have changed since `ResetChanged`.
  virtual bool HasChanged() const = 0;
  virtual void ResetChanged() = 0;

  virtual std::vector<std::u16string> GetCatalogueNames() const = 0;
  virtual std::vector<OZxFastenerRecord> GetRecords(std::u16string_view catalogue) const = 0;
};
